#pragma once

#include "register/ui/FeatureController.h"

class QTimer;

namespace tv::ui {

// Scheduled transactions: the posting pass on the timer, the list of templates and the due window.
class ScheduleController final : public FeatureController {
public:
    ScheduleController(FeatureContext& context, QTimer& postingTimer);

    // A tick of the posting timer: the posting pass, then the review of what came due. Nothing
    // happens while a dialog of the main window is open.
    void postingTick();
    bool canClose() const override { return !posting_; }

private:
    // The due window, or with "No Due Prompt" on for a posting pass, every new due row entered.
    CommandOutcome reviewDue(bool fromPass);
    CommandOutcome openReoccurList();

    bool posting_ = false;
};

} // namespace tv::ui
