/*
 * Shows a small form with a date range and two live buttons, and prints the chart for that range.
 * CreateControls has to make the pickers before Form_Load fills them with the current month's
 * limits. cmdOk_Click rebuilds the chart data through filltableall and then runs both reports on
 * one shared report control. A runtime error while loading or printing ends in a message box.
 */
#include "production/rptchartreport.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "production/planning.h"
#include "state/runstate.h"

rptchartreport::rptchartreport() : Form(QStringLiteral("rptchartreport")) {}

void rptchartreport::CreateControls()
{
    setCaption(QStringLiteral("Chart Report"));
    setDesignSize(6600, 3600);
    make(Label1, QStringLiteral("Label1"))->Move(240, 240, 6000, 400);
    Label1->setCaption(QStringLiteral(" Chart Report"));
    Label1->setFontBold(true);
    auto label = [this](const char *text, double top) {
        forms::Label *l = make<forms::Label>(QString());
        l->setCaption(QString::fromLatin1(text));
        l->Move(480, top + 30, 1300, 285);
    };
    label("From Date", 900);
    make(dtpfrom, QStringLiteral("dtpfrom"))->Move(1900, 900, 1800, 315);
    dtpfrom->setFormat(forms::dtpShortDate);
    label("To Date", 1400);
    make(dtpto, QStringLiteral("dtpto"))->Move(1900, 1400, 1800, 315);
    dtpto->setFormat(forms::dtpShortDate);
    const char *captions[] = {"&Preview", "&Refresh", "&Cancel", "&Exit"};
    forms::CommandButton **buttons[] = {&cmdOk, &Command2, &cmdCancel, &cmdExit};
    const char *names[] = {"cmdOk", "Command2", "cmdCancel", "cmdExit"};
    for (int i = 0; i < 4; ++i) {
        // The three arrays run in parallel, so a button keeps one index in all of them. The left
        // edges come out at 480, 1930, 3380 and 4830, which leaves 100 between buttons.
        make(*buttons[i], QString::fromLatin1(names[i]))->Move(480 + i * 1450, 2300, 1350, 450);
        (*buttons[i])->setCaption(QString::fromLatin1(captions[i]));
    }
    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdExit->Click = [this] { Unload(); };
}

void rptchartreport::Form_Load()
{
    try {
        PrepareForm(*this);
        dtpfrom->setValue(run::MonthStartDate);
        dtpto->setValue(run::MonthEndDate);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptchartreport::Form_Resize() { ResizeFormControls(*this); }

void rptchartreport::filltableall()
{
    production::buildChart(run::CompanyConnection(), run::CompanyCode, dtpfrom->date(), dtpto->date());
}

void rptchartreport::cmdOk_Click()
{
    try {
        // The data is rebuilt before the question is asked, so answering No still leaves the chart
        // table holding the chosen period.
        filltableall();
        if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
            return;
        ClearReportFormulas();
        reports::ReportControl *report = &MainReport();
        for (const char *file : {"RPTCHART.rpt", "RPTCHARTDTL.rpt"}) {
            // Both reports go through the same control, so every property is set again before
            // setAction runs it. Data saved inside a report file is discarded so that the rows
            // just built are printed.
            report->setDiscardSavedData(true);
            report->setSelectionFormula(QString());
            report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + QString::fromLatin1(file));
            report->setWindowTitle(QStringLiteral("CHART"));
            report->setAction(1);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
