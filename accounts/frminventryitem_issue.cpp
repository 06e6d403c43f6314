// The purchase versus issue statement of the stock statement ("Purchase vs Issue"), in
// tmpcommenITEMDTL: for an item, what production makes of it ("SINGLE" entries) against what it
// gives out (its consumption in production lines, its issue slips and its "WIP" production); for
// an employee, the issue slip lines issued to that employee, of the item or of every item.

#include "accounts/frminventryitem.h"
#include "accounts/frminventryitem_texts.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/stockkinds.h"
#include "platform/data/recordset.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "state/runstate.h"

namespace {

using stocktext::boxed;

// The lines of an issue slip carry its entry number; their own chlnno is not the slip's.
const char *const IssueSlipLines = "select h.chlndt, h.chlnno, d.size1, d.Quantity, h.invtype, h.ENTRYNO, d.productcode, "
                                   "p.PartNo, p.Description from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO left "
                                   "join ProductMaster p on p.rowid=(select min(x.rowid) from ProductMaster x where "
                                   "x.productcode=d.productcode) where h.invtype='IS' collate nocase and h.chlndt>=?1 "
                                   "and h.chlndt<=?2 and %1 order by h.chlndt, h.ENTRYNO, d.rowid";

// A null or empty field becomes an empty string, so the texts joined below need no null test of
// their own.
QString text(const rt::Variant &v) { return v.isNull() || v.isEmpty() ? QString() : rt::CStr(v); }

} // namespace

// Three steps follow each other: gather rows into the emptied work table, list them in the grid
// and sum them into the value frame, then offer the print. Gathering runs in one of two ways, by
// item when the employee box is empty and by employee otherwise. The work table is emptied again
// at the end, so whatever reads its rows has to run before that.
void frminventryitem::issuetoproduction()
{
    // Calling the method by name does nothing unless this option is already selected, so a
    // launcher must select it first.
    if (!optissutoproduction->Value())
        return;
    data::Connection &db = run::CompanyConnection();
    db.execute(QStringLiteral("delete from tmpcommenITEMDTL"));
    // These totals are members that the loops only add to; without the reset a second run would
    // count on top of the first.
    IssuedTotal = ReceivedTotal = 0;
    // The period comes from the run state, and both ends are included by the >= and <= of the
    // queries.
    const rt::Date from = run::PeriodFromDate.datePart(), to = run::PeriodToDate.datePart();
    const QString employee = txtProductmaster->Text();
    // The queries filter on this code, while the text in txtdata only tells whether an item is
    // named. The two must be set together, or the rows would belong to another item than the one
    // shown.
    const std::int32_t item = run::WorkItemCode;
    double running = 0;   // the issued quantity so far of consumption and "WIP" production

    // Writes one row of the statement. Received and issued go to separate columns, and a side that
    // doesn't apply is passed as null.
    const auto write = [&](const rt::Variant &date, const QString &a1, const QString &a4, const rt::Variant &received,
                           const rt::Variant &issued, const rt::Variant &balance, const rt::Variant &type,
                           const rt::Variant &entry) {
        db.execute(QStringLiteral("insert into tmpcommenITEMDTL (srno, Date1, a1, a4, a101, a111, a121, Type, EntryNo) "
                                  "values (?,?,?,?,?,?,?,?,?)"),
                   {RowSerial, rt::CDate(date).datePart(), a1, a4, received, issued, balance, type, entry});
        // The serial carries on from the member's value on entry, so rows keep the order in which
        // they were written, source by source and not by date.
        RowSerial += 1;
    };
    const auto numbered = [](const char *label, const rt::Variant &v) {
        return QString::fromLatin1(label) + stock::kindText("/{n1}", QString(), &v, 1);
    };
    const rt::Variant none = rt::Variant::null();

    // With both boxes empty no row is gathered, and the statement is still listed, with zero
    // quantities.
    if (employee.isEmpty()) {
        // The item alone: gathered whenever an item is named.
        if (!txtdata->Text().isEmpty()) {
            // Consumption is found through the production lines that name the item as their
            // material; the date, number and type come from the entry's header.
            for (data::Recordset rs(db, QStringLiteral("select h.EntryDate, h.EntryNO, coalesce(d.productqty,0), h.type "
                                                       "from wipHeader h join wipDetail d on d.entryno=h.EntryNO where "
                                                       "d.MaterialProdCode=?1 and h.EntryDate>=?2 and h.EntryDate<=?3 "
                                                       "order by h.EntryNO, d.rowid"),
                                    {item, from, to});
                 !rs.EOF(); rs.MoveNext()) {
                const double qty = rs.value(2).toDoubleOr(0);
                IssuedTotal += qty;
                running += qty;
                // The balance is the negated running issue: consumptions of 5 and then 2 show -5
                // and -7.
                write(rs.value(0), numbered("CONSUM", rs.value(1)), QStringLiteral("WIP"), none, qty, -running,
                      rs.value(3), rs.value(1));
            }
            // The shared query uses ?1 and ?2 for the period, so the item is ?3 here. It joins a
            // single product row per code, the one with the lowest rowid, so a code listed twice
            // in ProductMaster doesn't double the slip's quantity.
            for (data::Recordset rs(db, QString::fromLatin1(IssueSlipLines).arg(QStringLiteral("d.productcode=?3")),
                                    {from, to, item});
                 !rs.EOF(); rs.MoveNext()) {
                const double qty = rs.value(3).toDoubleOr(0);
                IssuedTotal += qty;
                // Slip lines count in the issued total but don't move the running figure, so their
                // balance is left null.
                write(rs.value(0), numbered("IssueSlip", rs.value(1)), text(rs.value(2)), none, qty, none, rs.value(4),
                      rs.value(5));
            }
            // The type picks the side: "SINGLE" entries of the item are received, "WIP" entries
            // are issued and also lower the balance.
            for (const char *type : {"SINGLE", "WIP"}) {
                const bool single = QLatin1String(type) == QLatin1String("SINGLE");
                for (data::Recordset rs(db, QStringLiteral("select EntryDate, EntryNO, coalesce(productqty,0), type from "
                                                           "wipHeader where productcode=?1 and type=?2 collate nocase "
                                                           "and EntryDate>=?3 and EntryDate<=?4 order by EntryNO, rowid"),
                                        {item, QString::fromLatin1(type), from, to});
                     !rs.EOF(); rs.MoveNext()) {
                    const double qty = rs.value(2).toDoubleOr(0);
                    if (single) {
                        ReceivedTotal += qty;
                    } else {
                        IssuedTotal += qty;
                        running += qty;
                    }
                    write(rs.value(0), numbered(type, rs.value(1)), QStringLiteral("WIP"),
                          single ? rt::Variant(qty) : none, single ? none : rt::Variant(qty), -running, rs.value(3),
                          rs.value(1));
                }
            }
        }
    } else {
        // This flag picks both the condition and the parameter list, which must match: ?4 exists
        // only when an item is named.
        const bool withItem = !txtdata->Text().isEmpty();
        const QString crlf = QStringLiteral("\r\n");
        for (data::Recordset rs(db, QString::fromLatin1(IssueSlipLines)
                                        .arg(withItem ? QStringLiteral("d.size1=?3 and d.productcode=?4")
                                                      : QStringLiteral("d.size1=?3")),
                                withItem ? data::Params{from, to, employee, item} : data::Params{from, to, employee});
             !rs.EOF(); rs.MoveNext()) {
            const double qty = rs.value(3).toDoubleOr(0);
            IssuedTotal += qty;
            QString a1 = numbered("IssueSlip", rs.value(1)), a4 = text(rs.value(2));
            // Without a named item the lines can be of different products, so each row has to say
            // which. For part P1 described as Bolt, a1 gains a second line "P1/Bolt", and a4
            // becomes "P1" with "P1/Bolt" below it. A product without a master row leaves both
            // parts empty, but its line is kept.
            if (!withItem) {
                const QString part = rt::Trim(text(rs.value(7))), description = rt::Trim(text(rs.value(8)));
                a1 += crlf + part + QLatin1Char('/') + description;
                a4 = part + crlf + part + QLatin1Char('/') + description;
            }
            write(rs.value(0), a1, a4, none, qty, 0.0, rs.value(4), rs.value(5));
        }
    }

    listWorkRows("tmpcommenITEMDTL", false);
    ReceivedValueTotal = IssuedValueTotal = 0;
    // A null value counts as zero in these sums.
    for (data::Recordset rs(db, QStringLiteral("select a161, a171 from tmpcommenITEMDTL")); !rs.EOF(); rs.MoveNext()) {
        ReceivedValueTotal += rs.value(0).toDoubleOr(0);
        IssuedValueTotal += rs.value(1).toDoubleOr(0);
    }
    // This view gathers no earlier stock, so its opening figures are always zero.
    txtoping->setText(QStringLiteral("0"));
    txtrec->setText(boxed(ReceivedTotal));
    txtiss->setText(boxed(IssuedTotal));
    // The closing is taken from the two boxes, so it agrees with the figures on screen.
    // Consumption 5, a slip of 3, "WIP" 2 and "SINGLE" 12 give received 12, issued 10 and closing
    // 2.
    txtcloqty->setText(rt::CStr(rt::Val(txtrec->Text()) - rt::Val(txtiss->Text())));
    txtdroping->setText(boxed(0));
    txtrecvalue->setText(boxed(ReceivedValueTotal));
    txtissuvalue->setText(boxed(IssuedValueTotal));
    txtbalvalue->setText(rt::CStr(rt::Val(txtrecvalue->Text()) - rt::Val(txtissuvalue->Text())));

    // The question comes while the work table still holds the rows; answering No skips only the
    // print.
    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes) {
        ClearReportFormulas();
        forms::setMousePointer(forms::vbDefault);
        sys::sleepMs(1000);
        // Each formula is a name, "=" and a value; the item's name is text and so stands in
        // quotes, while the totals go in as plain numbers from the members, not from the boxes.
        printStatement("rptinventryitemwise.rpt",
                       {periodFormula(run::PeriodToDate), QStringLiteral("y=' Name-   ") + txtdata->Text() + QStringLiteral("' "),
                        QStringLiteral("CLCENVAT1=0 "), QStringLiteral("issuetoal=") + rt::CStr(IssuedTotal) +
                                                            QStringLiteral(" "),
                        QStringLiteral("rectotal=") + rt::CStr(ReceivedTotal) + QStringLiteral(" ")});
    }
    // Reached after either answer, so the view leaves no rows behind in the work table.
    db.execute(QStringLiteral("delete from tmpcommenITEMDTL"));
}
