/*
 * Supplies what check tests share: the Data query, a three-per-page check template built from
 * field elements, and a fixture holding a ledger file with bank numbers, three payees and six
 * register rows. add inserts one register row with bound values, printed lists the rows marked
 * printed, and addTemplate stores a template as its stream. The rows span the cases the check list
 * must tell apart: numbered checks, one already printed, a check with no number and a numbered row
 * that is not a check.
 */
#pragma once

#include "accounts/BankDetails.h"
#include "checks/CheckTemplate.h"
#include "checks/MicrFont.h"
#include "checks/MicrLine.h"
#include "checks/TemplateStore.h"
#include "ledger/SettingsStore.h"
#include "platform/db/QueryWatch.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/LedgerFixture.h"

namespace tv::checks::test {

// The Data query of a three-per-page template: five lines, the row filter's place, two lines.
inline const QString kDataSql = QStringLiteral(
    "SELECT Register.RegisterID, Register.CheckNo, Register.TransDate, Register.Amount, Payee.Payee\n"
    "FROM Register\n"
    "LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID)\n"
    "LEFT OUTER JOIN PayType ON (PayType.PayTypeID = Register.PayTypeID)\n"
    "LEFT OUTER JOIN Memo ON (Memo.MemoID = Register.MemoID)\n"
    "GROUP BY Register.RegisterID\n"
    "ORDER BY Register.CheckNo");

// A data field whose name and text are both the column it shows, 14 points high at (x, y) within
// its band.
inline report::Element field(const char* name, double x, double y, double width = 200) {
    report::Element e;
    e.kind = report::ElementKind::DataField;
    e.name = QString::fromLatin1(name);
    e.text = QString::fromLatin1(name);
    e.rect = QRectF(x, y, width, 14);
    e.font = QFont(QStringLiteral("Sans Serif"), 10);
    return e;
}

// Three checks to a Letter sheet: each a third of the page with its fields and a MICR line.
inline CheckTemplate threePerPage(const QString& sql = kDataSql) {
    CheckTemplate t;
    // The Data dataset declares the two computed columns, AmountInWords and AmountInCurrency, that
    // checkRows fills.
    t.datasets.push_back({kDataDataset, sql, {{kAmountInWords, 255}, {kAmountInCurrency, 30}}});
    t.report.page.margins = QMarginsF(0, 0, 0, 0);
    report::Band detail;
    // 264 points is a third of an 11-inch Letter page at 72 points to the inch: 792 / 3.
    detail.height = 264;
    detail.elements = {field("Payee", 60, 80), field("TransDate", 450, 40, 100),
                       field("CheckNo", 500, 10, 80), field("AmountInCurrency", 480, 80, 100),
                       field("AmountInWords", 40, 110, 500)};
    // The MICR line sits at the bottom of the band: its top is 264 less the clear band's height in
    // points, and 612 is the 8.5-inch width in points.
    report::Element micr = field("CheckNo", 0, 264 - kMicrClearBandInches * 72, 612);
    micr.rect.setHeight(kMicrClearBandInches * 72);
    micr.kind = report::ElementKind::Expression;
    micr.text = kBusinessMicrExpression;
    micr.name = QStringLiteral("Micr");
    micr.font = micrFont();
    detail.elements.push_back(micr);
    t.report.detail = detail;
    return t;
}

// The bank numbers the fixture's file prints.
inline const QString kRouting = QStringLiteral("021000021");
inline const QString kAccount = QStringLiteral("123456789");

// A file with its bank's numbers, payees and five transactions, four of them checks with numbers; one
// printed.
class CheckFixture : public tv::test::LedgerFixture {
protected:
    // Bank details are stored first, so a printed check can show the holder and the bank numbers.
    void SetUp() override {
        LedgerFixture::SetUp();
        BankDetails bank;
        bank.holderName = QStringLiteral("Pat Doe");
        bank.routingNumber = kRouting;
        bank.accountNumber = kAccount;
        storeBankDetails(*db, file.fileId, bank);
        db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pAcme001', 'Acme'), "
                                "('pLand001', 'Landlord'), ('pZed0001', 'Zed')"));
        // a3 has no number and a4 is an ATM row; loadCheckList leaves both out, so it lists four
        // checks, ordered 1001, 1002, 1003, 1005.
        add("zmOVc2a1", "Check", 1003, 123456, "pAcme001", 0);
        add("zmOVc2a2", "Check", 1001, 50000, "pLand001", 1);
        add("zmOVc2a3", "Check", 0, 7000, "pAcme001", 0); // no check number
        add("zmOVc2a4", "ATM", 1004, 2000, "pAcme001", 0);
        add("zmOVc2a5", "Check", 1002, 999900, "pZed0001", 0);
        add("zmOVc2a6", "Check", 1005, 1000, "pLand001", 0);
    }
    void add(const char* id, const char* payType, qint64 checkNo, qint64 cents, const char* payee,
             int print) {
        db::Statement st(*db,
                         QStringLiteral("INSERT INTO register (RegisterID, FileID, TransDate, PayTypeID, "
                                        "CheckNo, Amount, PayeeID, Print, Expense) VALUES (:id, :file, "
                                        "'2026-03-01', :pt, :no, :amount, :payee, :print, 1)"));
        st.bind(":id", QString::fromLatin1(id));
        st.bind(":file", file.fileId);
        st.bind(":pt", payTypeId(QString::fromLatin1(payType)));
        // A check number of 0 is stored as NULL, which is how a check with no number is held.
        st.bind(":no", checkNo ? db::SqlValue{checkNo} : db::SqlValue{});
        // Amounts are stored at four decimals: 123456 cents becomes 12345600 and prints as
        // $1,234.56.
        st.bind(":amount", cents * 100);
        st.bind(":payee", QString::fromLatin1(payee));
        st.bind(":print", qint64(print));
        st.run();
    }
    // Comma-joined ids of the rows with Print = 1, sorted so the result can be compared as one
    // string.
    QString printed() {
        return scalar(
            QStringLiteral("SELECT group_concat(RegisterID, ',') FROM (SELECT RegisterID FROM register "
                           "WHERE Print = 1 ORDER BY RegisterID)"));
    }
    // Stores the template's stream under the name and returns the new template's id.
    QString addTemplate(const QString& name, const CheckTemplate& t = threePerPage()) {
        return TemplateStore(*db).add(name, templateToStream(t));
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
};

} // namespace tv::checks::test
