#pragma once

#include "register/RegisterFilter.h"
#include "register/ui/FeatureController.h"

namespace tv::ui {

// How the register is viewed: the sort order (also by a click on a column title), find, and
// creating, loading, deleting or cancelling saved filters.
class ViewController final : public FeatureController {
public:
    explicit ViewController(FeatureContext& context);

    // A click on a column title, as the header reports it.
    void titleClicked(int column);

private:
    CommandOutcome createFilter();
    // Names and saves a filter typed in the filter window; false when it could not be saved.
    bool keepFilter(RegisterFilter typed, QString& savedName);
    CommandOutcome loadSavedFilter();
    // Makes `name` the active filter (empty: none) and moves to the last row.
    CommandOutcome useFilter(const QString& name);
    CommandOutcome sortRegister();
    // Shows the register in a new sort order and stores it; the old order stays when it fails.
    void applySort(const QString& sort);
    CommandOutcome findTransaction();
};

} // namespace tv::ui
