#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <stdexcept>
#include <variant>

namespace tv::report {

// What the engine refuses: a definition or expression it cannot use, or a sum it cannot hold. The
// text is for the user.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// An exact decimal: units of 10^-scale. Money arrives as ten-thousandths and must sum without a
// floating step.
struct Decimal {
    qint64 units = 0;
    int scale = 0;

    // Plain text: optional sign, digits, an optional '.' and up to 18 decimals.
    static std::optional<Decimal> fromText(QStringView text);
    Decimal plus(Decimal other) const; // throws ReportError when the sum cannot be held
    int compare(Decimal other) const;
    QString toString() const;                        // "1234.5000": as many decimals as the scale
    bool operator==(const Decimal&) const = default; // same units at the same scale
};

class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(Decimal d) : v_(d) {}
    Value(QString s) : v_(std::move(s)) {}
    Value(QDate d) : v_(d) {}
    // `decimals` says how many decimal places an integer of this column counts.
    static Value fromVariant(const QVariant& v, int decimals = 0);

    bool isNull() const { return std::holds_alternative<std::monostate>(v_); }
    const Decimal* number() const { return std::get_if<Decimal>(&v_); }
    const QString* string() const { return std::get_if<QString>(&v_); }
    const QDate* date() const { return std::get_if<QDate>(&v_); }
    const bool* boolean() const { return std::get_if<bool>(&v_); }

    // As printed: numbers in plain decimal text, dates in the locale's short format.
    QString text() const;
    // True, a non-zero number, or a text other than "", "0" and "False".
    bool truthy() const;
    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, bool, Decimal, QString, QDate> v_;
};

} // namespace tv::report
