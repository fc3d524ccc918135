#pragma once

#include "register/ColumnList.h"
#include "register/MainSettings.h"
#include "register/ui/FeatureController.h"

namespace tv::ui {

// The settings window, the quick colour and font commands, the footer's bold type, the language
// and the printer.
class SettingsController final : public FeatureController {
public:
    explicit SettingsController(FeatureContext& context);

private:
    CommandOutcome openSettings();
    // Shows `columns` in place of `shown` when they differ.
    void showColumns(const std::vector<GridColumn>& columns, const std::vector<GridColumn>& shown);
    CommandOutcome quickColor(QColor GridColors::*member, const QString& title);
    CommandOutcome quickFont(bool titles);
    // The grid's colours, background, indicator and shared widths from the settings.
    void applyGridLook();
    QColor askColor(const QColor& current, const QString& title) const;
    void wireLanguageCommands();
    // The Language menu's tick on the language in use.
    void showLanguage();
    void printSetup();
    void selectStartupPrinter();
};

} // namespace tv::ui
