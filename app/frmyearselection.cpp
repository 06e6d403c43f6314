/*
 * Turns a chosen financial year into the state of the run. Loading fills the list from
 * FinancialYear through the login connection and asks for a first year when there is none. OK
 * reads the chosen row's dates, derives the year's code, captions, filters and company file from
 * them, checks that file, opens it and only then replaces this window with the main window. The
 * free functions check periods, number rows and build texts; of these, AskFinancialYear and
 * OpenCompanyConnection also write to the run state.
 */
#include "app/frmyearselection.h"

#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmmain1.h"
#include "app/newyear.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "common/dataaccess.h"
#include "common/savelocks.h"
#include "common/inpututils.h"
#include "common/numberdateobject.h"
#include "common/screens.h"
#include "platform/data/datasource.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/preview.h"   // reportcontrol.h needs PreviewWindow complete
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "schema/schema.h"

#include <QDate>
#include <QFileInfo>

using namespace forms;

namespace {
QString ddmmyyyy(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }
// The padding keeps two digits: 2005 gives 5 and then "05", 2000 gives "00".
QString twoDigits(int year) { return QString::number(year % 100).rightJustified(2, QLatin1Char('0')); }
} // namespace

bool PeriodIsValid(const QString &period)
{
    // Two dates of 10 characters and one separator make 21, as in 01/04/2013-31/03/2014. Only the
    // length is taken from the trimmed text; the dates are cut from the text as typed, so an outer
    // space shifts one of them and the period is refused.
    if (rt::Len(rt::Trim(period)) != 21)
        return false;
    // Read under dd/MM/yyyy alone: the run time's looser date reading would take " 01/04/201".
    const auto isDate = [](const QString &text) {
        return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")).isValid();
    };
    return isDate(rt::Left(period, 10)) && isDate(rt::Right(period, 10));
}

bool PeriodIsInOrder(const QString &period)
{
    // The validity test stands first so that DateValue gets only texts already known to be dates.
    // Equal dates pass, which allows a period of one day.
    return PeriodIsValid(period) && rt::DateValue(rt::Right(period, 10)) >= rt::DateValue(rt::Left(period, 10));
}

QString AskFinancialYear(const QString &question, const QString &proposed)
{
    for (;;) {
        const QString period = InputBox(question, QStringLiteral("Enter Financial Year"), proposed);
        // An empty answer ends the loop before the run's dates are touched.
        if (period.isEmpty())
            return period;
        if (PeriodIsInOrder(period)) {
            // The run's dates change only for an accepted period. A refused one brings the message
            // and then the box again with the proposed text, not with what was typed.
            run::YearStartDate = rt::DateValue(rt::Left(period, 10));
            run::YearEndDate = rt::DateValue(rt::Right(period, 10));
            return period;
        }
        MsgBox(QStringLiteral("Please Enter Correct Financial Year"), vbInformation);
    }
}

int NextFinancialYearEntry(data::Connection &connection, const QString &table)
{
    // The lock comes before the read, so that two sessions do not take the same number. It belongs
    // in the transaction that also inserts the row, as askFirstYear does.
    LockNumbering(connection, table);
    const rt::Variant top = connection.scalar(QStringLiteral("SELECT MAX(entryno) FROM ") + table);
    // MAX over an empty table still returns one row, holding null, which becomes 1; a largest
    // entry of 7 gives 8.
    return top.isNull() ? 1 : rt::CLng(top) + 1;
}

void InsertFinancialYear(data::Connection &connection, const QString &table, int entryno, const QString &period,
                         rt::Date start, rt::Date end)
{
    // The table name is joined into the statement because SQL parameters can stand for values
    // only; the four values are bound.
    connection.execute(QStringLiteral("INSERT INTO ") + table +
                           QStringLiteral(" (entryno, period, mindt, maxdt) VALUES (?, ?, ?, ?)"),
                       {entryno, period, rt::Variant(start), rt::Variant(end)});
}

QString MakeYearCode(rt::Date start, rt::Date end)
{
    return twoDigits(start.year()) + QLatin1Char('/') + twoDigits(end.year());
}

QString MakeYearCaption(rt::Date start, rt::Date end)
{
    return QStringLiteral(":-") + ddmmyyyy(start) + QStringLiteral(" To ") + ddmmyyyy(end) + QLatin1Char(')');
}

QString MakeInvoiceYearFilter(rt::Date start, rt::Date end, int companyCode)
{
    // Both ends of the period are included. The text starts with a bare condition, so the caller
    // supplies any "and" before it; the order filter below brings its own and can only follow
    // another condition.
    return QStringLiteral(" invhead.chlndt>=") + FuncGetDateString(ddmmyyyy(start)) +
           QStringLiteral(" and invhead.chlndt<=") + FuncGetDateString(ddmmyyyy(end)) +
           QStringLiteral(" and invhead.clientcode=") + QString::number(companyCode);
}

QString MakeOrderYearFilter(rt::Date start, rt::Date end)
{
    return QStringLiteral(" and poheader.podate>=") + FuncGetDateString(ddmmyyyy(start)) +
           QStringLiteral(" and Poheader.podate<=") + FuncGetDateString(ddmmyyyy(end));
}

QString MakeMainCaption(const QString &companyName, const QString &yearCaption)
{
    return companyName + rt::Space(12) + yearCaption + rt::Space(27) + QLatin1Char(':') + rt::Space(6) +
           QStringLiteral("Tavrin Software");
}

void OpenCompanyConnection(const QString &companyFile)
{
    // The data source has to be registered before it can be resolved by name below.
    run::DsnName = QStringLiteral("ERP");
    data::addDataSource(run::DsnName, companyFile);
    run::DsnCreated = true;
    // The new connection is opened in a local pointer, so a failing open throws before the run's
    // present connection is replaced. The name and the data source have changed by then.
    auto connection = std::make_unique<data::Connection>();
    schema::openCompanyConnection(*connection, data::resolveDataSource(run::DsnName), app::userDatabasePath());
    // Released while the old connection is still in place; the next line replaces that connection.
    ReleaseWorkRecordset();
    run::setCompanyConnection(std::move(connection));
}

frmYearSelection::frmYearSelection() : Form(QStringLiteral("frmYearSelection")) {}

void frmYearSelection::CreateControls()
{
    setCaption(QString());
    setDesignSize(4800, 4500);
    // Lets the form see keys before the focused control does, which Form_KeyPress needs to act on
    // a key pressed in the list.
    KeyPreview = true;
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->Move(240, 120, 4300, 400);
    lblHeading->setCaption(QStringLiteral("Year Selection"));
    lblHeading->setAlignment(vbCenter);
    lblHeading->setFontBold(true);
    lblHeading->setFontSize(12);

    make(List1, QStringLiteral("List1"));
    List1->Move(240, 600, 4300, 2500);
    List1->setTabIndex(0);
    List1->DblClick = [this] { cmdOK_Click(); };

    make(Label2, QStringLiteral("Label2"));
    Label2->Move(240, 3180, 1500, 300);
    Label2->setCaption(QStringLiteral("ADD NEW"));
    Label2->setForeColor(0xFF0000);
    Label2->Click = [this] { Label2_Click(); };

    make(cmdOK, QStringLiteral("cmdOK"));
    cmdOK->Move(240, 3660, 1300, 500);
    cmdOK->setCaption(QStringLiteral("OK"));
    cmdOK->setDefault(true);
    cmdOK->setTabIndex(1);
    cmdOK->Click = [this] { cmdOK_Click(); };
    make(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->Move(1740, 3660, 1300, 500);
    cmdCancel->setCaption(QStringLiteral("Cancel"));
    cmdCancel->setCancel(true);
    cmdCancel->setTabIndex(2);
    cmdCancel->Click = [this] { cmdCancel_Click(); };
    make(cmdback, QStringLiteral("cmdback"));
    cmdback->Move(3240, 3660, 1300, 500);
    cmdback->setCaption(QStringLiteral("Back"));
    cmdback->setTabIndex(3);
    cmdback->Click = [this] { cmdback_Click(); };
}

void frmYearSelection::Form_Load()
{
    try {
        data::Recordset rs(run::LoginConnection(),
                           QStringLiteral("SELECT period FROM FinancialYear ORDER BY entryno"));
        // A null period still gets a line, as empty text.
        for (; !rs.EOF(); rs.MoveNext())
            List1->AddItem(rs.value(0).isNull() ? QString() : rt::CStr(rs.value(0)));
        rs.close();
        if (List1->ListCount() == 0)
            askFirstYear();
        // The rows come in entryno order, so the last line is the latest entry: with three
        // periods, index 2 is selected. A year just added by askFirstYear is selected the same
        // way.
        if (List1->ListCount() > 0)
            List1->setListIndex(List1->ListCount() - 1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// AskFinancialYear has already put the dates into the run state, from where they are inserted.
// Numbering and insert share one transaction, and the list gets the period only after the commit;
// an error before that goes to the handler in Form_Load and leaves the list empty.
void frmYearSelection::askFirstYear()
{
    const QString period = AskFinancialYear(QStringLiteral("Enter Financial Year E.g. 01/04/2007-31/03/2008"), QString());
    if (period.isEmpty())
        return;
    data::Connection &login = run::LoginConnection();
    {
        data::Transaction t(login);
        const QString table = QStringLiteral("FinancialYear");
        InsertFinancialYear(login, table, NextFinancialYearEntry(login, table), period, run::YearStartDate,
                            run::YearEndDate);
        t.commit();
    }
    List1->AddItem(period);
}

void frmYearSelection::cmdOK_Click()
{
    // The list is still empty when the question at loading was cancelled, so OK offers to create a
    // year instead.
    if (List1->ListCount() == 0) {
        CreateNewFinancialYear();
        return;
    }
    if (List1->ListIndex() < 0)
        return;
    try {
        // The row is found by its text. Should two rows carry the same period, the one with the
        // lowest entryno supplies the dates, since only the first row is read.
        data::Recordset rs(run::LoginConnection(),
                           QStringLiteral("SELECT mindt, maxdt FROM FinancialYear WHERE period = ? ORDER BY entryno"),
                           {List1->List(List1->ListIndex())});
        if (!rs.EOF()) {
            const rt::Date start = rt::CDate(rs.value(0)).datePart();
            const rt::Date end = rt::CDate(rs.value(1)).datePart();
            if (end < start) {
                // A year that ends before it starts has no file; the run keeps its year.
                MsgBox(QStringLiteral("Please Select Correct Financial Year"), vbInformation);
                return;
            }
            run::YearStartDate = start;
            run::YearEndDate = end;
        }
        rs.close();
        run::YearCode = MakeYearCode(run::YearStartDate, run::YearEndDate);
        run::YearCaption = MakeYearCaption(run::YearStartDate, run::YearEndDate);
        // Today is read once so that both ends fall in the same month; in February 2024 they are
        // the 1st and the 29th.
        const QDate today = QDate::currentDate();
        run::MonthStartDate = rt::Date::fromYmd(today.year(), today.month(), 1);
        run::MonthEndDate = rt::Date::fromYmd(today.year(), today.month(), today.daysInMonth());
        // The year in which the period ends picks the file: 01/04/2013-31/03/2014 uses 2014.
        run::CompanyDatabasePath = app::companyDatabaseFile(run::YearEndDate.year());
        run::DsnName = QStringLiteral("ERP");

        bool there = false;
        try {
            // An exception here means the server could not be asked, which gets another message
            // than a plain "not there". Both end the run.
            there = app::databaseExists(run::CompanyDatabasePath);
        } catch (const rt::Error &e) {
            MsgBox(app::serverFailureMessage(e.description()), vbCritical);
            run::EndRun();
            return;
        }
        if (!there) {
            MsgBox(QStringLiteral("The company database of this year is missing:\n") +
                       app::databaseDisplayName(run::CompanyDatabasePath) + QStringLiteral("\n\nThe program ends now."),
                   vbCritical);
            run::EndRun();
            return;
        }
        // A file that is empty, damaged or cannot be written is said once, before anything opens it.
        const QString problem = app::companyFileProblem(run::CompanyDatabasePath, app::userDatabasePath());
        if (!problem.isEmpty()) {
            MsgBox(problem, vbCritical);
            run::EndRun();
            return;
        }
        // The run cannot go on without the year's connection; a failure leaves this window open.
        OpenCompanyConnection(run::CompanyDatabasePath);
        // The year's own copy of the user's password, if still in clear, is hashed as the login does.
        try {
            RehashPlainPasswords(run::CompanyConnection(), QStringLiteral("main.UserMaster"), run::LoginUserId);
        } catch (const rt::Error &e) {
            // tried again at the next choice of this year
            rt::logSwallowed("frmYearSelection: hashing the year's password", e);
        }

        // From here the choice is made; the disabled button takes no second click while the
        // windows change.
        cmdOK->setEnabled(false);
        Unload();
        frmmain1 &main = Default<frmmain1>();
        main.Show();
        main.setCaption(MakeMainCaption(
            GetTextValue(QStringLiteral("SELECT Name FROM ClientMaster WHERE clientcode = ?"), QStringLiteral("Name"),
                         {run::CompanyCode}),
            run::YearCaption));
        run::InvoiceYearFilter = MakeInvoiceYearFilter(run::YearStartDate, run::YearEndDate, run::CompanyCode);
        run::OrderYearFilter = MakeOrderYearFilter(run::YearStartDate, run::YearEndDate);
        ShowMessageWindow();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmYearSelection::cmdCancel_Click()
{
    Unload();
    run::EndRun();
}

void frmYearSelection::cmdback_Click()
{
    // The client list opens inside the main window if there is one. Before the first year is
    // chosen there is none, so the list must stop being a child window before it is shown.
    Unload();
    FrmClientSelect &list = Default<FrmClientSelect>();
    if (MainWindowShown()) {
        ShowInMainWindow(list);
    } else {
        list.setMdiChild(false);
        list.Show();
    }
}

void frmYearSelection::Label2_Click() { CreateNewFinancialYear(); }

void frmYearSelection::Form_KeyPress(int &KeyAscii)
{
    // Enter and Escape are left to the default and cancel buttons, OK and Cancel. Any other key
    // that arrives here closes the window.
    if (KeyAscii == vbKeyReturn || KeyAscii == vbKeyEscape)
        return;
    KeyAscii = 0;
    // Read before unloading, because it decides the end: without a main window nothing is left to
    // return to and the run ends, otherwise the user is back in the main window.
    const bool firstPass = !MainWindowShown();
    Unload();
    if (firstPass)
        run::EndRun();
}
