#pragma once
// The work order screen on a fresh company file: a clerk of company 3 signed in to the year
// 2014-15 (year code 14/15), two sub-contractors, customers of one name in two cities, two units,
// three items, two customers' orders numbered C-55, a grade and two processes, and message boxes
// and lookups answered by a script.

#include "common/frmfind.h"
#include "platform/forms/constants.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "purchase/frmsubcontract.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QDir>
#include <QFile>
#include <QToolButton>

class SubContractTest : public testsupport::ScreenTest {
protected:
    SubContractTest()
        : ScreenTest(testsupport::clerkDesk(2014))
    {
    }

    static constexpr int Ravi = 30, Shree = 31, AcmePune = 10, Bharat = 11, AcmeMumbai = 12;

    void SetUp() override
    {
        ScreenTest::SetUp();
        run::YearCode = QStringLiteral("14/15");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                     "(30, 'Ravi Engineering Works', 'Sub Contractor', 'Bhosari'), "
                     "(31, 'Shree Heat Treaters', 'Sub Contractor', 'Chakan'), "
                     "(10, 'ACME FORGINGS', 'Customer', 'PUNE'), (11, 'Bharat Gears', 'Customer', 'Nasik'), "
                     "(12, 'ACME FORGINGS', 'Customer', 'MUMBAI'), (40, 'Steel Traders', 'Supplier', 'Nasik')");
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KG')");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, weight) VALUES "
                     "(200, 'SH-40', 'Shaft 40 mm', 1, 120, 2.5), (201, 'FL-10', 'Flange 10 mm', 1, 80, NULL), "
                     "(202, 'GR-7', 'Gear 7 teeth', 9, 60, 1)");
        // Two customers' orders of one number: Acme's of Pune and Bharat's.
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                     "(1, 'EI', 10, 'C-55', '2014-05-02'), (2, 'EI', 11, 'C-55', '2014-05-09'), "
                     "(3, 'EI', 10, 'C-61', '2013-11-20')");
        db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, productcode, quantity, Rate, unitcode) VALUES "
                     "(1, 'C-55', 1, 200, 10, 150, 1), (2, 'C-55', 1, 201, 4, 95, 1), (3, 'C-61', 1, 202, 3, 70, 9)");
        db().execute("INSERT INTO GradeMst (GradeNo, GradeName) VALUES (1, 'EN8')");
        db().execute("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Hardening'), (2, 'Grinding')");
    }
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        ScreenTest::TearDown();
    }

    FrmSubContractPo &wo() { return screen<FrmSubContractPo>(); }

    // ADD, the sub-contractor through the lookup, the number, the date, the customer from the
    // list and the customer's order number.
    void startOrder(const QString &subContractor, const QString &number,
                    const QString &customer = QStringLiteral("ACME FORGINGS=>PUNE"),
                    const QString &order = QStringLiteral("C-55"), rt::Date date = rt::Date::fromYmd(2014, 6, 10))
    {
        FrmSubContractPo &f = wo();
        f.Command1[0]->raiseClick();
        pickInLookup(subContractor);
        f.cmdcustname->raiseClick();
        if (!number.isNull())
            f.txtPO->setText(number);
        f.DTPCust->setValue(rt::Variant(date));
        f.cmbcust->setText(customer);
        f.cmbPo->setText(order);
    }
    void setCell(int row, int col, const QString &text)
    {
        editCell(wo().fa, row, col, text);
    }
    // A line typed cell by cell: part number and description, then the rest as committed edits.
    void typeLine(int row, const QString &part, const QString &description, const QString &quantity,
                  const QString &rate, const QString &kg = QString(), const QString &unit = QStringLiteral("NOS"))
    {
        FrmSubContractPo &f = wo();
        if (f.fa->Rows() <= row)
            f.fa->setRows(row + 1);
        f.fa->setTextMatrix(row, FrmSubContractPo::ColItem, part);
        f.fa->setTextMatrix(row, FrmSubContractPo::ColDescription, description);
        f.fa->setTextMatrix(row, FrmSubContractPo::ColUnit, unit);
        if (!kg.isNull())
            setCell(row, FrmSubContractPo::ColKg, kg);
        setCell(row, FrmSubContractPo::ColRate, rate);
        setCell(row, FrmSubContractPo::ColQty, quantity);
    }
    // SAVE answered Yes, its success seen, and No to the preview it offers.
    void save()
    {
        ScreenTest::save(wo().Command1[0]);
    }
    // VIEW, SEARCH, then the work order of this entry number chosen in the find list.
    void show(int entryNo)
    {
        FrmSubContractPo &f = wo();
        f.Command1[3]->raiseClick();
        f.Command1[6]->raiseClick();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            if (f.MSFlexGrid2->TextMatrix(r, 3) == QString::number(entryNo)) {
                f.MSFlexGrid2->Select(r, 0);
                f.findListChoose();
                return;
            }
        ADD_FAILURE() << "entry " << entryNo << " is not in the find list";
    }

    // A stored work order to a sub-contractor: its head and lines of (item, quantity, amount).
    struct StoredLine {
        int item;
        double quantity;
        double amount;
        int custcode = 0;   // 0: the order's sub-contractor
    };
    void storedOrder(int entry, const char *number, int subContractor, const char *date,
                     const std::vector<StoredLine> &lines, const char *vat = "VAT-12.5")
    {
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, clientcode, requentryno, vat, "
                     "payment, TotalAmt) VALUES (?, 'SPO', ?, ?, ?, 10, 'C-55', ?, '45 DAYS', 0)",
                     {entry, subContractor, number, date, vat});
        int serial = 0;
        for (const StoredLine &l : lines)
            db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, custcode, productcode, quantity, BalQty, unitcode, "
                         "Rate, amount, gradename, ProcessName, Kg) VALUES (?, ?, ?, ?, ?, ?, ?, 1, 10, ?, 'EN8', "
                         "'Hardening', 0)",
                         {entry, number, ++serial, l.custcode ? l.custcode : subContractor, l.item, l.quantity,
                          l.quantity, l.amount});
    }

    void installReports()
    {
        copyTemplates({"RepoSuppPO.rpt"});
        useReportControl(report);
    }

    reports::ReportControl report;
};
