#pragma once

#include "checks/CheckPrinting.h"
#include "platform/report/Document.h"

#include <QCoreApplication>
#include <QPointF>

namespace tv::checks {

// How far a printer's checks are moved on the sheet, in hundredths of an inch: right and down.
struct Alignment {
    static constexpr int kLimit = 50;
    int across = 0;
    int down = 0;

    QPointF points() const { return {across * 0.72, down * 0.72}; }
    bool operator==(const Alignment&) const = default;
};

// Moves everything printed on every page.
void shiftDocument(report::Document& doc, QPointF by);

// The checks as they print: a blank title reads "Check", the first check takes place `startPosition`
// (from 1) of the first sheet, and the printer's alignment moves the whole sheet. Throws ReportError
// for a field the template names that its rows lack.
report::Document checkDocument(const CheckTemplate& tmpl, const report::DataTable& rows, int startPosition,
                               const Alignment& alignment);

// One sheet for plain paper: the template's check places outlined, its fields with sample text, and a
// ruler in hundredths of an inch along the paper's top and left edges, which does not move. Runs the
// template's query for no check, so a query that cannot run says so as printing would.
report::Document alignmentPage(db::Database& db, const CheckTemplate& tmpl, const WordsSettings& words,
                               const Alignment& alignment, db::QueryWatch& watch);

} // namespace tv::checks
