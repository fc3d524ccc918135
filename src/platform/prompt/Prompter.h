#pragma once

#include <QString>
#include <optional>

namespace tv {

// A file chosen in a dialog with a list of filters, and which of them was chosen (counted from 1).
struct FileChoice {
    QString path;
    int filterIndex = 1;
};

// Everything the logic asks of the user. Windows implement it with dialogs, tests with a script.
class Prompter {
public:
    virtual ~Prompter() = default;

    virtual void error(const QString& text) = 0;
    virtual void information(const QString& text) = 0;
    // Information with Yes and No: an offer such as adding a new list entry.
    virtual bool askYesNo(const QString& text) = 0;
    // Confirmation with Yes and No: deletions and other changes that cannot be undone.
    virtual bool confirm(const QString& text) = 0;
    virtual bool okCancel(const QString& text) = 0;
    virtual std::optional<QString> textInput(const QString& caption, const QString& label,
                                             const QString& initial = {}) = 0;
    virtual std::optional<QString> openFile(const QString& caption, const QString& folder,
                                            const QString& filter) = 0;
    virtual std::optional<QString> saveFile(const QString& caption, const QString& path,
                                            const QString& filter) = 0;
    virtual std::optional<QString> chooseFolder(const QString& caption, const QString& folder) = 0;

    // Open and save dialogs that start on one filter of the list ("Name (*.ext);;Name (*.ext)") and
    // report the one chosen; the save dialog asks before replacing a file.
    virtual std::optional<FileChoice> openFileFiltered(const QString& caption, const QString& folder,
                                                       const QString& filters, int filterIndex) {
        auto path = openFile(caption, folder, filters);
        return path ? std::optional<FileChoice>(FileChoice{*path, filterIndex}) : std::nullopt;
    }
    virtual std::optional<FileChoice> saveFileFiltered(const QString& caption, const QString& folder,
                                                       const QString& filters, int filterIndex) {
        auto path = saveFile(caption, folder, filters);
        return path ? std::optional<FileChoice>(FileChoice{*path, filterIndex}) : std::nullopt;
    }
    // An open dialog that takes a typed name without an extension as that name + "." + `suffix`.
    virtual std::optional<QString> openFileWithSuffix(const QString& caption, const QString& folder,
                                                      const QString& filter, const QString& suffix) {
        static_cast<void>(suffix);
        return openFile(caption, folder, filter);
    }
    // A one-line answer typed into a masked box.
    virtual std::optional<QString> password(const QString& caption, const QString& label) {
        return textInput(caption, label);
    }
};

// Long work reports through this; the window behind it lets the event loop breathe at each step.
class Progress {
public:
    virtual ~Progress() = default;
    virtual void setPercent(int percent) = 0;
    virtual void setStatus(const QString& text) = 0;
};

// For work run where nobody watches.
class NullProgress final : public Progress {
public:
    void setPercent(int) override {}
    void setStatus(const QString&) override {}
};

} // namespace tv
