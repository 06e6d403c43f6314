#pragma once
// The supplier order screen on a fresh company file: a clerk of company 3 signed in to the year
// 2012-13, two suppliers and a customer, a purchase tax ledger of 12.5 %, two units, three items
// (two raw materials), an administrator who may release, and message boxes and lookups answered
// by a script. Goods inward counts for the open quantities (CHKTALLY "Y") unless a test says not.

#include "state/passwords.h"
#include "common/frmfind.h"
#include "platform/forms/constants.h"
#include "platform/reports/reportcontrol.h"
#include "purchase/frmpoissue.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

#include "platform/runtime/functions.h"
#include "tests/year/documents.h"

class SupplierOrderTest : public testsupport::ScreenTest {
protected:
    SupplierOrderTest()
        : ScreenTest(testsupport::clerkDesk(2012))
    {
    }

    static constexpr int Steel = 20, Metal = 21, Round10 = 200, Round20 = 201, Bearing = 202;

    void SetUp() override
    {
        ScreenTest::SetUp();
        run::YearCode = QStringLiteral("12/13");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                     "(10, 'Acme Engineering', 'Customer', 'Pune'), (20, 'Steel Traders', 'Supplier', 'Nasik'), "
                     "(21, 'Metal Mart', 'Supplier', 'Mumbai')");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES "
                     "(60, 'Purchase VAT 12.5%', 'PurchaseDuties & Taxes', 12.5)");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG')");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, producttype1) VALUES "
                     "(200, 'RM-10', 'MS Round 10 mm', 2, 12.5, 'Raw Material'), "
                     "(201, 'RM-20', 'MS Round 20 mm', 2, 40, 'Raw Material'), "
                     "(202, 'BO-1', 'Bearing 6204', 1, 85, 'Bought Out')");
        db().execute("INSERT INTO UserMaster (UID, UName, Password, RoleID) VALUES (1, 'CLERK', ?, 1), "
                     "(3, 'MANAGER', ?, 2), (5, 'ADMIN', ?, 3)",
                     {HashPassword("clerk"), HashPassword("release7"), HashPassword("release7")});
        setting("CHKTALLY", "Y");
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        ScreenTest::TearDown();
    }

    frmPOIssue &po() { return screen<frmPOIssue>(); }

    // Every screen closed, to open again on changed settings, and a fresh dialog script.
    void reopenScreens()
    {
        closeScreens();
        dialogs = std::make_unique<forms::testing::DialogScript>();
    }

    // ADD, then the supplier through the lookup and the order's number and date.
    void startOrder(const QString &supplier, const QString &number, rt::Date date = rt::Date::fromYmd(2012, 6, 15))
    {
        frmPOIssue &f = po();
        f.Command1[0]->raiseClick();
        pickInLookup(supplier);
        f.cmdcustname->raiseClick();
        if (!number.isNull())
            f.txtPO->setText(number);
        f.DTPCust->setValue(rt::Variant(date));
    }
    void pickItem(int row, const QString &description)
    {
        pickInCell(po().fa, row, frmPOIssue::ColPartNo, description);
    }
    void setCell(int row, int col, const QString &text)
    {
        editCell(po().fa, row, col, text);
    }
    void addLine(int row, const QString &description, const QString &quantity)
    {
        pickItem(row, description);
        setCell(row, frmPOIssue::ColQty, quantity);
    }
    // SAVE answered Yes, its success seen, and No to the preview it offers.
    void save()
    {
        ScreenTest::save(po().Command1[0]);
    }
    // VIEW, then the order of this entry number chosen in the find list.
    void show(int entryNo)
    {
        frmPOIssue &f = po();
        f.Command1[3]->raiseClick();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            if (f.MSFlexGrid2->TextMatrix(r, 4) == QString::number(entryNo)) {
                f.MSFlexGrid2->Select(r, 0);
                f.findListChoose();
                return;
            }
        ADD_FAILURE() << "entry " << entryNo << " is not in the find list";
    }
    void editOrder(int entryNo)
    {
        show(entryNo);
        po().Command1[1]->raiseClick();
    }

    // A stored order of Steel Traders, number 45 of 15/06/2012, entry 678: lines of 10 RM-10 and
    // 5 RM-20 (and more when given).
    void storedOrder(int entry = 678, const char *number = "45", int supplier = Steel, const char *date = "2012-06-15")
    {
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PONUMBER, PoDate, clientcode, TotalAmt, "
                     "vat, oano, payment) VALUES (?, 'IPO', ?, ?, ?, ?, 3, 325, '41', 60, '30 DAYS')",
                     {entry, supplier, number, rt::Val(number), date});
        db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem, "
                     "unitcode, Rate, disc, amount, gradename) VALUES "
                     "(?, ?, ?, 1, ?, 200, 10, 10, 'N', 2, 12.5, 0, 125, 'EN8'), "
                     "(?, ?, ?, 2, ?, 201, 5, 5, 'N', 2, 40, 0, 200, '')",
                     {entry, number, number, supplier, entry, number, number, supplier});
    }
    // An "AgPO" goods inward line accepting `ok` of an order line.
    void receipt(int ginEntry, int item, const char *number, const char *orderDate, int srno, double ok,
                 int supplier = Steel)
    {
        year::ConnectionRows rows(db());
        year::document(rows, year::GoodsInward,
                       {{"entryno", ginEntry}, {"Ginno", ginEntry}, {"Gindate", "2012-07-01"}, {"supCode", supplier},
                        {"entrytype", "AgPO"}, {"clientcode", 3}},
                       {{{"materialcode", item}, {"pono", number}, {"podate", orderDate}, {"POSRNO", srno},
                         {"inwqty", ok}, {"okqty", ok}}});
    }
    QString balance(int entry, int srno)
    {
        return value("select printf('%g', BalQty) || ' ' || rem from PODetail where entryno=? and SRNO=?", {entry, srno});
    }

    void installReports()
    {
        copyTemplates({"RepoIssuePO.rpt"});
        useReportControl(report);
    }

    reports::ReportControl report;
};
