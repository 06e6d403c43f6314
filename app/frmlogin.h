#pragma once
// The login window: a user name from the list and a password; four wrong tries, and the fifth
// press of OK ends the run.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <QString>
#include <cstdint>

namespace data {
class Connection;
}

// A password of the user `uid` stored before hashing came in (the upper-cased text itself) is
// replaced in the table by its hash, in one transaction, only while the row still holds that
// value; the user signs in with the same text afterwards. Hashed rows are left as they are.
void RehashPlainPasswords(data::Connection &db, const QString &userTable, int uid);

class frmLogin : public forms::Form {
    Q_OBJECT
public:
    frmLogin();

    forms::Label *lblUserName = nullptr;
    forms::Label *lblPassword = nullptr;
    forms::ComboBox *cmbUserName = nullptr;
    forms::TextBox *txtPassword = nullptr;
    forms::CommandButton *cmdOK = nullptr;
    forms::CommandButton *cmdCancel = nullptr;

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();
    void txtPassword_KeyPress(int &KeyAscii);

    std::int16_t attempts() const { return m_attempts; }

protected:
    void CreateControls() override;

private:
    void focusColour(bool got, std::uint32_t colour);
    std::int16_t m_attempts = 0;   // lives as long as the window object
};
