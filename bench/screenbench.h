#pragma once
// What the benchmarks of a screen share: an act of the screen timed with every message box
// answered (one that comes up fails the benchmark with its text), a find list's rows read as a
// list shows them, and the program's main.

#include "bench/rawsqlite.h"
#include "common/frmfind.h"
#include "platform/data/recordset.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTreeView>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

namespace benchraw {

// The benchmark fails with the text of the first message box the script answered.
inline void failOnMessage(benchmark::State &state, const forms::testing::DialogScript &script)
{
    if (!script.messages().empty())
        state.SkipWithError(script.messages().front().prompt.toStdString().c_str());
}

// `act` each iteration, the message boxes answered; an act that returns false (a save refused)
// ends the loop.
template <class Act>
void timeScreen(benchmark::State &state, Act act)
{
    forms::testing::DialogScript script;
    for (auto _ : state) {
        if constexpr (std::is_same_v<std::invoke_result_t<Act>, bool>) {
            if (!act())
                break;
        } else {
            act();
        }
    }
    failOnMessage(state, script);
}

// The statements `act` runs on `cn`, and those of them run while a transaction was open (its
// BEGIN counted, its COMMIT not): a save's locked part. With TAVRIN_BENCH_LIST_STATEMENTS set,
// each statement's text goes to the standard error, marked '*' when locked. On a server, the
// answers the connection waited for meanwhile (each a round trip).
struct StatementCount {
    int all = 0;
    int inTransaction = 0;
    long long roundTrips = 0;
};
template <class Act>
StatementCount countStatements(data::Connection &cn, Act act)
{
    StatementCount n;
    static const bool list = qEnvironmentVariableIsSet("TAVRIN_BENCH_LIST_STATEMENTS");
    data::setSlowStatementHook(0, [&](const QString &sql, double, double) {
        ++n.all;
        const bool locked = cn.inTransaction();
        if (locked)
            ++n.inTransaction;
        if (list)
            std::fprintf(stderr, "%c %s\n", locked ? '*' : ' ', qPrintable(sql.left(300)));
    });
    const long long trips = cn.serverRoundTrips();
    try {
        act();
    } catch (...) {
        watchSlowStatements();
        throw;
    }
    watchSlowStatements();
    n.roundTrips = cn.serverRoundTrips() - trips;
    return n;
}

// A document's save timed as timeScreen times it, then one more save counted, untimed: the
// counters `statements` (all of the save's) and `locked` (those inside its transaction).
template <class Act>
void timeSave(benchmark::State &state, Act act)
{
    timeScreen(state, act);
    forms::testing::DialogScript script;
    const StatementCount n = countStatements(run::CompanyConnection(), act);
    state.counters["statements"] = n.all;
    state.counters["locked"] = n.inTransaction;
    state.counters["round_trips"] = double(n.roundTrips);
}

// What the event loop runs once a window has closed: its posted events, then the deletion of its
// controls. A benchmark runs no event loop: left queued, they slow every later post and paint.
inline void runClosedWindowsEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The opening of screen T, load and unload, each iteration, with what the event loop runs next.
template <class T>
void timeOpening(benchmark::State &state)
{
    timeScreen(state, [] {
        forms::Default<T>().Unload();
        runClosedWindowsEvents();
    });
}

// Register screen T's month grid filled as the screen fills it, each iteration: the months of
// every ledger (`pick` 0), whose total `total` reads under `counter`, then of `ledger`.
template <class T, class Pick, class Total>
void timeMonthGrid(benchmark::State &state, int ledger, const char *counter, Pick pick, Total total)
{
    T &f = forms::Default<T>();
    forms::testing::DialogScript script;
    double figure = 0;
    for (auto _ : state) {
        pick(f, 0);
        f.fillGridmonth();
        figure = total(f);
        pick(f, ledger);
        f.fillGridmonth();
    }
    state.counters[counter] = figure;
    failOnMessage(state, script);
}

// Screen T as it opens, whatever an earlier benchmark left on it: the shared instance unloaded
// and loaded again. A benchmark that starts from it owns its state under any order of runs.
template <class T>
T &fresh()
{
    if (T *f = forms::DefaultIfCreated<T>()) {
        f->Unload();
        runClosedWindowsEvents();
    }
    return forms::Default<T>();
}

// Screen T as a clerk leaves it before SAVE, on each call (each run of a benchmark): opened
// afresh, `show` puts the stored document on it, EDIT is pressed and `after` types what the
// clerk changes.
template <class T, class Show, class After>
T &editing(Show show, After after)
{
    T &f = fresh<T>();
    show(f);
    f.Command1_Click(1);
    after(f);
    return f;
}
template <class T, class Show>
T &editing(Show show)
{
    return editing<T>(show, [](T &) {});
}

// Counts the paints a widget gets.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget *w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The lookup window that `open` brings up, timed (manual time) from the press until it is up and
// painted, then closed, each iteration; the rows it listed the last time. The window is filled on
// its activation, as it comes up; the events after paint it on its exposure, as a user sees it.
// The counters give the phases, in ms an opening: `made` (the press to the window made and
// shown), `filled` (its activation) and `painted` (the events after). The benchmark fails when the
// list got no paint.
template <class Open>
int timeLookup(benchmark::State &state, Open open)
{
    using Clock = std::chrono::steady_clock;
    const auto seconds = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double>(to - from).count();
    };
    int listed = 0, openings = 0;
    double made = 0, filled = 0, painted = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        double took = 0;
        int paints = 0;
        forms::testing::DialogScript script;
        script.onModal([&](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            const auto shown = Clock::now();
            // Activated before the events run, as the modal loop does: the list is filled before
            // its first paint.
            find.activateShown();
            const auto activated = Clock::now();
            PaintCount count(find.lstHELP->view()->viewport());
            QCoreApplication::processEvents();
            const auto end = Clock::now();
            took = seconds(start, end);
            made += seconds(start, shown);
            filled += seconds(shown, activated);
            painted += seconds(activated, end);
            ++openings;
            paints = count.paints;
            listed = find.lstHELP->ItemCount();
            find.Unload();
        });
        open();
        runClosedWindowsEvents(); // untimed: the user has the list by then
        state.SetIterationTime(took);
        if (paints == 0) {
            state.SkipWithError("the list was not painted");
            break;
        }
    }
    if (openings > 0) {
        state.counters["made"] = made / openings * 1000;
        state.counters["filled"] = filled / openings * 1000;
        state.counters["painted"] = painted / openings * 1000;
    }
    return listed;
}

// What the lookup window reads as it opens a list of `sql`, through the program's own reads: the
// settings row its load reads, the columns, a first row, then the rows counted and the first
// page in the order of the first column, which the search box starts on. The rows counted.
inline int lookupReads(const QString &sql)
{
    data::Connection &cn = run::CompanyConnection();
    data::Recordset settings(cn, QStringLiteral("select * from utility"));
    data::Recordset columns(cn, QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") LIMIT 0"));
    data::Recordset first(cn, QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") LIMIT 1"));
    benchmark::DoNotOptimize(first.EOF());
    LookupRows rows(sql, {}, columns.fieldCount());
    rows.sort(0, false);
    benchmark::DoNotOptimize(rows.row(0));
    return rows.rowCount();
}

// The same reads in plain SQL on the raw engine, every cell as text: `select` the list's
// columns, `from` its table and condition, `order` the first column's order with the others
// breaking ties.
struct RawLookupOpen {
    Statement settings, columns, first, count, page;
    RawLookupOpen(sqlite3 *db, const std::string &select, const std::string &from, const std::string &order)
        : settings(db, "select * from utility"), columns(db, (select + from + " limit 0").c_str()),
          first(db, (select + from + " limit 1").c_str()), count(db, ("select count(*)" + from).c_str()),
          page(db, (select + from + " order by " + order + " limit 200").c_str())
    {
    }
    // The rows counted.
    int read()
    {
        benchmark::DoNotOptimize(settings.texts());
        benchmark::DoNotOptimize(columns.texts());
        benchmark::DoNotOptimize(first.texts());
        const int rows = int(count.number());
        benchmark::DoNotOptimize(page.texts());
        return rows;
    }
};

// `read` each iteration; the benchmark fails, saying `what`, when it gives other than `expected`
// rows.
template <class Read>
void timeRows(benchmark::State &state, int expected, const char *what, Read read)
{
    for (auto _ : state)
        if (read() != expected)
            state.SkipWithError(what);
}

// Every row of a list's statement, its first `columns` cells joined as a list row holds them.
inline std::vector<std::string> listRows(Statement &list, int columns)
{
    std::vector<std::string> rows;
    while (list.row()) {
        std::string row;
        for (int c = 0; c < columns; ++c) {
            const char *t = list.columnText(c);
            row += t ? t : "";
            row += '\t';
        }
        rows.push_back(std::move(row));
    }
    list.done();
    return rows;
}

// The main of a screen's benchmark program: offscreen, then the run state and screens gone.
inline int runBenchmarks(int argc, char **argv)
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

} // namespace benchraw
