/*
 * Stateless helpers for the main window's help, about and calculator entries. The help is a modal
 * dialog with a text browser showing a page from the Qt resources. The about box shows TV_VERSION,
 * which is fixed at build time. The calculator launcher tries program names on the PATH in order
 * and shows an error only when none of them starts.
 */
#include "register/ui/Periphery.h"

#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tv::ui {

void showHelpContents(QWidget* parent) {
    // The dialog lives on the stack; the browser, buttons and layout are its children and are
    // freed with it.
    QDialog dialog(parent);
    dialog.setWindowTitle(QCoreApplication::translate("Periphery", "Tessavorn Help"));
    dialog.resize(640, 560);
    auto* browser = new QTextBrowser(&dialog);
    browser->setSource(QUrl(QStringLiteral("qrc:/help/tessavorn.html")));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    // The Close button emits rejected, which ends exec().
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(browser);
    layout->addWidget(buttons);
    dialog.exec();
}

void showAbout(QWidget* parent) {
    QMessageBox::about(parent, QCoreApplication::translate("Periphery", "About Tessavorn"),
                       QCoreApplication::translate(
                           "Periphery", "<h3>Tessavorn</h3><p>Version %1</p><p>A checkbook register.</p>")
                           .arg(QStringLiteral(TV_VERSION)));
}

void startCalculator(Prompter& prompter, const QStringList& candidates) {
    // An empty list falls back to common Linux desktop calculators, tried in this order.
    const QStringList names =
        candidates.isEmpty() ? QStringList{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                           QStringLiteral("mate-calc"),        QStringLiteral("galculator"),
                                           QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")}
                             : candidates;
    for (const QString& name : names) {
        const QString path = QStandardPaths::findExecutable(name);
        // findExecutable gives an empty path for a name not on the PATH, and a failed start moves
        // on to the next name; the first success returns.
        if (!path.isEmpty() && QProcess::startDetached(path, {})) {
            return;
        }
    }
    // Two sentences on two lines; the break is no text to translate.
    prompter.error(
        QCoreApplication::translate("Periphery", "There is a problem executing Calculator.") +
        QLatin1Char('\r') +
        QCoreApplication::translate("Periphery", "Use Add/Remove Programs in Control Panel to Install it."));
}

} // namespace tv::ui
