#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tv {

// Which transactions of the open file a command wrote, so that the register re-reads only those.
// A command that cannot say leaves `known` false, and the whole register is read again.
struct RowChanges {
    bool known = false;
    QStringList written; // added or changed, by RegisterID
    QStringList deleted;
    std::optional<bool> tagAll; // every transaction of the file now has this Tag
    // The transaction the command was about, to select afterwards; empty to keep the selection.
    QString focus;

    static RowChanges none() { return {true, {}, {}, std::nullopt, {}}; }
    static RowChanges wrote(QStringList ids, QString focus = {}) {
        return {true, std::move(ids), {}, std::nullopt, std::move(focus)};
    }
    static RowChanges everything() { return {}; }
};

} // namespace tv
