#include "jobwork/annexured.h"

namespace jobwork {

namespace {

// A number as its shortest text: "12" for 12.0, "12.5" for 12.5.
QString shortest(const char *column)
{
    return QStringLiteral("case when %1 = cast(%1 as integer) then cast(cast(%1 as integer) as text) "
                          "else cast(%1 as text) end")
        .arg(QLatin1String(column));
}

} // namespace

int FillAnnexureD(data::Connection &cn, std::int32_t company, const rt::Date &from, const rt::Date &to)
{
    // The receipt lines of the period, each with the received total of its receipt and item (all
    // of a receipt's lines are among them: a sum over the line's receipt and item). The billed
    // total of each customer, receipt number and item, and each customer's and receipt number's
    // first invoice, on the company's labour-charge invoices, come from one list of the lines,
    // the invoices' lines and the invoices, summed over each customer, number (and item) in its
    // sort: a file without statistics read the grouped invoices again for every line when they
    // were joined to the lines.
    const QString sql =
        QStringLiteral(
            "insert into tmpcommen (a101, a2, EntryDate, a131, a4, a151, a6, EntryDate1, clientcode) "
            "with lines as (select h.ENTRYNO as e, h.partycode as p, h.chlnno as n, %1 as nt, h.chlndt as dt, "
            "  h.processcode as pr, d.productcode as i, d.srno as s, d.rowid as rid, "
            "  sum(d.Quantity) over (partition by h.ENTRYNO, d.productcode) as rq "
            "  from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
            "  where h.entrytype='Material Receipt' and h.invtype='MR' and h.clientcode=?1 "
            "  and h.chlndt>=?2 and h.chlndt<?3), "
            "invoices as (select ih.ENTRYNO as e, ih.partycode as p, trim(ih.challanno) as c, ih.chlndt as dt "
            "  from InvHead ih where ih.entrytype='Invoice' and ih.invtype='LI' and ih.clientcode=?1 "
            "  and trim(ih.challanno) in (select nt from lines)), "
            "marks as (select 0 as k, p, nt as c, i, null as q, null as idt, n, dt, e, s, rid, rq, pr from lines "
            "  union all select 1, v.p, v.c, il.productcode, il.Quantity, null, null, null, null, null, null, null, null "
            "  from invoices v join InvDtl il on il.ENTRYNO=v.e "
            "  union all select 2, p, c, null, null, dt, null, null, null, null, null, null, null from invoices), "
            "sums as (select k, p, c as nt, i, n, dt, e, s, rid, coalesce(rq, 0) as rq, pr, "
            "  coalesce(case when p is not null and i is not null then sum(case when k=1 then q end) "
            "    over (partition by p, c, i) end, 0) as bq, "
            "  case when p is not null then min(case when k=2 then idt end) over (partition by p, c) end as fdt from marks) "
            "select p, nt, dt, i, %2, pr, %3, fdt, ?1 from sums where k=0 "
            "order by dt, n, e, s, rid")
            .arg(shortest("h.chlnno"), shortest("rq"), shortest("bq"));
    data::Transaction tx(cn);
    cn.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = cn.execute(sql, {company, rt::Variant(from.datePart()), rt::Variant(rt::Date(to.datePart().serial() + 1))});
    tx.commit();
    return int(rows);
}

} // namespace jobwork
