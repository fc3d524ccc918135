/*
 * Keeps staged rows in the table Memory.import so a large download need not stay in memory. A
 * reader either hands over a finished StagedImport through store, or streams rows through begin,
 * add and commit. During streaming a Writer buffers rows and inserts them in lots, each lot in its
 * own transaction. stored_ is set only at commit, so every reading method returns nothing until a
 * staging is complete. The reads walk the (ImportDate, ImportID) index, and the update methods
 * change ticks and duplicate marks in place.
 */
#include "interchange/StagingTable.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <optional>

namespace tv {

namespace {

// The order here sets the column indexes readRow uses: 0 for ImportID through 19 for
// ImportDuplicate. "Select" is quoted because it is an SQL keyword.
const QString kColumns = QStringLiteral(
    "ImportID, \"Select\", ImportDate, ImportPayType, ImportPayee, ImportPayee2, ImportPayee3, ImportPayee4, "
    "ImportMemo, ImportCategory, ImportIncome, ImportExpense, ImportClearDate, ImportNote1, ImportNote2, "
    "ImportNote3, ImportMemoDescription1, ImportMemoDescription2, ImportMemoDescription3, ImportDuplicate");

void bindRow(db::Statement& st, const StagedRow& r) {
    st.bind(":ImportID", r.importId);
    st.bind(":Select", r.select);
    st.bind(":ImportDate", r.date);
    st.bind(":ImportPayType", r.payType);
    st.bind(":ImportPayee", r.payee);
    st.bind(":ImportPayee2", r.text(StagedText::Payee2));
    st.bind(":ImportPayee3", r.text(StagedText::Payee3));
    st.bind(":ImportPayee4", r.text(StagedText::Payee4));
    st.bind(":ImportMemo", r.memo);
    st.bind(":ImportCategory", r.category);
    st.bind(":ImportIncome", r.income);
    st.bind(":ImportExpense", r.expense);
    st.bind(":ImportClearDate", r.clearDate);
    st.bind(":ImportNote1", r.text(StagedText::Note1));
    st.bind(":ImportNote2", r.text(StagedText::Note2));
    st.bind(":ImportNote3", r.text(StagedText::Note3));
    st.bind(":ImportMemoDescription1", r.text(StagedText::Description1));
    st.bind(":ImportMemoDescription2", r.text(StagedText::Description2));
    st.bind(":ImportMemoDescription3", r.text(StagedText::Description3));
    st.bind(":ImportDuplicate", r.duplicateOf);
}

// Column indexes follow kColumns. A null tick reads as unticked.
StagedRow readRow(const db::Statement& st) {
    StagedRow r;
    r.importId = st.int64(0);
    r.select = st.boolean(1).value_or(false);
    r.date = st.date(2);
    using T = StagedText;
    const T texts[] = {T::PayType, T::Payee, T::Payee2, T::Payee3, T::Payee4, T::Memo, T::Category};
    for (int i = 0; i < 7; ++i) {
        // Empty columns go through setText too. Since ExtraTexts skips an empty text, a row
        // without extras allocates nothing.
        r.setText(texts[i], st.text(3 + i));
    }
    r.income = moneyColumn(st, 10);
    r.expense = moneyColumn(st, 11);
    r.clearDate = st.date(12);
    const T more[] = {T::Note1, T::Note2, T::Note3, T::Description1, T::Description2, T::Description3};
    for (int i = 0; i < 6; ++i) {
        r.setText(more[i], st.text(13 + i));
    }
    r.duplicateOf = st.text(19);
    return r;
}

} // namespace

// The prepared insert of a staging under way, and the rows waiting for it. Rows go in by the
// thousand, each lot in a transaction of its own that opens and closes within one call: a reader
// shows its progress between rows, and whatever runs then must not find a transaction of ours open.
struct StagingTable::Writer {
    static constexpr std::size_t kLot = 4096;

    // Starts from an empty table each time, so rows from an earlier staging never mix in.
    explicit Writer(db::Database& database) : db(database) {
        db.exec(QStringLiteral("DROP TABLE IF EXISTS Memory.import"));
        db.exec(QStringLiteral(
            "CREATE TABLE Memory.import (ImportID INTEGER PRIMARY KEY, \"Select\" INTEGER, ImportDate TEXT, "
            "ImportPayType TEXT, ImportPayee TEXT, ImportPayee2 TEXT, ImportPayee3 TEXT, ImportPayee4 TEXT, "
            "ImportMemo TEXT, ImportCategory TEXT, ImportIncome INTEGER, ImportExpense INTEGER, "
            "ImportClearDate TEXT, ImportNote1 TEXT, ImportNote2 TEXT, ImportNote3 TEXT, "
            "ImportMemoDescription1 TEXT, ImportMemoDescription2 TEXT, ImportMemoDescription3 TEXT, "
            "ImportDuplicate TEXT)"));
        // The index matches the ORDER BY in forEachRow, so rows come back by date and then in
        // reading order without a sort.
        db.exec(QStringLiteral("CREATE INDEX Memory.import_ImportDateIdx ON import (ImportDate, ImportID)"));
        QString values = kColumns;
        // Turns the column list into parameter names. "ImportID, \"Select\", ImportDate" becomes
        // ":ImportID, Select, ImportDate" and then ":ImportID, :Select, :ImportDate". The quotes
        // must go because a parameter name cannot carry them.
        values.replace(QStringLiteral("\"Select\""), QStringLiteral("Select")).prepend(QLatin1Char(':'));
        values.replace(QStringLiteral(", "), QStringLiteral(", :"));
        insert.emplace(db,
                       QStringLiteral("INSERT INTO Memory.import (%1) VALUES (%2)").arg(kColumns, values));
        lot.reserve(kLot);
    }

    void add(StagedRow&& row) {
        lot.push_back(std::move(row));
        if (lot.size() == kLot) {
            // A full lot of 4096 is written at once. What is left below that waits for commit().
            flush();
        }
    }

    void flush() {
        db::Transaction tx(db);
        for (const StagedRow& r : lot) {
            // Each run is preceded by a reset so the statement can be bound again.
            insert->reset();
            bindRow(*insert, r);
            insert->run();
        }
        // Leaves the statement finished before the commit, so no step is still pending on it.
        insert->reset();
        tx.commit();
        // Cleared only after the commit; if the commit throws, the lot is still held.
        lot.clear();
    }

    db::Database& db;
    std::optional<db::Statement> insert;
    std::vector<StagedRow> lot;
};

StagingTable::StagingTable(db::Database& db) : db_(db) {}

StagingTable::~StagingTable() {
    drop();
}

void StagingTable::drop() noexcept {
    // The writer goes first so its prepared insert is gone before the table it inserts into is
    // dropped. Rows not yet flushed are discarded.
    writer_.reset();
    stored_ = false;
    db_.tryExec(QStringLiteral("DROP TABLE IF EXISTS Memory.import"));
}

void StagingTable::begin() {
    writer_.reset();
    // Readers see nothing while a new staging is under way.
    stored_ = false;
    writer_ = std::make_unique<Writer>(db_);
}

void StagingTable::add(StagedRow row) {
    // Needs begin() first, since writer_ is null outside a staging.
    writer_->add(std::move(row));
}

void StagingTable::commit(const StagingLayout& layout) {
    // Writes the rows of the last, partly filled lot.
    writer_->flush();
    writer_.reset();
    layout_ = layout;
    stored_ = true;
}

void StagingTable::store(const StagedImport& staged) {
    begin();
    for (const StagedRow& r : staged.rows) {
        // add takes its row by value, so each row here is copied in.
        add(r);
    }
    commit(staged.layout);
}

void StagingTable::forEachRow(const std::function<void(StagedRow&)>& visit) const {
    if (!stored_) {
        return;
    }
    db::Statement st(
        db_, QStringLiteral("SELECT %1 FROM Memory.import ORDER BY ImportDate, ImportID").arg(kColumns));
    while (st.step()) {
        StagedRow row = readRow(st);
        // The row is passed by non-const reference so the visitor may move it out, as rows() does.
        visit(row);
    }
}

std::vector<StagedRow> StagingTable::rows() const {
    std::vector<StagedRow> out;
    if (!stored_) {
        return out;
    }
    // A row takes some 400 bytes: growing by doubling would, for a moment, hold half as many again.
    db::Statement count(db_, QStringLiteral("SELECT count(*) FROM Memory.import"));
    // Reserving the counted number up front avoids a reallocation in the middle of a large
    // staging.
    out.reserve(count.step() ? std::size_t(count.int64(0)) : 0);
    forEachRow([&out](StagedRow& r) { out.push_back(std::move(r)); });
    return out;
}

qint64 StagingTable::selectedCount() const {
    if (!stored_) {
        return 0;
    }
    db::Statement st(db_, QStringLiteral("SELECT count(*) FROM Memory.import WHERE \"Select\""));
    return st.step() ? st.int64(0) : 0;
}

qint64 StagingTable::duplicateCount() const {
    if (!stored_) {
        return 0;
    }
    db::Statement st(db_, QStringLiteral("SELECT count(*) FROM Memory.import WHERE ImportDuplicate <> ''"));
    return st.step() ? st.int64(0) : 0;
}

void StagingTable::setSelected(qint64 importId, bool selected) {
    db::Statement st(db_, QStringLiteral("UPDATE Memory.import SET \"Select\" = :s WHERE ImportID = :id"));
    st.bind(":s", selected);
    st.bind(":id", importId);
    st.run();
}

void StagingTable::markDuplicates(const std::vector<std::pair<qint64, QString>>& duplicateOf) {
    if (duplicateOf.empty()) {
        return;
    }
    // An empty list returns above without opening a transaction.
    db::Transaction tx(db_);
    {
        db::Statement st(db_, QStringLiteral("UPDATE Memory.import SET \"Select\" = 0, ImportDuplicate = :d "
                                             "WHERE ImportID = :id"));
        for (const auto& [id, text] : duplicateOf) {
            st.reset();
            st.bind(":d", text);
            st.bind(":id", id);
            st.run();
        }
    }
    tx.commit();
}

void StagingTable::setAllSelected(bool selected) {
    db::Statement st(db_, QStringLiteral("UPDATE Memory.import SET \"Select\" = :s"));
    st.bind(":s", selected);
    st.run();
}

} // namespace tv
