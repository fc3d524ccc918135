#pragma once

#include "reconcile/Reconciler.h"

#include <vector>

namespace tv::reconcile {

// Why a row may be what keeps the statement and the register apart.
enum class Suspicion {
    Missing,      // not ticked, and equal to the difference
    TickedWrong,  // ticked, and clearing it made the difference
    WrongSign,    // ticked, half the difference: entered as a deposit for a withdrawal or the reverse
    SwappedDigits // ticked, and two neighbouring digits swapped give the difference
};

struct Culprit {
    std::size_t row;
    Suspicion why;
};

struct Culprits {
    std::vector<Culprit> rows;    // at most the limit asked for, the surest first
    bool divisibleByNine = false; // the difference in cents divides by 9: a slip of two digits
};

// The likely culprits when the statement's balance and the cleared balance differ by `difference`
// (statement less cleared). Nothing when it is zero.
Culprits findCulprits(const std::vector<Row>& rows, Money difference, std::size_t limit = 8);

} // namespace tv::reconcile
