#pragma once

#include "interchange/ImportSession.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace tv {
class ImportModel;
}

namespace tv::ui {

// The import wizard: a start page to choose the file, and a page of staged rows to tick and add.
class TfrmImport final : public QDialog {
    Q_OBJECT
public:
    TfrmImport(ImportPlace place, QWidget* parent = nullptr);
    ~TfrmImport() override;

    void browse();
    void next();
    void back();
    void finish();
    void selectAll(bool selected);

    // The file the start page names.
    QString path() const { return path_; }
    void setPath(const QString& path);
    bool onSelectionPage() const;
    ImportModel& model() { return *model_; }
    QTableView* grid() const { return grid_; }
    QPushButton* button(const QString& text) const;
    // What the selection page says about the reading: the date order taken, the lines left out.
    QString notes() const;
    // The closing balance of the statement read, when it had one.
    const std::optional<StatementBalance>& statement() const { return session_.statement(); }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildStartPage();
    QWidget* buildSelectionPage();
    void showPage(int page);
    void fitColumns();
    void showEveryColumn();
    void showPath();

    ImportPlace place_;
    ImportSession session_;
    ImportModel* model_;
    QStackedWidget* pages_;
    QLabel* pathLabel_ = nullptr;
    QLabel* notes_ = nullptr;
    QTableView* grid_ = nullptr;
    QPushButton *next_, *back_, *finish_, *cancel_;
    QString path_;
};

} // namespace tv::ui
