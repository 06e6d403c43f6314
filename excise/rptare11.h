#pragma once
// RptARE11: one excise invoice of the chosen year printed as the ARE-1 or the AR-3A form,
// straight from the invoice tables; the screen writes nothing.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

class RptARE11 : public forms::Form {
    Q_OBJECT
public:
    RptARE11();

    forms::Label *Label1 = nullptr;
    forms::ComboBox *cmbinv = nullptr;
    forms::CommandButton *Command1 = nullptr;   // "ARE1 Preview"
    forms::CommandButton *Command2 = nullptr;   // "AR3-A Preview"

    void Form_Load() override;
    void Command1_Click();
    void Command2_Click();
    // The selection of the invoice cmbinv names in the chosen year and company.
    QString invoiceSelection() const;

protected:
    void CreateControls() override;

private:
    void print(const QString &reportFile);
};
