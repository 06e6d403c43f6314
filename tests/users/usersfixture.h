#pragma once
// A fresh program folder with the year's company connection (the user database attached as
// "usr") and the login connection open, the pictures of an installation, run-wide state reset,
// every message box answered and recorded, and helpers to sign in, pick in the lookup window and
// read both copies of a table.

#include "app/frmlogin.h"
#include "state/passwords.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "app/users/frmaccess.h"
#include "common/frmfind.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/screentest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

class UsersTest : public testsupport::ScreenTest {
protected:
    UsersTest() : ScreenTest({.utilityRow = true, .pictures = testsupport::Pictures::All, .programFolder = true}) {}
    void SetUp() override
    {
        resetAdministratorSession();
        ScreenTest::SetUp();
        run::LoginConnection().open(folder->userDatabase());
        run::resetEndRun();
        run::setEndRunHandler([] {});
        run::CompanyCode = 3;
    }
    void TearDown() override
    {
        closeScreens();
        resetAdministratorSession();
        run::setEndRunHandler({});
        run::resetEndRun();
        ScreenTest::TearDown();
    }

    QString text(const QString &sql, const data::Params &params = {})
    {
        const auto r = rows(sql, params);
        QStringList out;
        for (const QStringList &row : r)
            out << row.join(QLatin1Char('|'));
        return r.empty() ? QStringLiteral("<no row>") : out.join(QLatin1Char(';'));
    }
    // A user in both copies, with the stored password as given (a hash, or a plain old value).
    void addUser(int uid, const QString &name, const QString &stored, int role)
    {
        for (const char *copy : {"main", "usr"})
            db().execute(QStringLiteral("insert into %1.UserMaster (UID, UName, Password, RoleID, clientcode) "
                                        "values (?, ?, ?, ?, 3)")
                             .arg(QLatin1String(copy)),
                         {uid, name, stored, role});
    }
    // The run-wide identity of a person signed in as that user.
    static void signInAs(int uid, const QString &name, int role)
    {
        run::CurrentUserId = run::LoginUserId = uid;
        run::CurrentUserName = name;
        run::CurrentRoleId = role;
    }
    // Signs in through the login window; true when the name and password were taken.
    bool signInThroughLogin(const QString &name, const QString &password)
    {
        frmLogin &login = forms::Default<frmLogin>();
        login.cmbUserName->setText(name);
        login.txtPassword->setText(password);
        const size_t before = dialogs->messages().size();
        login.cmdOK->raiseClick();
        bool refused = false;
        for (size_t i = before; i < dialogs->messages().size(); ++i)
            refused |= dialogs->messages()[i].prompt == QLatin1String("Invalid User Name Or Password, try again!");
        if (login.isLoaded())
            login.Unload();
        return !refused;
    }

};
