/*
 * Extends the ledger fixture with builders that write schedule data straight into the database, so
 * tests can set up templates, due rows and checks without going through the windows under test.
 * rent() fills a template record for the fixture's user and file, and addTemplate() stores it.
 * addDue() inserts a due row whose user and file default to the fixture's own, and addCheck() puts
 * a numbered check in the register. payee() looks a payee up by name and adds it only when
 * missing, so repeated calls share one row.
 */
#pragma once

#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "ledger/RecordId.h"
#include "platform/db/Statement.h"
#include "schedule/Reoccur.h"
#include "support/LedgerFixture.h"

namespace tv::test {

// A seeded data folder with helpers that write templates and due rows directly.
class ScheduleFixture : public LedgerFixture {
protected:
    QDate today() const { return clock.today(); }

    // Builds but does not store an expense template of 95000 cents, paid online to the landlord
    // payee and marked taxable; callers change fields before handing it to addTemplate().
    ReoccurRecord rent(const QString& repeat, const QDate& next, int daysBefore = 0) {
        ReoccurRecord r;
        r.reoccurId = NewRecordID();
        r.userId = user.userId;
        r.fileId = file.fileId;
        r.nextDate = next;
        r.repeat = repeat;
        r.payTypeId = payTypeId(QStringLiteral("Online"));
        r.payeeId = payee(QStringLiteral("Landlord"));
        r.amount = Money::fromCents(95000);
        r.expense = true;
        r.daysBefore = daysBefore;
        r.tax = true;
        return r;
    }
    QString addTemplate(const ReoccurRecord& r) {
        insertReoccur(*db, r);
        return r.reoccurId;
    }
    // Returns the existing payee's ID when the name is already in the table; otherwise it adds a
    // list item, which is the only case where the expense flag is used.
    QString payee(const QString& name, bool expense = true) {
        db::Statement st(*db, QStringLiteral("SELECT PayeeID FROM payee WHERE Payee = :name"));
        st.bind(":name", name);
        return st.step() ? st.text(0) : addListItem(*db, ListKind::Payee, name, expense);
    }

    // Fields for one due row: the defaults give a 1000-cent unreviewed, uncleared expense paid by
    // check, and an empty file or user ID stands for the fixture's own.
    struct Due {
        QDate date;
        QString payType = QStringLiteral("Check");
        bool reviewed = false;
        bool cleared = false;
        qint64 cents = 1000;
        bool expense = true;
        QString fileId = {};
        QString userId = {};
    };
    // Tax is written as 0 in the SQL itself, and every due row names the same landlord payee
    // whatever the other fields say.
    QString addDue(const Due& due) {
        const QString id = NewRecordID();
        db::Statement st(*db, QStringLiteral("INSERT INTO due (DueID, UserID, FileID, DueDate, PayTypeID, "
                                             "PayeeID, Amount, Expense, Reviewed, Cleared, Tax) VALUES "
                                             "(:id, :user, :file, :date, :pt, :payee, :amount, :expense, "
                                             ":reviewed, :cleared, 0)"));
        st.bind(":id", id);
        st.bind(":user", due.userId.isEmpty() ? user.userId : due.userId);
        st.bind(":file", due.fileId.isEmpty() ? file.fileId : due.fileId);
        st.bind(":date", due.date);
        st.bind(":pt", payTypeId(due.payType));
        st.bind(":payee", payee(QStringLiteral("Landlord")));
        st.bind(":amount", Money::fromCents(due.cents));
        st.bind(":expense", due.expense);
        st.bind(":reviewed", due.reviewed);
        st.bind(":cleared", due.cleared);
        st.run();
        return id;
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
    // A check of the file with this number, a month old.
    void addCheck(qint64 number) {
        // Dated 30 days before the fixture's today; the due window test relies on its number as
        // the last check already written.
        TransactionRecord r;
        r.registerId = NewRecordID();
        r.fileId = file.fileId;
        r.transDate = today().addDays(-30);
        r.payTypeId = payTypeId(QStringLiteral("Check"));
        r.checkNo = number;
        r.amount = Money::fromCents(100);
        r.expense = true;
        insertTransaction(*db, r);
    }
};

} // namespace tv::test
