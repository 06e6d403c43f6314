/*
 * Prints the JV register on a report control the form owns, so its settings stay apart from those
 * the other registers put on the shared main control. preview settles the party, builds the
 * selection formula and fills in the control before starting it.
 */
#include "accounts/rptjvreg.h"

#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

Rptjvreg::Rptjvreg()
    : AccountRegister(QStringLiteral("Rptjvreg"), {.heading = QStringLiteral("JV Register"), .prepare = true})
{
}

void Rptjvreg::preview()
{
    if (!resolveParty())
        return;
    QStringList conditions;
    // With no party chosen both of these stay out and the company's code stands alone in the
    // formula.
    if (partyChosen())
        conditions << QStringLiteral("{payrecheader.paytype}='CHASH'")
                   << QStringLiteral("{payrecheader.custcode}=") + rt::Trim(txtCustCode->Text());
    conditions << QStringLiteral("{PayRecHeader.clientcode}=") + QString::number(run::CompanyCode);

    CrystalReport1.setDiscardSavedData(true);
    CrystalReport1.setReportTitle(QStringLiteral("JV Statment From Date ") + titleDate(dtpfrom->date()) +
                                  QStringLiteral(" To ") + titleDate(dtpto->date()));
    CrystalReport1.setSelectionFormula(joinConditions(conditions));
    CrystalReport1.setReportFileName(templateFile("rptjvreg.rpt"));
    CrystalReport1.setWindowTitle(QStringLiteral(" Statment"));
    CrystalReport1.setAction(1);
}
