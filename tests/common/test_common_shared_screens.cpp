// The grid helpers on a real grid, the screen registry, the function keys, the drill-down
// table with small test windows registered under the screens' names, and the remembered key.

#include "common/gridhelpers.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/grid/flexgrid.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/system/system.h"
#include "tests/common/test_common_shared_fixture.h"

#include <QMdiArea>
#include <QPointer>
#include <array>
#include <map>

namespace {

// ---- grid helpers ------------------------------------------------------------------------------

class frmLines : public forms::Form {
public:
    frmLines() : Form(QStringLiteral("frmLines")) {}
    grid::FlexGrid *fa = nullptr;
    grid::FindGrid *MSFlexGrid2 = nullptr;
    forms::ComboBox *cmbUnit = nullptr;
    forms::ListView *lvFind = nullptr;

protected:
    // The control pointers stay null until this has run, and the tests use them as soon as
    // forms::Default has handed out the form.
    void CreateControls() override
    {
        make(fa, QStringLiteral("fa"));
        // Column 0 is left alone by lines(); columns 1 to 3 hold the item, description and
        // quantity, so the quantity helpers are called with 3.
        fa->setCols(4);
        fa->setRows(5);
        make(MSFlexGrid2, QStringLiteral("MSFlexGrid2"));
        MSFlexGrid2->setCols(3);
        make(cmbUnit, QStringLiteral("cmbUnit"));
        make(lvFind, QStringLiteral("lvFind"));
    }
};

class GridHelpersTest : public SharedTest {
protected:
    void SetUp() override
    {
        SharedTest::SetUp();
        f = &forms::Default<frmLines>();
    }
    // Rows 1.. of the detail grid: item, description, quantity.
    void lines(std::initializer_list<std::array<const char *, 3>> rows)
    {
        // One row more than the data, because row 0 is the heading: three entries make a grid of
        // four rows.
        f->fa->setRows(int(rows.size()) + 1);
        int r = 1;
        for (const auto &row : rows) {
            for (int c = 0; c < 3; ++c)
                f->fa->setTextMatrix(r, c + 1, QString::fromUtf8(row[size_t(c)]));
            ++r;
        }
        // Back to the heading row, so that a Row() of 2 or 3 after a check can only have been set
        // by the helper and is not left over from the filling.
        f->fa->setRow(0);
    }
    frmLines *f = nullptr;
};

TEST_F(GridHelpersTest, ComboContainsText)
{
    struct Case {
        const char *name;
        const char *text;
        std::vector<const char *> items;
        bool expected;
    } cases[] = {
        {"blanks around the text", "  ABC  ", {"XYZ", "ABC"}, true},
        {"letter case counts", "abc", {"ABC"}, false},
        {"a blank text, even with an empty item", "   ", {"", "ABC"}, false},
        {"items are trimmed too", "ABC", {" ABC "}, true},
        {"not offered", "ABD", {"ABC"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one combo. Without clearing it, the "ABC" of an earlier case would let
        // the " ABC " case pass with no trimming at all.
        f->cmbUnit->Clear();
        for (const char *item : c.items)
            f->cmbUnit->AddItem(QString::fromUtf8(item));
        f->cmbUnit->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(ComboContainsText(*f->cmbUnit), c.expected);
    }
}

TEST_F(GridHelpersTest, QuantityChecksStopOnTheFailingRow)
{
    // Row 1 has a quantity of -5 but no item, so it is passed over. Row 2 has an item and a
    // quantity of 0, which the strict check refuses, and the current row stays there to show where
    // it failed.
    lines({{"", "", "-5"}, {"P1", "Bolt", "0"}});
    EXPECT_FALSE(GridQuantitiesPositive(*f->fa, 3));
    EXPECT_EQ(f->fa->Row(), 2);

    lines({{"", "", "-5"}, {"P1", "Bolt", "2"}});
    EXPECT_TRUE(GridQuantitiesPositive(*f->fa, 3)); // the row without an item is not looked at

    // Zero is allowed by this check, so row 1 passes and -0.5 stops it on row 2. Row 3 is never
    // reached, which is why the work text still describes the nut.
    lines({{"P1", "Bolt", "0"}, {"P2", "Nut", "-0.5"}, {"P3", "Washer", "1"}});
    EXPECT_FALSE(GridQuantitiesNotNegative(*f->fa, 3));
    EXPECT_EQ(f->fa->Row(), 2);
    // The text is put together from item, description and quantity; the two blanks after the slash
    // are part of the expected form.
    EXPECT_EQ(run::WorkText, QStringLiteral("P2 /  Nut=-0.5"));

    // The -1 stands in a row without an item and is not looked at. "3 kg" counts by its leading
    // number, so the work text shows 3 without the unit.
    lines({{"P1", "Bolt", "0"}, {"", "", "-1"}, {"P3", "Washer", "3 kg"}});
    EXPECT_TRUE(GridQuantitiesNotNegative(*f->fa, 3));
    EXPECT_EQ(run::WorkText, QStringLiteral("P3 /  Washer=3")); // the last filled row
    EXPECT_EQ(f->fa->Row(), 3);
}

TEST_F(GridHelpersTest, EntriesAndRequiredColumns)
{
    f->fa->setRows(1);
    EXPECT_FALSE(GridHasEntryInColumn(*f->fa, 1)); // only the heading row

    // The search looks only at the column asked for: row 2 counts for column 2 although its item
    // is blank. It stops at the first entry found and leaves the current row on it.
    lines({{"", "", ""}, {"", "x", ""}, {"P3", "", ""}});
    EXPECT_TRUE(GridHasEntryInColumn(*f->fa, 2));
    EXPECT_EQ(f->fa->Row(), 2);
    EXPECT_FALSE(GridHasEntryInColumn(*f->fa, 3));

    // The first column number decides whether a row is in use, the second must then be filled. Row
    // 2 is blank in column 1 and is skipped; row 3 has the item P3 but no description, so the
    // check fails there. Column 3 is filled in both used rows and passes.
    lines({{"P1", "Bolt", "1"}, {"", "", ""}, {"P3", "", "2"}});
    EXPECT_FALSE(GridColumnFilled(*f->fa, 1, 2));
    EXPECT_EQ(f->fa->Row(), 3);
    EXPECT_TRUE(GridColumnFilled(*f->fa, 1, 3));
}

TEST_F(GridHelpersTest, ClearResetAndDeleteRows)
{
    grid::FlexGrid &g = *f->MSFlexGrid2;
    // Every cell is given text naming its own row and column, so after a deletion each value tells
    // where it came from.
    g.setRows(5);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));

    // Rows 3 and 4 move up by one in columns 1 and 2 and the grid shrinks from five rows to four.
    // Row 2 then reads r2c0 followed by r3c1.
    g.setRow(2);
    DeleteFlexGridRow(g);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, 0), QStringLiteral("r2c0")); // column 0 is not copied
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("r3c1"));
    EXPECT_EQ(g.TextMatrix(3, 2), QStringLiteral("r4c2"));
    EXPECT_EQ(g.TextMatrix(1, 1), QStringLiteral("r1c1"));
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("r0c1"));

    g.setRow(3);
    DeleteFlexGridRow(g); // the last row only shortens the grid
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("r3c1"));

    g.setRow(0);
    DeleteFlexGridRow(g); // the heading row stays
    EXPECT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("r0c1"));

    // Unlike a deletion, clearing empties column 0 as well and leaves the number of rows as it
    // was.
    ClearGridRow(g, 1);
    EXPECT_EQ(g.TextMatrix(1, 0), QString());
    EXPECT_EQ(g.TextMatrix(1, 2), QString());
    EXPECT_EQ(g.Rows(), 3);

    // One old text lies beyond the five rows that remain and one lies within them, so cutting the
    // grid short would not be enough: row 3 must be emptied too.
    g.setRows(40);
    g.setTextMatrix(39, 1, QStringLiteral("old"));
    g.setTextMatrix(3, 1, QStringLiteral("old"));
    ResetFlexGrid(g);
    ASSERT_EQ(g.Rows(), 5);
    EXPECT_EQ(g.TextMatrix(0, 1), QStringLiteral("r0c1"));
    for (int r = 1; r < 5; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(g.TextMatrix(r, c), QString()) << r << "," << c;
}

TEST_F(GridHelpersTest, SortListViewReversesAtEachCall)
{
    forms::ListView &lv = *f->lvFind;
    lv.addColumn(QStringLiteral("Code"), 1000);
    lv.addColumn(QStringLiteral("Name"), 2000);
    for (const char *name : {"Beta", "Alpha", "Gamma"}) {
        const int item = lv.addItem(QString::fromUtf8(name).left(1));
        lv.setSubItem(item, 1, QString::fromUtf8(name));
    }
    // The list starts sorted on column 1 in order 0, so the first call for that same column has to
    // turn the order to 1 and the second back to 0.
    lv.setSorted(true);
    lv.setSortKey(1);
    lv.setSortOrder(0);
    SortListViewByColumn(lv, 1);
    EXPECT_TRUE(lv.Sorted());
    EXPECT_EQ(lv.SortKey(), 1);
    EXPECT_EQ(lv.SortOrder(), 1);
    SortListViewByColumn(lv, 1);
    EXPECT_EQ(lv.SortOrder(), 0);
}

TEST_F(GridHelpersTest, ClearReportFormulasClearsElevenAndWaitsASecond)
{
    // With no report control set, the helper must raise the "object required" error instead of
    // returning quietly.
    run::MainReportControl = nullptr;
    EXPECT_EQ(testsupport::errorNumber([] { ClearReportFormulas(); }), rt::err::ObjectRequired);

    reports::ReportControl report;
    // The run-wide pointer refers to a local object, so it has to be set back to null before this
    // test ends.
    run::MainReportControl = &report;
    // Twelve formulas are set, 0 to 11, one more than the helper clears. Number 11 must survive,
    // which pins the upper end of its loop at 10.
    for (int i = 0; i <= 11; ++i)
        report.setFormulas(i, QStringLiteral("x='%1'").arg(i));
    // The scale does not lessen what totalSleptMs counts: the full 1000 ms are still added. It is
    // put back to 1 at the end because it applies beyond this test.
    sys::setSleepScale(0);
    const long long before = sys::totalSleptMs();
    ClearReportFormulas();
    EXPECT_EQ(sys::totalSleptMs() - before, 1000);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(report.Formulas(i), QString()) << i;
    EXPECT_EQ(report.Formulas(11), QStringLiteral("x='11'"));
    run::MainReportControl = nullptr;
    sys::setSleepScale(1);
}

// ---- screens by name ---------------------------------------------------------------------------

// A small window standing in for an entry screen: records its loads and what it saw of the
// drill-down when it loaded.
class TestWindow : public forms::Form {
public:
    explicit TestWindow(const QString &name) : Form(name) {}
    int loads = 0, unloads = 0;
    // Starts at -1 so that a window that never loaded can be told from one that loaded with the
    // number 0.
    double drillNumberAtLoad = -1;
    QString drillTypeAtLoad;
    // The values are copied during the load because that is when a screen reads them. Setting the
    // drill-down only after loading would leave the old ones here.
    void Form_Load() override
    {
        ++loads;
        drillNumberAtLoad = run::DrillDownNumber;
        drillTypeAtLoad = run::DrillDownType;
    }
    void Form_Unload(int &) override { ++unloads; }
};

// The spelling must match the drill-down and shortcut tables letter for letter, since the registry
// tells upper from lower case.
const char *const kEntryScreens[] = {"frmInvoice",   "frm57A4",     "FRMDELIVERYCHALLAN", "FrmIssueSlip",
                                     "frmGINEntry",  "frmInwMain",  "frmMaterialReceipt", "frmPurchase",
                                     "FRMWIP",       "frmRecptIssueEnt", "frmJV",         "frmYearSelection"};

class ScreensTest : public SharedTest {
protected:
    void SetUp() override
    {
        SharedTest::SetUp();
        // The registry outlives a single test, so entries left by another one are dropped before
        // these are added.
        clearScreenRegistry();
        for (const char *name : kEntryScreens)
            add(QString::fromUtf8(name));
    }
    void TearDown() override
    {
        // The registered functions hold a pointer to this fixture and must be gone before it is
        // destroyed.
        clearScreenRegistry();
        // A test may have set an area that lived on its own stack, so the pointer to it is not
        // kept.
        forms::setMainMdiArea(nullptr);
        SharedTest::TearDown();
    }
    void add(const QString &name)
    {
        // Two functions are given: one that makes the window if needed and loads it, and one that
        // only looks it up. No maker for further windows is passed, so newScreen gives nothing for
        // these names.
        registerScreen(
            name,
            [this, name]() -> forms::Form & {
                // The QPointer turns null when its window is deleted, so the next opening makes a
                // new one instead of using a dead pointer.
                QPointer<TestWindow> &w = windows[name];
                if (!w) {
                    w = new TestWindow(name);
                    forms::FormRegistry::add(w);
                }
                // Called at every opening. A window already loaded is not loaded again, which the
                // load count of 1 after two F5 presses relies on.
                w->Load();
                return *w;
            },
            [this, name]() -> forms::Form * { return windows[name].data(); });
    }
    // Null for a screen that was never opened. The lookup adds an empty entry for an unknown name,
    // which is why loaded() tests the pointer first.
    TestWindow *window(const QString &name) { return windows[name].data(); }
    // The names of the windows that are loaded.
    QStringList loaded()
    {
        // Names come out in the order of the map, not in the order the windows were opened.
        QStringList names;
        for (auto &[name, w] : windows)
            if (w && w->isLoaded())
                names << name;
        return names;
    }
    std::map<QString, QPointer<TestWindow>> windows;
};

TEST_F(ScreensTest, DrillDownTable)
{
    struct Case {
        const char *type;
        const char *screen; // "" opens nothing
    } cases[] = {
        {"EI", "frmInvoice"},         {"LI", "frmInvoice"},         {"CO", "frm57A4"},
        {"SUBCDC", "FRMDELIVERYCHALLAN"}, {"IS", "FrmIssueSlip"},   {"AgPO", "frmGINEntry"},
        {"Inward", "frmInwMain"},     {"Inward1", "frmInwMain"},    {"MR", "frmMaterialReceipt"},
        {"SupPurchase", "frmPurchase"}, {"WIP", "FRMWIP"},          {"I", "frmRecptIssueEnt"},
        {"R", "frmRecptIssueEnt"},    {"J", "frmRecptIssueEnt"},    {"JV", "frmJV"},
        {"SI", "frmJV"},              {"receipt", "frmRecptIssueEnt"}, {"Receipt", "frmRecptIssueEnt"},
        {"Payment", "frmRecptIssueEnt"}, {"payment", "frmRecptIssueEnt"},
        {"ei", ""}, {"Jv", ""}, {"RECEIPT", ""}, {"PAYMENT", ""}, {"agpo", ""}, {"WIP ", ""}, {"DC", ""}, {"", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        // Windows of the previous case must not count as loaded, or the comparison with a single
        // name would fail.
        forms::FormRegistry::resetAll();
        run::DrillDownNumber = 0;
        OpenSourceDocument(QString::fromUtf8(c.type), QStringLiteral("125"));
        // Type and number are stored even when the type opens nothing, so these checks stand
        // before the split on the screen name.
        EXPECT_EQ(run::DrillDownType, QString::fromUtf8(c.type));
        EXPECT_EQ(run::DrillDownNumber, 125);
        EXPECT_EQ(DrillDownScreen(QString::fromUtf8(c.type)), QString::fromUtf8(c.screen));
        // Types are matched exactly: "ei" and "Jv" find nothing, and neither does "WIP " with its
        // trailing blank. "receipt" and "Receipt" work because both spellings are known, while
        // "RECEIPT" is not.
        if (!*c.screen) {
            EXPECT_TRUE(loaded().isEmpty());
            continue;
        }
        ASSERT_EQ(loaded(), QStringList{QString::fromUtf8(c.screen)});
        TestWindow *w = window(QString::fromUtf8(c.screen));
        // The window saw 125 while loading, so the run state was set before the screen was opened.
        EXPECT_EQ(w->drillNumberAtLoad, 125);
        EXPECT_EQ(w->drillTypeAtLoad, QString::fromUtf8(c.type));
        EXPECT_TRUE(w->MdiChild());
        EXPECT_TRUE(w->isVisible());
    }
    // An unknown type is passed over in silence; the message is kept for a known screen that is
    // not registered.
    EXPECT_TRUE(messages().empty());
}

TEST_F(ScreensTest, DrillDownReopensAnOpenScreen)
{
    run::DrillDownNumber = 0;
    // F8 opens the invoice with the drill-down number at 0, as for a plain entry.
    HandleShortcutKey(forms::vbKeyF8);
    TestWindow *invoice = window(QStringLiteral("frmInvoice"));
    ASSERT_TRUE(invoice);
    EXPECT_EQ(invoice->drillNumberAtLoad, 0);

    // A screen that is already loaded would not read the new number, so it is unloaded and loaded
    // again. The window object stays the same, which keeps the invoice pointer valid: one unload,
    // two loads, and 125 seen at the second.
    OpenSourceDocument(QStringLiteral("EI"), QStringLiteral("125"));
    EXPECT_EQ(invoice->unloads, 1);
    EXPECT_EQ(invoice->loads, 2);
    EXPECT_EQ(invoice->drillNumberAtLoad, 125);
    EXPECT_TRUE(invoice->isLoaded());
}

TEST_F(ScreensTest, DrillDownWithoutANumberOrWithABadOne)
{
    // Marker values, to show which parts of the state a call has touched.
    run::DrillDownType = QStringLiteral("X");
    run::DrillDownNumber = 7;
    // An empty number ends the call before anything is stored, so both markers remain.
    OpenSourceDocument(QStringLiteral("EI"), QString());
    EXPECT_EQ(run::DrillDownType, QStringLiteral("X"));
    EXPECT_EQ(run::DrillDownNumber, 7);
    EXPECT_TRUE(loaded().isEmpty());

    // The type is stored before the number is converted. "12a" therefore leaves the new type EI
    // beside the old number 7, and the error comes before any screen is opened.
    EXPECT_EQ(testsupport::errorNumber([] { OpenSourceDocument(QStringLiteral("EI"), QStringLiteral("12a")); }),
              rt::err::TypeMismatch);
    EXPECT_EQ(run::DrillDownType, QStringLiteral("EI"));
    EXPECT_EQ(run::DrillDownNumber, 7);
    EXPECT_TRUE(loaded().isEmpty());
}

TEST_F(ScreensTest, AScreenNotBuiltYetOpensNothingAndSaysSo)
{
    unregisterScreen(QStringLiteral("frm57A4"));
    // The state is set as for any drill-down; only the opening fails, with one message naming the
    // screen.
    OpenSourceDocument(QStringLiteral("CO"), QStringLiteral("9"));
    EXPECT_EQ(run::DrillDownType, QStringLiteral("CO"));
    EXPECT_EQ(run::DrillDownNumber, 9);
    EXPECT_TRUE(loaded().isEmpty());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, screenNotAvailableText(QStringLiteral("frm57A4")));
    EXPECT_TRUE(messages()[0].prompt.contains(QStringLiteral("frm57A4")));

    unregisterScreen(QStringLiteral("frmPurchase"));
    // The function keys go the same way: F9 leads to the purchase screen, now unregistered, and
    // adds a second message.
    HandleShortcutKey(forms::vbKeyF9);
    EXPECT_EQ(messages().size(), 2u);
    EXPECT_TRUE(loaded().isEmpty());
}

TEST_F(ScreensTest, FunctionKeys)
{
    // 113, 116, 119 and 120 are the key codes of F2, F5, F8 and F9. F1, F3, the letter A and Enter
    // open nothing.
    struct Case {
        std::int16_t key;
        const char *screen;
    } cases[] = {{113, "frmYearSelection"}, {116, "frmRecptIssueEnt"}, {119, "frmInvoice"}, {120, "frmPurchase"},
                 {112, ""}, {114, ""}, {65, ""}, {13, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        forms::FormRegistry::resetAll();
        // Set to a value other than 0 so that the reset shows. It happens for keys without a
        // screen as well.
        run::DrillDownNumber = 125;
        HandleShortcutKey(c.key);
        EXPECT_EQ(run::DrillDownNumber, 0);
        EXPECT_EQ(ShortcutScreen(c.key), QString::fromUtf8(c.screen));
        if (*c.screen) {
            EXPECT_EQ(loaded(), QStringList{QString::fromUtf8(c.screen)});
        } else {
            EXPECT_TRUE(loaded().isEmpty());
        }
    }

    // F5 twice: one voucher screen, loaded once, brought forward.
    forms::FormRegistry::resetAll();
    HandleShortcutKey(116);
    HandleShortcutKey(116);
    ASSERT_TRUE(window(QStringLiteral("frmRecptIssueEnt")));
    EXPECT_EQ(window(QStringLiteral("frmRecptIssueEnt"))->loads, 1);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ScreensTest, ShowInMainWindowMakesAChildOfTheMainWindow)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    forms::setMainMdiArea(&area);
    forms::Form *voucher = openScreen(QStringLiteral("frmRecptIssueEnt"));
    ASSERT_TRUE(voucher);
    ShowInMainWindow(*voucher);
    // The second call must reuse the sub-window it finds; the area still holds just one and the
    // screen has loaded once.
    ShowInMainWindow(*voucher);
    ASSERT_TRUE(voucher->subWindow());
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().front(), voucher->subWindow());
    EXPECT_EQ(window(QStringLiteral("frmRecptIssueEnt"))->loads, 1);
    // Done while the area still exists, because the sub-window around the screen belongs to it.
    forms::FormRegistry::resetAll();
}

TEST_F(ScreensTest, RememberKeyChar)
{
    // Enter (13) and Backspace (8) leave the remembered "x" alone, while 65 is stored as "A". The
    // blank, 32, counts as a character and is kept.
    run::LastKeyChar = QStringLiteral("x");
    RememberKeyChar(13);
    RememberKeyChar(8);
    EXPECT_EQ(run::LastKeyChar, QStringLiteral("x"));
    RememberKeyChar(65);
    EXPECT_EQ(run::LastKeyChar, QStringLiteral("A"));
    RememberKeyChar(32);
    EXPECT_EQ(run::LastKeyChar, QStringLiteral(" "));
}

class TestWindowOfItsOwn : public forms::Form {
public:
    // Registering by class passes only the screen name, so the class has to be constructible
    // without arguments.
    TestWindowOfItsOwn() : Form(QStringLiteral("frmOwn")) {}
};

TEST(ScreenRegistry, RegisterByClass)
{
    // This test has no fixture, so it sets up the application itself and clears the registry and
    // the windows at its end.
    ensureApp();
    clearScreenRegistry();
    registerScreen<TestWindowOfItsOwn>(QStringLiteral("frmOwn"));
    EXPECT_TRUE(isScreenRegistered(QStringLiteral("frmOwn")));
    EXPECT_FALSE(isScreenRegistered(QStringLiteral("FRMOWN")));
    // Looking up an existing screen does not create it: null before the opening, the opened window
    // after it.
    EXPECT_EQ(existingScreen(QStringLiteral("frmOwn")), nullptr);
    forms::Form *f = openScreen(QStringLiteral("frmOwn"));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->isLoaded());
    EXPECT_EQ(existingScreen(QStringLiteral("frmOwn")), f);
    EXPECT_EQ(registeredScreens(), QStringList{"frmOwn"});
    clearScreenRegistry();
    forms::FormRegistry::resetAll();
}

// A drill-down that opens a window of its own each time: two new instances beside the shared one,
// none loaded before its caller loads it. A screen registered without a maker, or not at all,
// gives none and says the screen is not available.
TEST_F(ScreensTest, NewScreenMakesAWindowOfItsOwnEachTime)
{
    // Registration by class also supplies the maker that newScreen needs, unlike the entries made
    // by add().
    registerScreen<TestWindowOfItsOwn>(QStringLiteral("frmOwn"));
    forms::Form *first = newScreen(QStringLiteral("frmOwn"));
    forms::Form *second = newScreen(QStringLiteral("frmOwn"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first->isLoaded());
    EXPECT_EQ(first->Name(), QStringLiteral("frmOwn"));
    // Opening by name does not pick up either of the two windows made above; the shared one is a
    // third.
    forms::Form *shared = openScreen(QStringLiteral("frmOwn"));
    EXPECT_NE(shared, first);
    EXPECT_NE(shared, second);
    EXPECT_TRUE(messages().empty());

    EXPECT_EQ(newScreen(QStringLiteral("frmInvoice")), nullptr);   // registered without a maker
    EXPECT_EQ(newScreen(QStringLiteral("frmNone")), nullptr);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("The screen frmInvoice is not available in this version."));
    EXPECT_EQ(messages()[1].prompt, QStringLiteral("The screen frmNone is not available in this version."));
}

} // namespace
