/*
 * Adds, changes and deletes users, keeping the main and usr copies of UserMaster in step. The
 * toolbar drives it: toolbarAdd and toolbarPick open the entry and set AddMode or EditMode,
 * toolbarSave runs validate, mayWrite and savrecord in that order, and CANCELCLICK returns to
 * browsing. CurrentUid names the user that a change or delete applies to. Writing takes a lock
 * over the files, a transaction and the numbering lock, so both copies change together or not at
 * all. Two further buttons open the password screen and the administrator check.
 */
#include "app/users/frmusermaster.h"

#include "state/passwords.h"
#include "state/runstate.h"
#include "app/users/frmchangepassword.h"
#include "app/users/frmcheckuser.h"
#include "app/users/users.h"
#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "common/savelocks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/data/everyfilelock.h"

using namespace forms;

namespace {

QString trimmed(const QString &s) { return rt::Trim(s); }

void information(const QString &text) { MsgBox(text, vbInformation); }

// The role number as typed: a whole number, or the database's type refusal.
int roleNumber(const QString &typed)
{
    // toInt refuses empty text, letters and fractions: " 2 " gives 2, while "2.5" raises. Whether
    // the number is a known role is not checked here.
    bool ok = false;
    const int role = trimmed(typed).toInt(&ok);
    if (!ok)
        rt::raise(rt::err::DataTypeMismatch, QStringLiteral("Data type mismatch in criteria expression."));
    return role;
}

// Raised by savrecord when the user being changed has no row in one of the two copies.
const QString NoUserRowText = QStringLiteral(
    "Either BOF or EOF is True, or the current record has been deleted. Requested operation requires a current record.");

} // namespace

frmUserMaster::frmUserMaster() : Form(QStringLiteral("frmUserMaster")) { setMdiChild(true); }

void frmUserMaster::CreateControls()
{
    setCaption(QStringLiteral("New User"));
    setDesignSize(7800, 6000);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, 7800, 720);
    // The numbers are the indexes into Command1 that toolbarPick and toolbarLock use to enable or
    // disable single buttons, so reordering this list means changing them as well. A step of 1140
    // with a width of 1080 leaves 60 between buttons.
    entry::build({{0, "ADD"}, {1, "VIEW"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                 {.step = 1140, .width = 1080},
                 [this](int i) { return make(Command1, i, QStringLiteral("Command1"), Picture1); },
                 [this](int i) { Command1_Click(i); });

    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("NEW USER"));
    Label3->Move(240, 840, 4000, 360);
    Label3->setFontBold(true);
    Label3->setFontSize(12);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(240, 1260, 7320, 3300);
    // The slot is a reference to the member pointer, so make fills the member itself. Like the
    // boxes beside them, the labels are children of Frame1, which enbleText switches as a whole.
    auto label = [this](Label *&slot, const QString &name, const QString &text, double top, double width = 2000) {
        make(slot, name, Frame1);
        slot->setCaption(text);
        slot->Move(240, top, width, 300);
    };
    label(Label1, QStringLiteral("Label1"), QStringLiteral("User Name"), 360);
    make(Text2, QStringLiteral("Text2"), Frame1);
    Text2->Move(2400, 300, 3600, 375);
    Text2->setMaxLength(50);   // the width of UName
    label(Label2, QStringLiteral("Label2"), QStringLiteral("Password"), 900);
    make(txtpass, QStringLiteral("txtpass"), Frame1);
    txtpass->Move(2400, 840, 3600, 375);
    label(Label4, QStringLiteral("Label4"), QStringLiteral("Confirm Password"), 1440);
    make(txtConPass, QStringLiteral("txtConPass"), Frame1);
    txtConPass->Move(2400, 1380, 3600, 375);
    for (TextBox *box : {txtpass, txtConPass}) {
        box->setPasswordChar(QStringLiteral("*"));
        // The login's limit, so no password set here is too long to type there.
        box->setMaxLength(PasswordMaxLength);
    }
    label(Label5, QStringLiteral("Label5"), QStringLiteral("Role Name"), 1980);
    make(Combo2, QStringLiteral("Combo2"), Frame1);
    Combo2->Move(2400, 1920, 3600, 375);
    // The longer text needs the wider label: it runs from 240 to 4440, just short of the box that
    // starts at 4560.
    label(Label6, QStringLiteral("Label6"), QStringLiteral("IF ROLE 3 THEN ALL AUTHORITY ADMIN"), 2580, 4200);
    make(txtrollid, QStringLiteral("txtrollid"), Frame1);
    // Despite its name this box offers a list, filled in Form_Load. Its number is what gets saved
    // as the RoleID.
    txtrollid->Move(4560, 2520, 1440, 375);

    make(Command2, QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("USER CHANGE PASSWARD"));
    Command2->Move(240, 4800, 3000, 600);
    Command2->Click = [this] { Command2_Click(); };
    make(Command3, QStringLiteral("Command3"));
    Command3->setCaption(QStringLiteral("&USER ACCESS"));
    Command3->Move(3480, 4800, 3000, 600);
    Command3->Click = [this] { Command3_Click(); };
}

void frmUserMaster::Form_Load()
{
    try {
        FillCombo(*Combo2, QStringLiteral("select RoleName from RoleMaster"), QStringLiteral("RoleName"));
        txtrollid->Clear();
        for (const char *role : {"1", "2", "3"})
            txtrollid->AddItem(QString::fromLatin1(role));
        // A role number is there from the start, since savrecord raises on an empty one.
        txtrollid->setText(QStringLiteral("1"));
        enbleText(false);
        // Puts the toolbar, the boxes and both mode flags into the browsing state the screen opens
        // in.
        CANCELCLICK();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- record --------------------------------------------------------------------------------

bool frmUserMaster::needsNewPassword() const
{
    // A change may keep the stored password: both boxes left empty.
    return !(EditMode && txtpass->Text().isEmpty() && txtConPass->Text().isEmpty());
}

bool frmUserMaster::validate()
{
    // Checked without surrounding spaces, as savrecord will store it, so a name made of spaces is
    // refused as empty.
    const QString name = trimmed(Text2->Text());
    if (name.isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Enter User Name"), Text2);
    // A change is for a user who is still there, never a row of user 0.
    if (EditMode && !RecordExists(QStringLiteral("select UID from UserMaster where UID = ?"), {CurrentUid}))
        return entry::refuseEntry(QStringLiteral("Please Select User Name From List"), Text2);
    // The name column ignores letter case. A change may not take another user's name either:
    // the login could not tell the two apart.
    const bool taken = AddMode ? RecordExists(QStringLiteral("select UID from UserMaster where UName = ?"), {name})
                               : RecordExists(QStringLiteral("select UID from UserMaster where UName = ? and UID <> ?"),
                                              {name, CurrentUid});
    if (taken)
        return entry::refuseEntry(QStringLiteral("Please Enter Another Name"), Text2);
    // In a change, two empty boxes skip this block and keep the stored password. Filling only the
    // confirmation counts as wanting a new one and is refused because the password itself is
    // empty.
    if (needsNewPassword()) {
        if (txtpass->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter Pasword"), txtpass);
        if (txtpass->Text() != txtConPass->Text())
            return entry::refuseEntry(QStringLiteral("Please Enter Confirm Password Correct"), txtConPass);
    }
    // The name must be one from the list, but it is only checked: the role written comes from
    // txtrollid.
    if (trimmed(Combo2->Text()).isEmpty() || !ComboContainsText(*Combo2))
        return entry::refuseEntry(QStringLiteral("Please Select Role Name From List"), Combo2);
    return true;
}

bool frmUserMaster::mayWrite()
{
    // An administrator may write any user. Anyone else may change only their own record, and only
    // while its role stays the same.
    if (users::isAdministrator())
        return true;
    if (AddMode || CurrentUid != run::CurrentUserId)
        return false;
    // The typed role is compared with the one in the database. User 5 with stored role 1 may save
    // with 1 in the box but not with 3, and a stored role of null is refused.
    const rt::Variant stored = run::CompanyConnection().scalar(
        QStringLiteral("select RoleID from UserMaster where UID = ?"), {CurrentUid});
    return !stored.isNull() && trimmed(txtrollid->Text()) == rt::CStr(stored);
}

bool frmUserMaster::savrecord()
{
    try {
        // Stored in capitals because FrmcheckUser capitalises what is typed before it looks the
        // name up.
        const QString name = rt::UCase(trimmed(Text2->Text()));
        // The role is read and the password hashed before any lock or transaction is taken, so a
        // bad role number raises with nothing begun.
        const int role = roleNumber(txtrollid->Text());
        const bool newPassword = needsNewPassword();
        // The empty string is a placeholder: without a new password the update below leaves the
        // Password column out, so the stored hash stays.
        const QString password = newPassword ? HashPassword(trimmed(txtpass->Text())) : QString();
        data::Connection &db = run::CompanyConnection();
        // Both copies in one transaction: the login reads the user database's, the other screens
        // the company file's.
        const data::EveryFileLock everyFile(db); // the user database is written too
        data::Transaction transaction(db);
        // toolbarDelete takes the file lock, the transaction and this lock in the same order. Keep
        // the two alike, as desks taking them in different orders could end up waiting for each
        // other. It must also come before the next number is read, or two desks could be given the
        // same UID.
        LockNumbering(db, QStringLiteral("main.UserMaster")); // one desk at a time changes the users
        if (AddMode) {
            // Numbered over both copies, so the user database never gets a second row of a UID.
            const std::int32_t uid = GetNextNumber(QStringLiteral(
                "select max(UID) from (select UID from main.UserMaster union all select UID from usr.UserMaster)"));
            // 32767 is the highest UID accepted. A higher one raises before either insert.
            if (uid > 32767)
                rt::raise(rt::err::Overflow);
            // The same UID goes into both copies, which lets later changes and deletes address
            // both with the one CurrentUid.
            for (const char *copy : {"main", "usr"})
                db.execute(QStringLiteral("insert into %1.UserMaster (UID, UName, %2, RoleID, clientcode) "
                                          "values (?, ?, ?, ?, ?)")
                               .arg(QLatin1String(copy), data::Connection::quoteName(QStringLiteral("Password"))),
                           {uid, name, password, role, run::CompanyCode});
            CurrentUid = uid;
        } else {
            // Both copies get the same statement, with or without the password column. The company
            // code is rewritten too, so a changed user takes on the code of the present run.
            for (const char *copy : {"main", "usr"}) {
                const long long changed =
                    newPassword
                        ? db.execute(QStringLiteral("update %1.UserMaster set UName = ?, %2 = ?, RoleID = ?, clientcode = ? "
                                                    "where UID = ?")
                                         .arg(QLatin1String(copy), data::Connection::quoteName(QStringLiteral("Password"))),
                                     {name, password, role, run::CompanyCode, CurrentUid})
                        : db.execute(QStringLiteral("update %1.UserMaster set UName = ?, RoleID = ?, clientcode = ? "
                                                    "where UID = ?")
                                         .arg(QLatin1String(copy)),
                                     {name, role, run::CompanyCode, CurrentUid});
                // If main changes one row and usr none, the error skips the commit, so the change
                // to main is not kept alone.
                if (changed == 0)
                    rt::raise(rt::err::NoCurrentRecord, NoUserRowText);
            }
        }
        transaction.commit();
        return true;
    } catch (const rt::Error &e) {
        // One message, the failure itself; the entry stays as typed.
        ShowErrorMessage(e);
        // Tells toolbarSave to stop before its success message and before it clears the boxes and
        // modes.
        return false;
    }
}

void frmUserMaster::showrecord()
{
    data::Recordset rs(run::CompanyConnection(), QStringLiteral("select UName, RoleID from UserMaster where UID = ?"),
                       {CurrentUid});
    // A user who no longer exists leaves the boxes as they were; validate refuses the save later
    // because the UID is not found.
    if (rs.EOF())
        return;
    // Both values are taken before the recordset is closed, since the role is needed for a second
    // query below.
    const rt::Variant name = rs.value(0), role = rs.value(1);
    rs.close();
    Text2->setText(name.isNull() ? QString() : rt::CStr(name));
    Combo2->setText(role.isNull() ? QString()
                                  : GetTextValue(QStringLiteral("select RoleName from RoleMaster where RoleID = ?"),
                                                 QStringLiteral("RoleName"), {role}));
    // The user's own role, so that a save keeps it unless it is changed on purpose.
    txtrollid->setText(role.isNull() ? QString() : rt::CStr(role));
    // A stored password is never shown.
    txtpass->setText(QString());
    // Two empty password boxes are what needsNewPassword reads as keeping the stored password, so
    // a picked user can be saved without retyping it.
    txtConPass->setText(QString());
}

void frmUserMaster::cleartext()
{
    Text2->setText(QString());
    txtpass->setText(QString());
    txtConPass->setText(QString());
    Combo2->setText(QString());
}

// Switching the frame switches the boxes inside it as well, so the whole entry is locked or opened
// by one call.
void frmUserMaster::enbleText(bool flagOn) { Frame1->setEnabled(flagOn); }

// ---- toolbar -------------------------------------------------------------------------------

void frmUserMaster::ADDCLICK() { entry::showEntry(Command1); }

void frmUserMaster::CANCELCLICK()
{
    entry::showBrowse(Command1, {2});
    enbleText(false);
    cleartext();
    // With both flags down, no add or change is under way. needsNewPassword, validate and
    // savrecord all choose their path by these flags.
    AddMode = false;
    EditMode = false;
}

void frmUserMaster::Command1_Click(int Index)
{
    // PRINT does nothing.
    entry::click(*this, Command1, Index,
                 {.add = [this] { toolbarAdd(); }, .save = [this] { toolbarSave(); },
                  .edit = [this] { toolbarPick(); }, .remove = [this] { toolbarDelete(); },
                  .view = [this] { toolbarLock(); }, .cancel = [this] { CANCELCLICK(); }});
}

void frmUserMaster::toolbarAdd()
{
    // The frame is enabled before the focus is set, because a box inside a disabled frame cannot
    // take it.
    enbleText(true);
    Text2->SetFocus();
    AddMode = true;
    EditMode = false;
    ADDCLICK();
}

void frmUserMaster::toolbarSave()
{
    bool passed = false;
    try {
        // validate queries the database and so can raise as well as return false. Either way
        // nothing is written and the entry stays open.
        passed = validate();
    } catch (const rt::Error &e) {
        // A check that could not be made is a check not passed.
        ShowErrorMessage(e);
        return;
    }
    if (!passed)
        return;
    // Asked after validation and before any write. A refusal leaves the typed entry and the mode
    // as they are.
    if (!mayWrite()) {
        users::refuseNoRights();
        return;
    }
    // A failed save keeps what was typed, in the same state, for another try.
    if (!savrecord())
        return;
    information(QStringLiteral("Record Saved Successfully"));
    cleartext();
    CANCELCLICK();
}

void frmUserMaster::toolbarPick()
{
    users::lookupUser();
    // The lookup hands its choice back through run::HelpResult. An empty result means nobody was
    // picked, and the screen keeps the state it was in.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    enbleText(true);
    // Element 1 of the result is used as the UID. It is set before showrecord, which reads the
    // user by CurrentUid.
    CurrentUid = rt::CLng(rt::Variant(trimmed(run::HelpResult.value(1))));
    EditMode = true;
    AddMode = false;
    ADDCLICK();
    // Enabled after ADDCLICK, so that its own setting of the toolbar does not override these two.
    Command1[1]->setEnabled(true);
    Command1[2]->setEnabled(true);
    showrecord();
    Text2->SetFocus();
}

void frmUserMaster::toolbarDelete()
{
    // The right is tested before the question, so an operator without it is never asked to
    // confirm. Unlike saving, deleting gives no exception for one's own record.
    if (!users::isAdministrator()) {
        users::refuseNoRights();
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure to delete this user ?"), vbYesNo) != vbYes)
        return;
    {
        // The inner block ends the transaction and releases the file lock before the boxes are
        // cleared.
        data::Connection &db = run::CompanyConnection();
        const data::EveryFileLock everyFile(db); // the user database is written too
        data::Transaction transaction(db);
        LockNumbering(db, QStringLiteral("main.UserMaster"));
        // Both copies are deleted from before the commit, so an error in the second delete does
        // not leave the user in just one of them.
        db.execute(QStringLiteral("delete from main.UserMaster where UID = ?"), {CurrentUid});
        db.execute(QStringLiteral("delete from usr.UserMaster where UID = ?"), {CurrentUid});
        transaction.commit();
    }
    cleartext();
}

void frmUserMaster::toolbarLock()
{
    enbleText(false);
    // showCancel comes after these buttons are disabled, so what it sets on the toolbar has the
    // last word.
    for (int i : {0, 3, 4})
        Command1[i]->setEnabled(false);
    entry::showCancel(Command1);
}

void frmUserMaster::Command2_Click()
{
    try {
        ShowInMainWindow(Default<frmChangePassword>());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmUserMaster::Command3_Click()
{
    // No right is tested here: FrmcheckUser asks for an administrator's password itself before it
    // opens the access screen.
    try {
        ShowInMainWindow(Default<FrmcheckUser>());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
