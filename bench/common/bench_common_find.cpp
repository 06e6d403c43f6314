// The lookup window over 100,000 parties: time from ShowHelp to the first painted list, and from
// a keystroke in the search box to the narrowed list painted. Targets: under 150 ms to open,
// under 50 ms per keystroke.

#include "bench/screenbench.h"
#include "state/runstate.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "schema/schema.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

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

// One company file with the settings row and a minimal PartyMaster of 100,000 parties.
struct Company {
    QTemporaryDir dir;
    Company()
    {
        const QString company = dir.filePath(QStringLiteral("ERPdata.db"));
        const QString user = dir.filePath(QStringLiteral("login.db"));
        schema::createUserDatabase(user);
        schema::createCompanyDatabase(company);
        data::Connection &db = run::CompanyConnection();
        schema::openCompanyConnection(db, company, user);
        db.execute(QStringLiteral("INSERT INTO Utility (E) VALUES ('N')"));
        // The schema's own party master when it has one; the columns the lookup reads otherwise.
        db.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS PartyMaster (partycode INTEGER NOT NULL, "
                                  "clientcode INTEGER, partyname TEXT(255) COLLATE NOCASE, "
                                  "city TEXT(100) COLLATE NOCASE)"));
        QRandomGenerator random(42);
        static const char *cities[] = {"Pune", "Mumbai", "Nashik", "Kolhapur", "Satara", "Aurangabad"};
        data::Transaction t(db);
        for (int i = 1; i <= Parties; ++i)
            db.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partyname, city) "
                                      "VALUES (?, 1, ?, ?)"),
                       {i, randomName(random), QString::fromLatin1(cities[i % 6])});
        t.commit();
    }
};

Company &company()
{
    static Company c;
    return c;
}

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

void BM_LookupOpen(benchmark::State &state)
{
    company();
    if (benchraw::timeLookup(state, [] { FrmFindWindow().ShowHelp(PartySql, PartyColumns); }) != Parties)
        state.SkipWithError("not every party listed");
}
BENCHMARK(BM_LookupOpen)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first letter typed narrows the whole list.
void BM_LookupFirstKeystroke(benchmark::State &state)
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
BENCHMARK(BM_LookupFirstKeystroke)->Unit(benchmark::kMillisecond);

// Further letters: each keystroke queries and paints anew.
void BM_LookupNextKeystroke(benchmark::State &state)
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
BENCHMARK(BM_LookupNextKeystroke)->Unit(benchmark::kMillisecond);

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

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
