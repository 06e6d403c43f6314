/*
 * Drives the login window through its own controls and reads the result from the recorded dialogs,
 * the run:: state and the UserMaster table. SetUp creates the databases and two users before
 * StartUp opens the window, since its list is expected to hold both. The helper press fills in
 * name and password and clicks OK. A successful sign-in unloads the window and shows the client
 * list, so a test that signs in twice unloads that list and fetches the login form again first.
 */
#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "state/passwords.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "platform/forms/form.h"
#include "tests/app/shellfixture.h"

#include <QTest>

using namespace shelltest;

namespace {

class LoginTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        makeDatabases();
        // One password is stored as a hash and the other as plain text, so both kinds of row are
        // covered. The ids and roles differ as well (1 with 3, 2 with 1), so values taken from the
        // wrong row show up in the checks.
        addUser(1, QStringLiteral("ADMIN"), HashPassword(QStringLiteral("Open Sesame")), 3);
        addUser(2, QStringLiteral("Clerk"), QStringLiteral("LEDGER"), 1);   // a plain value stored before
        // The users have to be in the table before this call. DefaultIfCreated then looks the
        // window up without making one, so the assertion also proves that StartUp opened it.
        StartUp();
        login = forms::DefaultIfCreated<frmLogin>();
        ASSERT_NE(login, nullptr);
    }
    void press(const QString &name, const QString &password)
    {
        login->cmbUserName->setText(name);
        login->txtPassword->setText(password);
        login->cmdOK->raiseClick();
    }
    // Asks through DefaultIfCreated so that the question does not itself create the list. A form
    // that was not created, is unloaded or is hidden counts as not shown.
    bool clientListShown() const
    {
        const FrmClientSelect *list = forms::DefaultIfCreated<FrmClientSelect>();
        return list && list->isLoaded() && list->isVisible();
    }
    // Must be assigned again after a sign-in, because that unloads the form it points to.
    frmLogin *login = nullptr;
};

TEST_F(LoginTest, ListsTheUsersAndStartsWithNoAttempt)
{
    EXPECT_TRUE(login->isVisible());
    EXPECT_EQ(login->Caption(), QStringLiteral("Login"));
    EXPECT_EQ(login->cmbUserName->ListCount(), 2);
    EXPECT_EQ(login->attempts(), 0);
    EXPECT_EQ(login->txtPassword->PasswordChar(), QStringLiteral("*"));
    EXPECT_EQ(login->txtPassword->MaxLength(), PasswordMaxLength);
}

TEST_F(LoginTest, FourWrongPressesEachWarnAndTheFifthEndsTheRunWithoutALookup)
{
    // The loop counter is also the number of messages expected so far: after press 3 there must be
    // three. A press that warns twice or not at all stops the test at once.
    for (int i = 1; i <= 4; ++i) {
        press(QStringLiteral("ADMIN"), QStringLiteral("wrong"));
        ASSERT_EQ(dialogs->messages().size(), size_t(i));
        EXPECT_EQ(dialogs->messages().back().prompt, QStringLiteral("Invalid User Name Or Password, try again!"));
        EXPECT_EQ(dialogs->messages().back().title, QStringLiteral("Login"));
        EXPECT_EQ(dialogs->messages().back().icon(), 0);
        EXPECT_TRUE(login->isLoaded() && login->isVisible()) << "the window stays after attempt " << i;
        EXPECT_EQ(login->txtPassword->Text(), QStringLiteral("wrong")) << "the text stays";
        EXPECT_EQ(endRuns, 0);
    }
    // With the user database closed, any lookup would report an error: none may be shown.
    run::LoginConnection().close();
    // The password is the right one here, so only the count of earlier presses can explain that
    // the run ends without a sign-in.
    press(QStringLiteral("ADMIN"), QStringLiteral("Open Sesame"));
    EXPECT_EQ(dialogs->messages().size(), 4u) << "no message at the fifth press";
    EXPECT_EQ(endRuns, 1);
    EXPECT_FALSE(login->isLoaded());
    EXPECT_FALSE(clientListShown());
}

TEST_F(LoginTest, NameAndPasswordMatchWithoutRegardToCaseAndBlanks)
{
    struct Case {
        const char *name, *typedName, *typedPassword, *storedName;
        int uid, role;
    } cases[] = {
        {"hash, small letters and blanks", "  admin ", " open sesame  ", "ADMIN", 1, 3},
        {"plain value, small letters", "clerk", "ledger", "Clerk", 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the name checked below can only come from this press and not from the
        // case before.
        run::CurrentUserName.clear();
        press(QString::fromLatin1(c.typedName), QString::fromLatin1(c.typedPassword));
        EXPECT_TRUE(dialogs->messages().empty());
        EXPECT_EQ(run::CurrentUserName, QString::fromLatin1(c.storedName)) << "the name as stored";
        EXPECT_EQ(run::CurrentUserId, c.uid);
        EXPECT_EQ(run::LoginUserId, c.uid);
        EXPECT_EQ(run::CurrentRoleId, c.role);
        EXPECT_FALSE(login->isLoaded());
        EXPECT_TRUE(clientListShown());
        // Back to a fresh login window for the next case.
        forms::Default<FrmClientSelect>().Unload();
        login = &forms::Default<frmLogin>();
        login->Show();
    }
}

// A password stored in clear before hashing came in is stored hashed by its user's next login:
// the same text signs in afterwards, and no one else's row or a failed try changes anything.
TEST_F(LoginTest, APasswordLeftInClearIsHashedAtTheNextLogin)
{
    addUser(3, QStringLiteral("STORES"), QStringLiteral("BOLTS"), 1);
    // Reads the column straight from the table, so the checks see what was written and not what
    // the login code reports.
    const auto stored = [&](int uid) {
        return run::LoginConnection().scalar(QStringLiteral("SELECT Password FROM UserMaster WHERE UID = ?"), {uid})
            .toString();
    };
    const QString admin = stored(1);
    press(QStringLiteral("clerk"), QStringLiteral("wrong"));
    EXPECT_EQ(stored(2), QStringLiteral("LEDGER")) << "a failed try writes nothing";

    press(QStringLiteral("clerk"), QStringLiteral("ledger"));
    ASSERT_EQ(run::CurrentUserId, 2);
    const QString hashed = stored(2);
    EXPECT_TRUE(IsPasswordHash(hashed)) << hashed.toStdString();
    EXPECT_FALSE(hashed.contains(QStringLiteral("LEDGER")));
    // "Ledger" differs in case from both the stored LEDGER and the typed ledger, so this holds
    // only if hashing and matching both ignore case.
    EXPECT_TRUE(PasswordMatches(QStringLiteral("Ledger"), hashed));
    EXPECT_EQ(stored(3), QStringLiteral("BOLTS")) << "another user's row stays until that user signs in";
    EXPECT_EQ(stored(1), admin) << "a hash is not written again";
    // The rewrite of the password must not leave a transaction open, as the same connection serves
    // the queries and the login that follow.
    EXPECT_FALSE(run::LoginConnection().inTransaction());

    // The same text, in any letter case, signs the user in again.
    forms::Default<FrmClientSelect>().Unload();
    login = &forms::Default<frmLogin>();
    login->Show();
    press(QStringLiteral("CLERK"), QStringLiteral("LEDGER"));
    EXPECT_EQ(dialogs->messages().size(), 1u) << "only the failed try's message";
    EXPECT_TRUE(clientListShown());
    EXPECT_EQ(stored(2), hashed);
}

TEST_F(LoginTest, ASuccessAtTheFourthAttemptSignsIn)
{
    for (int i = 0; i < 3; ++i)
        press(QStringLiteral("ADMIN"), QStringLiteral("nope"));
    // Three failures are still below the four after which the next press ends the run, so the
    // fourth press is looked up normally.
    EXPECT_EQ(login->attempts(), 3);
    press(QStringLiteral("ADMIN"), QStringLiteral("OPEN SESAME"));
    EXPECT_EQ(dialogs->messages().size(), 3u);
    EXPECT_EQ(endRuns, 0);
    EXPECT_EQ(run::CurrentUserId, 1);
    EXPECT_TRUE(clientListShown());
}

TEST_F(LoginTest, AWrongNameIsRefusedButKeptAsTheNameTried)
{
    press(QStringLiteral("nobody"), QStringLiteral("LEDGER"));
    EXPECT_EQ(dialogs->messages().size(), 1u);
    // The typed name is kept in capitals while the id stays 0, so a filled CurrentUserName is no
    // sign that anyone has signed in.
    EXPECT_EQ(run::CurrentUserName, QStringLiteral("NOBODY"));
    EXPECT_EQ(run::CurrentUserId, 0);
}

TEST_F(LoginTest, EnterInThePasswordBoxIsOkAndEscIsCancel)
{
    login->cmbUserName->setText(QStringLiteral("clerk"));
    login->txtPassword->SetFocus();
    // Keys are sent to the inner Qt widget so that Return and Escape pass through the real key
    // handling, which setText and raiseClick would bypass.
    QTest::keyClicks(login->txtPassword->inner(), QStringLiteral("ledger"));
    QTest::keyClick(login->txtPassword->inner(), Qt::Key_Return);
    EXPECT_EQ(run::CurrentUserId, 2);
    EXPECT_TRUE(clientListShown());

    forms::Default<FrmClientSelect>().Unload();
    login = &forms::Default<frmLogin>();
    login->Show();
    QTest::keyClick(login->txtPassword->inner(), Qt::Key_Escape);
    EXPECT_EQ(endRuns, 1);
    EXPECT_FALSE(login->isVisible());
}

} // namespace
