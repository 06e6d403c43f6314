/*
 * Shows stock and ledger statements in one grid, with the selected option button deciding which
 * view runs. The name boxes open lookups that leave the chosen code in shared run state; Preview
 * checks the period, copies it to run::PeriodFromDate and run::PeriodToDate, and calls one view
 * method. The ledger views fill the work table tmpcommenLEDGER, copy it into the grid while
 * totalling, work out the closing balance, offer a print and empty the table again. Enter on a row
 * opens its source document or a further window with a narrower view. Since windows share the
 * period and codes, these must be set before another window is opened.
 */
#include "accounts/frminventryitem.h"
#include "accounts/frminventryitem_texts.h"

#include "accounts/ledgerbalance.h"
#include "accounts/ledgerview.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "platform/system/system.h"
#include "state/runstate.h"

#include <QMetaObject>

namespace {

// Fixed for the whole screen, although the ledger rows fill only columns 0 to 8.
constexpr int GridColumns = 20;
constexpr int ProgressTop = 900;   // the bar moves only below this

// The name must stay in position 0 and the code in position 1, where txtdata_KeyPress reads them.
// The join leaves out a party whose groupcode matches no group.
const char *const PartyLookupSql =
    "select partyName,Partycode,city,partytype,groupname from PartyMaster,groupmaster "
    "where PartyMaster.groupcode=groupmaster.groupcode ";
const char *const GroupLookupSql = "SELECT GroupName,GroupCode from GroupMaster ";

using stocktext::dmy;

constexpr std::uint32_t TipBack = 0x80000018u;   // the system colour of tooltip backgrounds
constexpr std::uint32_t CellBack = 0xFFFFC0u;

data::Connection &company() { return run::CompanyConnection(); }

} // namespace

frminventryitem::frminventryitem() : forms::Form(QStringLiteral("frminventryitem")) { setMdiChild(true); }

// Positions are in design units inside the parent frame. Handlers are attached before the first
// option is chosen at the end, so the choice finds them in place.
void frminventryitem::CreateControls()
{
    setCaption(QStringLiteral("Stock Statement"));
    setDesignSize(15200, 10400);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(60, 0, 15060, 10300);

    make(FRAMHEDER, QStringLiteral("FRAMHEDER"), Frame2);
    FRAMHEDER->Move(120, 120, 14820, 1900);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left, double width) {
        make(slot, QString::fromLatin1(name), FRAMHEDER);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 240, width, 300);
    };
    option(optsummary, "optsummary", "Summary", 120, 1500);
    option(optgroup, "optgroup", "Item Group Sammary", 1700, 2300);
    option(optitemdtl, "optitemdtl", "Item Movement", 4100, 1900);
    option(optparty, "optparty", "Vender Wise", 6100, 1800);
    option(optissutoproduction, "optissutoproduction", "Purchase vs Issue", 8000, 2200);
    option(optparydtl, "optparydtl", "Ledger Detail", 10300, 1900);
    option(optledgergroup, "optledgergroup", "ledger Group", 12300, 1900);
    make(optsummaryall, QStringLiteral("optsummaryall"), FRAMHEDER);
    optsummaryall->setCaption(QStringLiteral("OUTSTANDING"));
    optsummaryall->Move(120, 600, 2100, 300);
    optsummaryall->setValue(forms::vbChecked);

    make(Frame4, QStringLiteral("Frame4"), FRAMHEDER);
    Frame4->Move(120, 960, 6600, 840);
    make(Label1, QStringLiteral("Label1"), Frame4);
    Label1->setCaption(QStringLiteral("From Date"));
    Label1->Move(120, 360, 900, 285);
    make(dtfrom, QStringLiteral("dtfrom"), Frame4);
    dtfrom->Move(1040, 300, 1600, 360);
    make(Label2, QStringLiteral("Label2"), Frame4);
    Label2->setCaption(QStringLiteral("To Date"));
    Label2->Move(2760, 360, 800, 285);
    make(dtto, QStringLiteral("dtto"), Frame4);
    dtto->Move(3560, 300, 1600, 360);
    make(cmdShow, QStringLiteral("cmdShow"), Frame4);
    cmdShow->setCaption(QStringLiteral("&Preview"));
    cmdShow->Move(5280, 240, 1200, 480);
    cmdShow->Click = [this] { cmdShow_Click(); };

    make(framData, QStringLiteral("framData"), FRAMHEDER);
    framData->Move(6840, 960, 4200, 840);
    make(Label3, QStringLiteral("Label3"), framData);
    Label3->setCaption(QStringLiteral("Item Name"));
    Label3->Move(120, 120, 3900, 285);
    make(txtdata, QStringLiteral("txtdata"), framData);
    txtdata->Move(120, 420, 3960, 330);
    txtdata->KeyPress = [this](int &k) { txtdata_KeyPress(k); };

    make(Frame1, QStringLiteral("Frame1"), FRAMHEDER);
    Frame1->Move(11160, 960, 3540, 840);
    Frame1->setVisible(false);
    make(Label5, QStringLiteral("Label5"), Frame1);
    Label5->setCaption(QStringLiteral("Item Name"));
    Label5->Move(120, 120, 3300, 285);
    make(txtProductmaster, QStringLiteral("txtProductmaster"), Frame1);
    txtProductmaster->Move(120, 420, 3300, 330);
    make(TXTPRODUCTDESC, QStringLiteral("TXTPRODUCTDESC"), Frame1);
    TXTPRODUCTDESC->Move(120, 420, 3300, 330);
    // Lies exactly over txtProductmaster and stays hidden; it carries the description of the item
    // picked in the lookup or in a drill-down.
    TXTPRODUCTDESC->setVisible(false);

    make(fraqty, QStringLiteral("fraqty"), Frame2);
    fraqty->Move(120, 2100, 6000, 1300);
    auto box = [this](forms::TextBox *&slot, const char *name, forms::Label *&label, const char *labelName,
                      const char *caption, forms::Frame *frame, double left, double top) {
        make(label, QString::fromLatin1(labelName), frame);
        label->setCaption(QString::fromLatin1(caption));
        label->Move(left, top, 1400, 285);
        make(slot, QString::fromLatin1(name), frame);
        slot->Move(left, top + 300, 1400, 330);
        // These boxes show results of a view, so typing into them is blocked.
        slot->setLocked(true);
    };
    box(txtoping, "txtoping", Label9, "Label9", "Opening Qty", fraqty, 120, 240);
    box(txtrec, "txtrec", Label7, "Label7", "Rec.Qty", fraqty, 1560, 240);
    box(txtiss, "txtiss", Label6, "Label6", "Iss.Qty", fraqty, 3000, 240);
    box(txtcloqty, "txtcloqty", Label4, "Label4", "Balance Qty", fraqty, 4440, 240);

    make(fravalue, QStringLiteral("fravalue"), Frame2);
    fravalue->Move(6240, 2100, 6000, 1300);
    auto label = [this](forms::Label *&slot, const char *name, const char *caption, double left, double top) {
        make(slot, QString::fromLatin1(name), fravalue);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, top, 1500, 285);
    };
    label(Label10, "Label10", "Debit", 1800, 60);
    label(Label11, "Label11", "Credit", 3600, 60);
    label(Label8, "Label8", "Opening Bal", 120, 460);
    label(Label13, "Label13", "Current Total", 120, 820);
    label(Label12, "Label12", "Closing Bal.", 120, 1180);
    auto value = [this](forms::TextBox *&slot, const char *name, double left, double top) {
        make(slot, QString::fromLatin1(name), fravalue);
        slot->Move(left, top, 1700, 330);
        // Locked for the same reason. The code also reads some of these texts back to compute the
        // closing, so typed changes would alter a balance.
        slot->setLocked(true);
    };
    value(txtdroping, "txtdroping", 1800, 420);
    value(txtcroping, "txtcroping", 3600, 420);
    value(txtrecvalue, "txtrecvalue", 1800, 780);
    value(txtissuvalue, "txtissuvalue", 3600, 780);
    value(txtdrclosing, "txtdrclosing", 1800, 1140);
    value(txtbalvalue, "txtbalvalue", 3600, 1140);
    // The closing row starts at 1140 and is 330 high, so it ends at 1470 and would be cut off by
    // the 1300 set above. At 1600 the frame ends at 3700, still clear of the grid that begins at
    // 3780.
    fravalue->setHeight(1600);

    make(Command2, QStringLiteral("Command2"), Frame2);
    Command2->setCaption(QStringLiteral("&Refresh"));
    Command2->Move(12480, 2400, 1400, 480);
    Command2->Click = [this] { Command2_Click(); };

    make(fa, QStringLiteral("fa"), Frame2);
    fa->Move(120, 3780, 14820, 6400);
    fa->setCols(GridColumns);
    fa->setRows(1);
    // Row 0 holds the captions; the drill-down refuses rows below FixedRows, so Enter on the
    // heading opens nothing.
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDNone);
    fa->setSelectionMode(grid::flexSelectionByRow);
    // Every key of the grid goes to the drill-down and no further; a double click is an Enter.
    fa->KeyPress = [this](int &k) {
        StockGridDrillDown(fa->Row(), 1, k);
        k = 0;
    };
    fa->DblClick = [this] {
        StockGridDrillDown(fa->Row(), 1, forms::vbKeyReturn);
        // Fits the columns again after the drill-down, as the Preview button does after a view.
        fa->AutoSize(0, 17);
    };
    fa->AfterRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol) {
        gridCellMoved(oldRow, oldCol, newRow, newCol);
    };

    make(ProgressBar1, QStringLiteral("ProgressBar1"), Frame2);
    ProgressBar1->Move(3000, 6000, 9000, 360);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(9000);
    ProgressBar1->setVisible(false);

    // Each button is captured by value, so its handler keeps its own button after the loop has
    // moved on.
    for (forms::OptionButton *o : {optsummary, optgroup, optitemdtl, optparty, optissutoproduction, optparydtl,
                                   optledgergroup})
        o->Click = [this, o] { chooseOption(o); };
    txtProductmaster->KeyPress = [this](int &k) { txtProductmaster_KeyPress(k); };
    // Escape closes the screen from these; "Purchase vs Issue" and "ledger Group" let it pass.
    for (forms::Control *c : std::initializer_list<forms::Control *>{cmdShow, optsummary, optgroup, optitemdtl, optparty,
                                                                      optparydtl})
        c->KeyPress = [this](int &k) {
            if (k == forms::vbKeyEscape)
                Unload();
        };
    for (forms::TextBox *t : {txtdata, txtProductmaster}) {
        // White on black marks the name box that has the focus; leaving it sets black text on its
        // resting colour.
        t->GotFocus = [t] {
            t->setForeColor(0xFFFFFF);
            t->setBackColor(0);
        };
        t->LostFocus = [t] {
            t->setForeColor(0);
            t->setBackColor(0xC0DCE3);
        };
    }
    // Ledger Detail is the starting view. It comes last because choosing an option uses the
    // labels, frames and date pickers made above.
    optparydtl->setValue(true);
}

// Without a handed-on code the screen starts on the current month. Either way the pickers' dates
// are written back to run state, so the shared period agrees with what is shown. A caller that
// wants its own period must set WorkItemCode and both dates before loading.
void frminventryitem::Form_Load()
{
    PrepareForm(*this);
    Label3->setCaption(QStringLiteral("LEDGER Name"));
    // A code handed on by another statement or view opens over that statement's period.
    if (run::WorkItemCode != 0) {
        dtfrom->setValue(rt::Variant(run::PeriodFromDate));
        dtto->setValue(rt::Variant(run::PeriodToDate));
    } else {
        dtfrom->setValue(rt::Variant(run::MonthStartDate));
        dtto->setValue(rt::Variant(run::MonthEndDate));
    }
    run::PeriodFromDate = dtfrom->date();
    run::PeriodToDate = dtto->date();
    // Leaves the print question on: both ledger views ask about a preview only while this flag is
    // set.
    run::ItemDetailMode = true;
    fa->setCols(GridColumns);
}

void frminventryitem::Form_Resize() { ResizeFormControls(*this); }

// Adapts labels, frames and dates to the chosen view. It does not run the view, so the grid keeps
// its old rows until Preview is pressed.
void frminventryitem::chooseOption(forms::OptionButton *option)
{
    // A button that is being switched off has nothing to set up; only the one now on may change
    // the screen.
    if (!option->Value())
        return;
    // The old name came from a different lookup, for example a party, and would mean nothing as an
    // item or group. Code that opens a view must therefore fill this box after choosing the
    // option.
    txtdata->setText(QString());
    const bool ledger = option == optparydtl || option == optledgergroup;
    if (option == optparydtl) {
        Label3->setCaption(QStringLiteral("LEDGER Name"));
        Label5->setCaption(QStringLiteral("LEDGER Name"));
    } else if (option == optledgergroup) {
        Label3->setCaption(QStringLiteral("LEDGER Group Name"));
        Label5->setCaption(QStringLiteral("LEDGER Group Name"));
    } else if (option == optgroup) {
        Label3->setCaption(QStringLiteral("Group Name"));
    } else if (option == optitemdtl) {
        Label3->setCaption(QStringLiteral("Item Name"));
        run::ItemDetailMode = true;
    } else if (option == optparty) {
        Label3->setCaption(QStringLiteral("Party Name"));
        Label5->setCaption(QStringLiteral("Item.Name"));
    } else if (option == optissutoproduction) {
        Label3->setCaption(QStringLiteral("ITEM NAME"));
        Label5->setCaption(QStringLiteral("Emp.Name"));
    }
    // Summary covers all items, so it needs no name.
    framData->setVisible(option != optsummary);
    if (ledger)
        framData->setEnabled(true);
    // Only these two views narrow by a second name: an item for Vender Wise, an employee for
    // Purchase vs Issue.
    Frame1->setVisible(option == optparty || option == optissutoproduction);
    // The ledger views count money, not pieces, so the quantity boxes go away.
    fraqty->setVisible(!ledger);
    fravalue->setVisible(true);
    // Purchase vs Issue always starts on the current month and Vender Wise on the whole year. The
    // others keep the dates already picked, unless the From date lies before the year.
    if (option == optissutoproduction) {
        dtfrom->setValue(rt::Variant(run::MonthStartDate));
        dtto->setValue(rt::Variant(run::MonthEndDate));
    } else {
        checkdateyeare();
        if (option == optparty) {
            dtfrom->setValue(rt::Variant(run::YearStartDate));
            dtto->setValue(rt::Variant(run::YearEndDate));
        }
    }
}

// Only the From date is tested, but both dates are replaced. With a year starting 1 April, a From
// date of 15 March sends both pickers to the current month, while 1 April itself is kept.
void frminventryitem::checkdateyeare()
{
    if (dtfrom->date() < run::YearStartDate) {
        dtfrom->setValue(rt::Variant(run::MonthStartDate));
        dtto->setValue(rt::Variant(run::MonthEndDate));
    }
}

// One lookup of the name boxes; false when the user chose nothing.
bool frminventryitem::lookup(const char *sql, const std::vector<std::pair<const char *, int>> &columns)
{
    std::vector<HelpColumn> help;
    for (const auto &c : columns)
        help.push_back({QString::fromLatin1(c.first), double(c.second)});
    FrmFindWindow().ShowHelp(QString::fromLatin1(sql), help);
    return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty();
}

// Any key but Escape opens the lookup that fits the chosen option. The option decides what
// run::WorkItemCode then holds: a party, product or group code. A cancelled lookup leaves the name
// and the code as they were.
void frminventryitem::txtdata_KeyPress(int &keyAscii)
{
    if (keyAscii == forms::vbKeyEscape) {
        Unload();
        // Return at once, since the screen is closing and its controls should not be used further.
        return;
    }
    try {
        RememberKeyChar(std::int16_t(keyAscii));
        const auto chosen = [](int i) { return rt::Trim(run::HelpResult.value(i)); };
        const std::vector<std::pair<const char *, int>> partyColumns = {
            {"Party Name", 5000}, {"Party Code", 0}, {"City", 2000}, {"Group", 0}, {"Group", 5000}};
        const std::vector<std::pair<const char *, int>> groupColumns = {{"Group Name", 5000}, {" Code", 1000}};
        const auto party = [&] {
            // Swallows the key, so the typed character does not end up in front of or behind the
            // chosen name.
            keyAscii = 0;
            if (lookup(PartyLookupSql, partyColumns)) {
                txtdata->setText(chosen(0));
                run::WorkItemCode = int(rt::Val(chosen(1)));
                // The second name belonged to the earlier choice, so a new party starts without it
                // and shows all its items.
                txtProductmaster->setText(QString());
            }
        };
        const auto group = [&] {
            keyAscii = 0;
            if (lookup(GroupLookupSql, groupColumns)) {
                txtdata->setText(chosen(0));
                run::WorkItemCode = int(rt::Val(chosen(1)));
                txtProductmaster->setText(QString());
            }
        };
        if (optparty->Value())
            party();
        if (optitemdtl->Value()) {
            keyAscii = 0;
            if (lookup("SELECT p.PartNo,p.ProductCode,p.Description,u.unitname,p.rate,p.producttype1,clstock from "
                       "productmaster p,unitmaster u where p.unitcode=u.unitcode  ",
                       {{"Part Number", 5000}, {"prodcd", 0}, {"Description", 5000}, {"UnitName", 2000}, {"Rate", 1000},
                        {"Group Type", 1000}, {"stock", 1000}})) {
                txtdata->setText(chosen(0));
                run::WorkItemCode = int(rt::Val(chosen(1)));
                // The part number goes in the visible box and the description in the hidden one,
                // the same pair that a drill-down fills.
                TXTPRODUCTDESC->setText(chosen(2));
            }
        }
        // Runs for whichever option is on, so the second name is cleared even when the lookup was
        // cancelled.
        txtProductmaster->setText(QString());
        if (optissutoproduction->Value()) {
            keyAscii = 0;
            if (lookup("SELECT p.PartNo,p.ProductCode,p.Description,u.unitname,p.rate,p.producttype1 from "
                       "productmaster p,unitmaster u where p.unitcode=u.unitcode  ",
                       {{"Part Number", 5000}, {"prodcd", 0}, {"Description", 5000}, {"UnitName", 2000}, {"Rate", 1000},
                        {"Group Type", 1000}})) {
                txtdata->setText(chosen(0));
                run::WorkItemCode = int(rt::Val(chosen(1)));
            }
        }
        if (optparydtl->Value())
            party();
        if (optgroup->Value())
            group();
        if (optledgergroup->Value())
            group();
        // Moves on to Preview as the next step, but only when the button can take the focus.
        if (cmdShow->isVisible() && cmdShow->isEnabled())
            cmdShow->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The second name is an employee for Purchase vs Issue and an item otherwise. Each kind has its
// own run-state field, PickedEmployeeNo or PickedItemCode, so one does not overwrite the other.
void frminventryitem::txtProductmaster_KeyPress(int &keyAscii)
{
    if (keyAscii == forms::vbKeyEscape) {
        Unload();
        return;
    }
    try {
        RememberKeyChar(std::int16_t(keyAscii));
        keyAscii = 0;
        const auto chosen = [](int i) { return rt::Trim(run::HelpResult.value(i)); };
        if (optissutoproduction->Value()) {
            if (lookup("select EmpName,EmpName,EmpNo from PAYROLLEmpMast",
                       {{"EmpName", 5000}, {"EmpName", 6000}, {"0", 1000}, {"productcode", 1000}})) {
                // The select returns the employee's name twice, so position 1 is still the name
                // and position 2 the number.
                txtProductmaster->setText(chosen(1));
                run::PickedEmployeeNo = int(rt::Val(chosen(2)));
            }
        } else if (lookup("select p.partno,p.Description,p.productcode,p.UnitCode from productmaster p",
                          {{"Part No", 5000}, {"Description", 6000}, {"Unit", 1000}, {"productcode", 1000}})) {
            // The box shows the description, not the part number; the product code is read from
            // position 2.
            txtProductmaster->setText(chosen(1));
            run::PickedItemCode = int(rt::Val(chosen(2)));
        }
        if (cmdShow->isVisible() && cmdShow->isEnabled())
            cmdShow->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// A key that reaches the screen itself goes to the name box when it can take it.
void frminventryitem::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    if (txtdata->isVisible() && txtdata->isEnabled())
        txtdata->SetFocus();
}

// Puts the boxes back to a known state before a view runs. Only the debit opening box is left
// showing; the ledger views decide again which side to show.
void frminventryitem::CLIEARTEXT()
{
    for (forms::TextBox *b : {txtoping, txtrec, txtiss, txtcloqty, txtrecvalue, txtissuvalue, txtbalvalue, txtcroping,
                              txtdroping})
        b->setText(QStringLiteral("0"));
    forms::setMousePointer(forms::vbDefault);
    txtcroping->setVisible(false);
    txtdroping->setVisible(true);
    Label8->setVisible(true);
}

// Runs the chosen view from a clean start: totals to zero, period checked and shared, boxes reset.
// The options are tested in turn and the first one that is on wins, so one press runs at most one
// view.
void frminventryitem::cmdShow_Click()
{
    try {
        PendingRowCount = ReceivedTotal = IssuedTotal = 0;
        // Equal dates pass, giving a one-day statement. A From date after the To date stops here,
        // before the shared period is touched.
        if (dtfrom->date() > dtto->date()) {
            forms::MsgBox(QStringLiteral(" To Date Not Less Than From Date."), forms::vbInformation);
            dtto->SetFocus();
            return;
        }
        // The period goes into run state before the view starts, because the ledger of all bills
        // and the printed heading read it from there.
        run::PeriodFromDate = dtfrom->date();
        run::PeriodToDate = dtto->date();
        ProgressBar1->setValue(0);
        ProgressBar1->setVisible(true);
        CLIEARTEXT();
        if (optitemdtl->Value())
            itemdtl();
        else if (optparty->Value())
            partyitem();
        else if (optparydtl->Value())
            ledgerdtl();
        else if (optissutoproduction->Value())
            issuetoproduction();
        else if (optsummary->Value() || optgroup->Value())
            summery();
        else if (optledgergroup->Value())
            ledgerdtlgroup();
        fa->AutoSize(0, 17);
        ProgressBar1->setVisible(false);
        forms::setMousePointer(forms::vbDefault);
    } catch (const rt::Error &e) {
        // This error number gets its own message about related records; other errors are shown as
        // they come.
        if (e.number() == -2147217900)
            forms::MsgBox(QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."),
                          forms::vbInformation);
        else
            ShowErrorMessage(e);
    }
}

// Empties the work tables only. The grid, the boxes and the saved accounts are not touched, and
// answering No leaves before anything is changed.
void frminventryitem::Command2_Click()
{
    try {
        if (forms::MsgBox(QStringLiteral("refresh data?"), forms::vbYesNo) != forms::vbYes)
            return;
        for (int i = 0; i < 7; ++i)
            ClearReportFormulas();
        // This desk's work tables; a run stopped half-way leaves its rows here.
        for (const char *table : {"tmpcommen", "tmpcommenITEMDTL", "tmpcommenVENDER", "tmpcommenLEDGER",
                                  "tmpcommenSUMMERY", "tmpcommenGROUP", "tmpcommenOUTIN"})
            company().execute(QStringLiteral("delete from ") + QLatin1String(table));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Handles the grid's keys: Enter drills down, Escape closes the screen, A and D sort up and down.
// The row is read from the grid itself, so the arguments for row and column have no effect.
void frminventryitem::StockGridDrillDown(int row, int col, int keyCode)
{
    (void)row;
    (void)col;
    switch (keyCode) {
    case forms::vbKeyReturn: {
        const int r = fa->Row();
        // Guards against the heading and against a grid without data rows.
        if (r < fa->FixedRows() || r >= fa->Rows())
            return;
        try {
            // Columns 7 and 8 hold the kind and number of the source document; the ledger views
            // hide them but still fill them. A row with either one empty, such as a total, opens
            // no document.
            const QString kind = rt::Trim(fa->TextMatrix(r, 7)), number = rt::Trim(fa->TextMatrix(r, 8));
            if (!kind.isEmpty() && !number.isEmpty())
                OpenSourceDocument(kind, number);
            // These two columns mean part number and description only in the stock views; in the
            // ledger views they hold other text, which the branches for those views do not use.
            const QString partNo = rt::Trim(fa->TextMatrix(r, 0)), description = rt::Trim(fa->TextMatrix(r, 1));
            // Kept as a function so that the database is asked only by the branches that need a
            // code. If several products match both texts, the lowest rowid wins.
            const auto itemCode = [&] {
                return int(GetNumberValue(QStringLiteral("select productcode from ProductMaster where PartNo=? and "
                                                         "Description=? order by rowid limit 1"),
                                          QStringLiteral("productcode"), {partNo, description}));
            };
            // A new window of this screen for the narrower view, over this window's period: set
            // before it loads and again after, so its pickers show the period it runs.
            const auto open = [this](forms::OptionButton *frminventryitem::*option) {
                // Form_Load of the new window takes these dates when WorkItemCode is set, so they
                // must be in place before the window is made.
                run::PeriodFromDate = dtfrom->date();
                run::PeriodToDate = dtto->date();
                frminventryitem *other = forms::New<frminventryitem>();
                ShowInMainWindow(*other);
                (other->*option)->setValue(true);
                // Set after the option, because choosing one can move the pickers, as Vender Wise
                // does to the whole year.
                other->dtfrom->setValue(rt::Variant(dtfrom->date()));
                other->dtto->setValue(rt::Variant(dtto->date()));
                run::PeriodFromDate = other->dtfrom->date();
                run::PeriodToDate = other->dtto->date();
                // The caller fills in the names after this, since choosing the option clears the
                // main name box, and then runs the view itself.
                return other;
            };
            // Rows are items in Summary, and also in the group view once a group is named, so both
            // lead to one item's movement. With no group named, the group view's rows are groups
            // and the later branch opens the group instead.
            if (optsummary->Value() || (optgroup->Value() && !txtdata->Text().isEmpty())) {
                run::WorkItemCode = itemCode();
                TXTPRODUCTDESC->setText(description);
                frminventryitem *other = open(&frminventryitem::optitemdtl);
                other->txtdata->setText(partNo);
                other->TXTPRODUCTDESC->setText(description);
                other->itemdtl();
            } else if (optparty->Value() && txtProductmaster->Text().isEmpty()) {
                run::PickedItemCode = itemCode();
                const QString party = txtdata->Text();
                frminventryitem *other = open(&frminventryitem::optparty);
                other->txtProductmaster->setText(description);
                other->txtdata->setText(party);
                other->partyitem();
            } else if (optgroup->Value()) {
                frminventryitem *other = open(&frminventryitem::optgroup);
                other->txtdata->setText(description);
                other->summery();
            } else if (optledgergroup->Value() && isScreenRegistered(QStringLiteral("rptSalesReg"))) {
                // In the ledger group view, column 2 is the particulars column and holds the
                // ledger's name.
                const QString ledgerName = rt::Trim(fa->TextMatrix(r, 2));
                forms::Form *reg = openScreen(QStringLiteral("rptSalesReg"));
                if (!reg)
                    return;
                ShowInMainWindow(*reg);
                // The other screen's controls are found by object name, and one that is not found
                // is passed over. Renaming them there would silently drop the date, option or name
                // set here.
                if (auto *from = reg->findChild<forms::DTPicker *>(QStringLiteral("dtpfrom")))
                    from->setValue(rt::Variant(run::PeriodFromDate));
                if (auto *to = reg->findChild<forms::DTPicker *>(QStringLiteral("dtpto")))
                    to->setValue(rt::Variant(run::PeriodToDate));
                if (auto *cust = reg->findChild<forms::OptionButton *>(QStringLiteral("OptCust")))
                    cust->setValue(true);
                if (auto *name = reg->findChild<forms::TextBox *>(QStringLiteral("txtdata")))
                    name->setText(ledgerName);
                // The party code must be in run state before the grid of the other screen is
                // filled.
                run::WorkPartyCode = int(GetNumberValue(
                    QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid limit 1"),
                    QStringLiteral("partycode"), {ledgerName}));
                // Called by name through Qt's meta-object system, so that method has to stay
                // invokable under this name. The direct connection runs it now, after the dates,
                // name and code are set.
                QMetaObject::invokeMethod(reg, "fillGridmonth", Qt::DirectConnection);
            }
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
        return;
    }
    case forms::vbKeyEscape:
        Unload();
        return;
    case 'A':
    case 'a':
    case 'D':
    case 'd': {
        const bool down = keyCode == 'D' || keyCode == 'd';
        // Narrows the selection to the current column, so the sort uses that column alone as its
        // key.
        fa->setColSel(fa->Col());
        fa->Sort(down ? grid::flexSortGenericDescending : grid::flexSortGenericAscending);
        return;
    }
    default:
        return;
    }
}

// The cell left behind takes the tooltip background, the cell entered the marking colour.
void frminventryitem::gridCellMoved(int oldRow, int oldCol, int newRow, int newCol)
{
    if (oldRow != 0) {
        if (oldRow < fa->Rows() && oldCol < fa->Cols())
            fa->setCellBackColor(oldRow, oldCol, TipBack);
        if (newRow < fa->Rows() && newCol < fa->Cols())
            fa->setCellBackColor(newRow, newCol, CellBack);
    }
    fa->setSelectionMode(grid::flexSelectionByRow);
    fa->setRedraw(true);
    ProgressBar1->setVisible(false);
}

// Adds a step only while the bar is below 900, so long ledgers cannot push it far. Starting at 1,
// one step of 50 gives 51, and rows of 25 bring it to 876 after 33 rows and 901 after 34; later
// rows add nothing.
void frminventryitem::progress(int step)
{
    if (ProgressBar1->Value() < ProgressTop)
        ProgressBar1->setValue(ProgressBar1->Value() + step);
}

// Common start of the ledger views. Must be paired with endView, and must run before any rows are
// written, as it empties the work table.
void frminventryitem::beginView()
{
    ProgressBar1->setValue(1);
    ProgressBar1->setVisible(true);
    txtcroping->setVisible(true);
    txtdroping->setVisible(true);
    fraqty->setVisible(false);
    // The work table belongs to this connection alone: nothing to wait for, only to empty.
    company().execute(QStringLiteral("delete from tmpcommenLEDGER"));
}

// The grid already holds its own copy of the rows, so the table can be emptied without changing
// what is shown.
void frminventryitem::endView()
{
    company().execute(QStringLiteral("delete from tmpcommenLEDGER"));
    ProgressBar1->setVisible(false);
}

// Appends below the rows already in the grid, so the caller first cuts the grid back to its
// heading. The totals are started again here and are ready when it returns.
void frminventryitem::fillGridFromWorkTable()
{
    ReceivedTotal = IssuedTotal = 0;
    data::Recordset rs(company(), QString::fromLatin1(accounts::LedgerWorkRowsSql), {}, data::CursorType::ForwardOnly);
    // Drawing is held back while rows are added and turned on again after the loop, so the grid is
    // not repainted for each row.
    fa->setRedraw(false);
    for (; !rs.EOF(); rs.MoveNext()) {
        QStringList cells;
        // An empty value still gives an empty cell; leaving it out would shift the later cells to
        // the left and put the document's number in the wrong column. Only column 0 is read as a
        // date.
        for (int i = 0; i < 9; ++i) {
            const rt::Variant v = rs.value(i);
            if (v.isNull() || v.isEmpty())
                cells << QString();
            else if (i == 0)
                cells << dmy(rt::CDate(v));
            else
                cells << rt::Trim(rt::CStr(v));
        }
        fa->AddItem(cells.join(QLatin1Char('\t')));
        // Debit is column 3 and credit column 4. They are added from the database values, not from
        // the cell text, and an empty amount counts as 0.
        ReceivedTotal += rs.value(3).toDoubleOr(0);
        IssuedTotal += rs.value(4).toDoubleOr(0);
        progress(25);
    }
    fa->setRedraw(true);
}

// The closing stands on the side of its sign; the other side's box is emptied and hidden.
void frminventryitem::showClosing(double closing)
{
    // The side is decided after rounding to two decimals: 0.004 rounds to 0.00 and so stands on
    // the credit side, as an exact zero does, while 0.01 is a debit.
    const bool debit = money::halfEven(closing, 2) > 0;
    const QString text = accounts::ledgerAmountText(closing);
    txtdrclosing->setText(debit ? text : QString());
    txtbalvalue->setText(debit ? QString() : text);
    txtdrclosing->setVisible(debit);
    txtbalvalue->setVisible(!debit);
}

// Clears the formulas of an earlier print and waits a second before asking. Returns true only for
// Yes; the statement stays in the grid whichever answer is given.
bool frminventryitem::askPreview()
{
    ClearReportFormulas();
    forms::setMousePointer(forms::vbDefault);
    sys::sleepMs(1000);
    return forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes;
}

// The title and file name are set before the action, which starts the report with whatever
// formulas are set at that moment. The work table must still hold its rows, so this runs before
// endView.
void frminventryitem::runPrint(const QString &windowTitle)
{
    reports::ReportControl &report = *run::MainReportControl;
    report.setWindowTitle(windowTitle);
    report.setReportFileName(run::BasePath + QStringLiteral("\\Reports\\rptinventryitemwiseledger.rpt"));
    report.setAction(1);
}

// Shows one party's ledger when a name is given, or the bills of the current register type when it
// is empty. Rows go through the work table into the grid; the totals, the opening and the closing
// are then worked out from them.
void frminventryitem::ledgerdtl()
{
    beginView();
    txtdroping->setText(QStringLiteral("0"));
    txtcroping->setText(QStringLiteral("0"));
    if (optparydtl->Value()) {
        double opening = 0;
        const QString name = rt::Trim(txtdata->Text());
        if (!name.isEmpty()) {
            // The typed name decides, not the code left by the lookup, so a name put in by another
            // window works too. The lowest rowid wins when names repeat.
            const auto code = std::int32_t(GetNumberValue(
                QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid limit 1"),
                QStringLiteral("partycode"), {name}));
            run::PeriodFromDate = dtfrom->date();
            run::PeriodToDate = dtto->date();
            // Numbering goes on from the last serial and grows by what the writer returns, so rows
            // of a later run do not reuse the numbers.
            RowSerial += accounts::writeLedgerRows(company(), code, run::PeriodFromDate, run::PeriodToDate, RowSerial);
            // Asked for the same party and period as the rows, so that opening plus movements
            // gives the closing.
            opening = accounts::ledgerBalance(company(), code, run::PeriodFromDate, run::PeriodToDate).opening;
        } else {
            // Without a party there is no single balance to carry forward, so the opening stays 0.
            RowSerial += accounts::writeBillRows(company(), run::CompanyCode, run::RegisterDocumentType,
                                                 run::RegisterType == QLatin1String("Purchase"), run::PeriodFromDate,
                                                 run::PeriodToDate, RowSerial);
        }
        progress(50);
        // Leaves only the heading row, which clears the previous view's rows.
        fa->setRows(1);
        fa->setCols(GridColumns);
        // Columns 6 to 9 are hidden but not removed, because the drill-down reads the document's
        // kind and number from 7 and 8. The others are shown again in case the group view hid
        // column 0.
        for (int c = 0; c < GridColumns; ++c)
            fa->setColHidden(c, c >= 6 && c <= 9);
        const double widths[] = {1200, 3400, 3600, 1500, 1500};
        for (int c = 0; c < 5; ++c)
            fa->setColWidth(c, widths[c]);
        const char *const captions[] = {"Date", "Type & billno", "particulars", "Debit", "Credit", ""};
        for (int c = 0; c < 6; ++c)
            fa->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
        fillGridFromWorkTable();

        txtrecvalue->setText(accounts::ledgerAmountText(ReceivedTotal));
        txtissuvalue->setText(accounts::ledgerAmountText(IssuedTotal));
        // The opening stands on the side of its sign; a zero opening reads as a credit 0.
        const bool debitOpening = money::halfEven(opening, 2) > 0;
        const QString openingText = accounts::ledgerAmountText(opening);
        txtdroping->setText(debitOpening ? openingText : QString());
        txtcroping->setText(debitOpening ? QString() : openingText);
        txtdroping->setVisible(debitOpening);
        txtcroping->setVisible(!debitOpening);
        // The box holds the amount without telling its side, so the sign is put back here: a
        // credit opening counts as negative.
        const double signedOpening = debitOpening ? rt::Val(openingText) : -rt::Val(openingText);
        // Worked from the shown texts, so the closing agrees with the boxes. With debits of 1500,
        // credits of 400 and a credit opening of 200 it is 1500 - 200 - 400 = 900, a debit; with a
        // debit opening it would be 1300.
        showClosing(rt::Val(txtrecvalue->Text()) + signedOpening - rt::Val(txtissuvalue->Text()));
        progress(50);

        // The flag is tested first, so with it off neither the wait nor the question happens.
        if (run::ItemDetailMode && askPreview())
            printLedger(QStringLiteral("Ledger Stock Register"), {{2, "issuetoal", txtissuvalue},
                                                                  {3, "rectotal", txtrecvalue},
                                                                  {4, "drop", txtdroping},
                                                                  {5, "crop", txtcroping},
                                                                  {6, "drclos", txtdrclosing},
                                                                  {7, "crclos", txtbalvalue}});
    }
    endView();
    fa->AutoSize(0, 17);
}

// Sets two heading formulas, period and party, at 0 and 1, then the caller's totals at the indexes
// they carry, which must therefore start at 2. The names have to match the formulas inside the
// report file.
void frminventryitem::printLedger(const QString &windowTitle, std::initializer_list<LedgerFormula> totals)
{
    reports::ReportControl &report = *run::MainReportControl;
    // Makes the report read its data afresh instead of reusing rows saved with it.
    report.setDiscardSavedData(true);
    report.setSelectionFormula(QString());
    ClearReportFormulas();
    report.setFormulas(0, QStringLiteral("x='From ") + dmy(dtfrom->date()) + QStringLiteral(" To ") +
                              dmy(run::PeriodToDate) + QStringLiteral("               '"));
    report.setFormulas(1, QStringLiteral("y=' Party Name-   ") + txtdata->Text() + QStringLiteral("        '         "));
    // The box's text goes in without quotes: 150 in the box for issuetoal gives "issuetoal=150 ".
    for (const LedgerFormula &f : totals)
        report.setFormulas(f.index, QString::fromLatin1(f.name) + QLatin1Char('=') + f.box->Text() + QLatin1Char(' '));
    runPrint(windowTitle);
}

// Lists the ledgers of one group with their debit and credit, up to the To date; the From date
// plays no part in the rows. An empty group name writes no rows, so the totals and the closing are
// zero.
void frminventryitem::ledgerdtlgroup()
{
    beginView();
    if (optledgergroup->Value()) {
        txtdroping->setText(QStringLiteral("0"));
        txtcroping->setText(QStringLiteral("0"));
        const QString group = rt::Trim(txtdata->Text());
        if (!group.isEmpty())
            RowSerial += accounts::writeGroupRows(company(), group, dtto->date(), RowSerial);
        progress(50);
        fa->setRows(1);
        fa->setCols(1);
        fa->setCols(GridColumns);
        // Column 0 is hidden as well, since a line here stands for a ledger and not for a dated
        // entry.
        for (int c = 0; c < GridColumns; ++c)
            fa->setColHidden(c, c == 0 || (c >= 6 && c <= 9));
        const double widths[] = {0, 600, 4200, 1500, 1500};
        for (int c = 1; c < 5; ++c)
            fa->setColWidth(c, widths[c]);
        const char *const captions[] = {"", "", "particulars", "Debit", "Credit"};
        for (int c = 0; c < 5; ++c)
            fa->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
        fillGridFromWorkTable();

        txtrecvalue->setText(accounts::ledgerAmountText(ReceivedTotal));
        txtissuvalue->setText(accounts::ledgerAmountText(IssuedTotal));
        // No opening is added, unlike in ledgerdtl. Debits of 300 against credits of 500 give
        // -200, which goes to the credit box.
        showClosing(rt::Val(txtrecvalue->Text()) - rt::Val(txtissuvalue->Text()));
        progress(50);
        // Uses the drill-down's D key to sort the filled grid downwards by its current column; the
        // 4 and 1 are ignored. It follows the totals, which do not depend on row order.
        StockGridDrillDown(4, 1, 'D');

        // The closing also prints when it is a debit.
        if (run::ItemDetailMode && askPreview())
            printLedger(QStringLiteral("Stock Register"), {{3, "issuetoal", txtissuvalue},
                                                           {4, "rectotal", txtrecvalue},
                                                           {5, "CLCENVAT1", txtbalvalue},
                                                           {2, "CLCENVAT", txtdroping},
                                                           {6, "clcess", txtcroping},
                                                           {7, "drclos", txtdrclosing}});
    }
    // Runs after the print, which comes while the work table still holds the group's rows.
    endView();
}
