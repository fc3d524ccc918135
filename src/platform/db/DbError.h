#pragma once

#include <QString>
#include <stdexcept>

namespace tv::db {

// Every failure of the engine reaches the command runner as this, carrying SQLite's own text.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, int code) : std::runtime_error(message.toStdString()), code_(code) {}
    QString message() const { return QString::fromUtf8(what()); }
    int code() const { return code_; }

private:
    int code_;
};

} // namespace tv::db
