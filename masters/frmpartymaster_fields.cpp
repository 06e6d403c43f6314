// The field chain of the party master: Enter and the arrows move the focus along a fixed order,
// the focused field is white on black, and the group and TDS ledger fields fill from lookups.

#include "masters/frmpartymaster.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "platform/runtime/error.h"

std::vector<forms::Control *> frmpartyMaster::chainFields() const
{
    return {txtName,  txtAdd,    txtshortname, txtcity,  cmbState,      cmbType,  txtgroup,  txteccno,
            txtrange, txtdivis,  txtcrdays,    txtvcode, txtcommes,     txtphno,  txtfaxno,  txtcellno,
            txtPinNo, txtOpeningBal, txtEmail, txtplano, txttdsgroup,   txttdsrate, txtvatno, txtcstno,
            txtcname, txtnote,   cmbcusttype};
}

void frmpartyMaster::attachFieldHandlers()
{
    attachChain(
        chainFields(), [this](forms::Control *field, int &KeyAscii) { fieldKeyPress(field, KeyAscii); },
        [this](forms::Control *field, int &KeyCode) { fieldKeyDown(field, KeyCode); });
    // Pick only: typing changes nothing.
    cmbvattype->KeyPress = [](int &KeyAscii) { KeyAscii = 0; };
}

void frmpartyMaster::moveTo(forms::Control *field)
{
    if (field)
        field->SetFocus();
}

void frmpartyMaster::fieldKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        chainKeyPress(field, KeyAscii);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmpartyMaster::chainKeyPress(forms::Control *field, int &KeyAscii)
{
    const bool enter = KeyAscii == 13;
    if (field == txtName) {
        if (enter)
            moveTo(txtAdd);
        AddressEnterCount = 0;
    } else if (field == txtAdd) {
        if (enter && ++AddressEnterCount == 4)
            moveTo(txtshortname);
    } else if (field == cmbType) {
        if (enter)
            moveTo(txtgroup);
        KeyAscii = 0;
    } else if (field == txtgroup) {
        RememberKeyChar(std::int16_t(KeyAscii));
        KeyAscii = 0;
        groupLookup();
        moveTo(txteccno);
    } else if (field == txttdsgroup) {
        RememberKeyChar(std::int16_t(KeyAscii));
        KeyAscii = 0;
        tdsLookup();
    } else if (field == txtplano) {
        if (enter)
            moveTo(txtvatno);   // Enter passes over the two TDS fields
    } else if (field == cmbcusttype) {
        chkexapp->setValue(forms::vbChecked);
        if (enter) {
            Command1_Click(0);
            if (Command1[0])
                Command1[0]->SetFocus();
        }
    } else if (enter) {
        // Elsewhere Enter goes where Down goes.
        int KeyCode = 40;
        fieldKeyDown(field, KeyCode);
    }
}

void frmpartyMaster::fieldKeyDown(forms::Control *field, int &KeyCode)
{
    const bool down = KeyCode == 40 || KeyCode == 39;
    const bool up = KeyCode == 38 || KeyCode == 37;
    if (!down && !up)
        return;
    // Down follows the chain, Up runs it backwards; the last field hands on to toolbar button 0.
    forms::Control *target = chainNeighbour(chainFields(), field, down ? 1 : -1);
    if (!target)
        return;
    moveTo(target);
    // An editable list would also step its entry on the arrow it was left by.
    if (qobject_cast<forms::ComboBox *>(field))
        KeyCode = 0;
}

void frmpartyMaster::groupLookup()
{
    FrmFindWindow().ShowHelp(QStringLiteral("select GroupName,GroupCode from GroupMaster "),
                             {{QStringLiteral("group Name"), 5000}, {QStringLiteral("group Code"), 1000}});
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
        txtgroup->setText(run::HelpResult.at(0));
}

void frmpartyMaster::tdsLookup()
{
    FrmFindWindow().ShowHelp(partyLookupSql(),
                             {{QStringLiteral("Party Name"), 5000},
                              {QStringLiteral("Party Code"), 0},
                              {QStringLiteral("City"), 1500},
                              {QStringLiteral("PARTY TYPE"), 1500},
                              {QStringLiteral("group name"), 2500}});
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
        txttdsgroup->setText(run::HelpResult.at(0));
}

void frmpartyMaster::Command3_Click()
{
    try {
        groupLookup();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
