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
// voucher check, each printing the date, payee and address, amount in figures and words, memo, check
// number and a MICR line whose bank numbers the user types in the designer.
std::vector<ShippedTemplate> shippedTemplates();

// Writes every shipped template that `checkupdate` lacks (by name); a folder that has no templates at
// all gets them in `check` as well.
void shipTemplates(db::Database& db);

} // namespace tv::checks
