#pragma once
// The material receipt screen on a fresh company file: a clerk of company 3 in the year 2010-11,
// two customers and a supplier, three items, two processes, a labour-charge order of the first
// customer, and message boxes and lookups answered by a script.

#include "common/frmfind.h"
#include "jobwork/frmmaterialreceipt.h"
#include "platform/forms/constants.h"
#include "state/runstate.h"
#include "tests/support/meanwhile.h"
#include "tests/support/screentest.h"

#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include "tests/year/documents.h"

using testsupport::MeanwhileScript;

class MaterialReceiptTest : public testsupport::ScreenTest {
protected:
    MaterialReceiptTest()
        : ScreenTest(testsupport::clerkDesk(2010))
    {
    }

    static constexpr int Acme = 10, Bharat = 11, Steel = 12;
    static constexpr int Shaft = 100, Flange = 101, Bush = 102;

    void SetUp() override
    {
        ScreenTest::SetUp();
        run::MonthStartDate = rt::Date::fromYmd(2010, 6, 1);
        run::MonthEndDate = rt::Date::fromYmd(2010, 6, 30);
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                     "(10, 'Acme Engineering', 'Customer', 'Pune'), (11, 'Bharat Forge', 'Customer', 'Satara'), "
                     "(12, 'Steel Traders', 'Supplier', 'Nasik')");
        db().execute("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) VALUES "
                     "(100, 'SH-1', 'Shaft 40 mm', 1, 2.5), (101, 'FL-2', 'Flange 2 in', 1, 80), "
                     "(102, 'BU-3', 'Bush 25', 1, 7)");
        db().execute("INSERT INTO ProcessMaster (ProcessCode, ProcessName) VALUES (1, 'Turning'), (2, 'Plating')");
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate) VALUES "
                     "(1, 'LI', 10, 'LI-77', '2010-05-02')");
        db().execute("INSERT INTO PODetail (entryno, PONO, SRNO, custcode, productcode, quantity, rate) VALUES "
                     "(1, 'LI-77', 1, 10, 101, 40, 12), (1, 'LI-77', 2, 10, 102, 15, 3)");
        db().execute("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'CLERK', 2)");
        setting("chkmrwithoutpo", "Y");
    }

    // The screen the helpers drive: the default instance, or another desk's window.
    frmMaterialReceipt &mr() { return desk ? *desk : screen<frmMaterialReceipt>(); }
    frmMaterialReceipt *desk = nullptr;

    // ADD, the customer through its lookup, the customer's challan and the receipt's date.
    void startReceipt(const QString &customer, const QString &challan = QStringLiteral("CH-5"),
                      rt::Date date = rt::Date::fromYmd(2010, 6, 10))
    {
        frmMaterialReceipt &f = mr();
        f.Command1[0]->raiseClick();
        pickInLookup(customer);
        f.cmbname->SetFocus();
        press(f.cmbname, Qt::Key_Return);
        reactivate(f);
        f.txtchallanno->setText(challan);
        f.DTPicker1->setValue(rt::Variant(date));
        f.DTPicker4->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 8)));
    }
    // The item of a line through the cell button's lookup, searched by part number.
    void pickItem(int row, const QString &description)
    {
        pickInCell(mr().fa, row, frmMaterialReceipt::ColPartNo, description);
    }
    // A cell typed and left, as the user's edit ends.
    void setCell(int row, int col, const QString &text)
    {
        editCell(mr().fa, row, col, text);
    }
    void addLine(int row, const QString &description, const QString &quantity)
    {
        pickItem(row, description);
        setCell(row, frmMaterialReceipt::ColQty, quantity);
    }
    // SAVE answered Yes, and its message seen.
    void save()
    {
        ScreenTest::save(mr().Command1[0], {forms::vbYes, forms::vbOK});
    }
    // VIEW with the find frame's criteria as they stand, then the list's row chosen.
    void findRow(int row = 1)
    {
        frmMaterialReceipt &f = mr();
        f.Command1[3]->raiseClick();
        f.MSFlexGrid2->Select(row, 0);
        f.findListChoose();
    }
    // A receipt written as the save writes it, for the list and the delete.
    void storedReceipt(int entry, int number, int party, const char *date, const char *challan = "CH-1",
                       int company = 3)
    {
        year::ConnectionRows rows(db());
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"chlndt", date}, {"entrytype", "Material Receipt"},
                        {"invtype", "MR"}, {"partycode", party}, {"challanno", challan}, {"challandt", date},
                        {"clientcode", company}, {"usercode", 1}, {"dono", "4"}, {"vehno", "MH12"}},
                       {{{"productcode", 100}, {"Quantity", 10}, {"outwardpending", 10}, {"rem", "N"},
                         {"billnoi", challan}, {"chlndti", date}, {"invtypei", "MR"}}});
    }
    // A delivery challan returning `quantity` against receipt `number` of the customer.
    void storedChallan(int entry, int number, int party, double quantity, const char *receiptDate,
                       const char *challan = "CH-1", int item = Shaft)
    {
        year::ConnectionRows rows(db());
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", entry + 500}, {"chlndt", "2010-07-01"}, {"entrytype", "DC"},
                        {"invtype", "SUBCDC"}, {"partycode", party}},
                       {{{"productcode", item}, {"Quantity", quantity}, {"billnoi", std::to_string(number)},
                         {"challanno", challan}, {"chlndti", receiptDate}}});
    }
};
