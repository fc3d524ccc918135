#pragma once

#include <QCoreApplication>
#include <QStringList>

namespace tv::tessafix {

class UtilitySession;
struct StagingGuard;

// "Restore Data": a zip archive's files into the data folder, through a checked staging folder,
// so that a refused or damaged archive changes nothing and a kill leaves the old database or the new.
class RestoreData {
    Q_DECLARE_TR_FUNCTIONS(RestoreData)
public:
    explicit RestoreData(UtilitySession& session) : s_(session) {}
    void run();
    // The restore of a chosen archive, without the file dialog: read and checked, then asked.
    void restore(const QString& archive);

private:
    // Asks once for each file of the data folder the archive would replace; the names kept.
    QStringList askKept(const QStringList& names);

    UtilitySession& s_;
};

} // namespace tv::tessafix
