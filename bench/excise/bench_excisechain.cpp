// The longer run of the excise chain's property test: a year (April 2010 to March 2011) of seeded
// random excise documents (supplier bills of every kind of supplier with paise, capital goods,
// rejections, invoices, production, PLA deposits of any mix of duty and cess, service-tax credits
// and each month's combined debit as its save writes it), then every register and extract built
// for two consecutive periods split at random days, two hundred times, and the ER-1 and ER-6 of every
// month. Each closing must be the next period's opening to the paisa: a run with a break stops
// with the account named. TAVRIN_CHAIN_SEED picks another year.

#include "bench/rawsqlite.h"
#include "excise/combineddebit.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"
#include "tests/support/excisechain.h"

#include <benchmark/benchmark.h>

#include <QRandomGenerator>
#include <cmath>
#include <string>

namespace {

namespace chain = testsupport::excisechain;

const rt::Date YearStart = rt::Date::fromYmd(2010, 4, 1), YearEnd = rt::Date::fromYmd(2011, 3, 31);

quint32 seed()
{
    return qEnvironmentVariableIsSet("TAVRIN_CHAIN_SEED") ? quint32(qEnvironmentVariableIntValue("TAVRIN_CHAIN_SEED")) : 9301;
}

int lastDay(rt::Date first) { return int(excise::firstOfNextMonth(first).serial() - first.serial()); }

// The deposits, service credits and combined debit of a month, as their saves write them.
void monthEntries(data::Connection &cn, QRandomGenerator &rng, rt::Date first)
{
    const int days = lastDay(first);
    data::Transaction t(cn);
    for (int n = 0; n < 3; ++n) {
        const int entry = int(cn.scalar(QStringLiteral("SELECT COALESCE(MAX(entryno), 0) + 1 FROM PLACr")).toDoubleOr(0));
        const int mix = int(rng.bounded(4));   // duty and cesses, duty only, cesses only, one cess
        cn.execute(QStringLiteral("INSERT INTO PLACr (entryno, PLANO, entrydate, particulars, cenvatcr, edcesscr, hedcess, trantype, "
                                  "GAR7ChNo, clientcode) VALUES (?, ?, ?, 'Deposit', ?, ?, ?, 1, ?, 3)"),
                   {entry, entry, rt::Variant(chain::dayOf(rng, first, days)), mix <= 1 ? chain::paise(rng, 1000, 90000) : 0.0,
                    mix == 0 || mix >= 2 ? chain::paise(rng, 1, 2000) : 0.0, mix == 0 || mix == 2 ? chain::paise(rng, 1, 1000) : 0.0,
                    entry});
    }
    for (int n = 0; n < 2; ++n) {
        const int entry = int(cn.scalar(QStringLiteral("SELECT COALESCE(MAX(Entryno), 0) + 1 FROM ServiceTaxCr")).toDoubleOr(0));
        cn.execute(QStringLiteral("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtbillno, txtdocno, txtamount, txtdebser, "
                                  "txtdebcess, txtdebhighcess, clientcode) VALUES (?, ?, ?, 'B', 'Acme Services', 10000, ?, ?, ?, 3)"),
                   {entry, entry, rt::Variant(chain::dayOf(rng, first, days)), chain::paise(rng, 1, 100000),
                    chain::paise(rng, 0, 2000), chain::paise(rng, 0, 1000)});
    }
    const excise::DebitBook book{3, YearStart, YearEnd};
    excise::CombinedDebit d;
    d.date = chain::dayOf(rng, first, days);
    d.balances = excise::monthFigures(cn, d.date).balances;
    const auto part = [&] { return rng.bounded(4) == 0 ? 0.0 : chain::paise(rng, 0, 50000); };
    for (excise::Heads *h : {&d.cenvatDebit, &d.capitalDebit, &d.serviceDebit, &d.plaDebit})
        *h = {part(), part(), part()};
    d.cvdDebit = part();
    const excise::DebitProposal p = excise::proposeDebit(cn, book);
    d.cenvatNo = p.cenvatNo;
    d.capitalNo = p.capitalNo;
    d.plaNo = p.plaNo;
    d.type = QStringLiteral("Cenvat");
    d.payment = rng.bounded(3) == 0 ? QStringLiteral("utilized for other Payment") : QStringLiteral("Not Applicable");
    d.particulars = excise::debitNarration(d.date);
    excise::writeCombinedDebit(cn, d, std::nullopt, book);
    t.commit();
}

benchraw::CompanyFile &file()
{
    static benchraw::CompanyFile f(QStringLiteral("ERPdata2011.db"), 2010, [](sqlite3 *) {});
    static const bool filled = [] {
        data::Connection &cn = run::CompanyConnection();
        QRandomGenerator rng(seed());
        chain::writeMasters(cn);
        chain::writeYearOpening(cn, rng, YearStart);
        for (rt::Date m = YearStart; m.serial() <= YearEnd.serial(); m = excise::firstOfNextMonth(m)) {
            chain::writeDocuments(cn, rng, m, lastDay(m));
            monthEntries(cn, rng, m);
        }
        return true;
    }();
    (void)filled;
    return f;
}

// Stops the run at the first account whose closing is not the next opening.
bool chained(benchmark::State &state, const chain::Figures &f, const std::string &where, double &breaks)
{
    for (const auto &[name, closing] : f.closing) {
        const auto opening = f.opening.find(name);
        if (opening == f.opening.end() || opening->second != closing) {
            ++breaks;
            state.SkipWithError((where + ": " + name + " closes at " + std::to_string(closing) + ", opens at " +
                                 (opening == f.opening.end() ? std::string("nothing") : std::to_string(opening->second)))
                                    .c_str());
            return false;
        }
    }
    return true;
}

void BM_ChainSplits(benchmark::State &state)
{
    file();
    QRandomGenerator rng(seed() + 1);
    double splits = 0, breaks = 0;
    for (auto _ : state) {
        const double span = YearEnd.serial() - YearStart.serial();
        double a = YearStart.serial() + rng.bounded(quint32(span - 1)), b = YearStart.serial() + rng.bounded(quint32(span - 1));
        if (a > b)
            std::swap(a, b);
        const rt::Date from(a), cut(b), to(b + 1 + rng.bounded(quint32(YearEnd.serial() - b)));
        const chain::Figures f = chain::splitAt(run::CompanyConnection(), from, cut, to, 3, chain::Heading, chain::Finished);
        ++splits;
        if (!chained(state, f, rt::Format(rt::Variant(from), QStringLiteral("dd/mm/yyyy")).toStdString() + " to " +
                                   rt::Format(rt::Variant(cut), QStringLiteral("dd/mm/yyyy")).toStdString(),
                     breaks))
            break;
    }
    state.counters["splits"] = splits;
    state.counters["breaks"] = breaks;
}

void BM_ChainReturns(benchmark::State &state)
{
    file();
    double breaks = 0;
    for (auto _ : state)
        if (!chained(state, chain::returnMonths(run::CompanyConnection(), YearStart, 12, 3), "returns", breaks))
            break;
    state.counters["breaks"] = breaks;
}

BENCHMARK(BM_ChainSplits)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChainReturns)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
