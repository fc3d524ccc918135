/*
 * Tests parseOptions on command lines split at spaces, and the CLI's text helpers for CSV fields,
 * tab-separated fields, money and counts. A refusal is a CliError with code kRefused whose message
 * is compared whole, and "ok" marks a line that parses.
 */
#include "cli/Options.h"
#include "cli/CliError.h"
#include "cli/Output.h"

#include <gtest/gtest.h>

using namespace tv;
using namespace tv::cli;

namespace {

// Empty parts are dropped, so "" gives no words at all and "--out=" stays a single word.
QStringList words(const char* line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The message of the refusal, or "ok".
std::string refusal(const char* line) {
    // Every refusal must carry kRefused; any other CliError code fails the expectation but still
    // returns its message.
    try {
        parseOptions(words(line));
    } catch (const CliError& e) {
        EXPECT_EQ(e.code, kRefused) << line;
        return e.message.toStdString();
    }
    return "ok";
}

} // namespace

// Global options (--json, --data, --user, --password-fd, --help) are accepted before or after the
// command, while --into and --dry-run belong to import.
TEST(CliOptions, GlobalOptionsStandAnywhereAndEachCommandTakesItsOwn) {
    const Options o =
        parseOptions(words("--json import a.qif --data /d --into Checking --dry-run --user ann"));
    EXPECT_EQ(o.command, QStringLiteral("import"));
    EXPECT_EQ(o.words, QStringList{QStringLiteral("a.qif")});
    EXPECT_EQ(o.value("--into"), QStringLiteral("Checking"));
    EXPECT_TRUE(o.flag("--dry-run"));
    EXPECT_FALSE(o.flag("--all"));
    EXPECT_TRUE(o.json);
    EXPECT_EQ(o.dataFolder, QStringLiteral("/d"));
    EXPECT_EQ(o.user, QStringLiteral("ann"));
    EXPECT_EQ(parseOptions(words("--password-fd 3 files")).passwordFd, 3);
    EXPECT_TRUE(parseOptions(words("--help")).help);
}

TEST(CliOptions, RefusesWhatItDoesNotKnowInOneSentence) {
    // A trailing "--" with nothing after it is accepted. After "--" even "--data" is taken as the
    // command word. A glued empty value ("--out=") is accepted. A flag given any value with '=' is
    // refused.
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"frobnicate", "There is no command \"frobnicate\"; tessavorn-cli --help lists them."},
        {"files --all", "There is no option \"--all\" for files."},
        {"--verbose files", "There is no option \"--verbose\"."},
        {"register", "The command register needs a checkbook file; tessavorn-cli --help shows it."},
        {"register A B", "The word \"B\" is more than register takes."},
        {"export A --out", "The option --out needs a value."},
        {"--password-fd x files", "The option --password-fd needs a file descriptor number."},
        {"--json=yes files", "The option --json takes no value."},
        {"import a.qif --into=A --dry-run=no", "The option --dry-run takes no value."},
        {"files --", "ok"},
        {"-- --data files", "There is no command \"--data\"; tessavorn-cli --help lists them."},
        {"restore", "The command restore needs the archive to restore; tessavorn-cli --help shows it."},
        {"checks print",
         "The command checks needs print and a checkbook file; tessavorn-cli --help shows it."},
        {"backup --out=", "ok"},
        {"", "No command was given; tessavorn-cli --help lists them."},
        {"files", "ok"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal(c.line), c.message) << c.line;
    }
}

TEST(CliOptions, ValuesGlueWithAnEqualsSignAndDoubleHyphenEndsTheOptions) {
    // Only the first '=' separates name from value, so "/d/x=y" survives whole. After "--", "-odd"
    // is a plain word.
    const Options o = parseOptions(words("--data=/d/x=y --user=ann register --from=2024-01-01 -- -odd"));
    EXPECT_EQ(o.dataFolder, QStringLiteral("/d/x=y"));
    EXPECT_EQ(o.user, QStringLiteral("ann"));
    EXPECT_EQ(o.value("--from"), QStringLiteral("2024-01-01"));
    EXPECT_EQ(o.words, QStringList{QStringLiteral("-odd")});
    EXPECT_EQ(parseOptions(words("--password-fd=4 files")).passwordFd, 4);

    // "checks" keeps both positional words, print and the checkbook. The value of --numbers comes
    // as the next word and that of --template after '='.
    const Options checks = parseOptions(
        words("checks print Checking --pdf=c.pdf --numbers 101..103 --mark-printed --template=T"));
    EXPECT_EQ(checks.words, (QStringList{QStringLiteral("print"), QStringLiteral("Checking")}));
    EXPECT_EQ(checks.value("--numbers"), QStringLiteral("101..103"));
    EXPECT_EQ(checks.value("--template"), QStringLiteral("T"));
    EXPECT_TRUE(checks.flag("--mark-printed"));
}

// A field is quoted only when it holds a comma, a double quote, LF or CR. Quotes inside are
// doubled, and an empty text stays empty and unquoted.
TEST(CliOutput, CsvQuotesEveryFieldThatWouldSplitItsLineOrField) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Grocer", "Grocer"},
        {"Smith, J", "\"Smith, J\""},
        {"Say \"hi\"", "\"Say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"carriage\rreturn", "\"carriage\rreturn\""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(csvField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
    }
}

// The backslash is doubled as well, so an escaped "\t" cannot be confused with a literal backslash
// and t.
TEST(CliOutput, TabSeparatedFieldsEscapeTabsLineEndsAndBackslashes) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"Grocer", "Grocer"},
        {"a\tb", "a\\tb"},
        {"a\nb\rc", "a\\nb\\rc"},
        {"C:\\new", "C:\\\\new"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tabField(QString::fromUtf8(c.text)), QString::fromUtf8(c.field)) << c.text;
    }
}

TEST(CliOutput, AmountsKeepEveryDecimalTheyHave) {
    // fromCents(-12550) prints as -125.50, while fromRaw(12345) prints as 1.2345, so raw values
    // carry four decimals and trailing ones are kept. Zero shows two decimals.
    EXPECT_EQ(moneyText(Money::fromCents(-12550)), QStringLiteral("-125.50"));
    EXPECT_EQ(moneyText(Money::fromRaw(12345)), QStringLiteral("1.2345"));
    EXPECT_EQ(moneyText(Money()), QStringLiteral("0.00"));
    // One gives the singular noun, three the plural.
    EXPECT_EQ(transactions(1), QStringLiteral("1 transaction"));
    EXPECT_EQ(pages(3), QStringLiteral("3 pages"));
}
