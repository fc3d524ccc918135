/*
 * Reads and writes the split rows that divide one transaction into parts, each with its own
 * category, descriptions, amount and tax flag. Every read goes through one SELECT that joins the
 * category and subcategory names, and readSplit maps its column positions onto SplitRow. Inserts
 * and updates share bindSplit, so both bind the same named parameters. Splits are listed in
 * identifier order, so exchangeSplits reorders two splits by swapping their identifiers inside one
 * database transaction.
 */
#include "entry/Splits.h"

#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

namespace {

// The column order here is the position order readSplit reads; the outer joins keep a split listed
// even when its category or subcategory identifier matches no row.
const QString kSelect =
    QStringLiteral("SELECT S.SplitID, S.RegisterID, S.CategoryID, S.SubcategoryID, C.Category, "
                   "B.Subcategory, S.SplitDescription1, "
                   "S.SplitDescription2, S.SplitDescription3, S.Amount, S.Tax\nFROM Split S\n"
                   "LEFT OUTER JOIN Category C ON (C.CategoryID = S.CategoryID)\n"
                   "LEFT OUTER JOIN Subcategory B ON (B.SubcategoryID = S.SubcategoryID)\n");

// The braces fill SplitRow in member order, so a new column needs matching changes in kSelect,
// here and in the struct; a null Tax reads as false.
SplitRow readSplit(const db::Statement& st) {
    return {st.text(0),
            st.text(1),
            st.text(2),
            st.text(3),
            st.text(4),
            st.text(5),
            st.text(6),
            st.text(7),
            st.text(8),
            moneyColumn(st, 9),
            st.boolean(10).value_or(false)};
}

void bindSplit(db::Statement& st, const SplitRow& s) {
    st.bind(":id", s.splitId);
    st.bind(":register", s.registerId);
    st.bind(":category", s.categoryId);
    st.bind(":subcategory", s.subcategoryId);
    st.bind(":d1", s.description1);
    st.bind(":d2", s.description2);
    st.bind(":d3", s.description3);
    // An empty amount is stored as zero.
    st.bind(":amount", s.amount.value_or(Money()));
    st.bind(":tax", s.tax);
}

} // namespace

std::vector<SplitRow> listSplits(db::Database& db, const QString& registerId) {
    db::Statement st(
        db, kSelect + QStringLiteral("WHERE S.RegisterID = :RegisterID\nORDER BY S.SplitID COLLATE TVID"));
    st.bind(":RegisterID", registerId);
    std::vector<SplitRow> rows;
    while (st.step()) {
        rows.push_back(readSplit(st));
    }
    return rows;
}

std::optional<SplitRow> loadSplit(db::Database& db, const QString& splitId) {
    db::Statement st(db, kSelect + QStringLiteral("WHERE S.SplitID = :id"));
    st.bind(":id", splitId);
    if (!st.step()) {
        return std::nullopt;
    }
    return readSplit(st);
}

// The split is taken by value: any identifier it carries is replaced by a new one before the
// insert.
QString addSplit(db::Database& db, SplitRow split) {
    split.splitId = NewRecordID();
    db::Statement st(
        db, QStringLiteral("INSERT INTO split (SplitID, RegisterID, CategoryID, SubcategoryID, "
                           "SplitDescription1, SplitDescription2, SplitDescription3, Amount, Tax) VALUES "
                           "(:id, :register, :category, :subcategory, :d1, :d2, :d3, :amount, :tax)"));
    bindSplit(st, split);
    st.run();
    return split.splitId;
}

// bindSplit binds every field, so the row's identifier selects the row and every other column is
// overwritten.
void updateSplit(db::Database& db, const SplitRow& split) {
    db::Statement st(
        db, QStringLiteral("UPDATE split SET RegisterID = :register, CategoryID = :category, "
                           "SubcategoryID = :subcategory, SplitDescription1 = :d1, SplitDescription2 = :d2, "
                           "SplitDescription3 = :d3, Amount = :amount, Tax = :tax WHERE SplitID = :id"));
    bindSplit(st, split);
    st.run();
}

// A refused confirmation returns false before anything is written.
bool deleteSplit(db::Database& db, const QString& splitId, Prompter& prompter) {
    if (!prompter.confirm(QCoreApplication::translate("Splits", "Delete selected Split Detail?"))) {
        return false;
    }
    db::Statement st(db, QStringLiteral("DELETE FROM Split WHERE SplitID = :SplitID"));
    st.bind(":SplitID", splitId);
    st.run();
    return true;
}

QString exchangeSplits(db::Database& db, const QString& moving, const QString& neighbour) {
    // With no neighbour, or a split moved onto itself, nothing is written and the identifier stays
    // as it was.
    if (neighbour.isEmpty() || moving == neighbour) {
        return moving;
    }
    const auto rename = [&db](const QString& from, const QString& to) {
        db::Statement st(db, QStringLiteral("UPDATE split SET SplitID = :to WHERE SplitID = :from"));
        st.bind(":to", to);
        st.bind(":from", from);
        st.run();
    };
    // The three renames go through a temporary identifier so that no two rows ever share one:
    // moving A, neighbour B gives A→T, B→A, T→B. They are committed together.
    db::Transaction tx(db);
    const QString temporary = NewRecordID();
    rename(moving, temporary);
    rename(neighbour, moving);
    rename(temporary, neighbour);
    tx.commit();
    // The moved row now carries the neighbour's old identifier.
    return neighbour;
}

} // namespace tv
