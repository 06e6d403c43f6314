/*
 * Prints the TDS report of the company's bills between two dates on the main report control. The
 * form has no party to settle, so preview goes straight from the question to the conditions.
 * addControls puts this form's own label, box and button on the base's form.
 */
#include "accounts/rpttds.h"

#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "state/runstate.h"

rpttds::rpttds() : AccountRegister(QStringLiteral("rpttds"), {.party = false, .prepare = true}) {}

// The label sits 40 below the box's top to line up with its text; both follow `top`, while the
// button has a fixed place.
void rpttds::addControls(double top)
{
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("Tax Name"));
    Label3->Move(240, top + 40, 1600, 285);
    make(txtdata, QStringLiteral("txtdata"));
    txtdata->Move(1960, top, 5200, 360);
    make(cmdCancel, QStringLiteral("cmdCancel"));
    cmdCancel->setCaption(QStringLiteral("&CANCEL"));
    cmdCancel->Move(5240, 4200, 1500, 480);
}

void rpttds::preview()
{
    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
        return;
    ClearReportFormulas();
    const QStringList conditions{QStringLiteral("{InvHead.chlndt}>=") + formulaDate(dtpfrom->date()),
                                 QStringLiteral("{InvHead.chlndt}<=") + formulaDate(dtpto->date()),
                                 QStringLiteral("{InvHead.clientcode}=") + QString::number(run::CompanyCode)};
    reports::ReportControl &report = *run::MainReportControl;
    report.setDiscardSavedData(true);
    report.setSelectionFormula(joinConditions(conditions));
    // The period travels as a report formula named x whose value is quoted text, so the template
    // can show it; the selection formula above does the filtering.
    report.setFormulas(0, QStringLiteral("x='From ") + titleDate(dtpfrom->date()) + QStringLiteral(" To ") +
                              titleDate(dtpto->date()) + QStringLiteral("'"));
    report.setReportFileName(templateFile("rpttds.rpt"));
    report.setWindowTitle(QStringLiteral("Purchase Order"));
    report.setAction(1);
    forms::setMousePointer(forms::vbDefault);
}
