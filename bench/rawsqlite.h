#pragma once
// What the benchmarks' raw twins share: a prepared statement on the raw SQLite API with its
// binds, and the ISO date of a day of the financial year 2012-13.

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace benchraw {

inline std::string isoDay(int dayOfYear)
{
    // Days from 01/04/2012, within the year.
    static const int monthDays[] = {30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28, 31};
    int month = 0, day = dayOfYear % 365;
    while (day >= monthDays[month]) {
        day -= monthDays[month];
        ++month;
    }
    const int calendarMonth = (month + 3) % 12 + 1;
    const int year = month < 9 ? 2012 : 2013;
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, calendarMonth, day + 1);
    return text;
}

struct Statement {
    sqlite3_stmt *s = nullptr;
    Statement(sqlite3 *db, const char *sql) { sqlite3_prepare_v2(db, sql, -1, &s, nullptr); }
    ~Statement() { sqlite3_finalize(s); }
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
};

} // namespace benchraw
