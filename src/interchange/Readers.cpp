/*
 * Chooses a reader by file extension and passes each staged row through the staging table's field
 * limits. readImportFile refuses unknown extensions and UTF-16 text without a byte-order mark. It
 * hands CSV its bytes as UTF-8 and decodes other formats to text for readImportText. readLimited
 * applies FieldLimits either to the kept rows after reading or, when a sink is set, to each row
 * before the caller's sink sees it. The last two functions word the notes shown after an import.
 */
#include "interchange/Readers.h"

#include "interchange/CsvReader.h"
#include "interchange/OfxReader.h"
#include "interchange/OlderReaders.h"
#include "interchange/QifReader.h"
#include "interchange/TextCodec.h"
#include "ledger/Schema.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tv {

namespace {

// What the staging table's fields can hold, and a pay type on every withdrawal: a staged row with an
// expense and no pay type would otherwise be added as a deposit.
class FieldLimits {
public:
    FieldLimits() {
        using schema::textWidth;
        const auto payeeTable = QStringLiteral("payee");
        const auto memoTable = QStringLiteral("memo");
        const auto registerTable = QStringLiteral("register");
        using T = StagedText;
        // Widths come from the schema once per read, one for each staged text field; a longer text
        // is cut to its first width characters.
        widths_ = {{{T::PayType, textWidth(QStringLiteral("paytype"), QStringLiteral("Paytype"))},
                    {T::Payee, textWidth(payeeTable, QStringLiteral("Payee"))},
                    {T::Payee2, textWidth(payeeTable, QStringLiteral("Payee2"))},
                    {T::Payee3, textWidth(payeeTable, QStringLiteral("Payee3"))},
                    {T::Payee4, textWidth(payeeTable, QStringLiteral("Payee4"))},
                    {T::Memo, textWidth(memoTable, QStringLiteral("Memo"))},
                    {T::Description1, textWidth(memoTable, QStringLiteral("Description1"))},
                    {T::Description2, textWidth(memoTable, QStringLiteral("Description2"))},
                    {T::Description3, textWidth(memoTable, QStringLiteral("Description3"))},
                    {T::Category, textWidth(QStringLiteral("category"), QStringLiteral("Category"))},
                    {T::Note1, textWidth(registerTable, QStringLiteral("Note1"))},
                    {T::Note2, textWidth(registerTable, QStringLiteral("Note2"))},
                    {T::Note3, textWidth(registerTable, QStringLiteral("Note3"))}}};
    }

    void apply(StagedRow& r) const {
        for (const auto& [which, width] : widths_) {
            if (const QString& t = r.text(which); t.size() > width) {
                r.setText(which, t.left(width));
            }
        }
        // The pay type rules run after cutting: an expense without income and with a blank pay
        // type gets "Import".
        if (r.expense && !r.income && r.payType.trimmed().isEmpty()) {
            r.payType = QStringLiteral("Import");
        }
        // A deposit keeps a number as its reference; a pay type's name means nothing on it.
        if (r.income && !wholeNumber(r.payType)) {
            r.payType.clear();
        }
    }

private:
    std::array<std::pair<StagedText, int>, 13> widths_;
};

std::optional<StagedImport> readWith(ImportFormat format, const QString& text, ReadContext& context) {
    switch (format) {
    case ImportFormat::Qif:
        return readQif(text, context);
    case ImportFormat::Ofx:
        return readOfx(text, context);
    case ImportFormat::Tvk:
        return readTvk(text, context);
    case ImportFormat::Tv3:
        return readTv3(text, context);
    case ImportFormat::Csv:
        return readCsv(text, context);
    }
    // Reached only for a format value outside the listed cases.
    return std::nullopt;
}

// Every row passes the field limits on its way out of the reader, whether it is kept or handed on.
template <class Read> std::optional<StagedImport> readLimited(ReadContext& context, Read read) {
    // limits lives until read returns, which the sink below needs because it captures limits by
    // reference.
    const FieldLimits limits;
    if (!context.sink) {
        std::optional<StagedImport> staged = read(context);
        if (staged) {
            for (StagedRow& r : staged->rows) {
                limits.apply(r);
            }
        }
        return staged;
    }
    // Only the sink of the copied context is replaced, so the reader sees the same prompter,
    // progress, formats and date order, while the caller's sink receives rows already limited.
    ReadContext limited = context;
    limited.sink = [&limits, &context](StagedRow& r) {
        limits.apply(r);
        context.sink(r);
    };
    return read(limited);
}

} // namespace

std::optional<ImportFormat> formatOfPath(const QString& path) {
    // Lower-cases the path and takes the text after its last dot: "May.Bank.QIF" gives Qif, and a
    // path with no dot gives nothing.
    const QString ext = QFileInfo(path.toLower()).suffix();
    if (ext == u"qif") {
        return ImportFormat::Qif;
    }
    if (ext == u"ofx" || ext == u"qfx" || ext == u"qbo" || ext == u"ofc") {
        return ImportFormat::Ofx;
    }
    if (ext == u"tvk") {
        return ImportFormat::Tvk;
    }
    if (ext == u"tv3") {
        return ImportFormat::Tv3;
    }
    if (ext == u"csv" || ext == u"txt") {
        return ImportFormat::Csv;
    }
    return std::nullopt;
}

std::optional<StagedImport> readImportText(ImportFormat format, const QString& text, ReadContext& context) {
    return readLimited(context, [&](ReadContext& c) { return readWith(format, text, c); });
}

std::optional<StagedImport> readImportFile(const QString& path, ReadContext& context) {
    const auto format = formatOfPath(path);
    if (!format) {
        throw ImportError(QCoreApplication::translate("Readers", "File Not Supported"));
    }
    QByteArray bytes;
    try {
        // A read failure reaches the caller as an ImportError carrying the same message.
        bytes = readWholeFile(path);
    } catch (const std::runtime_error& e) {
        throw ImportError(QString::fromUtf8(e.what()));
    }
    if (looksLikeUtf16WithoutMark(bytes)) {
        throw ImportError(QCoreApplication::translate(
            "Readers", "This file is UTF-16 text without a byte-order mark. Save it as UTF-8, or as UTF-16 "
                       "with a byte-order mark, and import it again."));
    }
    // CSV goes to readCsvUtf8 as UTF-8 bytes, while the other formats are decoded to one QString
    // first.
    if (*format == ImportFormat::Csv) {
        const QByteArray utf8 = utf8Bytes(std::move(bytes));
        return readLimited(context, [&](ReadContext& c) { return std::optional(readCsvUtf8(utf8, c)); });
    }
    QString text = decodeText(bytes);
    bytes = QByteArray(); // the text alone is kept while the rows are read
    return readImportText(*format, text, context);
}

QString droppedLinesText(const DroppedLines& dropped) {
    if (dropped.count == 0) {
        return {};
    }
    QStringList quoted;
    for (const auto& [line, text] : dropped.first) {
        quoted << QCoreApplication::translate("Readers", "line %1 '%2'").arg(line).arg(quotedText(text));
    }
    const qsizetype unquoted = dropped.count - qsizetype(dropped.first.size());
    const QString more =
        unquoted > 0 ? QCoreApplication::translate("Readers", " and %1 more").arg(unquoted) : QString();
    const QString list = quoted.join(QStringLiteral(", ")) + more;
    // A single dropped line gets its own singular sentence.
    if (dropped.count == 1) {
        return QCoreApplication::translate("Readers", "1 line could not be read and was left out: %1.")
            .arg(list);
    }
    return QCoreApplication::translate("Readers", "%1 lines could not be read and were left out: %2.")
        .arg(dropped.count)
        .arg(list);
}

QString assumedDateOrderText(DateOrder order) {
    return QCoreApplication::translate("Readers",
                                       "Dates read as %1 (every date of the file reads both ways).")
        .arg(dateOrderName(order));
}

} // namespace tv
