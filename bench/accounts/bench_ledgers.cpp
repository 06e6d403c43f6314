// Over a year of 500,000 ledger lines: the ledger view of a customer with 20,000 lines (its
// lines with counter-ledgers and cheque texts written to the work table, the opening, the rows
// read back in the screen's order with their totals) and the trial balance, each beside one
// plain query on raw SQLite that gives the same rows and totals; the profit and loss account and
// the balance sheet beside one aggregate of the balances by the nature of the ledger's group.

#include "accounts/finalaccounts.h"
#include "accounts/ledgerbalance.h"
#include "accounts/ledgerview.h"
#include "accounts/trialbalance.h"
#include "bench/accounts/books.h"
#include "bench/rawsqlite.h"
#include "platform/data/recordset.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <algorithm>
#include <map>
#include <string>

namespace {

const rt::Date YearFrom = rt::Date::fromYmd(2008, 4, 1);
const rt::Date YearTo = rt::Date::fromYmd(2009, 3, 31);

void BM_LedgerView(benchmark::State &state)
{
    bench::Books &b = bench::books();
    double debit = 0, credit = 0, opening = 0;
    long long rows = 0;
    for (auto _ : state) {
        b.db.execute(QStringLiteral("delete from tmpcommenLEDGER"));
        accounts::writeLedgerRows(b.db, bench::BookCustomer, YearFrom, YearTo, 1);
        opening = accounts::ledgerBalance(b.db, bench::BookCustomer, YearFrom, YearTo).opening;
        debit = credit = 0;
        rows = 0;
        for (data::Recordset rs(b.db, QString::fromLatin1(accounts::LedgerWorkRowsSql), {}, data::CursorType::ForwardOnly);
             !rs.EOF(); rs.MoveNext()) {
            for (int i = 0; i < 9; ++i)
                benchmark::DoNotOptimize(rs.value(i));
            debit += rs.value(3).toDoubleOr(0);
            credit += rs.value(4).toDoubleOr(0);
            ++rows;
        }
        b.db.execute(QStringLiteral("delete from tmpcommenLEDGER"));
    }
    state.counters["rows"] = double(rows);
    state.counters["debit"] = debit;
    state.counters["credit"] = credit;
    state.counters["opening"] = opening;
}
BENCHMARK(BM_LedgerView)->Unit(benchmark::kMillisecond);

// The screen writes the ledger's lines to its work table, which the printed ledger reads, and
// reads them back in date order: the twin writes the same rows to a work table of its own in one
// statement (the counter-ledger the first line of the other side of the document) and reads them
// back with the opening.
void BM_LedgerViewRaw(benchmark::State &state)
{
    bench::Books &b = bench::books();
    static bool made = false;
    if (!made) {
        benchraw::exec(b.raw, "CREATE TEMP TABLE IF NOT EXISTS twinledger (seq INTEGER PRIMARY KEY, Date1 DATETEXT, a1 TEXT(255), "
                              "a4 TEXT(255), a161 DOUBLE, a171 DOUBLE, Type TEXT(50), EntryNo DOUBLE)");
        made = true;
    }
    benchraw::Statement s(b.raw, "insert into temp.twinledger (Date1, a1, a4, a161, a171, Type, EntryNo) "
        "select a.chlndate, a.type || '/' || a.chlnno || coalesce('  cheque no- ' || h.chqno || ' ', ''), "
        "(select p.partyname from account c join PartyMaster p on p.partycode = c.ledgercode "
        " where c.EntryNo = a.EntryNo and c.chlnno = a.chlnno and c.type = a.type "
        " and c.SRNO = case when a.SRNO = 1 then 2 else 1 end order by c.rowid limit 1), "
        "nullif(a.DR, 0), nullif(a.CR, 0), a.type, a.EntryNo "
        "from account a "
        "left join PayRecHeader h on h.EntryNo = a.EntryNo and a.type in ('Payment', 'Receipt') "
        "where a.ledgercode = ?1 and a.chlndate >= ?2 and a.chlndate <= ?3 and (a.DR <> 0 or a.CR <> 0) "
        "order by a.chlndate, a.CR = 0, a.chlnno");
    benchraw::Statement back(b.raw, "select Date1, a1, a4, a161, a171, Type, EntryNo, "
        "(select coalesce(sum(opvalue), 0) from opledger where PARTYCODE = ?1) from temp.twinledger order by seq");
    double debit = 0, credit = 0, opening = 0;
    long long rows = 0;
    for (auto _ : state) {
        benchraw::exec(b.raw, "DELETE FROM temp.twinledger");
        s.integer(1, bench::BookCustomer);
        s.text(2, "2008-04-01");
        s.text(3, "2009-03-31");
        s.run();
        back.integer(1, bench::BookCustomer);
        debit = credit = 0;
        rows = 0;
        while (back.row()) {
            for (int i = 0; i < 7; ++i)
                benchmark::DoNotOptimize(back.columnText(i));
            debit += back.columnNumber(3);
            credit += back.columnNumber(4);
            opening = back.columnNumber(7);
            ++rows;
        }
        back.done();
    }
    state.counters["rows"] = double(rows);
    state.counters["debit"] = debit;
    state.counters["credit"] = credit;
    state.counters["opening"] = opening;
}
BENCHMARK(BM_LedgerViewRaw)->Unit(benchmark::kMillisecond);

// The trial balance over the whole year: every ledger's balance at the To date under its group.
void BM_TrialBalance(benchmark::State &state)
{
    bench::Books &b = bench::books();
    accounts::TrialBalance tb;
    // The most the database library held while the balances were taken (the program's cached
    // pages and any sorter), and what it held beyond what it held before (the sorter, once the
    // pages are cached), in MB. The twins' handle keeps as large a cache as the program's: its
    // pages are let go first, so the figure is the program's own.
    sqlite3_int64 start = 0, now = 0, peak = 0, most = 0, beyond = 0;
    sqlite3_db_release_memory(b.raw);
    for (auto _ : state) {
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &start, &peak, 1);
        tb = accounts::buildTrialBalance(b.db, YearTo);
        sqlite3_status64(SQLITE_STATUS_MEMORY_USED, &now, &peak, 0);
        most = std::max(most, peak);
        beyond = std::max(beyond, peak - start);
    }
    state.counters["memoryMB"] = double(most) / (1 << 20);
    state.counters["workMB"] = double(beyond) / (1 << 20);
    state.counters["rows"] = double(tb.rows.size());
    state.counters["debit"] = double(tb.debit) / 100;
    state.counters["credit"] = double(tb.credit) / 100;
}
BENCHMARK(BM_TrialBalance)->Unit(benchmark::kMillisecond);

void BM_TrialBalanceRaw(benchmark::State &state)
{
    bench::Books &b = bench::books();
    // Each side summed by ledger on its own, the lines in the covering index's order: the outer
    // grouping meets one row per ledger and side, not every line. By sum, not total: a server
    // shares the lines' sums among its workers only for an aggregate whose parts it can combine,
    // and the total it is given has none (2.3x slower there, on one process).
    benchraw::Statement s(b.raw, "select ledgercode, sum(amount) from ("
                       " select PARTYCODE as ledgercode, sum(opvalue) as amount from opledger where ENTRYdt <= ?1"
                       " group by PARTYCODE"
                       " union all select ledgercode, coalesce(sum(DR), 0) - coalesce(sum(CR), 0) from account where chlndate <= ?1"
                       " group by ledgercode"
                       ") group by ledgercode");
    // The ledgers by name and the listed groups, which the trial balance shows the balances under.
    benchraw::Statement parties(b.raw, "select partycode, partyname, groupcode from PartyMaster "
                                       "order by partyname, partycode");
    benchraw::Statement groups(b.raw, "select GroupCode, GroupName from GroupMaster where naturegroup <> '' "
                                      "order by naturegroup, GroupCode");
    double debit = 0, credit = 0;
    long long rows = 0;
    for (auto _ : state) {
        s.text(1, "2009-03-31");
        debit = credit = 0;
        rows = 0;
        while (s.row()) {
            const double v = s.columnNumber(1);
            (v > 0 ? debit : credit) += v > 0 ? v : -v;
            ++rows;
        }
        s.done();
        benchmark::DoNotOptimize(parties.texts());
        benchmark::DoNotOptimize(groups.texts());
    }
    state.counters["rows"] = double(rows);
    state.counters["debit"] = debit;
    state.counters["credit"] = credit;
}
BENCHMARK(BM_TrialBalanceRaw)->Unit(benchmark::kMillisecond);

// Every ledger's balance at the day, the one statement of the trial balance and the final
// statements, read through the data layer: beside the floor below.
void BM_LedgerBalancesAt(benchmark::State &state)
{
    bench::Books &b = bench::books();
    double sum = 0;
    for (auto _ : state) {
        sum = 0;
        for (const accounts::CodeBalance &c : accounts::ledgerBalancesAt(b.db, YearTo))
            sum += c.balance;
    }
    state.counters["sum"] = sum;
}
BENCHMARK(BM_LedgerBalancesAt)->Unit(benchmark::kMillisecond);

// The floor under any trial balance: one pass over the lines up to the day in the covering
// index's order, summed, with nothing grouped.
void BM_TrialBalanceFloor(benchmark::State &state)
{
    bench::Books &b = bench::books();
    // On a file the planner scans the covering index for it (the narrower of the two).
    benchraw::Statement s(b.raw, "select total(DR) - total(CR) from account where chlndate <= ?1");
    double sum = 0;
    for (auto _ : state) {
        s.text(1, "2009-03-31");
        while (s.row())
            sum = s.columnNumber(0);
        s.done();
    }
    state.counters["sum"] = sum;
}
BENCHMARK(BM_TrialBalanceFloor)->Unit(benchmark::kMillisecond);

// The side totals of the final statements: every ledger's balance at the date, summed by the
// nature of its group.
void natureTotalsRaw(benchmark::State &state)
{
    bench::Books &b = bench::books();
    // Each side summed by ledger on its own (the lines in the covering index's order), each sum
    // added to its nature: no grouping by code between. By sum, as the trial balance's twin.
    benchraw::Statement s(b.raw, "select g.naturegroup, sum(x.balance) from ("
                       "  select PARTYCODE as code, sum(opvalue) as balance from opledger where ENTRYdt <= ?1"
                       "  group by PARTYCODE"
                       "  union all select ledgercode, coalesce(sum(DR), 0) - coalesce(sum(CR), 0) from account where chlndate <= ?1"
                       "  group by ledgercode"
                       " ) x"
                       " join PartyMaster p on p.partycode = x.code join GroupMaster g on g.GroupCode = p.groupcode"
                       " group by g.naturegroup");
    std::map<std::string, double> totals;
    for (auto _ : state) {
        s.text(1, "2009-03-31");
        totals.clear();
        while (s.row())
            totals[s.columnText(0)] = s.columnNumber(1);
        s.done();
    }
    for (const auto &[nature, total] : totals)
        state.counters[nature] = total;
}

void finalStatement(benchmark::State &state, bool balanceSheet)
{
    bench::Books &b = bench::books();
    accounts::FinalOptions o;
    o.from = YearFrom;
    o.to = YearTo;
    accounts::FinalAccounts f;
    for (auto _ : state)
        f = balanceSheet ? accounts::buildBalanceSheet(b.db, o) : accounts::buildProfitAndLoss(b.db, o);
    state.counters["first"] = double(f.first.total) / 100;
    state.counters["second"] = double(f.second.total) / 100;
    state.counters["profit"] = double(f.profit) / 100;
}

void BM_ProfitAndLoss(benchmark::State &state) { finalStatement(state, false); }
BENCHMARK(BM_ProfitAndLoss)->Unit(benchmark::kMillisecond);
void BM_ProfitAndLossRaw(benchmark::State &state) { natureTotalsRaw(state); }
BENCHMARK(BM_ProfitAndLossRaw)->Unit(benchmark::kMillisecond);
void BM_BalanceSheet(benchmark::State &state) { finalStatement(state, true); }
BENCHMARK(BM_BalanceSheet)->Unit(benchmark::kMillisecond);
void BM_BalanceSheetRaw(benchmark::State &state) { natureTotalsRaw(state); }
BENCHMARK(BM_BalanceSheetRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runPlainBenchmarks(argc, argv); }
