/*
 * Runs data::Recordset against a small Item table and checks that what it reads, writes and
 * refuses matches the database. A test opens a recordset on a SELECT through the fixture's db,
 * moves and edits through it, then compares the outcome with plain SQL run beside it. An opened
 * recordset already stands on its first row; edits stay pending until Update or a move, and
 * refusals arrive as rt::Error, compared by number. The cases rely on Item having no rows at the
 * start, so those that need data insert it first. They are written to run on a file or on a server
 * engine, and onServerEngine() picks out the checks that hold for just one.
 */
#include "itemtable.h"

#include "platform/data/recordset.h"
#include "tests/support/serverdb.h"

#include <functional>
#include <vector>

// Declared in the global namespace, where QString lives, because GoogleTest finds printers by
// argument-dependent lookup. It has to be visible before the assertions below that compare QString
// values.
void PrintTo(const QString &s, std::ostream *os); // readable texts, from the test support

using namespace testsupport;
using data::Recordset;
using rt::Variant;

namespace {

class RecordsetTest : public ItemTableTest {
protected:
    // Row 2 has a NULL qty and no two rows share a code, so tests can name a row by its code.
    // Columns not listed here take their defaults.
    void addThree()
    {
        db.execute(QStringLiteral("INSERT INTO Item (code, name, qty) VALUES (1, 'one', 1.5), (2, 'two', NULL), "
                                  "(3, 'three', 3)"));
    }
};

TEST_F(RecordsetTest, MovesThroughRowsAndRefusesPastTheEnds)
{
    addThree();
    Recordset rs(db, QStringLiteral("SELECT * FROM Item ORDER BY code"));
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.BOF());
    EXPECT_EQ(rs.AbsolutePosition(), 1);
    rs.MoveLast();
    EXPECT_EQ(rs.value("code").toLong(), 3);
    // One step past the last row is allowed: it leads to EOF, where the position reads -1. The
    // next step forward is the one that raises.
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF());
    EXPECT_EQ(rs.AbsolutePosition(), -1);
    try {
        rs.MoveNext();
        FAIL() << "moved past EOF";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), rt::err::NoCurrentRecord);
        EXPECT_EQ(e.description(), QStringLiteral("Either BOF or EOF is True, or the current record has been "
                                                  "deleted. Requested operation requires a current record."));
    }
    EXPECT_EQ(errorNumber([&] { rs.value("code"); }), rt::err::NoCurrentRecord);
    // EOF counts as a place just after the last row, so stepping back from it lands on row 3
    // again, not on row 2. BOF mirrors this below: a step forward from it lands on row 1.
    rs.MovePrevious();
    EXPECT_EQ(rs.value("code").toLong(), 3);
    rs.MoveFirst();
    rs.MovePrevious();
    EXPECT_TRUE(rs.BOF());
    EXPECT_EQ(errorNumber([&] { rs.MovePrevious(); }), rt::err::NoCurrentRecord);
    rs.MoveNext();
    EXPECT_EQ(rs.value("code").toLong(), 1);
    rs.setAbsolutePosition(2);
    EXPECT_EQ(rs.value("name").toString(), "two");
    // Positions count from 1, so with three rows 4 is the first one out of range. A jump there
    // raises, unlike MoveNext from row 3, which reaches EOF quietly.
    EXPECT_EQ(errorNumber([&] { rs.setAbsolutePosition(4); }), data::OutOfRange);
}

// A statement read again gives its columns as the table has them now: after this connection
// adds a column, and after another desk's connection adds one.
TEST_F(RecordsetTest, ReadAgainAfterAColumnIsAddedItHasTheNewColumn)
{
    addThree();
    // The same text is used for the reads before and after the table changes, so a statement kept
    // from an earlier read would be met again with its old columns.
    const QString all = QStringLiteral("SELECT * FROM Item WHERE code=?");
    {
        // The inner scope ends this recordset before the ALTER TABLE below, so no read of Item
        // from here is still open when its columns change.
        Recordset rs(db, all, {1});
        EXPECT_EQ(rs.fieldIndex("extra"), -1);
        EXPECT_EQ(rs.value("name").toString(), "one");
    }
    db.execute(QStringLiteral("ALTER TABLE Item ADD COLUMN extra INTEGER"));
    db.execute(QStringLiteral("UPDATE Item SET extra=7 WHERE code=1"));
    {
        Recordset rs(db, all, {1});
        ASSERT_GE(rs.fieldIndex("extra"), 0);
        EXPECT_EQ(rs.value("extra").toLong(), 7);
        // SQL adds a new column after the existing ones, so SELECT * must now give it as the last
        // field.
        EXPECT_EQ(rs.fieldName(rs.fieldCount() - 1), "extra");
        rs.setValue("extra", 8);
        rs.Update();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT extra FROM Item WHERE code=1")).toLong(), 8);

    data::Connection desk;
    desk.open(db.fileName());
    desk.execute(QStringLiteral("ALTER TABLE Item ADD COLUMN later TEXT"));
    desk.execute(QStringLiteral("UPDATE Item SET later='new' WHERE code=1"));
    desk.close();
    // The first pass meets the table just after the other connection changed it; the second reads
    // the same text once more, when the new shape has already been seen.
    for (int read = 0; read < 2; ++read) {
        Recordset rs(db, all, {1});
        ASSERT_GE(rs.fieldIndex("later"), 0) << "read " << read;
        EXPECT_EQ(rs.value("later").toString(), "new");
        EXPECT_EQ(rs.value("extra").toLong(), 8);
        // On a file, written back to its own row: the rowid read where the statement now has
        // it. (A server reads a table another session altered as written, without editing.)
        if (onServerEngine())
            continue;
        // The value differs per pass, 10 and then 11, so a write that went nowhere on the second
        // pass could not pass for a success.
        rs.setValue("qty", 10 + read);
        rs.Update();
        EXPECT_EQ(scalar(QStringLiteral("SELECT qty FROM Item WHERE code=1")).toDouble(), 10 + read);
    }
    // The other rows hold NULL and 3, so a count of 1 shows that the edits above reached row 1 and
    // no other row.
    if (!onServerEngine())
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Item WHERE qty>=10")).toLong(), 1);
}

// A value bound to a LIKE has the statement prepared anew at its first step (its plan depends on
// the pattern): its rows are still read once, so an insert that answers rows writes them once.
TEST_F(RecordsetTest, AStatementPreparedAnewForItsPatternIsReadOnce)
{
    addThree();
    const QString copy = QStringLiteral(
        "INSERT INTO Item (code, name, qty) SELECT code + 10, name, qty FROM Item WHERE name LIKE ? RETURNING code");
    // Running totals, starting from three rows: "t%" copies two and three, making 5; "o%" copies
    // one, making 6; "o%" again finds one and its copy, making 8. An insert run twice for one read
    // would break these totals even where the answered rows looked right.
    const struct {
        const char *pattern;
        long answered, items;
    } reads[] = {{"t%", 2, 5}, {"o%", 1, 6}, {"o%", 2, 8}};
    for (const auto &read : reads) {
        Recordset rs(db, copy, {QString::fromLatin1(read.pattern)});
        EXPECT_EQ(rs.RecordCount(), read.answered) << read.pattern;
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Item")).toLong(), read.items) << read.pattern;
    }
}

TEST_F(RecordsetTest, OrderByColumnNumberKeepsItsMeaning)
{
    addThree();
    // The 1 stands for name, the first selected column, so "two" leads "three" and "one". If a
    // column for finding the row again were put in front of the list, the 1 would point at that
    // instead; descending by code, for instance, would start with "three".
    Recordset rs(db, QStringLiteral("SELECT name, code FROM Item ORDER BY 1 DESC"));
    EXPECT_TRUE(rs.isUpdatable());
    EXPECT_EQ(rs.fieldCount(), 2);
    EXPECT_EQ(rs.value(0).toString(), "two");
    rs.setValue("name", "zwei");
    rs.Update();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT name FROM Item WHERE code = 2")).toString(), "zwei");
}

TEST_F(RecordsetTest, EmptyRecordsetIsAtBothEnds)
{
    Recordset rs(db, QStringLiteral("SELECT * FROM Item"), {}, data::CursorType::Dynamic);
    // With no rows there is nothing between the two ends, so both flags are true at once and even
    // MoveFirst has no record to go to.
    EXPECT_TRUE(rs.BOF());
    EXPECT_TRUE(rs.EOF());
    EXPECT_EQ(rs.RecordCount(), 0);
    EXPECT_EQ(errorNumber([&] { rs.MoveFirst(); }), rt::err::NoCurrentRecord);
    // After close even asking for EOF raises, with a number of its own, so a closed recordset
    // can't be mistaken for an empty one.
    rs.close();
    EXPECT_EQ(errorNumber([&] { rs.EOF(); }), rt::err::ObjectClosed);
}

TEST_F(RecordsetTest, FieldsByNameWithoutCaseAndByIndex)
{
    addThree();
    Recordset rs(db, QStringLiteral("SELECT code, name AS Title, qty * 2 AS twice FROM Item WHERE code = ?"), {3});
    EXPECT_EQ(rs.fieldCount(), 3);
    EXPECT_EQ(rs.value("TITLE").toString(), "three");
    EXPECT_EQ(rs.value(0).toLong(), 3);
    EXPECT_EQ(rs.value("Twice").toDouble(), 6.0);
    // A field can be looked up with its table in front even though its own name here is the plain
    // one.
    EXPECT_EQ(rs.fieldIndex("Item.code"), 0);
    EXPECT_EQ(rs.fieldName(1), "Title");
    // Asking for the index of an unknown name answers -1, while reading a value by that name
    // raises. Code that probes for a column should use fieldIndex.
    EXPECT_EQ(rs.fieldIndex("nothing"), -1);
    EXPECT_EQ(errorNumber([&] { rs.value("nothing"); }), rt::err::ItemNotFound);
    EXPECT_EQ(errorNumber([&] { rs.value(3); }), rt::err::ItemNotFound);
    // A computed column has no table column behind it to write to, so the refusal comes at
    // setValue, before there is an Update.
    EXPECT_EQ(errorNumber([&] { rs.setValue("twice", 1); }), data::NotUpdatable);
}

TEST_F(RecordsetTest, ValuesComeAsTheirDeclaredKinds)
{
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty, amount, made, active, note) "
                              "VALUES (5, 'x', 2.5, 10, '2008-04-05', 0, NULL)"));
    Recordset rs(db, QStringLiteral("SELECT * FROM Item"));
    // The kind follows the column's declaration, not the literal inserted: 10 in amount comes back
    // as Double, 0 in active as Boolean, the text in made as Date. A NULL is the exception and
    // reports Null whatever the column is. The insert leaves kind out, so its String is the column
    // default.
    struct Case {
        const char *field;
        rt::VarType type;
    } cases[] = {
        {"code", rt::VarType::Long},    {"name", rt::VarType::String}, {"qty", rt::VarType::Double},
        {"amount", rt::VarType::Double}, {"made", rt::VarType::Date},   {"active", rt::VarType::Boolean},
        {"note", rt::VarType::Null},    {"kind", rt::VarType::String},
    };
    for (const Case &c : cases)
        EXPECT_EQ(rs.value(c.field).type(), c.type) << c.field;
    EXPECT_FALSE(rs.value("active").toBool());
    EXPECT_EQ(rs.value("made").toDate(), rt::Date::fromYmd(2008, 4, 5));
}

TEST_F(RecordsetTest, JoinReadsDuplicateNamesByTable)
{
    data::createFromScript(db, QStringLiteral("CREATE TABLE Party (code INTEGER, name TEXT(20));"));
    db.execute(QStringLiteral("INSERT INTO Party VALUES (7, 'Acme')"));
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (7, 'bolt')"));
    Recordset rs(db, QStringLiteral("SELECT * FROM Item, Party WHERE Item.code = Party.code"));
    // A bare name that two tables share resolves to the first matching column, here Item's. The
    // second one is reached by putting its table in front, in any letter case.
    EXPECT_EQ(rs.value("name").toString(), "bolt");
    EXPECT_EQ(rs.value("Item.name").toString(), "bolt");
    EXPECT_EQ(rs.value("party.NAME").toString(), "Acme");
    EXPECT_EQ(rs.fieldName(rs.fieldIndex("Party.name")), "Party.name");
    // Rows joined from two tables can't be written back, and AddNew says so at once instead of
    // waiting for Update.
    EXPECT_FALSE(rs.isUpdatable());
    EXPECT_EQ(errorNumber([&] { rs.AddNew(); }), data::NotUpdatable);
}

// The second read of a statement takes its columns from the first: the same names in order, a
// shared name shown with its table, and a one-table read still writing back.
TEST_F(RecordsetTest, EachReadOfAStatementNamesAndWritesItsColumnsAsTheFirst)
{
    data::createFromScript(db, QStringLiteral("CREATE TABLE Party (code INTEGER, name TEXT(20));"));
    db.execute(QStringLiteral("INSERT INTO Party VALUES (7, 'Acme')"));
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty) VALUES (7, 'bolt', 1)"));
    // Just the names found in both tables, code and name, carry their table; the rest stay plain.
    // This is also the order of the columns in the two tables.
    const QStringList joined{"Item.code", "Item.name", "qty", "amount", "made", "active", "note", "Add", "kind",
                             "Party.code", "Party.name"};
    for (int read = 1; read <= 3; ++read) {
        Recordset both(db, QStringLiteral("SELECT * FROM Item, Party WHERE Item.code = Party.code"));
        EXPECT_EQ(both.fieldNames(), joined) << read;
        for (int i = 0; i < both.fieldCount(); ++i)
            EXPECT_EQ(both.fieldName(i), joined.at(i)) << read;
        EXPECT_EQ(both.value("party.NAME").toString(), "Acme") << read;
        EXPECT_EQ(both.value("name").toString(), "bolt") << read;

        Recordset item(db, QStringLiteral("SELECT code, qty FROM Item WHERE code = 7"));
        EXPECT_EQ(item.fieldNames(), QStringList({"code", "qty"})) << read;
        ASSERT_TRUE(item.isUpdatable()) << read;
        // Writes 10, 20 and 30 over the three passes, so a pass that failed to write would leave
        // the previous number and be noticed.
        item.setValue("QTY", read * 10);
        item.Update();
        EXPECT_EQ(scalar(QStringLiteral("SELECT qty FROM Item WHERE code = 7")).toDouble(), read * 10) << read;
    }
}

TEST_F(RecordsetTest, AddNewConvertsAsTheColumnsAskAndKeepsDefaults)
{
    // A condition that no row meets still yields the columns, which is enough to add rows without
    // reading existing ones.
    Recordset rs(db, QStringLiteral("SELECT * FROM Item WHERE 1=0"));
    ASSERT_TRUE(rs.isUpdatable());
    rs.AddNew();
    // The column default can be read as soon as the row is begun, before Update has written
    // anything.
    EXPECT_EQ(rs.value("kind").toString(), "RAW");
    // Values arrive in other kinds than the columns hold: text for numbers, one with a leading
    // blank, and numbers for yes/no and text. The slashed date is read day first, as 5 April.
    rs.setValue("code", "12");
    rs.setValue("qty", " 12.5");
    rs.setValue("amount", 3);
    rs.setValue("made", "05/04/2008");
    rs.setValue("Add", 5);
    rs.setValue("name", 42);
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value("made").toDate(), rt::Date::fromYmd(2008, 4, 5));
    EXPECT_TRUE(rs.value("active").toBool());

    EXPECT_EQ(rows(QStringLiteral("SELECT typeof(code), code, qty, amount, made, \"Add\", active, name, kind FROM Item")),
              (std::vector<QStringList>{{"integer", "12", "12.5", "3", "05/04/2008", "True", "True", "42", "RAW"}}));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item WHERE made >= datevalue('01/04/2008')")).toLong(), 1);
    // Joining an empty text makes this an expression without a declared date kind, so the value
    // shows as the year-first text it is stored as, not as the 05/04/2008 that rows() gives above.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT made || '' FROM Item")).toString(), "2008-04-05");
}

// The refusal names the table column the value was meant for.
TEST_F(RecordsetTest, ValueThatDoesNotFitIsRefusedNamingItsFieldAndNothingWritten)
{
    // The texts marked too long have 11 characters. Empty text for a number is a mismatch too, not
    // a zero or a Null. The last case writes through an alias, yet its message must give the
    // column's real name.
    struct Case {
        const char *name;
        const char *field;
        Variant value;
        long number;
        const char *description;
    } cases[] = {
        {"text into a number", "qty", "abc", -2147217913, "Data type mismatch in the field 'Item.qty'."},
        {"empty text into a number", "code", "", -2147217913, "Data type mismatch in the field 'Item.code'."},
        {"text into a date", "made", "31/02/2008x", -2147217913, "Data type mismatch in the field 'Item.made'."},
        {"text into yes/no", "active", "maybe", -2147217913, "Data type mismatch in the field 'Item.active'."},
        {"too long a text", "name", "eleven char", -2147217833,
         "The field 'Item.name' is too small to accept the amount of data you attempted to add."},
        {"too long a text, the field read under another name", "shown", "eleven char", -2147217833,
         "The field 'Item.name' is too small to accept the amount of data you attempted to add."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Recordset rs(db, QStringLiteral("SELECT *, name AS shown FROM Item"));
        rs.AddNew();
        rs.setValue("code", 1);
        try {
            rs.setValue(c.field, c.value);
            // Unlike FAIL, ADD_FAILURE does not return from the test, so the remaining cases still
            // run after one value is wrongly accepted.
            ADD_FAILURE() << "the value was taken";
        } catch (const rt::Error &e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), QString::fromUtf8(c.description));
        }
        // Cancelling drops the begun row together with its valid code. The Update that follows
        // then has nothing pending, so it must neither raise nor write, and the table stays empty
        // for the next case.
        rs.CancelUpdate();
        rs.Update();
        EXPECT_EQ(count(), 0);
    }
}

TEST_F(RecordsetTest, EditDeleteAndCancel)
{
    addThree();
    Recordset rs(db, QStringLiteral("SELECT code, name FROM Item ORDER BY code"));
    // Setting a value starts the edit by itself; there is no separate call to begin one.
    rs.setValue("name", "uno");
    EXPECT_TRUE(rs.editing());
    rs.MoveNext(); // a move saves the pending change, as ADO does
    EXPECT_EQ(rs.value("name").toString(), "two");
    rs.setValue("name", "dos");
    rs.CancelUpdate();
    EXPECT_EQ(rs.value("name").toString(), "two");
    // After Delete the position stays on the removed row: the count has already dropped to 2, but
    // there is no current record until a move. MoveNext then reaches "three" without skipping it.
    rs.Delete();
    EXPECT_EQ(errorNumber([&] { rs.value("name"); }), rt::err::NoCurrentRecord);
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.MoveNext();
    EXPECT_EQ(rs.value("name").toString(), "three");
    rs.setValue(1, "tres");
    rs.Update();
    EXPECT_EQ(rows(QStringLiteral("SELECT code, name FROM Item ORDER BY code")),
              (std::vector<QStringList>{{"1", "uno"}, {"3", "tres"}}));

    // The row is removed behind the recordset's back. setValue still works on the row as read;
    // Update is what finds no row to write and raises.
    db.execute(QStringLiteral("DELETE FROM Item WHERE code = 3"));
    rs.setValue("name", "gone");
    EXPECT_EQ(errorNumber([&] { rs.Update(); }), data::RowNotFound);
}

TEST_F(RecordsetTest, ManyRowsStayInOrderThroughDeletesAndEdits)
{
    {
        // One transaction covers the thousand inserts, and it is committed and gone before the
        // recordset is opened.
        data::Transaction t(db);
        for (int i = 1; i <= 1000; ++i)
            db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (?, ?)"), {i, QString::number(i)});
        t.commit();
    }
    Recordset rs(db, QStringLiteral("SELECT code, name FROM Item ORDER BY code"));
    rs.setAbsolutePosition(10);
    rs.Delete();
    rs.MoveNext();
    EXPECT_EQ(rs.value("code").toLong(), 11);
    rs.MoveLast();
    rs.Delete();
    rs.MovePrevious();
    EXPECT_EQ(rs.value("code").toLong(), 999);
    // With code 10 deleted, the later rows have moved up by one, so position 900 holds code 901.
    // The query at the end of the test looks for the edit under that code.
    rs.setAbsolutePosition(900);
    // Ten characters, which the name column still takes; the 11 of "eleven char" in an earlier
    // test are refused.
    rs.setValue("name", QStringLiteral("nine-o-one"));
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 998);
    long sum = 0;
    for (rs.MoveFirst(); !rs.EOF(); rs.MoveNext())
        sum += rs.value(0).toLong();
    // The codes 1 to 1000 add up to 500500; without the deleted 10 and 1000 that leaves 499490. A
    // row skipped or visited twice while walking would change the sum.
    EXPECT_EQ(sum, 500500 - 10 - 1000);
    EXPECT_EQ(rows(QStringLiteral("SELECT name FROM Item WHERE code = 901")),
              (std::vector<QStringList>{{"nine-o-one"}}));
}

TEST_F(RecordsetTest, ATextRepeatedDownAColumnReadsAsEachRowHoldsItThroughEdits)
{
    // Rows that repeat the row above's text (shared once read from a server), with a Null, an
    // empty text and a text differing only in letter case between them.
    db.execute(QStringLiteral("INSERT INTO Item (code, name) VALUES (1, 'N-7'), (2, 'N-7'), (3, NULL), (4, 'N-7'), "
                              "(5, ''), (6, ''), (7, 'n-7'), (8, 'N-7'), (9, 'N-70')"));
    Recordset rs(db, QStringLiteral("SELECT code, name FROM Item ORDER BY code"));
    QStringList read;
    // Null is written out as a marker because it would otherwise be hard to tell from the empty
    // texts in rows 5 and 6.
    for (; !rs.EOF(); rs.MoveNext())
        read << (rs.value("name").isNull() ? QStringLiteral("<null>") : rs.value("name").toString());
    EXPECT_EQ(read, (QStringList{"N-7", "N-7", "<null>", "N-7", "", "", "n-7", "N-7", "N-70"}));
    rs.setAbsolutePosition(2);
    // Rows 1 and 4 hold the same text as row 2. Storage shared between equal texts must not carry
    // the edit over to them, which the reads below check on both sides of the edited row.
    rs.setValue("name", QStringLiteral("N-8"));
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(rs.value("name").toString(), "N-7");
    rs.setAbsolutePosition(2);
    EXPECT_EQ(rs.value("name").toString(), "N-8");
    rs.setAbsolutePosition(4);
    EXPECT_EQ(rs.value("name").toString(), "N-7");
    EXPECT_EQ(rows(QStringLiteral("SELECT code FROM Item WHERE name = 'N-8'")), (std::vector<QStringList>{{"2"}}));
}

TEST_F(RecordsetTest, AWholeRowReadsAsEachFieldAndATextComingBackLaterIsItsOwn)
{
    // Texts that come back rows later (shared once read from a server), a Null, numbers; one row
    // read whole while it is being edited.
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty) VALUES (1, 'bolt', 1.5), (2, 'nut', NULL), "
                              "(3, 'washer', 3), (4, 'bolt', 2), (5, NULL, 4), (6, 'nut', 0.25), (7, 'Bolt', 5)"));
    Recordset rs(db, QStringLiteral("SELECT code, name, qty FROM Item ORDER BY code"));
    // Reads the current row in one call and checks it field by field against value(). It needs a
    // current record and a recordset of exactly three fields, since values() fills the three slots
    // of the array.
    const auto whole = [&] {
        Variant row[3];
        rs.values(row);
        QStringList out;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(row[i], rs.value(i)) << i;
            out << (row[i].isNull() ? QStringLiteral("<null>") : row[i].toString());
        }
        return out.join(QLatin1Char('|'));
    };
    QStringList read;
    for (; !rs.EOF(); rs.MoveNext())
        read << whole();
    EXPECT_EQ(read, (QStringList{"1|bolt|1.5", "2|nut|<null>", "3|washer|3", "4|bolt|2", "5|<null>|4",
                                 "6|nut|0.25", "7|Bolt|5"}));
    rs.setAbsolutePosition(4);
    rs.setValue("name", QStringLiteral("bolt M8"));
    // The edit is still pending here, so a whole-row read has to include the unsaved value just as
    // a single-field read does.
    EXPECT_EQ(whole(), "4|bolt M8|2");
    rs.Update();
    rs.MoveFirst();
    EXPECT_EQ(whole(), "1|bolt|1.5");
    rs.setAbsolutePosition(4);
    EXPECT_EQ(whole(), "4|bolt M8|2");
    rs.MoveLast();
    EXPECT_EQ(whole(), "7|Bolt|5");
    rs.MoveNext();
    Variant row[3];
    EXPECT_EQ(errorNumber([&] { rs.values(row); }), rt::err::NoCurrentRecord);
}

// A forward-only read gives each row as a kept read gives it: the same fields and names, each
// value of the same kind (dates, Booleans, Nulls, texts that come back); on each statement read
// twice, the second time from the shape the first one kept.
TEST_F(RecordsetTest, AForwardOnlyReadGivesEachRowAsAKeptReadDoes)
{
    data::createFromScript(db, QStringLiteral("CREATE TABLE Party (code INTEGER, name TEXT(20));"));
    db.execute(QStringLiteral("INSERT INTO Party VALUES (1, 'Acme'), (2, NULL), (3, 'Acme')"));
    db.execute(QStringLiteral("INSERT INTO Item (code, name, qty, amount, made, active, note) VALUES "
                              "(1, 'bolt', 1.5, 10, '2008-04-05', 0, NULL), (2, 'nut', NULL, 2.25, NULL, 1, 'x'), "
                              "(3, 'bolt', 3, NULL, '2008-02-29 10:15:00', NULL, ''), (4, NULL, -2, 0, '2009-01-31', 1, 'y')"));
    // The statements cover plain columns, a join that leaves Party's fields Null for row 4,
    // computed fields with a parameter, aggregates that give one row, and a result with no rows.
    // The LIKE is bound to "%", which still leaves out row 4, as its name is NULL.
    const char *const reads[] = {
        "SELECT * FROM Item ORDER BY code",
        "SELECT Item.*, Party.* FROM Item LEFT JOIN Party ON Party.code = Item.code ORDER BY Item.code",
        "SELECT code, name || '!' AS shout, qty * 2 AS twice, made FROM Item WHERE name LIKE ? ORDER BY code",
        "SELECT count(*) AS n, sum(qty) AS total, max(made) AS last FROM Item",
        "SELECT code FROM Item WHERE code > 10",
    };
    for (const char *text : reads) {
        const QString sql = QString::fromLatin1(text);
        const data::Params params = sql.contains(QLatin1Char('?')) ? data::Params{QStringLiteral("%")} : data::Params{};
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(std::string(text) + (pass ? " (again)" : ""));
            Recordset kept(db, sql, params);
            Recordset forward(db, sql, params, data::CursorType::ForwardOnly);
            ASSERT_EQ(forward.fieldNames(), kept.fieldNames());
            EXPECT_FALSE(forward.isUpdatable());
            EXPECT_EQ(forward.BOF(), kept.BOF());
            const int n = kept.fieldCount();
            long rows = 0;
            // Both recordsets step together in the loop header, so they are compared at the same
            // row. If the forward one ended early, the ASSERT stops the test before it is read
            // past its end.
            for (; !kept.EOF(); kept.MoveNext(), forward.MoveNext(), ++rows) {
                ASSERT_FALSE(forward.EOF()) << rows;
                EXPECT_FALSE(forward.BOF());
                EXPECT_EQ(forward.AbsolutePosition(), kept.AbsolutePosition());
                std::vector<Variant> whole(static_cast<size_t>(n));
                forward.values(whole.data());
                for (int i = 0; i < n; ++i) {
                    // The kept side is read by index and the forward side by the kept side's field
                    // name, so lookup by name is checked too. That works for the join because
                    // shared names carry their table.
                    const Variant k = kept.value(i), f = forward.value(kept.fieldName(i));
                    EXPECT_EQ(f.type(), k.type()) << rows << " " << qPrintable(kept.fieldName(i));
                    EXPECT_EQ(f, k) << rows << " " << qPrintable(kept.fieldName(i));
                    EXPECT_EQ(whole[size_t(i)], k) << rows << " " << i;
                }
            }
            EXPECT_EQ(rows, kept.RecordCount());
            EXPECT_TRUE(forward.EOF());
            // A result without rows stands at both ends. One that was walked to its end is past
            // its rows, so BOF is false there.
            EXPECT_EQ(forward.BOF(), rows == 0);
            EXPECT_EQ(forward.AbsolutePosition(), -1);
            EXPECT_EQ(errorNumber([&] { forward.MoveNext(); }), rt::err::NoCurrentRecord);
            EXPECT_EQ(errorNumber([&] { forward.value(0); }), rt::err::NoCurrentRecord);
        }
    }
}

// It goes from its first row to its end once: going back, jumping, counting and editing are
// refused, and what it has not read yet stays readable after a refusal.
TEST_F(RecordsetTest, AForwardOnlyReadOnlyGoesForward)
{
    addThree();
    Recordset rs(db, QStringLiteral("SELECT * FROM Item ORDER BY code"), {}, data::CursorType::ForwardOnly);
    rs.MoveFirst(); // where it already is
    // Each call is paired with its name, so a failing check says which one was let through.
    const std::pair<const char *, std::function<void()>> refused[] = {
        {"MovePrevious", [&] { rs.MovePrevious(); }},   {"MoveLast", [&] { rs.MoveLast(); }},
        {"RecordCount", [&] { rs.RecordCount(); }},     {"setAbsolutePosition", [&] { rs.setAbsolutePosition(1); }},
    };
    for (const auto &[name, call] : refused)
        EXPECT_EQ(errorNumber(call), data::NotAllowed) << name;
    // Editing is turned down with NotUpdatable, a different number from the NotAllowed given for
    // moves and counting.
    EXPECT_EQ(errorNumber([&] { rs.AddNew(); }), data::NotUpdatable);
    EXPECT_EQ(errorNumber([&] { rs.setValue("name", "x"); }), data::NotUpdatable);
    EXPECT_EQ(errorNumber([&] { rs.Delete(); }), data::NotUpdatable);
    EXPECT_EQ(rs.value("code").toLong(), 1);
    rs.MoveNext();
    // MoveFirst was accepted at the start because the first row was still current. One row further
    // on, it would mean going back.
    EXPECT_EQ(errorNumber([&] { rs.MoveFirst(); }), data::NotAllowed);
    EXPECT_EQ(rs.value("name").toString(), "two");
    rs.MoveNext();
    rs.MoveNext();
    EXPECT_TRUE(rs.EOF());
    // Past its end the statement is given back: a write to the table it read goes through, and the
    // same text read again starts from its first row.
    db.execute(QStringLiteral("UPDATE Item SET qty = 9"));
    Recordset again(db, QStringLiteral("SELECT * FROM Item ORDER BY code"), {}, data::CursorType::ForwardOnly);
    EXPECT_EQ(again.value("qty").toDouble(), 9.0);
    Recordset empty(db, QStringLiteral("SELECT * FROM Item WHERE code = 0"), {}, data::CursorType::ForwardOnly);
    EXPECT_TRUE(empty.BOF());
    EXPECT_TRUE(empty.EOF());
    // With no rows at all, MoveFirst reports the missing record, as a kept recordset does, rather
    // than the forward-only refusal.
    EXPECT_EQ(errorNumber([&] { empty.MoveFirst(); }), rt::err::NoCurrentRecord);
}

TEST_F(RecordsetTest, DatesAndTimesReadBackAsTheRunTimeHoldsThem)
{
    // Chosen for their edges: a leap day, the day after February 1900, which had no 29th, the last
    // second of a day, and days before 1900. In OLE Automation day numbers 30 December 1899 is day
    // zero, so 10:15 on it is a bare time and the day before it is negative with a time part.
    const rt::Date dates[] = {
        rt::Date::fromYmd(2008, 4, 5),           rt::Date::fromYmd(2008, 2, 29), rt::Date::fromYmd(1900, 3, 1),
        rt::Date::fromYmdHms(2008, 4, 5, 23, 59, 59), rt::Date::fromYmdHms(1899, 12, 30, 10, 15, 0),
        rt::Date::fromYmdHms(1899, 12, 29, 6, 0, 0),  rt::Date::fromYmd(1850, 1, 1),
    };
    for (const rt::Date &d : dates)
        db.execute(QStringLiteral("INSERT INTO Item (made) VALUES (?)"), {d});
    // The rows are given nothing but a date, so rowid is what returns them in insertion order,
    // matching the walk through the array below.
    Recordset rs(db, QStringLiteral("SELECT made FROM Item ORDER BY rowid"));
    for (const rt::Date &d : dates) {
        EXPECT_EQ(rs.value("made").toDate(), d) << qPrintable(d.toIso());
        rs.MoveNext();
    }
}

// Every day of two centuries and their ends, bound as the days they are and read back, in
// date order and against it (the days of one month come together and apart), kept and forward.
TEST_F(RecordsetTest, EveryDayOfTwoCenturiesIsStoredAsItsDayAndReadBackAsIt)
{
    std::vector<rt::Date> days;
    // The loop goes forward five days at a time and can step over the ends of months and years, so
    // the critical ones are added by name below. Among them, 1900 and 2100 have no 29 February,
    // while 2000 has one.
    for (double serial = 1; serial <= rt::Date::fromYmd(2101, 3, 1).serial(); serial += 5)
        days.push_back(rt::Date(serial));
    for (const rt::Date d : {rt::Date::fromYmd(1900, 2, 28), rt::Date::fromYmd(1900, 3, 1), rt::Date::fromYmd(2000, 2, 29),
                             rt::Date::fromYmd(2100, 2, 28), rt::Date::fromYmd(2100, 3, 1), rt::Date::fromYmd(9999, 12, 31),
                             rt::Date::fromYmd(2008, 12, 31), rt::Date::fromYmd(2009, 1, 1)})
        days.push_back(d);
    {
        data::Transaction t(db);
        Recordset add(db, QStringLiteral("SELECT code, made FROM Item WHERE 1=0"));
        for (size_t i = 0; i < days.size(); ++i) {
            add.AddNew();
            // The code is the day's index in the list, so a row can be checked against its own
            // date whatever order it is read in.
            add.setValue("code", int(i));
            add.setValue("made", days[i]);
            add.Update();
        }
        t.commit();
    }
    if (!onServerEngine()) {
        // Reads the stored text itself, past the conversion to a date. A mistake made the same way
        // in writing and in reading would cancel out in the loops below but shows here.
        Recordset text(db, QStringLiteral("SELECT code, made || '' AS t FROM Item ORDER BY code"), {},
                       data::CursorType::ForwardOnly);
        for (; !text.EOF(); text.MoveNext())
            ASSERT_EQ(text.value("t").toString(), days[size_t(text.value("code").toLong())].toIso());
    }
    // By code, neighbouring rows are mostly five days apart and share a month. By the remainder of
    // seven, codes run 0, 7, 14 and so on, 35 days apart, so the month changes from row to row.
    for (const char *order : {"code", "code DESC", "code % 7, code"})
        for (const data::CursorType cursor : {data::CursorType::ForwardOnly, data::CursorType::Static}) {
            SCOPED_TRACE(order);
            Recordset rs(db, QStringLiteral("SELECT code, made FROM Item ORDER BY %1").arg(QLatin1String(order)), {},
                         cursor);
            long rows = 0;
            for (; !rs.EOF(); rs.MoveNext(), ++rows) {
                const rt::Date d = days[size_t(rs.value("code").toLong())];
                ASSERT_EQ(rs.value("made").toDate(), d) << qPrintable(d.toIso());
            }
            // Without this count, a read that ended early would pass, since the loop checks just
            // the rows it is given.
            EXPECT_EQ(rows, long(days.size()));
        }
}

TEST_F(RecordsetTest, WorkTableKeepsTheOrderRowsWereWritten)
{
    // The table is emptied first because the seq expected below, 3 after three rows, counts from
    // the first one written here.
    db.execute(QStringLiteral("DELETE FROM tmpcommen"));
    Recordset rs(db, QStringLiteral("SELECT * FROM tmpcommen"));
    // The labels are not in alphabetical order, so a result sorted by label could not be mistaken
    // for the order of writing.
    for (const char *label : {"zeta", "alpha", "mid"}) {
        rs.AddNew();
        rs.setValue("A1", label);
        rs.setValue("a101", "2.5");
        rs.setValue("date1", rt::Date::fromYmd(2008, 4, 5));
        rs.Update();
    }
    // The test doesn't set seq itself: it is filled in as the row is written and can be read from
    // the recordset after Update, without reading the table again.
    EXPECT_EQ(rs.value("seq").toLong(), 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT a1, a101, Date1 FROM tmpcommen ORDER BY seq")),
              (std::vector<QStringList>{{"zeta", "2.5", "05/04/2008"}, {"alpha", "2.5", "05/04/2008"},
                                        {"mid", "2.5", "05/04/2008"}}));
}

} // namespace
