/*
 * Builds the property form of one report element, whose rows depend on the element's kind, and
 * turns the edited form back into an element. original_ stays as given and decides which rows
 * exist. edited_ takes the font, colour and image as soon as their own dialogs return. element()
 * starts from edited_ and lays over it what the widgets show. accept() checks the size, the name
 * through the nameFree_ callback, and the field or expression before it closes. Positions are
 * points in the element and inches in the boxes, at 72 points per inch; shown_ keeps what each box
 * first showed, so a value left alone keeps its exact points.
 */
#include "checks/ui/ElementDialog.h"

#include "checks/DesignerModel.h"
#include "platform/prompt/Prompter.h"
#include "platform/report/Expression.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFontDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

namespace tv::checks::ui {

using report::ElementKind;

namespace {

// Element rectangles are in points and the boxes in inches; for example, 144 points shows as
// 2.000.
constexpr double kPointsPerInch = 72;
// Indexed by the row of align_, so this order must match the items added to it: 0 left, 1 centre,
// 2 right.
const Qt::Alignment kAligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};

} // namespace

// original_ and edited_ start as the same element; only edited_ changes before element() is
// called.
ElementDialog::ElementDialog(const report::Element& element, const QStringList& fields, Prompter& prompter,
                             std::function<bool(const QString&)> nameFree, QWidget* parent)
    : QDialog(parent), original_(element), edited_(element), fields_(fields), prompter_(prompter),
      nameFree_(std::move(nameFree)) {
    setWindowTitle(tr("Element Properties"));
    auto* form = new QFormLayout;
    name_ = new QLineEdit(element.name, this);
    form->addRow(tr("&Name"), name_);
    // Only data fields and expressions get the kind switch and the field box. Otherwise source_
    // and field_ stay null, and element() and accept() test field_ to tell the cases apart.
    if (element.kind == ElementKind::DataField || element.kind == ElementKind::Expression) {
        source_ = new QComboBox(this);
        source_->addItems({tr("Data Field"), tr("Expression")});
        source_->setCurrentIndex(element.kind == ElementKind::Expression ? 1 : 0);
        form->addRow(tr("&Kind"), source_);
        field_ = new QComboBox(this);
        // Editable, so an expression that is not in the list can be typed; setCurrentText shows
        // element.text even when it names no listed field.
        field_->setEditable(true);
        field_->addItems(fields);
        field_->setCurrentText(element.text);
        form->addRow(tr("&Field or expression"), field_);
    }
    buildKindPart(form);
    buildPlacement(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &ElementDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void ElementDialog::buildKindPart(QFormLayout* form) {
    // The rows follow the kind the dialog opened with; any kind not listed here adds no row of its
    // own.
    switch (original_.kind) {
    case ElementKind::Label:
        text_ = new QLineEdit(original_.text, this);
        form->addRow(tr("&Text"), text_);
        break;
    case ElementKind::Memo:
        memo_ = new QPlainTextEdit(original_.text, this);
        form->addRow(tr("&Text"), memo_);
        wordWrap_ = new QCheckBox(tr("Word w&rap"), this);
        wordWrap_->setChecked(original_.wordWrap);
        autoStretch_ = new QCheckBox(tr("&Auto stretch"), this);
        autoStretch_->setChecked(original_.autoStretch);
        form->addRow(wordWrap_);
        form->addRow(autoStretch_);
        break;
    case ElementKind::Shape:
        shape_ = new QComboBox(this);
        shape_->addItems({tr("Rectangle"), tr("Rounded rectangle"), tr("Ellipse")});
        // The cast here and the one in element() both assume that the rows follow the order of
        // report::ShapeKind.
        shape_->setCurrentIndex(int(original_.shape));
        form->addRow(tr("&Shape"), shape_);
        break;
    case ElementKind::Image: {
        auto* row = new QHBoxLayout;
        // The label only says whether an image is set; the file name appears after a Browse.
        imageName_ = new QLabel(original_.image.isNull() ? tr("(none)") : tr("(an image)"), this);
        auto* browse = new QPushButton(tr("&Browse..."), this);
        connect(browse, &QPushButton::clicked, this, &ElementDialog::chooseImage);
        row->addWidget(imageName_, 1);
        row->addWidget(browse);
        form->addRow(tr("Image file"), row);
        break;
    }
    default:
        break;
    }
}

void ElementDialog::buildPlacement(QFormLayout* form) {
    // Shapes and images get no font, colour or alignment rows, so fontName_ and align_ stay null
    // for them; showFont() and element() check for that.
    if (original_.kind != ElementKind::Shape && original_.kind != ElementKind::Image) {
        auto* row = new QHBoxLayout;
        fontName_ = new QLabel(this);
        auto* font = new QPushButton(tr("F&ont..."), this);
        auto* color = new QPushButton(tr("&Colour..."), this);
        connect(font, &QPushButton::clicked, this, &ElementDialog::chooseFont);
        connect(color, &QPushButton::clicked, this, &ElementDialog::chooseColor);
        row->addWidget(fontName_, 1);
        row->addWidget(font);
        row->addWidget(color);
        form->addRow(tr("Font"), row);
        showFont();
        align_ = new QComboBox(this);
        align_->addItems({tr("Left"), tr("Centre"), tr("Right")});
        // Only the horizontal bits choose the row, and anything that is neither right nor centre
        // shows as Left. The vertical bits are put back in element().
        const Qt::Alignment h = original_.align & Qt::AlignHorizontal_Mask;
        align_->setCurrentIndex(h == Qt::AlignRight ? 2 : h == Qt::AlignHCenter ? 1 : 0);
        form->addRow(tr("A&lignment"), align_);
    }
    const QRectF r = original_.rect;
    const double values[] = {r.x(), r.y(), r.width(), r.height()};
    const char* const labels[] = {QT_TR_NOOP("L&eft (in)"), QT_TR_NOOP("To&p (in)"),
                                  QT_TR_NOOP("&Width (in)"), QT_TR_NOOP("&Height (in)")};
    // shown_ takes the value after the box has rounded it to three decimals and clamped it to its
    // range, so element() can tell an untouched box from an edited one.
    for (int i = 0; i < 4; ++i) {
        place_[i] = inchBox(values[i]);
        shown_[i] = place_[i]->value();
        form->addRow(tr(labels[i]), place_[i]);
    }
}

// The range is 0 to 60 inches (4320 points) and larger values clamp to 60. Each step is an eighth
// of an inch.
QDoubleSpinBox* ElementDialog::inchBox(double points) {
    auto* box = new QDoubleSpinBox(this);
    box->setDecimals(3);
    box->setRange(0, 60);
    box->setSingleStep(0.125);
    box->setValue(points / kPointsPerInch);
    return box;
}

void ElementDialog::showFont() {
    if (fontName_) {
        // For a 10-point font this shows the family name, then 10.
        fontName_->setText(
            QStringLiteral("%1, %2").arg(edited_.font.family()).arg(edited_.font.pointSizeF()));
    }
}

void ElementDialog::chooseFont() {
    bool ok = false;
    // The font dialog opens on the current edited font; Cancel leaves edited_ as it was.
    const QFont font = QFontDialog::getFont(&ok, edited_.font, this);
    if (ok) {
        edited_.font = font;
        showFont();
    }
}

void ElementDialog::chooseColor() {
    // QColorDialog returns an invalid colour on Cancel, and that keeps the old colour.
    const QColor color = QColorDialog::getColor(edited_.color, this);
    if (color.isValid()) {
        edited_.color = color;
    }
}

void ElementDialog::chooseImage() {
    const auto path =
        prompter_.openFile(tr("Choose Image"), QString(), tr("Images (*.png *.jpg *.jpeg *.bmp)"));
    if (!path) {
        return;
    }
    // The image is loaded now and kept in edited_; only its file name is shown, and the path is
    // not kept.
    const QImage image(*path);
    if (image.isNull()) {
        prompter_.error(tr("%1 is not an image that can be read.").arg(QFileInfo(*path).fileName()));
        return;
    }
    edited_.image = image;
    imageName_->setText(QFileInfo(*path).fileName());
}

report::Element ElementDialog::element() const {
    // Starting from edited_ carries over the font, colour and image chosen in their own dialogs.
    report::Element e = edited_;
    e.name = name_->text().trimmed();
    if (text_) {
        e.text = text_->text();
    } else if (memo_) {
        e.text = memo_->toPlainText();
        e.wordWrap = wordWrap_->isChecked();
        e.autoStretch = autoStretch_->isChecked();
    } else if (field_) {
        // Row 1 of source_ is Expression, so the user can switch an element between the two kinds.
        e.kind = source_->currentIndex() == 1 ? ElementKind::Expression : ElementKind::DataField;
        e.text = field_->currentText().trimmed();
    }
    if (shape_) {
        e.shape = report::ShapeKind(shape_->currentIndex());
    }
    if (align_) {
        // For example, an original of AlignLeft|AlignBottom with Right chosen gives
        // AlignRight|AlignBottom.
        e.align = kAligns[align_->currentIndex()] | (original_.align & Qt::AlignVertical_Mask);
    }
    // A value the user left alone keeps its exact points.
    const double old[] = {original_.rect.x(), original_.rect.y(), original_.rect.width(),
                          original_.rect.height()};
    double v[4];
    for (int i = 0; i < 4; ++i) {
        // For example, a width of 100 points shows as 1.389; if it is left alone it stays 100
        // instead of 1.389 × 72 = 100.008.
        v[i] = place_[i]->value() == shown_[i] ? old[i] : place_[i]->value() * kPointsPerInch;
    }
    // The box shows the smallest size rounded down; what it stands for is the smallest itself.
    v[2] = std::max(v[2], DesignerModel::kSmallest);
    v[3] = std::max(v[3], DesignerModel::kSmallest);
    e.rect = QRectF(v[0], v[1], v[2], v[3]);
    return e;
}

// A field or expression the report could not print is said now, while the query's fields are known.
bool ElementDialog::readable(const QString& text) {
    // These three names are the report's own values and not query columns, so they stay out of the
    // column list.
    static const QStringList functions{QStringLiteral("PAGENUMBER"), QStringLiteral("COLUMNNUMBER"),
                                       QStringLiteral("REPORTTITLE")};
    std::vector<report::Column> columns;
    for (const QString& f : fields_) {
        if (!functions.contains(f)) {
            columns.push_back({f});
        }
    }
    // When there are no columns, as when no query gave any fields, the text is never refused here.
    if (columns.empty()) {
        return true; // nothing to check against
    }
    try {
        report::Sums sums;
        // Only whether compile throws matters; the compiled result and the sums are discarded.
        report::Expression::compile(text, columns, &sums);
        return true;
    } catch (const report::ReportError& e) {
        prompter_.error(e.message());
        return false;
    }
}

// A width or height typed below the smallest element is refused with the smallest, as the box shows
// it.
bool ElementDialog::largeEnough() {
    // Floors to three decimals, the precision the box shows. For example, 2 points gives 0.02777…
    // and floors to 0.027.
    const double smallest = std::floor(DesignerModel::kSmallest / kPointsPerInch * 1000) / 1000;
    const char* const texts[] = {QT_TR_NOOP("The width must be at least %1 in."),
                                 QT_TR_NOOP("The height must be at least %1 in.")};
    for (int i = 0; i < 2; ++i) {
        QDoubleSpinBox* box = place_[2 + i];
        // A value still equal to what was first shown passes even when small, because element()
        // then keeps the original points and raises them to the smallest.
        if (box->value() < smallest && box->value() != shown_[2 + i]) {
            prompter_.error(tr(texts[i]).arg(QLocale().toString(smallest, 'f', 3)));
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    return true;
}

void ElementDialog::accept() {
    // Trimmed the same way element() stores the name.
    const QString name = name_->text().trimmed();
    // Size comes first, so focus lands on the offending box before any other check runs; each
    // failure leaves the dialog open.
    if (!largeEnough()) {
        return;
    }
    if (name.isEmpty()) {
        prompter_.error(tr("An element needs a name."));
    } else if (!nameFree_(name)) {
        prompter_.error(tr("Another element is named %1.").arg(name));
    } else if (field_ && field_->currentText().trimmed().isEmpty()) {
        prompter_.error(tr("Choose a field or type an expression."));
    } else if (field_ && !readable(field_->currentText().trimmed())) {
        // readable() has already shown its error.
        return;
    } else {
        QDialog::accept();
    }
}

} // namespace tv::checks::ui
