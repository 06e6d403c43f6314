/*
 * Checks the databases that the schema code creates and opens: the settings tables and their
 * defaults, the work tables private to a connection, what opening adds to an older file, and saves
 * that span the company and user databases. The SchemaTest cases use the fixture's open
 * connection, while the others make their own files so that they can open them more than once. The
 * upgrade cases share one path: make a current file, take something away or change it, close it,
 * open it with openCompanyConnection() and read what came back. Some cases skip themselves on the
 * server engine.
 */
#include "tests/support/programfolder.h"
#include "tests/support/serverdb.h"

#include "platform/data/recordset.h"
#include "schema/schema.h"

#include <QFileInfo>
#include <sqlite3.h>

using namespace testsupport;

namespace {

// Adds nothing to DatabaseTest; it gives these tests a suite name of their own along with the
// base's db and folder.
class SchemaTest : public DatabaseTest {};

// The first 25 names, indexes 0 to 24, are the switches, and SettingsRowsTakeTheirDefaults walks
// them by that count. A name added among them shifts the rest and needs that loop changed as well.
// The comparison is case-sensitive, so the odd spellings and capitals must match the scripts
// exactly.
const QStringList kUtilityColumns = {
    // positional switches, written by position: the order is the meaning
    "assamt", "packamt", "cenvat", "edcess", "subtotal", "vat", "netamt", "educesswords", "invno", "autoinvdate",
    "invnopreview", "partpreview", "timereq", "sepli", "sepwi", "hedcess", "prodamt", "coneedtl", "discreq",
    "discper", "discrnd", "packreq", "packper", "freightreq", "SingleProToMultiCust",
    // named columns
    "diffir", "requno", "POgradeReq", "MtrlExtraAccpt", "QuotRate", "QuotAmt", "CostHeadAmt", "FinalCost",
    "Multiitems", "ginnotsame", "PurchaseEntryNot", "nochlninv", "stopscreen", "chkOrlavi", "ckhTirvelErp",
    "chkallitem", "chkallparty", "chkdbselection", "chktarriffno", "chkpackandcontain", "clientcode",
    "chkchallannoitemwise", "chkduplicateposave", "chkquotentry", "chkwithoutpolabourcharge", "chkliwithoutmr",
    "chkmrwithoutpo", "chkpoingrid", "CHKTALLY", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "chkwithoutpo", "ckhwithoutpoinvoice", "Search"};

TEST_F(SchemaTest, SettingsTablesHaveTheirColumnsInOrder)
{
    // Guards the list itself: a comma left out between two names would join them into one without
    // any compile error, and the count would fall to 71.
    EXPECT_EQ(kUtilityColumns.size(), 72);
    EXPECT_EQ(columnNames(db, "Utility"), kUtilityColumns);
    EXPECT_EQ(columnNames(db, "PurchSetting"),
              (QStringList{"PackingRnd", "DiscountRnd", "AssAmtRnd", "CenvatRnd", "EdCessRnd", "HEdCessRnd",
                           "subTotal", "Vat", "freightrnd", "NetAmount", "clientcode"}));
    EXPECT_EQ(columnNames(db, "ModuleUtility"), QStringList{"LCPlatting"});
}

// The inserts name no column, so whatever is read back comes from the defaults in the schema.
TEST_F(SchemaTest, SettingsRowsTakeTheirDefaults)
{
    db.execute("INSERT INTO Utility DEFAULT VALUES");
    db.execute("INSERT INTO PurchSetting DEFAULT VALUES");
    data::Recordset utility(db, "select * from utility");
    // Stops before index 25, diffir, which is a number and is checked by name below.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(utility.value(i).toString(), "N") << qPrintable(utility.fieldName(i));
    // These names differ in case from the column list (Multiitems, F), so the lookup by name must
    // ignore case.
    EXPECT_EQ(utility.value("multiitems").toString(), "N");
    EXPECT_EQ(utility.value("f").toString(), "N");
    EXPECT_EQ(utility.value("diffir").toDouble(), 0.0);
    for (const char *yesNo : {"requno", "POgradeReq", "QuotRate", "QuotAmt", "CostHeadAmt", "FinalCost", "Search"}) {
        // The type is checked besides the value, because a plain number 0 would also read as
        // false.
        EXPECT_EQ(utility.value(yesNo).type(), rt::VarType::Boolean) << yesNo;
        EXPECT_FALSE(utility.value(yesNo).toBool()) << yesNo;
    }
    data::Recordset purch(db, "SELECT * FROM PurchSetting");
    // All columns are walked, clientcode included: a row inserted without a company belongs to
    // company 0.
    for (int i = 0; i < purch.fieldCount(); ++i)
        EXPECT_EQ(purch.value(i).toLong(), 0) << qPrintable(purch.fieldName(i));
    // a switch holds one letter
    EXPECT_EQ(errorNumber([&] { db.execute("UPDATE Utility SET assamt = 'YES'"); }), rt::err::FieldTooSmall);
}

TEST_F(SchemaTest, ScriptsNameTheirOwners)
{
    // Counts the files seen, so that the check at the end fails if the folders yield nothing and
    // the loop had nothing to test.
    int scripts = 0;
    for (const char *folder : {"both", "user", "company", "temp"})
        for (const QString &file : schema::scriptFiles(folder)) {
            ++scripts;
            EXPECT_TRUE(schema::scriptText(file).startsWith("-- Owner: ")) << qPrintable(file);
        }
    EXPECT_GE(scripts, 2);
}

// A work table must not also exist in the company file. SQLite looks in temp first for an
// unqualified name, so the temporary table would hide the stored one.
TEST_F(SchemaTest, WorkTablesAreTemporaryAndOrderedBySeq)
{
    if (onServerEngine())
        GTEST_SKIP() << "a database file's own";
    // Opened without the schema's own opening step, so it shows what is really stored in the file.
    data::Connection plain;
    plain.open(folder->companyDatabase());
    const auto temp = testsupport::values(db, "SELECT name FROM sqlite_temp_master WHERE type='table'");
    // Without this an empty list would pass the loop with nothing checked.
    ASSERT_FALSE(temp.empty());
    for (const auto &row : temp) {
        const QString table = row[0].toString();
        EXPECT_EQ(plain.scalar("SELECT count(*) FROM sqlite_master WHERE name = ?", {table}).toLong(), 0)
            << qPrintable(table);
        // Column 0 must be seq, an INTEGER primary key. In SQLite that makes it the row's own id,
        // filled in when an insert leaves it out, so code that writes work rows need not number
        // them and can read them back by seq.
        const auto first = testsupport::rows(db, "SELECT name, type, pk FROM pragma_table_info(?, 'temp') WHERE cid=0",
                                             {table});
        EXPECT_EQ(first, (std::vector<QStringList>{{"seq", "INTEGER", "1"}})) << qPrintable(table);
    }
}

// Two connections to the same files fill and empty tmpcommen under the same name. The second must
// neither see the first one's row nor delete it, or two users printing at once would mix their
// rows.
TEST_F(SchemaTest, EachConnectionHasItsOwnWorkRows)
{
    db.execute("INSERT INTO tmpcommen (a1) VALUES ('mine')");
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    EXPECT_EQ(other.scalar("SELECT count(*) FROM tmpcommen").toLong(), 0);
    other.execute("DELETE FROM tmpcommen");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM tmpcommen").toLong(), 1);
}

// No registered function may sit in a CHECK, DEFAULT, view, index or trigger: the sqlite3 tool
// and other programs must open the files and write them.
TEST_F(SchemaTest, FilesWorkWithoutOurFunctions)
{
    if (onServerEngine())
        GTEST_SKIP() << "a database file's own";
    for (const QString &file : {folder->companyDatabase(), folder->userDatabase()}) {
        sqlite3 *raw = nullptr;
        // Goes to SQLite directly instead of through data::Connection, so none of the program's
        // functions are registered on this handle.
        ASSERT_EQ(sqlite3_open_v2(file.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        std::vector<QString> tables;
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(raw, "SELECT name FROM sqlite_master WHERE type='table'", -1, &s, nullptr);
        // The names are collected first and the statement finalized, so no read of the catalogue
        // is still open while the tables are written.
        while (sqlite3_step(s) == SQLITE_ROW)
            tables.push_back(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))));
        sqlite3_finalize(s);
        // Everything is written inside one transaction and rolled back below, so the default rows
        // do not stay in the file.
        ASSERT_EQ(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        for (const QString &t : tables) {
            // The insert makes SQLite work out the table's defaults, checks, indexes and triggers,
            // which fails if one of them calls an unknown function. The quotes keep a table name
            // that is also a keyword usable.
            const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" DEFAULT VALUES; SELECT * FROM \"%1\";").arg(t).toUtf8();
            char *message = nullptr;
            EXPECT_EQ(sqlite3_exec(raw, sql.constData(), nullptr, nullptr, &message), SQLITE_OK)
                << qPrintable(t) << ": " << (message ? message : "");
            // SQLite allocates the message and the caller must free it; on success it is null,
            // which sqlite3_free accepts.
            sqlite3_free(message);
        }
        sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
        char *message = nullptr;
        EXPECT_EQ(sqlite3_exec(raw, "PRAGMA integrity_check", nullptr, nullptr, &message), SQLITE_OK);
        sqlite3_free(message);
        sqlite3_close(raw);
    }
}

TEST(SchemaFiles, DatabasesAreMadeOnceAndOpened)
{
    if (onServerEngine())
        GTEST_SKIP() << "a database file's own";
    QTemporaryDir dir;
    const QString company = dir.filePath("ERPdata2008.db");
    const QString user = dir.filePath("login.db");
    schema::createCompanyDatabase(company);
    schema::createUserDatabase(user);
    EXPECT_TRUE(QFileInfo::exists(company));
    EXPECT_TRUE(QFileInfo::exists(user));
    // Creating over an existing company file must raise an error, since going ahead would put a
    // year's data at risk.
    EXPECT_NE(errorNumber([&] { schema::createCompanyDatabase(company); }), 0);

    data::Connection db;
    schema::openCompanyConnection(db, company, user);
    // Both files are asked, the attached one through usr. SQLite commits across attached files as
    // one unit with a rollback journal, but in WAL mode each file is atomic only by itself, and a
    // save here can write both.
    EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(db.scalar("PRAGMA usr.journal_mode").toString(), "delete");
    // 2 is FULL: SQLite waits for the data to reach the disk at the critical moments of a commit.
    EXPECT_EQ(db.scalar("PRAGMA synchronous").toLong(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM utility").toLong(), 0);
    // The connection is already open on good files at this point. A failed opening must leave it
    // closed, not still attached to the former company.
    EXPECT_NE(errorNumber([&] { schema::openCompanyConnection(db, dir.filePath("missing.db"), user); }), 0);
    EXPECT_FALSE(db.isOpen());
}

// A file made before an index changed, or without one, gets the scripts' own at its next
// opening; the rows stay as they were, and a file already up to date is left alone.
TEST(SchemaFiles, AFileOfAnEarlierBuildGetsTheIndexesTheScriptsName)
{
    QTemporaryDir dir;
    const QString company = dir.filePath("ERPdata2008.db");
    const QString user = dir.filePath("login.db");
    schema::createCompanyDatabase(company);
    schema::createUserDatabase(user);
    {
        // The block closes this connection before the file is opened again below.
        data::Connection old;
        old.open(company);
        old.execute("DROP INDEX account_ledger");
        // The right name with only two of the four columns: a check by name alone would take this
        // index for current. InvHead_date is dropped altogether to cover the other case, an index
        // that is absent.
        old.execute("CREATE INDEX account_ledger ON account (ledgercode, chlndate)");
        old.execute("DROP INDEX InvHead_date");
        old.execute("INSERT INTO account (EntryNo, ledgercode, chlndate, DR, CR) VALUES (1, 7, '2008-05-01', 100, 0)");
    }
    // Opens a fresh plain connection for each question, so the answer is what the file holds and
    // asking changes nothing.
    const auto definition = [&](const char *name) {
        data::Connection look;
        look.open(company);
        return look.scalar("SELECT sql FROM sqlite_master WHERE name=?", {name}).toStringOr();
    };
    data::Connection db;
    schema::openCompanyConnection(db, company, user);
    // simplified() folds the line breaks and runs of spaces that SQLite keeps from the CREATE
    // text.
    EXPECT_EQ(definition("account_ledger").simplified(),
              "CREATE INDEX account_ledger ON account (ledgercode, chlndate, DR, CR)");
    EXPECT_EQ(definition("InvHead_date").simplified(), "CREATE INDEX InvHead_date ON InvHead (chlndt)");
    EXPECT_EQ(db.scalar("SELECT sum(DR) FROM account WHERE ledgercode=7").toDouble(), 100);
    // Returns 0 because the opening above has already done the work; a second pass must find
    // nothing to rebuild.
    EXPECT_EQ(schema::bringIndexesUpToDate(db), 0);
}

// A file made before a table was added gets it, with its index, at its next opening; the rows
// of the other tables stay as they were.
TEST(SchemaFiles, AFileOfAnEarlierBuildGetsTheTablesTheScriptsName)
{
    ProgramFolder folder;
    {
        data::Connection old;
        schema::openCompanyConnection(old, folder.companyDatabase(), folder.userDatabase());
        // Dropping a table drops its indexes too, so both have to come back at the next opening.
        old.execute("DROP TABLE DSAItemCarry");
        old.execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY) VALUES (7, '2008-04-01', 100)");
    }
    data::Connection db;
    schema::openCompanyConnection(db, folder.companyDatabase(), folder.userDatabase());
    // Fails outright if the table was not made again, and so tests its columns as well as its
    // name.
    db.execute("INSERT INTO DSAItemCarry (Productcode, ENTRYdt, chptno, QTY) VALUES (7, '2008-05-01', 1, 120)");
    EXPECT_EQ(db.scalar("SELECT QTY FROM DSAItemCarry WHERE Productcode=7").toDouble(), 120);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM sqlite_master WHERE name='DSAItemCarry_item'").toLong(), 1);
    EXPECT_EQ(db.scalar("SELECT QTY FROM OPDSAPRODUCT WHERE Productcode=7").toDouble(), 100);
}

} // namespace

namespace {

// On either engine: the stock ledgers' group stands under "Current Assets" in a new file, and a
// file made without it gets it at its opening with the next code, the chart's other groups as
// they were; a group of that name the firm made itself is the one, none added beside it.
TEST(SchemaServer, EveryFileHasTheStockGroupUnderCurrentAssets)
{
    // `before` is run on the file ahead of the program's own opening, and `stock` is what must be
    // found afterwards, as GroupCode, GroupName, under, undername, naturegroup and rem. In the
    // second case code 19 is free again, but the highest code is 25, so the group gets 26. In the
    // third, 'STOCK-IN-HAND ' with its capitals and trailing space counts as the same name, and
    // the row keeps its under of 0.
    const struct {
        const char *name;
        std::vector<const char *> before;
        std::vector<QStringList> stock;
    } cases[] = {
        {"a new file", {}, {{"19", "Stock-in-hand", "1", "Current Assets", "Assets", "N"}}},
        {"a file made without it",
         {"DELETE FROM GroupMaster WHERE GroupCode=19",
          "INSERT INTO GroupMaster (GroupCode, GroupName, undername, naturegroup, rem) VALUES "
          "(25, 'Tools', 'Fixed Assets', 'Assets', 'N')"},
         {{"26", "Stock-in-hand", "1", "Current Assets", "Assets", "N"}}},
        {"a file with a group of its own of that name",
         {"UPDATE GroupMaster SET GroupName='STOCK-IN-HAND ', under=0, undername='' WHERE GroupCode=19"},
         {{"19", "STOCK-IN-HAND ", "0", "", "Assets", "N"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolder folder;
        {
            data::Connection old;
            // A plain open does not add the group, so the changes stand until
            // openCompanyConnection() runs.
            old.open(folder.companyDatabase());
            for (const char *sql : c.before)
                old.execute(QString::fromLatin1(sql));
        }
        data::Connection db;
        schema::openCompanyConnection(db, folder.companyDatabase(), folder.userDatabase());
        // Compares without regard to case or outer spaces, so a second group added beside the
        // firm's own would show up as an extra row.
        EXPECT_EQ(rows(db, "SELECT GroupCode, GroupName, under, undername, naturegroup, rem FROM GroupMaster "
                           "WHERE upper(trim(GroupName))='STOCK-IN-HAND' ORDER BY GroupCode"),
                  c.stock);
        EXPECT_EQ(rows(db, "SELECT count(*) FROM GroupMaster WHERE GroupCode<=18"),
                  (std::vector<QStringList>{{"18"}}));
        EXPECT_EQ(rows(db, "SELECT GroupName FROM GroupMaster WHERE GroupCode IN (1, 13, 18) ORDER BY GroupCode"),
                  (std::vector<QStringList>{{"Current Assets"}, {"Cash-in-Hand"}, {"Bank OCC A/C"}}));
        // False means nothing was added: the opening above had already settled it.
        EXPECT_FALSE(schema::bringGroupsUpToDate(db)) << "made once";
    }
}

// On either engine: the user and company databases are made once under the names the program
// derives, the company connection sees the user tables through usr, and a save writes both.
TEST(SchemaServer, DatabasesAreMadeOnceAndTheCompanySeesTheUserTables)
{
    // The folder starts without databases, because creating them is what is tested here.
    ProgramFolder folder(ProgramFolder::Databases::None);
    schema::createCompanyDatabase(folder.companyDatabase());
    schema::createUserDatabase(folder.userDatabase());
    EXPECT_NE(errorNumber([&] { schema::createCompanyDatabase(folder.companyDatabase()); }), 0);
    data::Connection db;
    schema::openCompanyConnection(db, folder.companyDatabase(), folder.userDatabase());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM utility").toLong(), 0);
    // Takes one table name from the user database's own catalogue, so the test does not depend on
    // a particular table. The server is asked for its current schema only, as its catalogue lists
    // other schemas too.
    const QStringList userTables = [&] {
        data::Connection user;
        user.open(folder.userDatabase());
        return QStringList{user.scalar(user.onServer()
                                           ? QStringLiteral("SELECT min(table_name) FROM information_schema.tables"
                                                            " WHERE table_schema = current_schema()")
                                           : QStringLiteral("SELECT min(name) FROM sqlite_master WHERE type = 'table'"))
                               .toString()};
    }();
    ASSERT_FALSE(userTables.first().isEmpty());
    const QString table = QStringLiteral("usr.") + userTables.first();
    // The count is taken beforehand because the new user database may already hold rows in this
    // table.
    const long before = db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLong();
    {
        // Leaving the block without a commit must undo the insert in the user database and the one
        // in the company database together; one of them staying would leave half a save.
        data::Transaction t(db);
        db.execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table));
        db.execute("INSERT INTO Utility DEFAULT VALUES");
    } // not committed: neither row stays
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM ") + table).toLong(), before);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM utility").toLong(), 0);
    if (db.onServer()) {
        EXPECT_EQ(db.serverSchema(), QStringLiteral("erpdata"));
    }
    EXPECT_NE(errorNumber([&] { schema::openCompanyConnection(db, folder.companyDatabase(), folder.path("missing.db")); }), 0);
    EXPECT_FALSE(db.isOpen());
}

} // namespace
