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

namespace tv::ui {

namespace {

const char* const kPages[] = {
    "Color", "Column Visible/Order", "Backup", "Prompt", "Specific Printer", "Autofill", "Checks",
    "Other", "Privacy Policy"};
const char* const kColorTitles[] = {
    "Selected Row Color",          "Income Text Color",     "Expense Text Color",
    "Negative Balance Text Color", "Tag Row Color",         "Tag Text Color",
    "Alternating Row Color",       "Grid Background Color", "Uncleared Row Color"};
QColor GridColors::*const kColorMembers[] = {
    &GridColors::focus,     &GridColors::income, &GridColors::expense,
    &GridColors::negative,  &GridColors::tag,    &GridColors::tagText,
    &GridColors::alternate, &GridColors::color,  &GridColors::uncleared};
const char* const kPromptTexts[] = {"Prompt on New Pay Type", "Prompt on New Payee", "Prompt on New Memo",
                                    "Prompt on New Category", "Prompt on New Subcategory"};
const QString kDefaultPrinter = QStringLiteral("Use Default Printer");
constexpr int kColorPage = 0;
constexpr int kColumnPage = 1;

// Every check box of the dialog: its text and the value it stands for.
struct Flag {
    const char* text;
    bool SettingsChoices::*member;
};
const Flag kFlags[] = {
    {"Show Indicator", &SettingsChoices::indicator},
    {"Automatic Backup on Program Close", &SettingsChoices::automaticBackup},
    {"Prompt on Automatic Backup", &SettingsChoices::automaticBackupPrompt},
    {"Add Due Transactions without Prompt", &SettingsChoices::noDuePrompt},
    {"Autofill Memo from previously used Payee", &SettingsChoices::autofillMemo},
    {"Autofill Amount from previously used Payee", &SettingsChoices::autofillAmount},
    {"Next Check No based on Latest Date", &SettingsChoices::checkNoDate},
    {"Allow Title button click to set Sort", &SettingsChoices::titleSort},
    {"Do not show a Bank Running Total when Cleared Date is not set",
     &SettingsChoices::noBankRunClearedEmpty},
    {"Only calculate Balances for Unhidden Transactions when Filtered",
     &SettingsChoices::calculatedOnlyUnhidden},
    {"Register Grid Proportional Column Size", &SettingsChoices::proportional},
    {"No theme (close and reopen app to take effect)", &SettingsChoices::noTheme},
};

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
    setWindowTitle(QStringLiteral("Settings"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setMaximumWidth(200);
    for (const char* page : kPages) {
        tree_->addTopLevelItem(new QTreeWidgetItem({QLatin1String(page)}));
    }
    pages_->addWidget(colorPage());
    pages_->addWidget(columnPage());
    pages_->addWidget(checkPage({QStringLiteral("Automatic Backup on Program Close")}));
    QStringList prompts;
    for (const char* p : kPromptTexts) {
        prompts << QLatin1String(p);
    }
    pages_->addWidget(checkPage(prompts << QStringLiteral("Prompt on Automatic Backup")
                                        << QStringLiteral("Add Due Transactions without Prompt")));
    pages_->addWidget(printerPage(printers, startupPrinter));
    pages_->addWidget(checkPage({QStringLiteral("Autofill Memo from previously used Payee"),
                                 QStringLiteral("Autofill Amount from previously used Payee")}));
    pages_->addWidget(checksPage());
    pages_->addWidget(otherPage());
    auto* privacy = new QLabel(QStringLiteral("Tessavorn keeps your accounts on this computer only. It sends "
                                              "nothing about you or your data anywhere."),
                               this);
    privacy->setWordWrap(true);
    pages_->addWidget(privacy);
    for (QCheckBox* b : findChildren<QCheckBox*>()) {
        for (const Flag& f : kFlags) {
            if (b->text() == QLatin1String(f.text)) {
                b->setChecked(choices_.*f.member);
            }
        }
        for (std::size_t i = 0; i < std::size(kPromptTexts); ++i) {
            if (b->text() == QLatin1String(kPromptTexts[i])) {
                b->setChecked(choices_.newEntryPrompts[i]);
            }
        }
    }
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this] { pages_->setCurrentIndex(tree_->indexOfTopLevelItem(tree_->currentItem())); });
    pages_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pages_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Default"), this, &TfrmSettings::setDefaults);
        menu.exec(pages_->mapToGlobal(p));
    });
    auto* body = new QHBoxLayout;
    body->addWidget(tree_);
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("&Ok"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("&Cancel"), QDialogButtonBox::RejectRole);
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
        form->addRow(QLatin1String(kColorTitles[i]), b);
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
    const QColor chosen =
        chooseColor_(choices_.colors.*kColorMembers[index], QLatin1String(kColorTitles[index]));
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
        auto* item = new QListWidgetItem(title, columns_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    auto* row = new QHBoxLayout;
    for (const auto& [text, step] : {std::pair{"Up", -1}, std::pair{"Down", 1}}) {
        auto* b = new QPushButton(QLatin1String(text), page);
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
    row->addWidget(new QCheckBox(QStringLiteral("Show Indicator"), page));
    layout->addWidget(columns_, 1);
    layout->addLayout(row);
    return page;
}

QWidget* TfrmSettings::checkPage(const QStringList& texts) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    for (const QString& t : texts) {
        layout->addWidget(new QCheckBox(t, page));
    }
    layout->addStretch(1);
    return page;
}

QWidget* TfrmSettings::printerPage(const QStringList& printers, const QString& startupPrinter) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel(QStringLiteral("Default Printer: ") + startupPrinter, page));
    printers_ = new QListWidget(page);
    printers_->addItem(kDefaultPrinter);
    printers_->addItems(printers);
    const int stored = printers.indexOf(choices_.printer);
    printers_->setCurrentRow(stored >= 0 ? stored + 1 : 0);
    layout->addWidget(printers_, 1);
    return page;
}

QWidget* TfrmSettings::checksPage() {
    auto* page = checkPage({QStringLiteral("Next Check No based on Latest Date")});
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    layout->insertWidget(0, new QLabel(QStringLiteral("Character after Word Amount"), page));
    asterisks_ = new QRadioButton(QStringLiteral("Asterisks"), page);
    auto* nothing = new QRadioButton(QStringLiteral("Nothing"), page);
    (choices_.wordAmountChar == 1 ? nothing : asterisks_)->setChecked(true);
    layout->insertWidget(1, asterisks_);
    layout->insertWidget(2, nothing);
    return page;
}

QWidget* TfrmSettings::otherPage() {
    auto* page = checkPage({QStringLiteral("Allow Title button click to set Sort"),
                            QStringLiteral("Do not show a Bank Running Total when Cleared Date is not set"),
                            QStringLiteral("Only calculate Balances for Unhidden Transactions when Filtered"),
                            QStringLiteral("Register Grid Proportional Column Size"),
                            QStringLiteral("No theme (close and reopen app to take effect)")});
    auto* layout = static_cast<QVBoxLayout*>(page->layout());
    balanceMode_ = new QComboBox(page);
    balanceMode_->addItems(
        {"Transaction Order Top to Bottom", "Transaction Order Bottom to Top", "Transaction Date/Time"});
    balanceMode_->setCurrentIndex(choices_.calculateBalance);
    bankMode_ = new QComboBox(page);
    bankMode_->addItems(
        {"Transaction Order Top to Bottom", "Transaction Order Bottom to Top", "Cleared Date/Time"});
    bankMode_->setCurrentIndex(choices_.calculateBank);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Calculate Balance Totals:"), balanceMode_);
    form->addRow(QStringLiteral("Calculate Bank Totals:"), bankMode_);
    layout->insertLayout(1, form);
    return page;
}

void TfrmSettings::showPage(int page) {
    tree_->setCurrentItem(tree_->topLevelItem(page));
    pages_->setCurrentIndex(page);
}

QCheckBox* TfrmSettings::box(const QString& text) const {
    for (QCheckBox* b : findChildren<QCheckBox*>()) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

void TfrmSettings::setDefaults() {
    if (pages_->currentIndex() == kColorPage) {
        choices_.colors = defaultGridColors(choices_.colors);
        showColors();
    } else if (pages_->currentIndex() == kColumnPage) {
        columnsReset_ = true;
        prompter_.information(
            QStringLiteral("Close and reopen Tessavorn to see the default column changes take effect."));
    }
}

SettingsChoices TfrmSettings::choices() const {
    SettingsChoices c = choices_;
    c.columns.clear();
    for (int i = 0; i < columns_->count(); ++i) {
        c.columns.emplace_back(columns_->item(i)->text(), columns_->item(i)->checkState() == Qt::Checked);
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
    if (box(QStringLiteral("No theme (close and reopen app to take effect)"))->isChecked() &&
        !noThemeAtOpen_ && choices_.colors.focus == QColor(Qt::white)) {
        choices_.colors.focus = colorFromText(QStringLiteral("$00F0CAA6"));
    }
    QDialog::accept();
}

} // namespace tv::ui
