// The shared data-access procedures: the legacy rewriting, the null and no-row values, the three
// error rules, bound values with quotes, and the party-wise opening-stock row.

#include "common/dataaccess.h"
#include "common/screens.h"
#include "platform/data/recordset.h"
#include "platform/data/schemaloader.h"
#include "platform/forms/controls.h"
#include "platform/runtime/functions.h"
#include "tests/common/test_common_shared_fixture.h"

#include <functional>

using forms::testing::Shown;

namespace {

// The masters belong to other subsystems; the columns these procedures touch are made here
// when the schema does not have the tables yet.
void ensureTable(data::Connection &db, const QString &name, const QString &script)
{
    // The name is compared without regard to case, because SQLite would refuse to create
    // PARTYMASTER beside PartyMaster. An existing table is left as it is, with its own columns.
    if (db.scalar(QStringLiteral("select count(*) from sqlite_master where type='table' and name=? collate nocase"),
                  {name}).toLong() == 0)
        data::createFromScript(db, script);
}

// The fixture gives every test the same small set of parties and one table of mixed values. The
// expected lists and numbers below depend on these rows, so a changed row here changes results in
// many tests.
class SharedDataTest : public SharedTest {
protected:
    void SetUp() override
    {
        SharedTest::SetUp();
        // The partytype column is what the rewriting filters on: the old customer, supplier and
        // subcontractor tables have become three types in this one table.
        ensureTable(db(), QStringLiteral("PartyMaster"),
                    QStringLiteral("CREATE TABLE PartyMaster (partycode INTEGER, partyname TEXT(100), "
                                   "partytype TEXT(50), shortname TEXT(50), STOCKREM TEXT(1))"));
        ensureTable(db(), QStringLiteral("ProductMaster"),
                    QStringLiteral("CREATE TABLE ProductMaster (productcode INTEGER, Description TEXT(100), "
                                   "STOCKREM TEXT(1))"));
        // There is one column for each sort of value the procedures read. The same day is stored
        // twice, in dt as a date and in daytext as plain text, to test both ways of reading it.
        data::createFromScript(db(), QStringLiteral("CREATE TABLE lookups (id INTEGER, qty DOUBLE, label TEXT(50), "
                                                    "flag YESNOINT, dt DATETEXT, daytext TEXT(20))"));
        // The codes do not follow the alphabet. Sorted by code, Bharat Steel comes last; sorted by
        // name, it comes third of five, so a list shows which ordering was used.
        const char *parties[][4] = {
            {"1", "Acme Traders", "Customer", "ACME"},
            {"2", "O'Neil & Sons", "Customer", "ONEIL"},
            {"3", "Best Supplies", "Supplier", "BEST"},
            {"4", "Cast Works", "Sub Contractor", "CAST"},
            {"5", "Bharat Steel", "Customer", "name"},
        };
        // The values are bound, so the apostrophe in O'Neil needs no doubling.
        for (const auto &p : parties)
            db().execute(QStringLiteral("insert into PartyMaster (partycode, partyname, partytype, shortname) "
                                        "values (?, ?, ?, ?)"),
                         {QString::fromUtf8(p[0]).toInt(), QString::fromUtf8(p[1]), QString::fromUtf8(p[2]),
                          QString::fromUtf8(p[3])});
        // Customer 6 has no name. It belongs to every customer query, yet must not appear as a
        // blank line in a filled combo.
        db().execute(QStringLiteral("insert into PartyMaster (partycode, partyname, partytype) values (6, null, 'Customer')"));
        // The label has a blank on either side, so tests can tell whether a procedure trims what
        // it reads.
        db().execute(QStringLiteral("insert into lookups values (41, 2.5, ' Bolt ', 1, '2008-07-15', '15/07/2008')"));
        // Row 7 exists but holds only nulls apart from its id. It separates "the value is null"
        // from "there is no row", which some procedures answer differently.
        db().execute(QStringLiteral("insert into lookups values (7, null, null, null, null, null)"));
    }
};

// ---- the legacy rewriting ----------------------------------------------------------------------

struct RewriteCase {
    const char *name;
    // All rewriters are called through one signature of statement, field and code field, so a
    // single loop can run the whole table. Those without a code field ignore the third argument.
    std::function<legacy::Query(const QString &, const QString &, const QString &)> rewrite;
    const char *statement, *field, *codeField;
    // The expected code field is compared only when the case passes a code field in, so the other
    // cases leave both empty.
    const char *expectedStatement, *expectedField, *expectedCode;
};

// These four adapters bring the rewriters to the common signature. Only the code-and-name one
// passes on its third argument.
legacy::Query fillCombo(const QString &s, const QString &f, const QString &) { return legacy::rewriteForFillCombo(s, f); }
legacy::Query codeName(const QString &s, const QString &f, const QString &c) { return legacy::rewriteForFillComboCodeName(s, f, c); }
legacy::Query numberValue(const QString &s, const QString &f, const QString &) { return legacy::rewriteForGetNumberValue(s, f); }
legacy::Query textValue(const QString &s, const QString &f, const QString &) { return legacy::rewriteForGetTextValue(s, f); }

// Example: "select * from custmast order by Name" with field Name. The old table becomes
// partymaster with its type condition; the last word equals the field, so it becomes partyname,
// and the field to read becomes PartyName. Without an ordering, FillCombo appends one. The number
// and text look-ups instead replace the table together with its "where", which is why a statement
// without "where" keeps custmast while its field still changes. Comparison is exact, down to
// letter case and the double blank after "and".
const RewriteCase kRewrites[] = {
    {"FillCombo custmast gets the ordering", fillCombo, "select * from custmast", "Name", "",
     "select * from partymaster where partytype='Customer' order by PartyName", "PartyName", ""},
    {"FillCombo custmast last word is the field", fillCombo, "select * from custmast order by Name", "Name", "",
     "select * from partymaster where partytype='Customer' order by partyname", "PartyName", ""},
    {"FillCombo SupplierMaster", fillCombo, "select * from SupplierMaster", "supname", "",
     "select * from partymaster where partytype='Supplier' order by PartyName", "PartyName", ""},
    {"FillCombo subcontractormaster", fillCombo, "select * from subcontractormaster order by subname", "subname", "",
     "select * from partymaster where partytype='Sub Contractor' order by partyname", "PartyName", ""},
    {"FillCombo PartyMaster appends the party name", fillCombo, "Select * from partymaster", "name", "",
     "Select * from partymaster order by PartyName", "PartyName", ""},
    {"FillCombo last word equals the field", fillCombo, "select * from partymaster order by partycode", "partycode", "",
     "select * from partymaster order by partyname", "PartyName", ""},
    {"FillCombo a blank after the last word never matches", fillCombo,
     "select * from partymaster order by partycode ", "partycode", "",
     "select * from partymaster order by partycode ", "PartyName", ""},
    {"FillCombo last word other than the field", fillCombo, "select * from partymaster order by partycode", "name", "",
     "select * from partymaster order by partycode", "PartyName", ""},
    {"FillCombo letter case ignored", fillCombo, "SELECT * FROM CUSTMAST", "NAME", "",
     "SELECT * FROM partymaster where partytype='Customer' order by PartyName", "PartyName", ""},
    {"FillCombo only the first trigger applies", fillCombo, "select * from custmast, SupplierMaster", "Name", "",
     "select * from partymaster where partytype='Customer', SupplierMaster order by PartyName", "PartyName", ""},
    {"FillCombo no old table: field kept", fillCombo, "select Description from ProductMaster", "Description", "",
     "select Description from ProductMaster order by Description", "Description", ""},
    {"FillCombo a quoted value is no trigger", fillCombo, "select * from lookups where label<>'custmast'", "label", "",
     "select * from lookups where label<>'custmast' order by label", "label", ""},
    {"FillCombo a longer name is no trigger", fillCombo, "select * from custmaster", "Name", "",
     "select * from custmaster order by Name", "Name", ""},
    {"FillComboCodeName custmast custcode", codeName, "select * from custmast", "Name", "custcode",
     "select * from partymaster where partytype='Customer'", "PartyName", "PartyCode"},
    {"FillComboCodeName SupplierMaster supcode", codeName, "select * from SupplierMaster", "supname", "supcode",
     "select * from partymaster where partytype='Supplier'", "PartyName", "PartyCode"},
    {"FillComboCodeName subcontractormaster subcode", codeName, "select * from subcontractormaster", "subname",
     "subcode", "select * from partymaster where partytype='Sub Contractor'", "PartyName", "PartyCode"},
    {"FillComboCodeName code field compared with case", codeName, "select * from custmast", "Name", "CustCode",
     "select * from partymaster where partytype='Customer'", "PartyName", "CustCode"},
    {"FillComboCodeName code field of another master kept", codeName, "select * from custmast", "Name", "supcode",
     "select * from partymaster where partytype='Customer'", "PartyName", "supcode"},
    {"FillComboCodeName last-word rule on the name field", codeName, "select * from custmast order by Name", "Name",
     "custcode", "select * from partymaster where partytype='Customer' order by partyname", "PartyName", "PartyCode"},
    {"FillComboCodeName has no PartyMaster branch", codeName, "select * from partymaster order by partyname",
     "partyname", "partycode", "select * from partymaster order by partyname", "partyname", "partycode"},
    {"GetNumberValue custmast where", numberValue, "Select * from CustMast where Name='X'", "custcode", "",
     "Select * from partymaster where partytype='Customer' and  partyname='X'", "Partycode", ""},
    {"GetNumberValue SupplierMaster where", numberValue, "select * from SupplierMaster where supname=?", "supcode", "",
     "select * from partymaster where partytype='Supplier' and  partyname=?", "Partycode", ""},
    {"GetNumberValue subcontractormaster where", numberValue, "select * from subcontractormaster where name=?",
     "subcode", "", "select * from partymaster where partytype='Sub Contractor' and  partyname=?", "Partycode", ""},
    {"GetNumberValue without where keeps the table, changes the field", numberValue,
     "select custcode from custmast", "custcode", "", "select custcode from custmast", "Partycode", ""},
    {"GetNumberValue renames whole words only", numberValue,
     "select * from custmast where shortname=? or name=?", "custcode", "",
     "select * from partymaster where partytype='Customer' and  shortname=? or partyname=?", "Partycode", ""},
    {"GetNumberValue leaves quoted values", numberValue, "select * from custmast where name='name'", "custcode", "",
     "select * from partymaster where partytype='Customer' and  partyname='name'", "Partycode", ""},
    {"GetNumberValue has no PartyMaster branch", numberValue,
     "select partycode from partymaster where partyname=?", "partycode", "",
     "select partycode from partymaster where partyname=?", "partycode", ""},
    {"GetNumberValue has no last-word rule", numberValue, "select * from custmast where name=? order by custcode",
     "custcode", "", "select * from partymaster where partytype='Customer' and  partyname=? order by custcode",
     "Partycode", ""},
    {"GetTextValue custmast custcode", textValue, "select * from custmast where custcode=5", "Name", "",
     "select * from partymaster where partytype='Customer' and  partycode=5", "Partyname", ""},
    {"GetTextValue SupplierMaster supcode", textValue, "select * from SupplierMaster where supcode=3", "supname", "",
     "select * from partymaster where partytype='Supplier' and  partycode=3", "Partyname", ""},
    {"GetTextValue subcontractormaster subcode", textValue, "select * from subcontractormaster where subcode=4",
     "subname", "", "select * from partymaster where partytype='Sub Contractor' and  partycode=4", "Partyname", ""},
    {"GetTextValue other statements untouched", textValue, "select label from lookups where id=41", "label", "",
     "select label from lookups where id=41", "label", ""},
};

// No database is needed, since the rewriting works on text alone.
TEST(LegacyRewriting, EveryTriggerTheLastWordRuleAndTheField)
{
    for (const RewriteCase &c : kRewrites) {
        SCOPED_TRACE(c.name);
        // The statement is only rewritten and not run, so cases may name tables that do not exist,
        // such as custmaster.
        const legacy::Query q = c.rewrite(QString::fromUtf8(c.statement), QString::fromUtf8(c.field),
                                          QString::fromUtf8(c.codeField));
        EXPECT_EQ(q.statement, QString::fromUtf8(c.expectedStatement));
        EXPECT_EQ(q.field, QString::fromUtf8(c.expectedField));
        // An empty code field marks a case of a rewriter that has none, and there is nothing to
        // compare.
        if (*c.codeField) {
            EXPECT_EQ(q.codeField, QString::fromUtf8(c.expectedCode));
        }
    }
}

// ---- the procedures on a database ------------------------------------------------------------------

class frmLists : public forms::Form {
public:
    frmLists() : Form(QStringLiteral("frmLists")) {}
    // Both pointers stay null until CreateControls has run.
    forms::ComboBox *cmbParty = nullptr;
    forms::ListBox *lstParty = nullptr;

protected:
    // The two kinds of list are both made because FillCombo accepts a combo box and a list box
    // alike.
    void CreateControls() override
    {
        make(cmbParty, QStringLiteral("cmbParty"));
        make(lstParty, QStringLiteral("lstParty"));
    }
};

QStringList items(const forms::ComboBox &c)
{
    QStringList out;
    // List positions count from 0, so the last entry is at ListCount() - 1.
    for (int i = 0; i < c.ListCount(); ++i)
        out << c.List(i);
    return out;
}

TEST_F(SharedDataTest, FillComboFromOldAndNewMasters)
{
    auto &f = forms::Default<frmLists>();
    // The entry must be gone after the first fill, which shows that a fill replaces the list and
    // does not add to it.
    f.cmbParty->AddItem(QStringLiteral("stale"));
    FillCombo(*f.cmbParty, QStringLiteral("select * from custmast"), QStringLiteral("Name"));
    // Four customers match, but the one without a name is skipped, which leaves three in name
    // order.
    EXPECT_EQ(items(*f.cmbParty), (QStringList{"Acme Traders", "Bharat Steel", "O'Neil & Sons"}));

    // The last word is the field: the ordering becomes the party name's too.
    FillCombo(*f.cmbParty, QStringLiteral("select * from partymaster order by partycode"), QStringLiteral("partycode"));
    // Although the statement asks for the order of codes, the names come out alphabetically,
    // because the word partycode was replaced along with the field.
    EXPECT_EQ(items(*f.cmbParty),
              (QStringList{"Acme Traders", "Best Supplies", "Bharat Steel", "Cast Works", "O'Neil & Sons"}));
    // With a blank after it the ordering stays; the names are still read.
    FillCombo(*f.cmbParty, QStringLiteral("select * from partymaster order by partycode "), QStringLiteral("partycode"));
    // This is the order of codes 1 to 5. The requested field was partycode, yet names are shown,
    // as the field is changed whether or not the last word is.
    EXPECT_EQ(items(*f.cmbParty),
              (QStringList{"Acme Traders", "O'Neil & Sons", "Best Supplies", "Cast Works", "Bharat Steel"}));

    FillCombo(*f.lstParty, QStringLiteral("select label from lookups"), QStringLiteral("label"));
    ASSERT_EQ(f.lstParty->ListCount(), 1); // the null row is skipped, the value trimmed
    EXPECT_EQ(f.lstParty->List(0), QStringLiteral("Bolt"));

    FillComboCodeName(*f.cmbParty, QStringLiteral("select * from SupplierMaster"), QStringLiteral("supname"),
                      QStringLiteral("supcode"));
    // The entry joins name and code with "=>". Here supname and supcode were both turned into the
    // party columns before reading.
    EXPECT_EQ(items(*f.cmbParty), QStringList{"Best Supplies=>3"});
    // This statement names no old table, so both fields are read as given. Ordered by id, the null
    // row 7 comes before 41. Unlike FillCombo, this procedure keeps the null row and shows it as a
    // bare "=>".
    FillComboCodeName(*f.cmbParty, QStringLiteral("select label, qty from lookups order by id"), QStringLiteral("label"),
                      QStringLiteral("qty"));
    EXPECT_EQ(items(*f.cmbParty), (QStringList{"=>", "Bolt=>2.5"})); // nulls add nothing to the text
    EXPECT_TRUE(messages().empty());
}

TEST_F(SharedDataTest, LegacyLookupsYieldThePartysCodeAndName)
{
    // The old table is written CustMast here, and the rewriting finds it in any letter case. The
    // statement then runs on partymaster, and the code is read from Partycode in place of
    // custcode.
    EXPECT_EQ(GetNumberValue(QStringLiteral("Select * from CustMast where Name='Acme Traders'"), QStringLiteral("custcode")), 1);
    // The placeholder survives the rewriting, so the parameter still binds to the party name.
    EXPECT_EQ(GetNumberValue(QStringLiteral("select * from SupplierMaster where supname=?"), QStringLiteral("supcode"),
                             {QStringLiteral("Best Supplies")}), 3);
    EXPECT_EQ(GetNumberValue(QStringLiteral("select * from subcontractormaster where name=?"), QStringLiteral("subcode"),
                             {QStringLiteral("Cast Works")}), 4);
    // A supplier is no customer.
    EXPECT_EQ(GetNumberValue(QStringLiteral("select * from custmast where name=?"), QStringLiteral("custcode"),
                             {QStringLiteral("Best Supplies")}), 0);
    // The condition custcode=5 becomes partycode=5, joined with the customer type. Party 5 is a
    // customer, so its name is found.
    EXPECT_EQ(GetTextValue(QStringLiteral("select * from custmast where custcode=5"), QStringLiteral("Name")),
              QStringLiteral("Bharat Steel"));
    // The parameter is a number this time, bound to the renamed code column.
    EXPECT_EQ(GetTextValue(QStringLiteral("select * from subcontractormaster where subcode=?"), QStringLiteral("subname"), {4}),
              QStringLiteral("Cast Works"));
    EXPECT_TRUE(messages().empty());
}

// A typed value with a quote in it reaches every lookup as a parameter and finds its row.
TEST_F(SharedDataTest, AQuotedValueFindsItsRowInEveryLookup)
{
    const data::Params oneil{QStringLiteral("O'Neil & Sons")};
    // This statement already uses the present table, so the number and text look-ups run it
    // unchanged and read the field they are given.
    const QString byName = QStringLiteral("select * from partymaster where partyname=?");
    auto &f = forms::Default<frmLists>();

    EXPECT_EQ(GetNumberValue(byName, QStringLiteral("partycode"), oneil), 2);
    EXPECT_EQ(GetNumberValue(QStringLiteral("select * from custmast where name=?"), QStringLiteral("custcode"), oneil), 2);
    EXPECT_EQ(GetTextValue(byName, QStringLiteral("shortname"), oneil), QStringLiteral("ONEIL"));
    // No table has a column x. The old table name in the statement makes the look-up read
    // Partyname whatever field was asked for, so the result is still the name.
    EXPECT_EQ(GetTextValue(QStringLiteral("select * from custmast where custcode=2 and partyname=?"), QStringLiteral("x"),
                           oneil),
              QStringLiteral("O'Neil & Sons"));
    EXPECT_EQ(GetNumber(byName, QStringLiteral("partycode"), oneil), 2);
    // STOCKREM was not filled for this party, and a null flag counts as false.
    EXPECT_FALSE(GetFlag(byName, QStringLiteral("STOCKREM"), oneil));
    EXPECT_EQ(GetDateValue(byName, QStringLiteral("STOCKREM"), oneil), rt::Today()); // a null date
    // The largest matching code is 2, and 2 + 1 gives 3.
    EXPECT_EQ(GetNextNumber(QStringLiteral("select max(partycode) from partymaster where partyname=?"), oneil), 3);
    EXPECT_TRUE(RecordExists(byName, oneil));
    FillCombo(*f.cmbParty, byName, QStringLiteral("partyname"), oneil);
    EXPECT_EQ(items(*f.cmbParty), QStringList{"O'Neil & Sons"});
    FillComboCodeName(*f.cmbParty, byName, QStringLiteral("partyname"), QStringLiteral("partycode"), oneil);
    EXPECT_EQ(items(*f.cmbParty), QStringList{"O'Neil & Sons=>2"});
    OpenSharedRecordset(byName, oneil);
    // The assertion stops the test when no row was found, so that the next line does not read a
    // value past the end.
    ASSERT_FALSE(run::SharedRecordset->EOF());
    EXPECT_EQ(run::SharedRecordset->value(QStringLiteral("partycode")).toLong(), 2);
    // Several of these procedures report a failed statement in a dialog and return a default
    // value. An empty message list shows that none of the calls took that way.
    EXPECT_TRUE(messages().empty());
}

TEST_F(SharedDataTest, NullAndNoRowValues)
{
    // The three statements stand for no row, a row of nulls and a row with values. Each procedure
    // is tried on them to fix its default for the first two.
    const QString noRow = QStringLiteral("select * from lookups where id=0");
    const QString nullRow = QStringLiteral("select * from lookups where id=7");
    const QString fullRow = QStringLiteral("select * from lookups where id=41");

    EXPECT_EQ(GetNumberValue(noRow, QStringLiteral("qty")), 0);
    EXPECT_EQ(GetNumberValue(nullRow, QStringLiteral("qty")), 0);
    // The column is read directly to show that it really holds null, so the 0 above comes from the
    // procedure and not from the data.
    EXPECT_EQ(rows(QStringLiteral("select qty from lookups where id=7")), (std::vector<QStringList>{{"<null>"}}));
    EXPECT_EQ(GetNumberValue(fullRow, QStringLiteral("qty")), 2.5);
    EXPECT_EQ(GetNumberValue(fullRow, QStringLiteral("label")), 0); // text that is no number

    EXPECT_EQ(GetTextValue(noRow, QStringLiteral("label")), QString());
    EXPECT_EQ(GetTextValue(nullRow, QStringLiteral("label")), QString());
    EXPECT_EQ(GetTextValue(fullRow, QStringLiteral("label")), QStringLiteral("Bolt"));

    EXPECT_EQ(GetNumber(noRow, QStringLiteral("daytext")), 0);
    // GetNumber takes the leading digits of "15/07/2008" and stops at the slash.
    EXPECT_EQ(GetNumber(fullRow, QStringLiteral("daytext")), 15); // the number the text begins with
    // The text " Bolt " has no leading number, so the result is 0, with no error and no dialog.
    EXPECT_EQ(GetNumber(fullRow, QStringLiteral("label")), 0);

    EXPECT_FALSE(GetFlag(noRow, QStringLiteral("flag")));
    EXPECT_FALSE(GetFlag(nullRow, QStringLiteral("flag")));
    EXPECT_TRUE(GetFlag(fullRow, QStringLiteral("flag")));
    EXPECT_FALSE(GetFlag(fullRow, QStringLiteral("label"))); // not a Boolean

    // A missing row and a null date give different answers: the zero date for the first and today
    // for the second. Callers can tell the two cases apart by that.
    EXPECT_EQ(GetDateValue(noRow, QStringLiteral("dt")), rt::ZeroDate);
    EXPECT_EQ(GetDateValue(nullRow, QStringLiteral("dt")), rt::Today());
    EXPECT_EQ(GetDateValue(fullRow, QStringLiteral("dt")), rt::Date::fromYmd(2008, 7, 15));
    // The plain text is read with the day first, so "15/07/2008" gives the same date as the stored
    // 2008-07-15.
    EXPECT_EQ(GetDateValue(fullRow, QStringLiteral("daytext")), rt::Date::fromYmd(2008, 7, 15));

    EXPECT_FALSE(RecordExists(noRow));
    // Only the presence of a row counts. Its values may all be null.
    EXPECT_TRUE(RecordExists(nullRow));
    EXPECT_TRUE(messages().empty());
}

TEST_F(SharedDataTest, GetNextNumberIsTheLargestPlusOne)
{
    // An aggregate over nothing returns one row holding null, while the last statement returns no
    // row at all; both count as 0 and give 1. In the fraction case the addition comes before the
    // rounding: 2.5 + 1 = 3.5 becomes 4, whereas rounding first would give 2 + 1 = 3.
    struct Case {
        const char *name;
        const char *statement;
        int expected;
    } cases[] = {
        {"empty table", "select max(Productcode) from opparty", 1},
        {"no row matches", "select max(id) from lookups where id > 100", 1},
        {"largest 41", "select max(id) from lookups", 42},
        {"a fraction rounds", "select max(qty) from lookups", 4}, // 2.5 + 1 = 3.5, half to even
        {"no row at all", "select id from lookups where id = 0", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GetNextNumber(QString::fromUtf8(c.statement)), c.expected);
    }
}

// ---- the error rules -------------------------------------------------------------------------------

enum class Rule { Swallowed, Reported, PassedOn };

// The rule says what the caller notices when the statement fails. Swallowed returns the default in
// silence, Reported returns the default after one dialog, and PassedOn lets the error through to
// the caller without a dialog.
struct ErrorCase {
    const char *name;
    Rule rule;
    // The call carries its own check of the returned default, so the loop has to look only at the
    // error and the dialogs.
    std::function<void()> call;
};

TEST_F(SharedDataTest, AMissingColumnInEachOfTheThreeKinds)
{
    auto &f = forms::Default<frmLists>();
    // SQLite refuses a statement with an unknown column, so the failure comes before any row is
    // read.
    const QString missing = QStringLiteral("select nosuch from lookups");
    const QString field = QStringLiteral("nosuch");
    // Two kinds of failure are covered. With the statement above the query itself fails; in the
    // cases called "a field not selected" the query succeeds and the error arises when the field
    // is read from the result. Both must follow the same rule.
    const ErrorCase cases[] = {
        {"GetNumberValue", Rule::Swallowed, [&] { EXPECT_EQ(GetNumberValue(missing, field), 0); }},
        {"GetNumber", Rule::Swallowed, [&] { EXPECT_EQ(GetNumber(missing, field), 0); }},
        {"GetFlag", Rule::Swallowed, [&] { EXPECT_FALSE(GetFlag(missing, field)); }},
        {"GetNumberValue, a field not selected", Rule::Swallowed,
         [&] { EXPECT_EQ(GetNumberValue(QStringLiteral("select id from lookups"), field), 0); }},
        {"FillCombo", Rule::Reported, [&] { FillCombo(*f.cmbParty, missing, field); }},
        {"FillComboCodeName", Rule::Reported, [&] { FillComboCodeName(*f.cmbParty, missing, field, field); }},
        {"GetTextValue", Rule::Reported, [&] { EXPECT_EQ(GetTextValue(missing, field), QString()); }},
        {"GetTextValue, a field not selected", Rule::Reported,
         [&] { EXPECT_EQ(GetTextValue(QStringLiteral("select id from lookups"), field), QString()); }},
        {"GetDateValue", Rule::Reported, [&] { EXPECT_EQ(GetDateValue(missing, field), rt::ZeroDate); }},
        {"GetNextNumber", Rule::PassedOn, [&] { GetNextNumber(QStringLiteral("select max(nosuch) from lookups")); }},
        {"RecordExists", Rule::PassedOn, [&] { RecordExists(missing); }},
        {"OpenSharedRecordset", Rule::PassedOn, [&] { OpenSharedRecordset(missing); }},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The dialogs of the previous case are dropped, because the counts below are for one case
        // alone.
        dialogs->clear();
        // A result of 0 means that the call let no error out.
        const long number = testsupport::errorNumber(c.call);
        if (c.rule == Rule::PassedOn) {
            EXPECT_NE(number, 0);
            EXPECT_TRUE(messages().empty());
        } else {
            EXPECT_EQ(number, 0);
            // This is an assertion and not an expectation because the first message is read just
            // below and must exist.
            ASSERT_EQ(messages().size(), c.rule == Rule::Reported ? 1u : 0u);
            if (c.rule == Rule::Reported) {
                EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
                EXPECT_FALSE(messages()[0].prompt.isEmpty());
            }
        }
    }
}

TEST_F(SharedDataTest, BeforeAYearIsChosenTheConnectionIsClosed)
{
    // With no company connection set, each procedure has to find this out for itself. The three
    // error rules stay the same, and only the error differs.
    run::setCompanyConnection(nullptr);
    auto &f = forms::Default<frmLists>();
    const QString sql = QStringLiteral("select * from lookups");
    EXPECT_EQ(GetNumberValue(sql, QStringLiteral("id")), 0);
    // The swallowing kind stays silent for a closed connection too, and its caller sees the plain
    // 0.
    EXPECT_TRUE(messages().empty());
    // The error passed on has the number for a closed object, so a caller can tell this state from
    // a bad statement.
    EXPECT_EQ(testsupport::errorNumber([&] { GetNextNumber(sql); }), rt::err::ObjectClosed);
    EXPECT_EQ(testsupport::errorNumber([&] { LoadSearchSetting(); }), rt::err::ObjectClosed);

    EXPECT_EQ(GetTextValue(sql, QStringLiteral("label")), QString());
    FillCombo(*f.cmbParty, sql, QStringLiteral("label"));
    // One dialog comes from the text look-up and one from the combo fill, as both follow the
    // reporting rule.
    ASSERT_EQ(messages().size(), 2u);
    for (const Shown &m : messages()) {
        // The text and the information icon differ from the critical message of a failed
        // statement, since the user can put this right by connecting.
        EXPECT_EQ(m.prompt, QStringLiteral("Connection Is Closed! Please Make The Connection"));
        EXPECT_EQ(m.icon(), forms::vbInformation);
        EXPECT_EQ(m.buttonSet(), forms::vbOKOnly);
    }
}

TEST_F(SharedDataTest, ShowErrorMessage)
{
    // The title is set first because each dialog is expected to carry it.
    forms::setProgramTitle(QStringLiteral("Tavrin ERP"));
    // The number is looked at before the description. Error 3709 gives the fixed text whatever its
    // description says, even an empty one. Any other number shows its description, and with an
    // empty one no dialog appears at all.
    struct Case {
        const char *name;
        long number;
        const char *description;
        const char *shown; // nullptr: nothing
        int icon;
    } cases[] = {
        {"closed connection shows only the fixed text", 3709, "Operation is not allowed when the object is closed.",
         "Connection Is Closed! Please Make The Connection", forms::vbInformation},
        {"closed connection without description", 3709, "", "Connection Is Closed! Please Make The Connection",
         forms::vbInformation},
        {"any other error shows its description", 13, "Type mismatch", "Type mismatch", forms::vbCritical},
        {"an empty description shows nothing", 5, "", nullptr, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        ShowErrorMessage(rt::Error(c.number, QString::fromUtf8(c.description)));
        // A null expected text stands for no dialog. The checks after it read the first message,
        // so this case must leave the loop body here.
        if (!c.shown) {
            EXPECT_TRUE(messages().empty());
            continue;
        }
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, QString::fromUtf8(c.shown));
        EXPECT_EQ(messages()[0].icon(), c.icon);
        EXPECT_EQ(messages()[0].buttonSet(), forms::vbOKOnly);
        EXPECT_EQ(messages()[0].title, QStringLiteral("Tavrin ERP"));
    }
}

TEST_F(SharedDataTest, SharedAndSettingsRecordsets)
{
    OpenSharedRecordset(QStringLiteral("select * from lookups order by id"));
    // The pointer is kept for comparison only. It must not be read through after the next open,
    // because the recordset it points to has been replaced by then.
    const data::Recordset *first = run::SharedRecordset.get();
    EXPECT_EQ(run::SharedRecordset->RecordCount(), 2);
    OpenSharedRecordset(QStringLiteral("select * from lookups where id=41"));
    // Each open puts a new recordset in the shared place. Code that still needs rows from the
    // earlier one must take them before anything else opens it.
    EXPECT_NE(run::SharedRecordset.get(), first);
    EXPECT_EQ(run::SharedRecordset->value(QStringLiteral("id")).toLong(), 41);

    // No settings row: SearchEnabled stays as it was.
    run::SearchEnabled = true;
    LoadSearchSetting();
    EXPECT_TRUE(run::SearchEnabled);
    ASSERT_TRUE(run::UtilityRecordset);
    // The settings recordset stays open after the load, even when it has no row.
    EXPECT_TRUE(run::UtilityRecordset->isOpen());
    db().execute(QStringLiteral("insert into Utility (Search) values (0)"));
    LoadSearchSetting();
    // The stored 0 turns the setting off, and the later 1 turns it on again, so each load reads
    // the table afresh.
    EXPECT_FALSE(run::SearchEnabled);
    db().execute(QStringLiteral("update Utility set Search = 1"));
    LoadSearchSetting();
    EXPECT_TRUE(run::SearchEnabled);
    db().execute(QStringLiteral("update Utility set Search = null"));
    // A null in an existing row is an error and does not count as off. It differs from the missing
    // row above, which leaves the setting alone.
    EXPECT_EQ(testsupport::errorNumber([] { LoadSearchSetting(); }), rt::err::InvalidUseOfNull);

    // The recordset is put in place by hand so that there is something to release. Afterwards the
    // pointer must be empty.
    run::WorkRecordset12 = std::make_unique<data::Recordset>(db(), QStringLiteral("select * from lookups"));
    ReleaseWorkRecordset();
    EXPECT_FALSE(run::WorkRecordset12);
}

// ---- the party-wise opening stock ------------------------------------------------------------------

class OpeningStockTest : public SharedDataTest {
protected:
    void SetUp() override
    {
        SharedDataTest::SetUp();
        // The start of the year is the date given to new opening rows. It is part of what
        // identifies a row, together with product and party.
        run::YearStartDate = rt::Date::fromYmd(2008, 4, 1);
        // Both products start with a null STOCKREM. Product 11 shows in the first test that only
        // the product asked for is marked.
        db().execute(QStringLiteral("insert into ProductMaster (productcode, Description) values (10, 'Bolt'), (11, 'Nut')"));
    }
    std::vector<QStringList> openingRows()
    {
        // The full ordering makes the comparison with a fixed list reliable, as SQLite promises no
        // order without it.
        return rows(QStringLiteral("select Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM from opparty "
                                   "order by Productcode, PARTYCODE, ENTRYdt"));
    }
};

TEST_F(OpeningStockTest, TwiceForOnePairWritesOneRow)
{
    EnsurePartyOpeningStock(10, 1);
    // The second call finds the row for product 10, party 1 and 1 April 2008, and so inserts
    // nothing.
    EnsurePartyOpeningStock(10, 1);
    // A new row starts with quantity 0 and the mark Y, and its date comes back as day, month and
    // year.
    EXPECT_EQ(openingRows(), (std::vector<QStringList>{{"10", "1", "01/04/2008", "0", "Y"}}));
    // The null is replaced by a dash in the query, so an unmarked product is easy to read in the
    // expected list.
    EXPECT_EQ(rows(QStringLiteral("select productcode, ifnull(STOCKREM, '-') from ProductMaster order by productcode")),
              (std::vector<QStringList>{{"10", "Y"}, {"11", "-"}}));
    // Called outside a transaction, the procedure must not leave one open behind it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(OpeningStockTest, ATypedQuantityStaysAndOtherYearsAreLeftAlone)
{
    // Product 10 has a row for the current year with a typed quantity of 25. Product 11 has one
    // too, but dated a year earlier. Neither row carries the mark yet.
    db().execute(QStringLiteral("insert into opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) values "
                                "(10, 1, ?, 25), (11, 1, ?, 7)"),
                 {rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2007, 4, 1)});
    EnsurePartyOpeningStock(10, 1);
    EnsurePartyOpeningStock(11, 1);
    // The row of 25 keeps its quantity and only gains the mark. For product 11 the earlier date
    // does not count as a match, so a second row with 0 is added, and the one of 2007 stays as it
    // was, without a mark.
    EXPECT_EQ(openingRows(), (std::vector<QStringList>{{"10", "1", "01/04/2008", "25", "Y"},
                                                       {"11", "1", "01/04/2007", "7", "<null>"},
                                                       {"11", "1", "01/04/2008", "0", "Y"}}));
}

TEST_F(OpeningStockTest, AFailingStepLeavesNothingWritten)
{
    // The procedure also marks the product, so without this table one of its steps must fail.
    db().execute(QStringLiteral("drop table ProductMaster"));
    EXPECT_NE(testsupport::errorNumber([] { EnsurePartyOpeningStock(10, 1); }), 0);
    // The opening row and the mark on the product belong together: when one cannot be written, the
    // other must not remain.
    EXPECT_TRUE(openingRows().empty());
    // The failed call has to end its transaction as well, or the next write would land inside it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(OpeningStockTest, JoinsTheCallersSave)
{
    {
        // The caller's transaction is already open, so the procedure has to work within it and
        // must not commit or end it.
        data::Transaction save(db());
        EnsurePartyOpeningStock(10, 2);
        // Still being in a transaction shows that the procedure left the decision to the caller.
        // The block then ends without a commit, which undoes its writes.
        EXPECT_TRUE(db().inTransaction());
        // The caller's save fails after it: the opening row goes with it.
    }
    EXPECT_TRUE(openingRows().empty());
    {
        data::Transaction save(db());
        EnsurePartyOpeningStock(10, 2);
        // The same call is kept this time, because the caller commits.
        save.commit();
    }
    // Exactly one row remains, so the undone attempt before it left nothing behind.
    EXPECT_EQ(openingRows().size(), 1u);
}

} // namespace
