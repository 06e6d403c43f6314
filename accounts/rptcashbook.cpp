/*
 * Offers the cash book over the shared account register form: preview limits the vouchers to a
 * range of cheque dates and the cash pay type, then leaves the printing to previewVoucherBook.
 */
#include "accounts/rptcashbook.h"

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
    // Both end days are included, since the comparisons are >= and <=.
    QStringList conditions{QStringLiteral("{PayRecHeader.chqdate}>=") + formulaDate(dtpfrom->date()),
                           QStringLiteral("{PayRecHeader.chqdate}<=") + formulaDate(dtpto->date()),
                           QStringLiteral("{payrecheader.paytype}='CHASH'")};
    previewVoucherBook(conditions, "Rptcashbook.rpt");
}
