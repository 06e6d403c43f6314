/*
 * Fills the work tables behind the outstanding prints and chooses what each print uses. Every fill
 * is a single insert from a select, so the bills are worked out inside the database and only a row
 * count comes back. Two of the fills share tmpcommen and give its columns different meanings, so a
 * print has to follow its own fill before the other one runs. settlementPrint depends on
 * fillSettlementRows: its selections name the columns a2, a3 and a111 as that function writes
 * them.
 */
#include "salesreg/outstanding.h"

#include "platform/runtime/functions.h"

namespace outstanding {

namespace {

QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// A stored number as the text a clerk reads: 30 as "30", 2.5 as "2.5", nothing as "".
QString numberText(const char *column)
{
    // The name goes into the SQL as it stands, so pass only fixed column names, as both callers
    // do.
    const QString c = QString::fromLatin1(column);
    return QStringLiteral("(case when %1 is null then '' when %1 = cast(%1 as integer) then "
                          "cast(cast(%1 as integer) as text) else cast(%1 as text) end)")
        .arg(c);
}

// Amounts are rounded to the paisa with printf('%.2f') and texts trimmed with ltrim and rtrim:
// SQLite's own functions, so a register of many thousand bills makes no call into the program
// per row. A bill's age counts from its day (the first ten characters of a stored day and time),
// which a server reads without a call of its own for each bill.

// What vouchers of the bill's own party settled on it, with the first such line for its cheque.
const char *const SettledByBill =
    "select d.InvEntryNo as bill, r.custcode as party, sum(ifnull(d.totalamt, 0)) as settled, "
    "min(d.rowid) as first from PayRecDtl d join PayRecHeader r on r.EntryNo = d.EntryNo "
    "group by d.InvEntryNo, r.custcode";

} // namespace

// Column order matters: a131 takes the settled amount and lies between the bands, which are a121,
// a141, a151 and a161. A bill of 1000 with 400 settled, aged 40 days, gets 600 in a111, 400 in
// a131 and 600 in a141, the other bands staying null. An age outside 0 to 6000, such as a bill
// dated after today, leaves the day texts and bands null but keeps the balance in a111. A bill
// without a PartyMaster row drops out, as does a party of type 'Other'; a null type stays in.
int fillDueDateRows(data::Connection &connection, const DueChoice &c)
{
    // Bound as ?6: the credit days column is filled for these two views and null for the rest.
    const bool partyDays = c.view == DueView::CustomerWise || c.view == DueView::SupplierWise;
    QString kind;
    switch (c.view) {
    // Only this view mentions ?5. The value is bound for the others as well, which works because
    // ?7 is in every statement and SQLite counts parameters up to the highest number.
    case DueView::LedgerWise: kind = QStringLiteral(" and h.partycode = ?5"); break;
    case DueView::CustomerWise: kind = QStringLiteral(" and h.entrytype = 'Invoice'"); break;
    case DueView::SupplierWise: kind = QStringLiteral(" and h.entrytype = 'Purchase'"); break;
    case DueView::AllDetail: break;
    }
    const QString order = c.view == DueView::LedgerWise ? QStringLiteral("b.entry")
                                                        : QStringLiteral("b.number, b.entry");
    // The bill's row worked out once (materialized): its age and balance feed several columns,
    // which a server's planner would otherwise work out again for each.
    const QString sql =
        QStringLiteral(
            "insert into tmpcommen (a1, Date1, a101, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a111, a121, a131, "
            "a141, a151, a161) "
            "with b as materialized (select ifnull(cast(h.chlnno as integer), 0) || ' / ' || "
            "ifnull(rtrim(ltrim(h.billno)), '') || ' (' || "
            "ifnull(rtrim(ltrim(h.invtype)), '') || ')' as ref, h.chlndt, "
            "cast(printf('%.2f', ifnull(h.netamt, 0)) as real) as amount, "
            "ifnull(rtrim(ltrim(p.partyname)), '') as name, h.entrytype, h.clientcode as company, h.ENTRYNO as entry, "
            "h.chlnno as number, %1 as days, "
            "cast(julianday(?4) - julianday(substr(h.chlndt, 1, 10)) as integer) as age, "
            "ifnull(rtrim(ltrim(p.CONTACTPERSON)), '') || ' - ' || ifnull(rtrim(ltrim(p.phno)), '') as contact, "
            "case when ?6 then %2 end as creditdays, "
            "case when s.first is not null then ifnull(rtrim(ltrim(fr.chqno)), '') || '  ' || "
            "ifnull(strftime('%d/%m/%Y', fr.chqdate), '') end as cheque, "
            "cast(printf('%.2f', ifnull(s.settled, 0)) as real) as settled, "
            "cast(printf('%.2f', cast(printf('%.2f', ifnull(h.netamt, 0)) as real) - "
            "cast(printf('%.2f', ifnull(s.settled, 0)) as real)) as real) as balance "
            "from InvHead h join PartyMaster p on p.partycode = h.partycode "
            "left join (%3) s on s.bill = h.ENTRYNO and s.party = h.partycode "
            "left join PayRecDtl fd on fd.rowid = s.first "
            "left join PayRecHeader fr on fr.EntryNo = fd.EntryNo "
            "where ifnull(p.partytype, '') <> 'Other' and h.chlndt >= ?1 and h.chlndt < date(?2, '+1 day') "
            "and h.clientcode = ?3%4) "
            "select b.ref, b.chlndt, b.amount, b.name, b.entrytype, b.company, b.entry, b.name, "
            "case when b.age between 0 and 6000 then b.days || '  DAYS' end, "
            "case when b.age between 0 and 6000 then b.age || '  DAYS' end, "
            "b.contact, b.creditdays, b.cheque, b.balance, "
            "case when b.age between 0 and 30 then b.balance end, b.settled, "
            "case when b.age between 31 and 60 then b.balance end, "
            "case when b.age between 61 and 90 then b.balance end, "
            "case when b.age between 91 and 6000 then b.balance end "
            "from b where not ?7 or b.balance <> 0 order by %5")
            .arg(numberText("h.txtnoofbox"), numberText("p.creditdays"), QString::fromLatin1(SettledByBill), kind,
                 order);
    // The delete and the insert share one transaction, and an error in either leaves before the
    // commit.
    data::Transaction tx(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("delete from tmpcommen"));
    // Values stand in the order ?1 to ?7. The end date is compared as before the following day, so
    // a bill stored with a time on the last day still counts. Balances are rounded before the test
    // against 0: payments of 0.1 and 0.2 may add up to 0.30000000000000004, yet they settle a bill
    // of 0.30 exactly.
    const long long rows = connection.execute(
        sql, {rt::Variant(c.from), rt::Variant(c.to), c.company, c.today.toIso(), c.party, partyDays ? 1 : 0,
              c.onlyOutstanding ? 1 : 0});
    tx.commit();
    return int(rows);
}

QString dueDateTemplate(DueView view, bool summary)
{
    // Summary has no effect on the ledger-wise and all-detail views.
    const bool summaryView = summary && (view == DueView::CustomerWise || view == DueView::SupplierWise);
    return summaryView ? QStringLiteral("rptoutstandingSUMM.rpt") : QStringLiteral("rptoutstanding.rpt");
}

// A bill of 1000 settled by lines of 300 and 200 gives two rows, each with 500 in a111, so adding
// up a111 over the rows would count the balance twice. A line on another party's voucher gets its
// row but does not lower the balance. Here a2 holds the party code, where fillDueDateRows puts the
// name.
int fillSettlementRows(data::Connection &connection, const rt::Date &from, const rt::Date &to, std::int32_t company)
{
    const QString sql = QStringLiteral(
        "insert into tmpcommen (a151, Date1, a101, a2, a3, a4, a5, a6, a121, a131, a111) "
        "select h.chlnno, h.chlndt, cast(printf('%.2f', ifnull(h.netamt, 0)) as real), h.partycode, h.entrytype, "
        "h.clientcode, "
        "h.ENTRYNO, ifnull(rtrim(ltrim(p.partyname)), ''), cast(printf('%.2f', ifnull(d.totalamt, 0)) as real), "
        "cast(printf('%.2f', ifnull(d.totalamt, 0)) as real), "
        "cast(printf('%.2f', cast(printf('%.2f', ifnull(h.netamt, 0)) as real) - "
        "cast(printf('%.2f', ifnull(s.settled, 0)) as real)) as real) "
        "from PayRecDtl d join PayRecHeader r on r.EntryNo = d.EntryNo "
        "join InvHead h on h.chlnno = d.invno and h.ENTRYNO = d.InvEntryNo "
        "left join PartyMaster p on p.partycode = h.partycode "
        "left join (select d2.invno as n, d2.InvEntryNo as e, r2.custcode as party, "
        "sum(ifnull(d2.totalamt, 0)) as settled from PayRecDtl d2 join PayRecHeader r2 on r2.EntryNo = d2.EntryNo "
        "group by d2.invno, d2.InvEntryNo, r2.custcode) s "
        "on s.n = h.chlnno and s.e = h.ENTRYNO and s.party = h.partycode "
        "where h.clientcode = ?3 and h.chlndt >= ?1 and h.chlndt < date(?2, '+1 day') "
        "order by d.rowid");
    data::Transaction tx(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("delete from tmpcommen"));
    const long long rows = connection.execute(sql, {rt::Variant(from), rt::Variant(to), company});
    tx.commit();
    return int(rows);
}

// The party code is quoted because the selection compares a2 as text: party 57 becomes
// {tmpcommen.a2}='57'. Only the customer and supplier views use the party; the summary keeps every
// party's rows whose balance is not zero, and All selects nothing out and has no title.
SettlementPrint settlementPrint(PartyView view, std::int32_t party, const rt::Date &from, const rt::Date &to)
{
    const QString period = QStringLiteral(" From Date ") + dmy(from) + QStringLiteral(" To ") + dmy(to);
    const QString partyRows = QStringLiteral("{tmpcommen.a2}='") + QString::number(party) + QStringLiteral("'");
    switch (view) {
    case PartyView::All:
        return {QString(), QString(), QStringLiteral("rptoutstandingALL.rpt")};
    case PartyView::CustomerWise:
        return {partyRows + QStringLiteral(" and {tmpcommen.a3}='Invoice'"),
                QStringLiteral("Outstading Report (CustomerWise)") + period, QStringLiteral("rptoutstandingparty.rpt")};
    case PartyView::SupplierWise:
        return {partyRows + QStringLiteral(" and {tmpcommen.a3}='Purchase'"),
                QStringLiteral("Outstading Report (SupplierWise)") + period, QStringLiteral("rptoutstandingparty.rpt")};
    case PartyView::SummaryWise:
        return {QStringLiteral("{tmpcommen.a111}<>0"),
                QStringLiteral("Outstading Report (All Customer and Supplier)") + period,
                QStringLiteral("rptoutstandingparty.rpt")};
    }
    // Reached only by a value outside the enum; the result then has no template name.
    return {};
}

// An opening of 500 with debits of 1200 and credits of 700 closes at 1000. Lines dated on the
// given day itself are left out. The left join keeps a party without ledger lines, with zero
// debits and credits, so its closing equals its opening; a single party that is not in the master
// gives 0 rows.
int fillPartyClosing(data::Connection &connection, bool allParties, std::int32_t party, const rt::Date &date)
{
    const QString sql = QStringLiteral(
        "insert into TmpPartyCloseing (PARTYCODE, OpeningBal, invamt, RevAmt, ClosingBal) "
        "select p.partycode, cast(printf('%.2f', ifnull(p.OpeningBal, 0)) as real), "
        "cast(printf('%.2f', ifnull(a.dr, 0)) as real), cast(printf('%.2f', ifnull(a.cr, 0)) as real), "
        "cast(printf('%.2f', ifnull(p.OpeningBal, 0) + ifnull(a.dr, 0) - ifnull(a.cr, 0)) as real) "
        "from PartyMaster p left join (select ledgercode as code, sum(ifnull(DR, 0)) as dr, sum(ifnull(CR, 0)) as cr "
        "from account where chlndate < ?1 group by ledgercode) a on a.code = p.partycode "
        "where ?2 or p.partycode = ?3 order by p.rowid");
    data::Transaction tx(connection, data::Transaction::WorkTablesOnly{});
    connection.execute(QStringLiteral("delete from TmpPartyCloseing"));
    // With allParties bound as 1 the condition holds for each row and the party value no longer
    // matters.
    const long long rows = connection.execute(sql, {rt::Variant(date), allParties ? 1 : 0, party});
    tx.commit();
    return int(rows);
}

} // namespace outstanding
