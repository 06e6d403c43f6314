#pragma once
// frmTaxMaster: the VAT and CST rates of TaxMaster. Every save makes sure a PartyMaster ledger of
// the tax's name exists, so each tax can be posted to; the ledger is never changed afterwards.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "EDIT", 2 "DELETE", 3 "VIEW" (lookup), 4 "PRINT",
// 5 "EXIT"/"CANCEL".

#include "common/entryscreen.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"

#include <QStringList>
#include <cstdint>

class frmTaxMaster : public EntryScreen {
    Q_OBJECT
public:
    frmTaxMaster();

    forms::Label *lblHeading = nullptr;

    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtTaxName = nullptr;
    forms::TextBox *txtRate = nullptr;
    forms::ComboBox *txtgroup = nullptr;
    forms::CommandButton *Command3 = nullptr;   // "Click": the group lookup
    forms::ComboBox *cmbvattype = nullptr;
    forms::ComboBox *cmbvatcst = nullptr;

    std::int16_t CurrentCode = 0;

    void Form_Load() override;
    void Command3_Click();
    void CANCELCLICK() override;
    void cleartext() override;
    bool validate() override;
    bool savrecord();
    void showrecord(const QString &query, const data::Params &params = {});

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarEdit() override;
    void toolbarSave() override;
    void toolbarDelete() override;
    void toolbarView() override;
    void toolbarPrint() override;

private:
    // The columns shown and saved from the boxes alike.
    entry::Fields fields() const;
};

// The fixed lists of the "Groups" and "vat Report" boxes.
QStringList TaxGroupList();
QStringList VatReportList();
