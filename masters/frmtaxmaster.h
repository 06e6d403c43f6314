#pragma once
// frmTaxMaster: the VAT and CST rates of TaxMaster. Every save makes sure a PartyMaster ledger of
// the tax's name exists, so each tax can be posted to; the ledger is never changed afterwards.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (lookup), 4 "PRINT",
// 5 "EXIT"/"CANCEL".

#include "platform/data/connection.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

#include <QStringList>
#include <cstdint>

class frmTaxMaster : public forms::Form {
    Q_OBJECT
public:
    frmTaxMaster();

    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> Command1;
    forms::Label *lblHeading = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtTaxName = nullptr;
    forms::TextBox *txtRate = nullptr;
    forms::ComboBox *txtgroup = nullptr;
    forms::CommandButton *Command3 = nullptr;   // "Click": the group lookup
    forms::ComboBox *cmbvattype = nullptr;
    forms::ComboBox *cmbvatcst = nullptr;

    bool AddMode = false;
    bool EditMode = false;
    std::int16_t CurrentCode = 0;

    void Form_Load() override;
    void Command1_Click(int Index);
    void Command3_Click();
    void ADDCLICK();
    void CANCELCLICK();
    void cleartext();
    bool validate();
    bool savrecord();
    void showrecord(const QString &query, const data::Params &params = {});

protected:
    void CreateControls() override;

private:
    void toolbarAdd();
    void toolbarEdit();
    void toolbarSave();
    void toolbarDelete();
    void toolbarView();
    void toolbarPrint();
    int m_labelCount = 0;
};

// The fixed lists of the "Groups" and "vat Report" boxes.
QStringList TaxGroupList();
QStringList VatReportList();
