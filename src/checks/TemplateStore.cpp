#include "checks/TemplateStore.h"

#include "ledger/RecordId.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace tv::checks {

namespace {

QString tableName(TemplateTable table) {
    return table == TemplateTable::Check ? QStringLiteral("\"check\"") : QStringLiteral("checkupdate");
}

TemplateRow rowOf(const db::Statement& st) {
    return {st.text(0), st.text(1), st.blob(2)};
}

void change(db::Database& db, const QString& sql, const QString& checkId, const char* name,
            const db::SqlValue& value) {
    db::Transaction transaction(db);
    db::Statement st(db, sql);
    st.bind(":id", checkId);
    if (name) {
        st.bind(name, value);
    }
    st.run();
    transaction.commit();
}

} // namespace

std::vector<TemplateRow> TemplateStore::list(TemplateTable table) const {
    db::Statement st(db_, QStringLiteral("SELECT CheckID, CheckName, \"Check\" FROM %1 "
                                         "ORDER BY CheckName COLLATE NOCASE, CheckID")
                              .arg(tableName(table)));
    std::vector<TemplateRow> rows;
    while (st.step()) {
        rows.push_back(rowOf(st));
    }
    return rows;
}

std::optional<TemplateRow> TemplateStore::find(TemplateTable table, const QString& checkId) const {
    db::Statement st(db_, QStringLiteral("SELECT CheckID, CheckName, \"Check\" FROM %1 WHERE CheckID = :id")
                              .arg(tableName(table)));
    st.bind(":id", checkId);
    return st.step() ? std::optional(rowOf(st)) : std::nullopt;
}

QStringList TemplateStore::names(TemplateTable table) const {
    db::Statement st(db_, QStringLiteral("SELECT CheckName FROM %1").arg(tableName(table)));
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return out;
}

QString TemplateStore::add(const QString& name, const QByteArray& stream) {
    const QString id = NewRecordID();
    db::Transaction transaction(db_);
    db::Statement st(db_, QStringLiteral("INSERT INTO \"check\" (CheckID, CheckName, \"Check\") "
                                         "VALUES (:id, :name, :stream)"));
    st.bind(":id", id);
    st.bind(":name", name);
    st.bind(":stream", stream);
    st.run();
    transaction.commit();
    return id;
}

void TemplateStore::rename(const QString& checkId, const QString& name) {
    change(db_, QStringLiteral("UPDATE \"check\" SET CheckName = :name WHERE CheckID = :id"), checkId,
           ":name", name);
}

void TemplateStore::write(const QString& checkId, const QByteArray& stream) {
    change(db_, QStringLiteral("UPDATE \"check\" SET \"Check\" = :stream WHERE CheckID = :id"), checkId,
           ":stream", stream);
}

void TemplateStore::remove(const QString& checkId) {
    change(db_, QStringLiteral("DELETE FROM \"check\" WHERE CheckID = :id"), checkId, nullptr, {});
}

void TemplateStore::ship(const QString& name, const QByteArray& stream) {
    db::Transaction transaction(db_);
    db::Statement st(db_,
                     QStringLiteral("INSERT INTO checkupdate (CheckID, CheckName, \"Check\") "
                                    "SELECT :id, :name, :stream WHERE NOT EXISTS "
                                    "(SELECT 1 FROM checkupdate WHERE CheckName = :name COLLATE NOCASE)"));
    st.bind(":id", NewRecordID());
    st.bind(":name", name);
    st.bind(":stream", stream);
    st.run();
    transaction.commit();
}

void TemplateStore::reship(const QString& name, const QByteArray& stream) {
    db::Statement st(db_,
                     QStringLiteral("UPDATE checkupdate SET \"Check\" = :stream "
                                    "WHERE CheckName = :name COLLATE NOCASE AND \"Check\" IS NOT :stream"));
    st.bind(":name", name);
    st.bind(":stream", stream);
    st.run();
}

} // namespace tv::checks
