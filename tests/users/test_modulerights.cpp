// The form-wise rights: the grid of CHECK/UNCHECK marks edited by click, Space, Enter and Ctrl+D,
// and the crossed mapping of the grid's columns to UserModule's fields, both ways.

#include "app/users/frmmodulerights.h"
#include "platform/grid/flexgrid.h"
#include "platform/grid/gridview.h"
#include "tests/users/usersfixture.h"

namespace {

using Mark = frmModuleRights::Mark;

// ADMIN is signed in and CLERK is the user whose rights are edited. The helpers ask for the form
// through rights() on each call and keep no pointer to it, so they go on working after a test
// unloads the form and opens it again.
class ModuleRightsTest : public UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        addUser(1, QStringLiteral("ADMIN"), HashPassword(QStringLiteral("boss")), 3);
        addUser(2, QStringLiteral("CLERK"), QStringLiteral("LEDGER"), 1);
        signInAs(1, QStringLiteral("ADMIN"), 3);
    }
    frmModuleRights &rights() { return screen<frmModuleRights>(); }
    grid::FlexGrid &grid() { return *rights().MSFlexGrid1; }
    // A row's five rights: X checked, . unchecked, ? no mark.
    QString marks(int row)
    {
        QString out;
        // The letters follow the grid's columns: ADD, EDIT, DELETE, VIEW, Preview. So ".X..."
        // means that EDIT alone is ticked.
        for (int c = frmModuleRights::FirstRightsCol; c <= frmModuleRights::LastRightsCol; ++c) {
            const Mark m = rights().markAt(row, c);
            out += m == Mark::Checked ? 'X' : m == Mark::Unchecked ? '.' : '?';
        }
        return out;
    }
    void clickCell(int row, int col)
    {
        grid::FlexGrid &g = grid();
        // Pending grid changes and layout have to be finished first, or the cell's rectangle could
        // belong to an older state and the click would land elsewhere.
        g.flush();
        QCoreApplication::processEvents();
        // The view's model has no fixed rows, so they are taken off: with one heading row, grid
        // row 1 is model row 0. Columns are passed unchanged.
        const QRect cell = g.view()->visualRect(g.view()->model()->index(row - g.FixedRows(), col));
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(g.view()->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Keys go straight to the inner widget, so a test chooses whether the floating check box or
    // the grid handles them, whatever has the focus.
    void keyOnCheckBox(Qt::Key key) { QTest::keyClick(rights().Check1->inner(), key); }
    void keyOnGrid(Qt::Key key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(grid().inner(), key, mods); }
    void chooseUser(const QString &name) { rights().cmbUserName->setText(name); }
    // The user's stored rows: ModuleID, then Add, Delete, Modify, Preview, View.
    QString stored(int uid)
    {
        // Add, Delete and View are SQL words and must be quoted to serve as column names. Ordering
        // by rowid keeps the rows as they were inserted, so the first line belongs to grid row 1.
        return text(QStringLiteral("select ModuleID, %1, %2, Modify, Preview, %3 from UserModule where uid = ? "
                                   "order by rowid")
                        .arg(data::Connection::quoteName("Add"), data::Connection::quoteName("Delete"),
                             data::Connection::quoteName("View")),
                    {uid});
    }
};

TEST_F(ModuleRightsTest, LoadsEveryListedScreenWithEveryRightUnchecked)
{
    frmModuleRights &f = rights();
    EXPECT_EQ(f.Caption(), QStringLiteral("Module Rights"));
    grid::FlexGrid &g = grid();
    const QStringList headings{"Sr No.", "Form Name", "ADD", "EDIT", "DELETE", "VIEW", "Preview"};
    ASSERT_EQ(g.Cols(), 7);
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(g.TextMatrix(0, c), headings[c]);
    EXPECT_DOUBLE_EQ(g.ColWidth(1), 2500);
    for (int c = 2; c <= 6; ++c)
        EXPECT_DOUBLE_EQ(g.ColWidth(c), 1000);
    // The expected size comes from the table itself, so adding a screen to FormMaster does not
    // break the test; the extra row is the heading.
    const int screens = text("select count(*) from FormMaster").toInt();
    ASSERT_GT(screens, 1);
    ASSERT_EQ(g.Rows(), screens + 1);
    EXPECT_EQ(g.TextMatrix(1, 1), text("select FormName from FormMaster order by rowid limit 1"));
    for (int r = 1; r < g.Rows(); ++r) {
        EXPECT_EQ(marks(r), ".....") << "row " << r << ", the last cell included";
        // The serial number stays empty until a row is edited; a click in row 1 later fills it
        // with 1.
        EXPECT_TRUE(g.TextMatrix(r, 0).isEmpty());
    }
    ASSERT_EQ(f.cmbUserName->ListCount(), 2);
    EXPECT_EQ(f.cmbUserName->List(0), QStringLiteral("ADMIN"));
    EXPECT_FALSE(f.Check1->Visible());
    EXPECT_DOUBLE_EQ(f.Check1->Width(), 200);
}

TEST_F(ModuleRightsTest, ClickSpaceAndEnterEditTheRightsAndTheSaveStoresThemCrossed)
{
    frmModuleRights &f = rights();
    chooseUser(QStringLiteral("CLERK"));

    clickCell(1, 3);   // EDIT
    // A single click both moves to the cell and turns its mark over, and the check box appears
    // there with the same value.
    EXPECT_EQ(marks(1), ".X...");
    EXPECT_TRUE(f.Check1->Visible());
    EXPECT_EQ(f.Check1->Value(), forms::vbChecked);
    EXPECT_EQ(grid().TextMatrix(1, 0), QStringLiteral("1"));
    clickCell(1, 3);
    EXPECT_EQ(marks(1), ".....") << "a second click takes the tick away";
    EXPECT_EQ(f.Check1->Value(), forms::vbUnchecked);
    clickCell(1, 3);

    clickCell(2, 6);   // Preview
    EXPECT_EQ(marks(2), "....X");
    keyOnCheckBox(Qt::Key_Space);
    EXPECT_EQ(f.Check1->Value(), forms::vbUnchecked);
    // The second Space puts the tick back, so the Return that follows shows that moving on keeps
    // the mark.
    keyOnCheckBox(Qt::Key_Space);
    keyOnCheckBox(Qt::Key_Return);   // from Preview to ADD of the next row
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), 2);
    EXPECT_EQ(marks(2), "....X");

    keyOnGrid(Qt::Key_Space);   // Space in the grid toggles the current cell
    EXPECT_EQ(marks(3), "X....");
    EXPECT_EQ(f.Check1->Value(), forms::vbChecked);

    clickCell(4, 5);   // VIEW, then the box cleared and saved without leaving the cell
    keyOnCheckBox(Qt::Key_Space);
    // Row 4 was ticked by the click and cleared by Space. The save happens while the check box is
    // still on the cell, so it must take the cleared value, not the earlier tick.
    f.Command1->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << "a save shows no message";

    const QString rows = stored(2);
    const QStringList lines = rows.split(';');
    // Rows without any tick are stored as well, one line for each grid row below the heading.
    ASSERT_EQ(lines.size(), grid().Rows() - 1);
    // The stored order is Add, Delete, Modify, Preview, View. The grid's EDIT goes to Delete,
    // DELETE to Modify, VIEW to Preview and Preview to View; ADD alone keeps its own name.
    // Changing one direction of this mapping without the other would show wrong rights for rows
    // already saved.
    EXPECT_EQ(lines[0], "1|False|True|False|False|False") << "EDIT is stored in Delete";
    EXPECT_EQ(lines[1], "2|False|False|False|False|True") << "Preview is stored in View";
    EXPECT_EQ(lines[2], "3|True|False|False|False|False");
    EXPECT_EQ(lines[3], "4|False|False|False|False|False");

    // Switching to a user without rows must clear the marks, and switching back must read CLERK's
    // from the table, so this shows that the save and the load agree.
    chooseUser(QStringLiteral("ADMIN"));
    EXPECT_EQ(marks(1), ".....");
    chooseUser(QStringLiteral("CLERK"));
    EXPECT_EQ(marks(1), ".X...");
    EXPECT_EQ(marks(2), "....X");
    EXPECT_EQ(marks(3), "X....");
    EXPECT_FALSE(f.Check1->Visible());
}

TEST_F(ModuleRightsTest, StoredRowsReadBackThroughTheSameCrossing)
{
    // Add and View are left out of the insert and must read as unchecked, which gives the dots at
    // both ends of ".XXX.".
    db().execute(QStringLiteral("insert into UserModule (uid, ModuleID, %1, Modify, Preview) values (2, 1, 1, 1, 1)")
                     .arg(data::Connection::quoteName("Delete")));
    rights();
    chooseUser(QStringLiteral("CLERK"));
    EXPECT_EQ(marks(1), ".XXX.") << "Delete under EDIT, Modify under DELETE, Preview under VIEW";
    EXPECT_EQ(marks(2), ".....");
}

TEST_F(ModuleRightsTest, EnterWalksTheRightsCellsRowByRowAndStopsAtTheLast)
{
    rights();
    chooseUser(QStringLiteral("CLERK"));
    clickCell(1, 2);
    const int last = grid().Rows() - 1;
    int steps = 0;
    int expectRow = 1, expectCol = 2;
    // The limit ends the loop if Enter ever stops moving. It leaves room for 40 rows, which take 5
    // * 40 - 1 = 199 steps.
    while (!(grid().Row() == last && grid().Col() == 6) && steps < 200) {
        keyOnCheckBox(Qt::Key_Return);
        ++steps;
        // The expected cell is worked out apart from the grid: after column 6 comes column 2 of
        // the next row.
        if (++expectCol > 6) {
            expectCol = 2;
            ++expectRow;
        }
        ASSERT_EQ(grid().Row(), expectRow);
        ASSERT_EQ(grid().Col(), expectCol);
    }
    // There are five cells in a row and the walk starts on the first, so 3 rows would take 15 - 1
    // = 14 steps.
    EXPECT_EQ(steps, 5 * last - 1);
    keyOnCheckBox(Qt::Key_Return);
    EXPECT_EQ(grid().Row(), last);
    EXPECT_EQ(grid().Col(), 6);
}

TEST_F(ModuleRightsTest, CtrlDAddsOneEmptyRowOnlyToAGridWithoutDataRows)
{
    const int listed = text("select count(*) from FormMaster").toInt();
    rights();
    keyOnGrid(Qt::Key_D, Qt::ControlModifier);
    // The grid already has data rows, so Ctrl+D adds nothing.
    EXPECT_EQ(grid().Rows(), listed + 1);
    // The form must be unloaded here, because the grid is filled when it loads and would otherwise
    // keep the screens deleted below.
    forms::DefaultIfCreated<frmModuleRights>()->Unload();

    db().execute("delete from FormMaster");
    rights();
    ASSERT_EQ(grid().Rows(), 1);
    keyOnGrid(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(grid().Rows(), 2);
    keyOnGrid(Qt::Key_D, Qt::ControlModifier);
    // The row added by the first Ctrl+D now counts as a data row, so the second press changes
    // nothing.
    EXPECT_EQ(grid().Rows(), 2);
    chooseUser(QStringLiteral("CLERK"));
    rights().Command1->raiseClick();
    EXPECT_EQ(stored(2), "<no row>") << "a row without a form name is not saved";
}

TEST_F(ModuleRightsTest, SavingReplacesTheUsersRowsAndRefusesANameNotInTheList)
{
    frmModuleRights &f = rights();
    chooseUser(QStringLiteral("CLERK"));
    f.Command1->raiseClick();
    // The second save has to replace the rows of the first; otherwise the count for CLERK would be
    // twice the number of listed screens.
    f.Command1->raiseClick();
    const int listed = grid().Rows() - 1;
    EXPECT_EQ(text("select count(*) from UserModule where uid = 2"), QString::number(listed));
    // The sum of the five flags rises above zero as soon as one is set, so a count of 0 means that
    // no right was stored.
    EXPECT_EQ(text(QStringLiteral("select count(*) from UserModule where %1 + %2 + Modify + Preview + %3 > 0")
                       .arg(data::Connection::quoteName("Add"), data::Connection::quoteName("Delete"),
                            data::Connection::quoteName("View"))),
              "0");

    // The name must match the list letter for letter: "clerk" is refused here although the login
    // takes it.
    for (const char *name : {"clerk", "NOBODY", ""}) {
        SCOPED_TRACE(name);
        dialogs->clear();
        chooseUser(QString::fromLatin1(name));
        f.Command1->raiseClick();
        EXPECT_EQ(prompts(), QStringList{"Please Select User Name From List"});
        EXPECT_EQ(dialogs->messages().front().icon(), forms::vbInformation);
    }
    // The whole table still holds CLERK's rows and no others, so the refused saves neither added
    // nor removed any.
    EXPECT_EQ(text("select count(*) from UserModule"), QString::number(listed));
    EXPECT_EQ(text("select count(*) from UserModule where uid = 0"), "0");
}

TEST_F(ModuleRightsTest, TwoRowsOfOneFormNameBothSaveUnderTheFirstModuleId)
{
    // Adds a second row with the name of the screen whose ModuleID is 1. The save finds the id
    // through the form name, so both grid rows are stored under 1 and 99 never appears.
    db().execute("insert into FormMaster (FormName, ModuleID) values ('Party Master', 99)");
    rights();
    chooseUser(QStringLiteral("CLERK"));
    rights().Command1->raiseClick();
    EXPECT_EQ(text("select count(*) from UserModule where uid = 2 and ModuleID = 1"), "2");
    EXPECT_EQ(text("select count(*) from UserModule where ModuleID = 99"), "0");
}

TEST_F(ModuleRightsTest, RefreshFillsTheListAgainAndLeavesTheGrid)
{
    frmModuleRights &f = rights();
    chooseUser(QStringLiteral("CLERK"));
    clickCell(1, 2);
    // The user is added while the form is open, so the list still has two names until the refresh
    // reads it again.
    addUser(3, QStringLiteral("BABU"), QString(), 1);
    f.Command3->raiseClick();
    EXPECT_EQ(f.cmbUserName->ListCount(), 3);
    EXPECT_EQ(f.cmbUserName->List(1), QStringLiteral("BABU")) << "in name order";
    // The tick has not been saved, so seeing it here proves that the refresh did not load the grid
    // again.
    EXPECT_EQ(marks(1), "X....");
    f.Command4->raiseClick();
    EXPECT_FALSE(forms::DefaultIfCreated<frmModuleRights>()->isLoaded());
}

} // namespace
