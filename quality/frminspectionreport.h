#pragma once
// FrmInspectionReport: dimensional inspection reports of customers' equipment, one
// InspectionReport row each: the header (IR number and date, customer, equipment, drawing) and
// four components (shell, base plate, comp plate, gussets), each with its material grade, test
// certificate number and required and observed dimensions.
//
// IR numbers start again each financial year, so a report is found by its number within the
// chosen year; a shown report is known by its EntryNo, which runs on over the whole table.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (nothing),
// 5 "EXIT"/"CANCEL"; in the find frame Frame5 6 "SEARCH" and 7 "CLOSE".

#include "common/entryscreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>

class FrmInspectionReport : public EntryScreen {
    Q_OBJECT
public:
    FrmInspectionReport();

    forms::Label *lblHeading = nullptr;
    forms::Frame *frmMain = nullptr, *frmHeader = nullptr, *frmDetail = nullptr;
    forms::TextBox *txtEntNo = nullptr;
    forms::DTPicker *dtpEntDt = nullptr;
    forms::TextBox *txtCustName = nullptr;
    forms::CommandButton *CmdCustName = nullptr;
    forms::TextBox *txtEQPNo = nullptr, *txtEQpCode = nullptr, *txtDrgNo = nullptr, *txtrev = nullptr;
    forms::TextBox *txtRemark = nullptr;

    // Frame "1": the shell.
    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *CmbGrade = nullptr;
    forms::TextBox *txtAtcNo = nullptr;
    forms::TextBox *txtRID = nullptr, *txtOID = nullptr, *txtRHight = nullptr, *txtOHight = nullptr;
    forms::TextBox *txtRTHK = nullptr, *txtOTHK = nullptr, *txtROCF = nullptr, *txtOOCF = nullptr;
    forms::TextBox *txtRVoality = nullptr, *txtOVoality = nullptr;
    // Frame "2": the base plate.
    forms::Frame *Frame2 = nullptr;
    forms::ComboBox *CmbGrade2 = nullptr;
    forms::TextBox *txtACTNo2 = nullptr;
    forms::TextBox *txtROD = nullptr, *txtOOD = nullptr, *txtRID2 = nullptr, *txtOID2 = nullptr;
    forms::TextBox *txtRTHK2 = nullptr, *txtOTHK2 = nullptr, *txtRPCD = nullptr, *txtOPCD = nullptr;
    forms::TextBox *txtRNH = nullptr, *txtONH = nullptr, *txtRHD = nullptr, *txtOHd = nullptr;
    // Frame "3": the comp plate.
    forms::Frame *Frame3 = nullptr;
    forms::ComboBox *CmbGrad3 = nullptr;
    forms::TextBox *txtAtcNo3 = nullptr;
    forms::TextBox *txtROD3 = nullptr, *txtOOD3 = nullptr, *txtRID3 = nullptr, *txtOID3 = nullptr;
    forms::TextBox *txtRTHK3 = nullptr, *txtOTHK3 = nullptr;
    // Frame "4": the gussets.
    forms::Frame *Frame4 = nullptr;
    forms::ComboBox *CmbGrad4 = nullptr;
    forms::TextBox *txtActno4 = nullptr, *txtone = nullptr, *txttwo = nullptr, *txtWaterlevel = nullptr;

    // The find frame.
    forms::Frame *Frame5 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr, *DTPicker3 = nullptr;
    forms::ComboBox *cmbIRNo = nullptr, *cmbcname = nullptr, *cmbprojNo = nullptr;
    forms::CommandButton *cmdfilterCustname = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    // The customer last chosen or shown (cleartext keeps it), the IR number "ADD" proposed, and
    // the EntryNo of the report shown (0: none).
    std::int32_t CustomerCode = 0;
    std::int32_t ProposedIRNo = 0;
    std::int32_t ShownEntryNo = 0;

    void Form_Load() override;
    bool validate() override;
    bool saverecord();
    void showrecord(std::int32_t entryNo);
    void cleartext() override;
    void enabletext(bool on);
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void fillGrid();
    void CmdCustName_Click();
    void MSFlexGrid2_DblClick();

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarCancel() override;
    void toolbarOther(int Index) override;

private:
    entry::Fields fields() const;
    std::vector<forms::ComboBox *> gradeLists() const;
};
