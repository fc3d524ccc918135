/*
 * Moves settings between the form the program holds them in and a SettingsChoices value that a
 * settings dialog edits. readSettingsChoices gathers values already held in MainSettings and reads
 * others straight from the SettingsStore, and columnChoices turns the visible grid columns into
 * ticked titles followed by the unticked built-in ones. Going back, rebuildColumns turns the
 * ticked titles into grid columns again, and storeSettingsChoices updates MainSettings and writes
 * to the store only the keys whose stored value differs. settingsEffect compares the opened and
 * chosen values to say what a change needs: storing, a new look, or new balances.
 */
#include "register/SettingsChoices.h"

#include "entry/LookupLists.h"

#include <QCoreApplication>
#include <tuple>

namespace tv {

namespace {

const QString kGeneral = QStringLiteral("General");

// newEntryPrompts is in the lists' order.
const char* promptKey(std::size_t list) {
    // Entry i of newEntryPrompts belongs to list kListKinds[i], so the same index picks its
    // setting key; the flags table in storeSettingsChoices uses indexes 0 to 4.
    return listMeta(kListKinds[list]).promptKey;
}

// The title is the untranslated text, and it is what builtIn compares a choice's title against;
// field names the grid item, and width is the width a newly added column gets.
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

// Looks in the fixed set first, then in kOthers, and keeps the caller's title. For example,
// "Amount" is not in kFixed, so it is found in kOthers and gives {"Amount", 10, "Amount"}. A title
// found in neither gives nothing, and rebuildColumns drops it.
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

// A colour the dialog left invalid falls back to `instead`.
QColor usable(const QColor& c, const QColor& instead) {
    return c.isValid() ? c : instead;
}

} // namespace

// Visible columns come first, ticked and in grid order, and each keeps its entry even if a title
// repeats. Each fixed title not already listed follows, unticked, in kFixed order. For example,
// visible [Date, Amount] gives Date and Amount ticked, then Pay Type, Check No. and the rest
// unticked, with Date not listed twice. Amount can appear only through a visible column.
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

// Ticked titles are taken in the order of the choices. A title that is already visible keeps its
// current column, with its width as it now stands; otherwise the built-in defaults are used, and
// unknown titles are skipped.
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
    // With nothing ticked, or nothing that maps to a column, the grid gets the built-in register
    // columns rather than none.
    return out.empty() ? builtInRegisterColumns() : out;
}

// Keys that are missing read as false, or as an empty printer; the other values come from `main`,
// so that must be loaded before this runs.
SettingsChoices readSettingsChoices(const MainSettings& main, const SettingsStore& store,
                                    const std::vector<GridColumn>& visible) {
    SettingsChoices c;
    c.colors = main.colors;
    c.columns = columnChoices(visible);
    c.indicator = main.indicator;
    c.automaticBackup = main.automaticBackup;
    c.automaticBackupPrompt = main.automaticBackupPrompt;
    c.noDuePrompt = store.ReadSettingBool(kGeneral, QStringLiteral("No Due Prompt"), false);
    for (std::size_t i = 0; i < c.newEntryPrompts.size(); ++i) {
        c.newEntryPrompts[i] = store.ReadSettingBool(kGeneral, QLatin1String(promptKey(i)), false);
    }
    c.printer = store.ReadSettingString(kGeneral, QStringLiteral("Printer"), QString());
    c.autofillMemo = main.autofillMemo;
    c.autofillAmount = main.autofillAmount;
    c.wordAmountChar =
        store.ReadSettingChoice(QStringLiteral("Checks"), QStringLiteral("WordAmountChar"), 0, 2);
    c.checkNoDate = store.ReadSettingBool(kGeneral, QStringLiteral("CheckNoDate"), false);
    c.titleSort = main.titleSort;
    c.calculateBalance = main.calculateBalance;
    c.calculateBank = main.calculateBank;
    c.noBankRunClearedEmpty = main.noBankRunClearedEmpty;
    c.calculatedOnlyUnhidden = main.calculatedOnlyUnhidden;
    c.proportional = main.proportionalColumnResize;
    c.noTheme = store.ReadSettingBool(kGeneral, QStringLiteral("NoTheme"), false);
    return c;
}

// `c` is taken by value so that the colour fallbacks below can be applied without touching the
// caller's copy. MainSettings is updated first, then the store.
void storeSettingsChoices(SettingsChoices c, MainSettings& main, const SettingsStore& store) {
    c.colors.focus = usable(c.colors.focus, Qt::white);
    c.colors.alternate = usable(c.colors.alternate, colorFromText(QStringLiteral("$00F0FBFF")));
    c.colors.color = usable(c.colors.color, Qt::white);
    main.colors = c.colors;
    // Marks the colours as set, since they were just given from the dialog's choice.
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
    const std::pair<const char*, bool> flags[] = {
        {"Indicator", c.indicator},
        {"Automatic Backup", c.automaticBackup},
        {"Automatic Backup Prompt", c.automaticBackupPrompt},
        {"No Due Prompt", c.noDuePrompt},
        {"Autofill Memo", c.autofillMemo},
        {"Autofill Amount", c.autofillAmount},
        {"CheckNoDate", c.checkNoDate},
        {"Title Sort", c.titleSort},
        {"NoBankRunClearedEmpty", c.noBankRunClearedEmpty},
        {"Calculated Only Unhidden", c.calculatedOnlyUnhidden},
        {"Proportional Column Resize", c.proportional},
        {"NoTheme", c.noTheme},
        {promptKey(0), c.newEntryPrompts[0]},
        {promptKey(1), c.newEntryPrompts[1]},
        {promptKey(2), c.newEntryPrompts[2]},
        {promptKey(3), c.newEntryPrompts[3]},
        {promptKey(4), c.newEntryPrompts[4]},
    };
    for (const auto& [key, on] : flags) {
        // The default passed is the opposite of the wanted value. A missing key therefore reads as
        // different and gets written, while a key that already holds the value is skipped. For
        // example, on=true with no key reads false, so true is written.
        if (store.ReadSettingBool(kGeneral, QLatin1String(key), !on) != on) {
            store.WriteSettingBool(kGeneral, QLatin1String(key), on);
        }
    }
    const std::tuple<const char*, const char*, int> numbers[] = {
        {"General", "CalculateBalance", c.calculateBalance},
        {"General", "CalculateBank", c.calculateBank},
        {"Checks", "WordAmountChar", c.wordAmountChar},
    };
    for (const auto& [section, key, value] : numbers) {
        // value + 1 plays the same part for numbers: a missing key never reads as equal to the
        // value it should get.
        if (store.ReadSettingInteger(QLatin1String(section), QLatin1String(key), value + 1) != value) {
            store.WriteSettingInteger(QLatin1String(section), QLatin1String(key), value);
        }
    }
    // A missing key reads as this, which no printer is called.
    const QString missing(QChar(u'\u0001'));
    // Because the missing marker matches no choice, an absent key is written even when the chosen
    // printer text is empty.
    if (store.ReadSettingString(kGeneral, QStringLiteral("Printer"), missing) != c.printer) {
        store.WriteSettingString(kGeneral, QStringLiteral("Printer"), c.printer);
    }
    c.colors.write(store, true);
}

// Columns are copied from `chosen` into the compared copy, so a change to the columns alone leaves
// `store` false. `look` follows colours, the indicator and proportional resizing, and `balances`
// follows the four balance-calculation settings.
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

// Every colour returns to its default except tagText, which keeps its current value.
GridColors defaultGridColors(const GridColors& current) {
    GridColors d = GridColors::defaults();
    d.tagText = current.tagText;
    return d;
}

} // namespace tv
