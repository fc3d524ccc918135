#include "checks/ShippedTemplates.h"

#include "checks/MicrFont.h"
#include "checks/MicrLine.h"
#include "checks/TemplateStore.h"
#include "platform/db/Statement.h"

namespace tv::checks {

namespace {

using report::Element;
using report::ElementKind;

constexpr double kInch = 72;

// Five lines, the place of the row filter, then two lines: Print Checks' data contract.
const QString kDataSql = QStringLiteral(
    "SELECT Register.RegisterID, Register.CheckNo, Register.TransDate, Register.Amount, Register.Note1,\n"
    "Payee.Payee, Payee.Payee2, Payee.Payee3, Payee.Payee4, Memo.Memo, File.FileName\n"
    "FROM Register LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID)\n"
    "LEFT OUTER JOIN Memo ON (Memo.MemoID = Register.MemoID)\n"
    "LEFT OUTER JOIN File ON (File.FileID = Register.FileID)\n"
    "GROUP BY Register.RegisterID\n"
    "ORDER BY Register.CheckNo");

QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("Sans Serif"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

Element make(ElementKind kind, const QString& name, const QString& text, QRectF rect, double points,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
    Element e;
    e.kind = kind;
    e.name = name;
    e.text = text;
    e.rect = rect;
    e.font = font(points, bold);
    e.align = align;
    return e;
}

Element field(const QString& name, QRectF rect, double points = 10,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
    return make(ElementKind::DataField, name, name, rect, points, align, bold);
}

Element label(const QString& name, const QString& text, QRectF rect, double points = 7,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    return make(ElementKind::Label, name, text, rect, points, align);
}

Element line(const QString& name, QPointF from, QPointF to) {
    Element e;
    e.kind = ElementKind::Line;
    e.name = name;
    e.rect = QRectF(from, to);
    return e;
}

// The check itself, 8.5 by 3.5 inches, from `top` in its band. Nothing but the MICR line prints in its
// bottom 5/8 inch, the band the bank's reader keeps clear.
std::vector<Element> checkFace(double top, double width, const QString& suffix) {
    const auto at = [top](double x, double y, double w, double h) { return QRectF(x, top + y, w, h); };
    const double right = width - 0.25 * kInch;
    std::vector<Element> e{
        field(kHolderName, at(36, 18, 260, 14), 10, Qt::AlignLeft | Qt::AlignVCenter, true),
        field(kHolderAddress1, at(36, 32, 260, 11), 8),
        field(kHolderAddress2, at(36, 43, 260, 11), 8),
        field(kBankName, at(300, 18, 150, 14), 8, Qt::AlignHCenter | Qt::AlignVCenter),
        field(QStringLiteral("CheckNo"), at(right - 90, 18, 90, 14), 10, Qt::AlignRight | Qt::AlignVCenter,
              true),
        field(kRoutingFraction, at(right - 90, 32, 90, 10), 7, Qt::AlignRight | Qt::AlignVCenter),
        label(QStringLiteral("DateLabel"), QStringLiteral("DATE"), at(right - 170, 50, 30, 14)),
        field(QStringLiteral("TransDate"), at(right - 136, 50, 136, 14)),
        label(QStringLiteral("PayLabel"), QStringLiteral("PAY TO THE\nORDER OF"), at(36, 84, 60, 22)),
        field(QStringLiteral("Payee"), at(100, 88, right - 240, 14)),
        make(ElementKind::Expression, QStringLiteral("Figures"), QStringLiteral("'**' + AmountInCurrency"),
             at(right - 128, 88, 128, 14), 10, Qt::AlignRight | Qt::AlignVCenter, true),
        field(QStringLiteral("AmountInWords"), at(36, 118, right - 36 - 52, 14), 9),
        label(QStringLiteral("DollarsLabel"), QStringLiteral("DOLLARS"), at(right - 48, 118, 48, 14), 7,
              Qt::AlignRight | Qt::AlignVCenter),
        field(QStringLiteral("Payee2"), at(72, 138, 260, 11), 9),
        field(QStringLiteral("Payee3"), at(72, 149, 260, 11), 9),
        field(QStringLiteral("Payee4"), at(72, 160, 260, 11), 9),
        label(QStringLiteral("MemoLabel"), QStringLiteral("MEMO"), at(36, 176, 30, 12)),
        field(QStringLiteral("Memo"), at(68, 176, 220, 12), 9),
        line(QStringLiteral("SignatureLine"), QPointF(right - 200, top + 186), QPointF(right, top + 186)),
        label(QStringLiteral("SignatureLabel"), QStringLiteral("AUTHORIZED SIGNATURE"),
              at(right - 200, 188, 200, 10), 6, Qt::AlignHCenter | Qt::AlignTop),
    };
    for (Element& x : e) {
        x.name += suffix;
    }
    return e;
}

// The bank's line in E-13B over the check's clear band, which it lays out from the band's right edge
// and bottom: the numbers are the checkbook file's.
Element micrLine(double checkBottom, double width, const QString& expression) {
    const double band = kMicrClearBandInches * kInch;
    Element e =
        make(ElementKind::Expression, QStringLiteral("MicrLine"), expression,
             QRectF(0, checkBottom - band, width, band), kMicrPointSize, Qt::AlignRight | Qt::AlignBottom);
    e.font = micrFont();
    return e;
}

std::vector<Element> stub(double top, const QString& suffix) {
    const auto at = [top](double x, double y, double w, double h) { return QRectF(x, top + y, w, h); };
    std::vector<Element> e{
        field(QStringLiteral("FileName"), at(36, 24, 260, 14), 10, Qt::AlignLeft | Qt::AlignVCenter, true),
        field(QStringLiteral("CheckNo"), at(486, 24, 90, 14), 10, Qt::AlignRight | Qt::AlignVCenter, true),
        field(QStringLiteral("TransDate"), at(36, 48, 136, 14)),
        field(QStringLiteral("Payee"), at(36, 66, 300, 14)),
        field(QStringLiteral("AmountInCurrency"), at(426, 66, 150, 14), 10,
              Qt::AlignRight | Qt::AlignVCenter),
        field(QStringLiteral("Memo"), at(36, 84, 300, 12), 9),
        field(QStringLiteral("Note1"), at(36, 100, 300, 12), 9),
    };
    for (Element& x : e) {
        x.name += suffix;
    }
    return e;
}

CheckTemplate withDetail(double height, std::vector<Element> elements) {
    CheckTemplate t;
    t.datasets.push_back({kDataDataset, kDataSql, {{kAmountInWords, 255}, {kAmountInCurrency, 30}}});
    t.report.title = QStringLiteral("Check");
    t.report.page.margins = QMarginsF(0, 0, 0, 0);
    report::Band detail;
    detail.height = height;
    detail.elements = std::move(elements);
    t.report.detail = detail;
    return t;
}

CheckTemplate business() {
    auto e = checkFace(0, 8.5 * kInch, QString());
    e.push_back(micrLine(3.5 * kInch, 8.5 * kInch, kBusinessMicrExpression));
    return withDetail(3.5 * kInch, std::move(e));
}

// A wallet-size check at the top of its page, beside a stub of what it paid.
CheckTemplate personal() {
    auto e = checkFace(0, 8.5 * kInch, QString());
    e.push_back(micrLine(3.5 * kInch, 8.5 * kInch, kPersonalMicrExpression));
    auto s = stub(3.5 * kInch, QStringLiteral("Stub"));
    e.insert(e.end(), s.begin(), s.end());
    return withDetail(11 * kInch - 1, std::move(e));
}

// The check on top, two vouchers below it for the payee and the books.
CheckTemplate voucher() {
    auto e = checkFace(0, 8.5 * kInch, QString());
    e.push_back(micrLine(3.5 * kInch, 8.5 * kInch, kBusinessMicrExpression));
    for (int i = 1; i <= 2; ++i) {
        auto s = stub(3.5 * kInch * i, QStringLiteral("Voucher%1").arg(i));
        e.insert(e.end(), s.begin(), s.end());
    }
    return withDetail(10.5 * kInch, std::move(e));
}

} // namespace

std::vector<ShippedTemplate> shippedTemplates() {
    return {{kDefaultTemplateName, business()},
            {QStringLiteral("Personal 1 Per Pg with Stub"), personal()},
            {QStringLiteral("Voucher 1 Per Pg Laser"), voucher()}};
}

void shipTemplates(db::Database& db) {
    TemplateStore store(db);
    // Runs at every start: names only, no template is read.
    const QStringList present = store.names(TemplateTable::Shipped);
    // A folder that never had them gets them as the user's own templates too, ready to print with.
    const bool firstTime = present.isEmpty() && store.names(TemplateTable::Check).isEmpty();
    for (const ShippedTemplate& s : shippedTemplates()) {
        if (!present.contains(s.name, Qt::CaseInsensitive)) {
            store.ship(s.name, templateToStream(s.tmpl));
        } else {
            store.reship(s.name, templateToStream(s.tmpl));
        }
        if (firstTime) {
            store.add(s.name, templateToStream(s.tmpl));
        }
    }
}

} // namespace tv::checks
