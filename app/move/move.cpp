/*
 * Copies a company's databases between a program folder and a server, whichever way is asked. plan
 * pairs each database's source with its target, and moveCompany works through that list: it
 * refuses if a target exists, makes and fills each one, then compares them all. Places are plain
 * strings, and data::isServerLocation tells the helpers whether one means a file or a schema.
 * Failures travel as exceptions, which moveCompany catches only to remove the targets it had
 * begun.
 */
#include "app/move/move.h"

#include "accounts/ledgerbalance.h"
#include "platform/data/bulkcopy.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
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

// Exactly four digits between the name and the ending, in upper or lower case: erpDATA2014.MDB is
// a year's file, ERPdata2014-old.mdb is not.
const QRegularExpression &yearFile()
{
    static const QRegularExpression re(QStringLiteral("^ERPdata[0-9]{4}\\.mdb$"), QRegularExpression::CaseInsensitiveOption);
    return re;
}

// toward names the side the place is on, not the direction of the move, so plan calls this once
// for each side to get a database's source and target.
QString place(Direction toward, const QString &programFolder, const QString &serverText, const QString &fileName)
{
    const QString file = QDir(programFolder).absoluteFilePath(fileName);
    return toward == Direction::ToServer ? data::serverLocation(serverText, file) : file;
}

bool exists(data::Connection *serverConnection, const QString &location)
{
    if (!data::isServerLocation(location))
        return QFileInfo::exists(location);
    // Asked of the catalogue over the connection already open, so a schema that is not there is
    // simply a count of 0 and the location itself need not be opened.
    return serverConnection->scalar(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = ?"),
                                    {data::serverSchemaName(location)})
               .toLong() > 0;
}

void remove(const QString &location)
{
    if (!data::isServerLocation(location)) {
        QFile::remove(location);
        // SQLite could take a journal left behind for that of a later database with the same name
        // and roll it back into it.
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

long long rowCount(data::Connection &c, const QString &table)
{
    return rt::CLng(c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + data::Connection::quoteName(table)));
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
        const long long paise = money::paise(l.balance);
        // Balances above zero are debits, the others credits with the sign turned: 150.00, -100.00
        // and -50.00 give debit 15000 and credit 15000 paise.
        if (paise > 0)
            b.debit += paise;
        else
            b.credit -= paise;
    }
    return b;
}

// Expects zero or more, as both totals are: 123405 becomes 1234.05, the paise filled up to two
// digits.
QString rupees(long long paise)
{
    return QStringLiteral("%1.%2").arg(paise / 100).arg(paise % 100, 2, 10, QLatin1Char('0'));
}

// The counts of every table and, for a company, the books, alike on both sides.
void check(data::Connection &source, data::Connection &target, const Database &db,
           const std::function<void(const QString &)> &say)
{
    const QHash<QString, QString> from = data::tablesOf(source);
    const QHash<QString, QString> to = data::tablesOf(target);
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
        // Sizes are compared first, so the loop can index both lists with the same i; the ledgers
        // must come in the same order too. Going ledger by ledger finds what totals hide: balances
        // of 10.00 and 20.00 exchanged between two ledgers still add up to a debit of 30.00.
        bool same = a.balances.size() == b.balances.size() && a.debit == b.debit && a.credit == b.credit;
        for (size_t i = 0; same && i < a.balances.size(); ++i)
            same = a.balances[i].code == b.balances[i].code &&
                   money::paise(a.balances[i].balance) == money::paise(b.balances[i].balance);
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
        // Anchored at both ends, so erpdata2014_partial, the kind of name a new year has while it
        // is being made, is passed over. The digits go back into the file's spelling: erpdata2014
        // becomes ERPdata2014.mdb.
        static const QRegularExpression schema(QStringLiteral("^erpdata([0-9]{4})$"));
        for (; !rs.EOF(); rs.MoveNext()) {
            const QRegularExpressionMatch m = schema.match(rs.value(0).toString());
            if (m.hasMatch())
                years << QStringLiteral("ERPdata") + m.captured(1) + QStringLiteral(".mdb");
        }
    }
    std::vector<Database> out;
    // The user database is listed without asking whether it exists; moveCompany does that, and
    // relies on it being the front entry.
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
            // Noted before it is made, so that one cut off halfway is removed too. The list holds
            // only targets that were not there when the move began, since one found existing has
            // ended it above.
            made.push_back(db.to);
            if (db.company)
                schema::createCompanyDatabase(db.to);
            else
                schema::createUserDatabase(db.to);
            data::Connection source, target;
            source.open(db.from);
            target.open(db.to);
            data::copyTables(source, target, db.fileName);
        }
        // Starts after the last copy and opens each database afresh, so the comparison does not
        // lean on the state of the copying connections.
        for (const Database &db : databases) {
            data::Connection source, target;
            source.open(db.from);
            target.open(db.to);
            check(source, target, db, say);
        }
    } catch (...) {
        // The loops' connections were destroyed as the exception left their blocks, before any
        // target is removed. remove swallows the rt::Error of a lost server, so the rethrow passes
        // on the first failure.
        for (auto it = made.rbegin(); it != made.rend(); ++it)
            remove(*it);
        throw;
    }
}

} // namespace move
