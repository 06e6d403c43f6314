/*
 * Checks a user name and password against UserMaster and, on success, records the user in the run
 * state and opens the company list. Form_Load fills the name list and resets the try counter;
 * Enter in the password box and the OK button both lead to cmdOK_Click. A successful login also
 * has RehashPlainPasswords replace that user's passwords still stored in clear. This clean-up may
 * fail without stopping the login.
 */
#include "app/frmlogin.h"

#include "app/frmclientselect.h"
#include "state/passwords.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "common/dataaccess.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"

#include <vector>

using namespace forms;

namespace {
constexpr std::uint32_t kCyan = 0xFFFF00;      // &HBBGGRR: red 00, green FF, blue FF
// The low byte is red, the reverse of the usual RRGGBB order.
constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kLightBlue = 0xFFC0C0; // red C0, green C0, blue FF
} // namespace

frmLogin::frmLogin() : Form(QStringLiteral("frmLogin")) {}

void frmLogin::CreateControls()
{
    setCaption(QStringLiteral("Login"));
    setDesignSize(5400, 2700);
    setBackColor(kLightBlue);

    make(lblUserName, QStringLiteral("lblUserName"));
    lblUserName->Move(360, 420, 1500, 300);
    lblUserName->setCaption(QStringLiteral("User Name"));
    make(cmbUserName, QStringLiteral("cmbUserName"));
    cmbUserName->Move(1980, 360, 3000, 375);
    cmbUserName->setTabIndex(1);

    make(lblPassword, QStringLiteral("lblPassword"));
    lblPassword->Move(360, 1020, 1500, 300);
    lblPassword->setCaption(QStringLiteral("Passward"));
    make(txtPassword, QStringLiteral("txtPassword"));
    txtPassword->Move(1980, 960, 3000, 375);
    txtPassword->setPasswordChar(QStringLiteral("*"));
    // The same limit as every box that sets a password, so no password is too long to type here.
    txtPassword->setMaxLength(PasswordMaxLength);
    txtPassword->setTabIndex(2);
    txtPassword->KeyPress = [this](int &k) { txtPassword_KeyPress(k); };

    make(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(1980, 1740, 1400, 500);
    cmdOK->setCaption(QStringLiteral("OK"));
    cmdOK->setTabIndex(3);
    cmdOK->Click = [this] { cmdOK_Click(); };
    cmdOK->GotFocus = [this] { focusColour(true, kCyan); };
    cmdOK->LostFocus = [this] { focusColour(false, kCyan); };

    make(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(3580, 1740, 1400, 500);
    cmdCancel->setCaption(QStringLiteral("Cancel"));
    cmdCancel->setCancel(true);
    cmdCancel->setTabIndex(4);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
    cmdCancel->GotFocus = [this] { focusColour(true, kRed); };
    cmdCancel->LostFocus = [this] { focusColour(false, kRed); };
}

// The whole form shows which button has the focus: cyan for OK, red for Cancel, light blue again
// once the focus leaves.
void frmLogin::focusColour(bool got, std::uint32_t colour) { setBackColor(got ? colour : kLightBlue); }

void frmLogin::Form_Load()
{
    m_attempts = 0;
    try {
        data::Recordset rs(run::LoginConnection(), QStringLiteral("SELECT UName FROM UserMaster ORDER BY UName"));
        for (; !rs.EOF(); rs.MoveNext())
            cmbUserName->AddItem(rt::CStr(rs.value(0)));
        if (cmbUserName->ListCount() > 0)
            cmbUserName->setListIndex(0);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmLogin::txtPassword_KeyPress(int &KeyAscii)
{
    if (KeyAscii == vbKeyReturn) {
        // The key is used up before the login runs, since cmdOK_Click may unload this window.
        KeyAscii = 0;
        cmdOK_Click();
    }
}

void frmLogin::cmdOK_Click()
{
    SetSystemDateFormat();
    // The counter is raised after each completed check, so presses one to four find 0 to 3 here
    // and are checked, and the fifth finds 4 and ends the run. A press whose query raises an error
    // is not counted.
    if (m_attempts > 3) {
        Unload();
        run::EndRun();
        return;
    }
    try {
        const QString name = rt::UCase(rt::Trim(cmbUserName->Text()));
        // Set before the check, so after a failed try it holds the name as typed, in capitals; a
        // successful login replaces it with the spelling in the table.
        run::CurrentUserName = name;
        const QString password = rt::Trim(txtPassword->Text());

        // The name through a parameter (the column ignores letter case); the password through
        // PasswordMatches, row by row in table order.
        data::Recordset rs(run::LoginConnection(),
                           QStringLiteral("SELECT UName, Password, UID, RoleID FROM UserMaster WHERE UName = ? "
                                          "ORDER BY rowid"),
                           {name});
        // Leaving the loop by break keeps the recordset on the matching row, and the user's name,
        // id and role are read from that row below. Calling MoveNext first would read another row.
        bool found = false;
        for (; !rs.EOF(); rs.MoveNext()) {
            const rt::Variant stored = rs.value(1);
            if (PasswordMatches(password, stored.isNull() ? QString() : rt::CStr(stored))) {
                found = true;
                break;
            }
        }
        ++m_attempts;
        if (!found) {
            MsgBox(QStringLiteral("Invalid User Name Or Password, try again!"), vbOKOnly, QStringLiteral("Login"));
            txtPassword->SetFocus();
            return;
        }
        run::CurrentUserName = rt::CStr(rs.value(0));
        run::CurrentUserId = rt::CLng(rs.value(2));
        run::CurrentRoleId = rt::CLng(rs.value(3));
        run::LoginUserId = run::CurrentUserId;
        cmdOK->setEnabled(false);
        // The read is finished before the update below writes to the same table.
        rs.close();
        // The login's one write: a password left in clear from before is stored hashed from now on.
        try {
            RehashPlainPasswords(run::LoginConnection(), QStringLiteral("UserMaster"), run::CurrentUserId);
        } catch (const rt::Error &e) {
            // The user is who they said; a file that cannot take the write now gets it at the next login.
            rt::logSwallowed("frmLogin: hashing the password", e);
        }
        FrmClientSelect &list = Default<FrmClientSelect>();
        list.setMdiChild(false);
        list.Show();
        Unload();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Works in three steps: collect the user's distinct clear values, hash them, then update. With
// rows holding "ABC", a hash and "ABC", one value is collected and hashed once, and the single
// update changes both clear rows.
void RehashPlainPasswords(data::Connection &db, const QString &userTable, int uid)
{
    QStringList plain;
    {
        // A table name cannot be a bound parameter, so it is joined into the text and must be a
        // fixed name from the code; the id is bound. The inner block ends the read before the
        // hashing starts.
        data::Recordset rs(db, QStringLiteral("SELECT Password FROM ") + userTable + QStringLiteral(" WHERE UID = ?"),
                           {uid});
        for (; !rs.EOF(); rs.MoveNext()) {
            const rt::Variant v = rs.value(0);
            // Null is read as an empty text, which agrees with the ifnull in the update's
            // condition.
            const QString stored = v.isNull() ? QString() : rt::CStr(v);
            if (!IsPasswordHash(stored) && !plain.contains(stored))
                plain << stored;
        }
    }
    if (plain.isEmpty())
        return;
    // Hashed before the write begins, so no lock is held while the hash is worked out.
    std::vector<QString> hashes;
    // Keeps the order of plain, because the update loop pairs the two lists by index.
    for (const QString &stored : plain)
        hashes.push_back(HashPassword(stored));
    data::Transaction t(db);
    // The old value is part of the condition, so a password changed at another desk since the read
    // matches no row and is not overwritten.
    for (qsizetype i = 0; i < plain.size(); ++i)
        db.execute(QStringLiteral("UPDATE ") + userTable +
                       QStringLiteral(" SET Password = ? WHERE UID = ? AND ifnull(Password, '') = ?"),
                   {hashes[std::size_t(i)], uid, plain[i]});
    // Reached only when every update has run without an error.
    t.commit();
}

void frmLogin::cmdCancel_Click()
{
    Hide();
    run::EndRun();
}
