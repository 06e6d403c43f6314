// A company file of 5,000 customers, 1,000 items and 20,000 complaints over two financial years.
// The complaint entry's search over every complaint, filling its find list (target under
// 200 ms), is measured beside the same rows read by one query on the raw engine (SQLite, or
// libpq on the server); the rows of the complaint register for the year 2008-09 (the date view:
// 10,000 complaints with their customers and items) beside the same query on the raw engine
// (target within twice its time).
// Run headless: QT_QPA_PLATFORM=offscreen.

#include "bench/screenbench.h"
#include "bench/year.h"
#include "complaints/frmcomplententry.h"
#include "platform/data/connection.h"
#include "platform/forms/form.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"
#include "state/runstate.h"

#include <QApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>

namespace {

constexpr int Parties = 5000, Items = 1000, Complaints = 20000;
constexpr int InYear = Complaints / 2;

// The generator is not what is measured.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E) VALUES ('N')");
    benchyear::parties(w, {.count = Parties, .name = "Customer ", .type = "Customer", .city = "Pune"});
    benchyear::items(w, {.count = Items, .part = "P-", .description = "Flange number "});
    benchraw::Statement complaint(w, "INSERT INTO ComplaintEntry (complaintno, docdate, custcode, pono, description, "
                                     "complaintdetails, rootcause, correctiveaction) VALUES (?, ?, ?, ?, ?, 'Cracks found "
                                     "on the face of the flange', 'Forging lap', 'Lot replaced')");
    for (int c = 1; c <= Complaints; ++c) {
        // The first half in 2007-08, the second in 2008-09.
        const int year = c <= InYear ? 2007 : 2008;
        complaint.integer(1, c)
            .text(2, QDate(year, 4, 1).addDays(c % 360).toString(Qt::ISODate).toStdString())
            .integer(3, 1 + c % Parties)
            .text(4, "PO-" + std::to_string(c % 3000))
            .text(5, "P-" + std::to_string(1 + c % Items))
            .run();
    }
}

struct Company {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    sqlite3 *raw = file.raw;
    reports::ReportTemplate report =
        reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/rptComplaintReport.rpt"));
};

Company &company()
{
    static Company c;
    return c;
}

// Every value of every row read, as the screen and the report read them. On the server prepared
// once, as the program keeps its statements.
int rawRows(sqlite3 *db, const char *sql)
{
    if (PGconn *pg = benchraw::serverTwinOf(db)) {
        static std::map<const char *, std::unique_ptr<benchraw::Query>> prepared;
        std::unique_ptr<benchraw::Query> &q = prepared[sql];
        if (!q)
            q = std::make_unique<benchraw::Query>(db, pg, sql);
        return q->texts();
    }
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    const int columns = sqlite3_column_count(s);
    int rows = 0;
    while (sqlite3_step(s) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(s, c));
        ++rows;
    }
    sqlite3_finalize(s);
    return rows;
}

void BM_ComplaintSearch(benchmark::State &state)
{
    company();
    frmcomplententry &f = forms::Default<frmcomplententry>();
    f.Load();
    for (auto _ : state) {
        f.fillGrid();
        if (f.MSFlexGrid1->Rows() != Complaints + 1)
            state.SkipWithError("not every complaint listed");
    }
    state.SetLabel("target < 200 ms");
}
BENCHMARK(BM_ComplaintSearch)->Unit(benchmark::kMillisecond);

// The list's cells as it shows them: the date as dd/mm/yyyy, the name trimmed.
void BM_ComplaintSearchRaw(benchmark::State &state)
{
    Company &c = company();
    for (auto _ : state)
        if (rawRows(c.raw,
                    "SELECT c.complaintno, substr(c.docdate, 9, 2) || '/' || substr(c.docdate, 6, 2) || '/' || substr(c.docdate, 1, 4), "
                    "trim(p.partyname), c.pono FROM ComplaintEntry c "
                    "LEFT JOIN PartyMaster p ON p.partycode = c.custcode AND p.partytype = 'Customer' ORDER BY c.complaintno") != Complaints)
            state.SkipWithError("not every complaint read");
}
BENCHMARK(BM_ComplaintSearchRaw)->Unit(benchmark::kMillisecond);

void BM_ComplaintReport(benchmark::State &state)
{
    Company &c = company();
    reports::RunSettings settings;
    settings.selectionFormula =
        QStringLiteral("{ComplaintEntry.docdate}>=Date(2008,04,01) and {ComplaintEntry.docdate}<=Date(2009,03,31) ");
    settings.formulas[QStringLiteral("x")] = rt::Variant(QStringLiteral("01/04/2008 To 31/03/2009"));
    for (auto _ : state) {
        const reports::ReportRows rows = reports::readReportData(run::CompanyConnection(), c.report, settings);
        if (rows.at(QStringLiteral("main")).rows.size() != std::size_t(InYear))
            state.SkipWithError("not every complaint of the year read");
    }
    state.SetLabel("target within 2x of the raw query");
}
BENCHMARK(BM_ComplaintReport)->Unit(benchmark::kMillisecond);

void BM_ComplaintReportRaw(benchmark::State &state)
{
    Company &c = company();
    for (auto _ : state)
        if (rawRows(c.raw,
                    "SELECT e.complaintno, e.docdate, e.pono, e.description, e.complaintdetails, e.rootcause, "
                    "e.correctiveaction, e.remark, p.partyname, p.city, "
                    "(SELECT i.Description FROM ProductMaster i WHERE i.PartNo = e.description ORDER BY i.ProductCode LIMIT 1) "
                    "FROM ComplaintEntry e LEFT JOIN PartyMaster p ON p.partycode = e.custcode "
                    "WHERE e.docdate >= '2008-04-01' AND e.docdate <= '2009-03-31'") != InYear)
            state.SkipWithError("not every complaint of the year read");
}
BENCHMARK(BM_ComplaintReportRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
