/*
 * Replaces one user's password in both copies of UserMaster, once the present password has been
 * given. Command1_Click() first calls validate(), which checks the entries and leaves the matching
 * row in m_rowid and m_uid. The rights check then relies on m_uid and the update on m_rowid, so
 * neither may run before validate() has returned true. One hash is written to main and usr inside
 * a single transaction, and the entries are cleared only after it is committed.
 */
#include "app/users/frmchangepassword.h"

#include "state/passwords.h"
#include "state/runstate.h"
#include "app/users/users.h"
#include "common/dataaccess.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/data/everyfilelock.h"

using namespace forms;

namespace {
void information(const QString &text) { MsgBox(text, vbInformation); }
} // namespace

frmChangePassword::frmChangePassword() : Form(QStringLiteral("frmChangePassword")) { setMdiChild(true); }

void frmChangePassword::CreateControls()
{
    setCaption(QStringLiteral("Change Password"));
    setDesignSize(6600, 4800);

    make(Label5, QStringLiteral("Label5"));
    Label5->setCaption(QStringLiteral("CHANGE USER PASSWORD"));
    Label5->Move(240, 120, 6000, 400);
    Label5->setFontBold(true);
    Label5->setFontSize(12);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(240, 600, 6120, 2700);
    struct Field {
        Label **label;
        const char *labelName, *caption;
    };
    // Holds the addresses of the label members, which are null until make() fills them in the
    // loop. Tops run 360, 920, 1480, 2040, each 60 below the top of the entry box beside it.
    const Field fields[] = {{&Label1, "Label1", "User Name"},
                            {&Label2, "Label2", "Old Password"},
                            {&Label3, "Label3", "New Password"},
                            {&Label4, "Label4", "Confirm Password"}};
    for (int i = 0; i < 4; ++i) {
        make(*fields[i].label, QString::fromLatin1(fields[i].labelName), Frame1);
        (*fields[i].label)->setCaption(QString::fromLatin1(fields[i].caption));
        (*fields[i].label)->Move(240, 360 + i * 560, 2000, 300);
    }
    make(Combo1, QStringLiteral("Combo1"), Frame1);
    Combo1->Move(2400, 300, 3400, 375);
    make(txtoldpass, QStringLiteral("txtoldpass"), Frame1);
    txtoldpass->Move(2400, 860, 3400, 375);
    make(txtPass, QStringLiteral("txtPass"), Frame1);
    txtPass->Move(2400, 1420, 3400, 375);
    make(txtConPass, QStringLiteral("txtConPass"), Frame1);
    txtConPass->Move(2400, 1980, 3400, 375);
    // All three share one length limit, so a password that could be entered as a new one can also
    // be typed in full as the old one.
    for (TextBox *box : {txtoldpass, txtPass, txtConPass}) {
        box->setPasswordChar(QStringLiteral("*"));
        box->setMaxLength(PasswordMaxLength);
    }

    const struct {
        CommandButton **slot;
        const char *name, *caption;
    } buttons[] = {{&Command1, "Command1", "&Save"},
                   {&Command2, "Command2", "&Delete"},
                   {&Command3, "Command3", "&Refresh"},
                   {&Command4, "Command4", "&Exit"}};
    // Steps by 1540 for buttons 1400 wide, a gap of 140. The fourth starts at 4860 and ends at
    // 6260, inside the form's width of 6600.
    double left = 240;
    for (const auto &b : buttons) {
        make(*b.slot, QString::fromLatin1(b.name));
        (*b.slot)->setCaption(QString::fromLatin1(b.caption));
        (*b.slot)->Move(left, 3600, 1400, 500);
        left += 1540;
    }
    Command1->Click = [this] { Command1_Click(); };
    Command3->Click = [this] { Command3_Click(); };
    Command4->Click = [this] { Command4_Click(); };
}

void frmChangePassword::Form_Load()
{
    FillCombo(*Combo1, QStringLiteral("select UName from UserMaster"), QStringLiteral("UName"));
}

// Stops at the first entry that fails: shows its message, puts the cursor there and returns false.
// Database errors are not caught here but go to the caller. m_rowid and m_uid may be used only
// after a true result.
bool frmChangePassword::validate()
{
    if (Combo1->Text().isEmpty()) {
        information(QStringLiteral("Please Enter User Name"));
        Combo1->SetFocus();
        return false;
    }
    // The user as typed (the column ignores letter case); the present password as typed.
    m_rowid = 0;
    // A name may belong to several rows, so the query takes them all, in rowid order, and the
    // password decides between them.
    data::Recordset rs(run::CompanyConnection(),
                       QStringLiteral("select rowid, UID, %1 from UserMaster where UName = ? order by rowid")
                           .arg(data::Connection::quoteName(QStringLiteral("Password"))),
                       {Combo1->Text()});
    for (; !rs.EOF(); rs.MoveNext()) {
        const rt::Variant stored = rs.value(2);
        // The first match wins. With rows 3 and 8 of one name and a password that fits only row 8,
        // m_rowid becomes 8 and row 3 is left alone.
        if (PasswordMatches(txtoldpass->Text(), stored.isNull() ? QString() : rt::CStr(stored))) {
            // Goes through a double, which holds whole numbers exactly up to 2^53.
            m_rowid = std::int64_t(rt::CDbl(rs.value(0)));
            m_uid = rs.value(1).isNull() ? 0 : rt::CLng(rs.value(1));
            break;
        }
    }
    // 0 means that no row matched. It was reset before the loop so that a match from an earlier
    // save cannot be taken for this one. An unknown name ends here too, with the same message as a
    // wrong password.
    if (m_rowid == 0) {
        information(QStringLiteral("Enter Correct Password"));
        txtoldpass->SetFocus();
        return false;
    }
    if (txtPass->Text().isEmpty()) {
        information(QStringLiteral("Please Enter Pasword"));
        txtPass->SetFocus();
        return false;
    }
    // Compared exactly, letter case and spaces included.
    if (txtPass->Text() != txtConPass->Text()) {
        information(QStringLiteral("Please Enter Confirm Password Correct"));
        txtConPass->SetFocus();
        return false;
    }
    return true;
}

void frmChangePassword::cleartext()
{
    // The list mixes a combo box with text boxes; qobject_cast gives null for the wrong type, so
    // each control reaches the setText() of its own class.
    for (Control *c : std::initializer_list<Control *>{Combo1, txtoldpass, txtPass, txtConPass}) {
        if (auto *box = qobject_cast<TextBox *>(c))
            box->setText(QString());
        else if (auto *combo = qobject_cast<ComboBox *>(c))
            combo->setText(QString());
    }
}

void frmChangePassword::Command1_Click()
{
    try {
        // Has its own try block: an error while checking shows only itself, without the "Unable To
        // Save Record" message that belongs to the writing below.
        if (!validate())
            return;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return;
    }
    // Users may change their own password; another user's needs an administrator. The
    // administrator must give that user's old password as well, since validate() has already asked
    // for it.
    if (m_uid != run::CurrentUserId && !users::isAdministrator()) {
        users::refuseNoRights();
        return;
    }
    try {
        // Hashed once and stored twice, so both copies hold the very same text.
        const QString stored = HashPassword(rt::Trim(txtPass->Text()));
        const QString password = data::Connection::quoteName(QStringLiteral("Password"));
        data::Connection &db = run::CompanyConnection();
        {
            // Declared before the transaction and therefore destroyed after it: the file lock
            // outlasts the transaction.
            const data::EveryFileLock everyFile(db); // the user database is written too
            data::Transaction transaction(db);
            // Addressed by rowid, not by name, so that other rows of the same name keep their
            // passwords. The usr copy is searched afresh because its rowids need not agree. If
            // m_uid is 5 and the name has row 2 with UID 9 and row 6 with UID 5, row 6 sorts
            // first; without a UID 5 it would be row 2.
            db.execute(QStringLiteral("update main.UserMaster set %1 = ? where rowid = ?").arg(password),
                       {stored, m_rowid});
            // The user database's row of the same user: its UID and name, else the first of the name.
            const rt::Variant userRow = db.scalar(
                QStringLiteral("select rowid from usr.UserMaster where UName = ? "
                               "order by case when UID = ? then 0 else 1 end, rowid limit 1"),
                {Combo1->Text(), m_uid});
            // No row of that name in usr. Raising here skips the commit, so the change already
            // made in main is not committed alone.
            if (userRow.isNull())
                rt::raise(rt::err::NoCurrentRecord,
                          QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                         "Requested operation requires a current record."));
            db.execute(QStringLiteral("update usr.UserMaster set %1 = ? where rowid = ?").arg(password),
                       {stored, userRow});
            transaction.commit();
        }
        information(QStringLiteral("Password Changed Successfully"));
        // Reached only after the commit; when saving fails, the entries stay for another try.
        cleartext();
    } catch (const rt::Error &e) {
        information(QStringLiteral("Unable To Save Record"));
        ShowErrorMessage(e);
    }
}

// Only empties the entries; the list of user names is not read again.
void frmChangePassword::Command3_Click() { cleartext(); }

void frmChangePassword::Command4_Click() { Unload(); }
