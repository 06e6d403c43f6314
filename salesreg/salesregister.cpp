/*
 * Turns the choices made on the sales register screen into print jobs, and computes the ledger
 * split and the monthly totals from the database. For prints, nothing is queried here: each view
 * assembles a selection text from shared condition pieces and pairs it with formulas, a template
 * and a title. The split and the month totals run SQL on the connection passed in. No state is
 * kept between calls, so each result depends on its arguments and the data.
 */
#include "salesreg/salesregister.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

namespace salesreg {

using registers::MonthRow;
using registers::Print;
using registers::quoted;

// Entry n pairs with code n in the next array, so both must change together; index 3, for example,
// ties "Sales Rejection" to "Salesrejection".
const char *const InvoiceTypeEntries[9] = {"All",         "Excise",     "Labour Charges",        "Sales Rejection",
                                           "Purchase Rejection", "Credit Note", "Debit Note",
                                           "Supplementory Invoice", "Performa Invoice"};
const char *const InvoiceTypeCodes[9] = {"All", "EI", "LI", "Salesrejection", "Purchaserejection", "CN", "DN", "SI", "PI"};

namespace {

// The backslash keeps the D literal instead of a day field, so 5 April 2023 becomes
// Date(2023,04,05), a date literal in the report's formula language.
QString formulaDate(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("\\Date(yyyy,mm,dd)")); }
QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// Builds a selection step by step: each method appends its condition and returns the object, so
// the order of the chained calls is the order in the text. It holds a reference to the Choice,
// which must outlive it.
struct Conditions {
    const Choice &c;
    QStringList list;
    Conditions &period()
    {
        list << QStringLiteral("{InvHead.chlndt}>=") + formulaDate(c.from)
             << QStringLiteral("{InvHead.chlndt}<=") + formulaDate(c.to);
        return *this;
    }
    Conditions &company()
    {
        list << QStringLiteral("{InvHead.clientcode}=") + QString::number(c.company);
        return *this;
    }
    Conditions &type(const QString &code)
    {
        list << QStringLiteral("{InvHead.invtype}=") + quoted(code.trimmed());
        return *this;
    }
    Conditions &invoices()
    {
        list << QStringLiteral("{INVHEAD.entrytype}='Invoice'");
        return *this;
    }
    Conditions &party(std::int32_t code)
    {
        list << QStringLiteral("{InvHead.partycode}=") + QString::number(code);
        return *this;
    }
    Conditions &item(std::int32_t code)
    {
        list << QStringLiteral("{InvDtl.productcode}=") + QString::number(code);
        return *this;
    }
    QString text() const { return list.join(QStringLiteral(" and ")); }
};

// Period and company, then the kind: every bill of the family for "All", else the type code.
QString commonSelection(const Choice &c)
{
    Conditions k{c, {}};
    k.period().company();
    if (c.typeCode == QLatin1String("All"))
        k.invoices();
    QString s = k.text();
    if (c.typeCode != QLatin1String("All"))
        s += QStringLiteral(" And {InvHead.invtype}=") + quoted(c.typeCode.trimmed());
    return s;
}

// The kind condition of the views that go by the list's text; the entries other than the three
// named ones take their own type code, so no print runs under another's selection.
void kindByText(Conditions &k, const Choice &c, bool familyForAll)
{
    // The shown text is tested before the type code because it may match no entry. "Supplementory
    // Invoice" with code SI gives type SI, while an unknown text with code "All" falls back to the
    // whole invoice family.
    if (c.listText == QLatin1String("Excise"))
        k.type(QStringLiteral("EI"));
    else if (c.listText == QLatin1String("Labour Charges"))
        k.type(QStringLiteral("LI"));
    else if (c.listText == QLatin1String("All")) {
        // When familyForAll is false, "All" adds no condition, so heads of other entry types pass
        // as well.
        if (familyForAll)
            k.invoices();
    } else if (c.typeCode == QLatin1String("All")) {
        k.invoices();
    } else
        k.type(c.typeCode);
}

} // namespace

std::vector<Print> salesRegisterPrints(const Choice &c)
{
    // The heading gives period and list text, for example "01/04/2023 To 31/03/2024 Excise".
    const auto f0 = std::make_pair(0, QStringLiteral("x=") + quoted(dmy(c.from) + QStringLiteral(" To ") + dmy(c.to) +
                                                                    QLatin1Char(' ') + c.listText));
    const auto f1 = std::make_pair(1, QStringLiteral("partyname=") + quoted(c.box) + QLatin1Char(' '));
    const QString productTitle = QStringLiteral("Sales Register (Product Wise)");
    const QString detailTemplate = QStringLiteral("rptSalesRegisterDateWaiseDetail.rpt");
    std::vector<Print> out;
    switch (c.view) {
    case View::Datewise:
        out.push_back({commonSelection(c), {f0},
                       c.detail ? detailTemplate : QStringLiteral("rptSalesRegisterDateWaise1.rpt"),
                       QStringLiteral("Sales Register(Date Wise)"), true});
        break;
    case View::Customerwise: {
        Conditions k{c, {}};
        // Both branches yield the same set of conditions; only the place of the company condition
        // differs, which does not change what an "and" chain selects.
        if (c.listText == QLatin1String("Excise") || c.listText == QLatin1String("Labour Charges")) {
            k.period();
            kindByText(k, c, true);
            k.company();
        } else {
            k.period().company();
            kindByText(k, c, true);
        }
        k.party(c.selectedCode);
        // This view gives two prints for the customer: the item summary first, then the register
        // itself.
        out.push_back({k.text(), {f0}, QStringLiteral("rptpurchaseRegisteritemsummery.rpt"), productTitle});
        out.push_back({commonSelection(c) + QStringLiteral(" and {InvHead.partycode}=") + QString::number(c.selectedCode) +
                           QStringLiteral(" and {InvHead.clientcode}=") + QString::number(c.company),
                       {f0, f1},
                       c.detail ? QStringLiteral("rptSalesRegisterCustWaisedetails.rpt")
                                : QStringLiteral("rptSalesRegisterCustWaise.rpt"),
                       QStringLiteral("Sales Register (Customer Wise)")});
        break;
    }
    case View::SalesAccount:
        // A blank box means every ledger, with a template of its own; otherwise the code from the
        // lookup narrows the print to one ledger.
        if (!c.box.trimmed().isEmpty())
            out.push_back({commonSelection(c) + QStringLiteral(" and {account.ledgercode}=") +
                               QString::number(c.selectedCode) + QStringLiteral(" and {InvHead.clientcode}=") +
                               QString::number(c.company),
                           {f0, f1},
                           c.detail ? QStringLiteral("rptSalesRegisteredetailsledger.rpt")
                                    : QStringLiteral("rptSalesRegisterCustledger.rpt"),
                           QStringLiteral("Sales Register (Ledger Wise)")});
        else
            out.push_back({commonSelection(c) + QStringLiteral(" and {InvHead.clientcode}=") + QString::number(c.company),
                           {f0}, QStringLiteral("rptallledgersaleswise.rpt"), QStringLiteral("Sales Register (Ledger Wise)")});
        break;
    case View::AllTax:
        // The selection is empty, so period and type reach this print only through the heading
        // formula.
        out.push_back({QString(), {f0}, QStringLiteral("rptallledgerwise.rpt"), productTitle, false, true});
        break;
    case View::AllSummary: {
        Conditions k{c, {}};
        // Here "All" sets no kind condition, unlike commonSelection, which then keeps to the entry
        // type 'Invoice'.
        if (c.listText == QLatin1String("All"))
            k.period().company();
        else
            k.period().type(c.typeCode).company();
        out.push_back({k.text(), {f0}, QStringLiteral("rptSalesRegisterDateWaiseDetailsumm.rpt"), productTitle});
        break;
    }
    case View::Productwise: {
        Conditions k{c, {}};
        // The chosen item decides three things: the item condition, the template, and whether
        // "All" is limited to invoices, which happens only when no item is given.
        const bool item = !c.box.trimmed().isEmpty();
        if (item)
            k.item(c.selectedCode);
        k.period();
        if (c.listText == QLatin1String("Excise") || c.listText == QLatin1String("Labour Charges")) {
            kindByText(k, c, !item);
            k.company();
        } else {
            k.company();
            kindByText(k, c, !item);
        }
        out.push_back({k.text(), {f0}, item ? detailTemplate : QStringLiteral("rptpurchaseRegisteritemsummery.rpt"),
                       productTitle});
        break;
    }
    case View::CustProduct: {
        Conditions k{c, {}};
        // Fixed to type EI, whatever the type list shows.
        k.item(c.selectedCode).party(c.workPartyCode).period().type(QStringLiteral("EI")).company();
        out.push_back({k.text(), {f0}, detailTemplate, QStringLiteral("Sales Register (Custmer Product Wise)")});
        break;
    }
    case View::AreaWise: {
        Conditions k{c, {}};
        // No city chosen: every city.
        if (!c.box.trimmed().isEmpty())
            k.list << QStringLiteral("{partymaster.City}=") + quoted(c.box.trimmed());
        k.period().type(QStringLiteral("EI")).company();
        out.push_back({k.text(), {f0}, detailTemplate, productTitle});
        break;
    }
    }
    // Stands after the switch, so it follows the prints of any view when the type code is the
    // sales rejection one; a date-wise preview then yields two prints.
    if (c.typeCode == QLatin1String("Salesrejection")) {
        Conditions k{c, {}};
        k.period().type(QStringLiteral("Salesrejection")).company();
        out.push_back({k.text(), {}, detailTemplate, QStringLiteral("Sales Register(Date Wise)"), true});
    }
    return out;
}

int fillLedgerSplitRows(data::Connection &connection, const QString &typeCode, std::int32_t company,
                        const rt::Date &from, const rt::Date &to)
{
    const bool all = typeCode == QLatin1String("All");
    // The end is the day after the last date, exclusive, so a bill stamped during that day still
    // counts: up to 31 March means before 1 April.
    const QString filter =
        QStringLiteral("h.chlndt >= ?1 and h.chlndt < date(?2, '+1 day') and h.clientcode = ?3 and ") +
        (all ? QStringLiteral("h.entrytype = 'Invoice'") : QStringLiteral("h.invtype = ?4"));
    data::Params params{rt::Variant(from), rt::Variant(to), company};
    // The fourth parameter is bound only when the filter mentions ?4, keeping the values in step
    // with the placeholders.
    if (!all)
        params.push_back(typeCode);
    return registers::writeLedgerSplit(connection, filter, params, QStringLiteral("'EI', 'LI'"), QStringLiteral("CR"),
                            all ? QStringLiteral("d, c, k, r") : QStringLiteral("c, k, r"));
}

// Groups by the yyyy-mm prefix of the date; a month without invoices returns no row.
const char *const SalesMonthsSql =
    "select substr(chlndt, 1, 7) as m, sum(netamt) as total from InvHead "
    "where clientcode = ?1 and entrytype = 'Invoice' and (?2 = 'All' or invtype = ?2) "
    "and chlndt >= ?3 and chlndt < ?4 group by m";

std::vector<MonthRow> salesMonths(data::Connection &connection, std::int32_t company, const QString &typeCode,
                                  const rt::Date &yearStart)
{
    std::vector<MonthRow> rows(12);
    // All twelve months are laid out before the query, so months without sales keep their place. A
    // start of 1 April 2023 gives April 2023 to March 2024, with 1 April 2024 as the exclusive
    // end.
    for (int n = 0; n < 12; ++n)
        rows[n].month = rt::DateAdd(QStringLiteral("m"), n, rt::Date::fromYmd(yearStart.year(), yearStart.month(), 1));
    const rt::Date end = rt::DateAdd(QStringLiteral("m"), 12, rows[0].month);
    data::Recordset rs(connection, QString::fromLatin1(SalesMonthsSql),
                       {company, typeCode, rt::Variant(rows[0].month), rt::Variant(end)}, data::CursorType::ForwardOnly);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString m = rt::CStr(rs.value(0));
        // Matches on year and month, not on position, since the query may skip months and sets no
        // order.
        for (MonthRow &r : rows)
            if (r.month.toIso().left(7) == m)
                r.credit = rs.value(1).toDoubleOr(0);
    }
    // Needs the rows in calendar order: credits of 100, 0 and 50 give closings of 100, 100 and
    // 150.
    double running = 0;
    for (MonthRow &r : rows) {
        running += r.credit;
        r.closing = running;
    }
    return rows;
}

} // namespace salesreg
