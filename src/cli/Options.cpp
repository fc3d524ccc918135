#include "cli/Options.h"

#include "cli/CliError.h"

#include <QCoreApplication>

namespace tv::cli {

namespace {

// Each command: its words, the options that take a value, the flags.
struct CommandShape {
    const char* name;
    int words;
    QStringList valued;
    QStringList flags;
};

const std::vector<CommandShape>& shapes() {
    static const std::vector<CommandShape> all{
        {"files", 0, {}, {}},
        {"register", 1, {QStringLiteral("--from"), QStringLiteral("--to")}, {}},
        {"import",
         1,
         {QStringLiteral("--into"), QStringLiteral("--date-order")},
         {QStringLiteral("--all"), QStringLiteral("--dry-run")}},
        {"export",
         1,
         {QStringLiteral("--layout"), QStringLiteral("--out")},
         {QStringLiteral("--beginning-balance")}},
        {"report", 1, {QStringLiteral("--pdf"), QStringLiteral("--from"), QStringLiteral("--to")}, {}},
        {"backup", 0, {QStringLiteral("--out")}, {}},
        {"check", 0, {}, {QStringLiteral("--repair")}},
    };
    return all;
}

CliError refused(const QString& text) {
    return {kRefused, text};
}

QString take(const QStringList& args, qsizetype& i) {
    if (i + 1 >= args.size()) {
        throw refused(QCoreApplication::translate("Cli", "The option %1 needs a value.").arg(args[i]));
    }
    return args[++i];
}

// Global options may stand anywhere; true when `args[i]` was one.
bool globalOption(Options& o, const QStringList& args, qsizetype& i) {
    const QString& a = args[i];
    if (a == QLatin1String("--data")) {
        o.dataFolder = take(args, i);
    } else if (a == QLatin1String("--user")) {
        o.user = take(args, i);
    } else if (a == QLatin1String("--password-fd")) {
        bool ok = false;
        const int fd = take(args, i).toInt(&ok);
        if (!ok || fd < 0) {
            throw refused(QCoreApplication::translate("Cli",
                                                      "The option --password-fd needs a file descriptor "
                                                      "number."));
        }
        o.passwordFd = fd;
    } else if (a == QLatin1String("--json")) {
        o.json = true;
    } else if (a == QLatin1String("--create")) {
        o.create = true;
    } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
        o.help = true;
    } else if (a == QLatin1String("--version")) {
        o.version = true;
    } else if (a == QLatin1String("--lock-path")) {
        o.lockPath = true;
    } else {
        return false;
    }
    return true;
}

} // namespace

std::optional<QString> Options::value(const char* name) const {
    const auto it = named.constFind(QLatin1String(name));
    return it == named.cend() ? std::nullopt : std::optional<QString>(*it);
}

Options parseOptions(const QStringList& args) {
    Options o;
    const CommandShape* shape = nullptr;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (globalOption(o, args, i)) {
            continue;
        }
        if (!shape && !a.startsWith(QLatin1Char('-'))) {
            for (const CommandShape& s : shapes()) {
                if (a == QLatin1String(s.name)) {
                    shape = &s;
                }
            }
            if (!shape) {
                throw refused(QCoreApplication::translate("Cli", "There is no command \"%1\"; "
                                                                 "tessavorn-cli --help lists them.")
                                  .arg(a));
            }
            o.command = a;
        } else if (shape && shape->valued.contains(a)) {
            o.named.insert(a, take(args, i));
        } else if (shape && shape->flags.contains(a)) {
            o.flags << a;
        } else if (a.startsWith(QLatin1Char('-'))) {
            throw refused(QCoreApplication::translate("Cli", "There is no option \"%1\"%2.")
                              .arg(a, shape ? QStringLiteral(" for ") + o.command : QString()));
        } else if (shape && o.words.size() < shape->words) {
            o.words << a;
        } else {
            throw refused(QCoreApplication::translate("Cli", "The word \"%1\" is more than %2 takes.")
                              .arg(a, o.command));
        }
    }
    if (o.help || o.version || o.lockPath) {
        return o;
    }
    if (!shape) {
        throw refused(
            QCoreApplication::translate("Cli", "No command was given; tessavorn-cli --help lists them."));
    }
    if (o.words.size() < shape->words) {
        throw refused(
            QCoreApplication::translate("Cli", "The command %1 needs %2; tessavorn-cli --help shows "
                                               "it.")
                .arg(o.command, o.command == QLatin1String("import")   ? QStringLiteral("the file to read")
                                : o.command == QLatin1String("report") ? QStringLiteral("a report name")
                                                                       : QStringLiteral("a checkbook file")));
    }
    return o;
}

QString usageText() {
    return QStringLiteral(
        "Usage: tessavorn-cli [--data FOLDER] [--user NAME] [--password-fd N] [--json] COMMAND [ARGUMENTS]\n"
        "\n"
        "Commands:\n"
        "  files                                      the checkbook files with balance and bank balance\n"
        "  register FILE [--from DATE] [--to DATE]    the register with running and bank balances (CSV, or "
        "JSON)\n"
        "  import PATH --into FILE [--all] [--dry-run]\n"
        "                                             adds a bank file's new transactions (QIF, OFX, CSV, "
        ".tvk, .tv3)\n"
        "  export FILE --layout NAME --out PATH [--beginning-balance]\n"
        "                                             NAME: tv3, comma, allfields, tvk-mac, tvk-windows\n"
        "  report NAME --pdf PATH [--from DATE] [--to DATE]\n"
        "                                             NAME: category, subcategory, payee, memo, register\n"
        "  backup --out PATH                          a zip archive of the database\n"
        "  check [--repair]                           integrity and missing tables, columns and indexes\n"
        "\n"
        "Global options: --data FOLDER, --user NAME, --password-fd N (a password is otherwise asked on the\n"
        "terminal), --json, --create (make a new data folder when there is none), --help, --version.\n"
        "FILE is a checkbook file's name; DATE is yyyy-mm-dd.\n"
        "Exit codes: 0 done, 1 input refused, 2 data locked by a running tessavorn, 3 database engine "
        "error.\n");
}

} // namespace tv::cli
