#include "cli/Commands.h"

#include "accounts/BankDetails.h"
#include "backup/Backup.h"
#include "backup/Repair.h"
#include "backup/Restore.h"
#include "cli/CliError.h"
#include "cli/CommandTools.h"
#include "cli/Output.h"
#include "cli/OutputFile.h"
#include "cli/PrintCommands.h"
#include "interchange/Export.h"
#include "interchange/ImportSession.h"
#include "ledger/Clock.h"
#include "ledger/SchemaGaps.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "register/ExportRows.h"
#include "register/MainSettings.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace tv::cli {

namespace {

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
    requirePlainFile(path);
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
    StagingTable& staging = session.staging();
    if (o.flag("--all")) {
        staging.setAllSelected(true);
    }
    ImportReport report(out, o.json, dryRun);
    const int adding = int(staging.selectedCount());
    int added = 0;
    if (dryRun) {
        staging.forEachRow([&report](const StagedRow& r) {
            if (r.select) {
                report.row(r);
            }
        });
    } else if (adding > 0) {
        added = int(session.finish(progress).size());
    }
    report.finish(added, int(staging.duplicateCount()), file.fileName, session.dropped());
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

void exportFile(CliSession& s, const Options& o, QTextStream& out) {
    const FileRecord file = s.file(o.words[0]);
    const ExportLayout layout = layoutNamed(required(o, "--layout"));
    const QString path = required(o, "--out");
    checkOutputPath(path);
    RegisterModel model;
    readRegister(s, file, model);
    const std::vector<ExportRow> rows = shownRows(model);
    writeOutput(path, [&](QIODevice& device) {
        device.write(exportBytes(layout, exportLines(layout, rows, file, o.flag("--beginning-balance"))));
    });
    reportWritten(out, o, path, say("Exported %1 to %2.").arg(transactions(int(rows.size())), path),
                  {{QStringLiteral("exported"), qint64(rows.size())}, {QStringLiteral("path"), path}});
}

void backup(CliSession& s, const Options& o, QTextStream& out) {
    const QString path = required(o, "--out");
    try {
        writeOutputByName(path, [&s](const QString& file) { backup::backupDatabase(s.db(), file); });
    } catch (const zip::ZipError& e) {
        throw CliError{kRefused, e.message()};
    }
    reportWritten(out, o, path, say("Backed up the data folder to %1.").arg(path),
                  {{QStringLiteral("path"), path}});
}

// As tessavorn's Restore Database: the archive read and checked whole before the data is replaced.
void restore(CliSession& s, const Options& o, QTextStream& out) {
    const QString archive = o.words[0];
    requirePlainFile(archive);
    s.lockForWriting();
    s.user();
    try {
        backup::removeStaleStaging(s.dataFolder());
        backup::StagedRestore staged = backup::StagedRestore::fromArchive(archive, s.dataFolder());
        s.closeDatabase();
        staged.commit();
    } catch (const backup::RestoreRefused& e) {
        throw CliError{kRefused, e.message()};
    } catch (const zip::ZipError& e) {
        throw CliError{kRefused, e.message()};
    }
    // Opened again as tessavorn starts: older tables are upgraded.
    s.db();
    report(out, o.json, say("Restored the data folder from %1.").arg(archive),
           {{QStringLiteral("path"), archive}});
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

// The numbers the file's MICR line prints: set when given (an empty value clears one), then shown.
void bank(CliSession& s, const Options& o, QTextStream& out) {
    const auto routing = o.value("--routing");
    const auto account = o.value("--account");
    if (routing || account) {
        s.lockForWriting();
    }
    const FileRecord file = s.file(o.words[0]);
    BankDetails details = bankDetailsOf(s.db(), file.fileId);
    if (routing || account) {
        details.routingNumber = routing.value_or(details.routingNumber);
        details.accountNumber = account.value_or(details.accountNumber);
        try {
            storeBankDetails(s.db(), file.fileId, details);
        } catch (const BankDetailsError& e) {
            throw CliError{kRefused, e.message()};
        }
        details = bankDetailsOf(s.db(), file.fileId);
    }
    const auto shown = [](const QString& v) { return v.isEmpty() ? say("(not set)") : v; };
    report(out, o.json,
           say("%1: routing number %2, account number %3.")
               .arg(file.fileName, shown(details.routingNumber), shown(details.accountNumber)),
           {{QStringLiteral("file"), file.fileName},
            {QStringLiteral("routing"), details.routingNumber},
            {QStringLiteral("account"), details.accountNumber},
            {QStringLiteral("holder"), details.holderName},
            {QStringLiteral("bank"), details.bankName},
            {QStringLiteral("fraction"), details.routingFraction}});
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
    } else if (c == QLatin1String("checks")) {
        printChecks(s, o, out);
    } else if (c == QLatin1String("backup")) {
        backup(s, o, out);
    } else if (c == QLatin1String("restore")) {
        restore(s, o, out);
    } else if (c == QLatin1String("check")) {
        check(s, o, out);
    } else if (c == QLatin1String("bank")) {
        bank(s, o, out);
    }
}

} // namespace tv::cli
