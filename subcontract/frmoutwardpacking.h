#pragma once
// FrmOutwardPacking: how the goods of one 57F4 outward challan were packed: the sub-contractor,
// the challan, the packed part and the date (PackHead), and one line per package with two sizes, a
// quantity and a unit (PackDtl). An entry is found by its own key PackId: entry numbers start again
// each year while the file keeps the older years' entries.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (the packing slip
// screen), 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 8 "CLOSE". Save and delete are one
// transaction each; the entry number is taken again inside the save when another desk took it.

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <cstdint>

class FrmOutwardPacking : public EntryScreen {
    Q_OBJECT
public:
    FrmOutwardPacking();

    enum GridColumn { ColSrNo = 0, ColSize1 = 1, ColSize2 = 2, ColQty = 3, ColUnit = 4, GridColumns = 5 };

    forms::Label *Label10 = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::Frame *frmInfo = nullptr;
    forms::ComboBox *cmbCustName = nullptr;
    forms::CommandButton *cmdcustname = nullptr;
    forms::TextBox *txtEntryno = nullptr;
    forms::DTPicker *DtpDate = nullptr;
    forms::ComboBox *CmbChlnno = nullptr;
    forms::ComboBox *CmbPartno = nullptr;
    forms::ComboBox *CmbDescription = nullptr;
    forms::Frame *FrmDetails = nullptr;
    grid::FlexGrid *Fa = nullptr;

    forms::Frame *Frame3 = nullptr;
    forms::ComboBox *Combo2 = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::DTPicker *Dtpfrom = nullptr;
    forms::DTPicker *Dtpto = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    // The entry being added or shown: its number, its own key (0 for a new one), the sub-contractor.
    std::int32_t PackEntryNo = 0;
    std::int32_t PackId = 0;
    std::int32_t PackPartyCode = 0;

    void Form_Load() override;
    void Form_Resize() override;
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    bool validate() override;
    bool saverecord();
    bool showrecord(std::int32_t packId);
    void fillGrid();
    void enabletext(bool on);

    void partyPick();
    void challanChanged();
    void findListChoose();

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
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;

private:
    std::int32_t nextEntryNumber(data::Connection &connection) const;
    // The sub-contractor's outward challans of the company: the challan box's list.
    void fillChallans();
    bool challanOfParty(data::Connection &connection, double number) const;
    void gridAfterEdit(int row, int col);
    void printSlip();

    std::int32_t m_saved = 0;   // the entry number the save wrote
};
