// Opens the check template designer to try it by hand: tvdesigner [TEMPLATE.ctf]
// The queries run against an empty database of the program's tables; a changed template is written
// back to the file.
#include "checks/CheckTemplate.h"
#include "checks/ui/TfrmDesigner.h"
#include "ledger/Schema.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/ui/DialogPrompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

tv::checks::CheckTemplate readTemplate(const QString& path) {
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    try {
        return tv::checks::templateFromStream(file.readAll());
    } catch (const tv::checks::TemplateError&) {
        return {};
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const auto db = tv::db::Database::openInMemory();
    for (const tv::schema::Table& t : tv::schema::tables()) {
        tv::schema::createTable(*db, t);
    }
    tv::ui::DialogPrompter prompter;
    tv::SettingsStore settings(QDir::home().filePath(QStringLiteral(".tvdesigner.ini")));
    tv::checks::ui::TfrmDesigner designer({prompter, settings, [&db](const QString& sql) {
                                               tv::db::Statement query(*db, sql);
                                               QStringList names;
                                               for (int i = 0; i < query.columnCount(); ++i) {
                                                   names << query.columnName(i);
                                               }
                                               return names;
                                           }});
    designer.setTemplate(readTemplate(path), path.isEmpty() ? QStringLiteral("Untitled") : path);
    designer.exec();
    if (designer.changed() && !path.isEmpty()) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(tv::checks::templateToStream(designer.currentTemplate()));
            file.commit();
        }
    }
    return 0;
}
