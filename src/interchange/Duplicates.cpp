#include "interchange/Duplicates.h"

#include "ledger/DateText.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace tv {

namespace {

constexpr qint64 kDays = 3;

struct Key {
    qint64 raw;
    bool expense;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const noexcept {
        return std::hash<qint64>()(k.raw) ^ (k.expense ? 0x9e3779b97f4a7c15ULL : 0);
    }
};

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept {
        return std::hash<std::string_view>()(text);
    }
};

} // namespace

std::vector<RegisterCandidate> registerCandidates(db::Database& db, const QString& fileId) {
    // Payees are read once, not joined per transaction: many transactions share each payee.
    std::unordered_map<std::string, QString, TextHash, std::equal_to<>> payees;
    db::Statement names(db, QStringLiteral("SELECT PayeeID, Payee FROM payee"));
    while (names.step()) {
        payees.emplace(std::string(names.rawText(0)), names.text(1));
    }
    db::Statement st(db, QStringLiteral("SELECT TransDate, Amount, Expense, CheckNo, PayeeID FROM register "
                                        "WHERE FileID = :file AND TransDate IS NOT NULL"));
    st.bind(":file", fileId);
    std::vector<RegisterCandidate> out;
    while (st.step()) {
        RegisterCandidate c;
        c.date = st.date(0);
        c.amount = moneyColumn(st, 1).value_or(Money());
        c.expense = st.boolean(2).value_or(false);
        c.checkNo = st.isNull(3) ? std::nullopt : std::optional<qint64>(st.int64(3));
        if (const auto it = payees.find(st.rawText(4)); it != payees.end()) {
            c.payee = it->second;
        }
        out.push_back(std::move(c));
    }
    return out;
}

void markDuplicates(std::vector<StagedRow>& rows, const std::vector<RegisterCandidate>& candidates,
                    const QLocale& locale) {
    // Per amount and direction: julian day and candidate index, ordered by day.
    std::unordered_map<Key, std::vector<std::pair<qint64, std::size_t>>, KeyHash> buckets;
    buckets.reserve(candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const RegisterCandidate& c = candidates[i];
        buckets[{c.amount.raw(), c.expense}].emplace_back(c.date.toJulianDay(), i);
    }
    for (auto& [key, byDay] : buckets) {
        std::sort(byDay.begin(), byDay.end());
    }
    std::vector<bool> taken(candidates.size(), false);
    // Earlier rows choose first, so each keeps the transaction nearest to it.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(rows[a].date.toJulianDay(), rows[a].importId) <
               std::pair(rows[b].date.toJulianDay(), rows[b].importId);
    });
    const QString format = shortDateFormat(locale);
    QHash<qint64, QString> dateTexts; // formatting a date is slow next to matching it
    for (const std::size_t r : order) {
        StagedRow& row = rows[r];
        const StagedAmount a = stagedAmount(row);
        const auto it =
            a.amount && row.date.isValid() ? buckets.find({a.amount->raw(), a.expense}) : buckets.end();
        if (it == buckets.end()) {
            continue;
        }
        const qint64 day = row.date.toJulianDay();
        const auto& byDay = it->second;
        const std::optional<qint64> check = stagedCheckNo(row.payType);
        const QString payee = row.payee.trimmed();
        // The check numbers decide when both rows have one, else the payees.
        const auto sameIdentity = [&](std::size_t i) {
            const RegisterCandidate& c = candidates[i];
            return check && c.checkNo ? *check == *c.checkNo
                                      : payee.compare(c.payee.trimmed(), Qt::CaseInsensitive) == 0;
        };
        std::optional<std::size_t> best;
        qint64 bestGap = kDays + 1;
        for (auto c = std::lower_bound(byDay.begin(), byDay.end(), std::pair(day - kDays, std::size_t(0)));
             c != byDay.end() && c->first <= day + kDays; ++c) {
            const qint64 gap = std::abs(c->first - day);
            if (!taken[c->second] && gap < bestGap && sameIdentity(c->second)) {
                best = c->second;
                bestGap = gap;
            }
        }
        if (best) {
            taken[*best] = true;
            row.select = false;
            const RegisterCandidate& m = candidates[*best];
            auto shown = dateTexts.constFind(m.date.toJulianDay());
            if (shown == dateTexts.cend()) {
                shown = dateTexts.insert(m.date.toJulianDay(), locale.toString(m.date, format));
            }
            row.duplicateOf = *shown + QStringLiteral("  ") + m.payee;
        }
    }
}

} // namespace tv
