#include "register/RegisterFilter.h"

#include "ledger/Clock.h"
#include "ledger/DateText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <unordered_map>

namespace tv {

namespace {

enum class Kind { Text, Number, Date, Time, Flag };

struct FieldInfo {
    const char* field;
    const char* title;
    Kind kind;
};

const FieldInfo kFields[] = {
    {"TransDate", QT_TRANSLATE_NOOP("RegisterFilter", "Date"), Kind::Date},
    {"TransTime", QT_TRANSLATE_NOOP("RegisterFilter", "Time"), Kind::Time},
    {"Expense", QT_TRANSLATE_NOOP("RegisterFilter", "Expense"), Kind::Flag},
    {"Print", QT_TRANSLATE_NOOP("RegisterFilter", "Printed"), Kind::Flag},
    {"PayType", QT_TRANSLATE_NOOP("RegisterFilter", "Pay Type"), Kind::Text},
    {"CheckNo", QT_TRANSLATE_NOOP("RegisterFilter", "Check No."), Kind::Number},
    {"Payee", QT_TRANSLATE_NOOP("RegisterFilter", "Payee"), Kind::Text},
    {"Memo", QT_TRANSLATE_NOOP("RegisterFilter", "Memo"), Kind::Text},
    {"Amount", QT_TRANSLATE_NOOP("RegisterFilter", "Amount"), Kind::Number},
    {"ClearDate", QT_TRANSLATE_NOOP("RegisterFilter", "Cleared Date"), Kind::Date},
    {"ClearTime", QT_TRANSLATE_NOOP("RegisterFilter", "Cleared Time"), Kind::Time},
};

const FieldInfo* info(const QString& field) {
    for (const FieldInfo& f : kFields) {
        if (field == QLatin1String(f.field)) {
            return &f;
        }
    }
    return nullptr;
}

QString flag(bool on) {
    return on ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The written form of a row's field, as terms compare it; empty for a missing value.
QString valueText(const RegisterRow& r, const QString& field) {
    static const QString kDate = QStringLiteral("yyyy-MM-dd");
    static const QString kTime = QStringLiteral("hh:mm");
    switch (field.front().unicode()) {
    case 'T':
        return field == QLatin1String("TransDate") ? r.transDate.toString(kDate)
                                                   : r.transTime.toString(kTime);
    case 'E':
        return flag(r.expense);
    case 'P':
        return field == QLatin1String("Print")     ? flag(r.print)
               : field == QLatin1String("PayType") ? r.payType()
                                                   : r.payee();
    case 'C':
        return field == QLatin1String("CheckNo")     ? (r.checkNo ? QString::number(*r.checkNo) : QString())
               : field == QLatin1String("ClearDate") ? r.clearDate.toString(kDate)
                                                     : r.clearTime.toString(kTime);
    case 'M':
        return r.memo();
    case 'A':
        return r.isNull(RegisterRow::AmountNull) ? QString() : r.amount.toPlainString(4);
    default:
        return {};
    }
}

// A number that decides a field's written form (valueText) for every row: equal keys, equal texts.
// Nothing for an amount or a check number, whose values seldom repeat: remembering them would only
// hold a map as large as the register.
std::optional<quint64> valueKey(const RegisterRow& r, const QString& field) {
    const auto day = [](const QDate& d) { return d.isValid() ? quint64(d.toJulianDay()) : ~quint64(0); };
    const auto msecs = [](const QTime& t) {
        return t.isValid() ? quint64(t.msecsSinceStartOfDay()) : ~quint64(0);
    };
    const auto entry = [&](ListKind kind) { return quint64(reinterpret_cast<quintptr>(&r.names(kind))); };
    switch (field.front().unicode()) {
    case 'T':
        return field == QLatin1String("TransDate") ? day(r.transDate) : msecs(r.transTime);
    case 'E':
        return quint64(r.expense);
    case 'P':
        return field == QLatin1String("Print")     ? quint64(r.print)
               : field == QLatin1String("PayType") ? entry(ListKind::PayType)
                                                   : entry(ListKind::Payee);
    case 'C':
        if (field == QLatin1String("CheckNo")) {
            return std::nullopt;
        }
        return field == QLatin1String("ClearDate") ? day(r.clearDate) : msecs(r.clearTime);
    case 'M':
        return entry(ListKind::Memo);
    default:
        return std::nullopt;
    }
}

// "%" any run, "_" one character; no backtracking blow-up on long texts. A "%" is a wildcard even
// where the text holds a "%" itself, as LIKE reads it.
bool like(QStringView text, QStringView pattern) {
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
            starP = p++, starT = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('_') || pattern[p].toCaseFolded() == text[t].toCaseFolded())) {
            ++t, ++p;
        } else if (starP >= 0) {
            p = starP + 1, t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
        ++p;
    }
    return p == pattern.size();
}

struct Term {
    enum Op { Null, Like, StartsWith, Less, LessEqual, Greater, GreaterEqual, Equal } op = StartsWith;
    QString value;
    std::optional<qint64> amount; // a comparison's number, as money
};

// A row's value of one field; its written form is made only when a term needs it.
class FieldValue {
public:
    FieldValue(const RegisterRow& row, const QString& field) : row_(row), field_(field) {}
    const QString& text() const {
        if (!made_) {
            text_ = valueText(row_, field_);
            made_ = true;
        }
        return text_;
    }
    // How an amount or check number compares with money, as its written form would; nothing for
    // other fields and missing values.
    std::optional<int> compareWith(qint64 money) const {
        qint64 raw = 0;
        if (field_ == QLatin1String("Amount") && !row_.isNull(RegisterRow::AmountNull)) {
            raw = row_.amount.raw();
        } else if (field_ == QLatin1String("CheckNo") && row_.checkNo) {
            if (__builtin_mul_overflow(*row_.checkNo, Money::kScale, &raw)) {
                return *row_.checkNo > 0 ? 1 : -1; // past every amount
            }
        } else {
            return std::nullopt;
        }
        return raw < money ? -1 : (raw > money ? 1 : 0);
    }

private:
    const RegisterRow& row_;
    const QString& field_;
    mutable QString text_;
    mutable bool made_ = false;
};

// A comparison's value in a form that orders as the field does.
std::optional<QString> sortable(Kind kind, const QString& value) {
    switch (kind) {
    case Kind::Number: {
        const auto m = Money::fromText(value);
        if (!m) {
            return std::nullopt;
        }
        // Fixed width with the sign first, so text order is number order.
        return QString::number(m->raw() + (qint64(1) << 62)).rightJustified(20, QLatin1Char('0'));
    }
    case Kind::Date: {
        // The written form, or a date typed as the user writes dates.
        QDate d = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) {
            d = parseUserDate(value, appClock().today()).value_or(QDate());
        }
        return d.isValid() ? std::optional(d.toString(QStringLiteral("yyyy-MM-dd"))) : std::nullopt;
    }
    case Kind::Time: {
        const QTime t = QTime::fromString(value, QStringLiteral("h:mm"));
        return t.isValid() ? std::optional(t.toString(QStringLiteral("hh:mm"))) : std::nullopt;
    }
    default:
        return value;
    }
}

std::optional<Term> readTerm(Kind kind, const QString& text) {
    static const QRegularExpression comparison(QStringLiteral("^(<=|>=|<|>|=)\\s*(.+)$"));
    Term term;
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0) {
        term.op = Term::Null;
        return term;
    }
    if (const auto m = comparison.match(t); m.hasMatch()) {
        static const QStringList ops{"<", "<=", ">", ">=", "="};
        term.op = Term::Op(Term::Less + ops.indexOf(m.captured(1)));
        const QString written = m.captured(2).trimmed();
        const auto value = sortable(kind, written);
        if (!value) {
            return std::nullopt;
        }
        term.value = *value;
        if (kind == Kind::Number) {
            term.amount = Money::fromText(written)->raw();
        }
        return term;
    }
    term.op = t.contains(QLatin1Char('%')) || t.contains(QLatin1Char('_')) ? Term::Like : Term::StartsWith;
    term.value = t;
    if (kind == Kind::Date && term.op == Term::StartsWith && t.size() >= 6) {
        // A whole date typed as the user writes dates means that day.
        if (const auto d = sortable(kind, t)) {
            term.op = Term::Equal;
            term.value = *d;
        }
    }
    return term;
}

using Alternatives = std::vector<std::vector<Term>>;

std::optional<Alternatives> readCondition(const FilterCondition& c) {
    const FieldInfo* f = info(c.field);
    if (!f) {
        return std::nullopt;
    }
    static const QRegularExpression orWord(QStringLiteral("\\s+or\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression andWord(QStringLiteral("\\s+and\\s+"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Blank parts take no part: a blank term would match every value.
    Alternatives out;
    for (const QString& alternative : c.text.split(orWord, Qt::SkipEmptyParts)) {
        std::vector<Term> terms;
        for (const QString& t : alternative.split(andWord, Qt::SkipEmptyParts)) {
            if (t.trimmed().isEmpty()) {
                continue;
            }
            auto term = readTerm(f->kind, t);
            if (!term) {
                return std::nullopt;
            }
            terms.push_back(*term);
        }
        if (!terms.empty()) {
            out.push_back(std::move(terms));
        }
    }
    return out;
}

// Compares as the written forms (fixed width, so text order is value order) do.
std::optional<int> compareValue(const Term& term, Kind kind, const FieldValue& value) {
    if (term.amount) {
        if (const std::optional<int> c = value.compareWith(*term.amount)) {
            return c;
        }
    }
    if (value.text().isEmpty()) {
        return std::nullopt;
    }
    // A stored value that cannot be read as the field's kind meets no comparison.
    const std::optional<QString> v = sortable(kind, value.text());
    if (!v) {
        return std::nullopt;
    }
    // Every other match ignores letter case; so do comparisons (written numbers, dates and times
    // have none).
    return v->compare(term.value, Qt::CaseInsensitive);
}

bool holds(const Term& term, Kind kind, const FieldValue& value) {
    switch (term.op) {
    case Term::Null:
        return value.text().isEmpty();
    case Term::Like:
        return like(value.text(), term.value);
    case Term::StartsWith:
        return value.text().startsWith(term.value, Qt::CaseInsensitive);
    default:
        break;
    }
    const std::optional<int> compared = compareValue(term, kind, value);
    if (!compared) {
        return false;
    }
    const int c = *compared;
    switch (term.op) {
    case Term::Less:
        return c < 0;
    case Term::LessEqual:
        return c <= 0;
    case Term::Greater:
        return c > 0;
    case Term::GreaterEqual:
        return c >= 0;
    default:
        return c == 0;
    }
}

} // namespace

const QStringList& filterFields() {
    static const QStringList fields = [] {
        QStringList out;
        for (const FieldInfo& f : kFields) {
            out << QLatin1String(f.field);
        }
        return out;
    }();
    return fields;
}

QString filterFieldTitle(const QString& field) {
    const FieldInfo* f = info(field);
    return f ? QCoreApplication::translate("RegisterFilter", f->title) : field;
}

QString filterProblem(const RegisterFilter& filter) {
    for (const FilterCondition& c : filter.conditions) {
        if (!info(c.field)) {
            return QCoreApplication::translate("RegisterFilter", "The filter names an unknown field '%1'.")
                .arg(c.field.left(40));
        }
        if (!readCondition(c)) {
            return QCoreApplication::translate("RegisterFilter", "The condition on %1 cannot be read: %2")
                .arg(filterFieldTitle(c.field), c.text.left(80));
        }
    }
    return {};
}

RowFilter makeRowFilter(const RegisterFilter& filter) {
    if (filter.isEmpty()) {
        return {};
    }
    struct Compiled {
        QString field;
        Kind kind;
        Alternatives alternatives;
    };
    std::vector<Compiled> compiled;
    for (const FilterCondition& c : filter.conditions) {
        if (auto a = readCondition(c); a && !a->empty()) {
            compiled.push_back({c.field, info(c.field)->kind, std::move(*a)});
        }
    }
    if (compiled.empty()) {
        return {};
    }
    const bool all = filter.matchAll;
    const auto meets = [](const Compiled& c, const FieldValue& value) {
        return std::any_of(c.alternatives.begin(), c.alternatives.end(), [&](const std::vector<Term>& terms) {
            return std::all_of(terms.begin(), terms.end(),
                               [&](const Term& t) { return holds(t, c.kind, value); });
        });
    };
    // What each condition gave for a value seen before: rows share dates, payees and memos, and a
    // large register is filtered in one pass over them.
    using Memo = std::vector<std::unordered_map<quint64, bool>>;
    auto memo = std::make_shared<Memo>(compiled.size());
    return [compiled = std::move(compiled), all, meets, memo](const RegisterRow& row) {
        for (std::size_t i = 0; i < compiled.size(); ++i) {
            const Compiled& c = compiled[i];
            const FieldValue value(row, c.field);
            bool any = false;
            if (const std::optional<quint64> key = valueKey(row, c.field)) {
                auto& seen = (*memo)[i];
                auto it = seen.find(*key);
                if (it == seen.end()) {
                    it = seen.emplace(*key, meets(c, value)).first;
                }
                any = it->second;
            } else {
                any = meets(c, value);
            }
            if (any != all) {
                return any;
            }
        }
        return all;
    };
}

} // namespace tv
