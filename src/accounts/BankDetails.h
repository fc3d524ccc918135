#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace tv::db {
class Database;
}

namespace tv {

// What a checkbook file's checks print about its account: the holder's name and address at the top
// left, the bank's name, the fraction form of the routing number beside the check number, and the
// routing and account numbers of the MICR line.
struct BankDetails {
    QString holderName;
    QString holderAddress1;
    QString holderAddress2;
    QString bankName;
    QString routingNumber;
    QString accountNumber;
    QString routingFraction;

    bool operator==(const BankDetails&) const = default;
};

// The longest text each box takes.
inline constexpr int kHolderWidth = 60;
inline constexpr int kBankNameWidth = 60;
inline constexpr int kAccountNumberWidth = 17;
inline constexpr int kRoutingFractionWidth = 20;

// True for nine digits whose weighted sum (3, 7, 1, repeated) is a multiple of ten.
bool routingNumberValid(const QString& digits);

// Why the numbers cannot be stored, in the user's words; nothing when they can. A routing number is
// nine digits whose check digit fits (weights 3, 7, 1); an account number is digits, with dashes
// between them as the bank prints them. Either may be left blank.
std::optional<QString> bankNumbersProblem(const BankDetails& details);

// The file's details; blank ones when none were stored.
BankDetails bankDetailsOf(db::Database& db, const QString& fileId);
// Stores the details, after trimming, once bankNumbersProblem() has nothing to say; throws
// BankDetailsError otherwise.
void storeBankDetails(db::Database& db, const QString& fileId, const BankDetails& details);

class BankDetailsError : public std::runtime_error {
public:
    explicit BankDetailsError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace tv
