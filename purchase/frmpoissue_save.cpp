// The data side of the supplier order screen: the checks before a save, the one write of head,
// lines and open quantities, the showing of a stored order, the find list, the delete, the
// release and the print.

#include "purchase/frmpoissue.h"

#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/ordergrid.h"
#include "common/savelocks.h"
#include "common/words.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "purchase/supplierbalance.h"
#include "state/runstate.h"

#include <algorithm>
#include <set>

using forms::MsgBox;

namespace {

// Tax ledgers and suppliers both stand in PartyMaster, so showrecord uses this one query to turn
// either stored code back into a name.
const QString kPartyNameByCode = QStringLiteral("select partyname from PartyMaster where partycode=?");

QString numberText(double v) { return rt::CStr(v); }

// A master's code by a name (0 for none). Errors reach the caller: a save that cannot read a
// master must not take the code for 0.
std::int32_t masterCode(data::Connection &cn, const QString &sql, const QString &name)
{
    return std::int32_t(cn.scalar(sql, {name}).toDoubleOr(0));
}

} // namespace

// The amount stays unrounded here; readOrder rounds the sum of the lines once. 10 at a rate of
// 25.5 with 10 % discount gives 255 gross, less 25.5, so 229.5.
double frmPOIssue::lineAmount(double quantity, double rate, double discount)
{
    const double gross = quantity * rate;
    return gross - discount * gross / 100;
}

// An exact half goes to the even neighbour: 996 at 12.5 % is 124.5 and becomes 124. readOrder and
// calTotal both use this method, so the saved tax and the one on screen follow one rule.
double frmPOIssue::taxAmount(double total, double rate)
{
    // halfEven reads the figure as written to 15 digits: 1004 at 12.5 % is the half 125.5, to 126.
    return money::halfEven(total * rate * 0.01, 0);
}

std::int32_t frmPOIssue::partyCode(const QString &name) const
{
    return masterCode(run::CompanyConnection(), QStringLiteral("select partycode from PartyMaster where partyname=?"),
                      name);
}

double frmPOIssue::ledgerRate(const QString &ledgerName) const
{
    // The name is resolved to a code and the rate read by that code. An unknown ledger gives 0,
    // and the tax then comes to 0.
    return run::CompanyConnection()
        .scalar(QStringLiteral("select TAXRate from PartyMaster where partycode="
                               "(select partycode from PartyMaster where PARTYNAME=?)"),
                {ledgerName})
        .toDoubleOr(0);
}

// ---- Checks -----------------------------------------------------------------------------------

frmPOIssue::Order frmPOIssue::readOrder() const
{
    // Gathers the whole screen into one Order without writing anything. validate and saverecord
    // both call it, so the check and the save read the grid by the same rules. saverecord catches
    // an rt::Error raised in here and stops before the write.
    data::Connection &cn = run::CompanyConnection();
    Order order;
    order.number = rt::Trim(txtPO->Text());
    order.supplier = partyCode(cmbcustname->Text());
    order.taxLedger = masterCode(cn, QStringLiteral("select partycode from PartyMaster where PARTYNAME=?"), cmbTax->Text());
    double lastSerial = 0;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r)
        lastSerial = std::max(lastSerial, rt::Val(fa->TextMatrix(r, ColSerial)));
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        // A row counts as a line when either the part number or the description is filled; rows
        // with both empty are passed over.
        const QString part = rt::Trim(fa->TextMatrix(r, ColPartNo));
        const QString description = rt::Trim(fa->TextMatrix(r, ColDescription));
        if (part.isEmpty() && description.isEmpty())
            continue;
        Line line;
        line.row = r;
        // A stored line keeps its serial; a new one takes the order's next.
        const double serial = rt::Val(fa->TextMatrix(r, ColSerial));
        // Goods inward quotes a line by its serial (quotedRefusal compares it), so a stored one
        // must not be renumbered.
        line.srno = serial > 0 ? serial : ++lastSerial;
        // Part number and description must match together. Where no product fits, the item is 0;
        // writeLines still stores the line but leaves it out of the recomputing of open
        // quantities.
        line.item = std::int32_t(cn.scalar(QStringLiteral("select Productcode from ProductMaster where PartNo=? and "
                                                          "Description=?"),
                                           {part, description})
                                     .toDoubleOr(0));
        line.unit = masterCode(cn, QStringLiteral("select UnitCode from UnitMaster where UnitName=?"),
                               rt::Trim(fa->TextMatrix(r, ColUnit)));
        line.grade = rt::Trim(fa->TextMatrix(r, ColGrade));
        line.quantity = books::requireAmountText(fa->TextMatrix(r, ColQty), QStringLiteral("Qty Of Line %1").arg(r));
        line.rate = books::requireAmountText(fa->TextMatrix(r, ColRate), QStringLiteral("Rate Of Line %1").arg(r));
        line.discount = books::requireAmountText(fa->TextMatrix(r, ColDisc), QStringLiteral("Disc Of Line %1").arg(r));
        // Worked out afresh from quantity, rate and discount. The grid's amount cell is not read,
        // so a stale cell cannot reach the table.
        line.amount = lineAmount(line.quantity, line.rate, line.discount);
        const QString flag = rt::Trim(fa->TextMatrix(r, ColClose));
        // An empty cell and "N" leave the line open; other text is stored as "Y", and writeLines
        // gives such a line a balance of 0.
        line.rem = flag.isEmpty() || flag == QLatin1String("N") ? QStringLiteral("N") : QStringLiteral("Y");
        order.total += line.amount;
        order.lines.push_back(line);
    }
    // Rounding once on the sum keeps fractions that rounding per line would lose: three lines of
    // 0.333 make 0.999 and give 1.00, where rounded lines would give 0.99.
    order.total = money::halfEven(order.total, 2);
    // The tax is taken on the rounded total. A ledger code of 0 (no ledger chosen, or none found)
    // means no tax.
    order.tax = order.taxLedger == 0 ? 0 : taxAmount(order.total, ledgerRate(cmbTax->Text()));
    return order;
}

// Two rules make a number used: the same supplier has it on an IPO order of whatever date, or some
// IPO order dated in the running year has it, whoever the supplier is. Last year's number 45 of
// supplier 12 therefore blocks 45 for supplier 12 but not for supplier 13.
bool frmPOIssue::duplicateNumber(data::Connection &cn, const QString &number, std::int32_t supplier) const
{
    // On an edit the order itself is left out; a new order leaves nothing out.
    const double entry = EditMode ? rt::Val(txtEntryno->Text()) : -1;
    if (cn.scalar(QStringLiteral("select count(*) from POHeader where potype='IPO' and PONO=? and entryno<>? and "
                                 "custcode=?"),
                  {number, entry, supplier})
            .toLong() != 0)
        return true;
    return cn.scalar(QStringLiteral("select count(*) from POHeader where potype='IPO' and PONO=? and entryno<>? and "
                                    "podate>=? and podate<=?"),
                     {number, entry, run::YearStartDate, run::YearEndDate})
               .toLong() != 0;
}

QString frmPOIssue::quotedRefusal(data::Connection &cn, const Order &order) const
{
    // Protects orders that goods inward notes already quote; an empty text means no objection. It
    // runs in validate for an early message and again in saverecord under the locks. A new order
    // has no stored entry that a note could quote, so it passes at once.
    if (!EditMode)
        return QString();
    const auto entry = std::int32_t(rt::Val(txtEntryno->Text()));
    const std::vector<purchase::QuotedLine> quoted = purchase::QuotedSupplierLines(cn, entry);
    if (quoted.empty())
        return QString();
    // The comparison is with the stored head, not with what the screen showed at first. Dates are
    // cut to the day, so a differing time of day is no change.
    data::Recordset head(cn, QStringLiteral("select PONo, CustCode, PoDate from POHeader where entryno=?"), {entry});
    if (!head.EOF() && (head.value(0).toStringOr() != order.number || head.value(1).toDoubleOr(0) != order.supplier ||
                        head.value(2).toDate().datePart() != DTPCust->date().datePart()))
        return QStringLiteral("Goods Inward Quotes This PO: Its PO No., Date And Supplier Cannot Change");
    for (const purchase::QuotedLine &q : quoted) {
        // One line of the order must have both the quoted serial and the quoted item. If serial 2
        // was received with item 40, deleting the line or putting item 41 on it is refused; a
        // changed quantity or rate passes this test.
        const bool kept = std::any_of(order.lines.begin(), order.lines.end(),
                                      [&](const Line &l) { return l.srno == q.lineNo && l.item == q.item; });
        if (!kept)
            return QStringLiteral("Line ") + numberText(q.lineNo) +
                   QStringLiteral(" Is Received On Goods Inward: Keep The Line And Its Item");
    }
    return QString();
}

bool frmPOIssue::validate()
{
    if (rt::Trim(cmbcustname->Text()).isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select Customer Name From List"), cmbcustname);
    if (txtPO->Text().isEmpty()) {
        MsgBox(QStringLiteral("Can not Record,becouse PO Number Is Blank"), forms::vbOKOnly);
        return false;
    }
    data::Connection &cn = run::CompanyConnection();
    // A number the save takes itself is checked there, not the proposal on screen.
    const bool taken = AddMode && setting("invno") == QLatin1String("Y");
    // The value "N" is what turns the duplicate check on; saverecord reads the setting the same
    // way. The number is trimmed as readOrder trims it, so both checks test the same text.
    if (!taken && setting("chkduplicateposave") == QLatin1String("N") &&
        duplicateNumber(cn, rt::Trim(txtPO->Text()), partyCode(cmbcustname->Text())))
        return refuseUsedNumber();
    if (refuseNoLines(ColDescription))
        return false;
    // readOrder runs for a new order as well, although quotedRefusal then has nothing to compare,
    // so its checks of the amounts are met before the save. Its errors are not caught here and go
    // on to the caller.
    const QString quoted = quotedRefusal(cn, readOrder());
    if (!quoted.isEmpty())
        return entry::refuseEntry(quoted, fa);
    return true;
}

// ---- Saving -----------------------------------------------------------------------------------

entry::Fields frmPOIssue::headFields()
{
    // Usable only while a save is running: the figures come from m_saving and the number from
    // m_takenNumber, and saverecord sets both before the head is written.
    const Order &o = *m_saving;
    // The number is stored as text in PONo and as a figure in PONUMBER. The figure serves the
    // search for the next number and the sorting of the find list, where text would rank 9 above
    // 10.
    entry::Fields fields = {{"oano", o.taxLedger},
                            {"CustCode", o.supplier},
                            {"PONo", m_takenNumber},
                            {"PONUMBER", NumericValue(m_takenNumber)},
                            {"PoDate", rt::Variant(DTPCust->date().datePart())},
                            {"requentryno", RequisitionEntry},
                            {"clientcode", run::CompanyCode},
                            {"TotalAmt", o.total},
                            {"Amtword", AmountInWords(o.total)},
                            {"vat", numberText(o.tax)},
                            {"usercode", run::LoginUserId},
                            {"txtpandf", txtpandf},
                            {"potype", QStringLiteral("IPO")}};
    const entry::Fields terms = termsFields();
    fields.insert(fields.end(), terms.begin(), terms.end());
    return fields;
}

bool frmPOIssue::saverecord()
{
    try {
        // Reading comes before the write, so that a bad figure or an unreadable master ends the
        // save before a lock is taken.
        m_saving = readOrder();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    const bool automatic = setting("invno") == QLatin1String("Y");
    const bool checkNumber = setting("chkduplicateposave") == QLatin1String("N");
    // Saved beside other desks' saves: an edit under its order's lock; the numbers and the
    // duplicate check under the order numbering's lock; then, before what the notes received is
    // read, the locks of its number as stored and as saved, which the goods inward notes and 57F4
    // challans quoting the number take before they read an order.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // The supplier and number pairs to lock. An order of supplier 12 renumbered from 45 to 46
        // locks (12, 45) and (12, 46).
        std::vector<purchase::OrderNumber> numbers;
        if (!AddMode) {
            const auto entry = std::int32_t(rt::Val(txtEntryno->Text()));
            // toolbarDelete locks the same name, so an edit and a delete of one order wait for
            // each other.
            data::lockFor(cn, QStringLiteral("document:poheader:%1").arg(entry));
            // Read after the order's lock is held; read earlier, the pair could be changed by
            // another desk before it is locked.
            data::Recordset stored(cn, QStringLiteral("select CustCode, PONo from POHeader where entryno=?"), {entry});
            if (!stored.EOF())
                numbers.push_back({std::int32_t(stored.value(0).toDoubleOr(0)), stored.value(1).toStringOr()});
        }
        // Must be held before the highest number is read; otherwise two desks could read the same
        // maximum and take the same number.
        LockNumbering(cn, QStringLiteral("POHeader"));
        if (AddMode) {
            // Entry numbers run over the whole table, while an automatic PO number follows the
            // highest IPO number dated in the running year, so each year has its own series. With
            // automatic numbering off the typed number stands.
            m_takenEntry = GetNextNumber(QStringLiteral("select max(entryno) from POHeader"));
            m_takenNumber = automatic ? QString::number(GetNextNumber(
                                            QStringLiteral("select max(PONUMBER) from POHeader where potype='IPO' and "
                                                           "PoDate>=? and PoDate<=?"),
                                            {run::YearStartDate, run::YearEndDate}))
                                      : m_saving->number;
        } else {
            m_takenEntry = std::int32_t(rt::Val(txtEntryno->Text()));
            m_takenNumber = m_saving->number;
        }
        numbers.push_back({m_saving->supplier, m_takenNumber});
        purchase::LockSupplierOrders(cn, numbers);
        // Checked again inside the write: another desk may have saved meanwhile.
        if (checkNumber && duplicateNumber(cn, m_takenNumber, m_saving->supplier))
            entry::refuse(UsedNumberText, txtPO, forms::vbOKOnly);
        // The answer validate got may be out of date, as a goods inward note can have been saved
        // since. The copy carries the number that is really written.
        Order quotedCheck = *m_saving;
        quotedCheck.number = m_takenNumber;
        const QString quoted = quotedRefusal(cn, quotedCheck);
        if (!quoted.isEmpty())
            entry::refuse(quoted, fa, forms::vbInformation);
        // The head first, so the lines' open quantities are worked out against it.
        entry::writeRow(cn, QStringLiteral("POHeader"), {QStringLiteral("entryno"), m_takenEntry}, headFields(), AddMode);
        return rt::Variant(m_takenEntry);
    });
    // Dropped after a failed save too, so that nothing later can pick up this order's figures.
    m_saving.reset();
    if (!saved)
        return false;
    // The boxes take the numbers once the write has succeeded; after a failure they still show
    // what the user had.
    txtEntryno->setText(QString::number(m_takenEntry));
    txtPO->setText(m_takenNumber);
    return true;
}

void frmPOIssue::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    // Replaces the lines as a whole: the stored ones go and those of m_saving come in. Notes that
    // quote a line keep their hold on it, because readOrder kept the serials and quotedRefusal
    // made sure the quoted lines are still there.
    const std::int32_t entry = headKey.toLong();
    const Order &o = *m_saving;
    cn.execute(QStringLiteral("delete from PODetail where entryno=?"), {entry});
    std::vector<double> open;
    for (const Line &l : o.lines) {
        // An open line starts with its full quantity as balance and a closed one with 0: 100
        // ordered gives BalQty 100 for "N" and 0 for "Y".
        cn.execute(QStringLiteral("insert into PODetail (entryno,PONO,PONO1,SRNO,clientcode,custcode,productcode,"
                                  "gradename,quantity,unitcode,Rate,disc,amount,Rem,BalQty) "
                                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {entry, m_takenNumber, m_takenNumber, l.srno, run::CompanyCode, o.supplier, l.item, l.grade,
                    l.quantity, l.unit, l.rate, l.discount, l.amount, l.rem,
                    l.rem == QLatin1String("N") ? l.quantity : 0.0});
        // Closed lines stay at 0 and lines without a known item stay at their full quantity;
        // neither kind goes into the list to recompute.
        if (l.rem == QLatin1String("N") && l.item != 0)
            open.push_back(l.srno);
    }
    // Called after the loop, when the stored lines are complete.
    purchase::RecomputeSupplierLines(cn, entry, open);
}

// ---- Showing ----------------------------------------------------------------------------------

bool frmPOIssue::showrecord(const QString &query, const data::Params &params)
{
    // An entry joins a column to its control. Where the stored value is not what the user should
    // see, a function translates it: codes become names and the vat text becomes a plain figure.
    entry::Fields fields = {
        {"oano", cmbTax, [](const rt::Variant &v) {
             return rt::Trim(GetTextValue(kPartyNameByCode, QStringLiteral("partyname"), {NumericValue(v.toStringOr())}));
         }},
        {"CustCode", cmbcustname, entry::lookup(kPartyNameByCode, QStringLiteral("partyname"))},
        entry::Field::shownOnly("txtpandf", txtpandf),
        {"vat", txtvat, [](const rt::Variant &v) { return rt::CStr(NumericValue(v.toStringOr())); }},
    };
    const entry::Fields terms = termsShown(entry::As::Text);
    fields.insert(fields.end(), terms.begin(), terms.end());
    return readRecord(query, params, [&](const entry::Record &r) {
        // printPO selects by this stored code and not by the name in the box, so it has to follow
        // the order shown.
        SupplierCode = std::int32_t(r["CustCode"].toDoubleOr(0));
        run::WorkLookupPartyCode = SupplierCode;
        entry::showRecord(r, fields);
        txtEntryno->setText(rt::CStr(r["entryno"].toDoubleOr(0)));
        // An order without a date leaves the picker at its former value.
        if (!r["PoDate"].isNull())
            DTPCust->setValue(rt::Variant(r["PoDate"].toDate()));
        // The vat column is text. One that starts with "VAT" selects Option1; a plain figure
        // selects Option2.
        if (rt::Trim(r["vat"].toStringOr()).startsWith(QLatin1String("VAT")))
            Option1->setValue(true);
        else
            Option2->setValue(true);
        CheckBox1->setValue(r["poactive"].toStringOr() == QLatin1String("Y") ? forms::vbChecked : forms::vbUnchecked);
        // Kept beside the requisition number on screen, because headFields writes this entry
        // number back on the next save.
        RequisitionEntry = std::int32_t(NumericValue(r["requentryno"].toStringOr()));
        // The requisition is looked for in the running year alone; one from another year shows as
        // 0.
        const rt::Variant requisition = run::CompanyConnection().scalar(
            QStringLiteral("select Requno from Requhead where entryno=? and Requdate>=? and Requdate<=?"),
            {RequisitionEntry, run::YearStartDate, run::YearEndDate});
        txtrequno->setText(rt::CStr(requisition.toDoubleOr(0)));
    });
}

void frmPOIssue::readLines(data::Connection &cn, const entry::Record &head)
{
    // Left joins keep a line in view even when its product or unit is gone from the masters. Lines
    // that share a serial fall back on rowid, for a steady order.
    data::Recordset lines(cn,
                          QStringLiteral("select p.partno, p.description, d.gradename, d.quantity, u.UnitName, "
                                         "ifnull(d.Rate,0), ifnull(d.disc,0), d.amount, d.rem, d.SRNO from PODetail d "
                                         "left join ProductMaster p on p.ProductCode=d.productcode "
                                         "left join UnitMaster u on u.UnitCode=d.unitcode "
                                         "where d.entryno=? order by d.SRNO, d.rowid"),
                          {head["entryno"]});
    fillLines(lines, GridColumns);
    calTotal();
}

void frmPOIssue::calTotal()
{
    // Refreshes the boxes for the user; the save does not take its figures from them, since
    // readOrder works out total and tax itself. While frmDetail is disabled the tax box keeps the
    // stored figure, even if the ledger's rate has changed since.
    try {
        txttotalAmt->setText(orders::totalText(*fa, ColAmount));
        // The tax follows the total while a ledger is chosen.
        if (!rt::Trim(cmbTax->Text()).isEmpty() && frmDetail->isEnabled())
            txtvat->setText(numberText(taxAmount(NumericValue(txttotalAmt->Text()), ledgerRate(cmbTax->Text()))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The find list ----------------------------------------------------------------------------

void frmPOIssue::fillGrid()
{
    try {
        QString sql = QStringLiteral(
            "select h.PONo, h.PoDate, p.partyname, h.poactive, h.entryno, u.UName from POHeader h "
            "left join PartyMaster p on p.partycode=h.CustCode left join UserMaster u on u.UID=h.usercode "
            "where h.potype='IPO' and exists (select 1 from PODetail d where d.entryno=h.entryno and d.PONO=h.PONo)");
        data::Params params;
        // An empty picker sets no bound. A condition and its value must be added at the same
        // point, since the question marks are filled by position.
        if (!DTPicker2->Value().isNull()) {
            sql += QStringLiteral(" and h.PoDate>=?");
            params.push_back(DTPicker2->date().datePart());
        }
        if (!DTPicker3->Value().isNull()) {
            sql += QStringLiteral(" and h.PoDate<=?");
            params.push_back(DTPicker3->date().datePart());
        }
        // Has to come before the "order by", which ends the statement. partyCode is handed in to
        // turn a supplier's name into the code that h.CustCode holds.
        addFindFilters(sql, params, QStringLiteral("h.CustCode"), QStringLiteral("h.PONo"),
                       [this](const QString &name) { return partyCode(name); });
        sql += QStringLiteral(" order by h.PONUMBER desc, h.entryno desc");
        data::Recordset rs(run::CompanyConnection(), sql, params);
        fillFindList(rs, 6, 7, 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPOIssue::supplierListChanged()
{
    // Refills the find frame's PO numbers for the chosen supplier. With AllParties off a name
    // counts only if its type is Supplier. A number borne by several orders is listed once.
    try {
        const QString sql = AllParties ? QStringLiteral("select partycode from PartyMaster where partyname=?")
                                       : QStringLiteral("select partycode from PartyMaster where partyname=? and "
                                                        "partytype='Supplier'");
        const double party = GetNumberValue(sql, QStringLiteral("partycode"), {cmbcname->Text()});
        FillCombo(*Combo3, QStringLiteral("select distinct pono from POHeader where custcode=? and potype='IPO' order by PONo"),
                  QStringLiteral("pono"), {party});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPOIssue::findListChoose()
{
    // The entry number's column is counted from the right: with 9 columns it is index 6.
    const int entryColumn = MSFlexGrid2->Cols() - 3;
    const entry::FindChoice choice{
        .keyColumn = entryColumn,
        .filled = entry::ChoiceCell::CurrentColumn,
        .toolbar = entry::ChoiceToolbar::Shown,
        .first = [this] {
            FillCombo(*cmbcustname, QStringLiteral("select partyname from PartyMaster"), QStringLiteral("partyname"));
        }};
    entry::chooseFound(*MSFlexGrid2, Frame1, Command1, choice, [this, entryColumn](const QString &key) {
        MSFlexGrid2->setCol(entryColumn);
        // Val and CStr leave a bare number in the box. The order is then read by entry number,
        // because a PO number can recur in another year.
        txtEntryno->setText(rt::CStr(rt::Val(key)));
        showrecord(QStringLiteral("select * from POHeader where entryno=?"), {rt::Val(txtEntryno->Text())});
        return true;
    });
}

// ---- Delete -----------------------------------------------------------------------------------

void frmPOIssue::toolbarDelete()
{
    const double entry = rt::Val(txtEntryno->Text());
    const QString number = txtPO->Text();
    const bool deleted = deleteEntry(
        [entry, number](data::Connection &cn) -> std::optional<QString> {
            // Takes the document's lock first and the supplier's number after it, as saverecord
            // does, so the two cannot each hold one lock and wait for the other's.
            data::lockFor(cn, QStringLiteral("document:poheader:%1").arg(std::int32_t(entry)));
            data::Recordset stored(cn, QStringLiteral("select CustCode, PONo from POHeader where entryno=?"), {entry});
            if (!stored.EOF())
                purchase::LockSupplierOrders(cn, {{std::int32_t(stored.value(0).toDoubleOr(0)), stored.value(1).toStringOr()}});
            const QString refused = QStringLiteral("This PO no Already use In Other PO,Delete Thate PO First");
            // A returned text refuses the delete; an empty optional reports it done. Purchase
            // entries are searched by PO number and goods inward by entry number, with one message
            // for both.
            if (cn.scalar(QStringLiteral("select count(*) from InvHead where entrytype='Purchase' and pono=?"), {number})
                    .toLong() != 0)
                return refused;
            // Receipts counted against its lines would lose their order.
            if (!purchase::QuotedSupplierLines(cn, std::int32_t(entry)).empty())
                return refused;
            // Lines go before the head, so that a line does not stand without its order.
            cn.execute(QStringLiteral("delete from PODetail where entryno=?"), {entry});
            cn.execute(QStringLiteral("delete from POHeader where entryno=?"), {entry});
            return std::nullopt;
        },
        QStringLiteral("Record Deleted Succfully"));
    if (deleted)
        enabletext(false);
}

// ---- Release and print ------------------------------------------------------------------------

void frmPOIssue::Command5_Click()
{
    try {
        // Copied before the box is emptied, because the check below still needs it.
        const QString typed = txtPassword->Text();
        // Each attempt starts from an empty box.
        txtPassword->setText(QString());
        const orders::Release released =
            orders::releaseOrder(run::CompanyConnection(),
                                 QStringLiteral("select Password from UserMaster where UName=? and RoleID=3"),
                                 cmbUserName->Text(), typed, txtPO->Text(), rt::Val(txtEntryno->Text()));
        if (released == orders::Release::WrongPassword) {
            MsgBox(QStringLiteral("CHECK THE PASSWARD"), forms::vbOKOnly);
            return;
        }
        if (released == orders::Release::NotSaved) {
            MsgBox(QStringLiteral("This PO Is Not Saved Yet: Save The PO First, Then Release It"), forms::vbOKOnly);
            return;
        }
        MsgBox(QStringLiteral("PO IN ACTIVE FOR NEXT PROCESS"), forms::vbOKOnly);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPOIssue::printPO()
{
    // number serves as the flag: it is emptied when a required release is missing, and an empty
    // number, whichever way it came about, ends in the one message. The report is chosen by PO
    // number and entry number together, so another year's order with the same number stays out.
    QString number = txtPO->Text();
    if (setting("A") == QLatin1String("Y")) {
        // Besides poactive 'Y', at least one line must join to a known unit and product for the
        // order to count as released.
        const bool released =
            run::CompanyConnection()
                .scalar(QStringLiteral("select count(*) from PODetail d join POHeader h on h.entryno=d.entryno "
                                       "join UnitMaster u on u.UnitCode=d.unitcode "
                                       "join ProductMaster p on p.ProductCode=d.productcode "
                                       "where h.custcode=? and upper(h.potype)='IPO' and h.poactive='Y' and d.pono=?"),
                        {SupplierCode, txtPO->Text()})
                .toLong() != 0;
        if (!released)
            number.clear();
    }
    if (number.isEmpty()) {
        MsgBox(QStringLiteral("Select PO Number not Active"), forms::vbOKOnly);
        return;
    }
    // A quote in the number is written twice, as the formula's texts take it.
    entry::printReport(QStringLiteral("RepoIssuePO.rpt"), QStringLiteral("Purchase Order"),
                       QStringLiteral("{poheader.pono}='") + entry::formulaText(rt::Trim(txtPO->Text())) +
                           QStringLiteral("' AND {poheader.ENTRYNO}=") + rt::CStr(rt::Val(txtEntryno->Text())) +
                           QLatin1Char(' '),
                       {{1, QStringLiteral("PONoYearWise='") + run::YearCode + QLatin1Char('/') + txtPO->Text() +
                                QLatin1Char('\'')}});
}
