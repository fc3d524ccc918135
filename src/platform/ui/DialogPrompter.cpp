#include "platform/ui/DialogPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace tv::ui {

namespace {

QString title() {
    return QStringLiteral("Tessavorn");
}

std::optional<QString> chosen(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

} // namespace

void DialogPrompter::error(const QString& text) {
    QMessageBox::critical(parent_, title(), text, QMessageBox::Ok);
}

void DialogPrompter::information(const QString& text) {
    QMessageBox::information(parent_, title(), text, QMessageBox::Ok);
}

bool DialogPrompter::askYesNo(const QString& text) {
    return QMessageBox::information(parent_, title(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool DialogPrompter::confirm(const QString& text) {
    return QMessageBox::question(parent_, title(), text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool DialogPrompter::okCancel(const QString& text) {
    return QMessageBox::question(parent_, title(), text, QMessageBox::Ok | QMessageBox::Cancel) ==
           QMessageBox::Ok;
}

std::optional<QString> DialogPrompter::textInput(const QString& caption, const QString& label,
                                                 const QString& initial) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, caption, label, QLineEdit::Normal, initial, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> DialogPrompter::openFile(const QString& caption, const QString& folder,
                                                const QString& filter) {
    return chosen(QFileDialog::getOpenFileName(parent_, caption, folder, filter));
}

std::optional<QString> DialogPrompter::saveFile(const QString& caption, const QString& path,
                                                const QString& filter) {
    return chosen(QFileDialog::getSaveFileName(parent_, caption, path, filter));
}

std::optional<QString> DialogPrompter::chooseFolder(const QString& caption, const QString& folder) {
    return chosen(QFileDialog::getExistingDirectory(parent_, caption, folder));
}

} // namespace tv::ui
