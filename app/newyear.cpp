#include "app/newyear.h"

#include "app/backup.h"
#include "app/frmyearselection.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "common/numberdateobject.h"
#include "platform/data/connection.h"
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
    return !c.scalar(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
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
    if (!QFileInfo::exists(source))
        return refuse(QStringLiteral("The company file of the year before is missing:\n%1\n\nNothing was created.")
                          .arg(source),
                      vbExclamation);
    if (QFileInfo::exists(target))
        return refuse(QStringLiteral("The company file of this year exists already:\n%1\n\nIt may hold the year's "
                                     "work, so it is not replaced. Nothing was copied.")
                          .arg(target),
                      vbExclamation);
    try {
        BACKUPDATABASE();
    } catch (const rt::Error &e) {
        return refuse(QStringLiteral("The backup failed, so no new year was created:\n") + e.description(), vbCritical);
    }

    // The year is built under a temporary name and committed as one transaction with the user
    // database's row; only a complete file takes the year's name.
    const QString partial = target + QStringLiteral(".partial");
    QFile::remove(partial);
    QFile::remove(partial + QStringLiteral("-journal"));
    long long openings = 0;
    try {
        backup::copyDatabase(source, partial);
        {
            data::Connection c;
            schema::openCompanyConnection(c, partial, app::userDatabasePath());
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

    // The run's company connection now names the new year's file.
    try {
        OpenCompanyConnection(target);
    } catch (const rt::Error &) {
        // The year is made; the run ends next and the next run opens it.
    }
    out.created = true;
    out.message = QStringLiteral("The financial year %1 has been created in\n%2\n\nThe program ends now; start it "
                                 "again and choose the new year.")
                      .arg(period, target);
    if (openings == 0)
        out.message += QStringLiteral("\n\nNo opening stock or ledger rows are dated %1, so the new year starts "
                                      "without openings; enter them in the new year.")
                           .arg(ddmmyyyy(run::YearStartDate));
    MsgBox(out.message, vbInformation);
    return out;
}

} // namespace newyear

void CreateNewFinancialYear()
{
    const int year = rt::Year(rt::Today());
    const QString proposed =
        QStringLiteral("01/04/%1-31/03/%2").arg(year, 4, 10, QLatin1Char('0')).arg(year + 1, 4, 10, QLatin1Char('0'));
    QString period;
    for (;;) {
        period = InputBox(QStringLiteral("Enter Financial Year E.g. 01/04/2012-31/03/2013"),
                          QStringLiteral("Enter Financial Year"), proposed);
        if (period.isEmpty())
            return;
        if (PeriodIsInOrder(period))
            break;
        MsgBox(QStringLiteral("Please Enter Correct Financial Year"), vbInformation);
    }
    run::YearStartDate = rt::DateValue(rt::Left(period, 10));
    run::YearEndDate = rt::DateValue(rt::Right(period, 10));
    try {
        if (newyear::createYear(period).created)
            run::EndRun();
    } catch (const rt::Error &e) {
        MsgBox(e.description(), vbCritical);
    }
}
