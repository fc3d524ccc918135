/*
 * Keeps one shared copy of each lookup entry for the whole run, and gives a row its notes as a
 * shared pointer. Notes that are three nulls use no object, and three empty notes share one static
 * object.
 */
#include "register/RegisterRow.h"

#include <QHash>
#include <algorithm>
#include <unordered_set>

namespace tv {

namespace {

// Qt's == counts a null and an empty text as equal, so nullness is compared too.
bool sameText(const QString& a, const QString& b) {
    return a.isNull() == b.isNull() && a == b;
}

struct NamesHash {
    std::size_t operator()(const LookupNames& n) const {
        std::size_t h = qHash(n.id);
        for (const QString& t : n.text) {
            // The added 1 keeps a null text from hashing like an empty one.
            h = h * 31 + qHash(t) + (t.isNull() ? 1 : 0);
        }
        return h;
    }
};

struct NamesEqual {
    bool operator()(const LookupNames& a, const LookupNames& b) const {
        if (!sameText(a.id, b.id)) {
            return false;
        }
        for (std::size_t i = 0; i < a.text.size(); ++i) {
            if (!sameText(a.text[i], b.text[i])) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

const LookupNames RegisterRow::kNoNames{};
const RowNotes RegisterRow::kNoNotes{};

void RegisterRow::setNotes(RowNotes notes) {
    const auto isNull = [](const QString& t) { return t.isNull(); };
    const auto isEmpty = [](const QString& t) { return !t.isNull() && t.isEmpty(); };
    const QString* all[] = {&notes.note1, &notes.note2, &notes.note3};
    // With no object, notes() returns kNoNotes.
    if (std::all_of(std::begin(all), std::end(all), [&](const QString* t) { return isNull(*t); })) {
        notes_.reset();
        return;
    }
    // Most transactions entered in the window have three empty notes.
    static const auto empty = std::make_shared<const RowNotes>(
        RowNotes{QStringLiteral(""), QStringLiteral(""), QStringLiteral("")});
    // A mix such as two empty notes and one null gets its own copy.
    if (std::all_of(std::begin(all), std::end(all), [&](const QString* t) { return isEmpty(*t); })) {
        notes_ = empty;
        return;
    }
    notes_ = std::make_shared<const RowNotes>(std::move(notes));
}

const LookupNames* internLookupNames(const LookupNames& names) {
    // Node-based, so an entry keeps its address while the set grows.
    static std::unordered_set<LookupNames, NamesHash, NamesEqual> entries;
    // When an equal entry is already present, insert returns it, so equal names share one address.
    return &*entries.insert(names).first;
}

} // namespace tv
