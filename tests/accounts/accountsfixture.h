#pragma once
// The accounts screens on a fresh company file: a signed-in user of role 2 (company 3, user 1,
// year from 01/04/2008), two users to name, a few ledgers in the groups a new file starts with,
// every screen registered by its class name, message boxes and lookups answered by a script.

#include "accounts/accountscreens.h"
#include "common/frmfind.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QCoreApplication>
#include <QTest>
#include <initializer_list>

class AccountsScreenTest : public testsupport::ScreenTest {
protected:
    AccountsScreenTest()
        : ScreenTest({.utilityRow = true,
                      .pictures = testsupport::Pictures::All,
                      .signedIn = testsupport::SignedInUser{.role = 2}})
    {
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        clearScreenRegistry();
        registerAccountScreens();
        db().execute(QStringLiteral("INSERT INTO UserMaster (UID, UName, RoleID) VALUES (1, 'ADMIN', 3), (2, 'CLERK', 1)"));
        // Groups of a new file: 13 Cash-in-Hand, 12 Bank Accounts, 9 Indirect Expenses, 6 Sales Accounts.
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, city, STOCKREM) VALUES "
                                    "(1, 'Cash', 13, 'Pune', 'N'), (2, 'Rent', 9, 'Pune', 'N'), "
                                    "(3, 'State Bank', 12, 'Pune', 'N'), (4, 'Sales', 6, 'Pune', 'N'), "
                                    "(5, 'O''Neil Traders', 14, 'Nasik', 'N')"));
    }
    void TearDown() override
    {
        closeScreens();
        clearScreenRegistry();
        ScreenTest::TearDown();
    }

    // Which buttons of a toolbar are enabled, as "0 3 4 5".
    template <class Buttons>
    static QString enabled(const Buttons &toolbar, int count = 6)
    {
        QStringList on;
        for (int i = 0; i < count; ++i)
            if (toolbar[i] && toolbar[i]->Enabled())
                on << QString::number(i);
        return on.join(QLatin1Char(' '));
    }
    // The next lookup window: the number of rows it offers, then a choice of the first row whose
    // column `searchCaption` begins with `typed` (Esc when typed is null).
    void pickInLookupBy(const QString &searchCaption, const QString &typed, int *offered = nullptr)
    {
        dialogs->onModal([searchCaption, typed, offered](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            if (!find.isLoaded())
                return;
            if (offered)
                *offered = find.lstHELP->rowSource() ? find.lstHELP->rowSource()->rowCount() : find.lstHELP->ItemCount();
            if (typed.isNull()) {
                QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
                return;
            }
            for (int i = 0; i < find.cmbFind->ListCount(); ++i)
                if (find.cmbFind->List(i) == searchCaption)
                    find.cmbFind->setListIndex(i);
            find.TxtFind->setText(typed);
            QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
        });
    }
    void addLedgerLine(int entry, int chlnno, int srno, int ledger, double dr, double cr, const char *date = "2008-05-01",
                       const char *type = "JV", const char *remark = "old", int user = 2)
    {
        db().execute(QStringLiteral("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR, "
                                    "REMARK, usercode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {entry, chlnno, QString::fromLatin1(date), QString::fromLatin1(type), srno, ledger, dr, cr,
                      QString::fromLatin1(remark), user});
    }
};
