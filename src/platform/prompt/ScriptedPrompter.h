#pragma once

#include "platform/prompt/Prompter.h"

#include <QStringList>
#include <deque>
#include <stdexcept>
#include <variant>

namespace tv {

// Answers prompts from a script and records every text shown. A prompt the script did not expect
// fails loudly, so a test cannot pass on a dialog it never saw.
class ScriptedPrompter final : public Prompter {
public:
    enum class Kind {
        Error,
        Information,
        YesNo,
        Confirm,
        OkCancel,
        TextInput,
        OpenFile,
        SaveFile,
        Folder,
        Password
    };
    struct Shown {
        Kind kind;
        QString text;
    };
    using Answer = std::variant<bool, std::optional<QString>, FileChoice>;

    // Queue the answer to the next question (yes/no, ok/cancel, text, file or folder).
    ScriptedPrompter& answer(bool yes) {
        answers_.push_back(yes);
        return *this;
    }
    ScriptedPrompter& answer(std::optional<QString> text) {
        answers_.push_back(std::move(text));
        return *this;
    }
    // A file chosen in a filtered dialog, with the filter the user picked.
    ScriptedPrompter& answer(FileChoice choice) {
        answers_.push_back(std::move(choice));
        return *this;
    }

    const std::vector<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    QStringList texts(Kind kind) const;

    void error(const QString& text) override { shown_.push_back({Kind::Error, text}); }
    void information(const QString& text) override { shown_.push_back({Kind::Information, text}); }
    bool askYesNo(const QString& text) override { return nextBool(Kind::YesNo, text); }
    bool confirm(const QString& text) override { return nextBool(Kind::Confirm, text); }
    bool okCancel(const QString& text) override { return nextBool(Kind::OkCancel, text); }
    std::optional<QString> textInput(const QString& caption, const QString& label, const QString&) override {
        return nextText(Kind::TextInput, caption + QLatin1Char('|') + label);
    }
    std::optional<QString> openFile(const QString& caption, const QString&, const QString&) override {
        return nextText(Kind::OpenFile, caption);
    }
    std::optional<QString> saveFile(const QString& caption, const QString&, const QString&) override {
        return nextText(Kind::SaveFile, caption);
    }
    std::optional<QString> chooseFolder(const QString& caption, const QString&) override {
        return nextText(Kind::Folder, caption);
    }
    // A plain text answer keeps the filter the dialog started on.
    std::optional<FileChoice> openFileFiltered(const QString& caption, const QString&, const QString&,
                                               int filterIndex) override {
        return nextChoice(Kind::OpenFile, caption, filterIndex);
    }
    std::optional<FileChoice> saveFileFiltered(const QString& caption, const QString&, const QString&,
                                               int filterIndex) override {
        return nextChoice(Kind::SaveFile, caption, filterIndex);
    }
    std::optional<QString> password(const QString& caption, const QString& label) override {
        return nextText(Kind::Password, caption + QLatin1Char('|') + label);
    }

private:
    Answer next(Kind kind, const QString& text);
    bool nextBool(Kind kind, const QString& text);
    std::optional<QString> nextText(Kind kind, const QString& text);
    std::optional<FileChoice> nextChoice(Kind kind, const QString& text, int filterIndex);

    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
};

} // namespace tv
