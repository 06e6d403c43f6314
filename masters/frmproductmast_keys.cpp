// The keyboard of the item master: the Enter chain of 17 fields, the four fields that fill from
// a lookup on any key, the number-only boxes, the opening value that follows the rate and the
// opening stock, and the weight calculator.

#include "masters/frmproductmast.h"
#include "common/inpututils.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"


namespace {
struct Lookup {
    QString sql;
    std::vector<HelpColumn> columns;
    bool trim = false;
};

bool numberKey(int KeyAscii) { return (KeyAscii >= '0' && KeyAscii <= '9') || KeyAscii == '.' || KeyAscii == 8; }
} // namespace

std::vector<forms::Control *> frmProductmast::chainFields() const
{
    return {TXTPARTNO, TXTDESC,   txtPartNos, cmbUnit,   cmbTarrifNo,  txtrate,   txtOpeningStocks, txtweight, txtcut,
            txtvalue,  cmbgrade,  cmbGroup,   cmbcolour, txtpartyname, TXTMAXLVL, TXTMINLVL,        TXTREOERDER};
}

void frmProductmast::attachFieldHandlers()
{
    attachChain(
        chainFields(), [this](forms::Control *field, int &KeyAscii) { fieldKeyPress(field, KeyAscii); },
        [this](forms::Control *field, int &KeyCode) { fieldKeyDown(field, KeyCode); });
    // Number-only boxes outside the chain.
    for (forms::TextBox *box : {txtDSAPageNo, txtestimatedvalue})
        box->KeyPress = [](int &KeyAscii) {
            if (!numberKey(KeyAscii))
                KeyAscii = 0;
        };
    // Both inputs of the opening value recompute it.
    txtrate->Change = [this] { CalculateValue(); };
    txtOpeningStocks->Change = [this] { CalculateValue(); };
}

void frmProductmast::moveNext(forms::Control *field)
{
    if (forms::Control *target = chainNeighbour(chainFields(), field, 1))
        target->SetFocus();
}

void frmProductmast::movePrevious(forms::Control *field)
{
    // The item size keeps the focus.
    if (forms::Control *target = chainNeighbour(chainFields(), field, -1))
        target->SetFocus();
}

void frmProductmast::fieldKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        if (field == cmbUnit || field == cmbTarrifNo || field == cmbGroup || field == txtpartyname) {
            lookupKeyPress(field, KeyAscii);
            return;
        }
        if (field == txtrate) {
            if (KeyAscii == 13)
                txtOpeningStocks->SetFocus();
            if (!numberKey(KeyAscii))
                KeyAscii = 0;
            return;
        }
        if (KeyAscii != 13)
            return;
        if (field == TXTREOERDER) {
            KeyAscii = 0;
            Command1_Click(0);
            if (Command1[0])
                Command1[0]->SetFocus();
            return;
        }
        moveNext(field);
        // A line break would end up as a blank in the stored description.
        if (field == TXTDESC)
            KeyAscii = 0;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmProductmast::fieldKeyDown(forms::Control *field, int &KeyCode)
{
    const bool down = KeyCode == 40 || KeyCode == 39;
    const bool up = KeyCode == 38 || KeyCode == 37;
    if (!down && !up)
        return;
    if (down)
        moveNext(field);
    else
        movePrevious(field);
    // The arrow only moves the focus: a list does not step its entry, a box keeps its caret.
    KeyCode = 0;
}

void frmProductmast::lookupKeyPress(forms::Control *field, int &KeyAscii)
{
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    Lookup lookup;
    forms::Control *nextField = nullptr;
    if (field == cmbUnit) {
        lookup = {QStringLiteral("select unitname from unitmaster "), {{QStringLiteral("unit Name"), 5000}}};
        nextField = cmbTarrifNo;
    } else if (field == cmbTarrifNo) {
        lookup = {QStringLiteral("Select Tarrifno,chptname,chptcode FROM chptmast"),
                  {{QStringLiteral("Tariff Number"), 2000}, {QStringLiteral("Tariff Name"), 4500}, {QStringLiteral("chptno"), 0}},
                  true};
        nextField = txtrate;
    } else if (field == cmbGroup) {
        lookup = {QStringLiteral("select GroupName,GroupCode from GroupMaster "),
                  {{QStringLiteral("group Name"), 5000}, {QStringLiteral("group Code"), 1000}}};
        nextField = cmbcolour;
    } else {
        lookup = {QStringLiteral("select partyName,Partycode,city,partytype from PartyMaster "),
                  {{QStringLiteral("Party Name"), 5000},
                   {QStringLiteral("Party Code"), 1000},
                   {QStringLiteral("City"), 1500},
                   {QStringLiteral("PARTY TYPE"), 2000}}};
        nextField = TXTMAXLVL;
    }
    FrmFindWindow().ShowHelp(lookup.sql, lookup.columns);
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
        const QString chosen = lookup.trim ? rt::Trim(run::HelpResult.at(0)) : run::HelpResult.at(0);
        if (auto *combo = qobject_cast<forms::ComboBox *>(field))
            combo->setText(chosen);
        else if (auto *box = qobject_cast<forms::TextBox *>(field))
            box->setText(chosen);
    }
    if (nextField)
        nextField->SetFocus();
}

void frmProductmast::CalculateValue()
{
    if (txtvalue && txtrate && txtOpeningStocks)
        txtvalue->setText(rt::CStr(NumericValue(txtrate->Text()) * NumericValue(txtOpeningStocks->Text())));
}

void frmProductmast::CalculateWeight()
{
    // The boxes are made one after the other; a change before the last exists waits for it.
    if (!txtl || !txtw || !txtt || !txtd || !txt1000000 || !txtlwt)
        return;
    const double divisor = NumericValue(txt1000000->Text());
    if (divisor == 0)
        return;
    const double weight =
        NumericValue(txtw->Text()) * NumericValue(txtl->Text()) * NumericValue(txtt->Text()) * NumericValue(txtd->Text()) / divisor;
    txtlwt->setText(rt::Format(rt::Variant(weight), QStringLiteral("0.000")));
}
