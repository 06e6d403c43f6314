#pragma once
// frmClosePO, "Close PO": every customer order and work order line with its ordered and dispatched quantity
// and status; lines closed by hand ("ADD") and every balance recomputed ("Command1").

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"
#include "sales/orderclosing.h"

#include <vector>

class frmClosePO : public forms::Form {
    Q_OBJECT
public:
    frmClosePO();

    forms::Label *Label1 = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::CommandButton *cmdAdd = nullptr, *cmdList = nullptr, *cmdExit = nullptr, *Command1 = nullptr;

    void Form_Load() override;
    void fillGrid();
    void cmdAdd_Click();
    void Command1_Click();

protected:
    void CreateControls() override;

private:
    std::vector<sales::ClosingLine> m_lines;   // one per data row of fa
};
