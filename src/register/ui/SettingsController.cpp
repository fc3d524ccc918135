#include "register/ui/SettingsController.h"

#include "ledger/ui/Language.h"
#include "platform/prompt/Prompter.h"
#include "register/RegisterModel.h"
#include "register/SettingsChoices.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmSettings.h"

#include <QAction>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFontDialog>
#include <QMainWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tv::ui {

SettingsController::SettingsController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::Settings, Needs::Nothing, [this] { return openSettings(); });
    command(Cmd::GridFont, Needs::Nothing, [this] { return quickFont(false); });
    command(Cmd::TitleFont, Needs::Nothing, [this] { return quickFont(true); });
    const std::pair<Cmd, QColor GridColors::*> colors[] = {
        {Cmd::ColorFocus, &GridColors::focus},      {Cmd::ColorIncome, &GridColors::income},
        {Cmd::ColorExpense, &GridColors::expense},  {Cmd::ColorNegative, &GridColors::negative},
        {Cmd::ColorTag, &GridColors::tag},          {Cmd::ColorAlternate, &GridColors::alternate},
        {Cmd::ColorBackground, &GridColors::color}, {Cmd::ColorUncleared, &GridColors::uncleared},
    };
    // The colour dialog is titled as the menu item that opened it.
    for (const auto& [cmd, member] : colors) {
        command(cmd, Needs::Nothing, [this, cmd = cmd, member = member] {
            return quickColor(member, c_.actions.action(cmd)->text());
        });
    }
    c_.actions.wire(Cmd::FooterBold, [this] {
        c_.settings.footerBold = c_.actions.action(Cmd::FooterBold)->isChecked();
        c_.host.applySettings();
    });
    c_.actions.wire(Cmd::PrintSetup, [this] { printSetup(); });
    wireLanguageCommands();
    selectStartupPrinter();
}

QColor SettingsController::askColor(const QColor& current, const QString& title) const {
    return c_.choosers.color ? c_.choosers.color(current, title)
                             : QColorDialog::getColor(current, &c_.window, title);
}

void SettingsController::applyGridLook() {
    const MainSettings& settings = c_.settings;
    c_.model.setColors(settings.colors);
    QPalette p = c_.grid.palette();
    p.setColor(QPalette::Base, settings.colors.color);
    c_.grid.setPalette(p);
    c_.grid.setIndicator(settings.indicator);
    c_.grid.setProportional(settings.proportionalColumnResize);
    c_.grid.viewport()->update();
}

CommandOutcome SettingsController::openSettings() {
    // The row to come back to is the one selected as the window opens.
    const QString keep = c_.host.selectedRegisterId();
    const std::vector<GridColumn> visible = c_.grid.currentColumns();
    const SettingsChoices opened = readSettingsChoices(c_.settings, c_.store, visible);
    TfrmSettings dialog(
        opened, QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName(),
        [this](const QColor& c, const QString& t) { return askColor(c, t); }, c_.prompter, &c_.window);
    const bool ok = dialog.exec() == QDialog::Accepted;
    const SettingsChoices chosen = dialog.choices();
    if (ok && !dialog.columnsReset()) {
        showColumns(rebuildColumns(chosen.columns, visible), visible);
    }
    // Everything but the columns is kept whichever button closed the window; only what changed
    // is stored and redone.
    const SettingsEffect effect = settingsEffect(opened, chosen);
    if (effect.store) {
        storeSettingsChoices(chosen, c_.settings, c_.store);
    }
    if (effect.look) {
        applyGridLook();
    }
    if (!effect.balances && c_.model.visibleRowOf(keep) != c_.grid.currentVisibleRow()) {
        c_.grid.selectVisibleRow(c_.model.visibleRowOf(keep));
    }
    return CommandOutcome{effect.balances, keep, RowChanges::none()};
}

void SettingsController::showColumns(const std::vector<GridColumn>& columns,
                                     const std::vector<GridColumn>& shown) {
    if (columns == shown) {
        return;
    }
    c_.model.setColumns(columns);
    c_.grid.applyColumns(columns);
    c_.settings.columns = formatColumnList(columns);
}

CommandOutcome SettingsController::quickColor(QColor GridColors::*member, const QString& title) {
    MainSettings& settings = c_.settings;
    const QColor chosen = askColor(settings.colors.*member, title);
    if (chosen.isValid()) {
        settings.colors.*member = chosen;
        settings.colorsLoaded = true;
        applyGridLook();
    }
    return CommandOutcome{};
}

CommandOutcome SettingsController::quickFont(bool titles) {
    MainSettings& settings = c_.settings;
    SettingFont& font = titles ? settings.titleFont : settings.gridFont;
    bool ok = false;
    const QFont chosen = c_.choosers.font ? c_.choosers.font(font.toQFont(), &ok)
                                          : QFontDialog::getFont(&ok, font.toQFont(), &c_.window);
    if (ok) {
        font = SettingFont::fromQFont(chosen, font.color);
        c_.grid.setFonts(settings.gridFont.toQFont(), settings.titleFont.toQFont());
        c_.store.write(titles ? keys::gridTitleFont : keys::gridFont, font, c_.window.logicalDpiY());
    }
    return CommandOutcome{};
}

void SettingsController::wireLanguageCommands() {
    const auto choose = [this](UiLanguage language) {
        storeLanguage(c_.store, language);
        if (!applyLanguage(language)) {
            c_.prompter.error(QCoreApplication::translate("SettingsController",
                                                          "The Spanish translation could not be loaded."));
        }
        showLanguage();
    };
    c_.actions.wire(Cmd::LanguageEnglish, [choose] { choose(UiLanguage::English); });
    c_.actions.wire(Cmd::LanguageSpanish, [choose] { choose(UiLanguage::Spanish); });
    showLanguage();
}

void SettingsController::showLanguage() {
    const bool spanish = currentLanguage() == UiLanguage::Spanish;
    c_.actions.action(Cmd::LanguageSpanish)->setChecked(spanish);
    c_.actions.action(Cmd::LanguageEnglish)->setChecked(!spanish);
}

void SettingsController::selectStartupPrinter() {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    const QString stored = c_.store.read(keys::printer);
    if (printers.isEmpty() || printers.contains(stored)) {
        return;
    }
    // Older versions kept Print Setup's choice as its place in the list.
    bool isIndex = false;
    const int index = stored.toInt(&isIndex);
    if (isIndex && index >= 0 && index < printers.size()) {
        c_.store.write(keys::printer, printers[index]);
        return;
    }
    const QString fallback = QPrinterInfo::defaultPrinterName();
    c_.store.write(keys::printer, printers.contains(fallback) ? fallback : printers.first());
}

void SettingsController::printSetup() {
    QPrinter printer;
    const QString stored = c_.store.read(keys::printer);
    if (QPrinterInfo::availablePrinterNames().contains(stored)) {
        printer.setPrinterName(stored);
    }
    QPrintDialog dialog(&printer, &c_.window);
    dialog.setWindowTitle(QCoreApplication::translate("SettingsController", "Print Setup"));
    if (dialog.exec() == QDialog::Accepted && !printer.printerName().isEmpty()) {
        c_.store.write(keys::printer, printer.printerName());
    }
}

} // namespace tv::ui
