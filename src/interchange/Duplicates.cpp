/*
 * Finds staged import rows that already exist in a file's register. registerCandidates loads the
 * file's dated register entries together with their payee names. DuplicateMatcher buckets them by
 * amount and direction, sorted by day. match pairs a row with the nearest untaken entry within
 * three days whose check number or payee agrees, and returns a date-and-payee text to show. Each
 * entry can be taken once, so results depend on the order rows arrive; both markDuplicates
 * overloads feed rows in date order.
 */
#include "interchange/Duplicates.h"

#include "interchange/StagingTable.h"
#include "ledger/DateText.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

namespace tv {

namespace {

constexpr qint64 kDays = 3;

// is_transparent, together with equal_to<>, lets payees.find take the raw text without building a
// std::string for each register row.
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
        // A null amount reads as zero and a null expense flag as income. A payee id with no payee
        // row leaves the payee as constructed.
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

std::size_t DuplicateMatcher::KeyHash::operator()(const Key& k) const noexcept {
    // The constant makes an expense and an income of the same raw amount hash differently.
    return std::hash<qint64>()(k.raw) ^ (k.expense ? 0x9e3779b97f4a7c15ULL : 0);
}

DuplicateMatcher::DuplicateMatcher(std::vector<RegisterCandidate> candidates, const QLocale& locale)
    : candidates_(std::move(candidates)), locale_(locale), format_(shortDateFormat(locale)),
      taken_(candidates_.size(), false) {
    buckets_.reserve(candidates_.size());
    for (std::size_t i = 0; i < candidates_.size(); ++i) {
        const RegisterCandidate& c = candidates_[i];
        // Each bucket holds pairs of day and candidate index. Sorting orders them by day, then
        // index, which the lower_bound in match relies on.
        buckets_[{c.amount.raw(), c.expense}].emplace_back(c.date.toJulianDay(), i);
    }
    for (auto& [key, byDay] : buckets_) {
        std::sort(byDay.begin(), byDay.end());
    }
}

std::optional<QString> DuplicateMatcher::match(const StagedRow& row) {
    const StagedAmount a = stagedAmount(row);
    const auto it =
        a.amount && row.date.isValid() ? buckets_.find({a.amount->raw(), a.expense}) : buckets_.end();
    if (it == buckets_.end()) {
        return std::nullopt;
    }
    const qint64 day = row.date.toJulianDay();
    const auto& byDay = it->second;
    const std::optional<qint64> check = stagedCheckNo(row.payType);
    const QString payee = row.payee.trimmed();
    // The check numbers decide when both rows have one, else the payees.
    const auto sameIdentity = [&](std::size_t i) {
        const RegisterCandidate& c = candidates_[i];
        return check && c.checkNo ? *check == *c.checkNo
                                  : payee.compare(c.payee.trimmed(), Qt::CaseInsensitive) == 0;
    };
    std::optional<std::size_t> best;
    qint64 bestGap = kDays + 1;
    // (day - 3, 0) sorts before every entry of the window's first day; the loop stops once it
    // passes day + 3.
    for (auto c = std::lower_bound(byDay.begin(), byDay.end(), std::pair(day - kDays, std::size_t(0)));
         c != byDay.end() && c->first <= day + kDays; ++c) {
        const qint64 gap = std::abs(c->first - day);
        // Strict < keeps the first entry in bucket order among equal gaps. Example: with the row
        // on day 100 and entries on days 98 and 102, day 98 wins.
        if (!taken_[c->second] && gap < bestGap && sameIdentity(c->second)) {
            best = c->second;
            bestGap = gap;
        }
    }
    if (!best) {
        return std::nullopt;
    }
    // Taken entries are skipped from now on, so two identical rows need two distinct entries to
    // both match.
    taken_[*best] = true;
    const RegisterCandidate& m = candidates_[*best];
    // Formatted date texts are cached per day.
    auto shown = dateTexts_.constFind(m.date.toJulianDay());
    if (shown == dateTexts_.cend()) {
        shown = dateTexts_.insert(m.date.toJulianDay(), locale_.toString(m.date, format_));
    }
    return *shown + QStringLiteral("  ") + m.payee;
}

void markDuplicates(std::vector<StagedRow>& rows, const std::vector<RegisterCandidate>& candidates,
                    const QLocale& locale) {
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Sorting by date, then importId, makes which row claims an entry independent of the vector's
    // order.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(rows[a].date.toJulianDay(), rows[a].importId) <
               std::pair(rows[b].date.toJulianDay(), rows[b].importId);
    });
    DuplicateMatcher matcher(candidates, locale);
    for (const std::size_t r : order) {
        if (auto of = matcher.match(rows[r])) {
            rows[r].select = false;
            rows[r].duplicateOf = std::move(*of);
        }
    }
}

void markDuplicates(StagingTable& staging, const std::vector<RegisterCandidate>& candidates,
                    const QLocale& locale) {
    // With no candidates nothing can match, so no matcher is built.
    if (candidates.empty()) {
        return;
    }
    DuplicateMatcher matcher(candidates, locale);
    std::vector<std::pair<qint64, QString>> found;
    // The table's order is that of the dates, then reading order.
    staging.forEachRow([&](const StagedRow& row) {
        if (auto of = matcher.match(row)) {
            found.emplace_back(row.importId, std::move(*of));
        }
    });
    // Matches are collected during the walk and marked in a single call once it ends.
    staging.markDuplicates(found);
}

} // namespace tv
