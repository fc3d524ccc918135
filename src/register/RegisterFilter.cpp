#include "register/RegisterFilter.h"

#include "ledger/Clock.h"
#include "ledger/DateText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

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
        const auto value = sortable(kind, m.captured(2).trimmed());
        if (!value) {
            return std::nullopt;
        }
        term.value = *value;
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

bool holds(const Term& term, Kind kind, const QString& value) {
    switch (term.op) {
    case Term::Null:
        return value.isEmpty();
    case Term::Like:
        return like(value, term.value);
    case Term::StartsWith:
        return value.startsWith(term.value, Qt::CaseInsensitive);
    default:
        break;
    }
    if (value.isEmpty()) {
        return false;
    }
    // Every other match ignores letter case; so do comparisons (written numbers, dates and times
    // have none).
    const QString v = *sortable(kind, value);
    const int c = v.compare(term.value, Qt::CaseInsensitive);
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
    return [compiled = std::move(compiled), all](const RegisterRow& row) {
        for (const Compiled& c : compiled) {
            const QString value = valueText(row, c.field);
            bool any = false;
            for (const auto& terms : c.alternatives) {
                if (std::all_of(terms.begin(), terms.end(),
                                [&](const Term& t) { return holds(t, c.kind, value); })) {
                    any = true;
                    break;
                }
            }
            if (any != all) {
                return any;
            }
        }
        return all;
    };
}

} // namespace tv
