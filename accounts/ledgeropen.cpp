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

void openLedgerOf(int accountCode, const rt::Date &from, const rt::Date &to)
{
    run::PeriodFromDate = from;
    run::PeriodToDate = to;
    run::WorkItemCode = accountCode;
    // The stock statement's load takes the handed-on period while this is set.
    run::WorkLookupPartyCode = run::WorkItemCode;
    forms::Form *stock = openScreen(QStringLiteral("frminventryitem"));
    if (!stock)
        return;
    ShowInMainWindow(*stock);
    if (auto *option = stock->findChild<forms::OptionButton *>(QStringLiteral("optparydtl")))
        option->setValue(true);
    if (auto *name = stock->findChild<forms::TextBox *>(QStringLiteral("txtdata")))
        name->setText(GetTextValue(QStringLiteral("select * from partymaster where partycode=?"),
                                   QStringLiteral("partyname"), {run::WorkItemCode}));
    QMetaObject::invokeMethod(stock, "ledgerdtl", Qt::DirectConnection);
}

} // namespace accounts
