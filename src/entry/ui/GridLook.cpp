/*
 * Prepares a table view as a read-only list with single-row selection and no row header, and takes
 * its fonts and colours from the settings store.
 */
#include "entry/ui/GridLook.h"

#include "ledger/SettingsStore.h"

#include <QHeaderView>
#include <QTableView>

namespace tv::ui {

void setUpListGrid(QTableView* grid, const SettingsStore& settings) {
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    // Both fonts are read at the grid's vertical logical DPI.
    const int dpi = grid->logicalDpiY();
    grid->setFont(settings.ReadSettingFont(QStringLiteral("Main Grid Font"), dpi, dpi).toQFont());
    QFont title = settings.ReadSettingFont(QStringLiteral("Main Grid Title Font"), dpi, dpi).toQFont();
    // The header keeps its own face but takes the grid font's point size.
    title.setPointSize(grid->font().pointSize());
    grid->horizontalHeader()->setFont(title);
    // Rows are six pixels taller than the grid font's line height.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 6);
    const QString section = QStringLiteral("Main Grid Color");
    QString alternate =
        settings.ReadSettingString(section, QStringLiteral("Alternate"), QStringLiteral("clCream"));
    // The stored alternate text becomes the fallback for the alternate colour read below, and
    // "clDefault" in any case is first replaced by a fixed value.
    if (alternate.compare(QLatin1String("clDefault"), Qt::CaseInsensitive) == 0) {
        alternate = QStringLiteral("$00F0FBFF");
    }
    QPalette p = grid->palette();
    p.setColor(QPalette::Base,
               settings.ReadSettingColor(section, QStringLiteral("Color"), QStringLiteral("clWhite")));
    p.setColor(QPalette::AlternateBase,
               settings.ReadSettingColor(section, QStringLiteral("Alternate"), alternate));
    p.setColor(QPalette::Highlight,
               settings.ReadSettingColor(section, QStringLiteral("Focus"), QStringLiteral("clWhite")));
    // Text stays black in both plain and highlighted rows, whatever the configured focus colour
    // is.
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::HighlightedText, Qt::black);
    grid->setPalette(p);
    grid->setAlternatingRowColors(true);
}

} // namespace tv::ui
