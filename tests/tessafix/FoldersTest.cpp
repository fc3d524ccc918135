/*
 * Checks how the utility finds its ini, data and temp folders from the environment, its ini and
 * the configuration folder. It also checks how a running tessavorn is detected by scanning a
 * process folder. The environment helper fills an AppEnvironment for a program named tessafix.
 * FakeProc builds a scratch process table whose entries link to program files.
 */
#include "ledger/SettingsStore.h"
#include "support/TestFolder.h"
#include "tessafix/RunningCheck.h"
#include "tessafix/UtilityFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tv;
using namespace tv::tessafix;

namespace {

AppEnvironment environment(const QString& program, bool writable, const QString& userData,
                           const QStringList& arguments = {}) {
    AppEnvironment env;
    env.programFolder = program;
    env.programName = QStringLiteral("tessafix");
    env.programWritable = writable;
    env.userDataFolder = userData;
    env.arguments = arguments;
    return env;
}

TEST(UtilityFolders, TheDataFolderComesFromTheArgumentThenTheIniThenTheDefault) {
    test::TestFolder program, config, given;
    const QString userData = config.file(QStringLiteral("share/Tessavorn"));
    // With a writable program folder, no argument and no ini entry, the ini sits beside the
    // program and data defaults to its data subfolder with a trailing slash.
    UtilityFolders u = resolveUtilityFolders(environment(program.path(), true, userData), config.path());
    EXPECT_EQ(u.ini, program.file(QStringLiteral("tessafix.ini")));
    EXPECT_EQ(u.data, program.file(QStringLiteral("data/")));
    EXPECT_EQ(u.temp, u.program) << "no temp folder is made in a data folder that does not exist";

    // A data entry written to the ini wins over the default and gains a trailing slash.
    SettingsStore(u.ini).write(keys::data, given.file(QStringLiteral("Ledger")));
    u = resolveUtilityFolders(environment(program.path(), true, userData), config.path());
    EXPECT_EQ(u.data, given.file(QStringLiteral("Ledger/"))) << "the case of the folder is kept";

    QDir().mkpath(given.file(QStringLiteral("Other")));
    // An existing folder given as the argument wins over the ini, and a temp subfolder is made
    // inside it. The permission check requires that group and others cannot read that subfolder
    // and others cannot enter it.
    u = resolveUtilityFolders(
        environment(program.path(), true, userData, {given.file(QStringLiteral("Other"))}), config.path());
    EXPECT_EQ(u.data, given.file(QStringLiteral("Other/")));
    EXPECT_EQ(u.temp, given.file(QStringLiteral("Other/temp/")));
    EXPECT_EQ(QFile::permissions(u.temp) & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther),
              QFile::Permissions());
}

TEST(UtilityFolders, AnInstalledProgramKeepsItsIniInTheConfigurationFolder) {
    test::TestFolder program, config;
    const QString userData = config.file(QStringLiteral("share/Tessavorn"));
    // A program folder that cannot be written moves the ini under the configuration folder's
    // Tessavorn subfolder and takes the data folder from the user data folder.
    const UtilityFolders u =
        resolveUtilityFolders(environment(program.path(), false, userData), config.path());
    EXPECT_EQ(u.ini, config.file(QStringLiteral("Tessavorn/tessafix.ini")));
    EXPECT_EQ(u.data, userData + QStringLiteral("/data/"))
        << "the same data folder as an installed tessavorn";
}

class FakeProc {
public:
    // Makes a program file in bin and a pid folder whose exe is a symbolic link to it, the way a
    // process table lists a running program.
    void process(const QString& pid, const QString& program) {
        const QString exe = bin.file(program);
        test::writeFile(exe, "x");
        QDir().mkpath(proc.file(pid));
        ASSERT_TRUE(QFile::link(exe, proc.file(pid + QStringLiteral("/exe"))));
    }
    test::TestFolder proc, bin;
};

TEST(RunningCheck, FindsTessavornByTheBaseNameOfItsProgramFile) {
    struct Case {
        const char* program;
        bool running;
    } cases[] = {{"tessavorn", true}, {"TessaVorn", true}, {"tessafix", false}, {"tessavorn-cli", false}};
    for (const Case& c : cases) {
        FakeProc fake;
        fake.process(QStringLiteral("17"), QStringLiteral("bash"));
        fake.process(QStringLiteral("4242"), QString::fromLatin1(c.program));
        EXPECT_EQ(tessavornRunning(fake.proc.path()), c.running) << c.program;
    }
    FakeProc notAProcess;
    notAProcess.process(QStringLiteral("self"), QStringLiteral("tessavorn"));
    EXPECT_FALSE(tessavornRunning(notAProcess.proc.path())) << "only numbered folders are processes";
}

} // namespace
