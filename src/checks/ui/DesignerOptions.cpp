#include "checks/ui/DesignerOptions.h"

#include "platform/prompt/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

namespace tv::checks::ui {

namespace {

constexpr double kPointsPerInch = 72;

struct Paper {
    const char* name;
    QSizeF size; // points, portrait
};
const Paper kPapers[] = {{QT_TRANSLATE_NOOP("tv::checks::ui::ReportOptionsDialog", "Letter"), {612, 792}},
                         {QT_TRANSLATE_NOOP("tv::checks::ui::ReportOptionsDialog", "Legal"), {612, 1008}},
                         {QT_TRANSLATE_NOOP("tv::checks::ui::ReportOptionsDialog", "A4"), {595.276, 841.89}}};
constexpr int kCustom = 3;

QDoubleSpinBox* inchBox(double points, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(3);
    box->setRange(0, 60);
    box->setSingleStep(0.125);
    box->setValue(points / kPointsPerInch);
    return box;
}

QDialogButtonBox* okCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// A value the user left alone keeps its exact points.
double pointsOf(const QDoubleSpinBox* box, double original) {
    const double shown = std::round(original / kPointsPerInch * 1000) / 1000;
    return std::abs(box->value() - shown) < 1e-9 ? original : box->value() * kPointsPerInch;
}

// The least room inside the margins that one check of the template needs: its widest element, and its
// bands' heights with one detail.
QSizeF neededRoom(const report::Report& report) {
    double width = 0;
    double height = 0;
    for (const std::optional<report::Band>* band :
         {&report.titleBand, &report.pageHeader, &report.columnHeader, &report.detail, &report.pageFooter}) {
        if (!*band) {
            continue;
        }
        height += (*band)->height;
        for (const report::Element& e : (*band)->elements) {
            width = std::max(width, e.rect.right());
        }
    }
    return {width, height};
}

QString inches(double points) {
    return QString::number(points / kPointsPerInch, 'f', 3);
}

} // namespace

ReportOptionsDialog::ReportOptionsDialog(const report::Report& report, Prompter& prompter, QWidget* parent)
    : QDialog(parent), original_(report.page), needed_(neededRoom(report)), prompter_(prompter) {
    setWindowTitle(tr("Report Options"));
    auto* form = new QFormLayout;
    title_ = new QLineEdit(report.title, this);
    form->addRow(tr("&Title"), title_);
    paper_ = new QComboBox(this);
    int chosen = kCustom;
    for (int i = 0; i < kCustom; ++i) {
        paper_->addItem(tr(kPapers[i].name));
        if (std::abs(kPapers[i].size.width() - report.page.size.width()) < 0.01 &&
            std::abs(kPapers[i].size.height() - report.page.size.height()) < 0.01) {
            chosen = i;
        }
    }
    paper_->addItem(tr("Custom"));
    form->addRow(tr("&Paper"), paper_);
    size_[0] = inchBox(report.page.size.width(), this);
    size_[1] = inchBox(report.page.size.height(), this);
    form->addRow(tr("Paper &width (in)"), size_[0]);
    form->addRow(tr("Paper &height (in)"), size_[1]);
    orientation_ = new QComboBox(this);
    orientation_->addItems({tr("Portrait"), tr("Landscape")});
    orientation_->setCurrentIndex(report.page.landscape ? 1 : 0);
    form->addRow(tr("&Orientation"), orientation_);
    const QMarginsF& m = report.page.margins;
    const double margins[] = {m.left(), m.top(), m.right(), m.bottom()};
    const char* const labels[] = {QT_TR_NOOP("&Left margin (in)"), QT_TR_NOOP("Top &margin (in)"),
                                  QT_TR_NOOP("&Right margin (in)"), QT_TR_NOOP("&Bottom margin (in)")};
    for (int i = 0; i < 4; ++i) {
        margins_[i] = inchBox(margins[i], this);
        form->addRow(tr(labels[i]), margins_[i]);
    }
    connect(paper_, &QComboBox::currentIndexChanged, this, &ReportOptionsDialog::paperChosen);
    paper_->setCurrentIndex(chosen);
    paperChosen();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

void ReportOptionsDialog::addMicrLineSwitch(bool on) {
    micrLine_ = new QCheckBox(tr("Print the &MICR line (clear it for check stock that has the line printed "
                                 "already)"),
                              this);
    micrLine_->setChecked(on);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, micrLine_);
}

void ReportOptionsDialog::paperChosen() {
    const int i = paper_->currentIndex();
    for (QDoubleSpinBox* box : size_) {
        box->setEnabled(i == kCustom);
    }
    if (i < kCustom) {
        size_[0]->setValue(kPapers[i].size.width() / kPointsPerInch);
        size_[1]->setValue(kPapers[i].size.height() / kPointsPerInch);
    }
}

void ReportOptionsDialog::accept() {
    const report::PageSettings p = page();
    const QSizeF room(p.orientedSize().width() - p.margins.left() - p.margins.right(),
                      p.orientedSize().height() - p.margins.top() - p.margins.bottom());
    // A hundredth of a point forgives the rounding of the boxes' thousandths of an inch.
    if (room.width() + 0.01 < needed_.width() || room.height() + 0.01 < needed_.height() ||
        room.width() <= 0 || room.height() <= 0) {
        prompter_.error(
            tr("The paper is smaller than the template's checks: inside its margins it must be at "
               "least %1 in wide and %2 in high.")
                .arg(inches(needed_.width()), inches(needed_.height())));
        return;
    }
    QDialog::accept();
}

QString ReportOptionsDialog::title() const {
    return title_->text();
}

report::PageSettings ReportOptionsDialog::page() const {
    report::PageSettings p;
    const int i = paper_->currentIndex();
    p.size = i < kCustom ? kPapers[i].size
                         : QSizeF(pointsOf(size_[0], original_.size.width()),
                                  pointsOf(size_[1], original_.size.height()));
    p.landscape = orientation_->currentIndex() == 1;
    const QMarginsF& m = original_.margins;
    p.margins = QMarginsF(pointsOf(margins_[0], m.left()), pointsOf(margins_[1], m.top()),
                          pointsOf(margins_[2], m.right()), pointsOf(margins_[3], m.bottom()));
    return p;
}

ViewOptionsDialog::ViewOptionsDialog(bool showGrid, bool snapToGrid, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("View Options"));
    showGrid_ = new QCheckBox(tr("&Show grid"), this);
    showGrid_->setChecked(showGrid);
    snapToGrid_ = new QCheckBox(tr("S&nap to grid"), this);
    snapToGrid_->setChecked(snapToGrid);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(showGrid_);
    layout->addWidget(snapToGrid_);
    layout->addWidget(okCancel(this));
}

bool ViewOptionsDialog::showGrid() const {
    return showGrid_->isChecked();
}

bool ViewOptionsDialog::snapToGrid() const {
    return snapToGrid_->isChecked();
}

BandPropertiesDialog::BandPropertiesDialog(const QString& name, BandKind kind,
                                           const BandProperties& properties, Prompter& prompter,
                                           QWidget* parent)
    : QDialog(parent), original_(properties), prompter_(prompter) {
    setWindowTitle(name);
    auto* form = new QFormLayout;
    height_ = inchBox(properties.height, this);
    form->addRow(tr("&Height (in)"), height_);
    if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter) {
        expression_ = new QLineEdit(properties.expression, this);
        form->addRow(tr("&Group expression"), expression_);
    }
    if (kind == BandKind::PageHeader || kind == BandKind::PageFooter) {
        firstPage_ = new QCheckBox(tr("Print on the &first page"), this);
        firstPage_->setChecked(properties.onFirstPage);
        lastPage_ = new QCheckBox(tr("Print on the &last page"), this);
        lastPage_->setChecked(properties.onLastPage);
        form->addRow(firstPage_);
        form->addRow(lastPage_);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

BandProperties BandPropertiesDialog::properties() const {
    BandProperties p = original_;
    p.height = pointsOf(height_, original_.height);
    if (expression_) {
        p.expression = expression_->text().trimmed();
    }
    if (firstPage_) {
        p.onFirstPage = firstPage_->isChecked();
        p.onLastPage = lastPage_->isChecked();
    }
    return p;
}

void BandPropertiesDialog::accept() {
    if (expression_ && expression_->text().trimmed().isEmpty()) {
        prompter_.error(BandDialog::tr("A group band needs the expression whose change starts a new group."));
        return;
    }
    QDialog::accept();
}

BandDialog::BandDialog(const report::Report& report, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter) {
    setWindowTitle(tr("Add New Band"));
    kind_ = new QComboBox(this);
    for (int k = 0; k <= int(BandKind::PageFooter); ++k) {
        const BandRef ref{BandKind(k)};
        const bool group = ref.kind == BandKind::GroupHeader || ref.kind == BandKind::GroupFooter;
        if (group || !findBand(report, ref)) {
            kind_->addItem(group
                               ? (ref.kind == BandKind::GroupHeader ? tr("Group Header") : tr("Group Footer"))
                               : bandName(report, ref),
                           k);
        }
    }
    kind_->setCurrentIndex(std::max(0, kind_->findData(int(BandKind::Detail))));
    expression_ = new QLineEdit(this);
    auto* form = new QFormLayout;
    form->addRow(tr("&Band"), kind_);
    form->addRow(tr("&Group expression"), expression_);
    const auto enable = [this] {
        expression_->setEnabled(kind() == BandKind::GroupHeader || kind() == BandKind::GroupFooter);
    };
    connect(kind_, &QComboBox::currentIndexChanged, this, enable);
    enable();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

BandKind BandDialog::kind() const {
    return BandKind(kind_->currentData().toInt());
}

QString BandDialog::expression() const {
    return expression_->text().trimmed();
}

void BandDialog::accept() {
    if (expression_->isEnabled() && expression().isEmpty()) {
        prompter_.error(tr("A group band needs the expression whose change starts a new group."));
        return;
    }
    QDialog::accept();
}

} // namespace tv::checks::ui
