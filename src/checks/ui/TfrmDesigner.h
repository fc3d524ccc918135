#pragma once

#include "checks/CheckTemplate.h"
#include "checks/DesignerModel.h"

#include <QDialog>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QScrollArea;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::checks::ui {

class DesignCanvas;
class DesignRuler;

struct DesignerPlace {
    Prompter& prompter;
    SettingsStore& settings;
    // The fields (column names) the query yields, or throws an exception with a message for a query
    // that cannot run; may be empty (then the dataset dialog lists no fields).
    std::function<QStringList(const QString& sql)> fieldsOf;
};

// "Check Template Editor": lays out a check template's bands and elements and edits its queries.
// Whether to keep the edit is the caller's question, asked from changed() after the window closed.
class TfrmDesigner final : public QDialog {
    Q_OBJECT
public:
    enum class Button {
        DB,
        Label,
        Data,
        Memo,
        Shape,
        Image,
        Band,
        Select,
        Cut,
        Copy,
        Paste,
        Undo,
        Back,
        Front,
        Report,
        View,
        ZoomIn,
        ZoomOut,
        Close
    };

    TfrmDesigner(DesignerPlace place, QWidget* parent = nullptr);
    ~TfrmDesigner() override;

    void setTemplate(const tv::checks::CheckTemplate& tmpl, const QString& name);
    tv::checks::CheckTemplate currentTemplate() const;
    bool changed() const;
    // Runs as the window closes, before it leaves the screen: what it shows and whether that changed.
    void setClosing(std::function<void(const tv::checks::CheckTemplate&, bool changed)> closing);
    DesignerModel& model() { return model_; }

    QAction* action(Button button) const;
    DesignCanvas* canvas() const { return canvas_; }
    QScrollArea* scrollArea() const { return scroll_; }
    DesignRuler* horizontalRuler() const { return rulers_[0]; }
    DesignRuler* verticalRuler() const { return rulers_[1]; }
    QComboBox* elementBox() const { return elements_; }
    QString elementInfo() const;
    QString positionText() const;

    // The toolbar's commands, as its buttons run them.
    void databaseOptions();
    void addBand();
    void reportOptions();
    void viewOptions();
    void editElement(ElementRef ref, bool placed = false);
    void editBand(BandRef ref);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildToolBar();
    QWidget* buildPage();
    void buildStatusBar();
    void addButton(Button button, const QString& text, const QString& hint, std::function<void()> work);
    void arm(Button button, report::ElementKind kind);
    void run(const std::function<void()>& edit);
    void showState();
    void placeRulers();
    void fillElementBox();
    QStringList fieldsForData();

    DesignerPlace place_;
    DesignerModel model_;
    std::vector<QAction*> actions_;
    DesignCanvas* canvas_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    DesignRuler* rulers_[2] = {};
    QLabel* info_ = nullptr;
    QLabel* position_ = nullptr;
    QComboBox* elements_ = nullptr;
    std::function<void(const CheckTemplate&, bool)> closing_;
    bool closed_ = false;
};

} // namespace tv::checks::ui
