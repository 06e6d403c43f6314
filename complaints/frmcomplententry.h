#pragma once
// frmcomplententry: customers' complaints, one ComplaintEntry row each, against an item of one
// of the customer's orders or, with "Bill No" ticked, of one of the customer's excise invoices;
// with where the material was used (farmer, DC, gat number, crop, area, material type).
// Complaint numbers run on over the whole table and are taken at the save.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL";
// 6 "SEARCH" in the find frame Frame2; Command2 "PRINT" asks for the preview first.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

class frmcomplententry : public EntryScreen {
    Q_OBJECT
public:
    frmcomplententry();

    forms::Label *Label11 = nullptr, *Label4 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtdocno = nullptr;
    forms::DTPicker *DTPicker1 = nullptr, *mdate = nullptr;
    forms::CheckBox *optbiil = nullptr;
    forms::ComboBox *cmbcustname = nullptr, *cmbfarmername = nullptr, *cmbpono = nullptr, *cmbdcno = nullptr;
    forms::ComboBox *cmbitemcode = nullptr, *cmbgatno = nullptr, *cmbcrop = nullptr, *cmbaria = nullptr,
                    *cmbmtype = nullptr;
    forms::TextBox *txtfarmeradd = nullptr, *txtcompdetails = nullptr, *txtroot = nullptr, *txtcorrective = nullptr,
                   *txtremarks = nullptr;

    forms::Frame *Frame2 = nullptr;
    forms::ComboBox *cmbsearch = nullptr;
    forms::TextBox *txtsearch = nullptr;
    grid::FindGrid *MSFlexGrid1 = nullptr;
    forms::CommandButton *Command2 = nullptr;

    // The complaint shown (0: none), which EDIT, DELETE and PRINT act on; and whether the order
    // list holds the customer's invoices (the tick as the last customer step found it).
    std::int32_t ShownComplaintNo = 0;
    bool BillMode = false;

    void Form_Load() override;
    void Form_Resize() override;
    bool validate() override;
    bool saverecord();
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    bool showrecord(std::int32_t complaintNo);
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void fillGrid();
    void customerStep();
    void orderStep();
    void farmerStep();
    void MSFlexGrid1_DblClick();
    void Command2_Click();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;
    void toolbarCancel() override;
    void toolbarOther(int Index) override;

private:
    entry::Fields fields() const;
    std::int32_t customerCode(data::Connection &cn) const;
    void fillEarlierValues();
};
