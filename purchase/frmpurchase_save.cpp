// The bill's data side: the checks before a save, the one write of head, balance, lines,
// unbilled quantities, opening-stock rows and ledger lines, the find list and the display of a
// stored bill, the delete, the steps to the next and previous bill, and the print.

#include "purchase/frmpurchase.h"

#include "accounts/ledgerposting.h"
#include "common/keyedlookup.h"
#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/strictreads.h"
#include "common/documents.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "common/screens.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "purchase/supplierbalance.h"
#include "accounts/documentpostings.h"
#include "state/runstate.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

using accounts::AccountGrid;
using forms::MsgBox;
using money::Dec;

namespace {


// Reads the figure from the box's text, so the save, the delete and the print all work on what the
// screen shows.
double value(const forms::TextBox *box) { return NumericValue(box->Text()); }

// The locks of the goods inward notes a bill passes, in their order.
QStringList noteLocks(const std::set<std::int32_t> &notes)
{
    // The set gives the numbers ascending and without repeats: notes 12 and 7 become
    // document:ginhead:7, then document:ginhead:12. Two bills that share notes therefore name
    // their locks in the same order, whichever order their lines quote them in.
    QStringList names;
    for (std::int32_t n : notes)
        names << QStringLiteral("document:ginhead:%1").arg(n);
    return names;
}

// dd/mm/yyyy; written out directly, as the find list formats thousands of them.
QString dayText(const rt::Variant &v)
{
    // A null column shows as a blank cell; the date conversion is reached only with a value.
    if (v.isNull())
        return QString();
    return rt::DayText(v.toDate());
}

// Null becomes empty text, so callers can put a column straight into a box or a cell without a
// null test of their own.
QString plain(const rt::Variant &v) { return v.isNull() ? QString() : rt::Trim(rt::CStr(v)); }

// The goods inward notes the stored lines of a bill quote.
std::set<std::int32_t> quotedNotes(data::Connection &cn, std::int32_t entry)
{
    // The query leaves out exEntrynoi 0, the value of a line that quotes no note. An entry without
    // stored lines, such as a new bill's, gives an empty set.
    std::set<std::int32_t> notes;
    data::Recordset rs(cn, QStringLiteral("select distinct exEntrynoi from InvDtl where ENTRYNO=? and exEntrynoi<>0"),
                       {entry});
    for (; !rs.EOF(); rs.MoveNext())
        notes.insert(std::int32_t(rs.value(0).toDoubleOr(0)));
    return notes;
}

// Compares the GINHead rows found with the number of notes asked for: three notes and two rows
// give 2 < 3, so one is missing. The set must not be empty, as the condition would then read "in
// ()"; the save tests for that first. The count stands for notes as long as GINHead holds one row
// to an entryno.
bool notesMissing(data::Connection &cn, const std::set<std::int32_t> &notes)
{
    QStringList marks;
    data::Params keys;
    for (std::int32_t n : notes) {
        // One placeholder and one key are added together, so the list in the statement and its
        // parameters stay the same length and order.
        marks << QStringLiteral("?");
        keys.push_back(n);
    }
    return cn.scalar(QStringLiteral("select count(*) from GINHead where entryno in (%1)").arg(marks.join(QLatin1Char(','))), keys)
               .toLong() < long(notes.size());
}

} // namespace

// ---- Checks -------------------------------------------------------------------------------------

namespace {

// Another bill of the supplier with that bill number; `self` is the save's own row, written already.
bool duplicateBill(data::Connection &cn, const QString &billNo, std::int32_t self = 0)
{
    // upper() on both sides: a server's trim gives a text that compares with letter case, which
    // a COLLATE written here would not change there.
    return cn.scalar(QStringLiteral("select count(*) from InvHead where upper(trim(billno))=upper(trim(?)) and "
                                    "partycode=? and chlndt>=? and chlndt<=? and clientcode=? and ENTRYNO<>?"),
                     {billNo, run::WorkLookupPartyCode, run::YearStartDate, run::YearEndDate, run::CompanyCode, self})
               .toLong() != 0;
}

} // namespace

// False stands for a refused bill and for a read that failed; either way the user has been told
// before it returns.
bool frmPurchase::validate()
{
    // A settings or master read that fails is said, and the bill is not checked on a guess.
    try {
        return checks();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// The first check that fails ends the run, so the user gets one message at a time. The ledger grid
// is tested three ways: the sides as shown must balance, the lines must name known ledgers, and at
// the end the lines as they would be posted must balance too. The last one stands apart because
// what is posted is built by postedLedgerLines and not copied from the grid.
bool frmPurchase::checks()
{
    // The page is switched before the refusal so that the control given the focus is on the page
    // in view. The flag is true for controls on the calculation page.
    const auto refuse = [this](const char *message, bool calculation, forms::Control *focus) {
        showPage(calculation);
        return entry::refuseEntry(QString::fromLatin1(message), focus);
    };
    // An amount too large to hold would be stored as a wrapped figure.
    if (!amountsHold())
        return refuse(money::AmountTooLargeText, true, txtGrandTotal);
    if (txtCustName->Text().isEmpty())
        return refuse("Please Select Supplier Name From List", false, cmdcustname);
    // Both sides as the posting stores them, each line to the paisa.
    if (const accounts::PaiseTotals shown = accounts::postedTotals(faac->ledgerLines()); !shown.balanced()) {
        showPage(true);
        return entry::refuseEntry(accounts::unbalancedText(shown), faac);
    }
    // An edited bill is left out because self is 0 here, and its own stored row would count as the
    // duplicate. For a new bill this is an early answer before anything is written; saverecord
    // asks again under the numbering lock, where another desk's bill can have come in between.
    if (setting("C") == QLatin1String("N") && !EditingBill && duplicateBill(run::CompanyConnection(), txtbillno->Text()))
        return refuse("Duplicate Challan No", false, txtbillno);
    // A line with a side or an amount names a ledger that is one; a name is a ledger's.
    for (int r = 1; r < faac->Rows(); ++r) {
        // Row 0 holds the headings, so lines start at 1. The name is trimmed, so a cell of blanks
        // counts as no name.
        const QString name = rt::Trim(faac->TextMatrix(r, AccountGrid::ParticularsCol));
        const bool sided = !faac->TextMatrix(r, AccountGrid::MarkerCol).isEmpty();
        const bool amount = accounts::leadingNumber(faac->TextMatrix(r, AccountGrid::DebitCol)) != 0 ||
                            accounts::leadingNumber(faac->TextMatrix(r, AccountGrid::CreditCol)) != 0;
        // The empty name is tested first, which spares the database a lookup for a blank line.
        const bool known = !name.isEmpty() && accounts::ledgerCodeOfName(run::CompanyConnection(), name) != 0;
        // Three cases are refused: a side marker without a name, an amount without a known ledger,
        // and a name that is no ledger's even if the line has no amount. A line with 500 in the
        // debit column and a misspelt name falls under the last two. A wholly blank line passes.
        if ((sided && name.isEmpty()) || (amount && !known) || (!name.isEmpty() && !known)) {
            // Moves the grid to the line at fault before the focus goes there, so the user lands
            // on it.
            faac->setRow(r);
            return refuse("Please Enter Particular Ladger", true, faac);
        }
    }
    if (txttariffhead->Text().isEmpty())
        return refuse("Please Enter tariffhead", true, txttariffhead);
    // Both sides are days without a time, so a bill dated today passes at any hour and one dated
    // tomorrow is refused.
    if (dtpEntDt->date().datePart() > rt::Today())
        return refuse("Please Enter Start Date Less Than Current Date", false, dtpEntDt);
    if (cmbTax->Text().isEmpty())
        return refuse("Please Enter VAT TAX", true, cmbTax);
    // Row 1 is the first line under the headings. Later rows may be blank, as the save passes over
    // rows with neither description nor part number.
    if (fa->TextMatrix(1, ColDescription).isEmpty())
        return refuse("You have select one of the item in the list ", false, fa);
    if (!GridQuantitiesPositive(*fa, ColQty))
        return refuse("Please Enter Quantity More Than Zero", false, fa);
    // The voucher type is asked for only where this setting is Y; otherwise the box may stay
    // empty.
    if (setting("PurchaseEntryNot") == QLatin1String("Y") && cmbvtype->Text().isEmpty())
        return refuse("Please Select voucher Name From List", false, cmbvtype);
    // What is posted is the bill's own lines with the user's added: a computed line changed in
    // the grid, or a grid left from figures since changed, does not balance them.
    if (const auto posted = postedLedgerLines(run::CompanyConnection()); !accounts::balanced(posted)) {
        showPage(true);
        // The message gets both pairs of totals, those of the grid as shown and those of the lines
        // as they would be posted, so the user can see where the two part.
        return entry::refuseEntry(accounts::unbalancedText(accounts::postedTotals(faac->ledgerLines()),
                                                        accounts::postedTotals(accounts::writerLines(posted))),
                                  faac);
    }
    return true;
}

// ---- Save ---------------------------------------------------------------------------------------

bool frmPurchase::saverecord()
{
    // Set before the write because both the bill's head and its ledger posting take the remark
    // from this box. showrecord puts in the same NA for a stored bill without a remark.
    if (txtremark->Text().isEmpty())
        txtremark->setText(QStringLiteral("NA"));
    // Both are filled inside the write and read after it, where the screen takes them over if the
    // save went through.
    std::int32_t entryNo = 0;
    double billNumber = 0;
    // Saved beside other desks' saves: an edit under its document's lock; a new bill's number (and
    // its duplicate check) last, under the numbering lock, held from there to the commit only.
    const bool saved = writeRecord([&](data::Connection &cn) -> rt::Variant {
        // The settings read inside the write: before it, another desk's save could fail the read
        // and a switch would look off (the bill stored under the number on the screen).
        // Read strictly: a switch that could not be read fails the save instead of reading as off.
        const auto switchOf = [&](const char *column) { return UtilitySettingStrict(cn, QString::fromLatin1(column)); };
        const bool automatic = switchOf("invno") == QLatin1String("Y");
        // This switch and the next one work on N, not Y: N for C turns the duplicate check on, as
        // in checks(), and N for M stores the bill as GIN instead of WOPO.
        const bool checkDuplicate = switchOf("C") == QLatin1String("N");
        const bool tracked = switchOf("M") == QLatin1String("N");
        // Lines repeat their unit and tax ledger: each name is read once per save.
        std::map<std::pair<QString, QString>, double> codes;
        // The key holds the statement as well as the name, because one text may be looked up in
        // different masters with different results. A name that is not found gives 0, and that 0
        // is kept too, so it is not asked for again in the same save.
        const auto codeOf = [&](const QString &sql, const QString &name) {
            const auto key = std::make_pair(sql, name);
            const auto found = codes.find(key);
            if (found != codes.end())
                return found->second;
            return codes[key] = cn.scalar(sql, {name}).toDoubleOr(0);
        };
        if (AddingNewBill) {
            // The entry number is fixed at the start, as the head, the lines and the ledger lines
            // are all written under it. The bill number can wait because it is a plain column of
            // those rows and can be changed later.
            entryNo = TakeEntryNumber(cn, QStringLiteral("InvHead"), QStringLiteral("ENTRYNO"));
        } else {
            entryNo = std::int32_t(value(txtEntryno));
            // Taken before anything stored for the bill is read, so the notes gathered below are
            // not those of a save of the same bill still under way. The delete locks the same
            // name.
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entryNo));
        }
        // A number given by the series is set on the rows last: until then they carry 0, which
        // the series' largest never counts.
        billNumber = AddingNewBill && automatic ? 0 : value(TXTCHLNNO);
        // Remembers the number the rows are first written with. At the end it tells whether they
        // must be renumbered, and it is the number the ledger lines are then found by.
        const double written = billNumber;
        const std::int32_t supplier = std::int32_t(
            codeOf(QStringLiteral("select partycode from PartyMaster where partyname=?"), txtCustName->Text()));
        // Has to be read before the old lines are deleted, since a note the bill stops quoting
        // needs its unbilled quantity worked out again as well. If the bill quoted 7 and 8 and now
        // quotes 8 and 9, the set ends as 7, 8 and 9.
        std::set<std::int32_t> notes = quotedNotes(cn, entryNo);
        const QString kind = cmbEntrytype->Text();
        const double taxLedger = codeOf(QStringLiteral("select partycode from PartyMaster where partyname=?"), cmbTax->Text());
        // The net is stored without TCS and rounded to a whole figure, halves going to the even
        // one: a grand total of 1190.50 with TCS 10.00 leaves 1180.50 and is stored as 1180.
        // showrecord adds tcsamt back to get the grand total, so the two must change together.
        const double netamt = money::halfEven(value(txtGrandTotal) - value(txtTcsAmount), 0);
        const rt::Date entryDate = dtpEntDt->date().datePart();
        // One list serves a new row and an edited one; the last argument of writeRow tells which.
        // BalanceAmount goes in as the full net, and the update after the write takes off what
        // vouchers have paid. A name without a master row is stored as code 0.
        entry::Fields head = {
            {"chlnno", billNumber},
            {"PurcTypeNo", codeOf(QStringLiteral("select PurcTypeNo from purctype where PurcTypeName=?"),
                                  cmbPurchaseType->Text())},
            {"chlndt", rt::Variant(entryDate)},
            {"Filltype", tracked ? QStringLiteral("GIN") : QStringLiteral("WOPO")},
            {"partycode", supplier},
            {"grnno", rt::Trim(txtginno->Text())},
            {"BillNo", rt::Trim(txtbillno->Text())},
            {"BillDate", rt::Variant(dtpbilldate->date().datePart())},
            {"pono", txtpono->Text()},
            {"podate", rt::Variant(dtpPODate->date().datePart())},
            {"total", value(txtTotal)},
            {"disper", value(txtdiscper)},
            {"disamt", value(txtdisc)},
            {"packper", value(txtpackper)},
            {"packamt", value(txtother)},
            {"Assamt", value(txtassamt)},
            {"cenper", value(txtCenPer)},
            {"cenvat", value(txtcenvat)},
            {"eduper", value(txtEdcPer)},
            {"edamt", value(txtedcess)},
            {"hedper", value(txtHedPer)},
            {"hedamt", value(txthedcess)},
            {"subtotal", value(txtsubtotal)},
            {"chptcode", codeOf(QStringLiteral("select chptcode from ChptMast where Tarrifno=?"), txttariffhead->Text())},
            {"TXTENTRYNO", rt::CStr(value(txtGateEntryno))},
            {"lrno", rt::Trim(txtlrno->Text())},
            {"lrdate", rt::Variant(lrdate->date().datePart())},
            {"vehno", rt::Trim(txtbuyername->Text())},
            {"taxcode", taxLedger},
            {"acno", codeOf(QStringLiteral("select acno from AccountHead where ACName=?"), cmbvtype->Text())},
            {"vatper", cn.scalar(QStringLiteral("select taxRate from PartyMaster where partycode=?"), {taxLedger}).toDoubleOr(0)},
            {"vatamt", value(txtTaxAmt)},
            {"freight", value(txtfreight)},
            {"netamt", netamt},
            {"entrytype", QStringLiteral("Purchase")},
            {"invtype", QStringLiteral("SupPurchase")},
            {"BalanceAmount", netamt},
            {"PotPurcQty", BillQuantityTotal},
            {"dealercode", DealerLedgerCode},
            {"Excise", txtdelerbillno->Text()},
            {"ct", QStringLiteral("General")},
            // Written every time: the Cenvat registers read it.
            {"ExciseType", kind == QLatin1String("Cenvat") ? QStringLiteral("CenCr") : QString()},
            {"exciseflag", 1},
            {"ExEntryno", value(txtExEntryNo)},
            {"ExEntrydate", rt::Variant(dtpexEntdt->date().datePart())},
            {"PurchaseType", kind},
            {"remark1", txtremark->Text()},
            {"cvd", value(txtCVD)},
            {"amendno", value(txtextra)},
            {"RejAmt", value(TXTVAT75)},
            {"clientcode", run::CompanyCode},
            {"usercode", run::LoginUserId},
            {"tcsrate", value(txtTcsRate)},
            {"tcsamt", value(txtTcsAmount)},
            // The goods' ledger the user chose: the ledger rebuild balances the bill on it.
            {"ledgercode", codeOf(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                  accounts::firstOwnLedger(ownLedgerLines(cn), false))}};
        if (AddingNewBill) {
            const rt::Date now = rt::Date::now();
            // Keeps the time of day alone, the fraction of the date serial: 45000.75 less 45000
            // leaves 0.75, which is 18:00. It is added for a new bill only, so an edit leaves the
            // time of first entry as it was.
            head.push_back({"TIMEALL", rt::Variant(rt::Date(now.serial() - now.datePart().serial()))});
        }
        books::requireAmounts(head);
        entry::writeRow(cn, QStringLiteral("InvHead"), {QStringLiteral("ENTRYNO"), entryNo}, head, AddingNewBill);
        // Needs the head row in place, as it starts from the netamt just stored. A net of 10000
        // with 4000 paid leaves 6000, and ifnull makes a bill without payments keep its full net
        // instead of turning null. ?1 and ?2 are each used twice, so the two parameters serve the
        // subquery and the outer condition alike.
        cn.execute(QStringLiteral("update InvHead set BalanceAmount=netamt-ifnull((select sum(totalamt) from PayRecDtl "
                                  "where InvNo=?1 and InvEntryNo=?2),0) where chlnno=?1 and ENTRYNO=?2 and "
                                  "invtype='SupPurchase'"),
                   {billNumber, entryNo});

        // The lines are replaced as a whole: all stored ones go and the grid's are inserted
        // afresh. Rows the user removed or moved therefore need no tracking.
        cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=?"), {entryNo});
        // The lines carry CenCr for a Cenvat bill and otherwise the entry type itself. The head
        // differs: its ExciseType is empty for the other types.
        const QString lineKind = kind == QLatin1String("Cenvat") ? QStringLiteral("CenCr") : kind;
        std::vector<std::int32_t> items;
        std::vector<data::Params> lines;
        // The lines' items by their names in one statement.
        KeyedLookup itemsByName(QStringLiteral("select productcode, chptcode from ProductMaster where description=? and "
                                               "partno=?"),
                                2);
        // Gathers the names of the rows that the loop below writes. Both use the same test, a
        // description or a part number present, and must stay alike: a row written without having
        // been gathered would find no item and be stored with product code 0.
        for (int r = 1; r < fa->Rows(); ++r)
            if (!fa->TextMatrix(r, ColDescription).isEmpty() || !fa->TextMatrix(r, ColPartNo).isEmpty())
                itemsByName.add({fa->TextMatrix(r, ColDescription), fa->TextMatrix(r, ColPartNo)});
        if (!itemsByName.empty())
            itemsByName.find(cn);
        int serial = 0;
        for (int r = 1; r < fa->Rows(); ++r) {
            const QString description = fa->TextMatrix(r, ColDescription), partNo = fa->TextMatrix(r, ColPartNo);
            if (description.isEmpty() && partNo.isEmpty())
                continue;
            // Counts the lines written and not the grid's rows, so blank rows leave no gap: with
            // rows 1 and 3 filled, srno is 1 and 2. showrecord sorts by this number, which keeps
            // the order of the grid.
            ++serial;
            const rt::Variant *found = itemsByName.value({description, partNo}, 0);
            // A pair of description and part number with no product gives code 0 and a null
            // chapter. The line is still stored, but its code is not passed on for the opening
            // stock.
            const std::int32_t code = found ? std::int32_t(found->toDoubleOr(0)) : 0;
            const rt::Variant chapter = found ? *itemsByName.value({description, partNo}, 1) : rt::Variant();
            // An empty date cell takes the bill date, in the grid too, so the screen shows what is
            // stored and the CDate below has a date to read.
            if (fa->TextMatrix(r, ColGinDate).isEmpty())
                fa->setTextMatrix(r, ColGinDate, rt::Format(rt::Variant(dtpbilldate->date()), QStringLiteral("dd/mm/yyyy")));
            // Amounts are read from the cell's text. If that text cannot be held as an amount, the
            // refusal names the grid row and the column's heading, which row 0 supplies.
            const auto cell = [&](int c) {
                const QString text = fa->TextMatrix(r, c);
                // The line's name made only for the refusal: ten cells a line.
                if (const std::optional<double> v = books::heldAmountOf(text))
                    return *v;
                return books::requireAmountText(text, QStringLiteral("Line %1, %2").arg(r).arg(fa->TextMatrix(0, c)));
            };
            // An empty order serial falls back to the line's own number, so the second line
            // written gets 2.
            const QString posrno = fa->TextMatrix(r, ColPoSrNo);
            // The values follow the column list of the INSERT below one for one, so a change to
            // either needs the same change in the other. There are 23 values for 24 columns:
            // exciseflagi is the fixed 1 in the row text, and the order serial after it comes
            // last. The discount percentage goes to FOD, the discount amount to FID and the note
            // number to InvoiceNo.
            lines.push_back({billNumber, entryNo, serial, cell(ColSrNo), rt::Trim(description), code, chapter, cell(ColQty),
                             codeOf(QStringLiteral("select unitcode from UnitMaster where unitname=?"), fa->TextMatrix(r, ColUnit)),
                             cell(ColRate), cell(ColAmount),
                             codeOf(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                    fa->TextMatrix(r, ColTaxName)),
                             cell(ColTaxAmt), cell(ColDiscPer), cell(ColDiscAmt), rt::Trim(fa->TextMatrix(r, ColSize)),
                             cell(ColGinNo), cell(ColGinEntry), rt::Variant(rt::CDate(rt::Variant(fa->TextMatrix(r, ColGinDate)))),
                             run::CompanyCode, lineKind, kind, posrno.isEmpty() ? double(serial) : NumericValue(posrno)});
            // Code 0 stands for no product and is left out, so the opening-stock step gets real
            // product codes. A product on two lines is listed twice.
            if (code != 0)
                items.push_back(code);
        }
        // The lines a hundred to an INSERT: a server answers each statement in a round trip.
        data::insertRows(cn,
                         QStringLiteral("insert into InvDtl (chlnno, ENTRYNO, srno, sno, Description1, productcode, chptcode, "
                                        "Quantity, UnitCode, Rate, Amount, TAXCODE, taxamt, FOD, FID, size1, InvoiceNo, "
                                        "exEntrynoi, chlndti, clientcode, excisetypei, purchasetype, exciseflagi, POSRNO) "
                                        "values "),
                         QLatin1String("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,1,?)"), lines);
        // The unbilled quantities of every note the bill quoted before and quotes now.
        for (std::int32_t n : quotedNotes(cn, entryNo))
            notes.insert(n);
        // The notes' unbilled quantities, which an edit of a note changes too.
        data::lockFor(cn, noteLocks(notes));
        // Locked after the lines quote them: a note another desk deleted meanwhile (its delete
        // could not see these lines) is gone now.
        if (!notes.empty() && notesMissing(cn, notes))
            rt::raise(rt::err::NoCurrentRecord,
                      QStringLiteral("A Goods Inward Note This Bill Quotes Was Deleted Meanwhile: Nothing Was Saved"));
        // Comes after the new lines are in and the notes are locked, so the quantities are worked
        // out with this bill's present lines and no other desk changes them in between. The set
        // covers notes dropped by an edit as well as those quoted now.
        purchase::RecomputeUnbilled(cn, std::vector<std::int32_t>(notes.begin(), notes.end()));
        EnsurePartyOpeningStock(cn, items, supplier);
        // A new bill of an automatic series is posted under number 0 here and renumbered below.
        // The lines are built by postedLedgerLines again, on the write's own connection, the same
        // source that checks() tested for balance.
        accounts::postLedgerLines(
            cn, accounts::PostingDocument::purchaseBill(entryNo, std::int32_t(billNumber), entryDate, txtremark->Text()),
            accounts::writerLines(postedLedgerLines(cn)));

        // The number last: the series' largest is read, and the duplicate check made, after the
        // other desks' saves that held the lock have committed theirs.
        if (AddingNewBill) {
            // Under the numbering lock, taken with the hold of the masters the bill's rows name
            // (every one written by now).
            if (automatic || checkDuplicate)
                lockNumberingHoldingMasters(cn, entryNo, QStringLiteral("InvHead"));
            // The search covers the bills of the current year that BillFilter admits. A bill
            // numbered by hand skips this and keeps the number typed.
            if (automatic)
                billNumber = GetNextNumberHeld(QStringLiteral("select max(chlnno) from InvHead where chlndt>=? and "
                                                              "chlndt<=? and PENDINGNEXTYEAR='REG' and") + BillFilter,
                                               {run::YearStartDate, run::YearEndDate});
            // Checked again inside the write: another desk may have saved the same bill meanwhile.
            if (checkDuplicate && duplicateBill(cn, txtbillno->Text(), entryNo))
                entry::refuse(QStringLiteral("Duplicate Challan No"), txtbillno, forms::vbInformation);
            // Brings the rows already written to the final number. If the series gives 125, the
            // head and lines go from 0 to 125 by their entry number, while the ledger lines are
            // found by type, entry and the old number 0. A number typed by hand equals the written
            // one, and nothing is updated.
            if (billNumber != written) {
                cn.execute(QStringLiteral("update InvHead set chlnno=? where ENTRYNO=?"), {billNumber, entryNo});
                cn.execute(QStringLiteral("update InvDtl set chlnno=? where ENTRYNO=?"), {billNumber, entryNo});
                accounts::renumberLedgerLines(cn, {QStringLiteral("SupPurchase"), entryNo, std::int32_t(written)},
                                              std::int32_t(billNumber));
            }
        }
        return rt::Variant(entryNo);
    });
    if (!saved)
        return false;
    // The form takes over the new numbers only after the write went through; a failed save leaves
    // the screen with those it had. The message and the print that follow read them from these
    // boxes.
    CurrentEntryNo = entryNo;
    txtEntryno->setText(QString::number(entryNo));
    TXTCHLNNO->setText(rt::CStr(billNumber));
    return true;
}

void frmPurchase::toolbarSave()
{
    // The first function is the save itself, the second what follows a good one: the message with
    // the number given, then the offer to print.
    const entry::Saved outcome = saveThenBrowse(
        [this] { return saverecord(); },
        {.question = QStringLiteral("Save Current Entry..."),
         .saved = QString(),
         .failed = QStringLiteral("Unable To Update Record")},
        [this] {
            // saverecord has put the final number into TXTCHLNNO by now, so a number drawn from
            // the series is the one the user reads here.
            MsgBox(QStringLiteral("Challan No :    ") + rt::CStr(value(TXTCHLNNO)) +
                       QStringLiteral("       &     BILL No :    ") + rt::CStr(value(txtbillno)) +
                       QStringLiteral("     Updated Successfully"),
                   forms::vbInformation);
            printPurchase();
        });
    if (outcome != entry::Saved::Yes)
        return;   // a refusal or a failure keeps the bill as typed
    // Reached after a good save only. The fields are closed for typing and the focus goes to the
    // first toolbar button.
    enabletext(false);
    Command1[0]->SetFocus();
}

// ---- The find list ------------------------------------------------------------------------------

void frmPurchase::fillGrid()
{
    try {
        // One bound alone stands for both: 100 in the lower box and nothing in the upper lists
        // bill 100 by itself. With both empty, neither is changed and no number condition is
        // added.
        if (cmbToMNo->Text().isEmpty())
            cmbToMNo->setText(cmbfrmMNo->Text());
        if (cmbfrmMNo->Text().isEmpty())
            cmbfrmMNo->setText(cmbToMNo->Text());
        // The order of the columns is relied on by position, counted from 0: 1 and 4 are shown as
        // days, and findListChoose takes its key from 7, the entry number. The left joins keep a
        // bill in the list even if its supplier or user has no master row.
        QString sql = QStringLiteral("select h.Chlnno, h.ChlnDt, p.partyname, h.billno, h.billdate, h.netamt, h.vehno, "
                                     "h.EntryNo, h.TXTENTRYNO, u.UName from InvHead h left join PartyMaster p on "
                                     "p.partycode=h.partycode left join UserMaster u on u.UID=h.usercode where "
                                     "h.chlndt<=? and h.invtype='SupPurchase' and h.entrytype='Purchase' and h.clientcode=?");
        data::Params params{run::YearEndDate, run::CompanyCode};
        // Adds a condition and its value in one step, so the placeholders and the parameters stay
        // in the same order.
        const auto add = [&](const char *condition, const rt::Variant &v) {
            sql += QLatin1String(condition);
            params.push_back(v);
        };
        // Tells whether the date pickers limit the list. A bill number, a vehicle or a bill number
        // prefix turns that off, so such a bill is found outside the picked days too, as long as
        // it is not dated after the year's end.
        bool window = true;
        if (!cmbfrmMNo->Text().isEmpty()) {
            add(" and h.chlnno>=?", NumericValue(cmbfrmMNo->Text()));
            window = false;
        }
        if (!cmbToMNo->Text().isEmpty()) {
            add(" and h.chlnno<=?", NumericValue(cmbToMNo->Text()));
            window = false;
        }
        if (!txtveh->Text().isEmpty()) {
            add(" and h.vehno=?", txtveh->Text());
            window = false;
        }
        if (!txtbill->Text().isEmpty()) {
            // The typed text is matched as a plain prefix, so the wildcards in it are escaped:
            // 50%_A becomes 50\%\_A with one open % at its end. The backslash is replaced first;
            // done later, it would double those just added for % and _.
            QString prefix = txtbill->Text();
            prefix.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('%'), QLatin1String("\\%"))
                .replace(QLatin1Char('_'), QLatin1String("\\_"));
            add(" and h.billno like ? escape '\\'", prefix + QLatin1Char('%'));
            window = false;
        }
        // A supplier alone leaves the date window on, so the list shows that supplier's bills
        // within the picked days.
        if (!cmbsuppliername->Text().isEmpty())
            add(" and h.partycode=?", GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                                     QStringLiteral("partycode"), {cmbsuppliername->Text()}));
        if (window) {
            add(" and h.chlndt>=?", DTPicker3->date().datePart());
            add(" and h.chlndt<=?", DTPicker4->date().datePart());
        }
        sql += QStringLiteral(" order by h.chlnno desc, h.ENTRYNO");
        documents::FillFindList(*MSFlexGrid2, Label13, run::CompanyConnection(), sql, params,
                                {.dayColumns = {1, 4}, .trimmed = true});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPurchase::findListChoose()
{
    const entry::FindChoice choice{.keyColumn = 7,
                                   .filled = entry::ChoiceCell::CurrentColumn,
                                   .row = entry::ChoiceRow::CurrentOrBelow,
                                   .toolbar = entry::ChoiceToolbar::ViewDisabled,
                                   .first = [this] { txtEntryno->setText(QString()); }};
    entry::chooseFound(*MSFlexGrid2, Frame3, Command1, choice, [this](const QString &key) {
        // The key is the entry number, not the bill number. The field is set before the bill is
        // shown and the box after it, so both name the chosen entry even if no head row was there
        // to fill the box.
        CurrentEntryNo = NumericValue(key);
        showrecord(CurrentEntryNo);
        txtEntryno->setText(rt::CStr(CurrentEntryNo));
        return true;
    });
}

// ---- Showing ------------------------------------------------------------------------------------

void frmPurchase::showrecord(double entryNo)
{
    // Drops the lines of the bill shown before and keeps the heading row; the loop below appends
    // to what is left.
    fa->setRows(1);
    // This flag and the hold on the amounts cover the whole fill, so that putting stored figures
    // into the boxes does not set off new calculations. The catch below ends an rt::Error here,
    // which lets both be released after a failed read as well.
    m_showing = true;
    holdAmounts(true);
    try {
        data::Connection &cn = run::CompanyConnection();
        const std::vector<entry::Record> heads =
            entry::readRecords(cn, QStringLiteral("select * from InvHead where ENTRYNO=?"), {entryNo});
        if (!heads.empty()) {
            const entry::Record &h = heads.front();
            const auto text = [&](const char *column) { return plain(h[QString::fromLatin1(column)]); };
            // A null date leaves the picker as it stands, since there is no date to give it.
            const auto date = [&](forms::DTPicker *picker, const char *column) {
                const rt::Variant v = h[QString::fromLatin1(column)];
                if (!v.isNull())
                    picker->setValue(rt::Variant(v.toDate()));
            };
            // The names the head's codes stand for, by one statement: the purchase type, the
            // supplier, the tariff heading, the dealer, the voucher type and the tax ledger.
            std::vector<rt::Variant> names(6);
            // Has its own catch so that a failed lookup costs the names alone: the error is shown,
            // the names not read stay blank, and the rest of the bill is still filled in.
            try {
                data::Recordset n(cn,
                                  QStringLiteral("select (select PurcTypeName from purctype where PurcTypeNo=?), "
                                                 "(select partyname from PartyMaster where partycode=?), "
                                                 "(select TarrifNo from ChptMast where ChptCode=?), "
                                                 "(select partyname from PartyMaster where partycode=?), "
                                                 "(select ACName from AccountHead where acno=?), "
                                                 "(select partyname from PartyMaster where partycode=?)"),
                                  {h["purctypeno"].toDoubleOr(0), h["partycode"].toDoubleOr(0), h["chptcode"].toDoubleOr(0),
                                   h["dealercode"].toDoubleOr(0), h["acno"].toDoubleOr(0), h["taxcode"].toDoubleOr(0)});
                if (!n.EOF())
                    for (int i = 0; i < 6; ++i)
                        names[size_t(i)] = n.value(i);
            } catch (const rt::Error &e) {
                ShowErrorMessage(e);
            }
            // The index is the place of the name in the select above, 0 for the purchase type to 5
            // for the tax ledger. A code without a master row comes back null and shows as blank.
            const auto name = [&](int i) {
                return names[size_t(i)].isNull() ? QString() : rt::Trim(rt::CStr(names[size_t(i)]));
            };
            // These two boxes are more than display: the queries for the lines and the ledger
            // lines further down take their keys from them, so they have to be filled first.
            txtEntryno->setText(text("entryno"));
            TXTCHLNNO->setText(text("chlnno"));
            const QString type = name(0);
            cmbPurchaseType->setText(type.isEmpty() ? QStringLiteral("NA") : type);
            // Kept in the shared run state, where duplicateBill takes the supplier from.
            run::WorkLookupPartyCode = std::int32_t(h["partycode"].toDoubleOr(0));
            txtCustName->setText(name(1));
            date(dtpbilldate, "Billdate");
            txtginno->setText(text("GRNno"));
            txtpono->setText(h["pono"].toStringOr());
            date(dtpPODate, "podate");
            txtbillno->setText(text("BillNo"));
            // The stored figures as they are: the change handling waits.
            const std::pair<forms::TextBox *, const char *> amounts[] = {
                {txtTotal, "total"},     {txtdiscper, "disper"},  {txtdisc, "disamt"},    {txtpackper, "packper"},
                {txtassamt, "assamt"},   {txtCenPer, "cenper"},   {txtcenvat, "cenvat"},  {txtEdcPer, "eduper"},
                {txtedcess, "edamt"},    {txtHedPer, "hedper"},   {txthedcess, "hedamt"}, {txtother, "packamt"},
                {txtsubtotal, "subtotal"}, {txtextra, "amendno"}, {txtfreight, "freight"}, {txtTaxAmt, "vatamt"},
                {txtTcsRate, "tcsrate"}, {txtTcsAmount, "tcsamt"}};
            for (const auto &[box, column] : amounts)
                box->setText(text(column));
            const QString gate = text("TXTENTRYNO");
            txtGateEntryno->setText(rt::CStr(NumericValue(gate)));
            txtlrno->setText(text("lrno"));
            date(lrdate, "lrdate");
            txtbuyername->setText(text("vehno"));
            txttariffhead->setText(name(2));
            // The save writes this code and not the dealer's name in the box, so it has to be
            // brought back with the bill or an edit would store the previous one.
            DealerLedgerCode = std::int32_t(h["dealercode"].toDoubleOr(0));
            txtcustname1->setText(name(3));
            cmbvtype->setText(name(4));
            cmbTax->setText(name(5));
            date(dtpEntDt, "Chlndt");
            // The net before TDS, as the screen showed it when the bill was saved.
            txtGrandTotal->setText(
                (Dec::fromDouble(h["netamt"].toDoubleOr(0)) + Dec::fromDouble(h["tcsamt"].toDoubleOr(0))).fixed());
            txtExEntryNo->setText(text("ExEntryno"));
            date(dtpexEntdt, "ExEntrydate");
            cmbEntrytype->setText(text("PurchaseType"));
            TXTVAT75->setText(rt::CStr(h["RejAmt"].toDoubleOr(0)));
            const QString remark = h["remark1"].toStringOr();
            txtremark->setText(remark.isEmpty() ? QStringLiteral("NA") : remark);
            txtCVD->setText(h["cvd"].isNull() ? QStringLiteral("0") : text("cvd"));
            txtdelerbillno->setText(h["Excise"].toStringOr());
        }
        // The lines must match both the entry and the bill number. Item, unit and tax names come
        // from the masters as they now stand, and the left joins keep a line whose code finds
        // none.
        data::Recordset lines(cn,
                              QStringLiteral("select p.Description, p.partno, d.Quantity, u.unitname, d.Rate, d.Amount, "
                                             "t.partyname, d.taxamt, d.FOD, d.FID, d.size1, d.InvoiceNo, d.chlndti, "
                                             "d.exEntrynoi, d.POSRNO from InvDtl d left join ProductMaster p on "
                                             "p.productcode=d.productcode left join UnitMaster u on u.unitcode=d.UnitCode "
                                             "left join PartyMaster t on t.partycode=d.TAXCODE where d.ENTRYNO=? and "
                                             "d.chlnno=? order by d.srno"),
                              {value(txtEntryno), value(TXTCHLNNO)});
        for (int n = 1; !lines.EOF(); lines.MoveNext(), ++n) {
            const int r = fa->Rows();
            fa->setRows(r + 1);
            const auto v = [&](int c) { return plain(lines.value(c)); };
            // One text for each grid column, in the grid's order. The tenth is not stored but
            // added up here from the line's amount and its tax, in decimals: 1000.00 and 180.00
            // show as 1180. The first is a running number, and the last two columns stay empty.
            const QString cells[GridColumns] = {
                QString::number(n), v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7),
                (Dec::fromDouble(lines.value(7).toDoubleOr(0)) + Dec::fromDouble(lines.value(5).toDoubleOr(0))).plain(),
                v(8), v(9), v(10), v(11), dayText(lines.value(12)), v(13), v(14), QString(), QString()};
            for (int c = 0; c < GridColumns; ++c)
                fa->setTextMatrix(r, c, cells[c]);
        }
        // The ledger lines are found by document type, entry and bill number together, the same
        // key the save renumbers and the delete removes them by.
        faac->showLines(accounts::readLedgerLines(
            cn, {QStringLiteral("SupPurchase"), std::int32_t(value(txtEntryno)), std::int32_t(value(TXTCHLNNO))}));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    holdAmounts(false);
    m_showing = false;
    // Called once the hold is off, to total the ledger lines just shown.
    calTotalfacc();
    // A bill without lines still gets one blank row under the headings, so there is a row to type
    // into.
    if (fa->Rows() <= 1)
        fa->setRows(2);
}

// ---- Delete, step, print ------------------------------------------------------------------------

void frmPurchase::toolbarDelete()
{
    if (MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
        return;
    // Role 1 may not delete and is turned away before any lock is taken or row read.
    if (run::CurrentRoleId == 1) {
        MsgBox(entry::noDeleteRightsText(), forms::vbInformation);
        return;
    }
    const std::int32_t entryNo = std::int32_t(value(txtEntryno));
    const std::int32_t number = std::int32_t(value(TXTCHLNNO));
    // Beside other desks' saves: under the locks its edit takes, in the same order (its own, then
    // its notes').
    deleteEntry(
        [&](data::Connection &cn) -> std::optional<QString> {
            data::lockFor(cn, QStringLiteral("document:invhead:%1").arg(entryNo));
            // A voucher settles it: the voucher would name a bill that no longer is.
            if (cn.scalar(QStringLiteral("select count(*) from PayRecDtl where InvNo=? and InvEntryNo=?"), {number, entryNo})
                    .toLong() != 0)
                return entry::relatedRecordText();
            // The notes, the supplier and the products are read while the bill's rows still exist.
            // The steps after the deletes need them, and by then there is nothing left to read
            // them from.
            const std::set<std::int32_t> notes = quotedNotes(cn, entryNo);
            data::lockFor(cn, noteLocks(notes));
            const std::int32_t supplier = std::int32_t(
                cn.scalar(QStringLiteral("select partycode from InvHead where ENTRYNO=? and chlnno=?"), {entryNo, number})
                    .toDoubleOr(0));
            std::vector<std::int32_t> items;
            data::Recordset rs(cn, QStringLiteral("select distinct productcode from InvDtl where ENTRYNO=? and chlnno=? "
                                                  "and productcode<>0"),
                               {entryNo, number});
            for (; !rs.EOF(); rs.MoveNext())
                items.push_back(std::int32_t(rs.value(0).toDoubleOr(0)));
            // Must run before the ledger lines are deleted, because it finds the parties to mark
            // through those lines in account.
            cn.execute(QStringLiteral("update PartyMaster set STOCKREM='Y' where partycode in (select ledgercode from "
                                      "account where EntryNo=? and chlnno=? and type='SupPurchase')"),
                       {entryNo, number});
            cn.execute(QStringLiteral("delete from InvDtl where ENTRYNO=? and chlnno=?"), {entryNo, number});
            cn.execute(QStringLiteral("delete from InvHead where ENTRYNO=? and chlnno=? and invtype='SupPurchase'"),
                       {entryNo, number});
            accounts::deleteLedgerLines(cn, {QStringLiteral("SupPurchase"), entryNo, number});
            // Runs after the lines are gone, so the quantities this bill had taken from its notes
            // count as unbilled again.
            purchase::RecomputeUnbilled(cn, std::vector<std::int32_t>(notes.begin(), notes.end()));
            EnsurePartyOpeningStock(cn, items, supplier);
            // No text means the delete went through. The voucher check above returns its message
            // instead, before a row has been changed.
            return std::nullopt;
        },
        QStringLiteral(" Delete recoord"), QString());
}

void frmPurchase::stepBill(int direction)
{
    try {
        const double n = value(TXTCHLNNO);
        // The same conditions serve both queries, so the present bill and its neighbour are looked
        // for within the same year. The text stops right after "and", so BillFilter has to bring
        // its own separating space and condition.
        const QString kept = QStringLiteral(" and chlndt>=? and chlndt<=? and") + BillFilter;
        data::Connection &cn = run::CompanyConnection();
        // With no stored bill under the number on the screen, as for one not yet saved, there is
        // nothing to step from and the screen stays as it is.
        if (cn.scalar(QStringLiteral("select count(*) from InvHead where chlnno=?") + kept,
                      {n, run::YearStartDate, run::YearEndDate})
                .toLong() == 0)
            return;
        // The neighbour is the bill with exactly the next number: from 125, a direction of 1 looks
        // for 126 and -1 for 124. If none has that number, the entry number is 0 and the message
        // tells the end.
        const double m = n + direction;
        const double entryNo = GetNumberValue(QStringLiteral("select entryno from InvHead where chlnno=?") + kept +
                                                  QStringLiteral(" order by chlnno"),
                                              QStringLiteral("entryno"), {m, run::YearStartDate, run::YearEndDate});
        txtEntryno->setText(rt::CStr(entryNo));
        if (entryNo != 0)
            showrecord(entryNo);
        else
            MsgBox(QStringLiteral("end the record"), forms::vbOKOnly);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

QString frmPurchase::selectionFormula() const
{
    // Bill 125 with entry 310 gives {InvHead.Chlnno}=125  AND {InvHead.ENTRYNO}=310. The entry
    // number is needed too, as the bill number alone need not be unique.
    return QStringLiteral("{InvHead.Chlnno}=") + rt::CStr(value(TXTCHLNNO)) + QStringLiteral("  AND {InvHead.ENTRYNO}=") +
           rt::CStr(value(txtEntryno)) + QStringLiteral("   ");
}

void frmPurchase::printPurchase()
{
    // Both numbers come from the boxes, which is why saverecord fills them before the save leads
    // here. Any answer but Yes leaves without touching the report.
    if (MsgBox(QStringLiteral("Take Preview? Challan No :    ") + rt::CStr(value(TXTCHLNNO)) +
                   QStringLiteral("       &     BILL No :    ") + rt::CStr(value(txtbillno)),
               forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
        return;
    ClearReportFormulas();
    reports::ReportControl *report = &MainReport();
    // Makes the report read the database anew instead of showing data stored in the report file,
    // so a bill just edited prints as it now is.
    report->setDiscardSavedData(true);
    report->setSelectionFormula(selectionFormula());
    report->setWindowTitle(QStringLiteral("Purchase Entry"));
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\rptpurchaseentry.rpt"));
    // Has to come last: it starts the report with the selection, title and file set above.
    report->setAction(1);
}

void frmPurchase::toolbarPrint() { printPurchase(); }

// The rows the save wrote, whose masters it holds at its end.
std::vector<references::SavedRows> frmPurchase::savedRows(const rt::Variant &headKey) const
{
    // headKey is the entry number, which the three tables share. account also holds lines of other
    // document types, whose entry numbers may be the same, so the type is part of its condition.
    return {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("InvDtl"), QStringLiteral("ENTRYNO=?"), {headKey}},
            {QStringLiteral("account"), QStringLiteral("EntryNo=? and type='SupPurchase'"), {headKey}}};
}
