#pragma once
// ProductFindScreen: the documents of one product that VIEW finds by product and dates (the bill
// of material, the item conversion and the costing sheet). Their find frame Frame1 is alike: the
// product the list is narrowed to ("Product No" with its lookup), "From BOM Date", "TO BOM Date",
// SEARCH (6) and CLOSE (7) and the list MSFlexGrid2, whose row opens its entry by the number in
// column 0. Their line grids drop a line on Delete, always keeping one to type in, and a delete
// another document still names is refused.

#include "common/findframescreen.h"

#include <functional>
#include <optional>

class ProductFindScreen : public FindFrameScreen {
    Q_OBJECT
public:
    // The entry area, enabled only while an entry is added or edited, and its number.
    forms::Frame *frmMain = nullptr;
    forms::TextBox *txtEntNo = nullptr;
    forms::TextBox *cmbcustname = nullptr;          // "Product No": the part number, put there by the lookup
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtItemDesc = nullptr;          // "Item Description"

    // The find frame, shown by VIEW.
    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *cmbcname = nullptr;            // the item the list is narrowed to
    forms::CommandButton *cmdfilterCustname = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;           // "From BOM Date"
    forms::DTPicker *DTPicker3 = nullptr;           // "TO BOM Date"
    grid::FindGrid *MSFlexGrid2 = nullptr;

    int FilterItemCode = 0;    // set by the find frame's lookup only

    // Shows the entry of the number; false when there is none.
    virtual bool showrecord(int entryNo) = 0;

protected:
    explicit ProductFindScreen(const QString &className);

    // The header's product row at `top`: "Product No" with its lookup button, "Item Description".
    void makeProductRow(forms::Control *header, double top);
    // The find frame over the entry area (at 1250), `height` tall, its list `listHeight` tall.
    void makeProductFind(double height, double listHeight);
    // The find frame's item lookup.
    void lookupFilter();
    // The list's row chosen (double click or Enter): the entry of its number shown.
    void MSFlexGrid2_DblClick();
    // Delete in a line grid asks "Delete Selected Item" and removes the current line; an empty
    // line is left when the last one went.
    static void deleteLineOnKey(grid::FlexGrid &grid, int &KeyCode);
    // SAVE asking "Save Current Record .....", with a document's texts. Once saved the entry is
    // emptied and an edit goes back to browsing; true when an addition was saved (the screen
    // stays in entry for the next one).
    bool saveAndClear();
    // DELETE through deleteDocument; a document still naming the entry is said as a related
    // record.
    void deleteNamed(const std::function<std::optional<QString>(data::Connection &)> &remove);
};
