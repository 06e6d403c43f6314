#include "platform/data/bulkcopy.h"

#include "platform/data/connection.h"
#include "platform/data/internal.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/data/server.h"
#include "platform/runtime/error.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace data {

namespace {

constexpr long kGenericFailure = -2147467259;

[[noreturn]] void fail(const QString &text) { throw rt::Error(kGenericFailure, text); }

// A file's value in COPY's text form.
void appendCopyValue(std::string &line, sqlite3_stmt *s, int column)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        line += "\\N";
        return;
    case SQLITE_INTEGER:
        line += std::to_string(sqlite3_column_int64(s, column));
        return;
    case SQLITE_FLOAT: {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", sqlite3_column_double(s, column));
        line += buf;
        return;
    }
    default:
        for (const unsigned char *p = sqlite3_column_text(s, column); p && *p; ++p) {
            switch (*p) {
            case '\\': line += "\\\\"; break;
            case '\t': line += "\\t"; break;
            case '\n': line += "\\n"; break;
            case '\r': line += "\\r"; break;
            default: line += char(*p);
            }
        }
    }
}

// The rows of `select` on a file into `target` of a server by one COPY, the table emptied by a
// TRUNCATE in the same transaction: the rows go in frozen, their pages visible to every reader at
// once, whatever older snapshot another session holds (a vacuum could not mark them then).
// Raises what the server says when it refuses them.
void copyIn(sqlite3 *file, const QString &select, PGconn *server, const QString &target, const QString &what)
{
    sqlite3_stmt *s = nullptr;
    if (sqlite3_prepare_v2(file, select.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(file));
        sqlite3_finalize(s);
        fail(QStringLiteral("%1: %2").arg(what, why));
    }
    const auto serverFailure = [&](const QString &step) {
        return QStringLiteral("%1: %2 %3").arg(what, step, QString::fromUtf8(PQerrorMessage(server)).trimmed());
    };
    detail::ResultPtr r(PQexec(server, ("COPY " + target + " FROM STDIN (FREEZE)").toUtf8().constData()));
    if (PQresultStatus(r.get()) != PGRES_COPY_IN) {
        sqlite3_finalize(s);
        fail(serverFailure(QStringLiteral("COPY")));
    }
    std::string buffer;
    bool sent = true;
    const int n = sqlite3_column_count(s);
    int rc;
    while (sent && (rc = sqlite3_step(s)) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            if (i)
                buffer += '\t';
            appendCopyValue(buffer, s, i);
        }
        buffer += '\n';
        if (buffer.size() > (1 << 20)) {
            sent = PQputCopyData(server, buffer.data(), int(buffer.size())) == 1;
            buffer.clear();
        }
    }
    sqlite3_finalize(s);
    if (sent && !buffer.empty())
        sent = PQputCopyData(server, buffer.data(), int(buffer.size())) == 1;
    PQputCopyEnd(server, sent ? nullptr : "the copy stopped");
    QString refused;
    while (PGresult *end = PQgetResult(server)) {
        if (PQresultStatus(end) != PGRES_COMMAND_OK && refused.isEmpty())
            refused = serverFailure(QStringLiteral("COPY"));
        PQclear(end);
    }
    if (!sent && refused.isEmpty())
        refused = serverFailure(QStringLiteral("COPY"));
    if (!refused.isEmpty())
        fail(refused);
}

} // namespace

QHash<QString, QString> tablesOf(Connection &c)
{
    QHash<QString, QString> out;
    Recordset rs = c.onServer() ? Recordset(c, QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n "
                                                              "ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relkind = 'r'"),
                                            {c.serverSchema()})
                                : Recordset(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                              "AND name NOT LIKE 'sqlite%'"));
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString name = rs.value(0).toString();
        out.insert(name.toLower(), name);
    }
    return out;
}

QStringList columnsOf(Connection &c, const QString &table)
{
    QStringList out;
    if (c.onServer()) {
        Recordset rs(c, QStringLiteral("SELECT a.attname FROM pg_attribute a JOIN pg_class t ON t.oid = a.attrelid "
                                       "JOIN pg_namespace n ON n.oid = t.relnamespace WHERE n.nspname = ? "
                                       "AND t.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
                                       "AND a.attname <> 'rowid' ORDER BY a.attnum"),
                     {c.serverSchema(), table.toLower()});
        for (; !rs.EOF(); rs.MoveNext())
            out << rs.value(0).toString();
        return out;
    }
    Recordset rs(c, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (; !rs.EOF(); rs.MoveNext())
        out << rs.value(0).toString();
    return out;
}

namespace {

// Rows just copied are not yet known to the server as visible to every reader: until its own
// vacuum comes by, a read a covering index answers goes to the table for each row (a ledger's
// balance over 1,000 lines 1.3-2.3 ms against 0.4 ms after).
template <typename Tables>
void vacuumCopied(Connection &target, const Tables &tables)
{
    PGconn *server = detail::ImplAccess::of(target).server->handle();
    if (PQtransactionStatus(server) != PQTRANS_IDLE)
        return; // inside the caller's transaction, where VACUUM cannot run: the server's own comes later
    for (const auto &t : tables) {
        const QString table = Connection::quoteName(target.serverSchema()) + QLatin1Char('.') + Connection::quoteName(t.target);
        PQclear(PQexec(server, (QStringLiteral("VACUUM ") + table).toUtf8().constData()));
    }
}

} // namespace

void copyTables(Connection &source, Connection &target, const QString &what)
{
    const QHash<QString, QString> from = tablesOf(source);
    const QHash<QString, QString> to = tablesOf(target);
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        if (!to.contains(it.key()))
            fail(QStringLiteral("%1 holds a table the program does not know, %2; nothing was moved.").arg(what, it.value()));
    struct Table {
        QString source, target;
        QStringList read, write;
    };
    std::vector<Table> plan;
    for (auto it = to.cbegin(); it != to.cend(); ++it) {
        if (!from.contains(it.key()))
            continue; // a table made after the source was: it starts empty, as in a new database
        Table t{from.value(it.key()), it.value(), {}, {}};
        QHash<QString, QString> targetColumns;
        for (const QString &column : columnsOf(target, t.target))
            targetColumns.insert(column.toLower(), column);
        for (const QString &column : columnsOf(source, t.source)) {
            if (!targetColumns.contains(column.toLower()))
                fail(QStringLiteral("%1: the table %2 holds a column the program does not know, %3; nothing was moved.")
                         .arg(what, t.source, column));
            t.read << Connection::quoteName(column);
            t.write << Connection::quoteName(targetColumns.value(column.toLower()));
        }
        plan.push_back(std::move(t));
    }

    const bool bulk = target.onServer() && !source.onServer();
    const WholeSchema wholeSchema(target); // a company's copy or move: no save beside it
    Transaction transaction(target);
    for (const Table &t : plan) {
        // The rows the table scripts put into a new database are the source's to give.
        if (!bulk)
            target.execute(QStringLiteral("DELETE FROM ") + Connection::quoteName(t.target));
        const QString select = QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                   .arg(t.read.join(QStringLiteral(", ")), Connection::quoteName(t.source));
        const QString columns = QStringLiteral("rowid, ") + t.write.join(QStringLiteral(", "));
        if (bulk) {
            const QString table = Connection::quoteName(target.serverSchema()) + QLatin1Char('.') +
                                  Connection::quoteName(t.target);
            target.execute(QStringLiteral("TRUNCATE ") + table);
            copyIn(source.handle(), select, detail::ImplAccess::of(target).server->handle(),
                   QStringLiteral("%1 (%2)").arg(table, columns), what);
            continue;
        }
        QStringList marks;
        for (int i = 0; i <= t.write.size(); ++i)
            marks << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                   .arg(Connection::quoteName(t.target), columns, marks.join(QStringLiteral(", ")));
        Recordset rs(source, select);
        for (; !rs.EOF(); rs.MoveNext()) {
            Params values;
            values.reserve(size_t(rs.fieldCount()));
            for (int i = 0; i < rs.fieldCount(); ++i)
                values.push_back(rs.value(i));
            target.execute(insert, values);
        }
    }
    // Flushed at its commit even where the server commits asynchronously: until it is, the rows
    // cannot be marked visible to every reader (a move is one write the firm wants kept anyway).
    if (target.onServer())
        PQclear(PQexec(detail::ImplAccess::of(target).server->handle(), "SET LOCAL synchronous_commit = on"));
    transaction.commit();
    if (target.onServer())
        vacuumCopied(target, plan);
}

} // namespace data
