#include "subcontract/annexure4.h"

namespace subcontract {

int FillAnnexureIV(data::Connection &cn, std::int32_t company, const rt::Date &from, const rt::Date &to)
{
    // The receipts counted for a line: the challan's own entry number and number, the line's item,
    // the company's "Inward" notes of the period; summed once per challan and item.
    const QString number = QStringLiteral("case when l.c = cast(l.c as integer) then "
                                          "cast(cast(l.c as integer) as text) else cast(l.c as text) end");
    const QString sql =
        QStringLiteral("insert into tmpcommen (srno, a2, EntryDate, a101, a131, a4, a161, date1, a281, a261, EntryDate1) "
                       "with r as (select g.outentryno as oe, g.outchlnno as oc, g.materialcode as m, sum(g.okqty) as q, "
                       "min(n.Gindate) as first from GINdetl g join GINHead n on n.entryno=g.entryno and n.Ginno=g.ginno "
                       "where n.entrytype='Inward' and n.clientcode=?1 and n.Gindate>=?2 and n.Gindate<=?3 "
                       "group by g.outentryno, g.outchlnno, g.materialcode), "
                       "l as (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) as n, "
                       "h.ENTRYNO as e, h.chlnno as c, h.chlndt as dt, h.partycode as p, d.productcode as i, "
                       "h.processcode as pr, ifnull(d.Quantity,0) as q from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
                       "where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=?1 and h.chlndt>=?2 and "
                       "h.chlndt<=?3) "
                       "select l.n, %1, l.dt, l.p, l.i, %1, l.pr, l.dt, l.q, ifnull(r.q,0), r.first from l "
                       "left join r on r.oe=l.e and r.oc=l.c and r.m=l.i order by l.n")
            .arg(number);
    data::Transaction tx(cn);
    cn.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = cn.execute(sql, {company, rt::Variant(from.datePart()), rt::Variant(to.datePart())});
    tx.commit();
    return int(rows);
}

} // namespace subcontract
