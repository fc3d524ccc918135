#include "platform/prompt/Guard.h"

#include "platform/db/DbError.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <exception>
#include <sqlite3.h>

namespace tv {

namespace {

QString translated(const char* text) {
    return QCoreApplication::translate("Guard", text);
}

const char* whatFailed(db::DbOperation operation) {
    switch (operation) {
    case db::DbOperation::Open:
        return QT_TRANSLATE_NOOP("Guard", "The checkbook database could not be opened.");
    case db::DbOperation::Read:
        return QT_TRANSLATE_NOOP("Guard", "The checkbook could not be read.");
    case db::DbOperation::Write:
        break;
    }
    return QT_TRANSLATE_NOOP("Guard", "The change could not be saved.");
}

const char* why(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QT_TRANSLATE_NOOP("Guard", "Another program is using the checkbook; close it or try again.");
    case SQLITE_FULL:
    case SQLITE_IOERR:
        return QT_TRANSLATE_NOOP("Guard", "The disk is full or cannot be written.");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return QT_TRANSLATE_NOOP("Guard",
                                 "The checkbook's file or folder cannot be written; check its permissions.");
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return QT_TRANSLATE_NOOP("Guard", "The checkbook database is damaged.");
    default:
        return nullptr;
    }
}

const char* whyExtended(int code, db::DbOperation operation) {
    if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE) {
        return QT_TRANSLATE_NOOP("Guard", "A record with the same key already exists.");
    }
    if ((code & 0xff) == SQLITE_IOERR && operation == db::DbOperation::Read) {
        return QT_TRANSLATE_NOOP("Guard", "The disk cannot be read.");
    }
    return why(code);
}

} // namespace

QString errorMessage(const std::exception& e) {
    const auto* engine = dynamic_cast<const db::DbError*>(&e);
    if (!engine) {
        return unexpectedErrorText(e.what());
    }
    QString text =
        engine->action().isEmpty() ? translated(whatFailed(engine->operation())) : engine->action();
    if (const char* reason = whyExtended(engine->code(), engine->operation())) {
        text += QLatin1Char(' ') + translated(reason);
    }
    return text + QStringLiteral("\n\n") +
           QCoreApplication::translate("Guard", "Details: %1").arg(engine->message());
}

QString unexpectedErrorText(const char* what) {
    const QString text = QString::fromUtf8(what ? what : "");
    return text.isEmpty() ? QCoreApplication::translate("Guard", "An unexpected error occurred.") : text;
}

bool guarded(Prompter& prompter, const std::function<void()>& work) noexcept {
    QString message;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        logError("shown:", e);
        message = errorMessage(e);
    } catch (...) {
        qCWarning(lcErrors) << "shown: an error of unknown kind";
        message = unexpectedErrorText(nullptr);
    }
    try {
        prompter.error(message);
    } catch (...) {
        // Nothing more can be said; the program goes on.
    }
    return false;
}

} // namespace tv
