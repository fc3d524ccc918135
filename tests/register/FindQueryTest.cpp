/*
 * Tests that FindQuery picks register rows by typed text, amount, date and cleared scope. The Find
 * fixture stores transactions through the ledger. Each payees call then reloads a fresh
 * RegisterModel and runs one query over all of its rows, so every check sees the same four stored
 * rows.
 */
#include "register/FindQuery.h"
#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "ledger/RecordId.h"
#include "register/RefreshRegister.h"
#include "support/LedgerFixture.h"

using namespace tv;

namespace {

class Find : public test::LedgerFixture {
protected:
    // Each call adds a payee list item with the given name and stores one expense row under it,
    // with no clear date unless one is passed. It returns the payee name so tests can compare it
    // directly.
    QString add(const char* payee, qint64 cents, QDate date, QDate cleared = {}, const char* note = "") {
        TransactionRecord r;
        r.registerId = NewRecordID();
        r.fileId = file.fileId;
        r.transDate = date;
        r.payeeId = addListItem(*db, ListKind::Payee, QString::fromLatin1(payee));
        r.amount = Money::fromCents(cents);
        r.expense = true;
        r.clearDate = cleared;
        r.note1 = QString::fromLatin1(note);
        insertTransaction(*db, r);
        return QString::fromLatin1(payee);
    }
    // Gives the payee names of the matching rows in the order run yields them. A US English locale
    // is passed so that amount and date text such as "$1,234.5" and "1/5/2024" read the same on
    // any machine.
    QStringList payees(const QString& text, FindScope scope = FindScope::All) {
        RegisterModel model;
        RefreshRegister(*db, file.fileId, {}, model, nullptr);
        QStringList out;
        const FindQuery query(model.allRows(), QLocale(QLocale::English, QLocale::UnitedStates));
        for (const quint32 p : query.run(text, scope, clock.today())) {
            out << query.row(p).payee();
        }
        return out;
    }
};

} // namespace

TEST_F(Find, TextAmountsDatesAndScopes) {
    add("Corner Shop", 1250, QDate(2024, 1, 5));
    add("Gas", 99999, QDate(2024, 1, 7), QDate(2024, 1, 5));
    add("Rent", 123450, QDate(2024, 2, 1), {}, "ref 12.5% paid");
    add("Other", 5000, QDate(2023, 12, 31), {}, "100_%");
    EXPECT_EQ(payees(QString()).size(), 4);
    // 1250 cents is 12.50, so "12.5" matches Corner Shop by its amount and Rent by the "12.5%" in
    // its note.
    EXPECT_EQ(payees(QStringLiteral("12.5")), (QStringList{"Corner Shop", "Rent"})) << "amount text and note";
    EXPECT_EQ(payees(QStringLiteral("$1,234.5")), QStringList{"Rent"});
    EXPECT_EQ(payees(QStringLiteral("corner")), QStringList{"Corner Shop"});
    // Corner Shop is dated 2024-01-05, and Gas is dated 2024-01-07 but cleared on 2024-01-05.
    EXPECT_EQ(payees(QStringLiteral("1/5/2024")), (QStringList{"Corner Shop", "Gas"}))
        << "dated or cleared that day";
    // The year and month alone select both January rows and leave out Rent (February) and Other
    // (2023-12-31).
    EXPECT_EQ(payees(QStringLiteral("2024-01")), (QStringList{"Corner Shop", "Gas"}));
    // Rent's note "12.5%" holds a percent sign but no underscore, so only Other's "100_%" holds
    // the two characters literally.
    EXPECT_EQ(payees(QStringLiteral("_%")), QStringList{"Other"}) << "wildcards typed are plain characters";
    EXPECT_EQ(payees(QStringLiteral("$")), QStringList{}) << "a currency sign alone is no amount";
    // The expected order follows the transaction dates: 2023-12-31, 2024-01-05, then 2024-02-01.
    EXPECT_EQ(payees(QString(), FindScope::Uncleared), (QStringList{"Other", "Corner Shop", "Rent"}));
    EXPECT_EQ(payees(QString(), FindScope::Cleared), QStringList{"Gas"});
    EXPECT_EQ(payees(QString()).size(), 4);
}
