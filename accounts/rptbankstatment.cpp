/*
 * Offers the bank book over the shared account register form: the constructor hands the base its
 * captions and options, and preview turns the cheque dates and the bank into conditions for the
 * base's voucher book.
 */
#include "accounts/rptbankstatment.h"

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
    // A blank bank name adds no condition, so the cheque dates are then the only limits set here.
    if (!rt::Trim(txtbankname->Text()).isEmpty())
        conditions << QStringLiteral("{bankmst.uniqno}=") + rt::CStr(rt::Val(txtbankcode->Text()));
    previewVoucherBook(conditions, "RptBankStatement.rpt");
}
