#pragma once

#include "RegisterGenerator.h"

#include "ledger/DataFiles.h"
#include "ledger/Records.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace tv::bench {

// A generated data folder, made once per size and purpose and kept for the whole run.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<db::Database> db;
    UserRecord user;
    QString fileId;
};

inline Fixture& fixture(int transactions, const std::string& purpose = "read") {
    static std::map<std::pair<int, std::string>, std::unique_ptr<Fixture>> made;
    auto& f = made[{transactions, purpose}];
    if (!f) {
        f = std::make_unique<Fixture>();
        const QString failure = generateDataFolder(f->dir.path(), transactions);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            std::abort();
        }
        f->db = openDataFolder(f->dir.path());
        f->user = allUsers(*f->db).front();
        f->fileId = f->user.fileId;
    }
    return *f;
}

} // namespace tv::bench
