/*
 * Lets the user add and change account groups, each placed under a parent group that is picked
 * from a lookup and cannot be typed. The toolbar methods set AddMode or EditMode, open the entry
 * frame and arrange the buttons; savrecord then inserts or updates one GroupMaster row inside a
 * write that holds the numbering lock. CurrentGroupCode links the steps: the edit lookup sets it,
 * a successful save sets it, and an update writes to the group it names. Lookups hand their chosen
 * row back through run::HelpResult, so it has to be read straight after the lookup returns.
 */
#include "accounts/frmgroupmaster.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {
// A lookup counts as answered only when its first column holds text, so a chosen row with an empty
// name is treated like a cancelled one.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }
} // namespace

frmGROUPmaster::frmGROUPmaster() : EntryScreen(QStringLiteral("frmGROUPmaster")) {}

void frmGROUPmaster::CreateControls()
{
    setCaption(QStringLiteral("GROUP MASTER"));
    setDesignSize(8400, 5200);

    makeToolbar(8400, {{0, "ADD"}, {1, "EDIT"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1300, .width = 1240});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("Group Master"), 120, 800, 3000);
    make(lblusername, QStringLiteral("lblusername"));
    lblusername->Move(4300, 800, 3900, 330);

    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 8160, 3800, 1200);
    auto box = [this](forms::TextBox *&slot, const char *name, double top) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->Move(3000, top, 4900, 315);
        slot->setMaxLength(100);
    };
    caption(QStringLiteral("Group Name"), Frame1, 240, 330, 2600);
    box(txtGradeName, "txtGradeName", 300);
    make(lbldesc, QStringLiteral("lbldesc"), Frame1);
    lbldesc->setCaption(QStringLiteral("Group desc"));
    lbldesc->Move(240, 2930, 2600, 285);
    // The description label and box stay hidden, though toolbarEdit and cleartext still set the
    // box's text.
    lbldesc->setVisible(false);
    box(txtdesc, "txtdesc", 2900);
    txtdesc->setVisible(false);

    caption(QStringLiteral("Under"), Frame1, 240, 830, 2600);
    box(txtunder, "txtunder", 800);
    // Filled from the group lookup only: every key opens it.
    txtunder->setLocked(true);
    txtunder->KeyPress = [this](int &KeyAscii) {
        // The key is remembered before it is zeroed, because after the next line its value is
        // gone.
        RememberKeyChar(std::int16_t(KeyAscii));
        KeyAscii = 0;
        pickParent();
    };
    make(Command3, QStringLiteral("Command3"), Frame1);
    Command3->setCaption(QStringLiteral("Click"));
    Command3->Move(7950, 800, 150, 315);
    Command3->setVisible(false);
    Command3->Click = [this] { Command3_Click(); };

    caption(QStringLiteral("nature of group"), Frame1, 240, 1330, 2600);
    make(txtngroup, QStringLiteral("txtngroup"), Frame1);
    txtngroup->Move(3000, 1300, 4900, 315);
    // The chosen text itself is saved as naturegroup, so rewording an entry here would make new
    // rows differ from those already stored.
    for (const char *nature : {"Assets", "Laibilities", "Expenses", "Income"})
        txtngroup->AddItem(QString::fromLatin1(nature));

    caption(QStringLiteral("Sub-group then 'N' and main-group then'Y'"), Frame1, 240, 1830, 2700, 500);
    make(cmbrem, QStringLiteral("cmbrem"), Frame1);
    cmbrem->Move(3000, 1800, 1200, 315);
    cmbrem->AddItem(QStringLiteral("Y"));
    cmbrem->AddItem(QStringLiteral("N"));
    // New groups start as sub-groups; cleartext leaves this box alone, so a later entry begins
    // with the last value shown.
    cmbrem->setText(QStringLiteral("N"));

    caption(QStringLiteral("OPENING BAL"), Frame1, 240, 2430, 2600);
    box(txtopening, "txtopening", 2400);
    txtopening->setWidth(2000);

    // DELETE starts disabled; ADDCLICK and toolbarView enable it.
    Command1[2]->setEnabled(false);
}

// The fields stay closed until ADD, EDIT or VIEW enables the frame.
void frmGROUPmaster::Form_Load() { Frame1->setEnabled(false); }

// Puts only the parent's name in the box. Its code is looked up from that name at save time, so
// the name must still match a GroupMaster row then. A cancelled lookup keeps the previous parent.
void frmGROUPmaster::pickParent()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select GroupName,GroupCode from GroupMaster "),
                                 {{QStringLiteral("group Name"), 5000}, {QStringLiteral("group Code"), 1000}});
        if (chosen())
            txtunder->setText(run::HelpResult.at(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmGROUPmaster::Command3_Click() { pickParent(); }

// Stops at the first empty field, in the order name, nature, parent, and trims first so that
// blanks alone count as empty.
bool frmGROUPmaster::validate()
{
    try {
        if (rt::Trim(txtGradeName->Text()).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Name"), txtGradeName);
        if (rt::Trim(txtngroup->Text()).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Name"), txtngroup);
        if (rt::Trim(txtunder->Text()).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Name"), txtunder);
        // Only an added group is tested, since an edited one would find its own name. This early
        // test runs without the lock, which is why savrecord repeats it.
        if (AddMode && RecordExists(QStringLiteral("select GroupCode from GroupMaster where GroupName=?"),
                                    {txtGradeName->Text()})) {
            MsgBox(QStringLiteral("Duplicate Name! Please Enter Another Name"));
            txtGradeName->SetFocus();
            return false;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// The new code lives in a local variable until the write reports success, so a failed add leaves
// CurrentGroupCode as it was. In an edit the local starts as the code chosen in the lookup and is
// not renumbered.
bool frmGROUPmaster::savrecord()
{
    // Codes are 16-bit, so the highest that fits is 32767.
    std::int16_t code = CurrentGroupCode;
    // Beside other desks' saves, one change of the groups at a time (their numbering lock from
    // its start): the name is checked again, counting the other desk's group.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // The lock has to come before both the name test and the reading of MAX(GroupCode); taken
        // later, another desk could add a group between the reading and the insert.
        LockNumbering(cn, QStringLiteral("GroupMaster"));
        if (AddMode && !cn.scalar(QStringLiteral("select GroupCode from GroupMaster where GroupName=?"), {txtGradeName->Text()}).isNull())
            entry::refuse(QStringLiteral("Duplicate Name! Please Enter Another Name"), txtGradeName, forms::vbOKOnly);
        // Taken inside the write: two desks adding at once get two codes.
        if (AddMode)
            code = rt::CInt(rt::Variant(GetNextNumber(QStringLiteral("select MAX(GroupCode) from GroupMaster"))));
        // If several groups share the parent's name, the one with the lowest rowid is taken. The
        // row stores both this code and the name as typed in the box; toolbarEdit reads the parent
        // back by the code.
        const double under = GetNumberValue(QStringLiteral("select GroupCode from GroupMaster where GroupName=? order by rowid"),
                                            QStringLiteral("GroupCode"), {txtunder->Text()});
        // An edit whose lookup chose no group (or whose group went meanwhile) changes none.
        entry::writeRow(cn, QStringLiteral("GroupMaster"), {QStringLiteral("GroupCode"), code},
                        {{"GroupName", txtGradeName},
                         {"desc", txtGradeName},
                         {"under", under},
                         {"undername", txtunder},
                         {"naturegroup", txtngroup},
                         {"rem", cmbrem},
                         {"usercode", run::LoginUserId},
                         {"grand", NumericValue(txtopening->Text())}},
                        AddMode);
        return rt::Variant(code);
    });
    // With the code kept here, the screen knows which group it has just added or changed.
    if (saved)
        CurrentGroupCode = code;
    return saved;
}

// The Y/N box and CurrentGroupCode are not reset here.
void frmGROUPmaster::cleartext()
{
    txtopening->setText(QString());
    txtGradeName->setText(QString());
    txtdesc->setText(QString());
    txtngroup->setText(QString());
    txtunder->setText(QString());
}

void frmGROUPmaster::ADDCLICK()
{
    entry::showEntry(Command1);
    // While adding or editing, EDIT and DELETE stay offered.
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void frmGROUPmaster::CANCELCLICK() { browse({2}, Frame1); }

// The mode flags are set before the buttons change and focus moves, and AddMode is what makes
// savrecord take a new code.
void frmGROUPmaster::toolbarAdd()
{
    Frame1->setEnabled(true);
    AddMode = true;
    EditMode = false;
    ADDCLICK();
    txtGradeName->SetFocus();
}

void frmGROUPmaster::toolbarSave() { saveThenBrowse([this] { return savrecord(); }); }

void frmGROUPmaster::toolbarEdit()
{
    Frame1->setEnabled(true);
    EditMode = true;
    AddMode = false;
    // Cleared before the lookup opens, so cancelling it does not leave the previously saved group
    // as the target of the next save.
    CurrentGroupCode = 0;
    ADDCLICK();
    // The fields below are read by position, so the select's order must stay in step with them: 0
    // name, 1 code, 2 desc, 3 nature, 4 parent code, 5 Y/N, 7 opening, 8 user. Position 6, the
    // stored parent name, is not used.
    FrmFindWindow().ShowHelp(
        QStringLiteral("select GroupName,GroupCode,[desc],naturegroup,under,rem,undername,grand,usercode from GroupMaster "),
        {{QStringLiteral("group Name"), 3000},
         {QStringLiteral("group Code"), 100},
         {QStringLiteral("group desc"), 2000},
         {QStringLiteral("NATURE OF GROUP"), 2000},
         {QStringLiteral("4"), 110},
         {QStringLiteral("5"), 110},
         {QStringLiteral("UNDER"), 2000},
         {QStringLiteral("UNDER"), 110},
         {QString(), 0}});
    if (!chosen())
        return;
    // Copied because run::HelpResult is shared state that another lookup can overwrite.
    const QStringList row = run::HelpResult;
    CurrentGroupCode = rt::CInt(rt::Variant(rt::Val(row.value(1))));
    txtGradeName->setText(row.value(0));
    // The parent's name as it is now, found by the code saved with the group.
    txtunder->setText(GetTextValue(QStringLiteral("select GroupName from GroupMaster where GroupCode=?"),
                                   QStringLiteral("GroupName"), {rt::Val(row.value(4))}));
    txtdesc->setText(row.value(2));
    txtngroup->setText(row.value(3));
    cmbrem->setText(row.value(5));
    txtopening->setText(row.value(7));
    // savrecord writes the logged-in user's id into usercode, so this shows who last saved the
    // group.
    lblusername->setCaption(GetTextValue(QStringLiteral("select UName from UserMaster where UID=?"),
                                         QStringLiteral("UName"), {rt::Val(row.value(8))}));
}

// Role 1 gets a second refusal and stays in the entry as it stands; another role that answers Yes
// has the fields cleared and goes back to browsing.
void frmGROUPmaster::toolbarDelete()
{
    MsgBox(QStringLiteral("Tou Don't Have Rights To Delete Record GROUP OR CHANGE THES ENTRY NAME"), forms::vbInformation);
    if (MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
        return;
    if (run::CurrentRoleId == 1) {
        MsgBox(QStringLiteral("Tou Don't Have Rights To Delete Record"), forms::vbInformation);
        return;
    }
    // No group is ever removed: the screen only leaves the entry.
    cleartext();
    CANCELCLICK();
}

// Opens the fields without touching AddMode, EditMode or the group shown. ADD, VIEW and PRINT are
// switched off while EDIT and DELETE stay available.
void frmGROUPmaster::toolbarView()
{
    Frame1->setEnabled(true);
    Command1[0]->setEnabled(false);
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    Command1[3]->setEnabled(false);
    Command1[4]->setEnabled(false);
    entry::showCancel(Command1);
}
