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

private:
    int code_;
    DbOperation operation_;
};

} // namespace tv::db
