#include "subcontract/annexure4.h"

namespace subcontract {

int FillAnnexureIV(data::Connection &cn, std::int32_t company, const rt::Date &from, const rt::Date &to)
{
    // The receipts counted for a line: the challan's own entry number and number, the line's item,
    // the company's "Inward" notes of the period.
    const QString receipts = QStringLiteral(
        "from GINdetl g join GINHead n on n.entryno=g.entryno and n.Ginno=g.ginno where n.entrytype='Inward' "
        "and g.outentryno=h.ENTRYNO and g.outchlnno=h.chlnno and g.materialcode=d.productcode and n.clientcode=?1 "
        "and n.Gindate>=?2 and n.Gindate<=?3");
    const QString number = QStringLiteral("case when h.chlnno = cast(h.chlnno as integer) then "
                                          "cast(cast(h.chlnno as integer) as text) else cast(h.chlnno as text) end");
    const QString sql =
        QStringLiteral("insert into tmpcommen (srno, a2, EntryDate, a101, a131, a4, a161, date1, a281, a261, EntryDate1) "
                       "select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid), %1, h.chlndt, "
                       "h.partycode, d.productcode, %1, h.processcode, h.chlndt, ifnull(d.Quantity,0), "
                       "(select ifnull(sum(g.okqty),0) %2), (select n.Gindate %2 order by n.Gindate limit 1) "
                       "from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO where h.entrytype='Outward' and "
                       "h.invtype='CO' and h.clientcode=?1 and h.chlndt>=?2 and h.chlndt<=?3 "
                       "order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid")
            .arg(number, receipts);
    data::Transaction tx(cn);
    cn.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = cn.execute(sql, {company, rt::Variant(from.datePart()), rt::Variant(to.datePart())});
    tx.commit();
    return int(rows);
}

} // namespace subcontract
