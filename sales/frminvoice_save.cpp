// The invoice's checks, its one write (head, lines, order balances, postings, outstanding
// balance), its delete, and the toolbar around them.

#include "sales/frminvoice.h"

#include "accounts/ledgerposting.h"
#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/strictreads.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/keyedlookup.h"
#include "common/savelocks.h"
#include "common/screens.h"
#include "common/words.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "sales/invoicechain.h"
#include "sales/invoicepostings.h"
#include "sales/invoicetypes.h"
#include "sales/orderbalance.h"
#include "state/runstate.h"

#include <algorithm>
#include <map>
#include <utility>

using data::Params;
using forms::MsgBox;
using money::Dec;

namespace {

const QString kPartyCodeByName = QStringLiteral("select partycode from PartyMaster where partyname=?");
const QString kDuplicate = QStringLiteral("Duplicate Invoice No! Please Enter Another No");
const rt::Date kZeroDate = rt::Date::fromYmd(1899, 12, 30);

std::int32_t whole(const QString &text) { return std::int32_t(NumericValue(text)); }

// The code of the first row of that exact name; 0 for none. Errors reach the caller.
std::int32_t codeOf(data::Connection &cn, const QString &sql, const QString &name)
{
    return std::int32_t(cn.scalar(sql, {name}).toDoubleOr(0));
}

// The one row of a statement of look-ups, each column a code: 0 for a code no row holds.
data::Params oneRow(data::Connection &cn, const QString &sql, const Params &params)
{
    data::Recordset rs(cn, sql, params);
    data::Params row;
    for (int c = 0; c < rs.fieldCount(); ++c)
        row.push_back(rs.EOF() ? rt::Variant(0) : rt::Variant(std::int32_t(rs.value(c).toDoubleOr(0))));
    return row;
}

// What a stored invoice was saved under, read inside the write.
struct StoredHead {
    bool found = false;
    std::int32_t invoiceNo = 0;
    QString type;
};

StoredHead storedHead(data::Connection &cn, std::int32_t entryNo)
{
    data::Recordset rs(cn, QStringLiteral("select chlnno, invtype from InvHead where ENTRYNO=? and entrytype='Invoice'"),
                       {entryNo});
    if (rs.EOF())
        return {};
    return {true, std::int32_t(rs.value(0).toDoubleOr(0)), rs.value(1).toStringOr()};
}

bool receiptsBooked(data::Connection &cn, std::int32_t entryNo, std::int32_t invoiceNo)
{
    return cn.scalar(QStringLiteral("select count(*) from PayRecDtl where invno=? and InvEntryNo=?"), {invoiceNo, entryNo})
               .toLong() != 0;
}

bool receiptsBookedOnEntry(data::Connection &cn, std::int32_t entryNo)
{
    return cn.scalar(QStringLiteral("select count(*) from PayRecDtl where InvEntryNo=? and invno in "
                                    "(select chlnno from InvHead where ENTRYNO=?)"),
                     {entryNo, entryNo})
               .toLong() != 0;
}

} // namespace

// ---- Frames -------------------------------------------------------------------------------------

void frmInvoice::itemFrameForward()
{
    Command6->setCaption(QStringLiteral("Item Detail"));
    frameSwitch();
}

void frmInvoice::calcFrameForward()
{
    Command6->setCaption(QStringLiteral("Other Calculation"));
    frameSwitch();
}

// ---- Checks -------------------------------------------------------------------------------------

bool frmInvoice::numberTaken(data::Connection &cn, std::int32_t number, std::int32_t ownEntry) const
{
    const auto exists = [&](bool sameType) {
        QString sql = QStringLiteral("select count(*) from InvHead where chlnno=? and chlndt>=? and chlndt<=? and "
                                     "entrytype='Invoice' and PENDINGNEXTYEAR='REG' and ENTRYNO<>?");
        data::Params params{number, run::YearStartDate, run::YearEndDate, ownEntry};
        if (sameType) {
            sql += QStringLiteral(" and invtype=?");
            params.push_back(sales::InvTypenew(cmbInvType->Text()));
        }
        return cn.scalar(sql, params).toLong() != 0;
    };
    const QString type = cmbInvType->Text();
    if ((type == QLatin1String("Excise Invoice") || type == QLatin1String("Labour Charge")) && exists(sepli && sepwi))
        return true;
    return exists(true);
}

bool frmInvoice::validate()
{
    using entry::refuseEntry;
    try {
        data::Connection &cn = run::CompanyConnection();
        const auto onItems = [this](const QString &message, forms::Control *focus) {
            itemFrameForward();
            return refuseEntry(message, focus);
        };
        const auto onCalc = [this](const QString &message, forms::Control *focus) {
            calcFrameForward();
            return refuseEntry(message, focus);
        };
        // An amount too large to hold would be stored as a wrapped figure.
        if (!amountsHold())
            return onCalc(QString::fromLatin1(money::AmountTooLargeText), txtnetamount);
        // A name no party holds would be saved as code 0 and post to no ledger.
        if (rt::Trim(cmbcustname->Text()).isEmpty() || codeOf(cn, kPartyCodeByName, cmbcustname->Text()) == 0)
            return onItems(QStringLiteral("Please Select Customer Name From List"), cmbcustname);
        if (rt::Trim(cmbTax->Text()).isEmpty())
            return onCalc(QStringLiteral("Please Enter VAT TAX"), cmbTax);
        if (rt::Trim(cmbInvType->Text()).isEmpty())
            return onItems(QStringLiteral("Please Select sales Type From List"), cmbInvType);
        if (rt::Trim(txttariffhead->Text()).isEmpty())
            return onCalc(QStringLiteral("Please Enter tariffhead"), txttariffhead);
        if (AddMode && !invnoSwitch && rt::Trim(txtchlnno->Text()).isEmpty())
            return onItems(QStringLiteral("Please Enter Invoice No"), txtchlnno);
        // A new invoice's number still as proposed is taken again at save (the next free one).
        const bool takenAtSave = AddMode && (invnoSwitch || whole(txtchlnno->Text()) == m_proposed);
        if (!takenAtSave && numberTaken(cn, whole(txtchlnno->Text()), whole(txtentryno->Text())))
            return onItems(kDuplicate, txtchlnno);
        const rt::Date date = DTPicker1->date().datePart();
        if (rt::Today().datePart() < date)
            return onItems(QStringLiteral("Please Enter Date Less Than Current Date"), DTPicker1);
        if (date < run::YearStartDate.datePart() || run::YearEndDate.datePart() < date)
            return onItems(QStringLiteral("Please Enter Invoice Date In Fianancial Year"), DTPicker1);
        if (!GridHasEntryInColumn(*fa, ColPartNo)) {
            fa->setCol(ColPartNo);
            return onItems(QStringLiteral("Please Enter Detail Part"), fa);
        }
        const QString noLedger = QStringLiteral("Please Enter Particular Ladger");
        if (!GridHasEntryInColumn(*faac, accounts::AccountGrid::ParticularsCol))
            return onCalc(noLedger, faac);
        if (!GridColumnFilled(*faac, accounts::AccountGrid::MarkerCol, accounts::AccountGrid::ParticularsCol))
            return onCalc(noLedger, faac);
        // An amount on a line without a ledger, or a ledger no master holds, would post to code 0.
        for (int r = 1; r < faac->Rows(); ++r) {
            const QString name = rt::Trim(faac->TextMatrix(r, accounts::AccountGrid::ParticularsCol));
            const bool amount = NumericValue(faac->TextMatrix(r, accounts::AccountGrid::DebitCol)) != 0 ||
                                NumericValue(faac->TextMatrix(r, accounts::AccountGrid::CreditCol)) != 0;
            if (name.isEmpty() && !amount)
                continue;
            if (name.isEmpty() || accounts::ledgerCodeOfName(cn, name) == 0) {
                faac->setRow(r);
                return onCalc(name.isEmpty() ? noLedger : QStringLiteral("No Ledger In Ledger Master As ") + name, faac);
            }
        }
        if (!GridQuantitiesPositive(*fa, ColQty)) {
            itemFrameForward();
            return refuseEntry(QStringLiteral("Please Enter Quantity More Than Zero"), fa);
        }
        // Debits equal to credits, and the customer debited with the net, to the paisa.
        // The lines posted are the invoice's own with the user's added: a computed line changed
        // in the grid does not balance them.
        const std::vector<accounts::LedgerLine> lines = accounts::writerLines(postedLedgerLines(cn));
        long long customerDebit = 0;
        const QString customer = rt::Trim(cmbcustname->Text());
        for (const accounts::LedgerLine &l : lines)
            if (rt::Trim(l.ledgerName) == customer)
                customerDebit += money::paise(l.debit.value_or(0)) - money::paise(l.credit);
        const accounts::PaiseTotals shown = accounts::postedTotals(faac->ledgerLines());
        const accounts::PaiseTotals saved = accounts::postedTotals(lines);
        const long long net = Dec::fromText(txtnetamount->Text()).rounded(2).units() / (Dec::Unit / 100);
        if (!shown.balanced() || !saved.balanced() || customerDebit != net) {
            Frameitem->setVisible(false);
            Framecal->setVisible(true);
            const QString customerText =
                customerDebit == net ? QString()
                                     : QStringLiteral("The customer is debited %1; the net amount is %2.")
                                           .arg(accounts::paiseText(customerDebit), accounts::paiseText(net));
            return refuseEntry(accounts::unbalancedText(shown, saved, customerText), faac);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// ---- Saving -------------------------------------------------------------------------------------

bool frmInvoice::saverecord()
{
    const bool adding = AddMode;
    const QString typeName = cmbInvType->Text();
    const QString type = sales::InvTypenew(typeName);
    std::int32_t entryNo = adding ? 0 : whole(txtentryno->Text());
    std::int32_t number = whole(txtchlnno->Text());
    // Saved beside other desks' saves: an edit under its document's lock; the invoice's number
    // (and its duplicate checks) last, under the series' lock, held from there to the commit only.
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        // The switches the save acts on, read inside its write: one that could not be read fails
        // the save instead of reading as off.
        const std::vector<QString> switches =
            UtilitySettingsStrict(cn, {"invno", "chkOrlavi", "chkchallannoitemwise"});
        const bool autoNumber = switches[0] == QLatin1String("Y");
        // Whoever calls the save, the invoice is dated in the year it is numbered in.
        const rt::Date date = DTPicker1->date().datePart();
        if (date < run::YearStartDate.datePart() || run::YearEndDate.datePart() < date)
            entry::refuse(QStringLiteral("Please Enter Invoice Date In Fianancial Year"), DTPicker1, forms::vbInformation);
        // The head's total is its lines' total, as the lines are now and will be stored.
        sales::ChainSettings now = chain;
        now.perLineVat = switches[1] == QLatin1String("N");
        if (Dec::fromText(txtTotal->Text()).rounded(2) != sales::computeChain(chainInputs(), now).totalValue)
            entry::refuse(QStringLiteral("The Total Is Not The Total Of The Lines: Nothing Was Saved"), txtTotal,
                          forms::vbInformation);
        StoredHead old;
        if (adding) {
            entryNo = TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"));
        } else {
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entryNo));
            old = storedHead(cn, entryNo);
            if (!old.found)
                rt::raise(rt::err::NoCurrentRecord,
                          QStringLiteral("This Invoice Was Deleted Meanwhile: Nothing Was Saved"));
            if ((old.invoiceNo != number || old.type != type) && receiptsBooked(cn, entryNo, old.invoiceNo))
                entry::refuse(QStringLiteral("Receipts Are Booked Against This Invoice: Its No. And Type Cannot Change"),
                              txtchlnno, forms::vbInformation);
        }
        // A number given by the series is set on the rows last: until then they carry 0, which
        // the series' largest never counts.
        if (adding && autoNumber)
            number = 0;
        const std::int32_t written = number;
        // The order lines the invoice quoted before this save give their quantity back below.
        std::vector<sales::OrderLineRef> quoted = adding ? std::vector<sales::OrderLineRef>{}
                                                         : sales::QuotedOrderLines(cn, entryNo);

        // The head's codes by their names in one statement; the ledgers the postings name read once.
        const sales::InvoiceLedgers ledgers = sales::InvoiceLedgers::read(cn);
        const data::Params codes = oneRow(
            cn,
            QStringLiteral("select (%1), (%1), (%1), (select acno from AccountHead where ACName=? limit 1), "
                           "(select chptcode from ChptMast where TarrifNo=? limit 1)")
                .arg(QStringLiteral("select partycode from PartyMaster where partyname=? limit 1")),
            {cmbcustname->Text(), cmbTax->Text(), chosenSalesLedger(cn, ledgers), cmbvtype->Text(),
             txttariffhead->Text()});
        const std::int32_t customer = std::int32_t(codes[0].toDoubleOr(0));
        run::WorkPartyCode = customer;
        const double net = Dec::fromText(txtnetamount->Text()).rounded(2).toDouble();
        const double duty = NumericValue(txtcenvat->Text()), edu = NumericValue(txtedcess->Text()),
                     hedu = NumericValue(txthedcess->Text());
        using entry::As;
        entry::Fields head = {
            {"chlnno", number},
            {"chlndt", rt::Variant(DTPicker1->date().datePart())},
            {"partycode", customer},
            {"PONo", cmbPo, As::Trimmed},
            {"TAXCODE", codes[1]},
            {"mot", txtmot},
            {"vehno", txtvehno},
            {"istime", rt::Variant(dtpissuetime->date())},
            {"RmTime", rt::Variant(dtpremovetime->date())},
            {"Total", txtTotal, As::Number},
            {"disper", txtdiscper, As::Number},
            {"disamt", txtdisc, As::Number},
            {"packamt", txtpackamt, As::Number},
            {"packper", txtpackper, As::Number},
            {"assamt", txtassamt, As::Number},
            // The sales ledger the user chose: the ledger rebuild balances the invoice on it.
            {"ledgercode", codes[2]},
            {"acno", codes[3]},
            {"billingtype", rt::Variant(typeName)},
            {"invtype", rt::Variant(type)},
            {"entrytype", rt::Variant(QStringLiteral("Invoice"))},
            {"clientcode", run::CompanyCode},
            {"cenper", txtcenvatper, As::Number},
            {"cenvat", duty},
            {"eduper", txteduper, As::Number},
            {"edamt", edu},
            {"hedper", txtheduper, As::Number},
            {"hedamt", hedu},
            {"subtotal", txtsubtotal, As::Number},
            {"vatper", txtVatPer, As::Number},
            {"vatamt", txtMVat, As::Number},
            {"freamt", txtfreight, As::Number},
            {"netamt", net},
            {"BalanceAmount", net},
            {"tcsrate", txtTcsRate, As::Number},
            {"tcsamt", txtTcsAmount, As::Number},
            {"nword", rt::Variant(AmountInWords(net))},
            {"edcessword", rt::Variant(AmountInWords(edu))},
            {"hedcessword", rt::Variant(AmountInWords(hedu))},
            {"cenword", rt::Variant(AmountInWords(duty))},
            {"totdutyword", rt::Variant(AmountInWords(duty + edu + hedu))},
            {"consinee", ConsigneeNumber},
            {"note", txtDelirvNote},
            {"remark", txtremark, As::Trimmed},
            {"ProductDtls", rt::Variant(QString())},
            {"poother", 0},
            {"chptcode", codes[4]},
            {"CT", rt::Variant(CMBCT->Text())},
            {"CTNO", Txttestno},
            {"CTDATE", rt::Variant(DTPTestdate->date().datePart())},
            {"txtnoofbox", txtnoofbox, As::Number},
            {"txttransport", txttransport},
            {"txtpackig", txtpackig},
            {"podate", rt::Variant(dtPoDates->date().datePart())},
            {"txtpackig1", txtpackig1},
            {"txtpackig2", txtpackig2},
            {"txtpackig3", txtpackig3},
            {"dtpcrday", rt::Variant(dtpcrday->date().datePart())},
            {"usercode", run::LoginUserId},
            {"challandt", rt::Variant(DTPicker4->date().datePart())},
            {"timeinword", TXTtimeinword},
        };
        if (adding)
            head.emplace_back("TIMEALL", rt::Variant(rt::Now()));
        books::requireAmounts(head);
        entry::writeRow(cn, QStringLiteral("InvHead"), {QStringLiteral("ENTRYNO"), entryNo}, head, adding);

        cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entryNo});
        savegrid(cn, entryNo, number, switches[2] == QLatin1String("Y"));
        for (const sales::OrderLineRef &line : sales::QuotedOrderLines(cn, entryNo))
            quoted.push_back(line);
        sales::RecomputeOrderLines(cn, quoted);

        // The postings stored under the former number or type go with the edit.
        if (old.found)
            accounts::deleteLedgerLines(cn, {old.type, entryNo, old.invoiceNo});
        savegridledger(cn, entryNo, number, ledgers);

        // Before the number is set: a new invoice is paid by no receipt, and an edit keeps its number.
        cn.execute(QStringLiteral("update InvHead set BalanceAmount = netamt - coalesce((select sum(totalamt) from "
                                  "PayRecDtl where invno=? and InvEntryNo=?), 0) where ENTRYNO=?"),
                   {number, entryNo, entryNo});

        // The number last: the series' largest is read, and the duplicate checks made, under the
        // series' lock, after the other desks' saves that held it have committed theirs. Every
        // row naming a master is written by now: they are held with the lock.
        lockNumberingHoldingMasters(cn, entryNo, QStringLiteral("InvHead"), QStringLiteral("Invoice"));
        // The excise invoices numbered below this one: its cumulative value.
        double cumulative = 0;
        if (adding && autoNumber) {
            const sales::NumberedInvoice next = sales::nextInvoiceNumbered(cn, run::YearStartDate, run::YearEndDate,
                                                                           sepli && sepwi ? type : QString(), entryNo);
            number = next.number;
            cumulative = next.cumulative;
        } else {
            if (numberTaken(cn, number, entryNo)) {
                // Another desk took the number proposed: the next free one; a typed one is refused.
                if (!adding || number != m_proposed)
                    entry::refuse(kDuplicate, txtchlnno, forms::vbInformation);
                const bool perType = (sepli && sepwi) || sales::numberedPerType(typeName);
                number = sales::nextInvoiceNumber(cn, run::YearStartDate, run::YearEndDate, perType ? type : QString());
                if (numberTaken(cn, number, entryNo))
                    entry::refuse(kDuplicate, txtchlnno, forms::vbInformation);
            }
            cumulative = sales::cumulativeBelow(cn, run::YearStartDate, run::YearEndDate, number, entryNo);
        }
        cn.execute(QStringLiteral("update InvHead set chlnno=?, psubtotal=?, txtGrandTotal=? where ENTRYNO=?"),
                   {number, rt::Variant(AmountInWords(cumulative)), cumulative, entryNo});
        if (number != written) {
            cn.execute(QStringLiteral("update InvDtl set chlnno=? where ENTRYNO=?"), {number, entryNo});
            accounts::renumberLedgerLines(cn, {type, entryNo, written}, number);
        }
        return rt::Variant(entryNo);
    });
    if (!saved)
        return false;
    txtentryno->setText(QString::number(entryNo));
    txtchlnno->setText(QString::number(number));
    return true;
}

void frmInvoice::savegrid(data::Connection &cn, std::int32_t entryNo, std::int32_t invoiceNo, bool withQuantity)
{
    const rt::Date today = rt::Today().datePart();
    // The lines' names to codes once for each name, each kind in one statement, before the lines
    // are written in one: the lock is held for the writes, not for a look-up a line.
    std::vector<int> rows;
    KeyedLookup items(QStringLiteral("select productcode, chptcode from ProductMaster where partno=? and Description=?"), 2);
    KeyedLookup units(QStringLiteral("select UnitCode from UnitMaster where UnitName=?"), 1);
    KeyedLookup ledgers(kPartyCodeByName, 1);
    // The receipt the line quotes, by its customer, challan and number.
    KeyedLookup receipts(QStringLiteral("select challandt, CHLNDT from InvHead where invtype='MR' and "
                                        "partycode=? and challanno=? and CHLNNO=?"),
                         2);
    for (int r = 1; r < fa->Rows(); ++r) {
        const QString partNo = fa->TextMatrix(r, ColPartNo), description = fa->TextMatrix(r, ColDescription);
        if (partNo.isEmpty() && description.isEmpty())
            continue;
        rows.push_back(r);
        items.add({partNo, description});
        units.add({fa->TextMatrix(r, ColUnit)});
        ledgers.add({fa->TextMatrix(r, ColVatName)});
        receipts.add({run::WorkPartyCode, rt::Trim(fa->TextMatrix(r, ColChallanNo)),
                      NumericValue(rt::CStr(NumericValue(fa->TextMatrix(r, ColGinNo))))});
    }
    // The codes in one statement, the receipts' dates in another.
    KeyedLookup::find(cn, {&items, &units, &ledgers});
    receipts.find(cn);

    std::vector<Params> lines;
    std::vector<std::int32_t> codes;
    int line = 0;
    for (const int r : rows) {
        const QString partNo = fa->TextMatrix(r, ColPartNo), description = fa->TextMatrix(r, ColDescription);
        ++line;
        const auto cell = [&](int c) { return rt::Trim(fa->TextMatrix(r, c)); };
        const auto number = [&](int c) {
            return rt::Variant(
                books::requireAmountText(fa->TextMatrix(r, c), QStringLiteral("Line %1, %2").arg(r).arg(fa->TextMatrix(0, c))));
        };
        const Params itemKey{partNo, description};
        const std::int32_t item = items.code(itemKey);
        const rt::Variant *chapterValue = items.value(itemKey, 1);
        const double chapter = chapterValue ? chapterValue->toDoubleOr(0) : 0;
        const QString orderNo = cell(ColPoNo);
        const QString receiptNo = rt::CStr(NumericValue(fa->TextMatrix(r, ColGinNo)));
        const QString challanNo = cell(ColChallanNo);
        if (fa->TextMatrix(r, ColGinDate).isEmpty())
            fa->setTextMatrix(r, ColGinDate, rt::Format(rt::Variant(today), QStringLiteral("dd/mm/yyyy")));
        const rt::Variant ginDate = rt::CDate(rt::Variant(fa->TextMatrix(r, ColGinDate)));
        // None: the zero date.
        rt::Variant challanDate(kZeroDate), receiptDate(kZeroDate);
        const Params receiptKey{run::WorkPartyCode, challanNo, NumericValue(receiptNo)};
        if (receipts.value(receiptKey, 0)) {
            const auto dateOr = [&](int i) {
                const rt::Variant v = *receipts.value(receiptKey, i);
                return v.isNull() || v.toStringOr().isEmpty() ? rt::Variant(today) : rt::Variant(rt::CDate(v));
            };
            challanDate = dateOr(0);
            receiptDate = dateOr(1);
        }
        const rt::Variant orderDate =
            orderNo.isEmpty() ? rt::Variant(today)
                              : (cell(ColPoDate).isEmpty() ? rt::Variant() : rt::Variant(rt::CDate(rt::Variant(cell(ColPoDate)))));
        lines.push_back({entryNo, invoiceNo, line, chapter, item, rt::Trim(description), cell(ColSize),
                         withQuantity ? number(ColQty) : rt::Variant::null(), units.code({fa->TextMatrix(r, ColUnit)}),
                         number(ColRate), number(ColAmount), number(ColPkgBox), number(ColPerBox), number(ColDiscPer),
                         number(ColDiscAmt), orderNo, orderDate, ledgers.code({fa->TextMatrix(r, ColVatName)}),
                         number(ColVatAmt), number(ColStock), rt::CStr(NumericValue(fa->TextMatrix(r, ColPoSrNo))),
                         receiptNo, challanNo, ginDate, challanDate, receiptDate, number(ColWeight), run::CompanyCode,
                         run::LoginUserId});
        codes.push_back(item);
    }
    data::insertRows(cn,
                     QStringLiteral("insert into InvDtl (ENTRYNO, chlnno, srno, chptcode, productcode, Description1, pack, "
                                    "Quantity, UnitCode, Rate, Amount, kg, rod, FOD, FID, pono, podate, TAXCODE, taxamt, "
                                    "stock, sno, billnoi, challanno, chlndti, challandt, billdatei, kgquantity, "
                                    "clientcode, usercode, mattype, trantype) values "),
                     QLatin1String("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,'Finish','I')"), lines);
    // The customer's opening rows of every item at once, not a statement set per line.
    EnsurePartyOpeningStock(cn, codes, run::WorkPartyCode);
}

// ---- Toolbar ------------------------------------------------------------------------------------

void frmInvoice::toolbarSave()
{
    // A General invoice takes the tariff's rates as they are now before the checks (an edit only
    // when its heading changed), so the checks see the figures that are stored.
    if (CMBCT->Text() == QLatin1String("General") && (AddMode || txttariffhead->Text() != m_stored.tariff)) {
        holdAmounts(false);
        takeTariffRates();
        recompute();
    }
    const bool adding = AddMode;
    entry::SaveTexts texts = entry::documentTexts();
    texts.saved.clear();
    // The invoice is stored: the screen leaves entry whatever the print does.
    if (saveThenBrowse([this] { return saverecord(); }, texts, [this, adding] {
            MsgBox(QStringLiteral("Invoice No ") + rt::CStr(NumericValue(txtchlnno->Text())) +
                       (adding ? QStringLiteral(" Added Successfully") : QStringLiteral(" Updated Successfully")),
                   forms::vbInformation);
            printInvoice();
        }) == entry::Saved::Yes)
        enabletext(false);
}

void frmInvoice::toolbarEdit()
{
    if (!settingsReady())
        return;
    txtchlnno->setLocked(invnoSwitch);
    enabletext(true);
    EditMode = true;
    AddMode = false;
    holdAmounts(false);
    ADDCLICK();
}

void frmInvoice::toolbarDelete()
{
    const std::int32_t entryNo = whole(txtentryno->Text());
    // Beside other desks' saves: under the locks its edit takes, in the same order (its own, then
    // its orders').
    deleteEntry(
        [this, entryNo](data::Connection &cn) -> std::optional<QString> {
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entryNo));
            const StoredHead old = storedHead(cn, entryNo);
            if (!old.found)
                return std::nullopt;
            if (receiptsBookedOnEntry(cn, entryNo))
                return entry::relatedRecordText();
            const std::vector<sales::OrderLineRef> quoted = sales::QuotedOrderLines(cn, entryNo);
            cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entryNo});
            cn.execute(QStringLiteral("delete from InvHead where ENTRYNO=?"), {entryNo});
            accounts::deleteLedgerLines(cn, {old.type, entryNo, old.invoiceNo});
            sales::RecomputeOrderLines(cn, quoted);
            markStockUse(cn);
            return std::nullopt;
        },
        QString());
}

// The parties of the ledger lines and the items of the lines shown stay marked as used, and the
// customer keeps its opening-stock row for each item, as the save left them.
void frmInvoice::markStockUse(data::Connection &cn)
{
    for (int r = 1; r < faac->Rows(); ++r) {
        const QString name = rt::Trim(faac->TextMatrix(r, accounts::AccountGrid::ParticularsCol));
        if (!name.isEmpty())
            cn.execute(QStringLiteral("update PartyMaster set STOCKREM='Y' where partycode=? and coalesce(STOCKREM, '') <> 'Y'"),
                       {codeOf(cn, kPartyCodeByName, name)});
    }
    const std::int32_t customer = codeOf(cn, kPartyCodeByName, cmbcustname->Text());
    for (int r = 1; r < fa->Rows(); ++r) {
        const QString partNo = rt::Trim(fa->TextMatrix(r, ColPartNo)), description = rt::Trim(fa->TextMatrix(r, ColDescription));
        if (partNo.isEmpty() && description.isEmpty())
            continue;
        const std::int32_t item = std::int32_t(
            cn.scalar(QStringLiteral("select Productcode from ProductMaster where PartNo=? and Description=?"),
                      {partNo, description})
                .toDoubleOr(0));
        if (item != 0)
            EnsurePartyOpeningStock(item, customer);   // marks the item used too
    }
}

void frmInvoice::toolbarView()
{
    MSFlexGrid2->setRows(1);
    if (!m_findNumbersRead)
        fillFindNumbers();
    Frame3->setEnabled(true);
    Frame3->setVisible(true);
    Command6->setCaption(QStringLiteral("Other Calculation"));
    Frameitem->setVisible(true);
    Framecal->setVisible(false);
    fillGrid();
    entry::showFindingWithView(Command1);
    Command1[4]->setEnabled(true);
}

void frmInvoice::toolbarPrint()
{
    ClearReportFormulas();
    printInvoice();
}

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> frmInvoice::savedRows(const rt::Variant &headKey) const
{
    return {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("account"), QStringLiteral("EntryNo=? and type=(select invtype from InvHead where ENTRYNO=?)"),
             {headKey, headKey}}};
}
