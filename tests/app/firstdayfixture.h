#pragma once
// A company made from an empty program folder as the first start makes it, the administrator
// signed in to its year, and ledgers made in the party master screen: the guide's first day and
// the walk through a firm's month start from it.

#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmyearselection.h"
#include "app/startup.h"
#include "masters/frmpartymaster.h"
#include "platform/forms/form.h"
#include "state/runstate.h"
#include "tests/app/shellfixture.h"

#include <QTest>

namespace shelltest {

class FirstDayDesk : public ShellTest {
protected:
    FirstDayDesk() : ShellTest(testsupport::Pictures::All) {}
    // The first start and the sign-in, as the guide begins.
    void firstStartAndSignIn()
    {
        answerFirstStart(QStringLiteral("Sharma Forgings"), QStringLiteral("Kestrel-42"));
        StartUp();
        ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
        frmLogin *login = forms::DefaultIfCreated<frmLogin>();
        ASSERT_NE(login, nullptr);
        login->cmbUserName->setText(QStringLiteral("admin"));
        login->txtPassword->setText(QStringLiteral("Kestrel-42"));
        login->cmdOK->raiseClick();
        ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
        if (FrmClientSelect *list = forms::DefaultIfCreated<FrmClientSelect>(); list && list->isVisible()) {
            list->LstVwClient->setSelectedItem(1);
            list->CmdOk->raiseClick();
        }
        forms::Default<frmYearSelection>().cmdOK->raiseClick();
        ASSERT_TRUE(dialogs->messages().empty()) << dialogs->lastPrompt().toStdString();
        ASSERT_TRUE(run::CompanyConnection().isOpen());
    }

    // ADD in the party master, the name typed, the group picked through its lookup by a letter,
    // the type and the tax collection chosen, SAVE: what it said.
    QStringList addLedger(const QString &name, const QString &group, const QString &type, const QString &taxName = {},
                          const QString &rate = {}, const QString &supplierType = {})
    {
        frmpartyMaster &f = screen<frmpartyMaster>();
        f.Command1[0]->raiseClick();
        type_(f.txtName, name);
        pickInLookup(group);
        f.txtgroup->SetFocus();
        type_(f.txtgroup, group.left(1));
        reactivate(f);
        f.cmbcusttype->setText(type);
        if (!taxName.isEmpty())
            f.cmbvattype->setText(taxName);
        if (!rate.isEmpty())
            f.TXTTAXRATE->setText(rate);
        if (!supplierType.isEmpty()) {
            // An excise manufacturer: its bills carry the duty the firm takes as Cenvat credit.
            f.cmbType->setText(supplierType);
            f.chkexapp->setValue(forms::vbChecked);
        }
        dialogs->clear();
        f.Command1[0]->raiseClick();
        return prompts();
    }
    void ledger(const QString &name, const QString &group, const QString &type, const QString &taxName = {},
                const QString &rate = {}, const QString &supplierType = {})
    {
        ASSERT_EQ(addLedger(name, group, type, taxName, rate, supplierType), QStringList{QStringLiteral("Record Saved Successfully")})
            << name.toStdString();
    }
    static void type_(forms::Control *c, const QString &text) { QTest::keyClicks(c->inner(), text); }
};

} // namespace shelltest
