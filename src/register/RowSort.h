#pragma once

#include "register/RegisterOrder.h"

#include <QString>
#include <vector>

namespace tv {

// Puts the rows in the order of a placeable `order`, as the view's query orders them. Each row's
// keys are packed into integers once, so a million rows sort in a fraction of a second; an order
// whose keys cannot be packed is followed by comparing rows.
void sortRows(std::vector<RegisterRow>& rows, const RegisterOrder& order);

// Whether the row is the transaction: the order key held in the row is compared before the text, as
// a search of a million rows would otherwise read each identifier's text from its own place.
struct SameTransaction {
    explicit SameTransaction(const QString& registerId);
    bool operator()(const RegisterRow& r) const {
        return (key_ == 0 || r.idKey == 0 || r.idKey == key_) && r.registerId == id_;
    }

private:
    QString id_;
    quint64 key_;
};

// Puts a changed row in place of the row of the same transaction and moves it past only the rows it
// now passes in the order; false when the transaction has no row.
bool replaceRow(std::vector<RegisterRow>& rows, RegisterRow&& changed, const RegisterOrder& order);

} // namespace tv
