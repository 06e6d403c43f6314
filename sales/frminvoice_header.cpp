// The invoice header's picks (customer, order or challan, tax ledger, vehicle) and the keyboard
// chain of the header and the charges.

#include "sales/frminvoice.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "sales/invoicechain.h"
#include "sales/invoicetypes.h"
#include "state/runstate.h"

#include <map>

namespace {

// In KeyPress a control key arrives as its letter's place in the alphabet, S being the 19th.
constexpr int CtrlS = 19;

// A pick counts only when its first column holds text. The result list is shared run state, so
// each pick here clears it before its lookup; otherwise an earlier pick would pass for a new one.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

// Tells moveTo which of a field's three neighbours to follow. fieldKeyDown uses -1 for "no move",
// so the values stay at zero or above.
enum Way { Enter = 0, Forward = 1, Back = 2 };

} // namespace

// ---- Picks --------------------------------------------------------------------------------------

void frmInvoice::customerPick()
{
    run::HelpResult.clear();
    QString all;
    try {
        all = setting("chkallparty");
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);   // the lookup's scope unknown: no lookup
        return;
    }
    QString sql = QStringLiteral("select partyName,Partycode,city from PartyMaster ");
    // Only an exact "N" narrows the list to customers; an empty setting or another value lists
    // every party.
    if (all == QLatin1String("N"))
        sql = QStringLiteral("select partyName,Partycode,city from PartyMaster where partytype='Customer'");
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000},
                                   {QStringLiteral("Party Code"), 0},
                                   {QStringLiteral("City"), 3000}});
    if (chosen())
        cmbcustname->setText(rt::Trim(run::HelpResult.at(0)));
    // The credit days are the named customer's; none named, none.
    run::WorkPartyCode = customerCode();
    // Runs after a cancelled lookup too, for the name still in the box. Code 0 stands for no
    // customer: the query is skipped and the box emptied, so an earlier customer's days do not
    // stay behind.
    const QString days = run::WorkPartyCode == 0
                             ? QString()
                             : GetTextValue(QStringLiteral("select creditdays from PartyMaster where partycode=?"),
                                            QStringLiteral("creditdays"), {run::WorkPartyCode});
    txtnoofbox->setText(days);
    dtpissuetime->SetFocus();
}

// Works in two modes. With a free reference, keys go through to the box and only Return is taken;
// otherwise any key opens a lookup and is swallowed by setting KeyAscii to 0.
void frmInvoice::orderPick(int &KeyAscii)
{
    // A setting without a value counts as "Y".
    const auto yes = [this](const char *column) {
        const QString v = setting(column);
        return v.isEmpty() || v == QLatin1String("Y");
    };
    const QString type = cmbInvType->Text();
    const bool orders = type == QLatin1String("Labour Charge") || type == QLatin1String("Excise Invoice");
    const bool notes = type == QLatin1String("Debit note") || type == QLatin1String("Credit Note") ||
                       type == QLatin1String("Performa Invoice") || type == QLatin1String("Salesrejection") ||
                       type == QLatin1String("Purchaserejection");
    bool typed = false;
    try {
        // One setting at "Y" or empty is enough for typing. An Excise Invoice with both settings
        // at "N" gives false, false, false and opens the order lookup; an invoice type in neither
        // group is typed whatever the settings say.
        typed = yes("ckhwithoutpoinvoice") || yes("ginnotsame") || (!orders && !notes);
    } catch (const rt::Error &e) {
        KeyAscii = 0;
        ShowErrorMessage(e);
        return;
    }
    if (typed) {
        // A free reference: the key is typed.
        if (KeyAscii == forms::vbKeyReturn) {
            KeyAscii = 0;
            dtPoDates->SetFocus();
        }
        return;
    }
    // The key has to be handed to the lookup's search before the next line zeroes it.
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    run::HelpResult.clear();
    const std::int32_t customer = customerCode();
    run::WorkPartyCode = customer;
    // Zero-based places of the number and the date in the select list: pono1 is 0 and podate 4 for
    // orders, chlnno is 7 and chlndt 8 for goods inward. A column added ahead of them in either
    // query shifts these.
    int numberAt = 0, dateAt = 4;
    if (orders) {
        FrmFindWindow().ShowHelp(
            QStringLiteral("select d.pono1, p.partno, p.description, d.RATE as Rate, h.podate, h.drawingPer, d.quantity, "
                           "p.unitcode, d.BALQTY, h.OANO, h.amendmentno from PODetail d join POHeader h "
                           "on h.entryno=d.entryno and h.PONO=d.PONO join ProductMaster p on p.productcode=d.productcode "
                           "where d.custcode=%1 and h.potype='%2' and d.rem='N'")
                .arg(customer)
                .arg(sales::InvTypenew(type)),
            {{QStringLiteral("Po No"), 1500},
             {QStringLiteral("Part No"), 1700},
             {QStringLiteral("Description"), 3000},
             {QStringLiteral("Po Rate"), 1000},
             {QStringLiteral("PO Date"), 1400},
             {QStringLiteral("Qty"), 0},
             {QStringLiteral("PO Qty"), 2000},
             {QStringLiteral("Po Bal"), 0},
             {QStringLiteral("Po Bal"), 2000},
             {QStringLiteral("No"), 0},
             {QStringLiteral("Sr No"), 2000}});
    } else {
        numberAt = 7;
        dateAt = 8;
        FrmFindWindow().ShowHelp(
            QStringLiteral("select p.partno, p.description, d.unitcode, d.Rate, d.okqty, d.Size1, h.Ginno1, h.chlnno, "
                           "h.chlndt, h.pono, h.entrytype, d.Size1, d.Size1, d.Size1 from GINdetl d join GINHead h "
                           "on h.entryno=d.entryno join ProductMaster p on p.productcode=d.materialcode "
                           "where h.supCode=%1 and h.clientcode=%2")
                .arg(customer)
                .arg(run::CompanyCode),
            goodsInwardColumns({{QStringLiteral("entno"), 0}, {QStringLiteral("EntryType"), 110}, {QString(), 0}}));
    }
    // A cancelled lookup leaves the reference, its date and the invoice lines as they were.
    if (!chosen())
        return;
    cmbPo->setText(run::HelpResult.value(numberAt));
    const rt::Variant date(run::HelpResult.value(dateAt));
    if (rt::IsDate(date))
        dtPoDates->setValue(rt::Variant(rt::CDate(date)));
    // Going down to the heading row drops the lines entered under the previous reference; the
    // second call then gives one blank line. Setting 2 rows at once would keep the first line's
    // contents.
    fa->setRows(1);
    fa->setRows(2);
    calTotal();
    dtPoDates->SetFocus();
}

void frmInvoice::taxLedgerPick(int key)
{
    // Only printable keys reach the search here: Backspace (8), Return (13) and Ctrl+S (19) all
    // lie below 32.
    if (key >= 32)
        RememberKeyChar(std::int16_t(key));
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(
        QStringLiteral("Select partyname,TAXRATE,TAXNAME from  PARTYMASTER where partytype='SalesDuties & Taxes' "),
        {{QStringLiteral("TAX NAME"), 5000}, {QStringLiteral("RATE"), 4000}, {QStringLiteral("TAX NAME"), 4000}});
    if (chosen())
        cmbTax->setText(rt::Trim(run::HelpResult.at(0)));
    // The rate is looked up by the name in the box, not taken from the picked row, so it also
    // follows a name kept after a cancelled lookup. The inner limit 1 keeps a name held by several
    // parties from yielding more than one code.
    const double rate = GetNumberValue(QStringLiteral("select TAXRATE from PartyMaster where PARTYCODE="
                                                      "(select PARTYCODE from PartyMaster where PARTYNAME=? limit 1)"),
                                       QStringLiteral("TAXRATE"), {cmbTax->Text()});
    txtVatPer->setText(money::Dec::fromDouble(rate).plain());
    // The ledger lines are built from the amount boxes, so the amounts are worked out with the new
    // rate before the lines are rebuilt.
    recompute();
    SAVEfillaccountgridnew();
    txtTcsRate->SetFocus();
    if (key == CtrlS)
        Command1_Click(0);
}

void frmInvoice::vehiclePick()
{
    run::HelpResult.clear();
    // Without this, the text of an earlier search would be taken for a new vehicle number when
    // nothing is chosen. Cancelling with nothing typed therefore empties the box.
    run::HelpSearchText.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("SELECT DISTINCT(vehno) from INVHEAD"), {{QStringLiteral("Vehicle No"), 3000}});
    // A number typed into the search and not chosen is a new one.
    txtvehno->setText(chosen() ? rt::Trim(run::HelpResult.at(0)) : rt::Trim(run::HelpSearchText));
    fa->SetFocus();
    fa->Select(1, ColPartNo);
}

// ---- The field chain ----------------------------------------------------------------------------

void frmInvoice::attachFieldChain()
{
    forms::Control *toolbar = Command1[0];
    // Each entry gives a field's targets for Enter, forward and back, in that order: from cmbPo,
    // Enter and Down lead to dtPoDates and Up to dtpremovetime. A null target means no move. The
    // date pickers have only an Enter target, so an arrow move that reaches a picker unable to
    // take the focus ends there.
    m_hops = {
        {cmbcustname, {dtpissuetime, txtchlnno, cmbInvType}},
        {txtchlnno, {DTPicker1, DTPicker1, cmbcustname}},
        {DTPicker1, {dtpissuetime, nullptr, nullptr}},
        {dtpissuetime, {dtpremovetime, nullptr, nullptr}},
        {dtpremovetime, {cmbPo, nullptr, nullptr}},
        {cmbPo, {dtPoDates, dtPoDates, dtpremovetime}},
        {dtPoDates, {txtpackig2, nullptr, nullptr}},
        {txtpackig2, {DTPicker4, DTPicker4, dtPoDates}},
        {DTPicker4, {txtconsineename, nullptr, nullptr}},
        {txtconsineename, {txtvehno, txtvehno, DTPicker4}},
        {txtvehno, {fa, fa, txtconsineename}},
        {txtdiscper, {txtpackper, txtpackper, txtTotal}},
        {txtpackper, {cmbTax, cmbTax, txtdiscper}},
        {cmbTax, {txtTcsRate, txtTcsRate, txtpackper}},
        {txtTcsRate, {txtfreight, txtfreight, cmbTax}},
        {txtfreight, {txtmot, txtmot, txtTcsRate}},
        {txtmot, {txtnoofbox, txttariffhead, txtfreight}},
        {txttariffhead, {txtremark, txtnoofbox, txtmot}},
        {txtnoofbox, {txtDelirvNote, txttransport, txttariffhead}},
        {txttransport, {txtpackig, txtpackig, txtnoofbox}},
        {txtpackig, {txtpackig1, txtDelirvNote, txttransport}},
        {txtDelirvNote, {txtremark, txtremark, txtpackig}},
        {txtremark, {txtpackig1, txtpackig1, txtDelirvNote}},
        {txtpackig1, {txtpackig3, txtpackig3, txtremark}},
        {txtpackig3, {nullptr, toolbar, txtpackig1}},
    };
    // The invoice type has no entry in the table, so it is added by hand. The pickers are left out
    // because they get their own KeyDown below, which takes Return alone and leaves them their
    // arrow keys.
    std::vector<forms::Control *> fields = {cmbInvType};
    for (const auto &[field, hop] : m_hops)
        if (!qobject_cast<forms::DTPicker *>(field))
            fields.push_back(field);
    attachChain(fields, [this](forms::Control *f, int &k) { fieldKeyPress(f, k); },
                [this](forms::Control *f, int &k) { fieldKeyDown(f, k); });
    // Every picker listed here needs an entry in m_hops: the handler's operator[] would quietly
    // insert an empty one for a missing picker, and Return would then lead nowhere.
    for (forms::DTPicker *picker : {DTPicker1, dtpissuetime, dtpremovetime, dtPoDates, DTPicker4})
        picker->KeyDown = [this, picker](int &k, int) {
            if (k != forms::vbKeyReturn)
                return;
            k = 0;
            moveTo(m_hops[picker].enter, Enter);
        };
}

// Gives the focus to the target or to the next field able to take it. With txtmot hidden, Enter
// from txtfreight ends on txtnoofbox, while Down ends on txttariffhead.
void frmInvoice::moveTo(forms::Control *target, int way)
{
    // The table has 25 entries, so 40 steps are enough for any path without a circle, and the
    // bound stops one that an edit to the table might create.
    for (int guard = 0; target && guard < 40; ++guard) {
        // Visibility is judged relative to the form, so a move also works while the form itself is
        // not yet shown.
        if (target->isVisibleTo(this) && target->isEnabled()) {
            target->SetFocus();
            if (target == fa)
                fa->Select(1, ColPartNo);
            return;
        }
        // A field that cannot take the focus passes it on the same way.
        const auto hop = m_hops.find(target);
        // Targets outside the table, such as cmbInvType, txtTotal or the grid, have no neighbour
        // to pass to: the focus stays where it was.
        if (hop == m_hops.end())
            return;
        target = way == Enter ? hop->second.enter : way == Forward ? hop->second.forward : hop->second.back;
    }
}

void frmInvoice::fieldKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        const int key = KeyAscii;
        if (field == cmbInvType) {
            KeyAscii = 0;
            if (key == forms::vbKeyReturn)
                cmbInvTypeEnter();
            return;
        }
        if (field == cmbPo) {
            orderPick(KeyAscii);
            return;
        }
        // The first vehicle of a file is typed: there is no list to pick it from yet.
        if (field == txtvehno && !RecordExists(QStringLiteral("select vehno from InvHead where vehno<>''"))) {
            if (key == forms::vbKeyReturn) {
                KeyAscii = 0;
                moveTo(fa, Enter);
            }
            return;
        }
        // The pick boxes take no typed key: it starts the lookup's search.
        if (field == cmbcustname || field == txtconsineename || field == txtvehno || field == txttariffhead ||
            field == cmbTax) {
            // Return, Backspace and Ctrl+S open the lookup as well, but leave nothing in its
            // search.
            if (key != forms::vbKeyReturn && key != forms::vbKeyBack && key != CtrlS)
                RememberKeyChar(std::int16_t(key));
            KeyAscii = 0;
            if (field == cmbcustname)
                customerPick();
            else if (field == txtconsineename)
                consigneePick();
            else if (field == txtvehno)
                vehiclePick();
            else if (field == txttariffhead)
                tariffPick();
            else
                taxLedgerPick(key);
            return;
        }
        // Has to come before the Enter move below: moveTo would pass over a disabled txtfreight
        // and land on txtmot.
        if (field == txtTcsRate)
            txtfreight->setEnabled(true);
        if (field == txtpackig3 && key == CtrlS) {
            KeyAscii = 0;
            Command1_Click(0);
            return;
        }
        if (key != forms::vbKeyReturn)
            return;
        KeyAscii = 0;
        // The last field has no Enter target in the table; Return here builds the ledger lines and
        // opens one for the sales ledger instead.
        if (field == txtpackig3) {
            chargesDone();
            return;
        }
        const auto hop = m_hops.find(field);
        if (hop != m_hops.end())
            moveTo(hop->second.enter, Enter);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmInvoice::fieldKeyDown(forms::Control *field, int &KeyCode)
{
    int way = -1;
    if (KeyCode == forms::vbKeyDown || KeyCode == forms::vbKeyRight)
        way = Forward;
    else if (KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyLeft)
        way = Back;
    // The invoice type keeps its arrow keys for itself. In the other chained fields Left and Right
    // change the field rather than move the text cursor.
    if (way < 0 || field == cmbInvType)
        return;
    const auto hop = m_hops.find(field);
    if (hop == m_hops.end())
        return;
    KeyCode = 0;
    moveTo(way == Forward ? hop->second.forward : hop->second.back, way);
}
