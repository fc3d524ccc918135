#pragma once

#include "register/ui/FeatureController.h"

namespace tv::ui {

// The report wizard and the preview of what it prepares.
class ReportController final : public FeatureController {
public:
    explicit ReportController(FeatureContext& context);

private:
    CommandOutcome openWizard();
};

} // namespace tv::ui
