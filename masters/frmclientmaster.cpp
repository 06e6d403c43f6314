/*
 * Shows and saves the one company row whose code is run::CompanyCode. A constant table pairs boxes
 * with columns; showrecord and savrecord both work from it through fields(), so what is shown and
 * what is written cannot drift apart. Form_Load sets EditMode by whether the row was found, and
 * validate and savrecord branch on it. The save writes main.ClientMaster and usr.ClientMaster
 * under one code in one transaction. A new company's code reaches run::CompanyCode only after that
 * succeeds, and the window then unloads.
 */
#include "masters/frmclientmaster.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/framework.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/data/everyfilelock.h"
#include "platform/data/locks.h"

#include <algorithm>

namespace {

using entry::As;

// Pairs a box with its column. The box is a pointer to a member, not to a control, so the table
// can be constant and built before any form exists; fields() resolves it against its own form.
struct Field {
    forms::TextBox *frmClientMaster::*box;
    const char *column;
    // The conversion used by the save. fields() derives the one for showing from it: Number stays
    // Number, while Trimmed and Text are both shown as Text.
    As written;       // shown as stored
    bool companyOnly; // the user database's row does not carry it
};

// Every box-backed column of ClientMaster, in the order the row is written.
const Field Fields[] = {
    {&frmClientMaster::txtName, "Name", As::Trimmed, false},
    {&frmClientMaster::txtAdd, "Address", As::Trimmed, false},
    {&frmClientMaster::txtPlace, "Place", As::Text, false},
    {&frmClientMaster::txtPinCode, "Pincode", As::Trimmed, false},
    {&frmClientMaster::txtemail, "email", As::Text, false},
    {&frmClientMaster::txtTelephoneNo, "TelephoneNo", As::Trimmed, false},
    {&frmClientMaster::txtheadoffname, "headoffname", As::Trimmed, false},
    {&frmClientMaster::txtheadoff, "headoff", As::Text, false},
    {&frmClientMaster::txtheadoffno, "headoffno", As::Trimmed, false},
    {&frmClientMaster::txteccno, "eccno", As::Trimmed, false},
    {&frmClientMaster::txtCerNo, "cerno", As::Trimmed, false},
    {&frmClientMaster::txtplano, "plano", As::Trimmed, false},
    {&frmClientMaster::txtcommratename, "commratename", As::Trimmed, false},
    {&frmClientMaster::txtRange, "ragne", As::Trimmed, false},
    {&frmClientMaster::txtdivision, "division", As::Trimmed, false},
    {&frmClientMaster::txtCom, "NameOfEx", As::Text, false},
    {&frmClientMaster::txtSerRegNo, "SertaxRegNo", As::Text, false},
    {&frmClientMaster::txtvat, "vatno", As::Text, false},
    {&frmClientMaster::txtcst, "cstno", As::Text, false},
    {&frmClientMaster::txtpanno, "panno", As::Trimmed, false},
    {&frmClientMaster::txtTender, "TenderedBy", As::Text, false},
    {&frmClientMaster::txtLocationCode, "locationcode", As::Trimmed, false},
    {&frmClientMaster::txtcommrate, "comm", As::Trimmed, false},
    {&frmClientMaster::txtIecCD, "IecCD", As::Text, false},
    {&frmClientMaster::PURCHASE, "PURCHASE", As::Text, true},
    {&frmClientMaster::STORE, "STORE", As::Text, true},
    {&frmClientMaster::SALES, "SALES", As::Text, true},
    {&frmClientMaster::PRODUCTION, "PRODUCTION", As::Text, true},
    {&frmClientMaster::txtPfNo, "pfno", As::Number, true},
    {&frmClientMaster::txtEsiNo, "esino", As::Number, true},
    {&frmClientMaster::TxtPtNo, "ptno", As::Number, true},
    {&frmClientMaster::txtcen, "cenvat", As::Number, false},
    {&frmClientMaster::txtedcess, "educess", As::Number, false},
    {&frmClientMaster::txthedcess, "heducess", As::Number, false},
    {&frmClientMaster::txtSerTax, "Sertax", As::Number, false},
    {&frmClientMaster::txtSerEdcess, "SerEdcess", As::Number, false},
    {&frmClientMaster::txtSerHedCess, "SerHedcess", As::Number, false},
};

// Gives the company file's candidate only; savrecord sets it against the user database's own
// maximum before taking a code.
const QString NextCodeSql = QStringLiteral("select max(ClientCode) from ClientMaster");

} // namespace

frmClientMaster::frmClientMaster() : EntryScreen(QStringLiteral("frmClientMaster")) {}

// The order of building matters: the toolbar comes first because the Enter chain ends on
// Command1[0], and buildEnterChain runs only after the boxes it names have been made, since it
// stores their pointers.
void frmClientMaster::CreateControls()
{
    setCaption(QStringLiteral("Company Master"));
    setDesignSize(12300, 8400);

    makeToolbar(12300, {{0, "ADD"}, {4, "PRINT"}, {5, "EXIT"}});
    // Enter on a toolbar button is consumed and moves the focus to button 4, Print. The Enter
    // chain does not replace these handlers, because Command1[0] appears in it only as a target.
    for (const auto &[index, button] : Command1) {
        button->KeyPress = [this](int &KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;
                Command1[4]->SetFocus();
            }
        };
    }

    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("COMPANY MASTER"), 120, 780, 6000);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 12060, 7140);

    // Three columns: label then box; a tall box takes two rows.
    struct Column { double label, box, width; };
    // For the first column the caption width comes to 2000 - 120 - 60 = 1820, so a label stops 60
    // short of its box.
    const Column columns[] = {{120, 2000, 2300}, {4400, 6300, 2100}, {8500, 9900, 2000}};
    // The next free top of each column. place() advances only the column it fills, so the order of
    // calls within a column is the order on screen.
    double tops[3] = {240, 240, 240};
    auto place = [&](forms::TextBox *&slot, const char *name, const char *label, int column, int maxLength,
                     bool tall = false) {
        const Column &c = columns[column];
        caption(QString::fromLatin1(label), Frame1, c.label, tops[column], c.box - c.label - 60);
        make(slot, QString::fromLatin1(name), Frame1);
        // 690 is two plain rows of 315 plus the gap of 60 between them, which keeps the columns
        // level: from 240, one tall box or two plain ones both lead to a next top of 990.
        const double height = tall ? 690 : 315;
        slot->Move(c.box, tops[column], c.width, height);
        slot->setMaxLength(maxLength);
        if (tall)
            slot->setMultiLine(true);
        tops[column] += height + 60;
    };
    place(txtName, "txtName", "Client Name", 0, 50);
    place(txtAdd, "txtAdd", "Address", 0, 105, true);
    place(txtheadoffname, "txtheadoffname", "Head Office Name", 0, 50);
    place(txtheadoff, "txtheadoff", "Head Office Address", 0, 105, true);
    place(txteccno, "txteccno", "ECC No.", 0, 25);
    place(txtCerNo, "txtCerNo", "CER No.", 0, 25);
    place(txtplano, "txtplano", "PLA No.", 0, 25);
    place(txtcommratename, "txtcommratename", "Commissionrate Name", 0, 50);
    place(txtRange, "txtRange", "Range Code", 0, 20);
    place(txtCom, "txtCom", "Name Of Excisable Co", 0, 50);
    place(txtIecCD, "txtIecCD", "IEC/IFSC Code", 0, 0);
    place(txtcommrate, "txtcommrate", "Account No", 0, 0);
    place(txtSerRegNo, "txtSerRegNo", "Service Tax Reg. No.", 1, 35);
    place(txtvat, "txtvat", "VAT No.", 1, 30);
    place(txtcst, "txtcst", "CST No.", 1, 30);
    place(txtpanno, "txtpanno", "PAN No.", 1, 20);
    place(txtdivision, "txtdivision", "Division Code", 1, 20);
    place(txtTender, "txtTender", "Name Of the Bank", 1, 50);
    place(txtLocationCode, "txtLocationCode", "Branch Code", 1, 0);
    place(txtPlace, "txtPlace", "Place", 2, 25);
    place(txtPinCode, "txtPinCode", "Pin Code", 2, 10);
    place(txtemail, "txtemail", "Email ID", 2, 40);
    place(txtheadoffno, "txtheadoffno", "Head Office No", 2, 50);
    place(txtTelephoneNo, "txtTelephoneNo", "Telephone No.", 2, 50);

    // Below the columns: PF and ESI, then the department heads.
    tops[1] = tops[2] = std::max(tops[1], tops[2]) + 120;
    // Both columns now share one top, so each check box stands directly above the number box that
    // belongs to it.
    make(chkpf, QStringLiteral("chkpf"), Frame1);
    chkpf->setCaption(QStringLiteral("PF Aplicable"));
    chkpf->Move(columns[1].label, tops[1], 1800, 315);
    make(chkesi, QStringLiteral("chkesi"), Frame1);
    chkesi->setCaption(QStringLiteral("ESI Aplicable"));
    chkesi->Move(columns[2].label, tops[2], 1800, 315);
    // The check boxes are placed without place(), so their row has to be added by hand: 315 + 60 =
    // 375.
    tops[1] += 375;
    tops[2] += 375;
    place(txtPfNo, "txtPfNo", "PF No.", 1, 0);
    place(txtEsiNo, "txtEsiNo", "ESI No.", 2, 0);
    place(TxtPtNo, "TxtPtNo", "PT No.", 1, 0);
    place(PURCHASE, "PURCHASE", "PURCHASE MANEGER", 1, 0);
    place(SALES, "SALES", "SALES", 2, 0);
    place(STORE, "STORE", "STORE", 1, 0);
    place(PRODUCTION, "PRODUCTION", "PRODUCTION", 2, 0);

    // The hidden rate frames at the bottom.
    auto rates = [&](forms::Frame *&frame, const char *name, const char *title, double left,
                     std::initializer_list<std::pair<forms::TextBox **, const char *>> boxes,
                     std::initializer_list<const char *> captions) {
        make(frame, QString::fromLatin1(name), Frame1);
        frame->setCaption(QString::fromLatin1(title));
        frame->Move(left, 6000, 5800, 1000);
        double x = 120;
        // Captions and boxes are matched by position, and the iterator moves once for each box, so
        // a frame needs at least as many captions as boxes.
        auto text = captions.begin();
        for (const auto &[slot, boxName] : boxes) {
            caption(QString::fromLatin1(*text++), frame, x, 300, 1700);
            make(*slot, QString::fromLatin1(boxName), frame);
            (*slot)->Move(x, 600, 1200, 315);
            (*slot)->setMaxLength(5);
            // The boxes land at 120, 2000 and 3880; a step of 1880 leaves 180 between captions
            // that are 1700 wide.
            x += 1880;
        }
        // The boxes must exist although the frame is hidden: fields() lists them, and without them
        // the show and the save would be handed null controls.
        frame->setVisible(false);
    };
    rates(Frame2, "Frame2", "Excise Tax Details", 120,
          {{&txtcen, "txtcen"}, {&txtedcess, "txtedcess"}, {&txthedcess, "txthedcess"}},
          {"Cen Vat %", "Edu. Cess %", "S && H. Edu. Cess %"});
    rates(Frame3, "Frame3", "Service Tax Details", 6100,
          {{&txtSerTax, "txtSerTax"}, {&txtSerEdcess, "txtSerEdcess"}, {&txtSerHedCess, "txtSerHedCess"}},
          {"Service Tax %", "Edu. Cess %", "S && H. Edu. Cess %"});

    buildEnterChain();
    // Tab follows the chain; the boxes outside it come after.
    int tab = 0;
    // Each control is a sender only once and in walking order, so its place in the chain can serve
    // as its tab index: the 28 senders take 0 to 27 and chkpf follows with 28.
    for (const auto &[from, to] : m_chain)
        from->setTabIndex(tab++);
    for (forms::Control *c : std::initializer_list<forms::Control *>{chkpf, chkesi, txtPfNo, txtEsiNo, TxtPtNo})
        c->setTabIndex(tab++);
}

// The second control of a pair is the first of the next, so a box added in the middle means
// changing the pair before it as well. CreateControls takes the tab order from the same list, so
// both orders change together. The PF, ESI and PT boxes are not in it and get no Enter handler
// here.
void frmClientMaster::buildEnterChain()
{
    m_chain = {{txtName, txtPlace},          {txtPlace, txtAdd},
               {txtAdd, txtPinCode},         {txtPinCode, txtheadoffname},
               {txtheadoffname, txtemail},   {txtemail, txtheadoff},
               {txtheadoff, txtheadoffno},   {txtheadoffno, txteccno},
               {txteccno, txtTelephoneNo},   {txtTelephoneNo, txtCerNo},
               {txtCerNo, txtSerRegNo},      {txtSerRegNo, txtplano},
               {txtplano, txtvat},           {txtvat, txtcommratename},
               {txtcommratename, txtcst},    {txtcst, txtRange},
               {txtRange, txtpanno},         {txtpanno, txtCom},
               {txtCom, txtdivision},        {txtdivision, txtIecCD},
               {txtIecCD, txtTender},        {txtTender, txtcommrate},
               {txtcommrate, txtLocationCode}, {txtLocationCode, PURCHASE},
               {PURCHASE, STORE},            {STORE, SALES},
               {SALES, PRODUCTION},          {PRODUCTION, Command1[0]}};
    for (const auto &[from, to] : m_chain) {
        // The handler captures this pointer by value and so does not refer into m_chain; it stays
        // good even if the vector is filled again.
        forms::Control *next = to;
        from->KeyPress = [next](int &KeyAscii) {
            if (KeyAscii == 13) {
                KeyAscii = 0;   // a multi-line box takes no line break either
                next->SetFocus();
            }
        };
    }
}

void frmClientMaster::Form_Load()
{
    try {
        PrepareForm(*this);
        // The result is kept for the life of the window: true makes the save update this company,
        // false makes it take a new code and insert.
        EditMode = showrecord(QStringLiteral("select * from ClientMaster WHERE clientcode =?"), {run::CompanyCode});
        txtName->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmClientMaster::Form_Resize() { ResizeFormControls(*this); }

// The key itself is not acted on. If no control has the focus, the first box gets it; the test of
// txtName covers a key that arrives before the controls are made.
void frmClientMaster::Form_KeyDown(int &KeyCode, int Shift)
{
    (void)KeyCode;
    (void)Shift;
    if (!ActiveControl() && txtName)
        txtName->SetFocus();
}

// Builds the list of bindings for one database. With companyFile true it has the 37 table entries
// and the 2 check boxes, 39 columns; with false the 7 flagged entries and the check boxes drop
// out, which leaves 30. A column that only the company file has must be flagged, or the write to
// the user database would name a column missing there.
entry::Fields frmClientMaster::fields(bool companyFile) const
{
    entry::Fields out;
    for (const Field &f : Fields)
        if (companyFile || !f.companyOnly)
            out.emplace_back(f.column, this->*f.box, f.written, f.written == As::Number ? As::Number : As::Text);
    if (companyFile) {
        out.emplace_back("pfapl", chkpf, As::YesNo);
        out.emplace_back("esiapl", chkesi, As::YesNo);
    }
    return out;
}

// Looks up the company file's full set of columns, so the query has to read that table and not the
// user database's. A failure is logged without a message and returns false, the same answer as an
// empty result.
bool frmClientMaster::showrecord(const QString &query, const data::Params &params)
{
    try {
        // A column that is Null leaves its box as it was.
        return readRecord(query, params, [this](const entry::Record &r) {
            entry::showRecord(r, fields(true), entry::Nulls::LeaveControl);
        });
    } catch (const rt::Error &e) {
        rt::logSwallowed("frmClientMaster::showrecord", e);
        return false;   // a query that cannot be opened leaves the screen empty
    }
}

// Stops at the first failed check and passes the box concerned to refuseEntry. An exception during
// the name lookup is shown and returns false, so an unanswered duplicate check never counts as
// passed.
bool frmClientMaster::validate()
{
    try {
        if (txtName->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Client Name"), txtName);
        if (txtAdd->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Client Address"), txtAdd);
        // Runs for a new company only: in edit mode an unchanged name would find its own row and
        // be refused.
        if (!EditMode && RecordExists(QStringLiteral("select ClientCode from main.ClientMaster where Name=?"), {txtName->Text()}))
            return entry::refuseEntry(QStringLiteral("Duplicate Name! Please Enter Another Name"), txtName);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

bool frmClientMaster::savrecord()
{
    // A working copy. The transaction may replace it with a new code, while run::CompanyCode stays
    // untouched until the save has succeeded, so a failed save leaves the session on its earlier
    // company.
    int code = run::CompanyCode;
    // Both databases in one transaction: the user database never lags the company file.
    const data::EveryFileLock everyFile(run::CompanyConnection());
    // Beside other desks' saves, one change of the companies at a time: the companies' numbering
    // lock of the user database from its start.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // Has to come before the two maxima are read; otherwise two desks could read the same
        // highest code and give it to two companies.
        LockNumbering(cn, QStringLiteral("usr.ClientMaster"));
        if (!EditMode) {
            // A code free in both databases, so the login's list and the company file agree.
            const rt::Variant inUser = cn.scalar(QStringLiteral("select max(ClientCode) from usr.ClientMaster"));
            // Taking the larger candidate makes the code free in both. If the company file
            // proposes 4 and the user database's highest is 6, the result is max(4, 6 + 1) = 7; an
            // empty user table proposes 1.
            code = std::max<int>(GetNextNumber(NextCodeSql), inUser.isNull() ? 1 : int(inUser.toDouble()) + 1);
        }
        const entry::Key key{QStringLiteral("ClientCode"), code};
        entry::writeRow(cn, QStringLiteral("main.ClientMaster"), key, fields(true), !EditMode);
        // A company missing from the user database gets its row there.
        const entry::Fields user = fields(false);
        // The order of the test matters: a new company goes straight to the insert without trying
        // an update, while an edit updates first and inserts only when that touched 0 rows.
        if (!EditMode || entry::updateRow(cn, QStringLiteral("usr.ClientMaster"), key, user) == 0)
            entry::insertRow(cn, QStringLiteral("usr.ClientMaster"), key, user);
        return rt::Variant(code);
    });
    // An edit kept its code, so only a new company has to be made the current one; toolbarPrint
    // then filters by it.
    if (saved && !EditMode)
        run::CompanyCode = code;
    return saved;
}

// Closes only on Saved::Yes; after any other outcome the window stays open with the typed entries.
void frmClientMaster::toolbarSave()
{
    if (saveEntry([this] { return savrecord(); }) == entry::Saved::Yes)
        Unload();
}

// Only the code is passed on, so the report shows the company as last saved and not what is being
// typed in the boxes.
void frmClientMaster::toolbarPrint()
{
    entry::printReport(QStringLiteral("rptClientMaster.rpt"), QStringLiteral("COMPANY MASTER"),
                       QStringLiteral("{clientmaster.clientcode}=%1 ").arg(run::CompanyCode));
}
