#pragma once
// FrmIssueSlip: material the stores hand over to production. One InvHead row ("IssueSlip", "IS")
// with its InvDtl lines: item, unit, process, quantity and the employee who took it. No amounts,
// no ledger lines, no stored stock figure changes; the stock on hand counts the slips as issues.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW", 4 "PRINT" (nothing: slips are
// not printed), 5 "EXIT"/"CANCEL"; in the find frame 6 "SEARCH" and 7 "Close". A save writes head,
// lines and usage marks in one transaction, its numbers taken inside it.

#include "common/findframescreen.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <cstdint>

class FrmIssueSlip : public FindFrameScreen {
    Q_OBJECT
public:
    FrmIssueSlip();

    enum GridColumn {
        ColPartNo = 0, ColDescription = 1, ColUnit = 2, ColProcess = 3, ColQty = 4, ColProdCode = 5, ColTariff = 6,
        ColEmployee = 7, GridColumns = 8,
    };

    forms::Label *Label1 = nullptr;
    forms::Frame *frmHeader = nullptr;
    forms::TextBox *txtChlnno = nullptr;
    forms::DTPicker *DtpDate = nullptr;
    forms::TextBox *txtCustName = nullptr;
    forms::TextBox *txtEntryno = nullptr;
    forms::Frame *frmDetail = nullptr;
    grid::FlexGrid *fa = nullptr;

    forms::Frame *Frame3 = nullptr;
    forms::ComboBox *cmbfrmMNo = nullptr;
    forms::ComboBox *cmbToMNo = nullptr;
    forms::DTPicker *DTPicker3 = nullptr;
    forms::DTPicker *DTPicker4 = nullptr;
    forms::ComboBox *cmbsuppliername = nullptr;
    forms::TextBox *txtbill = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::Label *Label13 = nullptr;

    void Form_Load() override;
    void Form_KeyPress(int &KeyAscii) override;

    void enabletext(bool on) override;
    void cleartext() override;
    bool validate() override;
    bool saverecord() override;
    bool showrecord(const QString &query, const data::Params &params);
    void fillGrid() override;
    void FillGirdCombo();

    void itemPick(int row);
    void gridAfterEdit(int row);
    void findListChoose();

    // The entry number of the slip in hand.
    std::int32_t EntryNumber = 0;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarDelete() override;
    std::vector<references::SavedRows> savedRows(const rt::Variant &headKey) const override;
    void toolbarView() override;
    void writeLines(data::Connection &connection, const rt::Variant &headKey) override;
    void readLines(data::Connection &connection, const entry::Record &head) override;

private:
    void buildHeader();
    void buildDetail();
    void buildFind();
    void attachKeys();
    void gridKeyDown(int &KeyCode);
    void gridKeyPress(int &KeyAscii);
    QString setting(const char *column) const;
    std::int32_t proposedNumber(data::Connection &connection) const;
    std::int32_t itemOfRow(int row) const;

    std::int32_t m_takenNumber = 0;
};
