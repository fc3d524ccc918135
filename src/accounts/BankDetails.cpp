#include "accounts/BankDetails.h"

#include "ledger/AddedTables.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tv {

namespace {

QString say(const char* text) {
    return QCoreApplication::translate("tv::BankDetails", text);
}

BankDetails trimmed(const BankDetails& d) {
    return {d.holderName.trimmed(),     d.holderAddress1.trimmed(), d.holderAddress2.trimmed(),
            d.bankName.trimmed(),       d.routingNumber.trimmed(),  d.accountNumber.trimmed(),
            d.routingFraction.trimmed()};
}

} // namespace

bool routingNumberValid(const QString& digits) {
    static const QRegularExpression nine(QStringLiteral("^[0-9]{9}$"));
    if (!nine.match(digits).hasMatch()) {
        return false;
    }
    static constexpr int kWeights[] = {3, 7, 1};
    int sum = 0;
    for (int i = 0; i < 9; ++i) {
        sum += digits[i].digitValue() * kWeights[i % 3];
    }
    return sum % 10 == 0;
}

std::optional<QString> bankNumbersProblem(const BankDetails& raw) {
    const BankDetails d = trimmed(raw);
    if (!d.routingNumber.isEmpty() &&
        (!routingNumberValid(d.routingNumber) || d.routingNumber == QLatin1String("000000000"))) {
        return say("The routing number %1 is not a routing number: it has nine digits, and the last one is "
                   "the check digit of the other eight (weights 3, 7, 1). Type it as the bank gives it.")
            .arg(d.routingNumber);
    }
    static const QRegularExpression account(QStringLiteral("^[0-9]+(-[0-9]+)*$"));
    if (!d.accountNumber.isEmpty() &&
        (!account.match(d.accountNumber).hasMatch() || d.accountNumber.size() > kAccountNumberWidth)) {
        return say("The account number %1 cannot print on a check: it has at most %2 digits, with dashes "
                   "between them where the bank prints them.")
            .arg(d.accountNumber)
            .arg(kAccountNumberWidth);
    }
    return std::nullopt;
}

BankDetails bankDetailsOf(db::Database& db, const QString& fileId) {
    if (!db.tableExists(QStringLiteral("bank_details"))) {
        return {};
    }
    db::Statement st(db, QStringLiteral("SELECT HolderName, HolderAddress1, HolderAddress2, BankName, "
                                        "RoutingNumber, AccountNumber, RoutingFraction FROM bank_details "
                                        "WHERE FileID = :file"));
    st.bind(":file", fileId);
    if (!st.step()) {
        return {};
    }
    return {st.text(0), st.text(1), st.text(2), st.text(3), st.text(4), st.text(5), st.text(6)};
}

void storeBankDetails(db::Database& db, const QString& fileId, const BankDetails& details) {
    if (const auto problem = bankNumbersProblem(details)) {
        throw BankDetailsError(*problem);
    }
    const BankDetails d = trimmed(details);
    createAddedTables(db);
    db::Statement st(db, QStringLiteral("INSERT OR REPLACE INTO bank_details (FileID, HolderName, "
                                        "HolderAddress1, HolderAddress2, BankName, RoutingNumber, "
                                        "AccountNumber, RoutingFraction) VALUES (:file, :holder, :address1, "
                                        ":address2, :bank, :routing, :account, :fraction)"));
    st.bind(":file", fileId);
    st.bind(":holder", d.holderName);
    st.bind(":address1", d.holderAddress1);
    st.bind(":address2", d.holderAddress2);
    st.bind(":bank", d.bankName);
    st.bind(":routing", d.routingNumber);
    st.bind(":account", d.accountNumber);
    st.bind(":fraction", d.routingFraction);
    st.run();
}

} // namespace tv
