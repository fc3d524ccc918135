#pragma once

#include "register/SettingsChoices.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

namespace tv {
class Prompter;
}

namespace tv::ui {

// "Settings": colours, visible columns, backup, prompts, printer, autofill, checks and calculation
// options, one page each. The window reads and gives back SettingsChoices; the rules of what is kept
// after Ok or Cancel are the main window's.
class TfrmSettings final : public QDialog {
    Q_OBJECT
public:
    using ChooseColor = std::function<QColor(const QColor& current, const QString& title)>;

    TfrmSettings(SettingsChoices choices, const QStringList& printers, const QString& startupPrinter,
                 ChooseColor chooseColor, Prompter& prompter, QWidget* parent = nullptr);

    SettingsChoices choices() const;
    // "Default" on the Column page: the column list is not applied when the dialog closes.
    bool columnsReset() const { return columnsReset_; }
    void showPage(int page);
    void setDefaults();
    void chooseColor(int index);
    QListWidget* columnList() const { return columns_; }
    QListWidget* printerList() const { return printers_; }
    // A check box by its English text, whatever language it shows.
    QCheckBox* box(const QString& text) const;
    void accept() override;

private:
    QWidget* colorPage();
    QWidget* columnPage();
    QCheckBox* checkBox(const char* text, QWidget* page);
    QWidget* checkPage(const std::vector<const char*>& texts);
    QWidget* printerPage(const QStringList& printers, const QString& startupPrinter);
    QWidget* checksPage();
    QWidget* otherPage();
    void showColors();

    SettingsChoices choices_;
    ChooseColor chooseColor_;
    Prompter& prompter_;
    QTreeWidget* tree_;
    QStackedWidget* pages_;
    std::vector<class QPushButton*> colorButtons_;
    QHash<QString, QCheckBox*> boxes_;
    QListWidget* columns_ = nullptr;
    QListWidget* printers_ = nullptr;
    QRadioButton* asterisks_ = nullptr;
    QComboBox* balanceMode_ = nullptr;
    QComboBox* bankMode_ = nullptr;
    bool columnsReset_ = false;
    bool noThemeAtOpen_ = false;
};

} // namespace tv::ui
