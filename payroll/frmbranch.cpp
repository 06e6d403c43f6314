/*
 * Maintains the rows of payrollbranchmaster through one entry frame. ADD and VIEW open the frame
 * and set AddMode and EditMode against each other; VIEW also stores the picked code in
 * CurrentBranchCode, which a later change or delete relies on. savrecord takes a new code in
 * AddMode and otherwise rewrites the current row, and it moves CurrentBranchCode only after a
 * successful save. Within the frame, Return and the arrow keys move the focus along the order that
 * chain gives.
 */
#include "payroll/frmbranch.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/references.h"
#include "common/savelocks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

frmbranch::frmbranch() : EntryScreen(QStringLiteral("frmbranch")) { messageTitle = QString(); }

void frmbranch::CreateControls()
{
    setCaption(QStringLiteral("Branch Master"));
    setDesignSize(9600, 4800);

    makeToolbar(9600, {{0, "ADD"}, {1, "VIEW"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
    // DELETE needs a chosen branch; toolbarEdit switches it on.
    Command1[2]->setEnabled(false);
    Command1[3]->setVisible(false);
    makeHeading(Label12, QStringLiteral("Label12"), QStringLiteral("Branch Master"), 120, 800, 4000);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 9360, 3400, 1200);
    caption(QStringLiteral("Name"), Frame1, 240, 380, 1300);
    make(txtName, QStringLiteral("txtName"), Frame1);
    txtName->Move(1600, 360, 7500, 315);
    caption(QStringLiteral("Address"), Frame1, 240, 800, 1300);
    make(txtAdd, QStringLiteral("txtAdd"), Frame1);
    txtAdd->setMultiLine(true);
    txtAdd->Move(1600, 780, 7500, 1200);

    caption(QStringLiteral("City"), Frame1, 240, 2120, 1300);
    make(txtcity, QStringLiteral("txtcity"), Frame1);
    txtcity->Move(1600, 2100, 2000, 315);
    caption(QStringLiteral("Phone No."), Frame1, 3700, 2120, 1100);
    make(txtphno, QStringLiteral("txtphno"), Frame1);
    txtphno->Move(4800, 2100, 1700, 315);
    caption(QStringLiteral("Email "), Frame1, 6600, 2120, 700);
    make(txtEmail, QStringLiteral("txtEmail"), Frame1);
    txtEmail->Move(7300, 2100, 1800, 315);

    make(chkpf, QStringLiteral("chkpf"), Frame1);
    chkpf->setCaption(QStringLiteral("PF Applicable"));
    chkpf->Move(240, 2800, 1600, 315);
    caption(QStringLiteral("PF No."), Frame1, 1900, 2820, 650);
    make(txtpfno, QStringLiteral("txtpfno"), Frame1);
    txtpfno->Move(2620, 2800, 1880, 315);
    make(chkesi, QStringLiteral("chkesi"), Frame1);
    chkesi->setCaption(QStringLiteral("ESI Applicable"));
    chkesi->Move(4700, 2800, 1700, 315);
    caption(QStringLiteral("ESI No."), Frame1, 6450, 2820, 700);
    make(txtesino, QStringLiteral("txtesino"), Frame1);
    txtesino->Move(7220, 2800, 1880, 315);
    for (forms::TextBox *number : {txtpfno, txtesino}) {
        number->setMaxLength(15);
        number->setToolTipText(QStringLiteral("Max Length IS 12"));
    }

    // The chain's fields white on black while they have the focus; PF and ESI have no keys.
    const std::vector<forms::Control *> fields = chain();
    // The last field, txtpfno, gets no handlers: it can be reached from txtEmail but passes
    // nothing on, so field_KeyPress always finds a next field.
    attachChain(std::vector<forms::Control *>(fields.begin(), fields.end() - 1),
                [this](forms::Control *f, int &k) { field_KeyPress(f, k); },
                [this](forms::Control *f, int &k) { field_KeyDown(f, k); });
}

// The order here is the order of movement. The last entry is the one left without handlers, so a
// field added at the end changes which box ignores the keys.
std::vector<forms::Control *> frmbranch::chain() const
{
    return {txtName, txtAdd, txtcity, txtphno, txtEmail, txtpfno};
}

void frmbranch::Form_Load()
{
    PrepareForm(*this);
    Frame1->setEnabled(false);
}

void frmbranch::Form_Resize() { ResizeFormControls(*this); }

void frmbranch::Form_KeyPress(int &KeyAscii)
{
    (void)KeyAscii;
    Command1[0]->SetFocus();
}

// Return moves on, with the address as the exception: presses one to three only add a line, the
// fourth adds one and goes to txtcity. A fifth stays in the box, since the count must equal 4
// exactly, until a key in txtName resets it.
void frmbranch::field_KeyPress(forms::Control *field, int &KeyAscii)
{
    if (field == txtName)
        AddressEnters = 0;
    if (KeyAscii != forms::vbKeyReturn)
        return;
    if (field == txtAdd) {
        // A new line each time; the fourth since the name moves on as well.
        if (++AddressEnters == 4)
            chainNeighbour(chain(), field, 1)->SetFocus();
        return;
    }
    // Consumed, so the box does not handle Return as well.
    KeyAscii = 0;
    chainNeighbour(chain(), field, 1)->SetFocus();
}

// Down and Right go forward, Up and Left back. From txtcity, Up leads to txtAdd; in txtName, the
// first field, Up and Left are left alone.
void frmbranch::field_KeyDown(forms::Control *field, int &KeyCode)
{
    int step = 0;
    if (KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyRight)
        step = 1;
    else if ((KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyLeft) && field != txtName)
        step = -1;
    if (step == 0)
        return;
    KeyCode = 0;
    if (forms::Control *to = chainNeighbour(chain(), field, step))
        to->SetFocus();
}

bool frmbranch::validate()
{
    try {
        if (txtName->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter BRANCH Name"), txtName, messageTitle);
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

bool frmbranch::savrecord()
{
    // Starts with the current code for a change; AddMode replaces it inside the write. Captured by
    // reference so the result is known out here.
    std::int32_t code = CurrentBranchCode;
    const bool saved = writeRecord([&](data::Connection &cn) {
        LockNumbering(cn, QStringLiteral("payrollbranchmaster")); // one desk at a time changes the branches
        // The maximum runs over the whole table, not one company, which matters because the view
        // and delete queries look a branch up by branchcode alone.
        if (AddMode)
            code = GetNextNumber(QStringLiteral("select max(branchcode) from payrollbranchmaster "));
        // A branch deleted meanwhile on another desk is not made again.
        entry::writeRow(cn, QStringLiteral("payrollbranchmaster"), {QStringLiteral("branchcode"), code},
                        {{"clientcode", run::CompanyCode},
                         {"txtName", rt::Variant(CleanText(rt::Trim(txtName->Text())))},
                         {"txtAdd", txtAdd},
                         {"txtcity", txtcity},
                         {"txtphno", txtphno},
                         {"txtEmail", txtEmail},
                         {"chkpf", chkpf, entry::As::YesNo},
                         {"chkesi", chkesi, entry::As::YesNo},
                         {"bpfno", txtpfno},
                         {"besino", txtesino}},
                        AddMode);
        return rt::Variant(code);
    });
    // A failed save must not move CurrentBranchCode to a code that was never stored.
    if (saved)
        CurrentBranchCode = code;
    return saved;
}

void frmbranch::cleartext() { ClearTextBoxes(*this); }

void frmbranch::CANCELCLICK()
{
    browse({2}, Frame1);
    AddMode = false;
    EditMode = false;
}

void frmbranch::showrecord(const QString &query, const data::Params &params)
{
    // Mirrors the columns savrecord writes, apart from clientcode; a column added to one belongs
    // in the other. With LeaveControl a null column leaves its control untouched.
    const entry::Fields fields{{"txtName", txtName},        {"txtAdd", txtAdd},
                               {"txtcity", txtcity},        {"txtphno", txtphno},
                               {"txtEmail", txtEmail},      {"chkpf", chkpf, entry::As::YesNo},
                               {"chkesi", chkesi, entry::As::YesNo}, {"bpfno", txtpfno},
                               {"besino", txtesino}};
    try {
        readRecord(query, params, [&fields](const entry::Record &r) {
            entry::showRecord(r, fields, entry::Nulls::LeaveControl);
        });
    } catch (const rt::Error &e) {
        // Showing reports nothing: the fields keep what they showed.
        rt::logSwallowed("frmbranch::showrecord", e);
    }
}

void frmbranch::toolbarAdd()
{
    // Enabled before SetFocus, since a box in a disabled frame cannot take the focus.
    Frame1->setEnabled(true);
    txtName->SetFocus();
    AddMode = true;
    EditMode = false;
    ADDCLICK();
}

void frmbranch::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

// Button 1, "VIEW": a branch picked and shown for change.
void frmbranch::toolbarEdit()
{
    // The code column has width 0, so it is not seen yet still arrives as the second value of
    // HelpResult.
    FrmFindWindow().ShowHelp(QStringLiteral("select txtName,branchcode,txtcity from payrollbranchmaster  "),
                             {{QStringLiteral("branch Name"), 5000},
                              {QStringLiteral("branch Code"), 0},
                              {QStringLiteral("City"), 1500}});
    // Nothing picked: modes, frame and current branch stay as they were.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    Frame1->setEnabled(true);
    EditMode = true;
    AddMode = false;
    // Must precede showrecord, whose query binds it; savrecord and toolbarDelete use it later.
    CurrentBranchCode = rt::CLng(rt::Variant(run::HelpResult.value(1)));
    ADDCLICK();
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    showrecord(QStringLiteral("select * from payrollbranchmaster where  branchcode=?"), {CurrentBranchCode});
    txtName->SetFocus();
}

void frmbranch::toolbarDelete()
{
    // Refuses with a text while something still names the branch; nullopt reports that the DELETE
    // ran.
    deleteEntry([this](data::Connection &cn) -> std::optional<QString> {
        // Its row held first: the employees naming it are saved before the check.
        LockNumbering(cn, QStringLiteral("payrollbranchmaster"));
        references::HoldForDelete(references::Kind::Branch, CurrentBranchCode, cn);
        if (references::IsReferenced(references::Kind::Branch, CurrentBranchCode, cn))
            return entry::relatedRecordText();
        cn.execute(QStringLiteral("delete From payrollbranchmaster where  branchcode=?"), {CurrentBranchCode});
        return std::nullopt;
    });
}

void frmbranch::toolbarPrint() { ClearReportFormulas(); }
