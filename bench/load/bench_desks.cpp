// Documents saved per second and the 95th-percentile save time with 1, 4 and 8 desks saving at
// once: the load test's desks, separate processes of this program, each saving invoices, goods
// inward notes, supplier bills, receipts, journal vouchers and the other kinds of the load test
// through the screens. On a company file, or with TAVRIN_BENCH_ENGINE=server on the bench server (the seeded file copied into a database there).
// The time is from the moment every desk has its screens open to the last desk's end; the books
// are checked after each run, and a run whose books do not hold reports an error, not figures.

#include "bench/rawserver.h"
#include "bench/rawsqlite.h"
#include "tests/load/load.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>

namespace {

// Documents of each kind a desk saves in a run (every kind of the load test).
constexpr int Count = 20;

// The run's own lines go to standard error, so the output stays in the format asked for.
void toStderr(const QString &line)
{
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

void BM_DesksSaving(benchmark::State &state)
{
    load::Run run;
    run.desks = int(state.range(0));
    run.count = Count;
    run.say = toStderr;
    std::vector<load::DeskReport> all;
    double seconds = 0;
    for (auto _ : state) {
        const auto made = load::makeCompany();
        load::Company company = made->company;
        std::unique_ptr<benchraw::ServerCompany> server;
        if (benchraw::onServer()) {
            server = std::make_unique<benchraw::ServerCompany>(company.company, company.user);
            company.company = server->company;
            company.user = server->user;
        } else {
            sqlite3 *db = nullptr;
            sqlite3_open(company.company.toUtf8().constData(), &db);
            benchraw::applyStatistics(db);
            sqlite3_close(db);
        }
        double s = 0;
        const auto reports = load::runDesks(company, run, &s);
        if (!load::check(company, run, reports, benchraw::onServer())) {
            state.SkipWithError("the books do not hold after the desks' saves (see standard error)");
            return;
        }
        state.SetIterationTime(s);
        seconds += s;
        all.insert(all.end(), reports.begin(), reports.end());
    }
    const load::Figures f = load::figuresOf(all, seconds);
    state.counters["documents"] = f.documents;
    state.counters["saves_per_second"] = f.perSecond;
    state.counters["p95_ms"] = f.p95Ms;
}
BENCHMARK(BM_DesksSaving)->ArgName("desks")->Arg(1)->Arg(4)->Arg(8)->Iterations(1)->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.contains(QStringLiteral("--desk")))
        return load::deskMain(args);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
