#pragma once

#include "register/ui/FeatureController.h"

namespace tv::ui {

// Exit, and the periphery: help, about, the update question and the calculator.
class HelpController final : public FeatureController {
public:
    explicit HelpController(FeatureContext& context);
};

} // namespace tv::ui
