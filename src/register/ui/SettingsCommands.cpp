// The settings window and the quick colour and font commands.
#include "platform/prompt/Prompter.h"
#include "register/ColumnList.h"
#include "register/SettingsChoices.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmMain.h"
#include "register/ui/TfrmSettings.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>
#include <QLabel>
#include <QPrinterInfo>

namespace tv::ui {

namespace {

const QString kGeneral = QStringLiteral("General");

QColor askColor(QWidget* parent, const QColor& current, const QString& title) {
    return QColorDialog::getColor(current, parent, title);
}

} // namespace

void TfrmMain::applyGridLook() {
    model_.setColors(settings_.colors);
    QPalette p = grid_->palette();
    p.setColor(QPalette::Base, settings_.colors.color);
    grid_->setPalette(p);
    grid_->setIndicator(settings_.indicator);
    grid_->setProportional(settings_.proportionalColumnResize);
    grid_->viewport()->update();
}

void TfrmMain::openSettings() {
    runner_.run([this] {
        // The row to come back to is the one selected as the window opens.
        const QString keep = selectedRegisterId();
        const std::vector<GridColumn> visible = grid_->currentColumns();
        const SettingsChoices opened = readSettingsChoices(settings_, *context_.settings, visible);
        TfrmSettings dialog(
            opened, QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName(),
            colorChooser ? colorChooser
                         : [this](const QColor& c, const QString& t) { return askColor(this, c, t); },
            *context_.prompter, this);
        const bool ok = dialog.exec() == QDialog::Accepted;
        const SettingsChoices chosen = dialog.choices();
        if (ok && !dialog.columnsReset()) {
            showColumns(rebuildColumns(chosen.columns, visible), visible);
        }
        // Everything but the columns is kept whichever button closed the window; only what changed
        // is stored and redone.
        const SettingsEffect effect = settingsEffect(opened, chosen);
        if (effect.store) {
            storeSettingsChoices(chosen, settings_, *context_.settings);
        }
        if (effect.look) {
            applyGridLook();
        }
        if (!effect.balances && model_.visibleRowOf(keep) != grid_->currentVisibleRow()) {
            grid_->selectVisibleRow(model_.visibleRowOf(keep));
        }
        return CommandOutcome{effect.balances, keep, RowChanges::none()};
    });
}

void TfrmMain::showColumns(const std::vector<GridColumn>& columns, const std::vector<GridColumn>& shown) {
    if (columns == shown) {
        return;
    }
    model_.setColumns(columns);
    grid_->applyColumns(columns);
    settings_.columns = formatColumnList(columns);
}

void TfrmMain::quickColor(QColor GridColors::*member, const QString& title) {
    runner_.run([this, member, title] {
        const QColor chosen = colorChooser ? colorChooser(settings_.colors.*member, title)
                                           : askColor(this, settings_.colors.*member, title);
        if (chosen.isValid()) {
            settings_.colors.*member = chosen;
            settings_.colorsLoaded = true;
            applyGridLook();
        }
        return CommandOutcome{};
    });
}

void TfrmMain::quickFont(bool titles) {
    runner_.run([this, titles] {
        SettingFont& font = titles ? settings_.titleFont : settings_.gridFont;
        bool ok = false;
        const QFont chosen =
            fontChooser ? fontChooser(font.toQFont(), &ok) : QFontDialog::getFont(&ok, font.toQFont(), this);
        if (ok) {
            font = SettingFont::fromQFont(chosen, font.color);
            grid_->setFonts(settings_.gridFont.toQFont(), settings_.titleFont.toQFont());
            const int dpi = logicalDpiY();
            context_.settings->WriteSettingFont(
                font, titles ? QStringLiteral("Main Grid Title Font") : QStringLiteral("Main Grid Font"), dpi,
                dpi);
        }
        return CommandOutcome{};
    });
}

void TfrmMain::wireSettingsCommands() {
    actions_->wire(Cmd::Settings, [this] { openSettings(); });
    actions_->wire(Cmd::GridFont, [this] { quickFont(false); });
    actions_->wire(Cmd::TitleFont, [this] { quickFont(true); });
    const std::pair<Cmd, QColor GridColors::*> colors[] = {
        {Cmd::ColorFocus, &GridColors::focus},      {Cmd::ColorIncome, &GridColors::income},
        {Cmd::ColorExpense, &GridColors::expense},  {Cmd::ColorNegative, &GridColors::negative},
        {Cmd::ColorTag, &GridColors::tag},          {Cmd::ColorAlternate, &GridColors::alternate},
        {Cmd::ColorBackground, &GridColors::color}, {Cmd::ColorUncleared, &GridColors::uncleared},
    };
    // The colour dialog is titled as the menu item that opened it.
    for (const auto& [cmd, member] : colors) {
        actions_->wire(
            cmd, [this, cmd = cmd, member = member] { quickColor(member, actions_->action(cmd)->text()); });
    }
}

} // namespace tv::ui
