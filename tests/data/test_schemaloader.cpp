/*
 * Checks how column definitions written with short type names are turned into full table
 * definitions, and what the finished tables then refuse. The first two tests work on text alone:
 * they pass a script through the completion for a file or for a server and look for the collations
 * and checks it added or left out. The last test goes through a live table, inserting one literal
 * at a time and comparing the error number. A change to a generated check can therefore show up
 * twice, as different text and as a different verdict on a value.
 */
#include "itemtable.h"

void PrintTo(const QString &s, std::ostream *os); // readable texts, from the test support

using namespace testsupport;

namespace {

TEST(SchemaLoader, CompletesEachColumnByItsType)
{
    const QString out = data::completeScript(QStringLiteral(
        "-- Owner: tests\n"
        "CREATE TABLE T (\n"
        "  a TEXT(3) DEFAULT 'N', -- a switch\n"
        "  b MEMOTEXT,\n"
        "  c INTEGER,\n"
        "  d DATETEXT,\n"
        "  e YESNOINT,\n"
        "  Delete CURRENCYREAL,\n"
        "  f TEXT(4) COLLATE BINARY\n"
        ");\n"
        "CREATE INDEX TbyA ON T (a);\n"
        "CREATE TABLE Copy AS SELECT max(a) AS a FROM T;"));
    // The leading comment must survive, so completion may not strip what stands ahead of a
    // statement.
    EXPECT_TRUE(out.startsWith(QStringLiteral("-- Owner: tests\n")));
    // The additions land after the column's own DEFAULT and before the comma and trailing comment;
    // put after "-- a switch" they would be commented out.
    EXPECT_TRUE(out.contains(QStringLiteral("a TEXT(3) DEFAULT 'N' COLLATE NOCASE CONSTRAINT ck_size_a CHECK(length(a)<=3)")))
        << qPrintable(out);
    EXPECT_TRUE(out.contains(QStringLiteral("b MEMOTEXT COLLATE NOCASE,")));
    // The real type is let through too, so this check stops text that would not convert, not
    // fractions: 2.5 passes, 'abc' does not.
    EXPECT_TRUE(out.contains(QStringLiteral("CHECK(c IS NULL OR typeof(c) IN ('integer','real'))")));
    // No null test is needed here: NULL IN (0,1) yields null, and a CHECK fails only on false.
    EXPECT_TRUE(out.contains(QStringLiteral("CHECK(e IN (0,1))")));
    // Delete is an SQL keyword, so the column name gains quotes; within ck_type_Delete it is part
    // of a longer word and needs none.
    EXPECT_TRUE(out.contains(QStringLiteral("\"Delete\" CURRENCYREAL CONSTRAINT ck_type_Delete CHECK")));
    // CONSTRAINT directly after BINARY shows that a column's own collation stays and no NOCASE is
    // added.
    EXPECT_TRUE(out.contains(QStringLiteral("f TEXT(4) COLLATE BINARY CONSTRAINT")));
    EXPECT_TRUE(out.contains(QStringLiteral("CREATE INDEX TbyA ON T (a);")));
    // A table made from a SELECT has no column definitions to complete, so max(a) AS a must not be
    // read as one.
    EXPECT_TRUE(out.contains(QStringLiteral("CREATE TABLE Copy AS SELECT max(a) AS a FROM T;")));
}

// A connection's work table holds what its builds compute from checked tables: it keeps its
// columns' types and letter case but goes without the checks, which were evaluated for every
// column of every row a register wrote. A file's table of the same text keeps them.
TEST(SchemaLoader, AWorkTableKeepsItsTypesWithoutTheChecks)
{
    // One column text serves every table below, so the differences come from TEMP and from the
    // engine chosen.
    const QString columns = QStringLiteral(" (\n  seq INTEGER PRIMARY KEY,\n  a TEXT(3),\n  c CURRENCYREAL,\n  d DATETEXT,\n"
                                           "  e YESNOINT\n);");
    const QString work = data::completeScript(QStringLiteral("CREATE TEMP TABLE W") + columns);
    EXPECT_TRUE(work.contains(QStringLiteral("a TEXT(3) COLLATE NOCASE,"))) << qPrintable(work);
    // The comma right after the type is the point: nothing may be appended to this column.
    EXPECT_TRUE(work.contains(QStringLiteral("c CURRENCYREAL,"))) << qPrintable(work);
    EXPECT_FALSE(work.contains(QStringLiteral("CHECK"))) << qPrintable(work);
    const QString onServer = data::completeServerScript(QStringLiteral("CREATE TEMP TABLE W") + columns);
    EXPECT_FALSE(onServer.contains(QStringLiteral("CHECK"))) << qPrintable(onServer);
    const QString file = data::completeScript(QStringLiteral("CREATE TABLE T") + columns);
    // One constraint name for each column that gets a check; seq, the plain key, is not listed.
    for (const char *check : {"ck_size_a", "ck_type_c", "ck_date_d", "ck_yesno_e"})
        EXPECT_TRUE(file.contains(QLatin1String(check))) << check;
    EXPECT_TRUE(data::completeServerScript(QStringLiteral("CREATE TABLE T") + columns).contains(QStringLiteral("ck_size_a")));
}

class LoadedTableTest : public ItemTableTest {};

TEST_F(LoadedTableTest, EachTypeRefusesWhatDoesNotFitOnTheSqlPath)
{
    struct Case {
        const char *name;
        const char *column;
        const char *literal;
        // The expected error number, where 0 means that the insert succeeds.
        long number;
    } cases[] = {
        {"integer takes a whole number", "code", "12", 0},
        {"integer takes digits in text", "code", "'12'", 0},
        {"integer refuses a word", "code", "'abc'", rt::err::DataTypeMismatch},
        {"double takes a fraction in text", "qty", "'2.5'", 0},
        {"double refuses a word", "qty", "'2,5'", rt::err::DataTypeMismatch},
        {"currency refuses a word", "amount", "'x'", rt::err::DataTypeMismatch},
        {"yes/no takes true", "active", "true", 0},
        {"yes/no refuses -1", "active", "-1", rt::err::DataTypeMismatch},
        {"date takes ISO", "made", "'2008-04-05'", 0},
        {"date takes ISO with a time", "made", "'1899-12-30 10:15:00'", 0},
        {"date refuses typed text", "made", "'5/4/2008'", rt::err::DataTypeMismatch},
        {"date refuses a number", "made", "39543", rt::err::DataTypeMismatch},
        {"date takes the last second of a day", "made", "'2008-12-31 23:59:59'", 0},
        {"date refuses a month's tens past 1", "made", "'2008-24-05'", rt::err::DataTypeMismatch},
        {"date refuses a day's tens past 3", "made", "'2008-04-45'", rt::err::DataTypeMismatch},
        {"date refuses an hour's tens past 2", "made", "'2008-04-05 31:00:00'", rt::err::DataTypeMismatch},
        {"date refuses a minute's tens past 5", "made", "'2008-04-05 10:60:00'", rt::err::DataTypeMismatch},
        {"date refuses a second's tens past 5", "made", "'2008-04-05 10:15:70'", rt::err::DataTypeMismatch},
        {"date refuses a letter for a digit", "made", "'2008-04-0x'", rt::err::DataTypeMismatch},
        {"date refuses a trailing blank", "made", "'2008-04-05 '", rt::err::DataTypeMismatch},
        {"date refuses a time without seconds", "made", "'2008-04-05 10:15'", rt::err::DataTypeMismatch},
        {"date refuses a T before the time", "made", "'2008-04-05T10:15:00'", rt::err::DataTypeMismatch},
        {"text(10) takes ten", "name", "'abcdefghij'", 0},
        {"text(10) refuses eleven", "name", "'abcdefghijk'", rt::err::FieldTooSmall},
        {"memo takes a long text", "note", "'" "0123456789012345678901234567890123456789" "'", 0},
        {"null goes everywhere", "made", "NULL", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorNumber([&] {
                      // The literal is pasted into the statement, not bound, so the engine's own
                      // conversion runs before the checks: '12' becomes a number in code, while
                      // 39543 becomes text in made and fails as a date.
                      db.execute(QStringLiteral("INSERT INTO Item (%1) VALUES (%2)").arg(c.column, c.literal));
                  }),
                  c.number)
            << c.name;
}

} // namespace
