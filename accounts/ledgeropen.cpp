/*
 * Opens the statement screen and drives it from outside, through run:: globals and child controls
 * found by object name. openLedgerOf sets the globals first, because the screen's load reads them,
 * then fills in the party and asks for the ledger.
 */
#include "accounts/ledgeropen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "state/runstate.h"

#include <QMetaObject>

namespace accounts {

forms::Form *openStatementOn(const char *option)
{
    forms::Form *stock = openScreen(QStringLiteral("frminventryitem"));
    if (!stock)
        return nullptr;
    ShowInMainWindow(*stock);
    // A screen without that option is still returned, with nothing ticked here.
    if (auto *button = stock->findChild<forms::OptionButton *>(QString::fromLatin1(option)))
        button->setValue(true);
    return stock;
}

void openLedgerOf(int accountCode, const rt::Date &from, const rt::Date &to)
{
    run::PeriodFromDate = from;
    run::PeriodToDate = to;
    run::WorkItemCode = accountCode;
    // The stock statement's load takes the handed-on period while this is set.
    run::WorkLookupPartyCode = run::WorkItemCode;
    forms::Form *stock = openStatementOn("optparydtl");
    if (!stock)
        return;
    if (auto *name = stock->findChild<forms::TextBox *>(QStringLiteral("txtdata")))
        name->setText(GetTextValue(QStringLiteral("select * from partymaster where partycode=?"),
                                   QStringLiteral("partyname"), {run::WorkItemCode}));
    // Invoked by name because only the Form base is known here; the direct connection runs it
    // before this function returns.
    QMetaObject::invokeMethod(stock, "ledgerdtl", Qt::DirectConnection);
}

} // namespace accounts
