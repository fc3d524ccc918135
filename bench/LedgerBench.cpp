/*
 * Times three small ledger operations: encoding a record id from a timestamp, parsing a money text
 * with grouping and four decimals, and reading back names sorted by the UNOCASE collation in an
 * in-memory database.
 */
#include "ledger/Money.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EncodeRecordId(benchmark::State& state) {
    QDateTime t(QDate(2024, 3, 7), QTime(14, 5, 9, 250));
    for (auto _ : state) {
        benchmark::DoNotOptimize(tv::encodeRecordId(t));
        // Moves the time on 20 ms each iteration, so no two calls encode the same moment.
        t = t.addMSecs(20);
    }
}
BENCHMARK(BM_EncodeRecordId);

void BM_MoneyFromText(benchmark::State& state) {
    const QString text = QStringLiteral("-1,234,567.8951");
    for (auto _ : state) {
        benchmark::DoNotOptimize(tv::Money::fromText(text));
    }
}
BENCHMARK(BM_MoneyFromText);

// Sorting by the case-insensitive collation, ASCII and accented names mixed.
void BM_NoCaseOrderBy(benchmark::State& state) {
    auto db = tv::db::Database::openInMemory();
    db->exec(QStringLiteral("CREATE TABLE t (Name TEXT)"));
    {
        tv::db::Statement ins(*db, QStringLiteral("INSERT INTO t VALUES (:n)"));
        for (int i = 0; i < state.range(0); ++i) {
            ins.reset();
            ins.bind(
                ":n",
                (i % 5 == 0 ? QStringLiteral("Émile %1") : QStringLiteral("payee %1")).arg(i * 7919 % 10007));
            ins.run();
        }
    }
    for (auto _ : state) {
        // Made inside the loop, so preparing the query is timed along with the sort.
        tv::db::Statement st(*db, QStringLiteral("SELECT Name FROM t ORDER BY Name COLLATE UNOCASE"));
        int n = 0;
        while (st.step()) {
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_NoCaseOrderBy)->Arg(10000);

} // namespace

BENCHMARK_MAIN();
