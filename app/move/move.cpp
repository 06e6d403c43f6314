#include "app/move/move.h"

#include "accounts/ledgerbalance.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "schema/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cmath>

namespace move {

namespace {

constexpr long kGenericFailure = -2147467259;

[[noreturn]] void fail(const QString &text) { throw rt::Error(kGenericFailure, text); }

const QRegularExpression &yearFile()
{
    static const QRegularExpression re(QStringLiteral("^ERPdata[0-9]{4}\\.mdb$"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString place(Direction toward, const QString &programFolder, const QString &serverText, const QString &fileName)
{
    const QString file = QDir(programFolder).absoluteFilePath(fileName);
    return toward == Direction::ToServer ? data::serverLocation(serverText, file) : file;
}

bool exists(data::Connection *serverConnection, const QString &location)
{
    if (!data::isServerLocation(location))
        return QFileInfo::exists(location);
    return serverConnection->scalar(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = ?"),
                                    {data::serverSchemaName(location)})
               .toLong() > 0;
}

void remove(const QString &location)
{
    if (!data::isServerLocation(location)) {
        QFile::remove(location);
        QFile::remove(location + QStringLiteral("-journal"));
        return;
    }
    try {
        data::Connection c;
        c.open(location);
        c.execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(data::Connection::quoteName(data::serverSchemaName(location))));
    } catch (const rt::Error &) {
        // the server went away; what it had of this move went with the open transaction or stays empty
    }
}

// A database's tables, by lower-case name, with their names as the database spells them.
QHash<QString, QString> tables(data::Connection &c)
{
    QHash<QString, QString> out;
    data::Recordset rs =
        c.onServer() ? data::Recordset(c, QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n "
                                                         "ON n.oid = c.relnamespace WHERE n.nspname = ? AND c.relkind = 'r'"),
                                       {c.serverSchema()})
                     : data::Recordset(c, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                         "AND name NOT LIKE 'sqlite%'"));
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString name = rs.value(0).toString();
        out.insert(name.toLower(), name);
    }
    return out;
}

// A table's columns in their order, without the server's rowid (lower-case names on a server).
QStringList columns(data::Connection &c, const QString &table)
{
    QStringList out;
    if (c.onServer()) {
        data::Recordset rs(c, QStringLiteral("SELECT a.attname FROM pg_attribute a JOIN pg_class t ON t.oid = a.attrelid "
                                             "JOIN pg_namespace n ON n.oid = t.relnamespace WHERE n.nspname = ? "
                                             "AND t.relname = ? AND a.attnum > 0 AND NOT a.attisdropped "
                                             "AND a.attname <> 'rowid' ORDER BY a.attnum"),
                           {c.serverSchema(), table.toLower()});
        for (; !rs.EOF(); rs.MoveNext())
            out << rs.value(0).toString();
        return out;
    }
    data::Recordset rs(c, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    for (; !rs.EOF(); rs.MoveNext())
        out << rs.value(0).toString();
    return out;
}

long long rowCount(data::Connection &c, const QString &table)
{
    return rt::CLng(c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + data::Connection::quoteName(table)));
}

// Copies every row of each of the target's tables that the source holds, rowids with them, in
// one transaction. A source table or column that the program's tables lack stops the move.
void copyRows(data::Connection &source, data::Connection &target, const QString &what)
{
    const QHash<QString, QString> from = tables(source);
    const QHash<QString, QString> to = tables(target);
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        if (!to.contains(it.key()))
            fail(QStringLiteral("%1 holds a table the program does not know, %2; nothing was moved.").arg(what, it.value()));
    data::Transaction t(target);
    for (auto it = to.cbegin(); it != to.cend(); ++it) {
        if (!from.contains(it.key()))
            continue; // a table made after the source was: it starts empty, as in a new database
        const QString sourceTable = from.value(it.key());
        const QString targetTable = it.value();
        QHash<QString, QString> targetColumns;
        for (const QString &column : columns(target, targetTable))
            targetColumns.insert(column.toLower(), column);
        QStringList read, write;
        for (const QString &column : columns(source, sourceTable)) {
            if (!targetColumns.contains(column.toLower()))
                fail(QStringLiteral("%1: the table %2 holds a column the program does not know, %3; nothing was moved.")
                         .arg(what, sourceTable, column));
            read << data::Connection::quoteName(column);
            write << data::Connection::quoteName(targetColumns.value(column.toLower()));
        }
        // The rows the table scripts put into a new database are the source's to give.
        target.execute(QStringLiteral("DELETE FROM ") + data::Connection::quoteName(targetTable));
        QStringList marks;
        for (int i = 0; i <= write.size(); ++i)
            marks << QStringLiteral("?");
        const QString insert = QStringLiteral("INSERT INTO %1 (rowid, %2) VALUES (%3)")
                                   .arg(data::Connection::quoteName(targetTable), write.join(QStringLiteral(", ")),
                                        marks.join(QStringLiteral(", ")));
        data::Recordset rs(source, QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                                       .arg(read.join(QStringLiteral(", ")), data::Connection::quoteName(sourceTable)));
        for (; !rs.EOF(); rs.MoveNext()) {
            data::Params values;
            values.reserve(size_t(rs.fieldCount()));
            for (int i = 0; i < rs.fieldCount(); ++i)
                values.push_back(rs.value(i));
            target.execute(insert, values);
        }
    }
    t.commit();
}

struct Books {
    std::vector<accounts::CodeBalance> balances;
    long long debit = 0, credit = 0; // paise
};

Books books(data::Connection &c)
{
    Books b;
    b.balances = accounts::ledgerBalancesAt(c, rt::Date::fromYmd(9999, 12, 31));
    for (const accounts::CodeBalance &l : b.balances) {
        const long long paise = std::llround(l.balance * 100);
        if (paise > 0)
            b.debit += paise;
        else
            b.credit -= paise;
    }
    return b;
}

QString rupees(long long paise)
{
    return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
}

// The counts of every table and, for a company, the books, alike on both sides.
void check(data::Connection &source, data::Connection &target, const Database &db,
           const std::function<void(const QString &)> &say)
{
    const QHash<QString, QString> from = tables(source);
    const QHash<QString, QString> to = tables(target);
    long long rows = 0;
    for (auto it = from.cbegin(); it != from.cend(); ++it) {
        const long long a = rowCount(source, it.value());
        const long long b = rowCount(target, to.value(it.key()));
        if (a != b)
            fail(QStringLiteral("%1: the table %2 has %3 rows where it had %4.").arg(db.fileName, it.value()).arg(b).arg(a));
        rows += a;
    }
    QString line = QStringLiteral("%1: %2 tables, %3 rows alike").arg(db.fileName).arg(from.size()).arg(rows);
    if (db.company) {
        const Books a = books(source);
        const Books b = books(target);
        bool same = a.balances.size() == b.balances.size() && a.debit == b.debit && a.credit == b.credit;
        for (size_t i = 0; same && i < a.balances.size(); ++i)
            same = a.balances[i].code == b.balances[i].code &&
                   std::llround(a.balances[i].balance * 100) == std::llround(b.balances[i].balance * 100);
        if (!same)
            fail(QStringLiteral("%1: the books differ after the copy (trial balance debit %2, credit %3 where they were "
                                "%4 and %5).")
                     .arg(db.fileName, rupees(b.debit), rupees(b.credit), rupees(a.debit), rupees(a.credit)));
        line += QStringLiteral("; trial balance debit %1, credit %2 over %3 ledgers alike")
                    .arg(rupees(a.debit), rupees(a.credit))
                    .arg(a.balances.size());
    }
    say(line + QLatin1Char('.'));
}

} // namespace

std::vector<Database> plan(Direction direction, const QString &programFolder, const QString &serverText)
{
    const Direction fromSide = direction == Direction::ToServer ? Direction::ToFiles : Direction::ToServer;
    QStringList years;
    if (direction == Direction::ToServer) {
        for (const QString &name : QDir(programFolder).entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name))
            if (yearFile().match(name).hasMatch())
                years << name;
    } else {
        data::Connection c;
        c.open(serverText);
        data::Recordset rs(c, QStringLiteral("SELECT nspname FROM pg_namespace ORDER BY nspname"));
        static const QRegularExpression schema(QStringLiteral("^erpdata([0-9]{4})$"));
        for (; !rs.EOF(); rs.MoveNext()) {
            const QRegularExpressionMatch m = schema.match(rs.value(0).toString());
            if (m.hasMatch())
                years << QStringLiteral("ERPdata") + m.captured(1) + QStringLiteral(".mdb");
        }
    }
    std::vector<Database> out;
    out.push_back({QStringLiteral("login.mdb"), place(fromSide, programFolder, serverText, QStringLiteral("login.mdb")),
                   place(direction, programFolder, serverText, QStringLiteral("login.mdb")), false});
    for (const QString &name : years)
        out.push_back({name, place(fromSide, programFolder, serverText, name),
                       place(direction, programFolder, serverText, name), true});
    return out;
}

void moveCompany(Direction direction, const QString &programFolder, const QString &serverText,
                 const std::function<void(const QString &)> &say)
{
    const QString problem = data::serverTextProblem(serverText);
    if (!problem.isEmpty())
        fail(QStringLiteral("The server's connection text cannot be used. ") + problem);
    if (!QFileInfo(programFolder).isDir())
        fail(QStringLiteral("The program folder '%1' does not exist.").arg(programFolder));
    data::Connection server;
    server.open(serverText);
    const std::vector<Database> databases = plan(direction, programFolder, serverText);
    if (!exists(&server, databases.front().from))
        fail(QStringLiteral("There is no user database to move: %1").arg(databases.front().from));
    // Every target is looked at before anything is made: a move never replaces a database.
    QStringList there;
    for (const Database &db : databases)
        if (exists(&server, db.to))
            there << (data::isServerLocation(db.to) ? data::serverSchemaName(db.to) : db.to);
    if (!there.isEmpty())
        fail(QStringLiteral("The target holds these databases already, and a move never replaces one: %1. Nothing was "
                            "moved.")
                 .arg(there.join(QStringLiteral(", "))));

    std::vector<QString> made;
    try {
        for (const Database &db : databases) {
            say(QStringLiteral("Copying %1 ...").arg(db.fileName));
            made.push_back(db.to);
            if (db.company)
                schema::createCompanyDatabase(db.to);
            else
                schema::createUserDatabase(db.to);
            data::Connection source, target;
            source.open(db.from);
            target.open(db.to);
            copyRows(source, target, db.fileName);
        }
        for (const Database &db : databases) {
            data::Connection source, target;
            source.open(db.from);
            target.open(db.to);
            check(source, target, db, say);
        }
    } catch (...) {
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            remove(*it);
        throw;
    }
}

} // namespace move
