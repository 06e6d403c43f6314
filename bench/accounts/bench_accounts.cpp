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
#include "schema/schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int Documents = 125000;
constexpr int LinesPerDocument = 4;
constexpr int Ledgers = 500;
constexpr int BalanceLedger = 137;
constexpr int JournalEntry = 124999;   // every fifth document is a journal voucher

struct Company {
    QTemporaryDir dir;
    data::Connection db;
    sqlite3 *raw = nullptr;

    Company()
    {
        const QString company = dir.filePath(QStringLiteral("ERPdata2009.db"));
        const QString user = dir.filePath(QStringLiteral("login.db"));
        schema::createUserDatabase(user);
        schema::createCompanyDatabase(company);
        fill(company);
        schema::openCompanyConnection(db, company, user);
        sqlite3_open_v2(company.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Company() { sqlite3_close(raw); }

    // Written through the raw API: the generator is not what is measured.
    static void fill(const QString &file)
    {
        sqlite3 *w = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &w, SQLITE_OPEN_READWRITE, nullptr);
        benchraw::exec(w, "BEGIN");
        sqlite3_stmt *line = nullptr;
        sqlite3_prepare_v2(w,
                           "INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR, REMARK) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 'bench')",
                           -1, &line, nullptr);
        static const char *const types[] = {"EI", "SupPurchase", "Receipt", "Payment", "JV"};
        int numbers[5] = {0, 0, 0, 0, 0};
        for (int d = 1; d <= Documents; ++d) {
            const int kind = d % 5;
            const int number = ++numbers[kind];
            char date[11];
            std::snprintf(date, sizeof date, "2008-%02d-%02d", 4 + (d % 9), 1 + (d % 28));
            const double amount = double((d * 7919) % 100000) / 100.0;
            for (int s = 1; s <= LinesPerDocument; ++s) {
                sqlite3_bind_int(line, 1, d);
                sqlite3_bind_int(line, 2, number);
                sqlite3_bind_text(line, 3, date, -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(line, 4, types[kind], -1, SQLITE_STATIC);
                sqlite3_bind_int(line, 5, s);
                sqlite3_bind_int(line, 6, 1 + (d * 31 + s * 17) % Ledgers);
                sqlite3_bind_double(line, 7, s <= 2 ? amount / 2 : 0);
                sqlite3_bind_double(line, 8, s > 2 ? amount / 2 : 0);
                sqlite3_step(line);
                sqlite3_reset(line);
            }
        }
        sqlite3_finalize(line);
        sqlite3_stmt *opening = nullptr;
        sqlite3_prepare_v2(w, "INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, '2008-04-01', ?)", -1,
                           &opening, nullptr);
        for (int l = 1; l <= Ledgers; ++l) {
            sqlite3_bind_int(opening, 1, l);
            sqlite3_bind_double(opening, 2, l * 10.0 - 2500);
            sqlite3_step(opening);
            sqlite3_reset(opening);
        }
        sqlite3_finalize(opening);
        benchraw::exec(w, "COMMIT");
        benchraw::applyStatistics(w);
        sqlite3_close(w);
    }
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

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
