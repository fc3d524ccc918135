/*
 * Tests ListRules and the split functions against the fixture's database, with a ScriptedPrompter
 * standing in for the user. Answers are queued with answer() before the call that asks, and
 * texts() returns what each kind of prompt showed, in order. The helpers build list items, read
 * back the default pay types, and insert a transaction pointing at a given entry, so that the
 * deletion rules see that entry as in use.
 */
#include "entry/ListRules.h"
#include "entry/Splits.h"
#include "entry/Transaction.h"
#include "ledger/RecordId.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/LedgerFixture.h"

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

class ListRulesTest : public test::LedgerFixture {
protected:
    // The item carries only a name and a default flag; add hands back the new entry's id as an
    // optional.
    ListItem named(const char* name, bool isDefault = false) {
        ListItem i;
        i.name = QString::fromUtf8(name);
        i.isDefault = isDefault;
        return i;
    }
    // Collects every pay type marked default, so any count other than one shows the single-default
    // rule broken.
    QStringList defaults() {
        QStringList out;
        for (const auto& p : listItems(*db, ListKind::PayType)) {
            if (p.isDefault) {
                out << p.name;
            }
        }
        return out;
    }
    // A column name cannot be bound as a parameter, so it is formatted into the statement. The
    // transaction is first inserted through insertTransaction and then pointed at id, and its
    // RegisterID is returned.
    QString transactionWith(const char* column, const QString& id) {
        TransactionRecord r;
        r.registerId = NewRecordID();
        r.fileId = file.fileId;
        insertTransaction(*db, r);
        db::Statement st(
            *db,
            QStringLiteral("UPDATE register SET %1 = :id WHERE RegisterID = :r").arg(QLatin1String(column)));
        st.bind(":id", id);
        st.bind(":r", r.registerId);
        st.run();
        return r.registerId;
    }
    ScriptedPrompter prompter;
};

} // namespace

TEST_F(ListRulesTest, DuplicateNamesAreRefusedWithinTheKindShownIgnoringCase) {
    ListRules payees(*db, ListKind::Payee);
    ASSERT_TRUE(payees.add(named("Grocer"), true, prompter));
    EXPECT_FALSE(payees.add(named("GROCER"), true, prompter));
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{QStringLiteral("Payee already exists.  Try again.")});
    // Passing false adds to the income view, where a name taken in the expense view is accepted.
    EXPECT_TRUE(payees.add(named("grocer"), false, prompter)) << "the income view has no such payee";

    ListRules memos(*db, ListKind::Memo);
    ASSERT_TRUE(memos.add(named("Émile"), true, prompter));
    EXPECT_FALSE(memos.add(named("émile"), true, prompter)) << "non-ASCII letters ignore case too";
    memos.add(named("alpha"), true, prompter);
    QStringList order;
    for (const auto& m : listItems(*db, ListKind::Memo)) {
        order << m.name;
    }
    // 'alpha' comes ahead of 'Émile' even though it was added last, so the list is not in
    // insertion order.
    EXPECT_EQ(order, (QStringList{QStringLiteral("alpha"), QString::fromUtf8("Émile")}));
}

TEST_F(ListRulesTest, ExactlyOneDefaultPayType) {
    ListRules payTypes(*db, ListKind::PayType);
    const auto cash = payTypes.add(named("Cash", true), true, prompter);
    ASSERT_TRUE(cash);
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("Cash")});
    prompter.answer(true);
    // The queued true answers the confirmation that remove asks.
    EXPECT_TRUE(payTypes.remove(*cash, prompter));
    EXPECT_EQ(defaults().size(), 1) << "deleting the default makes another one the default";
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("ATM")}) << "the first in name order";

    ListItem check = *listItem(*db, ListKind::PayType, QStringLiteral("Check"));
    check.name = QStringLiteral("Cheque");
    check.isDefault = true;
    // Check is a fixed pay type: update keeps its old name but still takes the default flag, as
    // the next two checks show.
    payTypes.update(check);
    EXPECT_EQ(listItem(*db, ListKind::PayType, QStringLiteral("Check"))->name, QStringLiteral("Check"));
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("Check")});
    check.isDefault = false;
    payTypes.update(check);
    EXPECT_EQ(defaults(), QStringList{QStringLiteral("Check")}) << "the default stays the default";
}

TEST_F(ListRulesTest, FixedPayTypesAndInUseEntriesAreNotDeleted) {
    ListRules payTypes(*db, ListKind::PayType);
    // Void is fixed, so remove refuses with an information message, not an error.
    EXPECT_FALSE(payTypes.remove(QStringLiteral("Void"), prompter));
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList{QStringLiteral("'Void' Pay Type cannot be deleted.")});

    ListRules categories(*db, ListKind::Category);
    const QString food = *categories.add(named("Food"), true, prompter);
    transactionWith("CategoryID", food);
    EXPECT_FALSE(categories.remove(food, prompter));
    EXPECT_EQ(prompter.texts(Kind::Error).last(),
              QStringLiteral("Cannot delete Category.  Category is already assigned to a Transaction."));

    ListRules subcategories(*db, ListKind::Subcategory);
    const QString sub = *subcategories.add(named("Weekly"), true, prompter);
    // Only SubcategoryID matters to the rule here; the other ids are placeholders.
    db->exec(
        QStringLiteral("INSERT INTO due (DueID, FileID, SubcategoryID) VALUES ('d', 'f', '%1')").arg(sub));
    EXPECT_FALSE(subcategories.remove(sub, prompter));
    EXPECT_EQ(
        prompter.texts(Kind::Error).last(),
        QStringLiteral("Cannot delete Subcategory.  Subcategory is already assigned to a Due Transaction."));
}

TEST_F(ListRulesTest, DeletingAPayeeForgetsItsMemoryAndUnusedAreCleanedOfEveryKind) {
    ListRules payees(*db, ListKind::Payee);
    const QString used = *payees.add(named("Landlord"), true, prompter);
    const QString unusedExpense = *payees.add(named("Old shop"), true, prompter);
    const QString unusedIncome = *payees.add(named("Old job"), false, prompter);
    transactionWith("PayeeID", used);
    // The lookup row ties an unused payee to a user. Deleting that payee also deletes its lookup
    // rows, so the table ends up empty.
    db->exec(QStringLiteral("INSERT INTO lookup (LookupID, UserID, PayeeID) VALUES ('l1', 'u', '%1')")
                 .arg(unusedExpense));
    prompter.answer(true);
    // Exactly 2 are removed, one unused payee from each view, after the queued confirmation;
    // Landlord stays because a transaction uses it.
    EXPECT_EQ(payees.removeUnused(prompter), 2);
    EXPECT_TRUE(listItem(*db, ListKind::Payee, used).has_value());
    EXPECT_FALSE(listItem(*db, ListKind::Payee, unusedIncome).has_value());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM lookup")), QStringLiteral("0"));

    ListRules categories(*db, ListKind::Category);
    const auto before = listItems(*db, ListKind::Category).size();
    // With the first category in use, removeUnused deletes all the others: before - 1 removed, one
    // left.
    transactionWith("CategoryID", listItems(*db, ListKind::Category).front().id);
    prompter.answer(true);
    EXPECT_EQ(categories.removeUnused(prompter), int(before) - 1);
    EXPECT_EQ(listItems(*db, ListKind::Category).size(), 1u);

    prompter.answer(false);
    EXPECT_EQ(ListRules(*db, ListKind::PayType).removeUnused(prompter), 0) << "No changes nothing";
}

TEST_F(ListRulesTest, SplitsSumMoveAndDelete) {
    TransactionRecord r;
    r.registerId = QStringLiteral("zaOVc220");
    r.fileId = file.fileId;
    insertTransaction(*db, r);
    QStringList made;
    // 1000 + 2050 + 525 = 3575 cents, which the total below must equal.
    for (qint64 cents : {1000, 2050, 525}) {
        SplitRow s;
        s.registerId = r.registerId;
        s.amount = Money::fromCents(cents);
        made << addSplit(*db, s);
    }
    EXPECT_EQ(splitTotal(*db, r.registerId), Money::fromCents(3575));
    const auto order = [&] {
        QStringList out;
        for (const auto& s : listSplits(*db, r.registerId)) {
            out << s.amount->toPlainString();
        }
        return out;
    };
    EXPECT_EQ(order(), (QStringList{"10.00", "20.50", "5.25"}));
    EXPECT_EQ(exchangeSplits(*db, made[0], made[0]), made[0]) << "the first split moved up stays";
    // Swapping the second split with the first returns made[0] and puts 20.50 ahead of 10.00 in
    // the listing.
    EXPECT_EQ(exchangeSplits(*db, made[1], made[0]), made[0]);
    EXPECT_EQ(order(), (QStringList{"20.50", "10.00", "5.25"}));

    SplitRow empty;
    empty.registerId = r.registerId;
    addSplit(*db, empty);
    EXPECT_EQ(order().last(), QStringLiteral("0.00")) << "a split without an amount is listed with 0";

    prompter.answer(true);
    EXPECT_TRUE(deleteSplit(*db, made[2], prompter));
    // Only one confirmation was asked, though the answer was queued before the call.
    EXPECT_EQ(prompter.texts(Kind::Confirm), QStringList{QStringLiteral("Delete selected Split Detail?")});
}
