// The table of code references: every code column of the schema declared, and the look-up the
// masters' delete guards share.

#include "common/references.h"
#include "tests/support/programfolder.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace testsupport;
using references::Kind;

namespace {

// These tests compare the declared table with the real schema in both directions. Two walk the
// schema and ask whether a column is declared, and the third walks the declarations and asks
// whether the column exists. A column added, renamed or dropped on one side alone therefore shows
// up as a failure that names it.
class ReferenceTableTest : public DatabaseTest {
protected:
    // Every (table, column) of the company file, the attached user database and the work tables.
    std::vector<std::pair<QString, QString>> schemaColumns()
    {
        std::vector<std::pair<QString, QString>> out;
        for (const char *schema : {"main", "usr", "temp"}) {
            // The schema name goes in by text replacement because SQLite takes no bound parameter
            // for an identifier. The NOT LIKE leaves out SQLite's internal tables, such as
            // sqlite_sequence.
            const QString tables = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' "
                                                  "AND name NOT LIKE 'sqlite%' ORDER BY name")
                                       .arg(QString::fromLatin1(schema));
            for (const auto &t : rows(tables))
                for (const auto &c : rows(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                          {t[0], QString::fromLatin1(schema)}))
                    out.emplace_back(t[0], c[0]);
        }
        return out;
    }
    bool columnExists(const QString &schema, const QString &table, const QString &column)
    {
        // The query selects the constant 1, so a null scalar can mean only that no row matched.
        // NOCASE lets a declaration spell a name in another letter case than the schema does.
        return !scalar(QStringLiteral("SELECT 1 FROM pragma_table_info(?, ?) WHERE name = ? COLLATE NOCASE"),
                       {table, schema, column})
                    .isNull();
    }
};

bool same(const char *declared, const QString &name)
{
    // SQLite ignores the case of identifiers, so the comparison does too: PRODUCTCODE and
    // Productcode are one column.
    return QString::fromLatin1(declared).compare(name, Qt::CaseInsensitive) == 0;
}

// A code column by its name: ...code..., ...cd, ...id, ...acno. A column that names a master
// under another name (an order's tax ledger in oano) is declared all the same.
bool looksLikeCode(const QString &column)
{
    // Only "code" may stand anywhere in the name, while the other three must end it.
    // MaterialProdCode and acno match; oano does not, as it ends in "ano" without the c. The id
    // ending also catches ordinary words such as "paid", and such a column then has to be declared
    // as no reference.
    static const QRegularExpression rule(QStringLiteral("code|cd$|id$|acno$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return rule.match(column).hasMatch();
}

TEST_F(ReferenceTableTest, EveryCodeColumnOfTheSchemaIsDeclared)
{
    // Names are collected and reported together, so one run lists every column still to be
    // declared.
    QStringList undeclared;
    int codeColumns = 0;
    for (const auto &[table, column] : schemaColumns()) {
        if (!looksLikeCode(column))
            continue;
        ++codeColumns;
        bool declared = false;
        // A match on table and column is enough here, whatever kind the entry is declared for. The
        // next test checks the kind.
        for (const references::Reference &r : references::References())
            declared = declared || (same(r.table, table) && same(r.column, column));
        // An entry without a table covers the column name in every table, so the table is compared
        // only when there is one.
        for (const references::NotReference &n : references::NotReferences())
            declared = declared || ((!n.table || same(n.table, table)) && same(n.column, column));
        if (!declared)
            undeclared << table + QLatin1Char('.') + column;
    }
    // Without this bound an empty walk would pass, since a list of undeclared columns is also
    // empty when no column was looked at.
    EXPECT_GT(codeColumns, 90); // the walk reached the whole schema
    EXPECT_TRUE(undeclared.isEmpty()) << "code columns neither references nor declared not to be: "
                                      << qPrintable(undeclared.join(QStringLiteral(", ")));
}

// A column named as a master's code is (by its name) is a reference to that master, in the company
// and the user schemas; a name that says otherwise is declared for its own table.
TEST_F(ReferenceTableTest, EveryColumnByAMastersCodeNameIsAReferenceToThatMaster)
{
    QStringList missing;
    int named = 0;
    // The work tables in temp are left out here, unlike in the test above, which walks all three
    // schemas.
    for (const char *schema : {"main", "usr"}) {
        const QString tables = QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type='table' "
                                              "AND name NOT LIKE 'sqlite%' ORDER BY name")
                                   .arg(QString::fromLatin1(schema));
        for (const auto &t : rows(tables)) {
            for (const auto &c : rows(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                      {t[0], QString::fromLatin1(schema)})) {
                const QString &table = t[0], &column = c[0];
                std::vector<Kind> kinds;
                // One column name may be listed for more than one kind, so all its kinds are
                // gathered. A reference declared for any of them satisfies the test.
                for (const references::CodeName &n : references::CodeColumnNames())
                    if (same(n.column, column))
                        kinds.push_back(n.kind);
                if (kinds.empty())
                    continue;
                ++named;
                bool declared = false;
                for (const references::Reference &r : references::References())
                    declared = declared || (same(r.table, table) && same(r.column, column) &&
                                            std::find(kinds.begin(), kinds.end(), r.kind) != kinds.end());
                // The entry must name its table here. An exemption by column name alone is not
                // accepted, because it would silence a master's code name in every table at once.
                for (const references::NotReference &n : references::NotReferences())
                    declared = declared || (n.table && same(n.table, table) && same(n.column, column));
                if (!declared)
                    missing << QString::fromLatin1(schema) + QLatin1Char('.') + table + QLatin1Char('.') + column;
            }
        }
    }
    // As in the test above, the bound keeps a walk that found little or nothing from passing as a
    // clean result.
    EXPECT_GT(named, 80); // the walk reached both schemas
    EXPECT_TRUE(missing.isEmpty()) << "master codes missing from the reference table: "
                                   << qPrintable(missing.join(QStringLiteral(", ")));
}

TEST_F(ReferenceTableTest, EveryDeclaredColumnExistsAndIsDeclaredOnce)
{
    // The pairs are kept in lower case, so the clash checks below do not depend on spelling. A
    // column declared for two kinds, say party and ledger, becomes one entry and is allowed; what
    // must not happen is a column declared both as a reference and as none.
    std::set<std::pair<QString, QString>> references;
    for (const references::Reference &r : references::References()) {
        const QString table = QString::fromLatin1(r.table), column = QString::fromLatin1(r.column);
        // References have to exist in the company file itself. The entries for non-references
        // further down may lie in any of the three schemas.
        EXPECT_TRUE(columnExists(QStringLiteral("main"), table, column)) << r.table << "." << r.column;
        // The own key is optional. When it is given, it must be a column of the same table.
        if (r.ownKey) {
            EXPECT_TRUE(columnExists(QStringLiteral("main"), table, QString::fromLatin1(r.ownKey))) << r.ownKey;
        }
        references.emplace(table.toLower(), column.toLower());
    }
    for (const references::NotReference &n : references::NotReferences()) {
        const QString column = QString::fromLatin1(n.column);
        // Each exemption has to say what the column holds, and neither a null nor an empty text is
        // accepted.
        EXPECT_TRUE(n.holds && *n.holds) << n.column;
        // Such an entry speaks for every table, so its name must not appear as a reference in any
        // of them. There is no single table to look up, hence the continue.
        if (!n.table) {
            for (const auto &[table, col] : references)
                EXPECT_NE(col, column.toLower()) << "declared both ways: " << qPrintable(table) << "." << n.column;
            continue;
        }
        const QString table = QString::fromLatin1(n.table);
        EXPECT_TRUE(columnExists(QStringLiteral("main"), table, column) ||
                    columnExists(QStringLiteral("usr"), table, column) ||
                    columnExists(QStringLiteral("temp"), table, column))
            << n.table << "." << n.column;
        EXPECT_FALSE(references.count({table.toLower(), column.toLower()})) << "declared both ways: " << n.table << "."
                                                                           << n.column;
    }
}

// These tests run the look-up against real rows. Code 7 is the master in question in most of them,
// and other numbers stand for unrelated masters.
class FirstUseTest : public DatabaseTest {
protected:
    // "table.column" of the first use, "" for none.
    std::string firstUse(Kind kind, const rt::Variant &code)
    {
        // The look-up runs on the fixture's own connection, so it sees whatever the test has just
        // written, committed or not.
        const auto use = references::FirstUse(kind, code, db);
        return use ? (use->table + QLatin1Char('.') + use->column).toStdString() : std::string();
    }
};

TEST_F(FirstUseTest, FindsTheRowThatNamesTheCode)
{
    // Each statement writes one row that carries 7 in the column under test. Where the row needs
    // other codes they differ from 7, as with materialcode 3 beside unitcode 7, so a hit can come
    // only from the expected column.
    const struct {
        const char *name;
        Kind kind;
        const char *statement;
        const char *found;
    } cases[] = {
        {"an item named only by a goods-inward head", Kind::Item,
         "INSERT INTO GINHead (entryno, entrytype, PRODUCTCODE) VALUES (1, 'INRM', 7)", "GINHead.PRODUCTCODE"},
        {"an item consumed by a production line", Kind::Item,
         "INSERT INTO wipDetail (entryno, MaterialProdCode) VALUES (1, 7)", "wipDetail.MaterialProdCode"},
        {"a unit named only by a goods-inward line", Kind::Unit,
         "INSERT INTO GINdetl (entryno, materialcode, unitcode) VALUES (1, 3, 7)", "GINdetl.unitcode"},
        {"a party named only by a voucher line", Kind::Party,
         "INSERT INTO PayRecDtl (EntryNo, LEDGERCODE) VALUES (1, 7)", "PayRecDtl.LEDGERCODE"},
        {"a ledger is a party: a bill's party", Kind::Ledger,
         "INSERT INTO InvHead (ENTRYNO, partycode) VALUES (1, 7)", "InvHead.partycode"},
        {"a party is a ledger: a ledger line", Kind::Party,
         "INSERT INTO account (EntryNo, ledgercode) VALUES (1, 7)", "account.ledgercode"},
        {"another ledger's TDS ledger", Kind::Ledger,
         "INSERT INTO PartyMaster (partycode, tdscode) VALUES (8, 7)", "PartyMaster.tdscode"},
        {"a tax on a bill line", Kind::Tax, "INSERT INTO InvDtl (ENTRYNO, TAXCODE) VALUES (1, 7)", "InvDtl.TAXCODE"},
        {"a process that a production entry runs on", Kind::Process,
         "INSERT INTO wipHeader (EntryNO, machine) VALUES (1, 7)", "wipHeader.machine"},
        {"a process of a daily entry line only", Kind::Process,
         "INSERT INTO CRMDTL (entryno, srno, PROCESSCODE, MACHINECode) VALUES (1, 1, 7, 3)", "CRMDTL.PROCESSCODE"},
        {"a machine of a process sheet step", Kind::Machine,
         "INSERT INTO PROCESSSHEETDTL (entryno, srno, PROCESSCODE, MACHINECode) VALUES (1, 1, 3, 7)",
         "PROCESSSHEETDTL.MACHINECode"},
        {"an item that a bill of material makes", Kind::Item,
         "INSERT INTO BOMHeader (EntryNO, partycode) VALUES (1, 7)", "BOMHeader.partycode"},
        // The next master takes a deleted highest code: what carries the code holds the master.
        {"a unit only an item carries", Kind::Unit, "INSERT INTO ProductMaster (ProductCode, UnitCode) VALUES (1, 7)",
         "ProductMaster.UnitCode"},
        {"a unit only a tariff heading carries", Kind::Unit, "INSERT INTO ChptMast (ChptCode, UnitCode) VALUES (1, 7)",
         "ChptMast.UnitCode"},
        {"a tariff heading of a stock transfer", Kind::TariffHeading,
         "INSERT INTO wipHeader (EntryNO, ChptCode) VALUES (1, 7)", "wipHeader.ChptCode"},
        {"a tariff heading only an item carries", Kind::TariffHeading,
         "INSERT INTO ProductMaster (ProductCode, chptcode) VALUES (1, 7)", "ProductMaster.chptcode"},
        {"a consignee of an invoice", Kind::Consignee, "INSERT INTO InvHead (ENTRYNO, consinee) VALUES (1, 7)",
         "InvHead.consinee"},
        {"the operator of a daily entry line", Kind::Employee,
         "INSERT INTO CRMDTL (entryno, srno, EMPCODE) VALUES (1, 1, 7)", "CRMDTL.EMPCODE"},
        {"an employee's bank ledger", Kind::Party, "INSERT INTO PAYROLLEmpMast (clientcode, EmpNo, BANKCODE) VALUES (3, 1, 7)",
         "PAYROLLEmpMast.BANKCODE"},
        {"a bank row of a voucher", Kind::Bank, "INSERT INTO PayRecHeader (EntryNo, bankcode) VALUES (1, 7)",
         "PayRecHeader.bankcode"},
        {"an item group", Kind::Group, "INSERT INTO ProductMaster (ProductCode, groupcode) VALUES (1, 7)",
         "ProductMaster.groupcode"},
        {"the voucher type of an invoice", Kind::VoucherType, "INSERT INTO InvHead (ENTRYNO, acno) VALUES (1, 7)",
         "InvHead.acno"},
        {"the voucher type of a goods-inward note", Kind::VoucherType,
         "INSERT INTO GINHead (entryno, entrytype, acno) VALUES (1, 'AgPO', 7)", "GINHead.acno"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(QString::fromLatin1(c.statement));
        EXPECT_EQ(firstUse(c.kind, 7), c.found);
        // The code is passed as a double here and as an integer above. Both must match the stored
        // integer.
        EXPECT_TRUE(references::IsReferenced(c.kind, 7.0, db));
        EXPECT_EQ(firstUse(c.kind, 6), ""); // another code is free
        // Every table the cases write to is emptied before the next case. Otherwise an earlier row
        // with code 7 could be found first and the wrong column reported. A case on a further
        // table needs that table added to this list.
        for (const char *table : {"GINHead", "GINdetl", "wipDetail", "PayRecDtl", "InvHead", "InvDtl", "account",
                                  "PartyMaster", "wipHeader", "CRMDTL", "PROCESSSHEETDTL", "BOMHeader", "ProductMaster",
                                  "ChptMast", "PAYROLLEmpMast", "PayRecHeader"})
            db.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    }
}

TEST_F(FirstUseTest, RowsThatGoWithTheMasterOrKeepItsCodeAreNoUse)
{
    // All the rows below are in place together when the kinds are tried. Party 7 names itself as
    // its TDS ledger, and that row would go with the party, so it must not block the delete.
    db.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, tdscode) VALUES (7, 7)")); // its own TDS ledger
    db.execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, opvalue) VALUES (7, -5000)"));
    db.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, QTY) VALUES (7, 1)"));
    // Product 7 is the owner of this row and 9 is the party, so for an item it is an own row.
    db.execute(QStringLiteral("INSERT INTO opparty (Productcode, PARTYCODE) VALUES (7, 9)"));
    // Deleting a tax leaves its ledger, which names the tax.
    db.execute(QStringLiteral("UPDATE PartyMaster SET taxcode=7"));
    db.execute(QStringLiteral("INSERT INTO tmpcommen (PARTYCODE) VALUES (7)"));
    // The message carries the kind as a number, since a failing comparison would otherwise not
    // tell which of the seven it was.
    for (Kind kind : {Kind::Party, Kind::Ledger, Kind::Item, Kind::Unit, Kind::Tax, Kind::Process, Kind::Machine})
        EXPECT_EQ(firstUse(kind, 7), "") << int(kind);
}

TEST_F(FirstUseTest, OwnRowsGoWithTheirMasterOnly)
{
    // Codes 7 and 8 both get rows, so a delete that forgot its condition would show as a missing
    // row 8.
    db.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, QTY) VALUES (7, 1), (8, 2)"));
    db.execute(QStringLiteral("INSERT INTO opparty (Productcode, PARTYCODE, OPQTY) VALUES (7, 9, 50), (8, 9, 20)"));
    db.execute(QStringLiteral("INSERT INTO opledger (PARTYCODE, opvalue) VALUES (7, -5000)"));
    references::DeleteOwnRows(Kind::Item, 7, db);
    EXPECT_EQ(rows(QStringLiteral("SELECT Productcode, QTY FROM OPDSAPRODUCT")), (std::vector<QStringList>{{"8", "2"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT Productcode, OPQTY FROM opparty")), (std::vector<QStringList>{{"8", "20"}}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM opledger")).toLong(), 1);   // a ledger's, not an item's
    // Party 7 shares its number with item 7. Its opening ledger row survived the item's delete and
    // goes only now, when the kind is the ledger.
    references::DeleteOwnRows(Kind::Ledger, 7, db);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM opledger")).toLong(), 0);
}

// A row kept after its master's delete still carries the code: the next master of that kind is
// numbered past it, so the row never names a newcomer.
TEST_F(FirstUseTest, KeptCodesAreNotGivenToTheNextMaster)
{
    int kept = 0;
    for (const references::Reference &r : references::References()) {
        // Only references whose rows outlive the master matter here, as rows that are deleted with
        // it leave no code behind.
        if (r.onDelete != references::OnDelete::Keep)
            continue;
        SCOPED_TRACE(std::string(r.table) + "." + r.column);
        ++kept;
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (41)").arg(QString::fromLatin1(r.table), QString::fromLatin1(r.column)));
        // The query yields the highest code in use, not the next free one: a kept row with 41
        // gives 41, and the new master must be numbered above that.
        EXPECT_EQ(scalar(references::NextCodeSql(r.kind)).toLong(), 41);
        // The table is emptied so that the next kept reference has to produce 41 from its own row
        // and cannot borrow it from this one.
        db.execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(r.table)));
    }
    // The loop would pass without a single check if no reference were declared as kept.
    EXPECT_GT(kept, 0);
    // Without kept rows the largest own code counts, and an empty table has none.
    db.execute(QStringLiteral("INSERT INTO TaxMaster (TaxCode, TaxName) VALUES (5, 'VAT 4%')"));
    EXPECT_EQ(scalar(references::NextCodeSql(Kind::Tax)).toLong(), 5);
    // An empty table gives null and not 0, so whoever numbers the first master has to handle a
    // null.
    EXPECT_TRUE(scalar(references::NextCodeSql(Kind::Consignee)).isNull());
}

TEST_F(FirstUseTest, SeesTheRowsOfTheCallersOpenTransaction)
{
    // The row is written but not committed. A delete guard called in the middle of a save must
    // count it, which works because the look-up shares the connection.
    data::Transaction tx(db);
    db.execute(QStringLiteral("INSERT INTO POHeader (entryno, CustCode) VALUES (1, 7)"));
    // The code comes as text this time and still finds the integer 7.
    EXPECT_EQ(firstUse(Kind::Party, QStringLiteral("7")), "POHeader.CustCode");
    // A null code names no master, so it has no use even though the table holds a row.
    EXPECT_EQ(firstUse(Kind::Party, rt::Variant()), "");
}

} // namespace
