// The dialect functions as statements use them; the run time's own rules are tested with it.

#include "tests/support/programfolder.h"
#include "tests/support/serverdb.h"

#include "platform/runtime/functions.h"

#include <cmath>
#include <cstdint>
#include <vector>

void PrintTo(const QString &s, std::ostream *os); // readable texts, from the test support

using namespace testsupport;

namespace {

class DialectTest : public DatabaseTest {};

TEST_F(DialectTest, FunctionsGiveTheRunTimesResults)
{
    struct Case {
        const char *name;
        const char *expression;
        const char *expected; // CStr of the result; "<null>" for Null
    } cases[] = {
        {"datevalue dd/mm/yyyy", "datevalue('05/04/2008')", "2008-04-05"},
        {"datevalue mm/yyyy is the 1st", "datevalue('04/2008')", "2008-04-01"},
        {"datevalue yyyy/mm/dd", "datevalue('2008/04/01')", "2008-04-01"},
        {"datevalue of ISO drops the time", "datevalue('2008-04-05 10:00:00')", "2008-04-05"},
        {"datevalue of Null", "datevalue(NULL)", "<null>"},
        {"cdate keeps the time", "cdate('05/04/2008 10:30:00')", "2008-04-05 10:30:00"},
        {"cdate of a date", "cdate('31/03/2008')", "2008-03-31"},
        {"iif true", "iif(2 > 1, 'a', 'b')", "a"},
        {"iif null is false", "iif(NULL, 'a', 'b')", "b"},
        {"val reads the leading number", "val('12/5')", "12"},
        {"val skips blanks", "val(' 1 500')", "1500"},
        {"val stops at a comma", "val('1,500')", "1"},
        {"val of a number", "val(2.5)", "2.5"},
        {"format two decimals", "format(1234.5, '0.00')", "1234.50"},
        {"format half away from zero", "format(2.345, '0.00')", "2.35"},
        {"format a stored date", "format('2008-04-05', 'dd/mm/yyyy')", "05/04/2008"},
        {"format month name", "format('2008-04-05', 'mmmm')", "April"},
        {"nz with a fallback", "nz(NULL, 0)", "0"},
        {"nz without a fallback", "nz(NULL)", ""},
        {"nz of a value", "nz(5, 0)", "5"},
        {"mid", "mid('abcdef', 2, 3)", "bcd"},
        {"mid to the end", "mid('abcdef', 4)", "def"},
        {"left", "left('abcdef', 2)", "ab"},
        {"right", "right('abcdef', 2)", "ef"},
        {"len", "len('abc ')", "4"},
        {"ucase", "ucase('abc')", "ABC"},
        {"lcase", "lcase('ABC')", "abc"},
        {"trim blanks", "trim('  a b  ')", "a b"},
        {"trim keeps tabs and other letters", "trim(' \tPune\u00e9 ')", "\tPune\u00e9"},
        {"trim of blanks alone", "trim('   ')", ""},
        {"instr without case", "instr('abcB', 'B')", "2"},
        {"instr from a start", "instr(3, 'abcB', 'b')", "4"},
        {"instr absent", "instr('abc', 'z')", "0"},
        {"month", "month('2008-04-05')", "4"},
        {"year", "year('2008-04-05')", "2008"},
        {"day", "day(datevalue('05/04/2008'))", "5"},
        {"dateserial rolls over", "dateserial(2008, 2, 30)", "2008-03-01"},
        {"dateserial leap day", "dateserial(2008, 2, 29)", "2008-02-29"},
        {"int floors", "int(-2.5)", "-3"},
        {"fix truncates", "fix(-2.5)", "-2"},
        {"round half even down", "round(2.5)", "2"},
        {"round half even up", "round(3.5)", "4"},
        {"round to digits", "round(1.125, 2)", "1.12"},
        {"cint half even", "cint(2.5)", "2"},
        {"clng of text", "clng('12')", "12"},
        {"cdbl with grouping", "cdbl('1,500')", "1500"},
        {"cstr of a double", "cstr(0.1 + 0.2)", "0.3"},
        {"cstr of a stored date", "cstr('2008-04-05')", "05/04/2008"},
    };
    for (const Case &c : cases) {
        rt::Variant v;
        const long number = errorNumber([&] { v = scalar(QStringLiteral("SELECT ") + QString::fromUtf8(c.expression)); });
        ASSERT_EQ(number, 0) << c.name;
        EXPECT_EQ(v.isNull() ? QStringLiteral("<null>") : rt::CStr(v), QString::fromUtf8(c.expected)) << c.name;
    }
}

// A number's text from a statement is the run time's CStr of it: amounts of two and three
// decimals, fractions of every size, whole numbers about the 15 digits shown, and their signs.
TEST_F(DialectTest, ANumbersTextIsTheRunTimesTextOfIt)
{
    if (onServerEngine())
        GTEST_SKIP() << "the server's own function, which its library's tests cover";
    std::vector<double> numbers = {0.1 + 0.2, 1e15, 1e15 - 1, -1e15 + 1, 999999999999999.9, 123456789012345.6,
                                   0.0001, 0.00009999999999999999, 0.00012345, 1e-5, -0.0, 2.5, -1234.5,
                                   4294967296.0, 1.0 / 3, 2.0 / 3, 100.0 / 7, 1e14 + 0.5, 0.1 * 3, 1.005 * 1000};
    std::uint64_t seed = 12345;
    const auto next = [&seed] { return (seed = seed * 6364136223846793005ULL + 1442695040888963407ULL) >> 11; };
    for (int i = 0; i < 3000; ++i) {
        numbers.push_back(double(std::int64_t(next() % 100000000)) / 100 * (i % 2 ? 1 : -1)); // paise
        numbers.push_back(double(std::int64_t(next() % 100000000)) / 1000);
        numbers.push_back(double(next()) / double(1ULL << 53) * std::pow(10.0, int(next() % 24) - 8));
    }
    for (const double n : numbers) {
        const QString text = scalar(QStringLiteral("SELECT cstr(?)"), {n}).toString();
        ASSERT_EQ(text, rt::CStr(rt::Variant(n))) << qPrintable(QString::number(n, 'g', 17));
    }
    for (const std::int64_t n : {std::int64_t(0), std::int64_t(-7), std::int64_t(2147483648LL), std::int64_t(999999999999999LL),
                                 std::int64_t(1000000000000000LL), std::int64_t(-1000000000000000LL)})
        EXPECT_EQ(scalar(QStringLiteral("SELECT cstr(?)"), {rt::Variant(n)}).toString(), rt::CStr(rt::Variant(n))) << n;
}

// A file's labels of a number and its day are the joined parts' text, a day the file cannot
// read giving its strftime's text (here none), a day past its month's end kept as written.
TEST_F(DialectTest, ANumberDatedIsTheNumberAndItsDayJoined)
{
    // The same text on both engines: the server's function joins number and day as the file's does.
    struct Case {
        const char *name;
        const char *expression;
        const char *expected;
        // A day no calendar has: the file's strftime writes it as typed, the server's gives none.
        const char *onServer = nullptr;
    } cases[] = {
        {"text and a day", "number_dated('C-12', '2010-04-05')", "C-12  (05/04/2010)"},
        {"a whole number", "number_dated(12, '2011-03-31')", "12  (31/03/2011)"},
        {"a real", "number_dated(2.0, '2010-04-05')", "2.0  (05/04/2010)"},
        {"a leap day", "number_dated('L', '2012-02-29')", "L  (29/02/2012)"},
        {"no number", "number_dated(NULL, '2010-04-05')", "  (05/04/2010)"},
        {"no day", "number_dated('N', NULL)", "N  ()"},
        {"neither", "number_dated(NULL, NULL)", "  ()"},
        {"a day with its time", "number_dated('T', '2010-04-05 10:30:00')", "T  (05/04/2010)"},
        {"a day past its month's end", "number_dated('F', '2011-02-29')", "F  (29/02/2011)", "F  ()"},
        {"a day no month has", "number_dated('X', '2010-02-32')", "X  ()"},
        {"a word", "number_dated('W', 'abc')", "W  ()"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + QString::fromUtf8(c.expression)).toString(),
                  QString::fromUtf8(onServerEngine() && c.onServer ? c.onServer : c.expected))
            << c.name;
}

// A running sum over rows as a sorted union hands them on: each group's sum so far, whole numbers
// kept whole until a fraction comes, Null adding nothing (and Null while nothing was added), a
// group met again later starting afresh; each place the sum is named sums every row, and each run
// of the statement starts from nothing.
TEST_F(DialectTest, ARunningSumAddsEachGroupsRowsInTheirOrder)
{
    if (onServerEngine())
        GTEST_SKIP() << "a file's own function; the server's registers sum with a window";
    const QString sql = QStringLiteral(
        "WITH r (k, g, x) AS (SELECT 3, 1, 2.5 UNION ALL SELECT 1, 1, 5 UNION ALL SELECT 2, 1, 2 UNION ALL SELECT 4, 1, NULL "
        "UNION ALL SELECT 5, 1, 1 UNION ALL SELECT 6, 2, NULL UNION ALL SELECT 7, 2, 3 UNION ALL SELECT 8, 1, 4 ORDER BY 1) "
        "SELECT group_concat(s || ':' || typeof(s) || ':' || t, ' ') FROM (SELECT ifnull(running_sum(0, g, x), 'null') AS s, "
        "ifnull(running_sum(0, g, x), 'null') AS t FROM r)");
    const QString expected = QStringLiteral(
        "5:integer:5 7:integer:7 9.5:real:9.5 9.5:real:9.5 10.5:real:10.5 null:text:null 3:integer:3 4:integer:4");
    EXPECT_EQ(scalar(sql).toString(), expected);
    EXPECT_EQ(scalar(sql).toString(), expected);
}

TEST_F(DialectTest, FailuresCarryTheirNumbers)
{
    struct Case {
        const char *name;
        const char *expression;
        long number;
    } cases[] = {
        {"datevalue of a word", "datevalue('abc')", rt::err::DataTypeMismatch},
        {"cdate of a word", "cdate('x')", rt::err::DataTypeMismatch},
        {"cint overflow", "cint(32768)", rt::err::Overflow},
        {"cint of a word", "cint('abc')", rt::err::DataTypeMismatch},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorNumber([&] { scalar(QStringLiteral("SELECT ") + QString::fromUtf8(c.expression)); }), c.number)
            << c.name;
    EXPECT_EQ(scalar(QStringLiteral("SELECT 1")).toLong(), 1); // the connection goes on
}

TEST_F(DialectTest, FunctionsAreDeterministicWhereTheyAre)
{
    // A deterministic function may sit in an index expression of a temporary table.
    db.execute(QStringLiteral("CREATE TEMP TABLE t (d TEXT)"));
    EXPECT_EQ(errorNumber([&] { db.execute(QStringLiteral("CREATE INDEX temp.byYear ON t (year(d))")); }), 0);
    EXPECT_NE(errorNumber([&] { db.execute(QStringLiteral("CREATE INDEX temp.byNow ON t (now())")); }), 0);
}

} // namespace
