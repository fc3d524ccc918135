#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace tv::tessafix {

class UtilitySession;

// "Backup Data": the data folder's database into "data<mmddyyyy>_<n>.zip" in a folder the user
// picks. Repair Data, Fix Indexes and Fix Lookup make their backup the same way first.
class BackupData {
    Q_DECLARE_TR_FUNCTIONS(BackupData)
public:
    explicit BackupData(UtilitySession& session) : s_(session) {}

    // The archive made, or an empty text when the user chose no folder or the data is missing
    // (then the program is asked to end, after saying so).
    QString make();
    // make() and, when an archive was made, "Finished backing up ...".
    void run();

    static QString archiveName(const QString& folder, const QDate& today);
    // Where the folder dialogs start: the folder last used when it still exists, else the program's.
    static QString startFolder(UtilitySession& session);
    // The folder of an archive made or restored is kept for next time.
    static void rememberFolder(UtilitySession& session, const QString& archive);

private:
    UtilitySession& s_;
};

} // namespace tv::tessafix
