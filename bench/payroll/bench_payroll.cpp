// A company file of 5,000 employees, 2,000 of them fitters of company 3: the rate card save
// (the company's two statutory rows replaced, the card rewritten, every fitter of the company
// given the card's 27 pay columns, one write) beside one plain UPDATE of the same 27 columns on
// the raw engine (SQLite, or libpq on the server). The save must stay within twice the raw update.

#include "bench/rawsqlite.h"
#include "payroll/ratecard.h"
#include "platform/data/connection.h"
#include "state/runstate.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int Employees = 5000;
constexpr int Fitters = 2000;
constexpr int Company = 3;
constexpr int Fitter = 1;

// The generator is not what is measured.
void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO PAYROLLDesg (DesgNo, DesgName, clientcode) VALUES (1, 'Fitter', 3), "
                      "(2, 'Welder', 3), (3, 'Fitter', 4)");
    benchraw::Statement e(w, "INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, DesignNo, Basic, Total, Lft) "
                             "VALUES (?, ?, 'bench', ?, 900, 900, 'N')");
    for (int n = 1; n <= Employees; ++n) {
        const bool fitter = n <= Fitters;
        e.integer(1, n).integer(2, fitter || n % 2 ? Company : 4).integer(3, fitter ? Fitter : 2 + n % 2).run();
    }
}

struct Company3 {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    data::Connection &db = run::CompanyConnection();
    sqlite3 *raw = file.raw;
    std::int32_t card = 0;   // the card the save rewrites, once the first run made it
};

Company3 &company()
{
    static Company3 c;
    return c;
}

payroll::RateCard card(int iteration)
{
    payroll::RateCard c;
    c.from = rt::Date::fromYmd(2008, 4, 1);
    c.designation = Fitter;
    for (std::size_t i = 0; i < c.amounts.size(); ++i)
        c.amounts[i] = 100.0 + double(i) + iteration % 7;
    c.otType = QStringLiteral("Double");
    c.otCalcOn = QStringLiteral("Gross");
    c.rounded[0] = true;
    return c;
}

void BM_RateCardSave(benchmark::State &state)
{
    Company3 &c = company();
    const std::vector<payroll::StatutoryRates> rates{
        {rt::Date::fromYmd(2007, 4, 1), {12, 1.75, 8.33, 3.67, 40, 20, 5, 5}},
        {rt::Date::fromYmd(2008, 4, 1), {12, 4.75, 8.33, 3.67, 50, 25, 6, 4}}};
    int i = 0;
    for (auto _ : state) {
        payroll::RateCard shown = card(i++);
        shown.entryNo = c.card;
        data::Transaction write(c.db);
        c.card = payroll::saveRateCard(c.db, Company, shown, rates);
        write.commit();
    }
    state.counters["card"] = c.card;
}
BENCHMARK(BM_RateCardSave)->Unit(benchmark::kMillisecond);

void BM_RateCardSaveRaw(benchmark::State &state)
{
    Company3 &c = company();
    benchraw::Statement update(c.raw,
                               "UPDATE PAYROLLEmpMast SET Total=?, Basic=?, Hra=?, Conv=?, Medical=?, EdAll=?, OthAll=?, "
                               "misc=?, Lta=?, Bonus=?, OTRt=?, txtDA=?, txtmisall=?, txtwashall=?, txtothall1=?, "
                               "txtothall2=?, txtothall3=?, txtothall4=?, txtadvance=?, txtdress=?, txtothded1=?, "
                               "txtothded2=?, txtothded3=?, txtroom=?, txtATT=?, cmbOTType=?, cmbotcalon=? "
                               "WHERE DesignNo=? AND clientcode=?");
    int i = 0;
    long long changed = 0;
    for (auto _ : state) {
        const payroll::RateCard shown = card(i++);
        benchraw::exec(c.raw, "BEGIN IMMEDIATE");
        int p = 1;
        for (double amount : shown.amounts)
            update.real(p++, amount);
        update.text(p, "Double");
        update.text(p + 1, "Gross");
        update.integer(p + 2, Fitter);
        update.integer(p + 3, Company);
        update.run();
        changed = update.changes();
        benchraw::exec(c.raw, "COMMIT");
    }
    if (changed != Fitters)
        state.SkipWithError("not every fitter of the company given the card");
    state.counters["employees"] = double(changed);
}
BENCHMARK(BM_RateCardSaveRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runPlainBenchmarks(argc, argv); }
