#pragma once

#include "RegisterGenerator.h"

#include "ledger/DataFiles.h"
#include "ledger/Records.h"
#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

namespace tv::bench {

// The size of a bench's register: the environment's TV_BENCH_ROWS (1000000 to see a large file), or
// the bench's own.
inline int benchRows(int fallback) {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("TV_BENCH_ROWS", &ok);
    return ok && n > 0 ? n : fallback;
}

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
