/*
 * Runs the import wizard's steps against one checkbook file. browse picks a file and remembers it,
 * read stages its rows and marks those already in the register, and finish adds the ticked rows
 * and any statement balance. finish relies on what a successful read kept. After a failed read the
 * staging table is dropped, so no half-read rows stay staged.
 */
#include "interchange/ImportSession.h"

#include "interchange/Duplicates.h"
#include "interchange/ImportFinish.h"
#include "interchange/Readers.h"
#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tv {

QString ImportSession::filterList() {
    // The stored choice is the place of a name in this list: a translation keeps the nine in order.
    return QCoreApplication::translate(
        "ImportSession", "Quicken Files (*.qif *.QIF);;Quicken Files (*.qfx *.QFX);;"
                         "Microsoft Money Files (*.ofc *.OFC);;Tessavorn Files (*.tvk *.TVK);;"
                         "Open Financial Exchange (*.ofx *.OFX);;Text Files (*.txt *.TXT);;"
                         "Tessavorn 3 Export (*.tv3 *.TV3);;Comma Separated Values (*.csv *.CSV);;"
                         "QuickBooks Web Connect (*.qbo *.QBO)");
}

std::optional<QString> ImportSession::browse() {
    // The folder falls back to the backup folder until a file has been chosen once.
    const QString folder = place_.settings.read(keys::importFolder, place_.backupFolder);
    const int filter = place_.settings.read(keys::importFilter);
    const auto choice = place_.prompter.openFileFiltered(QCoreApplication::translate("ImportSession", "Open"),
                                                         folder, filterList(), filter);
    // A cancelled dialog, or a path that is not an existing file, changes no setting.
    if (!choice || !QFileInfo(choice->path).isFile()) {
        return std::nullopt;
    }
    const QFileInfo chosen(choice->path);
    place_.settings.write(keys::importFolder, chosen.absolutePath());
    place_.settings.write(keys::importFilter, choice->filterIndex);
    return chosen.absoluteFilePath();
}

bool ImportSession::read(const QString& path, Progress& progress,
                         const std::function<void()>& beforeMessage) {
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    ReadContext context{place_.prompter, progress, place_.locale, place_.today, place_.dateOrder};
    // Rows go to the staging table as they are read, never all held at once.
    context.sink = [this](StagedRow& row) { staging_.add(std::move(row)); };
    std::optional<StagedImport> staged;
    try {
        staging_.begin();
        staged = readImportFile(path, context);
    } catch (const ImportError& e) {
        staging_.drop();
        if (beforeMessage) {
            beforeMessage();
        }
        place_.prompter.error(e.message());
        return false;
    } catch (...) {
        staging_.drop();
        throw;
    }
    // An empty result with no exception, such as a stopped reading, also leaves nothing staged.
    if (!staged) {
        staging_.drop();
        return false;
    }
    staging_.commit(staged->layout);
    // Duplicates are marked only after commit, against the register rows of this file.
    markDuplicates(staging_, registerCandidates(place_.db, place_.fileId), place_.locale);
    statement_ = staged->statement;
    assumedDateOrder_ = staged->assumedDateOrder;
    dropped_ = std::move(staged->dropped);
    return true;
}

QStringList ImportSession::readingNotes() const {
    QStringList notes;
    if (assumedDateOrder_) {
        notes << assumedDateOrderText(*assumedDateOrder_);
    }
    if (dropped_.count > 0) {
        notes << droppedLinesText(dropped_);
    }
    return notes;
}

QStringList ImportSession::finish(Progress& progress) {
    // The added rows and the balance record commit together, because commit runs only after both
    // calls return.
    db::Transaction tx(place_.db);
    QStringList added = finishImport(place_.db, place_.fileId, staging_, progress);
    if (statement_) {
        recordStatementBalance(place_.db, place_.fileId,
                               {statement_->date, statement_->balance, appClock().now()});
    }
    tx.commit();
    return added;
}

} // namespace tv
