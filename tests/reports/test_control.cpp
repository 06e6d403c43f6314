/*
 * Runs reports through ReportControl against a small company database and checks the rows, texts,
 * windows and files that come out. A test sets the selection, formulas, file name and destination,
 * then calls setAction(1), which reads the template, queries the shared connection and leaves a
 * document to inspect. The connection source, the printer setup and the list of open previews are
 * shared by all controls, so they are put back after use. Some tests write a small template of
 * their own, and one goes below the control to look at the query itself.
 */
#include "platform/data/recordset.h"
#include "platform/reports/engine.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/reports/reporterror.h"
#include "tests/support/casename.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reports;

namespace {

// The environment variable wins over the path compiled in, so the tests can run where the source
// tree lies elsewhere.
QString fixture(const char *name)
{
    const QString source = qEnvironmentVariable("TAVRIN_SOURCE_DIR", QStringLiteral(TAVRIN_TEST_SOURCE_DIR));
    return source + QStringLiteral("/tests/reports/fixtures/")
           + QString::fromUtf8(name);
}

// A company database with bills and parties, and the register template under Reports/.
class ReportRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here makes the test framework skip the test body, so no test runs
        // without its directory or template.
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("Reports"));
        ASSERT_TRUE(QFile::copy(fixture("register.rpt"), reportsPath("rptRegister.rpt")));
        db.open(dir.filePath(QStringLiteral("company.db")), true);
        // The rows are chosen for their edges: dates with and without a time, Pune in two
        // spellings, one entry type in lower case, a bill number that is no number (A17) and a
        // party name with a quote in it.
        db.executeScript(QStringLiteral(R"(
CREATE TABLE PartyMaster (partycode INTEGER, partyname TEXT(60) COLLATE NOCASE, City TEXT(30) COLLATE NOCASE);
CREATE TABLE InvHead (entryno INTEGER, chlnno TEXT(10) COLLATE NOCASE, chlndt DATETEXT,
                      entrytype TEXT(20) COLLATE NOCASE, partycode INTEGER, amount CURRENCYREAL,
                      remark TEXT(50) COLLATE NOCASE);
INSERT INTO PartyMaster VALUES (1, 'Shree Forgings', 'Pune'), (2, 'O''Neil Traders', 'Nashik'),
                               (3, 'Mehta & Sons', 'PUNE');
INSERT INTO InvHead VALUES
 (1, '12', '2008-03-31', 'Invoice', 1, 1500.00, NULL),
 (2, '13', '2008-04-01', 'Invoice', 2, 2500.50, NULL),
 (3, '14', '2008-04-15 10:30:00', 'Purchase', 3, 1000.25, NULL),
 (4, '15', '2008-04-30 15:45:00', 'Invoice', 1, 4000.00, NULL),
 (5, '16', '2008-05-01', 'invoice', 2, 999.99, NULL),
 (6, 'A17', '2008-04-20', 'Invoice', 3, 100.00, NULL);
)"));
        // The source is shared by all controls and the lambda points at this fixture, so TearDown
        // must clear it before db is gone.
        ReportControl::setConnectionSource([this] { return &db; });
    }
    void TearDown() override
    {
        // Previews still open would be counted by the next test, and some tests expect none or
        // exactly two.
        for (auto *w : PreviewWindow::openWindows())
            delete w;
        ReportControl::setConnectionSource(nullptr);
    }

    QString reportsPath(const QString &name) const
    {
        return dir.filePath(QStringLiteral("Reports/") + name);
    }
    // The file name as the screens write it: BasePath & "\Reports\" & name.
    QString windowsStyle(const QString &name) const
    {
        // The backslashes are deliberate: where they are no path separators, the control has to
        // turn them into ones before it can find the file.
        return dir.path() + QStringLiteral("\\Reports\\") + name;
    }

    // Bill numbers on the pages of the last run, in print order.
    static QStringList bills(const ReportControl &c)
    {
        // A run that left no document gives an empty list, just as a run with no rows does.
        QStringList out;
        const auto doc = c.lastDocument();
        if (!doc)
            return out;
        for (const auto &page : doc->pages)
            for (const auto &line : page.lines())
                if (line.size() >= 5 && line[1] != QLatin1String("Bill No."))
                    out << line[1];
        return out;
    }

    // Members are destroyed in reverse order, so the database closes before its directory is
    // deleted. Keep dir above db.
    QTemporaryDir dir;
    data::Connection db;
};

// One selection formula and the bills it must leave; name labels the case.
struct Pick {
    const char *name;
    const char *selection;
    const char *bills;   // bill numbers in print order (by city, then date)
};

// With nothing filtered, Nashik comes first with 13 (1 April) and 16 (1 May), then Pune in either
// spelling with 12, 14, A17 and 15 by date. A date in a formula means the whole day: bill 14, at
// 10:30 on 15 April, equals Date(2008,04,15) and is not after it, and bill 15, at 15:45 on 30
// April, is still within April. Compared with numbers, the text field leaves A17 out of 13 to 15.
const Pick picks[] = {
    {"empty formula", "", "13,16,12,14,A17,15"},
    {"one equals one", "1=1", "13,16,12,14,A17,15"},
    {"dates of a month, time-bearing rows included",
     "{InvHead.chlndt}>=Date(2008,04,01) and {InvHead.chlndt}<=Date(2008,04,30)", "13,14,A17,15"},
    {"date equal on a row with a time", "{invhead.CHLNDT}=Date(2008,04,15)", "14"},
    {"after a day, its later hours left out", "{InvHead.chlndt}>Date(2008,04,15)", "16,A17,15"},
    {"before a day", "{InvHead.chlndt}<Date(2008,04,15)", "13,12"},
    {"other than a day with a time", "{InvHead.chlndt}<>Date(2008,04,15)", "13,16,12,A17,15"},
    {"day on the left, a row with a time on the day", "Date(2008,04,30)>={InvHead.chlndt}", "13,12,14,A17,15"},
    {"up to a day ending in 9", "{InvHead.chlndt}<=Date(2008,04,29)", "13,12,14,A17"},
    {"after the last day of a month", "{InvHead.chlndt}>Date(2008,03,31)", "13,16,14,A17,15"},
    {"number compared with a text field", "{invhead.chlnno}=12", "12"},
    {"range of numbers on a text field, mixed case",
     "{InvHead.Chlnno}>=13 AND {INVHEAD.chlnno}<=15", "13,14,15"},
    {"text without regard to case", "{InvHead.entrytype}='INVOICE' and {InvHead.amount}>1000", "13,12,15"},
    {"text with a doubled quote", "{PartyMaster.partyname}='O''Neil Traders'", "13,16"},
    {"decimal amount, no blank before and", "{InvHead.amount}>=1000.25and{PartyMaster.City}='pune'", "12,14,15"},
    {"or, not and parentheses", "not ({PartyMaster.City}='Pune' or {InvHead.amount}<1000)", "13"},
    {"quote inside cannot widen the selection", "{PartyMaster.partyname}='x'' or ''1''=''1'", ""},
};

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second test base.
class Selections : public ReportRun, public ::testing::WithParamInterface<Pick> {};

TEST_P(Selections, SelectTheRightRows)
{
    ReportControl c;
    c.setDiscardSavedData(true);
    c.setSelectionFormula(QString::fromUtf8(GetParam().selection));
    c.setReportFileName(windowsStyle(QStringLiteral("rptRegister.rpt")));
    c.setWindowTitle(QStringLiteral("Register"));
    // Action 1 runs the report with the settings made so far, so it comes last.
    c.setAction(1);
    // Comparing the joined text checks the order as well as the rows. No rows gives an empty text,
    // which the last case expects.
    EXPECT_EQ(bills(c).join(u','), QString::fromUtf8(GetParam().bills));
}

// The case names contain blanks and commas, which the framework does not accept in test names, so
// CaseName has to turn them into valid ones.
INSTANTIATE_TEST_SUITE_P(Notes, Selections, ::testing::ValuesIn(picks), testsupport::CaseName());

TEST_F(ReportRun, FormulasAppearAndSettingsCarryOver)
{
    ReportControl c;
    // The slots are filled out of order with slot 2 left empty, and a formula the template does
    // not use does no harm.
    c.setFormulas(0, QStringLiteral("X='From 01/04/2008 To 30/04/2008'"));
    c.setFormulas(3, QStringLiteral("unused=1234.5 "));
    // The value runs to the last quote: the single quote in O'Neil and the blanks inside are kept,
    // while the blanks after the closing quote are dropped.
    c.setFormulas(1, QStringLiteral("y=' Party Name-   O'Neil        '         "));
    c.setSelectionFormula(QStringLiteral("{InvHead.chlndt}>=Date(2008,04,01) and {InvHead.chlndt}<=Date(2008,04,30)"));
    c.setReportTitle(QStringLiteral("Sales Register From 01/04/2008"));
    // The file on disk is rptRegister.rpt, so it must be found without regard to case.
    c.setReportFileName(windowsStyle(QStringLiteral("RPTREGISTER.rpt")));
    c.setWindowTitle(QStringLiteral("Sales Register(Date Wise)"));
    c.setAction(1);
    const auto first = c.lastDocument();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->containsText(QStringLiteral("From 01/04/2008 To 30/04/2008")));
    EXPECT_TRUE(first->containsText(QStringLiteral(" Party Name-   O'Neil        ")));
    EXPECT_TRUE(first->containsText(QStringLiteral("Sales Register From 01/04/2008")));
    EXPECT_TRUE(first->containsText(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(first->containsText(QStringLiteral("7,600.75"))); // 2500.50 + 4000 + 1000.25 + 100

    // A second print that sets only the file keeps the selection, formulas and titles.
    c.setReportFileName(windowsStyle(QStringLiteral("rptRegister.rpt")));
    c.setAction(1);
    // A second run builds a new document and opens a second window; it does not refill the first.
    ASSERT_NE(c.lastDocument(), first);
    EXPECT_EQ(bills(c).join(u','), QStringLiteral("13,14,A17,15"));
    EXPECT_TRUE(c.lastDocument()->containsText(QStringLiteral("From 01/04/2008 To 30/04/2008")));
    EXPECT_TRUE(c.lastDocument()->containsText(QStringLiteral("Sales Register From 01/04/2008")));
    EXPECT_EQ(c.lastPreview()->windowTitle(), QStringLiteral("Sales Register(Date Wise)"));
    EXPECT_EQ(PreviewWindow::openWindows().size(), 2);

    // Another control object has its own settings.
    ReportControl other;
    other.setReportFileName(reportsPath(QStringLiteral("rptRegister.rpt")));
    // With no selection of its own this control prints all six bills, so neither the rows nor the
    // formula of the first one leaked in. It also takes a path with forward slashes.
    other.run();
    EXPECT_EQ(bills(other).size(), 6);
    EXPECT_FALSE(other.lastDocument()->containsText(QStringLiteral("From 01/04/2008 To 30/04/2008")));
    // The first 16 characters are exactly the field name with its braces, enough to show that the
    // other control left this selection alone.
    EXPECT_EQ(c.SelectionFormula().left(16), QStringLiteral("{InvHead.chlndt}"));
}

TEST_F(ReportRun, QuoteInAFormulaCannotChangeTheRows)
{
    // A template that selects by a formula: the value is bound, so quotes in it stay text.
    QFile f(reportsPath(QStringLiteral("byCity.rpt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The formula stands in the SQL as {@city}, and $selection marks where the selection formula
    // goes. None is set here, so what replaces it must still be a valid condition after AND.
    f.write("dataset main\ntables InvHead h\nsql\nSELECT h.chlnno FROM InvHead h JOIN PartyMaster p"
            " ON p.partycode = h.partycode WHERE p.City = {@city} AND $selection\nend\n"
            "sort chlnno\nband detail height 5\ntext 0 0 20 5 \"{chlnno}\"\n");
    f.close();
    // Each call uses a new control, because settings carry over between runs of the same one. The
    // template prints only the bill number, so the texts are the rows.
    auto run = [&](const QString &formula) {
        ReportControl c;
        c.setFormulas(0, formula);
        c.setReportFileName(reportsPath(QStringLiteral("byCity.rpt")));
        c.setAction(1);
        return c.lastDocument()->allTexts();
    };
    EXPECT_EQ(run(QStringLiteral("city='Nashik'")), QStringList({"13", "16"}));
    // The whole text between the first and last quote is one city name, Nashik' or 1=1 or p.City=,
    // which no party has.
    EXPECT_TRUE(run(QStringLiteral("city='Nashik' or 1=1 or p.City='")).isEmpty());
    // Doubled quotes become single ones inside the value, giving the city x' OR '1'='1, again one
    // that matches nothing.
    EXPECT_TRUE(run(QStringLiteral("city='x'' OR ''1''=''1'")).isEmpty());
}

// A register of a period on a year's documents seeks the period in the date's index: the day
// compared as the field's first ten characters would read every row.
TEST_F(ReportRun, PeriodIsSoughtInTheDateIndex)
{
    // The index is made in this test alone; without it the plan could not name it.
    db.execute(QStringLiteral("CREATE INDEX InvHead_date ON InvHead (chlndt)"));
    const ReportTemplate report = loadTemplate(fixture("register.rpt"));
    // A range, a single day and a day written on the left must all reach the index.
    for (const char *selection : {"{InvHead.chlndt}>=Date(2008,04,01) and {InvHead.chlndt}<=Date(2008,04,30)",
                                  "{InvHead.chlndt}=Date(2008,04,15)", "Date(2008,04,15)<{InvHead.chlndt}"}) {
        RunSettings settings;
        settings.selectionFormula = QString::fromUtf8(selection);
        // Builds the query as a run would, without printing, so that its SQL can be explained.
        const DataSetQuery q = buildQuery(db, report, report.dataSets.front(), settings);
        // The parameters go along because the explained statement has the same placeholders.
        // SQLite puts the readable text of each step in the fourth column, hence value(3) below.
        data::Recordset plan(db, QStringLiteral("EXPLAIN QUERY PLAN ") + q.sql, q.params);
        QStringList steps;
        for (; !plan.EOF(); plan.MoveNext())
            steps << plan.value(3).toString();
        EXPECT_TRUE(steps.join(u'|').contains(QLatin1String("USING INDEX InvHead_date"))) << selection << ": " << steps.join(u'|').toStdString();
    }
}

TEST_F(ReportRun, MonthFormulaSelectsInTheTemplate)
{
    QFile f(reportsPath(QStringLiteral("month.rpt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Both sides are cut to seven characters, year and month, so the formula's value must reach
    // the SQL written year first, as the stored dates are.
    f.write("dataset main\nsql\nSELECT chlnno FROM InvHead WHERE substr(chlndt,1,7) = substr({@MonthYr},1,7)\nend\n"
            "sort chlnno\nband detail height 5\ntext 0 0 20 5 \"{chlnno}\"\n");
    f.close();
    ReportControl c;
    c.setFormulas(0, QStringLiteral("clientcode='1'"));
    // Month 05/2008 compares as 2008-05, which only bill 16 of 1 May matches. The clientcode
    // formula before it is not used by this template and must not stop the run.
    c.setFormulas(1, QStringLiteral("MonthYr=datevalue('05/2008')"));
    c.setReportFileName(reportsPath(QStringLiteral("month.rpt")));
    c.setAction(1);
    EXPECT_EQ(c.lastDocument()->allTexts(), QStringList({"16"}));
}

TEST_F(ReportRun, WorkTablesOfTheConnectionAreRead)
{
    // A temporary table is visible only on the connection that made it, so this passes only if the
    // report reads through db itself and opens no connection of its own.
    db.execute(QStringLiteral("CREATE TEMP TABLE tmpcommen (seq INTEGER PRIMARY KEY, a1 TEXT COLLATE NOCASE, a2 TEXT, clientcode INTEGER)"));
    db.execute(QStringLiteral("INSERT INTO tmpcommen (a1, a2, clientcode) VALUES ('zeta', '1500.5', 1), ('alpha', '20', 3), ('mid', '-7', 3)"));
    QFile f(reportsPath(QStringLiteral("work.rpt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Sorting by seq keeps the order in which the rows were written. Column a2 is text, so both
    // the 0.00 format and the sum have to read it as a number.
    f.write("dataset main\ntables tmpcommen\nsql\nSELECT * FROM tmpcommen\nend\nsort seq\n"
            "band detail height 5\ntext 0 0 20 5 \"{a1}\"\ntext 20 0 20 5 \"{a2}\" format \"0.00\" align right\n"
            "band reportfooter height 5\ntext 20 0 20 5 \"{sum(a2)}\" format \"0.00\" align right\n");
    f.close();
    ReportControl c;
    // Client 3 has alpha and mid; zeta of client 1 drops out, so the footer is 20 - 7 = 13.00.
    c.setSelectionFormula(QStringLiteral("{tmpcommen.clientcode}= 3"));
    c.setReportFileName(reportsPath(QStringLiteral("work.rpt")));
    c.setAction(1);
    // Written order, amounts held as text printed as numbers.
    EXPECT_EQ(c.lastDocument()->allTexts(), QStringList({"alpha", "20.00", "mid", "-7.00", "13.00"}));
}

// A setting that must fail, with the error number expected and a piece of the message that tells
// the user what is wrong.
struct Failure {
    const char *name;
    const char *file;
    const char *selection;
    const char *formula0;
    long number;
    const char *inMessage;
};

// The cases cover the file, the selection's syntax, a field and a table that are not known, and a
// formula whose quote is never closed.
const Failure failures[] = {
    {"missing template", "rptNoSuch.rpt", "", "", err::CannotOpenReport, "rptNoSuch.rpt"},
    {"empty right-hand side", "rptRegister.rpt", "{InvHead.chlnno}=", "", err::FormulaError, "a value is missing after \"=\""},
    {"field the tables lack", "rptRegister.rpt", "{InvHead.nosuch}=1", "", err::FieldNotKnown, "{InvHead.nosuch}"},
    {"table the template lacks", "rptRegister.rpt", "{ComplaintEntry.complaintno}=5", "", err::FieldNotKnown, "ComplaintEntry"},
    {"bad formula text", "rptRegister.rpt", "", "x='not closed", err::FormulaError, "x='not closed"},
};

class Failures : public ReportRun, public ::testing::WithParamInterface<Failure> {};

TEST_P(Failures, RaiseAndShowNoPreview)
{
    const auto &f = GetParam();
    ReportControl c;
    c.setSelectionFormula(QString::fromUtf8(f.selection));
    c.setFormulas(0, QString::fromUtf8(f.formula0));
    c.setReportFileName(windowsStyle(QString::fromUtf8(f.file)));
    // FAIL reports and leaves the function, so a run that raises nothing cannot slip through. An
    // exception of another type is not caught here and fails the test too.
    try {
        c.setAction(1);
        FAIL() << "no error";
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), f.number);
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(f.inMessage))) << e.description().toStdString();
    }
    // The error has to come before anything is shown: no window is open and the control holds no
    // document.
    EXPECT_TRUE(PreviewWindow::openWindows().isEmpty());
    EXPECT_FALSE(c.lastDocument());
}

INSTANTIATE_TEST_SUITE_P(Control, Failures, ::testing::ValuesIn(failures), testsupport::CaseName());

TEST_F(ReportRun, MaximisedPreviewStaysSo)
{
    ReportControl c;
    c.setWindowState(ReportControl::Maximized);
    c.setReportFileName(reportsPath(QStringLiteral("rptRegister.rpt")));
    c.setAction(1);
    c.setAction(1);
    // Checked first, because the loop below would pass on an empty list.
    ASSERT_EQ(PreviewWindow::openWindows().size(), 2);
    for (auto *w : PreviewWindow::openWindows())
        EXPECT_TRUE(w->isMaximized());
    c.lastPreview()->setZoom(0.75);
    // The register has one page and pages count from 0, so asking for page 5 must leave page 0
    // current.
    c.lastPreview()->showPage(5);
    EXPECT_EQ(c.lastPreview()->currentPage(), 0);
    const QPixmap shot = c.lastPreview()->grab(); // paints the page widgets
    EXPECT_FALSE(shot.isNull());
    // Set the variable to a file path to keep the picture and look at it; the test result does not
    // depend on it.
    if (const QString keep = qEnvironmentVariable("TAVRIN_KEEP_PREVIEW"); !keep.isEmpty())
        shot.save(keep);
}

TEST_F(ReportRun, FileDestinationWritesPdf)
{
    ReportControl c;
    c.setDestination(ReportControl::ToFile);
    c.setPrintFileName(dir.filePath(QStringLiteral("register.pdf")));
    c.setReportFileName(reportsPath(QStringLiteral("rptRegister.rpt")));
    c.setFormulas(0, QStringLiteral("x='From 01/04/2008 To 31/03/2009'"));
    c.setAction(1);
    EXPECT_TRUE(PreviewWindow::openWindows().isEmpty());
    QFile pdf(dir.filePath(QStringLiteral("register.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The signature is checked without any outside tool, so this much is tested everywhere.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf.fileName(), QStringLiteral("-")});
    // The texts are checked only where pdftotext can be started and ends well within 20 seconds;
    // elsewhere the test rests on the checks above. The total 10,100.74 is the sum of all six
    // bills, as no selection is set.
    if (text.waitForFinished(20000) && text.exitCode() == 0) {
        const QString out = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String("Page 1 of 1")));
        EXPECT_TRUE(out.contains(QLatin1String("O'Neil Traders")));
        EXPECT_TRUE(out.contains(QLatin1String("10,100.74")));
    }
}

TEST_F(ReportRun, PrinterDestinationUsesThePrinterSetup)
{
    int asked = 0;
    // The callback stands in for the printer dialog. Returning false means the user cancelled, so
    // the test needs no printer, and the counter shows it was asked once.
    ReportControl::setPrinterSetup([&](QPrinter &) { ++asked; return false; });
    ReportControl c;
    c.setDestination(ReportControl::ToPrinter);
    c.setReportFileName(reportsPath(QStringLiteral("rptRegister.rpt")));
    c.setAction(1);
    // The setup is shared by all controls and the lambda refers to the local counter, so it must
    // be removed before this test returns.
    ReportControl::setPrinterSetup({});
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(PreviewWindow::openWindows().isEmpty());
}

} // namespace
