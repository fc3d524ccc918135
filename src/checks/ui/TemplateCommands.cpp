/*
 * Carries out New, Edit, Delete, Rename, Import and Export of check templates on TemplateStore
 * rows, through the dialogs given in TemplateDialogs and the prompter. New and Edit both end in
 * closeDesigner. It hands the designer a closing callback that decides, while the designer is
 * still shown, whether to keep the edited template and under what name; the store is written only
 * after the designer returns. Import parses a file with readableTemplate and stores it again
 * through templateToStream. Export does the reverse and first moves any file it replaces to a .BAK
 * beside it.
 */
#include "checks/ui/TemplateCommands.h"

#include "ledger/Folders.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/prompt/Prompter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tv::checks {

namespace {

// Caption name for a template that exists nowhere yet.
const QString kUntitled = QStringLiteral("Untitled");

QString withExtension(const QString& path) {
    // Adds ".ctf" only when there is no suffix: "a" becomes "a.ctf", while "a.txt" stays as it is.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".ctf") : path;
}

// The same name with the extension ".BAK", in the same folder.
QString backupName(const QString& path) {
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix, so "a.b.ctf" becomes "a.b.BAK".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".BAK"));
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    if (QFileInfo::exists(path)) {
        const QString bak = backupName(path);
        // The old backup is removed first, because QFile::rename fails when the target exists.
        QFile::remove(bak);
        if (!QFile::rename(path, bak)) {
            return false;
        }
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit().
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return false;
    }
    keepToOwner(path);
    return true;
}

} // namespace

CheckTemplate readableTemplate(const QByteArray& stream) {
    try {
        // A TemplateError gives a default-constructed template instead of an exception.
        return templateFromStream(stream);
    } catch (const TemplateError&) {
        return {};
    }
}

TemplateCommands::TemplateCommands(db::Database& db, Prompter& prompter, TemplateDialogs dialogs,
                                   QString backupFolder, QWidget* parent)
    : store_(db), prompter_(prompter), dialogs_(std::move(dialogs)), backupFolder_(std::move(backupFolder)),
      parent_(parent) {}

QString TemplateCommands::fileFilter() {
    return tr("Check Template Files (*.ctf)");
}

std::optional<QString> TemplateCommands::newTemplate() {
    if (store_.list(TemplateTable::Check).empty()) {
        return newUntitled();
    }
    const auto picked = dialogs_.pick(tr("Pick template for new check template"));
    if (!picked) {
        return std::nullopt;
    }
    // A row that is no longer there ends the command with no row to make current.
    const auto source = store_.find(picked->table, picked->checkId);
    if (!source) {
        return std::nullopt;
    }
    // The copy is stored under the source's name before anything is asked, so the row exists even
    // if the designer then writes nothing.
    const QString id = store_.add(source->name, source->stream);
    // The name is taken however the dialog closed: its close box keeps the copied one.
    const QString name = dialogs_.askName(source->name).name;
    store_.rename(id, name);
    closeDesigner(id, name, readableTemplate(source->stream));
    return id;
}

// With no template yet there is nothing to copy: the designer starts on an empty one.
std::optional<QString> TemplateCommands::newUntitled() {
    return closeDesigner({}, kUntitled, CheckTemplate{});
}

void TemplateCommands::edit(const QString& checkId) {
    if (const auto row = store_.find(TemplateTable::Check, checkId)) {
        closeDesigner(checkId, row->name, readableTemplate(row->stream));
    }
}

std::optional<QString> TemplateCommands::closeDesigner(QString checkId, const QString& name,
                                                       const CheckTemplate& shown) {
    // Returns the existing row's id, or nothing for a template not yet stored, so an untitled
    // template that is dropped adds no row.
    const auto kept = [&] { return checkId.isEmpty() ? std::nullopt : std::optional(checkId); };
    // The closing rule asks while the designer is still on screen; the write follows.
    std::optional<std::pair<QString, CheckTemplate>> keep;
    const DesignerClosing closing = [&](const CheckTemplate& edited, bool changed) {
        // A blank name asks for one, and Cancel keeps nothing. Otherwise the user is asked only
        // when the template changed, so an unchanged one is not rewritten.
        if (name.trimmed().isEmpty()) {
            if (const NameAnswer answer = dialogs_.askName({}); answer.ok) {
                keep = std::pair(answer.name, edited);
            }
        } else if (changed && prompter_.askYesNo(tr("Save changes?"))) {
            keep = std::pair(name, edited);
        }
    };
    // Nothing is written when there is no designer, when it returns false, or when the closing
    // rule kept nothing.
    if (!dialogs_.designer ||
        !dialogs_.designer(shown, tr("Check Template Editor - %1").arg(name), closing, parent_) || !keep) {
        return kept();
    }
    const QByteArray stream = templateToStream(keep->second);
    // A new row is added under the name from the closing rule; an existing one is renamed and then
    // overwritten.
    if (checkId.isEmpty()) {
        checkId = store_.add(keep->first, stream);
    } else {
        store_.rename(checkId, keep->first);
        store_.write(checkId, stream);
    }
    return checkId;
}

bool TemplateCommands::remove(const QString& checkId) {
    // An empty id or a declined confirmation leaves the store untouched.
    if (checkId.isEmpty() || !prompter_.confirm(tr("Delete Check Template?"))) {
        return false;
    }
    store_.remove(checkId);
    return true;
}

bool TemplateCommands::rename(const QString& checkId) {
    const auto row = store_.find(TemplateTable::Check, checkId);
    if (!row) {
        return false;
    }
    const NameAnswer answer = dialogs_.askName(row->name);
    if (!answer.ok) {
        return false;
    }
    store_.rename(checkId, answer.name);
    return true;
}

std::optional<QString> TemplateCommands::importFile() {
    const auto chosen = prompter_.openFile(tr("Import Check Template"), backupFolder_, fileFilter());
    if (!chosen) {
        return std::nullopt;
    }
    QString path = *chosen;
    // ".ctf" is tried only when the path as chosen does not exist, so an existing file without a
    // suffix is read as it is.
    if (!QFileInfo::exists(path)) {
        path = withExtension(path);
    }
    QFile file(path);
    // A file that cannot be opened reads as no bytes, which gives an empty template, and the
    // import still goes on to ask for a name.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QByteArray stream = templateToStream(readableTemplate(bytes));
    const NameAnswer answer = dialogs_.askName({});
    if (!answer.ok) {
        return std::nullopt;
    }
    return store_.add(answer.name, stream);
}

void TemplateCommands::exportFile(const QString& checkId) {
    const auto row = store_.find(TemplateTable::Check, checkId);
    // With no row or an empty stream there is nothing to export, and no dialog is shown.
    if (!row || row->stream.isEmpty()) {
        return;
    }
    const auto chosen = prompter_.saveFile(tr("Export Check Template"), backupFolder_, fileFilter());
    if (!chosen) {
        return;
    }
    // For example, "checks" typed in the save dialog becomes "checks.ctf".
    const QString path = withExtension(*chosen);
    // The dialog asked only about the name as typed.
    if (path != *chosen && QFileInfo::exists(path) &&
        !prompter_.confirm(tr("%1 already exists.\nDo you want to replace it?").arg(path))) {
        return;
    }
    // writeFile first moves any existing file at the path to its .BAK.
    if (!writeFile(path, templateToStream(readableTemplate(row->stream)))) {
        // A file that cannot be written ends the export without a word.
        qCWarning(lcErrors) << "check template export passed over: the file could not be written";
    }
}

} // namespace tv::checks
