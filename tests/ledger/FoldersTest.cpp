/*
 * Checks how the command line is read and how resolveFolders derives the program, data, backup,
 * temp and filter paths from the settings store, the command line and the user folder. Also checks
 * how isInstalledProgram tells an installed program from one run in place. The folder tests build
 * everything inside a TestFolder, so no real settings or home folder are touched.
 */
#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"
#include "support/TestFolder.h"

#include <QDir>
#include <gtest/gtest.h>

using tv::CommandLine;
using tv::parseCommandLine;

// Only the first two arguments count: "-r" in either position sets the flag, any other first
// argument becomes the data folder, and a third argument is ignored; the match is case-sensitive,
// so "-R" is taken as a folder.
TEST(CommandLine, LooksAtTheFirstTwoArgumentsOnly) {
    const QString d = QStringLiteral("/data");
    struct Case {
        QStringList args;
        CommandLine expected;
    } cases[] = {
        {{}, {std::nullopt, false}},
        {{QStringLiteral("-r")}, {std::nullopt, true}},
        {{d}, {d, false}},
        {{QStringLiteral("-r"), d}, {d, true}},
        {{d, QStringLiteral("-r")}, {d, true}},
        {{d, QStringLiteral("x")}, {d, false}},
        {{d, QStringLiteral("x"), QStringLiteral("-r")}, {d, false}},
        {{QStringLiteral("-R")}, {QStringLiteral("-R"), false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseCommandLine(c.args), c.expected) << c.args.join(QLatin1Char(' ')).toStdString();
    }
}

TEST(Folders, DataFolderFromSettingOrCommandLineWithOneTrailingSeparator) {
    tv::test::TestFolder tmp;
    tv::SettingsStore settings(tmp.file(QStringLiteral("s.ini")));
    const QString program = tmp.path() + QStringLiteral("bin");
    // With the second argument true and neither a setting nor a command line, data goes under
    // program/data/, and the backup folder and filter file sit in the program folder; the user
    // folder passed here plays no part in these paths.
    auto f = tv::resolveFolders(program, true, tmp.file(QStringLiteral("user")), settings, {});
    EXPECT_EQ(f.program, program + QLatin1Char('/'));
    EXPECT_EQ(f.data, program + QStringLiteral("/data/"));
    EXPECT_EQ(f.backup, f.program);
    EXPECT_EQ(f.filterFile, f.program + QStringLiteral("filter.txt"));
    EXPECT_EQ(f.temp, f.program) << "no temp folder is made while the data folder is missing";
    EXPECT_FALSE(QDir(f.data).exists());

    // A Data setting under General replaces the default data folder, and it too gets exactly one
    // trailing separator.
    settings.WriteSettingString(QStringLiteral("General"), QStringLiteral("Data"),
                                tmp.path() + QStringLiteral("set"));
    EXPECT_EQ(tv::resolveFolders(program, true, {}, settings, {}).data, tmp.path() + QStringLiteral("set/"));

    // The command-line folder wins over the setting, and none, one or two trailing separators all
    // come out as exactly one.
    for (const QString& arg : {tmp.path() + QStringLiteral("cl"), tmp.path() + QStringLiteral("cl/"),
                               tmp.path() + QStringLiteral("cl//")}) {
        EXPECT_EQ(tv::resolveFolders(program, true, {}, settings, parseCommandLine({arg})).data,
                  tmp.path() + QStringLiteral("cl/"));
    }
    // Once the data folder exists, temp moves to a temp subfolder inside it.
    QDir().mkpath(tmp.path() + QStringLiteral("cl"));
    EXPECT_EQ(
        tv::resolveFolders(program, true, {}, settings, parseCommandLine({tmp.path() + QStringLiteral("cl")}))
            .temp,
        tmp.path() + QStringLiteral("cl/temp/"));
}

TEST(Folders, InstalledProgramKeepsItsDataUnderTheUsersFolder) {
    tv::test::TestFolder tmp;
    tv::SettingsStore settings(tmp.file(QStringLiteral("s.ini")));
    // With the second argument false, data, backup and the filter file all go under the supplied
    // user folder, while program stays the program path.
    const auto f = tv::resolveFolders(QStringLiteral("/usr/bin"), false, tmp.path() + QStringLiteral("home"),
                                      settings, {});
    EXPECT_EQ(f.data, tmp.path() + QStringLiteral("home/data/"));
    EXPECT_EQ(f.backup, tmp.path() + QStringLiteral("home/"));
    EXPECT_EQ(f.filterFile, tmp.path() + QStringLiteral("home/filter.txt"));
    EXPECT_EQ(f.program, QStringLiteral("/usr/bin/"));
}

// Run by root, an installed program could write its own folder; its menu entry beside it still says
// that it is installed.
TEST(Folders, AnInstallationIsKnownByItsMenuEntryBesideTheProgram) {
    tv::test::TestFolder tmp;
    const QString entry = tv::kDesktopEntry + QStringLiteral(".desktop");
    tv::test::writeFile(tmp.file(QStringLiteral("usr/share/applications/")) + entry, "[Desktop Entry]\n");
    tv::test::writeFile(tmp.file(QStringLiteral("opt/share/applications/other.desktop")),
                        "[Desktop Entry]\n");
    QDir().mkpath(tmp.file(QStringLiteral("usr/bin")));
    QDir().mkpath(tmp.file(QStringLiteral("usr/build")));
    QDir().mkpath(tmp.file(QStringLiteral("opt/bin")));
    // usr/build shares the entry's parent yet is refused, opt/bin has only a differently named
    // entry, and none/bin does not exist; a trailing separator makes no difference.
    const std::pair<const char*, bool> cases[] = {
        {"usr/bin", true}, {"usr/bin/", true}, {"usr/build", false}, {"opt/bin", false}, {"none/bin", false}};
    for (const auto& [folder, installed] : cases) {
        EXPECT_EQ(tv::isInstalledProgram(tmp.file(QString::fromUtf8(folder))), installed) << folder;
    }
}
