// The main window's side of import, export and Save Transactions As.
#include "interchange/ui/TfrmImport.h"
#include "ledger/Clock.h"
#include "register/ui/TfrmMain.h"

namespace tv::ui {

void TfrmMain::wireInterchangeCommands() {
    actions_->wire(Cmd::Import, [this] {
        if (!session_.db) {
            return;
        }
        runner_.run([this] {
            TfrmImport wizard(ImportPlace{*session_.db, session_.file.fileId, *context_.prompter,
                                          *context_.settings, context_.folders.backup, appClock().today()},
                              this);
            const bool finished = wizard.exec() == QDialog::Accepted;
            return CommandOutcome{finished, selectedRegisterId(), RowChanges::everything()};
        });
    });
}

} // namespace tv::ui
