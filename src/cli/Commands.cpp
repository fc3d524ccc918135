#include "cli/Commands.h"

#include "backup/Backup.h"
#include "backup/Repair.h"
#include "cli/CliError.h"
#include "cli/Output.h"
#include "interchange/Export.h"
#include "interchange/ImportSession.h"
#include "ledger/Clock.h"
#include "ledger/SchemaGaps.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/report/Render.h"
#include "register/ExportRows.h"
#include "register/MainSettings.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"
#include "reports/BuildReport.h"
#include "reports/ReportCriteria.h"
#include "reports/ReportKinds.h"
#include "reports/ReportLayout.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

namespace tv::cli {

namespace {

QString say(const char* text) {
    return QCoreApplication::translate("Cli", text);
}

QDate dateOption(const Options& o, const char* name, const QDate& fallback) {
    const auto text = o.value(name);
    if (!text) {
        return fallback;
    }
    const QDate d = QDate::fromString(*text, Qt::ISODate);
    if (!d.isValid()) {
        throw CliError{kRefused, say("The date \"%1\" is not a date of the form yyyy-mm-dd.").arg(*text)};
    }
    return d;
}

QString required(const Options& o, const char* name) {
    const auto v = o.value(name);
    if (!v || v->isEmpty()) {
        throw CliError{kRefused, say("The command %1 needs %2.").arg(o.command, QLatin1String(name))};
    }
    return *v;
}

// The register as tessavorn shows it (its sort and calculation settings), without a saved filter.
RefreshResult readRegister(CliSession& s, const FileRecord& file, RegisterModel& model) {
    const MainSettings settings = MainSettings::read(s.settings(), 96);
    RefreshSettings refresh = refreshSettingsOf(settings);
    refresh.filterName.clear();
    return RefreshRegister(s.db(), file.fileId, refresh, model, nullptr);
}

void files(CliSession& s, const Options& o, QTextStream& out) {
    Table table({say("File"), say("Balance"), say("Bank")});
    for (const FileRecord& f : filesOfUser(s.db(), s.user().userId)) {
        RegisterModel model;
        const RefreshResult r = readRegister(s, f, model);
        table.add({f.fileName, moneyText(r.totals.actual), moneyText(r.totals.bank)});
    }
    table.write(out, o.json, {QStringLiteral("file"), QStringLiteral("balance"), QStringLiteral("bank")});
}

void registerRows(CliSession& s, const Options& o, QTextStream& out) {
    const FileRecord file = s.file(o.words[0]);
    const QDate from = dateOption(o, "--from", {});
    const QDate to = dateOption(o, "--to", {});
    RegisterModel model;
    readRegister(s, file, model);
    std::vector<const RegisterRow*> rows;
    for (const RegisterRow& r : model.allRows()) {
        if ((!from.isValid() || r.transDate >= from) &&
            (!to.isValid() || (r.transDate.isValid() && r.transDate <= to))) {
            rows.push_back(&r);
        }
    }
    writeRegister(rows, o.json, out);
}

std::optional<DateOrder> dateOrderOption(const Options& o) {
    const auto text = o.value("--date-order");
    if (!text) {
        return std::nullopt;
    }
    const std::pair<const char*, DateOrder> orders[] = {
        {"mdy", DateOrder::MonthDayYear}, {"dmy", DateOrder::DayMonthYear}, {"ymd", DateOrder::YearMonthDay}};
    for (const auto& [name, order] : orders) {
        if (text->compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
            return order;
        }
    }
    throw CliError{kRefused, say("The option --date-order takes mdy, dmy or ymd, not \"%1\".").arg(*text)};
}

void importFile(CliSession& s, const Options& o, QTextStream& out) {
    const QString path = o.words[0];
    const bool dryRun = o.flag("--dry-run");
    const auto dateOrder = dateOrderOption(o);
    if (!QFileInfo(path).isFile()) {
        throw CliError{kRefused, say("The file %1 does not exist.").arg(path)};
    }
    if (!dryRun) {
        s.lockForWriting();
    }
    const FileRecord file = s.file(required(o, "--into"));
    ImportSession session(ImportPlace{s.db(), file.fileId, s.prompter(), s.settings(), s.folders().backup,
                                      appClock().today(), QLocale(), dateOrder});
    NullProgress progress;
    if (!session.read(path, progress)) {
        const QString why = s.prompter().lastError;
        throw CliError{kRefused, why.isEmpty() ? say("Nothing was imported from %1.").arg(path)
                                               : say("%1 could not be read: %2.").arg(path, why)};
    }
    // A script must not take dates in an order no one chose.
    if (session.assumedDateOrder()) {
        throw CliError{kRefused, say("Every date of %1 can be read in more than one order of day, month and "
                                     "year; say which with --date-order mdy|dmy|ymd.")
                                     .arg(path)};
    }
    if (o.flag("--all")) {
        session.staging().setAllSelected(true);
    }
    const std::vector<StagedRow> staged = session.staging().rows();
    std::vector<StagedRow> adding;
    for (const StagedRow& r : staged) {
        if (r.select) {
            adding.push_back(r);
        }
    }
    const int repeats = int(std::count_if(staged.begin(), staged.end(),
                                          [](const StagedRow& r) { return !r.duplicateOf.isEmpty(); }));
    int added = int(adding.size());
    if (!dryRun && !adding.empty()) {
        added = int(session.finish(progress).size());
    }
    writeImport(adding, dryRun, added, repeats, file.fileName, session.dropped(), o.json, out);
}

ExportLayout layoutNamed(const QString& name) {
    static const std::pair<const char*, ExportLayout> names[] = {{"tv3", ExportLayout::Tv3},
                                                                 {"comma", ExportLayout::Comma},
                                                                 {"allfields", ExportLayout::AllFieldsComma},
                                                                 {"tvk-mac", ExportLayout::TvkMac},
                                                                 {"tvk-windows", ExportLayout::TvkWindows}};
    for (const auto& [text, layout] : names) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            return layout;
        }
    }
    throw CliError{kRefused, say("There is no layout \"%1\"; the layouts are tv3, comma, allfields, tvk-mac "
                                 "and tvk-windows.")
                                 .arg(name)};
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        throw CliError{kRefused, say("The file %1 could not be written: %2.").arg(path, f.errorString())};
    }
    keepToOwner(path);
}

void exportFile(CliSession& s, const Options& o, QTextStream& out) {
    const FileRecord file = s.file(o.words[0]);
    const ExportLayout layout = layoutNamed(required(o, "--layout"));
    const QString path = required(o, "--out");
    RegisterModel model;
    readRegister(s, file, model);
    const std::vector<ExportRow> rows = shownRows(model);
    writeWhole(path, exportBytes(layout, exportLines(layout, rows, file, o.flag("--beginning-balance"))));
    report(out, o.json, say("Exported %1 to %2.").arg(transactions(int(rows.size())), path),
           {{QStringLiteral("exported"), qint64(rows.size())}, {QStringLiteral("path"), path}});
}

reports::ReportKind reportKindNamed(const QString& name) {
    static const std::pair<const char*, reports::ReportKind> names[] = {
        {"category", reports::ReportKind::Category},
        {"subcategory", reports::ReportKind::Subcategory},
        {"payee", reports::ReportKind::Payee},
        {"memo", reports::ReportKind::Memo},
        {"register", reports::ReportKind::CheckbookRegister}};
    for (const auto& [text, kind] : names) {
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) {
            return kind;
        }
    }
    throw CliError{kRefused,
                   say("There is no report \"%1\"; the reports are category, subcategory, payee, memo "
                       "and register.")
                       .arg(name)};
}

void printReport(CliSession& s, const Options& o, QTextStream& out) {
    using namespace reports;
    ReportCriteria c = openingCriteria(s.settings(), appClock().today());
    c.kind = reportKindNamed(o.words[0]);
    const QString path = required(o, "--pdf");
    c.begin = dateOption(o, "--from", c.begin);
    c.end = dateOption(o, "--to", c.end);
    const UserRecord& user = s.user();
    if (c.kind == ReportKind::CheckbookRegister) {
        c.fileId = user.fileId;
    }
    const MainSettings settings = MainSettings::read(s.settings(), 96);
    const ReportSession session{user.userId, user.name, user.fileId, refreshSettingsOf(settings), QLocale()};
    ReportResult result = buildReport(s.db(), c, session);
    if (!result.report) {
        report(out, o.json, result.message, {{QStringLiteral("pages"), 0}});
        return;
    }
    const report::Report layout = makeLayout(layoutOf(c.kind, c.level()), layoutTexts(*result.report));
    ReportTableRows rows(std::move(result.report->table));
    const auto doc = report::prepare(layout, rows);
    report::writePdf(*doc, path);
    keepToOwner(path);
    report(out, o.json, say("Wrote the report to %1 (%2).").arg(path, pages(int(doc->pages.size()))),
           {{QStringLiteral("pages"), qint64(doc->pages.size())}, {QStringLiteral("path"), path}});
}

void backup(CliSession& s, const Options& o, QTextStream& out) {
    const QString path = required(o, "--out");
    backup::backupDatabase(s.db(), path);
    report(out, o.json, say("Backed up the data folder to %1.").arg(path), {{QStringLiteral("path"), path}});
}

void check(CliSession& s, const Options& o, QTextStream& out) {
    const bool repair = o.flag("--repair");
    if (repair) {
        s.lockForWriting();
    }
    QStringList problems;
    {
        db::Statement st(s.db(), QStringLiteral("PRAGMA integrity_check"));
        while (st.step()) {
            if (st.text(0) != QLatin1String("ok")) {
                problems << st.text(0);
            }
        }
    }
    SchemaGaps gaps = findSchemaGaps(s.db());
    if (repair && !gaps.empty()) {
        fillSchemaGaps(s.db(), s.user().name);
        gaps = findSchemaGaps(s.db());
    }
    if (!gaps.empty()) {
        problems << gaps.describe().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    for (const backup::UnreadableValue& v : backup::findUnreadableValues(s.db())) {
        problems << say("%1 of %2 holds \"%3\", which cannot be read.").arg(v.field, v.row, v.stored);
    }
    writeCheck(problems, o.json, out);
    if (!problems.isEmpty()) {
        throw CliError{kEngine, say("The database has problems (%1); tessavorn's Repair Database mends them.")
                                    .arg(problems.size())};
    }
}

} // namespace

void runCommand(const Options& o, CliSession& s, QTextStream& out) {
    const QString& c = o.command;
    if (c == QLatin1String("files")) {
        files(s, o, out);
    } else if (c == QLatin1String("register")) {
        registerRows(s, o, out);
    } else if (c == QLatin1String("import")) {
        importFile(s, o, out);
    } else if (c == QLatin1String("export")) {
        exportFile(s, o, out);
    } else if (c == QLatin1String("report")) {
        printReport(s, o, out);
    } else if (c == QLatin1String("backup")) {
        backup(s, o, out);
    } else if (c == QLatin1String("check")) {
        check(s, o, out);
    }
}

} // namespace tv::cli
