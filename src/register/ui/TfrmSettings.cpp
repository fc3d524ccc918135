#include "register/ui/TfrmSettings.h"

#include "platform/prompt/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace tv::ui {

namespace {

const char* const kPages[] = {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Color"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Column Visible/Order"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Backup"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Prompt"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Specific Printer"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Autofill"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Checks"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Other"),
                              QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Privacy Policy")};
const char* const kColorTitles[] = {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Selected Row Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Income Text Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Expense Text Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Negative Balance Text Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Tag Row Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Tag Text Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Alternating Row Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Grid Background Color"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Uncleared Row Color")};
QColor GridColors::*const kColorMembers[] = {
    &GridColors::focus,     &GridColors::income, &GridColors::expense,
    &GridColors::negative,  &GridColors::tag,    &GridColors::tagText,
    &GridColors::alternate, &GridColors::color,  &GridColors::uncleared};
const char* const kPromptTexts[] = {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Prompt on New Pay Type"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Prompt on New Payee"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Prompt on New Memo"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Prompt on New Category"),
                                    QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Prompt on New Subcategory")};
constexpr int kColorPage = 0;
constexpr int kColumnPage = 1;

// Every check box of the dialog: its English text, which names the box, and the value it stands for.
struct Flag {
    const char* text;
    bool SettingsChoices::*member;
};
const Flag kFlags[] = {
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Show Indicator"), &SettingsChoices::indicator},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Automatic Backup on Program Close"),
     &SettingsChoices::automaticBackup},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Prompt on Automatic Backup"),
     &SettingsChoices::automaticBackupPrompt},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Add Due Transactions without Prompt"),
     &SettingsChoices::noDuePrompt},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Autofill Memo from previously used Payee"),
     &SettingsChoices::autofillMemo},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Autofill Amount from previously used Payee"),
     &SettingsChoices::autofillAmount},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Next Check No based on Latest Date"),
     &SettingsChoices::checkNoDate},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Allow Title button click to set Sort"),
     &SettingsChoices::titleSort},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings",
                       "Do not show a Bank Running Total when Cleared Date is not set"),
     &SettingsChoices::noBankRunClearedEmpty},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings",
                       "Only calculate Balances for Unhidden Transactions when Filtered"),
     &SettingsChoices::calculatedOnlyUnhidden},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "Register Grid Proportional Column Size"),
     &SettingsChoices::proportional},
    {QT_TRANSLATE_NOOP("tv::ui::TfrmSettings", "No theme (close and reopen app to take effect)"),
     &SettingsChoices::noTheme},
};

const char* textOf(bool SettingsChoices::*member) {
    return std::find_if(std::begin(kFlags), std::end(kFlags),
                        [&](const Flag& f) { return f.member == member; })
        ->text;
}

QString swatchStyle(const QColor& c) {
    return QStringLiteral("background-color: %1; border: 1px solid palette(dark); min-width: 48px;")
        .arg(c.name());
}

} // namespace

TfrmSettings::TfrmSettings(SettingsChoices choices, const QStringList& printers,
                           const QString& startupPrinter, ChooseColor chooseColor, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), choices_(std::move(choices)), chooseColor_(std::move(chooseColor)),
      prompter_(prompter), tree_(new QTreeWidget(this)), pages_(new QStackedWidget(this)),
      noThemeAtOpen_(choices_.noTheme) {
    setWindowTitle(tr("Settings"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setMaximumWidth(200);
    for (const char* page : kPages) {
        tree_->addTopLevelItem(new QTreeWidgetItem({tr(page)}));
    }
    pages_->addWidget(colorPage());
    pages_->addWidget(columnPage());
    pages_->addWidget(checkPage({textOf(&SettingsChoices::automaticBackup)}));
    std::vector<const char*> prompts(std::begin(kPromptTexts), std::end(kPromptTexts));
    prompts.push_back(textOf(&SettingsChoices::automaticBackupPrompt));
    prompts.push_back(textOf(&SettingsChoices::noDuePrompt));
    pages_->addWidget(checkPage(prompts));
    pages_->addWidget(printerPage(printers, startupPrinter));
    pages_->addWidget(
        checkPage({textOf(&SettingsChoices::autofillMemo), textOf(&SettingsChoices::autofillAmount)}));
    pages_->addWidget(checksPage());
    pages_->addWidget(otherPage());
    auto* privacy = new QLabel(tr("Tessavorn keeps your accounts on this computer only. It sends "
                                  "nothing about you or your data anywhere."),
                               this);
    privacy->setWordWrap(true);
    pages_->addWidget(privacy);
    for (const Flag& f : kFlags) {
        box(QLatin1String(f.text))->setChecked(choices_.*f.member);
    }
    for (std::size_t i = 0; i < std::size(kPromptTexts); ++i) {
        box(QLatin1String(kPromptTexts[i]))->setChecked(choices_.newEntryPrompts[i]);
    }
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this] { pages_->setCurrentIndex(tree_->indexOfTopLevelItem(tree_->currentItem())); });
    pages_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pages_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(tr("Default"), this, &TfrmSettings::setDefaults);
        menu.exec(pages_->mapToGlobal(p));
    });
    auto* body = new QHBoxLayout;
    body->addWidget(tree_);
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &TfrmSettings::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showPage(kColorPage);
    resize(720, 440);
}

QWidget* TfrmSettings::colorPage() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    for (std::size_t i = 0; i < std::size(kColorTitles); ++i) {
        auto* b = new QPushButton(page);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { chooseColor(int(i)); });
        form->addRow(tr(kColorTitles[i]), b);
        colorButtons_.push_back(b);
    }
    showColors();
    return page;
}

void TfrmSettings::showColors() {
    for (std::size_t i = 0; i < colorButtons_.size(); ++i) {
        colorButtons_[i]->setStyleSheet(swatchStyle(choices_.colors.*kColorMembers[i]));
    }
}

void TfrmSettings::chooseColor(int index) {
    const QColor chosen = chooseColor_(choices_.colors.*kColorMembers[index], tr(kColorTitles[index]));
    if (chosen.isValid()) {
        choices_.colors.*kColorMembers[index] = chosen;
        showColors();
    }
}

QWidget* TfrmSettings::columnPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    columns_ = new QListWidget(page);
    columns_->setDragDropMode(QAbstractItemView::InternalMove);
    for (const auto& [title, ticked] : choices_.columns) {
        auto* item = new QListWidgetItem(shownColumnTitle(title), columns_);
        item->setData(Qt::UserRole, title);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    auto* row = new QHBoxLayout;
    for (const auto& [text, step] : {std::pair{QT_TR_NOOP("Up"), -1}, std::pair{QT_TR_NOOP("Down"), 1}}) {
        auto* b = new QPushButton(tr(text), page);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, step = step] {
            const int from = columns_->currentRow();
            const int to = from + step;
            if (from >= 0 && to >= 0 && to < columns_->count()) {
                columns_->insertItem(to, columns_->takeItem(from));
                columns_->setCurrentRow(to);
            }
        });
        row->addWidget(b);
    }
    row->addStretch(1);
    row->addWidget(checkBox(textOf(&SettingsChoices::indicator), page));
    layout->addWidget(columns_, 1);
    layout->addLayout(row);
    return page;
}

QCheckBox* TfrmSettings::checkBox(const char* text, QWidget* page) {
    auto* b = new QCheckBox(tr(text), page);
    boxes_.insert(QLatin1String(text), b);
    return b;
}

QWidget* TfrmSettings::checkPage(const std::vector<const char*>& texts) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    for (const char* t : texts) {
        layout->addWidget(checkBox(t, page));
    }
    layout->addStretch(1);
    return page;
}

QWidget* TfrmSettings::printerPage(const QStringList& printers, const QString& startupPrinter) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(tr("Default Printer: %1").arg(startupPrinter), page));
    printers_ = new QListWidget(page);
    printers_->addItem(tr("Use Default Printer"));
    printers_->addItems(printers);
    const int stored = printers.indexOf(choices_.printer);
    printers_->setCurrentRow(stored >= 0 ? stored + 1 : 0);
    layout->addWidget(printers_, 1);
    return page;
}

QWidget* TfrmSettings::checksPage() {
    auto* page = checkPage({textOf(&SettingsChoices::checkNoDate)});
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->insertWidget(0, new QLabel(tr("Character after Word Amount"), page));
    asterisks_ = new QRadioButton(tr("Asterisks"), page);
    auto* nothing = new QRadioButton(tr("Nothing"), page);
    (choices_.wordAmountChar == 1 ? nothing : asterisks_)->setChecked(true);
    layout->insertWidget(1, asterisks_);
    layout->insertWidget(2, nothing);
    return page;
}

QWidget* TfrmSettings::otherPage() {
    auto* page =
        checkPage({textOf(&SettingsChoices::titleSort), textOf(&SettingsChoices::noBankRunClearedEmpty),
                   textOf(&SettingsChoices::calculatedOnlyUnhidden), textOf(&SettingsChoices::proportional),
                   textOf(&SettingsChoices::noTheme)});
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    // The item's index is the stored mode.
    balanceMode_ = new QComboBox(page);
    balanceMode_->addItems({tr("Transaction Order Top to Bottom"), tr("Transaction Order Bottom to Top"),
                            tr("Transaction Date/Time")});
    balanceMode_->setCurrentIndex(choices_.calculateBalance);
    bankMode_ = new QComboBox(page);
    bankMode_->addItems({tr("Transaction Order Top to Bottom"), tr("Transaction Order Bottom to Top"),
                         tr("Cleared Date/Time")});
    bankMode_->setCurrentIndex(choices_.calculateBank);
    auto* form = new QFormLayout;
    form->addRow(tr("Calculate Balance Totals:"), balanceMode_);
    form->addRow(tr("Calculate Bank Totals:"), bankMode_);
    layout->insertLayout(1, form);
    return page;
}

void TfrmSettings::showPage(int page) {
    tree_->setCurrentItem(tree_->topLevelItem(page));
    pages_->setCurrentIndex(page);
}

QCheckBox* TfrmSettings::box(const QString& text) const {
    return boxes_.value(text);
}

void TfrmSettings::setDefaults() {
    if (pages_->currentIndex() == kColorPage) {
        choices_.colors = defaultGridColors(choices_.colors);
        showColors();
    } else if (pages_->currentIndex() == kColumnPage) {
        columnsReset_ = true;
        prompter_.information(
            tr("Close and reopen Tessavorn to see the default column changes take effect."));
    }
}

SettingsChoices TfrmSettings::choices() const {
    SettingsChoices c = choices_;
    c.columns.clear();
    for (int i = 0; i < columns_->count(); ++i) {
        c.columns.emplace_back(columns_->item(i)->data(Qt::UserRole).toString(),
                               columns_->item(i)->checkState() == Qt::Checked);
    }
    for (const Flag& f : kFlags) {
        if (const QCheckBox* b = box(QLatin1String(f.text))) {
            c.*f.member = b->isChecked();
        }
    }
    for (std::size_t i = 0; i < std::size(kPromptTexts); ++i) {
        c.newEntryPrompts[i] = box(QLatin1String(kPromptTexts[i]))->isChecked();
    }
    c.printer = printers_->currentRow() > 0 ? printers_->currentItem()->text() : QString();
    c.wordAmountChar = asterisks_->isChecked() ? 0 : 1;
    c.calculateBalance = balanceMode_->currentIndex();
    c.calculateBank = bankMode_->currentIndex();
    return c;
}

void TfrmSettings::accept() {
    // Without the theme a white selected row cannot be seen on white rows.
    if (box(QLatin1String(textOf(&SettingsChoices::noTheme)))->isChecked() && !noThemeAtOpen_ &&
        choices_.colors.focus == QColor(Qt::white)) {
        choices_.colors.focus = colorFromText(QStringLiteral("$00F0CAA6"));
    }
    QDialog::accept();
}

} // namespace tv::ui
