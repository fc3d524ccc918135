#include "platform/report/Expression.h"

#include <gtest/gtest.h>

using namespace tv::report;

namespace {

const std::vector<Column> kColumns{{QStringLiteral("PayType")},   {QStringLiteral("CheckNo")},
                                   {QStringLiteral("Amount"), 4}, {QStringLiteral("Expense")},
                                   {QStringLiteral("Note")},      {QStringLiteral("Count")}};

struct Case {
    const char* expression;
    const char* result;
};

class ExpressionCases : public testing::TestWithParam<Case> {};

TEST_P(ExpressionCases, EvaluatesOnAVoidCheckRow) {
    const std::vector<QVariant> row{
        QStringLiteral("Void"), QStringLiteral("1042"), qint64(125000), true, QVariant(), 7};
    EvalContext c{row.data(), &kColumns, nullptr, 3, QStringLiteral("Register Report")};
    const Value v = Expression::compile(QString::fromUtf8(GetParam().expression), kColumns).evaluate(c);
    EXPECT_EQ(v.text(), QString::fromUtf8(GetParam().result)) << GetParam().expression;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExpressionCases,
    testing::Values(
        Case{"PayType", "Void"}, Case{"tbl.paytype", "Void"}, Case{"qryRegister.CHECKNO", "1042"},
        Case{"Amount", "12.5000"}, Case{"Amount + 0.25", "12.7500"}, Case{"Count + Count", "14"},
        Case{"'It''s ' + PayType", "It's Void"}, Case{"PayType + ' ' + CheckNo", "Void 1042"},
        Case{"Count + ' rows'", "7 rows"}, Case{"Note + 'x'", "x"},
        Case{"IF(PayType = 'Check', CheckNo, IF(PayType = 'Void', PayType + ' ' + CheckNo, PayType))",
             "Void 1042"},
        Case{"IF(tbl.Expense,'Expenses','Income') + ' Total:'", "Expenses Total:"},
        Case{"PayType <> 'Void'", "False"}, Case{"Amount = 12.5", "True"}, Case{"CheckNo = 1042", "True"},
        Case{"IF(Note, 'a', 'b')", "b"}, Case{"'Page: ' + PAGENUMBER", "Page: 3"},
        Case{"COLUMNNUMBER()", "1"}, Case{"reporttitle", "Register Report"}, Case{"(1 + 2) + 'x'", "3x"},
        Case{"-1.5 + 1", "-0.5"}));

TEST(Expression, RefusesWhatItCannotReadNamingTheExpression) {
    const char* bad[][2] = {
        {"PayType +", "it ends too soon"},
        {"IF(Expense, 'a')", "IF takes 3 arguments"},
        {"'open", "not closed"},
        {"Payee", "no field \"Payee\""},
        {"tbl.Payee", "no field \"tbl.Payee\""},
        {"(PayType", "')' is missing at the end"},
        {"PayType CheckNo", "unexpected 'C' at position 9"},
        {"SUM(Amount)", "SUM cannot be used here"},
        {"1.2.3", "'1.2.3' is not a number"},
    };
    for (auto [text, why] : bad) {
        try {
            Expression::compile(QString::fromUtf8(text), kColumns);
            ADD_FAILURE() << text << " was accepted";
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("\"%1\"").arg(QString::fromUtf8(text))))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(why))) << e.message().toStdString();
        }
    }
}

TEST(Decimal, AddsExactlyAcrossScalesAndRefusesOverflow) {
    Decimal sum;
    for (int i = 0; i < 1000; ++i) {
        sum = sum.plus(*Decimal::fromText(u"0.1"));
    }
    EXPECT_EQ(sum.toString(), QStringLiteral("100.0"));
    EXPECT_EQ((Decimal{-5, 4}.plus(Decimal{3, 0}).toString()), QStringLiteral("2.9995"));
    const Decimal smallest{std::numeric_limits<qint64>::min(), 0};
    EXPECT_EQ(smallest.toString(), QStringLiteral("-9223372036854775808"));
    const Decimal largest{std::numeric_limits<qint64>::max(), 0};
    const Decimal tenth{std::numeric_limits<qint64>::max() / 10, 0};
    EXPECT_THROW(largest.plus(Decimal{1, 0}), ReportError);
    EXPECT_THROW(tenth.plus(Decimal{1, 4}), ReportError);
    EXPECT_FALSE(Decimal::fromText(u"1,000"));
    EXPECT_FALSE(Decimal::fromText(u"99999999999999999999"));
    EXPECT_EQ(Decimal::fromText(u" -0.50 ")->toString(), QStringLiteral("-0.50"));
}

} // namespace
