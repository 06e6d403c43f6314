// The purchase registers driven as a clerk drives them: their previews over a year of bills, notes
// and orders, the pick lists, the month grid with its drill-down, and the launchers that preset them.

#include "accounts/frminventryitem.h"
#include "app/launchers/launcher.h"
#include "app/launchers/launchers.h"
#include "common/screenregistry.h"
#include "platform/forms/constants.h"
#include "tests/purchasereg/purchaseregfixture.h"
#include "tests/support/monthregister.h"

namespace {

using forms::vbNo;
using testsupport::enterOnMonth;
using testsupport::expectEscapeAsksAndNoKeepsTheScreen;
using testsupport::monthGrid;

// Each test opens a register, sets its options and lookups, raises the OK click, then reads the
// outcome from the shared report control: title formula, selection formula, template name and
// printed text. Checking both sides matters, since a right formula does not prove the right rows
// came out. Steps within a test build on one another because the form keeps its picks and the
// report holds the latest preview, so moving a block can change what later checks see.
class PurchaseRegisterScreenTest : public PurchaseRegisterTest {
protected:
    // The base set-up has to run first, as the counter is attached to what it prepares. The tests
    // read the member after each click, so it must stay alive and in place for the whole test.
    void SetUp() override
    {
        PurchaseRegisterTest::SetUp();
        countPreviews(previews);
    }
    // Opens the register and narrows it to April 2008, so the 2.50 bill of May stays out of the
    // printed totals. The month grid is not bound by these dates: it still runs April 2008 to
    // March 2009.
    rptRawMartialPurchasereg &purchaseRegister()
    {
        auto &f = screen<rptRawMartialPurchasereg>();
        f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
        f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 30)));
        return f;
    }
    // Counts previews since the start of the test or the last reset. GoogleTest builds a new
    // fixture object for each test, so the count does not carry over between tests.
    int previews = 0;
};

TEST_F(PurchaseRegisterScreenTest, OrderRegisterPrintsTheCompanysSupplierOrdersAllOrOneSuppliers)
{
    auto &f = screen<rptPORegSupplier>();
    EXPECT_EQ(f.Label3->Caption(), QStringLiteral("PO Issue Register"));
    EXPECT_EQ(f.optcustwise->Caption(), QStringLiteral("SupplierWise"));
    EXPECT_TRUE(f.optdatewise->Value());
    EXPECT_FALSE(f.framData->isVisible());
    f.cmdOk->raiseClick();
    // The dates were not touched, so this also fixes the range the screen opens with: the whole of
    // May 2008.
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='PO Issue Register From : 01/05/2008 To 31/05/2008'"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Purchase Order Register"));
    QString all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("IPO-101")) && all.contains(QStringLiteral("IPO-102"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("IPO-404")) || all.contains(QStringLiteral("EI-77"))) << all.toStdString();

    // The supplier view asks for a supplier until one is picked from the list.
    f.optcustwise->setValue(true);
    EXPECT_TRUE(f.framData->isVisible());
    // The date wise preview above has already been counted; without this reset the next check
    // could not show that the click was refused.
    previews = 0;
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(messages().back().prompt, QStringLiteral("Please Select Customer Name From List"));
    // The choice is set up before the click because the list opens and closes inside the click
    // itself.
    pickInLookup(QStringLiteral("Steel"));
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtdata->Text(), QStringLiteral("Steel Suppliers"));
    EXPECT_EQ(f.PickedPartyCode, 10);
    // A name typed over the pick does not change the supplier.
    f.txtdata->setText(QStringLiteral("O'Neil Traders"));
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(templateName(), QStringLiteral("RepoPORegPartywise.rpt"));
    // Two conditions close the formula: company 3, then the picked supplier 10. Losing the first
    // would let other companies' orders in, losing the second would bring IPO-102 back.
    EXPECT_TRUE(report.SelectionFormula().endsWith(QStringLiteral("{poheader.clientcode}=3 and {POHeader.custcode}=10")));
    all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("IPO-101"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("IPO-102"))) << all.toStdString();

    // Changing the view empties the box: the supplier is asked for again.
    f.optdatewise->setValue(true);
    f.optcustwise->setValue(true);
    EXPECT_EQ(f.txtdata->Text(), QString());
    // The count stays at 1, so the code 10 from the earlier pick is not enough once the box has
    // been emptied.
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 1);
}

TEST_F(PurchaseRegisterScreenTest, GoodsInwardRegisterKeepsToTheCompanyTheKindTheItemPickedHere)
{
    run::WorkItemCode = 102;   // left by another screen
    auto &f = screen<rptgrnreg>();
    EXPECT_EQ(f.CMBTYPE1->Text(), QStringLiteral("All"));
    EXPECT_EQ(f.optsummaryall->Value(), forms::vbUnchecked);
    EXPECT_FALSE(f.Frame2->isVisible());
    f.cmdOk->raiseClick();
    EXPECT_EQ(templateName(), QStringLiteral("RepoGinRegDateWise.rpt"));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='01/05/2008 To 31/05/2008'"));
    QString all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("DC-11")) && all.contains(QStringLiteral("SC-4"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("DC-99"))) << all.toStdString();

    f.CMBTYPE1->setText(QStringLiteral("SubContractor"));
    f.cmdOk->raiseClick();
    all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("SC-4"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("DC-11"))) << all.toStdString();

    // Item wise before a pick here selects item 0, whatever another screen left.
    f.CMBTYPE1->setText(QStringLiteral("All"));
    f.OPTITEM->setValue(true);
    EXPECT_TRUE(f.txtitemname->isVisible());
    EXPECT_FALSE(f.txtpartyname->isVisible());
    f.cmdOk->raiseClick();
    // The 102 set before the screen opened must not reach the formula. If it did, the register
    // would silently print an item the clerk never chose on this screen.
    EXPECT_TRUE(report.SelectionFormula().endsWith(QStringLiteral(" and {gindetl.materialcode}=0  ")));
    EXPECT_FALSE(printed().contains(QStringLiteral("MS Plate")));
    pickInLookup(QStringLiteral("MS"));
    // KeyPress takes the key by reference and sets it to 0, which swallows the character. The box
    // then holds only the picked name, not an extra M.
    int key = 'M';
    f.txtitemname->KeyPress(key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.txtitemname->Text(), QStringLiteral("MS Plate"));
    // The pick also overwrites the shared run::WorkItemCode, so 102 becomes 101 for whatever reads
    // it next.
    EXPECT_EQ(run::WorkItemCode, 101);
    // With the kind back at All, only the item narrows the list: both challans stay because both
    // print for MS Plate, while Hex Bolt drops out.
    f.optsummaryall->setValue(forms::vbChecked);
    f.cmdOk->raiseClick();
    all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("DC-11")) && all.contains(QStringLiteral("SC-4"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("Hex Bolt"))) << all.toStdString();

    // Party with an empty box: code 0, nothing; the label reads "party Name" from now on.
    f.OPTCUST->setValue(true);
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("party Name"));
    EXPECT_EQ(f.txtitemname->Text(), QString());
    f.cmdOk->raiseClick();
    EXPECT_TRUE(report.SelectionFormula().contains(QStringLiteral(" And  {ginhead.supcode}=0")));
    EXPECT_FALSE(printed().contains(QStringLiteral("DC-11")));
    pickInLookup(QStringLiteral("Sub Con"));
    // Enter opens the list just as a letter does, so the box can be filled without typing part of
    // a name.
    key = '\r';
    f.txtpartyname->KeyPress(key);
    EXPECT_EQ(f.txtpartyname->Text(), QStringLiteral("Sub Con Works"));
    f.cmdOk->raiseClick();
    EXPECT_TRUE(report.SelectionFormula().contains(QStringLiteral(" And  {ginhead.supcode}=14")));
    EXPECT_TRUE(printed().contains(QStringLiteral("SC-4")));
}

TEST_F(PurchaseRegisterScreenTest, PendingRegisterOpensOnTheLinesStillToBill)
{
    auto &f = screen<rptGINpendinReg>();
    EXPECT_EQ(f.optsummaryall->Value(), forms::vbChecked);
    // This screen has no such option button and its pointer is null, so code that serves it along
    // with the other registers has to test the pointer before using it.
    EXPECT_EQ(f.optpartyitem, nullptr);
    EXPECT_EQ(f.CMBTYPE1->Text(), QStringLiteral("All"));
    f.cmdOk->raiseClick();
    EXPECT_EQ(templateName(), QStringLiteral("rptginVspurchaseReport.rpt"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Challan Register(Date Wise)"));
    const QString all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("7.000"))) << all.toStdString();   // 4 + 3 still to bill
    EXPECT_FALSE(all.contains(QStringLiteral("Hex Bolt"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("99.000"))) << all.toStdString();
    // Clearing the box brings Hex Bolt in, which shows that its absence above came from the option
    // and not from missing data.
    f.optsummaryall->setValue(forms::vbUnchecked);
    f.cmdOk->raiseClick();
    EXPECT_TRUE(printed().contains(QStringLiteral("Hex Bolt")));
}

TEST_F(PurchaseRegisterScreenTest, LaunchersPresetTheGoodsInwardKindAndAFreshLoadStartsAtAll)
{
    registerLaunchers();
    // Opens a launcher by its registered name and hands it back for its buttons to be pressed. The
    // launchers must be registered before the first call, and the name must belong to a Launcher,
    // since the cast result is dereferenced directly.
    auto launcher = [](const char *name) -> launchers::Launcher & {
        forms::Form *f = openScreen(QString::fromLatin1(name));
        ShowInMainWindow(*f);
        return *qobject_cast<launchers::Launcher *>(f);
    };
    launcher("FRMmodule57F4").button(QStringLiteral("F7F4INWARD"))->raiseClick();
    // The launcher works on the form's default instance, so the test looks at that same instance
    // rather than opening one of its own.
    auto &grn = forms::Default<rptgrnreg>();
    EXPECT_EQ(grn.CMBTYPE1->Text(), QStringLiteral("SubContractor"));
    grn.cmdOk->raiseClick();
    EXPECT_TRUE(report.SelectionFormula().contains(QStringLiteral("{GinHead.EntryType}='Inward'")));
    // The store launcher sets no kind of its own. The form is still loaded, so SubContractor from
    // the previous launcher stands; the purchase launcher below does replace it.
    launcher("FRMmoduleSTOREMODULE").button(QStringLiteral("CMDGRINREGISTER"))->raiseClick();
    EXPECT_EQ(grn.CMBTYPE1->Text(), QStringLiteral("SubContractor"));
    launcher("FRMmodulePURCHASEMODULE").button(QStringLiteral("Command2"))->raiseClick();
    EXPECT_EQ(grn.CMBTYPE1->Text(), QStringLiteral("Supplier"));
    // Leaving by Exit unloads the form, and that is what drops the preset. The same store button
    // that kept SubContractor a moment ago now finds a fresh form at All.
    grn.cmdExit->raiseClick();
    EXPECT_FALSE(grn.isLoaded());
    launcher("FRMmoduleSTOREMODULE").button(QStringLiteral("CMDGRINREGISTER"))->raiseClick();
    // The default instance is fetched again after the unload instead of relying on the earlier
    // reference.
    auto &again = forms::Default<rptgrnreg>();
    EXPECT_EQ(again.CMBTYPE1->Text(), QStringLiteral("All"));
    EXPECT_TRUE(again.OPTALLDT->Value());
    EXPECT_EQ(again.dtpfrom->date(), rt::Date::fromYmd(2008, 5, 1));

    // Cleared first, so that the value found afterwards can only have been set by the button
    // press.
    run::RegisterType.clear();
    launcher("FRMmodulePURCHASEMODULE").button(QStringLiteral("Command7"))->raiseClick();
    EXPECT_EQ(run::RegisterType, QStringLiteral("Purchase"));
    EXPECT_TRUE(forms::Default<rptRawMartialPurchasereg>().isLoaded());
    EXPECT_EQ(run::RegisterDocumentType, QStringLiteral("Purchase"));
}

TEST_F(PurchaseRegisterScreenTest, DatewiseTotalsTheCompanysBillsToThePaisa)
{
    auto &f = purchaseRegister();
    EXPECT_EQ(f.CMBTYPE1->Text(), QStringLiteral("All"));
    EXPECT_FALSE(f.framData->isVisible());
    EXPECT_FALSE(f.Frame3->isVisible());
    f.Check1->setValue(forms::vbChecked);
    f.cmdOk->raiseClick();
    EXPECT_EQ(templateName(), QStringLiteral("rptpurchaseRegisterDateWaiseDetail.rpt"));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x='01/04/2008 To 30/04/2008          All' "));
    QString all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("1,700.50"))) << all.toStdString();   // assessable values
    EXPECT_TRUE(all.contains(QStringLiteral("1,910.49"))) << all.toStdString();   // net amounts
    EXPECT_TRUE(all.contains(QStringLiteral("Hex Bolt"))) << all.toStdString();
    // The 9,999.00 belongs to a bill of company 4; seeing it here would mean the company condition
    // was lost.
    EXPECT_FALSE(all.contains(QStringLiteral("9,999.00")) || all.contains(QStringLiteral("777.00"))) << all.toStdString();

    f.Check1->setValue(forms::vbUnchecked);
    f.CMBTYPE1->setText(QStringLiteral("Cenvat"));
    f.cmdOk->raiseClick();
    EXPECT_EQ(templateName(), QStringLiteral("rptpurchaseRegisterDateWaisesummry.rpt"));
    all = printed();
    // The Cenvat kind leaves out the 520.52 bill: 1,910.49 - 520.52 = 1,389.97.
    EXPECT_TRUE(all.contains(QStringLiteral("1,389.97"))) << all.toStdString();   // bills 12 and 14
    EXPECT_FALSE(all.contains(QStringLiteral("520.52"))) << all.toStdString();

    f.CMBTYPE1->setText(QStringLiteral("All"));
    f.optsumm->setValue(true);
    f.cmdOk->raiseClick();
    EXPECT_EQ(templateName(), QStringLiteral("rptpurchaseRegisterDateWaiseDetailsumm.rpt"));
    all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("Steel Suppliers"))) << all.toStdString();
    // The remaining 200.00 up to the grand total of 1,910.49 belongs to other parties, so the
    // per-party and overall sums are told apart.
    EXPECT_TRUE(all.contains(QStringLiteral("1,710.49"))) << all.toStdString();   // Steel Suppliers' two bills
    EXPECT_TRUE(all.contains(QStringLiteral("1,910.49"))) << all.toStdString();
}

TEST_F(PurchaseRegisterScreenTest, SupplierAndLedgerViewsAskForAPickAndTaxWiseKeepsToTheCompany)
{
    auto &f = purchaseRegister();
    f.optcustwise->setValue(true);
    EXPECT_TRUE(f.framData->isVisible());
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Supplier Name"));
    // A marker in the first month cell: if the refused click left the grid alone, the text would
    // still be there afterwards.
    f.fa->setTextMatrix(1, 1, QStringLiteral("junk"));
    f.cmdOk->raiseClick();
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(messages().back().prompt, QStringLiteral("Please Select Customer Name From List"));
    EXPECT_EQ(f.fa->TextMatrix(1, 1), QStringLiteral("APRIL 2008"));   // the grid was rebuilt

    // A key pick: two previews in order, and the grid shows the supplier's months.
    pickInLookup(QStringLiteral("Steel"));
    int key = 'S';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(f.PickedCode, 10);
    EXPECT_EQ(f.GridLedgerCode, 10);
    f.cmdOk->raiseClick();
    // The count was 0 after the refused click, so both previews belong to this pick and its OK.
    // The template and text checked next are those of the last one.
    EXPECT_EQ(previews, 2);
    EXPECT_EQ(templateName(), QStringLiteral("rptpurchaseRegisteritemsummery.rpt"));
    EXPECT_TRUE(printed().contains(QStringLiteral("MS Plate")));

    // Purchase Account by key lists the purchase ledgers; the ledger template joins account.
    f.optledger->setValue(true);
    QString sql;
    // The third argument receives the query behind the list, which lets the test check what was
    // offered and not only what was chosen.
    pickInLookup(QStringLiteral("Raw"), nullptr, &sql);
    key = 'R';
    f.txtdata->KeyPress(key);
    EXPECT_TRUE(sql.contains(QStringLiteral("'Purchase Accounts'")));
    EXPECT_EQ(f.PickedCode, 11);
    f.cmdOk->raiseClick();
    EXPECT_EQ(templateName(), QStringLiteral("rptpurchaseRegisterDateWaisesummryledger.rpt"));
    QString all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("1,200.00"))) << all.toStdString();   // the ledger's debits
    EXPECT_FALSE(all.contains(QStringLiteral("9,000.00"))) << all.toStdString();

    // Tax Wise with a tax ledger: the company's bills of that tax only.
    f.opttax->setValue(true);
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Tax Name"));
    pickInLookup(QStringLiteral("VAT"));
    key = 'V';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(f.PickedCode, 12);
    f.cmdOk->raiseClick();
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Purchase Register (Tax Wise)"));
    all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("1,710.49"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("9,999.00"))) << all.toStdString();

    // Tax Wise without a ledger prints the ledger-wise split.
    f.txtdata->setText(QString());
    f.cmdOk->raiseClick();
    EXPECT_EQ(templateName(), QStringLiteral("rptallledgerwise.rpt"));
    // With no selection formula the report filters nothing itself, so the rows must already be
    // limited to this company and period. The two checks below cover that for bill number 12,
    // which exists in both companies.
    EXPECT_EQ(report.SelectionFormula(), QString());
    all = printed();
    EXPECT_TRUE(all.contains(QStringLiteral("12  01/04/2008  Steel Suppliers|VAT Input 4%|45.77"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("12  10/04/2008"))) << "company 4's bill 12 of 9999 is not this company's";

    // Supp-Item Rele: the item and supplier of its own boxes; none picked, supplier 0.
    f.Optsuppitem->setValue(true);
    EXPECT_TRUE(f.Frame3->isVisible());
    EXPECT_FALSE(f.framData->isVisible());
    pickInLookup(QStringLiteral("P-102"));
    key = 'P';
    f.txtitem->KeyPress(key);
    EXPECT_EQ(f.PickedItemCode, 102);
    f.cmdOk->raiseClick();
    // The supplier condition falls back to 0 and does not borrow the 12 from the tax pick. These
    // boxes keep their own picks, apart from the one behind txtdata.
    EXPECT_TRUE(report.SelectionFormula().endsWith(QStringLiteral(" and {Invdtl.productcode}=102and {invhead.partycode}=0")));
    pickInLookup(QStringLiteral("Steel"));
    key = 'S';
    f.txtsuppynm->KeyPress(key);
    EXPECT_EQ(f.GridLedgerCode, 10);
    f.cmdOk->raiseClick();
    EXPECT_TRUE(report.SelectionFormula().endsWith(QStringLiteral("=102and {invhead.partycode}=10")));

    // Item wise by key: the grid keeps its ledger.
    f.optitemwise->setValue(true);
    pickInLookup(QStringLiteral("MS"));
    key = 'M';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(f.PickedCode, 101);
    // An item code is not a ledger code: 101 goes to PickedCode, while the months shown stay those
    // of supplier 10.
    EXPECT_EQ(f.GridLedgerCode, 10);
}

TEST_F(PurchaseRegisterScreenTest, TheAllPartiesSettingWidensTheTwoPartyListsDifferently)
{
    auto &f = purchaseRegister();
    const QString all = QStringLiteral("select partyName,Partycode,city from PartyMaster ");
    const QString suppliers = QStringLiteral("select partyName,Partycode,city from PartyMaster where partytype='Supplier' ");
    struct Case {
        const char *setting;
        QString main, supplierList;
    };
    // The lists agree for Y and N and part only when the setting is blank: the main list then
    // offers every party, as for Y, and the supplier box suppliers only, as for N. The setting
    // changes while the form stays open, so it has to be read each time a list opens.
    for (const Case &c : {Case{"Y", all, all}, Case{"N", suppliers, suppliers}, Case{"", all, suppliers}}) {
        db().execute(QStringLiteral("UPDATE Utility SET chkallparty = ?"), {QString::fromLatin1(c.setting)});
        QString sql;
        // Chosen anew on every pass, because the previous pass ended on the supplier and item
        // view.
        f.optcustwise->setValue(true);
        pickInLookup(QString(), nullptr, &sql);
        f.cmdcustname->raiseClick();
        EXPECT_EQ(sql, c.main) << c.setting;
        f.Optsuppitem->setValue(true);
        // Without clearing, a list that never opened would pass on the text left by the first one,
        // as both queries are equal for Y and N.
        sql.clear();
        pickInLookup(QString(), nullptr, &sql);
        int key = '\b';
        f.txtsuppynm->KeyPress(key);
        EXPECT_EQ(sql, c.supplierList) << c.setting;
        EXPECT_EQ(f.txtsuppynm->Text(), QString());   // closed without a choice
    }
    // Under "All party summary" the supplier box opens no list.
    f.optsumm->setValue(true);
    EXPECT_TRUE(f.Frame3->isVisible());
    int key = 'S';
    f.txtsuppynm->KeyPress(key);
    // The key is swallowed even though no list opens, so nothing can be typed into the box in this
    // view.
    EXPECT_EQ(key, 0);
    EXPECT_EQ(f.txtsuppynm->Text(), QString());
}

TEST_F(PurchaseRegisterScreenTest, MonthGridRunsTheYearAndALedgersMonthsFromItsLines)
{
    auto &f = purchaseRegister();
    const QStringList grid = monthGrid(f);
    ASSERT_EQ(grid.size(), 12);
    // Each row reads month, debit, credit and closing. For purchases the credit cell is empty,
    // while a ledger's row below shows 0 there.
    EXPECT_EQ(grid.at(0), QStringLiteral("APRIL 2008|1910||1910"));
    EXPECT_EQ(grid.at(1), QStringLiteral("MAY 2008|2||1913"));   // 2.50 rounds to 2; 1912.99 to 1913
    EXPECT_EQ(grid.at(3), QStringLiteral("JULLY 2008|0||1913"));
    EXPECT_EQ(grid.at(11), QStringLiteral("MARCH 2009|0||1913"));
    // The total adds the rounded cells, 1910 + 2 = 1912, whereas the closing column rounds the
    // true running sum of 1912.99 to 1913. The two differ by design of the figures they start
    // from.
    EXPECT_EQ(f.TXTDRTOTAL->Text(), QStringLiteral("1912.00"));
    EXPECT_EQ(f.txtCRTOTAL->Text(), QStringLiteral("00.00"));
    EXPECT_EQ(f.MSChart1->ChartData(1, 1).toString(), QStringLiteral("APR"));
    // The chart takes the rounded cell and divides by 100,000: 1910 gives 0.0191, not 0.0191049.
    EXPECT_DOUBLE_EQ(f.MSChart1->ChartData(1, 2).toDouble(), 0.0191);

    struct Case {
        const char *debit, *total;
    };
    // Totals show at least two digits before the point and exactly two after it: 7.5 becomes
    // 07.50, and 1234567.891 loses its last digit.
    for (const Case &c : {Case{"7.5", "07.50"}, Case{"0", "00.00"}, Case{"1234567.891", "1234567.89"}}) {
        // Two rows are the header and a single month, so the total must equal that one cell.
        f.fa->setRows(2);
        f.fa->setTextMatrix(1, 2, QString::fromLatin1(c.debit));
        f.fa->setTextMatrix(1, 3, QString());
        f.calTotal();
        EXPECT_EQ(f.TXTDRTOTAL->Text(), QString::fromLatin1(c.total));
        EXPECT_EQ(f.txtCRTOTAL->Text(), QStringLiteral("00.00"));
    }

    // A tax ledger picked by key: its account debits and credits and its closing without a sign.
    opening(12, "2008-04-01", -100);
    f.opttax->setValue(true);
    pickInLookup(QStringLiteral("VAT"));
    int key = 'V';
    f.txtdata->KeyPress(key);
    const QStringList ledger = monthGrid(f);
    ASSERT_EQ(ledger.size(), 12);
    // The balance is -54.23, shown as 54: rounded and with its sign dropped. May has no entries
    // and carries the same closing forward.
    EXPECT_EQ(ledger.at(0), QStringLiteral("APRIL 2008|46|0|54"));   // -100 + 45.77
    EXPECT_EQ(ledger.at(1), QStringLiteral("MAY 2008|0|0|54"));
    // For a ledger the chart divides by 1,000 and turns the sign of a debit: 46 becomes -0.046.
    // The purchases chart above uses a different scale and keeps the figure positive.
    EXPECT_DOUBLE_EQ(f.MSChart1->ChartData(1, 2).toDouble(), -0.046);

    // Date wise goes back to the purchases.
    f.optdatewise->setValue(true);
    EXPECT_EQ(f.GridLedgerCode, 0);
    EXPECT_EQ(monthGrid(f).at(0), QStringLiteral("APRIL 2008|1910||1910"));
}

TEST_F(PurchaseRegisterScreenTest, EnterOnAMonthOpensTheLedgerViewForThatMonthOnly)
{
    auto &f = purchaseRegister();
    auto *first = enterOnMonth(f, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->optparydtl->Value());
    EXPECT_EQ(first->dtfrom->date(), rt::Date::fromYmd(2008, 4, 1));
    EXPECT_EQ(first->dtto->date(), rt::Date::fromYmd(2008, 4, 30));
    EXPECT_EQ(first->txtdata->Text(), QString());
    EXPECT_EQ(first->fa->Rows(), 4);   // the header and April's three purchase bills

    // A month of zeros opens nothing.
    EXPECT_EQ(enterOnMonth(f, 4), first);

    // With a ledger, the view works on it.
    f.opttax->setValue(true);
    pickInLookup(QStringLiteral("VAT"));
    int key = 'V';
    f.txtdata->KeyPress(key);
    // Calls the drill-down directly instead of through the Enter key, then asks the register for
    // the view it opened last.
    f.drillDown(1);
    auto *second = qobject_cast<frminventryitem *>(f.lastLedgerView());
    ASSERT_NE(second, nullptr);
    // Each drill-down opens its own view, so the first one is not reused for the ledger.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->txtdata->Text(), QStringLiteral("VAT Input 4%"));

    expectEscapeAsksAndNoKeepsTheScreen(f, *dialogs);
}

} // namespace
