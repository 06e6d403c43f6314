#pragma once
// frmAccess: the sixteen module switches of one user, shown from and saved to both copies of
// ModuleAccess. It serves the administrator whom the check let in: that identity is in force
// while the screen is open and ends when it closes.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <vector>

class frmAccess : public forms::Form {
    Q_OBJECT
public:
    frmAccess();

    struct Switch {
        const char *box;       // "CHKMASTER"
        const char *caption;   // "MASTER"
        const char *column;    // ModuleAccess column
    };
    // In the order of the table's columns.
    static const std::vector<Switch> &switches();

    forms::Label *Label1 = nullptr;             // "User Name"
    forms::TextBox *cmbUserName = nullptr;
    forms::Label *Label2 = nullptr;             // "Module Name"
    forms::ListBox *lslModule = nullptr;
    forms::Frame *Frame1 = nullptr;             // "User wise Access"
    forms::CheckBox *CHKMASTER = nullptr, *CHKPRCHASE = nullptr, *CHKSTOR = nullptr, *CHKPRODUCTION = nullptr,
                    *CHK57F7 = nullptr, *CHKQUALITY = nullptr, *CHKLABOUR = nullptr, *CHKSALES = nullptr,
                    *CHKACCOUNT = nullptr, *CHKPAYROOL = nullptr, *CHKEXCISE = nullptr, *CHKMARKETION = nullptr,
                    *CheckA = nullptr, *CheckB = nullptr, *CheckC = nullptr, *CheckD = nullptr;
    forms::CommandButton *cmdSave = nullptr;
    forms::CommandButton *cmdExit = nullptr;

    // The check box of a switch, by its position in switches().
    forms::CheckBox *switchBox(int index) const;

    void Form_Load() override;
    void Form_Unload(int &Cancel) override;
    void Form_Resize() override;
    void cmbUserName_KeyPress(int &KeyAscii);
    void cmdSave_Click();
    void cmdExit_Click();

protected:
    void CreateControls() override;

private:
    void fillModules();
    int userIdOfName();
    // Sets the boxes from one copy's row of the user; false when that copy has none.
    bool showSwitches(const QString &copy, int userId);
};

// The administrator identity the check hands to the access screen: the run-wide user name, id
// and role become the administrator's until endAdministratorSession() puts back what was there.
void beginAdministratorSession(const QString &name, int userId, int roleId);
void endAdministratorSession();
bool administratorSessionActive();
// Forgets a session without putting anything back (a fresh run, tests).
void resetAdministratorSession();
