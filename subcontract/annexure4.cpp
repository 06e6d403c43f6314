#include "subcontract/annexure4.h"

namespace subcontract {

int FillAnnexureIV(data::Connection &cn, std::int32_t company, const rt::Date &from, const rt::Date &to)
{
    // The receipts counted for a line: the company's "Inward" notes of the period that quote the
    // challan's own entry number and number and the line's item. Sought line by line through the
    // notes' outward index (the notes' head columns only checked), which no file's statistics can
    // turn into a scan of every note for every line.
    const QString number = QStringLiteral("case when l.c = cast(l.c as integer) then "
                                          "cast(cast(l.c as integer) as text) else cast(l.c as text) end");
    const QString receipts = QStringLiteral("from GINdetl g cross join GINHead x on x.entryno=g.entryno and "
                                            "x.Ginno=g.ginno where g.outentryno=l.e and g.outchlnno=l.c and "
                                            "g.materialcode=l.i and +x.entrytype='Inward' and +x.clientcode=?1 and "
                                            "+x.Gindate>=?2 and +x.Gindate<=?3");
    const QString sql =
        QStringLiteral("insert into tmpcommen (srno, a2, EntryDate, a101, a131, a4, a161, date1, a281, a261, EntryDate1) "
                       "with l as (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) as n, "
                       "h.ENTRYNO as e, h.chlnno as c, h.chlndt as dt, h.partycode as p, d.productcode as i, "
                       "h.processcode as pr, ifnull(d.Quantity,0) as q from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
                       "where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=?1 and h.chlndt>=?2 and "
                       "h.chlndt<=?3) "
                       "select l.n, %1, l.dt, l.p, l.i, %1, l.pr, l.dt, l.q, ifnull((select sum(g.okqty) %2),0), "
                       "(select min(x.Gindate) %2) from l order by l.n")
            .arg(number, receipts);
    data::Transaction tx(cn);
    cn.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = cn.execute(sql, {company, rt::Variant(from.datePart()), rt::Variant(to.datePart())});
    tx.commit();
    return int(rows);
}

} // namespace subcontract
