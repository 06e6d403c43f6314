#pragma once
// frmconsignorMst: the consignees of customers (ConsignorMst), each tied to one PartyMaster row
// and carrying its own address and registration numbers; the grid lists the picked customer's
// consignees. The sales invoice picks them by customer and company.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT\LIST" (lookup, then edit), 2 "DELETE", 4 "PRINT"
// (no action), 5 "EXIT"/"CANCEL"; there is no button 3.

#include "common/entryscreen.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/controls.h"

#include <cstdint>
#include <memory>

namespace grid {
class FlexGrid;
}

class frmconsignorMst : public EntryScreen {
    Q_OBJECT
public:
    frmconsignorMst();

    forms::Label *Label10 = nullptr;

    forms::Frame *framMain = nullptr;
    forms::Frame *frmHeader = nullptr;
    forms::TextBox *txtcustname = nullptr;
    forms::CommandButton *cmdcusthelp = nullptr;
    forms::TextBox *txtcongname = nullptr;
    forms::TextBox *txtInvalidNo = nullptr;
    forms::TextBox *txtcongaddr = nullptr;
    forms::TextBox *txtfileno = nullptr;
    forms::TextBox *txtEPC6no = nullptr;
    forms::TextBox *txtloino = nullptr;
    forms::TextBox *txtdivis = nullptr;
    forms::TextBox *txtvatno = nullptr;
    forms::TextBox *txtrange = nullptr;
    forms::TextBox *txtcstno = nullptr;
    forms::TextBox *txteccno = nullptr;
    forms::TextBox *txtnote = nullptr;
    forms::CommandButton *cmdNewCust = nullptr;
    forms::Frame *frmDetail = nullptr;   // "Consignee List Of Above Customer"
    grid::FlexGrid *fa = nullptr;

    // The customer picked or shown, and the consignee being added or edited. AddMode holds from
    // "ADD" to its save: the save takes the next free number at that moment.
    std::int16_t CurrentCustomerCode = 0;
    double CurrentEntryNo = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void cmdcusthelp_Click();
    void cmdNewCust_Click();
    void CANCELCLICK() override;
    void cleartext() override;
    bool validate() override;
    bool savrecord();
    void fillGrid();
    void showdata();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;   // "EDIT\LIST"
    void toolbarDelete() override;
    void toolbarCancel() override;
    // "PRINT" has no report.

private:
    // The consignee's columns and boxes, for the show and the save.
    entry::Fields fields() const;
    std::unique_ptr<data::Recordset> m_recordset;
};
