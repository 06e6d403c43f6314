/*
 * Prints the PLA, Cenvat, capital goods and service tax registers and extracts for a period.
 * ExciseExtractScreen lays out two pickers and two buttons, and its run button checks the dates
 * and calls the derived screen's build(), which has an excise builder prepare the rows and then
 * prints them. rptPLAReg is a form of its own that works in two steps: preview() builds the
 * register and starts a timer, and the timer's tick prints it. All of them use the one main report
 * control, so settings from an earlier print must be replaced each time.
 */
#include "excise/extractreports.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "excise/extracts.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

QString shortDate(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// A missing report control is raised as a runtime error instead of being dereferenced. The calls
// here run under a catch for rt::Error, in the run button's handler or in printPending().
reports::ReportControl &mainReport()
{
    if (!run::MainReportControl)
        rt::raise(rt::err::ObjectRequired);
    return *run::MainReportControl;
}

QString reportPath(const QString &file) { return run::BasePath + QStringLiteral("\\Reports\\") + file; }

// A label and a picker of the period, on one row of `frame`.
void placePicker(forms::Label *label, const QString &caption, forms::DTPicker *picker, double left)
{
    label->setCaption(caption);
    label->Move(left, 330, 1000, 285);
    picker->Move(left + 1050, 300, 1600, 315);
    picker->setFormat(forms::dtpShortDate);
}

} // namespace

// ---- The period screens -------------------------------------------------------------------------

void ExciseExtractScreen::makePeriod(forms::Frame *&frame, const QString &frameName, const QString &fromLabel,
                                     const QString &toLabel)
{
    setDesignSize(6480, 2300);
    // The frame comes in as a reference to the screen's own pointer, because the screens keep it
    // under different members, Frame1 or Frame3. It must be made before the pickers and labels,
    // which take it as their parent.
    make(frame, frameName);
    frame->Move(120, 120, 6240, 900);
    make(dtfrom, QStringLiteral("dtfrom"), frame);
    placePicker(make<forms::Label>(QStringLiteral("Label1"), frame), fromLabel, dtfrom, 200);
    make(dtto, QStringLiteral("dtto"), frame);
    placePicker(make<forms::Label>(QStringLiteral("Label2"), frame), toLabel, dtto, 3200);
}

// Both buttons come in as references to the screen's own pointers and are filled here. The second
// gets a handler that unloads the screen only when `closes` is true; otherwise its click is left
// unset.
void ExciseExtractScreen::makeButtons(forms::CommandButton *&run, const QString &runName, const QString &runCaption,
                                      forms::CommandButton *&other, const QString &otherName, const QString &otherCaption,
                                      bool closes)
{
    make(run, runName);
    run->setCaption(runCaption);
    run->Move(1800, 1300, 1300, 450);
    make(other, otherName);
    other->setCaption(otherCaption);
    other->Move(3300, 1300, 1300, 450);
    // The handler captures only `this`, not the reference parameters, which are gone by the time
    // of a click. It reads the pickers afresh each time.
    run->Click = [this] {
        try {
            // Only a From date after the To date is refused; equal dates give a period of one day.
            if (dtfrom->date().serial() > dtto->date().serial()) {
                MsgBox(QStringLiteral(" To Date Not Less Than From Date."), forms::vbInformation);
                dtto->SetFocus();
                return;
            }
            // build() both fills the rows and prints them, so an error thrown while filling skips
            // the print and lands in the catch below.
            build();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    if (closes)
        other->Click = [this] { Unload(); };
}

// An untouched screen covers today alone.
void ExciseExtractScreen::Form_Load()
{
    dtfrom->setValue(rt::Variant(rt::Today()));
    dtto->setValue(rt::Variant(rt::Today()));
}

QString ExciseExtractScreen::periodFormula() const
{
    return QStringLiteral("X='FROM DATE - ") + shortDate(dtfrom->date()) + QStringLiteral(" TO DATE -") + shortDate(dtto->date()) +
           QStringLiteral("'");
}

// An empty `selection` sets no row filter, and it must still be assigned, since the control may
// hold the filter of an earlier print. Only formula slot 0 is filled. setAction(1) comes last
// because it runs the report with what was set before it.
void ExciseExtractScreen::print(const QString &reportFile, const QString &title, const QString &selection, const QString &formula0)
{
    reports::ReportControl &report = mainReport();
    ClearReportFormulas();
    report.setDiscardSavedData(true);
    report.setSelectionFormula(selection);
    ClearReportFormulas();
    report.setFormulas(0, formula0);
    report.setWindowTitle(title);
    report.setReportFileName(reportPath(reportFile));
    report.setAction(1);
}

// For table tmpcom and company code 3 the result is {tmpcom.clientcode}=3, and a `gap` of one
// space gives {tmpcom.clientcode}= 3. The code is read from the run state, the same value the
// builders here are given, so the filter and the build refer to one company.
QString ExciseExtractScreen::companySelection(const QString &table, const QString &gap)
{
    return QStringLiteral("{%1.clientcode}=").arg(table) + gap + QString::number(run::CompanyCode);
}

// ---- PLA register -------------------------------------------------------------------------------

frmTr6Rep::frmTr6Rep() : ExciseExtractScreen(QStringLiteral("frmTr6Rep")) {}

void frmTr6Rep::CreateControls()
{
    setCaption(QStringLiteral("PLA REG."));
    makePeriod(Frame3, QStringLiteral("Frame3"), QStringLiteral("From Date "), QStringLiteral("To Date "));
    makeButtons(cmdprint, QStringLiteral("cmdprint"), QStringLiteral("&Show"), cmdClose, QStringLiteral("cmdClose"),
                QStringLiteral("C&lose"), true);
}

// The company code goes to the builder only; the report gets an empty selection.
void frmTr6Rep::build()
{
    excise::buildPlaDepositsAndDebits(dtfrom->date(), dtto->date(), run::CompanyCode);
    print(QStringLiteral("rptPLA.rpt"), QStringLiteral("PLA Register"), QString(), periodFormula());
}

// ---- PLA monthly extract ------------------------------------------------------------------------

frmPLAmonthlyExtact::frmPLAmonthlyExtact() : ExciseExtractScreen(QStringLiteral("frmPLAmonthlyExtact")) {}

void frmPLAmonthlyExtact::CreateControls()
{
    setCaption(QStringLiteral("PLA Montly extact"));
    makePeriod(Frame1, QStringLiteral("Frame1"), QStringLiteral("From Date"), QStringLiteral("To Date"));
    makeButtons(cmdprint, QStringLiteral("cmdprint"), QStringLiteral("&Preview"), cmdCancel, QStringLiteral("cmdCancel"),
                QStringLiteral("&Cancel"), false);
}

// The selection limits the print to this company's rows of tmpplaregister.
void frmPLAmonthlyExtact::build()
{
    excise::buildPlaMonthlyExtract(dtfrom->date(), dtto->date(), run::CompanyCode);
    // The period reaches the template through the row's two dates.
    print(QStringLiteral("RPTPLAReg.rpt"), QStringLiteral("PLA Register"), companySelection(QStringLiteral("tmpplaregister")),
          QString());
}

// ---- Cenvat monthly extract ---------------------------------------------------------------------

frmCenvatMonthlyExtact::frmCenvatMonthlyExtact() : ExciseExtractScreen(QStringLiteral("frmCenvatMonthlyExtact")) {}

void frmCenvatMonthlyExtact::CreateControls()
{
    setCaption(QStringLiteral("Cenvat Monthly Extract"));
    makePeriod(Frame1, QStringLiteral("Frame1"), QStringLiteral("From Date"), QStringLiteral("To Date"));
    makeButtons(cmdprint, QStringLiteral("cmdprint"), QStringLiteral("&Preview"), cmdCancel, QStringLiteral("cmdCancel"),
                QStringLiteral("&Cancel"), true);
}

// The selection names tmpplaregister, as the PLA monthly extract's does. The build must therefore
// stay directly before the print, so that the table holds this extract's rows when the template
// reads it.
void frmCenvatMonthlyExtact::build()
{
    excise::buildCenvatMonthlyExtract(dtfrom->date(), dtto->date(), run::CompanyCode);
    print(QStringLiteral("RPTCAPPART1.rpt"), QStringLiteral("CENVAT Register"), companySelection(QStringLiteral("tmpplaregister")),
          periodFormula());
}

// ---- Capital goods register ---------------------------------------------------------------------

frmCapitalGoodRegister::frmCapitalGoodRegister() : ExciseExtractScreen(QStringLiteral("frmCapitalGoodRegister")) {}

void frmCapitalGoodRegister::CreateControls()
{
    setCaption(QStringLiteral("Capital Goood Register"));
    makePeriod(Frame1, QStringLiteral("Frame1"), QStringLiteral("From Date"), QStringLiteral("To Date"));
    makeButtons(cmdShow, QStringLiteral("cmdShow"), QStringLiteral("&Preview"), cmdClose, QStringLiteral("cmdClose"),
                QStringLiteral("C&lose"), true);
}

// One build serves two reports, printed one after the other. An error in the first print leaves
// the function, so the second part is then not printed.
void frmCapitalGoodRegister::build()
{
    excise::buildCapitalGoodsRegister(dtfrom->date(), dtto->date(), run::CompanyCode);
    // Taken once, so both parts carry the same period text.
    const QString x = periodFormula();
    print(QStringLiteral("CrptCapitalGoodsReg.rpt"), QStringLiteral("CENVAT Register"), companySelection(QStringLiteral("tmpcom")), x);
    // The second part at once, over every row.
    reports::ReportControl &report = mainReport();
    report.setDiscardSavedData(true);
    // The first part's company filter is still on the control at this point and would narrow the
    // second part too.
    report.setSelectionFormula(QString());
    ClearReportFormulas();
    report.setFormulas(0, x);
    report.setWindowTitle(QStringLiteral("CENVAT Register"));
    report.setReportFileName(reportPath(QStringLiteral("CrptCapitalGoodsP2.rpt")));
    report.setAction(1);
}

// ---- Service tax register -----------------------------------------------------------------------

frmservicetaxreg::frmservicetaxreg() : ExciseExtractScreen(QStringLiteral("frmservicetaxreg")) {}

void frmservicetaxreg::CreateControls()
{
    setCaption(QStringLiteral("Service Tax Register"));
    makePeriod(Frame1, QStringLiteral("Frame1"), QStringLiteral("From Date"), QStringLiteral("To Date"));
    makeButtons(cmdShow, QStringLiteral("cmdShow"), QStringLiteral("&Show"), cmdClose, QStringLiteral("cmdClose"),
                QStringLiteral("C&lose"), true);
}

// Sets the control directly instead of through print(), with the formula placed before the
// selection. The selection is written with a space after the equals sign.
void frmservicetaxreg::build()
{
    excise::buildServiceTaxRegister(dtfrom->date(), dtto->date(), run::CompanyCode);
    reports::ReportControl &report = mainReport();
    ClearReportFormulas();
    report.setDiscardSavedData(true);
    ClearReportFormulas();
    report.setFormulas(0, periodFormula());
    report.setSelectionFormula(companySelection(QStringLiteral("tmpcom"), QStringLiteral(" ")));
    report.setWindowTitle(QStringLiteral("CENVAT Register"));
    report.setReportFileName(reportPath(QStringLiteral("rptservicetaxreg.rpt")));
    report.setAction(1);
}

// ---- PLA register by date -----------------------------------------------------------------------

rptPLAReg::rptPLAReg() : forms::Form(QStringLiteral("rptPLAReg")) {}

void rptPLAReg::CreateControls()
{
    setCaption(QStringLiteral("PLA Register"));
    setDesignSize(6480, 2900);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("PLA REGISTER"));
    Label3->Move(120, 120, 6240, 330);
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 560, 6240, 900);
    make(dtpfrom, QStringLiteral("dtpfrom"), Frame1);
    placePicker(make<forms::Label>(QStringLiteral("Label1"), Frame1), QStringLiteral("From Date"), dtpfrom, 200);
    make(dtpto, QStringLiteral("dtpto"), Frame1);
    placePicker(make<forms::Label>(QStringLiteral("Label2"), Frame1), QStringLiteral("To Date"), dtpto, 3200);
    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(120, 1600, 6240, 780);
    const std::pair<forms::CommandButton **, const char *> buttons[] = {
        {&cmdOk, "&Preview"}, {&cmdCancel, "&Cancel"}, {&cmdExit, "&Exit"}};
    // Matched with `buttons` by index, so the two lists must keep the same order and length.
    const char *const names[] = {"cmdOk", "cmdCancel", "cmdExit"};
    double left = 1000;
    for (int i = 0; i < 3; ++i) {
        make(*buttons[i].first, QString::fromLatin1(names[i]), Frame2);
        (*buttons[i].first)->setCaption(QString::fromLatin1(buttons[i].second));
        (*buttons[i].first)->Move(left, 200, 1300, 420);
        left += 1450;
    }
    make(Timer1, QStringLiteral("Timer1"));
    // The timer stays off until preview() has built a register; running from the start, it would
    // print before there was a period.
    Timer1->setEnabled(false);
    Timer1->setInterval(750);
    Timer1->Elapsed = [this] { printPending(); };
    // No catch is needed around this call, as preview() handles its own runtime errors. One here
    // could not cover the print anyway, which runs from the timer after the click has returned.
    cmdOk->Click = [this] { preview(); };
    cmdExit->Click = [this] { Unload(); };
}

void rptPLAReg::Form_Load()
{
    dtpfrom->setValue(rt::Variant(rt::Today()));
    dtpto->setValue(rt::Variant(rt::Today()));
}

// A print still pending goes with the screen.
void rptPLAReg::Form_Unload(int &Cancel)
{
    (void)Cancel;
    Timer1->setEnabled(false);
}

// Reads the stored period, not the pickers, so m_from and m_to must be set before the call.
void rptPLAReg::filltable() { excise::buildPlaRegisterByDate(m_from, m_to); }

// Only builds the register and starts the timer; printPending() does the printing on the tick. The
// timer is started after the try block, so a refused period or a failed build never gets that far.
void rptPLAReg::preview()
{
    if (dtpfrom->date().serial() > dtpto->date().serial()) {
        MsgBox(QStringLiteral("Please Enter To Date Less Than From Date"), forms::vbInformation);
        dtpfrom->SetFocus();
        return;
    }
    try {
        ClearReportFormulas();
        // The period is copied because the print comes later, when the pickers may already show
        // other dates. The heading then still names the period the rows were built for.
        m_from = dtpfrom->date();
        m_to = dtpto->date();
        filltable();
    } catch (const rt::Error &e) {
        // A register filled half-way is not printed.
        Timer1->setEnabled(false);
        ShowErrorMessage(e);
        return;
    }
    Timer1->setEnabled(true);
}

// Runs on the timer's tick, outside any click handler, so it has to catch and show its own errors.
void rptPLAReg::printPending()
{
    // Switched off before anything else, so one preview gives one print. Were it left on until
    // after the print, an error would keep it ticking and bring the message back at each interval.
    Timer1->setEnabled(false);
    try {
        reports::ReportControl &report = mainReport();
        report.setDiscardSavedData(true);
        // True for every row, so nothing is filtered out, and it replaces any selection an earlier
        // report left on the control.
        report.setSelectionFormula(QStringLiteral("1=1"));
        // The formulas were cleared in preview(), before the build; here only slot 0 is set, with
        // the stored period as quoted text.
        report.setFormulas(0, QStringLiteral("x='From ") + shortDate(m_from) + QStringLiteral(" To ") + shortDate(m_to) +
                                  QStringLiteral("'"));
        report.setReportFileName(reportPath(QStringLiteral("RepoPLAReg.rpt")));
        report.setWindowTitle(QStringLiteral("PLA Register"));
        report.setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
