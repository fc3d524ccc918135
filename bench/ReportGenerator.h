#pragma once

#include "platform/report/Document.h"

namespace tv::bench {

// A prepared report shaped like the checkbook register report: a title on the first page, column
// headings, fifty shaded detail lines and a footer on every page.
report::Document registerReport(int pages);

} // namespace tv::bench
