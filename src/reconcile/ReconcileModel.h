#pragma once

#include "reconcile/Reconciler.h"

#include <QAbstractTableModel>
#include <QLocale>

namespace tv::reconcile {

// The reconcile window's list: the reconciler's rows with a tick column, in the order chosen by a
// title click and narrowed by a search text. A tick goes straight to the reconciler's totals.
class ReconcileModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Tick, Date, Number, PayType, Payee, Memo, Deposit, Withdrawal, ColumnCount };

    explicit ReconcileModel(Reconciler& reconciler, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void sort(int column, Qt::SortOrder order) override;

    // The reconciler's rows were read again or added to.
    void reload();
    // Shows only rows whose date, number, pay type, payee, memo or amount holds the text.
    void setSearch(const QString& text);
    // Ticks or unticks every row shown.
    void tickShown(bool ticked);
    void toggle(int viewRow);
    // The reconciler's row shown at `viewRow`, and the view row of a reconciler row (-1 when hidden).
    std::size_t rowAt(int viewRow) const { return shown_[std::size_t(viewRow)]; }
    int viewRowOf(std::size_t row) const;

signals:
    void ticksChanged();

private:
    QString text(const Row& r, int column) const;
    void arrange();
    void refill();
    void makeSearchTexts();

    Reconciler& reconciler_;
    QLocale locale_;
    std::vector<std::size_t> shown_;
    QString search_;
    std::vector<QString> searchTexts_; // by reconciler row, once searched

    int sortColumn_ = Date;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

} // namespace tv::reconcile
