// The lookup window driven as a user drives it, through the modal hook: the list, the typed first
// character, narrowing as the user types, sorting, choosing with Enter and a double click, Esc;
// and the report finder window.

#include "common/frmfind.h"
#include "common/frmfindreport.h"
#include "tests/common/test_common_shared_fixture.h"

#include <QHeaderView>
#include <QTreeView>

namespace {

// The select list names partyname first although the table declares partycode first, so positions
// in the list and in run::HelpResult follow this statement, not the table.
const QString PartySql = QStringLiteral("select partyname, partycode, city from LookupParty");
// Captions and widths pair with the selected columns by position. The blanks around City are
// deliberate input: the search list must show the caption without them.
const std::vector<HelpColumn> PartyColumns = {{QStringLiteral("Party Name"), 3000},
                                              {QStringLiteral("Code"), 1000},
                                              {QStringLiteral(" City "), 1500}};

// Gives each test a fresh table of six parties and a settings row. Tests go through lookup(),
// which opens the real window and hands it to a callback; what the user chose is then read from
// run::HelpResult.
class FindTest : public SharedTest {
protected:
    FindTest() : SharedTest({.utilityRow = true}) {}
    void SetUp() override
    {
        SharedTest::SetUp();
        // The rows carry the awkward cases: blanks after 'Alpha Traders' and around 'Nashik' for
        // trimming, lower-case 'alpine co' for letter case, and the Zeta pair, which differ at an
        // underscore and a blank, for wildcards and sort order. Changing a name or city alters
        // counts expected in several tests.
        db().execute(QStringLiteral("CREATE TABLE LookupParty (partycode INTEGER, partyname TEXT(60), city TEXT(30))"));
        db().execute(QStringLiteral("INSERT INTO LookupParty VALUES "
                                    "(1, 'Alpha Traders  ', 'Pune'), (2, 'Beta Steel', 'Mumbai'), "
                                    "(3, 'Acme Tools', ' Nashik '), (4, 'alpine co', 'Pune'), "
                                    "(5, 'Zeta_Works', 'Delhi'), (6, 'Zeta Forge', 'Pune')"));
        // The two texts are joined without a separator in the report finder's caption, so the
        // blank before 2013 has to be part of YearCaption.
        run::CurrentModuleName = QStringLiteral("MASTER");
        run::YearCaption = QStringLiteral(" 2013-2014");
    }

    // Opens the lookup; act runs while the modal window is up (after it has been activated).
    void lookup(const QString &sql, const std::vector<HelpColumn> &columns, std::function<void(FrmFind &)> act)
    {
        // The hook is set before ShowHelp because the callback runs inside that call. The callback
        // has to close the window itself, with Esc, Enter, a double click or EXIT. The cast holds
        // because the only window opened modally here is the lookup.
        dialogs->onModal([act](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            // Activation can already close the window, as it does when the query yields no rows.
            // The callback is then skipped, which is what the tests with a 'reached' flag check.
            if (find.isLoaded()) act(find);
        });
        FrmFindWindow().ShowHelp(sql, columns);
    }
    // Returns one column of the visible list from top to bottom. List items count from 1; column 0
    // is the item's own text and the later columns are its sub-items.
    static QStringList listed(FrmFind &f, int column = 0)
    {
        QStringList out;
        for (int i = 1; i <= f.lstHELP->ItemCount(); ++i)
            out << (column == 0 ? f.lstHELP->itemText(i) : f.lstHELP->subItem(i, column));
        return out;
    }
};

TEST_F(FindTest, ShowHelpListsTheRowsAndTheSearchColumns)
{
    lookup(PartySql, PartyColumns, [](FrmFind &f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Help ")) << "its own title, not the module's";
        EXPECT_EQ(f.LookupColumnCount, 3);
        EXPECT_EQ(f.LookupFieldNames[1], QStringLiteral("partycode"));
        EXPECT_EQ(f.lstHELP->ColumnCount(), 3);
        EXPECT_EQ(f.lstHELP->ItemCount(), 6);
        EXPECT_EQ(f.lblRecord->Caption(), QStringLiteral("6"));
        ASSERT_EQ(f.cmbFind->ListCount(), 3);
        EXPECT_EQ(f.cmbFind->List(2), QStringLiteral("City")) << "captions are trimmed for the search list";
        EXPECT_EQ(f.cmbFind->ListIndex(), 0);
        // The first row is selected from the start, so Enter can choose without a move in the
        // list. List items count from 1, while the search combo's index counts from 0.
        EXPECT_EQ(f.lstHELP->SelectedItem(), 1);
        press(f.TxtFind, Qt::Key_Escape);
    });
    // Three selected columns give four entries: one for each column and an empty one at the end.
    // The size is the same after Esc, so a caller can index the result either way.
    EXPECT_EQ(run::HelpResult.size(), 4);
    EXPECT_EQ(dialogs->shown().front().kind, forms::testing::Shown::Modal);
}

TEST_F(FindTest, TypedFirstCharacterStartsTheSearch)
{
    // The character is left in the global before the window opens, as if the key had been pressed
    // on the calling screen; the lookup takes it over as the start of its search text.
    run::LastKeyChar = QStringLiteral("A");
    lookup(PartySql, PartyColumns, [](FrmFind &f) {
        EXPECT_EQ(f.TxtFind->Text(), QStringLiteral("A"));
        // The caret has to stand behind the taken-over character, otherwise the next keys would go
        // in front of it and "lp" would not make "Alp".
        EXPECT_EQ(f.TxtFind->SelStart(), 1);
        QStringList names = listed(f);
        // Sorted here so that the check covers which rows match and not their order. The match is
        // on the start of the name without letter case, so 'alpine co' belongs to "A".
        names.sort(Qt::CaseInsensitive);
        EXPECT_EQ(names, (QStringList{"Acme Tools", "Alpha Traders", "alpine co"}));
        EXPECT_TRUE(run::WorkText.contains(QStringLiteral("LIKE ?"))) << run::WorkText.toStdString();

        // "Alp" leaves Alpha Traders and alpine co and drops Acme Tools. Two backspaces return to
        // "A" and its three rows, so the list must widen again as well as narrow.
        type(f.TxtFind, "lp");
        EXPECT_EQ(f.lstHELP->ItemCount(), 2);
        EXPECT_EQ(run::HelpSearchText, QStringLiteral("Alp"));
        press(f.TxtFind, Qt::Key_Backspace);
        press(f.TxtFind, Qt::Key_Backspace);
        EXPECT_EQ(f.lstHELP->ItemCount(), 3);
        press(f.TxtFind, Qt::Key_Escape);
    });
    EXPECT_EQ(run::LastKeyChar, QString()) << "emptied when the window closes";
}

TEST_F(FindTest, WildcardsInTheTypedTextAreLiteral)
{
    lookup(PartySql, PartyColumns, [this](FrmFind &f) {
        // In a LIKE pattern an underscore stands for any one character, so without escaping this
        // text would list 'Zeta Forge' as well as 'Zeta_Works'.
        type(f.TxtFind, "Zeta_");
        EXPECT_EQ(listed(f), QStringList{"Zeta_Works"});
        // Unescaped, a lone percent sign would match all six names. Taken literally it matches
        // none, which also covers the blank count label and the beep.
        f.TxtFind->setText(QStringLiteral("%"));
        EXPECT_EQ(f.lstHELP->ItemCount(), 0);
        EXPECT_EQ(f.lblRecord->Caption(), QString()) << "no match blanks the count";
        EXPECT_GE(dialogs->beeps(), 1);
        // The quotes belong to the value searched for. No name starts with this text, so the list
        // stays empty.
        f.TxtFind->setText(QStringLiteral("x' OR '1'='1"));
        EXPECT_EQ(f.lstHELP->ItemCount(), 0);
        press(f.TxtFind, Qt::Key_Escape);
    });
}

// "acm" leaves only row 3, and Enter in the search box takes it without moving to the list. The
// stored ' Nashik ' comes back as "Nashik", and the integer code comes back as the text "3".
TEST_F(FindTest, EnterTakesTheSelectedRowTrimmed)
{
    lookup(PartySql, PartyColumns, [](FrmFind &f) {
        type(f.TxtFind, "acm");
        ASSERT_EQ(f.lstHELP->ItemCount(), 1);
        press(f.TxtFind, Qt::Key_Return);
    });
    EXPECT_EQ(run::HelpResult, (QStringList{"Acme Tools", "3", "Nashik", ""}));
    EXPECT_FALSE(FrmFindWindow().isLoaded());
}

TEST_F(FindTest, DoubleClickTakesTheClickedRow)
{
    lookup(PartySql, PartyColumns, [](FrmFind &f) {
        type(f.TxtFind, "alpha");
        ASSERT_EQ(f.lstHELP->ItemCount(), 1);
        QTreeView *view = f.lstHELP->view();
        // The model counts rows from 0, so index (0, 0) is list item 1. visualRect answers in
        // viewport coordinates, which is why the mouse events go to the viewport and not to the
        // view.
        const QRect cell = view->visualRect(view->model()->index(0, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    });
    EXPECT_EQ(run::HelpResult, (QStringList{"Alpha Traders", "1", "Pune", ""}));
}

// Each way of leaving without a choice must unload the window and blank the result, whether the
// focus is in the search box or in the list.
TEST_F(FindTest, EscapeAndExitLeaveAnEmptyResult)
{
    struct Case {
        const char *name;
        std::function<void(FrmFind &)> close;
    };
    const Case cases[] = {
        {"Esc in the search box", [](FrmFind &f) { press(f.TxtFind, Qt::Key_Escape); }},
        {"Esc in the list", [](FrmFind &f) { press(f.lstHELP, Qt::Key_Escape); }},
        {"EXIT", [](FrmFind &f) { f.CmdMenu[1]->raiseClick(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A leftover value is planted first, so a lookup that closes without resetting the result
        // would be noticed. The expected result is four empty entries, not an empty list.
        run::HelpResult = QStringList{"old"};
        lookup(PartySql, PartyColumns, [&](FrmFind &f) { c.close(f); });
        EXPECT_FALSE(FrmFindWindow().isLoaded());
        EXPECT_EQ(run::HelpResult, (QStringList{"", "", "", ""}));
    }
}

TEST_F(FindTest, QueryWithoutRowsSaysSoAndChoosesNothing)
{
    bool reached = false;
    // The codes run from 1 to 6, so the added condition matches nothing while the statement itself
    // is valid.
    lookup(PartySql + QStringLiteral(" WHERE partycode > 100"), PartyColumns, [&](FrmFind &) { reached = true; });
    EXPECT_FALSE(reached);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Record not created .. Check the record then select.."));
    EXPECT_EQ(messages()[0].icon(), forms::vbExclamation);
    // The result must have a first entry even though the list never opened, since reading index 0
    // of an empty list is out of range.
    ASSERT_FALSE(run::HelpResult.isEmpty());
    EXPECT_EQ(run::HelpResult[0], QString());
}

// Whether the query has rows must be decided by the presence of a row and not by the text of its
// first column, because that text is Null in all six rows here.
TEST_F(FindTest, AFirstRowWithAnEmptyFirstColumnIsStillARow)
{
    bool reached = false;
    lookup(QStringLiteral("select null as partyname, partycode, city from LookupParty"), PartyColumns,
           [&](FrmFind &f) {
               reached = true;
               EXPECT_EQ(f.lstHELP->ItemCount(), 6) << "every party, though none has a name here";
               f.CmdMenu[1]->raiseClick();
           });
    EXPECT_TRUE(reached) << "the list opens";
    EXPECT_TRUE(messages().empty());
}

TEST_F(FindTest, ARowCheckThatFailsShowsTheErrorNotTheEmptyListMessage)
{
    // Every row fails to read (an integer overflow in SQLite), though the statement opens.
    bool reached = false;
    // partycode / partycode is 1, so the argument becomes -9223372036854775808, the smallest
    // 64-bit integer. Its absolute value does not fit, and SQLite reports an overflow. Using the
    // column ties the failure to reading a row instead of to opening the statement.
    lookup(QStringLiteral("select partyname, abs(-9223372036854775807 - partycode / partycode) AS broken from LookupParty"),
           PartyColumns, [&](FrmFind &) { reached = true; });
    EXPECT_FALSE(reached);
    ASSERT_EQ(messages().size(), 1u);
    // A failed read must not pass for an empty table: the user would be told to create records
    // that already exist.
    EXPECT_NE(messages()[0].prompt, QStringLiteral("Record not created .. Check the record then select.."));
    EXPECT_FALSE(messages()[0].prompt.isEmpty());
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical) << "through the common error exit";
    EXPECT_FALSE(FrmFindWindow().isLoaded());
    ASSERT_FALSE(run::HelpResult.isEmpty());
    EXPECT_EQ(run::HelpResult[0], QString());
}

// The list announces all 250 rows but reads them in pages of 200. When a later page fails, the
// list shrinks to the rows it holds, tells the user once and stays usable.
TEST_F(FindTest, APageThatCannotBeReadIsShownAndTheListKeepsTheRowsItRead)
{
    db().execute(QStringLiteral("CREATE TABLE ManyParty (partycode INTEGER, partyname TEXT(60))"));
    // The numbers are padded to three digits so that sorting as text gives the numeric order.
    // Without padding, 'Party 10' would come before 'Party 2' and the expected page borders would
    // be wrong.
    db().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 250) "
                                "INSERT INTO ManyParty SELECT i, printf('Party %03d', i) FROM n"));
    lookup(QStringLiteral("select partyname, partycode from ManyParty"),
           {{QStringLiteral("Party Name"), 3000}, {QStringLiteral("Code"), 1000}}, [this](FrmFind &f) {
               ASSERT_EQ(f.lstHELP->ItemCount(), 250);
               ASSERT_EQ(f.lstHELP->itemText(1), QStringLiteral("Party 001")) << "the first page, sorted ascending";
               // Item 200 is the last row of the first page. Nothing beyond it is read before the
               // table is renamed, so the second page is still unread at that moment.
               ASSERT_EQ(f.lstHELP->itemText(200), QStringLiteral("Party 200"));
               EXPECT_TRUE(messages().empty());

               // The file changes under the open list: the second page cannot be read.
               db().execute(QStringLiteral("ALTER TABLE ManyParty RENAME TO GoneParty"));
               f.lstHELP->view()->scrollToBottom();
               QCoreApplication::processEvents();
               // Three separate reads in the lost page each give empty text. Together they may
               // produce only one message, which the count below checks.
               for (int item : {201, 230, 250}) EXPECT_EQ(f.lstHELP->itemText(item), QString());
               QCoreApplication::processEvents();

               ASSERT_EQ(messages().size(), 1u) << "told once";
               EXPECT_TRUE(messages()[0].prompt.contains(QStringLiteral("GoneParty")) ||
                           messages()[0].prompt.contains(QStringLiteral("ManyParty")))
                   << messages()[0].prompt.toStdString();
               EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
               EXPECT_EQ(f.lstHELP->ItemCount(), 200) << "no blank rows stand for the unread ones";
               EXPECT_EQ(f.lstHELP->itemText(1), QStringLiteral("Party 001"));
               EXPECT_EQ(f.lstHELP->subItem(200, 1), QStringLiteral("200"));
               EXPECT_EQ(f.lstHELP->SelectedItem(), 1);
               EXPECT_EQ(f.lblRecord->Caption(), QStringLiteral("200"));
               // Choosing must still work on the rows that were kept. Two columns give three
               // result entries, the last one empty.
               press(f.TxtFind, Qt::Key_Return);
           });
    EXPECT_EQ(run::HelpResult, (QStringList{"Party 001", "1", ""}));
    EXPECT_EQ(messages().size(), 1u);
}

// SortOrder 0 is ascending and 1 is descending. A click on the heading already sorted by reverses
// the order, while a click on another heading moves both the sort and the search to that column.
TEST_F(FindTest, SortToggleOnAColumn)
{
    lookup(PartySql, PartyColumns, [](FrmFind &f) {
        // Choosing the first search column at the start sorts once: ascending, as the heading shows.
        EXPECT_TRUE(f.lstHELP->Sorted());
        EXPECT_EQ(f.lstHELP->SortOrder(), 0);
        EXPECT_EQ(f.lstHELP->view()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
        // Letter case is ignored, so 'alpine co' stands between 'Alpha Traders' and 'Beta Steel'
        // instead of after the capitals. A blank sorts before an underscore, which puts 'Zeta
        // Forge' ahead of 'Zeta_Works'.
        EXPECT_EQ(listed(f), (QStringList{"Acme Tools", "Alpha Traders", "alpine co", "Beta Steel", "Zeta Forge",
                                          "Zeta_Works"}));
        QHeaderView *header = f.lstHELP->view()->header();
        const auto clickHeader = [header](int section) {
            // The section's position is relative to the header's viewport. The click lands five
            // pixels inside its left edge, so it hits the right section whatever the column's
            // width.
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
        };
        clickHeader(0);
        EXPECT_EQ(f.lstHELP->SortOrder(), 1);
        EXPECT_EQ(f.lstHELP->itemText(1), QStringLiteral("Zeta_Works"));
        EXPECT_EQ(f.lstHELP->itemText(6), QStringLiteral("Acme Tools"));
        clickHeader(0);
        EXPECT_EQ(f.lstHELP->SortOrder(), 0);
        EXPECT_EQ(f.lstHELP->itemText(1), QStringLiteral("Acme Tools"));

        // Another header: that column sorts and becomes the search column.
        clickHeader(1);
        EXPECT_EQ(f.lstHELP->SortKey(), 1);
        EXPECT_EQ(f.cmbFind->ListIndex(), 1);
        const QStringList codes = listed(f, 1);
        // Either direction is accepted after the change of column; the check is only that the
        // codes are in order.
        EXPECT_TRUE(codes == (QStringList{"1", "2", "3", "4", "5", "6"}) ||
                    codes == (QStringList{"6", "5", "4", "3", "2", "1"}));
        // The name column would give no match for "4", so the one row found shows that the filter
        // followed the combo.
        type(f.TxtFind, "4");
        EXPECT_EQ(listed(f), QStringList{"alpine co"}) << "the search goes to the code column now";
        press(f.TxtFind, Qt::Key_Escape);
    });
}

// A column of a function's text sorts without letter case, with digits before the underscore,
// on either engine as on a file; a number column sorts as numbers.
TEST_F(FindTest, ASortedColumnOfAnExpressionSortsAsAFilesNocase)
{
    // With this row three names differ at their fifth character: blank, 9 and underscore, expected
    // in that order. Code 17 tells number order from text order, since as text "17" would stand
    // between "1" and "2".
    db().execute(QStringLiteral("INSERT INTO LookupParty VALUES (17, 'Zeta9 Forge', NULL)"));
    lookup(QStringLiteral("select trim(partyname) as n, partycode from LookupParty"),
           {{QStringLiteral("Name"), 3000}, {QStringLiteral("Code"), 1000}}, [](FrmFind &f) {
               EXPECT_EQ(listed(f), (QStringList{"Acme Tools", "Alpha Traders", "alpine co", "Beta Steel", "Zeta Forge",
                                                 "Zeta9 Forge", "Zeta_Works"}));
               f.lstHELP->setSortKey(1);
               EXPECT_EQ(listed(f, 1), (QStringList{"1", "2", "3", "4", "5", "6", "17"}));
               press(f.TxtFind, Qt::Key_Escape);
           });
}

TEST_F(FindTest, SearchColumnIsTheColumnOfTheChosenCaption)
{
    // A leading column without a caption: the single search entry stands for column 1.
    lookup(QStringLiteral("select partycode, partyname from LookupParty"),
           {{QString(), 0}, {QStringLiteral("Party Name"), 3000}}, [](FrmFind &f) {
               // The combo has one entry but the statement has two columns, so combo index 0 has
               // to map to column 1. Used directly as a column number it would search the codes,
               // and no code starts with "b".
               ASSERT_EQ(f.cmbFind->ListCount(), 1);
               EXPECT_TRUE(f.lstHELP->view()->isColumnHidden(0));
               type(f.TxtFind, "b");
               ASSERT_EQ(f.lstHELP->ItemCount(), 1);
               press(f.TxtFind, Qt::Key_Return);
           });
    // The hidden code column is still part of the result, so a caller can show names only and get
    // the code back.
    EXPECT_EQ(run::HelpResult, (QStringList{"2", "Beta Steel", ""}));
}

// Width and caption act separately. Code has a caption but no width, so it is hidden yet offered
// for searching. City has no entry at all, so it is hidden and not offered, but its value is still
// returned.
TEST_F(FindTest, HiddenCaptionedColumnCanBeSearchedAndIsReturned)
{
    lookup(PartySql, {{QStringLiteral("Party Name"), 3000}, {QStringLiteral("Code"), 0}}, [](FrmFind &f) {
        EXPECT_TRUE(f.lstHELP->view()->isColumnHidden(1));
        EXPECT_TRUE(f.lstHELP->view()->isColumnHidden(2)) << "no width given";
        f.cmbFind->setListIndex(1);
        type(f.TxtFind, "5");
        ASSERT_EQ(f.lstHELP->ItemCount(), 1);
        press(f.TxtFind, Qt::Key_Return);
    });
    EXPECT_EQ(run::HelpResult, (QStringList{"Zeta_Works", "5", "Delhi", ""}));
}

TEST_F(FindTest, FilterJoinsTheStatementsOwnCondition)
{
    struct Case {
        const char *name;
        const char *where;
        const char *typed;
        int count;
    };
    // Counts follow from the six rows. Pune holds Alpha Traders, alpine co and Zeta Forge, so "al"
    // gives 2. Mumbai holds only Beta Steel, so "a" gives 0. For the OR case the typed filter has
    // to apply to the whole condition: were it tied by AND to the Delhi part alone, the three Pune
    // rows would join Zeta_Works and the count would be 4.
    const Case cases[] = {
        {"WHERE of the statement", " WHERE city = 'Pune'", "al", 2},
        {"lower-case where", " where city = 'Mumbai'", "a", 0},
        {"OR in the statement's condition", " WHERE city = 'Delhi' OR city = 'Pune'", "z", 2},
        {"no WHERE", "", "z", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        lookup(PartySql + QString::fromLatin1(c.where), PartyColumns, [&](FrmFind &f) {
            type(f.TxtFind, c.typed);
            EXPECT_EQ(f.lstHELP->ItemCount(), c.count);
            press(f.TxtFind, Qt::Key_Escape);
        });
    }
}

// A list that selects one column twice is searched in that column by its place: the name alone
// names two columns of the result, which the server refuses.
TEST_F(FindTest, AColumnSelectedTwiceIsSearchedByItsPlace)
{
    lookup(QStringLiteral("select partyname, city, partyname from LookupParty"), PartyColumns, [&](FrmFind &f) {
        type(f.TxtFind, "al");
        EXPECT_EQ(f.lstHELP->ItemCount(), 2);
        // Column 1 is city in this statement, although the caption at that place says Code. Both
        // matches, Alpha Traders and alpine co, are in Pune.
        EXPECT_EQ(listed(f, 1), (QStringList{QStringLiteral("Pune"), QStringLiteral("Pune")}));
        press(f.TxtFind, Qt::Key_Escape);
    });
}

TEST_F(FindTest, TypingInTheListGoesOnWithTheSearch)
{
    run::LastKeyChar = QStringLiteral("Z");
    lookup(PartySql, PartyColumns, [](FrmFind &f) {
        press(f.TxtFind, Qt::Key_Down);
        // A platform that gives no widget the focus is accepted too. The keys below are sent to
        // the list directly.
        EXPECT_TRUE(f.lstHELP->hasControlFocus() || QApplication::focusWidget() == nullptr);
        // A letter typed in the list is added to the text in the search box, so "Z" becomes "Ze"
        // and the filter runs again, leaving the two Zeta rows.
        type(f.lstHELP, "e");
        EXPECT_EQ(f.TxtFind->Text(), QStringLiteral("Ze"));
        EXPECT_EQ(f.lstHELP->ItemCount(), 2);
        press(f.lstHELP, Qt::Key_Escape);
    });
}

// Unlike a query without rows, a statement that cannot be opened raises an error out of ShowHelp
// to its caller. So does one with 22 columns, which is more than the lookup can hold.
TEST_F(FindTest, StatementThatCannotOpenFailsInShowHelp)
{
    EXPECT_NE(testsupport::errorNumber([] { FrmFindWindow().ShowHelp(QStringLiteral("select nothing from nowhere")); }), 0);
    QStringList many;
    for (int i = 0; i < 22; ++i) many << QStringLiteral("1 AS c%1").arg(i);
    EXPECT_EQ(testsupport::errorNumber([&] { FrmFindWindow().ShowHelp(QStringLiteral("select ") + many.join(',')); }),
              rt::err::SubscriptOutOfRange);
}

// The report finder takes its statement from run::ReportFinderQuery instead of a parameter, so the
// query has to be set before Load fills the grid.
TEST_F(FindTest, ReportFinderListsFiveColumnsTrimmed)
{
    run::ReportFinderQuery = QStringLiteral("select partyname, partycode, city, ' x ', NULL from LookupParty where partycode <= 3");
    auto *f = forms::New<frmfindreport>();
    f->Load();
    EXPECT_EQ(f->Caption(), QStringLiteral("MASTER 2013-2014"));
    EXPECT_EQ(f->frmdtl->Caption(), QStringLiteral("Month Detail"));
    EXPECT_EQ(f->fa->Cols(), 9);
    EXPECT_DOUBLE_EQ(f->fa->ColWidth(1), 5000);
    // Three parties and the heading row make four rows. Data starts in grid row 1 but in column 0,
    // so TextMatrix(3, 2) is the city of party 3.
    ASSERT_EQ(f->fa->Rows(), 4);
    EXPECT_EQ(f->fa->TextMatrix(1, 0), QStringLiteral("Alpha Traders"));
    EXPECT_EQ(f->fa->TextMatrix(3, 2), QStringLiteral("Nashik"));
    EXPECT_EQ(f->fa->TextMatrix(2, 3), QStringLiteral("x"));
    // Null in the fifth column must read as empty text without raising an error.
    EXPECT_EQ(f->fa->TextMatrix(2, 4), QString());
    EXPECT_TRUE(messages().empty());

    // Filling again with no statement must drop the old rows, leaving only the heading row. The
    // failure ends in a message and does not reach the caller.
    run::ReportFinderQuery.clear();
    f->FillGrid();
    EXPECT_EQ(f->fa->Rows(), 1);
    EXPECT_EQ(messages().size(), 1u) << "the empty query's error is shown";
}

} // namespace
