/*
 * Prints the J.V. register for a range of entry dates on the main report control. preview first
 * lets the base settle the party, then joins its conditions into one selection formula and sets
 * the control up before starting it.
 */
#include "accounts/rptexpences.h"

#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

Rptexpences::Rptexpences()
    : AccountRegister(QStringLiteral("Rptexpences"),
                      {.caption = QStringLiteral("J.V. Register"), .heading = QStringLiteral("J.V. Register")})
{
}

void Rptexpences::preview()
{
    if (!resolveParty())
        return;
    QStringList conditions{QStringLiteral("{PayRecHeader.EntryDate}>=") + formulaDate(dtpfrom->date()),
                           QStringLiteral("{PayRecHeader.EntryDate}<=") + formulaDate(dtpto->date())};
    // A chosen party narrows the register by two conditions at once, the pay type and the party's
    // code; with none chosen, the period and the company alone decide.
    if (partyChosen())
        conditions << QStringLiteral("{payrecheader.paytype}='CHASH'")
                   << QStringLiteral("{payrecheader.custcode}=") + rt::Trim(txtCustCode->Text());
    conditions << QStringLiteral("{PayRecHeader.clientcode}=") + QString::number(run::CompanyCode);

    reports::ReportControl &report = *run::MainReportControl;
    report.setDiscardSavedData(true);
    report.setReportTitle(QStringLiteral(" Statment From Date ") + titleDate(dtpfrom->date()) + QStringLiteral(" To ") +
                          titleDate(dtpto->date()));
    report.setReportFileName(templateFile("rptexpencesreg.rpt"));
    report.setSelectionFormula(joinConditions(conditions));
    report.setWindowTitle(QStringLiteral("Bank Statment"));
    report.setAction(1);
}
