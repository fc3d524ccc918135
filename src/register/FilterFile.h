#pragma once

#include "register/RefreshRegister.h"
#include "register/RegisterFilter.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tv {

// The saved filters, by name, in one text file ("filter.txt"). Entries are separated by a line
// "///"; an entry is the lines "Name=<name>", "Match=All" or "Match=Any", and one line
// "Condition=<field><TAB><text>" for each condition, text escaped as \t, \n and \\.
// An entry that cannot be read is never applied: loading it gives nothing and says why. Saving and
// deleting keep such entries as they stand, and a file too large to read is never written over.
class FilterFile final : public SavedFilters {
public:
    explicit FilterFile(QString path) : path_(std::move(path)) {}

    QStringList names() const;
    std::optional<RegisterFilter> filter(const QString& name) const;
    std::optional<RowFilter> load(const QString& name) override;
    // Saves under the filter's name, replacing an entry of that name. False when it cannot be written.
    bool save(RegisterFilter filter);
    bool remove(const QStringList& names);
    // Why the last load gave nothing although the name is there; empty otherwise. Taking it clears it.
    QString takeProblem();

    static QString format(const std::vector<RegisterFilter>& filters);
    // The entries of a file's text; those that cannot be read are left out, named in `problems`
    // and their lines kept in `unreadable`.
    static std::vector<RegisterFilter> parse(const QString& text, QStringList* problems = nullptr,
                                             QStringList* unreadable = nullptr);

private:
    struct Contents {
        std::vector<RegisterFilter> filters;
        QStringList unreadable;
    };
    // Nothing when the file is there but cannot be read whole.
    std::optional<Contents> readContents(QStringList* problems) const;
    std::vector<RegisterFilter> read(QStringList* problems = nullptr) const;
    bool write(const Contents& contents);

    QString path_;
    QString problem_;
};

} // namespace tv
