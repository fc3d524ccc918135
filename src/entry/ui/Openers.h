#pragma once

#include "entry/LookupLists.h"

#include <QStringList>

class QWidget;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

// Opens a lookup list window modally, positioned on an entry, with the Expense/Income choice.
void openLookupList(db::Database& db, ListKind kind, Prompter& prompter, SettingsStore& settings,
                    QWidget* parent, const QString& positionId = {}, bool expense = true);

} // namespace tv::ui
