#pragma once
// InspectionScreen: the one layout and flow of the inward and the finished goods inspection
// screens. A pick from the pending list (goods-inward lines, or batches) fills the header and the
// item's test plan; the save writes the note, its tests and the pending state through
// quality/inspection in one transaction.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT", 5 "EXIT"/"CANCEL";
// in the find frame 6 "SEARCH" and 7 "CLOSE".

#include "common/findframescreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "quality/inspection.h"

#include <cstdint>

class InspectionScreen : public FindFrameScreen {
    Q_OBJECT
public:
    InspectionScreen(const QString &className, const QString &kind);

    enum GridColumn { ColTest = 0, ColMethod = 1, ColGrade = 2, ColResult = 3, ColRemark = 4, ColRemark1 = 5, GridColumns = 13 };

    forms::Label *Label1 = nullptr;
    forms::Frame *frmMain = nullptr;
    forms::ComboBox *cmbCustName = nullptr;
    forms::TextBox *txtPO = nullptr;
    forms::DTPicker *dtppodt = nullptr;
    forms::TextBox *txtginno = nullptr;
    forms::DTPicker *dtpgindt = nullptr;
    forms::TextBox *txtChallnNo = nullptr;
    forms::DTPicker *dtpchallndt = nullptr;
    forms::ComboBox *TXTPARTNO = nullptr;
    forms::ComboBox *TXTDESC = nullptr;
    forms::ComboBox *TXTGINQTY = nullptr;
    forms::ComboBox *TXTACCQTY = nullptr;
    forms::ComboBox *TXTREJ = nullptr;
    forms::TextBox *txtentryno = nullptr;
    forms::TextBox *txtqino = nullptr;
    forms::DTPicker *dtpqino = nullptr;
    forms::ComboBox *MATERIALOK = nullptr;
    forms::CommandButton *CommandButton1 = nullptr;   // the pending list
    forms::TextBox *txtTotal = nullptr;
    grid::FlexGrid *fa = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::ComboBox *cmbcname = nullptr;
    forms::ComboBox *Combo3 = nullptr;
    forms::DTPicker *DTPicker2 = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;

    void Form_Load() override;
    bool validate() override;
    void cleartext() override;
    void ADDCLICK() override;
    void CANCELCLICK() override;
    bool saverecord() override;
    bool showrecord(std::int32_t entryNo);
    void fillGrid() override;
    void findListChoose();
    void printgin();
    // The pending list: a goods-inward line or a batch picked, its item's plan in the grid.
    virtual void pendingLookup() = 0;

    const QString &kind() const { return m_kind; }
    bool inward() const { return m_kind == quality::InwardKind; }

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;

    // The item's test plan in the grid.
    void loadPlan(std::int32_t item);

    std::int32_t m_shown = 0;        // the inspection shown or being changed
    std::int32_t m_noteEntry = 0;    // inward: the note of the line inspected
    std::int32_t m_noteLine = 0;     // inward: that line's srno
    QString m_proposedQi;            // the QI number ADD proposed
    std::int32_t m_party = 0;        // the find frame's party

private:
    QString m_kind;
};

class FRMINWARDGOODSINSPECTION : public InspectionScreen {
    Q_OBJECT
public:
    FRMINWARDGOODSINSPECTION();
    void pendingLookup() override;
};

class FRMFINISHEDGOODSINSPECTION : public InspectionScreen {
    Q_OBJECT
public:
    FRMFINISHEDGOODSINSPECTION();
    void pendingLookup() override;
};
