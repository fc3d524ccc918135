#include "reports/RegisterReport.h"

#include "ledger/Records.h"
#include "register/RegisterView.h"

namespace tv::reports {

namespace {

using F = FieldType;

std::vector<ReportField> registerFields() {
    std::vector<ReportField> fields;
    for (const auto& [name, type] :
         std::initializer_list<std::pair<const char*, FieldType>>{{"RegisterID", F::Text},
                                                                  {"TransDate", F::Date},
                                                                  {"PayType", F::Text},
                                                                  {"CheckNo", F::Integer},
                                                                  {"Payee", F::Text},
                                                                  {"Memo", F::Text},
                                                                  {"Note1", F::Text},
                                                                  {"Category", F::Text},
                                                                  {"IncomeCalc", F::Money},
                                                                  {"ExpenseCalc", F::Money},
                                                                  {"Balance", F::Money},
                                                                  {"Bank", F::Money},
                                                                  {"ClearDate", F::Date},
                                                                  {"Tax", F::Flag}}) {
        fields.push_back({QString::fromLatin1(name), type});
    }
    return fields;
}

bool inRange(const RegisterRow& r, const ReportCriteria& c) {
    return r.transDate.isValid() && r.transDate >= c.begin && r.transDate <= c.end;
}

bool chosen(const QString& id) {
    return !id.isEmpty() && id != kAll;
}

bool meets(const RegisterRow& r, const ReportCriteria& c) {
    if (!inRange(r, c) || (chosen(c.payeeId) && r.payeeId() != c.payeeId) ||
        (chosen(c.memoId) && r.memoId() != c.memoId)) {
        return false;
    }
    if ((c.cleared == QLatin1String("1") && !r.isCleared()) ||
        (c.cleared == QLatin1String("2") && r.isCleared())) {
        return false;
    }
    return !((c.tax == QLatin1String("1") && !r.tax) || (c.tax == QLatin1String("2") && r.tax));
}

QVariant text(const QString& s) {
    return s.isNull() ? QVariant() : QVariant(s);
}

QVariant money(const std::optional<Money>& m) {
    return m ? QVariant(m->raw()) : QVariant();
}

QVariant date(const QDate& d) {
    return d.isValid() ? QVariant(d) : QVariant();
}

std::vector<QVariant> tableRow(const RegisterRow& r) {
    return {text(r.registerId),  date(r.transDate),
            text(r.payType()),   r.checkNo ? QVariant(*r.checkNo) : QVariant(),
            text(r.payee()),     text(r.memo()),
            text(r.note1()),     text(r.category()),
            money(r.incomeCalc), money(r.expenseCalc),
            money(r.balance),    money(r.bank),
            date(r.clearDate),   QVariant(r.tax)};
}

} // namespace

RegisterReport buildRegisterReport(db::Database& db, const ReportCriteria& criteria, const QString& fileId,
                                   const RefreshSettings& settings) {
    std::vector<RegisterRow> rows;
    ViewReadOptions options;
    options.storedDerived = false;
    const QString orderBy = BuildRegisterOrderBy(settings.sort);
    const auto viewOrder = [](int mode) { return mode == 0 || mode == 1; };
    const bool rangeAlone = settings.calculatedOnlyUnhidden;
    // The passes by date count every transaction of the file; the others need the range alone.
    if (rangeAlone && viewOrder(settings.calc.balanceMode) && viewOrder(settings.calc.bankMode)) {
        loadRegisterViewBetween(db, fileId, orderBy, criteria.begin, criteria.end, rows, options);
    } else {
        loadRegisterView(db, fileId, orderBy, rows, options);
    }
    std::vector<bool> takesPart;
    if (rangeAlone) {
        takesPart.reserve(rows.size());
        for (const RegisterRow& r : rows) {
            takesPart.push_back(inRange(r, criteria));
        }
    }
    const Money beginBal = fileById(db, fileId).value_or(FileRecord{}).beginBal;
    RegisterReport out{ReportTable(registerFields()),
                       calculateBalances(rows, beginBal, settings.calc, takesPart)};
    out.table.reserve(rows.size());
    for (const RegisterRow& r : rows) {
        if (meets(r, criteria)) {
            out.table.appendRow(tableRow(r));
        }
    }
    return out;
}

} // namespace tv::reports
