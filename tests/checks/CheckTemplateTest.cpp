#include "checks/CheckTemplate.h"

#include <gtest/gtest.h>

using namespace tv::checks;

namespace {

CheckTemplate sample() {
    CheckTemplate t;
    t.designerZoom = 130;
    t.datasets.push_back(
        {QStringLiteral("Data"),
         QStringLiteral("SELECT Register.RegisterID, Register.Amount, Payee.Payee\nFROM Register\n"
                        "LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID)\n\n\n"
                        "GROUP BY Register.RegisterID\nORDER BY Register.CheckNo"),
         {{kAmountInWords, 255}, {kAmountInCurrency, 30}}});
    t.datasets.push_back({QStringLiteral("Bank"), QStringLiteral("SELECT FileName FROM File"), {}});
    t.report.title = QStringLiteral("Three «per» page");
    tv::report::Band detail;
    detail.height = 252;
    tv::report::Element payee;
    payee.kind = tv::report::ElementKind::DataField;
    payee.text = QStringLiteral("Payee");
    payee.rect = QRectF(36, 72, 300, 14);
    detail.elements.push_back(payee);
    t.report.detail = detail;
    return t;
}

TEST(CheckTemplate, TheStreamRestoresTheSameTemplateByteForByte) {
    const CheckTemplate t = sample();
    const QByteArray stream = templateToStream(t);
    const CheckTemplate back = templateFromStream(stream);
    EXPECT_TRUE(back.sameDefinition(t));
    EXPECT_EQ(templateToStream(back), stream);
    ASSERT_NE(back.data(), nullptr);
    EXPECT_EQ(back.data()->calculated.size(), 2u);
    EXPECT_EQ(back.data()->sql.count(u'\n'), 6) << "the lines of the query are kept";
}

TEST(CheckTemplate, TheDataDatasetIsFoundWhateverItsCase) {
    CheckTemplate t = sample();
    t.datasets[0].name = QStringLiteral("DATA");
    ASSERT_NE(t.data(), nullptr);
    EXPECT_EQ(t.data()->name, QStringLiteral("DATA"));
    t.datasets.erase(t.datasets.begin());
    EXPECT_EQ(t.data(), nullptr);
}

TEST(CheckTemplate, BytesThatAreNoTemplateAreRefused) {
    QByteArray newer = templateToStream(sample());
    newer.replace("\"version\": 2", "\"version\": 3");
    for (const QByteArray& bytes : {QByteArray(), QByteArray("not json"), QByteArray("{\"format\": \"x\"}"),
                                    QByteArray("[1, 2]"), newer}) {
        EXPECT_THROW(templateFromStream(bytes), TemplateError) << bytes.constData();
    }
}

} // namespace
