// The password change: its checks word for word, the new password hashed in both copies at once,
// a plain stored password signing in until it is changed, and another user's password reserved
// to an administrator.

#include "app/users/frmchangepassword.h"
#include "tests/users/usersfixture.h"

namespace {

// One user has a hashed password and the other a clear one, so both stored forms are met. CLERK,
// who has no administrator role, is signed in; a test that needs an administrator must sign in
// again.
class ChangePasswordTest : public UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        addUser(1, QStringLiteral("ADMIN"), HashPassword(QStringLiteral("Boss")), 3);
        addUser(2, QStringLiteral("CLERK"), QStringLiteral("LEDGER"), 1);   // a plain value stored before
        signInAs(2, QStringLiteral("CLERK"), 1);
    }
    frmChangePassword &change() { return screen<frmChangePassword>(); }
    // Sets all four fields, empty ones included, so nothing from an earlier case stays behind in a
    // form that is still open.
    void fill(const QString &user, const QString &old, const QString &fresh, const QString &confirm)
    {
        change().Combo1->setText(user);
        change().txtoldpass->setText(old);
        change().txtPass->setText(fresh);
        change().txtConPass->setText(confirm);
    }
    // Puts the main copy first and the usr copy second, so one comparison shows that both hold the
    // same value, and a split on " / " gives them back one by one.
    QString passwords(int uid)
    {
        return text("select Password from main.UserMaster where UID = ?", {uid}) + " / " +
               text("select Password from usr.UserMaster where UID = ?", {uid});
    }
    QStringList fields()
    {
        return {change().Combo1->Text(), change().txtoldpass->Text(), change().txtPass->Text(),
                change().txtConPass->Text()};
    }
};

TEST_F(ChangePasswordTest, OpensWithTheUsersSortedAndPasswordBoxesOfTheLoginsLength)
{
    frmChangePassword &f = change();
    EXPECT_EQ(f.Caption(), QStringLiteral("Change Password"));
    EXPECT_EQ(f.Label5->Caption(), QStringLiteral("CHANGE USER PASSWORD"));
    ASSERT_EQ(f.Combo1->ListCount(), 2);
    EXPECT_EQ(f.Combo1->List(0), QStringLiteral("ADMIN"));
    EXPECT_EQ(f.Combo1->List(1), QStringLiteral("CLERK"));
    for (forms::TextBox *box : {f.txtoldpass, f.txtPass, f.txtConPass}) {
        EXPECT_EQ(box->PasswordChar(), QStringLiteral("*"));
        EXPECT_EQ(box->MaxLength(), PasswordMaxLength);
    }
}

TEST_F(ChangePasswordTest, EachCheckStopsTheSaveWithItsMessage)
{
    struct Case {
        const char *name, *user, *old, *fresh, *confirm, *message;
    } cases[] = {
        {"no user", "", "ledger", "n", "n", "Please Enter User Name"},
        {"a user not in the list", "NOBODY", "ledger", "n", "n", "Enter Correct Password"},
        {"a wrong present password", "CLERK", "ledgers", "n", "n", "Enter Correct Password"},
        {"the present password with blanks", "CLERK", " ledger ", "n", "n", "Enter Correct Password"},
        {"no new password", "clerk", "ledger", "", "", "Please Enter Pasword"},
        {"a confirmation in other letters", "CLERK", "LEDGER", "new", "NEW", "Please Enter Confirm Password Correct"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        fill(c.user, c.old, c.fresh, c.confirm);
        change().Command1_Click();
        EXPECT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(dialogs->messages().front().icon(), forms::vbInformation);
        // A refused save must leave both copies as they were; this also means that the next case
        // starts from the same stored password.
        EXPECT_EQ(passwords(2), "LEDGER / LEDGER");
    }
}

TEST_F(ChangePasswordTest, APlainStoredPasswordSignsInUntilItIsChanged)
{
    // Signing in comes first, so the change is tried on whatever the login leaves stored. The
    // present password is then typed as Ledger, to show that letter case does not matter.
    EXPECT_TRUE(signInThroughLogin(QStringLiteral("CLERK"), QStringLiteral("ledger")));
    fill("CLERK", "Ledger", " newpass ", " newpass ");
    change().Command1_Click();
    EXPECT_EQ(prompts(), QStringList{"Password Changed Successfully"});
    EXPECT_EQ(fields(), QStringList({"", "", "", ""}));
    for (const QString &stored : passwords(2).split(" / ")) {
        EXPECT_TRUE(IsPasswordHash(stored));
        // The new password was typed with blanks around it, yet NEWPASS without them matches, so
        // neither blanks nor letter case reach the hash.
        EXPECT_TRUE(PasswordMatches(QStringLiteral("NEWPASS"), stored));
    }
    EXPECT_EQ(text("select UName, RoleID from usr.UserMaster where UID = 2"), "CLERK|1") << "nothing else changes";
    // The old password must fail before the new one is tried; success with the new one alone would
    // not show that the old one is gone.
    EXPECT_FALSE(signInThroughLogin(QStringLiteral("CLERK"), QStringLiteral("ledger")));
    EXPECT_TRUE(signInThroughLogin(QStringLiteral("clerk"), QStringLiteral("NewPass")));
}

TEST_F(ChangePasswordTest, AnotherUsersPasswordIsAnAdministratorsAct)
{
    // The present password given for ADMIN is the right one, so the refusal can only come from
    // CLERK's missing rights.
    fill("ADMIN", "boss", "mine", "mine");
    change().Command1_Click();
    EXPECT_EQ(prompts(), QStringList{"You Have No Rights to Access This Utility"});
    EXPECT_TRUE(PasswordMatches(QStringLiteral("boss"), text("select Password from usr.UserMaster where UID = 1")));

    dialogs->clear();
    signInAs(1, QStringLiteral("ADMIN"), 3);
    fill("CLERK", "ledger", "given", "given");
    change().Command1_Click();
    EXPECT_EQ(prompts(), QStringList{"Password Changed Successfully"});
    EXPECT_TRUE(PasswordMatches(QStringLiteral("GIVEN"), text("select Password from usr.UserMaster where UID = 2")));
}

TEST_F(ChangePasswordTest, WithoutTheUserDatabasesRowNeitherCopyChanges)
{
    // With its usr row gone, CLERK can be changed in one copy only. The save must then fail as a
    // whole, leaving main at LEDGER.
    db().execute("delete from usr.UserMaster where UID = 2");
    fill("CLERK", "ledger", "new", "new");
    change().Command1_Click();
    ASSERT_EQ(prompts().size(), 2);
    EXPECT_EQ(prompts().front(), QStringLiteral("Unable To Save Record"));
    EXPECT_EQ(text("select Password from main.UserMaster where UID = 2"), "LEDGER");
    EXPECT_EQ(fields(), QStringList({"CLERK", "ledger", "new", "new"})) << "the fields keep their contents";
}

TEST_F(ChangePasswordTest, RefreshEmptiesAllFourFieldsAndExitCloses)
{
    fill("CLERK", "a", "b", "c");
    change().Command3_Click();
    EXPECT_EQ(fields(), QStringList({"", "", "", ""}));
    change().Command4_Click();
    // The form object outlives its closing, so the pointer can be used here; what ends is its
    // loaded state.
    EXPECT_FALSE(forms::DefaultIfCreated<frmChangePassword>()->isLoaded());
}

} // namespace
