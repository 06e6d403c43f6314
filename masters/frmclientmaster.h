#pragma once
// frmClientMaster: the particulars of the company chosen at login, kept in ClientMaster of the
// company file and of the user database under one ClientCode. The mode (new or edit) is fixed at
// load by whether the company file has the row; button 0 saves at once and the window closes.
//
// Toolbar Command1: 0 "ADD" (save), 4 "PRINT", 5 "EXIT".

#include "common/entryscreen.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"

#include <utility>
#include <vector>

class frmClientMaster : public EntryScreen {
    Q_OBJECT
public:
    frmClientMaster();

    forms::Label *lblHeading = nullptr;
    forms::Frame *Frame1 = nullptr;

    forms::TextBox *txtName = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::TextBox *txtPlace = nullptr;
    forms::TextBox *txtPinCode = nullptr;
    forms::TextBox *txtemail = nullptr;
    forms::TextBox *txtTelephoneNo = nullptr;
    forms::TextBox *txtheadoffname = nullptr;
    forms::TextBox *txtheadoff = nullptr;
    forms::TextBox *txtheadoffno = nullptr;
    forms::TextBox *txteccno = nullptr;
    forms::TextBox *txtCerNo = nullptr;
    forms::TextBox *txtplano = nullptr;
    forms::TextBox *txtcommratename = nullptr;
    forms::TextBox *txtRange = nullptr;
    forms::TextBox *txtdivision = nullptr;
    forms::TextBox *txtCom = nullptr;
    forms::TextBox *txtSerRegNo = nullptr;
    forms::TextBox *txtvat = nullptr;
    forms::TextBox *txtcst = nullptr;
    forms::TextBox *txtpanno = nullptr;
    forms::TextBox *txtTender = nullptr;
    forms::TextBox *txtLocationCode = nullptr;
    forms::TextBox *txtcommrate = nullptr;
    forms::TextBox *txtIecCD = nullptr;
    forms::TextBox *PURCHASE = nullptr;
    forms::TextBox *STORE = nullptr;
    forms::TextBox *SALES = nullptr;
    forms::TextBox *PRODUCTION = nullptr;
    forms::TextBox *txtPfNo = nullptr;
    forms::TextBox *txtEsiNo = nullptr;
    forms::TextBox *TxtPtNo = nullptr;
    forms::CheckBox *chkpf = nullptr;
    forms::CheckBox *chkesi = nullptr;

    // The rate frames: never shown, filled by the show and written back by the save.
    forms::Frame *Frame2 = nullptr;   // "Excise Tax Details"
    forms::TextBox *txtcen = nullptr;
    forms::TextBox *txtedcess = nullptr;
    forms::TextBox *txthedcess = nullptr;
    forms::Frame *Frame3 = nullptr;   // "Service Tax Details"
    forms::TextBox *txtSerTax = nullptr;
    forms::TextBox *txtSerEdcess = nullptr;
    forms::TextBox *txtSerHedCess = nullptr;

    // EditMode: the load found the company's row, and the save updates it.

    void Form_Load() override;
    void Form_Resize() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    // Shows every row of the query (the last wins); true when there was one.
    bool showrecord(const QString &query, const data::Params &params = {});
    bool validate() override;
    bool savrecord();

    // Enter in the first moves the focus to the second.
    const std::vector<std::pair<forms::Control *, forms::Control *>> &enterChain() const { return m_chain; }

protected:
    void CreateControls() override;
    // Button 0 saves and button 5 closes whatever they read.
    void toolbarAdd() override { toolbarSave(); }
    void toolbarSave() override;
    void toolbarPrint() override;
    void toolbarCancel() override { Unload(); }

private:
    void buildEnterChain();
    // The company's row of one database: the user database's carries fewer columns.
    entry::Fields fields(bool companyFile) const;
    std::vector<std::pair<forms::Control *, forms::Control *>> m_chain;
};
