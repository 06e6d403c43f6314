#pragma once
// BillScreen: what the bill-of-material screen and the item conversion share. Both keep their
// entries as bills in BOMHeader and BOMDetail: a header with the entry's product, number and date;
// the line grid fa, whose first six columns are alike ("Sr.No.", "Item Size", "Description",
// "Unit", "Qty", "Productcode"); and the find frame Frame1 listing the entries of the company by
// product and dates. A line's item is picked in "Item Size"; an item another line holds is refused.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL";
// on the find frame 6 "SEARCH" and 7 "CLOSE".

#include "production/productfindscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <optional>
#include <vector>

class BillScreen : public ProductFindScreen {
    Q_OBJECT
public:
    enum Column { SrNoCol = 0, ItemSizeCol = 1, DescriptionCol = 2, UnitCol = 3, QtyCol = 4, ProductcodeCol = 5 };

    forms::Label *lblHeading = nullptr;

    forms::Frame *frmHeader = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::Frame *frmDetail = nullptr;
    grid::FlexGrid *fa = nullptr;

    // Screen state, besides AddMode and EditMode.
    int ProductCode = 0;       // the entry's product: set by the product lookup and by a shown entry
    int ShownEntryNo = 0;      // the entry shown, the one an edit writes

    void Form_Load() override;
    void cleartext() override;
    void FillGirdCombo();

    // The grid back to its heading row and one empty line.
    void clearLines();

protected:
    BillScreen(const QString &className, int gridColumns);

    // ---- Design ----
    // The toolbar, heading, entry area with header and grid, and the find frame; the screen adds
    // its own controls in the places left for them.
    void makeBillControls(const QString &heading, const std::vector<double> &columnWidths);
    static constexpr double HeaderRow2 = 720;   // the product row of frmHeader
    static constexpr double DetailBottom = 6050; // below the grid in frmDetail

    // ---- What each screen says its own way ----
    // The buttons VIEW disables; whether VIEW fills the list at once.
    virtual std::vector<int> viewDisables() const = 0;
    virtual bool viewFillsList() const = 0;
    // The item picker's statement and columns.
    virtual QString pickerSql() const = 0;
    virtual std::vector<HelpColumn> pickerColumns() const = 0;
    // A chosen row of the picker into the line.
    virtual void pickedItem(int row) = 0;
    // After a pick that no other line holds.
    virtual void afterPick(int row) = 0;
    // After a cell edit, once the last line has its successor.
    virtual void afterLineEdit() {}
    // A reason a shown entry is not deleted (inside the delete's write), or none.
    virtual std::optional<QString> keepsEntry(data::Connection &connection, int entryNo)
    {
        (void)connection;
        (void)entryNo;
        return std::nullopt;
    }

    // ---- Shared steps ----
    // Checks of validate: a product chosen, quantities above zero, a first line with a part number.
    bool productChosen();
    bool quantitiesPositive();
    bool firstLineFilled();
    // The part number and description of each line that a save writes (either of them typed).
    std::vector<int> writtenRows() const;
    // The product lookup of the header, with the screen's columns: the product box takes the
    // part number, the description box the description. True when a product was chosen.
    bool lookupProduct(const QString &sql, const std::vector<HelpColumn> &columns);
    // The line becomes numbered and gets an empty line below when it is the last.
    void appendAfter(int row);

    // The list: `select` (from BOMHeader h joined to ProductMaster p) narrowed to the company's
    // bills of the kind dated between the list's dates, and to the list's item when one is
    // chosen, in `order`. The columns flagged show as numbers.
    void listBills(const QString &select, const QString &kind, const QString &order, const std::vector<bool> &numbers);
    // The head's date and product, the product's part number in the product box.
    void showHead(int entryNo, const entry::Record &head);
    // The bill's lines into the grid, in line order: the material's part number and description,
    // the unit and quantity, `productcode` (a column of BOMDetail d) under "Productcode", and the
    // further columns of d from column 6 on.
    void showLines(data::Connection &connection, const rt::Variant &entryNo, const QString &productcode,
                   const QStringList &further = {});

    // The toolbar's actions shared by both screens.
    void toolbarView() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;

    virtual void fa_KeyPress(int &KeyAscii);
    virtual void fa_KeyPressEdit(int Row, int Col, int &KeyAscii)
    {
        (void)Row;
        (void)Col;
        (void)KeyAscii;
    }

private:
    void fa_AfterEdit(int Row, int Col);
    void fa_CellButtonClick(int Row, int Col);
    void pickItem(int row);
    bool heldByAnotherLine(int row) const;

    int m_gridColumns;
};
