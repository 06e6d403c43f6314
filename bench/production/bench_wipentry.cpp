// Production entries on a year of 100,000 moving lines (2,000 batches of 50 materials) over
// 2,000 items: a 50-line bill exploded with the stock on hand of every material (target
// < 100 ms), beside one plain statement giving the same lines and stock; the save of such a
// batch, head, 50 lines and stock marks in one transaction (target < 20 ms); the same bill
// re-exploded for a keystroke in the quantity (target < 10 ms); the production entry screen's
// find list of 20,000 entries (target < 200 ms). Run headless.

#include "bench/screenbench.h"
#include "common/stockonhand.h"
#include "platform/forms/form.h"
#include "production/frmwip.h"
#include "production/wipentry.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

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
        benchraw::exec(w, "INSERT INTO Utility (E) VALUES ('N')");   // the screen's frame reads it
        // Item 1's bill: items 2..51, a quarter of each.
        benchraw::exec(w, "INSERT INTO BOMHeader (EntryNO, partycode, clientcode, type, txtstep) VALUES (1, 1, 3, 'FINISHED GOODS', 1)");
        benchraw::Statement bom(w, "INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, grade, weight, SCRAP, productcode, "
                                   "clientcode) VALUES (?1, 1, ?1 + 1, 'Nos', 0.25, 0, 1, 3)");
        for (int i = 1; i <= Lines; ++i)
            bom.integer(1, i).run();
        year::RawRows rows(w);
        const auto batch = [&](int b, const std::string &day, const std::vector<year::Row> &lines) {
            year::document(rows, year::Production,
                           {{"EntryNO", b}, {"EntryDate", day}, {"productcode", b % 2000 + 1}, {"clientcode", 3},
                            {"productqty", 5}, {"type", "WIP"}, {"bno", b}, {"rem", "Y"}},
                           lines);
        };
        for (int b = 1; b <= Batches; ++b) {
            std::vector<year::Row> lines;
            for (int l = 1; l <= Lines; ++l)
                lines.push_back({{"MaterialProdCode", (b * 7 + l * 13) % Items + 1}, {"productqty", 1}, {"clientcode", 3}});
            batch(b, benchraw::isoDay((b - 1) * 365 / Batches), lines);
        }
        for (int b = Batches + 1; b <= Listed; ++b)
            batch(b, benchraw::isoDay((b - 1) * 365 / Listed), {});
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

// The same lines as one plain statement: the bill's lines that are no conversion's, each with
// its part number, its consumption, its rate of the year's last month (else the item's rate) and
// its stock on hand after the batch over every kind the settings (D, K, J and chkdbselection "N")
// count: the latest opening, then from its day each line of the item with its own head's kind
// and date. Its figures must be the program's.
const char *const RawExplosion =
    "with l(srno, item, w, part) as (select d.srno, d.MaterialProdCode, d.weight, p.PartNo from BOMDetail d"
    "  join BOMHeader h on h.EntryNO=d.entryno left join ProductMaster p on p.ProductCode=d.MaterialProdCode"
    "  where d.entryno=?1 and (h.type is null or not h.type='conversion' collate nocase)),"
    " o(item, d, q) as materialized (select item, coalesce((select max(ENTRYdt) from OPDSAPRODUCT where Productcode=m.item"
    "  and ENTRYdt<=?2), '0000'), coalesce((select QTY from OPDSAPRODUCT where Productcode=m.item and ENTRYdt<=?2"
    "  order by ENTRYdt desc limit 1), 0) from (select distinct item from l) as m)"
    " select l.srno, l.part, l.w*?3, l.w*coalesce(nullif((select RATE from OPDSAPRODUCT where Productcode=l.item"
    "  and ENTRYdt>=?4 and ENTRYdt<?5 order by ENTRYdt limit 1), 0), (select rate from ProductMaster"
    "  where ProductCode=l.item), 0),"
    " o.q + coalesce((select sum((select sum(case when h.invtype='IS' collate nocase then -d.Quantity"
    "   when h.chlnno<>d.chlnno then 0 when h.entrytype='Purchase' collate nocase then d.Quantity"
    "   when h.entrytype='Invoice' collate nocase and h.invtype collate nocase in ('EI','LI') then -d.Quantity"
    "   when h.invtype collate nocase in ('CO','Purchaserejection','DN') then -d.Quantity"
    "   when h.invtype collate nocase in ('Salesrejection','CN') then d.Quantity"
    "   when h.invtype='MR' collate nocase and h.entrytype='Material RECEIPT' collate nocase then d.Quantity end)"
    "   from InvHead h where h.ENTRYNO=d.ENTRYNO and h.chlndt>=o.d and h.chlndt<=?2))"
    "  from InvDtl d where d.productcode=o.item), 0)"
    " + coalesce((select sum((select sum(case when h.entrytype='Inward' collate nocase and d.STOCKEFFECT='Y'"
    "   collate nocase then d.okqty end) from GINHead h where h.entryno=d.entryno and h.Ginno=d.ginno"
    "   and h.Gindate>=o.d and h.Gindate<=?2)) from GINdetl d where d.materialcode=o.item), 0)"
    " + coalesce((select sum(case when type='WIP' collate nocase then productqty when type='Transfer'"
    "   collate nocase then -productqty end) from wipHeader where productcode=o.item and EntryDate>=o.d"
    "   and EntryDate<=?2), 0)"
    " + coalesce((select sum((select case when h.type='WIP' collate nocase then -d.productqty when h.type="
    "   'Transfer' collate nocase then d.productqty else 0 end - coalesce(d.SCRAPQTY,0) from wipHeader h"
    "   where h.EntryNO=d.entryno and h.EntryDate>=o.d and h.EntryDate<=?2)) from wipDetail d"
    "  where d.MaterialProdCode=o.item), 0) - l.w*?3"
    " from l join o on o.item=l.item order by l.srno";

void BM_WipExplosionRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    benchraw::Statement s(y.raw, RawExplosion);
    const auto bind = [&] { s.integer(1, 1).text(2, "2013-03-31").real(3, 10).text(4, "2013-03-01").text(5, "2013-04-01"); };
    benchraw::timeRows(state, Lines, "not every bill line read", [&] {
        bind();
        return s.texts();
    });
    const production::WipExplosion e = production::explodeForEntry(run::CompanyConnection(), 1, 1, 1, 10, batchDate(), 0);
    bind();
    for (const production::WipLine &l : e.lines)
        if (!s.row() || s.columnNumber(0) != l.srno || s.columnNumber(2) != l.consumes ||
            std::abs(s.columnNumber(3) - l.rate) > 0.00005 || s.columnNumber(4) != l.stock)
            state.SkipWithError("not the program's figures");
    s.done();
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
BENCHMARK(BM_WipRescale)->Unit(benchmark::kMicrosecond);

// A new quantity needs no read: the bill's figures at no quantity, read once by the explosion's
// statement, scaled line by line, the rates totalled.
void BM_WipRescaleRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    struct Line {
        double w, rate, stock, scrap;
    };
    std::vector<Line> base;
    {
        benchraw::Statement s(y.raw, RawExplosion);
        benchraw::Statement scrap(y.raw, "SELECT SCRAP FROM BOMDetail WHERE entryno = 1 ORDER BY srno");
        s.integer(1, 1).text(2, "2013-03-31").real(3, 0).text(4, "2013-03-01").text(5, "2013-04-01");
        while (s.row() && scrap.row())
            base.push_back({0, s.columnNumber(3), s.columnNumber(4), scrap.columnNumber(0)});
        s.done();
        scrap.done();
        benchraw::Statement w(y.raw, "SELECT weight FROM BOMDetail WHERE entryno = 1 ORDER BY srno");
        for (Line &l : base)
            if (w.row())
                l.w = w.columnNumber(0);
        w.done();
    }
    struct Scaled {
        double consumes, stock, amount, scrapQty;
    };
    std::vector<Scaled> out(base.size());
    double quantity = 1, rate = 0;
    const auto scale = [&](double q) {
        rate = 0;
        for (std::size_t i = 0; i < base.size(); ++i) {
            const Line &l = base[i];
            out[i] = {q * l.w, l.stock - q * l.w, q * l.rate, q * l.scrap};
            rate += l.rate;
        }
    };
    // The program's figures.
    const production::WipExplosion e = production::scaleExplosion(
        production::explodeForEntry(run::CompanyConnection(), 1, 1, 1, 0, batchDate(), 0), 12);
    scale(12);
    bool same = e.lines.size() == out.size() && int(base.size()) == Lines;
    for (std::size_t i = 0; same && i < out.size(); ++i)
        same = std::abs(out[i].consumes - e.lines[i].consumes) < 1e-9 && std::abs(out[i].stock - e.lines[i].stock) < 1e-9 &&
               std::abs(out[i].amount - e.lines[i].amount) < 1e-9 && std::abs(out[i].scrapQty - e.lines[i].scrapQty) < 1e-9;
    if (!same) {
        state.SkipWithError("not the program's figures");
        return;
    }
    for (auto _ : state) {
        scale(quantity += 1);
        benchmark::DoNotOptimize(out.data());
        benchmark::DoNotOptimize(rate);
    }
}
BENCHMARK(BM_WipRescaleRaw)->Unit(benchmark::kMicrosecond);

void BM_WipFindList(benchmark::State &state)
{
    year();
    FRMWIP &f = forms::Default<FRMWIP>();
    f.Load();
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2012, 4, 1)));
    f.DTPicker3->setValue(rt::Variant(rt::Date::fromYmd(2013, 3, 31)));
    benchraw::timeRows(state, Listed + 1, "not every entry listed", [&] {
        f.fillGrid();
        return f.MSFlexGrid2->Rows();
    });
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_WipFindList)->Unit(benchmark::kMillisecond);

void BM_WipFindListRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    // The date written dd/mm/yyyy, as the list shows it.
    benchraw::Statement s(y.raw,
                          "SELECT h.EntryNO, p.PartNo, p.Description, h.EntryDate, h.productqty, h.bno, h.txtsize1, u.UName "
                          "FROM wipHeader h JOIN ProductMaster p ON p.ProductCode = h.productcode "
                          "LEFT JOIN UserMaster u ON u.UID = h.usercode WHERE h.EntryDate >= '2012-04-01' "
                          "AND h.EntryDate <= '2013-03-31' AND h.clientcode = 3 AND h.type = 'WIP' COLLATE NOCASE "
                          "ORDER BY h.EntryNO DESC");
    benchraw::timeRows(state, Listed, "not every entry read", [&] { return s.texts({3}); });
}
BENCHMARK(BM_WipFindListRaw)->Unit(benchmark::kMillisecond);

// The batch of 10 of item 1 on the year's last day, its lines exploded from the bill.
production::WipEntry batchEntry()
{
    production::WipEntry e;
    e.date = batchDate();
    e.type = QStringLiteral("WIP");
    e.partNo = QStringLiteral("PART-1");
    e.description = QStringLiteral("Item 1");
    e.quantity = 10;
    e.batch = QStringLiteral("9000");
    e.step = 1;
    e.lines = production::explodeForEntry(run::CompanyConnection(), 1, 1, 1, 10, batchDate(), 0).lines;
    return e;
}

// What a save wrote of entry `entry`: the head's item and quantity, each line's material and
// quantity, the figures as numbers.
std::string writtenRows(sqlite3 *db, long long entry)
{
    benchraw::Statement head(db, "SELECT productcode, productqty, clientcode FROM wipHeader WHERE EntryNO=?");
    benchraw::Statement lines(db, "SELECT srno, MaterialProdCode, productqty, clientcode FROM wipDetail WHERE entryno=? "
                                  "ORDER BY srno");
    std::string out;
    for (benchraw::Statement *s : {&head, &lines}) {
        s->integer(1, entry);
        while (s->row()) {
            for (int c = 0; c < (s == &head ? 3 : 4); ++c)
                out += std::to_string(s->columnNumber(c)) + ' ';
            out += ';';
        }
    }
    return out;
}

void BM_WipSave(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    const production::WipEntry e = batchEntry();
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

// The save's work as plain SQL, committed as the screen's is: the item and its materials found
// by part number and description with each one's stock on hand at the date (the shared
// statement of every stock-moving kind, as the save counts it) in one statement, the stock
// checked against the batch's need; then the head, the 50 lines in one statement, the
// opening-stock marks of all in one and the items' marks in one, in one transaction. On the
// server the reads go in one round trip and the writes in another (pipelined). The entry is
// deleted untimed; the rows written are compared with the program's save.
void BM_WipSaveRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    // A writing handle of its own on a file; on the server the raw connection (its server copy).
    sqlite3 *w = y.raw;
    if (!benchraw::serverTwinOf(y.raw)) {
        w = nullptr;
        sqlite3_open_v2(sqlite3_db_filename(y.raw, "main"), &w, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(w, 10000);
    }
    {
        // The item's stock statement turned into one for every row of w: its opening from the
        // row's item, its sums from o's.
        const QString one = stock::onHandStatement(run::CompanyConnection());
        const QString prefix = QStringLiteral("with o(d, q) as materialized (select ");
        const qsizetype cut = one.indexOf(QStringLiteral(") select "));
        if (!one.startsWith(prefix) || cut < 0 || !one.endsWith(QStringLiteral(" from o"))) {
            state.SkipWithError("the stock statement is not of the form this twin rewrites");
            return;
        }
        QString opening = one.mid(prefix.size(), cut - prefix.size());
        QString sum = one.mid(cut + 9, one.size() - 7 - cut - 9);
        opening.replace(QStringLiteral(":item"), QStringLiteral("w.item"));
        sum.replace(QStringLiteral(":item"), QStringLiteral("o.item"));
        QString names;
        for (int l = 0; l <= Lines; ++l)
            names += QStringLiteral("%1(?%2,?%3)").arg(l ? QStringLiteral(",") : QString()).arg(2 * l + 2).arg(2 * l + 3);
        QString many = QStringLiteral("with w(item, part) as (select p.ProductCode, p.PartNo from ProductMaster p join "
                                      "(values %1) v on p.PartNo=v.column1 and p.Description=v.column2), o(item, part, d, "
                                      "q) as materialized (select w.item, w.part, %2 from w) select o.item, o.part, %3 from o")
                           .arg(names, opening, sum);
        many.replace(QStringLiteral(":asof"), QStringLiteral("?1"));
        const std::string manyText = many.toStdString();
        std::string lineText = "INSERT INTO wipDetail (srno, entryno, MaterialProdCode, productqty, clientcode) VALUES ";
        for (int l = 1; l <= Lines; ++l)
            lineText += (l > 1 ? "," : "") + ("(" + std::to_string(l) + ",?1,?" + std::to_string(l + 1) + ",2.5,3)");
        benchraw::Statement begin(w, "BEGIN IMMEDIATE");
        benchraw::Statement commit(w, "COMMIT");
        benchraw::Statement found(w, manyText.c_str());
        benchraw::Statement last(w, "SELECT max(EntryNO) FROM wipHeader");
        benchraw::Statement head(w, "INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, "
                                    "bno, rem) VALUES (?1, '2013-03-31', ?2, 3, 10, 'WIP', 9000, 'Y')");
        benchraw::Statement lines(w, lineText.c_str());
        benchraw::Statement openings(w, "INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM) SELECT "
                                        "DISTINCT j.value, 0, '2012-04-01', 0, 'Y' FROM json_each(?1) j WHERE NOT EXISTS "
                                        "(SELECT 1 FROM opparty o WHERE o.Productcode=j.value AND o.PARTYCODE=0 AND "
                                        "o.ENTRYdt='2012-04-01')");
        benchraw::Statement used(w, "UPDATE ProductMaster SET STOCKREM='Y' WHERE ProductCode IN (SELECT value FROM "
                                    "json_each(?1))");
        benchraw::Statement drop(w, "DELETE FROM wipDetail WHERE entryno=?");
        benchraw::Statement dropHead(w, "DELETE FROM wipHeader WHERE EntryNO=?");
        found.text(1, "2013-03-31");
        for (int l = 0; l <= Lines; ++l)
            found.text(2 * l + 2, "PART-" + std::to_string(l + 1)).text(2 * l + 3, "Item " + std::to_string(l + 1));
        // The rows the program's save writes, to compare with the twin's first.
        const production::WipSave saved = production::saveWipEntry(run::CompanyConnection(), batchEntry(), false, true);
        const std::string programs = writtenRows(w, saved.entryNo);
        production::deleteWipEntry(run::CompanyConnection(), saved.entryNo);
        if (!saved.saved || programs.empty()) {
            state.SkipWithError("the program's save failed");
            return;
        }
        bool checked = false;
        long long entry = 0;
        for (auto _ : state) {
            {
                benchraw::Pipeline reads(w);
                begin.send(reads);
                found.send(reads);
                last.send(reads);
                reads.sync();
            }
            long long product = 0, materials[Lines] = {};
            int named = 0;
            while (found.row()) {
                const int part = std::atoi(found.columnText(1) + 5);
                const long long code = (long long)found.columnNumber(0);
                if (part == 1) {
                    product = code;
                } else if (part >= 2 && part <= Lines + 1) {
                    materials[part - 2] = code;
                    if (found.columnNumber(2) < 2.5)
                        state.SkipWithError("no stock");
                }
                ++named;
            }
            if (named != Lines + 1)
                state.SkipWithError("not every item found by name");
            entry = (long long)last.number() + 1;
            std::string codes = "[" + std::to_string(product);
            for (int l = 0; l < Lines; ++l) {
                lines.integer(l + 2, materials[l]);
                codes += "," + std::to_string(materials[l]);
            }
            codes += "]";
            {
                benchraw::Pipeline writes(w);
                head.integer(1, entry).integer(2, product).send(writes);
                lines.integer(1, entry).send(writes);
                openings.text(1, codes).send(writes);
                used.text(1, codes).send(writes);
                commit.send(writes);
                writes.sync();
            }
            state.PauseTiming();
            if (!checked) {
                checked = true;
                if (writtenRows(w, entry) != programs)
                    state.SkipWithError("the twin's rows are not the program's save's");
            }
            benchraw::exec(w, "BEGIN IMMEDIATE");
            drop.integer(1, entry).run();
            dropHead.integer(1, entry).run();
            benchraw::exec(w, "COMMIT");
            state.ResumeTiming();
        }
    }
    if (w != y.raw)
        sqlite3_close(w);
}
BENCHMARK(BM_WipSaveRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
