#include "platform/ui/DialogPrompter.h"
#include "support/ModalDriver.h"
#include "support/TestFolder.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace tv;

// A name typed without extension opens the file with the dialog's default one; Cancel chooses nothing.
TEST(DialogPrompter, AnOpenDialogAddsItsDefaultSuffixToATypedName) {
    test::TestFolder folder;
    test::writeFile(folder.file(QStringLiteral("backup.001")), "x");
    ui::DialogPrompter prompter;
    const auto typeAndOpen = [](const QString& name) {
        test::whenModal<QFileDialog>([name](QFileDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(edit, nullptr);
            edit->setText(name);
            // A dialog that does not find the file says so in a box of its own: closed here, the
            // dialog then stays open and is cancelled, so the test fails instead of waiting.
            QTimer::singleShot(500, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    box->reject();
                }
            });
            QMetaObject::invokeMethod(dialog, "accept");
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
    };
    typeAndOpen(QStringLiteral("backup"));
    EXPECT_EQ(prompter.openFileWithSuffix(QStringLiteral("Open"), folder.path(),
                                          QStringLiteral("Backup (*.001)"), QStringLiteral("001")),
              folder.file(QStringLiteral("backup.001")));
    test::whenModal<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    EXPECT_EQ(prompter.openFileWithSuffix(QStringLiteral("Open"), folder.path(),
                                          QStringLiteral("Backup (*.001)"), QStringLiteral("001")),
              std::nullopt);
}
