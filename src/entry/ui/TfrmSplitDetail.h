#pragma once

#include "entry/LookupLists.h"
#include "entry/Splits.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

class LookupCombo;
class MoneyBox;

// Edits one split: amount, category, subcategory, three notes and the tax mark.
class TfrmSplitDetail final : public QDialog {
    Q_OBJECT
public:
    TfrmSplitDetail(db::Database& db, SplitRow split, Prompter& prompter, SettingsStore& settings,
                    QWidget* parent = nullptr);
    ~TfrmSplitDetail() override;

    // The split as Ok took it.
    SplitRow split() const { return split_; }
    MoneyBox* amountBox() const { return amount_; }
    LookupCombo* categoryBox() const { return category_; }
    LookupCombo* subcategoryBox() const { return subcategory_; }
    // Opens the category (F6) or subcategory (F7) list window.
    std::function<void(ListKind)> openList;
    // Ok: the boxes are read exactly; an amount that cannot be read keeps the dialog open.
    void accept() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void addRows();
    db::Database& db_;
    SplitRow split_;
    Prompter& prompter_;
    SettingsStore& settings_;
    MoneyBox* amount_;
    LookupCombo* category_;
    LookupCombo* subcategory_;
    QLineEdit* notes_[3];
    QCheckBox* tax_;
    bool promptCategory_;
    bool promptSubcategory_;
};

} // namespace tv::ui
