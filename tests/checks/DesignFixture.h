#pragma once

#include "checks/CheckTemplate.h"

namespace tv::test {

// A detail band the size of a check with a label and a field, and a title band above it.
inline checks::CheckTemplate designedCheck() {
    checks::CheckTemplate t;
    t.datasets.push_back({checks::kDataDataset,
                          QStringLiteral("SELECT Amount\nFROM Register"),
                          {{checks::kAmountInWords, 255}}});
    report::Band detail;
    detail.height = 252;
    report::Element label;
    label.name = QStringLiteral("PayTo");
    label.text = QStringLiteral("Pay to the order of");
    label.rect = QRectF(8, 40, 100, 16);
    report::Element amount;
    amount.kind = report::ElementKind::DataField;
    amount.name = QStringLiteral("Amount");
    amount.text = QStringLiteral("Amount");
    amount.rect = QRectF(400, 40, 80, 16);
    detail.elements = {label, amount};
    t.report.detail = detail;
    t.report.titleBand = report::Band{};
    t.report.titleBand->height = 48;
    return t;
}

} // namespace tv::test
