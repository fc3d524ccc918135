#pragma once

#include <QString>
#include <QTemporaryDir>
#include <map>

namespace tv::bench {

// The data folders of one run of bench_scale. Each size is generated once and opened once by the
// program (so that what a first open writes is written), in the folder TV_BENCH_DATA names when it
// is set, where the next run finds it again; the run works on a copy of it.
class ScaleFolders {
public:
    explicit ScaleFolders(QString tvopen);

    // The run's copy of the data folder of `transactions`; empty, and `failure` says why, when it
    // could not be made.
    QString working(int transactions, QString& failure);
    // A folder of the run for `name`, made when missing.
    QString scratch(const QString& name) const;
    const QString& tvopen() const { return tvopen_; }

private:
    QString kept(int transactions, QString& failure);

    QString tvopen_;
    QTemporaryDir run_;
    QString keptRoot_;
    std::map<int, QString> working_;
};

} // namespace tv::bench
