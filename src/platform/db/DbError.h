#pragma once

#include <QString>
#include <stdexcept>

namespace tv::db {

// What the engine was asked to do when it failed: the message to the user names it.
enum class DbOperation { Open, Read, Write };

// Every failure of the engine reaches the command runner as this, carrying SQLite's own text.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, int code, DbOperation operation = DbOperation::Write)
        : std::runtime_error(message.toStdString()), code_(code), operation_(operation) {}
    QString message() const { return QString::fromUtf8(what()); }
    int code() const { return code_; }
    DbOperation operation() const { return operation_; }
    // The same failure, told as what the user asked for ("The transactions could not be saved ...").
    DbError withAction(const QString& action) const {
        DbError e(*this);
        e.action_ = action;
        return e;
    }
    QString action() const { return action_; }

private:
    int code_;
    DbOperation operation_;
    QString action_;
};

} // namespace tv::db
