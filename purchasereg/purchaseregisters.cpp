/*
 * Turns the choices made on the register screens into report prints, and reads the purchase
 * figures that need SQL. Each print function joins conditions into a selection text, starting with
 * the period and company, then adds what the view asks for and picks a template and title. The
 * prints are only described here; running them is left to the caller. The ledger split and the
 * monthly totals work on the connection they are given and share nothing with the print functions
 * except the file.
 */
#include "purchasereg/purchaseregisters.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"

namespace purchasereg {

namespace {

// Writes a date as the report's selection language reads it: 5 April 2024 becomes
// Date(2024,04,05). The backslash keeps the D as a letter, since Format would otherwise take it
// for the day.
QString formulaDate(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("\\Date(yyyy,mm,dd)")); }
QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }
QString num(std::int32_t n) { return QString::number(n); }

// Gives, for example, x='01/04/2024 To 30/04/2024'. The tail goes inside the closing quote and so
// becomes part of the printed text.
QString periodFormula(const rt::Date &from, const rt::Date &to, const QString &tail = QString())
{
    return QStringLiteral("x='") + dmy(from) + QStringLiteral(" To ") + dmy(to) + tail + QLatin1Char('\'');
}

Print print(const QString &selection, const QString &x, const char *templateName, const char *title)
{
    // The formula text already names x and carries its quotes, so callers pass the whole
    // assignment and not just a value. ledgerSplit keeps its default; the one view that needs it
    // sets it afterwards.
    Print p;
    p.selection = selection;
    p.formulas = {{0, x}};
    p.templateName = QString::fromLatin1(templateName);
    p.windowTitle = QString::fromLatin1(title);
    return p;
}

} // namespace

Print orderRegisterPrint(const OrderChoice &c)
{
    // Both ends of the period are included. The potype condition matters because POHeader also
    // holds orders of other kinds, such as those to sub-contractors.
    QString selection = QStringLiteral("{poheader.podate}>=") + formulaDate(c.from) +
                        QStringLiteral(" and {poheader.podate}<=") + formulaDate(c.to) +
                        QStringLiteral(" and {poheader.potype}='IPO'and {poheader.clientcode}=") + num(c.company);
    const QString x = QStringLiteral("x='") + c.heading + QStringLiteral(" From : ") + dmy(c.from) +
                      QStringLiteral(" To ") + dmy(c.to) + QLatin1Char('\'');
    // Without the supplier view c.supplier is ignored, even if a party was picked earlier.
    if (!c.supplierWise)
        return print(selection, x, "RepoPORegdatewise.rpt", "Purchase Order Register");
    selection += QStringLiteral(" and {POHeader.custcode}=") + num(c.supplier);
    return print(selection, x, "RepoPORegPartywise.rpt", "PO Register(Customer Wise)");
}

Print inwardRegisterPrint(const InwardChoice &c)
{
    // These three conditions are always present, so every later part can simply begin with "and".
    QString s = QStringLiteral(" {GinHead.Gindate}>=") + formulaDate(c.from) +
                QStringLiteral(" and {GinHead.Gindate}<=") + formulaDate(c.to) +
                QStringLiteral(" and {GinHead.clientcode}=") + num(c.company);
    // Any text other than these two, "All" included, sets no condition on the kind of note.
    if (c.type == QLatin1String("Supplier"))
        s += QStringLiteral(" and {GinHead.EntryType}='AgPO'");
    else if (c.type == QLatin1String("SubContractor"))
        s += QStringLiteral(" and {GinHead.EntryType}='Inward'");
    else
        s += QStringLiteral(" ");
    // The register carries the pending condition on the type part, its twin on the view part.
    if (c.pending && !c.pendingRegister)
        s += QStringLiteral(" and {gindetl.PURCHASEBAL}>0");
    // At most one of the two pending conditions is added. With pending set, the register has its
    // condition by now and viewPending is false; for the twin viewPending is true and the view
    // adds it below.
    const bool viewPending = c.pending && c.pendingRegister;
    switch (c.view) {
    case InwardView::Datewise:
        if (viewPending)
            s += QStringLiteral(" And   {GinDetl.PURCHASEBAL}>0");
        break;
    case InwardView::Party:
        // A code of 0 is not read as "all": the selection then asks for supcode 0.
        s += QStringLiteral(" And  {ginhead.supcode}=") + num(c.party);
        if (viewPending)
            s += QStringLiteral(" and {GinDetl.PURCHASEBAL}>0");
        break;
    case InwardView::Item:
        s += QStringLiteral(" and {gindetl.materialcode}=") + num(c.item) +
             (viewPending ? QStringLiteral(" and {GinDetl.PURCHASEBAL}>0 ") : QStringLiteral("  "));
        break;
    case InwardView::PartyItem:
        // The twin's screen offers no button for this view, so viewPending is not consulted here.
        s += QStringLiteral(" and {gindetl.materialcode}=") + num(c.item) + QStringLiteral(" and {ginhead.supcode}=") +
             num(c.party);
        break;
    }
    return print(s, periodFormula(c.from, c.to),
                 c.pendingRegister ? "rptginVspurchaseReport.rpt" : "RepoGinRegDateWise.rpt",
                 "Challan Register(Date Wise)");
}

PurchasePrints purchaseRegisterPrints(const PurchaseChoice &c)
{
    const bool all = c.type == QLatin1String("All");
    // Empty for "All"; otherwise the type is quoted as a text literal. It is kept apart from base
    // because the tax view builds its own selection and still needs it.
    const QString typePart = all ? QString() : QStringLiteral(" and {invHead.purchasetype}=") + registers::quoted(c.type);
    const QString base = QStringLiteral("{invHead.chlndt}>=") + formulaDate(c.from) +
                         QStringLiteral(" and {invHead.chlndt}<=") + formulaDate(c.to) +
                         QStringLiteral(" and {invHead.clientcode}=") + num(c.company) + typePart + QLatin1Char(' ');
    const QString x = periodFormula(c.from, c.to);
    const char *const detail = "rptpurchaseRegisterDateWaiseDetail.rpt";
    const char *const itemTitle = "Raw Matrial Purchase Register(Item Wise)";
    PurchasePrints out;
    switch (c.view) {
    case PurchaseView::Datewise:
        // The type is printed behind the period after ten blanks, so the heading shows which
        // purchases were chosen. c.detail changes only the template; the selection is the same.
        out.prints.push_back(print(base, periodFormula(c.from, c.to, QString(10, QLatin1Char(' ')) + c.type) + QLatin1Char(' '),
                                   c.detail ? detail : "rptpurchaseRegisterDateWaisesummry.rpt",
                                   "Raw Matrial Purchase Register(Date Wise)"));
        break;
    case PurchaseView::Supplierwise:
        // This view makes no sense without a supplier, so prints stays empty and the flag tells
        // the caller to ask for one.
        if (c.boxEmpty) {
            out.askSupplier = true;
            break;
        }
        // This view yields two prints: the supplier's bills, in detail or summary, and then an
        // item summary limited to entries of type Purchase. The second comes whatever c.detail
        // says.
        out.prints.push_back(print(base + QStringLiteral(" and {InvHead.partycode}=") + num(c.picked), x,
                                   c.detail ? "RepoRawMaterialPoRegSupplierWise.rpt"
                                            : "rptpurchaseRegisterDateWaisesummry.rpt",
                                   "Raw Matrial Purchase Register(Supplier Wise)"));
        out.prints.push_back(print(base + QStringLiteral(" and {INVHEAD.entrytype}='Purchase' and {InvHead.partycode}=") +
                                       num(c.picked),
                                   x, "rptpurchaseRegisteritemsummery.rpt", itemTitle));
        break;
    case PurchaseView::PurchaseAccount:
        if (c.boxEmpty) {
            out.askSupplier = true;
            break;
        }
        // Here picked is a ledger code, not a party; its meaning follows the view.
        out.prints.push_back(print(base + QStringLiteral(" and {account.LEDGERCODE}=") + num(c.picked), x,
                                   c.detail ? "RepoRawMaterialPoRegSupplierWiseledger.rpt"
                                            : "rptpurchaseRegisterDateWaisesummryledger.rpt",
                                   "Raw Matrial Purchase Register(Supplier Wise)"));
        break;
    case PurchaseView::Itemwise:
        // An empty box is a valid choice here: it gives the summary over the items. A picked item
        // gives the detail template, regardless of c.detail.
        if (c.boxEmpty)
            out.prints.push_back(print(base + QStringLiteral(" and {INVHEAD.entrytype}='Purchase'"), x,
                                       "rptpurchaseRegisteritemsummery.rpt", itemTitle));
        else
            out.prints.push_back(print(base + QStringLiteral(" and {Invdtl.productcode}=") + num(c.picked), x, detail,
                                       itemTitle));
        break;
    case PurchaseView::SuppItem:
        // Two codes are needed, so this view reads item and supplier and leaves picked and
        // boxEmpty alone.
        out.prints.push_back(print(base + QStringLiteral(" and {Invdtl.productcode}=") + num(c.item) +
                                       QStringLiteral("and {invhead.partycode}=") + num(c.supplier),
                                   x, detail, itemTitle));
        break;
    case PurchaseView::TaxWise:
        if (c.boxEmpty) {
            // The selection is empty because this report prints the rows of tmpcommen. The period
            // and company are applied when fillPurchaseLedgerSplit writes them, so the table must
            // be filled before the print runs.
            Print p = print(QString(), x, "rptallledgerwise.rpt", "Sales Register (Product Wise)");
            p.ledgerSplit = true;
            out.prints.push_back(p);
        } else {
            // Kept to the company and the purchase type, as every other view.
            out.prints.push_back(print(QStringLiteral("{invHead.taxcode}=") + num(c.picked) +
                                           QStringLiteral(" and {InvHead.chlndt}>=") + formulaDate(c.from) +
                                           QStringLiteral(" and {InvHead.chlndt}<=") + formulaDate(c.to) +
                                           QStringLiteral(" and {invHead.clientcode}=") + num(c.company) + typePart,
                                       x, detail, "Purchase Register (Tax Wise)"));
        }
        break;
    case PurchaseView::AllPartySummary:
        out.prints.push_back(print(base, x, "rptpurchaseRegisterDateWaiseDetailsumm.rpt",
                                   "Raw Matrial Purchase Register(Date Wise)"));
        break;
    }
    return out;
}

int fillPurchaseLedgerSplit(data::Connection &connection, std::int32_t company, const rt::Date &from,
                            const rt::Date &to)
{
    // The values bind by position: ?1 from, ?2 to, ?3 company. The upper end is the day after to,
    // exclusive, so a bill of the last day counts even if its stored date carries a time: to 30
    // April means before 1 May.
    return registers::writeLedgerSplit(
        connection,
        QStringLiteral("h.invtype = 'SupPurchase' and h.clientcode = ?3 and h.chlndt >= ?1 and h.chlndt < date(?2, '+1 day')"),
        {rt::Variant(from), rt::Variant(to), company}, QStringLiteral("'SupPurchase'"), QStringLiteral("DR"),
        QStringLiteral("c, e, k, r"));
}

// The first seven characters of the stored date are its year and month, such as 2024-04, and form
// the group. A null entrytype is compared as an empty text.
const char *const PurchaseMonthsSql =
    "select substr(chlndt, 1, 7) as m, sum(netamt) as total from InvHead "
    "where clientcode = ?1 and ifnull(entrytype, '') = ?2 and chlndt >= ?3 and chlndt < ?4 group by m";

std::vector<registers::MonthRow> purchaseMonths(data::Connection &connection, std::int32_t company,
                                               const QString &entryType, const rt::Date &yearStart)
{
    // All twelve rows exist from the start, so a month without entries is still returned.
    std::vector<registers::MonthRow> rows(12);
    // Any day in yearStart is moved to the first of its month, so the months line up with the SQL
    // groups.
    const rt::Date first = rt::Date::fromYmd(yearStart.year(), yearStart.month(), 1);
    for (int n = 0; n < 12; ++n)
        rows[n].month = rt::DateAdd(QStringLiteral("m"), n, first);
    // The end is exclusive: a year from 1 April 2024 runs up to but not including 1 April 2025.
    const rt::Date end = rt::DateAdd(QStringLiteral("m"), 12, first);
    data::Recordset rs(connection, QString::fromLatin1(PurchaseMonthsSql),
                       {company, entryType, rt::Variant(first), rt::Variant(end)}, data::CursorType::ForwardOnly);
    for (; !rs.EOF(); rs.MoveNext()) {
        const QString m = rt::CStr(rs.value(0));
        // Rows are matched by their year and month text, not by position, because the query skips
        // months without entries and promises no order.
        for (registers::MonthRow &r : rows)
            if (r.month.toIso().left(7) == m)
                r.debit = rs.value(1).toDoubleOr(0);
    }
    // A second pass is needed because the totals must add up in calendar order, after every debit
    // is in place: debits of 100, 0 and 50 give closings of 100, 100 and 150.
    double running = 0;
    for (registers::MonthRow &r : rows) {
        running += r.debit;
        r.closing = running;
    }
    return rows;
}

} // namespace purchasereg
