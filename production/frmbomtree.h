#pragma once
// frmbomtree: one bill of material as an outline. The bill's product stands on the first node
// row (blue); below it one row per line of the bill with its material's part number. A material
// that has a bill of its own (its highest version that is not an item conversion) is a node row
// too (red), its materials below it, level under level, each line's quantity per one of the
// product beside it. A material already on the path above is shown and not opened again, so a
// bill that contains itself ends. A double click folds a node row's rows away or shows them
// again. Nothing can be edited.
//
// Grid flex: the outline text in column 3, its description in 4, the quantity in 5; rows 1 and 2
// are its heading, the outline begins on row 3.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <set>
#include <vector>

class frmbomtree : public forms::Form {
    Q_OBJECT
public:
    static constexpr int OutlineCol = 3;
    static constexpr int FirstOutlineRow = 3;

    frmbomtree();

    grid::OutlineGrid *flex = nullptr;
    forms::CheckBox *chkWallpaper = nullptr;   // "Draft Wallpaper"
    forms::Image *imgWallpaper = nullptr;

    // The bill shown; 0 for none (an empty outline).
    int BillEntryNo = 0;
    // The text of the scroll tip shown last.
    QString ScrollTip;

    // Builds the outline of the bill anew.
    void showBill(int entryNo);
    // The level of an outline row: 0 the product, 1 the bill's lines, 2 the lines below them, ...
    int RowLevel(int row) const;
    bool RowFolded(int row) const { return m_folded.count(row) != 0; }

    void Form_Load() override;
    void Form_Resize() override;

protected:
    void CreateControls() override;

private:
    void build();
    void fold(int row);
    void showFolds();
    void flex_DblClick();
    void flex_MouseMove();
    void flex_Scroll();
    void chkWallpaper_Click();

    std::vector<int> m_levels;   // by grid row; -1 before the outline
    std::set<int> m_folded;
};
