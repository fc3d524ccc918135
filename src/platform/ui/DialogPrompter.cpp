#include "platform/ui/DialogPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <algorithm>

namespace tv::ui {

namespace {

std::optional<QString> chosen(const QString& path) {
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

std::optional<FileChoice> choice(const QString& path, const QStringList& filters, const QString& selected) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return FileChoice{path, int(std::max<qsizetype>(0, filters.indexOf(selected))) + 1};
}

QString filterAt(const QStringList& filters, int filterIndex) {
    return filterIndex >= 1 && filterIndex <= filters.size() ? filters[filterIndex - 1] : QString();
}

} // namespace

void DialogPrompter::error(const QString& text) {
    QMessageBox::critical(parent_, title_, text, QMessageBox::Ok);
}

void DialogPrompter::information(const QString& text) {
    QMessageBox::information(parent_, title_, text, QMessageBox::Ok);
}

bool DialogPrompter::askYesNo(const QString& text) {
    return QMessageBox::information(parent_, title_, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool DialogPrompter::confirm(const QString& text) {
    return QMessageBox::question(parent_, title_, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool DialogPrompter::okCancel(const QString& text) {
    return QMessageBox::question(parent_, title_, text, QMessageBox::Ok | QMessageBox::Cancel) ==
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

std::optional<FileChoice> DialogPrompter::openFileFiltered(const QString& caption, const QString& folder,
                                                           const QString& filters, int filterIndex) {
    const QStringList list = filters.split(QStringLiteral(";;"));
    QString selected = filterAt(list, filterIndex);
    const QString path = QFileDialog::getOpenFileName(parent_, caption, folder, filters, &selected);
    return choice(path, list, selected);
}

std::optional<FileChoice> DialogPrompter::saveFileFiltered(const QString& caption, const QString& folder,
                                                           const QString& filters, int filterIndex) {
    const QStringList list = filters.split(QStringLiteral(";;"));
    QString selected = filterAt(list, filterIndex);
    const QString path = QFileDialog::getSaveFileName(parent_, caption, folder, filters, &selected);
    return choice(path, list, selected);
}

std::optional<QString> DialogPrompter::password(const QString& caption, const QString& label) {
    bool ok = false;
    const QString text = QInputDialog::getText(parent_, caption, label, QLineEdit::Password, {}, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> DialogPrompter::openFileWithSuffix(const QString& caption, const QString& folder,
                                                          const QString& filter, const QString& suffix) {
    QFileDialog dialog(parent_, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return chosen(dialog.selectedFiles().constFirst());
}

} // namespace tv::ui
