/*
 * Writes the ticked staged rows of an import into one file's register inside a single database
 * transaction. finishImport walks either a vector of rows or the staging table and hands each
 * ticked row to Finisher, which builds a TransactionRecord and inserts it. Payee, memo, category
 * and pay type names are resolved through NameIndex, which loads its list once and adds names it
 * lacks. Register records and new list entries draw identifiers from one shared RecordIdBatch,
 * whose use is recorded before the commit. The register identifiers of the added rows are returned
 * in the order the rows were added.
 */
#include "interchange/ImportFinish.h"

#include "entry/LookupLists.h"
#include "entry/Transaction.h"
#include "interchange/ReaderSupport.h"
#include "interchange/StagingTable.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QHash>

namespace tv {

namespace {

QString nameKey(const QString& name) {
    // Case folding lets names that differ only in case share one key.
    return name.toCaseFolded();
}

// One lookup list by name without regard to case, read once and kept up to date as entries are added.
class NameIndex {
public:
    NameIndex(db::Database& db, ListKind kind, RecordIdBatch& ids) : db_(db), kind_(kind), newIds_(ids) {
        const ListMeta& m = listMeta(kind);
        // Loads the id and name of every entry, ordered by key, and keeps the first key for
        // first(). When two names fold to the same key, the later one in key order replaces the
        // earlier.
        db::Statement st(db, QStringLiteral("SELECT %1, %2 FROM \"%3\" ORDER BY %1")
                                 .arg(QLatin1String(m.key), QLatin1String(m.name), QLatin1String(m.table)));
        while (st.step()) {
            if (first_.isEmpty()) {
                first_ = st.text(0);
            }
            ids_.insert(nameKey(st.text(1)), st.text(0));
        }
    }

    std::optional<QString> find(const QString& name) const {
        const auto it = ids_.constFind(nameKey(name));
        return it == ids_.cend() ? std::nullopt : std::optional<QString>(*it);
    }

    // A name found in any case returns its existing id. Otherwise a new entry is written with an
    // id from the shared batch and indexed, so a later row with the same name reuses it.
    QString findOrAdd(const QString& name, bool expense) {
        if (const auto id = find(name)) {
            return *id;
        }
        const QString id = addListItem(db_, kind_, name, expense, newIds_.next());
        ids_.insert(nameKey(name), id);
        return id;
    }

    QString first() const { return first_; }

private:
    db::Database& db_;
    ListKind kind_;
    RecordIdBatch& newIds_;
    QHash<QString, QString> ids_;
    QString first_;
};

class Finisher {
public:
    // ids_ is declared before inserter_ and the four NameIndex members, so it is constructed by
    // the time they take a reference to it.
    Finisher(db::Database& db, QString fileId, const StagingLayout& layout)
        : db_(db), fileId_(std::move(fileId)), layout_(layout), ids_(db), inserter_(db),
          payees_(db, ListKind::Payee, ids_), memos_(db, ListKind::Memo, ids_),
          categories_(db, ListKind::Category, ids_), payTypes_(db, ListKind::PayType, ids_) {}

    QString add(const StagedRow& s) {
        const QString p = s.payType.trimmed();
        const bool expense = stagedAmount(s).expense;
        TransactionRecord r;
        r.registerId = ids_.next();
        r.fileId = fileId_;
        r.transDate = s.date;
        // Every imported transaction is tagged, and none is printed or marked for tax.
        r.tag = true;
        r.print = false;
        r.tax = false;
        // A blank name makes no list entry.
        if (!s.payee.trimmed().isEmpty()) {
            r.payeeId = payees_.findOrAdd(s.payee, expense);
        }
        if (!s.memo.trimmed().isEmpty()) {
            r.memoId = memo(s, expense);
        }
        // Category and notes are read only when the staging layout has those columns; otherwise
        // their staged text is ignored.
        if (layout_.has(StagedColumn::Category) && !s.category.trimmed().isEmpty()) {
            r.categoryId = categories_.findOrAdd(s.category, false);
        }
        r.expense = expense;
        r.clearDate = s.clearDate;
        // amount also sets the check number and pay type, working from the trimmed pay type p.
        amount(s, p, r);
        if (layout_.has(StagedColumn::Note1)) {
            notes(s, r);
        }
        inserter_.insert(r);
        return r.registerId;
    }

    // Before the commit: the next start must not hand out these identifiers again.
    void recordIds() const { ids_.record(); }

private:
    void amount(const StagedRow& s, const QString& p, TransactionRecord& r) {
        // An income amount wins: it is stored and the pay type is never looked at.
        if (s.income) {
            r.amount = s.income;
            return;
        }
        r.amount = s.expense;
        if (p.isEmpty()) {
            return;
        }
        // A whole number other than -1 is a check number, so "1042" gives check 1042 with the
        // Check pay type. "Void 1042" loses the word and keeps the rest as its number under Void.
        // Anything else is a pay type name, added to the list if new.
        if (const auto n = wholeNumber(p); n && *n != -1) {
            r.checkNo = n;
            r.payTypeId = special(QStringLiteral("Check"));
        } else if (const qsizetype at = p.indexOf(QStringLiteral("Void")); at >= 0) {
            r.checkNo = wholeNumber(QString(p).remove(at, 4));
            r.payTypeId = special(QStringLiteral("Void"));
        } else {
            r.payTypeId = payTypes_.findOrAdd(p, true);
        }
    }

    // "Check" and "Void" always exist; should one be missing, the first pay type stands in.
    QString special(const QString& name) const { return payTypes_.find(name).value_or(payTypes_.first()); }

    QString memo(const StagedRow& s, bool expense) {
        const std::pair<StagedColumn, const QString*> staged[] = {
            {StagedColumn::Description1, &s.text(StagedText::Description1)},
            {StagedColumn::Description2, &s.text(StagedText::Description2)},
            {StagedColumn::Description3, &s.text(StagedText::Description3)}};
        // An existing memo gets staged descriptions written over its own only when Description1 is
        // visible, and then only the visible, non-blank ones. A new memo gets every visible,
        // non-blank description.
        if (const auto id = memos_.find(s.memo)) {
            if (layout_.visible(StagedColumn::Description1)) {
                for (int i = 0; i < 3; ++i) {
                    if (layout_.visible(staged[i].first) && !staged[i].second->trimmed().isEmpty()) {
                        setDescription(*id, i + 1, *staged[i].second);
                    }
                }
            }
            return *id;
        }
        const QString id = memos_.findOrAdd(s.memo, expense);
        for (int i = 0; i < 3; ++i) {
            if (layout_.visible(staged[i].first) && !staged[i].second->trimmed().isEmpty()) {
                setDescription(id, i + 1, *staged[i].second);
            }
        }
        return id;
    }

    void setDescription(const QString& memoId, int n, const QString& text) {
        // The description number from 1 to 3 is put into the SQL text to pick the column; the text
        // and memo id are bound as parameters.
        db::Statement st(db_,
                         QStringLiteral("UPDATE memo SET Description%1 = :text WHERE MemoID = :id").arg(n));
        st.bind(":text", text);
        st.bind(":id", memoId);
        st.run();
    }

    void notes(const StagedRow& s, TransactionRecord& r) const {
        const std::tuple<StagedColumn, const QString*, QString*> notes[] = {
            {StagedColumn::Note1, &s.text(StagedText::Note1), &r.note1},
            {StagedColumn::Note2, &s.text(StagedText::Note2), &r.note2},
            {StagedColumn::Note3, &s.text(StagedText::Note3), &r.note3}};
        for (const auto& [column, staged, target] : notes) {
            // A note is copied only when its column is visible and its staged text is not blank;
            // otherwise the record's field is left untouched.
            if (layout_.visible(column) && !staged->trimmed().isEmpty()) {
                *target = *staged;
            }
        }
    }

    db::Database& db_;
    QString fileId_;
    const StagingLayout& layout_;
    RecordIdBatch ids_;
    TransactionInserter inserter_;
    NameIndex payees_, memos_, categories_, payTypes_;
};

} // namespace

namespace {

// `each` calls its argument with every staged row, in the order to add them.
template <typename EachRow>
QStringList finishRows(db::Database& db, const QString& fileId, const StagingLayout& layout, qint64 ticked,
                       const EachRow& each, Progress& progress) {
    QStringList added;
    // With nothing ticked, no transaction is opened and nothing is written.
    if (ticked == 0) {
        return added;
    }
    db::Transaction tx(db);
    Finisher finisher(db, fileId, layout);
    // Progress counts only ticked rows, matching the step calls below.
    PercentSteps steps(progress, QCoreApplication::translate("PercentSteps", "Importing"), ticked);
    each([&](const StagedRow& row) {
        if (row.select) {
            added << finisher.add(row);
            steps.step();
        }
    });
    // Recorded inside the transaction, before the commit, so the identifiers are saved together
    // with the rows that use them.
    finisher.recordIds();
    tx.commit();
    return added;
}

} // namespace

QStringList finishImport(db::Database& db, const QString& fileId, const StagingLayout& layout,
                         const std::vector<StagedRow>& rows, Progress& progress) {
    // The ticked count sizes the progress and decides whether anything is written at all.
    const auto ticked = std::count_if(rows.begin(), rows.end(), [](const StagedRow& r) { return r.select; });
    return finishRows(
        db, fileId, layout, ticked,
        [&rows](const auto& visit) {
            for (const StagedRow& r : rows) {
                visit(r);
            }
        },
        progress);
}

QStringList finishImport(db::Database& db, const QString& fileId, const StagingTable& staging,
                         Progress& progress) {
    // The staging table supplies the layout and ticked count, and forEachRow hands its rows over
    // one at a time.
    return finishRows(
        db, fileId, staging.layout(), staging.selectedCount(),
        [&staging](const auto& visit) { staging.forEachRow([&visit](StagedRow& r) { visit(r); }); },
        progress);
}

} // namespace tv
