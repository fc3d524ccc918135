#include "platform/report/Value.h"

#include <QCoreApplication>
#include <QLocale>
#include <limits>

namespace tv::report {

namespace {

constexpr int kMaxScale = 18;

// Two decimals at one scale may need more than 64 bits to compare.
__extension__ typedef __int128 Wide;

qint64 pow10(int n) {
    qint64 p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

ReportError tooLarge() {
    return ReportError(QCoreApplication::translate("tv::report::Value", "A sum is too large to be printed."));
}

// The same number at a larger scale.
qint64 rescaled(Decimal d, int scale) {
    qint64 out = 0;
    if (__builtin_mul_overflow(d.units, pow10(scale - d.scale), &out)) {
        throw tooLarge();
    }
    return out;
}

} // namespace

std::optional<Decimal> Decimal::fromText(QStringView text) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    Decimal d;
    bool point = false;
    bool digits = false;
    for (QChar c : text) {
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (!c.isDigit() || c.unicode() > 127 || (point && d.scale == kMaxScale)) {
            return std::nullopt;
        }
        if (__builtin_mul_overflow(d.units, qint64(10), &d.units) ||
            __builtin_add_overflow(d.units, qint64(c.unicode() - u'0'), &d.units)) {
            return std::nullopt;
        }
        digits = true;
        d.scale += point ? 1 : 0;
    }
    if (!digits) {
        return std::nullopt;
    }
    d.units = negative ? -d.units : d.units;
    return d;
}

Decimal Decimal::plus(Decimal other) const {
    const int s = std::max(scale, other.scale);
    Decimal out{0, s};
    if (__builtin_add_overflow(rescaled(*this, s), rescaled(other, s), &out.units)) {
        throw tooLarge();
    }
    return out;
}

int Decimal::compare(Decimal other) const {
    const int s = std::max(scale, other.scale);
    const Wide a = Wide(units) * pow10(s - scale);
    const Wide b = Wide(other.units) * pow10(s - other.scale);
    return a < b ? -1 : (a > b ? 1 : 0);
}

QString Decimal::toString() const {
    // The magnitude of the smallest int64 does not fit in an int64: work unsigned.
    const quint64 magnitude = units < 0 ? quint64(0) - quint64(units) : quint64(units);
    QString digits = QString::number(magnitude).rightJustified(scale + 1, u'0');
    if (scale > 0) {
        digits.insert(digits.size() - scale, u'.');
    }
    return units < 0 ? u'-' + digits : digits;
}

Value Value::fromVariant(const QVariant& v, int decimals) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Bool:
        return v.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
        return Decimal{v.toLongLong(), decimals};
    case QMetaType::Double:
    case QMetaType::Float: {
        auto d = Decimal::fromText(QString::number(v.toDouble(), 'f', 6));
        return d ? Value(*d) : Value(v.toString());
    }
    case QMetaType::QDate:
        return v.toDate();
    default:
        return v.isNull() ? Value() : Value(v.toString());
    }
}

QString Value::text() const {
    if (auto s = string()) {
        return *s;
    }
    if (auto n = number()) {
        return n->toString();
    }
    if (auto d = date()) {
        return QLocale().toString(*d, QLocale::ShortFormat);
    }
    if (auto b = boolean()) {
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    }
    return {};
}

bool Value::truthy() const {
    if (auto b = boolean()) {
        return *b;
    }
    if (auto n = number()) {
        return n->units != 0;
    }
    if (auto s = string()) {
        return !s->isEmpty() && *s != u"0" && s->compare(u"False", Qt::CaseInsensitive) != 0;
    }
    return date() != nullptr && date()->isValid();
}

bool Value::operator==(const Value& o) const {
    if (number() && o.number()) {
        return number()->compare(*o.number()) == 0;
    }
    if (v_.index() == o.v_.index()) {
        return v_ == o.v_;
    }
    return text() == o.text();
}

} // namespace tv::report
