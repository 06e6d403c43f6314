/*
 * Asks for an administrator's name and password and opens the access screen when both are right.
 * Form_Load fills the name list through SetConnection and starts the attempt count, and
 * cmdOK_Click does the checking against UserMaster in the company database. A match leads on to a
 * role test, and only role 3 gets as far as beginAdministratorSession and frmAccess. The count
 * lives in m_attempt and decides when OK closes the screen instead of checking.
 */
#include "app/users/frmcheckuser.h"

#include "state/passwords.h"
#include "state/runstate.h"
#include "app/frmlogin.h"
#include "app/users/frmaccess.h"
#include "app/users/users.h"
#include "common/dataaccess.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

using namespace forms;

FrmcheckUser::FrmcheckUser() : Form(QStringLiteral("FrmcheckUser")) { setMdiChild(true); }

void FrmcheckUser::CreateControls()
{
    setCaption(QStringLiteral("AUTHORISATION CHECKING"));
    setDesignSize(5400, 3000);

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(120, 120, 5160, 2760);
    make(lblUserName, QStringLiteral("lblUserName"), Picture1);
    lblUserName->setCaption(QStringLiteral("&User Name:"));
    lblUserName->Move(240, 360, 1600, 300);
    make(cmbusername, QStringLiteral("cmbusername"), Picture1);
    cmbusername->Move(1920, 300, 3000, 375);
    cmbusername->setTabIndex(1);
    make(lblPassword, QStringLiteral("lblPassword"), Picture1);
    lblPassword->setCaption(QStringLiteral("&Password:"));
    lblPassword->Move(240, 960, 1600, 300);
    make(txtPassword, QStringLiteral("txtPassword"), Picture1);
    txtPassword->Move(1920, 900, 3000, 375);
    txtPassword->setPasswordChar(QStringLiteral("*"));
    txtPassword->setMaxLength(PasswordMaxLength);
    txtPassword->setTabIndex(2);

    make(cmdOK, QStringLiteral("cmdOK"), Picture1);
    cmdOK->setCaption(QStringLiteral("OK"));
    cmdOK->Move(1920, 1800, 1400, 500);
    cmdOK->setDefault(true);
    cmdOK->setTabIndex(3);
    cmdOK->Click = [this] { cmdOK_Click(); };
    make(cmdCancel, QStringLiteral("cmdCancel"), Picture1);
    cmdCancel->setCaption(QStringLiteral("Cancel"));
    cmdCancel->Move(3520, 1800, 1400, 500);
    cmdCancel->setCancel(true);
    cmdCancel->setTabIndex(4);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
}

void FrmcheckUser::Form_Load()
{
    // Loading starts a new count, so a screen that was closed after three misses gives three
    // attempts again when it is next loaded. A list that cannot be read is reported, and the
    // screen still opens.
    setCaption(QStringLiteral("AUTHORISATION CHECKING"));
    try {
        SetConnection();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    m_attempt = 1;
}

void FrmcheckUser::SetConnection() { fillCombo(); }

void FrmcheckUser::fillCombo()
{
    // Emptied first, so a second call does not list the names twice. A null UName becomes an empty
    // entry, and the first name is preselected when there is one.
    cmbusername->Clear();
    data::Recordset rs(run::CompanyConnection(),
                       QStringLiteral("select UName from UserMaster where RoleID = 3 order by rowid"));
    for (; !rs.EOF(); rs.MoveNext())
        cmbusername->AddItem(rs.value(0).isNull() ? QString() : rt::CStr(rs.value(0)));
    if (cmbusername->ListCount() > 0)
        cmbusername->setListIndex(0);
}

void FrmcheckUser::Form_Resize()
{
    // A resize can arrive before CreateControls has made Picture1. Otherwise the box is centred:
    // with a width of 5160 in a form 8000 wide, its left edge goes to 1420.
    if (!Picture1)
        return;
    Picture1->Move((ScaleWidth() - Picture1->Width()) / 2, (ScaleHeight() - Picture1->Height()) / 2);
}

void FrmcheckUser::cmdOK_Click()
{
    // The count is 1, 2 and 3 at the first three checks and 4 after the third, so the fourth press
    // ends here without reading anything.
    if (m_attempt > 3) {
        Unload();
        return;
    }
    try {
        // UserMaster names are saved in capitals by frmUserMaster, so the typed name is brought to
        // the same form before the lookup.
        const QString name = rt::UCase(rt::Trim(cmbusername->Text()));
        const QString password = rt::Trim(txtPassword->Text());
        data::Recordset rs(run::CompanyConnection(),
                           QStringLiteral("select UID, RoleID, %1 from UserMaster where UName = ? order by rowid")
                               .arg(data::Connection::quoteName(QStringLiteral("Password"))),
                           {name});
        bool found = false;
        // Rows sharing the name are tried in rowid order until one password matches. The break
        // leaves the recordset on that row, and the UID and role read below depend on it. A null
        // password is compared as an empty one.
        for (; !rs.EOF(); rs.MoveNext()) {
            const rt::Variant stored = rs.value(2);
            if (PasswordMatches(password, stored.isNull() ? QString() : rt::CStr(stored))) {
                found = true;
                break;
            }
        }
        // Counted once the lookup has run, so a database error raised before this point does not
        // use up an attempt.
        ++m_attempt;
        if (!found) {
            MsgBox(QStringLiteral("Invalid User Name Or Password, try again!"), vbOKOnly, QStringLiteral("Login"));
            txtPassword->SetFocus();
            return;
        }
        const int uid = rs.value(0).isNull() ? 0 : rt::CLng(rs.value(0));
        const int role = rs.value(1).isNull() ? 0 : rt::CLng(rs.value(1));
        rs.close();
        // The password was proven: a copy of it left in clear in the year's file is hashed, as
        // the login does for the user database.
        try {
            RehashPlainPasswords(run::CompanyConnection(), QStringLiteral("main.UserMaster"), uid);
        } catch (const rt::Error &e) {
            // tried again at the next check
            rt::logSwallowed("frmCheckUser: hashing the year's password", e);
        }
        // The list offers administrators, but the lookup above does not filter by role, so the
        // role of the matched row has to be tested here.
        if (role != 3) {
            // Refused: the run keeps the identity it had.
            Beep();
            MsgBox(users::noRightsText(), vbOKOnly);
            Unload();
            return;
        }
        // The session is switched before frmAccess is shown, so that screen opens under the
        // administrator's identity.
        beginAdministratorSession(name, uid, role);
        Unload();
        ShowInMainWindow(Default<frmAccess>());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmcheckUser::cmdCancel_Click() { Unload(); }
