#pragma once
// frmopening: every item's opening quantity and value at the first day of a month, with its unit,
// group, party, tariff heading and rate, on one grid. SAVE stores the grid as the month's
// OPDSAPRODUCT rows of the items listed and as their ProductMaster opening columns, in one
// transaction, then closes the window.

#include "stores/openingscreen.h"

#include <QString>

class frmopening : public OpeningScreen {
    Q_OBJECT
public:
    frmopening();

    enum GridColumn {
        ColCode = 0, ColPartNo = 1, ColDescription = 2, ColUnit = 3, ColGroup = 4, ColRate = 5, ColQty = 6,
        ColParty = 7, ColTariff = 8, ColValue = 9, GridColumns = 12,
    };

    forms::Label *Label2 = nullptr;
    forms::DTPicker *dtpfrom = nullptr;
    forms::CommandButton *Command3 = nullptr;   // "Refresh"

    void Form_Load() override;

    void fillGrid();
    // SAVE; true when the grid was stored (the window then closes).
    bool saveGrid();
    void cellLookup(int row, int col);

    // The first day of the month the grid was last filled for (SAVE stores under the picker's).
    rt::Date FilledMonth;

protected:
    void CreateControls() override;

private:
    rt::Date pickedMonth() const;
};
