/*
 * Copies the chosen export rows into a new checkbook file inside one database transaction. The new
 * file is inserted first so its identifier can go on every copied row. Each row takes the next
 * register identifier from one RecordIdBatch, and progress advances once per row. The caller's
 * `file` is overwritten only after the commit.
 */
#include "interchange/SaveAs.h"

#include "entry/Transaction.h"
#include "interchange/ReaderSupport.h"
#include "ledger/RecordId.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

void saveTransactionsAs(db::Database& db, FileRecord& file, const std::vector<ExportRow>& rows,
                        Progress& progress) {
    db::Transaction tx(db);
    // Works on a copy, so `file` is left as it was if anything below throws before the commit.
    FileRecord made = file;
    insertFile(db, made);
    RecordIdBatch ids(db);
    TransactionInserter inserter(db);
    PercentSteps steps(progress, QCoreApplication::translate("PercentSteps", "Saving"), qint64(rows.size()));
    for (const ExportRow& r : rows) {
        TransactionRecord copy;
        // Identifiers come from one batch over the whole loop; ids.record() runs after the loop
        // and still inside the transaction.
        copy.registerId = ids.next();
        copy.fileId = made.fileId;
        copy.payTypeId = r.payTypeId;
        copy.payeeId = r.payeeId;
        copy.memoId = r.memoId;
        copy.transDate = r.transDate;
        copy.checkNo = r.checkNo;
        copy.amount = r.amount;
        copy.clearDate = r.clearDate;
        copy.expense = r.expense;
        copy.tag = r.tag;
        copy.print = r.print;
        inserter.insert(copy);
        steps.step();
    }
    ids.record();
    tx.commit();
    // Written back last, so the caller sees the new file's identifier only once the commit has
    // run.
    file = made;
}

} // namespace tv
