#pragma once

#include "platform/report/ui/TfrmPreview.h"
#include "register/ui/FeatureController.h"

namespace tv::ui {

// The preview as every main-window feature opens it: its size and zoom kept in the settings.
report::ui::PreviewPlace previewPlace(Prompter& prompter, SettingsStore& store, QWidget* window);

// The report wizard and the preview of what it prepares.
class ReportController final : public FeatureController {
public:
    explicit ReportController(FeatureContext& context);

private:
    CommandOutcome openWizard();
};

} // namespace tv::ui
