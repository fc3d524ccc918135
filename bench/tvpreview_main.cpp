// Opens the print preview on a generated report to try it by hand: tvpreview [PAGES]
#include "ReportGenerator.h"

#include "platform/report/ui/TfrmPreview.h"
#include "platform/ui/DialogPrompter.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int pages = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 100;
    tv::ui::DialogPrompter prompter;
    tv::report::ui::TfrmPreview preview({prompter, {}, {}, {}, {}});
    preview.setDocument(std::make_shared<const tv::report::Document>(tv::bench::registerReport(pages)));
    preview.show();
    return app.exec();
}
