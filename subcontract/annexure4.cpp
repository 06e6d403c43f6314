#include "subcontract/annexure4.h"

namespace subcontract {

int FillAnnexureIV(data::Connection &cn, std::int32_t company, const rt::Date &from, const rt::Date &to)
{
    // The receipts counted for a line: the company's "Inward" notes of the period that quote the
    // challan's own entry number and number and the line's item. Sought line by line through the
    // notes' outward index (the notes' head columns only checked), which no file's statistics can
    // turn into a scan of every note for every line.
    const QString number = QStringLiteral("case when h.chlnno = cast(h.chlnno as integer) then "
                                          "cast(cast(h.chlnno as integer) as text) else cast(h.chlnno as text) end");
    const QString receipts = QStringLiteral("from GINdetl g cross join GINHead x on x.entryno=g.entryno and "
                                            "x.Ginno=g.ginno where g.outentryno=h.ENTRYNO and g.outchlnno=h.chlnno and "
                                            "g.materialcode=d.productcode and +x.entrytype='Inward' and +x.clientcode=?1 and "
                                            "+x.Gindate>=?2 and +x.Gindate<=?3");
    // The rows written in the order they are numbered: one sort serves both (a numbered subquery
    // sorted again by its number took a second sort of every line).
    const QString order = QStringLiteral("h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid");
    const QString sql =
        QStringLiteral("insert into tmpcommen (srno, a2, EntryDate, a101, a131, a4, a161, date1, a281, a261, EntryDate1) "
                       "select row_number() over (order by %3), %1, h.chlndt, h.partycode, d.productcode, %1, "
                       "h.processcode, h.chlndt, ifnull(d.Quantity,0), ifnull((select sum(g.okqty) %2),0), "
                       "(select min(x.Gindate) %2) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO "
                       "where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=?1 and h.chlndt>=?2 and "
                       "h.chlndt<=?3 order by %3")
            .arg(number, receipts, order);
    data::Transaction tx(cn, data::Transaction::WorkTablesOnly{});
    cn.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = cn.execute(sql, {company, rt::Variant(from.datePart()), rt::Variant(to.datePart())});
    tx.commit();
    return int(rows);
}

} // namespace subcontract
