// The two job-work in-out registers over a company year of 100,000 lines each, "All" for the
// year, beside the same rows written by one plain statement on raw SQLite and the three totals
// (target: within 2x, and under a second):
// - labour charges: 5,000 material receipts of 4 lines (20,000), each line returned on a delivery
//   challan line and billed on a labour-charge invoice line (40,000), and consumed by two
//   production lines (40,000);
// - 57F4: 5,000 outward challans of 4 lines (20,000), each line answered by four inward lines
//   (80,000 on 20,000 inward notes).

#include "bench/screenbench.h"
#include "bench/year.h"
#include "jobwork/inoutregister.h"
#include "platform/data/connection.h"
#include "platform/forms/form.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int Documents = 5000;
constexpr int LinesEach = 4;
constexpr int Parties = 200;
constexpr int Items = 500;
constexpr int ReturnsEach = 4;

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2010, dayOfYear); }

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, J) VALUES ('N', 'Y')");
    benchyear::parties(w, {.count = Parties, .type = "Customer"});

    Statement head(w, "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, billno, "
                      "BillDate, remark) VALUES (?, ?, ?, ?, ?, ?, 3, ?, ?, 'lot')");
    Statement line(w, "INSERT INTO InvDtl (ENTRYNO, chlnno, srno, POSRNO, productcode, Quantity, billnoi, billdatei, "
                      "challanno, chlndti, rem) VALUES (?, ?, ?, ?, ?, 100, ?, ?, ?, ?, 'N')");
    Statement wip(w, "INSERT INTO wipHeader (EntryNO, EntryDate, partycode, mcno, bno, clientcode, type) "
                     "VALUES (?, ?, ?, ?, ?, 3, 'production')");
    Statement wipLine(w, "INSERT INTO wipDetail (srno, entryno, MaterialProdCode, productqty) VALUES (?, ?, ?, 20)");
    Statement ginHead(w, "INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, chlndt, supCode, entrytype, clientcode, "
                         "billno, billdate, remark) VALUES (?, ?, ?, ?, ?, ?, 'Inward', 3, ?, ?, 'ok')");
    Statement ginLine(w, "INSERT INTO GINdetl (entryno, ginno, srno, materialcode, inwqty, okqty, rejectedqty, outchlnno, "
                         "outentryno, OUTdate, POSRNO) VALUES (?, ?, ?, ?, 6, 5, 1, ?, ?, ?, ?)");
    const std::string none;
    for (int r = 1; r <= Documents; ++r) {
        const int p = 1 + r % Parties;
        const std::string day = isoDay(r * 300 / Documents), challan = "C-" + std::to_string(r);
        const std::string receiptNo = std::to_string(r);
        // The receipt, its delivery challan, its invoice and two production entries.
        head.integer(1, r).integer(2, r).text(3, day).text(4, "Material Receipt").text(5, "MR").integer(6, p)
            .text(7, none).text(8, day).run();
        head.integer(1, Documents + r).integer(2, r).text(3, isoDay(r * 300 / Documents + 5)).text(4, "DC")
            .text(5, "SUBCDC").integer(6, p).text(7, "B" + receiptNo).text(8, day).run();
        head.integer(1, 2 * Documents + r).integer(2, r).text(3, isoDay(r * 300 / Documents + 10)).text(4, "Invoice")
            .text(5, "LI").integer(6, p).text(7, "I" + receiptNo).text(8, day).run();
        for (int b = 0; b < 2; ++b)
            wip.integer(1, 2 * r + b).text(2, isoDay(r * 300 / Documents + 7)).integer(3, p).text(4, challan)
                .integer(5, 2 * r + b).run();
        // The 57F4 challan to the same party and its four inward notes.
        head.integer(1, 3 * Documents + r).integer(2, r).text(3, day).text(4, "Outward").text(5, "CO").integer(6, p)
            .text(7, receiptNo).text(8, day).run();
        for (int g = 0; g < ReturnsEach; ++g) {
            const int gin = ReturnsEach * r + g;
            ginHead.integer(1, gin).integer(2, gin).text(3, isoDay(r * 300 / Documents + 10 + g)).text(4, "S-" + std::to_string(gin))
                .text(5, day).integer(6, p).integer(7, gin).text(8, day).run();
        }
        for (int s = 1; s <= LinesEach; ++s) {
            const int it = 1 + (r * LinesEach + s) % Items;
            line.integer(1, r).integer(2, r).integer(3, s).integer(4, s).integer(5, it).text(6, challan).text(7, day)
                .text(8, none).text(9, day).run();
            for (int k = 1; k <= 2; ++k)
                line.integer(1, k * Documents + r).integer(2, r).integer(3, s).integer(4, s).integer(5, it)
                    .text(6, receiptNo).text(7, day).text(8, challan).text(9, day).run();
            line.integer(1, 3 * Documents + r).integer(2, r).integer(3, s).integer(4, s).integer(5, it).null(6).null(7)
                .null(8).null(9).run();
            for (int b = 0; b < 2; ++b)
                wipLine.integer(1, s).integer(2, 2 * r + b).integer(3, it).run();
            for (int g = 0; g < ReturnsEach; ++g) {
                const int gin = ReturnsEach * r + g;
                ginLine.integer(1, gin).integer(2, gin).integer(3, s).integer(4, it).integer(5, r)
                    .integer(6, 3 * Documents + r).text(7, day).integer(8, s).run();
            }
        }
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2011.db"), 2010, fill);
    return c;
}

const jobwork::InOutSelection kYear{.company = 3, .from = rt::Date::fromYmd(2010, 4, 1), .to = rt::Date::fromYmd(2011, 3, 31)};

int writtenRows() { return int(run::CompanyConnection().scalar(QStringLiteral("select count(*) from tmpcommenOUTIN")).toLong()); }

void BM_InOutRegister(benchmark::State &state)
{
    company();
    jobwork::InOutTotals totals;
    for (auto _ : state)
        totals = jobwork::FillInOut(run::CompanyConnection(), kYear, true, rt::Date::fromYmd(2011, 3, 31));
    // Each receipt line: one challan row, then two production rows.
    if (writtenRows() != Documents * LinesEach * 3 || totals.outward != Documents * LinesEach * 100.0 ||
        totals.inward != Documents * LinesEach * 100.0)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_InOutRegister)->Unit(benchmark::kMillisecond);

// The raw twins write the register's rows into a TEMP table of the raw handle, as the screen
// writes its work table, with the screen's statement shape in plain SQL.
void twinTable(sqlite3 *db)
{
    benchraw::exec(db, "CREATE TEMP TABLE IF NOT EXISTS twinoutin (seq INTEGER PRIMARY KEY, Srno INTEGER, a1 TEXT, a2 TEXT, "
                       "a3 TEXT, a4 TEXT, a101 DOUBLE, a111 DOUBLE, a121 DOUBLE, a131 DOUBLE, a141 DOUBLE, a161 DOUBLE, "
                       "a171 DOUBLE, a181 DOUBLE, a191 DOUBLE, partycode INTEGER, EntryDate TEXT, productcode INTEGER, "
                       "clientcode INTEGER)");
}

const char *kTwinColumns = "insert into twinoutin (Srno, a101, a111, partycode, EntryDate, productcode, a141, a191, "
                           "clientcode, a2, a3, a4, a121, a131, a161, a171, a181, a1) ";

std::string label(const char *number, const char *date)
{
    return std::string("ifnull(") + number + ",'') || '  (' || ifnull(strftime('%d/%m/%Y'," + date + "),'') || ')'";
}

// The same rows in plain SQL: each receipt line, what dispatched and consumed it with the balance
// after each, and the age; then the three totals.
void BM_InOutRegisterRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    twinTable(db);
    const std::string sql =
        std::string(kTwinColumns) +
        "with r as materialized (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) as sr, "
        "h.ENTRYNO as e, h.chlnno as n, case when h.chlnno=cast(h.chlnno as integer) then cast(cast(h.chlnno as integer) "
        "as text) else cast(h.chlnno as text) end as nt, h.partycode as p, h.chlndt as dt, d.productcode as i, "
        "d.Quantity as q, trim(ifnull(d.billnoi,'')) as c, d.billdatei as cd, d.chlndti as rd, " +
        label("trim(d.billnoi)", "d.billdatei") +
        " as a3 from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno where h.entrytype='Material Receipt' "
        "and h.invtype='MR' and h.clientcode=3 and h.chlndt>='2010-04-01' and h.chlndt<'2011-04-01'), "
        "u as materialized (select trim(ifnull(w.mcno,'')) as c, w.partycode as p, wd.MaterialProdCode as i, w.bno as bno, "
        "w.EntryDate as dt, w.EntryNO as en, wd.srno as srno, wd.rowid as rid, ifnull(wd.productqty,0) as qty "
        "from wipHeader w join wipDetail wd on wd.entryno=w.EntryNO where w.clientcode=3 and w.EntryDate>='2010-04-01' "
        "and w.EntryDate<'2011-04-01'), "
        "a (sr, q, kind, ref, a2, a4, a1, sent, taken, o1, o2, o3, o4, o5) as materialized (select r.sr, r.q, 1, r.n, " +
        label("xh.chlnno", "xh.chlndt") + ", " + label("xh.billno", "xh.BillDate") +
        ", xh.remark, ifnull(xd.Quantity,0), ifnull(xd.Quantity,0), xh.chlndt, xh.chlnno, xh.ENTRYNO, xd.srno, xd.rowid "
        "from r cross join InvDtl xd cross join InvHead xh where xd.productcode=r.i and xd.chlndti=r.rd and xd.billnoi=r.nt "
        "and xd.challanno=r.c and xh.ENTRYNO=xd.ENTRYNO and xh.chlnno=xd.chlnno and xh.partycode=r.p and xh.entrytype='DC' "
        "and xh.invtype='SUBCDC' and xh.clientcode=3 and xh.chlndt>='2010-04-01' and xh.chlndt<'2011-04-01' "
        "union all select r.sr, r.q, 2, u.bno, " +
        label("u.bno", "u.dt") +
        ", null, null, null, u.qty, u.dt, u.en, 0, u.srno, u.rid from u cross join r where r.c=u.c and r.p=u.p and r.i=u.i), "
        "b as (select sr, kind, ref, a2, a4, a1, sent, taken, o1, o2, o3, o4, o5, round(ifnull(q,0) - sum(taken) over "
        "(partition by sr order by kind, o1, o2, o3, o4, o5 rows unbounded preceding), 6) as bal from a "
        "union all select sr, 0, null, null, null, null, null, null, null, null, null, null, null, ifnull(q,0) from r "
        "where sr not in (select sr from a)) "
        "select r.sr, r.e, r.n, r.p, r.dt, r.i, r.q, b.bal, 3, b.a2, r.a3, b.a4, b.ref, case when b.bal<>0 then "
        "cast(julianday('2011-03-31')-julianday(date(r.cd)) as integer) end, b.sent, b.taken, null, b.a1 "
        "from b cross join r where r.sr=b.sr order by b.sr, b.kind, b.o1, b.o2, b.o3, b.o4, b.o5";
    Statement rows(db, sql.c_str());
    Statement written(db, "select count(*) from twinoutin");
    Statement received(db, "select sum(d.Quantity) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and "
                           "d.chlnno=h.chlnno where h.entrytype='Material Receipt' and h.invtype='MR' and h.clientcode=3 "
                           "and h.chlndt>='2010-04-01' and h.chlndt<'2011-04-01'");
    Statement sent(db, "select sum(d.Quantity) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno "
                       "where h.entrytype='DC' and h.invtype='SUBCDC' and h.clientcode=3 and h.chlndt>='2010-04-01' "
                       "and h.chlndt<'2011-04-01'");
    Statement opening(db, "select sum(OPQTY) from opparty where ENTRYdt='2010-04-01'");
    int n = 0;
    double in = 0, out = 0;
    for (auto _ : state) {
        benchraw::exec(db, "BEGIN IMMEDIATE");
        benchraw::exec(db, "delete from twinoutin");
        rows.run();
        in = received.number();
        out = sent.number();
        opening.number();
        benchraw::exec(db, "COMMIT");
    }
    n = int(written.number());
    if (n != Documents * LinesEach * 3 || in != Documents * LinesEach * 100.0 || out != in)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_InOutRegisterRaw)->Unit(benchmark::kMillisecond);

void BM_OutwardInwardRegister(benchmark::State &state)
{
    company();
    jobwork::InOutTotals totals;
    for (auto _ : state)
        totals = jobwork::FillOutwardInward(run::CompanyConnection(), kYear, false);
    if (writtenRows() != Documents * LinesEach * ReturnsEach || totals.outward != Documents * LinesEach * 100.0)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_OutwardInwardRegister)->Unit(benchmark::kMillisecond);

// The same rows in plain SQL: each challan line with the returns naming it and the balance
// after each; then the three totals.
void BM_OutwardInwardRegisterRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    twinTable(db);
    const std::string sql =
        std::string(kTwinColumns) +
        "with c as materialized (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) as sr, "
        "h.ENTRYNO as e, h.chlnno as n, h.partycode as p, h.chlndt as dt, d.productcode as i, d.Quantity as q, d.POSRNO as s "
        "from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno where h.entrytype='Outward' and "
        "h.invtype='CO' and h.clientcode=3 and h.chlndt>='2010-04-01' and h.chlndt<'2011-04-01'), "
        "a (sr, q, gc, gn, bill, rm, oc, iq, ok, rj, o1, o2, o3, o4) as materialized (select c.sr, c.q, " +
        label("n.chlnno", "n.chlndt") + ", " + label("n.Ginno", "n.Gindate") + ", " + label("n.billno", "n.billdate") +
        ", n.remark, l.outchlnno, ifnull(l.inwqty,0), ifnull(l.okqty,0), ifnull(l.rejectedqty,0), n.Gindate, n.Ginno, "
        "l.srno, l.rowid from c cross join GINdetl l cross join GINHead n where l.outentryno=c.e and l.outchlnno=c.n and "
        "l.materialcode=c.i and l.OUTdate=c.dt and l.POSRNO=c.s and n.entryno=l.entryno and n.Ginno=l.ginno and "
        "n.entrytype='Inward' and n.clientcode=3 and n.supCode=c.p), "
        "b as (select sr, 1 as kind, gc, gn, bill, rm, oc, iq, ok, rj, o1, o2, o3, o4, round(ifnull(q,0) - sum(ok) over "
        "(partition by sr order by o1, o2, o3, o4 rows unbounded preceding), 6) as bal from a union all select sr, 0, "
        "null, null, null, null, null, null, null, null, null, null, null, null, ifnull(q,0) from c "
        "where sr not in (select sr from a)) "
        "select c.sr, c.e, c.n, c.p, c.dt, c.i, c.q, b.bal, 3, b.gc, b.gn, b.bill, b.oc, null, b.iq, b.ok, b.rj, b.rm "
        "from b cross join c where c.sr=b.sr order by b.sr, b.kind, b.o1, b.o2, b.o3, b.o4";
    Statement rows(db, sql.c_str());
    Statement written(db, "select count(*) from twinoutin");
    Statement sent(db, "select sum(d.Quantity) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno "
                       "where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=3 and h.chlndt>='2010-04-01' "
                       "and h.chlndt<'2011-04-01'");
    Statement accepted(db, "select sum(l.okqty) from GINHead n join GINdetl l on l.entryno=n.entryno and l.ginno=n.Ginno "
                           "where n.entrytype='Inward' and n.clientcode=3 and n.Gindate>='2010-04-01' and "
                           "n.Gindate<'2011-04-01'");
    Statement opening(db, "select sum(OPQTY) from opparty where ENTRYdt='2010-04-01'");
    int n = 0;
    double out = 0;
    for (auto _ : state) {
        benchraw::exec(db, "BEGIN IMMEDIATE");
        benchraw::exec(db, "delete from twinoutin");
        rows.run();
        out = sent.number();
        accepted.number();
        opening.number();
        benchraw::exec(db, "COMMIT");
    }
    n = int(written.number());
    if (n != Documents * LinesEach * ReturnsEach || out != Documents * LinesEach * 100.0)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_OutwardInwardRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
