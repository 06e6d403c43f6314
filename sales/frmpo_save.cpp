// The data side of the sales order screen: the checks before a save, the one write of head,
// lines and balances, the showing of a stored order, the find list and the delete.

#include "sales/frmpo.h"

#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "sales/orderbalance.h"
#include "state/runstate.h"

#include <algorithm>
#include <set>

using forms::MsgBox;

namespace {

// The screen holds party names and the tables hold codes. This query turns a name into its code;
// the one below turns a stored code back into the name when an order is shown.
const QString kPartyCodeByName = QStringLiteral("select partycode from PartyMaster where partyname=?");
const QString kPartyNameByCode = QStringLiteral("select partyname from PartyMaster where partycode=?");

QString numberText(double v) { return rt::CStr(v); }

// The number a look-up of a master's code or rate gives (0 for no row or Null). Errors reach the
// caller: a check or a save that cannot read a master must not take the code for 0.
double masterValue(const QString &sql, const data::Params &params)
{
    return run::CompanyConnection().scalar(sql, params).toDoubleOr(0);
}

} // namespace

// Gives 0 both for a blank box, without a query, and for a name PartyMaster does not have;
// validate refuses the entry in either case.
std::int32_t frmPO::customerCode() const
{
    const QString name = rt::Trim(cmbCustName->Text());
    if (name.isEmpty())
        return 0;
    return std::int32_t(masterValue(kPartyCodeByName, {name}));
}

// ---- Checks -----------------------------------------------------------------------------------

std::optional<frmPO::Order> frmPO::readOrder(QString *refusal, forms::Control **focus, int *row)
{
    // Everything worked out for a save is gathered here in one pass, so that head, lines, total
    // and tax rest on the same reading of the grid. validate runs it as a check, and saverecord
    // runs it again for the figures it writes.
    Order order;
    order.number = rt::Trim(txtPO->Text());
    order.customer = customerCode();
    // A tax name that is not in PartyMaster is not refused, unlike an unknown item or unit: the
    // ledger code is then 0.
    order.taxLedger =
        std::int32_t(masterValue(QStringLiteral("select PARTYCODE from PartyMaster where PARTYNAME=?"), {cmbTax->Text()}));
    // Sets the three out parameters together and ends the reading without an order. They are left
    // untouched on success, so callers read them only when no order comes back.
    auto refuse = [&](const QString &text, int r) -> std::optional<Order> {
        *refusal = text;
        *focus = fa;
        *row = r;
        return std::nullopt;
    };
    std::set<double> serials;
    std::vector<std::size_t> unnumbered;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        const QString code = rt::Trim(fa->TextMatrix(r, ColItemCode));
        const QString description = rt::Trim(fa->TextMatrix(r, ColDescription));
        // A row with neither code nor description is passed over. This keeps the blank line at the
        // end of the grid out of the order; a quantity or rate typed in such a row is not saved.
        if (code.isEmpty() && description.isEmpty())
            continue;
        Line line;
        line.row = r;
        // Part number and description must both match the same product. Changing one of them by
        // hand so that the pair no longer exists gives 0, and the line is refused.
        line.item = std::int32_t(masterValue(QStringLiteral("select ProductCode from ProductMaster where partno=? and description=?"),
                                             {fa->TextMatrix(r, ColItemCode), fa->TextMatrix(r, ColDescription)}));
        if (line.item == 0)
            return refuse(QStringLiteral("No Item In Item Master As ") + code + QStringLiteral(" / ") + description, r);
        const QString unit = rt::Trim(fa->TextMatrix(r, ColUnit));
        // A blank unit is allowed and is stored as Null; a unit that is named must exist in
        // UnitMaster.
        if (!unit.isEmpty()) {
            const auto unitCode =
                std::int32_t(masterValue(QStringLiteral("select UnitCode from UnitMaster where UnitName=?"), {unit}));
            if (unitCode == 0)
                return refuse(QStringLiteral("No Unit In Unit Master As ") + unit, r);
            line.unit = unitCode;
        }
        const QString serial = rt::Trim(fa->TextMatrix(r, ColSrNo));
        if (serial.isEmpty()) {
            // Remembers the position this line will have in order.lines once it is pushed below.
            // Its number has to wait until all typed serials are known.
            unnumbered.push_back(order.lines.size());
        } else {
            line.srno = rt::Val(serial);
            // Serials are compared as numbers, not as text, so "2" and "2.0" count as the same
            // serial.
            if (!serials.insert(line.srno).second)
                return refuse(QStringLiteral("SR.NO ") + numberText(line.srno) + QStringLiteral(" Is Entered Twice"), r);
        }
        // Read as the boxes read an amount: a figure too large to read refuses the save.
        line.quantity = books::requireAmountText(fa->TextMatrix(r, ColQty), QStringLiteral("Qty Of Line %1").arg(r));
        line.rate = books::requireAmountText(fa->TextMatrix(r, ColRate), QStringLiteral("Rate Of Line %1").arg(r));
        // The amount is worked out again from quantity and rate; the amount shown in the grid is
        // not read.
        line.amount = line.quantity * line.rate;
        const QString rem = rt::Trim(fa->TextMatrix(r, ColClose));
        // An empty mark counts as "N", an open line.
        line.rem = rem.isEmpty() ? QStringLiteral("N") : rem;
        order.total += line.amount;
        order.lines.push_back(line);
    }
    // A blank SR.NO takes the order's next serial, after every serial typed.
    double next = serials.empty() ? 0 : *serials.rbegin();
    // Blank serials are filled in grid order, starting from the highest one typed. Serials 1,
    // blank, 5, blank become 1, 6, 5, 7; if none is typed, they run 1, 2, 3.
    for (std::size_t i : unnumbered)
        order.lines[i].srno = ++next;
    // The sum is rounded once and not line by line: two lines of 10.004 give 20.008 and so 20.01,
    // where rounding each first would give 20.00. The tax is then taken from the rounded total and
    // rounded to a whole amount, so 18 percent of 20.01 becomes 4.
    order.total = money::halfEven(order.total, 2);
    const double rate = masterValue(QStringLiteral("select TAXRate from PartyMaster where partycode=?"), {order.taxLedger});
    order.tax = money::halfEven(order.total * rate * 0.01, 0);
    return order;
}

// A number has to be unique for one customer within the year's dates. Another customer may use the
// same number, and so may the same customer in another year. The kind is not part of the test, so
// excise and labour orders of a customer share their numbers.
bool frmPO::duplicateNumber(data::Connection &cn, const QString &number, std::int32_t customer) const
{
    // On an edit the order itself is left out: its own number is no duplicate.
    const std::int32_t entry = EditMode ? std::int32_t(rt::Val(txtentryno->Text())) : 0;
    return cn.scalar(QStringLiteral("select count(*) from POHeader where PONo=? and CustCode=? and PoDate>=? and "
                                    "PoDate<=? and entryno<>?"),
                     {number, customer, run::YearStartDate, run::YearEndDate, entry})
               .toLong() != 0;
}

QString frmPO::quotedRefusal(data::Connection &cn, const Order &order) const
{
    // Only an edit can take away something an invoice already quotes, so a new order passes
    // without a query.
    if (!EditMode)
        return QString();
    const std::int32_t entry = std::int32_t(rt::Val(txtentryno->Text()));
    const std::vector<sales::QuotedLine> quoted = sales::QuotedEntryLines(cn, entry);
    if (quoted.empty())
        return QString();
    data::Recordset head(cn, QStringLiteral("select PONo, CustCode from POHeader where entryno=?"), {entry});
    // Compared with the head as stored, which still holds the old number and customer because this
    // check runs before the head is written.
    if (!head.EOF() && (head.value(0).toStringOr() != order.number || head.value(1).toDoubleOr(0) != order.customer))
        return QStringLiteral("Invoices Quote This PO: Its PO No. And Customer Cannot Change");
    for (const sales::QuotedLine &q : quoted) {
        // A quoted line must survive with the same serial and the same item; its quantity, rate
        // and unit may change, and other lines may be added. If an invoice quotes serial 2,
        // blanking that serial is refused too, because readOrder would give the line a new number.
        const bool kept = std::any_of(order.lines.begin(), order.lines.end(),
                                      [&](const Line &l) { return l.srno == q.lineNo && l.item == q.item; });
        if (!kept)
            return QStringLiteral("SR.NO ") + numberText(q.lineNo) +
                   QStringLiteral(" Is Quoted On An Invoice: Keep Its Line, SR.NO And Item");
    }
    return QString();
}

// The checks run from the head to the lines and stop at the first refusal. They spare the user a
// failed save but do not replace the checks inside the write, since other desks can save in
// between.
bool frmPO::validate()
{
    try {
        const std::int32_t customer = customerCode();
        if (customer == 0)
            return entry::refuseEntry(QStringLiteral("Please Select Customer Name From List"), cmdcustname);
        const QString number = rt::Trim(txtPO->Text());
        if (number.isEmpty()) {
            MsgBox(QStringLiteral("Please Enter PO No."));
            txtPO->SetFocus();
            return false;
        }
        if (duplicateNumber(run::CompanyConnection(), number, customer))
            return entry::refuseEntry(QStringLiteral("Duplicate PO No"), txtPO);
        if (rt::Trim(fa->TextMatrix(1, ColQty)).isEmpty()) {
            MsgBox(QStringLiteral("Please Enter Quantity"));
            return false;
        }
        QString refusal;
        forms::Control *focus = nullptr;
        int row = 0;
        const std::optional<Order> order = readOrder(&refusal, &focus, &row);
        if (!order) {
            // The grid is put on the refused row before it gets the focus, so the user lands on
            // the line the message speaks of.
            fa->setRow(row);
            return entry::refuseEntry(refusal, focus);
        }
        // Works on the order just read, so blank serials are already filled in as they would be
        // saved.
        const QString quoted = quotedRefusal(run::CompanyConnection(), *order);
        if (!quoted.isEmpty())
            return entry::refuseEntry(quoted, fa);
    } catch (const rt::Error &e) {
        // A master that cannot be read ends up here and counts as a failed check, so the save does
        // not go ahead on a guessed code.
        ShowErrorMessage(e);
        return false;
    }
    return true;
}

// ---- Saving -----------------------------------------------------------------------------------

entry::Fields frmPO::headFields()
{
    // Valid only while saverecord has m_saving filled. m_takenSerial must be set as well, which is
    // why the numbers are taken before this is called.
    const Order &o = *m_saving;
    // Customer, total, tax ledger and tax come from the worked-out order and not from their boxes,
    // so the head agrees with the lines. Some columns hold other things than their names suggest:
    // amendmentno is the order's serial in the year, and oano is the party code of the tax ledger.
    // Filltype is empty when neither option is chosen.
    return {{"potype", kindCode(cmbpotype->Text())},
            {"CustCode", o.customer},
            {"PONo", txtPO, entry::As::Trimmed},
            {"PoDate", rt::Variant(DTPCust->date().datePart())},
            {"amendmentno", m_takenSerial},
            {"drawingPer", txtdrawcharg, entry::As::Number},
            {"amedmentdate", rt::Variant(OADAte->date().datePart())},
            {"prjno", txtProjNo},
            {"prjdescr", txtprojname},
            {"buyerNm", txtbuyername},
            {"kindattn", txtKindAttn},
            {"remark", txtRemark},
            {"TotalAmt", o.total},
            {"payment", txtpayment, entry::As::Trimmed},
            {"exedcess", txtexed},
            {"oano", o.taxLedger},
            {"vat", numberText(o.tax)},
            {"Freight", txtfreight},
            {"octroi", txtoctroi},
            {"deliveryschdt", txtdelsch},
            {"other", txtother},
            {"txtpandf", txtpandf},
            {"Filltype", optfabric->Value() ? QStringLiteral("FB") : optflanse->Value() ? QStringLiteral("FG") : QString()},
            {"clientcode", run::CompanyCode},
            {"usercode", run::LoginUserId}};
}

bool frmPO::saverecord()
{
    QString refusal;
    forms::Control *focus = nullptr;
    int row = 0;
    // Kept in a member because headFields and writeLines take the order from there while
    // writeRecord runs.
    m_saving = readOrder(&refusal, &focus, &row);
    if (!m_saving) {
        MsgBox(refusal, forms::vbInformation);
        return false;
    }
    // Saved beside other desks' saves. An edit locks its order first; then the orders of its
    // number as stored and as saved, in order, which the invoices quoting them lock before they
    // read the lines (each sees the other's committed lines); then the order numbering's lock,
    // under which the entry and serial numbers and the duplicate check are taken.
    const bool saved = writeRecord([this](data::Connection &cn) {
        // The set sorts the lock names and drops repeats. An order moved from number A1 to B7
        // locks both names, an unchanged one locks a single name. The fixed order keeps two desks
        // that exchange numbers from each waiting for the other.
        std::set<QString> orders{CustomerOrderLock(m_saving->customer, m_saving->number)};
        if (!AddMode) {
            const auto entry = std::int32_t(rt::Val(txtentryno->Text()));
            // Taken before the stored number is read, so that another save or delete of this order
            // cannot change that number in between. toolbarDelete takes the lock of the same name.
            data::lockFor(cn, QStringLiteral("document:poheader:%1").arg(entry));
            data::Recordset stored(cn, QStringLiteral("select PONo, CustCode from POHeader where entryno=?"), {entry});
            if (!stored.EOF())
                orders.insert(CustomerOrderLock(std::int32_t(stored.value(1).toDoubleOr(0)), stored.value(0).toStringOr()));
        }
        data::lockFor(cn, QStringList(orders.begin(), orders.end()));
        // Both new numbers start from the highest one stored, so without this lock two desks could
        // read the same maximum and take the same number.
        LockNumbering(cn, QStringLiteral("POHeader"));
        // Checked again inside the write: another desk may have saved meanwhile.
        if (duplicateNumber(cn, m_saving->number, m_saving->customer))
            rt::raise(rt::err::DuplicateKey, QStringLiteral("Duplicate PO No"));
        // An invoice may have been saved since validate looked. The refusal is raised as an error
        // and not returned, so nothing further in the write is carried out.
        const QString quoted = quotedRefusal(cn, *m_saving);
        if (!quoted.isEmpty())
            rt::raise(rt::err::RelatedRecord, quoted);
        if (AddMode) {
            m_takenEntry = GetNextNumber(QStringLiteral("select max(entryno) from POHeader"));
            // The serial looks only at orders dated within the year and starts again with each
            // one, while the entry number runs on across years. Orders of the kinds "EI" and "LI"
            // share one series; those of type 'IPO' are left out of it.
            m_takenSerial = GetNextNumber(
                QStringLiteral("select max(amendmentno) from POHeader where potype<>'IPO' and PoDate>=? and PoDate<=?"),
                {run::YearStartDate, run::YearEndDate});
        } else {
            // An edit keeps the entry number and serial the order already has, as the boxes show
            // them.
            m_takenEntry = std::int32_t(rt::Val(txtentryno->Text()));
            m_takenSerial = rt::Val(txtsrno->Text());
        }
        // These members outlive a save. Left uncleared, a new order saved after an edit would
        // carry the earlier order's number into writeLines.
        m_earlierNumber.clear();
        m_earlierCustomer = 0;
        if (!AddMode) {
            // Has to be read before writeRow below, which overwrites the old number and customer
            // in the head.
            data::Recordset earlier(cn, QStringLiteral("select PONo, CustCode from POHeader where entryno=?"), {m_takenEntry});
            if (!earlier.EOF()) {
                m_earlierNumber = rt::Trim(earlier.value(0).toStringOr());
                m_earlierCustomer = std::int32_t(earlier.value(1).toDoubleOr(0));
            }
        }
        entry::writeRow(cn, QStringLiteral("POHeader"), {QStringLiteral("entryno"), m_takenEntry}, headFields(), AddMode);
        // The entry number is handed on as the key under which writeLines stores the lines.
        return rt::Variant(m_takenEntry);
    });
    // Dropped whether or not the write succeeded, so that a later save cannot work with an old
    // reading.
    m_saving.reset();
    if (!saved)
        return false;
    // The boxes get the numbers only after a successful write. A failed save of a new order
    // therefore does not leave an entry number on screen that release, print or delete would take
    // for a stored order.
    txtentryno->setText(QString::number(m_takenEntry));
    txtsrno->setText(numberText(m_takenSerial));
    return true;
}

// Needs m_saving from saverecord and a grid unchanged since it was read, because the size columns
// are fetched again here by the row noted in each line.
void frmPO::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entry = headKey.toLong();
    const Order &o = *m_saving;
    // All lines are removed and written anew, so a line taken out of the grid also disappears from
    // the table and no matching of old and new lines is needed.
    cn.execute(QStringLiteral("delete from PODetail where entryno=?"), {entry});
    for (const Line &l : o.lines) {
        const int r = l.row;
        auto number = [&](int col) { return rt::Variant(NumericValue(fa->TextMatrix(r, col))); };
        // The values stand in the order of the column list below, so a change to one needs the
        // same change to the other. The PO number goes in twice, as PONO and PONO1. The quantity
        // goes in twice as well, the second time as the starting balance. The discount is stored
        // in ItemWeight and the size text in gradename.
        data::Params values{entry,          o.number,       o.number,        l.srno,          o.customer,
                            l.item,         number(ColOD),  number(ColID),   number(ColTHK),  number(ColPCD),
                            number(ColNH),  number(ColHD),  number(ColOther), number(ColDisc), number(ColSanvast),
                            rt::Trim(fa->TextMatrix(r, ColSize)), l.quantity, l.quantity,
                            l.unit ? rt::Variant(*l.unit) : rt::Variant::null(), l.rate, l.amount, l.rem};
        cn.execute(QStringLiteral("insert into PODetail (entryno,PONO,PONO1,SRNO,custcode,productcode,OD,ID,THK,PCD,NH,HD,"
                                  "OTHER,ItemWeight,sanvastval,gradename,quantity,BalQty,unitcode,Rate,amount,rem) "
                                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   values);
        // A line marked "N" has the full balance just inserted replaced by a recomputed one. A
        // line closed by hand keeps its whole quantity as balance, and readLines uses this to tell
        // it from a line the invoices served.
        if (l.rem == QLatin1String("N"))
            sales::RecomputeEntryLine(cn, entry, l.srno);
    }
    // A number the customer used before: this order takes over the invoices from its date on,
    // and gives back those it no longer serves.
    sales::RecomputeOtherOrdersOfNumber(cn, o.number, o.customer, entry);
    // If an order moves from number A1 to B7, the other orders of B7 are dealt with above and
    // those still under A1 here. A new order has no earlier number, and an unchanged one would
    // only repeat the call above.
    if (!m_earlierNumber.isEmpty() && (m_earlierNumber != o.number || m_earlierCustomer != o.customer))
        sales::RecomputeOtherOrdersOfNumber(cn, m_earlierNumber, m_earlierCustomer, entry);
}

// ---- Showing ----------------------------------------------------------------------------------

bool frmPO::showrecord(const QString &query, const data::Params &params)
{
    try {
        // Pairs each column with the box that shows it. Customer and tax ledger are stored as
        // codes and go through a look-up to appear as names. Dates and option buttons do not fit
        // this scheme and are set one by one below.
        const entry::Fields fields = {
            {"CustCode", cmbCustName, entry::lookup(kPartyNameByCode, QStringLiteral("partyname"))},
            entry::Field::shownOnly("PONo", txtPO, entry::As::Trimmed),
            entry::Field::shownOnly("amendmentno", txtsrno, entry::As::Number),
            entry::Field::shownOnly("drawingPer", txtdrawcharg, entry::As::Number),
            entry::Field::shownOnly("prjno", txtProjNo, entry::As::Trimmed),
            entry::Field::shownOnly("prjdescr", txtprojname, entry::As::Trimmed),
            entry::Field::shownOnly("buyerNm", txtbuyername, entry::As::Trimmed),
            entry::Field::shownOnly("kindattn", txtKindAttn, entry::As::Trimmed),
            entry::Field::shownOnly("remark", txtRemark, entry::As::Trimmed),
            {"TotalAmt", txttotalAmt,
             [](const rt::Variant &v) { return rt::Format(v.toDoubleOr(0), QStringLiteral("00.00")); }},
            entry::Field::shownOnly("payment", txtpayment),
            entry::Field::shownOnly("exedcess", txtexed),
            {"oano", cmbTax, entry::lookup(kPartyNameByCode, QStringLiteral("partyname"))},
            entry::Field::shownOnly("vat", txtvat, entry::As::Number),
            entry::Field::shownOnly("Freight", txtfreight),
            entry::Field::shownOnly("octroi", txtoctroi),
            entry::Field::shownOnly("deliveryschdt", txtdelsch),
            entry::Field::shownOnly("other", txtother),
            entry::Field::shownOnly("txtpandf", txtpandf),
        };
        return readRecord(query, params, [&](const entry::Record &r) {
            entry::showRecord(r, fields);
            // An empty stored date leaves the picker at the date it already shows; the same holds
            // for the second date below.
            if (!r["PoDate"].isNull())
                DTPCust->setValue(rt::Variant(r["PoDate"].toDate()));
            if (!r["amedmentdate"].isNull())
                OADAte->setValue(rt::Variant(r["amedmentdate"].toDate()));
            // Whether the tax is VAT or CST is not stored with the order but read from its tax
            // ledger. Any other value leaves both option buttons as they were.
            const QString kind = GetTextValue(QStringLiteral("select VATCST from PartyMaster where partycode=?"),
                                              QStringLiteral("VATCST"), {r["oano"]});
            if (kind == QLatin1String("VAT"))
                Option1->setValue(true);
            else if (kind == QLatin1String("CST"))
                Option2->setValue(true);
            // Reads back the codes headFields writes. The fill type also decides the argument to
            // hiddenCols, so option and grid columns must be set together. An order saved without
            // a fill type changes neither.
            const QString fill = r["Filltype"].toStringOr();
            if (fill == QLatin1String("FB")) {
                optfabric->setValue(true);
                hiddenCols(true);
            } else if (fill == QLatin1String("FG")) {
                optflanse->setValue(true);
                hiddenCols(false);
            }
        });
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmPO::readLines(data::Connection &cn, const entry::Record &head)
{
    // The select list follows the grid from ColSrNo to ColClose, so a column added to one must be
    // added to the other. The left joins keep a line whose unit is Null. A line marked 'Y' with
    // balance 0 is shown as 'N', while one marked 'Y' with balance 40 stays 'Y'. The rowid puts
    // lines with equal serials in a steady order.
    data::Recordset lines(cn,
                          QStringLiteral("select d.SRNO, p.partno, p.description, d.OD, d.ID, d.THK, d.PCD, d.NH, d.HD, "
                                         "d.OTHER, d.ItemWeight, d.sanvastval, d.gradename, d.quantity, u.UnitName, "
                                         // A line the invoices served shows open: saved again, it is
                                         // recomputed, not stored as closed by hand with its whole
                                         // quantity as its balance.
                                         "d.Rate, d.amount, case when d.rem='Y' and ifnull(d.BalQty,0)<=0 then 'N' "
                                         "else d.rem end from PODetail d "
                                         "left join ProductMaster p on p.ProductCode=d.productcode "
                                         "left join UnitMaster u on u.UnitCode=d.unitcode "
                                         "where d.entryno=? order by d.SRNO, d.rowid"),
                          {head["entryno"]});
    fillLines(lines, ColClose + 1);
}

// ---- The find list ----------------------------------------------------------------------------

QString frmPO::listedKind()
{
    // Any kind text but "Excise" lists the labour-charge orders.
    return run::OrderKindText == QLatin1String("Excise") ? QStringLiteral("EI") : QStringLiteral("LI");
}

// Fills the find list for the chosen kind, company and dates, narrowed by customer and PO number
// if those are given.
void frmPO::fillgrid1()
{
    try {
        // Must come first, because listedKind() works from the kind as last read and not from the
        // box. findListChoose uses the same reading, so it looks for the kind that was actually
        // listed.
        takeKindText();
        // Leaves just the heading row, so results of an earlier search are gone before the new
        // query runs.
        MSFlexGrid2->setRows(1);
        // The entry number has to stay at column 3, counted from 0, since findListChoose takes its
        // key from there.
        QString sql = QStringLiteral(
            "select h.PONo, h.PoDate, p.partyname, h.entryno, h.poactive, h.amendmentno, u.UName from POHeader h "
            "left join PartyMaster p on p.partycode=h.CustCode left join UserMaster u on u.UID=h.usercode "
            "where h.potype=? and h.clientcode=? and h.PoDate>=? and h.PoDate<=?");
        data::Params params{listedKind(), run::CompanyCode, DTPicker4->date().datePart(), DTPicker1->date().datePart()};
        // Each added condition pushes its value at once, so the parameters stay in the order of
        // the question marks. Text that is not accepted as an entry of the customer list does not
        // narrow the search.
        if (ComboContainsText(*cmbcname)) {
            sql += QStringLiteral(" and h.CustCode=?");
            params.push_back(GetNumberValue(kPartyCodeByName, QStringLiteral("partycode"), {rt::Trim(cmbcname->Text())}));
        }
        if (!rt::Trim(Combo3->Text()).isEmpty()) {
            sql += QStringLiteral(" and h.PONo=?");
            params.push_back(rt::Trim(Combo3->Text()));
        }
        sql += QStringLiteral(" order by h.PoDate desc, h.entryno desc");
        data::Recordset rs(run::CompanyConnection(), sql, params);
        fillFindList(rs, 7, 7, 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Offers the PO numbers of the chosen customer for the find frame. The kind is read straight from
// the box here, and a text that is neither kind leaves the list as it was, whereas listedKind()
// would take it as "LI".
void frmPO::customerListChanged()
{
    if (!ComboContainsText(*cmbcname))
        return;
    QString kind;
    if (cmbpotype->Text() == QLatin1String("Excise"))
        kind = QStringLiteral("EI");
    else if (cmbpotype->Text() == QLatin1String("Labour Charges"))
        kind = QStringLiteral("LI");
    else
        return;
    const double party = GetNumberValue(kPartyCodeByName, QStringLiteral("partycode"), {rt::Trim(cmbcname->Text())});
    // The numbers are not limited by date, so one can be offered whose order lies outside the
    // dates fillgrid1 searches.
    FillCombo(*Combo3, QStringLiteral("select distinct pono from POHeader where custcode=? and potype=? and clientcode=?"),
              QStringLiteral("pono"), {party, kind, run::CompanyCode});
}

void frmPO::findListChoose()
{
    const entry::FindChoice choice{
        .keyColumn = 3, .filled = entry::ChoiceCell::CurrentColumn, .toolbar = entry::ChoiceToolbar::Shown};
    entry::chooseFound(*MSFlexGrid2, Frame1, Command1, choice, [this](const QString &key) {
        Text3->setText(QString());
        // The entry number is put in its box before the order is read, because the query below
        // takes it from there, as do the later edit, release, print and delete.
        txtentryno->setText(rt::CStr(rt::Val(key)));
        showrecord(QStringLiteral("select * from POHeader where entryno=? and potype=?"),
                   {rt::Val(txtentryno->Text()), listedKind()});
        return true;
    });
}

// ---- Delete -----------------------------------------------------------------------------------

void frmPO::toolbarDelete()
{
    // Who may delete is the module's rights; the order itself only guards the invoices quoting it.
    const double entry = rt::Val(txtentryno->Text());
    const bool deleted = deleteEntry(
        [entry](data::Connection &cn) -> std::optional<QString> {
            // The same locks in the same sequence as an edit in saverecord: first the order
            // itself, then its customer and number. A different sequence here could leave a delete
            // and a save waiting for each other.
            data::lockFor(cn, QStringLiteral("document:poheader:%1").arg(std::int32_t(entry)));
            data::Recordset stored(cn, QStringLiteral("select PONo, CustCode from POHeader where entryno=?"), {entry});
            if (!stored.EOF())
                data::lockFor(cn, CustomerOrderLock(std::int32_t(stored.value(1).toDoubleOr(0)), stored.value(0).toStringOr()));
            // The order's own number as stored, quoted on an invoice of any party or kind.
            const rt::Variant number = cn.scalar(QStringLiteral("select PONo from POHeader where entryno=?"), {entry});
            if (cn.scalar(QStringLiteral("select count(*) from InvHead where pono=? and entrytype='Invoice'"), {number})
                    .toLong() != 0)
                return QStringLiteral("This PO no Already use In Other PO,Delete Thate PO First");
            // Reached only when no invoice quotes the number. The lines go before their head, and
            // the empty result tells deleteEntry that there was no refusal.
            cn.execute(QStringLiteral("delete from PODetail where entryno=?"), {entry});
            cn.execute(QStringLiteral("delete from POHeader where entryno=?"), {entry});
            return std::nullopt;
        },
        QStringLiteral("Record Deleted Succefully"));
    // After a refused or failed delete the boxes are left as they are, with the order still on
    // screen.
    if (deleted)
        enabletext(false);
}
