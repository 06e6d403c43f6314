#pragma once
// frmopeningparty: the opening quantity (and value) of each item held at each party at the start
// of the financial year: every party with the items of its documents and of its opening rows,
// each pair once. SAVE writes each line's opparty row dated YearStartDate, in one transaction;
// rows of other dates and pairs not listed stay.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <cstdint>

class frmopeningparty : public forms::Form {
    Q_OBJECT
public:
    frmopeningparty();

    enum GridColumn {
        ColSrNo = 0, ColPartNo = 1, ColDescription = 2, ColOpQty = 3, ColRecQty = 4, ColIssueQty = 5, ColQty = 6,
        ColParty = 7, ColDate = 8, ColValue = 9, GridColumns = 10,
    };

    forms::CommandButton *Command2 = nullptr;   // "OP-CL"
    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> CmdMenu;   // 0 "SAVE"
    forms::CommandButton *Command1 = nullptr;   // "EXIT"
    grid::FlexGrid *fa = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;

    void Form_Load() override;
    void Form_Resize() override;

    void fillGrid();
    bool saveGrid();
    void openingToClosing();
    void cellLookup(int row, int col);
    void gridAfterEdit(int row);

    // The running line serial.
    std::int32_t Serial = 0;

protected:
    void CreateControls() override;

private:
    void step(int lines);
};
