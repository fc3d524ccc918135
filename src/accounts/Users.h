#pragma once

#include "ledger/Records.h"

#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

class Prompter;

// What the user dialog does with the password of an existing user.
enum class PasswordChange { Keep, Set, Remove };

// Users and their logins. Names are unique without regard to case; passwords are stored hashed.
class Users {
public:
    explicit Users(db::Database& db) : db_(db) {}

    // The user dialog's checks in order; the message of the first that fails, or nothing.
    std::optional<QString> check(const QString& name, const QString& password, const QString& retype,
                                 const QString& ownUserId = {}) const;
    // Adds a user after the checks (shown on failure); returns the new identifier.
    std::optional<QString> add(const QString& name, const QString& password, const QString& retype,
                               Prompter& prompter);
    // Renames a user and keeps, sets or removes the password, after the checks.
    bool update(const QString& userId, const QString& name, PasswordChange change, const QString& password,
                const QString& retype, Prompter& prompter);
    // The login: a wrong password says so; a plain password of an older table is replaced by its hash.
    bool logIn(const QString& userId, const QString& typed, Prompter& prompter);
    // Deletes a user whose files hold no transaction, with those files, after the question.
    bool remove(const QString& userId, Prompter& prompter);

private:
    void storePassword(const QString& userId, const QString& plain);

    db::Database& db_;
};

} // namespace tv
