#pragma once
// FRMBOM: the bills of material. A bill names, for one parent item and one version of its bill
// (its "bom Step"), the child items that go into one unit of it, with the quantity and scrap of
// each. A new bill gets the next version of its item, taken with its entry number inside the
// save; "Copy Paste Entry" saves a shown bill as a new one and leaves the shown one as it was.
// Command2 opens the outline view on the bill in the entry-number box.
//
// Grid fa: 0 "Sr.No.", 1 "Item Size" (picked with "...", typing discarded), 2 "Description"
// (typing discarded), 3 "Unit" (a list), 4 "Qty", 5 "Productcode" (shown only), 6 "SCRAP QTY".

#include "production/billscreen.h"

class FRMBOM : public BillScreen {
    Q_OBJECT
public:
    enum { ScrapCol = 6 };

    FRMBOM();

    forms::Label *Label10 = nullptr;
    forms::ComboBox *CmbbomType = nullptr;    // the kind of bill saved and listed
    forms::TextBox *txtstep = nullptr;        // "bom Step": the bill's version
    forms::CommandButton *Command2 = nullptr; // the outline view
    forms::CheckBox *chkcopypaste = nullptr;  // "Copy Paste Entry"
    forms::ComboBox *CMBWIPTYPE = nullptr;    // the work type
    forms::TextBox *txtsize1 = nullptr;       // the summary of the lines

    bool validate() override;
    bool saverecord() override;
    bool showrecord(int entryNo) override;
    void fillGrid() override;
    void calTotal();
    void printbom();
    void cleartext() override;
    void Form_KeyPress(int &KeyAscii) override;
    void Command2_Click();

    // The message of a line whose part number and description name no item.
    static QString unknownItemText(int line, const QString &partNo, const QString &description);
    // The message of an edited version that another bill of the item holds.
    static QString versionTakenText(int version, int entryNo);

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarPrint() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

    std::vector<int> viewDisables() const override { return {3, 0}; }
    bool viewFillsList() const override { return true; }
    QString pickerSql() const override;
    std::vector<HelpColumn> pickerColumns() const override;
    void pickedItem(int row) override;
    void afterPick(int row) override;
    void afterLineEdit() override { calTotal(); }
    std::optional<QString> keepsEntry(data::Connection &connection, int entryNo) override;
    void fa_KeyPress(int &KeyAscii) override;
    void fa_KeyPressEdit(int Row, int Col, int &KeyAscii) override;

private:
    void cmbcustname_KeyPress(int &KeyAscii);
    bool lookupProduct();
    QString gridChildList() const;
    // The first written line whose item is unknown, made current with its message; true when none.
    bool linesNameItems();
    bool copying() const;
};
