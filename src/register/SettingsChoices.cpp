#include "register/SettingsChoices.h"

#include <QCoreApplication>

namespace tv {

namespace {

struct BuiltIn {
    const char* title;
    const char* field;
    int width;
};

// The fixed set in the order the dialog lists it, with the item each title gets.
const BuiltIn kFixed[] = {
    {QT_TRANSLATE_NOOP("ColumnList", "Date"), "TransDate", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Pay Type"), "PayType", 20},
    {QT_TRANSLATE_NOOP("ColumnList", "Check No."), "CheckNo", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Payee"), "Payee", 25},
    {QT_TRANSLATE_NOOP("ColumnList", "Payee 2"), "Payee2", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Payee 3"), "Payee3", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Payee 4"), "Payee4", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Memo"), "Memo", 25},
    {QT_TRANSLATE_NOOP("ColumnList", "Description 1"), "Description1", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Description 2"), "Description2", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Description 3"), "Description3", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Note 1"), "Note1", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Note 2"), "Note2", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Note 3"), "Note3", 15},
    {QT_TRANSLATE_NOOP("ColumnList", "Income"), "IncomeCalc", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Expense"), "ExpenseCalc", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Balance"), "Balance", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Cleared"), "ClearDate", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Tax"), "Tax", 5},
    {QT_TRANSLATE_NOOP("ColumnList", "Tag"), "Tag", 5},
    {QT_TRANSLATE_NOOP("ColumnList", "Bank"), "Bank", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Category"), "Category", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Subcategory"), "Subcategory", 10},
    {QT_TRANSLATE_NOOP("ColumnList", "Time"), "TransTime", 7},
    {QT_TRANSLATE_NOOP("ColumnList", "Cleared Time"), "ClearTime", 8},
};

// Titles that only a visible column can bring, never the fixed set.
const BuiltIn kOthers[] = {{QT_TRANSLATE_NOOP("ColumnList", "Amount"), "Amount", 10}};

std::optional<GridColumn> builtIn(const QString& title) {
    const auto match = [&](const BuiltIn& b) { return title == QLatin1String(b.title); };
    const BuiltIn* b = std::find_if(std::begin(kFixed), std::end(kFixed), match);
    if (b == std::end(kFixed)) {
        b = std::find_if(std::begin(kOthers), std::end(kOthers), match);
        if (b == std::end(kOthers)) {
            return std::nullopt;
        }
    }
    return GridColumn{QLatin1String(b->field), b->width, title};
}

QColor usable(const QColor& c, const QColor& instead) {
    return c.isValid() ? c : instead;
}

} // namespace

std::vector<std::pair<QString, bool>> columnChoices(const std::vector<GridColumn>& visible) {
    std::vector<std::pair<QString, bool>> out;
    for (const GridColumn& c : visible) {
        out.emplace_back(c.title, true);
    }
    for (const BuiltIn& b : kFixed) {
        const QString title = QLatin1String(b.title);
        if (std::none_of(out.begin(), out.end(), [&](const auto& e) { return e.first == title; })) {
            out.emplace_back(title, false);
        }
    }
    return out;
}

std::vector<GridColumn> rebuildColumns(const std::vector<std::pair<QString, bool>>& choices,
                                       const std::vector<GridColumn>& visible) {
    std::vector<GridColumn> out;
    for (const auto& [title, ticked] : choices) {
        if (!ticked) {
            continue;
        }
        const auto kept = std::find_if(visible.begin(), visible.end(),
                                       [&](const GridColumn& c) { return c.title == title; });
        if (kept != visible.end()) {
            out.push_back(*kept);
        } else if (const auto b = builtIn(title)) {
            out.push_back(*b);
        }
    }
    return out.empty() ? builtInRegisterColumns() : out;
}

SettingsChoices readSettingsChoices(const MainSettings& main, const SettingsStore& store,
                                    const std::vector<GridColumn>& visible) {
    SettingsChoices c;
    c.colors = main.colors;
    c.columns = columnChoices(visible);
    c.indicator = main.indicator;
    c.automaticBackup = main.automaticBackup;
    c.automaticBackupPrompt = main.automaticBackupPrompt;
    c.noDuePrompt = store.read(keys::noDuePrompt);
    for (std::size_t i = 0; i < c.newEntryPrompts.size(); ++i) {
        c.newEntryPrompts[i] = store.read(keys::newEntryPrompt[i]);
    }
    c.printer = store.read(keys::printer);
    c.autofillMemo = main.autofillMemo;
    c.autofillAmount = main.autofillAmount;
    c.wordAmountChar = store.read(keys::wordAmountChar);
    c.checkNoDate = store.read(keys::checkNoDate);
    c.titleSort = main.titleSort;
    c.calculateBalance = main.calculateBalance;
    c.calculateBank = main.calculateBank;
    c.noBankRunClearedEmpty = main.noBankRunClearedEmpty;
    c.calculatedOnlyUnhidden = main.calculatedOnlyUnhidden;
    c.proportional = main.proportionalColumnResize;
    c.noTheme = store.read(keys::noTheme);
    return c;
}

void storeSettingsChoices(SettingsChoices c, MainSettings& main, SettingsStore& store) {
    c.colors.focus = usable(c.colors.focus, Qt::white);
    c.colors.alternate = usable(c.colors.alternate, colorFromText(QStringLiteral("$00F0FBFF")));
    c.colors.color = usable(c.colors.color, Qt::white);
    main.colors = c.colors;
    main.colorsLoaded = true;
    main.indicator = c.indicator;
    main.automaticBackup = c.automaticBackup;
    main.automaticBackupPrompt = c.automaticBackupPrompt;
    main.autofillMemo = c.autofillMemo;
    main.autofillAmount = c.autofillAmount;
    main.titleSort = c.titleSort;
    main.calculateBalance = c.calculateBalance;
    main.calculateBank = c.calculateBank;
    main.noBankRunClearedEmpty = c.noBankRunClearedEmpty;
    main.calculatedOnlyUnhidden = c.calculatedOnlyUnhidden;
    main.proportionalColumnResize = c.proportional;
    // Each write reaches the disk: a value the store already holds is not written again.
    const std::pair<const keys::BoolKey&, bool> flags[] = {
        {keys::indicator, c.indicator},
        {keys::automaticBackup, c.automaticBackup},
        {keys::automaticBackupPrompt, c.automaticBackupPrompt},
        {keys::noDuePrompt, c.noDuePrompt},
        {keys::autofillMemo, c.autofillMemo},
        {keys::autofillAmount, c.autofillAmount},
        {keys::checkNoDate, c.checkNoDate},
        {keys::titleSort, c.titleSort},
        {keys::noBankRunClearedEmpty, c.noBankRunClearedEmpty},
        {keys::calculatedOnlyUnhidden, c.calculatedOnlyUnhidden},
        {keys::proportionalColumnResize, c.proportional},
        {keys::noTheme, c.noTheme},
        {keys::newEntryPrompt[0], c.newEntryPrompts[0]},
        {keys::newEntryPrompt[1], c.newEntryPrompts[1]},
        {keys::newEntryPrompt[2], c.newEntryPrompts[2]},
        {keys::newEntryPrompt[3], c.newEntryPrompts[3]},
        {keys::newEntryPrompt[4], c.newEntryPrompts[4]},
    };
    for (const auto& [key, on] : flags) {
        if (!store.holds(key.section, key.name) || store.read(key) != on) {
            store.write(key, on);
        }
    }
    const std::pair<const keys::ChoiceKey&, int> numbers[] = {
        {keys::calculateBalance, c.calculateBalance},
        {keys::calculateBank, c.calculateBank},
        {keys::wordAmountChar, c.wordAmountChar},
    };
    for (const auto& [key, value] : numbers) {
        if (!store.holds(key.section, key.name) || store.read(key) != value) {
            store.write(key, value);
        }
    }
    if (!store.holds(keys::printer.section, keys::printer.name) || store.read(keys::printer) != c.printer) {
        store.write(keys::printer, c.printer);
    }
    c.colors.write(store, true);
}

SettingsEffect settingsEffect(const SettingsChoices& opened, const SettingsChoices& chosen) {
    SettingsChoices others = opened;
    others.columns = chosen.columns;
    SettingsEffect e;
    e.store = !(others == chosen);
    e.look = opened.colors != chosen.colors || opened.indicator != chosen.indicator ||
             opened.proportional != chosen.proportional;
    e.balances = opened.calculateBalance != chosen.calculateBalance ||
                 opened.calculateBank != chosen.calculateBank ||
                 opened.noBankRunClearedEmpty != chosen.noBankRunClearedEmpty ||
                 opened.calculatedOnlyUnhidden != chosen.calculatedOnlyUnhidden;
    return e;
}

GridColors defaultGridColors(const GridColors& current) {
    GridColors d = GridColors::defaults();
    d.tagText = current.tagText;
    return d;
}

} // namespace tv
