/*
 * Prepares the database rows, registered screens, report templates and process-wide settings that
 * a complaint screen needs, afresh for each test. SetUp lets the base class open the database
 * first, then registers the screens, inserts rows that refer to each other by code, and connects
 * the report control. TearDown undoes the global part before the base class closes down. Tests add
 * complaints with complaint() and read a combo box's list with items().
 */
#pragma once
// The complaint and feedback screens on a fresh company file: a signed-in user of role 1 (these
// screens restrict no one) in company 3 and the year 2008-09; two customers and a supplier,
// units and items, customers' orders with their lines, excise and labour-charge invoices with
// lines; the report templates of an installation and a main report control.

#include "common/frmfind.h"
#include "common/screenregistry.h"
#include "complaints/complaintsscreens.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>

class ComplaintsTest : public testsupport::ScreenTest {
protected:
    ComplaintsTest()
        : ScreenTest(testsupport::clerkDesk(2008, 1))
    {
    }
    // These must stay equal to the partycode values inserted in SetUp.
    static constexpr int Acme = 10, Bharat = 11;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // Cleared first, so that just the complaint screens are registered.
        clearScreenRegistry();
        registerComplaintsScreens();
        // Process-wide, hence set back to 1 in TearDown.
        sys::setSleepScale(0);
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city, clientcode) VALUES "
                     "(10, 'Acme Engineering', 'Customer', 'Pune', 3), (11, 'Bharat Forge', 'Customer', 'Satara', 3), "
                     "(12, 'Steel Traders', 'Supplier', 'Nasik', 3)");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS')");
        // Two items are edge cases: the part number of 102 contains a quote (doubled for SQL), and
        // 103 has unit 9, which UnitMaster lacks.
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) VALUES "
                     "(100, 'P-7', 'Flange 100', 1, 200), (101, 'P-8', 'Flange 150', 1, 350), "
                     "(102, 'Q''1', 'Gasket', 1, 5), (103, 'P-9', 'No unit', 9, 1)");
        // The order number 0045 keeps its zeros only as text; read as a number it would become 45.
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo) VALUES "
                     "(1, 'EI', 10, '0045'), (2, 'LI', 10, 'PO-9'), (3, 'EI', 11, 'B-1')");
        db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, custcode, productcode) VALUES "
                     "(1, '0045', 1, 10, 101), (1, '0045', 2, 10, 100), (2, 'PO-9', 1, 10, 102), (3, 'B-1', 1, 11, 100)");
        // Number 12 is both an excise invoice of Acme and a purchase from the supplier, so the
        // number alone does not identify the invoice.
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, entrytype, invtype, partycode, clientcode) VALUES "
                     "(1, 12, 'Invoice', 'EI', 10, 3), (2, 13, 'Invoice', 'LI', 10, 3), (3, 14, 'Invoice', 'EI', 11, 3), "
                     "(4, 12, 'Purchase', 'SupPurchase', 12, 3)");
        // The purchase line goes in first with the telling quantity 999; invoice 12 itself has 25
        // and 30.
        db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES "
                     "(4, 12, 1, 101, 999), (1, 12, 1, 102, 25), (1, 12, 2, 100, 30)");
        copyTemplates({"rptComplaintReport.rpt", "RptEnquiryEntry.rpt", "rptcustomerfeedback.rpt"});
        useReportControl(report);
    }
    void TearDown() override
    {
        // Screens are closed while the report control and the database are still there.
        closeScreens();
        run::MainReportControl = nullptr;
        clearScreenRegistry();
        sys::setSleepScale(1);
        ScreenTest::TearDown();
    }
    // A complaint row written straight in.
    void complaint(int number, const char *date, int customer, const char *pono, const char *item, const char *gat = "",
                   const char *farmer = "", const char *address = "")
    {
        // Values are bound, so an item such as Q'1 needs no escaping. The details text is made
        // from the number: 7 gives "Complaint 7". The last three columns hold empty strings, not
        // NULL.
        db().execute(QStringLiteral("INSERT INTO ComplaintEntry (complaintno, docdate, custcode, pono, description, "
                                    "complaintdetails, cmbgatno, cmbfarmername, txtfarmeradd, cmbcrop, cmbaria, cmbmtype) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '', '', '')"),
                     {number, QString::fromLatin1(date), customer, QString::fromLatin1(pono), QString::fromLatin1(item),
                      QStringLiteral("Complaint %1").arg(number), QString::fromLatin1(gat), QString::fromLatin1(farmer),
                      QString::fromLatin1(address)});
    }
    // Copies the entries in list order, so a test can compare the whole list at once.
    static QStringList items(const forms::ComboBox *c)
    {
        QStringList list;
        for (int i = 0; i < c->ListCount(); ++i)
            list << c->List(i);
        return list;
    }

    // The run state points to this member while a test runs, which is why TearDown clears the
    // pointer before the fixture is destroyed.
    reports::ReportControl report;
};
