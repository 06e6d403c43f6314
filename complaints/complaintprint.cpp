/*
 * Runs one stored report on the main window's report control.
 */
#include "complaints/complaintprint.h"

#include "common/gridhelpers.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "state/runstate.h"

namespace complaints {

void printOnMainReport(const QString &reportFile, const QString &selection, const QString &formula,
                       const QString &title)
{
    reports::ReportControl *report = &MainReport();
    // Has the report read the database afresh instead of showing data saved inside the report
    // file.
    report->setDiscardSavedData(true);
    report->setSelectionFormula(selection);
    report->setFormulas(0, formula);
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + reportFile);
    report->setWindowTitle(title);
    // Starts the run, so it follows all the settings.
    report->setAction(1);
}

} // namespace complaints
