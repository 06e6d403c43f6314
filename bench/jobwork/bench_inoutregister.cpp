// The two job-work in-out registers over a company year of 100,000 lines each, "All" for the
// year, beside one plain query on raw SQLite giving the same rows and the three totals (target:
// within 2x):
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

// The same rows from one plain query: each receipt line, what returned and consumed it with the
// balance after each, and the age; then the three totals.
void BM_InOutRegisterRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement rows(db,
                   "with r as (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno) as sr, "
                   "h.ENTRYNO as e, h.chlnno as n, h.partycode as p, h.chlndt as dt, d.productcode as i, d.Quantity as q, "
                   "d.billnoi as c, d.billdatei as cd, d.chlndti as rd from InvHead h join InvDtl d on "
                   "d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno where h.entrytype='Material Receipt' and h.invtype='MR' "
                   "and h.clientcode=3 and h.chlndt>='2010-04-01' and h.chlndt<'2011-04-01'), "
                   "x as (select r.sr as sr, 1 as kind, xh.chlndt as o1, xh.chlnno as o2, xd.Quantity as t, xh.remark as a1, "
                   "xh.chlnno || '  (' || strftime('%d/%m/%Y', xh.chlndt) || ')' as a2, "
                   "xh.billno || '  (' || strftime('%d/%m/%Y', xh.BillDate) || ')' as a4 "
                   "from r join InvDtl xd on xd.productcode=r.i and xd.chlndti=r.rd and xd.billnoi=cast(r.n as text) "
                   "and xd.challanno=r.c join InvHead xh on xh.ENTRYNO=xd.ENTRYNO and xh.chlnno=xd.chlnno "
                   "where xh.partycode=r.p and xh.entrytype='DC' and xh.invtype='SUBCDC' and xh.clientcode=3 "
                   "and xh.chlndt>='2010-04-01' and xh.chlndt<'2011-04-01' "
                   "union all select r.sr, 2, w.EntryDate, w.EntryNO, wd.productqty, null, "
                   "w.bno || '  (' || strftime('%d/%m/%Y', w.EntryDate) || ')', null from r join wipHeader w on "
                   "w.mcno=r.c and w.partycode=r.p and w.clientcode=3 and w.EntryDate>='2010-04-01' and "
                   "w.EntryDate<'2011-04-01' join wipDetail wd on wd.entryno=w.EntryNO and wd.MaterialProdCode=r.i) "
                   "select r.*, r.c || '  (' || strftime('%d/%m/%Y', r.cd) || ')', x.t, x.a1, x.a2, x.a4, r.q - sum(x.t) over (partition by r.sr order by x.kind, x.o1, x.o2 "
                   "rows unbounded preceding) as bal, julianday('2011-03-31') - julianday(r.cd) "
                   "from r left join x on x.sr=r.sr order by r.sr, x.kind, x.o1, x.o2");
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
        n = rows.rows();
        in = received.number();
        out = sent.number();
        opening.number();
    }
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

// The same rows from one plain query: each challan line with the returns naming it and the
// balance after each; then the three totals.
void BM_OutwardInwardRegisterRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    Statement rows(db,
                   "with c as (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno) as sr, "
                   "h.ENTRYNO as e, h.chlnno as n, h.partycode as p, h.chlndt as dt, d.productcode as i, d.Quantity as q, "
                   "d.POSRNO as s from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno "
                   "where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=3 and h.chlndt>='2010-04-01' "
                   "and h.chlndt<'2011-04-01') "
                   "select c.*, n.chlnno || '  (' || strftime('%d/%m/%Y', n.chlndt) || ')', "
                   "n.Ginno || '  (' || strftime('%d/%m/%Y', n.Gindate) || ')', "
                   "n.billno || '  (' || strftime('%d/%m/%Y', n.billdate) || ')', l.inwqty, l.okqty, l.rejectedqty, n.remark, "
                   "c.q - sum(l.okqty) over (partition by c.sr order by n.Gindate, n.Ginno, l.srno rows unbounded preceding) "
                   "from c left join (GINdetl l join GINHead n on n.entryno=l.entryno and n.Ginno=l.ginno "
                   "and n.entrytype='Inward' and n.clientcode=3) on l.outchlnno=c.n and l.materialcode=c.i and "
                   "l.outentryno=c.e and l.OUTdate=c.dt and l.POSRNO=c.s and n.supCode=c.p "
                   "order by c.sr, n.Gindate, n.Ginno, l.srno");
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
        n = rows.rows();
        out = sent.number();
        accepted.number();
        opening.number();
    }
    if (n != Documents * LinesEach * ReturnsEach || out != Documents * LinesEach * 100.0)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_OutwardInwardRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
