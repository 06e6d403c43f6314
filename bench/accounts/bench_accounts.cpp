// A company file of 500,000 ledger lines (125,000 documents of four lines, 500 ledgers, one
// year): the journal voucher's two number reads (next entry number over every line, next
// journal number over the journal lines) and a ledger's balance over the year, each beside the
// same statements on the raw engine (SQLite, or libpq on the server). The journal voucher proposes its numbers on "ADD",
// finds the voucher of an entry number when a ledger view opens it and reads its lines, and
// tests at save whether the typed JV number is free: the reads must stay far below 200 ms.

#include "bench/rawsqlite.h"
#include "accounts/journalvoucher.h"
#include "accounts/ledgerbalance.h"
#include "accounts/ledgerposting.h"
#include "platform/data/connection.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <vector>

namespace {

constexpr int Documents = 125000;
constexpr int LinesPerDocument = 4;
constexpr int Ledgers = 500;
constexpr int BalanceLedger = 137;
constexpr int JournalEntry = 124999;   // every fifth document is a journal voucher

// The generator is not what is measured.
void fill(sqlite3 *w)
{
    year::RawRows rows(w);
    static const char *const types[] = {"EI", "SupPurchase", "Receipt", "Payment", "JV"};
    int numbers[5] = {0, 0, 0, 0, 0};
    for (int d = 1; d <= Documents; ++d) {
        const int kind = d % 5;
        const int number = ++numbers[kind];
        char date[11];
        std::snprintf(date, sizeof date, "2008-%02d-%02d", 4 + (d % 9), 1 + (d % 28));
        const double amount = double((d * 7919) % 100000) / 100.0;
        std::vector<year::Row> lines;
        for (int s = 1; s <= LinesPerDocument; ++s)
            lines.push_back({{"ledgercode", 1 + (d * 31 + s * 17) % Ledgers}, {"DR", s <= 2 ? amount / 2 : 0},
                             {"CR", s > 2 ? amount / 2 : 0}, {"REMARK", "bench"}});
        year::postings(rows, {{"EntryNo", d}, {"chlnno", number}, {"chlndate", date}, {"type", types[kind]}}, lines);
    }
    benchraw::Statement opening(w, "INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, '2008-04-01', ?)");
    for (int l = 1; l <= Ledgers; ++l)
        opening.integer(1, l).real(2, l * 10.0 - 2500).run();
}

struct Company {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    data::Connection &db = run::CompanyConnection();
    sqlite3 *raw = file.raw;
};

Company &company()
{
    static Company c;
    return c;
}

void BM_NextEntryNumber(benchmark::State &state)
{
    Company &c = company();
    std::int32_t entry = 0, jv = 0;
    for (auto _ : state) {
        entry = accounts::nextEntryNumber(c.db);
        jv = accounts::nextJournalNumber(c.db);
    }
    state.counters["entry"] = entry;
    state.counters["jv"] = jv;
}
BENCHMARK(BM_NextEntryNumber)->Unit(benchmark::kMicrosecond);

// Both numbers in one statement, prepared once as the program keeps its statements: each
// maximum the last entry of its index.
void BM_NextEntryNumberRaw(benchmark::State &state)
{
    Company &c = company();
    benchraw::Statement numbers(c.raw, "select (select max(EntryNo) from account), "
                                       "(select max(chlnno) from account where type = 'JV')");
    double entry = 0, jv = 0;
    for (auto _ : state) {
        if (numbers.row()) {
            entry = numbers.columnNumber(0) + 1;
            jv = numbers.columnNumber(1) + 1;
        }
        numbers.done();
    }
    state.counters["entry"] = entry;
    state.counters["jv"] = jv;
}
BENCHMARK(BM_NextEntryNumberRaw)->Unit(benchmark::kMicrosecond);

void BM_JournalVoucherOpen(benchmark::State &state)
{
    Company &c = company();
    std::size_t lines = 0;
    bool free = false;
    for (auto _ : state) {
        const auto key = accounts::journalOfEntry(c.db, JournalEntry);
        lines = key ? accounts::readLedgerLines(c.db, *key).size() : 0;
        free = accounts::journalNumberFree(c.db, 7);
    }
    state.counters["lines"] = double(lines);
    state.counters["free"] = free;
}
BENCHMARK(BM_JournalVoucherOpen)->Unit(benchmark::kMicrosecond);

void BM_JournalVoucherOpenRaw(benchmark::State &state)
{
    Company &c = company();
    benchraw::Statement entry(c.raw, accounts::JournalOfEntrySql);
    benchraw::Statement lines(c.raw, "select a.SRNO, a.ledgercode, p.partyname, a.DR, a.CR from account a "
                                     "left join PartyMaster p on p.partycode = a.ledgercode "
                                     "where a.EntryNo = ? and a.chlnno = ? and a.type = 'JV' order by a.SRNO");
    benchraw::Statement taken(c.raw, accounts::JournalNumberTakenSql);
    int count = 0;
    bool free = false;
    for (auto _ : state) {
        count = 0;
        if (entry.integer(1, JournalEntry).row()) {
            const long long number = static_cast<long long>(entry.columnNumber(0));
            count = lines.integer(1, JournalEntry).integer(2, number).rows();
        }
        entry.done();
        free = !taken.integer(1, 7).row();
        taken.done();
    }
    state.counters["lines"] = count;
    state.counters["free"] = free;
}
BENCHMARK(BM_JournalVoucherOpenRaw)->Unit(benchmark::kMicrosecond);

void BM_LedgerBalance(benchmark::State &state)
{
    Company &c = company();
    const rt::Date from = rt::Date::fromYmd(2008, 4, 1), to = rt::Date::fromYmd(2009, 3, 31);
    double closing = 0;
    for (auto _ : state)
        closing = accounts::ledgerBalance(c.db, BalanceLedger, from, to).closing();
    state.counters["closing"] = closing;
}
BENCHMARK(BM_LedgerBalance)->Unit(benchmark::kMicrosecond);

void BM_LedgerBalanceRaw(benchmark::State &state)
{
    Company &c = company();
    benchraw::Statement s(c.raw, accounts::LedgerBalanceSql);
    double closing = 0;
    for (auto _ : state) {
        if (s.integer(1, BalanceLedger).text(2, "2008-04-01").text(3, "2009-03-31").row())
            closing = s.columnNumber(0) + s.columnNumber(1) - s.columnNumber(2);
        s.done();
    }
    state.counters["closing"] = closing;
}
BENCHMARK(BM_LedgerBalanceRaw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runPlainBenchmarks(argc, argv); }
