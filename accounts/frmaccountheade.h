#pragma once
// FrmAccountHeade: the voucher types (AccountHead), names with a number that the documents keep
// in their acno. "Search" lists every type by name; a type picked there is renamed, a new one is
// saved while the search is empty. A type a document names is not deleted.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

class FrmAccountHeade : public forms::Form {
    Q_OBJECT
public:
    FrmAccountHeade();

    forms::Label *lblHeading = nullptr;
    forms::ComboBox *cmbACHead = nullptr;
    forms::TextBox *txtacname = nullptr;
    forms::CommandButton *Command1 = nullptr;   // "&Save"
    forms::CommandButton *Command2 = nullptr;   // "&Delete"
    forms::CommandButton *Command3 = nullptr;   // "&Refresh"
    forms::CommandButton *Command4 = nullptr;   // "&Exit"

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();

protected:
    void CreateControls() override;

private:
    void fillList();
    void clearFields();
};
