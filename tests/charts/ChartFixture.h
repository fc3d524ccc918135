#pragma once

#include "reports/ReportFixture.h"

#include "charts/Charts.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"

namespace tv::test {

// The report fixture's register of Ann's "Checking" (beginning 100) read into the model as the main
// window holds it. Its rows, in whole units:
//   2025-12-31 expense   10 Grocer    Food                 cleared 2025-12-31
//   2026-01-03 income  1000 Acme      Salary/Work          cleared 2026-01-05
//   2026-01-10 expense   50 Grocer    Food/Home
//   2026-02-01 expense  300 Landlord  split Rent/Home 200, Food 100   cleared 2026-02-03
//   2026-02-10 expense   70 Grocer    Food, "Void": counts nowhere
//   2026-02-15 income    40 Acme      Salary, "Void": an income counts
//   2026-03-01 expense   25 Grocer    no category          cleared 2026-03-02
//   2026-03-05 expense   80 Grocer    Rent
// Savings and Bob's file hold more that no chart of this file may count.
class ChartFixture : public ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        refreshed = RefreshRegister(*db, file.fileId, RefreshSettings{}, model, nullptr);
        ASSERT_EQ(model.rowCount(), 8);
    }

    // The filter that hides every row of the payee "Grocer".
    void hideGrocer() {
        model.setFilter([](const RegisterRow& r) { return r.payee() != QLatin1String("Grocer"); });
    }

    charts::RegisterChartSource source() {
        return charts::RegisterChartSource(*db, user.userId, file.fileId, model, refreshed.totals.beginning);
    }

    static Money units(qint64 n) { return Money::fromRaw(n * Money::kScale); }
    static std::vector<Money> units(std::initializer_list<qint64> list) {
        std::vector<Money> out;
        for (qint64 n : list) {
            out.push_back(units(n));
        }
        return out;
    }
    static std::vector<QDate> dates(std::initializer_list<const char*> list) {
        std::vector<QDate> out;
        for (const char* d : list) {
            out.push_back(QDate::fromString(QString::fromLatin1(d), Qt::ISODate));
        }
        return out;
    }

    RegisterModel model;
    RefreshResult refreshed;
};

} // namespace tv::test
