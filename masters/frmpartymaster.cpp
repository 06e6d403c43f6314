/*
 * Builds the party entry screen and carries one PartyMaster row at a time between its boxes and
 * the database, together with the party's opening balance in opledger. The toolbar methods set
 * AddMode, EditMode and CurrentPartyCode, and savrecord and toolbarDelete rely on these to know
 * which row they touch. fields() is the shared list of columns and boxes: showrecord fills the
 * screen from it, and savrecord writes from it after appending the columns it has to work out.
 * Saving and deleting take the same PartyMaster lock, and both finish with the standard ledgers.
 */
#include "masters/frmpartymaster.h"

#include "state/runstate.h"
#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "masters/inuse.h"
#include "masters/standardledgers.h"
#include "platform/forms/dialogs.h"
#include "platform/data/recordset.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using forms::MsgBox;
using forms::vbInformation;

namespace {

// Used twice during an add: toolbarAdd takes a provisional code for the screen, and savrecord
// takes the final one under the lock.
const QString NextPartyCodeSql = QStringLiteral("select max(partycode) from PartyMaster ");
// The order has to match the select list of partyLookupSql. toolbarEdit reads the party code from
// position 1 of the result, so that column stays in the list although its width is 0.
const std::vector<HelpColumn> PartyLookupColumns = {{QStringLiteral("Party Name"), 5000},
                                                    {QStringLiteral("Party Code"), 0},
                                                    {QStringLiteral("City"), 1500},
                                                    {QStringLiteral("PARTY TYPE"), 1500},
                                                    {QStringLiteral("group name"), 2500}};


} // namespace

// The chosen text itself is stored in partytype, so rewording an entry leaves the rows already
// saved with the old wording.
QStringList PartyTypeList()
{
    return {QStringLiteral("Customer"), QStringLiteral("Supplier"), QStringLiteral("Sub Contractor"),
            QStringLiteral("Other"), QStringLiteral("SalesDuties & Taxes"), QStringLiteral("PurchaseDuties & Taxes")};
}

// ADDCLICK presets "Manufacturer" in the box filled from this list. The box is a pure drop-down,
// so that text has to remain an entry here.
QStringList SupplierTypeList()
{
    return {QStringLiteral("Manufacturer"), QStringLiteral("I or IInd Dealer"), QStringLiteral("Other")};
}

// The text goes into the TAXNAME column as it stands. Keep the spellings, since saved rows hold
// them and are shown by setting the same text in a drop-down list.
QStringList TaxNameList()
{
    return {QStringLiteral("Input VAT @ 12.5%"), QStringLiteral("Input VAT @ 1%"), QStringLiteral("Input VAT @ 4%"),
            QStringLiteral("Input VAT @ 5%"), QStringLiteral("Input VAT @ 8%"), QStringLiteral("Output VAT @ 12.5%"),
            QStringLiteral("Output VAT @ 1%"), QStringLiteral("Output VAT @ 4%"), QStringLiteral("Output VAT @ 5%"),
            QStringLiteral("Output VAT @ 8%"), QStringLiteral("CST @ 2% Against form C"), QStringLiteral("CST @ 1%"),
            QStringLiteral("CST @ 12.5%"), QStringLiteral("CST @ 4%"), QStringLiteral("CST @ 5%"),
            QStringLiteral("Profit and Loss A/c"), QStringLiteral("Excise Duty Payble"),
            QStringLiteral("Edu.Cess Payble"), QStringLiteral("H.Edu.Cess Payble"), QStringLiteral("Excise Duty Rec."),
            QStringLiteral("Edu.Cess Rec."), QStringLiteral("H.Edu.Cess Rec.")};
}

frmpartyMaster::frmpartyMaster() : EntryScreen(QStringLiteral("frmpartyMaster")) {}

void frmpartyMaster::CreateControls()
{
    setCaption(QStringLiteral("Customer master"));
    setDesignSize(12300, 9000);

    makeToolbar(12300, {{0, "ADD"}, {1, "VIEW"}, {2, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}});
    // DELETE needs a loaded party, so it stays off until toolbarEdit has picked one.
    Command1[2]->setEnabled(false);
    make(Command2, QStringLiteral("Command2"), Picture1);
    Command2->setCaption(QStringLiteral("MULTY GROUP"));
    Command2->Move(7400, 60, 2000, 600);
    Command2->Click = [this] { Command2_Click(); };
    make(Command6, QStringLiteral("Command6"), Picture1);
    Command6->setCaption(QStringLiteral("VENDER-ITEM STOCK"));
    Command6->Move(9500, 60, 2400, 600);
    Command6->Click = [this] { Command6_Click(); };

    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("All Party Master/Ledgers Master"), 120, 780, 6000);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(8000, 780, 4000, 330);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 12060, 7740);

    // Left column of the chain.
    const double lLabel = 120, lField = 1700, lWidth = 4100, rLabel = 6000, rField = 7900, rWidth = 3900;
    double top = 240;
    // Captures top by reference, so each call places one caption and box and moves the next row
    // down by the height plus 60. txtName sits at 240, txtAdd at 240 + 315 + 60 = 615, and after
    // that 900-high box txtshortname lands at 1575. The slot is a reference to the member pointer,
    // which lets one lambda create both text and combo boxes.
    auto leftField = [&](auto *&slot, const char *name, const char *label, double height = 315) {
        caption(QString::fromLatin1(label), Frame1, lLabel, top, lField - lLabel - 60);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(lField, top, lWidth, height);
        top += height + 60;
    };
    leftField(txtName, "txtName", "Name");
    leftField(txtAdd, "txtAdd", "Address", 900);
    txtAdd->setMultiLine(true);
    leftField(txtshortname, "txtshortname", "Short Name");
    leftField(txtcity, "txtcity", "City");
    leftField(cmbState, "cmbState", "State");
    leftField(cmbType, "cmbType", "Type");
    leftField(txtgroup, "txtgroup", "GROUP");
    // Makes room for the lookup button on the same row: the box now ends at 1700 + 3200 = 4900,
    // and the button runs from 4960 to 5800, the column's normal right edge.
    txtgroup->setWidth(lWidth - 900);
    make(Command3, QStringLiteral("Command3"), Frame1);
    Command3->setCaption(QStringLiteral("Click"));
    Command3->Move(lField + lWidth - 840, txtgroup->Top(), 840, 315);
    Command3->Click = [this] { Command3_Click(); };
    leftField(txteccno, "txteccno", "ECC No.");
    leftField(txtrange, "txtrange", "Range");
    leftField(txtdivis, "txtdivis", "Division");
    leftField(txtcrdays, "txtcrdays", "Credit Days");
    leftField(txtvcode, "txtvcode", "Party Code");
    leftField(txtcommes, "txtcommes", "Commesionerate");

    // Right column.
    top = 240;
    // Shares top with the left column, hence the reset to 240 before it. The step is fixed at 375,
    // so these rows line up with the left ones only as far as the taller address box.
    auto rightField = [&](auto *&slot, const char *name, const char *label) {
        caption(QString::fromLatin1(label), Frame1, rLabel, top, rField - rLabel - 60);
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(rField, top, rWidth, 315);
        top += 375;
    };
    rightField(txtphno, "txtphno", "Phone No.");
    rightField(txtfaxno, "txtfaxno", "Fax No.");
    rightField(txtcellno, "txtcellno", "Cell No.");
    rightField(txtPinNo, "txtPinNo", "PAN No");
    rightField(txtOpeningBal, "txtOpeningBal", "Opening Bal.");
    txtOpeningBal->setWidth(rWidth - 900);
    make(cmbcrdr, QStringLiteral("cmbcrdr"), Frame1);
    cmbcrdr->Move(rField + rWidth - 840, txtOpeningBal->Top(), 840, 315);
    rightField(txtEmail, "txtEmail", "E-mail Address");
    rightField(txtplano, "txtplano", "PLA/Service Tax");
    rightField(txttdsgroup, "txttdsgroup", "TDS GROUP");
    rightField(txttdsrate, "txttdsrate", "TDS Rate");
    rightField(txtvatno, "txtvatno", "VAT Tin No.");
    rightField(txtcstno, "txtcstno", "CST Tin No.");
    rightField(txtcname, "txtcname", "Contact Person Name");
    rightField(txtnote, "txtnote", "Note");
    rightField(cmbcusttype, "cmbcusttype", "Customer type");

    // Tax fields and tick boxes below both columns.
    top = 5800;
    // The 5800 start clears both columns: the left one uses 240 + 12 x 375 + 960 = 5700 and the
    // right one 240 + 14 x 375 = 5490. Another row in either column means moving this block down.
    caption(QStringLiteral("TAX COLLECTION"), Frame1, lLabel, top, 1500);
    make(cmbvattype, QStringLiteral("cmbvattype"), Frame1);
    cmbvattype->Move(lField, top, 2600, 315);
    caption(QStringLiteral("vat / CST"), Frame1, 4500, top, 900);
    make(cmbvatcst, QStringLiteral("cmbvatcst"), Frame1);
    cmbvatcst->Move(5400, top, 1000, 315);
    caption(QStringLiteral("Tax Rate"), Frame1, 6600, top, 900);
    make(TXTTAXRATE, QStringLiteral("TXTTAXRATE"), Frame1);
    TXTTAXRATE->Move(7500, top, 900, 315);
    TXTTAXRATE->setMaxLength(5);

    top += 420;
    // Each entry holds the address of a member pointer, so the loop below can create the box and
    // store it in the class. Check1 is created here too, which is why its click handler is
    // attached only after the loop.
    const struct { forms::CheckBox **slot; const char *name; const char *caption; } ticks[] = {
        {&chkSerApp, "chkSerApp", "Service Tax Applicable"}, {&chkexapp, "chkexapp", "Excise Applicable"},
        {&chkPOappl, "chkPOappl", "PO Applicable"},          {&chkPOOpen, "chkPOOpen", "PO Open"},
        {&chkCustomer, "chkCustomer", "Customer"},           {&chkSupplier, "chkSupplier", "Supplier"},
        {&chkSubContractor, "chkSubContractor", "Sub Contractor"}, {&chkOther, "chkOther", "Other"},
        {&Check1, "Check1", "Bill wise opening"}};
    double left = lLabel;
    for (const auto &t : ticks) {
        make(*t.slot, QString::fromLatin1(t.name), Frame1);
        (*t.slot)->setCaption(QString::fromLatin1(t.caption));
        (*t.slot)->Move(left, top, 2300, 315);
        // Five boxes fit in a row: left runs 120, 2470, 4820, 7170, 9520, and the next value,
        // 11870, passes 10000 and wraps. The nine boxes therefore fill one row of five and one of
        // four.
        left += 2350;
        if (left > 10000) {
            left = lLabel;
            top += 360;
        }
    }
    Check1->Click = [this] { Check1_Click(); };

    // The bill-wise opening frame, over the right column.
    make(Frame5, QStringLiteral("Frame5"), Frame1);
    Frame5->setCaption(QStringLiteral("Opening Dtl"));
    Frame5->Move(4300, 240, 7600, 4200);
    make(fa, QStringLiteral("fa"), Frame5);
    fa->Move(120, 300, 7360, 3300);
    make(Command4, QStringLiteral("Command4"), Frame5);
    Command4->setCaption(QStringLiteral("Save"));
    Command4->Move(4900, 3700, 1200, 400);
    Command4->Click = [this] { Command4_Click(); };
    make(Command5, QStringLiteral("Command5"), Frame5);
    Command5->setCaption(QStringLiteral("Close"));
    Command5->Move(6200, 3700, 1200, 400);
    Command5->Click = [this] { Command5_Click(); };
    fa->setCols(6);
    fa->setRows(2);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDKbdMouse);
    const struct { const char *heading; double width; } columns[] = {
        {"Ref No & Date", 1455}, {"Inv.No", 1320}, {"cr.Day", 1425}, {"Amount", 1335}, {"Type", 765}, {"", 1080}};
    for (int c = 0; c < 6; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        fa->setColWidth(c, columns[c].width);
    }
    fa->setColEditable(5, false);
    fa->AfterEdit = [this](int r, int c) { fa_AfterEdit(r, c); };
    fa->KeyPressEdit = [this](int r, int c, int &k) { fa_KeyPressEdit(r, c, k); };

    // Fixed lists and presets.
    txtcity->setAutoComplete(true);
    cmbState->setAutoComplete(true);
    cmbType->setStyle(forms::vbComboDropdownList);
    for (const QString &s : SupplierTypeList())
        cmbType->AddItem(s);
    for (const QString &s : PartyTypeList())
        cmbcusttype->AddItem(s);
    cmbcusttype->setText(QStringLiteral("Customer"));
    cmbcrdr->AddItem(QStringLiteral("Cr"));
    cmbcrdr->AddItem(QStringLiteral("Dr"));
    cmbcrdr->setText(QStringLiteral("Cr"));
    cmbvatcst->AddItem(QStringLiteral("VAT"));
    cmbvatcst->AddItem(QStringLiteral("CST"));
    cmbvattype->setStyle(forms::vbComboDropdownList);
    for (const QString &s : TaxNameList())
        cmbvattype->AddItem(s);
    txtdivis->setMaxLength(15);
    txtcommes->setMaxLength(15);
    txtcrdays->setMaxLength(5);
    txttdsrate->setMaxLength(5);

    // Tab order: the chain, then the fields outside it.
    int tab = 0;
    // txtnote belongs to the chain but is held back here and numbered straight after it, so Tab
    // reaches it once the other chain fields are done.
    for (forms::Control *c : chainFields())
        if (c != txtnote)
            c->setTabIndex(tab++);
    txtnote->setTabIndex(tab++);
    for (forms::Control *c : std::initializer_list<forms::Control *>{cmbcrdr, cmbvattype, cmbvatcst, TXTTAXRATE})
        c->setTabIndex(tab++);

    attachFieldHandlers();
}

void frmpartyMaster::Form_Load()
{
    try {
        fa->setColComboList(4, QStringLiteral("EI|LI|SupPurchase"));
        Frame5->setVisible(false);
        PrepareForm(*this);
        // Entry stays blocked until toolbarAdd or toolbarEdit enables the frame; enabling a single
        // box inside it is not enough.
        Frame1->setEnabled(false);
        txtcrdays->setEnabled(true);
        // Opened from the list of accounts on a ledger: straight to that ledger.
        if (run::LedgerPickKind == QLatin1String("party") && !run::LedgerPick.isEmpty()) {
            // The picked ledger is handed over in run::LastKeyChar before the VIEW button is run
            // from code, so opening from the list of accounts follows the same path as a click on
            // VIEW.
            run::LastKeyChar = run::LedgerPick;
            Command1_Click(1);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    // A key that reaches the form itself only moves the focus to the first toolbar button; its
    // value is not used. The test covers a key arriving before CreateControls has made the
    // buttons.
    if (Command1[0])
        Command1[0]->SetFocus();
}

void frmpartyMaster::Form_Resize() { ResizeFormControls(*this); }

// ---- Record ---------------------------------------------------------------------------------

bool frmpartyMaster::validate()
{
    // Only the name is checked here. The duplicate query runs just for an add, because an edited
    // party would find its own row. A failing query is reported and counts as a refusal, so no
    // save goes ahead on an unchecked name.
    try {
        const QString typed = rt::Trim(txtName->Text());
        if (typed.isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Customer Name"), txtName);
        // The name as typed and as it would be stored; the database ignores letter case.
        if (AddMode && RecordExists(QStringLiteral("select partycode from PartyMaster where partyname=? or partyname=?"),
                                    {typed, CleanText(typed)}))
            return entry::refuseEntry(QStringLiteral("Duplicate Name! Please Enter Another Name"), txtName);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// A column added here is picked up by both the show and the save. Columns marked shownOnly, and
// the codes shown through a name lookup, get the value to store from savrecord instead. The
// entries refer to live controls, so CreateControls must have run first.
entry::Fields frmpartyMaster::fields() const
{
    using entry::As;
    // Shows a stored code as the name it stands for: a groupcode of 7 appears as the GroupName of
    // the GroupMaster row whose GroupCode is 7.
    const auto name = [](const char *sql, const char *field) {
        return entry::lookup(QString::fromLatin1(sql), QString::fromLatin1(field));
    };
    // Mind the crossed names: cmbcusttype is stored in partytype, while the custtype column holds
    // the Cr or Dr of the opening balance from cmbcrdr. showrecord depends on custtype to restore
    // the sign.
    return {
        {"partytype", cmbcusttype},
        entry::Field::shownOnly("partyname", txtName, As::Trimmed),
        {"Address", txtAdd, As::Text, As::Trimmed},
        entry::Field::shownOnly("shortname", txtshortname),
        entry::Field::shownOnly("city", txtcity),
        {"state", cmbState, As::Trimmed, As::Text},
        {"vcode", txtvcode, As::Trimmed},
        {"panno", txtPinNo, As::Trimmed, As::Text},
        {"eccno", txteccno, As::Trimmed},
        {"vatno", txtvatno, As::Trimmed},
        {"cstno", txtcstno, As::Trimmed},
        {"phno", txtphno, As::Trimmed},
        {"faxno", txtfaxno, As::Trimmed},
        {"CONTACTPERSON", txtcname, As::Trimmed},
        {"Contactno", txtcellno, As::Trimmed},
        {"email", txtEmail, As::Trimmed},
        {"supptype", cmbType},
        {"creditdays", txtcrdays, As::Number},
        {"range", txtrange},
        {"division", txtdivis},
        {"commesionerate", txtcommes},
        {"note", txtnote},
        {"groupcode", txtgroup, name("select GroupName from GroupMaster where GroupCode=?", "GroupName")},
        {"txtplano", txtplano},
        {"ServiceTaxApp", chkSerApp, As::Tick},
        {"tdscode", txttdsgroup, name("select partyname from PartyMaster where partycode=?", "partyname")},
        {"tdsrate", txttdsrate, As::NumberOrZero},
        {"TAXRATE", TXTTAXRATE, As::NumberOrZero},
        {"TAXNAME", cmbvattype, As::Trimmed},
        {"VATCST", cmbvatcst, As::Trimmed},
        {"custtype", cmbcrdr},
        {"poapp", chkPOappl, As::Tick},
        {"poopen", chkPOOpen, As::Tick},
        {"exapp", chkexapp, As::Tick},   // an empty exapp shows unticked; showing writes nothing
        {"usercode", lblusername, name("select UName from UserMaster where UID=?", "UName")},
    };
}

bool frmpartyMaster::savrecord()
{
    bool renamed = false;
    // The callback works on this local copy, and the member changes only after a successful save,
    // so a failed add does not leave a new code in CurrentPartyCode.
    std::int16_t code = CurrentPartyCode;
    const bool saved = writeRecord([&](data::Connection &cn) {
        // One desk at a time adds or changes a party: the duplicate check counts the other's.
        LockNumbering(cn, QStringLiteral("PartyMaster"));
        // Taken afresh under the lock, because the code from toolbarAdd may have been used by
        // another desk since. Codes are 16-bit, so 32767 is the highest that fits.
        if (AddMode)
            code = rt::CInt(rt::Variant(GetNextNumber(NextPartyCodeSql)));
        const QString typed = rt::Trim(txtName->Text());
        const QString name = CleanText(typed);
        // The box holds a name but the row stores a code. Should several groups share the name,
        // the lowest rowid wins; a blank or unknown name finds nothing and is stored as 0.
        const rt::Variant group =
            cn.scalar(QStringLiteral("select GroupCode from GroupMaster where GroupName=? order by rowid"), {txtgroup->Text()});
        // The TDS group is itself a party, so its name is looked up in PartyMaster, with the same
        // rule of first match or 0.
        const rt::Variant tds =
            cn.scalar(QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid"), {txttdsgroup->Text()});
        double opening = NumericValue(txtOpeningBal->Text());
        books::requireAmount(opening, QStringLiteral("Opening Balance"));
        // Credit balances are stored negative and debit ones positive: 500 with Cr becomes -500,
        // 500 with Dr stays 500. showrecord turns the sign back, so the two must change together.
        if (cmbcrdr->Text() == QLatin1String("Cr"))
            opening = -opening;
        // Two tick boxes share the typeSupplier column, and Supplier takes precedence when both
        // are ticked. showrecord compares with these exact texts.
        const QString supplierKind = chkSupplier->Value() == forms::vbChecked ? QStringLiteral("Supplier")
                                     : chkSubContractor->Value() == forms::vbChecked ? QStringLiteral("Subcontractor")
                                                                                       : QString();
        const auto kind = [](forms::CheckBox *box, const QString &ticked) {
            return box->Value() == forms::vbChecked ? ticked : QString();
        };
        entry::Fields row = fields();
        // Adds the columns that are not a plain copy of a box. An empty short name falls back to
        // the typed name and a blank city to the default one. The tax code has no box: an add
        // stores 0, and an edit writes back what showrecord kept in CurrentTaxCode.
        row.insert(row.end(),
                   {{"clientcode", run::CompanyCode},
                    {"partyname", name},
                    {"shortname", txtshortname->Text().isEmpty() ? typed : txtshortname->Text()},
                    {"city", rt::Trim(txtcity->Text()).isEmpty() ? masters::DefaultCity(cn) : txtcity->Text()},
                    {"groupcode", group.isNull() ? 0 : int(group.toDouble())},
                    {"tdscode", tds.isNull() ? 0 : int(tds.toDouble())},
                    {"OpeningBal", opening},
                    {"taxcode", AddMode ? 0 : int(CurrentTaxCode)},
                    {"usercode", run::LoginUserId},
                    {"STOCKREM", QStringLiteral("Y")},
                    {"typecustomer", kind(chkCustomer, QStringLiteral("Customer"))},
                    {"typeSupplier", supplierKind},
                    {"typeother", kind(chkOther, QStringLiteral("Other"))}});
        // An edit of a party deleted meanwhile on another desk fails.
        entry::writeRow(cn, QStringLiteral("PartyMaster"), {QStringLiteral("partycode"), code}, row, AddMode);

        // A name found twice after the write: this party's gets a "." (two desks saving at once).
        const rt::Variant count = cn.scalar(QStringLiteral("select count(*) from PartyMaster where partyname=?"), {name});
        // The count includes the row just written, so 2 means one other party has the name, and
        // "ABC" becomes "ABC.". This also covers an edit that takes over an existing name, which
        // validate does not test.
        if (count.toDouble() == 2) {
            cn.execute(QStringLiteral("update PartyMaster set partyname=? where partycode=?"), {name + QLatin1Char('.'), code});
            renamed = true;
        }

        // The opening-balance row of the year: the first one of the party, whatever its date.
        const rt::Variant openingRow =
            cn.scalar(QStringLiteral("select rowid from opledger where PARTYCODE=? order by rowid"), {code});
        // opvalue repeats OpeningBal with the same sign. The update goes by rowid, so if the party
        // has several rows only the first one changes.
        if (openingRow.isNull())
            cn.execute(QStringLiteral("insert into opledger (PARTYCODE,ENTRYdt,opvalue) values (?,?,?)"),
                       {code, run::YearStartDate, opening});
        else
            cn.execute(QStringLiteral("update opledger set PARTYCODE=?,ENTRYdt=?,opvalue=? where rowid=?"),
                       {code, run::YearStartDate, opening, openingRow});

        SAVEfillaccountgrid();
        return rt::Variant(code);
    });
    if (!saved)
        return false;
    CurrentPartyCode = code;
    // Shown after writeRecord has returned, so the database work does not wait for someone to
    // close the box.
    if (renamed)
        MsgBox(QStringLiteral("Duplicate Name! Please Enter Another Name"), vbInformation);
    return true;
}

// Fills no grid, whatever the name says. It runs at the end of both a save and a delete, so a
// standard ledger that was just renamed or removed is put back.
void frmpartyMaster::SAVEfillaccountgrid() { masters::EnsureStandardLedgers(run::CompanyConnection(), run::CompanyCode); }

void frmpartyMaster::showrecord(const QString &query, const data::Params &params)
{
    try {
        readRecord(query, params, [this](const entry::Record &r) {
            // Fills the boxes listed in fields(); the opening balance, the four party kinds and
            // the tax code need the conversions that follow.
            entry::showRecord(r, fields());
            const rt::Variant stored = r[QStringLiteral("OpeningBal")];
            const double opening = stored.isNull() ? 0 : stored.toDouble();
            // Undoes the sign rule of savrecord: -500 stored with Cr is shown as 500. A null
            // balance gives an empty box, which keeps it apart from a real 0.
            txtOpeningBal->setText(stored.isNull() ? QString()
                                                   : rt::CStr(r[QStringLiteral("custtype")].toStringOr() == QLatin1String("Cr")
                                                                  ? -opening
                                                                  : opening));
            const auto tick = [](forms::CheckBox *c, bool on) { c->setValue(on ? forms::vbChecked : forms::vbUnchecked); };
            tick(chkCustomer, r[QStringLiteral("typecustomer")].toStringOr() == QLatin1String("Customer"));
            tick(chkSupplier, r[QStringLiteral("typeSupplier")].toStringOr() == QLatin1String("Supplier"));
            tick(chkSubContractor, r[QStringLiteral("typeSupplier")].toStringOr() == QLatin1String("Subcontractor"));
            tick(chkOther, r[QStringLiteral("typeother")].toStringOr() == QLatin1String("Other"));
            const rt::Variant tax = r[QStringLiteral("taxcode")];
            // Kept only so that the next save of this party can write the same tax code back.
            CurrentTaxCode = tax.isNull() ? 0 : std::int16_t(tax.toDouble());
        });
    } catch (const rt::Error &e) {
        // a failing query changes nothing
        rt::logSwallowed("frmPartyMaster::showrecord", e);
    }
}

void frmpartyMaster::enbleText(bool flagOn)
{
    // Covers just these controls; the other fields of the frame follow the enabled state of Frame1
    // alone.
    for (forms::Control *c : std::initializer_list<forms::Control *>{
             txtName, txtshortname, txtAdd, txteccno, txtvcode, txtvatno, txtcellno, txtcname, txtcrdays, txtcstno,
             txtEmail, txtfaxno, txtphno, chkPOappl, chkPOOpen})
        c->setEnabled(flagOn);
}

// ---- Modes and toolbar ----------------------------------------------------------------------

void frmpartyMaster::ADDCLICK()
{
    try {
        cmbType->setText(QStringLiteral("Manufacturer"));
        EntryScreen::ADDCLICK();
        // The lists keep what is typed in the two boxes.
        for (auto [box, column] : {std::pair{txtcity, QStringLiteral("city")}, std::pair{cmbState, QStringLiteral("state")}}) {
            // Clear would lose what is in the box, so the text is saved first and put back once
            // the list is filled. Reading the list again on each add or edit brings in cities and
            // states saved since the last one.
            const QString typed = box->Text();
            box->Clear();
            // A column name cannot be a bound parameter, so it is inserted into the text; it is
            // only ever one of the two literals above.
            data::Recordset rs(run::CompanyConnection(), QStringLiteral("select distinct(%1) from partymaster ").arg(column));
            for (; !rs.EOF(); rs.MoveNext())
                box->AddItem(rt::Trim(rs.value(0).toStringOr()));
            box->setText(typed);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::CANCELCLICK()
{
    browse({2}, Frame1);
    AddMode = false;
    EditMode = false;
}

void frmpartyMaster::cleartext()
{
    for (forms::TextBox *t : {txtName, txtshortname, txtAdd, txtvcode, txteccno, txtvatno, txtcstno, txtphno, txtfaxno,
                              txtcname, txtcellno, txtEmail, txtrange, txtdivis, txtcommes, txtnote, txtcrdays,
                              txtPinNo, txttdsgroup, txttdsrate})
        t->setText(QString());
    cmbType->setText(QString());
    txtcity->setText(QString());
    cmbState->setText(QString());
    // A new party starts at zero rather than blank, since a blank box is how showrecord presents a
    // null balance.
    txtOpeningBal->setText(QStringLiteral("0"));
    for (forms::CheckBox *c : {chkPOappl, chkPOOpen, chkSerApp, chkexapp, chkCustomer, chkSupplier, chkSubContractor, chkOther})
        c->setValue(forms::vbUnchecked);
}

void frmpartyMaster::toolbarAdd()
{
    // The frame and its boxes are enabled before SetFocus, because a disabled control cannot take
    // the focus.
    Frame1->setEnabled(true);
    enbleText(true);
    txtName->SetFocus();
    AddMode = true;
    EditMode = false;
    ADDCLICK();
    // Provisional: two desks adding at once can both be given the same code here, and savrecord
    // settles it by numbering again under the lock.
    CurrentPartyCode = rt::CInt(rt::Variant(GetNextNumber(NextPartyCodeSql)));
}

void frmpartyMaster::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

void frmpartyMaster::toolbarEdit()
{
    FrmFindWindow().ShowHelp(partyLookupSql(), PartyLookupColumns);
    // An empty result means nothing was picked. Leaving before any mode or code is changed keeps
    // the screen as it was.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    Frame1->setEnabled(true);
    EditMode = true;
    enbleText(true);
    AddMode = false;
    const QString code = run::HelpResult.value(1);
    CurrentPartyCode = rt::CInt(rt::Variant(code));
    // Has to come before showrecord. It presets the type to "Manufacturer" and rebuilds the city
    // and state lists, and run afterwards it would overwrite the type just loaded from the party.
    ADDCLICK();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    showrecord(QStringLiteral("select * from PartyMaster where partycode=?"), {rt::Trim(code)});
    txtName->SetFocus();
}

void frmpartyMaster::toolbarDelete()
{
    // Beside other desks' saves: one desk at a time changes this master (its table's lock); a
    // delete holds the row first, so the saves naming it end before its checks, and later ones find
    // it gone.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        LockNumbering(cn, QStringLiteral("PartyMaster"));
        references::HoldForDelete(references::Kind::Party, CurrentPartyCode, cn);
        // The text returned here refuses the delete before any row has been removed; std::nullopt
        // at the end reports success.
        if (masters::PartyInUse(cn, CurrentPartyCode))
            return entry::usedInDocumentText();
        cn.execute(QStringLiteral("delete from PartyMaster where partycode=?"), {CurrentPartyCode});
        // Codes come from the highest one in use, so deleting the last party can free its code for
        // the next add. A leftover opledger row would then be taken for the new party's, as
        // savrecord looks it up by code alone.
        references::DeleteOwnRows(references::Kind::Party, CurrentPartyCode, cn);   // its opening balance
        SAVEfillaccountgrid();
        return std::nullopt;
    });
}

void frmpartyMaster::toolbarPrint()
{
    entry::printReport(QStringLiteral("rptCustomerMaster.rpt"), QStringLiteral("Party Master"));
}

void frmpartyMaster::Command2_Click() { openInMainWindow(QStringLiteral("frmoppartygroupledger")); }

void frmpartyMaster::Command6_Click() { openInMainWindow(QStringLiteral("frmopeningparty")); }
