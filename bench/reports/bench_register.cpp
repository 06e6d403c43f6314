// A 10,000-row sales register with two group levels (city, party) rendered to PDF, against the
// same rows read by a plain query.
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Groups nest city, then party, with bills by date and entry number inside a party; PlainQuery's
// ORDER BY follows the same order, so change both together. Each amount field starts at 140 and is
// 43 wide, ending at 183 like the title and the header rule; moving one takes the totals out of
// line with the bills above them.
const char *const registerTemplate = R"rpt(
title "Sales Register"
page A4 portrait
margins 15 12 12 12
dataset main
tables InvHead h, PartyMaster p
sql
SELECT h.entryno, h.chlnno, h.chlndt, p.partyname, p.City AS city, h.amount
FROM InvHead h JOIN PartyMaster p ON p.partycode = h.partycode WHERE $selection
end
sort chlndt, entryno
group city by city
group party by partyname
band reportheader height 12
text 0 0 183 8 "{#title}" align center bold size 14
band pageheader height 8 repeat
text 0 1 20 5 "Bill No." bold
text 25 1 25 5 "Date" bold
text 140 1 43 5 "Amount" bold align right
line 0 7 183 7
band groupheader city height 7
text 0 1 100 5 "City: {city}" bold
band groupheader party height 6
text 5 0.5 100 5 "{partyname}" italic
band detail height 5
text 0 0 20 5 "{chlnno}"
text 25 0 25 5 "{chlndt}" format "dd/mm/yyyy"
text 140 0 43 5 "{amount}" format "##,##,##0.00" align right
band groupfooter party height 6
text 60 0.5 75 5 "Total {partyname}"
text 140 0.5 43 5 "{sum(amount)}" format "##,##,##0.00" align right
band groupfooter city height 7
text 60 1 75 5 "Total {city} ({count()} bills)" bold
text 140 1 43 5 "{sum(amount)}" format "##,##,##0.00" align right bold
band reportfooter height 8
text 60 1 75 6 "Grand total" bold
text 140 1 43 6 "{sum(amount)}" format "##,##,##0.00" align right bold
band pagefooter height 6
text 93 1 90 5 "Page {#page} of {#pages}" align right size 8
)rpt";

// Members are destroyed in reverse order, so `db` goes before `dir` removes the directory holding
// its file.
struct Fixture {
    QTemporaryDir dir;
    data::Connection db;
    reports::ReportTemplate report;

    Fixture()
    {
        db.open(dir.filePath(QStringLiteral("bench.db")), true);
        db.executeScript(QStringLiteral(
            "CREATE TABLE PartyMaster (partycode INTEGER, partyname TEXT(60) COLLATE NOCASE, City TEXT(30) COLLATE NOCASE);"
            "CREATE TABLE InvHead (entryno INTEGER, chlnno TEXT(10) COLLATE NOCASE, chlndt DATETEXT, partycode INTEGER, amount CURRENCYREAL);"));
        // One transaction around all 10,050 inserts; without it SQLite would commit each row on
        // its own, which makes the filling far slower.
        data::Transaction t(db);
        const char *cities[] = {"Pune", "Nashik", "Mumbai", "Aurangabad", "Kolhapur"};
        // Ten parties to a city: party 1 is in Nashik, party 5 wraps to Pune. The zero-padded
        // names (Party 001) sort as text in number order.
        for (int p = 1; p <= 50; ++p)
            db.execute(QStringLiteral("INSERT INTO PartyMaster VALUES (?, ?, ?)"),
                       {p, QStringLiteral("Party %1").arg(p, 3, 10, QLatin1Char('0')), cities[p % 5]});
        // Each party gets 200 bills. Months run 04 to 12 and days 01 to 28, so every date exists
        // and lies in the selected year. Bill 1 is dated 2008-05-02, for party 2, of 100 + 37/4 =
        // 109.25. Amounts are quarters from 100.00 to 2599.75, which a double holds exactly.
        for (int i = 1; i <= 10000; ++i)
            db.execute(QStringLiteral("INSERT INTO InvHead VALUES (?, ?, ?, ?, ?)"),
                       {i, QString::number(i), QStringLiteral("2008-%1-%2").arg(4 + i % 9, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                        1 + i % 50, 100.0 + (i * 37) % 10000 / 4.0});
        t.commit();
        report = reports::parseTemplate(QString::fromUtf8(registerTemplate), QStringLiteral("register.rpt"));
    }
};

// Built at the first call and shared by the benchmarks, which call it ahead of their loops so that
// the filling is not timed.
Fixture &fixture()
{
    static Fixture f;
    return f;
}

// The register of the fixture's year.
reports::RunSettings yearSelection()
{
    reports::RunSettings settings;
    // Both bounds are inclusive. The dates end at 2008-12-28, so all 10,000 bills pass, as many as
    // PlainQuery reads without a filter.
    settings.selectionFormula = QStringLiteral("{InvHead.chlndt}>=Date(2008,04,01) and {InvHead.chlndt}<=Date(2009,03,31)");
    return settings;
}

void RegisterToPdf(benchmark::State &state)
{
    auto &f = fixture();
    const reports::RunSettings settings = yearSelection();
    // TAVRIN_BENCH_REGISTER_PDF keeps the file there, to compare its pages between builds.
    const QString kept = qEnvironmentVariable("TAVRIN_BENCH_REGISTER_PDF");
    std::size_t pages = 0;
    for (auto _ : state) {
        const reports::Document doc = reports::runReport(f.db, f.report, settings);
        // Each iteration writes to the same path, so one PDF is left at the end.
        reports::writePdf(doc, kept.isEmpty() ? f.dir.filePath(QStringLiteral("register.pdf")) : kept);
        pages = doc.pages.size();
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(RegisterToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The two halves of the run apart: the rows read and laid out into pages, and the pages painted
// into the file.
void RegisterLayout(benchmark::State &state)
{
    auto &f = fixture();
    const reports::RunSettings settings = yearSelection();
    std::size_t pages = 0;
    // The document is dropped inside the loop, so freeing its pages is part of the time.
    for (auto _ : state)
        pages = reports::runReport(f.db, f.report, settings).pages.size();
    state.counters["pages"] = double(pages);
}
BENCHMARK(RegisterLayout)->Unit(benchmark::kMillisecond)->Iterations(3);

void RegisterPdfPages(benchmark::State &state)
{
    auto &f = fixture();
    const reports::RunSettings settings = yearSelection();
    // Laid out once ahead of the loop, so only the painting and writing are timed.
    const reports::Document doc = reports::runReport(f.db, f.report, settings);
    for (auto _ : state)
        reports::writePdf(doc, f.dir.filePath(QStringLiteral("register.pdf")));
    state.counters["pages"] = double(doc.pages.size());
}
BENCHMARK(RegisterPdfPages)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor for the register: the same join and order, with only the amount taken from each row.
// Every bill's party exists, so the join drops none.
void PlainQuery(benchmark::State &state)
{
    auto &f = fixture();
    double total = 0;
    for (auto _ : state) {
        data::Recordset rs(f.db, QStringLiteral("SELECT h.entryno, h.chlnno, h.chlndt, p.partyname, p.City, h.amount "
                                                "FROM InvHead h JOIN PartyMaster p ON p.partycode = h.partycode "
                                                "ORDER BY p.City, p.partyname, h.chlndt, h.entryno"));
        // Reset for each pass, so the counter shows one reading of the table, 13,498,750, and not
        // the sum of three.
        total = 0;
        while (!rs.EOF()) {
            total += rs.value(5).toDouble();
            rs.MoveNext();
        }
    }
    state.counters["total"] = total;
}
BENCHMARK(PlainQuery)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed;
    // offscreen lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
