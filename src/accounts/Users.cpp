#include "accounts/Users.h"

#include "accounts/Passwords.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

std::optional<QString> Users::check(const QString& name, const QString& password, const QString& retype,
                                    const QString& ownUserId) const {
    if (name.trimmed().isEmpty()) {
        return QCoreApplication::translate("Users", "Sorry, 'User' cannot be blank.  Try again");
    }
    if (password != retype) {
        return QCoreApplication::translate("Users", "Sorry, passwords do not match.  Try again");
    }
    for (const UserRecord& u : allUsers(db_)) {
        if (u.userId != ownUserId && u.name.trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0) {
            return QCoreApplication::translate("Users", "Sorry, this user alread exists.  Try again");
        }
    }
    return std::nullopt;
}

void Users::storePassword(const QString& userId, const QString& plain) {
    db::Statement st(db_, QStringLiteral("UPDATE \"user\" SET Password = :p WHERE UserID = :id"));
    st.bind(":p", plain.isEmpty() ? QString() : hashPassword(plain));
    st.bind(":id", userId);
    st.run();
}

std::optional<QString> Users::add(const QString& name, const QString& password, const QString& retype,
                                  Prompter& prompter) {
    if (const auto failed = check(name, password, retype)) {
        prompter.error(*failed);
        return std::nullopt;
    }
    const QString id = NewRecordID();
    db::Transaction tx(db_);
    db::Statement st(db_, QStringLiteral("INSERT INTO \"user\" (UserID, \"User\") VALUES (:id, :name)"));
    st.bind(":id", id);
    st.bind(":name", name);
    st.run();
    storePassword(id, password);
    tx.commit();
    return id;
}

bool Users::update(const QString& userId, const QString& name, PasswordChange change, const QString& password,
                   const QString& retype, Prompter& prompter) {
    const bool typed = change == PasswordChange::Set;
    if (const auto failed = check(name, typed ? password : QString(), typed ? retype : QString(), userId)) {
        prompter.error(*failed);
        return false;
    }
    db::Transaction tx(db_);
    db::Statement st(db_, QStringLiteral("UPDATE \"user\" SET \"User\" = :name WHERE UserID = :id"));
    st.bind(":name", name);
    st.bind(":id", userId);
    st.run();
    if (change != PasswordChange::Keep) {
        storePassword(userId, typed ? password : QString());
    }
    tx.commit();
    return true;
}

bool Users::logIn(const QString& userId, const QString& typed, Prompter& prompter) {
    const auto user = userById(db_, userId);
    if (!user) {
        prompter.error(QCoreApplication::translate("Users", "Select or create a User to log in."));
        return false;
    }
    if (!passwordMatches(user->password, typed)) {
        prompter.error(QCoreApplication::translate("Users", "Invalid password."));
        return false;
    }
    if (!user->password.isEmpty() && !isPasswordHash(user->password)) {
        storePassword(userId, typed);
    }
    return true;
}

bool Users::remove(const QString& userId, Prompter& prompter) {
    if (userId.isEmpty()) {
        prompter.error(QCoreApplication::translate("Users", "Cannot Delete.  No User is Selected."));
        return false;
    }
    db::Statement data(db_, QStringLiteral("SELECT 1 FROM register WHERE FileID IN "
                                           "(SELECT FileID FROM \"file\" WHERE UserID = :id) LIMIT 1"));
    data.bind(":id", userId);
    if (data.step()) {
        prompter.error(QCoreApplication::translate(
            "Users", "Cannot Delete User.  Files with Data exist for this user."));
        return false;
    }
    if (!prompter.confirm(
            QCoreApplication::translate("Users", "Are you sure you want to delete this User?"))) {
        return false;
    }
    db::Transaction tx(db_);
    for (const char* sql :
         {"DELETE FROM \"file\" WHERE UserID = :id", "DELETE FROM \"user\" WHERE UserID = :id"}) {
        db::Statement st(db_, QString::fromLatin1(sql));
        st.bind(":id", userId);
        st.run();
    }
    tx.commit();
    return true;
}

} // namespace tv
