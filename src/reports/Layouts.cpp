/*
 * Builds report layouts as Report values made of bands of positioned elements. A title band and a
 * page footer frame every layout. Groups add header and footer bands, a detail band prints each
 * row, and the register also gets column headings and a summary. An element's text is either a
 * fixed label or an expression the report engine evaluates. beforePrint hooks then rework the
 * evaluated text: they format money, pack lines, mark continued group names and shade alternate
 * rows. makeLayout chooses the builder from the layout and a level of 0, 1 or 2, where each higher
 * level adds more elements.
 */
#include "reports/Layouts.h"

#include "ledger/Money.h"

#include <QCoreApplication>
#include <QLocale>
#include <memory>

#ifndef TV_HOMEPAGE
// When the build defines no home page, the text is empty and pageFooter leaves that label out.
#define TV_HOMEPAGE ""
#endif

namespace tv::reports {

using report::Band;
using report::BandState;
using report::Element;
using report::ElementKind;
using report::ElementState;
using report::Group;
using report::Report;

namespace {

// Every x position and width is in these units, 72 to the inch. For example, a 150-wide money cell
// placed at 390 ends at the right edge, 540.
constexpr double kWidth = 540; // 7.5 inches between half-inch margins
// The height of one text line, used by most cells and detail rows.
constexpr double kLine = 12;
constexpr double kLineTop = 1.5; // a stretching text's first line on a level with its centred neighbours
// The grey that alternateShading gives every second row.
const QColor kShade(240, 240, 240);

// Looks up at run time the texts marked with QT_TRANSLATE_NOOP in the ReportLayouts context.
QString tr(const char* text) {
    return QCoreApplication::translate("ReportLayouts", text);
}

// Every text starts at 8 points; callers enlarge or shrink the font afterwards.
QFont small(bool bold = false) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(8);
    f.setBold(bold);
    return f;
}

Element text(ElementKind kind, const QString& content, QRectF rect, Qt::Alignment align = Qt::AlignLeft,
             bool bold = false) {
    Element e;
    e.kind = kind;
    e.text = content;
    e.rect = rect;
    e.font = small(bold);
    // Vertical centring is always added. packedLines replaces it with top alignment.
    e.align = align | Qt::AlignVCenter;
    return e;
}

Element label(const QString& content, QRectF rect, Qt::Alignment align = Qt::AlignLeft, bool bold = false) {
    return text(ElementKind::Label, content, rect, align, bold);
}

Element expr(const QString& expression, QRectF rect, Qt::Alignment align = Qt::AlignLeft, bool bold = false) {
    return text(ElementKind::Expression, expression, rect, align, bold);
}

// asMoney reformats the engine's plain value, then prefix goes in front. For example, prefix
// "Total:  " prints "Total:  " followed by the formatted amount.
Element money(const QString& expression, QRectF rect, bool bold = false, const QString& prefix = {}) {
    Element e = expr(expression, rect, Qt::AlignRight, bold);
    e.beforePrint = [prefix](ElementState& s) { s.text = prefix + asMoney(s.text); };
    return e;
}

Element line(double y, double x0 = 0, double x1 = kWidth) {
    Element e;
    e.kind = ElementKind::Line;
    // A line is a zero-height rectangle at y from x0 to x1, the full width by default.
    e.rect = QRectF(x0, y, x1 - x0, 0);
    return e;
}

// White, then light grey, row after row.
std::function<void(BandState&)> alternateShading() {
    // Each call makes a new counter shared by the copies of its hook, so each band counts on its
    // own. Rows 0, 2, 4 are white and rows 1, 3 are grey.
    auto counter = std::make_shared<int>(0);
    return [counter](BandState& s) { s.fill = (*counter)++ % 2 == 0 ? QColor(Qt::white) : kShade; };
}

// With a heading and two lines: the heading sits at 0, a rule at 20, the lines at 24 and 36, and
// the height is 48 + 8 = 56. With no heading, the first line is bold, 11 points and 16 high, so
// two lines give 16 + 12 + 8 = 36.
Band titleBand(const QStringList& lines, const QString& heading = {}) {
    Band b;
    double y = 0;
    if (!heading.isEmpty()) {
        b.elements.push_back(label(heading, QRectF(0, y, kWidth, 18), Qt::AlignLeft, true));
        b.elements.back().font.setPointSizeF(12);
        y += 20;
        b.elements.push_back(line(y));
        y += 4;
    }
    for (int i = 0; i < lines.size(); ++i) {
        Element e = label(lines[i], QRectF(0, y, kWidth, kLine), Qt::AlignLeft, i == 0 && heading.isEmpty());
        if (i == 0 && heading.isEmpty()) {
            e.font.setPointSizeF(11);
            e.rect.setHeight(16);
        }
        y += e.rect.height();
        b.elements.push_back(e);
    }
    b.height = y + 8;
    return b;
}

Band pageFooter() {
    Band b;
    b.height = 14;
    // The band is marked onLastPage. It holds the version at the left, the home page at the right
    // when there is one, and the page number in the middle.
    b.onLastPage = true;
    b.elements.push_back(label(QStringLiteral("Tessavorn " TV_VERSION), QRectF(0, 2, 150, 10)));
    const QString homePage = QStringLiteral(TV_HOMEPAGE);
    if (!homePage.isEmpty()) {
        b.elements.push_back(label(homePage, QRectF(kWidth - 200, 2, 200, 10), Qt::AlignRight));
    }
    Element page = expr(QStringLiteral("PAGENUMBER"), QRectF(170, 2, 200, 10), Qt::AlignHCenter);
    page.beforePrint = [](ElementState& s) {
        // The PAGENUMBER value fills %1, and %2 gets report::kPageCountMark in place of a number.
        s.text = tr(QT_TRANSLATE_NOOP("ReportLayouts", "Page: %1 of %2")).arg(s.text, report::kPageCountMark);
    };
    b.elements.push_back(page);
    // Applied after every element is added, so the home page label shrinks too.
    for (Element& e : b.elements) {
        e.font.setPointSizeF(7);
    }
    return b;
}

Report frame(const LayoutTexts& texts) {
    Report r;
    r.title = texts.title;
    // The common frame of the category and payee layouts. The register builds its own title band,
    // with a heading.
    r.titleBand = titleBand(texts.lines);
    r.pageFooter = pageFooter();
    return r;
}

// A group's name printed again at the top of a page says so; an address under it is not repeated.
Element continuedName(Element e) {
    // The earlier hook runs first, so money or packed text is finished before it is cut to its
    // first line. For example, "Rent\nsecond line" continued prints "Rent (continued)".
    e.beforePrint = [hook = std::move(e.beforePrint)](ElementState& s) {
        if (hook) {
            hook(s);
        }
        if (s.continued) {
            s.text =
                tr(QT_TRANSLATE_NOOP("ReportLayouts", "%1 (continued)")).arg(s.text.section(u'\n', 0, 0));
        }
    };
    return e;
}

// A group named in its header, and named again on each page it runs on to.
Group namedGroup(const QString& expression, std::optional<Band> header, std::optional<Band> footer) {
    Group g{expression, std::move(header), std::move(footer)};
    // repeatHeader prints the header again on each page the group runs on to; continuedName marks
    // those copies.
    g.repeatHeader = true;
    return g;
}

// The direction group: "Income" or "Expenses" over the rows, `footer` under them.
Group directionGroup(Band header, Band footer) {
    Element name = continuedName(expr(QStringLiteral("IF(Expense, 'Expenses', 'Income')"),
                                      QRectF(0, 0, 300, 14), Qt::AlignLeft, true));
    // The name goes before the caller's header elements, and the header is made at least 16 high
    // to hold it. The group breaks on Expense.
    header.elements.insert(header.elements.begin(), name);
    header.height = std::max(header.height, 16.0);
    return namedGroup(QStringLiteral("Expense"), header, footer);
}

} // namespace

QString asMoney(const QString& plain) {
    // The engine's text, such as "-12.50", is parsed in the C locale and shown in the default
    // locale's currency format. Text that does not parse is returned unchanged.
    const auto amount = Money::fromText(plain.trimmed(), QLocale::c());
    return amount ? amount->toCurrency(QLocale()) : plain;
}

namespace {

// Joins lines separated by '|' without the empty ones, so an address or notes leave no gap; the band
// grows by the lines there are, and an empty one takes no room.
Element packedLines(const QStringList& fields, QRectF rect, bool bold = false) {
    // Example: Payee, Payee2, Payee3 become Payee + '|' + Payee2 + '|' + Payee3. With Payee2
    // blank, "Name||Town" prints as two lines.
    Element e = expr(fields.join(QStringLiteral(" + '|' + ")), rect, Qt::AlignLeft, bold);
    e.align = Qt::AlignLeft | Qt::AlignTop;
    e.wordWrap = true;
    e.autoStretch = true;
    e.beforePrint = [](ElementState& s) {
        QStringList lines = s.text.split(QLatin1Char('|'));
        lines.removeIf([](const QString& l) { return l.trimmed().isEmpty(); });
        s.text = lines.join(QLatin1Char('\n'));
    };
    return e;
}

// Category and subcategory: `list` names the field and the texts.
Report byCategory(const QString& list, int level, const LayoutTexts& texts) {
    // Income and expenses are the outer group. Level 0 prints one row per record of the field and
    // its amount. Levels 1 and 2 group by the field, print payee and amount rows with a total per
    // group, and level 2 adds the date.
    Report r = frame(texts);
    Band footer;
    footer.height = 20;
    footer.elements = {line(2, 300),
                       expr(QStringLiteral("IF(Expense, 'Expenses', 'Income') + ' Total:'"),
                            QRectF(150, 5, 230, kLine), Qt::AlignRight, true),
                       money(QStringLiteral("SUM(Amount)"), QRectF(390, 5, 150, kLine), true)};
    r.groups.push_back(directionGroup(Band{}, footer));
    Band detail;
    detail.height = kLine;
    // Level 0 stops here, with no inner group.
    if (level == 0) {
        detail.elements = {expr(list, QRectF(20, 0, 360, kLine)),
                           money(QStringLiteral("Amount"), QRectF(390, 0, 150, kLine))};
        r.detail = detail;
        return r;
    }
    Band header;
    header.height = 16;
    header.elements = {continuedName(expr(list, QRectF(10, 0, 400, kLine), Qt::AlignLeft, true)),
                       line(14, 10)};
    Band listFooter;
    listFooter.height = 18;
    listFooter.elements = {
        line(2, 300),
        expr(list + QStringLiteral(" + ' Total:'"), QRectF(150, 4, 230, kLine), Qt::AlignRight, true),
        money(QStringLiteral("SUM(Amount)"), QRectF(390, 4, 150, kLine), true)};
    r.groups.push_back(namedGroup(list, header, listFooter));
    detail.elements = {expr(QStringLiteral("Payee"), QRectF(30, 0, 220, kLine)),
                       money(QStringLiteral("Amount"), QRectF(390, 0, 150, kLine))};
    if (level == 2) {
        detail.elements.push_back(expr(QStringLiteral("TransDate"), QRectF(260, 0, 100, kLine)));
    }
    r.detail = detail;
    return r;
}

// Payee and memo: `list` names the field, `extras` its three address or description fields.
Report byPayee(const QString& list, const QStringList& extras, int level, const LayoutTexts& texts) {
    // Level 0 prints only the per-name sums, one shaded line each in the name group's footer, over
    // an empty detail band. Levels 1 and 2 add a header with the name, dated rows and a total per
    // name. Level 2 packs the address or description lines and the notes.
    Report r = frame(texts);
    Band header;
    // At levels 1 and 2 the header is 30 high, to hold the column captions at 17 under the rule at
    // 16.
    header.height = level == 0 ? 18 : 30;
    header.elements.push_back(line(16));
    if (level > 0) {
        header.elements.push_back(
            label(tr(list == QLatin1String("Payee") ? QT_TRANSLATE_NOOP("ReportLayouts", "Payee")
                                                    : QT_TRANSLATE_NOOP("ReportLayouts", "Memo")),
                  QRectF(10, 17, 200, kLine), Qt::AlignLeft, true));
        header.elements.push_back(label(tr(QT_TRANSLATE_NOOP("ReportLayouts", "Date")),
                                        QRectF(260, 17, 100, kLine), Qt::AlignLeft, true));
        header.elements.push_back(label(tr(QT_TRANSLATE_NOOP("ReportLayouts", "Amount")),
                                        QRectF(390, 17, 150, kLine), Qt::AlignRight, true));
    }
    Band footer;
    footer.height = level == 0 ? 18 : 22;
    footer.elements.push_back(line(2, 300));
    if (level == 0) {
        footer.elements.push_back(money(QStringLiteral("SUM(Amount)"), QRectF(240, 5, 300, kLine), true,
                                        tr(QT_TRANSLATE_NOOP("ReportLayouts", "Total:  "))));
    } else {
        // A second rule, 3 below the first, sits over the direction total at levels 1 and 2.
        footer.elements.push_back(line(5, 300));
        footer.elements.push_back(expr(QStringLiteral("IF(Expense, 'Expense Total:', 'Income Total:')"),
                                       QRectF(150, 8, 230, kLine), Qt::AlignRight, true));
        footer.elements.push_back(money(QStringLiteral("SUM(Amount)"), QRectF(390, 8, 150, kLine), true));
    }
    r.groups.push_back(directionGroup(header, footer));

    Group byName = namedGroup(list, std::nullopt, std::nullopt);
    Band nameFooter;
    nameFooter.height = kLine;
    if (level == 0) {
        nameFooter.elements = {expr(list, QRectF(10, 0, 370, kLine)),
                               money(QStringLiteral("SUM(Amount)"), QRectF(390, 0, 150, kLine))};
        nameFooter.beforePrint = alternateShading();
        r.detail = Band{};
    } else {
        Band nameHeader;
        nameHeader.height = 15;
        nameHeader.elements = {continuedName(
            level == 1 ? expr(list, QRectF(10, 0, 370, kLine), Qt::AlignLeft, true)
                       : packedLines(QStringList{list} + extras, QRectF(10, kLineTop, 370, kLine), true))};
        // The rule sits at height − 2, which is 13, and is marked fromBottom because the packed
        // name above can stretch the header.
        nameHeader.elements.push_back(line(nameHeader.height - 2, 10));
        nameHeader.elements.back().fromBottom = true;
        byName.header = nameHeader;
        nameFooter.height = 16;
        // The translated "Total:" goes inside a single-quoted literal of the expression, so each '
        // in it is doubled. Payee + ' ' + 'Total:' prints "Name Total:".
        nameFooter.elements = {expr(list + QStringLiteral(" + ' ' + '") +
                                        tr(QT_TRANSLATE_NOOP("ReportLayouts", "Total:"))
                                            .replace(QLatin1Char('\''), QStringLiteral("''")) +
                                        QStringLiteral("'"),
                                    QRectF(150, 2, 230, kLine), Qt::AlignRight, true),
                               money(QStringLiteral("SUM(Amount)"), QRectF(390, 2, 150, kLine), true)};
        Band detail;
        detail.height = kLine; // notes, when a row has them, stretch it a line each
        detail.elements = {expr(QStringLiteral("TransDate"), QRectF(260, 0, 100, kLine)),
                           money(QStringLiteral("Amount"), QRectF(390, 0, 150, kLine))};
        if (level == 2) {
            detail.elements.push_back(
                packedLines({QStringLiteral("Note1"), QStringLiteral("Note2"), QStringLiteral("Note3")},
                            QRectF(30, kLineTop, 220, kLine - kLineTop)));
        }
        detail.beforePrint = alternateShading();
        r.detail = detail;
    }
    byName.footer = nameFooter;
    r.groups.push_back(byName);
    return r;
}

// heading is an untranslated source text, or null for the note column, whose heading comes from
// texts.noteHeading. Cells take width − 2, leaving a gap of 2.
struct RegisterColumn {
    const char* heading;
    QString expression;
    double width;
    Qt::Alignment align;
    bool isMoney;
};

std::vector<RegisterColumn> registerColumns(const LayoutTexts& texts) {
    // A check prints its number, a void prints "Void" and the number, and any other pay type
    // prints its name.
    const QString payType = QStringLiteral(
        "IF(PayType = 'Check', CheckNo, IF(PayType = 'Void', PayType + ' ' + CheckNo, PayType))");
    return {
        {QT_TRANSLATE_NOOP("ReportLayouts", "Date"), QStringLiteral("TransDate"), 46, Qt::AlignHCenter,
         false},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Pay Type"), payType, 48, Qt::AlignLeft, false},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Payee"), QStringLiteral("Payee"), 72, Qt::AlignLeft, false},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Memo"), QStringLiteral("Memo"), 64, Qt::AlignLeft, false},
        {nullptr, texts.noteField, 58, Qt::AlignLeft, false},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Income"), QStringLiteral("IncomeCalc"), 46, Qt::AlignRight,
         true},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Expense"), QStringLiteral("ExpenseCalc"), 46, Qt::AlignRight,
         true},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Actual"), QStringLiteral("Balance"), 50, Qt::AlignRight, true},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Bank"), QStringLiteral("Bank"), 50, Qt::AlignRight, true},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Cleared"), QStringLiteral("ClearDate"), 46, Qt::AlignHCenter,
         false},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Tax"), QStringLiteral("Tax"), 14, Qt::AlignHCenter, false}};
}

Report checkbookRegister(const LayoutTexts& texts) {
    Report r;
    r.title = texts.title;
    Band title = titleBand(texts.lines, tr(QT_TRANSLATE_NOOP("ReportLayouts", "Checkbook Register Report")));
    Band detail;
    detail.height = 10;
    // The headings head every page, under the title lines on the first.
    Band headings;
    double x = 0;
    // Columns are laid left to right from x 0, and their widths add up to 540, the full width.
    for (const RegisterColumn& c : registerColumns(texts)) {
        const QString heading = c.heading ? tr(c.heading) : texts.noteHeading;
        Element h = label(heading, QRectF(x, 0, c.width - 2, 10), c.align, true);
        h.font.setPointSizeF(6.5);
        headings.elements.push_back(h);
        Element cell = c.isMoney ? money(c.expression, QRectF(x, 0, c.width - 2, 10))
                                 : expr(c.expression, QRectF(x, 0, c.width - 2, 10), c.align);
        // The Tax column draws a 7-by-7 check box, 3 in from its left, instead of text.
        if (c.expression == QLatin1String("Tax")) {
            cell.kind = ElementKind::CheckBox;
            cell.rect = QRectF(x + 3, 2, 7, 7);
        }
        cell.font.setPointSizeF(6.5);
        detail.elements.push_back(cell);
        x += c.width;
    }
    headings.elements.push_back(line(11));
    headings.height = 14;
    detail.beforePrint = alternateShading();
    r.titleBand = title;
    r.columnHeader = headings;
    r.detail = detail;
    Band summary;
    // Three caption and value lines at y 6, 18 and 30, under a rule at 2; the last ends at 42,
    // inside a height of 3 × 12 + 8 = 44.
    summary.height = 3 * kLine + 8;
    summary.elements.push_back(line(2));
    const std::pair<const char*, QString> pairs[] = {
        {QT_TRANSLATE_NOOP("ReportLayouts", "Beginning Balance: "), texts.beginning},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Actual Amount:"), texts.actual},
        {QT_TRANSLATE_NOOP("ReportLayouts", "Bank Amount:"), texts.bank}};
    double y = 6;
    for (const auto& [caption, value] : pairs) {
        summary.elements.push_back(label(tr(caption), QRectF(250, y, 180, kLine), Qt::AlignRight, true));
        summary.elements.push_back(label(value, QRectF(430, y, 110, kLine), Qt::AlignRight));
        y += kLine;
    }
    r.summary = summary;
    r.pageFooter = pageFooter();
    return r;
}

} // namespace

Report makeLayout(Layout layout, const LayoutTexts& texts) {
    const QStringList payeeLines{QStringLiteral("Payee2"), QStringLiteral("Payee3"),
                                 QStringLiteral("Payee4")};
    const QStringList memoLines{QStringLiteral("Description1"), QStringLiteral("Description2"),
                                QStringLiteral("Description3")};
    // The enum value modulo 3 gives the level the builders read.
    const int level = int(layout) % 3;
    switch (layout) {
    case Layout::CategoryTotals:
    case Layout::CategorySummary:
    case Layout::CategoryDetail:
        return byCategory(QStringLiteral("Category"), level, texts);
    case Layout::SubcategoryTotals:
    case Layout::SubcategorySummary:
    case Layout::SubcategoryDetail:
        return byCategory(QStringLiteral("Subcategory"), level, texts);
    case Layout::PayeeTotals:
    case Layout::PayeeSummary:
    case Layout::PayeeDetail:
        return byPayee(QStringLiteral("Payee"), payeeLines, level, texts);
    case Layout::MemoTotals:
    case Layout::MemoSummary:
    case Layout::MemoDetail:
        return byPayee(QStringLiteral("Memo"), memoLines, level, texts);
    case Layout::Register:
        break;
    }
    // Register, and any value no case names, ends here in the checkbook register.
    return checkbookRegister(texts);
}

} // namespace tv::reports
