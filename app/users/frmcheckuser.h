#pragma once
// FrmcheckUser: asks for the name and password of an administrator (role 3) and, when they are
// right, lets that administrator into the user-wise access screen. Three attempts; the fourth
// press of OK closes it. A refused attempt changes nobody's identity.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <cstdint>

class FrmcheckUser : public forms::Form {
    Q_OBJECT
public:
    FrmcheckUser();

    forms::PictureBox *Picture1 = nullptr;
    forms::Label *lblUserName = nullptr;        // "&User Name:"
    forms::ComboBox *cmbusername = nullptr;
    forms::Label *lblPassword = nullptr;        // "&Password:"
    forms::TextBox *txtPassword = nullptr;
    forms::CommandButton *cmdOK = nullptr;
    forms::CommandButton *cmdCancel = nullptr;

    void SetConnection();   // fills the list of administrators
    void fillCombo();
    void Form_Load() override;
    void Form_Resize() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    std::int16_t attempts() const { return m_attempt; }

protected:
    void CreateControls() override;

private:
    std::int16_t m_attempt = 1;
};
