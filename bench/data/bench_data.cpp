// Reading and writing 100,000 rows through the Recordset against the same work done directly
// with SQLite's own API, in one run; prints the ratio ours / raw.

#include "bench/ratioreporter.h"
#include "bench/rawserver.h"
#include "platform/data/recordset.h"
#include "platform/data/schemaloader.h"
#include "platform/runtime/variant.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <sqlite3.h>

namespace {

// Times the same writes and reads of one table twice, through Connection and Recordset and through
// SQLite's own calls on that connection's handle, so both sides work on one file under one set of
// connection settings. database() holds the connection the benchmarks share. Each write pass
// empties the table and leaves it full again; the read passes first call fill(), which inserts
// rows only when the count is wrong. main() runs them with a RatioReporter and then asks it for
// the ratios by benchmark name.
constexpr int kRows = 100000;

// The order of the members matters: file is made from dir, and on destruction db goes before dir,
// so the connection is gone before the temporary directory is removed.
struct Database {
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("bench.db"));
    data::Connection db;
    Database()
    {
        db.open(file, true);
        // The order of the columns is relied on elsewhere: fill() inserts without naming them, and
        // BM_ReadRaw reads SELECT * by position (0 code, 1 name, 2 qty, 3 amount, 4 made, 5 done).
        data::createFromScript(db, QStringLiteral("CREATE TABLE Line (code INTEGER, name TEXT(40), qty DOUBLE,"
                                                  " amount CURRENCYREAL, made DATETEXT, done YESNOINT);"));
    }
};

Database &database()
{
    static Database d;
    return d;
}

// The values a screen would write: numbers, a text, a date.
QString nameOf(int i) { return QStringLiteral("Item number %1").arg(i); }
// The remainder keeps the day between 1 and 28, so the date is valid: row 27 gets 28 April and row
// 28 starts again at 1 April.
rt::Date dateOf(int i) { return rt::Date::fromYmd(2008, 4, 1 + i % 28); }

void clear() { database().db.execute(QStringLiteral("DELETE FROM Line")); }

void fill()
{
    data::Connection &db = database().db;
    // Only the count is checked. Rows left by either write benchmark are kept, since both store
    // the values the loop below would; a table with another count is emptied and filled afresh.
    if (db.scalar(QStringLiteral("SELECT count(*) FROM Line")).toLong() == kRows)
        return;
    clear();
    // One transaction around the whole loop, so that SQLite does not commit after every row.
    data::Transaction t(db);
    for (int i = 0; i < kRows; ++i)
        db.execute(QStringLiteral("INSERT INTO Line VALUES (?, ?, ?, ?, ?, ?)"),
                   {i, nameOf(i), i * 0.5, i * 1.25, dateOf(i), i % 2 == 0});
    t.commit();
}

void BM_WriteRecordset(benchmark::State &state)
{
    data::Connection &db = database().db;
    // The names are made before the timed loop, here and in BM_WriteRaw, so that formatting them
    // counts on neither side.
    std::vector<QString> names;
    for (int i = 0; i < kRows; ++i)
        names.push_back(nameOf(i));
    static const QString code = QStringLiteral("code"), name = QStringLiteral("name"), qty = QStringLiteral("qty"),
                         amount = QStringLiteral("amount"), made = QStringLiteral("made"), done = QStringLiteral("done");
    for (auto _ : state) {
        // Emptying the previous pass's rows is kept out of the time.
        state.PauseTiming();
        clear();
        state.ResumeTiming();
        data::Transaction t(db);
        // The condition is never true: the recordset opens with the table's columns and no rows,
        // and the loop only appends.
        data::Recordset rs(db, QStringLiteral("SELECT * FROM Line WHERE 1=0"));
        for (int i = 0; i < kRows; ++i) {
            rs.AddNew();
            rs.setValue(code, i);
            rs.setValue(name, names[size_t(i)]);
            rs.setValue(qty, i * 0.5);
            rs.setValue(amount, i * 1.25);
            rs.setValue(made, dateOf(i));
            rs.setValue(done, i % 2 == 0);
            rs.Update();
        }
        t.commit();
    }
}

void BM_WriteRaw(benchmark::State &state)
{
    data::Connection &db = database().db;
    sqlite3 *h = db.handle();
    std::vector<QString> names;
    for (int i = 0; i < kRows; ++i)
        names.push_back(nameOf(i));
    for (auto _ : state) {
        state.PauseTiming();
        clear();
        state.ResumeTiming();
        // Opens the one transaction that matches the Recordset's, and takes the write lock at once
        // instead of at the first insert.
        benchraw::exec(h, "BEGIN IMMEDIATE");
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO Line (code, name, qty, amount, made, done) VALUES (?, ?, ?, ?, ?, ?)", -1,
                           &s, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const QString &n = names[size_t(i)];
            const QByteArray made = dateOf(i).toIso().toLatin1();
            sqlite3_bind_int(s, 1, i);
            // The length is in bytes, two for each UTF-16 unit: "Item number 7" has 13 units, so
            // 26. SQLITE_TRANSIENT makes SQLite take its own copy.
            sqlite3_bind_text16(s, 2, n.utf16(), int(n.size() * 2), SQLITE_TRANSIENT);
            sqlite3_bind_double(s, 3, i * 0.5);
            sqlite3_bind_double(s, 4, i * 1.25);
            sqlite3_bind_text(s, 5, made.constData(), int(made.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(s, 6, i % 2 == 0 ? 1 : 0);
            if (sqlite3_step(s) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            // A statement that has been stepped must be reset before new values can be bound to it
            // for the next row.
            sqlite3_reset(s);
        }
        sqlite3_finalize(s);
        benchraw::exec(h, "COMMIT");
    }
}

// One pass over the rows by name, as a register reads them: forward only (the rows straight from
// the statement), or kept (copied into the recordset's cells, for a screen that moves about).
void readRecordset(benchmark::State &state, data::CursorType cursor)
{
    fill();
    data::Connection &db = database().db;
    static const QString code = QStringLiteral("code"), name = QStringLiteral("name"), qty = QStringLiteral("qty"),
                         amount = QStringLiteral("amount"), made = QStringLiteral("made"), done = QStringLiteral("done");
    for (auto _ : state) {
        double total = 0;
        qsizetype letters = 0;
        // Opened inside the loop, so that running the query is part of the time, as preparing it
        // is in BM_ReadRaw.
        data::Recordset rs(db, QStringLiteral("SELECT * FROM Line"), {}, cursor);
        for (; !rs.EOF(); rs.MoveNext()) {
            // Every column is converted to its own type and goes into a sum, the same sum as in
            // BM_ReadRaw, so both sides do the same conversions.
            total += rs.value(code).toDouble() + rs.value(qty).toDouble() + rs.value(amount).toDouble()
                     + rs.value(made).toDate().serial() + (rs.value(done).toBool() ? 1 : 0);
            letters += rs.value(name).toString().size();
        }
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(letters);
    }
}

void BM_ReadRecordset(benchmark::State &state) { readRecordset(state, data::CursorType::ForwardOnly); }
void BM_ReadRecordsetKept(benchmark::State &state) { readRecordset(state, data::CursorType::Static); }

// Reads n ASCII digits without checking them: "2008" goes through 2, 20 and 200 to 2008.
int digits(const unsigned char *p, int n)
{
    int v = 0;
    for (int i = 0; i < n; ++i)
        v = v * 10 + (p[i] - '0');
    return v;
}

void BM_ReadRaw(benchmark::State &state)
{
    fill();
    sqlite3 *h = database().db.handle();
    for (auto _ : state) {
        double total = 0;
        qsizetype letters = 0;
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(h, "SELECT * FROM Line", -1, &s, nullptr);
        while (sqlite3_step(s) == SQLITE_ROW) {
            const unsigned char *made = sqlite3_column_text(s, 4);
            // The text is yyyy-mm-dd, so the parts start at 0, 5 and 8: "2008-04-15" gives 2008, 4
            // and 15.
            const rt::Date d = rt::Date::fromYmd(digits(made, 4), digits(made + 5, 2), digits(made + 8, 2));
            const QString name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)),
                                                   sqlite3_column_bytes(s, 1));
            total += double(sqlite3_column_int64(s, 0)) + sqlite3_column_double(s, 2) + sqlite3_column_double(s, 3)
                     + d.serial() + (sqlite3_column_int(s, 5) != 0 ? 1 : 0);
            letters += name.size();
        }
        sqlite3_finalize(s);
        benchmark::DoNotOptimize(total);
        benchmark::DoNotOptimize(letters);
    }
}

// One pass per repetition; the ratio compares the fastest
// pass of each, which a busy machine disturbs least.
BENCHMARK(BM_WriteRecordset)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(BM_WriteRaw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
// A run that leaves out the writes still has its rows, because fill() runs before the timed loop.
BENCHMARK(BM_ReadRecordset)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_ReadRaw)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_ReadRecordsetKept)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchraw::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must be those of the registered functions; renaming a benchmark means changing it
    // here too. A ratio above its target is only printed: the exit code stays 0.
    std::fprintf(stderr, "read  ratio (Recordset / raw SQLite): %.2f (target at most 1.25)\n",
                 reporter.ratio("BM_ReadRecordset", "BM_ReadRaw"));
    std::fprintf(stderr, "kept read ratio (Recordset's cells / raw SQLite): %.2f\n",
                 reporter.ratio("BM_ReadRecordsetKept", "BM_ReadRaw"));
    std::fprintf(stderr, "write ratio (Recordset / raw SQLite): %.2f (target at most 1.5)\n",
                 reporter.ratio("BM_WriteRecordset", "BM_WriteRaw"));
    benchmark::Shutdown();
    return 0;
}
