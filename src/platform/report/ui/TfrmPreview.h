#pragma once

#include "platform/report/Export.h"
#include "platform/report/Prepare.h"
#include "platform/report/ui/PreviewPage.h"

#include <QDialog>
#include <memory>

class QLabel;
class QPrinter;
class QProgressBar;
class QScrollArea;
class QTimer;

namespace tv {
class Prompter;
}

namespace tv::report::ui {

// The window's size and zoom as the caller keeps them between runs.
struct PreviewGeometry {
    int width = 900;
    int height = 700;
    int zoom = 100;
};

// The print dialog: set up `printer` for pages 1 to `pageCount`; false when the user cancels.
using PrintAsker = std::function<bool(QPrinter& printer, int pageCount, QWidget* parent)>;
bool askWithPrintDialog(QPrinter& printer, int pageCount, QWidget* parent);

// What the preview needs from the program around it.
struct PreviewPlace {
    Prompter& prompter;
    std::function<PreviewGeometry()> loadGeometry;
    std::function<void(const PreviewGeometry&)> storeGeometry;
    PageRenderer render;
    PdfWriter writePdf;
    PrintAsker askPrint = askWithPrintDialog;
};

// "Tessavorn - Print Preview": pages one at a time, zoom, print and export of a prepared report.
class TfrmPreview final : public QDialog {
    Q_OBJECT
public:
    enum class Button { Prior, Next, First, Last, ZoomIn, ZoomOut, Print, Export, Close };

    explicit TfrmPreview(PreviewPlace place, QWidget* parent = nullptr);
    ~TfrmPreview() override;

    // A newly prepared report: its first page is shown.
    void setDocument(std::shared_ptr<const Document> doc);
    // A report still being prepared: its pages are shown as they are laid out, while the rest goes
    // on between the user's clicks. Last, Print and Export wait for the whole.
    void setPreparation(std::unique_ptr<Preparation> preparation);
    bool preparing() const { return preparation_ != nullptr; }

    int page() const { return page_; }
    int pageCount() const;
    int zoom() const { return zoom_; }
    QString pageText() const;
    QString zoomText() const;
    QAction* action(Button button) const;
    PreviewPage* pageView() const { return view_; }
    // Whether the report went to a printer from here; the check printing reads it.
    bool printedFromPreview() const { return printed_; }

    void first();
    void last();
    void prior();
    void next();
    void zoomIn();
    void zoomOut();
    void print();
    void exportReport();

protected:
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;

private:
    void buildToolBar();
    void addButton(Button button, const QString& text, const QString& hint, void (TfrmPreview::*slot)());
    void goTo(int page);
    void setZoom(int zoom);
    void showState();
    void showControls();
    void prepareMore();
    void takePrepared();
    void dropPreparation();
    bool whole();
    const Document* shownDocument(int& index);
    void storeGeometry();
    void printTo(QPrinter& printer);
    std::optional<QString> exportPath(ExportFormat& format);

    PreviewPlace place_;
    std::shared_ptr<const Document> doc_;
    std::unique_ptr<Preparation> preparation_;
    Document partial_; // the page on show while the report is prepared
    QTimer* prepareTimer_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QAction* progressAction_ = nullptr;
    std::vector<QAction*> actions_;
    QLabel* zoomLabel_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    PreviewPage* view_ = nullptr;
    int page_ = 0;
    int zoom_ = 100;
    bool printed_ = false;
    bool closing_ = false;
};

} // namespace tv::report::ui
