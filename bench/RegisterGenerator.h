#pragma once

#include <QString>

namespace tv::bench {

// Writes a complete data folder whose first checkbook file holds `transactions` transactions with
// realistic lookups: payees, memos, categories, pay types with checks and voids, cleared and
// uncleared rows. Returns an empty text, or why it failed.
QString generateDataFolder(const QString& folder, int transactions, unsigned seed = 20261213);

} // namespace tv::bench
