#include "accounts/rptcashbook.h"

#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

Rptcashbook::Rptcashbook()
    : AccountRegister(QStringLiteral("Rptcashbook"), {.caption = QStringLiteral("CASH BOOK"),
                                                      .heading = QStringLiteral("CASH BOOK"),
                                                      .fromCaption = QStringLiteral("From Cheque Date")})
{
}

void Rptcashbook::preview()
{
    if (!resolveParty())
        return;
    QStringList conditions{QStringLiteral("{PayRecHeader.chqdate}>=") + formulaDate(dtpfrom->date()),
                           QStringLiteral("{PayRecHeader.chqdate}<=") + formulaDate(dtpto->date()),
                           QStringLiteral("{payrecheader.paytype}='CHASH'")};
    if (partyChosen())
        conditions << QStringLiteral("{payrecheader.custcode}=") + rt::Trim(txtCustCode->Text());
    conditions << QStringLiteral("{payrecheader.clientcode}=") + QString::number(run::CompanyCode);

    reports::ReportControl &report = *run::MainReportControl;
    report.setDiscardSavedData(true);
    report.setReportTitle(QStringLiteral("Bank Statment From Date ") + titleDate(dtpfrom->date()) + QStringLiteral(" To ") +
                          titleDate(dtpto->date()));
    report.setSelectionFormula(joinConditions(conditions));
    report.setReportFileName(templateFile("Rptcashbook.rpt"));
    report.setWindowTitle(QStringLiteral("Bank Statment"));
    report.setAction(1);
}
