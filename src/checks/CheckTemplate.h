#pragma once

#include "platform/report/Report.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

// A check template: its queries and the banded report that prints their rows. The template stream
// (what the `check` table's blob and a ".ctf" file hold) is JSON; nothing outside this file reads it.
namespace tv::checks {

// The dataset whose rows the report prints and whose query takes the row filter of Print Checks.
inline const QString kDataDataset = QStringLiteral("Data");
// The calculated fields Print Checks fills for every record of "Data".
inline const QString kAmountInWords = QStringLiteral("AmountInWords");
inline const QString kAmountInCurrency = QStringLiteral("AmountInCurrency");
// The calculated fields of the checkbook file's bank details, filled the same way.
inline const QString kHolderName = QStringLiteral("HolderName");
inline const QString kHolderAddress1 = QStringLiteral("HolderAddress1");
inline const QString kHolderAddress2 = QStringLiteral("HolderAddress2");
inline const QString kBankName = QStringLiteral("BankName");
inline const QString kRoutingNumber = QStringLiteral("RoutingNumber");
inline const QString kAccountNumber = QStringLiteral("AccountNumber");
inline const QString kRoutingFraction = QStringLiteral("RoutingFraction");

// The MICR lines of the shipped templates: a business or voucher check carries its number in the
// auxiliary on-us field, a personal check after the account number.
inline const QString kBusinessMicrExpression = QStringLiteral(
    "'\u2448' + CheckNo + '\u2448 \u2446' + RoutingNumber + '\u2446 ' + AccountNumber + '\u2448'");
inline const QString kPersonalMicrExpression =
    QStringLiteral("'\u2446' + RoutingNumber + '\u2446 ' + AccountNumber + '\u2448' + CheckNo");

// A text field that the program fills for every record; the query does not yield it.
struct CalculatedField {
    QString name;
    int size = 255; // characters

    bool operator==(const CalculatedField&) const = default;
};

struct Dataset {
    QString name;
    // Read line by line: Print Checks inserts its row filter after the fifth line and before the
    // last two.
    QString sql;
    std::vector<CalculatedField> calculated;

    bool operator==(const Dataset&) const = default;
};

struct CheckTemplate {
    std::vector<Dataset> datasets;
    report::Report report;
    int designerZoom = 100; // per cent; the designer keeps it with the template
    // Off for stock whose MICR line is printed already: elements in the MICR font then print nothing.
    bool printMicrLine = true;

    // The dataset named "Data" (case ignored), or null.
    const Dataset* data() const;
    Dataset* data();
    bool sameDefinition(const CheckTemplate& o) const;
};

// A stream that is not a template; its text says so in the user's words.
class TemplateError : public std::runtime_error {
public:
    explicit TemplateError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

QByteArray templateToStream(const CheckTemplate& tmpl);
// Throws TemplateError for bytes that are no template stream.
CheckTemplate templateFromStream(const QByteArray& stream);

} // namespace tv::checks
