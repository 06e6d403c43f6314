// The year's document builder: a head's keys and the serial numbers on its lines, documents
// written together line rank by line rank, and the same rows, of the same types, whether they go
// to a raw handle (the benchmarks) or through the data layer connection (the screen tests).

#include "tests/year/documents.h"

#include "platform/data/connection.h"
#include "schema/schema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row of the statement, each cell as its type and value ("integer 5", "text DC-7", "null").
Rows read(sqlite3 *db, const char *sql)
{
    Rows rows;
    sqlite3_stmt *s = nullptr;
    // A failed prepare only records a test failure and leaves the statement null. Stepping a null
    // statement doesn't return SQLITE_ROW, so the loop is passed over and the result is empty.
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &s, nullptr), SQLITE_OK) << sql;
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(s); ++c) {
            // This pointer is null for a NULL cell, which is why the default branch below never
            // touches it.
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(s, c));
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER: row.push_back(std::string("integer ") + text); break;
            case SQLITE_FLOAT: row.push_back(std::string("real ") + text); break;
            case SQLITE_TEXT: row.push_back(std::string("text ") + text); break;
            default: row.push_back("null");
            }
        }
        rows.push_back(row);
    }
    sqlite3_finalize(s);
    return rows;
}

// The documents written once through each kind of rows, each on a fresh company file.
class DocumentsTest : public ::testing::Test {
protected:
    struct Written {
        Rows raw, connection;
    };
    // Runs the callback twice, once per sink, and reads both files back with the same query
    // through plain SQLite handles, so any difference comes from the writing. The callback must
    // therefore produce the same rows on each run and keep no state between them.
    Written write(const std::function<void(year::Rows &)> &documents, const char *sql)
    {
        // The directory and its files are removed when this object goes out of scope, so the
        // results are copied into strings before the return.
        QTemporaryDir dir;
        const QString rawFile = dir.filePath(QStringLiteral("raw.db")), viaFile = dir.filePath(QStringLiteral("via.db"));
        schema::createCompanyDatabase(rawFile);
        schema::createCompanyDatabase(viaFile);
        Written w;
        {
            sqlite3 *db = nullptr;
            // Without SQLITE_OPEN_CREATE a missing file is not made, so the schema calls have to
            // come first.
            sqlite3_open_v2(rawFile.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            {
                // The inner block ends the life of rows, and with it the cached statements, before
                // sqlite3_close; a handle with open statements would refuse to close.
                year::RawRows rows(db);
                documents(rows);
            }
            w.raw = read(db, sql);
            sqlite3_close(db);
        }
        {
            // The block ends the connection's life before the file is opened again, so the query
            // sees what reached the file and not one connection's own view.
            data::Connection connection;
            connection.open(viaFile);
            year::ConnectionRows rows(connection);
            documents(rows);
        }
        sqlite3 *db = nullptr;
        sqlite3_open_v2(viaFile.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        w.connection = read(db, sql);
        sqlite3_close(db);
        return w;
    }
};

TEST_F(DocumentsTest, LinesCarryTheHeadsKeysAndTheirSerialsAndBothRowsWriteTheSame)
{
    // Kept as a lambda because it is written twice, once for the query on the lines and once for
    // the one on the head, each time into new files.
    const auto note = [](year::Rows &rows) {
        year::document(rows, year::GoodsInward,
                       {{"entryno", 7}, {"Ginno", 5}, {"Gindate", "2012-06-20"}, {"chlnno", "DC-7"}, {"supCode", 20}},
                       {{{"materialcode", 200}, {"okqty", 10.5}, {"REM", "N"}},
                        {{"materialcode", 201}, {"okqty", 4}, {"REM", static_cast<const char *>(nullptr)}}});
    };
    const Written w = write(note, "SELECT entryno, ginno, srno, materialcode, okqty, REM FROM GINdetl ORDER BY rowid");
    // The second line passes okqty as the whole number 4 and reads back as real 4.0, so the
    // column's type decides what is stored. Its null text pointer arrives as NULL. The serials are
    // the default ones, 1 + 0 and 1 + 1.
    EXPECT_EQ(w.raw, (Rows{{"integer 7", "integer 5", "integer 1", "integer 200", "real 10.5", "text N"},
                           {"integer 7", "integer 5", "integer 2", "integer 201", "real 4.0", "null"}}));
    // The literal above pins the raw rows, so comparing the two sinks is enough to pin the
    // connection's rows as well.
    EXPECT_EQ(w.connection, w.raw);
    const Written heads = write(note, "SELECT entryno, Ginno, Gindate, chlnno, supCode FROM GINHead");
    EXPECT_EQ(heads.raw, (Rows{{"integer 7", "integer 5", "text 2012-06-20", "text DC-7", "integer 20"}}));
    EXPECT_EQ(heads.connection, heads.raw);
}

TEST_F(DocumentsTest, SerialsFromZeroOrNoneAndAnInvoicesChallanNumberOnItsLines)
{
    // Each case changes one member of Serials and leaves the other at its default: .first = 0
    // still writes serials, now 0 and 1, while .written = false leaves srno out of the INSERT and
    // it reads back as NULL.
    const struct Case {
        const char *name;
        year::Serials serials;
        Rows lines;
    } cases[] = {
        // InvDtl keeps its challan number as a real.
        {"from one", {}, {{"integer 3", "real 9.0", "integer 1"}, {"integer 3", "real 9.0", "integer 2"}}},
        {"from zero", {.first = 0}, {{"integer 3", "real 9.0", "integer 0"}, {"integer 3", "real 9.0", "integer 1"}}},
        {"none", {.written = false}, {{"integer 3", "real 9.0", "null"}, {"integer 3", "real 9.0", "null"}}},
    };
    for (const Case &c : cases) {
        const Written w = write(
            [&](year::Rows &rows) {
                year::document(rows, year::Invoice, {{"ENTRYNO", 3}, {"chlnno", 9}, {"invtype", "CO"}},
                               {{{"productcode", 100}}, {{"productcode", 101}}}, c.serials);
            },
            "SELECT ENTRYNO, chlnno, srno FROM InvDtl ORDER BY rowid");
        // The case name is printed on failure, since the cases share these two checks.
        EXPECT_EQ(w.raw, c.lines) << c.name;
        EXPECT_EQ(w.connection, c.lines) << c.name;
    }
}

TEST_F(DocumentsTest, InterleavedDocumentsWriteEveryHeadThenTheirLinesRankByRank)
{
    const auto day = [](year::Rows &rows) {
        // The documents have two, one and one lines, so the ranks are uneven. A goods inward note
        // stands between the invoices to show that kinds with different tables can share one call,
        // and only the last document sets its first serial.
        year::interleaved(rows, {{year::Invoice, {{"ENTRYNO", 1}, {"chlnno", 1}}, {{{"productcode", 100}}, {{"productcode", 101}}}},
                                 {year::GoodsInward, {{"entryno", 4}, {"Ginno", 4}}, {{{"materialcode", 100}}}},
                                 {year::Invoice, {{"ENTRYNO", 2}, {"chlnno", 1}}, {{{"productcode", 102}}}, {.first = 5}}});
    };
    const Written heads = write(day, "SELECT ENTRYNO FROM InvHead ORDER BY rowid");
    EXPECT_EQ(heads.raw, (Rows{{"integer 1"}, {"integer 2"}}));
    EXPECT_EQ(heads.connection, heads.raw);
    // Ordering by rowid shows the order of insertion. Entry 2's only line comes between the two
    // lines of entry 1, whereas writing document by document would put product 101 second. Its
    // serial is 5 + 0, counted within its own document and not across the call.
    const Written lines = write(day, "SELECT ENTRYNO, srno, productcode FROM InvDtl ORDER BY rowid");
    EXPECT_EQ(lines.raw, (Rows{{"integer 1", "integer 1", "integer 100"},
                               {"integer 2", "integer 5", "integer 102"},
                               {"integer 1", "integer 2", "integer 101"}}));
    EXPECT_EQ(lines.connection, lines.raw);
    // The note has one line, so the second rank, which exists only for the first invoice, adds
    // nothing here.
    const Written note = write(day, "SELECT entryno, ginno, srno, materialcode FROM GINdetl ORDER BY rowid");
    EXPECT_EQ(note.raw, (Rows{{"integer 4", "integer 4", "integer 1", "integer 100"}}));
}

TEST_F(DocumentsTest, EveryPostingCarriesItsVouchersColumns)
{
    // All four voucher columns are expected on both postings, though each posting names only its
    // ledger and amounts. SRNO comes from the default serials, 1 and 2.
    const Written w = write(
        [](year::Rows &rows) {
            year::postings(rows, {{"EntryNo", 12}, {"chlnno", 4}, {"type", "JV"}, {"chlndate", "2008-05-01"}},
                           {{{"ledgercode", 1}, {"DR", 100.25}, {"CR", 0.0}}, {{"ledgercode", 2}, {"DR", 0.0}, {"CR", 100.25}}});
        },
        "SELECT EntryNo, chlnno, type, chlndate, SRNO, ledgercode, DR, CR FROM account ORDER BY rowid");
    // 100.25 has an exact binary form, so its text can be compared without a tolerance. The zero
    // amounts are passed as 0.0 and expected as real values, not as NULL.
    const Rows expected{
        {"integer 12", "integer 4", "text JV", "text 2008-05-01", "integer 1", "integer 1", "real 100.25", "real 0.0"},
        {"integer 12", "integer 4", "text JV", "text 2008-05-01", "integer 2", "integer 2", "real 0.0", "real 100.25"}};
    EXPECT_EQ(w.raw, expected);
    EXPECT_EQ(w.connection, expected);
}

} // namespace
