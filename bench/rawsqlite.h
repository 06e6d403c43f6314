#pragma once
// What the benchmarks share: a company file filled through the plain SQLite API, a prepared
// statement on that API with its binds for the raw twins, and the ISO date of a day of a year.

#include <QString>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <functional>
#include <string>

namespace benchraw {

struct Statement {
    sqlite3_stmt *s = nullptr;
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;
    Statement &text(int i, const std::string &v)
    {
        sqlite3_bind_text(s, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement &integer(int i, long long v)
    {
        sqlite3_bind_int64(s, i, v);
        return *this;
    }
    Statement &real(int i, double v)
    {
        sqlite3_bind_double(s, i, v);
        return *this;
    }
    Statement &null(int i)
    {
        sqlite3_bind_null(s, i);
        return *this;
    }
    bool row() { return sqlite3_step(s) == SQLITE_ROW; }
    void run()
    {
        while (sqlite3_step(s) == SQLITE_ROW) {
        }
        sqlite3_reset(s);
    }
    void done() { sqlite3_reset(s); }
    int rows()
    {
        int n = 0;
        while (sqlite3_step(s) == SQLITE_ROW)
            ++n;
        sqlite3_reset(s);
        return n;
    }
    // Every row with each column read as text, as a list shows its cells; the rows counted.
    int texts()
    {
        int n = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int c = 0, columns = sqlite3_column_count(s); c < columns; ++c)
                sqlite3_column_text(s, c);
            ++n;
        }
        sqlite3_reset(s);
        return n;
    }
    // The first column of the first row, 0 without one.
    double number()
    {
        const double v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_double(s, 0) : 0;
        sqlite3_reset(s);
        return v;
    }
};

// The day `dayOfYear` (0 for 01/04) of the financial year that starts on 01/04 of `firstYear`,
// as "YYYY-MM-DD".
std::string isoDay(int firstYear, int dayOfYear);
// The same day of the year 2012-13, the year every benchmark company file is of.
inline std::string isoDay(int dayOfYear) { return isoDay(2012, dayOfYear); }

// Gives a filled file the statistics of the run's setting: TAVRIN_BENCH_STATISTICS=analyzed runs
// ANALYZE, anything else leaves the file without statistics, as a year's file is before the
// program first optimises it. `./dev bench` runs every program both ways.
void applyStatistics(sqlite3 *db);
bool analyzedFiles();

// A fresh company file of the year from 01/04 of `firstYear`: `fill` writes it on a raw handle in
// one transaction (the generator is not what is measured), then its statistics are applied, the run's company
// connection opened on it and a raw handle kept for the twins. The run state is that of company 3,
// user 1, in that year.
class CompanyFile {
public:
    CompanyFile(const QString &name, int firstYear, const std::function<void(sqlite3 *)> &fill);
    ~CompanyFile();
    CompanyFile(const CompanyFile &) = delete;
    CompanyFile &operator=(const CompanyFile &) = delete;

    sqlite3 *raw = nullptr;

private:
    QTemporaryDir m_dir;
};

} // namespace benchraw
