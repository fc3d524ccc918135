#include "register/ui/ChartController.h"

#include "charts/ui/TfrmChart.h"
#include "ledger/Clock.h"
#include "ledger/Startup.h"
#include "platform/report/ui/TfrmPreview.h"
#include "register/RefreshRegister.h"
#include "register/ui/ReportController.h"

#include <QMainWindow>

namespace tv::ui {

ChartController::ChartController(FeatureContext& context) : FeatureController(context) {
    using charts::ChartKind;
    command(Cmd::ChartBalance, Needs::Database, [this] { return open(ChartKind::Balance); });
    command(Cmd::ChartSpending, Needs::Database, [this] { return open(ChartKind::Spending); });
    command(Cmd::ChartIncomeExpense, Needs::Database, [this] { return open(ChartKind::IncomeExpense); });
    command(Cmd::ChartPayees, Needs::Database, [this] { return open(ChartKind::Payees); });
}

CommandOutcome ChartController::open(charts::ChartKind kind) {
    const Session& s = c_.session;
    charts::RegisterChartSource source(*s.db, s.user.userId, s.file.fileId, c_.model,
                                       c_.lastRefresh.totals.beginning);
    charts::ui::TfrmChart window(source, kind, charts::chartColors(c_.settings.colors), c_.prompter, c_.store,
                                 appClock().today(), &c_.window);
    window.setPreview([this](std::shared_ptr<const report::Document> doc, QWidget* parent) {
        report::ui::TfrmPreview preview(previewPlace(c_.prompter, c_.store, &c_.window), parent);
        preview.setDocument(std::move(doc));
        preview.exec();
    });
    window.exec();
    return CommandOutcome{};
}

} // namespace tv::ui
