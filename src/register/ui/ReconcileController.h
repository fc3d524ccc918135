#pragma once

#include "register/ui/FeatureController.h"

namespace tv::ui {

// Reconciling the file against a bank statement, and the list of finished reconciliations.
class ReconcileController final : public FeatureController {
public:
    explicit ReconcileController(FeatureContext& context);

private:
    CommandOutcome reconcile();
    CommandOutcome reconciliations();
};

} // namespace tv::ui
