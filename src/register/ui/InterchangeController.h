#pragma once

#include "register/ui/FeatureController.h"

namespace tv::ui {

// Import, export and Save Transactions As.
class InterchangeController final : public FeatureController {
public:
    explicit InterchangeController(FeatureContext& context);

private:
    CommandOutcome importFile();
    // After an import that carried a statement balance: asks whether to reconcile against it.
    void offerReconcile();
    CommandOutcome exportFile();
    CommandOutcome saveAs();
};

} // namespace tv::ui
