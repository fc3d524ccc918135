#include "cli/CliSession.h"

#include "accounts/Passwords.h"
#include "cli/CliError.h"
#include "cli/OutputFile.h"
#include "ledger/DataFiles.h"
#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <fcntl.h>
#include <termios.h>

namespace tv::cli {

namespace {

constexpr char kProgram[] = "tessavorn";

void say(const QString& text) {
    std::fprintf(stderr, "%s\n", text.simplified().toLocal8Bit().constData());
}

// One line from the terminal with its echo off; nothing where there is no terminal (cron).
std::optional<QString> readHidden(const QString& prompt) {
    QFile tty(QStringLiteral("/dev/tty"));
    if (!tty.open(QIODevice::ReadWrite)) {
        return std::nullopt;
    }
    tty.write(prompt.toLocal8Bit());
    tty.flush();
    termios old{};
    const int fd = tty.handle();
    const bool quiet = tcgetattr(fd, &old) == 0;
    if (quiet) {
        termios hidden = old;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(fd, TCSANOW, &hidden);
    }
    const QByteArray line = tty.readLine();
    if (quiet) {
        tcsetattr(fd, TCSANOW, &old);
    }
    tty.write("\n");
    return QString::fromLocal8Bit(line).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
}

} // namespace

void CliPrompter::error(const QString& text) {
    lastError = bareReason(text);
    // The window's text names no format; a script's author needs the list.
    if (lastError.compare(QLatin1String("File Not Supported"), Qt::CaseInsensitive) == 0) {
        lastError =
            QCoreApplication::translate("Cli", "File Not Supported; the files read are .qif, .ofx, .qfx, "
                                               ".qbo, .ofc, .csv, .txt, .tvk and .tv3");
    }
}

void CliPrompter::information(const QString& text) {
    say(text);
}

CliSession::CliSession(const Options& options)
    : options_(options), env_(systemEnvironment(QCoreApplication::arguments())),
      settings_(SettingsStore::defaultPath()) {
    // The folders are tessavorn's own: the command line sits beside it.
    env_.programName = QString::fromLatin1(kProgram);
    CommandLine cl;
    cl.dataFolder = options.dataFolder;
    folders_ = resolveFolders(env_.programFolder, env_.programWritable, env_.userDataFolder, settings_, cl);
}

CliSession::~CliSession() = default;

QString CliSession::lockPath() const {
    return InstanceLock::pathIn(folders_.data);
}

void CliSession::lockForWriting() {
    if (lock_) {
        return;
    }
    auto lock =
        std::make_unique<InstanceLock>(folders_.data, QStringLiteral("tessavorn-cli ") + options_.command);
    if (!lock->acquire(options_.waitSeconds * 1000)) {
        throw CliError{kLocked, lockHeldText(lock->holder())};
    }
    lock_ = std::move(lock);
}

db::Database& CliSession::db() {
    if (!db_) {
        open();
    }
    return *db_;
}

void CliSession::open() {
    if (!QFileInfo::exists(databasePath(folders_.data))) {
        if (!options_.create) {
            throw CliError{kRefused,
                           QCoreApplication::translate("Cli", "There is no data in %1; --create makes "
                                                              "a new data folder.")
                               .arg(QDir::toNativeSeparators(folders_.data))};
        }
        lockForWriting();
        if (!QDir().mkpath(folders_.data) || !makePrivateFolder(folders_.data)) {
            throw CliError{kEngine,
                           QCoreApplication::translate("Cli", "The data folder %1 could not be made.")
                               .arg(QDir::toNativeSeparators(folders_.data))};
        }
        const QString failure = CreateDataFilesFromResources(folders_.data, env_.firstUserName);
        if (!failure.isEmpty()) {
            throw CliError{kEngine, failure};
        }
        db_ = openDataFolder(folders_.data);
        // A password given with the new folder becomes its user's, stored as a hash only.
        if (options_.passwordFd) {
            db::Statement st(*db_, QStringLiteral("UPDATE \"user\" SET Password = :hash"));
            st.bind(":hash", hashPassword(password()));
            st.run();
        }
    }
    if (!db_) {
        db_ = openDataFolder(folders_.data);
    }
    if (lock_) {
        upgradeTables(*db_);
    }
}

void CliSession::closeDatabase() {
    user_.reset();
    db_.reset();
}

const UserRecord& CliSession::user() {
    if (!user_) {
        logIn();
    }
    return *user_;
}

void CliSession::logIn() {
    const auto users = allUsers(db());
    std::optional<UserRecord> chosen;
    for (const UserRecord& u : users) {
        if (options_.user ? u.name.compare(*options_.user, Qt::CaseInsensitive) == 0 : users.size() == 1) {
            chosen = u;
        }
    }
    if (!chosen) {
        throw CliError{
            kRefused, options_.user
                          ? QCoreApplication::translate("Cli", "There is no user \"%1\".").arg(*options_.user)
                          : QCoreApplication::translate("Cli", "The data folder has several users; "
                                                               "name one with --user.")};
    }
    if (!chosen->password.isEmpty() && !passwordMatches(chosen->password, password())) {
        throw CliError{kRefused, QCoreApplication::translate("Cli", "The password is wrong.")};
    }
    user_ = chosen;
}

QString CliSession::password() const {
    if (typedPassword_) {
        return *typedPassword_;
    }
    typedPassword_ = readPassword();
    return *typedPassword_;
}

// From the descriptor given, else from the terminal: never from the command line or the environment.
QString CliSession::readPassword() const {
    if (options_.passwordFd) {
        const int fd = *options_.passwordFd;
        const auto unreadable = [fd] {
            return CliError{kRefused,
                            QCoreApplication::translate("Cli", "The password could not be read from "
                                                               "descriptor %1.")
                                .arg(fd)};
        };
        // QFile opens a closed or write-only descriptor without complaint, and reading it gives an empty
        // password, which would be told as a wrong one.
        const int flags = ::fcntl(fd, F_GETFL);
        QFile in;
        if (flags == -1 || (flags & O_ACCMODE) == O_WRONLY || !in.open(fd, QIODevice::ReadOnly)) {
            throw unreadable();
        }
        const QByteArray line = in.readLine();
        if (in.error() != QFileDevice::NoError) {
            throw unreadable();
        }
        return QString::fromUtf8(line).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    }
    const auto typed = readHidden(QCoreApplication::translate("Cli", "Password: "));
    if (!typed) {
        throw CliError{kRefused,
                       QCoreApplication::translate("Cli", "The user has a password; give it on a file "
                                                          "descriptor with --password-fd.")};
    }
    return *typed;
}

FileRecord CliSession::file(const QString& name) {
    for (const FileRecord& f : filesOfUser(db(), user().userId)) {
        if (f.fileName.compare(name, Qt::CaseInsensitive) == 0) {
            return f;
        }
    }
    throw CliError{
        kRefused,
        QCoreApplication::translate("Cli", "%1 has no checkbook file \"%2\".").arg(user().name, name)};
}

} // namespace tv::cli
