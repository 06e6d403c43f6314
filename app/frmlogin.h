#pragma once
// The login window: a user name from the list and a password; four wrong tries, and the fifth
// press of OK ends the run.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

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
