/*
 * Drives the two monthly return screens from one base class. A button rewrites txtmonth from the
 * picker, checks the month and, except for the RPTER1 preview, the financial year, then calls
 * buildAndPrint. That runs filltables, which stores the month in m_month and the run's number in
 * EntryNo, and then sets up and starts the main report. Derived classes supply only the captions,
 * the return kind and the second button's action.
 */
#include "excise/frmer1.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

const QString WrongYear = QStringLiteral("Please Enter Year In Selected Financial Year");

} // namespace

ReturnScreen::ReturnScreen(const QString &name, excise::ReturnKind kind) : forms::Form(name), m_kind(kind) {}

void ReturnScreen::makeControls(const QString &caption, const QString &heading, const QString &secondButton)
{
    setCaption(caption);
    setDesignSize(6600, 3900);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(heading);
    Label3->setAlignment(forms::vbCenter);
    Label3->Move(120, 120, 6360, 390);
    auto *frame = make<forms::Frame>(QStringLiteral("Frame1"));
    frame->Move(120, 600, 6360, 1900);
    auto label = [&](const char *name, const char *text, double top) {
        auto *l = make<forms::Label>(QString::fromLatin1(name), frame);
        l->setCaption(QString::fromLatin1(text));
        l->Move(360, top + 30, 1600, 285);
    };
    // The doubled ampersand shows as a single one; alone it would mark an access key.
    label("Label1", "Month && Year", 300);
    make(dtMonthYear, QStringLiteral("dtMonthYear"), frame);
    dtMonthYear->setFormat(forms::dtpCustom);
    dtMonthYear->setCustomFormat(QStringLiteral("MM/yyyy"));
    dtMonthYear->Move(2100, 300, 1700, 315);
    make(txtmonth, QStringLiteral("txtmonth"), frame);
    txtmonth->Move(4100, 300, 1200, 315);
    label("Label2", "Submit Date", 900);
    make(dtDate, QStringLiteral("dtDate"), frame);
    dtDate->setFormat(forms::dtpShortDate);
    dtDate->Move(2100, 900, 1700, 315);

    const char *captions[] = {"&OK", "&EXIT"};
    for (int i = 0; i < 2; ++i) {
        forms::CommandButton *b = make(Command1, i, QStringLiteral("Command1"));
        b->setCaption(QString::fromLatin1(captions[i]));
        b->Move(600 + i * 1500, 2800, 1300, 420);
        // The index is captured by value, because the loop variable is gone by the time a button
        // is clicked.
        b->Click = [this, i] { Command1_Click(i); };
    }
    make(Command2, QStringLiteral("Command2"));
    Command2->setCaption(secondButton);
    Command2->Move(3600, 2800, 1700, 420);
    Command2->Click = [this] { Command2_Click(); };
}

void ReturnScreen::Form_Load()
{
    dtDate->setValue(rt::Variant(rt::Today()));
    dtMonthYear->setValue(rt::Variant(rt::Today()));
}

// The picker decides the month: text typed into txtmonth is replaced at the next button press,
// before it is checked.
void ReturnScreen::monthText() { txtmonth->setText(excise::returnMonthText(dtMonthYear->date())); }

int ReturnScreen::getnoofdays(int &month) const { return excise::daysOfMonth(month, txtmonth->Text()); }

std::optional<excise::ReturnMonth> ReturnScreen::checkedMonth()
{
    std::optional<excise::ReturnMonth> m = excise::returnMonth(txtmonth->Text(), dtMonthYear->date());
    if (!m) {
        MsgBox(QStringLiteral("Please Enter Valid Month"), forms::vbInformation);
        txtmonth->SetFocus();
    }
    return m;
}

bool ReturnScreen::inFinancialYear(const excise::ReturnMonth &m)
{
    // Both ends are tested, so a month only partly inside the year is refused too. In a year from
    // 01/04/2008 to 31/03/2009, a first day of 01/03/2008 fails here and a last day of 30/04/2009
    // fails the test below.
    if (m.first < run::YearStartDate) {
        MsgBox(WrongYear, forms::vbInformation);
        return false;
    }
    if (m.last > run::YearEndDate) {
        MsgBox(WrongYear, forms::vbInformation);
        dtMonthYear->SetFocus();
        return false;
    }
    return true;
}

void ReturnScreen::filltables()
{
    monthText();
    m_month = excise::returnMonth(txtmonth->Text(), dtMonthYear->date());
    // This method can be called without checkedMonth, so an unreadable month raises here and the
    // empty optional is never dereferenced. In buildAndPrint the error ends in the message.
    if (!m_month)
        rt::raise(rt::err::InvalidProcedureCall);
    EntryNo = excise::buildReturn(run::CompanyConnection(), m_kind, *m_month, run::CompanyCode);
}

QString ReturnScreen::periodSelection() const
{
    // The selection is made from txtmonth before the build runs. It still fits afterwards, because
    // filltables rewrites the text from the same picker.
    return QStringLiteral("{tmperhead.period}='") + txtmonth->Text() + QStringLiteral("'");
}

QString ReturnScreen::companySelection() const
{
    return periodSelection() + QStringLiteral("and {tmperhead.clientcode}= ") + QString::number(run::CompanyCode);
}

void ReturnScreen::buildAndPrint(const QString &reportFile, const QString &selection)
{
    try {
        reports::ReportControl *report = &MainReport();
        // The build comes first for two reasons: invoiceRange below dereferences m_month, which is
        // set here, and an error leaves for the catch before the report is touched.
        filltables();
        // Clearing has to come before formulas 0 and 1 are set, or it would wipe them.
        ClearReportFormulas();
        const excise::InvoiceRange range = excise::invoiceRange(run::CompanyConnection(), *m_month);
        report->setDiscardSavedData(true);
        report->setWindowTitle(QStringLiteral("ER1"));
        // The quotes belong to the formula text: a submit date of 10 May 2008 gives
        // dt='10/05/2008'.
        report->setFormulas(0, QStringLiteral("dt='") + rt::Format(rt::Variant(dtDate->date()), QStringLiteral("dd/mm/yyyy")) +
                                   QStringLiteral("'"));
        report->setFormulas(1, QStringLiteral("x='During the month invoices bearing S. No. ") + range.smallest +
                                   QStringLiteral(" to S. No. ") + range.largest + QStringLiteral("'"));
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + reportFile);
        report->setSelectionFormula(selection);
        report->setDiscardSavedData(true);
        // This starts the report, so every setting has to be made above it.
        report->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void ReturnScreen::Command1_Click(int index)
{
    monthText();
    // EXIT leaves before the checks, so an invalid month can't keep the screen open, and nothing
    // touches the form after Unload.
    if (index == 1) {
        Unload();
        return;
    }
    const std::optional<excise::ReturnMonth> m = checkedMonth();
    if (!m || !inFinancialYear(*m))
        return;
    // Both screens share this handler; the kind given to the constructor decides the report file.
    buildAndPrint(m_kind == excise::ReturnKind::ER1 ? QStringLiteral("rptER1.rpt") : QStringLiteral("newRepoEr11.rpt"),
                  periodSelection());
}

// ---- RPTER1 ------------------------------------------------------------------------------------

RPTER1::RPTER1() : ReturnScreen(QStringLiteral("RPTER1"), excise::ReturnKind::ER1) {}

void RPTER1::CreateControls()
{
    makeControls(QStringLiteral("ER 1"), QStringLiteral("ER1 REGISTER"), QStringLiteral(" ER1 Preview"));
    make(CheckBox1, QStringLiteral("CheckBox1"));
    CheckBox1->setCaption(QStringLiteral("COL 9-PLA - PURCHASE RETURN "));
    CheckBox1->Move(480, 3400, 4000, 315);
}

// The preview takes any month, without the financial-year check.
void RPTER1::Command2_Click()
{
    monthText();
    // The month is used here only as a yes or no; filltables reads it again for the build.
    if (!checkedMonth())
        return;
    buildAndPrint(QStringLiteral("rptER1.rpt"), companySelection());
}

// ---- frmer6 ------------------------------------------------------------------------------------

frmer6::frmer6() : ReturnScreen(QStringLiteral("frmer6"), excise::ReturnKind::ER6) {}

void frmer6::CreateControls()
{
    makeControls(QStringLiteral("Form1"), QStringLiteral("ER6 REGISTER"), QStringLiteral(" ER1"));
    // Set after makeControls, which sizes the form at 3900 high, so this lower height is the one
    // that stays.
    setDesignSize(6600, 3400);
}

// Unlike the RPTER1 preview, this button applies the financial-year check, and its selection also
// names the company.
void frmer6::Command2_Click()
{
    monthText();
    const std::optional<excise::ReturnMonth> m = checkedMonth();
    if (!m || !inFinancialYear(*m))
        return;
    buildAndPrint(QStringLiteral("rptER6.rpt"), companySelection());
}
