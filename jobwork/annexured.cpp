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
    // The receipt lines of the period; the received total of each receipt and item (from those
    // lines, which are all of each receipt's: sought again by item, every line of the item was
    // read on a file without statistics); the billed total of each customer, receipt number and
    // item, and each customer's and receipt number's first invoice, on the company's labour-charge
    // invoices.
    const QString sql =
        QStringLiteral(
            "insert into tmpcommen (a101, a2, EntryDate, a131, a4, a151, a6, EntryDate1, clientcode) "
            "with lines as (select h.ENTRYNO as e, h.partycode as p, h.chlnno as n, %1 as nt, h.chlndt as dt, "
            "  h.processcode as pr, d.productcode as i, d.Quantity as q, d.srno as s, d.rowid as rid "
            "  from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
            "  where h.entrytype='Material Receipt' and h.invtype='MR' and h.clientcode=?1 "
            "  and h.chlndt>=?2 and h.chlndt<date(?3, '+1 day')), "
            "received as (select e, i, sum(q) as q from lines group by e, i), "
            "invoices as (select ih.ENTRYNO as e, ih.partycode as p, trim(ih.challanno) as c, ih.chlndt as dt "
            "  from InvHead ih where ih.entrytype='Invoice' and ih.invtype='LI' and ih.clientcode=?1 "
            "  and trim(ih.challanno) in (select nt from lines)), "
            "billed as (select v.p as p, v.c as c, il.productcode as i, sum(il.Quantity) as q "
            "  from invoices v join InvDtl il on il.ENTRYNO=v.e group by v.p, v.c, il.productcode), "
            "firsts as (select p, c, min(dt) as dt from invoices group by p, c) "
            "select p, nt, dt, i, %2, pr, %3, fdt, ?1 from ("
            "  select l.p as p, l.n as n, l.nt as nt, l.dt as dt, l.i as i, coalesce(r.q, 0) as rq, l.pr as pr, "
            "  coalesce(b.q, 0) as bq, f.dt as fdt, l.e as e, l.s as s, l.rid as rid from lines l "
            "  left join received r on r.e=l.e and r.i=l.i "
            "  left join billed b on b.p=l.p and b.c=l.nt and b.i=l.i "
            "  left join firsts f on f.p=l.p and f.c=l.nt) "
            "order by dt, n, e, s, rid")
            .arg(shortest("h.chlnno"), shortest("rq"), shortest("bq"));
    data::Transaction tx(cn, data::Transaction::WorkTablesOnly{});
    cn.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = cn.execute(sql, {company, rt::Variant(from.datePart()), rt::Variant(to.datePart())});
    tx.commit();
    return int(rows);
}

} // namespace jobwork
