#include "app/newyear.h"

#include "app/backup.h"
#include "app/frmyearselection.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "common/numberdateobject.h"
#include "platform/data/connection.h"
#include "platform/data/everyfilelock.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "schema/schema.h"

#include <QFile>
#include <QFileInfo>

#include <utility>
#include <vector>

using namespace forms;

namespace {

bool hasTable(data::Connection &c, const QString &table)
{
    // lower() on both sides: a server's catalogue keeps its names in lower case and compares with case.
    return !c.scalar(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"),
                     {table})
                .isNull();
}

QString ddmmyyyy(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

struct Opening {
    const char *table, *column;
};
constexpr Opening kOpenings[] = {{"OPDSAPRODUCT", "ENTRYdt"}, {"opledger", "entrydt"}, {"opparty", "entrydt"}};

long long openingRowsAt(data::Connection &c, rt::Date day)
{
    long long n = 0;
    for (const Opening &o : kOpenings)
        if (hasTable(c, QString::fromLatin1(o.table)))
            n += rt::CLng(c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                                       .arg(QString::fromLatin1(o.table), QString::fromLatin1(o.column)),
                                   {rt::Variant(day)}));
    return n;
}

void clearNewYearData(data::Connection &c)
{
    // The documents met through their lines, so a challan or slip without lines stays.
    if (hasTable(c, QStringLiteral("InvHead")) && hasTable(c, QStringLiteral("InvDtl"))) {
        std::vector<std::pair<rt::Variant, rt::Variant>> pairs;
        {
            data::Recordset rs(c, QStringLiteral("SELECT InvHead.entryno, InvHead.chlnno FROM InvDtl, InvHead "
                                                 "WHERE InvDtl.entryno = InvHead.entryno AND InvDtl.chlnno = InvHead.chlnno "
                                                 "AND InvHead.entrytype IN ('DC', 'IssueSlip') ORDER BY InvHead.entryno"));
            for (; !rs.EOF(); rs.MoveNext())
                pairs.emplace_back(rs.value(0), rs.value(1));
        }
        for (const auto &[entry, challan] : pairs) {
            c.execute(QStringLiteral("DELETE FROM InvDtl WHERE entryno = ? AND chlnno = ?"), {entry, challan});
            c.execute(QStringLiteral("DELETE FROM InvHead WHERE entryno = ? AND chlnno = ?"), {entry, challan});
        }
    }
    for (const char *table : {"wipDetail", "wipHeader", "PayRecDtl", "PayRecHeader", "account"})
        if (hasTable(c, QString::fromLatin1(table)))
            c.execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
    const QString firstDay = FuncGetDateString(ddmmyyyy(run::YearStartDate));
    for (const Opening &o : kOpenings)
        if (hasTable(c, QString::fromLatin1(o.table)))
            c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 <> %3")
                          .arg(QString::fromLatin1(o.table), QString::fromLatin1(o.column), firstDay));
}

} // namespace

void ClearNewYearData() { clearNewYearData(run::CompanyConnection()); }

namespace newyear {

namespace {

QStringList serverTables(data::Connection &c, const QString &schema)
{
    QStringList names;
    data::Recordset rs(c, QStringLiteral("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
                                         "WHERE n.nspname = ? AND c.relkind = 'r' ORDER BY c.relname"),
                       {schema});
    for (; !rs.EOF(); rs.MoveNext())
        names << rs.value(0).toString();
    return names;
}

QStringList serverColumns(data::Connection &c, const QString &schema, const QString &table)
{
    QStringList names;
    data::Recordset rs(c, QStringLiteral("SELECT a.attname FROM pg_attribute a JOIN pg_class t ON t.oid = a.attrelid "
                                         "JOIN pg_namespace n ON n.oid = t.relnamespace WHERE n.nspname = ? "
                                         "AND t.relname = ? AND a.attnum > 0 AND NOT a.attisdropped ORDER BY a.attnum"),
                       {schema, table});
    for (; !rs.EOF(); rs.MoveNext())
        names << rs.value(0).toString();
    return names;
}

QString quotedName(const QString &name) { return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }

// On a server the new year is a schema: made from the table scripts under a temporary name, the
// year before's rows copied in (their rowids with them), the year's row written in both databases
// and the clearing done, and the schema given the year's name, all in one transaction.
long long createServerYear(const QString &source, const QString &target, const QString &period)
{
    const QString sourceSchema = data::serverSchemaName(source);
    const QString targetSchema = data::serverSchemaName(target);
    const QString partialSchema = targetSchema + QStringLiteral("_partial");
    const QString partial = data::serverLocation(app::databaseServer(), partialSchema + QStringLiteral(".mdb"));
    app::removeDatabase(partial); // one left by a creation that was cut off
    schema::createCompanyDatabase(partial);
    long long openings = 0;
    try {
        data::Connection c;
        schema::openCompanyConnection(c, partial, app::userDatabasePath());
        const data::EveryFileLock everyFile(c); // the user database is written too
        const data::WholeSchema wholeSchema(c);  // the new year's copy: no save beside it
        data::Transaction t(c);
        const QStringList from = serverTables(c, sourceSchema);
        for (const QString &table : serverTables(c, partialSchema)) {
            if (!from.contains(table))
                continue; // a table the year before did not have yet starts empty
            const QStringList had = serverColumns(c, sourceSchema, table);
            QStringList columns;
            for (const QString &column : serverColumns(c, partialSchema, table))
                if (had.contains(column))
                    columns << quotedName(column);
            const QString list = columns.join(QStringLiteral(", "));
            // The rows the table scripts put in a new database are the year before's to give.
            c.execute(QStringLiteral("DELETE FROM %1.%2").arg(quotedName(partialSchema), quotedName(table)));
            c.execute(QStringLiteral("INSERT INTO %1.%2 (%3) SELECT %3 FROM %4.%2")
                          .arg(quotedName(partialSchema), quotedName(table), list, quotedName(sourceSchema)));
        }
        const int entry = NextFinancialYearEntry(c, QStringLiteral("usr.FinancialYear"));
        InsertFinancialYear(c, QStringLiteral("usr.FinancialYear"), entry, period, run::YearStartDate, run::YearEndDate);
        InsertFinancialYear(c, QStringLiteral("main.FinancialYear"), entry, period, run::YearStartDate, run::YearEndDate);
        clearNewYearData(c);
        openings = openingRowsAt(c, run::YearStartDate);
        c.execute(QStringLiteral("ALTER SCHEMA %1 RENAME TO %2").arg(quotedName(partialSchema), quotedName(targetSchema)));
        // Each table's numbering function finds its table through the search path it was made
        // with, which named the temporary schema: it names the year's now.
        QStringList functions;
        {
            data::Recordset rs(c, QStringLiteral("SELECT p.oid::regprocedure::text FROM pg_proc p JOIN pg_namespace n "
                                                 "ON n.oid = p.pronamespace WHERE n.nspname = ? AND p.proconfig IS NOT NULL"),
                               {targetSchema});
            for (; !rs.EOF(); rs.MoveNext())
                functions << rs.value(0).toString();
        }
        for (const QString &function : functions)
            c.execute(QStringLiteral("ALTER FUNCTION %1 SET search_path = %2, public, pg_catalog")
                          .arg(function, quotedName(targetSchema)));
        t.commit();
    } catch (...) {
        app::removeDatabase(partial);
        throw;
    }
    return openings;
}

} // namespace

Outcome finish(Outcome out, const QString &period, const QString &target, long long openings);

QString sourceFile(rt::Date yearStart) { return app::companyDatabaseFile(yearStart.year()); }
QString targetFile(rt::Date yearEnd) { return app::companyDatabaseFile(yearEnd.year()); }

Outcome createYear(const QString &period)
{
    Outcome out;
    auto refuse = [&out](const QString &text, int icon) {
        out.message = text;
        MsgBox(text, icon);
        return out;
    };
    const QString source = sourceFile(run::YearStartDate);
    const QString target = targetFile(run::YearEndDate);
    long long openings = 0;
    bool sourceThere = false, targetThere = false;
    try {
        sourceThere = app::databaseExists(source);
        targetThere = sourceThere && app::databaseExists(target);
    } catch (const rt::Error &e) {
        return refuse(QStringLiteral("The database server cannot be used, so no new year was created:\n") +
                          e.description(),
                      vbCritical);
    }
    if (!sourceThere)
        return refuse(QStringLiteral("The company file of the year before is missing:\n%1\n\nNothing was created.")
                          .arg(app::databaseDisplayName(source)),
                      vbExclamation);
    if (targetThere)
        return refuse(QStringLiteral("The company file of this year exists already:\n%1\n\nIt may hold the year's "
                                     "work, so it is not replaced. Nothing was copied.")
                          .arg(app::databaseDisplayName(target)),
                      vbExclamation);
    try {
        BACKUPDATABASE();
    } catch (const rt::Error &e) {
        return refuse(QStringLiteral("The backup failed, so no new year was created:\n") + e.description(), vbCritical);
    }

    if (data::isServerLocation(target)) {
        try {
            openings = createServerYear(source, target, period);
        } catch (const rt::Error &e) {
            return refuse(QStringLiteral("The new year could not be created; nothing was changed:\n") + e.description(),
                          vbCritical);
        }
        return finish(out, period, target, openings);
    }

    // The year is built under a temporary name and committed as one transaction with the user
    // database's row; only a complete file takes the year's name.
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    try {
        backup::copyDatabase(source, partial);
        {
            data::Connection c;
            schema::openCompanyConnection(c, partial, app::userDatabasePath());
            const data::EveryFileLock everyFile(c); // the user database is written too
            const data::WholeSchema wholeSchema(c);  // the new year's copy: no save beside it
            data::Transaction t(c);
            const int entry = NextFinancialYearEntry(c, QStringLiteral("usr.FinancialYear"));
            InsertFinancialYear(c, QStringLiteral("usr.FinancialYear"), entry, period, run::YearStartDate,
                                run::YearEndDate);
            InsertFinancialYear(c, QStringLiteral("main.FinancialYear"), entry, period, run::YearStartDate,
                                run::YearEndDate);
            clearNewYearData(c);
            openings = openingRowsAt(c, run::YearStartDate);
            t.commit();
        }
        if (!QFile::rename(partial, target))
            throw rt::Error(75, QStringLiteral("Cannot name the new file '%1'.").arg(target));
    } catch (const rt::Error &e) {
        QFile::remove(partial);
        return refuse(QStringLiteral("The new year could not be created; nothing was changed:\n") + e.description(),
                      vbCritical);
    }

    return finish(out, period, target, openings);
}

Outcome finish(Outcome out, const QString &period, const QString &target, long long openings)
{
    // The run's company connection now names the new year's file.
    try {
        OpenCompanyConnection(target);
    } catch (const rt::Error &e) {
        // The year is made; the run ends next and the next run opens it.
        rt::logSwallowed("new year: opening the new file", e);
    }
    out.created = true;
    out.message = QStringLiteral("The financial year %1 has been created in\n%2\n\nThe program ends now; start it "
                                 "again and choose the new year.")
                      .arg(period, app::databaseDisplayName(target));
    if (openings == 0)
        out.message += QStringLiteral("\n\nNo opening stock or ledger rows are dated %1, so the new year starts "
                                      "without openings; enter them in the new year.")
                           .arg(ddmmyyyy(run::YearStartDate));
    MsgBox(out.message, vbInformation);
    return out;
}

} // namespace newyear

namespace {
// The year after the latest one the user database holds; the calendar year's when it holds none
// (from April to December the calendar year's period is the year already open).
int proposedStartYear()
{
    try {
        const rt::Variant latest = run::LoginConnection().scalar(QStringLiteral("SELECT max(maxdt) FROM FinancialYear"));
        if (!latest.isNull())
            return rt::CDate(latest).year();
    } catch (const rt::Error &) {
        // no user database open: the calendar year's period
    }
    return rt::Year(rt::Today());
}
} // namespace

void CreateNewFinancialYear()
{
    const int year = proposedStartYear();
    const QString proposed =
        QStringLiteral("01/04/%1-31/03/%2").arg(year, 4, 10, QLatin1Char('0')).arg(year + 1, 4, 10, QLatin1Char('0'));
    const QString period = AskFinancialYear(QStringLiteral("Enter Financial Year E.g. 01/04/2012-31/03/2013"), proposed);
    if (period.isEmpty())
        return;
    try {
        if (newyear::createYear(period).created)
            run::EndRun();
    } catch (const rt::Error &e) {
        MsgBox(e.description(), vbCritical);
    }
}
