// The input and small utility procedures: the numeric key filter, text cleaning, Enter
// navigation and automatic drop-down by setting N, clearing text boxes, days of a month, the
// next-number helpers, the combo filler, the employee name and the payroll rates.

#include "common/inpututils.h"
#include "common/screenregistry.h"
#include "platform/forms/controls.h"
#include "platform/grid/flexgrid.h"
#include "tests/common/test_common_shared_fixture.h"

#include <QComboBox>

namespace {

// The filter returns the key to let it through or 0 to swallow it. It looks at the text already
// typed only to decide whether a decimal point may still be added.
TEST(FilterNumericKey, KeepsDigitsSlashAndBackspaceAndOnePoint)
{
    struct Case {
        const char *name;
        int key;
        bool decimals;
        const char *text;
        int kept;
    };
    const Case cases[] = {
        {"digit 0", '0', false, "", '0'},
        {"digit 9", '9', true, "12", '9'},
        {"slash passes everywhere", '/', false, "", '/'},
        {"backspace", 8, false, "1.5", 8},
        {"minus dropped", '-', true, "", 0},
        {"letter dropped", 'a', true, "", 0},
        {"blank dropped", ' ', true, "", 0},
        {"first point with decimals", '.', true, "12", '.'},
        {"second point dropped", '.', true, "1.2", 0},
        {"point without decimals dropped", '.', false, "12", 0},
        {"Enter dropped", 13, true, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FilterNumericKey(std::int16_t(c.key), c.decimals, QString::fromLatin1(c.text)), c.kept);
    }
    EXPECT_TRUE(HasNoDecimalPoint(QString()));
    // A point at the end counts although no digit follows it, so a second point cannot be typed
    // after "3.".
    EXPECT_FALSE(HasNoDecimalPoint(QStringLiteral("3.")));
}

// Changed rule: a comma between digits groups them (the program shows amounts that way); the
// number at the start of the text and 0 for none stay as they were.
TEST(NumericValue, ReadsTheLeadingNumberWithGroupingCommas)
{
    struct Case {
        const char *typed;
        double value;
    };
    // A comma is skipped only between two digits, whatever the size of the group: "1,25,000.50"
    // reads as 125000.5 and "1,5" as 15. In "1,,5" the first comma has no digit after it, so
    // reading stops at 1. In ",5" there is no digit in front, which gives 0. An exponent is still
    // read after grouping, so "1,5e3" is 15 times 1000.
    const Case cases[] = {
        {"1,25,000.50", 125000.5},
        {"125000.50", 125000.5},
        {"1,500", 1500},
        {"-500", -500},
        {"5x", 5},
        {"abc", 0},
        {"", 0},
        {"-1,25,000.50", -125000.5},
        {"  12,345 Kg", 12345},
        {"12 apples", 12},
        {"1,5", 15},
        {"1,,5", 1},
        {",5", 0},
        {"5,", 5},
        {"1,000.5,0", 1000.5},
        {".5", 0.5},
        {"1,5e3", 15000},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_DOUBLE_EQ(NumericValue(QString::fromLatin1(c.typed)), c.value);
    }
}

TEST(CleanText, ReplacesInTheFixedOrder)
{
    struct Case {
        const char *name;
        const char *in;
        const char *out;
    };
    // Runs of blanks do not shrink evenly: 2 become 1, 3 and 4 become 2, and 5 become 1. That
    // comes from a fixed series of replacements; repeating them until nothing changes would turn
    // every run into a single blank, and another order could change these results as well.
    const Case cases[] = {
        {"apostrophe", "O'Neil", "O Neil"},
        {"angle brackets", "<a>", " a "},
        {"two blanks", "a  b", "a b"},
        {"three blanks end as two", "a   b", "a  b"},
        {"four blanks end as two", "a    b", "a  b"},
        {"five blanks end as one", "a     b", "a b"},
        {"line break", "one\r\ntwo", "one two"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CleanText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out));
    }
}

TEST(DaysInMonthOfYear, LeapYearsAndBadMonths)
{
    // Each entry is month, year and expected days. 1900 divides by 100 but not by 400, so February
    // has 28 days; 2000 divides by 400 and has 29. Months 0 and 13 give 0 instead of an error.
    const int cases[][3] = {{2, 2000, 29}, {2, 2008, 29}, {2, 1900, 28}, {2, 2007, 28}, {13, 2007, 0},
                            {0, 2007, 0},  {4, 2007, 30}, {11, 2007, 30}, {12, 2007, 31}, {7, 2007, 31}};
    for (const auto &c : cases) EXPECT_EQ(DaysInMonthOfYear(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

// An entry window with two text boxes, a combo that already holds two units, and an editable grid,
// enough to show which controls each utility touches.
class frmEntry : public forms::Form {
public:
    frmEntry() : Form(QStringLiteral("frmEntry")) {}
    forms::TextBox *txtA = nullptr;
    forms::TextBox *txtB = nullptr;
    forms::ComboBox *cmbUnit = nullptr;
    grid::FlexGrid *fa = nullptr;

protected:
    void CreateControls() override
    {
        setDesignSize(8000, 5000);
        make(txtA, QStringLiteral("txtA"))->Move(100, 100, 2000, 330);
        make(txtB, QStringLiteral("txtB"))->Move(100, 500, 2000, 330);
        make(cmbUnit, QStringLiteral("cmbUnit"))->Move(100, 900, 2000, 330);
        cmbUnit->AddItem(QStringLiteral("NOS"));
        cmbUnit->AddItem(QStringLiteral("KGS"));
        make(fa, QStringLiteral("fa"))->Move(100, 1400, 7000, 3000);
        // Four columns make column 3 the last one, which is the start of the wrap-around case in
        // the Enter test.
        fa->setCols(4);
        fa->setRows(4);
        fa->setEditable(grid::flexEDKbdMouse);
    }
};

// Works as company 7, the clientcode by which the numbering, payroll and employee tests select
// rows. There is no settings row until a test calls settingN, and one test depends on that.
class InputTest : public SharedTest {
protected:
    void SetUp() override
    {
        SharedTest::SetUp();
        run::CompanyCode = 7;
    }
    void settingN(const char *n)
    {
        db().execute(QStringLiteral("DELETE FROM Utility"));
        db().execute(QStringLiteral("INSERT INTO Utility (N) VALUES (?)"), {QString::fromLatin1(n)});
    }
    // Returns the shared default window, shown and active, because the grid and the combo must be
    // able to take the focus. The window is reused between cases, so each case sets its starting
    // cell again.
    frmEntry &shownEntry()
    {
        frmEntry &f = forms::Default<frmEntry>();
        showActive(&f);
        return f;
    }
};

TEST_F(InputTest, EnterInTheGridMovesOnlyWithSettingN)
{
    struct Case {
        const char *name;
        const char *n;
        int fromCol;
        int row, col;   // where the current cell ends
    };
    // Each case starts in row 1. From column 3, the last, Enter goes to row 2 at its first column;
    // from column 1 it goes to column 2. With the setting off the same key leaves the cell at (1,
    // 1).
    const Case cases[] = {
        {"last column: first column of the next row", "Y", 3, 2, 0},
        {"other column: the next column", "Y", 1, 1, 2},
        {"setting off: the grid keeps its cell", "N", 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        settingN(c.n);
        frmEntry &f = shownEntry();
        f.fa->SetFocus();
        f.fa->setRow(1);
        f.fa->setCol(c.fromCol);
        GridEnterNavigation(*f.fa, 13);
        // Events are run before the cell is read, so a move that is queued rather than made at
        // once has also taken place.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.fa->Row(), c.row);
        // The first column may be a fixed one or the first one after the fixed columns, so the
        // case with column 0 accepts both.
        if (c.col == 0)
            EXPECT_LE(f.fa->Col(), f.fa->FixedCols()) << "Home goes to the row's first column";
        else
            EXPECT_EQ(f.fa->Col(), c.col);
        ASSERT_TRUE(run::UtilityRecordset) << "the settings row is read at every call";
    }
}

TEST_F(InputTest, FocusedComboOpensItsListOnlyWithSettingN)
{
    for (const char *n : {"N", "Y"}) {
        SCOPED_TRACE(n);
        settingN(n);
        frmEntry &f = shownEntry();
        f.cmbUnit->SetFocus();
        AutoDropDown(*f.cmbUnit);
        QCoreApplication::processEvents();
        EXPECT_EQ(f.cmbUnit->isDroppedDown(), QByteArray(n) == "Y");
        // The next pass uses the same combo, so its list is closed again; otherwise a list left
        // open could be taken for one just opened.
        f.cmbUnit->combo()->hidePopup();
    }
}

// Without a settings row both helpers behave as if the setting were off: no move, no drop-down
// message and no error shown to someone who is only typing.
TEST_F(InputTest, NoSettingsRowLeavesKeysAlone)
{
    frmEntry &f = shownEntry();
    f.fa->SetFocus();
    f.fa->setRow(1);
    f.fa->setCol(1);
    GridEnterNavigation(*f.fa, 13);
    AutoDropDown(*f.cmbUnit);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.fa->Col(), 1);
    EXPECT_TRUE(messages().empty());
}

// The choice is made by the kind of control. The combo and the grid also hold text, and both must
// keep it.
TEST_F(InputTest, ClearTextBoxesLeavesOtherControls)
{
    frmEntry &f = forms::Default<frmEntry>();
    f.txtA->setText(QStringLiteral("one"));
    f.txtB->setText(QStringLiteral("two"));
    f.cmbUnit->setText(QStringLiteral("KGS"));
    f.fa->setTextMatrix(1, 1, QStringLiteral("cell"));
    ClearTextBoxes(f);
    EXPECT_EQ(f.txtA->Text(), QString());
    EXPECT_EQ(f.txtB->Text(), QString());
    EXPECT_EQ(f.cmbUnit->Text(), QStringLiteral("KGS"));
    EXPECT_EQ(f.fa->TextMatrix(1, 1), QStringLiteral("cell"));
}

// The next number is the highest one found plus 1, returned as text, and "1" when nothing matches.
// Company 7 has 41, 12 and a Null that is ignored, giving 42; with the filter on LI only 12
// counts, giving 13. NextNumberForCode looks across companies, so the 90 of company 8 gives 91.
TEST_F(InputTest, NextNumbersCountTheCompanyAndTheFilter)
{
    db().execute(QStringLiteral("CREATE TABLE numtest (clientcode INTEGER, entno INTEGER, doctype TEXT(10))"));
    EXPECT_EQ(NextNumberForCompany(QStringLiteral("numtest"), QStringLiteral("entno"), {}, {}), QStringLiteral("1"));
    EXPECT_EQ(NextNumberForCode(QStringLiteral("numtest"), QStringLiteral("entno"), {}, {}), QStringLiteral("1"));
    db().execute(QStringLiteral("INSERT INTO numtest VALUES (7, 41, 'EI'), (7, 12, 'LI'), (8, 90, 'EI'), (7, NULL, 'X')"));
    EXPECT_EQ(NextNumberForCompany(QStringLiteral("numtest"), QStringLiteral("entno"), {}, {}), QStringLiteral("42"));
    EXPECT_TRUE(run::WorkText.contains(QStringLiteral("numtest")));
    EXPECT_TRUE(run::NumberingRecordset);
    EXPECT_EQ(NextNumberForCompany(QStringLiteral("numtest"), QStringLiteral("entno"), QStringLiteral("doctype"),
                                   QStringLiteral("LI")),
              QStringLiteral("13"));
    EXPECT_EQ(NextNumberForCompany(QStringLiteral("numtest"), QStringLiteral("entno"), QStringLiteral("doctype"),
                                   QStringLiteral("X' OR '1'='1")),
              QStringLiteral("1"))
        << "the filter value is a bound value";
    EXPECT_EQ(NextNumberForCode(QStringLiteral("numtest"), QStringLiteral("entno"), {}, {}), QStringLiteral("91"));
}

// New entries go behind the existing ones, so NOS and KGS stay first and two rows bring the count
// to 4. A caller who wants a fresh list has to empty the combo beforehand.
TEST_F(InputTest, FillComboFirstColumnAppends)
{
    frmEntry &f = forms::Default<frmEntry>();
    db().execute(QStringLiteral("CREATE TABLE units (name TEXT(10))"));
    db().execute(QStringLiteral("INSERT INTO units VALUES ('MTR'), ('LTR')"));
    FillComboFirstColumn(QStringLiteral("select name from units"), *f.cmbUnit);
    ASSERT_EQ(f.cmbUnit->ListCount(), 4);
    EXPECT_EQ(f.cmbUnit->List(0), QStringLiteral("NOS"));
    EXPECT_EQ(f.cmbUnit->List(3), QStringLiteral("LTR"));
    // A Null in the first column is not turned into an empty entry: it raises an error that
    // reaches the caller.
    db().execute(QStringLiteral("INSERT INTO units VALUES (NULL)"));
    EXPECT_EQ(testsupport::errorNumber([&] { FillComboFirstColumn(QStringLiteral("select name from units"), *f.cmbUnit); }),
              rt::err::InvalidUseOfNull);
}

TEST_F(InputTest, ExecuteOrRollbackPassesTheFailureOn)
{
    db().execute(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    ExecuteOrRollback(QStringLiteral("INSERT INTO t VALUES (1)"));
    EXPECT_EQ(rows(QStringLiteral("SELECT a FROM t")).size(), 1u);
    // The failure must come out to the caller as an error, so that the steps after it do not go on
    // as if the statement had worked.
    EXPECT_NE(testsupport::errorNumber([] { ExecuteOrRollback(QStringLiteral("INSERT INTO nowhere VALUES (1)")); }), 0);
}

// An empty window for the screens that the code under test opens by name. The two classes below
// differ only in the name they pass on.
class frmStub : public forms::Form {
public:
    explicit frmStub(const QString &name = QStringLiteral("frmStub")) : Form(name) {}
};
class frmtaxMst : public frmStub {
public:
    frmtaxMst() : frmStub(QStringLiteral("frmtaxMst")) {}
};
class frmMsgDisplay : public frmStub {
public:
    frmMsgDisplay() : frmStub(QStringLiteral("frmMsgDisplay")) {}
};

TEST_F(InputTest, PayrollRatesOfTheLatestRowOrTheRateScreen)
{
    registerScreen<frmtaxMst>(QStringLiteral("frmtaxMst"));
    // A recognisable value is planted to show that a run without a rate row changes nothing.
    run::PfRate = 1.5;
    LoadPayrollRates();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, QStringLiteral("Fill Taxes In Tax Master..."));
    EXPECT_EQ(messages()[0].icon(), forms::vbQuestion);
    ASSERT_NE(PayrollRateWindow(), nullptr);
    EXPECT_EQ(PayrollRateWindow()->Name(), QStringLiteral("frmtaxMst"));
    EXPECT_DOUBLE_EQ(run::PfRate, 1.5) << "the rates stay as they were";

    // Of the two rows for company 7, the one from October 2007 is the latest and applies. The row
    // of company 8 is later still, so a selection by date alone would give 99 for each rate. The
    // Null in Fpf checks that an empty rate becomes 0.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (clientcode, Fromdt, pf, esi, Fpf, Epf, basicper, hraper, "
                                "convper, medper) VALUES "
                                "(7, '2007-04-01', 12, 1.75, 8.33, 3.67, 40, 20, 5, 5), "
                                "(7, '2007-10-01', 10, 4.75, NULL, 3.67, 50, 25, 6, 4), "
                                "(8, '2009-01-01', 99, 99, 99, 99, 99, 99, 99, 99)"));
    dialogs->clear();
    LoadPayrollRates();
    EXPECT_TRUE(messages().empty());
    EXPECT_DOUBLE_EQ(run::PfRate, 10);
    EXPECT_DOUBLE_EQ(run::EsiRate, 4.75);
    EXPECT_DOUBLE_EQ(run::FpfRate, 0) << "an empty rate reads as 0";
    EXPECT_DOUBLE_EQ(run::BasicPercent, 50);
    EXPECT_DOUBLE_EQ(run::MedicalPercent, 4);
    clearScreenRegistry();
}

// The lookup needs both the employee number and the current company to match. Number 6 exists, but
// under company 8, so the answer is empty text and not an error.
TEST_F(InputTest, EmployeeNameOfTheCompany)
{
    db().execute(QStringLiteral("INSERT INTO PAYROLLEmpMast (empno, clientcode, EmpName) VALUES (5, 7, 'Ravi Kulkarni'), "
                                "(6, 8, 'Other')"));
    EXPECT_EQ(GetEmployeeName(5), QStringLiteral("Ravi Kulkarni"));
    EXPECT_EQ(GetEmployeeName(6), QString()) << "another company's employee";
    EXPECT_TRUE(run::WorkText.contains(QStringLiteral("PAYROLLEmpMast")));
}

TEST_F(InputTest, WelcomeWindowOpensInTheMainWindow)
{
    registerScreen<frmMsgDisplay>(QStringLiteral("frmMsgDisplay"));
    ShowMessageWindow();
    ASSERT_NE(MessageWindow(), nullptr);
    EXPECT_TRUE(MessageWindow()->isVisible());
    EXPECT_TRUE(MessageWindow()->MdiChild());
    clearScreenRegistry();
}

} // namespace
