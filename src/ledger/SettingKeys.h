#pragma once

#include <array>

// Every value the program keeps in the settings store: its section, its name, its default and, by
// the key's type, how it is read and written. No other file names a section or a key.
namespace tv::keys {

struct BoolKey {
    const char* section;
    const char* name;
    bool def;
};
struct IntKey {
    const char* section;
    const char* name;
    int def;
};
// One of `count` choices, 0 to count - 1; any other stored value reads as the default.
struct ChoiceKey {
    const char* section;
    const char* name;
    int def;
    int count;
};
// A text; some defaults are only known at run time and are given at the read.
struct TextKey {
    const char* section;
    const char* name;
    const char* def;
};
// A colour as "clBlack" or "$00BBGGRR".
struct ColorKey {
    const char* section;
    const char* name;
    const char* def;
    // What a stored "clDefault" stands for; without it "clDefault" reads as the default.
    const char* defaultStandsFor = nullptr;
};
// A window's width or height, kept as for 96 dots per inch.
struct SizeKey {
    const char* section;
    const char* name;
    int def;
};
// A font: a section of its own.
struct FontKey {
    const char* section;
};
struct WindowKeys {
    SizeKey width, height;
};
// A date kept as whole days counted from 30 December 1899; its default is known only at the read.
struct DayKey {
    const char* section;
    const char* name;
};

inline constexpr char kGeneral[] = "General";
inline constexpr char kColors[] = "Main Grid Color";

// Section "General".
inline constexpr TextKey data{kGeneral, "Data", nullptr};
inline constexpr TextKey user{kGeneral, "User", ""};
inline constexpr TextKey language{kGeneral, "Language", ""};
// A printer's name; empty for the system's default printer.
inline constexpr TextKey printer{kGeneral, "Printer", ""};
inline constexpr TextKey sort{kGeneral, "Sort", "Register.RegisterID= ASC"};
inline constexpr TextKey filter{kGeneral, "Filter", ""};
inline constexpr TextKey activeControl{kGeneral, "Active Control", "Date"};
inline constexpr BoolKey checkNoDate{kGeneral, "CheckNoDate", false};
inline constexpr BoolKey noDuePrompt{kGeneral, "No Due Prompt", false};
inline constexpr BoolKey noTheme{kGeneral, "NoTheme", false};
inline constexpr BoolKey autofillMemo{kGeneral, "Autofill Memo", true};
inline constexpr BoolKey autofillAmount{kGeneral, "Autofill Amount", true};
inline constexpr BoolKey automaticBackup{kGeneral, "Automatic Backup", false};
inline constexpr BoolKey automaticBackupPrompt{kGeneral, "Automatic Backup Prompt", false};
// The folder of the last backup; the data folder's backup folder until then.
inline constexpr TextKey backupFolder{kGeneral, "Backup", nullptr};
inline constexpr BoolKey titleSort{kGeneral, "Title Sort", false};
inline constexpr BoolKey noBankRunClearedEmpty{kGeneral, "NoBankRunClearedEmpty", false};
inline constexpr BoolKey calculatedOnlyUnhidden{kGeneral, "Calculated Only Unhidden", false};
inline constexpr BoolKey insertShortcut{kGeneral, "Insert Shortcut", true};
inline constexpr BoolKey repeat{kGeneral, "Repeat", false};
inline constexpr BoolKey indicator{kGeneral, "Indicator", false};
inline constexpr BoolKey proportionalColumnResize{kGeneral, "Proportional Column Resize", true};
inline constexpr ChoiceKey calculateBalance{kGeneral, "CalculateBalance", 0, 3};
inline constexpr ChoiceKey calculateBank{kGeneral, "CalculateBank", 0, 3};
inline constexpr IntKey timer{kGeneral, "Timer", 5000};
// Whether a name typed that is not in its list is asked about first; in the order of ListKind.
inline constexpr std::array<BoolKey, 5> newEntryPrompt{{{kGeneral, "New PayType", false},
                                                        {kGeneral, "New Payee", false},
                                                        {kGeneral, "New Memo", false},
                                                        {kGeneral, "New Category", false},
                                                        {kGeneral, "New Subcategory", false}}};

inline constexpr ChoiceKey wordAmountChar{"Checks", "WordAmountChar", 0, 2};
// How long a check template's query may run, in seconds, before it is stopped; below 1 reads as
// the default.
inline constexpr IntKey checkQueryTimeLimit{"Checks", "QueryTimeLimit", 30};
// Print Checks: the template used last (by name) and the list's filter (0 All, 1 Unprinted, 2 Printed).
inline constexpr WindowKeys printChecksWindow{{"PrintChecks", "Width", 700}, {"PrintChecks", "Height", 500}};
inline constexpr TextKey checkTemplate{kGeneral, "Template", "Business 3 Per Pg Laser"};
inline constexpr ChoiceKey printChecksFilter{kGeneral, "PrintChecksFilter", 0, 3};
inline constexpr WindowKeys templatePickerWindow{{"Templates", "Width", 500}, {"Templates", "Height", 500}};
// A check printer's alignment in hundredths of an inch, kept under the printer's name followed by
// these words.
inline constexpr char kCheckAlignment[] = "Check Alignment";
inline constexpr char kAlignmentAcross[] = " Across";
inline constexpr char kAlignmentDown[] = " Down";

// The main window.
inline constexpr BoolKey maximized{"Main", "Maximized", false};
inline constexpr WindowKeys mainWindow{{"Main", "Width", 1000}, {"Main", "Height", 700}};
inline constexpr IntKey mainLeft{"Main", "Left", 100};
inline constexpr IntKey mainTop{"Main", "Top", 50};
inline constexpr BoolKey footerBold{"Footer", "Bold", false};
inline constexpr TextKey registerColumns{"Register Grid", "Columns", ""};
inline constexpr FontKey gridFont{"Main Grid Font"};
inline constexpr FontKey gridTitleFont{"Main Grid Title Font"};

// The grid colours, shared by every grid.
inline constexpr ColorKey focusColor{kColors, "Focus", "clWhite"};
inline constexpr ColorKey incomeColor{kColors, "Income", "clBlack"};
inline constexpr ColorKey expenseColor{kColors, "Expense", "clBlack"};
inline constexpr ColorKey negativeColor{kColors, "Negative", "clRed"};
inline constexpr ColorKey unclearedColor{kColors, "Uncleared", "clWhite"};
inline constexpr ColorKey tagColor{kColors, "Tag", "clMoneyGreen"};
inline constexpr ColorKey tagTextColor{kColors, "TagText", "clBlack"};
inline constexpr ColorKey alternateColor{kColors, "Alternate", "clCream", "$00F0FBFF"};
inline constexpr ColorKey gridColor{kColors, "Color", "clWhite"};

// The other windows.
inline constexpr IntKey loginLeft{"Login", "Left", -1};
inline constexpr WindowKeys filesWindow{{"Files", "Width", 600}, {"Files", "Height", 400}};
inline constexpr WindowKeys findWindow{{"Find", "Width", 900}, {"Find", "Height", 500}};
inline constexpr WindowKeys reconcileWindow{{"Reconcile", "Width", 900}, {"Reconcile", "Height", 600}};
inline constexpr WindowKeys reconciliationsWindow{{"Reconciliations", "Width", 600},
                                                  {"Reconciliations", "Height", 350}};
inline constexpr WindowKeys splitWindow{{"Split", "Width", 800}, {"Split", "Height", 600}};
inline constexpr WindowKeys dueWindow{{"Due", "Width", 800}, {"Due", "Height", 400}};
inline constexpr FontKey dueGridFont{"Due Grid Font"};
inline constexpr FontKey dueGridTitleFont{"Due Grid Title Font"};
inline constexpr WindowKeys reoccurWindow{{"Reoccur", "Width", 900}, {"Reoccur", "Height", 600}};
inline constexpr WindowKeys importWindow{{"Import", "Width", 700}, {"Import", "Height", 500}};
// The chart window; whether spending by category shows as a pie rather than bars.
inline constexpr WindowKeys chartWindow{{"Chart", "Width", 900}, {"Chart", "Height", 620}};
inline constexpr BoolKey chartPie{"Chart", "Pie", false};
// The print preview; its zoom is in per cent.
inline constexpr WindowKeys previewWindow{{"PreviewForm", "Width", 900}, {"PreviewForm", "Height", 700}};
inline constexpr IntKey previewZoom{"PreviewForm", "Zoom", 100};
// The check template designer.
inline constexpr WindowKeys designerWindow{{"DesignerForm", "Width", 900}, {"DesignerForm", "Height", 700}};
// The lookup list windows, in the order of ListKind; payees and memos show more columns.
inline constexpr std::array<WindowKeys, 5> listWindow{{
    {{"Paytypes", "Width", 600}, {"Paytypes", "Height", 400}},
    {{"Payees", "Width", 700}, {"Payees", "Height", 400}},
    {{"Memos", "Width", 700}, {"Memos", "Height", 400}},
    {{"Categories", "Width", 600}, {"Categories", "Height", 400}},
    {{"Subcategories", "Width", 600}, {"Subcategories", "Height", 400}},
}};
// The report wizard: the kind, dates and note column chosen last.
inline constexpr char kReportWizard[] = "ReportWizard";
inline constexpr TextKey reportKind{kReportWizard, "Report", "Category Report"};
inline constexpr DayKey reportBegin{kReportWizard, "Begin"};
inline constexpr DayKey reportEnd{kReportWizard, "End"};
inline constexpr TextKey reportShow{kReportWizard, "Show", "Note"};
inline constexpr WindowKeys reportWindow{{kReportWizard, "Width1", 650}, {kReportWizard, "Height1", 500}};
inline constexpr TextKey payeeColumns{"Payee Grid", "Columns", ""};
inline constexpr TextKey memoColumns{"Memo Grid", "Columns", ""};

// The file dialogs of import and export: the folder last used (the backup folder by default) and
// the file type chosen.
inline constexpr TextKey importFolder{"Import", "Default", nullptr};
inline constexpr IntKey importFilter{"Import", "Filter", 1};
inline constexpr TextKey exportFolder{"Export", "Default", nullptr};
inline constexpr ChoiceKey exportFilter{"Export", "Filter", 1, 6};

// tessafix.ini, the data utility's own file: its data folder ("General"/"Data" above), the folder of
// the last archive it made or restored, and its window's size.
inline constexpr TextKey utilityBackupFolder{kGeneral, "Backup", ""};
inline constexpr WindowKeys utilityWindow{{"Window", "Width", 560}, {"Window", "Height", 260}};

} // namespace tv::keys
