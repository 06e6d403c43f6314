#pragma once
// frmpartyMaster: every customer, supplier, sub-contractor and other ledger of the books, with
// its opening balance and, bill by bill, its unpaid opening bills. Every save and delete makes
// sure the 25 standard ledgers exist.
//
// Toolbar Command1: 0 "ADD"/"SAVE", 1 "VIEW" (lookup, then edit), 2 "DELETE", 4 "PRINT",
// 5 "EXIT"/"CANCEL"; there is no button 3.

#include "common/entryscreen.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"

#include <cstdint>
#include <vector>

namespace grid {
class FlexGrid;
}

class frmpartyMaster : public EntryScreen {
    Q_OBJECT
public:
    frmpartyMaster();

    // Every party, for "VIEW" and the TDS ledger; one saved without a group (groupcode 0) is
    // listed with an empty group name, so it can still be corrected or deleted.
    static QString partyLookupSql()
    {
        return QStringLiteral("select partyName,Partycode,city,partytype,groupname from PartyMaster left join "
                              "groupmaster on PartyMaster.groupcode=groupmaster.groupcode ");
    }

    // The buttons on the toolbar strip beside Command1.
    forms::CommandButton *Command2 = nullptr;   // "MULTY GROUP"
    forms::CommandButton *Command6 = nullptr;   // "VENDER-ITEM STOCK"
    forms::Label *lblHeading = nullptr;
    forms::Label *lblusername = nullptr;

    // The entry frame and the fields of the keyboard chain, in chain order.
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtName = nullptr;
    forms::TextBox *txtAdd = nullptr;
    forms::TextBox *txtshortname = nullptr;
    forms::ComboBox *txtcity = nullptr;
    forms::ComboBox *cmbState = nullptr;
    forms::ComboBox *cmbType = nullptr;
    forms::TextBox *txtgroup = nullptr;
    forms::TextBox *txteccno = nullptr;
    forms::TextBox *txtrange = nullptr;
    forms::TextBox *txtdivis = nullptr;
    forms::TextBox *txtcrdays = nullptr;
    forms::TextBox *txtvcode = nullptr;
    forms::TextBox *txtcommes = nullptr;
    forms::TextBox *txtphno = nullptr;
    forms::TextBox *txtfaxno = nullptr;
    forms::TextBox *txtcellno = nullptr;
    forms::TextBox *txtPinNo = nullptr;
    forms::TextBox *txtOpeningBal = nullptr;
    forms::TextBox *txtEmail = nullptr;
    forms::TextBox *txtplano = nullptr;
    forms::TextBox *txttdsgroup = nullptr;
    forms::TextBox *txttdsrate = nullptr;
    forms::TextBox *txtvatno = nullptr;
    forms::TextBox *txtcstno = nullptr;
    forms::TextBox *txtcname = nullptr;
    forms::TextBox *txtnote = nullptr;
    forms::ComboBox *cmbcusttype = nullptr;

    // Fields of the frame outside the chain.
    forms::ComboBox *cmbcrdr = nullptr;
    forms::ComboBox *cmbvattype = nullptr;
    forms::ComboBox *cmbvatcst = nullptr;
    forms::TextBox *TXTTAXRATE = nullptr;
    forms::CommandButton *Command3 = nullptr;   // "Click": the group lookup
    forms::CheckBox *chkSerApp = nullptr;
    forms::CheckBox *chkexapp = nullptr;
    forms::CheckBox *chkPOappl = nullptr;
    forms::CheckBox *chkPOOpen = nullptr;
    forms::CheckBox *chkCustomer = nullptr;
    forms::CheckBox *chkSupplier = nullptr;
    forms::CheckBox *chkSubContractor = nullptr;
    forms::CheckBox *chkOther = nullptr;
    forms::CheckBox *Check1 = nullptr;          // "Bill wise opening"

    // Opening bills.
    forms::Frame *Frame5 = nullptr;             // "Opening Dtl"
    grid::FlexGrid *fa = nullptr;
    forms::CommandButton *Command4 = nullptr;   // "Save"
    forms::CommandButton *Command5 = nullptr;   // "Close"

    // Screen state (AddMode and EditMode beside).
    std::int16_t CurrentPartyCode = 0;
    std::int16_t CurrentTaxCode = 0;
    std::int16_t AddressEnterCount = 0;

    // Record.
    void Form_Load() override;
    bool validate() override;
    bool savrecord();
    void showrecord(const QString &query, const data::Params &params = {});
    void enbleText(bool flag);
    void SAVEfillaccountgrid();

    // Modes and toolbar.
    void ADDCLICK() override;
    void CANCELCLICK() override;
    void cleartext() override;
    void Command2_Click();
    void Command6_Click();
    void Form_KeyPress(int &KeyAscii) override;
    void Form_Resize() override;

    // Opening bills.
    void Check1_Click();
    void fa_AfterEdit(int Row, int Col);
    void fa_KeyPressEdit(int Row, int Col, int &KeyAscii);
    void Command4_Click();
    void Command5_Click();
    void calTotal();
    // The party the loaded bills belong to (0: none yet).
    int openingBillsParty() const { return m_billsParty; }

    // The fields of the keyboard chain, in order (tests walk it).
    std::vector<forms::Control *> chainFields() const;

protected:
    void CreateControls() override;
    void toolbarAdd() override;
    void toolbarSave() override;
    void toolbarEdit() override;   // "VIEW": the lookup, then edit
    void toolbarDelete() override;
    void toolbarPrint() override;

private:
    // The party's columns and boxes, for the show and the save.
    entry::Fields fields() const;

    // Field chain, colours and lookups.
    void attachFieldHandlers();
    void fieldKeyPress(forms::Control *field, int &KeyAscii);
    void chainKeyPress(forms::Control *field, int &KeyAscii);
    void fieldKeyDown(forms::Control *field, int &KeyCode);
    void moveTo(forms::Control *field);
    void groupLookup();
    void tdsLookup();
    void Command3_Click();

    void loadOpeningBills();
    int partyCodeOfName(const QString &name);

    int m_billsParty = 0;
};

// The texts of the fixed lists.
QStringList PartyTypeList();   // cmbcusttype
QStringList SupplierTypeList(); // cmbType
QStringList TaxNameList();     // cmbvattype, 22 entries
