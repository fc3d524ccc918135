#pragma once

#include "interchange/StagedRow.h"
#include "ledger/Money.h"
#include "register/RegisterRow.h"

#include <QJsonValue>
#include <QStringList>
#include <QTextStream>
#include <utility>
#include <vector>

namespace tv::cli {

// An amount as scripts read it: a '.' and two decimals, or all four when the amount has them.
QString moneyText(Money m);

// A CSV field, quoted when it holds a comma, a quote, a carriage return or a line feed.
QString csvField(const QString& text);
// A field of a tab-separated line: tabs, line ends and backslashes written as \t, \n, \r and \\.
QString tabField(const QString& text);

// "1 transaction", "3 transactions"; the same for pages.
QString transactions(int n);
QString pages(int n);

// Rows for people (columns padded) or for programs (a JSON array of objects).
class Table {
public:
    explicit Table(QStringList titles) : titles_(std::move(titles)) {}
    void add(QStringList cells) { rows_.push_back(std::move(cells)); }
    void write(QTextStream& out, bool json, const QStringList& keys) const;

private:
    QStringList titles_;
    std::vector<QStringList> rows_;
};

// A command's result: a sentence for people, an object for programs.
void report(QTextStream& out, bool json, const QString& sentence,
            const std::vector<std::pair<QString, QJsonValue>>& fields);

// The register with its balances: CSV for people, a JSON array for programs.
void writeRegister(const std::vector<const RegisterRow*>& rows, bool json, QTextStream& out);
// What an import added (or would add), how many rows repeated the register, and the lines left out. A dry
// run's rows are written as they come, so that a download of a million rows is never held whole.
class ImportReport {
public:
    ImportReport(QTextStream& out, bool json, bool dryRun);
    // A row a dry run would add.
    void row(const StagedRow& r);
    void finish(int added, int repeats, const QString& file, const DroppedLines& dropped);

private:
    void finishJson(int added, int repeats, const DroppedLines& dropped);

    QTextStream& out_;
    bool json_;
    bool dryRun_;
    int rows_ = 0;
};
// What the check found.
void writeCheck(const QStringList& problems, bool json, QTextStream& out);

} // namespace tv::cli
