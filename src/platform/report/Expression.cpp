#include "platform/report/Expression.h"

#include <QCoreApplication>

namespace tv::report {

struct Node {
    enum Kind { Literal, Field, Plus, Equal, NotEqual, If, Sum, PageNumber, ColumnNumber, Title } kind;
    Value literal;
    int index = 0; // the column of a field, the slot of a sum
    std::vector<std::shared_ptr<const Node>> args;
};

namespace {

using NodePtr = std::shared_ptr<const Node>;

Value evaluate(const Node& n, const EvalContext& c);

Value plus(const Value& a, const Value& b) {
    if ((a.number() || a.isNull()) && (b.number() || b.isNull()) && !(a.isNull() && b.isNull())) {
        return (a.isNull() ? Decimal{} : *a.number()).plus(b.isNull() ? Decimal{} : *b.number());
    }
    return a.text() + b.text();
}

Value field(const Node& n, const EvalContext& c) {
    if (!c.row) {
        return {};
    }
    return Value::fromVariant(c.row[n.index], (*c.columns)[n.index].decimals);
}

Value evaluate(const Node& n, const EvalContext& c) {
    switch (n.kind) {
    case Node::Literal:
        return n.literal;
    case Node::Field:
        return field(n, c);
    case Node::Plus:
        return plus(evaluate(*n.args[0], c), evaluate(*n.args[1], c));
    case Node::Equal:
        return evaluate(*n.args[0], c) == evaluate(*n.args[1], c);
    case Node::NotEqual:
        return !(evaluate(*n.args[0], c) == evaluate(*n.args[1], c));
    case Node::If:
        return evaluate(*n.args[evaluate(*n.args[0], c).truthy() ? 1 : 2], c);
    case Node::Sum:
        return c.sums ? c.sums->total(n.index) : Decimal{};
    case Node::PageNumber:
        return Decimal{c.page, 0};
    case Node::ColumnNumber:
        return Decimal{1, 0};
    case Node::Title:
        return c.reportTitle;
    }
    return {};
}

// Recursive descent over the text; every refusal names the whole expression.
class Parser {
public:
    Parser(const QString& text, const std::vector<Column>& columns, Sums* sums)
        : text_(text), columns_(columns), sums_(sums) {}

    NodePtr parse() {
        NodePtr n = comparison();
        skipSpace();
        if (at_ < text_.size()) {
            fail(QCoreApplication::translate("tv::report::Expression", "unexpected '%1' at position %2")
                     .arg(text_.mid(at_, 1))
                     .arg(at_ + 1));
        }
        return n;
    }

private:
    [[noreturn]] void fail(const QString& why) const {
        throw ReportError(
            QCoreApplication::translate("tv::report::Expression", "The expression \"%1\" cannot be read: %2.")
                .arg(text_, why));
    }

    void skipSpace() {
        while (at_ < text_.size() && text_[at_].isSpace()) {
            ++at_;
        }
    }

    bool take(QStringView symbol) {
        skipSpace();
        if (QStringView(text_).mid(at_).startsWith(symbol)) {
            at_ += symbol.size();
            return true;
        }
        return false;
    }

    void expect(QStringView symbol) {
        if (!take(symbol)) {
            if (at_ >= text_.size()) {
                fail(QCoreApplication::translate("tv::report::Expression", "'%1' is missing at the end")
                         .arg(symbol));
            }
            fail(QCoreApplication::translate("tv::report::Expression", "'%1' is missing at position %2")
                     .arg(symbol)
                     .arg(at_ + 1));
        }
    }

    static NodePtr make(Node::Kind kind, std::vector<NodePtr> args = {}) {
        auto n = std::make_shared<Node>(Node{kind, {}, 0, std::move(args)});
        return n;
    }

    NodePtr comparison() {
        NodePtr left = additive();
        if (take(u"<>")) {
            return make(Node::NotEqual, {left, additive()});
        }
        if (take(u"=")) {
            return make(Node::Equal, {left, additive()});
        }
        return left;
    }

    NodePtr additive() {
        NodePtr left = primary();
        while (take(u"+")) {
            left = make(Node::Plus, {left, primary()});
        }
        return left;
    }

    NodePtr primary() {
        skipSpace();
        if (at_ >= text_.size()) {
            fail(QCoreApplication::translate("tv::report::Expression", "it ends too soon"));
        }
        const QChar c = text_[at_];
        if (c == u'\'') {
            return string();
        }
        if (c.isDigit() || c == u'-') {
            return number();
        }
        if (take(u"(")) {
            NodePtr inner = comparison();
            expect(u")");
            return inner;
        }
        if (c.isLetter() || c == u'_') {
            return name();
        }
        fail(QCoreApplication::translate("tv::report::Expression", "unexpected '%1' at position %2")
                 .arg(c)
                 .arg(at_ + 1));
    }

    NodePtr string() {
        QString out;
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] == u'\'') {
                if (at_ + 1 < text_.size() && text_[at_ + 1] == u'\'') {
                    out += u'\'';
                    ++at_;
                    continue;
                }
                ++at_;
                auto n = std::make_shared<Node>(Node{Node::Literal, out, 0, {}});
                return n;
            }
            out += text_[at_];
        }
        fail(QCoreApplication::translate("tv::report::Expression", "a text in quotes is not closed"));
    }

    NodePtr number() {
        const qsizetype start = at_;
        ++at_;
        while (at_ < text_.size() && (text_[at_].isDigit() || text_[at_] == u'.')) {
            ++at_;
        }
        auto d = Decimal::fromText(QStringView(text_).mid(start, at_ - start));
        if (!d) {
            fail(QCoreApplication::translate("tv::report::Expression", "'%1' is not a number")
                     .arg(text_.mid(start, at_ - start)));
        }
        return std::make_shared<Node>(Node{Node::Literal, *d, 0, {}});
    }

    QString word() {
        const qsizetype start = at_;
        while (at_ < text_.size() &&
               (text_[at_].isLetterOrNumber() || text_[at_] == u'_' || text_[at_] == u'.')) {
            ++at_;
        }
        return text_.mid(start, at_ - start);
    }

    std::vector<NodePtr> arguments(const QString& function, std::size_t count) {
        std::vector<NodePtr> args;
        expect(u"(");
        args.push_back(comparison());
        while (take(u",")) {
            args.push_back(comparison());
        }
        expect(u")");
        if (args.size() != count) {
            fail(count == 1 ? QCoreApplication::translate("tv::report::Expression", "%1 takes one argument")
                                  .arg(function)
                            : QCoreApplication::translate("tv::report::Expression", "%1 takes %2 arguments")
                                  .arg(function)
                                  .arg(count));
        }
        return args;
    }

    NodePtr name() {
        const QString w = word();
        const QString upper = w.toUpper();
        if (upper == u"IF") {
            return make(Node::If, arguments(upper, 3));
        }
        if (upper == u"SUM") {
            return sum(upper);
        }
        for (auto [fn, kind] : {std::pair{u"PAGENUMBER", Node::PageNumber},
                                {u"COLUMNNUMBER", Node::ColumnNumber},
                                {u"REPORTTITLE", Node::Title}}) {
            if (upper == fn) {
                if (take(u"(")) {
                    expect(u")");
                }
                return make(kind);
            }
        }
        if (upper == u"TRUE" || upper == u"FALSE") {
            return std::make_shared<Node>(Node{Node::Literal, upper == u"TRUE", 0, {}});
        }
        return fieldNamed(w);
    }

    NodePtr sum(const QString& function) {
        if (!sums_) {
            fail(QCoreApplication::translate("tv::report::Expression", "SUM cannot be used here"));
        }
        auto args = arguments(function, 1);
        auto n = std::make_shared<Node>(Node{Node::Sum, {}, 0, {}});
        n->index = sums_->add(args[0]);
        return n;
    }

    NodePtr fieldNamed(const QString& w) {
        const QString bare = w.mid(w.lastIndexOf(u'.') + 1);
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (columns_[i].name.compare(bare, Qt::CaseInsensitive) == 0) {
                return std::make_shared<Node>(Node{Node::Field, {}, int(i), {}});
            }
        }
        fail(QCoreApplication::translate("tv::report::Expression", "there is no field \"%1\"").arg(w));
    }

    const QString& text_;
    const std::vector<Column>& columns_;
    Sums* sums_;
    qsizetype at_ = 0;
};

} // namespace

int Sums::add(std::shared_ptr<const Node> inner) {
    slots_.push_back({std::move(inner), {}});
    return int(slots_.size() - 1);
}

void Sums::accumulate(const EvalContext& context, int from, int to) {
    for (int i = from; i < to; ++i) {
        const Value v = evaluate(*slots_[i].inner, context);
        if (auto n = v.number()) {
            slots_[i].total = slots_[i].total.plus(*n);
        } else if (auto s = v.string()) {
            if (auto d = Decimal::fromText(*s)) {
                slots_[i].total = slots_[i].total.plus(*d);
            }
        }
    }
}

void Sums::reset(int from, int to) {
    for (int i = from; i < to; ++i) {
        slots_[i].total = Decimal{0, slots_[i].total.scale};
    }
}

Expression Expression::compile(const QString& text, const std::vector<Column>& columns, Sums* sums) {
    Expression e;
    e.root_ = Parser(text, columns, sums).parse();
    return e;
}

Value Expression::evaluate(const EvalContext& context) const {
    return root_ ? report::evaluate(*root_, context) : Value();
}

} // namespace tv::report
