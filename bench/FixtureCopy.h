#pragma once

#include "BenchFixture.h"

#include "ledger/Folders.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace tv::bench {

// A fresh copy of a generated folder's database, so that each iteration of a bench that writes starts
// from the same file.
struct FixtureCopy {
    std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    std::unique_ptr<db::Database> db;
};

// The copy for one iteration, made with the timer stopped; nothing, and the bench ended with an
// error, when it cannot be made.
inline std::unique_ptr<FixtureCopy> freshCopy(benchmark::State& state, const Fixture& source) {
    auto copy = std::make_unique<FixtureCopy>();
    if (!QFile::copy(databasePath(source.dir.path()), databasePath(copy->dir->path()))) {
        state.SkipWithError("the generated file could not be copied");
        return nullptr;
    }
    copy->db = openDataFolder(copy->dir->path());
    return copy;
}

} // namespace tv::bench
