/*
 * Carries out the two printing commands: a wizard report built from command-line criteria and
 * written as a PDF, and a file's chosen checks laid out through a check template into a PDF. The
 * helpers turn option text into the codes and identifiers the report criteria hold, matching words
 * without regard to case. Anything unknown is refused with a CliError that names what would have
 * been accepted. printReport starts from the opening criteria in the settings and overrides only
 * the options given. printChecks picks the checks, finds the template, builds the document and
 * writes it, and marking the checks printed is its last step.
 */
#include "cli/PrintCommands.h"

#include "checks/CheckSheet.h"
#include "checks/MicrLine.h"
#include "checks/NumWords.h"
#include "checks/ShippedTemplates.h"
#include "checks/TemplateStore.h"
#include "cli/CliError.h"
#include "cli/CommandTools.h"
#include "cli/Output.h"
#include "cli/OutputFile.h"
#include "ledger/Clock.h"
#include "ledger/SettingKeys.h"
#include "platform/db/UserQuery.h"
#include "platform/report/Render.h"
#include "platform/report/Value.h"
#include "register/MainSettings.h"
#include "reports/BuildReport.h"
#include "reports/ReportCriteria.h"
#include "reports/ReportKinds.h"
#include "reports/ReportLayout.h"

#include <QIODevice>

namespace tv::cli {

namespace {

// Matches the first command word against the five report names without regard to case, so "Payee"
// and "PAYEE" both give the payee report; any other word is refused with the list of names.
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

// The report options, the words they take and the code the criteria store for each.
struct CodedOption {
    const char* option;
    // Each pair is an accepted word and the code stored in the criteria for it; the refusal lists
    // the words in this order.
    std::vector<std::pair<const char*, const char*>> words;
};

// Without the option the fallback is returned unchanged. Otherwise the typed text is compared with
// each word, ignoring case, and the first match gives its code: --tax No-Tax gives "2". An unknown
// word is refused with every accepted word joined by "|", for example both|tax|no-tax.
QString codeOf(const Options& o, const CodedOption& c, const QString& fallback) {
    const auto typed = o.value(c.option);
    if (!typed) {
        return fallback;
    }
    QStringList known;
    for (const auto& [word, code] : c.words) {
        if (typed->compare(QLatin1String(word), Qt::CaseInsensitive) == 0) {
            return QLatin1String(code);
        }
        known << QLatin1String(word);
    }
    throw CliError{kRefused, say("The option %1 takes %2, not \"%3\".")
                                 .arg(QLatin1String(c.option), known.join(QLatin1Char('|')), *typed)};
}

// The identifier of the entry an option names in a list of the wizard; "0" (all) without the option.
QString choiceNamed(const Options& o, const char* option, const std::vector<reports::Choice>& choices) {
    const auto name = o.value(option);
    if (!name) {
        return reports::kAll;
    }
    for (const reports::Choice& c : choices) {
        // The all entry is skipped, so a name can select only a real entry of the list. Text is
        // compared without regard to case, and when two entries share a text the first one in the
        // list wins.
        if (c.value != reports::kAll && c.text.compare(*name, Qt::CaseInsensitive) == 0) {
            return c.value;
        }
    }
    throw CliError{
        kRefused,
        say("The option %1 names \"%2\", which is not in the list.").arg(QLatin1String(option), *name)};
}

// The wizard shows each kind only the criteria it uses: an option of another kind is refused.
void refuseOptionsOfOtherKinds(const Options& o, reports::ReportKind kind) {
    using reports::ReportKind;
    // Every kind but the checkbook register is a list report. The register takes --payee, --memo
    // and --show. The list kinds take --level and --income-or-expense, and each list kind also
    // takes the option named after it: a payee report accepts --payee but refuses --category.
    const bool list = kind != ReportKind::CheckbookRegister;
    const std::pair<const char*, bool> uses[] = {
        {"--level", list},
        {"--income-or-expense", list},
        {"--category", kind == ReportKind::Category},
        {"--subcategory", kind == ReportKind::Subcategory},
        {"--payee", kind == ReportKind::Payee || !list},
        {"--memo", kind == ReportKind::Memo || !list},
        {"--show", !list},
    };
    for (const auto& [option, used] : uses) {
        // Options are tested in the table's order, and the first one given that the kind does not
        // use stops the command, so only that option is named.
        if (!used && o.value(option)) {
            throw CliError{
                kRefused,
                say("The %1 report has no option %2.").arg(o.words[0].toLower(), QLatin1String(option))};
        }
    }
}

// Starts from the opening criteria the settings hold for today and overrides them only where an
// option is given. The kind is read and options of other kinds are refused before the wizard's
// lists are read.
reports::ReportCriteria reportCriteria(CliSession& s, const Options& o) {
    using namespace reports;
    ReportCriteria c = openingCriteria(s.settings(), appClock().today());
    c.kind = reportKindNamed(o.words[0]);
    refuseOptionsOfOtherKinds(o, c.kind);
    c.begin = dateOption(o, "--from", c.begin);
    c.end = dateOption(o, "--to", c.end);
    const ReportChoices lists = reportChoices(s.db(), s.user().userId);
    c.fileId = choiceNamed(o, "--file", lists.files);
    // A register report needs a single file: without --file it shows the session user's current
    // file rather than all files.
    if (c.kind == ReportKind::CheckbookRegister && c.fileId == kAll) {
        c.fileId = s.user().fileId;
    }
    c.payeeId = choiceNamed(o, "--payee", lists.payees);
    c.memoId = choiceNamed(o, "--memo", lists.memos);
    c.categoryId = choiceNamed(o, "--category", lists.categories);
    c.subcategoryId = choiceNamed(o, "--subcategory", lists.subcategories);
    // These four options fall back to kAll rather than to the opening criteria. An absent option
    // therefore means code "0" (both, or totals for --level), whatever the settings hold.
    c.cleared = codeOf(o, {"--cleared", {{"both", "0"}, {"cleared", "1"}, {"uncleared", "2"}}}, kAll);
    c.tax = codeOf(o, {"--tax", {{"both", "0"}, {"tax", "1"}, {"no-tax", "2"}}}, kAll);
    c.incomeOrExpense =
        codeOf(o, {"--income-or-expense", {{"both", "0"}, {"income", "1"}, {"expense", "2"}}}, kAll);
    c.information = codeOf(o, {"--level", {{"totals", "0"}, {"summary", "1"}, {"detail", "2"}}}, kAll);
    // --show alone falls back to the opening criteria's value, so that value stays unless the
    // option is typed.
    c.show = codeOf(o, {"--show", {{"note", "Note"}, {"category", "Category"}}}, c.show);
    return c;
}

// "N..M" or "N": the check numbers from N to M.
std::pair<qint64, qint64> numberRange(const QString& text) {
    // Splits on "..": "100..120" gives (100, 120) and "105" gives (105, 105). The text is refused
    // when either end is not a whole number (as in "..5"), when it has more than two parts (as in
    // "1..2..3"), or when the range runs backwards (as in "9..3").
    const QStringList ends = text.split(QStringLiteral(".."));
    bool firstOk = false;
    bool lastOk = false;
    const qint64 first = ends.value(0).toLongLong(&firstOk);
    const qint64 last = ends.size() == 2 ? ends[1].toLongLong(&lastOk) : first;
    if (!firstOk || (ends.size() == 2 && !lastOk) || ends.size() > 2 || last < first) {
        throw CliError{
            kRefused,
            say("The option --numbers takes N..M, the first and last check number, not \"%1\".").arg(text)};
    }
    return {first, last};
}

// Keeps the file's check-list rows in the order loadCheckList returns them. The rows are filtered
// by --numbers or by --unprinted, never both, and with neither option every row is kept.
QStringList checksToPrint(CliSession& s, const Options& o, const FileRecord& file) {
    const auto numbers = o.value("--numbers");
    const bool unprinted = o.flag("--unprinted");
    if (numbers && unprinted) {
        throw CliError{kRefused, say("--numbers and --unprinted choose the checks in two ways; give one.")};
    }
    const auto range = numbers ? std::optional(numberRange(*numbers)) : std::nullopt;
    QStringList ids;
    for (const checks::CheckListRow& r : checks::loadCheckList(s.db(), file.fileId)) {
        // When a range is given, a row without a check number is never in it.
        const bool inRange =
            !range || (r.checkNo && *r.checkNo >= range->first && *r.checkNo <= range->second);
        // With --unprinted, a row already marked printed is dropped.
        if (inRange && !(unprinted && r.printed)) {
            ids << r.registerId;
        }
    }
    // An empty choice is refused with a message saying how the checks were chosen, for example
    // "Home has no checks to print numbered 100..120."
    if (ids.isEmpty()) {
        throw CliError{kRefused, say("%1 has no checks to print%2.")
                                     .arg(file.fileName, numbers     ? say(" numbered %1").arg(*numbers)
                                                         : unprinted ? say(" that are not printed")
                                                                     : QString())};
    }
    return ids;
}

// The user's templates first, then the ones that come with the program: a data folder that tessavorn
// never opened has not received them yet, and printing does not write them.
checks::CheckTemplate templateNamed(CliSession& s, const QString& name) {
    QStringList names;
    // Stored templates are searched first, so a user template with the same name as a shipped one
    // is the one used.
    for (const checks::TemplateRow& row : checks::TemplateStore(s.db()).list(checks::TemplateTable::Check)) {
        if (row.name.compare(name, Qt::CaseInsensitive) == 0) {
            return checks::templateFromStream(row.stream);
        }
        names << row.name;
    }
    for (const checks::ShippedTemplate& shipped : checks::shippedTemplates()) {
        if (shipped.name.compare(name, Qt::CaseInsensitive) == 0) {
            return shipped.tmpl;
        }
        // The refusal names each template once, ignoring case, even when a stored template hides a
        // shipped one.
        if (!names.contains(shipped.name, Qt::CaseInsensitive)) {
            names << shipped.name;
        }
    }
    throw CliError{kRefused, say("There is no check template \"%1\"; the templates are: %2.")
                                 .arg(name, names.join(QStringLiteral(", ")))};
}

} // namespace

void printReport(CliSession& s, const Options& o, QTextStream& out) {
    using namespace reports;
    const QString path = required(o, "--pdf");
    checkOutputPath(path);
    // The criteria are built after the output path is checked, so a bad option still writes
    // nothing.
    const ReportCriteria c = reportCriteria(s, o);
    const UserRecord& user = s.user();
    const MainSettings settings = MainSettings::read(s.settings(), 96);
    const ReportSession session{user.userId, user.name, user.fileId, refreshSettingsOf(settings), QLocale()};
    ReportResult result = buildReport(s.db(), c, session);
    // When no report is built, no file is written, and the message gives the criteria's begin and
    // end dates in ISO form.
    if (!result.report) {
        throw CliError{kRefused, say("The report has no records from %1 to %2; nothing was written.")
                                     .arg(c.begin.toString(Qt::ISODate), c.end.toString(Qt::ISODate))};
    }
    // The layout comes from the kind and level, with texts taken from the built report. The table
    // is then moved into the rows, so result.report->table must not be read after this point.
    const report::Report layout = makeLayout(layoutOf(c.kind, c.level()), layoutTexts(*result.report));
    ReportTableRows rows(std::move(result.report->table));
    const auto doc = report::prepare(layout, rows);
    // The document is prepared before writeOutput is called, so a failure in preparing hands
    // nothing to be written.
    writeOutput(path, [&](QIODevice& device) { report::writePdfToDevice(*doc, device); });
    // Both the message and the pages field carry the page count of the prepared document.
    reportWritten(out, o, path, say("Wrote the report to %1 (%2).").arg(path, pages(int(doc->pages.size()))),
                  {{QStringLiteral("pages"), qint64(doc->pages.size())}, {QStringLiteral("path"), path}});
}

void printChecks(CliSession& s, const Options& o, QTextStream& out) {
    // The only action accepted is print, and the file name comes from the second word.
    if (o.words[0] != QLatin1String("print")) {
        throw CliError{kRefused,
                       say("The command checks has one action, print: checks print FILE --pdf PATH.")};
    }
    const bool mark = o.flag("--mark-printed");
    // When --mark-printed will write to the database, the write lock is taken first, before any
    // file, check or template is read.
    if (mark) {
        s.lockForWriting();
    }
    const QString path = required(o, "--pdf");
    checkOutputPath(path);
    const FileRecord file = s.file(o.words[1]);
    const QStringList ids = checksToPrint(s, o, file);
    report::Document doc;
    // Each failure that the template, the MICR line, the query, the amount in words or the layout
    // can raise becomes a refusal carrying that error's own message.
    try {
        const checks::CheckTemplate tmpl =
            templateNamed(s, o.value("--template").value_or(s.settings().read(keys::checkTemplate)));
        const checks::WordsSettings words{s.settings().read(keys::wordAmountChar), QLocale()};
        // The check rows are read under a watch built from the query time limit in the settings.
        db::QueryWatch watch(checks::queryTimeLimit(s.settings()));
        doc = checks::checkDocument(tmpl, checks::checkRows(s.db(), tmpl, ids, words, watch), 1, {});
    } catch (const checks::TemplateError& e) {
        throw CliError{kRefused, e.message()};
    } catch (const checks::MicrError& e) {
        throw CliError{kRefused, e.message()};
    } catch (const db::QueryRefused& e) {
        throw CliError{kRefused, e.message()};
    } catch (const db::QueryStopped& e) {
        throw CliError{kRefused, e.message()};
    } catch (const NumWordsError& e) {
        throw CliError{kRefused, e.message()};
    } catch (const report::ReportError& e) {
        throw CliError{kRefused, e.message()};
    }
    // The PDF is written before any check is marked, so a failed write leaves every check
    // unmarked.
    writeOutput(path, [&](QIODevice& device) { report::writePdfToDevice(doc, device); });
    // Only checks that are on paper are marked, all at once.
    if (mark) {
        checks::markPrinted(s.db(), ids, true);
    }
    // The message counts the checks as "1 check" or "3 checks", adds the marking only when
    // --mark-printed was given, and carries the same count in the checks field.
    reportWritten(out, o, path,
                  say("Wrote %1 of %2 to %3%4.")
                      .arg(ids.size() == 1 ? say("1 check") : say("%1 checks").arg(ids.size()), file.fileName,
                           path, mark ? say(" and marked them printed") : QString()),
                  {{QStringLiteral("checks"), qint64(ids.size())},
                   {QStringLiteral("markedPrinted"), mark},
                   {QStringLiteral("path"), path}});
}

} // namespace tv::cli
