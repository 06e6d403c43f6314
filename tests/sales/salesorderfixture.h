#pragma once
// The sales order screen on a fresh company file: the run state of a signed-in clerk of company 3
// in the year 2012-13, two customers, a tax ledger of 12.5%, two units, three items, the users
// who may and may not release, and message boxes and lookups answered by a script.

#include "state/passwords.h"
#include "common/frmfind.h"
#include "platform/forms/constants.h"
#include "platform/reports/reportcontrol.h"
#include "sales/frmpo.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>

class SalesOrderTest : public testsupport::ScreenTest {
protected:
    SalesOrderTest()
        : ScreenTest(testsupport::clerkDesk(2012))
    {
    }

    static constexpr int Acme = 10, Bharat = 11, Vat = 50;
    static constexpr int Flange100 = 100, Flange150 = 101, Gasket = 102;

    void SetUp() override
    {
        ScreenTest::SetUp();
        run::YearCode = QStringLiteral("12/13");
        run::CurrentCompanyName = QStringLiteral("Tavrin Engineering");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                     "(10, 'Acme Engineering', 'Customer', 'Pune'), (11, 'Bharat Forge', 'Customer', 'Satara'), "
                     "(12, 'Steel Traders', 'Supplier', 'Nasik')");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE, TAXNAME, VATCST) VALUES "
                     "(50, 'VAT 12.5%', 'SalesDuties & Taxes', 12.5, 'VAT', 'VAT'), "
                     "(51, 'CST 2%', 'SalesDuties & Taxes', 2, 'CST', 'CST')");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG')");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, producttype1) VALUES "
                     "(100, 'FL-100', 'Flange 100 NB', 1, 200, 'Finish goods'), "
                     "(101, 'FL-150', 'Flange 150 NB', 1, 350, 'Finish goods'), "
                     "(102, 'GK-20', 'Gasket 20 mm', 2, 15, 'Raw material')");
        db().execute("INSERT INTO UserMaster (UID, UName, Password, RoleID) VALUES (1, 'CLERK', ?, 1), "
                     "(3, 'MANAGER', ?, 2), (5, 'ADMIN', ?, 3)",
                     {HashPassword("clerk"), HashPassword("release7"), HashPassword("release7")});
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        ScreenTest::TearDown();
    }

    frmPO &po() { return screen<frmPO>(); }

    // ADD, then the customer through the lookup and the order's number and date.
    void startOrder(const QString &customer, const QString &number, rt::Date date = rt::Date::fromYmd(2012, 6, 15))
    {
        frmPO &f = po();
        f.Command1[0]->raiseClick();
        pickInLookup(customer);
        f.cmdcustname->raiseClick();
        f.txtPO->setText(number);
        f.DTPCust->setValue(rt::Variant(date));
    }
    // The item of a line through the cell button's lookup, searched by description.
    void pickItem(int row, const QString &description)
    {
        pickInCell(po().fa, row, frmPO::ColItemCode, description);
    }
    // A cell typed and left, as the user's edit ends.
    void setCell(int row, int col, const QString &text)
    {
        editCell(po().fa, row, col, text);
    }
    // A line: the item picked, then its quantity.
    void addLine(int row, const QString &description, const QString &quantity)
    {
        pickItem(row, description);
        setCell(row, frmPO::ColQty, quantity);
    }
    // SAVE answered Yes, its success seen, and No to the print it offers.
    void save()
    {
        ScreenTest::save(po().Command1[0]);
    }
    // VIEW, then the find list's first row chosen (after SEARCH with the filters as set).
    void findFirst()
    {
        frmPO &f = po();
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(1, 0);
        f.findListChoose();
    }

    // The report templates of an installation, and a report control as the main window's.
    void installReports()
    {
        copyTemplates({"RepoIssuePOcust.rpt"});
        useReportControl(report);
    }

    reports::ReportControl report;
};
