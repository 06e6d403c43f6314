// A company year of stock movement: 5,000 parties, 2,000 items and 100,000 document lines of every
// stock-moving kind (supplier bills, goods inward and 57F4 returns, material receipts, invoices,
// 57F4 and delivery challans, issue slips, notes and rejections, production and transfers). The
// item movement ledger of one item over the year (gathered, listed and totalled by the screen)
// beside one plain UNION ALL query on the raw SQLite API giving the same rows. Target: within
// twice its time.

#include "accounts/frminventryitem.h"
#include "bench/rawsqlite.h"
#include "platform/forms/testing.h"
#include "platform/reports/reportcontrol.h"
#include "platform/system/system.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int Parties = 5000;
constexpr int Items = 2000;
constexpr int Heads = 50000;   // two lines each
constexpr int Measured = 17;

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2010, dayOfYear); }

void fill(sqlite3 *w)
{
    sqlite3_exec(w, "INSERT INTO Utility (E, D, K, J, chkdbselection) VALUES ('N', 'N', 'N', 'Y', 'N')", nullptr,
                 nullptr, nullptr);
    Statement party(w, "INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES (?, ?, 'Customer')");
    for (int p = 1; p <= Parties; ++p)
        party.integer(1, p).text(2, "Party " + std::to_string(p)).run();
    Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, rate) VALUES (?, ?, ?, 1, 12)");
    Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue) VALUES (?, '2010-04-01', 100, 1200)");
    for (int i = 1; i <= Items; ++i) {
        item.integer(1, i).text(2, "P-" + std::to_string(i)).text(3, "Item " + std::to_string(i)).run();
        opening.integer(1, i).run();
    }
    Statement head(w, "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, TIMEALL, entrytype, invtype, partycode, billno, dono) "
                      "VALUES (?, ?, ?, '1899-12-30 10:00:00', ?, ?, ?, ?, '')");
    Statement line(w, "INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount, challanno, size1) "
                      "VALUES (?, ?, ?, ?, ?, 'C 1', 'Worker')");
    Statement gin(w, "INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, supCode, entrytype, TIMEALL) "
                     "VALUES (?, ?, ?, '77', ?, ?, '1899-12-30 10:00:00')");
    Statement ginLine(w, "INSERT INTO GINdetl (entryno, ginno, materialcode, okqty, amount, STOCKEFFECT) VALUES (?, ?, ?, ?, ?, 'Y')");
    Statement wip(w, "INSERT INTO wipHeader (EntryNO, EntryDate, TIMEALL, productcode, productqty, type, bno, TXTTOTAMT) "
                     "VALUES (?, ?, '1899-12-30 10:00:00', ?, 5, ?, ?, 100)");
    Statement wipLine(w, "INSERT INTO wipDetail (entryno, MaterialProdCode, productqty, amount, SCRAPQTY) VALUES (?, ?, 2, 20, ?)");
    const char *const kinds[][2] = {{"Purchase", "SupPurchase"}, {"Invoice", "EI"},  {"Material Receipt", "MR"},
                                    {"Invoice", "LI"},           {"Outward", "CO"},  {"IssueSlip", "IS"},
                                    {"Invoice", "CN"},           {"Invoice", "Purchaserejection"},
                                    {"DC", "SUBCDC"},            {"GIN", ""},        {"WIP", ""}, {"Transfer", ""}};
    for (int h = 1; h <= Heads; ++h) {
        const int k = h % 12;
        const std::string day = isoDay(h * 360 / Heads);
        const int partyCode = 1 + h % Parties;
        const auto itemOf = [h](int s) { return 1 + (h * 7 + s * 13) % Items; };
        if (k <= 8) {
            head.integer(1, h).integer(2, h).text(3, day).text(4, kinds[k][0]).text(5, kinds[k][1]).integer(6, partyCode)
                .text(7, std::to_string(h) + "/A").run();
            for (int s = 1; s <= 2; ++s)
                line.integer(1, h).integer(2, h).integer(3, itemOf(s)).real(4, 1 + s).real(5, 10 * s).run();
        } else if (k == 9) {
            gin.integer(1, h).integer(2, h).text(3, day).integer(4, partyCode).text(5, h % 2 ? "AgPO" : "Inward").run();
            for (int s = 1; s <= 2; ++s)
                ginLine.integer(1, h).integer(2, h).integer(3, itemOf(s)).real(4, 3).real(5, 30).run();
        } else {
            wip.integer(1, h).text(2, day).integer(3, itemOf(0)).text(4, kinds[k][0]).integer(5, h).run();
            for (int s = 1; s <= 2; ++s)
                wipLine.integer(1, h).integer(2, itemOf(s)).real(3, s == 1 ? 0.5 : 0).run();
        }
    }
}

struct Company {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2011.db"), 2010, fill};
    sqlite3 *raw = file.raw;
};

Company &company()
{
    static Company c;
    return c;
}

void BM_ItemMovement(benchmark::State &state)
{
    company();
    sys::setSleepScale(0);
    static reports::ReportControl report;
    run::MainReportControl = &report;
    frminventryitem &f = forms::Default<frminventryitem>();
    f.optitemdtl->setValue(true);
    f.txtdata->setText(QStringLiteral("P-%1").arg(Measured));
    f.TXTPRODUCTDESC->setText(QStringLiteral("Item %1").arg(Measured));
    run::PeriodFromDate = rt::Date::fromYmd(2010, 4, 1);
    run::PeriodToDate = rt::Date::fromYmd(2011, 3, 31);
    forms::testing::DialogScript script;
    for (auto _ : state) {
        script.answer(forms::vbNo);
        f.itemdtl();
    }
    state.counters["rows"] = double(f.fa->Rows() - 1);
    state.counters["closing"] = f.txtcloqty->Text().toDouble();
}
BENCHMARK(BM_ItemMovement)->Unit(benchmark::kMillisecond);

// The same rows in the listing's order: by date, then kind, then each kind's own order.
const char *const RawMovement = R"(
with name(code, n) as (select partycode, trim(partyname) from PartyMaster)
select * from (
 select o.ENTRYdt d, 0 k, 0 o1, 0 o2, 'OPENING' a1, o.QTY q, o.opvalue v, 'OPENING' a4, null t, o.Productcode e
   from OPDSAPRODUCT o where o.Productcode=?1 and o.ENTRYdt=?2
 union all
 select h.chlndt, case when h.entrytype='Purchase' collate nocase then 1
                       when h.invtype='MR' collate nocase then 4 when h.invtype='EI' collate nocase then 6
                       when h.invtype='LI' collate nocase then 7 when h.invtype='CO' collate nocase then 8
                       when h.invtype collate nocase in ('Salesrejection','CN') then 12
                       when h.invtype collate nocase in ('Purchaserejection','DN') then 13 else 16 end,
        case when h.entrytype='Purchase' collate nocase or h.invtype='CO' collate nocase then h.ENTRYNO else 0 end,
        h.TIMEALL, h.invtype || '/' || h.chlnno, d.Quantity, d.Amount,
        (select n from name where code=h.partycode), h.invtype, h.ENTRYNO
   from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno
  where d.productcode=?1 and h.chlndt between ?2 and ?3
    and (h.entrytype='Purchase' collate nocase or h.invtype collate nocase in
         ('MR','EI','LI','CO','Salesrejection','CN','Purchaserejection','DN','SUBCDC'))
 union all
 select h.chlndt, 11, h.ENTRYNO, h.TIMEALL, 'ISSUESLIP/' || h.chlnno, d.Quantity, null, d.size1, h.invtype, d.ENTRYNO
   from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO
  where d.productcode=?1 and h.chlndt between ?2 and ?3 and h.invtype='IS' collate nocase
 union all
 select h.Gindate, 5, h.entryno, h.TIMEALL, '57F4 INWARD/' || h.Ginno || '/' || trim(h.chlnno), d.okqty, d.amount,
        (select n from name where code=h.supCode), h.entrytype, h.entryno
   from GINHead h join GINdetl d on d.entryno=h.entryno and d.ginno=h.Ginno
  where d.materialcode=?1 and h.Gindate between ?2 and ?3 and h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y'
 union all
 select h.EntryDate, case when h.type='WIP' collate nocase then 3 else 14 end, 0, h.TIMEALL, h.type || ': ' || h.EntryNO,
        h.productqty, h.TXTTOTAMT, null, h.type, h.EntryNO
   from wipHeader h where h.productcode=?1 and h.EntryDate between ?2 and ?3 and h.type collate nocase in ('WIP','Transfer')
 union all
 select h.EntryDate, case when h.type='WIP' collate nocase then 9 else 15 end, h.EntryNO, h.TIMEALL,
        'CONSUM/' || h.EntryNO, d.productqty, d.amount, 'WIP/' || h.EntryNO || '/' || h.bno, h.type, h.EntryNO
   from wipHeader h join wipDetail d on d.entryno=h.EntryNO
  where d.MaterialProdCode=?1 and h.EntryDate between ?2 and ?3 and h.type collate nocase in ('WIP','Transfer')
 union all
 select h.EntryDate, 10, h.EntryNO, h.TIMEALL, 'SCRAP/' || h.EntryNO, d.SCRAPQTY, null, 'WIP/' || h.EntryNO || '/' || h.bno,
        h.type, h.EntryNO
   from wipHeader h join wipDetail d on d.entryno=h.EntryNO
  where d.MaterialProdCode=?1 and h.EntryDate between ?2 and ?3 and coalesce(d.SCRAPQTY,0)<>0
) order by d, k, o1, o2
)";

void BM_ItemMovementRaw(benchmark::State &state)
{
    Company &c = company();
    Statement s(c.raw, RawMovement);
    int rows = 0;
    for (auto _ : state) {
        s.integer(1, Measured).text(2, "2010-04-01").text(3, "2011-03-31");
        rows = 0;
        while (s.row()) {
            for (int i = 4; i < 10; ++i)
                benchmark::DoNotOptimize(sqlite3_column_text(s.s, i));
            ++rows;
        }
        s.done();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ItemMovementRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    forms::FormRegistry::resetAll();
    run::resetRunState();
    return 0;
}
