#pragma once

#include "reconcile/ui/TfrmReconcile.h"

namespace tv::db {
class Database;
}

namespace tv::reconcile::ui {

// Asks the pay type and category of a balance adjustment of `difference`; nothing when cancelled.
std::optional<TfrmReconcile::AdjustmentChoice> askAdjustment(db::Database& db, Money difference,
                                                             QWidget* parent);

} // namespace tv::reconcile::ui
