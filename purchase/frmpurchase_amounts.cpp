// The amount block of the bill: the rounding switches, and every box's change handler calling the
// one computation (billchain.h) with the box that changed; the item total that starts it.

#include "purchase/frmpurchase.h"

#include "common/dataaccess.h"
#include "common/strictreads.h"
#include "common/inpututils.h"
#include "platform/data/recordset.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

using purchase::BillInput;

// Keeps the bill's amount boxes consistent through one chain: a change handler names the box that
// changed, recompute gathers the boxes, the master data and the rounding switches, and
// computeBill's answer goes back into the boxes. m_computing stops the boxes written by a
// computation from starting another, and m_amountsHeld lets a caller set a box without starting
// one. PurchaseSetting has to run before amounts are computed, because both recompute and
// amountsHold pass on the switches it reads. calTotal feeds the chain from the item grid, while
// amountsHold runs the same arithmetic and writes nothing.
void frmPurchase::PurchaseSetting()
{
    // Reset first, so that a settings table without a row leaves its switches at their defaults
    // and not at the values of an earlier read.
    rounding = {};
    data::Connection &cn = run::CompanyConnection();
    data::Recordset utility(cn, QStringLiteral("select cenvat, edcess, hedcess from Utility limit 1"));
    if (!utility.EOF()) {
        // The comparison is exact: "Y" switches the rounding on, "y" or "Yes" leaves it off.
        const auto yes = [&](int c) { return utility.value(c).toStringOr() == QLatin1String("Y"); };
        rounding.cenvat = yes(0);
        rounding.edcess = yes(1);
        rounding.hedcess = yes(2);
    }
    data::Recordset purch(cn, QStringLiteral("select DiscountRnd, PackingRnd, AssAmtRnd, EdCessRnd, HEdCessRnd, "
                                             "subTotal, NetAmount from PurchSetting limit 1"));
    if (!purch.EOF()) {
        // These columns are numeric flags, so 1 and -1 both count as on.
        const auto on = [&](int c) { return purch.value(c).toDoubleOr(0) != 0; };
        rounding.discount = on(0);
        rounding.packing = on(1);
        rounding.assessable = on(2);
        rounding.serviceEdCess = on(3);
        rounding.serviceHEdCess = on(4);
        rounding.subTotal = on(5);
        rounding.netAmount = on(6);
    }
}

// Ties each box to the BillInput that tells computeBill which figure was set by hand. TXTVAT75,
// txtTcsAmount and txtGrandTotal get no handler here; they are written as results.
void frmPurchase::attachAmounts()
{
    const std::pair<forms::TextBox *, BillInput> inputs[] = {
        {txtTotal, BillInput::Total},     {txtdiscper, BillInput::DiscPer},   {txtdisc, BillInput::Disc},
        {txtpackper, BillInput::PackPer}, {txtother, BillInput::Packing},     {txtassamt, BillInput::Assessable},
        {txtCenPer, BillInput::CenPer},   {txtcenvat, BillInput::Cenvat},     {txtEdcPer, BillInput::EdcPer},
        {txtedcess, BillInput::Edcess},   {txtHedPer, BillInput::HedPer},     {txthedcess, BillInput::Hedcess},
        {txtCVD, BillInput::Cvd},         {txtfreight, BillInput::Freight},   {txtsubtotal, BillInput::SubTotal},
        {cmbTax, BillInput::TaxLedger},   {txtTaxAmt, BillInput::TaxAmt},     {txtextra, BillInput::Extra},
        {txtTcsRate, BillInput::TcsRate}};
    for (const auto &[box, input] : inputs)
        box->Change = [this, i = input] { recompute(i); };
    CheckBox1->Click = [this] { recompute(BillInput::DealerTick); };
}

// The values are matched to the BillBoxes fields by position. All are text, so two swapped entries
// would still compile and put a figure in the wrong field.
purchase::BillBoxes frmPurchase::boxes() const
{
    return {txtTotal->Text(),   txtdiscper->Text(), txtdisc->Text(),     txtpackper->Text(),  txtother->Text(),
            txtassamt->Text(),  txtCenPer->Text(),  txtcenvat->Text(),   txtEdcPer->Text(),   txtedcess->Text(),
            txtHedPer->Text(),  txthedcess->Text(), txtCVD->Text(),      txtfreight->Text(),  txtsubtotal->Text(),
            TXTVAT75->Text(),   txtTaxAmt->Text(),  txtextra->Text(),    txtTcsRate->Text(),  txtTcsAmount->Text(),
            txtGrandTotal->Text()};
}

void frmPurchase::putBoxes(const purchase::BillBoxes &b)
{
    const std::pair<forms::TextBox *, const QString *> out[] = {
        {txtTotal, &b.total},       {txtdiscper, &b.discPer},   {txtdisc, &b.disc},         {txtpackper, &b.packPer},
        {txtother, &b.packing},     {txtassamt, &b.assessable}, {txtCenPer, &b.cenPer},     {txtcenvat, &b.cenvat},
        {txtEdcPer, &b.edcPer},     {txtedcess, &b.edcess},     {txtHedPer, &b.hedPer},     {txthedcess, &b.hedcess},
        {txtCVD, &b.cvd},           {txtfreight, &b.freight},   {txtsubtotal, &b.subTotal}, {TXTVAT75, &b.vat75},
        {txtTaxAmt, &b.taxAmt},     {txtextra, &b.extra},       {txtTcsRate, &b.tcsRate},   {txtTcsAmount, &b.tcsAmount},
        {txtGrandTotal, &b.grandTotal}};
    // A box whose text already matches is not set again, which spares needless change events.
    for (const auto &[box, text] : out)
        if (box->Text() != *text)
            box->setText(*text);
}

purchase::BillMasters frmPurchase::masters() const
{
    purchase::BillMasters m;
    const QString supplier = txtCustName->Text();
    // Read strictly: a failed read fails the computation, never a flag of false or a rate of 0.
    m.exciseApplicable =
        GetFlagStrict(QStringLiteral("select exapp from PartyMaster where partyname=?"), QStringLiteral("exapp"), {supplier});
    m.supplierType = rt::Trim(run::CompanyConnection()
                                  .scalar(QStringLiteral("select supptype from PartyMaster where partyname=?"), {supplier})
                                  .toStringOr());
    // m.tariff is assigned when the heading is found; otherwise it keeps the state a new
    // BillMasters gives it.
    data::Recordset tariff(run::CompanyConnection(),
                           QStringLiteral("select cenvat, edcess, hedecess from ChptMast where TarrifNo=? limit 1"),
                           {txttariffhead->Text()});
    if (!tariff.EOF())
        m.tariff = purchase::TariffRates{tariff.value(0).toDoubleOr(0), tariff.value(1).toDoubleOr(0),
                                         tariff.value(2).toDoubleOr(0)};
    m.taxRate = GetNumberStrict(QStringLiteral("select TAXRATE from PartyMaster where partyname=?"), QStringLiteral("TAXRATE"),
                          {cmbTax->Text()});
    m.serviceTax = cmbEntrytype->Text() == QLatin1String("Service Tax");
    m.dealerTick = CheckBox1->Value() == forms::vbChecked;
    return m;
}

void frmPurchase::recompute(BillInput changed)
{
    // Writing the results changes boxes whose handlers lead back here; without this test one edit
    // would set off a computation for every box written.
    if (m_computing || m_amountsHeld)
        return;
    m_computing = true;
    try {
        const purchase::BillMasters m = masters();
        if (changed == BillInput::Total || changed == BillInput::Assessable)
            SupplierExciseApplicable = m.exciseApplicable;
        putBoxes(purchase::computeBill(boxes(), changed, m, rounding));
    } catch (const rt::Error &e) {
        // Released before the message and the return, or every later change would stop at the test
        // above.
        m_computing = false;
        ShowErrorMessage(e);
        return;
    }
    m_computing = false;
}

// A trial run of the whole bill: false means that an amount is too large, and any other error goes
// on to the caller.
bool frmPurchase::amountsHold() const
{
    try {
        const purchase::BillBoxes b = boxes();
        // The parsed values are dropped, since the reading is done for the error it may raise.
        // Percentages and rates are not in this list.
        for (const QString *text : {&b.total, &b.disc, &b.packing, &b.assessable, &b.cenvat, &b.edcess, &b.hedcess,
                                    &b.cvd, &b.freight, &b.subTotal, &b.taxAmt, &b.extra, &b.tcsAmount, &b.grandTotal})
            money::Dec::fromText(*text);
        money::Dec lines;
        for (int r = 1; r < fa->Rows(); ++r)
            lines += money::Dec::fromText(fa->TextMatrix(r, ColTotal));
        // The ledger lines' cells by the same reader as the boxes.
        for (int r = 1; r < faac->Rows(); ++r)
            for (int c : {accounts::AccountGrid::DebitCol, accounts::AccountGrid::CreditCol})
                money::Dec::fromText(faac->TextMatrix(r, c));
        purchase::computeBill(b, BillInput::Total, masters(), rounding);
        return true;
    } catch (const rt::Error &e) {
        // Just this error number becomes an answer; a failed database read must not pass for an
        // amount that is too large.
        if (e.number() == money::AmountTooLarge)
            return false;
        throw;
    }
}

// Adds the item rows below the heading row: line totals of 100.50 and 49.25 put 149.75 into
// txtTotal.
void frmPurchase::calTotal()
{
    try {
        money::Dec total;
        double quantity = 0;
        for (int r = 1; r < fa->Rows(); ++r) {
            total += money::Dec::fromText(fa->TextMatrix(r, ColTotal));
            quantity += NumericValue(fa->TextMatrix(r, ColQty));
        }
        BillQuantityTotal = quantity;
        // The earlier state is put back instead of false, so a caller that already holds the
        // amounts keeps them held, and the recompute below then returns at once. Holding them here
        // keeps the new total from running the chain twice.
        const bool held = m_amountsHeld;
        m_amountsHeld = true;
        txtTotal->setText(total.rounded(2).fixed());
        m_amountsHeld = held;
        // The chain runs from the total even when its text stayed the same.
        recompute(BillInput::Total);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
