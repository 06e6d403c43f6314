// A year of 20,000 goods-inward notes of five lines (100,000 lines, every fifth waiting for
// inspection), 20,000 inward inspections and 30,000 production rows (every third waiting) over
// 2,000 items and 500 suppliers: the list of lines waiting for inspection, the list of batches
// waiting, the inspections' find list for the year (each target < 200 ms), and the rows of the
// inward inspection register of the year, each beside one plain query on raw SQLite.
// Run headless.

#include "bench/screenbench.h"
#include "bench/year.h"
#include "platform/data/recordset.h"
#include "platform/forms/form.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"
#include "quality/inspection.h"
#include "quality/inspectionscreen.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Fills one company file with a year of goods-inward, inspection and production rows, then times
// the program's quality lists and register against hand-written SQL over the same rows. The file
// is built once, by the first benchmark that asks for it, and the later ones share it. Building it
// also opens the company connection that the program's side reads through, so each of those
// benchmarks asks for the file before it reads. The row counts expected by the timings follow from
// the fill, so a change to the fill must be carried into them.
constexpr int Items = 2000, Parties = 500, Notes = 20000, Lines = 5, Inspections = 20000, Batches = 30000;
// One line of each note carries REM 'Y' (l == 1), so 20,000 * 5 / 5 gives 20,000 lines waiting.
constexpr int Waiting = Notes * Lines / 5;

// The static is built on the first call and shared afterwards, so a run filtered to a single
// benchmark still gets its data, and none of them may change rows another one counts.
benchraw::CompanyFile &year()
{
    static benchraw::CompanyFile file(QStringLiteral("ERPdata2013.db"), 2012, [](sqlite3 *w) {
        benchraw::exec(w, "INSERT INTO Utility (E) VALUES ('N')");
        benchyear::items(w, {.count = Items, .part = "PART-"});
        benchyear::parties(w, {.count = Parties, .name = "Supplier ", .type = "Supplier"});
        year::RawRows rows(w);
        for (int n = 1; n <= Notes; ++n) {
            std::vector<year::Row> lines;
            // The five lines of a note fall on five neighbouring items: note 1 gives codes 9 to
            // 13. The remainder plus 1 keeps each code within 1 to 2,000, so the inner joins to
            // the items lose no line.
            for (int l = 1; l <= Lines; ++l)
                lines.push_back({{"materialcode", (n * 7 + l) % Items + 1}, {"okqty", 10}, {"pendingqi", 10},
                                 {"REM", l == 1 ? "Y" : "N"}});
            // The integer division spreads the notes evenly over days 0 to 364: note 1 falls on
            // day 0 and note 20,000 on 19,999 * 365 / 20,000 = 364. Supplier codes run from 1 to
            // 500 in the same wrapped way.
            year::document(rows, year::GoodsInward,
                           {{"entryno", n}, {"Ginno", n}, {"Ginno1", n}, {"Gindate", benchraw::isoDay((n - 1) * 365 / Notes)},
                            {"supCode", n % Parties + 1}, {"pono", "PO-" + std::to_string(n)}, {"entrytype", "AgPO"},
                            {"clientcode", 3}},
                           lines);
        }
        // Inspections go in as the same kind of document, told apart by entrytype 'INRM'. Their
        // entry numbers start at 20,001, after those of the notes, because lines are joined to
        // their heads by entryno. The product is the one on the second line of note i: code 10 for
        // i = 1.
        for (int i = 1; i <= Inspections; ++i)
            year::document(rows, year::GoodsInward,
                           {{"entryno", i + 20000}, {"Ginno", i}, {"Gindate", benchraw::isoDay((i - 1) * 365 / Inspections)},
                            {"supCode", i % Parties + 1}, {"entrytype", "INRM"}, {"clientcode", 3},
                            {"PRODUCTCODE", (i * 7 + 2) % Items + 1}, {"TXTGINQTY", 10}, {"TXTACCQTY", 8}, {"TXTREJ", 2},
                            {"MATERIALOK", "Material Ok"}, {"billno", i}, {"inspentryno", i}},
                           {{{"materialcode", 1}, {"unitcode", 2}, {"description1", "spec"}}});
        // The one bound number serves as entry number, batch number and source of the product
        // code. The 2000 in the text has to follow Items, or batches would point at items that do
        // not exist.
        benchraw::Statement batch(w, "INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, "
                                     "bno, rem) VALUES (?1, ?2, ?1 % 2000 + 1, 3, 5, 'WIP', ?1, ?3)");
        // Batches 3, 6, 9 and so on up to 30,000 get 'Y', which makes the 10,000 waiting ones that
        // the batch timings expect.
        for (int b = 1; b <= Batches; ++b)
            batch.integer(1, b).text(2, benchraw::isoDay((b - 1) * 365 / Batches)).text(3, b % 3 == 0 ? "Y" : "N").run();
    });
    return file;
}

// Walks the statement to its end through the program's own recordset and counts the rows. A new
// recordset is opened at each call, so opening it is part of what a caller measures.
int readAll(const QString &sql)
{
    int n = 0;
    data::Recordset rs(run::CompanyConnection(), sql);
    for (; !rs.EOF(); rs.MoveNext())
        ++n;
    return n;
}

void BM_PendingLines(benchmark::State &state)
{
    // Called for its effect: without it the company connection used by readAll would not have been
    // opened on this data.
    year();
    benchraw::timeRows(state, Waiting, "not every waiting line read",
                       [] { return readAll(quality::pendingLinesStatement(3)); });
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_PendingLines)->Unit(benchmark::kMillisecond);

void BM_PendingLinesRaw(benchmark::State &state)
{
    // Prepared once, ahead of the timing. The 'INRM' exclusion keeps the inspections out, as they
    // share the head table with the notes.
    benchraw::Statement s(year().raw,
                          "SELECT h.Ginno1, h.Gindate, y.partyname, p.PartNo, p.Description, h.chlnno, h.chlndt, h.entryno, "
                          "h.entrytype, h.pono, h.podt, p.ProductCode, d.pendingqi FROM GINHead h "
                          "JOIN GINdetl d ON d.entryno = h.entryno JOIN PartyMaster y ON y.partycode = h.supCode "
                          "JOIN ProductMaster p ON p.ProductCode = d.materialcode "
                          "WHERE h.clientcode = 3 AND h.entrytype NOT IN ('INRM', 'INFG') AND d.REM = 'Y'");
    benchraw::timeRows(state, Waiting, "not every waiting line read", [&] { return s.rows(); });
}
BENCHMARK(BM_PendingLinesRaw)->Unit(benchmark::kMillisecond);

void BM_PendingBatches(benchmark::State &state)
{
    year();
    // Every third batch waits, so 30,000 / 3 = 10,000 rows must come back.
    benchraw::timeRows(state, Batches / 3, "not every waiting batch read",
                       [] { return readAll(quality::pendingBatchesStatement()); });
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_PendingBatches)->Unit(benchmark::kMillisecond);

void BM_PendingBatchesRaw(benchmark::State &state)
{
    benchraw::Statement s(year().raw, "SELECT h.bno, h.EntryDate, p.PartNo, p.Description, h.productqty, p.ProductCode "
                                      "FROM wipHeader h JOIN ProductMaster p ON p.ProductCode = h.productcode "
                                      "WHERE h.rem = 'Y'");
    benchraw::timeRows(state, Batches / 3, "not every waiting batch read", [&] { return s.rows(); });
}
BENCHMARK(BM_PendingBatchesRaw)->Unit(benchmark::kMillisecond);

void BM_InspectionFindList(benchmark::State &state)
{
    year();
    // The form is fetched and loaded before the timing starts, so only the filling of its grid is
    // measured.
    InspectionScreen &f = forms::Default<FRMINWARDGOODSINSPECTION>();
    f.Load();
    // The grid holds one row besides the inspections, so 20,001 is expected here where the raw
    // twin expects 20,000. As the same form is filled again and again, the count also shows that a
    // fill replaces the earlier rows.
    benchraw::timeRows(state, Inspections + 1, "not every inspection listed", [&] {
        f.fillGrid();
        return f.MSFlexGrid2->Rows();
    });
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_InspectionFindList)->Unit(benchmark::kMillisecond);

void BM_InspectionFindListRaw(benchmark::State &state)
{
    // The column numbers given to texts below count from 0 in this select list: 2 is Gindate and 5
    // is billdate. Reordering the columns means changing them too.
    benchraw::Statement s(year().raw,
                          "SELECT h.entryno, h.Ginno, h.Gindate, y.partyname, h.billno, h.billdate FROM GINHead h "
                          "LEFT JOIN PartyMaster y ON y.partycode = h.supCode WHERE h.entrytype = 'INRM' AND h.clientcode = 3 "
                          "AND h.Gindate >= '2012-04-01' AND h.Gindate <= '2013-03-31' ORDER BY h.Ginno DESC");
    // Every cell as text, as the list shows it (the dates dd/mm/yyyy).
    benchraw::timeRows(state, Inspections, "not every inspection read", [&] { return s.texts({2, 5}); });
}
BENCHMARK(BM_InspectionFindListRaw)->Unit(benchmark::kMillisecond);

void BM_InspectionRegister(benchmark::State &state)
{
    year();
    // The template is read once outside the loop, so the timing covers the reading of the report's
    // data and not the parsing of its file.
    const reports::ReportTemplate report =
        reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/Repoinspectionrm.rpt"));
    reports::RunSettings settings;
    // Both ends of the range are included, and the raw twin states the same dates, company and
    // entry type in SQL. The two must stay alike for the ratio to mean anything.
    settings.selectionFormula = QStringLiteral("{GINHead.GINdate}>=Date(2012,04,01) and {GINHead.GINdate}<=Date(2013,03,31) "
                                               "and {GINHead.clientcode}=3 and {GINHead.EntryType}='INRM'");
    settings.formulas[QStringLiteral("x")] = rt::Variant(QStringLiteral("01/04/2012 To 31/03/2013"));
    for (auto _ : state) {
        const reports::ReportRows rows = reports::readReportData(run::CompanyConnection(), report, settings);
        // The count is checked on every pass, so a selection that drops rows is reported as an
        // error and not as a fast time.
        if (rows.at(QStringLiteral("main")).rows.size() != std::size_t(Inspections))
            state.SkipWithError("not every inspection of the year read");
    }
    state.SetLabel("target within 2x of the raw query");
}
BENCHMARK(BM_InspectionRegister)->Unit(benchmark::kMillisecond);

void BM_InspectionRegisterRaw(benchmark::State &state)
{
    // The left joins keep an inspection whose supplier, item or company has no row, so the count
    // depends on the heads alone.
    benchraw::Statement s(year().raw,
                          "SELECT h.entryno, h.Ginno, h.Gindate, h.billno, h.chlnno, h.TXTGINQTY, h.TXTACCQTY, h.TXTREJ, "
                          "h.MATERIALOK, p.partyname, i.PartNo, i.Description, c.Name FROM GINHead h "
                          "LEFT JOIN PartyMaster p ON p.partycode = h.supCode "
                          "LEFT JOIN ProductMaster i ON i.ProductCode = h.PRODUCTCODE "
                          "LEFT JOIN ClientMaster c ON c.ClientCode = h.clientcode "
                          "WHERE h.Gindate >= '2012-04-01' AND h.Gindate <= '2013-03-31' AND h.clientcode = 3 "
                          "AND h.entrytype = 'INRM'");
    // Every cell read, as the register reads each into its rows.
    benchraw::timeRows(state, Inspections, "not every inspection of the year read", [&] { return s.texts(); });
}
BENCHMARK(BM_InspectionRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
