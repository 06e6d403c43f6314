/*
 * Maintains consignees, each a ConsignorMst row numbered by entno and tied to a customer by
 * partycode. An entry starts either in toolbarAdd, with the customer then picked through
 * cmdcusthelp_Click, or in toolbarEdit, where showdata loads the chosen row; both lead to
 * savrecord. AddMode, CurrentEntryNo and CurrentCustomerCode carry the state between these steps,
 * and the save writes by what they hold. The grid just lists the current customer's consignees and
 * takes no part in the save. Saves and deletes take the same table lock inside their transactions.
 */
#include "masters/frmconsignormst.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "masters/inuse.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

namespace {


// The grid's columns and the ConsignorMst column each shows.
const struct {
    const char *heading;
    // Read by name from the recordset, so the order here sets the order on screen whatever the
    // table's own order is. A further entry also needs the 9 raised in setCols, in the heading
    // loop and in fillGrid.
    const char *column;
    double width;
} GridColumns[] = {
    {"Consignee Name", "consignname", 2850}, {"Address", "consignAddr", 5505}, {"EPCG Licence No", "EPC6No", 1770},
    {"VAT TIN NO", "vatno", 2115},           {"CST TIN NO", "cstno", 2085},   {"Range", "range", 1920},
    {"Division", "division", 2010},          {"ECC No", "eccno", 1800},       {"Remarks", "note", 3900},
};

} // namespace

frmconsignorMst::frmconsignorMst() : EntryScreen(QStringLiteral("frmconsignorMst")) {}

void frmconsignorMst::CreateControls()
{
    setCaption(QStringLiteral("Consignee Master"));
    setDesignSize(12300, 8700);

    makeToolbar(12300, {{0, "ADD"}, {1, "EDIT\\LIST"}, {2, "DELETE"}, {4, "PRINT"}, {5, "EXIT"}});
    // Delete works on CurrentEntryNo, which names no chosen row yet; toolbarEdit enables the
    // button once a consignee has been picked.
    Command1[2]->setEnabled(false);
    makeHeading(Label10, QStringLiteral("Label10"), QStringLiteral("CONSIGNEE MASTER"), 120, 780, 5000);

    makeEntryFrame(framMain, QStringLiteral("framMain"), 12060, 7440);
    make(frmHeader, QStringLiteral("frmHeader"), framMain);
    frmHeader->Move(120, 120, 11820, 3900);

    // Two columns of label and box; the address and remarks are three rows tall.
    auto box = [&](forms::TextBox *&slot, const char *name, const char *label, int maxLength, int column, double top,
                   bool tall = false) {
        const double x = column == 0 ? 120 : 6000;
        caption(QString::fromLatin1(label), frmHeader, x, top, 1900);
        make(slot, QString::fromLatin1(name), frmHeader);
        // A box in the second column starts at 6000 + 1960 = 7960 and ends at 11660, inside the
        // header's 11820. A tall one fits its rows: the address runs from 660 to 1560, and the
        // next box below it starts at 1620.
        slot->Move(x + 1960, top, 3700, tall ? 900 : 315);
        slot->setMaxLength(maxLength);
        if (tall)
            slot->setMultiLine(true);
    };
    box(txtcustname, "txtcustname", "Customer Name", 0, 0, 240);
    // Narrower than the 3700 that box() gave it, to make room for the help button: it now ends at
    // 2080 + 3100 = 5180 and the button starts at 5220.
    txtcustname->setWidth(3100);
    // The name may only come from a lookup, because the save writes CurrentCustomerCode and not
    // this text; typing here would let the two disagree.
    txtcustname->setEnabled(false);
    txtcustname->setBackColor(0xFFFFFF);
    make(cmdcusthelp, QStringLiteral("cmdcusthelp"), frmHeader);
    cmdcusthelp->setCaption(QStringLiteral("..."));
    cmdcusthelp->Move(5220, 240, 540, 315);
    cmdcusthelp->Click = [this] { cmdcusthelp_Click(); };
    box(txtcongname, "txtcongname", "Consignee Name", 100, 1, 240);
    box(txtInvalidNo, "txtInvalidNo", "Invalidation Letter No.", 30, 1, 660);
    box(txtcongaddr, "txtcongaddr", "Address", 200, 0, 660, true);
    box(txtfileno, "txtfileno", "File No.", 30, 1, 1080);
    box(txtEPC6no, "txtEPC6no", "EPCG Licence No.", 40, 0, 1620);
    box(txtloino, "txtloino", "Loi No.", 30, 1, 1620);
    box(txtdivis, "txtdivis", "Division", 30, 0, 2040);
    box(txtvatno, "txtvatno", "VAT Tin No.", 35, 1, 2040);
    box(txtrange, "txtrange", "Range", 30, 0, 2460);
    box(txtcstno, "txtcstno", "CST Tin No.", 35, 1, 2460);
    box(txteccno, "txteccno", "ECC No.", 30, 0, 2880);
    box(txtnote, "txtnote", "Remarks", 200, 1, 2880, true);
    make(cmdNewCust, QStringLiteral("cmdNewCust"), frmHeader);
    cmdNewCust->setCaption(QStringLiteral("New Customer"));
    cmdNewCust->Move(2080, 3300, 1600, 400);
    cmdNewCust->Click = [this] { cmdNewCust_Click(); };
    int tab = 0;
    for (forms::Control *c : std::initializer_list<forms::Control *>{
             txtcustname, cmdcusthelp, txtcongname, txtInvalidNo, txtcongaddr, txtfileno, txtEPC6no, txtloino, txtdivis,
             txtvatno, txtrange, txtcstno, txteccno, txtnote, cmdNewCust})
        c->setTabIndex(tab++);

    make(frmDetail, QStringLiteral("frmDetail"), framMain);
    frmDetail->setCaption(QStringLiteral("Consignee List Of Above Customer"));
    frmDetail->Move(120, 4100, 11820, 3200);
    make(fa, QStringLiteral("fa"), frmDetail);
    fa->Move(120, 300, 11580, 2780);
    fa->setCols(9);
    // One fixed heading row and one empty body row, the same shape cleartext() restores.
    fa->setRows(2);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    for (int c = 0; c < 9; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(GridColumns[c].heading));
        fa->setColWidth(c, GridColumns[c].width);
    }
    // Both inner frames sit in this one, so a single switch closes the whole entry area until Add
    // or Edit opens it; Cancel closes it again.
    framMain->setEnabled(false);
}

// Creates the object without opening it, since no customer is known yet; fillGrid opens it.
void frmconsignorMst::Form_Load() { m_recordset = std::make_unique<data::Recordset>(); }

void frmconsignorMst::Form_Resize() { ResizeFormControls(*this); }

// ---- Toolbar ---------------------------------------------------------------------------------

void frmconsignorMst::toolbarAdd()
{
    // Only a proposal: the save takes the number afresh, so two desks adding at once get two rows.
    CurrentEntryNo = GetNextNumber(QStringLiteral("select Max(entno) from ConsignorMst"));
    AddMode = true;
    // Comes before the SetFocus below, as a button inside a disabled frame cannot take the focus.
    framMain->setEnabled(true);
    cmdcusthelp->SetFocus();
    // With the customer name emptied, validate() insists on a new choice, so the customer code
    // left from an earlier record is not silently used for this one.
    cleartext();
    ADDCLICK();
}

void frmconsignorMst::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

void frmconsignorMst::toolbarEdit()
{
    // The selected columns and the list of headings match by position, nine of each, and must
    // change together. entno has to stay first because it is read back as entry 0 of the result;
    // the columns with width 0 are carried along without being displayed.
    FrmFindWindow().ShowHelp(
        QStringLiteral("SELECT c.entno,c.partycode,p.partyname,c.consignname,c.consignAddr,c.EPC6No,c.InvalidLetterNo,"
                       "c.fileno,c.loino FROM ConsignorMst c,partymaster p  WHERE c.partycode=p.partycode and "
                       "c.clientcode=p.clientcode and c.clientcode=%1 ")
            .arg(run::CompanyCode),
        {{QString(), 0},
         {QString(), 0},
         {QStringLiteral("Party Name"), 3000},
         {QStringLiteral("Consignee Name"), 2000},
         {QStringLiteral("Address"), 3000},
         {QString(), 0},
         {QString(), 0},
         {QString(), 0},
         {QString(), 0}});
    // Nothing was chosen: leaving here, before any state is changed, keeps the screen as it was.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    framMain->setEnabled(true);
    CurrentEntryNo = rt::Val(run::HelpResult.at(0));
    AddMode = false;
    // Has to run before fillGrid, because it sets the CurrentCustomerCode that the grid's query
    // filters by.
    showdata();
    ADDCLICK();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    cmdcusthelp->SetFocus();
    fillGrid();
}

void frmconsignorMst::toolbarDelete()
{
    // Beside other desks' saves: one desk at a time changes this master (its table's lock); a
    // delete holds the row first, so the saves naming it end before its checks, and later ones find
    // it gone.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        // A returned text gives the reason for refusing, and nullopt means the row was deleted.
        // The role is tested ahead of the locks, so a user without the right does not make other
        // desks wait.
        if (run::CurrentRoleId == 1)
            return entry::noDeleteRightsText();
        LockNumbering(cn, QStringLiteral("ConsignorMst"));
        references::HoldForDelete(references::Kind::Consignee, CurrentEntryNo, cn);
        // The next consignee would take the number and the invoice would name it.
        if (masters::ConsigneeInUse(cn, CurrentEntryNo))
            return entry::usedInDocumentText();
        cn.execute(QStringLiteral("delete From ConsignorMst where entno=?"), {CurrentEntryNo});
        return std::nullopt;
    });
}

void frmconsignorMst::toolbarCancel()
{
    CANCELCLICK();
    framMain->setEnabled(false);
}

void frmconsignorMst::cmdcusthelp_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 2000},
                                  {QStringLiteral("City"), 3000}});
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        // Converted before anything is changed: if the text is no number or exceeds 16 bits (above
        // 32767), the error leaves the name, the code and the grid still in step.
        const std::int16_t code = rt::CInt(rt::Variant(run::HelpResult.value(1)));
        txtcustname->setText(run::HelpResult.at(0));
        // Must be set before fillGrid, which reads the consignees of this code.
        CurrentCustomerCode = code;
        fillGrid();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmconsignorMst::cmdNewCust_Click() { openInMainWindow(QStringLiteral("frmpartyMaster")); }

// Ends add mode but keeps CurrentEntryNo and CurrentCustomerCode; the next Add or Edit sets the
// entry number anew.
void frmconsignorMst::CANCELCLICK()
{
    AddMode = false;
    browse({2}, nullptr);
}

void frmconsignorMst::cleartext()
{
    ClearTextBoxes(*this);
    // Cutting back to the heading row discards the old lines; growing to 2 again leaves one blank
    // line.
    fa->setRows(1);
    fa->setRows(2);
}

// ---- Record ----------------------------------------------------------------------------------

bool frmconsignorMst::validate()
{
    try {
        // The name stands in for the customer code, as the two are set together by the help and by
        // showdata. The help button is passed instead of the box because the box is disabled.
        if (txtcustname->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Enter Customer Name"), cmdcusthelp);
        if (txtcongname->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Enter Consignor Name"), txtcongname);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// Each entry gives the column, its box, the conversion for writing and, where stated, the one for
// showing. So the name is trimmed when saved, while range, division and note are saved as typed
// and trimmed when shown. The customer, company and user codes have no box here; savrecord adds
// them itself.
entry::Fields frmconsignorMst::fields() const
{
    using entry::As;
    return {{"consignname", txtcongname, As::Trimmed, As::Text}, {"consignAddr", txtcongaddr, As::Trimmed, As::Text},
            {"EPC6No", txtEPC6no, As::Trimmed, As::Text},        {"InvalidLetterNo", txtInvalidNo, As::Trimmed, As::Text},
            {"fileno", txtfileno, As::Trimmed, As::Text},        {"loino", txtloino, As::Trimmed, As::Text},
            {"eccno", txteccno, As::Trimmed},                    {"vatno", txtvatno, As::Trimmed},
            {"cstno", txtcstno, As::Trimmed},                    {"range", txtrange, As::Text, As::Trimmed},
            {"division", txtdivis, As::Text, As::Trimmed},       {"note", txtnote, As::Text, As::Trimmed}};
}

bool frmconsignorMst::savrecord()
{
    // A working copy: CurrentEntryNo takes the number only after the save has succeeded.
    double number = CurrentEntryNo;
    const bool saved = writeRecord([&](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("ConsignorMst"));
        bool insert = AddMode;
        // Read again under the lock. If the highest entno is 41, two desks may both have been
        // offered 42; the first saves 42, and the second then finds 42 as the highest and saves
        // 43.
        if (AddMode)
            number = GetNextNumber(QStringLiteral("select Max(entno) from ConsignorMst"));
        else
            // A consignee deleted meanwhile is written again under its number.
            insert = cn.scalar(QStringLiteral("select 1 from ConsignorMst where entno=?"), {number}).isNull();
        entry::Fields row = fields();
        // Written on edits as well as on new rows, so usercode names whoever saved the row last.
        row.insert(row.end(), {{"clientcode", run::CompanyCode},
                               {"partycode", CurrentCustomerCode},
                               {"usercode", run::LoginUserId}});
        entry::writeRow(cn, QStringLiteral("ConsignorMst"), {QStringLiteral("entno"), number}, row, insert);
        return rt::Variant(number);
    });
    if (saved)
        CurrentEntryNo = number;
    return saved;
}

void frmconsignorMst::fillGrid()
{
    try {
        fa->setRows(1);
        // The same recordset serves one customer after another, so the previous query is closed
        // before the next is opened.
        if (m_recordset && m_recordset->isOpen())
            m_recordset->close();
        if (!m_recordset)
            m_recordset = std::make_unique<data::Recordset>();
        m_recordset->open(run::CompanyConnection(), QStringLiteral("SELECT * FROM ConsignorMst WHERE partycode=?"),
                          {CurrentCustomerCode}, data::CursorType::Dynamic);
        for (; !m_recordset->EOF(); m_recordset->MoveNext()) {
            // The count includes the heading, so it is also the index of the line about to be
            // added: with the heading alone it is 1, and the first consignee goes into row 1.
            const int row = fa->Rows();
            fa->setRows(row + 1);
            for (int c = 0; c < 9; ++c)
                fa->setTextMatrix(row, c, m_recordset->value(QString::fromLatin1(GridColumns[c].column)).toStringOr());
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmconsignorMst::showdata()
{
    try {
        run::WorkText = QStringLiteral("select * from ConsignorMst where entno=") + rt::CStr(CurrentEntryNo);
        OpenSharedRecordset(run::WorkText);
        // A reference to the recordset shared across the program, not a copy, so its values are
        // taken within this method and not kept for later.
        data::Recordset &rs = *run::SharedRecordset;
        if (rs.EOF())
            rt::raise(rt::err::NoCurrentRecord);   // deleted meanwhile on another desk
        // Set first because the name lookup below needs it, as does the fillGrid that toolbarEdit
        // calls afterwards.
        CurrentCustomerCode = rt::CInt(rs.value(QStringLiteral("partycode")));
        // The consignee row holds just the customer's code. The name is fetched to fill the
        // disabled box, which validate() requires to be non-empty before a save.
        txtcustname->setText(GetTextValue(QStringLiteral("select * from partymaster where partycode=?"),
                                          QStringLiteral("Partyname"), {CurrentCustomerCode}));
        entry::showRecord(entry::Record(rs), fields());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
