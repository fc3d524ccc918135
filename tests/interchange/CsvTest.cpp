/*
 * Tests for TCsv and the two helpers it is tested beside, TParser and the TextCodec functions.
 * TCsv is exercised on loading from QString, from UTF-8 bytes and from files, on error messages
 * with line and column, on appending loads, and on writing with minimal quoting. Its edits of
 * lines and fields and its index and count checks are covered too. TParser splitting and the
 * decode order of decodeText are tested at the end.
 */
#include "interchange/Csv.h"
#include "interchange/Parser.h"
#include "interchange/TextCodec.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tv;

namespace {

// Turns a UTF-8 literal into a QString, so expected texts can hold escaped multi-byte sequences.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// Every line's fields, joined by "|", lines by "/".
QString fieldsOf(TCsv& csv) {
    // A line with no fields, or with one empty field, contributes an empty string. A blank line
    // therefore shows as two slashes in a row, as in "a//b".
    QStringList lines;
    for (qint32 l = 0; l < csv.LineCount(); ++l) {
        QStringList fields;
        for (qint32 f = 0; f < csv.FieldCount(l); ++f) {
            fields << csv.GetField(l, f);
        }
        lines << fields.join(QLatin1Char('|'));
    }
    return lines.join(QLatin1Char('/'));
}

// Loads into a fresh TCsv. On failure it also checks that no lines were kept, then returns the
// exception message.
QString parseError(const char* text, bool asUtf8 = false) {
    TCsv csv;
    try {
        asUtf8 ? csv.LoadUtf8(QByteArray(text)) : csv.LoadString(u(text));
    } catch (const ECsvError& e) {
        EXPECT_EQ(csv.LineCount(), 0);
        return e.message();
    }
    return QStringLiteral("no error");
}

// Runs any TCsv call and returns the ECsvError message, or "no error" when nothing throws.
QString errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ECsvError& e) {
        return e.message();
    }
    return QStringLiteral("no error");
}

} // namespace

// Every case is parsed both as wide text and as UTF-8 bytes, and the two results must be equal.
TEST(Csv, ParsesFieldsFromWideAndUtf8Text) {
    struct Case {
        const char* text;
        qint32 lines;
        const char* fields;
    };
    // In these cases, empty text gives no lines and a final CRLF adds no line, but a blank line
    // between two others counts. A lone CR or LF also ends a line. A quote inside an unquoted
    // field stays literal. A lone pair of quotes is one line with one empty field.
    const Case cases[] = {
        {"", 0, ""},
        {"a", 1, "a"},
        {"a\r\n", 1, "a"},
        {"a,\"b,c\",d", 1, "a|b,c|d"},
        {"\"say \"\"hi\"\"\",x", 1, "say \"hi\"|x"},
        {"a,\"two\r\nlines\",b\r\nc", 2, "a|two\r\nlines|b/c"},
        {"a\r\n\r\nb", 3, "a//b"},
        {"a\rb\nc\r\n", 3, "a/b/c"},
        {"a,", 1, "a|"},
        {"x\"y\",\" padded \"", 1, "x\"y\"| padded "},
        {"\"\"", 1, ""},
        {"\xC3\xA9t\xC3\xA9,\xE2\x82\xAC"
         "5",
         1,
         "\xC3\xA9t\xC3\xA9|\xE2\x82\xAC"
         "5"},
    };
    for (const Case& c : cases) {
        TCsv wide;
        wide.LoadString(u(c.text));
        EXPECT_EQ(wide.LineCount(), c.lines) << c.text;
        EXPECT_EQ(fieldsOf(wide), u(c.fields)) << c.text;
        TCsv bytes;
        bytes.LoadUtf8(QByteArray(c.text));
        EXPECT_EQ(fieldsOf(bytes), u(c.fields)) << c.text;
    }
}

TEST(Csv, MalformedTextNamesLineAndColumn) {
    // The column counts the offending character itself; tabs advance to stops of eight.
    EXPECT_EQ(parseError("a,\"b\"x,c"), u("Error at 1, 7: Unexpected character after terminating '\"'"));
    EXPECT_EQ(parseError("ok\r\n\"open"), u("Error at 2, 2: Terminating '\"' missing"));
    EXPECT_EQ(parseError("a\r\nb\r\nab\t,\"q\"z"),
              u("Error at 3, 14: Unexpected character after terminating '\"'"));
    EXPECT_EQ(parseError("\"two\r\nlines\"!"),
              u("Error at 2, 8: Unexpected character after terminating '\"'"));
    // The same kind of error as the first case, loaded as UTF-8 bytes that contain multi-byte
    // sequences.
    EXPECT_EQ(parseError("\xC3\xA9,\"\xC3\xA9\"x", true),
              u("Error at 1, 7: Unexpected character after terminating '\"'"));
}

// The failed load throws but keeps the two earlier lines. It also drops its own "c", which was
// parsed before the error. The next load skips the UTF-8 mark and appends.
TEST(Csv, FailedLoadKeepsEarlierLinesAndLoadsAppend) {
    TCsv csv;
    csv.LoadString(u("a\r\nb"));
    EXPECT_THROW(csv.LoadString(u("c\r\n\"d")), ECsvError);
    csv.LoadUtf8(QByteArray("\xEF\xBB\xBF"
                            "c,d\n"));
    EXPECT_EQ(fieldsOf(csv), u("a/b/c|d"));
}

TEST(Csv, WritesNormalFormWithMinimalQuoting) {
    // The middle argument turns enclosing on. With it on, a field holding a space is quoted, while
    // "plain" still is not. A blank line is written as a pair of quotes so that it survives
    // reading back.
    TCsv csv(u',', true, u'"');
    csv.LoadString(u("\"plain\",\"a b\",\"x\"\"y\",\"1,2\"\r\n\r\none"));
    EXPECT_EQ(csv.ToString(TCsvEndOfLine::ceCrLf), u("plain,\"a b\",\"x\"\"y\",\"1,2\"\r\n\"\"\r\none"));
    EXPECT_EQ(csv.ToUtf8(TCsvEndOfLine::ceLf), QByteArray("plain,\"a b\",\"x\"\"y\",\"1,2\"\n\"\"\none"));

    // With enclosing off, only fields holding the quote or the separator are quoted, and stored
    // values keep no quotes.
    csv.SetEnclosing(false);
    EXPECT_EQ(csv.ToString(TCsvEndOfLine::ceCr), u("plain,a b,\"x\"\"y\",\"1,2\"\r\"\"\rone"));
    EXPECT_EQ(csv.GetField(0, 3), u("1,2"));
}

// After the switch to ';', "a;b" needs quotes and "c,d" no longer does. A new enclosing character
// also doubles itself inside a field.
TEST(Csv, ChangingTheSeparatorRequotesEveryLine) {
    TCsv csv;
    csv.LoadString(u("\"a;b\",\"c,d\"\r\nx,y"));
    EXPECT_EQ(csv.GetField(1, 0), u("x")); // one line unpacked while the others are requoted
    csv.SetFieldSeparator(u';');
    EXPECT_EQ(csv.ToString(TCsvEndOfLine::ceLf), u("\"a;b\";c,d\nx;y"));
    csv.SetEnclosingChar(u'\'');
    csv.SetField(1, 1, u("it's"));
    EXPECT_EQ(csv.ToString(TCsvEndOfLine::ceLf), u("'a;b';c,d\nx;'it''s'"));
}

TEST(Csv, EditsLinesAndFields) {
    TCsv csv;
    csv.LoadString(u("a,b,c\r\nd"));
    csv.SetField(0, 1, u("B \"q\""));
    csv.InsertField(0, 0);
    csv.InsertField(1, 3); // beyond the count: the line grows to four fields
    csv.DeleteField(0, 3);
    csv.InsertLine(1);
    csv.InsertLine(5); // beyond the end: the table grows to six lines
    csv.SetFieldCount(5, 2);
    csv.SetField(5, 1, u("z"));
    EXPECT_EQ(csv.LineCount(), 6);
    EXPECT_EQ(csv.ToString(TCsvEndOfLine::ceLf), u(",a,\"B \"\"q\"\"\"\n\nd,,,\n\n\n,z"));
    csv.DeleteLine(0);
    csv.SetLineCount(2);
    EXPECT_EQ(fieldsOf(csv), u("/d|||"));
    csv.SetFieldCount(1, 1);
    csv.SetFieldCount(1, 3); // fields that come back are empty
    EXPECT_EQ(fieldsOf(csv), u("/d||"));
}

// An index equal to the count is refused as well as a negative one. Negative counts are refused,
// and after all the failures the table is unchanged.
TEST(Csv, RefusesBadIndexesAndCounts) {
    TCsv csv;
    csv.LoadString(u("a,b,c"));
    EXPECT_EQ(errorOf([&] { csv.GetField(0, 5); }), u("Incorrect field index"));
    EXPECT_EQ(errorOf([&] { csv.SetField(0, 3, {}); }), u("Incorrect field index"));
    EXPECT_EQ(errorOf([&] { csv.DeleteField(0, -1); }), u("Incorrect field index"));
    EXPECT_EQ(errorOf([&] { csv.GetField(1, 0); }), u("Incorrect line index"));
    EXPECT_EQ(errorOf([&] { csv.DeleteLine(-1); }), u("Incorrect line index"));
    EXPECT_EQ(errorOf([&] { csv.FieldCount(3); }), u("Incorrect line index"));
    EXPECT_EQ(errorOf([&] { csv.SetLineCount(-1); }), u("Value cannot be negative"));
    EXPECT_EQ(errorOf([&] { csv.SetFieldCount(0, -2); }), u("Value cannot be negative"));
    EXPECT_EQ(fieldsOf(csv), u("a|b|c"));
}

// The file is written as UTF-8 without a mark and, as the expected bytes show, with no terminator
// after the last line.
TEST(Csv, FilesRoundTripWithoutMark) {
    test::TestFolder folder;
    TCsv csv;
    csv.LoadAnsiString(QByteArray("caf\xE9,\x80"
                                  "5\r\n"));
    EXPECT_EQ(fieldsOf(csv), u("caf\xC3\xA9|\xE2\x82\xAC"
                               "5"));
    csv.ToUtf8File(folder.file(QStringLiteral("out.csv")), TCsvEndOfLine::ceCrLf);
    EXPECT_EQ(readWholeFile(folder.file(QStringLiteral("out.csv"))), QByteArray("caf\xC3\xA9,\xE2\x82\xAC"
                                                                                "5"));
    // The same file is loaded twice, first as UTF-8 and then as ANSI. Loads append, so there are
    // two lines.
    TCsv again;
    again.LoadUtf8File(folder.file(QStringLiteral("out.csv")));
    again.LoadAnsiFile(folder.file(QStringLiteral("out.csv")));
    EXPECT_EQ(again.LineCount(), 2);
    EXPECT_EQ(again.GetField(0, 0), u("caf\xC3\xA9"));
    EXPECT_THROW(again.LoadUtf8File(folder.file(QStringLiteral("missing.csv"))), ECsvError);
}

TEST(Csv, OtherSeparatorsAndQuotes) {
    // A doubled enclosing character inside a quoted field reads as one, and the separator inside
    // quotes stays part of the field.
    TCsv csv(QChar(7), false, QChar(0xA7)); // a control character and a quote outside ASCII
    csv.LoadUtf8(QByteArray("a\x07\xC2\xA7"
                            "b\x07"
                            "c\xC2\xA7\xC2\xA7\xC2\xA7\x07"
                            "d"));
    EXPECT_EQ(fieldsOf(csv), u("a|b\x07"
                               "c\xC2\xA7|d"));
}

// An empty piece between two dividers is kept and a leading divider gives an empty first piece. A
// trailing empty piece is dropped, and empty text gives no pieces. Setting a new string replaces
// "old" entirely.
TEST(Parser, SplitsAtEveryDivider) {
    struct Case {
        const char* divider;
        bool caseSensitive;
        const char* text;
        QStringList parts;
    };
    const Case cases[] = {
        {";", false, "a;;b", {u("a"), u(""), u("b")}},
        {";", false, ";a;", {u(""), u("a")}},
        {";", false, "", {}},
        {"x", false, "1X2x3", {u("1"), u("2"), u("3")}},
        {"x", true, "1X2x3", {u("1X2"), u("3")}},
        {"<>", false, "a<>b<>", {u("a"), u("b")}},
    };
    for (const Case& c : cases) {
        TParser parser;
        parser.DividingString = u(c.divider);
        parser.CaseSensitive = c.caseSensitive;
        parser.SetStringToParse(u("old"));
        parser.SetStringToParse(u(c.text));
        EXPECT_EQ(parser.Strings(), c.parts) << c.text;
    }
}

// A comma-separated download is read as UTF-8 bytes rather than decoded: the bytes must hold the same
// text the decoding gives, whatever the file's encoding.
TEST(TextCodec, Utf8BytesHoldTheTextTheDecodingGives) {
    // The inputs are texts with marks, unmarked UTF-8, bytes that are not UTF-8, cut-off or
    // invalid sequences, a mark followed by invalid bytes, and empty input.
    const QByteArray files[] = {QByteArray("\xEF\xBB\xBF"
                                           "caf\xC3\xA9"),
                                QByteArray("\xFF\xFEh\0i\0", 6),
                                QByteArray("\xFE\xFF\0h\0i", 6),
                                QByteArray("caf\xC3\xA9"),
                                QByteArray("caf\xE9 \x93q\x94"),
                                QByteArray("caf\xC3"),
                                QByteArray("\xC0\xAF"),
                                QByteArray("\xED\xA0\x80"),
                                QByteArray("\xEF\xBB\xBF"
                                           "caf\xE9"),
                                QByteArray()};
    for (const QByteArray& bytes : files) {
        EXPECT_EQ(utf8Bytes(bytes), decodeText(bytes).toUtf8()) << bytes.toHex().constData();
    }
}

// The mark decides first. Without one, text that is valid UTF-8 is read as UTF-8, and anything
// else is read as Windows-1252.
TEST(TextCodec, ReadsByMarkThenUtf8ThenWindows1252) {
    EXPECT_EQ(decodeText(QByteArray("\xEF\xBB\xBF"
                                    "caf\xC3\xA9")),
              u("caf\xC3\xA9"));
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFEh\0i\0", 6)), u("hi"));
    EXPECT_EQ(decodeText(QByteArray("\xFE\xFF\0h\0i", 6)), u("hi"));
    EXPECT_EQ(decodeText(QByteArray("caf\xC3\xA9")), u("caf\xC3\xA9"));
    EXPECT_EQ(decodeText(QByteArray("caf\xE9 \x93q\x94")), u("caf\xC3\xA9 \xE2\x80\x9Cq\xE2\x80\x9D"));
    // A cut-off sequence, an overlong form and an encoded surrogate are not UTF-8.
    EXPECT_EQ(decodeText(QByteArray("caf\xC3")), u("caf\xC3\x83"));
    EXPECT_EQ(decodeText(QByteArray("\xC0\xAF")), u("\xC3\x80\xC2\xAF"));
    EXPECT_EQ(decodeText(QByteArray("\xED\xA0\x80")), u("\xC3\xAD\xC2\xA0\xE2\x82\xAC"));
    // A character with no Windows-1252 code becomes '?'.
    EXPECT_EQ(encodeWindows1252(u("\xE2\x82\xAC"
                                  "1 caf\xC3\xA9 \xE2\x98\x83")),
              QByteArray("\x80"
                         "1 caf\xE9 ?"));
    // Characters that Windows-1252 can encode survive encoding and then decoding unchanged.
    EXPECT_EQ(decodeWindows1252(encodeWindows1252(u("\xC3\xBE\xC2\x81"))), u("\xC3\xBE\xC2\x81"));
}
