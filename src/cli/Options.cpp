/*
 * Turns the argument list into an Options value. parseOptions pulls arguments one at a time
 * through ArgReader and first offers each one to globalOption, which accepts the global options
 * wherever they stand. The first word that is not an option picks the command's shape from the
 * table. After that, each option must be one of that shape's valued options or flags, and each
 * word fills one of its word slots. An argument "--" makes every later argument a word. Any
 * mismatch throws CliError kRefused; help, version and lock-path skip the checks for a command and
 * its words.
 */
#include "cli/Options.h"

#include "cli/CliError.h"

#include <QCoreApplication>

namespace tv::cli {

namespace {

// Each command: its words, the options that take a value, the flags.
struct CommandShape {
    const char* name;
    // How many words the command takes. Fewer are refused after the loop, and more are refused as
    // they arrive.
    int words;
    // Options that take a value; their values land in Options::named.
    QStringList valued;
    // Options that take no value; they land in Options::flags.
    QStringList flags;
};

// Lets the table below be written as string literals.
QStringList list(std::initializer_list<const char*> names) {
    QStringList all;
    for (const char* n : names) {
        all << QLatin1String(n);
    }
    return all;
}

// A function-local static, built on the first call and kept for the program's life. shapeNamed
// hands out pointers into it, which stay valid because the vector never changes.
const std::vector<CommandShape>& shapes() {
    static const std::vector<CommandShape> all{
        {"files", 0, {}, {}},
        {"register", 1, list({"--from", "--to"}), {}},
        {"import", 1, list({"--into", "--date-order"}), list({"--all", "--dry-run"})},
        {"export", 1, list({"--layout", "--out"}), list({"--beginning-balance"})},
        {"report",
         1,
         list({"--pdf", "--from", "--to", "--level", "--file", "--payee", "--memo", "--category",
               "--subcategory", "--cleared", "--tax", "--income-or-expense", "--show"}),
         {}},
        {"checks", 2, list({"--pdf", "--numbers", "--template"}), list({"--unprinted", "--mark-printed"})},
        {"backup", 0, list({"--out"}), {}},
        {"restore", 1, {}, {}},
        {"check", 0, {}, list({"--repair"})},
        {"bank", 1, list({"--routing", "--account"}), {}},
    };
    return all;
}

CliError refused(const QString& text) {
    return {kRefused, text};
}

// One argument as typed: "--name", "--name=value" or a word.
struct Arg {
    QString text;
    QString name;                 // the option's name without "=value"
    std::optional<QString> glued; // the value after '='
};

// Keeps a reference to the argument list, so the list must outlive the reader. value() may consume
// the argument after the current one, which next() then skips.
class ArgReader {
public:
    explicit ArgReader(const QStringList& args) : args_(args) {}

    // Both text and name start as the whole argument. Only a "--" argument with a '=' after at
    // least one name character is split. For example, "--into=Checking" gives name "--into" and
    // glued "Checking", while "--=x" and "-n=1" stay whole. The "--" marker itself is never
    // returned.
    bool next(Arg& a) {
        while (++i_ < args_.size()) {
            a = Arg{args_[i_], args_[i_], std::nullopt};
            if (ended_) {
                return true;
            }
            if (a.text == QLatin1String("--")) {
                ended_ = true;
                continue;
            }
            const qsizetype eq = a.text.indexOf(QLatin1Char('='));
            if (a.text.startsWith(QLatin1String("--")) && eq > 2) {
                a.name = a.text.left(eq);
                a.glued = a.text.mid(eq + 1);
            }
            return true;
        }
        return false;
    }
    // After "--" every argument is a word, even one that starts with '-'.
    bool isOption(const Arg& a) const { return !ended_ && a.text.startsWith(QLatin1Char('-')); }
    // A glued value wins, even an empty one: "--out=" gives "". Otherwise the next argument is
    // taken as it stands, even "--" or one that starts with '-'. Advancing i_ here keeps next()
    // from reading it again.
    QString value(const Arg& a) {
        if (a.glued) {
            return *a.glued;
        }
        if (i_ + 1 >= args_.size()) {
            throw refused(QCoreApplication::translate("Cli", "The option %1 needs a value.").arg(a.name));
        }
        return args_[++i_];
    }
    // Refuses a flag written with '=', such as "--all=yes".
    static void noValue(const Arg& a) {
        if (a.glued) {
            throw refused(QCoreApplication::translate("Cli", "The option %1 takes no value.").arg(a.name));
        }
    }

private:
    const QStringList& args_;
    // Starts at -1 so that the first ++i_ in next() reads index 0.
    qsizetype i_ = -1;
    // Once set, it is never cleared.
    bool ended_ = false;
};

// Global options may stand anywhere; true when `a` was one.
bool globalOption(Options& o, ArgReader& in, const Arg& a) {
    // A word, or anything after "--", is never a global option, so it falls through to the
    // command's handling.
    if (!in.isOption(a)) {
        return false;
    }
    const QString& n = a.name;
    if (n == QLatin1String("--data")) {
        o.dataFolder = in.value(a);
    } else if (n == QLatin1String("--user")) {
        o.user = in.value(a);
    } else if (n == QLatin1String("--password-fd")) {
        bool ok = false;
        const int fd = in.value(a).toInt(&ok);
        // toInt fails on anything but a whole number, so "3x" and "" are refused, as is a negative
        // descriptor.
        if (!ok || fd < 0) {
            throw refused(QCoreApplication::translate("Cli",
                                                      "The option --password-fd needs a file descriptor "
                                                      "number."));
        }
        o.passwordFd = fd;
    } else if (n == QLatin1String("--wait")) {
        bool ok = false;
        o.waitSeconds = in.value(a).toInt(&ok);
        // The range is 0 to 86400, that is, up to one day. A value of 0 is accepted.
        if (!ok || o.waitSeconds < 0 || o.waitSeconds > 86400) {
            throw refused(QCoreApplication::translate("Cli", "The option --wait needs a number of seconds."));
        }
    } else {
        // A name outside this list returns false so that parseOptions can match it against the
        // command's own options.
        static const QStringList flags =
            list({"--json", "--create", "--help", "-h", "--version", "--lock-path"});
        if (!flags.contains(n)) {
            return false;
        }
        ArgReader::noValue(a);
        // Each flag ORs into its field, so repeating one does no harm and never clears another.
        o.json = o.json || n == QLatin1String("--json");
        o.create = o.create || n == QLatin1String("--create");
        o.help = o.help || n == QLatin1String("--help") || n == QLatin1String("-h");
        o.version = o.version || n == QLatin1String("--version");
        o.lockPath = o.lockPath || n == QLatin1String("--lock-path");
    }
    return true;
}

// Never returns null: an unknown name throws instead.
const CommandShape* shapeNamed(const QString& name) {
    for (const CommandShape& s : shapes()) {
        if (name == QLatin1String(s.name)) {
            return &s;
        }
    }
    throw refused(QCoreApplication::translate("Cli", "There is no command \"%1\"; "
                                                     "tessavorn-cli --help lists them.")
                      .arg(name));
}

// Fills the "needs %2" sentence. The fallback covers register, export and bank.
QString missingWords(const QString& command) {
    if (command == QLatin1String("import")) {
        return QStringLiteral("the file to read");
    }
    if (command == QLatin1String("report")) {
        return QStringLiteral("a report name");
    }
    if (command == QLatin1String("restore")) {
        return QStringLiteral("the archive to restore");
    }
    if (command == QLatin1String("checks")) {
        return QStringLiteral("print and a checkbook file");
    }
    return QStringLiteral("a checkbook file");
}

} // namespace

// Absent options give nullopt.
std::optional<QString> Options::value(const char* name) const {
    const auto it = named.constFind(QLatin1String(name));
    return it == named.cend() ? std::nullopt : std::optional<QString>(*it);
}

Options parseOptions(const QStringList& args) {
    Options o;
    const CommandShape* shape = nullptr;
    ArgReader in(args);
    Arg a;
    while (in.next(a)) {
        if (globalOption(o, in, a)) {
            continue;
        }
        const bool option = in.isOption(a);
        // Only the first word picks the command; shapeNamed throws for an unknown one. A command
        // option typed before the command has no shape yet, so it reaches the "no option" refusal
        // without " for ".
        if (!shape && !option) {
            shape = shapeNamed(a.text);
            o.command = a.text;
        } else if (option && shape && shape->valued.contains(a.name)) {
            // QHash::insert replaces, so an option given twice keeps its last value.
            o.named.insert(a.name, in.value(a));
        } else if (option && shape && shape->flags.contains(a.name)) {
            ArgReader::noValue(a);
            // A repeated flag is listed twice; flag() only asks whether it is present.
            o.flags << a.name;
        } else if (option) {
            // The message names the command once there is one, for example: There is no option
            // "--x" for export.
            throw refused(QCoreApplication::translate("Cli", "There is no option \"%1\"%2.")
                              .arg(a.name, shape ? QStringLiteral(" for ") + o.command : QString()));
        } else if (o.words.size() < shape->words) {
            o.words << a.text;
        } else {
            throw refused(QCoreApplication::translate("Cli", "The word \"%1\" is more than %2 takes.")
                              .arg(a.text, o.command));
        }
    }
    // Lets "--help" or "--version" stand alone without a command. Unknown options were still
    // refused in the loop.
    if (o.help || o.version || o.lockPath) {
        return o;
    }
    if (!shape) {
        throw refused(
            QCoreApplication::translate("Cli", "No command was given; tessavorn-cli --help lists them."));
    }
    // For example, "import" alone gives: The command import needs the file to read.
    if (o.words.size() < shape->words) {
        throw refused(QCoreApplication::translate("Cli", "The command %1 needs %2; tessavorn-cli --help "
                                                         "shows it.")
                          .arg(o.command, missingWords(o.command)));
    }
    return o;
}

// Fixed text, not derived from shapes(), so a command or option added to the table must be added
// here by hand.
QString usageText() {
    return QStringLiteral(
        "Usage: tessavorn-cli [--data FOLDER] [--user NAME] [--password-fd N] [--wait SECONDS] [--json] "
        "COMMAND "
        "[ARGUMENTS]\n"
        "\n"
        "Commands:\n"
        "  files                                      the checkbook files with balance and bank balance\n"
        "  register FILE [--from DATE] [--to DATE]    the register with running and bank balances (CSV, or "
        "JSON)\n"
        "  import PATH --into FILE [--all] [--dry-run] [--date-order mdy|dmy|ymd]\n"
        "                                             adds a bank file's new transactions (QIF, OFX, CSV, "
        ".tvk, .tv3)\n"
        "  export FILE --layout NAME --out PATH [--beginning-balance]\n"
        "                                             NAME: tv3, comma, allfields, tvk-mac, tvk-windows\n"
        "  report NAME --pdf PATH [--from DATE] [--to DATE] [--level totals|summary|detail]\n"
        "         [--file FILE] [--payee NAME] [--memo NAME] [--category NAME] [--subcategory NAME]\n"
        "         [--cleared cleared|uncleared|both] [--tax tax|no-tax|both] [--income-or-expense "
        "income|expense|both]\n"
        "         [--show note|category]\n"
        "                                             NAME: category, subcategory, payee, memo, register\n"
        "  checks print FILE --pdf PATH [--numbers N..M | --unprinted] [--template NAME] [--mark-printed]\n"
        "                                             the checks of FILE through a check template\n"
        "  backup --out PATH                          a zip archive of the database\n"
        "  restore ARCHIVE                            replaces the database with a backup archive's\n"
        "  check [--repair]                           integrity and missing tables, columns and indexes\n"
        "  bank FILE [--routing N] [--account N]      sets and shows the bank numbers FILE's checks print\n"
        "\n"
        "Global options: --data FOLDER, --user NAME, --password-fd N (a password is otherwise asked on the\n"
        "terminal), --wait SECONDS (how long a command that writes waits for another writer, 30 by "
        "default),\n"
        "--json, --create (make a new data folder when there is none), --help, --version.\n"
        "Options take their value as --name VALUE or --name=VALUE; -- ends the options.\n"
        "FILE is a checkbook file's name; DATE is yyyy-mm-dd; PATH - is the standard output.\n"
        "Exit codes: 0 done, 1 input refused, 2 data held by a running tessavorn or another command, 3 "
        "database engine error.\n");
}

} // namespace tv::cli
