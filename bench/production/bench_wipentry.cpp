// Production entries on a year of 100,000 moving lines (2,000 batches of 50 materials) over
// 2,000 items: a 50-line bill exploded with the stock on hand of every material (target
// < 100 ms), beside one plain statement giving the same lines and stock; the save of such a
// batch, head, 50 lines and stock marks in one transaction (target < 20 ms); the same bill
// re-exploded for a keystroke in the quantity (target < 10 ms); the production entry screen's
// find list of 20,000 entries (target < 200 ms). Run headless.

#include "bench/rawsqlite.h"
#include "platform/forms/form.h"
#include "production/frmwip.h"
#include "production/wipentry.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Items = 2000;
constexpr int Batches = 2000;
constexpr int Lines = 50;
constexpr int Listed = 20000;   // production entries in the find list: the batches and heads without lines

benchraw::CompanyFile &year()
{
    static benchraw::CompanyFile file(QStringLiteral("ERPdata2013.db"), 2012, [](sqlite3 *w) {
        benchraw::Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, rate) "
                                    "VALUES (?1, 'PART-' || ?1, 'Item ' || ?1, 1, 2)");
        for (int i = 1; i <= Items; ++i)
            item.integer(1, i).run();
        benchraw::Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (?1, '2012-04-01', 1000)");
        for (int i = 1; i <= Items; ++i)
            opening.integer(1, i).run();
        sqlite3_exec(w, "INSERT INTO Utility (E) VALUES ('N')", nullptr, nullptr, nullptr);   // the screen's frame reads it
        // Item 1's bill: items 2..51, a quarter of each.
        sqlite3_exec(w, "INSERT INTO BOMHeader (EntryNO, partycode, clientcode, type, txtstep) VALUES (1, 1, 3, 'FINISHED GOODS', 1)",
                     nullptr, nullptr, nullptr);
        benchraw::Statement bom(w, "INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, grade, weight, SCRAP, productcode, "
                                   "clientcode) VALUES (?1, 1, ?1 + 1, 'Nos', 0.25, 0, 1, 3)");
        for (int i = 1; i <= Lines; ++i)
            bom.integer(1, i).run();
        benchraw::Statement head(w, "INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, bno, "
                                    "rem) VALUES (?1, ?2, ?1 % 2000 + 1, 3, 5, 'WIP', ?1, 'Y')");
        benchraw::Statement line(w, "INSERT INTO wipDetail (srno, entryno, MaterialProdCode, productqty, clientcode) "
                                    "VALUES (?1, ?2, ?3, 1, 3)");
        for (int b = 1; b <= Batches; ++b) {
            head.integer(1, b).text(2, benchraw::isoDay((b - 1) * 365 / Batches)).run();
            for (int l = 1; l <= Lines; ++l)
                line.integer(1, l).integer(2, b).integer(3, (b * 7 + l * 13) % Items + 1).run();
        }
        for (int b = Batches + 1; b <= Listed; ++b)
            head.integer(1, b).text(2, benchraw::isoDay((b - 1) * 365 / Listed)).run();
    });
    return file;
}

rt::Date batchDate() { return rt::Date::fromYmd(2013, 3, 31); }

void BM_WipExplosion(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    for (auto _ : state) {
        const production::WipExplosion e = production::explodeForEntry(cn, 1, 1, 1, 10, batchDate(), 0);
        if (e.lines.size() != Lines)
            state.SkipWithError("not every bill line exploded");
        benchmark::DoNotOptimize(e.productRate);
    }
    state.SetLabel("target < 100 ms");
}
BENCHMARK(BM_WipExplosion)->Unit(benchmark::kMillisecond);

void BM_WipExplosionRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    benchraw::Statement s(y.raw,
                          "SELECT d.srno, p.PartNo, d.weight * 10, "
                          "(SELECT QTY FROM OPDSAPRODUCT o WHERE o.Productcode = d.MaterialProdCode ORDER BY ENTRYdt DESC LIMIT 1) "
                          "+ ifnull((SELECT sum(h.productqty) FROM wipHeader h WHERE h.productcode = d.MaterialProdCode "
                          "AND h.type = 'WIP' AND h.EntryDate <= '2013-03-31'), 0) "
                          "- ifnull((SELECT sum(w.productqty) FROM wipDetail w JOIN wipHeader h ON h.EntryNO = w.entryno "
                          "WHERE w.MaterialProdCode = d.MaterialProdCode AND h.type = 'WIP' AND h.EntryDate <= '2013-03-31'), 0) "
                          "- d.weight * 10 "
                          "FROM BOMDetail d LEFT JOIN ProductMaster p ON p.ProductCode = d.MaterialProdCode WHERE d.entryno = 1");
    for (auto _ : state)
        if (s.rows() != Lines)
            state.SkipWithError("not every bill line read");
}
BENCHMARK(BM_WipExplosionRaw)->Unit(benchmark::kMillisecond);

void BM_WipRescale(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    const production::WipExplosion base = production::explodeForEntry(cn, 1, 1, 1, 0, batchDate(), 0);
    double quantity = 1;
    for (auto _ : state) {
        const production::WipExplosion e = production::scaleExplosion(base, quantity += 1);
        benchmark::DoNotOptimize(e.productRate);
    }
    state.SetLabel("target < 10 ms");
}
BENCHMARK(BM_WipRescale)->Unit(benchmark::kMillisecond);

void BM_WipRescaleRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    benchraw::Statement s(y.raw, "SELECT d.srno, d.weight * 12, d.SCRAP * 12 FROM BOMDetail d WHERE d.entryno = 1");
    for (auto _ : state)
        if (s.rows() != Lines)
            state.SkipWithError("not every bill line read");
}
BENCHMARK(BM_WipRescaleRaw)->Unit(benchmark::kMillisecond);

void BM_WipFindList(benchmark::State &state)
{
    year();
    FRMWIP &f = forms::Default<FRMWIP>();
    f.Load();
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 1)));
    f.DTPicker3->setValue(rt::Variant(rt::Date::fromYmd(2013, 3, 31)));
    for (auto _ : state) {
        f.fillGrid();
        if (f.MSFlexGrid2->Rows() != Listed + 1)
            state.SkipWithError("not every entry listed");
    }
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_WipFindList)->Unit(benchmark::kMillisecond);

void BM_WipFindListRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    benchraw::Statement s(y.raw,
                          "SELECT h.EntryNO, p.PartNo, p.Description, h.EntryDate, h.productqty, h.bno, h.txtsize1, u.UName "
                          "FROM wipHeader h JOIN ProductMaster p ON p.ProductCode = h.productcode "
                          "LEFT JOIN UserMaster u ON u.UID = h.usercode WHERE h.EntryDate >= '2012-04-01' "
                          "AND h.EntryDate <= '2013-03-31' AND h.clientcode = 3 AND h.type = 'WIP' COLLATE NOCASE "
                          "ORDER BY h.EntryNO DESC");
    for (auto _ : state)
        if (s.rows() != Listed)
            state.SkipWithError("not every entry read");
}
BENCHMARK(BM_WipFindListRaw)->Unit(benchmark::kMillisecond);

void BM_WipSave(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    production::WipEntry e;
    e.date = batchDate();
    e.type = QStringLiteral("WIP");
    e.partNo = QStringLiteral("PART-1");
    e.description = QStringLiteral("Item 1");
    e.quantity = 10;
    e.batch = QStringLiteral("9000");
    e.step = 1;
    e.lines = production::explodeForEntry(cn, 1, 1, 1, 10, batchDate(), 0).lines;
    for (auto _ : state) {
        const production::WipSave s = production::saveWipEntry(cn, e, false, true);
        if (!s.saved)
            state.SkipWithError("not saved");
        state.PauseTiming();
        production::deleteWipEntry(cn, s.entryNo);
        state.ResumeTiming();
    }
    state.SetLabel("target < 20 ms");
}
BENCHMARK(BM_WipSave)->Unit(benchmark::kMillisecond);

void BM_WipSaveRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    sqlite3 *w = nullptr;
    sqlite3_open_v2(sqlite3_db_filename(y.raw, "main"), &w, SQLITE_OPEN_READWRITE, nullptr);
    {
        benchraw::Statement head(w, "INSERT INTO wipHeader (EntryNO, productcode, productqty, type, bno) "
                                    "VALUES (99999, 1, 10, 'WIP', 9000)");
        benchraw::Statement line(w, "INSERT INTO wipDetail (srno, entryno, MaterialProdCode, productqty) VALUES (?1, 99999, ?1 + 1, 2.5)");
        for (auto _ : state) {
            sqlite3_exec(w, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            head.run();
            for (int l = 1; l <= Lines; ++l)
                line.integer(1, l).run();
            sqlite3_exec(w, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    sqlite3_close(w);
}
BENCHMARK(BM_WipSaveRaw)->Unit(benchmark::kMillisecond);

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
