#pragma once

#include "platform/prompt/Prompter.h"

#include <QString>

class QWidget;

namespace tv::ui {

// The Prompter answered by the user through message boxes and the platform's file dialogs.
class DialogPrompter final : public Prompter {
public:
    // `title` captions the message boxes: the program's name.
    explicit DialogPrompter(QWidget* parent = nullptr, QString title = QStringLiteral("Tessavorn"))
        : parent_(parent), title_(std::move(title)) {}

    void error(const QString& text) override;
    void information(const QString& text) override;
    bool askYesNo(const QString& text) override;
    bool confirm(const QString& text) override;
    bool okCancel(const QString& text) override;
    std::optional<QString> textInput(const QString& caption, const QString& label,
                                     const QString& initial) override;
    std::optional<QString> openFile(const QString& caption, const QString& folder,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& caption, const QString& path,
                                    const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& caption, const QString& folder) override;
    std::optional<FileChoice> openFileFiltered(const QString& caption, const QString& folder,
                                               const QString& filters, int filterIndex) override;
    std::optional<FileChoice> saveFileFiltered(const QString& caption, const QString& folder,
                                               const QString& filters, int filterIndex) override;
    std::optional<QString> password(const QString& caption, const QString& label) override;
    std::optional<QString> openFileWithSuffix(const QString& caption, const QString& folder,
                                              const QString& filter, const QString& suffix) override;

private:
    QWidget* parent_;
    QString title_;
};

} // namespace tv::ui
