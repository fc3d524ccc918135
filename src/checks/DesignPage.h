#pragma once

#include "checks/DesignerModel.h"
#include "platform/report/Document.h"

// The designer's page: every band once, stacked as they print, with each element drawn as the
// engine draws it and a field or expression showing its own text.
namespace tv::checks {

struct DesignPage {
    report::Document document; // one page, tall enough for every band
    std::vector<BandPlace> bands;
};

DesignPage designPage(const report::Report& report);
// An element's rectangle on the design page, in points.
QRectF pageRect(const report::Report& report, const BandPlace& band, const report::Element& element);

} // namespace tv::checks
