// The functions the statements call, over the same inputs on either engine: the file's own
// (ifnull, total, printf, date, strftime ...) and the dialect's (round half to even, val,
// format, mid ...), each with the figure the run time gives.

#include "platform/data/recordset.h"
#include "platform/data/schemaloader.h"
#include "platform/runtime/functions.h"
#include "tests/support/programfolder.h"
#include "tests/support/serverdb.h"

#include <QTemporaryDir>

using namespace testsupport;
using rt::Variant;

namespace {

// Runs SQL expressions through the program's own connection and compares each answer, written out
// as text, with one fixed expectation that holds for a database file and for a server alike.
// Before each test, SetUp opens the chosen engine and creates the Amount table; the test then
// hands expressions to shown, which completes the SELECT, binds the parameters and turns the value
// into text. One long table covers single expressions, while the other tests cover aggregates,
// failures and missing values over rows they insert themselves. Several expectations need Amount
// to be empty at the start, so the order of inserts and checks inside a test matters.
class EngineFunctionTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test and calls this before the body, so the
    // folder, the connection and the rows of one test are not carried in members to the next.
    void SetUp() override
    {
        // The engine is chosen here and nowhere else in the fixture; the tests below don't branch
        // on it, so an expectation that suits one engine only would fail on the other.
        if (onServerEngine()) {
            server = std::make_unique<ServerDatabase>();
            // The connection text comes from the server object, which therefore has to be
            // constructed before the connection is opened.
            db.open(server->connectionText());
        } else {
            // The file sits in this fixture's own temporary folder, so the fixed name cannot clash
            // between tests, and QTemporaryDir removes it along with the folder.
            db.open(dir.path() + QStringLiteral("/functions.db"), true);
        }
        // The column types decide later texts: a 2 put into amount comes back as a real and joins
        // into a string as 2.0, while a code joins as a plain 4. No column is a key or refuses
        // Null, which lets a test insert a row of nothing but Nulls.
        data::createFromScript(db, QStringLiteral(
            "CREATE TABLE Amount (code INTEGER, amount CURRENCYREAL, made DATETEXT, name TEXT(20));"));
    }
    // The value as the test rows show it: "<null>" for Null, numbers as CStr writes them.
    QString shown(const QString &expression, const data::Params &params = {})
    {
        // Only the word SELECT is put in front, so the expression may carry its own FROM, WHERE
        // and ORDER BY, as the aggregate tests do. Values go in through params and not through the
        // text, which also tests how an engine treats a value whose type it learns only from the
        // binding.
        const Variant v = db.scalar(QStringLiteral("SELECT ") + expression, params);
        // Null needs a mark of its own because an empty text is also a valid answer: nz(NULL)
        // gives "" and ifnull gives its fallback. CStr writes a real 5 as "5", but a number joined
        // to a text inside the statement was already written by the engine, so the same value
        // reads "5.0" there.
        return v.isNull() ? QStringLiteral("<null>") : rt::CStr(v);
    }

    // Members are destroyed in reverse order: the connection first, then the server object, then
    // this folder. Declaring db above the other two would leave it outliving the database it is
    // connected to.
    QTemporaryDir dir;
    // Stays null when the tests run on a file; only SetUp's server branch fills it.
    std::unique_ptr<ServerDatabase> server;
    data::Connection db;
};

// The rounding rules differ by function and are easily mixed up. For 0.125 at two decimals, round
// goes to the even digit and gives 0.12, while format and printf go away from zero and give 0.13.
// All work from the decimal form, not the stored binary value, so round(2.675, 2) is 2.68 although
// the double lies slightly below it. A change to one function's rounding should move only its own
// rows.
TEST_F(EngineFunctionTest, EachFunctionGivesTheRunTimesFigure)
{
    // One row is one statement. Rows that join several results with '|' test several calls within
    // a single statement, which a rewrite of the SQL text has to handle together, and they also
    // show the number type: format(2.5, '0') cast to REAL reads 3.0 when joined but would read 3
    // alone.
    struct Case {
        // The text follows SELECT as it stands, so operator order counts. In 10 - 3 || '4' the
        // join comes first, making 10 - '34', which is -24. In length('ab') * 2 || '0' - 1 it
        // makes 2 * '20' - 1, which is 39. Odd spacing and mixed case, as in "cast ( FORMAT(", are
        // part of what is tested and shouldn't be tidied.
        const char *expression;
        // Values fill the markers in order, one for each plain ?. A numbered marker picks by
        // position: date(?2, '+1 day') with Null and 2008-03-31 skips the first and gives
        // 2008-04-01, and ?1 written twice needs just one value. Leave the braces empty when the
        // statement has no marker.
        data::Params params;
        // Compared as a whole text, so 2 and 2.0 are different answers. Some figures show where a
        // rule stops: '1e3' cast to REAL is 1000 but to INTEGER is 1, as the whole-number cast
        // ends at the letter; 7 % 0.5 is Null, since 0.5 is cut to 0 before the division; and
        // 2008-01-31 plus a month becomes 31 February, which runs on to 2008-03-02.
        const char *expected;
    } cases[] = {
        // the file's own
        {"ifnull(NULL, 5)", {}, "5"},
        {"ifnull(?, 'none')", {Variant::null()}, "none"},
        {"ifnull(2.5, 0)", {}, "2.5"},
        {"max(3, 7)", {}, "7"},
        {"min(3, 7)", {}, "3"},
        {"max(?, 7)", {Variant::null()}, "<null>"},
        {"printf('%.2f', 2.675)", {}, "2.68"},
        {"printf('%.2f', -2.675)", {}, "-2.68"},
        {"printf('%.2f', 1.005)", {}, "1.01"},
        {"printf('%.2f', 12)", {}, "12.00"},
        // an amount to N decimals, read by the server as one expression
        {"printf('%.2f', ?)", {2.675}, "2.68"},
        {"printf( '%.1f' , 7)", {}, "7.0"},
        {"printf('%.0f', 2.5)", {}, "3"},
        {"printf('%.2f', NULL)", {}, "0.00"},
        {"printf('%.2f', '12.5')", {}, "12.50"},
        {"printf('%.2f', 'abc')", {}, "0.00"},
        {"printf('%.2f', max(1.005, 0))", {}, "1.01"},
        {"printf('%.2f', 1.5, 2)", {}, "1.50"},
        {"printf('%.2f', 1e20)", {}, "100000000000000000000.00"},
        {"cast(printf('%.2f', ifnull(?, 0)) as real) - cast(printf('%.2f', 0.125) as real)", {Variant::null()}, "-0.13"},
        {"printf('%.2f', 1234567.895) || '|' || printf('%.2f', -12.345) || '|' || printf('%.2f', 0.125)", {}, "1234567.90|-12.35|0.13"},
        {"printf('%.2f', ?) || '|' || printf('%.2f', ?) || '|' || printf('%.2f', ?)", {Variant::null(), "12.345", "abc"}, "0.00|12.35|0.00"},
        {"printf('%.2f', ?) || '|' || printf('%.2f', 100.0 / 3)", {1e10 / 3}, "3333333333.33|33.33"},
        {"printf('%04d-%02d-01', 2008, 4)", {}, "2008-04-01"},
        {"printf('%020.6f %012d', 12.5, 7)", {}, "0000000000012.500000 000000000007"},
        {"printf('%d', 2.9)", {}, "2"},
        {"printf('%g|%g|%g|%g', 400, 988.5, 0.0001, 0)", {}, "400|988.5|0.0001|0"},
        {"printf('%g|%g|%.3g', 1234567, -0.00001234, 2.71828)", {}, "1.23457e+06|-1.234e-05|2.72"},
        {"printf('%.15G|%.15G|%.15G|%G|%.15G', 5000.5, 0.1 + 0.2, -0.0 + 0.0, 1234567, 1e20)", {}, "5000.5|0.3|0|1.23457E+06|1E+20"},
        {"substr('2008-04-05', 1, 7)", {}, "2008-04"},
        {"date('2008-04-05', '+1 day')", {}, "2008-04-06"},
        {"date(?2, '+1 day')", {Variant::null(), "2008-03-31"}, "2008-04-01"},
        {"date('2008-01-31', '+1 month')", {}, "2008-03-02"},
        {"date('2008-12-15', '+1 month')", {}, "2009-01-15"},
        {"date('2008-03-31 10:00:00')", {}, "2008-03-31"},
        {"date('2008-04-17', 'start of month')", {}, "2008-04-01"},
        {"date('05/04/2008')", {}, "<null>"},
        {"julianday('2008-04-05')", {}, "2454561.5"},
        {"julianday('2008-04-05') - julianday('2008-03-31')", {}, "5"},
        {"strftime('%d/%m/%Y', '2008-04-05 10:11:12')", {}, "05/04/2008"},
        {"strftime('%d/%m/%Y', 'bad')", {}, "<null>"},
        // a day alone, by whole days, by days and a time
        {"date('2008-12-31', '+1 day') || '|' || date('2008-03-01', '-1 day') || '|' || date('2008-03-01 23:30:00', '+2 days')",
         {}, "2009-01-01|2008-02-29|2008-03-03"},
        {"date(?1, '+1 day') || '|' || date(?1)", {"2008-02-28"}, "2008-02-29|2008-02-28"},
        {"date(?1, '+1 day')", {Variant::null()}, "<null>"},
        {"strftime('%d.%m.%Y', ?1)", {"2009-12-31"}, "31.12.2009"},
        {"strftime('%d/%m/%Y', ?1)", {Variant::null()}, "<null>"},
        // a plain day, a leap day, a day and time, a month no year has, as statement or parameter
        {"date('2012-12-31') || '|' || date('2012-02-29') || '|' || ifnull(date('2008-13-01'), 'none')", {}, "2012-12-31|2012-02-29|none"},
        {"julianday('2012-03-01') - julianday('2012-02-28')", {}, "2"},
        {"julianday('2008-04-05 12:00:00')", {}, "2454562"},
        {"julianday(?) - julianday(substr(?, 1, 10))", {"2013-04-30", "2013-03-31 10:00:00"}, "30"},
        // a day's number through date(): a plain day, a day and time, nested brackets, none, a modifier
        {"julianday(date('2008-04-05'))", {}, "2454561.5"},
        {"julianday( DATE (?) ) - julianday('2008-04-01')", {"2008-04-05 18:00:00"}, "4"},
        {"CAST(julianday(?) - julianday(date(substr(?, 1, 10))) AS INTEGER)", {"2011-03-31", "2010-04-05 10:00:00"}, "360"},
        {"julianday(date(?))", {"bad"}, "<null>"},
        {"julianday(date(?, '+1 day')) - julianday(date(?))", {"2008-02-28", "2008-02-28"}, "1"},
        {"strftime('%d/%m/%Y', ?) || '|' || strftime('%d/%m/%Y', ?) || '|' || strftime('%d/%m/%Y', ?) || '|' || "
         "ifnull(strftime('%d/%m/%Y', ?), 'none')",
         {"2010-12-31", "1000-01-01", "0999-12-31", "2010-1-05"}, "31/12/2010|01/01/1000|31/12/0999|none"},
        {"strftime('%d/%m/%Y', ?) || '|' || strftime('%d/%m/%Y', '2012-02-29')", {"2008-04-05"}, "05/04/2008|29/02/2012"},
        {"strftime('%Y-%m-%d %H:%M', '2008-04-05 10:11:12')", {}, "2008-04-05 10:11"},
        {"strftime('%j|%w|%%|%S', '2008-04-05 10:11:12')", {}, "096|6|%|12"},
        {"strftime('day \"%d\" \\ of %m', '2008-04-05')", {}, "day \"05\" \\ of 04"},
        {"datetime('2008-04-05 10:11:12')", {}, "2008-04-05 10:11:12"},
        {"datetime('2008-04-05')", {}, "2008-04-05 00:00:00"},
        {"datetime('bad')", {}, "<null>"},
        {"(SELECT sum(value * (key + 1)) FROM json_each('[4,10,7]'))", {}, "45"},
        {"(SELECT count(*) FROM json_each(?) WHERE value IN (3, 10))", {"[3,10,10,8]"}, "3"},
        {"char(65, 66)", {}, "AB"},
        {"(SELECT value FROM json_each('[3,10,7]') WHERE key = 1) + 1", {}, "11"},
        {"(SELECT count(*) FROM json_each(?) j WHERE j.value IN (SELECT code FROM Amount))", {"[]"}, "0"},
        {"length('Bolt')", {}, "4"},
        {"CAST('2.5' AS REAL) * 2", {}, "5"},
        // a text cast to a number gives its leading number, 0 when it has none
        {"CAST('' AS REAL)", {}, "0"},
        {"CAST('   ' AS REAL)", {}, "0"},
        {"CAST('12abc' AS REAL)", {}, "12"},
        {"CAST(' 12.5 ' AS REAL)", {}, "12.5"},
        {"CAST('1e3' AS REAL)", {}, "1000"},
        {"CAST('1.5e3x' AS REAL)", {}, "1500"},
        {"CAST('-' AS REAL)", {}, "0"},
        {"CAST('-0' AS REAL)", {}, "0"},
        {"CAST('+5' AS REAL) + CAST('.5' AS REAL) + CAST('5.' AS REAL)", {}, "10.5"},
        {"CAST('1e' AS REAL) + CAST('1e+' AS REAL)", {}, "2"},
        {"CAST('0x10' AS REAL) + CAST('abc' AS REAL) + CAST('inf' AS REAL) + CAST('- 5' AS REAL)", {}, "0"},
        {"CAST('1,234' AS REAL)", {}, "1"},
        {"CAST('-12.75kg' AS REAL)", {}, "-12.75"},
        {"CAST('1e400' AS REAL) > 1e308", {}, "1"},
        {"CAST('1e-400' AS REAL)", {}, "0"},
        {"CAST(NULL AS REAL)", {}, "<null>"},
        {"CAST(? AS REAL)", {Variant::null()}, "<null>"},
        {"CAST(? AS REAL)", {""}, "0"},
        {"CAST(? AS REAL)", {"7.25 pcs"}, "7.25"},
        {"CAST(? AS REAL)", {3}, "3"},
        {"typeof(CAST(3 AS REAL)) || ' ' || typeof(CAST('3' AS REAL))", {}, "real real"},
        {"CAST('' AS INTEGER)", {}, "0"},
        {"CAST('12abc' AS INTEGER)", {}, "12"},
        {"CAST(' 12.7 ' AS INTEGER)", {}, "12"},
        {"CAST('-12.7' AS INTEGER)", {}, "-12"},
        {"CAST('1e3' AS INTEGER)", {}, "1"},
        {"CAST('.5' AS INTEGER)", {}, "0"},
        {"CAST('00012' AS INT)", {}, "12"},
        {"CAST('99999999999999999999' AS INTEGER) = 9223372036854775807", {}, "1"},
        {"CAST('-99999999999999999999' AS INTEGER) = -9223372036854775807 - 1", {}, "1"},
        {"CAST(NULL AS INTEGER)", {}, "<null>"},
        {"CAST(? AS INTEGER)", {""}, "0"},
        {"typeof(CAST('12.7' AS INTEGER))", {}, "integer"},
        // a fraction cast to a whole number loses it toward zero
        {"CAST(12.7 AS INTEGER) || ' ' || CAST(-12.7 AS INTEGER) || ' ' || CAST(2.5 AS INTEGER)", {}, "12 -12 2"},
        {"CAST(? AS INTEGER)", {2.9}, "2"},
        {"CAST(-1e20 AS INTEGER) = -9223372036854775807 - 1", {}, "1"},
        {"CAST(3000000000.5 AS INTEGER)", {}, "3000000000"},
        {"CAST(julianday('2008-04-05 18:00:00') - julianday('2008-04-01') AS INTEGER)", {}, "4"},
        {"CAST('2.0' AS NUMERIC) || ' ' || CAST(' 7 ' AS NUMERIC)", {}, "2 7"},
        {"CAST('12.5abc' AS NUMERIC)", {}, "12.5"},
        {"CAST('' AS NUMERIC) || ' ' || CAST('1e3' AS NUMERIC)", {}, "0 1000"},
        // a number cast to a text is written as the file writes it
        {"CAST(5.0 AS TEXT)", {}, "5.0"},
        {"CAST(0.1 + 0.2 AS TEXT)", {}, "0.3"},
        {"CAST(2.5 AS TEXT) || '|' || CAST(-0.25 AS TEXT) || '|' || CAST(0 AS TEXT) || '|' || CAST(0.0 AS TEXT)", {}, "2.5|-0.25|0|0.0"},
        {"CAST(CAST(1e20 AS REAL) AS TEXT) || '|' || CAST(2.50 AS TEXT) || '|' || CAST(CAST('0.00001' AS REAL) AS TEXT)", {}, "1.0e+20|2.5|1.0e-05"},
        {"CAST(12 AS TEXT) || CAST('ab' AS TEXT)", {}, "12ab"},
        {"CAST(CAST(? AS INTEGER) AS TEXT) || '/' || CAST(? AS TEXT)", {"45.5", "45.5"}, "45/45.5"},
        {"CAST('Ab' AS TEXT) = 'ab'", {}, "0"},
        {"CAST(printf('%.2f', ?) AS REAL) + CAST(format(?, '0.00') AS REAL)", {2.675, 1.005}, "3.69"},
        // an amount rounded through its text, halves away from zero, nested, of a text, of Null
        {"CAST(format(?, '0.00') AS REAL) || '|' || cast ( FORMAT(-2.345 , '0.00' ) as real) || '|' || CAST(format(2.5, '0') AS REAL)",
         {0.125}, "0.13|-2.35|3.0"},
        {"CAST(format(CAST(format(? * 3, '0.0') AS REAL) / 7, '0.000') AS REAL)", {1.05}, "0.457"},
        {"CAST(format('12.345', '0.00') AS REAL) + CAST(format(7, '0.00') AS REAL)", {}, "19.35"},
        {"ifnull(CAST(format(NULL, '0.00') AS REAL), -1.5) || '|' || CAST(format(?, '#,##0.00') AS REAL)", {1234.5}, "-1.5|1.0"},
        // the dialect's
        {"round(2.5)", {}, "2"},
        {"round(3.5)", {}, "4"},
        {"round(-2.5)", {}, "-2"},
        {"round(2.675, 2)", {}, "2.68"},
        {"round(2.665, 2)", {}, "2.66"},
        {"round(0.125, 2)", {}, "0.12"},
        {"round(1234.5678, 2)", {}, "1234.57"},
        {"round(?, 2)", {0.1 + 0.2}, "0.3"},
        {"round(-3.5)", {}, "-4"},
        {"round(-2.665, 2)", {}, "-2.66"},
        {"round(12.355, 2)", {}, "12.36"},
        {"round(?)", {710.5}, "710"},
        {"round(?)", {703.4999999}, "703"},
        {"round(?, 2)", {7}, "7"},
        {"round('2.5')", {}, "2"},
        {"round(?, ?)", {7.125, 2}, "7.12"},
        {"round(?, ?)", {-0.5, 0}, "0"},
        {"round(NULL, 2)", {}, "<null>"},
        {"round(2.5, NULL)", {}, "<null>"},
        // a double a hair below a half whose decimal form is the half; away from a half
        {"round(?)", {2.4999999999999996}, "2"},
        {"round(?)", {3.4999999999999996}, "4"},
        {"round(?, 2)", {1.005}, "1"},
        {"round(?, 2)", {-1234.5678}, "-1234.57"},
        {"round(?)", {-0.4}, "0"},
        {"round(?, 1)", {98765.04999999999}, "98765"},
        {"val('12abc')", {}, "12"},
        {"val(' 1 2.5x')", {}, "12.5"},
        {"val('abc')", {}, "0"},
        {"val('')", {}, "0"},
        {"val(?)", {"-3.25"}, "-3.25"},
        {"val('&H1F')", {}, "31"},
        {"cstr(2.5)", {}, "2.5"},
        {"cstr(1.0 / 3)", {}, "0.333333333333333"},
        {"cstr(100)", {}, "100"},
        {"iif(1 > 2, 'yes', 'no')", {}, "no"},
        {"iif(2 > 1, 5, 7)", {}, "5"},
        {"nz(NULL, 0)", {}, "0"},
        {"nz(?) || '|' || nz('x') || '|' || nz(NULL) || '|'", {Variant::null()}, "|x||"},
        // format without a mask: the value's text
        {"format(2.5) || '|' || format(?) || '|' || format('x%s') || '|' || format(12.0 / 5) || '|' || format('2008-04-05')",
         {7}, "2.5|7|x%s|2.4|05/04/2008"},
        {"left('Tavrin', 3) || '|' || right('Tavrin', 2) || '|' || instr(3, 'Tavrin', 'i') || '|' || len(25)", {}, "Tav|in|5|2"},
        {"mid('Tavrin', 2, 3)", {}, "avr"},
        {"mid('Tavrin', 3)", {}, "vrin"},
        {"len('Tavrin')", {}, "6"},
        {"ucase('bolt')", {}, "BOLT"},
        {"instr('Tavrin', 'VR')", {}, "3"},
        {"instr(4, 'abcabc', 'B')", {}, "5"},
        {"instr(1, 'abcabc', 'B', 0)", {}, "0"},
        {"year('2008-04-05')", {}, "2008"},
        {"month('2008-04-05')", {}, "4"},
        {"day('2008-04-05 10:11:12')", {}, "5"},
        {"datevalue('05/04/2008')", {}, "2008-04-05"},
        {"dateserial(2008, 14, 1)", {}, "2009-02-01"},
        {"dateserial(2008, 3, 32)", {}, "2008-04-01"},
        {"clng(2.5)", {}, "2"},
        {"cint(3.5)", {}, "4"},
        {"format('2008-04-05', 'dd/mm/yyyy')", {}, "05/04/2008"},
        {"format(1234567.891, '0.00')", {}, "1234567.89"},
        {"format(1234567.891, '#,##0.00')", {}, "1,234,567.89"},
        {"format(-0.5, 'Fixed')", {}, "-0.50"},
        {"format(2.345, '0.00')", {}, "2.35"},
        {"format(-2.345, '#,##0.00')", {}, "-2.35"},
        {"datevalue('04/2008')", {}, "2008-04-01"},
        {"datevalue('2008/04/01')", {}, "2008-04-01"},
        {"datevalue('2008/04')", {}, "2008-04-01"},
        {"cdate('05/04/08 10:30')", {}, "2008-04-05 10:30:00"},
        {"iif(NULL, 'yes', 'no')", {}, "no"},
        {"iif(?, 'yes', 'no')", {"1"}, "yes"},
        {"iif('0', 'yes', 'no')", {}, "no"},
        {"cdbl('1,500.25')", {}, "1500.25"},
        {"clng('2,500')", {}, "2500"},
        {"cint(-32768.4)", {}, "-32768"},
        {"cstr('2008-04-05')", {}, "05/04/2008"},
        {"cstr('2008-04-05 10:30:00')", {}, "05/04/2008 10:30:00"},
        {"cstr('1899-12-30 10:15:00')", {}, "10:15:00"},
        {"cstr('2008-4-5')", {}, "2008-4-5"},
        {"(SELECT sum(value) FROM json_each(?))", {"[10,11,12]"}, "33"},
        {"(SELECT count(*) FROM Amount WHERE code IN (SELECT value FROM json_each('[1,2]')))", {}, "0"},
        {"format(0.125, '0.00')", {}, "0.13"},
        {"format(-0.125, '0.00')", {}, "-0.13"},
        {"format(2.675, '#,##0.00')", {}, "2.68"},
        {"format(-0.001, '0.00')", {}, "0.00"},
        {"format(2.5, '0')", {}, "3"},
        {"format(-1.0005, '0.000')", {}, "-1.001"},
        {"format(0.04, '0.0')", {}, "0.0"},
        {"format(?, '0.0000')", {12.34565}, "12.3457"},
        // masks of zeros as the run time writes them: on fifteen digits, a half away from zero, no
        // sign on a zero, a whole number past a Long as a Double
        {"format(9.995, '0.00') || '|' || format(-0.004, '0') || '|' || format(-0.5, '0')", {}, "10.00|0|-1"},
        {"format(?, '0.00') || '|' || format(3000000000, '0.00') || '|' || format(12345678901234567, '0')", {5},
         "5.00|3000000000.00|12345678901234600"},
        {"format(1e12, '0.00') || '|' || format(7, '0.0000') || '|' || format(-0.00005, '0.0000')", {},
         "1000000000000.00|7.0000|-0.0001"},
        {"format(1.234565, '0.00000') || '|' || format('2.675', '0.00')", {}, "1.23457|2.68"},
        // every digit of a large figure; the mask's zeros before the point are the least digits written
        {"format(1e20, '0.00') || '|' || format(-1e20, '#,##0.00') || '|' || format(2.675, '00.00') || '|' || "
         "format(-2.675, '00.00') || '|' || format(7, '000') || '|' || format(1234.5, '#,##0.00')",
         {}, "100000000000000000000.00|-100,000,000,000,000,000,000.00|02.68|-02.68|007|1,234.50"},
        // a remainder of numbers with fractions takes both as whole numbers
        {"7.5 % 2", {}, "1"},
        {"-7.5 % 2", {}, "-1"},
        {"7.5 % -2", {}, "1"},
        {"5 % 2.5", {}, "1"},
        {"7.9 % 2.9", {}, "1"},
        {"7 % 0.5", {}, "<null>"},
        {"? % 3", {10.75}, "1"},
        {"17 % ?", {4.5}, "1"},
        {"CAST(? AS REAL) % CAST(? AS REAL)", {"9.5", "4"}, "1"},
        {"((2.5 + 2.5) % 3) || '|' || (7 % 3) || '|' || (CAST(7 AS REAL) % 2)", {}, "2.0|1|1.0"},
        // trim of a stored date writes the date, of a number its text
        {"trim('2008-04-05')", {}, "05/04/2008"},
        {"trim('2008-04-05 10:30:00')", {}, "05/04/2008 10:30:00"},
        {"trim(?)", {"2012-02-29"}, "29/02/2012"},
        {"trim(' 2008-04-05 ')", {}, "2008-04-05"},
        {"trim('2008-02-30') || '|' || trim('2008-13-01') || '|' || trim('0099-01-01')", {}, "2008-02-30|2008-13-01|0099-01-01"},
        {"trim('1899-12-30 10:15:00')", {}, "10:15:00"},
        {"'[' || trim('  Bolt M8  ') || ']' || trim('ABCD-EF-GH')", {}, "[Bolt M8]ABCD-EF-GH"},
        {"trim(12.5) || '|' || trim(7) || '|' || trim(-0.25) || '|' || trim(CAST(5 AS REAL))", {}, "12.5|7|-0.25|5"},
        {"trim(?) || '|' || trim(?)", {7, "  x  "}, "7|x"},
        {"trim(NULL)", {}, "<null>"},
        {"trim('xxBoltxx', 'x')", {}, "Bolt"},
        // || binds tighter than arithmetic; the text it makes is read as a number there
        {"1 + 2 || ''", {}, "3"},
        {"10 - 3 || '4'", {}, "-24"},
        {"'5' || 2 * 3", {}, "156"},
        {"'A' || 1 + 2 || 'B'", {}, "2"},
        {"length('ab') * 2 || '0' - 1", {}, "39"},
        {"CASE WHEN 1 = 1 THEN 2 END || '5' + 1", {}, "26"},
        {"? + ? || ' kg'", {1.5, 2}, "3.5"},
        {"7 % ('1' || 2) || '|' || 2.5 + '1.5' || 'x'", {}, "8.5"},
        {"'[' || (1 + 2) || ']'", {}, "[3]"},
    };
    for (const Case &c : cases) {
        // Every row fails at the same source line, so the expression is attached to whatever
        // failure is reported inside this pass of the loop.
        SCOPED_TRACE(c.expression);
        // An engine error in one row is turned into an ordinary test failure, so the rows after it
        // still run. Only rt::Error is caught here; an exception of another type would leave the
        // loop and end the test.
        try {
            // An EXPECT and not an ASSERT, so one run lists all the rows that differ.
            EXPECT_EQ(shown(QString::fromUtf8(c.expression), c.params), QString::fromUtf8(c.expected));
        } catch (const rt::Error &e) {
            ADD_FAILURE() << e.description().toStdString();
        }
    }
}

// The steps build on each other: first no rows, then three rows of which the second has no amount
// and no name, and last two more rows from a list. Moving a check across an insert changes its
// answer.
TEST_F(EngineFunctionTest, AggregatesOverRowsAndOverNone)
{
    // Over no rows total gives 0 while sum gives Null, so a caller that adds to the result without
    // ifnull needs total.
    EXPECT_EQ(shown("total(amount) FROM Amount"), QStringLiteral("0"));
    EXPECT_EQ(shown("sum(amount) FROM Amount"), QStringLiteral("<null>"));
    EXPECT_EQ(shown("group_concat(name, '-') FROM Amount"), QStringLiteral("<null>"));
    // The row with code 2 has Null in both amount and name, which the checks below use to tell a
    // skipped value from an empty one; made is left Null in all three.
    db.execute(QStringLiteral("INSERT INTO Amount (code, amount, name) VALUES (1, 1.5, 'a'), (2, NULL, NULL), (3, 2, 'c')"));
    // 1.5 + 2, with the Null amount adding nothing.
    EXPECT_EQ(shown("total(amount) FROM Amount"), QStringLiteral("3.5"));
    // The joined text depends on the order in which rows arrive, so the inner SELECT sorts them.
    // The Null name leaves no trace, not even a separator; otherwise this would read "a,,c".
    EXPECT_EQ(shown("group_concat(name) FROM (SELECT name FROM Amount ORDER BY code) x"), QStringLiteral("a,c"));
    EXPECT_EQ(shown("group_concat(name, '-') FROM (SELECT name FROM Amount ORDER BY code) x"), QStringLiteral("a-c"));
    // ifnull keeps the nameless row in: in falling order of code the pieces are "cx", "x" and
    // "ax", joined with an empty separator.
    EXPECT_EQ(shown("group_concat(ifnull(name, '') || 'x', '') FROM (SELECT name FROM Amount ORDER BY code DESC) x"),
              QStringLiteral("cxxax"));
    // Here the separator is a bound value, so its text cannot be read from the statement itself.
    EXPECT_EQ(shown("group_concat(name, ?) FROM (SELECT name FROM Amount ORDER BY code) x", {Variant(QStringLiteral("; "))}),
              QStringLiteral("a; c"));
    // A row is found, but its only name is Null, so the result is Null and not an empty text, the
    // same as over no rows.
    EXPECT_EQ(shown("group_concat(name, '') FROM Amount WHERE code = 2"), QStringLiteral("<null>"));
    // The sum is 3.5, and the even neighbour is 4.
    EXPECT_EQ(shown("round(sum(amount), 0) FROM Amount"), QStringLiteral("4"));
    // A number or a text for a missing one, as a register's work table is read.
    EXPECT_EQ(shown("ifnull(amount, '-') FROM Amount WHERE code = 1"), QStringLiteral("1.5"));
    // The column is a number and the fallback a text. The statement has to accept both, giving the
    // dash here and an unchanged number for the rows that have one.
    EXPECT_EQ(shown("ifnull(amount, '-') FROM Amount WHERE code = 2"), QStringLiteral("-"));
    // The amount is a real 2 but reads "2", because shown writes the number with CStr; joined
    // inside the statement it would read "2.0".
    EXPECT_EQ(shown("ifnull(amount, '-') FROM Amount WHERE code = 3"), QStringLiteral("2"));
    EXPECT_EQ(shown("ifnull(code, '-') FROM Amount WHERE code = 3"), QStringLiteral("3"));
    EXPECT_EQ(shown("ifnull(made, 'none') FROM Amount WHERE code = 2"), QStringLiteral("none"));
    EXPECT_EQ(shown("count(*) FROM Amount WHERE ifnull(name, '') = 'a'"), QStringLiteral("1"));
    // With a numeric fallback the result must still work in arithmetic: 0 + 1.
    EXPECT_EQ(shown("ifnull(amount, 0) + 1 FROM Amount WHERE code = 2"), QStringLiteral("1"));
    // A list of codes or names handed in as one JSON text.
    EXPECT_EQ(shown("count(*) FROM Amount WHERE code IN (SELECT value FROM json_each(?))", {Variant(QStringLiteral("[1,3,7]"))}),
              QStringLiteral("2"));
    EXPECT_EQ(shown("count(DISTINCT value) FROM json_each(?)", {Variant(QStringLiteral("[5,5,6]"))}), QStringLiteral("2"));
    // The list also serves as the source of an INSERT, one row for each element. These rows come
    // last because they would alter the joined names and counts checked above.
    db.execute(QStringLiteral("INSERT INTO Amount (code, name) SELECT value, 'j' FROM json_each(?)"), {QStringLiteral("[8,9]")});
    // 8 + 9; the name 'j' keeps the three earlier rows out of the sum.
    EXPECT_EQ(shown("sum(code) FROM Amount WHERE name = 'j'"), QStringLiteral("17"));
}

// The calls go through shown, so the number checked is the one that reaches a caller after passing
// through the engine and the connection.
TEST_F(EngineFunctionTest, DialectErrorsCarryTheRunTimesNumbers)
{
    // Positions in a text start at 1, so a start of 0 is refused and not moved to the first
    // letter.
    EXPECT_EQ(errorNumber([&] { shown("mid('abc', 0, 1)"); }), rt::err::InvalidProcedureCall);
    EXPECT_EQ(errorNumber([&] { shown("round(2.5, -1)"); }), rt::err::InvalidProcedureCall);
    // The same refusal with the digits bound: an engine that treats a literal digit count
    // specially must still check one that arrives as a value.
    EXPECT_EQ(errorNumber([&] { shown("round(2.5, ?)", {-1}); }), rt::err::InvalidProcedureCall);
    EXPECT_EQ(errorNumber([&] { shown("datevalue('not a day')"); }), rt::err::DataTypeMismatch);
    // Text naming a day that doesn't exist is an error and doesn't roll over, unlike dateserial,
    // where 32 March 2008 becomes 1 April.
    EXPECT_EQ(errorNumber([&] { shown("datevalue('31/02/2008')"); }), rt::err::DataTypeMismatch);
    // The range is checked after rounding: 32767.5 goes to the even 32768, one past the largest
    // Integer. In the long table -32768.4 rounds to -32768 and still fits.
    EXPECT_EQ(errorNumber([&] { shown("cint(32767.5)"); }), rt::err::Overflow);
    // One more than the largest Long, 2147483647.
    EXPECT_EQ(errorNumber([&] { shown("clng(2147483648)"); }), rt::err::Overflow);
    // As a condition, '1' counts as true, and '0' and Null as false; a word that is no number is a
    // type mismatch, not false.
    EXPECT_EQ(errorNumber([&] { shown("iif('maybe', 1, 2)"); }), rt::err::DataTypeMismatch);
    // The connection goes on after a failed function.
    EXPECT_EQ(shown("round(2.5)"), QStringLiteral("2"));
}

TEST_F(EngineFunctionTest, ANumberWithATextInItsSteadAndListsOfCodes)
{
    // The middle row is Null throughout and can be found only with IS NULL; the rows around it
    // show that real values pass unchanged.
    db.execute(QStringLiteral("INSERT INTO Amount (code, amount, name) VALUES (1, 1.5, 'a'), (NULL, NULL, NULL), (4, 2, 'd')"));
    // Both fallbacks are texts while the columns are a whole number and a real, and each value
    // must keep its own written form: 1 and 1.5.
    EXPECT_EQ(shown("ifnull(code, '') || '|' || ifnull(amount, '-') FROM Amount WHERE name = 'a'"), QStringLiteral("1|1.5"));
    // All three fallbacks apply at once, the middle one empty, hence the two bars side by side.
    // The "<null>" here is ordinary text from the statement, not the mark that shown puts in for
    // Null.
    EXPECT_EQ(shown("ifnull(code, '-') || '|' || ifnull(amount, '') || '|' || ifnull(name, '<null>') FROM Amount "
                    "WHERE code IS NULL"),
              QStringLiteral("-||<null>"));
    EXPECT_EQ(shown("ifnull(code, 0) + 1 FROM Amount WHERE code IS NULL"), QStringLiteral("1"));
    EXPECT_EQ(shown("sum(value) FROM json_each(?)", {QStringLiteral("[3,4]")}), QStringLiteral("7"));
    // Only code 4 is in both the list and the table; the row with a Null code matches no element.
    EXPECT_EQ(shown("group_concat(name) FROM Amount WHERE code IN (SELECT value FROM json_each(?))",
                    {QStringLiteral("[4,5]")}),
              QStringLiteral("d"));
    // The engine writes the amounts while joining, so the real 2 appears as "2.0", and the Null
    // row is left out with its comma.
    EXPECT_EQ(shown("group_concat(amount) FROM Amount"), QStringLiteral("1.5,2.0"));
    // Codes are whole numbers and join without a decimal part, in contrast to the amounts.
    EXPECT_EQ(shown("group_concat(code, '|') FROM Amount"), QStringLiteral("1|4"));
}

} // namespace
