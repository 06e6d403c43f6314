// The heading's lookups: supplier, dealer, voucher type, tax ledger, ledger box, tariff heading and
// vehicle, the goods inward selection by note ("Select GIN ") and by line, and the find frame's
// two filters. A lookup box takes no typing: a key opens the lookup, and the focus moves on
// whether or not a row was chosen.

#include "purchase/frmpurchase.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Fills the bill's heading and the find filters from lookup windows. lookUp clears the shared
// run::HelpResult, opens the window and reports whether a row came back, and the handlers then
// read that row by column position. The supplier's pick also leaves its code in
// run::WorkLookupPartyCode, which the goods inward queries filter by, so the code has to be set
// before they run. Each handler shows its own errors, so a failed query leaves the form open with
// what was filled so far.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }
// A position past the end gives an empty string, so a short row does no harm.
QString result(int i) { return run::HelpResult.value(i); }

// The lookup window on `sql`, nothing chosen before it opens; true when a row was chosen.
bool lookUp(const QString &sql, const std::vector<HelpColumn> &columns)
{
    // Without this, closing the window without a choice would leave the row of the previous
    // lookup, and chosen() would take it for a new one.
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(sql, columns);
    return chosen();
}

// A date the lookup window gave back as text; null when it is none.
rt::Variant dateOf(const QString &text)
{
    const rt::Variant v(rt::Trim(text));
    // Blank text and text that is no date both give null, which the callers test before they touch
    // a date box.
    if (rt::Trim(text).isEmpty() || !rt::IsDate(v))
        return rt::Variant();
    // The time of day is dropped, so the value can be compared with a plain date.
    return rt::Variant(rt::CDate(v).datePart());
}

// The year's bounds in a lookup statement: dates the program formats itself.
QString yearBounds(const char *column)
{
    const QString c = QString::fromLatin1(column);
    // Pads the year to four digits and month and day to two, so month 4 becomes 04 and the text is
    // a date the database can read.
    const auto iso = [](const rt::Date &d) {
        return QStringLiteral("%1-%2-%3").arg(d.year(), 4, 10, QLatin1Char('0')).arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.day(), 2, 10, QLatin1Char('0'));
    };
    // Both ends of the year are included. The text begins with "and", so the statement it joins
    // needs a where clause already.
    return QStringLiteral(" and %1>='%2' and %1<='%3'").arg(c, iso(run::YearStartDate), iso(run::YearEndDate));
}

// The headings follow the column order of ledgerLookupSql; a change there has to be made here too.
// A width of 0 keeps the code in the answer without giving it room on screen.
const std::vector<HelpColumn> kLedgerColumns = {{QStringLiteral("Ledger Name"), 5000},
                                                {QStringLiteral("Party Code"), 0},
                                                {QStringLiteral("City"), 3000},
                                                {QStringLiteral("group Name"), 3000}};

// One list serves both the bill's vehicle box and the find filter.
const QString kVehicles = QStringLiteral("select distinct vehno from InvHead");
const std::vector<HelpColumn> kVehicleColumns = {{QStringLiteral("Vehicle No"), 5000}};

// The supplier and the dealer: name, code, city, address and whether excise applies.
const std::vector<HelpColumn> kSupplierColumns = {{QStringLiteral("Party Name"), 5000},
                                                  {QStringLiteral("Party Code"), 0},
                                                  {QStringLiteral("City"), 3000},
                                                  {QStringLiteral("Address"), 3000},
                                                  {QString(), 0}};
// exapp has to stay in fifth place, because supplierLookup reads the excise flag at position 4.
QString supplierList(bool allParties)
{
    QString sql = QStringLiteral("select partyname, partycode, city, Address, exapp from PartyMaster");
    if (!allParties)
        sql += QStringLiteral(" where partytype='Supplier'");
    return sql;
}

} // namespace

// Works from the name in the box, so it also gives the code when the supplier did not come from a
// lookup in this session.
std::int32_t frmPurchase::supplierCode() const
{
    return std::int32_t(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                       QStringLiteral("partycode"), {rt::Trim(txtCustName->Text())}));
}

void frmPurchase::attachLookups()
{
    cmdcustname->Click = [this] { supplierButton(); };
    cmdClick->Click = [this] { selectGin(); };
    Command3->Click = [this] { ledgerBoxLookup(true); };
}

// Serves both the key and the button. The key also fetches the TDS rate and moves on to TXTCHLNNO;
// for the button, supplierButton decides what comes next.
void frmPurchase::supplierLookup(bool byKey)
{
    try {
        if (lookUp(supplierList(AllPartiesInLookups), kSupplierColumns)) {
            txtCustName->setText(result(0));
            // selectGin and the item lookup filter by this code, so it changes together with the
            // name.
            run::WorkLookupPartyCode = std::int32_t(rt::Val(result(1)));
            const QString excise = result(4);
            // The flag arrives as text. Empty, "0" and "False" in any letter case mean no,
            // anything else such as "1" or "True" means yes.
            SupplierExciseApplicable = !excise.isEmpty() && excise != QLatin1String("0") &&
                                       excise.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
        }
        if (byKey) {
            // Read even when nothing was picked, for the supplier already in the box. Setting the
            // rate box leads through its change handler to a new computation of the bill.
            txtTcsRate->setText(rt::CStr(GetNumberValue(QStringLiteral("select TDSRATE from PartyMaster where partyname=?"),
                                                        QStringLiteral("TDSRATE"), {txtCustName->Text()})));
            TXTCHLNNO->SetFocus();
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::supplierButton()
{
    // The supplier comes first, because the note list is filtered by the code this call stores.
    supplierLookup(false);
    selectGin();
    txtbillno->SetFocus();
}

void frmPurchase::selectGin()
{
    try {
        // Without a supplier the code could still belong to an earlier one, so the list is not
        // opened.
        if (txtCustName->Text().isEmpty()) {
            MsgBox(QStringLiteral("Please select Supplier From List"), forms::vbInformation);
            cmdcustname->SetFocus();
            return;
        }
        run::HelpResult.clear();
        // Lists the supplier's notes of the current year for this company. Positions 0 to 4 match
        // those of ginLinesQuery, so both lookups can share showGinChosen.
        FrmFindWindow().ShowHelp(
            QStringLiteral("select Ginno, chlnno, chlndt, pono, podt, entryno, entrytype from GINHead where supCode=%1 "
                           "and clientcode=%2")
                    .arg(run::WorkLookupPartyCode)
                    .arg(run::CompanyCode) +
                yearBounds("Gindate"),
            {{QStringLiteral("GIN No"), 2000}, {QStringLiteral("Challan No"), 1500}, {QStringLiteral("Challan Date"), 1500},
             {QStringLiteral("PO No"), 1500}, {QStringLiteral("PO Date"), 1500}, {QStringLiteral("entno"), 0},
             {QStringLiteral("Type"), 1000}});
        if (!chosen())
            return;
        // Copied, since the shared answer may change while the boxes are being filled.
        const QStringList h = run::HelpResult;
        showGinChosen(h);
        // The order's tax ledger comes with the note.
        const rt::Variant orderDate = dateOf(h.value(4));
        // oano holds the partycode of the order's tax ledger, which the next query turns into a
        // name. Number and date together pick out the order.
        const double ledger = GetNumberValue(QStringLiteral("select oano from POHeader where pono=? and potype='IPO' and "
                                                            "podate=?"),
                                             QStringLiteral("oano"), {h.value(3), orderDate});
        // The new text reaches cmbTax's change handler, so the bill is computed with the order's
        // tax rate.
        cmbTax->setText(rt::Trim(GetTextValue(QStringLiteral("select partyname from PartyMaster where partycode=?"),
                                              QStringLiteral("partyname"), {ledger})));
        // Without an order number or a readable date the date box keeps its old value.
        if (!txtpono->Text().isEmpty() && !orderDate.isNull())
            dtpPODate->setValue(orderDate);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::showGinChosen(const QStringList &h)
{
    txtginno->setText(h.value(0));
    // The supplier's challan number is proposed as the bill number, and its date below as the bill
    // date.
    txtbillno->setText(h.value(1));
    // A missing or unreadable date leaves the box as it is, because null is not passed to it.
    if (const rt::Variant d = dateOf(h.value(2)); !d.isNull())
        dtpbilldate->setValue(d);
    txtpono->setText(h.value(3));
}

void frmPurchase::ginLineLookup(int &KeyAscii)
{
    try {
        // Taken again from the shown name, so the query does not run on a code left by another
        // lookup.
        run::WorkLookupPartyCode = supplierCode();
        RememberKeyChar(std::int16_t(KeyAscii));
        // In this case the box accepts typing: Return moves on to the bill number, and other keys
        // go through untouched.
        if (setting("M") != QLatin1String("N")) {
            if (KeyAscii == forms::vbKeyReturn) {
                KeyAscii = 0;
                txtbillno->SetFocus();
            }
            return;
        }
        // From here on the key just opens the lookup and must not appear in the box.
        KeyAscii = 0;
        if (lookUp(ginLinesQuery(), {{QStringLiteral("GIN No"), 1200},
                                     {QStringLiteral("Challan No"), 1800},
                                     {QStringLiteral("Challan Date"), 1500},
                                     {QStringLiteral("PO No"), 1000},
                                     {QStringLiteral("PO Date"), 1500},
                                     {QStringLiteral("entno"), 0},
                                     {QStringLiteral("Discription"), 3500},
                                     {QStringLiteral("part No"), 2500},
                                     {QStringLiteral("RATE"), 1000},
                                     {QStringLiteral("QTY"), 1000},
                                     {QStringLiteral("Type"), 1400},
                                     {QStringLiteral("Pending"), 1500}})) {
            const QStringList h = run::HelpResult;
            showGinChosen(h);
            if (const rt::Variant d = dateOf(h.value(4)); !txtpono->Text().isEmpty() && !d.isNull())
                dtpPODate->setValue(d);
        }
        txtbillno->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Gives one row for each goods inward line with a balance left, so a note with three such lines
// appears three times. The columns have to keep the order of the headings in ginLineLookup.
QString frmPurchase::ginLinesQuery() const
{
    return QStringLiteral("select h.Ginno1, h.chlnno, h.chlndt, h.pono, h.podt, h.entryno, p.Description, p.PartNo, "
                          "d.Rate, d.okqty, h.entrytype, d.PURCHASEBAL from GINHead h join GINdetl d on "
                          "d.entryno=h.entryno join ProductMaster p on p.ProductCode=d.materialcode where h.supCode=%1 "
                          "and h.clientcode=%2 and d.PURCHASEBAL>0")
        .arg(run::WorkLookupPartyCode)
        .arg(run::CompanyCode);
}

void frmPurchase::voucherTypeLookup()
{
    try {
        if (lookUp(QStringLiteral("select acname, acno from AccountHead"),
                   {{QStringLiteral("Voucher Name"), 5000}, {QStringLiteral(" Code"), 0}})) {
            // The bill number is taken from the numbers already used by the chosen voucher type
            // within the year. BillFilter follows directly after "and", so it has to be a bare
            // condition.
            TXTCHLNNO->setText(QString::number(
                GetNextNumber(QStringLiteral("select max(chlnno) from InvHead where chlndt>=? and chlndt<=? and "
                                             "PENDINGNEXTYEAR='REG' and acno=? and") + BillFilter,
                              {run::YearStartDate, run::YearEndDate, rt::Val(result(1))})));
            cmbvtype->setText(result(0));
        }
        txtCustName->SetFocus();
    } catch (const rt::Error &e) {
        // This one error number is answered with the related-record text; every other error is
        // shown as it came.
        if (e.number() == -2147217900)
            MsgBox(entry::relatedRecordText(), forms::vbInformation);
        else
            ShowErrorMessage(e);
    }
}

void frmPurchase::taxLedgerLookup(int KeyAscii)
{
    try {
        if (lookUp(QStringLiteral("select partyname, TAXRATE, partyname from PartyMaster where "
                                  "partytype='PurchaseDuties & Taxes'"),
                   {{QStringLiteral("TAX NAME"), 5000},
                    {QStringLiteral("RATE"), 4000},
                    {QStringLiteral("TAX NAME"), 4000}}))
            cmbTax->setText(result(0));
        // Done even when nothing was picked. The tax is computed first, because the ledger lines
        // rebuilt next are read from the amount boxes.
        recompute(purchase::BillInput::TaxLedger);
        SAVEfillaccountgridnew();
        txtTaxAmt->SetFocus();
        // Runs last, so that Command1_Click finds the amounts and ledger lines already renewed.
        if (KeyAscii == 19)
            Command1_Click(0);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

QString frmPurchase::ledgerLookupSql(bool allLedgers) const
{
    QString sql = QStringLiteral("select partyname, partycode, city, GroupName from PartyMaster p join GroupMaster g on "
                                 "p.GROUPCODE=g.GROUPCODE");
    // The limit to expense groups applies when the caller does not ask for all ledgers and the
    // setting does not lift it.
    if (!allLedgers && setting("O") != QLatin1String("N"))
        sql += QStringLiteral(" where g.naturegroup='Expenses'");
    return sql;
}

// Fills cmbTax1 and not the bill's tax ledger cmbTax, so no amounts are computed here.
void frmPurchase::ledgerBoxLookup(bool allLedgers)
{
    try {
        if (lookUp(ledgerLookupSql(allLedgers), kLedgerColumns))
            cmbTax1->setText(result(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Takes over just the tariff number; masters() reads its rates from ChptMast when the bill is next
// computed.
void frmPurchase::tariffLookup()
{
    try {
        if (lookUp(QStringLiteral("select TarrifNo, ChptName, ChptCode from ChptMast"),
                   {{QStringLiteral("Tariff Number"), 2000},
                    {QStringLiteral("Tariff Name"), 4500},
                    {QStringLiteral("chptno"), 0}}))
            txttariffhead->setText(result(0));
        txtExEntryNo->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::vehicleLookup()
{
    try {
        run::HelpResult.clear();
        // lookUp is not used here because the search text has to be cleared as well; otherwise a
        // word left from an earlier search would be entered as a vehicle. With neither a choice
        // nor a search text the box becomes empty.
        run::HelpSearchText.clear();
        FrmFindWindow().ShowHelp(kVehicles, kVehicleColumns);
        // A vehicle not used before is typed into the lookup's search box.
        txtbuyername->setText(chosen() ? result(0) : run::HelpSearchText);
        // The heading ends here, and entry goes on in the description of the first item row.
        fa->Select(1, ColDescription);
        fa->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Uses the supplier's list but stores the code in DealerLedgerCode. run::WorkLookupPartyCode stays
// with the supplier, so the goods inward lookups are not affected.
void frmPurchase::dealerLookup()
{
    try {
        if (lookUp(supplierList(AllPartiesInLookups), kSupplierColumns)) {
            txtcustname1->setText(result(0));
            DealerLedgerCode = std::int32_t(rt::Val(result(1)));
        }
        txtdelerbillno->SetFocus();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Sets the name to search for and leaves the supplier and party code of the open bill alone.
void frmPurchase::findSupplierLookup()
{
    try {
        if (lookUp(QStringLiteral("select partyname, partycode, city from PartyMaster"),
                   {{QStringLiteral("Party Name"), 5000},
                    {QStringLiteral("Party Code"), 0},
                    {QStringLiteral("City"), 3000}}))
            cmbsuppliername->setText(result(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Unlike vehicleLookup, it ignores text typed into the search box: without a chosen row the filter
// stays as it was.
void frmPurchase::findVehicleLookup()
{
    try {
        if (lookUp(kVehicles, kVehicleColumns))
            txtveh->setText(result(0));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
