#pragma once
// The 57F4 challan screen on a fresh company file: a clerk of company 3 in the year 2010-11, two
// sub-contractors and a customer, three items, a unit, two processes, a tariff heading, the
// voucher type "Purchase", and message boxes and lookups answered by a script.

#include "common/frmfind.h"
#include "platform/forms/constants.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "state/runstate.h"
#include "subcontract/frm57a4.h"
#include "tests/support/meanwhile.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <functional>
#include "tests/year/documents.h"

using testsupport::MeanwhileScript;

class ChallanTest : public testsupport::ScreenTest {
protected:
    ChallanTest()
        : ScreenTest(testsupport::clerkDesk(2010))
    {
    }

    static constexpr int Precision = 20, Kiran = 21, Acme = 10;
    static constexpr int Shaft = 100, Flange = 101, Bush = 102;
    using R = frm57A4;

    // The cells of one column of a find list, below its heading.
    static QStringList column(grid::FindGrid &list, int col)
    {
        QStringList cells;
        for (int r = list.FixedRows(); r < list.Rows(); ++r)
            cells << list.TextMatrix(r, col);
        return cells;
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        sys::setSleepScale(0);   // the pause before each print
        run::MonthStartDate = rt::Date::fromYmd(2010, 4, 1);
        run::MonthEndDate = rt::Date::fromYmd(2010, 4, 30);
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city, creditdays) VALUES "
                     "(20, 'Precision Works', 'Sub Contractor', 'Pune', 30), "
                     "(21, 'Kiran Platers', 'Sub Contractor', 'Nasik', NULL), "
                     "(10, 'Acme Engineering', 'Customer', 'Satara', 15)");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, disc1) VALUES "
                     "(100, 'SH-1', 'Shaft 40 mm', 1, 2.5, 'bright'), (101, 'FL-2', 'Flange 2 in', 1, 80, ''), "
                     "(102, 'BU-3', 'Bush 25', 1, 7, '')");
        db().execute("INSERT INTO UnitMaster (UnitCode, unitname) VALUES (1, 'NOS'), (2, 'KGS')");
        db().execute("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Plating')");
        db().execute("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName) VALUES (5, '8483', 'Shafts')");
        db().execute("INSERT INTO AccountHead (acno, ACName) VALUES (7, 'Purchase'), (8, 'Job Work')");
        db().execute("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2)");
        setting("CHKTALLY", "Y");
        setting("multiitems", "Y");
        setting("G", "Y");
    }

    void TearDown() override
    {
        ScreenTest::TearDown();
        sys::setSleepScale(1);
    }

    // The screen the helpers drive: the default instance, or another desk's window.
    R &ch() { return desk ? *desk : screen<R>(); }
    R *desk = nullptr;

    // ADD, the sub-contractor through its lookup, the challan's date.
    void startChallan(const QString &party = QStringLiteral("Precision"), rt::Date date = rt::Date::fromYmd(2010, 4, 1))
    {
        R &f = ch();
        f.Command1[0]->raiseClick();
        f.DTPCust->setValue(rt::Variant(date));
        pickInLookup(party);
        f.txtcustname->SetFocus();
        press(f.txtcustname, Qt::Key_Return);
        reactivate(f);
    }
    void pickItem(int row, const QString &search)
    {
        pickInCell(ch().fa, row, R::ColPartNo, search);
    }
    void setCell(int row, int col, const QString &text)
    {
        editCell(ch().fa, row, col, text);
    }
    void addLine(int row, const QString &search, const QString &quantity, const QString &process = QStringLiteral("Turning"))
    {
        pickItem(row, search);
        setCell(row, R::ColQty, quantity);
        setCell(row, R::ColProcess, process);
    }
    // SAVE answered Yes, its message seen, no preview.
    void save()
    {
        ScreenTest::save(ch().Command1[0]);
    }
    // VIEW with the find frame's criteria as they stand, then the list's row chosen.
    void findRow(int row = 1)
    {
        R &f = ch();
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(row, 1);
        f.findListChoose();
    }
    // A challan written as the save writes it: one open line of the item.
    void storedChallan(int entry, int number, const char *date, int party = Precision, int company = 3,
                       double quantity = 10, int item = Shaft, const char *pono = nullptr, int posrno = 1,
                       const char *podate = nullptr)
    {
        year::ConnectionRows rows(db());
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"billno", std::to_string(number)}, {"chlndt", date},
                        {"entrytype", "Outward"}, {"invtype", "CO"}, {"partycode", party}, {"clientcode", company},
                        {"usercode", 1}, {"vehno", "MH12"}, {"projectname", "Returnable Challan"}},
                       {{{"POSRNO", posrno}, {"productcode", item}, {"Quantity", quantity}, {"BalQty", quantity},
                         {"outwardpending", quantity}, {"rem", "N"}, {"pono", pono}, {"podate", podate}}});
    }
    // An "Inward" note line bringing back `ok` (and `rejected`) of a challan line.
    void inward(int ginEntry, int challanEntry, int challanNo, const char *challanDate, double ok, double rejected = 0,
                int posrno = 1, int item = Shaft, int party = Precision)
    {
        year::ConnectionRows rows(db());
        year::document(rows, year::GoodsInward,
                       {{"entryno", ginEntry}, {"Ginno", ginEntry}, {"Gindate", "2010-05-01"}, {"supCode", party},
                        {"entrytype", "Inward"}, {"clientcode", 3}},
                       {{{"materialcode", item}, {"okqty", ok}, {"rejectedqty", rejected}, {"outchlnno", challanNo},
                         {"outentryno", challanEntry}, {"POSRNO", posrno}, {"OUTdate", challanDate}}});
    }
    // An "IPO" order of the sub-contractor with one line of 20 shafts.
    void storedOrder(int entry = 50, const char *pono = "W-9", double quantity = 20, int party = Precision)
    {
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES (?, 'IPO', ?, ?, '2010-03-20')",
                     {entry, party, pono});
        db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, quantity, BalQty, rem, "
                     "unitcode, rate, gradename) VALUES (?, ?, ?, 3, ?, 100, ?, ?, 'N', 2, 4.5, 'EN8')",
                     {entry, pono, pono, party, quantity, quantity});
    }
    QString orderBalance(int entry = 50)
    {
        return value("select printf('%g', BalQty) || ' ' || rem from PODetail where entryno=?", {entry});
    }
    QStringList gridRow(int row, std::initializer_list<int> cols)
    {
        QStringList cells;
        for (int c : cols)
            cells << ch().fa->TextMatrix(row, c);
        return cells;
    }
    void installReport()
    {
        copyTemplates({"Rpt57F4Challan.rpt"});
        useReportControl(report);
    }
    reports::ReportControl report;
};
