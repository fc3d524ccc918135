#include "register/ui/FeatureController.h"

#include "ledger/Startup.h"
#include "register/RegisterModel.h"

namespace tv::ui {

bool FeatureController::holds(Needs needs) const {
    switch (needs) {
    case Needs::Nothing:
        return true;
    case Needs::Database:
        return c_.session.db != nullptr;
    case Needs::Rows:
        break;
    }
    return c_.session.db != nullptr && c_.model.rowCount() > 0;
}

void FeatureController::command(Cmd cmd, Needs needs, std::function<CommandOutcome()> work) {
    c_.actions.wire(cmd, [this, needs, work = std::move(work)] {
        if (holds(needs)) {
            c_.runner.run(work);
        }
    });
}

} // namespace tv::ui
