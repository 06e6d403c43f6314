// The lookup window over 100,000 parties: time from ShowHelp to the first painted list, and from
// a keystroke in the search box to the narrowed list painted (targets: under 150 ms to open,
// under 50 ms per keystroke). Beside them, what the lookup reads for each (its statements through
// the program's lookup rows, the window left out) and the same reads in plain SQL on the raw engine.

#include "bench/screenbench.h"
#include "state/runstate.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/forms/testing.h"

#include <QApplication>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

namespace {

constexpr int Parties = 100000;
const QString PartySql = QStringLiteral("select partyname, partycode, city from PartyMaster");
const std::vector<HelpColumn> PartyColumns = {{QStringLiteral("Party Name"), 4000},
                                              {QStringLiteral("Code"), 1000},
                                              {QStringLiteral("City"), 2000}};

QString randomName(QRandomGenerator &random)
{
    static const char *words[] = {"Shree", "Ganesh", "Steel", "Traders", "Engineering", "Works", "Auto",
                                  "Components", "Kumar", "Patil", "Forge", "Industries", "Tools", "Castings"};
    QString name;
    const int n = 2 + int(random.bounded(3));
    for (int i = 0; i < n; ++i) {
        if (i) name += QLatin1Char(' ');
        name += QString::fromLatin1(words[random.bounded(int(std::size(words)))]);
    }
    // A leading letter spread over the alphabet, so prefixes narrow as typed text does.
    return QChar('A' + random.bounded(26)) + name.mid(1);
}

// One company file with the settings row and 100,000 parties.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E) VALUES ('N')");
    QRandomGenerator random(42);
    static const char *cities[] = {"Pune", "Mumbai", "Nashik", "Kolhapur", "Satara", "Aurangabad"};
    benchraw::Statement party(w, "INSERT INTO PartyMaster (partycode, clientcode, partyname, city) VALUES (?, 1, ?, ?)");
    for (int i = 1; i <= Parties; ++i)
        party.integer(1, i).text(2, randomName(random).toStdString()).text(3, cities[i % 6]).run();
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2013.db"), 2012, fill);
    return c;
}

// The rows narrowed by a prefix of the party name, counted, and their first page in the order of
// the first column, as the window reads them at a keystroke.
int narrowedReads(const QString &typed)
{
    LookupRows rows(QStringLiteral("SELECT * FROM (") + PartySql + QStringLiteral(") WHERE partyname LIKE ? ESCAPE '\\'"),
                    {data::Connection::likePrefix(typed)}, 3);
    rows.sort(0, false);
    benchmark::DoNotOptimize(rows.row(0));
    return rows.rowCount();
}

// The same reads in plain SQL, every cell of the page as text.
struct RawLookup {
    benchraw::RawLookupOpen open{company().raw, "select partyname, partycode, city", " from PartyMaster",
                                 "partyname collate nocase, partycode, city"};
    benchraw::Statement narrowedCount{company().raw, "select count(*) from PartyMaster where partyname like ? escape '\\'"};
    benchraw::Statement narrowedPage{company().raw, "select partyname, partycode, city from PartyMaster where "
                                                    "partyname like ? escape '\\' order by partyname collate nocase, "
                                                    "partycode, "
                                                    "city limit 200"};
    int narrowed(const std::string &typed)
    {
        narrowedPage.text(1, typed + "%");
        benchmark::DoNotOptimize(narrowedPage.texts());
        return int(narrowedCount.text(1, typed + "%").number());
    }
};

// Runs act while the lookup window is up, activated and painted once.
void withLookup(const std::function<void(FrmFind &)> &act)
{
    forms::testing::DialogScript script;
    script.onModal([&](forms::Form &form) {
        auto &find = static_cast<FrmFind &>(form);
        QCoreApplication::processEvents();
        find.Form_Activate();
        act(find);
        find.Unload();
    });
    FrmFindWindow().ShowHelp(PartySql, PartyColumns);
}

// The window made, filled and painted: with the making of its controls, which has no SQL twin.
void BM_LookupWindow(benchmark::State &state)
{
    company();
    if (benchraw::timeLookup(state, [] { FrmFindWindow().ShowHelp(PartySql, PartyColumns); }) != Parties)
        state.SkipWithError("not every party listed");
}
BENCHMARK(BM_LookupWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LookupOpen(benchmark::State &state)
{
    company();
    int rows = 0;
    for (auto _ : state)
        rows = benchraw::lookupReads(PartySql);
    if (rows != Parties)
        state.SkipWithError("not every party counted");
}
BENCHMARK(BM_LookupOpen)->Unit(benchmark::kMillisecond);

void BM_LookupOpenRaw(benchmark::State &state)
{
    RawLookup raw;
    int rows = 0;
    for (auto _ : state)
        rows = raw.open.read();
    if (rows != Parties)
        state.SkipWithError("not every party counted");
}
BENCHMARK(BM_LookupOpenRaw)->Unit(benchmark::kMillisecond);

// The first letter typed narrows the whole list, painted: mostly the list's layout and paint,
// which have no SQL twin.
void BM_LookupFirstKeystrokePainted(benchmark::State &state)
{
    company();
    withLookup([&](FrmFind &find) {
        int i = 0;
        for (auto _ : state) {
            state.PauseTiming();
            find.TxtFind->setText(QString());
            benchmark::DoNotOptimize(find.grab());
            const QString letter(QChar('A' + (i++ % 26)));
            state.ResumeTiming();
            find.TxtFind->setText(letter);
            benchmark::DoNotOptimize(find.grab());
        }
        state.counters["listed"] = find.lstHELP->ItemCount();
    });
}
BENCHMARK(BM_LookupFirstKeystrokePainted)->Unit(benchmark::kMillisecond);

// What the first letter reads: the narrowed rows counted and their first page.
void BM_LookupFirstKeystroke(benchmark::State &state)
{
    company();
    int i = 0, rows = 0;
    for (auto _ : state)
        rows = narrowedReads(QString(QChar('A' + (i++ % 26))));
    state.counters["listed"] = rows;
}
BENCHMARK(BM_LookupFirstKeystroke)->Unit(benchmark::kMillisecond);

void BM_LookupFirstKeystrokeRaw(benchmark::State &state)
{
    RawLookup raw;
    int i = 0, rows = 0;
    for (auto _ : state)
        rows = raw.narrowed(std::string(1, char('A' + (i++ % 26))));
    state.counters["listed"] = rows;
}
BENCHMARK(BM_LookupFirstKeystrokeRaw)->Unit(benchmark::kMillisecond);

// Further letters: each keystroke queries and paints anew.
void BM_LookupNextKeystrokePainted(benchmark::State &state)
{
    company();
    withLookup([&](FrmFind &find) {
        const QStringList typed = {QStringLiteral("S"), QStringLiteral("Sh"), QStringLiteral("Shr"),
                                   QStringLiteral("Shre"), QStringLiteral("Shree"), QStringLiteral("Shree ")};
        int i = 0;
        for (auto _ : state) {
            find.TxtFind->setText(typed[i++ % typed.size()]);
            benchmark::DoNotOptimize(find.grab());
        }
    });
}
BENCHMARK(BM_LookupNextKeystrokePainted)->Unit(benchmark::kMillisecond);

// What each further letter reads (the search box's text trimmed, as the window takes it).
const std::vector<std::string> Typed = {"S", "Sh", "Shr", "Shre", "Shree", "Shree"};

void BM_LookupNextKeystroke(benchmark::State &state)
{
    company();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(narrowedReads(QString::fromStdString(Typed[std::size_t(i++) % Typed.size()])));
}
BENCHMARK(BM_LookupNextKeystroke)->Unit(benchmark::kMillisecond);

void BM_LookupNextKeystrokeRaw(benchmark::State &state)
{
    RawLookup raw;
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(raw.narrowed(Typed[std::size_t(i++) % Typed.size()]));
}
BENCHMARK(BM_LookupNextKeystrokeRaw)->Unit(benchmark::kMillisecond);

// A header click: the whole list in the other order, painted.
void BM_LookupSortColumn(benchmark::State &state)
{
    company();
    withLookup([&](FrmFind &find) {
        for (auto _ : state) {
            SortListViewByColumn(*find.lstHELP, 2);
            benchmark::DoNotOptimize(find.grab());
        }
    });
}
BENCHMARK(BM_LookupSortColumn)->Unit(benchmark::kMillisecond);

// The page the sorted list shows: the whole list ordered by the city, up and down in turn, the
// other columns breaking ties.
void BM_LookupSortColumnRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    benchraw::Statement up(db, "select partyname, partycode, city from PartyMaster order by city collate nocase asc, "
                               "partyname, partycode limit 200");
    benchraw::Statement down(db, "select partyname, partycode, city from PartyMaster order by city collate nocase desc, "
                                 "partyname, partycode limit 200");
    bool ascending = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize((ascending ? up : down).texts());
        ascending = !ascending;
    }
}
BENCHMARK(BM_LookupSortColumnRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
