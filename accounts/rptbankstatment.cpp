#include "accounts/rptbankstatment.h"

#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

RptBankStatment::RptBankStatment()
    : AccountRegister(QStringLiteral("RptBankStatment"),
                      {.caption = QStringLiteral("Bank Statment"),
                       .heading = QStringLiteral("BANK STATEMENT (BANK BOOK)"),
                       .bank = true,
                       .fromCaption = QStringLiteral("From Cheque Date")})
{
}

void RptBankStatment::preview()
{
    if (!resolveParty())
        return;
    QStringList conditions{QStringLiteral("{PayRecHeader.chqdate}>=") + formulaDate(dtpfrom->date()),
                           QStringLiteral("{PayRecHeader.chqdate}<=") + formulaDate(dtpto->date())};
    if (!rt::Trim(txtbankname->Text()).isEmpty())
        conditions << QStringLiteral("{bankmst.uniqno}=") + rt::CStr(rt::Val(txtbankcode->Text()));
    if (partyChosen())
        conditions << QStringLiteral("{payrecheader.custcode}=") + rt::Trim(txtCustCode->Text());
    // The company of the voucher: the bank a voucher names may be missing.
    conditions << QStringLiteral("{payrecheader.clientcode}=") + QString::number(run::CompanyCode);

    reports::ReportControl &report = *run::MainReportControl;
    report.setDiscardSavedData(true);
    report.setReportTitle(QStringLiteral("Bank Statment From Date ") + titleDate(dtpfrom->date()) + QStringLiteral(" To ") +
                          titleDate(dtpto->date()));
    report.setSelectionFormula(joinConditions(conditions));
    report.setReportFileName(templateFile("RptBankStatement.rpt"));
    report.setWindowTitle(QStringLiteral("Bank Statment"));
    report.setAction(1);
}
