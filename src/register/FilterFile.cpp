/*
 * Keeps named register filters in one text file and turns them into row filters. format and parse
 * convert between the filter list and the file's text, with parseEntry checking each entry.
 * readContents loads the readable filters plus the raw lines of the entries that failed, and write
 * puts both back, so save and remove rewrite the file without dropping unreadable entries. load
 * reports why a named entry failed through problem_, which takeProblem hands over once.
 */
#include "register/FilterFile.h"

#include "ledger/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <utility>

namespace tv {

namespace {

// A file above this size (one MiB) is not parsed: readContents gives nothing, so save and remove
// refuse to write over it.
constexpr qint64 kLargestFile = 1 << 20; // far more than any set of saved filters
const QString kDelimiter = QStringLiteral("///");

// Backslashes are doubled first, so the backslashes added for tab and newline are not doubled
// again. A tab becomes the two characters backslash and t, and a carriage return is dropped.
QString escaped(QString text) {
    return text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('\t'), QStringLiteral("\\t"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
        .replace(QLatin1Char('\r'), QString());
}

// Reverses escaped: a backslash and the next character become a tab for t, a newline for n, and
// that character itself otherwise, so a doubled backslash gives one. A backslash at the very end
// is kept.
QString unescaped(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar c = text[++i];
            out += c == QLatin1Char('t') ? QChar(u'\t') : c == QLatin1Char('n') ? QChar(u'\n') : c;
        } else {
            out += text[i];
        }
    }
    return out;
}

// One entry's lines; nothing (and why) when they do not make a usable filter.
std::optional<RegisterFilter> parseEntry(const QStringList& lines, QString& name, QString& why) {
    RegisterFilter f;
    for (const QString& line : lines) {
        // A line without '=' has eq of -1, so left() gives the whole line as the key and the value
        // is empty.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        const QString key = line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        if (key == QLatin1String("Name")) {
            f.name = unescaped(value).trimmed();
        } else if (key == QLatin1String("Match")) {
            // Any value other than "Any" means every condition must hold.
            f.matchAll = value.trimmed() != QLatin1String("Any");
        } else if (key == QLatin1String("Condition")) {
            const qsizetype tab = value.indexOf(QLatin1Char('\t'));
            // The field is everything before the first tab, and only the text after the tab is
            // unescaped. With no tab, the whole value is the field and the text is empty.
            f.conditions.push_back({value.left(tab), tab < 0 ? QString() : unescaped(value.mid(tab + 1))});
        } else if (!line.trimmed().isEmpty()) {
            why = QCoreApplication::translate("FilterFile", "a line that is not part of a filter");
            return std::nullopt;
        }
    }
    // The name is handed back even when the entry fails, so that the problem line can name it.
    name = f.name;
    if (f.name.isEmpty()) {
        why = QCoreApplication::translate("FilterFile", "a filter without a name");
        return std::nullopt;
    }
    // An empty answer from filterProblem means the filter is usable.
    why = filterProblem(f);
    return why.isEmpty() ? std::optional(f) : std::nullopt;
}

} // namespace

QString FilterFile::format(const std::vector<RegisterFilter>& filters) {
    QStringList entries;
    for (const RegisterFilter& f : filters) {
        QStringList lines{QStringLiteral("Name=") + escaped(f.name),
                          QStringLiteral("Match=") +
                              (f.matchAll ? QStringLiteral("All") : QStringLiteral("Any"))};
        for (const FilterCondition& c : f.conditions) {
            lines << QStringLiteral("Condition=%1\t%2").arg(c.field, escaped(c.text));
        }
        entries << lines.join(QLatin1Char('\n'));
    }
    // Entries are joined by a line holding only the delimiter, and the text ends with a newline.
    // An empty list gives just "\n".
    return entries.join(QLatin1Char('\n') + kDelimiter + QLatin1Char('\n')) + QLatin1Char('\n');
}

std::vector<RegisterFilter> FilterFile::parse(const QString& text, QStringList* problems,
                                              QStringList* unreadable) {
    std::vector<RegisterFilter> out;
    QStringList lines;
    // Entries made only of blank lines are skipped, so blank lines around delimiters report no
    // problem. Each problem is written as the name, a tab, and the reason.
    const auto finish = [&] {
        if (std::any_of(lines.begin(), lines.end(),
                        [](const QString& l) { return !l.trimmed().isEmpty(); })) {
            QString name;
            QString why;
            if (auto f = parseEntry(lines, name, why)) {
                out.push_back(std::move(*f));
            } else {
                if (problems) {
                    *problems << name + QLatin1Char('\t') + why;
                }
                if (unreadable) {
                    *unreadable << lines.join(QLatin1Char('\n'));
                }
            }
        }
        lines.clear();
    };
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.trimmed() == kDelimiter) {
            finish();
        } else {
            // Carriage returns are removed so that files with CRLF line ends read the same.
            lines << QString(line).remove(QLatin1Char('\r'));
        }
    }
    finish();
    return out;
}

std::optional<FilterFile::Contents> FilterFile::readContents(QStringList* problems) const {
    QFile file(path_);
    if (!file.exists()) {
        // A missing file is an empty set, not a failure, so the first save can create it.
        return Contents{};
    }
    const bool opened = file.open(QIODevice::ReadOnly);
    // The problem starts with a tab, so its name part is empty, and load reports it for any name
    // asked for.
    if (!opened || file.size() > kLargestFile) {
        if (problems) {
            *problems << QLatin1Char('\t') +
                             (opened ? QCoreApplication::translate("FilterFile",
                                                                   "the file of saved filters is too large")
                                     : QCoreApplication::translate(
                                           "FilterFile", "the file of saved filters cannot be read"));
        }
        return std::nullopt;
    }
    Contents c;
    c.filters = parse(QString::fromUtf8(file.readAll()), problems, &c.unreadable);
    return c;
}

std::vector<RegisterFilter> FilterFile::read(QStringList* problems) const {
    auto contents = readContents(problems);
    return contents ? std::move(contents->filters) : std::vector<RegisterFilter>{};
}

bool FilterFile::write(const Contents& contents) {
    QString text = format(contents.filters);
    // Unreadable entries go after the readable ones, each after a delimiter line, with their text
    // exactly as it was read.
    for (const QString& entry : contents.unreadable) {
        text += kDelimiter + QLatin1Char('\n') + entry + QLatin1Char('\n');
    }
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file in place.
    makePrivateFolder(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(text.toUtf8());
    if (!file.commit()) {
        return false;
    }
    keepToOwner(path_);
    return true;
}

QStringList FilterFile::names() const {
    QStringList out;
    for (const RegisterFilter& f : read()) {
        out << f.name;
    }
    return out;
}

std::optional<RegisterFilter> FilterFile::filter(const QString& name) const {
    for (RegisterFilter& f : read()) {
        if (f.name == name) {
            return std::move(f);
        }
    }
    return std::nullopt;
}

std::optional<RowFilter> FilterFile::load(const QString& name) {
    QStringList problems;
    for (const RegisterFilter& f : read(&problems)) {
        if (f.name == name) {
            return makeRowFilter(f);
        }
    }
    for (const QString& p : problems) {
        // A problem counts when it names this filter or has an empty name (a problem with the
        // whole file). Only the first such problem is kept.
        if (p.section(QLatin1Char('\t'), 0, 0) == name || p.section(QLatin1Char('\t'), 0, 0).isEmpty()) {
            problem_ = QCoreApplication::translate("FilterFile", "The saved filter '%1' cannot be used: %2.")
                           .arg(name, p.section(QLatin1Char('\t'), 1));
            break;
        }
    }
    return std::nullopt;
}

bool FilterFile::save(RegisterFilter filter) {
    // A name is one line: it shows in the status bar and the list of saved filters.
    for (QChar& c : filter.name) {
        c = c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t') ? QLatin1Char(' ') : c;
    }
    filter.name = filter.name.trimmed();
    // When the file cannot be read whole, nothing is written, so the entries in it survive.
    auto contents = readContents(nullptr);
    if (!contents) {
        return false;
    }
    // Any entry with the same name is dropped and the new one is appended, so a replaced filter
    // moves to the end of the list.
    std::erase_if(contents->filters, [&](const RegisterFilter& f) { return f.name == filter.name; });
    contents->filters.push_back(std::move(filter));
    return write(*contents);
}

bool FilterFile::remove(const QStringList& names) {
    auto contents = readContents(nullptr);
    if (!contents) {
        return false;
    }
    // Names that are not in the file are ignored; the file is still rewritten.
    std::erase_if(contents->filters, [&](const RegisterFilter& f) { return names.contains(f.name); });
    return write(*contents);
}

QString FilterFile::takeProblem() {
    // Returns the stored problem and empties it in one step.
    return std::exchange(problem_, QString());
}

} // namespace tv
