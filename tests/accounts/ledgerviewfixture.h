#pragma once
// The ledger views and the account registers on a fresh company file: the accounts fixture with
// the templates of the Reports folder copied in, a report control of the main window, no waits,
// the year 2008-09 and May 2008 as the current month.

#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "tests/accounts/accountsfixture.h"

#include <QDir>
#include <QFile>

class LedgerScreenTest : public AccountsScreenTest {
protected:
    void SetUp() override
    {
        AccountsScreenTest::SetUp();
        sys::setSleepScale(0);
        run::YearEndDate = rt::Date::fromYmd(2009, 3, 31);
        run::MonthStartDate = rt::Date::fromYmd(2008, 5, 1);
        run::MonthEndDate = rt::Date::fromYmd(2008, 5, 31);
        QDir(folder->basePath()).mkpath(QStringLiteral("Reports"));
        const QDir source(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports"));
        for (const QString &file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), folder->path(QStringLiteral("Reports/") + file));
        useReportControl(report);
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        AccountsScreenTest::TearDown();
        sys::setSleepScale(1);
    }
    void opening(int ledger, const char *date, double value)
    {
        db().execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, ?, ?)"),
                     {ledger, QString::fromLatin1(date), value});
    }
    // The printed texts of the last run, one line a row.
    QStringList printedLines() const
    {
        QStringList out;
        if (!report.lastDocument())
            return out;
        for (const auto &page : report.lastDocument()->pages)
            for (const QStringList &line : page.lines())
                out << line.join(QLatin1Char('|'));
        return out;
    }

    reports::ReportControl report;
};
