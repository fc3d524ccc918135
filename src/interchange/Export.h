#pragma once

#include "ledger/Records.h"

#include <QLocale>
#include <QStringList>
#include <vector>

namespace tv {

class Prompter;
class SettingsStore;

// One transaction as the register shows it, with its names and running balance.
struct ExportRow {
    QString payTypeId, payeeId, memoId;
    QString payType, payee, payee2, payee3, payee4, memo, description1, description2, description3;
    QString note1, note2, note3;
    QDate transDate, clearDate;
    std::optional<qint64> checkNo;
    std::optional<Money> amount, balance;
    std::optional<bool> expense, tag;
    bool print = false;
    bool tax = false;

    bool isExpense() const { return expense.value_or(false); }
};

// The five layouts of the export dialog, numbered as its filter list.
enum class ExportLayout { Tv3 = 1, Comma, AllFieldsComma, TvkMac, TvkWindows };

// The lines of one layout: the header (when it has one), the beginning balance when asked for, and
// one line per row in the order given. Nothing ends a line.
QStringList exportLines(ExportLayout layout, const std::vector<ExportRow>& rows, const FileRecord& file,
                        bool beginningBalance, const QLocale& locale = QLocale());

// The file's bytes: every line ended by CR LF; the layouts older versions read in Windows-1252,
// the comma-separated ones in UTF-8.
QByteArray exportBytes(ExportLayout layout, const QStringList& lines);

// What Export works on, handed over by the main window.
struct ExportPlace {
    Prompter& prompter;
    SettingsStore& settings;
    QString backupFolder; // where the save dialog starts the first time
    QLocale locale = QLocale();
};

// The Export command: the beginning-balance question, the save dialog, the file written, the folder
// and layout remembered. Nothing happens for no rows. True when a file was written; a file that
// cannot be written is reported and leaves the settings as they were.
bool runExport(const ExportPlace& place, const std::vector<ExportRow>& rows, const FileRecord& file);

} // namespace tv
