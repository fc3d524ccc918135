#pragma once

#include "support/LedgerFixture.h"

#include "reports/BuildReport.h"

#include <initializer_list>
#include <utility>

namespace tv::test {

// Two users; Ann has "Checking" (beginning balance 100) and "Savings", Bob one file. Amounts are
// whole units. Ann's transactions of 2026, across both her files:
//   income  1000 Acme/June     Salary/Work   tax, cleared
//   expense   50 Grocer/Lunch  Food/Home     check 101
//   expense  300 Landlord      split: Rent/Home 200 (tax), Food 100; cleared
//   expense   70 Grocer        Food          pay type Void: counts nowhere
//   income    40 Acme          Salary        pay type Void: counts as income
//   expense   25 Grocer/Lunch  no category   tax, cleared
//   expense   80 Grocer/June   Rent          check 102
//   income   500 Acme          Salary/Work   in "Savings"
// and one of 2025 (expense 10, Food, cleared). Bob's file holds an expense of 999, Grocer/Food.
class ReportFixture : public LedgerFixture {
protected:
    using Fields = std::initializer_list<std::pair<const char*, db::SqlValue>>;

    void SetUp() override {
        LedgerFixture::SetUp();
        db->exec(QStringLiteral("DELETE FROM category"));
        db::Statement begin(*db, QStringLiteral("UPDATE \"file\" SET BeginBal = 1000000 WHERE FileID = :id"));
        begin.bind(":id", file.fileId);
        begin.run();
        insert("\"user\"", {{"UserID", s("uBob0001")}, {"User", s("Bob")}});
        insert("\"file\"",
               {{"FileID", s("fSav0001")}, {"UserID", s(user.userId)}, {"FileName", s("Savings")}});
        insert("\"file\"", {{"FileID", s("fBob0001")}, {"UserID", s("uBob0001")}, {"FileName", s("Bob's")}});
        for (const auto& [id, name] :
             {std::pair{"cFood001", "Food"}, {"cRent001", "Rent"}, {"cSala001", "Salary"}}) {
            insert("category", {{"CategoryID", s(id)}, {"Category", s(name)}});
        }
        for (const auto& [id, name] : {std::pair{"sHome001", "Home"}, {"sWork001", "Work"}}) {
            insert("subcategory", {{"SubcategoryID", s(id)}, {"Subcategory", s(name)}});
        }
        for (const auto& [id, name] :
             {std::pair{"pAcme001", "Acme"}, {"pGroc001", "Grocer"}, {"pLand001", "Landlord"}}) {
            insert("payee", {{"PayeeID", s(id)}, {"Payee", s(name)}});
        }
        for (const auto& [id, name] : {std::pair{"mLunc001", "Lunch"}, {"mJune001", "June"}}) {
            insert("memo", {{"MemoID", s(id)}, {"Memo", s(name)}});
        }
        const QString ann = file.fileId;
        addTransaction("zmOVc2a0", ann, "2025-12-31", true, 10, "Check", "pGroc001", "", "cFood001", "",
                       false, "2025-12-31");
        addTransaction("zmOVc2a1", ann, "2026-01-03", false, 1000, "", "pAcme001", "mJune001", "cSala001",
                       "sWork001", true, "2026-01-05");
        addTransaction("zmOVc2a2", ann, "2026-01-10", true, 50, "Check", "pGroc001", "mLunc001", "cFood001",
                       "sHome001", false, "", 101);
        addTransaction("zmOVc2a3", ann, "2026-02-01", true, 300, "", "pLand001", "", "", "", false,
                       "2026-02-03");
        insert("split", {{"SplitID", s("xRent001")},
                         {"RegisterID", s("zmOVc2a3")},
                         {"CategoryID", s("cRent001")},
                         {"SubcategoryID", s("sHome001")},
                         {"Amount", whole(200)},
                         {"Tax", qint64(1)}});
        insert("split", {{"SplitID", s("xFood001")},
                         {"RegisterID", s("zmOVc2a3")},
                         {"CategoryID", s("cFood001")},
                         {"Amount", whole(100)},
                         {"Tax", qint64(0)}});
        addTransaction("zmOVc2a4", ann, "2026-02-10", true, 70, "Void", "pGroc001", "", "cFood001", "", false,
                       "", 103);
        addTransaction("zmOVc2a5", ann, "2026-02-15", false, 40, "Void", "pAcme001", "", "cSala001", "",
                       false, "");
        addTransaction("zmOVc2a6", ann, "2026-03-01", true, 25, "", "pGroc001", "mLunc001", "", "", true,
                       "2026-03-02");
        addTransaction("zmOVc2a7", ann, "2026-03-05", true, 80, "Check", "pGroc001", "mJune001", "cRent001",
                       "", false, "", 102);
        addTransaction("zmOVc2a8", "fSav0001", "2026-01-20", false, 500, "", "pAcme001", "", "cSala001",
                       "sWork001", false, "");
        addTransaction("zmOVc2a9", "fBob0001", "2026-01-15", true, 999, "Check", "pGroc001", "", "cFood001",
                       "", false, "", 7);
        session.userId = user.userId;
        session.userName = user.name;
        session.currentFileId = ann;
        session.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    }

    static db::SqlValue s(const QString& text) { return text; }
    static db::SqlValue s(const char* text) { return QString::fromLatin1(text); }
    static db::SqlValue whole(qint64 units) { return units * 10000; }
    static db::SqlValue orNull(const char* text) { return *text ? s(text) : db::SqlValue{}; }

    void insert(const char* table, Fields fields) {
        QStringList names, params;
        for (const auto& f : fields) {
            names << QString::fromLatin1(f.first);
            params << QStringLiteral(":") + QString::fromLatin1(f.first);
        }
        db::Statement st(
            *db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(QLatin1String(table), names.join(QLatin1Char(',')), params.join(QLatin1Char(','))));
        for (const auto& f : fields) {
            st.bind((QByteArray(":") + f.first).constData(), f.second);
        }
        st.run();
    }

    void addTransaction(const char* id, const QString& fileId, const char* date, bool expense, qint64 amount,
                        const char* payType, const char* payee, const char* memo, const char* category,
                        const char* subcategory, bool tax, const char* cleared, qint64 checkNo = 0) {
        insert("register",
               {{"RegisterID", s(id)},
                {"FileID", s(fileId)},
                {"TransDate", s(date)},
                {"TransTime", s("09:00:00")},
                {"Expense", qint64(expense)},
                {"Amount", whole(amount)},
                {"PayTypeID", *payType ? s(payTypeId(QString::fromLatin1(payType))) : db::SqlValue{}},
                {"PayeeID", orNull(payee)},
                {"MemoID", orNull(memo)},
                {"CategoryID", orNull(category)},
                {"SubcategoryID", orNull(subcategory)},
                {"Tax", qint64(tax)},
                {"ClearDate", orNull(cleared)},
                {"CheckNo", checkNo ? db::SqlValue{checkNo} : db::SqlValue{}},
                {"Tag", qint64(0)},
                {"Print", qint64(0)}});
    }

    reports::ReportCriteria criteria(reports::ReportKind kind, const char* information = "0") {
        reports::ReportCriteria c;
        c.kind = kind;
        c.begin = QDate(2026, 1, 1);
        c.end = QDate(2026, 12, 31);
        c.information = QString::fromLatin1(information);
        return c;
    }

    reports::ReportSession session;
};

} // namespace tv::test
