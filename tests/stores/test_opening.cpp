// The two opening-stock screens: the month's item openings with the items' opening columns, and
// the openings of items held at parties.

#include "tests/stores/storesfixture.h"

#include "stores/frmopening.h"
#include "stores/frmopeningparty.h"

namespace {

using O = frmopening;
using P = frmopeningparty;

// Prepares parties, tariff headings, groups and openings for both screens. The items themselves
// come from the base fixture, and the tests compare the grid first and the stored tables after the
// save.
class OpeningTest : public StoresTest {
protected:
    void SetUp() override
    {
        // Must run first, as the UPDATE below changes an item that the base fixture puts in.
        StoresTest::SetUp();
        db().execute("INSERT INTO PartyMaster (partycode, partyname, city) VALUES (10, 'Acme Engineering', 'Pune'), "
                     "(11, 'Bharat Forge', 'Satara'), (12, 'Zenith Tools', 'Nasik')");
        db().execute("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName) VALUES (7, '7318', 'Screws'), "
                     "(8, '7307', 'Flanges')");
        db().execute("INSERT INTO GroupMaster (GroupCode, GroupName) VALUES (901, 'Stock'), (902, 'Spares')");
        // Only the shaft gets a group and a party, so the other items show how empty names are
        // displayed and stored.
        db().execute("UPDATE ProductMaster SET groupcode=901, partycode=10 WHERE ProductCode=100");
        // Three months on purpose: April is the one shown, May is the one the save later replaces,
        // and March belongs to an item with no April row and must survive.
        db().execute("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY, opvalue) VALUES "
                     "(100, '2010-04-01', 7, 12, 300), (100, '2010-05-01', 7, 99, 1), (101, '2010-03-01', 8, 5, 50)");
    }
    // Picks the wanted columns in the order given, so a test can leave out cells it has no
    // interest in.
    static QStringList line(grid::FlexGrid &fa, int row, std::initializer_list<int> cols)
    {
        QStringList cells;
        for (int c : cols)
            cells << fa.TextMatrix(row, c);
        return cells;
    }
    // Starts below the heading row and gives -1 when no row has the text. The callers use the
    // result as a row at once, so the text they look for must be in the grid.
    static int rowOf(grid::FlexGrid &fa, int col, const QString &text)
    {
        for (int r = 1; r < fa.Rows(); ++r)
            if (fa.TextMatrix(r, col) == text)
                return r;
        return -1;
    }
};

TEST_F(OpeningTest, TheMonthIsFilledOnOpeningAndEveryListedItemGetsItsRow)
{
    O &f = screen<O>();
    // Three items and the heading row. They stand as Bush, Flange, Shaft, which is why the shaft,
    // the lowest code, is on row 3.
    ASSERT_EQ(f.fa->Rows(), 4) << "filled on opening, by description";
    // The bush has no opening in any month and still gets a line, with 0 for quantity and value
    // and empty group, party and tariff.
    EXPECT_EQ(line(*f.fa, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
              (QStringList{"102", "BU-3", "Bush 25", "NOS", "", "7", "0", "", "", "0"}));
    EXPECT_EQ(line(*f.fa, 3, {0, 3, 4, 5, 6, 7, 8, 9}),
              (QStringList{"100", "NOS", "Stock", "2.5", "12", "Acme Engineering", "7318", "300"}));

    setCell(*f.fa, 3, O::ColQty, "15");
    setCell(*f.fa, 3, O::ColValue, "375.5");
    // The cell shows the tariff number, but the heading's code is stored: "7307" is saved as 8. In
    // the same way "Bharat" below is saved as party 11.
    pickCell(*f.fa, 1, O::ColTariff, "7307");
    pickCell(*f.fa, 1, O::ColParty, "Bharat");
    // The grid is not filled again, so the figures on screen stay. The save goes by the picker,
    // and the 20th is stored as the first of its month, 1 May.
    f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 5, 20)));   // moved after the fill
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"OK saved"});
    EXPECT_FALSE(f.isLoaded()) << "the window closes";
    // The shaft's May row changes from 99 to 15. The flange gets a May row with 0, as its 5 of
    // March is not carried forward.
    EXPECT_EQ(rows("select Productcode, ENTRYdt, chptno, QTY, opvalue from OPDSAPRODUCT order by ENTRYdt, Productcode"),
              (std::vector<QStringList>{{"101", "01/03/2010", "8", "5", "50"},
                                        {"100", "01/04/2010", "7", "12", "300"},
                                        {"100", "01/05/2010", "7", "15", "375.5"},
                                        {"101", "01/05/2010", "8", "0", "0"},
                                        {"102", "01/05/2010", "8", "0", "0"}}))
        << "the April figures stored under the picker's May, May's row replaced; April untouched";
    // The save also writes quantity, value and codes back to the item master, and marks each
    // listed item, including those whose figures did not change.
    EXPECT_EQ(rows("select ProductCode, UnitCode, groupcode, partycode, chptcode, rate, openingstock, stockvalue, "
                   "STOCKREM from ProductMaster order by ProductCode"),
              (std::vector<QStringList>{{"100", "1", "901", "10", "7", "2.5", "15", "375.5", "Y"},
                                        {"101", "2", "0", "0", "8", "80", "0", "0", "Y"},
                                        {"102", "1", "0", "11", "8", "7", "0", "0", "Y"}}));
}

TEST_F(OpeningTest, ABadCellLeavesTheMonthAsItWasAndAnUnmatchedNameKeepsTheCode)
{
    O &f = screen<O>();
    const int shaft = rowOf(*f.fa, O::ColCode, "100");
    // Written straight into the cell, past the key filter, which lets digits and points through
    // one at a time and so cannot stop a second point.
    f.fa->setTextMatrix(shaft, O::ColQty, "1.2.3");   // two points pass the key filter
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"OP.QTY Of \"Shaft 40 mm\" Is Not A Number"});
    EXPECT_TRUE(f.isLoaded());
    // The row is still there with its 12, so the bad cell was noticed without the month's old rows
    // being lost.
    EXPECT_EQ(value("select count(*) from OPDSAPRODUCT where ENTRYdt='2010-04-01'"), "1");
    EXPECT_EQ(value("select QTY from OPDSAPRODUCT where ENTRYdt='2010-04-01'"), "12");

    // Letters never reach a figure; name cells take no typing at all.
    f.fa->setTextMatrix(shaft, O::ColQty, "8");
    for (const auto &[col, key, kept] : {std::tuple{O::ColQty, int('x'), false}, std::tuple{O::ColQty, int('5'), true},
                                         std::tuple{O::ColQty, int('.'), true}, std::tuple{O::ColUnit, int('1'), false},
                                         std::tuple{O::ColDescription, int('a'), false}}) {
        // The grid takes the key by reference and sets it to 0 to swallow it. The loop variable is
        // constant, so each pass works on a copy.
        int k = key;
        f.fa->KeyPressEdit(shaft, col, k);
        EXPECT_EQ(k != 0, kept) << col << " " << char(key);
    }
    // Neither text has a match in its master, so the save falls back on the codes the item already
    // had: heading 7 and unit 1. The new quantity 8 is stored all the same.
    f.fa->setTextMatrix(shaft, O::ColTariff, "0000");   // matches no heading
    f.fa->setTextMatrix(shaft, O::ColUnit, "BOXES");
    dialogs->clear();
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(rows("select UnitCode, chptcode, openingstock from ProductMaster where ProductCode=100"),
              (std::vector<QStringList>{{"1", "7", "8"}}));
    EXPECT_EQ(value("select chptno from OPDSAPRODUCT where Productcode=100 and ENTRYdt='2010-04-01'"), "7");

    // A name is matched without letter case, as the master's own column compares.
    O &g = screen<O>();
    const int again = rowOf(*g.fa, O::ColCode, "100");
    g.fa->setTextMatrix(again, O::ColTariff, "7307");
    // The masters hold "KGS" and "Spares"; the lower-case text still finds unit 2 and group 902.
    g.fa->setTextMatrix(again, O::ColUnit, "kgs");
    g.fa->setTextMatrix(again, O::ColGroup, "spares");
    dialogs->clear();
    g.CmdMenu[0]->raiseClick();
    EXPECT_EQ(rows("select UnitCode, groupcode, chptcode, openingstock from ProductMaster where ProductCode=100"),
              (std::vector<QStringList>{{"2", "902", "8", "8"}}));
    // The changed heading goes to the opening row as well as to the item, so both tables name 8.
    EXPECT_EQ(value("select chptno from OPDSAPRODUCT where Productcode=100 and ENTRYdt='2010-04-01'"), "8");
}

TEST_F(OpeningTest, TheProgressBarStopsAt900)
{
    // Adds items 1000 to 1949, that is 950. With the three of the base fixture there are 953, and
    // 954 rows with the heading.
    db().execute("WITH RECURSIVE n(i) AS (SELECT 1000 UNION ALL SELECT i+1 FROM n WHERE i<1949) "
                 "INSERT INTO ProductMaster (ProductCode, PartNo, Description) SELECT i, 'P'||i, 'Item '||i FROM n");
    O &f = screen<O>();
    EXPECT_EQ(f.fa->Rows(), 954);
    EXPECT_EQ(f.ProgressBar1->Value(), 900);
    // Called directly, because the save button closes the window and the bar is still to be read
    // after the save.
    ASSERT_TRUE(f.saveGrid());
    EXPECT_EQ(f.ProgressBar1->Value(), 900);
    // The bar stops at 900 but the work does not: the items past that point are stored too.
    EXPECT_EQ(value("select count(*) from OPDSAPRODUCT where ENTRYdt='2010-04-01'"), "953");
}

TEST_F(OpeningTest, PartyWiseListsEachPairOnceAndSavesOnlyItsLines)
{
    // Acme has the shaft on an invoice, in opparty and on a goods inward note; the flange on a note.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) VALUES "
                 "(1, 1, '2010-05-01', 'Invoice', 'EI', 10)");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity) VALUES (1, 1, 100, 3)");
    db().execute("INSERT INTO GINHead (entryno, Ginno, Gindate, supcode) VALUES (1, 1, '2010-05-02', 10)");
    db().execute("INSERT INTO GINdetl (entryno, ginno, materialcode) VALUES (1, 1, 100), (1, 1, 101)");
    // Four cases: the shaft in the year shown and in the year before, the bush in an older year
    // alone, and a flange at party 99, which the party master does not have.
    db().execute("INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY, opvalue, STOCKREM) VALUES "
                 "(100, 10, '2010-04-01', 4, 40, 'Y'), (100, 10, '2009-04-01', 9, 0, 'N'), "
                 "(102, 11, '2009-04-01', 6, 0, 'N'), (101, 99, '2010-04-01', 2, 0, 'N')");
    P &f = screen<P>();
    ASSERT_EQ(f.fa->Rows(), 4);
    // Ordered by party and then by description. The flange is known here from the goods inward
    // note alone, so its opening is 0.
    EXPECT_EQ(line(*f.fa, 1, {0, 1, 2, 6, 7, 8, 9}),
              (QStringList{"1", "FL-2", "Flange 2 in", "0", "Acme Engineering", "01/04/2010", ""}));
    // The shaft's three sources give one line, with the 4 of the year shown and not the 9 of the
    // year before.
    EXPECT_EQ(line(*f.fa, 2, {0, 1, 6, 7, 9}), (QStringList{"2", "SH-1", "4", "Acme Engineering", "40"}));
    EXPECT_EQ(line(*f.fa, 3, {0, 1, 6, 7}), (QStringList{"3", "BU-3", "0", "Bharat Forge"}))
        << "a row of another date lists the pair with its year-start quantity";
    EXPECT_EQ(f.Serial, 4);

    // A quantity is read as far as its leading digits go: "12ab" is stored as 12, and "kg", which
    // has none, as 0.
    setCell(*f.fa, 1, P::ColQty, "12ab");
    setCell(*f.fa, 2, P::ColQty, "kg");
    setCell(*f.fa, 2, P::ColValue, "55.5");
    setCell(*f.fa, 3, P::ColQty, "7");
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"OK saved"});
    EXPECT_TRUE(f.isLoaded());
    // The shaft's row keeps its "Y", while the new rows have no mark at all. The older rows and
    // party 99's row stay as they were, as the save touches the pairs on its lines for the one
    // date.
    EXPECT_EQ(rows("select Productcode, PARTYCODE, ENTRYdt, OPQTY, opvalue, STOCKREM, sRno from opparty "
                   "order by PARTYCODE, Productcode, ENTRYdt"),
              (std::vector<QStringList>{{"100", "10", "01/04/2009", "9", "0", "N", "<null>"},
                                        {"100", "10", "01/04/2010", "0", "55.5", "Y", "2"},
                                        {"101", "10", "01/04/2010", "12", "0", "<null>", "1"},
                                        {"102", "11", "01/04/2009", "6", "0", "N", "<null>"},
                                        {"102", "11", "01/04/2010", "7", "0", "<null>", "3"},
                                        {"101", "99", "01/04/2010", "2", "0", "N", "<null>"}}));

    // A line added by hand through the cell buttons.
    pickCell(*f.fa, 4, P::ColPartNo, "BU-3");
    // Each of the two picks takes a new number from the running counter: it stood at 4, the part
    // makes it 5 and the party 6.
    EXPECT_EQ(f.fa->TextMatrix(4, P::ColSrNo), "5");
    // This party has no documents and no openings, so a line added by hand is the one way to bring
    // it into the list.
    pickCell(*f.fa, 4, P::ColParty, "Zenith");
    EXPECT_EQ(f.fa->TextMatrix(4, P::ColSrNo), "6");
    setCell(*f.fa, 4, P::ColQty, "3");
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(value("select OPQTY from opparty where PARTYCODE=12 and Productcode=102"), "3");

    dialogs->clear();
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"OPENING = COLOSING SAVE saved "});
}

} // namespace
