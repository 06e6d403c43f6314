#pragma once
// frmtrialbal: the trial balance over a period, every ledger's balance at the To date in the
// grid fa under its group (columns: 0 the hidden key, 1 "Particular", 2 "Debit", 3 "Credit"),
// the debit total in txtpurchase and the credit total in txtsales. Enter on a ledger row opens
// its ledger over the screen's period; "Refrash/Print" rebuilds and prints on request.

#include "accounts/statementscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

class frmtrialbal : public StatementScreen {
    Q_OBJECT
public:
    frmtrialbal();

    forms::Label *Label3 = nullptr, *Label5 = nullptr;
    forms::Frame *frmmonth = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::TextBox *txtpurchase = nullptr, *txtsales = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;

    void Form_Load() override;
    void Command1_Click();
    void fillGriddtl();
    void fillGriddtlsave();
    void fa_KeyDown(int &KeyCode);
    void fa_KeyDownEdit(int Row, int Col, int &KeyCode);
    void fa_BeforeRowColChange(int OldRow, int OldCol, int NewRow, int NewCol, bool &Cancel);

protected:
    void CreateControls() override;

private:
    void sizeColumns();
};
