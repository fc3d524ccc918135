/*
 * Seeds a temporary data folder, opens a utility session over it with scripted prompts and a fixed
 * clock, and records each progress value the session reports. Tests read the session's database
 * through scalar and column, which take only the first result column.
 */
#pragma once

#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/SettingsStore.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TestFolder.h"
#include "tessafix/UtilitySession.h"

#include <gtest/gtest.h>
#include <memory>

namespace tv::test {

// A seeded data folder opened by a data utility session that answers from a script, with its own
// tessafix.ini and main program settings, and a clock that stands still.
class UtilityFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock is set before the session exists and cleared only after the session is
        // destroyed in TearDown.
        setAppClock(&clock);
        folders.program = program.path();
        folders.data = data.path();
        folders.temp = program.path();
        folders.ini = program.file(QStringLiteral("tessafix.ini"));
        // ASSERT_EQ returns from SetUp on a non-empty error string, so no session is opened over a
        // failed seed.
        ASSERT_EQ(CreateDataFilesFromResources(folders.data, QStringLiteral("Ann")), QString());
        session = std::make_unique<tessafix::UtilitySession>(folders, ini, mainSettings, prompter);
        session->setProgressHandler([this](int p) { progress.push_back(p); });
        session->open();
    }
    void TearDown() override {
        session.reset();
        setAppClock(nullptr);
    }

    db::Database& db() { return *session->db(); }
    QString scalar(const QString& sql) {
        db::Statement st(db(), sql);
        // Yields an empty string when the query returns no row.
        return st.step() ? st.text(0) : QString();
    }
    QStringList column(const QString& sql) {
        db::Statement st(db(), sql);
        QStringList values;
        while (st.step()) {
            values << st.text(0);
        }
        return values;
    }

    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30, 45))};
    TestFolder program, data, backups;
    tessafix::UtilityFolders folders;
    // Uses the same file that SetUp later assigns to folders.ini.
    SettingsStore ini{program.file(QStringLiteral("tessafix.ini"))};
    SettingsStore mainSettings{program.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    std::vector<int> progress;
    std::unique_ptr<tessafix::UtilitySession> session;
};

} // namespace tv::test
