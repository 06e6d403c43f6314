/*
 * Gives tests of the monthly returns a company file to fill and a return to build from it. Data
 * goes in either as the whole excise month through april() or as a few headings, items, documents
 * and deposits written by hand; build() then works out one return, and the readers fetch the
 * tmperdetl tables it is checked against. The base class supplies the database, the registered
 * screens and the report control, so its SetUp has to run first.
 */
#pragma once
// The monthly returns on a fresh company file of the 2008-09 year: the excise screens
// registered, the return templates in the folder, the main report control, and helpers that
// write headings, items and documents straight in and read the return tables.

#include "excise/er1.h"
#include "excise/frmer1.h"
#include "tests/support/excisemonth.h"

#include "common/screenregistry.h"
#include "excise/excisescreens.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "state/runstate.h"
#include "tests/excise/excisemonthfixture.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>
#include "tests/year/documents.h"

namespace returnfixture {

namespace month = testsupport::excisemonth;
using excise::ReturnKind;

inline rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

// Both arguments come from the first of the month, so text and date agree. The result is
// dereferenced unchecked: m must be a month that returnMonth accepts.
inline excise::ReturnMonth monthOf(int year, int m)
{
    return *excise::returnMonth(excise::returnMonthText(day(year, m, 1)), day(year, m, 1));
}

class ReturnTest : public ExciseMonthTest {
protected:
    // The base SetUp comes first because the templates and the report control rely on what it
    // prepares. No TearDown is needed here, as the base one sets run::MainReportControl back to
    // null.
    void SetUp() override
    {
        ExciseMonthTest::SetUp();
        copyTemplates({"rptER1.rpt", "newRepoEr11.rpt", "rptER6.rpt", "rptare1.rpt", "rptar3a.rpt"});
        useReportControl(report);
    }
    void april()
    {
        month::write(db());
        month::writeDailyStock(db());
    }
    std::int32_t build(ReturnKind kind, int year, int m) { return excise::buildReturn(db(), kind, monthOf(year, m), month::Company); }

    // Small files: headings, items and documents written straight in.
    void heading(int code, const char *name, int flagged)
    {
        // The tariff number follows from the code: heading 7 is stored as 84.7.
        db().execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, EXCISE) VALUES (?, ?, ?, ?)"),
                     {code, QStringLiteral("84.%1").arg(code), QString::fromLatin1(name), flagged});
    }
    void item(int code, int chapter)
    {
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, clientcode, Description, ChptCode, UnitCode) "
                                    "VALUES (?, 3, ?, ?, 1)"),
                     {code, QStringLiteral("Item %1").arg(code), chapter});
    }
    // entrytype stands last with a default, so a brace list may end at the quantities and still
    // make an "Invoice".
    struct Doc {
        int entry;
        const char *invtype;
        const char *date;
        int chapter;
        const char *ct;
        double cenper, eduper, hedper, assamt, cenvat, edamt, hedamt;
        std::vector<double> lines;
        const char *entrytype = "Invoice";
    };
    void doc(const Doc &d)
    {
        std::vector<year::Row> lines;
        // One line per quantity, each for product 1 and with the document's own chapter; the
        // chapter is not looked up from the item. An empty list gives a document without lines.
        for (double q : d.lines)
            lines.push_back({{"productcode", 1}, {"Quantity", q}, {"chptcode", d.chapter}});
        // This local name hides the inherited rows() query helper inside the method.
        year::ConnectionRows rows(db());
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", d.entry}, {"chlnno", d.entry}, {"chlndt", d.date}, {"entrytype", d.entrytype},
                        {"invtype", d.invtype}, {"clientcode", 3}, {"chptcode", d.chapter}, {"CT", d.ct},
                        {"cenper", d.cenper}, {"eduper", d.eduper}, {"hedper", d.hedper}, {"assamt", d.assamt},
                        {"cenvat", d.cenvat}, {"edamt", d.edamt}, {"hedamt", d.hedamt}},
                       lines, {.written = false});
    }
    // Read in seq order, so a test can compare the list row by row.
    std::vector<QStringList> clearances()
    {
        return rows(QStringLiteral("SELECT EntryNo, chptcode, invtype, opbal, qtym, qtyc, clbal, assablevalue FROM tmperdetl1 "
                                   "ORDER BY seq"));
    }
    std::vector<QStringList> duties()
    {
        return rows(QStringLiteral("SELECT entryno, chptcode, cenvatpay, edpay, hedpay, cenvatrate, edrate, hedrate, frmDate "
                                   "FROM tmperdetl2 ORDER BY seq"));
    }
    // Takes the first row with front(), so a return must have been built and left a row in
    // tmperdetl3 before this is called.
    QStringList totals()
    {
        return rows(QStringLiteral("SELECT entryno, period, cenvat, edcess, hedcess, sumcenvat, sumedcess, sumhedcess FROM tmperdetl3"))
            .front();
    }
    // entry serves as both entryno and PLANO. A challan of 0 is stored as NULL, and trantype 0
    // turns the deposit into a debit.
    void deposit(int entry, const char *date, double duty, double cess, double highCess, int challan, int trantype = 1)
    {
        db().execute(QStringLiteral("INSERT INTO PLACr (entryno, PLANO, entrydate, cenvatcr, edcesscr, hedcess, trantype, GAR7ChNo) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                     {entry, entry, QString::fromLatin1(date), duty, cess, highCess, trantype,
                      challan ? rt::Variant(challan) : rt::Variant::null()});
    }
    RPTER1 &er1Screen() { return screen<RPTER1>(); }
};

} // namespace returnfixture

