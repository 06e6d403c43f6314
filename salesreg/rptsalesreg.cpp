/*
 * Runs the sales register screen: eight views to preview, above a grid of the year's months. The
 * options and lookups set two codes, SelectedCode on the screen and run::WorkPartyCode in the
 * shared run state. cmdOk_Click() gathers them with the period, invoice type and text into a
 * salesreg::Choice, from which the prints are made. fillGridmonth() uses run::WorkPartyCode to
 * choose between one ledger's months and the company's sales, so that code has to be set or zeroed
 * before the grid is filled.
 */
#include "salesreg/rptsalesreg.h"

#include "accounts/ledgerbalance.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/registerscreen.h"
#include "common/screens.h"
#include "common/words.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <QVariant>

#include <cmath>

namespace {

// Shared by the product views' lookups. ProductCode must stay the second column, because
// txtdata_KeyPress() reads the code from there.
const char *const ItemLookupSql = "select Description,ProductCode,PartNo,unitname,rate from ProductMaster,UnitMaster "
                                  "where ProductMaster.unitcode=UnitMaster.unitcode";

} // namespace

rptSalesReg::rptSalesReg() : MonthRegisterScreen(QStringLiteral("rptSalesReg")) { setMdiChild(true); }

void rptSalesReg::CreateControls()
{
    setCaption(QStringLiteral("Sales Register"));
    setDesignSize(15200, 10600);

    // Makes one view button and wires it to chooseView(). The handler keeps its own copy of the
    // pointer, so it stays usable after this lambda has returned.
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left, double top) {
        forms::OptionButton *made = makeCaptioned(slot, name, caption, {left, top, 2300, 300});
        made->Click = [this, made] { chooseView(made); };
    };
    option(OptDt, "OptDt", "Datewise", 240, 240);
    option(OptCust, "OptCust", "Customerwise", 2640, 240);
    option(optledger, "optledger", "sales Account", 5040, 240);
    option(opttax, "opttax", "All Tax ", 7440, 240);
    option(optallsummary, "optallsummary", "All Summary", 240, 600);
    option(Option1, "Option1", "Productwise", 2640, 600);
    option(Option2, "Option2", "cust-product relation", 5040, 600);
    option(optarea, "optarea", "Area Wise", 7440, 600);
    makeCaptioned(Check1, "Check1", "Detail", {9840, 240, 1200, 300});

    makeCaptioned(lblfrom, "lblfrom", "From Date", {240, 1080, 1000, 285});
    makeAt(dtpfrom, "dtpfrom", {1260, 1020, 1600, 360});
    makeCaptioned(lblto, "lblto", "To Date", {3000, 1080, 900, 285});
    makeAt(dtpto, "dtpto", {3900, 1020, 1600, 360});
    makeCaptioned(Label3, "Label3", "Invoice Type", {5700, 1080, 1200, 285});
    makeAt(cmbInvType, "cmbInvType", {6900, 1020, 2800, 360});
    // The sales months depend on the invoice type, so a new pick refills the grid.
    cmbInvType->Click = [this] { fillGridmonth(); };
    forms::KeyChain({cmbInvType}).attachFocusColours();

    makeAt(Frame1, "Frame1", {240, 1500, 6000, 900});
    makeAt(Label1, "Label1", {120, 120, 5000, 285}, Frame1);
    makeAt(txtdata, "txtdata", {120, 420, 5700, 330}, Frame1);
    txtdata->KeyPress = [this](int &k) { txtdata_KeyPress(k); };

    makeAt(Frame3, "Frame3", {6360, 1500, 8600, 900});
    makeCaptioned(Label2, "Label2", "Customer Name", {120, 120, 4000, 285}, Frame3);
    makeAt(txtpartynm, "txtpartynm", {120, 420, 4100, 330}, Frame3);
    txtpartynm->KeyPress = [this](int &k) { txtpartynm_KeyPress(k); };
    makeCaptioned(Label4, "Label4", "Product Name", {4380, 120, 2000, 285}, Frame3);
    makeCaptioned(Label5, "Label5", "Item Description", {6400, 120, 2000, 285}, Frame3);
    makeAt(txtproduct, "txtproduct", {4380, 420, 4100, 330}, Frame3);
    txtproduct->KeyPress = [this](int &k) { txtproduct_KeyPress(k); };
    forms::KeyChain({txtdata, txtpartynm, txtproduct}).attachFocusColours();

    makeCaptioned(cmdOk, "cmdOk", "&Preview", {11400, 1020, 1200, 480})->Click = [this] { cmdOk_Click(); };
    makeCaptioned(cmdCancel, "cmdCancel", "&Clear", {12660, 1020, 1200, 480})->Click = [this] { cmdCancel_Click(); };
    makeCaptioned(cmdExit, "cmdExit", "&EXIT", {13920, 1020, 1200, 480})->Click = [this] { cmdExit_Click(); };

    makeAt(frmmonth, "frmmonth", {240, 2520, 14880, 7900});
    // The design is completed before makeMonthGrid() receives it. The first column is marked as
    // dated because fillGridmonth() puts a date there.
    MonthGridDesign design;
    design.closingFormat = QStringLiteral("#,##.##");
    design.datedFirstColumn = true;
    makeMonthGrid(design);
}

// cleartext() rebuilds the type list and selects its first entry, so the type from the run state
// has to be set after it. The outer fillMonthsOnce() encloses the one inside cleartext(), as both
// the reset and the type preset can ask for the months.
void rptSalesReg::Form_Load()
{
    try {
        PrepareForm(*this);
        fillMonthsOnce([this] {
            cleartext();
            Frame1->setVisible(false);
            Frame3->setVisible(false);
            Frame3->setEnabled(false);
            cmbInvType->setText(run::RegisterType);
            run::WorkPartyCode = 0;
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}


// Resets the view, period, boxes and type list. Several of these steps can lead to
// fillGridmonth(), which returns at once while monthsHeld() is true; that is why they run inside
// fillMonthsOnce().
void rptSalesReg::cleartext()
{
    fillMonthsOnce([this] {
        // With OptDt already on, the view is reset by a direct call, because setting the same
        // value again need not raise a Click.
        if (OptDt->Value())
            chooseView(OptDt);
        else
            OptDt->setValue(true);
        dtpfrom->setValue(rt::Variant(run::MonthStartDate));
        dtpto->setValue(rt::Variant(run::MonthEndDate));
        txtdata->setText(QString());
        txtpartynm->setText(QString());
        txtproduct->setText(QString());
        cmbInvType->Clear();
        for (const char *entry : salesreg::InvoiceTypeEntries)
            cmbInvType->AddItem(QString::fromLatin1(entry));
        // Selected only after the entries are added, since Clear() has just emptied the list.
        cmbInvType->setListIndex(0);
        // A code left from an earlier pick is never taken for the next view's customer or item.
        SelectedCode = 0;
        run::WorkPartyCode = 0;
    });
}

void rptSalesReg::cmdCancel_Click()
{
    guarded([this] {
        cleartext();
    });
}

void rptSalesReg::cmdExit_Click() { Unload(); }

// Date wise has no pair in the list; it is the result when none of the listed buttons is set.
salesreg::View rptSalesReg::view() const
{
    using salesreg::View;
    return chosenView<View>({{OptCust, View::Customerwise}, {optledger, View::SalesAccount}, {opttax, View::AllTax},
                             {optallsummary, View::AllSummary}, {Option1, View::Productwise},
                             {Option2, View::CustProduct}, {optarea, View::AreaWise}},
                            View::Datewise);
}

// Shows the controls a view needs and drops the code of the previous view. SelectedCode can hold a
// customer, a ledger or an item, so keeping it across a change would give the number another
// meaning.
void rptSalesReg::chooseView(forms::OptionButton *option)
{
    // A button that is not set must not rearrange the screen for its view.
    if (!option->Value())
        return;
    SelectedCode = 0;
    auto emptyBoxes = [this] {
        txtdata->setText(QString());
        txtpartynm->setText(QString());
        txtproduct->setText(QString());
    };
    auto frame1 = [this](const char *caption) {
        Label1->setCaption(QString::fromLatin1(caption));
        Frame1->setVisible(true);
        Frame1->setEnabled(true);
    };
    auto typeList = [this](bool shown) {
        Label3->setVisible(shown);
        cmbInvType->setVisible(shown);
    };
    if (option == OptDt) {
        Label1->setCaption(QString());
        Frame1->setVisible(false);
        Frame1->setEnabled(true);
        Frame3->setVisible(false);
        Frame3->setEnabled(false);
        emptyBoxes();
        // Zeroed before the refill, because fillGridmonth() would otherwise still show the last
        // party's ledger.
        run::WorkPartyCode = 0;
        fillGridmonth();
    } else if (option == OptCust || option == Option1 || option == optledger || option == optarea) {
        // These four views share one text box; only its caption and, in txtdata_KeyPress(), its
        // lookup differ.
        frame1(option == OptCust ? "Customer Name" : option == Option1 ? "Item Name"
                                                   : option == optledger ? "Ledger Name" : "City");
        Frame3->setVisible(false);
        typeList(true);
        Check1->setVisible(true);
        emptyBoxes();
        if (option == optarea)
            Frame3->setEnabled(false);
    } else if (option == opttax) {
        Frame1->setVisible(false);
        Frame3->setVisible(false);
        typeList(false);
        Check1->setVisible(true);
    } else if (option == optallsummary) {
        Frame1->setVisible(false);
        Frame3->setVisible(false);
    } else if (option == Option2) {
        Frame1->setVisible(false);
        Frame3->setVisible(true);
        Frame3->setEnabled(true);
        Label3->setVisible(false);
        cmbInvType->setVisible(true);
        Check1->setVisible(true);
        txtdata->setText(QString());
    }
}

// Turns the list position into the type code: position 2 takes InvoiceTypeCodes[2]. With no entry
// picked the position is below 0, and m_typeCode keeps its previous value.
void rptSalesReg::takeTypeCode()
{
    const int position = cmbInvType->ListIndex();
    if (position >= 0 && position < 9)
        m_typeCode = QString::fromLatin1(salesreg::InvoiceTypeCodes[position]);
}

void rptSalesReg::cmdOk_Click()
{
    preview([this] {
        // Comes first, because both choice.typeCode and fillLedgerSplit() use the m_typeCode it
        // sets.
        takeTypeCode();
        salesreg::Choice choice;
        choice.view = view();
        // The entry picked, or the text shown when none is (a preset that matches no entry).
        const int position = cmbInvType->ListIndex();
        choice.listText = position >= 0 ? cmbInvType->List(position) : cmbInvType->Text();
        choice.typeCode = m_typeCode;
        choice.detail = Check1->Value() == forms::vbChecked;
        choice.box = txtdata->Text();
        // The two codes travel separately: in the customer and product view, SelectedCode is the
        // product and run::WorkPartyCode the customer.
        choice.selectedCode = SelectedCode;
        choice.workPartyCode = run::WorkPartyCode;
        choice.from = dtpfrom->date();
        choice.to = dtpto->date();
        choice.company = run::CompanyCode;
        // The ledger split is handed over as a callback, so it is not filled at this point;
        // runPrints() decides when to call it.
        registers::runPrints(salesreg::salesRegisterPrints(choice), [this] { fillLedgerSplit(); });
    });
}

// Uses the type code taken at the start of the preview and the dates now on screen.
void rptSalesReg::fillLedgerSplit()
{
    salesreg::fillLedgerSplitRows(run::CompanyConnection(), m_typeCode, run::CompanyCode, dtpfrom->date(),
                                  dtpto->date());
}

// The chkallparty setting is read at each lookup, so a change to it applies without reopening the
// screen. Only an exact "Y" lists every party; an empty value or a small "y" keeps the list to
// customers.
QString rptSalesReg::customerLookupSql() const
{
    const QString all = GetTextValue(QStringLiteral("select chkallparty from Utility"), QStringLiteral("chkallparty"));
    QString sql = QStringLiteral("select partyName,Partycode,city from PartyMaster");
    if (all != QLatin1String("Y"))
        sql += QStringLiteral(" where partytype='Customer'");
    return sql;
}

// Opens the lookup that belongs to the current view, stores the pick and refills the months. The
// refill also runs when nothing was picked.
void rptSalesReg::txtdata_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        const salesreg::View v = view();
        FrmFind &find = FrmFindWindow();
        if (v == salesreg::View::Customerwise) {
            find.ShowHelp(customerLookupSql(), regscreen::partyColumns());
        } else if (v == salesreg::View::SalesAccount) {
            find.ShowHelp(QStringLiteral("select partyName,Partycode,city,groupname from PartyMaster,GroupMaster "
                                         "where PartyMaster.groupcode=GroupMaster.groupcode and "
                                         "GroupMaster.GroupName='Sales Accounts'"),
                          {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0},
                           {QStringLiteral("City"), 3000}, {QStringLiteral("Group"), 3000}});
        } else if (v == salesreg::View::Productwise) {
            find.ShowHelp(QString::fromLatin1(ItemLookupSql), regscreen::itemColumns());
        } else if (v == salesreg::View::AreaWise) {
            find.ShowHelp(QStringLiteral("select distinct city from PartyMaster where city is not null and city<>''"),
                          {{QStringLiteral("City"), 3000}});
        } else {
            // The remaining views have no lookup here. The result of an earlier one is emptied so
            // that its row is not taken as a pick below.
            run::HelpResult.clear();
        }
        const QStringList row = registers::chosenLookupRow();
        if (!row.isEmpty()) {
            txtdata->setText(rt::Trim(row.at(0)));
            // The area lookup returns only a city, so there is no second column to read a code
            // from; that view works by text.
            if (v != salesreg::View::AreaWise) {
                SelectedCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
                // An item is no party: the month analysis keeps the ledger it had.
                if (v != salesreg::View::Productwise)
                    run::WorkPartyCode = SelectedCode;
            }
        }
        fillGridmonth();
    });
}

// Sets only the party half of the customer and product view. The code goes to run::WorkPartyCode,
// leaving SelectedCode free for the product.
void rptSalesReg::txtpartynm_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        const QStringList row = regscreen::pick(customerLookupSql(), regscreen::partyColumns(), *txtpartynm);
        if (!row.isEmpty())
            run::WorkPartyCode = regscreen::codeOf(row);
    });
}

// The product half of the pair; run::WorkPartyCode is not touched, so the customer picked beside
// it stays. Without a pick the earlier product code stays too.
void rptSalesReg::txtproduct_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        const QStringList row =
            regscreen::pick(QString::fromLatin1(ItemLookupSql), regscreen::itemColumns(5000, 4000), *txtproduct);
        if (!row.isEmpty())
            SelectedCode = regscreen::codeOf(row);
    });
}

// Refills the month grid in one of two forms: a ledger's debits, credits and closing when a party
// code is set, or the company's sales for the invoice type when it is 0.
void rptSalesReg::fillGridmonth()
{
    if (monthsHeld())
        return;
    try {
        takeTypeCode();
        // Old months are removed before the query, so a failed fill does not leave figures of
        // another ledger or type on screen.
        fa->setRows(1);
        const bool ledger = run::WorkPartyCode != 0;
        const std::vector<registers::MonthRow> months =
            ledger ? accounts::ledgerMonths(run::CompanyConnection(), run::WorkPartyCode, run::YearStartDate)
                   : salesreg::salesMonths(run::CompanyConnection(), run::CompanyCode, m_typeCode, run::YearStartDate);
        std::vector<MonthLine> lines;
        for (int n = 0; n < int(months.size()); ++n) {
            const registers::MonthRow &m = months[n];
            const double debit = money::halfEven(m.debit), credit = money::halfEven(m.credit);
            MonthLine line;
            // The date comes from the row's position, so the rows must arrive in month order from
            // the start of the year. With a year starting on 1 April, n = 3 gives 1 July.
            line.first = rt::DateAdd(QStringLiteral("m"), n, run::YearStartDate);
            // Sales months have no debit side, so that column stays blank instead of showing 0.
            line.debit = ledger ? QString::number(debit, 'f', 0) : QString();
            line.credit = QString::number(credit, 'f', 0);
            line.closing = ledger ? registers::sideText(m.closing) : QString::number(money::halfEven(m.closing), 'f', 0);
            // The bar scales differ: a ledger month with debit 12000 and credit 4500 gives 7500 /
            // 1000 = 7.5, and a sales month of 750000 also gives 7.5.
            line.bar = ledger ? std::abs(debit - credit) / 1000 : credit / 100000;
            lines.push_back(line);
        }
        // Recorded only after the months were read, so after an error the run state keeps the type
        // of the last successful fill.
        run::RegisterDocumentType = m_typeCode;
        showMonths(lines);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The party check is skipped when the code is 0, so plain sales months cost no query. A code
// without a record in PartyMaster gives an empty name as well.
QString rptSalesReg::drillDownLedgerName() const
{
    // The name goes on only while the month analysis shows a party's or a ledger's months.
    const bool party = run::WorkPartyCode != 0 &&
                       RecordExists(QStringLiteral("select partycode from PartyMaster where partycode=") +
                                    QString::number(run::WorkPartyCode));
    return party ? txtdata->Text() : QString();
}
