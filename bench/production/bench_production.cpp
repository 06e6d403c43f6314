// A company file of 2,000 items in a five-level structure: one product, 8 assemblies, 64
// sub-assemblies, 512 parts made in house, and 1,415 bought-out items; every made item has a bill
// of 8 lines, the assemblies and sub-assemblies also an older version and a conversion that the
// walk must pass over. The walk down the product's bill (4,680 lines) is measured beside the same
// walk as one recursive query on the raw engine (target under 50 ms), and the outline view
// opening on the product's bill, painted, beside the query that reads its rows with their part
// numbers (target under 200 ms). Run headless: QT_QPA_PLATFORM=offscreen.

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/connection.h"
#include "platform/forms/form.h"
#include "production/explosion.h"
#include "production/frmbomtree.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <string>

namespace {

constexpr int LinesPerBill = 8;
constexpr std::array<int, 5> LevelSizes = {1, 8, 64, 512, 1415};
constexpr int TopBill = 1;
constexpr int ExplodedLines = 8 + 64 + 512 + 4096;

// The first item code of a level.
int firstOf(int level)
{
    int code = 1;
    for (int l = 0; l < level; ++l)
        code += LevelSizes[std::size_t(l)];
    return code;
}

// The generator is not what is measured.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E) VALUES ('N')");
    benchyear::items(w, {.count = firstOf(5) - 1, .part = "PART-", .description = "Item number "});
    benchraw::Statement head(w, "INSERT INTO BOMHeader (EntryNO, EntryDate, partycode, clientcode, type, txtstep) "
                                "VALUES (?, '2008-06-01', ?, 1, ?, ?)");
    benchraw::Statement line(w, "INSERT INTO BOMDetail (srno, entryno, MaterialProdCode, grade, weight, SCRAP, "
                                "productcode) VALUES (?, ?, ?, 'Nos', ?, 0.01, ?)");
    int entryNo = 0;
    const auto bill = [&](int parent, const char *kind, int version, int lines, int childLevel, int index) {
        head.integer(1, ++entryNo).integer(2, parent).text(3, kind).integer(4, version).run();
        for (int k = 0; k < lines; ++k) {
            const int child = firstOf(childLevel) + (index * LinesPerBill + k) % LevelSizes[std::size_t(childLevel)];
            line.integer(1, k + 1).integer(2, entryNo).integer(3, child).real(4, 1 + (k % 3) * 0.5).integer(5, parent)
                .run();
        }
    };
    // The product's bill is entry 1.
    for (int level = 0; level < 4; ++level)
        for (int i = 0; i < LevelSizes[std::size_t(level)]; ++i) {
            const int parent = firstOf(level) + i;
            const bool assembly = level == 1 || level == 2;
            bill(parent, "FINISHED GOODS", assembly ? 2 : 1, LinesPerBill, level + 1, i);
            if (assembly) {
                bill(parent, "FINISHED GOODS", 1, 2, level + 1, i + 1);
                bill(parent, "conversion", 3, 1, 4, i);
            }
        }
}

struct Company {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    sqlite3 *raw = file.raw;
};

Company &company()
{
    static Company c;
    return c;
}

// The walk as one statement: each line's material opened through its highest version that is
// no conversion, unless it is on the path above; the lines in outline order. Each material's
// bill is the first entry of its index (`BOMHeader_item`); choosing every item's bill first by a
// window over the bills gains a tenth on a file and takes three times as long on a server, which
// scans the chosen bills again at each level.
// A line's place among its bill's lines as six digits: on a server by lpad, where printf is a
// procedure the loader adds, interpreted for each of the 4,680 lines (nine tenths of the walk's
// time there); the places, all digits, sorted there by code point, in the order any collation
// gives them.
std::string rawWalkText()
{
    const bool server = benchraw::onServer();
    const std::string place = server ? "lpad(CAST(d.srno AS TEXT), 6, '0')" : "printf('%06d', d.srno)";
    return "WITH RECURSIVE walk(level, material, qty, path, ord) AS ("
           " SELECT 1, d.MaterialProdCode, ?2 * d.weight, '/' || h.partycode || '/', " + place +
           " FROM BOMHeader h JOIN BOMDetail d ON d.entryno = h.EntryNO WHERE h.EntryNO = ?1"
           " UNION ALL"
           " SELECT w.level + 1, d.MaterialProdCode, w.qty * d.weight, w.path || w.material || '/',"
           "        w.ord || " + place +
           " FROM walk w JOIN BOMDetail d ON d.entryno = (SELECT b.EntryNO FROM BOMHeader b WHERE b.partycode = w.material"
           "   AND (b.type IS NULL OR b.type <> 'conversion') ORDER BY b.txtstep DESC, b.EntryNO DESC LIMIT 1)"
           " WHERE instr(w.path, '/' || w.material || '/') = 0)"
           " SELECT w.level, w.material, w.qty, p.PartNo, p.Description FROM walk w"
           " LEFT JOIN ProductMaster p ON p.ProductCode = w.material ORDER BY w.ord" + (server ? " COLLATE ucs_basic" : "");
}

// Prepared once, as the program keeps its statements.
int rawWalk(sqlite3 *db)
{
    static benchraw::Statement s(db, rawWalkText().c_str());
    s.integer(1, TopBill).real(2, 1.0);
    int rows = 0;
    while (s.row()) {
        benchmark::DoNotOptimize(s.columnNumber(2));
        benchmark::DoNotOptimize(s.columnText(3));
        ++rows;
    }
    return rows;
}

void BM_BomExplosion(benchmark::State &state)
{
    company();
    for (auto _ : state) {
        const production::Explosion e =
            production::explode(run::CompanyConnection(), production::TopBill::entry(TopBill), 1);
        if (int(e.lines.size()) != ExplodedLines)
            state.SkipWithError("not every line exploded");
        benchmark::DoNotOptimize(e.lines.back().quantity);
    }
    state.SetLabel("target < 50 ms");
}
BENCHMARK(BM_BomExplosion)->Unit(benchmark::kMillisecond);

void BM_BomExplosionRaw(benchmark::State &state)
{
    Company &c = company();
    for (auto _ : state)
        if (rawWalk(c.raw) != ExplodedLines)
            state.SkipWithError("not every line exploded");
}
BENCHMARK(BM_BomExplosionRaw)->Unit(benchmark::kMillisecond);

// The outline of the product's bill built and painted once.
void BM_BomOutlineOpen(benchmark::State &state)
{
    company();
    frmbomtree &tree = forms::Default<frmbomtree>();
    tree.resize(1100, 800);
    tree.show();
    for (auto _ : state) {
        tree.showBill(TopBill);
        tree.flex->flush();
        benchmark::DoNotOptimize(tree.grab());
        if (tree.flex->Rows() != frmbomtree::FirstOutlineRow + 1 + ExplodedLines)
            state.SkipWithError("the outline is not whole");
        state.PauseTiming();
        tree.showBill(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_BomOutlineOpen)->Unit(benchmark::kMillisecond);

void BM_BomOutlineOpenRaw(benchmark::State &state)
{
    Company &c = company();
    for (auto _ : state)
        if (rawWalk(c.raw) != ExplodedLines)
            state.SkipWithError("not every row read");
}
BENCHMARK(BM_BomOutlineOpenRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
