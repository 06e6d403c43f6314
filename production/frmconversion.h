#pragma once
// FRMconversion: the item conversions. A conversion ties one item, its product, to the items it
// turns into, each with a quantity per one of the product. It is kept as a bill of the kind
// "conversion", without version, work type, summary or scrap; a product has one conversion at
// most. After a save in add mode the screen stays ready for the next one. "New Item" opens the
// item master for an item that is missing.
//
// Grid fa: 0 "Sr.No.", 1 "Item Size" (picked with "..." or typed), 2 "Description", 3 "Unit" (a
// list), 4 "Qty", 5 "Productcode" (shown only).

#include "production/billscreen.h"

class FRMconversion : public BillScreen {
    Q_OBJECT
public:
    FRMconversion();

    forms::CommandButton *cmdnewitem = nullptr;   // "New Item"

    bool validate() override;
    bool saverecord() override;
    bool showrecord(int entryNo) override;
    void fillGrid() override;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

    std::vector<int> viewDisables() const override { return {3, 0, 4}; }
    bool viewFillsList() const override { return false; }
    QString pickerSql() const override;
    std::vector<HelpColumn> pickerColumns() const override;
    void pickedItem(int row) override;
    void afterPick(int row) override { appendAfter(row); }

private:
    bool converted(data::Connection &connection) const;
};
