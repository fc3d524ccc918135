/*
 * TfrmFilter builds one line edit per filter field and fills them from the current filter. On Ok
 * it turns the non-empty boxes into a RegisterFilter, checks it with filterProblem and offers it
 * to an optional keeper before closing. TfrmSelectFilter lists saved filter names, and Delete
 * removes the current one after the user confirms. The caller then compares what is left against
 * the names it passed in to learn which were removed, and reads the chosen name.
 */
#include "register/ui/TfrmFilter.h"

#include "platform/prompt/Prompter.h"
#include "platform/ui/TextLimits.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

constexpr int kLongestCondition = 200;

} // namespace

// all_ and any_ are made in the initializer list so the constructor can check one of them from
// current.matchAll. They are this dialog's only radio buttons, so Qt's auto-exclusivity lets just
// one of them be on.
TfrmFilter::TfrmFilter(const RegisterFilter& current, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), all_(new QRadioButton(tr("Match all conditions"), this)),
      any_(new QRadioButton(tr("Match any condition"), this)) {
    setWindowTitle(tr("Filter Register"));
    // The words "or", "and", "null", "Yes" and "No" are the filter's own, in every language.
    const QString syntax =
        tr("Matches the start of the field, in any letter case.\n"
           "Join choices with \"or\" and requirements with \"and\"; \"null\" means empty;\n"
           "% stands for any text and _ for one character;\n"
           "<, <=, >, >= and = compare: >100, >=2024-01-01 and <=2024-01-31, <14:30.\n"
           "Dates are written yyyy-mm-dd (or as you type them), times hh:mm, Expense and Printed Yes or No.");
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (const QString& field : filterFields()) {
        auto* box = new QLineEdit(this);
        box->setObjectName(field);
        limitText(box, kLongestCondition);
        box->setToolTip(syntax);
        box->setMinimumWidth(360);
        form->addRow(filterFieldTitle(field), box);
        boxes_.insert(field, box);
    }
    // A condition naming a field that has no box is dropped, because boxes_.value returns nullptr
    // for an unknown key.
    for (const FilterCondition& c : current.conditions) {
        if (QLineEdit* box = boxes_.value(c.field)) {
            box->setText(c.text);
        }
    }
    (current.matchAll ? all_ : any_)->setChecked(true);
    auto* match = new QHBoxLayout;
    match->addWidget(all_);
    match->addWidget(any_);
    match->addStretch(1);
    layout->addLayout(form);
    layout->addLayout(match);
    auto* help = new QLabel(syntax, this);
    help->setWordWrap(true);
    layout->addWidget(help);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* clear = buttons->addButton(tr("Clear"), QDialogButtonBox::ResetRole);
    // Clear empties every condition box but leaves the all/any choice and the dialog open.
    connect(clear, &QPushButton::clicked, this, [this] {
        for (QLineEdit* box : std::as_const(boxes_)) {
            box->clear();
        }
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmFilter::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Walks filterFields() rather than boxes_ so conditions come out in the form's order, since QHash
// order is unspecified. Boxes that are blank or hold only whitespace give no condition, so an
// all-empty form yields a filter with no conditions.
RegisterFilter TfrmFilter::filter() const {
    RegisterFilter f;
    f.matchAll = all_->isChecked();
    for (const QString& field : filterFields()) {
        const QString text = boxes_.value(field)->text().trimmed();
        if (!text.isEmpty()) {
            f.conditions.push_back({field, text});
        }
    }
    return f;
}

// A reported problem keeps the dialog open with the typed text, and so does a keeper that returns
// false. With no keeper set, a readable filter closes the dialog at once.
void TfrmFilter::accept() {
    const RegisterFilter typed = filter();
    const QString problem = filterProblem(typed);
    if (!problem.isEmpty()) {
        prompter_.error(problem);
        return;
    }
    if (keeper_ && !keeper_(typed)) {
        return;
    }
    QDialog::accept();
}

TfrmSelectFilter::TfrmSelectFilter(const QStringList& names, Prompter& prompter, QWidget* parent)
    : QDialog(parent), prompter_(prompter), all_(names), list_(new QListWidget(this)) {
    setWindowTitle(tr("Select Filter"));
    list_->addItems(names);
    list_->setCurrentRow(0);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

// Returns the original names no longer in the list, e.g. names {A, B, C} with B deleted gives {B}.
// A name given twice is reported only once both copies are gone.
QStringList TfrmSelectFilter::removedNames() const {
    QStringList kept;
    for (int i = 0; i < list_->count(); ++i) {
        kept << list_->item(i)->text();
    }
    QStringList gone;
    for (const QString& n : all_) {
        if (!kept.contains(n)) {
            gone << n;
        }
    }
    return gone;
}

// Empty when the list has no current item, for example after every name was deleted.
QString TfrmSelectFilter::chosenName() const {
    return list_->currentItem() ? list_->currentItem()->text() : QString();
}

// takeItem detaches the row and delete frees it. Nothing happens without a current item or when
// the user declines.
void TfrmSelectFilter::removeSelected() {
    if (list_->currentItem() && prompter_.confirm(tr("Delete selected filter?"))) {
        delete list_->takeItem(list_->currentRow());
    }
}

// Delete is consumed here; every other key, Enter and Escape included, gets QDialog's usual
// handling.
void TfrmSelectFilter::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete) {
        removeSelected();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv::ui
