#pragma once

#include "checks/CheckTemplate.h"

#include <vector>

namespace tv::db {
class Database;
}

namespace tv::checks {

// The template Print Checks selects when none was used before.
inline const QString kDefaultTemplateName = QStringLiteral("Business 3 Per Pg Laser");

struct ShippedTemplate {
    QString name;
    CheckTemplate tmpl;
};

// The templates that come with the program: three business checks a page, a personal check and a
// voucher check, each printing the account holder and the bank, the date, payee and address, amount in
// figures and words, memo, check number and a MICR line of the checkbook file's bank numbers.
std::vector<ShippedTemplate> shippedTemplates();

// Writes every shipped template that `checkupdate` lacks (by name) and brings those it holds up to this
// program's; a folder that has no templates at all gets them in `check` as well.
void shipTemplates(db::Database& db);

} // namespace tv::checks
