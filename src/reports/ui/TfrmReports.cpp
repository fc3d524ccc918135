/*
 * Runs the two-page report wizard: the first page picks a kind, the second holds the date boxes
 * and one combo box per criterion, and Preview builds and lays out the report. The criteria open
 * from the stored settings. Entering the second page lets enterCriteriaPage adjust them for the
 * kind and refills every box from criteria_, while only preview reads the boxes back through
 * readCriteria. The choice lists are loaded once when the window is built. Closing stores the
 * window size and kind only once, however the dialog ends.
 */
#include "reports/ui/TfrmReports.h"

#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "platform/report/DataTable.h"
#include "platform/report/ui/PrepareProgress.h"
#include "reports/Layouts.h"
#include "reports/ReportLayout.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace tv::reports::ui {

namespace {

struct Row {
    Criterion criterion;
    const char* label;
};

// One combo box per entry, in stacking order; Dates has no entry because the two date boxes form
// their own row, so choiceBox(Criterion::Dates) is null.
const Row kRows[] = {
    {Criterion::File, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "&File:")},
    {Criterion::Payee, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "&Payee:")},
    {Criterion::Memo, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "&Memo:")},
    {Criterion::Cleared, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "&Cleared:")},
    {Criterion::Tax, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "&Tax:")},
    {Criterion::Category, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "C&ategory:")},
    {Criterion::Subcategory, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "&Subcategory:")},
    {Criterion::IncomeOrExpense, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "Income &or Expense:")},
    {Criterion::Information, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "&Information:")},
    {Criterion::Show, QT_TRANSLATE_NOOP("tv::reports::ui::TfrmReports", "S&how:")},
};

} // namespace

TfrmReports::TfrmReports(db::Database& db, ReportSession session, Prompter& prompter, SettingsStore& settings,
                         const Clock& clock, QWidget* parent)
    : QDialog(parent), db_(db), session_(std::move(session)), prompter_(prompter), settings_(settings),
      criteria_(openingCriteria(settings, clock.today())), choices_(reportChoices(db, session_.userId)),
      pages_(new QStackedWidget(this)), kinds_(new QListWidget(this)), kindLabel_(new QLabel(this)),
      form_(new QFormLayout), begin_(new tv::ui::DateBox(prompter, this)),
      end_(new tv::ui::DateBox(prompter, this)), next_(new QPushButton(tr("&Next"), this)),
      back_(new QPushButton(tr("&Back"), this)) {
    setWindowTitle(tr("Report Wizard"));
    buildKindPage();
    buildCriteriaPage();
    auto* close = new QPushButton(tr("&Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back_);
    buttons->addWidget(next_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_, 1);
    layout->addLayout(buttons);
    back_->hide();
    next_->setDefault(true);
    connect(next_, &QPushButton::clicked, this, &TfrmReports::goNext);
    connect(back_, &QPushButton::clicked, this, &TfrmReports::goBack);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // The stored size is read with the current vertical DPI, the same value done passes when it
    // writes the size.
    const int dpi = logicalDpiY();
    setMinimumSize(650, 450);
    resize(settings.read(keys::reportWindow.width, dpi), settings.read(keys::reportWindow.height, dpi));
}

void TfrmReports::buildKindPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Choose a report type and click Next"), page));
    for (const KindEntry& k : reportKinds()) {
        auto* item = new QListWidgetItem(kindText(k.kind), kinds_);
        // The kind is kept as an int in the item so that selectedKind can turn it back into a
        // ReportKind.
        item->setData(Qt::UserRole, int(k.kind));
        if (k.kind == criteria_.kind) {
            kinds_->setCurrentItem(item);
        }
    }
    // A fallback that keeps an item selected even when none matched the opening kind.
    if (!kinds_->currentItem()) {
        kinds_->setCurrentRow(0);
    }
    connect(kinds_, &QListWidget::itemDoubleClicked, this, &TfrmReports::goNext);
    layout->addWidget(kinds_, 1);
    pages_->addWidget(page);
}

void TfrmReports::buildCriteriaPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(kindLabel_);
    auto* dates = new QHBoxLayout;
    auto* beginLabel = new QLabel(tr("&Begin Date:"), page);
    auto* endLabel = new QLabel(tr("&End Date:"), page);
    beginLabel->setBuddy(begin_);
    endLabel->setBuddy(end_);
    dates->addWidget(beginLabel);
    dates->addWidget(begin_, 1);
    dates->addWidget(endLabel);
    dates->addWidget(end_, 1);
    // The date row comes first, then the combo rows in kRows order, which matches the order of the
    // Criterion values.
    form_->addRow(dates);
    for (const Row& r : kRows) {
        auto* box = new QComboBox(page);
        form_->addRow(tr(r.label), box);
        boxes_.emplace_back(r.criterion, box);
    }
    layout->addLayout(form_);
    layout->addStretch(1);
    pages_->addWidget(page);
}

QComboBox* TfrmReports::choiceBox(Criterion criterion) const {
    for (const auto& [c, box] : boxes_) {
        if (c == criterion) {
            return box;
        }
    }
    return nullptr;
}

bool TfrmReports::onCriteriaPage() const {
    // Index 0 is the kind page and index 1 the criteria page, because the constructor builds them
    // in that order.
    return pages_->currentIndex() == 1;
}

bool TfrmReports::isShown(Criterion criterion) const {
    const auto shown = criteriaShown(criteria_.kind);
    // On the kind page nothing counts as shown, so a readCriteria run there would reset every
    // criterion except Show.
    return onCriteriaPage() && std::find(shown.begin(), shown.end(), criterion) != shown.end();
}

ReportKind TfrmReports::selectedKind() const {
    const QListWidgetItem* item = kinds_->currentItem();
    return item ? ReportKind(item->data(Qt::UserRole).toInt()) : reportKinds().front().kind;
}

void TfrmReports::fill(QComboBox* box, const std::vector<Choice>& choices, const QString& value) {
    box->clear();
    for (const Choice& c : choices) {
        box->addItem(c.text, c.value);
    }
    // findData gives -1 for a value the list lacks, and qMax then picks index 0, the "all" entry
    // each list puts first; for example a payee id the list does not hold selects that first
    // entry.
    box->setCurrentIndex(qMax(0, box->findData(value)));
}

void TfrmReports::goNext() {
    if (onCriteriaPage()) {
        preview();
        return;
    }
    const ReportKind kind = selectedKind();
    // Adjusts criteria_ for the kind before any box is filled, so the boxes show the adjusted
    // values.
    enterCriteriaPage(criteria_, kind, session_.currentFileId, settings_);
    kindLabel_->setText(tr("Report: %1").arg(kindText(kind)));
    begin_->setDate(criteria_.begin);
    end_->setDate(criteria_.end);
    const std::pair<Criterion, std::pair<const std::vector<Choice>*, QString*>> lists[] = {
        {Criterion::Payee, {&choices_.payees, &criteria_.payeeId}},
        {Criterion::Memo, {&choices_.memos, &criteria_.memoId}},
        {Criterion::Cleared, {&choices_.cleared, &criteria_.cleared}},
        {Criterion::Tax, {&choices_.tax, &criteria_.tax}},
        {Criterion::Category, {&choices_.categories, &criteria_.categoryId}},
        {Criterion::Subcategory, {&choices_.subcategories, &criteria_.subcategoryId}},
        {Criterion::IncomeOrExpense, {&choices_.incomeOrExpense, &criteria_.incomeOrExpense}},
        {Criterion::Information, {&choices_.information, &criteria_.information}},
        {Criterion::Show, {&choices_.show, &criteria_.show}}};
    for (const auto& [criterion, list] : lists) {
        // Every listed box is filled, whether or not its row will show.
        fill(choiceBox(criterion), *list.first, *list.second);
    }
    // File is filled apart from the others because its list depends on the kind.
    fill(choiceBox(Criterion::File), fileChoicesFor(kind, choices_.files), criteria_.fileId);
    // For the checkbook register the file comes from the main window and cannot be changed here.
    choiceBox(Criterion::File)->setEnabled(!fileFixed(kind));
    for (const auto& [criterion, box] : boxes_) {
        form_->setRowVisible(box, std::ranges::count(criteriaShown(kind), criterion) > 0);
    }
    pages_->setCurrentIndex(1);
    next_->setText(tr("Preview"));
    back_->show();
    begin_->setFocus();
    // Focus lands on the begin date with its text selected, ready to be typed over.
    begin_->selectAll();
}

void TfrmReports::goBack() {
    // Edits on the second page reach criteria_ only through preview, so after Back and Next the
    // boxes are refilled from criteria_ as enterCriteriaPage last left it.
    pages_->setCurrentIndex(0);
    next_->setText(tr("&Next"));
    back_->hide();
}

void TfrmReports::readCriteria() {
    const std::pair<Criterion, QString*> fields[] = {{Criterion::File, &criteria_.fileId},
                                                     {Criterion::Payee, &criteria_.payeeId},
                                                     {Criterion::Memo, &criteria_.memoId},
                                                     {Criterion::Cleared, &criteria_.cleared},
                                                     {Criterion::Tax, &criteria_.tax},
                                                     {Criterion::Category, &criteria_.categoryId},
                                                     {Criterion::Subcategory, &criteria_.subcategoryId},
                                                     {Criterion::IncomeOrExpense, &criteria_.incomeOrExpense},
                                                     {Criterion::Information, &criteria_.information},
                                                     {Criterion::Show, &criteria_.show}};
    for (const auto& [criterion, field] : fields) {
        const QComboBox* box = choiceBox(criterion);
        // A criterion the kind does not show takes no part.
        *field = isShown(criterion) && box->currentIndex() >= 0 ? box->currentData().toString()
                 : criterion == Criterion::Show                 ? *field
                                                                : kAll;
    }
}

bool TfrmReports::preview() {
    QDate begin, end;
    // A date that cannot be taken stops the preview before any criterion is read or stored.
    if (!begin_->take(begin) || !end_->take(end)) {
        return false;
    }
    criteria_.begin = begin;
    criteria_.end = end;
    readCriteria();
    bool shown = false;
    guarded(prompter_, [&] {
        // The settings are stored before the build, so they are kept even when no report comes
        // back.
        storePreviewSettings(settings_, criteria_);
        ReportResult result = buildReport(db_, criteria_, session_);
        // Without a report, the result's message is shown and no preview opens.
        if (!result.report) {
            prompter_.information(result.message);
            return;
        }
        // The preview opens on the first page; the rest is laid out while the user reads it.
        auto preparation = prepareFirstPage(*result.report);
        if (preparation) {
            // preview_ is optional; without it the preparation is dropped, but the call still
            // counts as shown.
            if (preview_) {
                preview_(std::move(preparation), this);
            }
            shown = true;
        }
    });
    return shown;
}

std::unique_ptr<report::Preparation> TfrmReports::prepareFirstPage(ReportData& report) {
    auto layout = std::make_shared<const report::Report>(
        makeLayout(layoutOf(criteria_.kind, criteria_.level()), layoutTexts(report)));
    // The row count must be taken before report.table is moved into the row source below.
    const auto rowCount = qint64(report.table.rowCount());
    auto preparation = std::make_unique<report::Preparation>(
        std::move(layout), std::make_shared<ReportTableRows>(std::move(report.table)), rowCount);
    // The predicate asks whether a first page is ready; when prepareWithProgress returns false,
    // the preparation is discarded and null is returned.
    const bool shown = report::ui::prepareWithProgress(*preparation, this,
                                                       [&p = *preparation] { return p.pagesReady() > 0; });
    return shown ? std::move(preparation) : nullptr;
}

void TfrmReports::done(int result) {
    // closed_ makes sure the settings are written only once, however many times done runs.
    if (!closed_) {
        closed_ = true;
        const int dpi = logicalDpiY();
        settings_.write(keys::reportWindow.width, width(), dpi);
        settings_.write(keys::reportWindow.height, height(), dpi);
        // On the second page the kind entered is stored, otherwise the kind selected in the list,
        // which after Back may differ from criteria_.kind.
        storeClosingKind(settings_, onCriteriaPage() ? criteria_.kind : selectedKind());
    }
    QDialog::done(result);
}

} // namespace tv::reports::ui
