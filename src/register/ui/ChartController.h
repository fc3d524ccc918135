#pragma once

#include "charts/Charts.h"
#include "register/ui/FeatureController.h"

namespace tv::ui {

// The chart window over the register as it shows now, and its printing through the preview.
class ChartController final : public FeatureController {
public:
    explicit ChartController(FeatureContext& context);

private:
    CommandOutcome open(charts::ChartKind kind);
};

} // namespace tv::ui
