// A company file of 500,000 ledger lines (125,000 documents of four lines, 500 ledgers, one
// year): the journal voucher's two number reads (next entry number over every line, next
// journal number over the journal lines) and a ledger's balance over the year, each beside the
// same statements on the raw SQLite API. The journal voucher proposes its numbers on "ADD",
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

// The raw twins are written for SQLite: the program stays on the file.
struct Company {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill, benchraw::Engine::File};
    data::Connection &db = run::CompanyConnection();
    sqlite3 *raw = file.raw;
};

Company &company()
{
    static Company c;
    return c;
}

double rawScalar(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    double v = 0;
    if (sqlite3_step(s) == SQLITE_ROW)
        v = sqlite3_column_double(s, 0);
    sqlite3_finalize(s);
    return v;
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

void BM_NextEntryNumberRaw(benchmark::State &state)
{
    Company &c = company();
    double entry = 0, jv = 0;
    for (auto _ : state) {
        entry = rawScalar(c.raw, accounts::NextEntryNumberSql) + 1;
        jv = rawScalar(c.raw, accounts::NextJournalNumberSql) + 1;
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
    sqlite3_stmt *entry = nullptr, *lines = nullptr, *taken = nullptr;
    sqlite3_prepare_v2(c.raw, accounts::JournalOfEntrySql, -1, &entry, nullptr);
    sqlite3_prepare_v2(c.raw,
                       "select a.SRNO, a.ledgercode, p.partyname, a.DR, a.CR from account a "
                       "left join PartyMaster p on p.partycode = a.ledgercode "
                       "where a.EntryNo = ? and a.chlnno = ? and a.type = 'JV' order by a.SRNO",
                       -1, &lines, nullptr);
    sqlite3_prepare_v2(c.raw, accounts::JournalNumberTakenSql, -1, &taken, nullptr);
    int count = 0;
    bool free = false;
    for (auto _ : state) {
        sqlite3_bind_int(entry, 1, JournalEntry);
        count = 0;
        if (sqlite3_step(entry) == SQLITE_ROW) {
            sqlite3_bind_int(lines, 1, JournalEntry);
            sqlite3_bind_int(lines, 2, sqlite3_column_int(entry, 0));
            while (sqlite3_step(lines) == SQLITE_ROW)
                ++count;
            sqlite3_reset(lines);
        }
        sqlite3_reset(entry);
        sqlite3_bind_int(taken, 1, 7);
        free = sqlite3_step(taken) != SQLITE_ROW;
        sqlite3_reset(taken);
    }
    sqlite3_finalize(entry);
    sqlite3_finalize(lines);
    sqlite3_finalize(taken);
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
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(c.raw, accounts::LedgerBalanceSql, -1, &s, nullptr);
    double closing = 0;
    for (auto _ : state) {
        sqlite3_bind_int(s, 1, BalanceLedger);
        sqlite3_bind_text(s, 2, "2008-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, "2009-03-31", -1, SQLITE_STATIC);
        if (sqlite3_step(s) == SQLITE_ROW)
            closing = sqlite3_column_double(s, 0) + sqlite3_column_double(s, 1) - sqlite3_column_double(s, 2);
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    state.counters["closing"] = closing;
}
BENCHMARK(BM_LedgerBalanceRaw)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runPlainBenchmarks(argc, argv); }
