// The data side of the work order screen: the checks before a save, the one write of head and
// lines, the showing of a stored work order, the find list, the delete and the print.

#include "purchase/frmsubcontract.h"

#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/savelocks.h"
#include "common/words.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// The party type is part of the match, so a customer or supplier entered under the same name is
// not taken for the sub-contractor.
const QString kSubContractorByName =
    QStringLiteral("select partycode from PartyMaster where partytype='Sub Contractor' and partyname=?");

// Runs a lookup that yields one code. A result that holds no number comes back as 0, so callers
// treat 0 as "no such row".
std::int32_t codeOf(data::Connection &cn, const QString &sql, const data::Params &params)
{
    return std::int32_t(cn.scalar(sql, params).toDoubleOr(0));
}

// "Date(2014,04,01)", as the report's selection takes a day.
QString formulaDay(const rt::Date &day) { return rt::Format(rt::Variant(day), QStringLiteral("\\Date(yyyy,mm,dd)")); }

} // namespace

// The name is passed as typed, untrimmed. Both the save and the find list's filter turn a name
// into its code through here.
std::int32_t FrmSubContractPo::subContractorCode(const QString &name) const
{
    return codeOf(run::CompanyConnection(), kSubContractorByName, {name});
}

// ---- Checks -----------------------------------------------------------------------------------

bool FrmSubContractPo::numberUsed(data::Connection &cn, const QString &number, std::int32_t subContractor) const
{
    // A number is used only within one sub-contractor: two of them may each have an order 15, but
    // neither may have it twice. The `potype` test leaves other kinds of order in POHeader out of
    // the count.
    return cn.scalar(QStringLiteral("select count(*) from POHeader where PONO=? and custcode=? and potype='SPO'"),
                     {number, subContractor})
               .toLong() != 0;
}

// The checks run from the head to the lines and stop at the first that fails, so the user sees one
// message at a time. Nothing is written here.
bool FrmSubContractPo::validate()
{
    if (cmbcustName->Text().isEmpty())
        return entry::refuseEntry(QStringLiteral("Please Select Customer Name From List"), cmbcustName);
    if (!ComboContainsText(*cmbcust))
        return entry::refuseEntry(QStringLiteral("Please Select Customer Name From List"), cmbcust);
    // A number that reads as zero is refused like an empty one, so "0" does not pass.
    if (txtPO->Text().isEmpty() || NumericValue(txtPO->Text()) == 0) {
        MsgBox(QStringLiteral("Can not Record,becouse PO Number Is Blank"), forms::vbOKOnly);
        return false;
    }
    if (rt::Trim(cmbPo->Text()).isEmpty()) {
        MsgBox(QStringLiteral("Can not Record,because PO Number Is Blank"), forms::vbOKOnly);
        return false;
    }
    // Only a new order is checked, since an edited one would find its own stored row. This early
    // check goes by the party code in `run::WorkLookupPartyCode`; the one inside the write goes by
    // the code looked up from the name on screen.
    if (AddMode && numberUsed(run::CompanyConnection(), txtPO->Text(), run::WorkLookupPartyCode))
        return refuseUsedNumber();
    if (refuseNoLines(ColDescription))
        return false;
    return true;
}

// ---- Saving -----------------------------------------------------------------------------------

FrmSubContractPo::Order FrmSubContractPo::readOrder()
{
    data::Connection &cn = run::CompanyConnection();
    // AddCity has to run before the customer's lookup below, which reads PickedCustomerName and
    // PickedCustomerCity and not the combo itself.
    AddCity();
    Order order;
    order.number = rt::Trim(txtPO->Text());
    order.subContractor = subContractorCode(cmbcustName->Text());
    // Name and city are matched together, as two customers may share a name. A city stored as null
    // counts as an empty one, so a customer without a city can still be found.
    order.customer = codeOf(cn,
                            QStringLiteral("select partycode from PartyMaster where partytype='Customer' and "
                                           "ifnull(city,'')=? and PartyName=?"),
                            {PickedCustomerCity, rt::Trim(PickedCustomerName)});
    double total = 0;
    for (int r = fa->FixedRows(); r < fa->Rows(); ++r) {
        // A row without a part number is passed over, so blank rows in the grid, at the foot or
        // between lines, never become order lines.
        const QString part = rt::Trim(fa->TextMatrix(r, ColItem));
        if (part.isEmpty())
            continue;
        Line line;
        // The grid shows part numbers and unit names, while PODetail stores their codes. A unit
        // that is not found gives 0, which writeLines stores as null.
        line.item = codeOf(cn, QStringLiteral("select Productcode from ProductMaster where PartNo=?"), {part});
        line.unit = codeOf(cn, QStringLiteral("select UnitCode from UnitMaster where UnitName=?"),
                           {rt::Trim(fa->TextMatrix(r, ColUnit))});
        line.grade = rt::Trim(fa->TextMatrix(r, ColGrade));
        line.quantity = books::requireAmountText(fa->TextMatrix(r, ColQty), QStringLiteral("Qty Of Line %1").arg(r));
        line.kg = books::requireAmountText(fa->TextMatrix(r, ColKg), QStringLiteral("KG Of Line %1").arg(r));
        line.rate = books::requireAmountText(fa->TextMatrix(r, ColRate), QStringLiteral("Rate Of Line %1").arg(r));
        // The amount is worked out afresh from the three figures; the text standing in ColAmount
        // is not read. A line of 12.5 Kg at rate 40 comes to 500, and 10 pieces with no weight at
        // that rate to 400.
        line.amount = lineAmount(line.quantity, line.kg, line.rate);
        line.process = rt::Trim(fa->TextMatrix(r, ColProcess));
        line.od = NumericValue(fa->TextMatrix(r, ColOD));
        line.id = NumericValue(fa->TextMatrix(r, ColID));
        line.thk = NumericValue(fa->TextMatrix(r, ColTHK));
        line.size = rt::Trim(fa->TextMatrix(r, ColSize));
        line.rawSize = rt::Trim(fa->TextMatrix(r, ColRawSize));
        total += line.amount;
        order.lines.push_back(line);
    }
    // The sum is rounded once, after the last line, with an exact half going to the even digit:
    // 10.125 becomes 10.12 and 10.375 becomes 10.38.
    order.total = money::halfEven(total, 2);
    return order;
}

// Needs `m_saving` to be filled, so it may be called only while saverecord is writing.
entry::Fields FrmSubContractPo::headFields() const
{
    const Order &o = *m_saving;
    // The tax kind and its rate share one column, as in "VAT-12.5". Both prefixes are four
    // characters long, and showrecord relies on that when it cuts the rate out again.
    const QString vat = (Option1->Value() ? QStringLiteral("VAT-") : QStringLiteral("CST-")) +
                        rt::CStr(NumericValue(txtvat->Text()));
    // The words in Amtword are made from the same rounded total as TotalAmt, so the two agree. The
    // "SPO" in `potype` is what the duplicate check, the find list and the print select by.
    entry::Fields fields = {{"CustCode", o.subContractor},
                            {"PONo", rt::Variant(o.number)},
                            {"PoDate", rt::Variant(DTPCust->date().datePart())},
                            {"requentryno", rt::Variant(rt::Trim(cmbPo->Text()))},
                            {"clientcode", o.customer},
                            {"vat", rt::Variant(vat)},
                            {"TotalAmt", o.total},
                            {"Amtword", rt::Variant(AmountInWords(o.total))},
                            {"potype", rt::Variant(QStringLiteral("SPO"))}};
    const entry::Fields terms = termsFields();
    fields.insert(fields.end(), terms.begin(), terms.end());
    return fields;
}

// The screen is read into `m_saving` first; headFields and writeLines then work from that copy and
// not from the controls. The block given to writeRecord writes the head and returns its entry
// number, the key the lines are stored under.
bool FrmSubContractPo::saverecord()
{
    try {
        // Reading comes before the write is opened, so a cell that cannot be read ends the save
        // with nothing stored.
        m_saving = readOrder();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
    // Saved beside other desks' saves: an edit under its order's lock; the number and the
    // duplicate check under the order numbering's lock.
    const bool saved = writeRecord([&](data::Connection &cn) {
        // toolbarDelete takes a lock of the same name, so one order cannot be edited at one desk
        // while it is deleted at another.
        if (!AddMode)
            data::lockFor(cn, QStringLiteral("document:poheader:%1").arg(std::int32_t(rt::Val(txtentryno->Text()))));
        if (AddMode) {
            // The maximum is taken over the whole of POHeader, not just the "SPO" rows, so orders
            // of different kinds do not share an entry number. The deletes by `entryno` alone
            // depend on this.
            m_takenEntry = GetNextNumber(QStringLiteral("select max(entryno) from POHeader"));
            // Checked again inside the write: another desk may have saved the number meanwhile.
            if (numberUsed(cn, m_saving->number, m_saving->subContractor))
                entry::refuse(UsedNumberText, txtPO, forms::vbOKOnly);
        } else {
            m_takenEntry = std::int32_t(rt::Val(txtentryno->Text()));
        }
        entry::writeRow(cn, QStringLiteral("POHeader"), {QStringLiteral("entryno"), m_takenEntry}, headFields(), AddMode);
        return rt::Variant(m_takenEntry);
    });
    // The copy outlives the reset, so the party code is still at hand below, while `m_saving` is
    // emptied whether or not the write succeeded.
    const Order written = *m_saving;
    m_saving.reset();
    if (!saved)
        return false;
    // The shared party code and the entry number box change only after a successful write. A
    // failed add therefore never shows an entry number that was not stored.
    run::WorkLookupPartyCode = written.subContractor;
    txtentryno->setText(QString::number(m_takenEntry));
    return true;
}

// The stored lines are replaced as a whole, so a line taken out of the grid during an edit also
// goes from PODetail.
void FrmSubContractPo::writeLines(data::Connection &cn, const rt::Variant &headKey)
{
    const std::int32_t entry = headKey.toLong();
    const Order &o = *m_saving;
    // This order's own lines only: another desk's order never shares its entry number.
    cn.execute(QStringLiteral("delete from PODetail where entryno=?"), {entry});
    // Serials count the lines kept, not the grid rows: if the second of three rows is blank, the
    // other two are stored as 1 and 2.
    std::int32_t serial = 0;
    for (const Line &l : o.lines) {
        // The quantity is bound twice, the second time as BalQty, so each save sets the balance to
        // the full quantity.
        cn.execute(QStringLiteral("insert into PODetail (entryno,PONO,SRNO,custcode,productcode,gradename,quantity,"
                                  "BalQty,unitcode,Kg,Rate,amount,ProcessName,OD,ID,THK,SizeDescription,RawSize) "
                                  "values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                   {entry, o.number, ++serial, o.subContractor, l.item, l.grade, l.quantity, l.quantity,
                    l.unit > 0 ? rt::Variant(l.unit) : rt::Variant::null(), l.kg, l.rate, l.amount, l.process, l.od,
                    l.id, l.thk, l.size, l.rawSize});
    }
}

// ---- Showing ----------------------------------------------------------------------------------

bool FrmSubContractPo::showrecord(const QString &query, const data::Params &params)
{
    // The terms are shown too: an edit writes the boxes back, and must not lose the stored terms.
    entry::Fields fields = termsShown(entry::As::Trimmed);
    // The customer's order number is only shown through this list; headFields writes `requentryno`
    // itself.
    fields.push_back(entry::Field::shownOnly("RequEntryNo", cmbPo, entry::As::Trimmed));
    data::Connection &cn = run::CompanyConnection();
    return readRecord(query, params, [&](const entry::Record &r) {
        // toolbarDelete later reads this code to lock the order and to look for invoices, so it
        // must follow the order on screen.
        run::WorkLookupPartyCode = std::int32_t(r["CustCode"].toDoubleOr(0));
        cmbcustName->setText(rt::Trim(
            cn.scalar(QStringLiteral("select partyname from PartyMaster where partytype='Sub Contractor' and "
                                     "partycode=?"),
                      {run::WorkLookupPartyCode})
                .toStringOr()));
        // An order stored without a date leaves the date box as it stood.
        if (!r["PoDate"].isNull())
            DTPCust->setValue(rt::Variant(r["PoDate"].toDate()));
        data::Recordset customer(cn,
                                 QStringLiteral("select partyname, city from PartyMaster where partytype='Customer' "
                                                "and partycode=?"),
                                 {r["clientcode"].toDoubleOr(0)});
        // Rebuilds the "name=>city" text the combo uses. A customer without a city shows as
        // "name=>", and a code with no customer leaves the box empty.
        cmbcust->setText(customer.EOF() ? QString()
                                        : rt::Trim(customer.value(0).toStringOr()) + QStringLiteral("=>") +
                                              customer.value(1).toStringOr());
        entry::showRecord(r, fields);
        txtentryno->setText(rt::CStr(r["entryno"].toDoubleOr(0)));
        // The rate after its "VAT-" or "CST-".
        const QString vat = rt::Trim(r["vat"].toStringOr());
        // Any text that does not start with "VAT", an empty one included, selects Option2.
        if (vat.left(3) == QLatin1String("VAT"))
            Option1->setValue(true);
        else
            Option2->setValue(true);
        // Skips the four-character prefix, so "CST-2" shows 2; a shorter text leaves the box
        // empty.
        txtvat->setText(vat.mid(4));
        // The order number in requentryno names no requisition.
        txtrequno->setText(QString());
    });
}

void FrmSubContractPo::readLines(data::Connection &cn, const entry::Record &head)
{
    // The selected columns stand in the order of GridColumn, from ColItem to ColRawSize, so a
    // change to one needs the same change in the other. The left joins keep a line whose product
    // or unit is gone from its master table.
    data::Recordset lines(cn,
                          QStringLiteral("select p.PartNo, p.Description, d.gradename, d.quantity, "
                                         "case when ifnull(d.unitcode,0)<>0 then u.UnitName end, ifnull(d.Kg,0), "
                                         "ifnull(d.Rate,0), d.ProcessName, d.amount, d.OD, d.ID, d.THK, "
                                         "d.SizeDescription, d.RawSize from PODetail d "
                                         "left join ProductMaster p on p.ProductCode=d.productcode "
                                         "left join UnitMaster u on u.UnitCode=d.unitcode "
                                         "where d.entryno=? and d.custcode=? order by d.rowid"),
                          {head["entryno"], head["CustCode"]});
    fillLines(lines, GridColumns);
    calTotal();
}

// ---- The find list ----------------------------------------------------------------------------

void FrmSubContractPo::fillGrid()
{
    try {
        // The join to PODetail leaves out an order without lines, and `distinct` brings an order
        // with several lines back to one row. A sub-contractor gone from PartyMaster still leaves
        // the order in the list, without a name.
        QString sql = QStringLiteral(
            "select distinct h.PONo, h.PoDate, p.partyname, h.entryno from POHeader h "
            "join PODetail d on d.pono=h.pono and d.entryno=h.entryno "
            "left join PartyMaster p on p.partycode=h.custcode and p.partytype='Sub Contractor' "
            "where h.potype='SPO' and h.PoDate>=? and h.PoDate<=?");
        // The two dates fill the first two placeholders. The filters add their conditions and
        // values after them, so the order of both must stay in step, and the sort clause can only
        // come last.
        data::Params params{run::YearStartDate, run::YearEndDate};
        addFindFilters(sql, params, QStringLiteral("h.custcode"), QStringLiteral("h.pono"),
                       [this](const QString &name) { return subContractorCode(name); });
        sql += QStringLiteral(" order by h.entryno");
        data::Recordset rs(run::CompanyConnection(), sql, params);
        fillFindList(rs, 4, 7, 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- Delete -----------------------------------------------------------------------------------

void FrmSubContractPo::toolbarDelete()
{
    // The three values are read before deleteEntry is called and copied into the block, so it
    // works on the order that was on screen at the press.
    const double entry = rt::Val(txtentryno->Text());
    const QString number = txtPO->Text();
    const std::int32_t subContractor = run::WorkLookupPartyCode;
    deleteEntry(
        [entry, number, subContractor](data::Connection &cn) -> std::optional<QString> {
            // A returned text refuses the delete and gives the reason; `nullopt` at the end means
            // the rows were deleted.
            if (run::CurrentRoleId == 1)
                return entry::noDeleteRightsText();
            data::lockFor(cn, QStringLiteral("document:poheader:%1").arg(std::int32_t(entry)));
            // The invoices quoting it take this lock before they read the order.
            data::lockFor(cn, CustomerOrderLock(subContractor, number));
            // A labour-charge invoice of this sub-contractor quotes the work order.
            if (cn.scalar(QStringLiteral("select count(*) from InvHead where PONo=? and partycode=? and "
                                         "entrytype='Invoice' and invtype='LI'"),
                          {number, subContractor})
                    .toLong() != 0)
                return QStringLiteral("You Have Related Record To This Entry In Other Table. First Delete Those Record.");
            // Lines go before their head, both by entry number alone, inside the block that took
            // the locks and looked for invoices.
            cn.execute(QStringLiteral("delete from PODetail where entryno=?"), {entry});
            cn.execute(QStringLiteral("delete from POHeader where entryno=?"), {entry});
            return std::nullopt;
        },
        QString());
}

// ---- Print ------------------------------------------------------------------------------------

void FrmSubContractPo::printPO()
{
    // The report selects the stored order by year, number, type and entry number together, so an
    // order dated outside the current year prints no lines.
    if (txtPO->Text().isEmpty()) {
        MsgBox(QStringLiteral("Select PO Number"), forms::vbOKOnly);
        return;
    }
    // The entry number keeps two sub-contractors' orders of one number apart; a quote in the
    // number is written twice, as the formula's texts take it. The issuing firm heads the page,
    // since the order's clientcode names its customer.
    entry::printReport(
        QStringLiteral("RepoSuppPO.rpt"), QStringLiteral("Purchase Order"),
        QStringLiteral("{poheader.podate}>=") + formulaDay(run::YearStartDate) + QStringLiteral(" and {poheader.podate}<=") +
            formulaDay(run::YearEndDate) + QStringLiteral(" and {poheader.pono}='") + entry::formulaText(txtPO->Text()) +
            QStringLiteral("' and {POHeader.potype} = 'SPO' and {POHeader.entryno}=") + rt::CStr(rt::Val(txtentryno->Text())),
        {{1, QStringLiteral("PONoYearWise='PI/ ") + txtPO->Text() + QStringLiteral(" / ") + run::YearCode + QStringLiteral(" '")},
         {2, QStringLiteral("CompanyCode=") + QString::number(run::CompanyCode)}});
}
