#pragma once
// A fresh program folder with the year's company connection (the user database attached as
// "usr") and the login connection open, the pictures of an installation, run-wide state reset,
// every message box answered and recorded, and helpers to sign in, pick in the lookup window and
// read both copies of a table.

#include "app/frmlogin.h"
#include "app/passwords.h"
#include "app/runstate.h"
#include "app/startup.h"
#include "app/users/frmaccess.h"
#include "common/frmfind.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/testing.h"
#include "platform/system/system.h"
#include "schema/schema.h"
#include "tests/forms/guiapp.h"
#include "tests/support/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList &l, std::ostream *os) { *os << '[' << l.join(QStringLiteral("|")).toStdString() << ']'; }

class UsersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        app::resetRunState();
        resetAdministratorSession();
        folder = std::make_unique<testsupport::ProgramFolder>();
        sys::setProgramFolder(folder->programPath());
        app::ProgramPath = folder->programPath();
        app::BasePath = folder->basePath();
        schema::openCompanyConnection(app::CompanyConnection(), folder->companyDatabase(), folder->userDatabase());
        app::LoginConnection().open(folder->userDatabase());
        app::resetEndRun();
        app::setEndRunHandler([] {});
        QDir(folder->basePath()).mkpath(QStringLiteral("pictures"));
        const QDir pictures(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/pictures"));
        for (const QString &file : pictures.entryList(QDir::Files))
            QFile::copy(pictures.filePath(file), folder->path(QStringLiteral("pictures/") + file));
        dialogs = std::make_unique<forms::testing::DialogScript>();
        // The settings row every screen frame and the lookup window read.
        db().execute(QStringLiteral("insert into Utility (E) values ('N')"));
        app::CompanyCode = 3;
    }
    void TearDown() override
    {
        forms::FormRegistry::resetAll();
        dialogs.reset();
        resetAdministratorSession();
        app::setEndRunHandler({});
        app::resetEndRun();
        app::resetRunState();
        folder.reset();
    }

    data::Connection &db() { return app::CompanyConnection(); }
    std::vector<QStringList> rows(const QString &sql, const data::Params &params = {})
    {
        return testsupport::rows(db(), sql, params);
    }
    QString text(const QString &sql, const data::Params &params = {})
    {
        const auto r = rows(sql, params);
        QStringList out;
        for (const QStringList &row : r)
            out << row.join(QLatin1Char('|'));
        return r.empty() ? QStringLiteral("<no row>") : out.join(QLatin1Char(';'));
    }
    QStringList prompts() const
    {
        QStringList out;
        for (const auto &m : dialogs->messages())
            out << m.prompt;
        return out;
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
        app::CurrentUserId = app::LoginUserId = uid;
        app::CurrentUserName = name;
        app::CurrentRoleId = role;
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

    // The next lookup window: narrowed to `typed`, then the first row picked with Enter; closed
    // with Esc when typed is null.
    void pickInLookup(const QString &typed)
    {
        dialogs->onModal([typed](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            if (!find.isLoaded())
                return;
            if (typed.isNull()) {
                QTest::keyClick(find.TxtFind->inner(), Qt::Key_Escape);
                return;
            }
            find.TxtFind->setText(typed);
            QTest::keyClick(find.TxtFind->inner(), Qt::Key_Return);
        });
    }

    template <class T>
    T &screen()
    {
        T &f = forms::Default<T>();
        if (!f.isVisible())
            showActive(&f);
        return f;
    }
    static void type(forms::Control *c, const QString &s) { QTest::keyClicks(c->inner(), s); }

    std::unique_ptr<testsupport::ProgramFolder> folder;
    std::unique_ptr<forms::testing::DialogScript> dialogs;
};
