/*
 * Looks for the rows that could explain a gap between the statement's balance and the cleared
 * balance. One pass tests each row for being missing, wrongly ticked or wrongly signed, and adds
 * each hit at once. Rows whose whole amount misses the gap by one swap of neighbouring digits wait
 * in a list of their own and are appended last, so exact matches take the limit first.
 */
#include "reconcile/Culprits.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tv::reconcile {

namespace {

// Whether swapping two neighbouring digits of `cents` moves it by `gap`.
bool swapGives(qint64 cents, qint64 gap) {
    char digits[24];
    const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(cents));
    for (int i = 0; i + 1 < n; ++i) {
        // Nobody writes an amount with a leading zero.
        if (digits[i] == digits[i + 1] || (i == 0 && digits[1] == '0')) {
            continue;
        }
        std::swap(digits[i], digits[i + 1]);
        // For 1234 the first pair gives 2134, which is 900 away, and the second pair gives 1324,
        // which is 90 away, so a gap of 90 matches.
        const qint64 swapped = std::strtoll(digits, nullptr, 10);
        std::swap(digits[i], digits[i + 1]);
        if (std::llabs(swapped - cents) == gap) {
            return true;
        }
    }
    return false;
}

} // namespace

Culprits findCulprits(const std::vector<Row>& rows, Money difference, std::size_t limit) {
    Culprits out;
    if (difference == Money()) {
        return out;
    }
    const qint64 d = difference.raw();
    const bool wholeCents = d % 100 == 0;
    const qint64 gapCents = std::llabs(d / 100);
    // Swaps are tried only when the gap is whole hundreds of raw units and divides by 9. Swapping
    // neighbouring digits a and b moves a number by 9 × (a − b) × a power of ten, so no other gap
    // can match.
    out.divisibleByNine = wholeCents && gapCents % 9 == 0;
    std::vector<Culprit> swaps;
    for (std::size_t i = 0; i < rows.size() && out.rows.size() < limit; ++i) {
        const Row& r = rows[i];
        const qint64 e = r.effect().raw();
        if (!r.ticked && e == d) {
            out.rows.push_back({i, Suspicion::Missing});
        } else if (r.ticked && e == -d) {
            out.rows.push_back({i, Suspicion::TickedWrong});
        } else if (r.ticked && -2 * e == d) {
            out.rows.push_back({i, Suspicion::WrongSign});
        } else if (r.ticked && out.divisibleByNine && swaps.size() < limit && r.amount.raw() % 100 == 0 &&
                   swapGives(r.amount.raw() / 100, gapCents)) {
            swaps.push_back({i, Suspicion::SwappedDigits});
        }
    }
    for (const Culprit& c : swaps) {
        if (out.rows.size() < limit) {
            out.rows.push_back(c);
        }
    }
    return out;
}

} // namespace tv::reconcile
