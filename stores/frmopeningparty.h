#pragma once
// frmopeningparty: the opening quantity (and value) of each item held at each party at the start
// of the financial year: every party with the items of its documents and of its opening rows,
// each pair once. SAVE writes each line's opparty row dated YearStartDate, in one transaction;
// rows of other dates and pairs not listed stay.

#include "stores/openingscreen.h"

#include <QString>
#include <cstdint>

class frmopeningparty : public OpeningScreen {
    Q_OBJECT
public:
    frmopeningparty();

    enum GridColumn {
        ColSrNo = 0, ColPartNo = 1, ColDescription = 2, ColOpQty = 3, ColRecQty = 4, ColIssueQty = 5, ColQty = 6,
        ColParty = 7, ColDate = 8, ColValue = 9, GridColumns = 10,
    };

    forms::CommandButton *Command2 = nullptr;   // "OP-CL"

    void Form_Load() override;

    void fillGrid();
    bool saveGrid();
    void openingToClosing();
    void cellLookup(int row, int col);
    void gridAfterEdit(int row);

    // The running line serial.
    std::int32_t Serial = 0;

protected:
    void CreateControls() override;
};
