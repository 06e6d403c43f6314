#pragma once
// The goods-inward registers: rptgrnreg, "GRN Register", the notes of a period by kind, date,
// party, item or party and item, optionally only the lines still waiting for their bill; and its
// twin rptGINpendinReg, "GIRN Register", which opens on those lines and prints them through its
// own template.

#include "common/registerscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"

#include <cstdint>

class InwardRegisterScreen : public RegisterScreen {
    Q_OBJECT
public:
    InwardRegisterScreen(const QString &name, bool pendingRegister);

    forms::Label *Label3 = nullptr, *lblfrom = nullptr, *lblto = nullptr, *lbltype = nullptr;
    forms::ComboBox *CMBTYPE1 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CheckBox *optsummaryall = nullptr;
    forms::OptionButton *OPTALLDT = nullptr, *OPTCUST = nullptr, *OPTITEM = nullptr, *optpartyitem = nullptr;
    forms::Frame *Frame2 = nullptr;
    forms::Label *Label1 = nullptr, *Label5 = nullptr;
    forms::TextBox *txtpartyname = nullptr, *txtitemname = nullptr;
    forms::CommandButton *cmdOk = nullptr, *cmdExit = nullptr;

    // The item picked on this screen, 0 before a pick.
    std::int32_t PickedItemCode = 0;

    void Form_Load() override;
    void cmdOk_Click();

protected:
    void CreateControls() override;

private:
    void chooseView(forms::OptionButton *option);
    void txtpartyname_KeyPress(int &keyAscii);
    void txtitemname_KeyPress(int &keyAscii);

    bool m_pendingRegister;
};

class rptgrnreg : public InwardRegisterScreen {
    Q_OBJECT
public:
    rptgrnreg() : InwardRegisterScreen(QStringLiteral("rptgrnreg"), false) {}
};

class rptGINpendinReg : public InwardRegisterScreen {
    Q_OBJECT
public:
    rptGINpendinReg() : InwardRegisterScreen(QStringLiteral("rptGINpendinReg"), true) {}
};
