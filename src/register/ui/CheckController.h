#pragma once

#include "register/ui/FeatureController.h"

namespace tv::ui {

// Print Checks on the open file, with its template commands.
class CheckController final : public FeatureController {
public:
    explicit CheckController(FeatureContext& context);

private:
    CommandOutcome openPrintChecks();
};

} // namespace tv::ui
