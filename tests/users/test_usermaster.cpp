// The user master: its states and checks word for word, both copies written together with the
// hashed password, the picked user's role kept, and the acts reserved to an administrator.

#include "app/users/frmchangepassword.h"
#include "app/users/frmcheckuser.h"
#include "app/users/frmusermaster.h"
#include "app/users/users.h"
#include "common/screenregistry.h"
#include "tests/users/usersfixture.h"

#include "platform/runtime/functions.h"

namespace {

// Presses the user entry screen's toolbar buttons on a fresh database, then reads back what the
// screen shows, asks and writes. SetUp puts two users in both copies of UserMaster and signs in
// the first with role 3, held in run-wide state that the permission tests change. Button 0 starts
// an entry and, pressed again, saves it, while button 5 cancels an entry or leaves an idle screen,
// so a test must know which state the screen is in before each click. Outcomes are read through
// toolbar(), the recorded prompts and copies(), which sets the main and usr rows side by side.
class UserMasterTest : public UsersTest {
protected:
    void SetUp() override
    {
        // The base SetUp must come first: it opens the connections that addUser writes through and
        // sets the company code to 3.
        UsersTest::SetUp();
        addUser(1, QStringLiteral("ADMIN"), HashPassword(QStringLiteral("boss")), 3);
        // CLERK keeps a plain stored text while ADMIN has a hash, so a later test can see that a
        // save without a new password leaves the old value exactly as it was.
        addUser(2, QStringLiteral("CLERK"), QStringLiteral("LEDGER"), 2);
        signInAs(1, QStringLiteral("ADMIN"), 3);
    }
    frmUserMaster &master() { return screen<frmUserMaster>(); }
    // Toolbar: caption and enabled state of buttons 0 to 5, e.g. "ADD+ VIEW+ DELETE- ...".
    QString toolbar()
    {
        QStringList out;
        for (int i = 0; i < 6; ++i)
            out << master().Command1[i]->Caption() + (master().Command1[i]->Enabled() ? "+" : "-");
        return out.join(' ');
    }
    void startAdding() { master().Command1_Click(0); }
    void fill(const QString &name, const QString &password, const QString &confirm, const QString &roleName,
              const QString &roleNumber)
    {
        frmUserMaster &f = master();
        f.Text2->setText(name);
        f.txtpass->setText(password);
        f.txtConPass->setText(confirm);
        f.Combo2->setText(roleName);
        f.txtrollid->setText(roleNumber);
    }
    // The same click as startAdding(); only the screen's state makes it a save. Called on an idle
    // screen, it would open an entry instead.
    void save() { master().Command1_Click(0); }
    void pick(const QString &name)
    {
        // The lookup's answer is arranged before button 1 is pressed, because the lookup is shown
        // and answered inside that click. An empty name stands for closing it without a choice.
        pickInLookup(name);
        master().Command1_Click(1);
    }
    // Reads one user from both copies as "main / usr". Columns are joined with "|", and a missing
    // user gives "<no row>" on its side, so one comparison shows whether the copies agree.
    QString copies(const QString &columns, int uid)
    {
        return text(QStringLiteral("select %1 from main.UserMaster where UID = ?").arg(columns), {uid}) + " / " +
               text(QStringLiteral("select %1 from usr.UserMaster where UID = ?").arg(columns), {uid});
    }
};

// Buttons 1 and 3 are both captioned VIEW, so position tells them apart: the second entry opens
// the lookup and the fourth locks the screen.
const QString Idle = QStringLiteral("ADD+ VIEW+ DELETE- VIEW+ PRINT+ EXIT+");
const QString Adding = QStringLiteral("SAVE+ VIEW- DELETE- VIEW- PRINT- CANCEL+");
// Differs from Adding only in buttons 1 and 2: with a user picked, another can be looked up and
// this one deleted.
const QString Changing = QStringLiteral("SAVE+ VIEW+ DELETE+ VIEW- PRINT- CANCEL+");

TEST_F(UserMasterTest, OpensIdleWithTheRoleNamesSortedAndRoleOne)
{
    frmUserMaster &f = master();
    EXPECT_EQ(f.Caption(), QStringLiteral("New User"));
    EXPECT_EQ(f.Label3->Caption(), QStringLiteral("NEW USER"));
    QStringList roles;
    for (int i = 0; i < f.Combo2->ListCount(); ++i)
        roles << f.Combo2->List(i);
    EXPECT_EQ(roles, QStringList({"ADMINISTRATOR", "SUPERVISOR", "USER"}));
    EXPECT_EQ(f.txtrollid->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.txtrollid->ListCount(), 3);
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(toolbar(), Idle);
    // Both password boxes must hide their text and share one length limit; with different limits a
    // long password could never equal its confirmation.
    for (forms::TextBox *box : {f.txtpass, f.txtConPass}) {
        EXPECT_EQ(box->PasswordChar(), QStringLiteral("*"));
        EXPECT_EQ(box->MaxLength(), PasswordMaxLength);
    }
    EXPECT_EQ(f.Command2->Caption(), QStringLiteral("USER CHANGE PASSWARD"));
    EXPECT_EQ(f.Command3->Caption(), QStringLiteral("&USER ACCESS"));
    f.Command2->raiseClick();
    f.Command3->raiseClick();
    EXPECT_TRUE(forms::DefaultIfCreated<frmChangePassword>()->isVisible());
    EXPECT_TRUE(forms::DefaultIfCreated<FrmcheckUser>()->isVisible());
}

TEST_F(UserMasterTest, EveryScreenJoinsTheRegistryUnderItsClassName)
{
    registerUserScreens();
    for (const char *name : {"frmUserMaster", "frmChangePassword", "FrmcheckUser", "frmAccess", "frmModuleRights"})
        EXPECT_TRUE(isScreenRegistered(QString::fromLatin1(name))) << name;
    // The registry outlives the test, so it is emptied here to keep these names from reaching a
    // later one.
    clearScreenRegistry();
}

// Each row breaks one rule and satisfies the others, so the single expected prompt can come only
// from that rule. The name is compared without regard to case ("admin" clashes with ADMIN), but
// the confirmation is compared with it ("secret" against "SECRET" fails).
TEST_F(UserMasterTest, EachCheckStopsTheSaveWithItsMessage)
{
    struct Case {
        const char *name, *user, *password, *confirm, *roleName, *message;
    } cases[] = {
        {"no user name", "  ", "a", "a", "USER", "Please Enter User Name"},
        {"a name taken in other letters", "admin", "a", "a", "USER", "Please Enter Another Name"},
        {"no password", "NEWONE", "", "", "USER", "Please Enter Pasword"},
        {"confirmation in other letters", "NEWONE", "secret", "SECRET", "USER", "Please Enter Confirm Password Correct"},
        {"no role name", "NEWONE", "a", "a", " ", "Please Select Role Name From List"},
        {"a role name not listed", "NEWONE", "a", "a", "BOSS", "Please Select Role Name From List"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        startAdding();
        fill(c.user, c.password, c.confirm, c.roleName, "1");
        save();
        EXPECT_EQ(prompts(), QStringList{c.message});
        EXPECT_EQ(dialogs->messages().front().icon(), forms::vbInformation);
        EXPECT_EQ(toolbar(), Adding) << "the screen stays in its entry state";
        EXPECT_EQ(text("select count(*) from main.UserMaster"), "2");
        EXPECT_EQ(text("select count(*) from usr.UserMaster"), "2");
        // Without this the screen would stay in its entry state, and the next row's startAdding()
        // would save instead of opening an entry.
        master().Command1_Click(5);   // CANCEL
    }
}

TEST_F(UserMasterTest, AddingWritesBothCopiesWithTheHashOfTheCapitalsAndTheUserSignsIn)
{
    startAdding();
    EXPECT_TRUE(master().Frame1->Enabled());
    EXPECT_EQ(toolbar(), Adding);
    fill(" newclerk ", "secret", "secret", "USER", "1");
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_EQ(toolbar(), Idle);
    EXPECT_TRUE(master().Text2->Text().isEmpty());
    // UID 3 is the largest existing number, 2, plus one. The typed " newclerk " is stored trimmed
    // and in capitals, and clientcode 3 is the company code set by the fixture.
    EXPECT_EQ(copies("UName, RoleID, clientcode", 3), "NEWCLERK|1|3 / NEWCLERK|1|3");
    for (const char *copy : {"main", "usr"}) {
        const QString stored = text(QStringLiteral("select Password from %1.UserMaster where UID = 3").arg(copy));
        EXPECT_TRUE(IsPasswordHash(stored)) << copy;
        // Letter case must not matter to a password: "secret" was typed, "SECRET" is matched here,
        // and "SeCrEt" signs in below.
        EXPECT_TRUE(PasswordMatches(QStringLiteral("SECRET"), stored)) << copy;
    }
    EXPECT_TRUE(signInThroughLogin(QStringLiteral("NewClerk"), QStringLiteral("SeCrEt")));
    EXPECT_EQ(run::LoginUserId, 3);
}

// Hashing the same password twice must give different texts, so stored hashes can't be compared
// with each other or searched for by value; only PasswordMatches can tell whether a password fits.
TEST_F(UserMasterTest, TwoWritesOfOnePasswordStoreTwoTextsThatBothMatch)
{
    pick(QStringLiteral("CLERK"));
    fill("CLERK", "same", "same", "SUPERVISOR", "2");
    save();
    const QString first = text("select Password from usr.UserMaster where UID = 2");
    pick(QStringLiteral("CLERK"));
    fill("CLERK", "same", "same", "SUPERVISOR", "2");
    save();
    const QString second = text("select Password from usr.UserMaster where UID = 2");
    EXPECT_NE(first, second);
    EXPECT_TRUE(PasswordMatches(QStringLiteral("same"), first));
    EXPECT_TRUE(PasswordMatches(QStringLiteral("same"), second));
}

// The rows run on one database and build on each other, so their order matters. Emptying gives 1,
// then 2 follows; a 7 in usr gives 8 although main ends at 2; a 20 in main gives 21 although usr
// ends at 8. The first row also removes the signed-in administrator's own record, and adding must
// still be allowed.
TEST_F(UserMasterTest, NewUidIsTheLargestOfBothCopiesPlusOne)
{
    struct Case {
        const char *name, *setup;
        int expected;
    } cases[] = {
        {"empty tables", "delete from main.UserMaster; delete from usr.UserMaster", 1},
        {"the largest so far", "", 2},
        {"a larger number in the user database (another year's user)",
         "insert into usr.UserMaster (UID, UName) values (7, 'OTHERYEAR')", 8},
        {"a larger number in the company file", "insert into main.UserMaster (UID, UName) values (20, 'X')", 21},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.setup)
            db().executeScript(QString::fromLatin1(c.setup));
        // The name carries the expected number (U1, U2, U8, U21), so no row is stopped by the
        // check for a name already taken.
        const QString name = QStringLiteral("U%1").arg(c.expected);
        startAdding();
        fill(name, "p", "p", "USER", "1");
        save();
        // Main is searched by name and usr by number, which proves that the new user got the same
        // UID in both copies.
        EXPECT_EQ(text("select UID from main.UserMaster where UName = ?", {name}), QString::number(c.expected));
        EXPECT_EQ(text("select count(*) from usr.UserMaster where UID = ?", {c.expected}), "1");
    }
}

TEST_F(UserMasterTest, PickingShowsTheUsersRoleAndASaveKeepsItAndThePassword)
{
    pick(QStringLiteral("CLERK"));
    frmUserMaster &f = master();
    EXPECT_EQ(f.CurrentUid, 2);
    EXPECT_EQ(toolbar(), Changing);
    EXPECT_EQ(f.Text2->Text(), QStringLiteral("CLERK"));
    EXPECT_EQ(f.Combo2->Text(), QStringLiteral("SUPERVISOR"));
    EXPECT_EQ(f.txtrollid->Text(), QStringLiteral("2"));
    // An empty password is refused when adding, but in a change it means "keep the stored one".
    // The box must therefore start empty, and LEDGER must survive the save below unhashed.
    EXPECT_TRUE(f.txtpass->Text().isEmpty()) << "no stored password is shown";
    f.Text2->setText(QStringLiteral("Clerk Two"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_EQ(copies("UName, Password, RoleID", 2), "CLERK TWO|LEDGER|2 / CLERK TWO|LEDGER|2");
}

TEST_F(UserMasterTest, LookupClosedWithoutAChoiceChangesNothing)
{
    pick(QString());
    EXPECT_EQ(toolbar(), Idle);
    EXPECT_EQ(master().CurrentUid, 0);
    EXPECT_FALSE(master().Frame1->Enabled());
}

// The clash is with a different user only: other tests save CLERK under its own unchanged name and
// succeed.
TEST_F(UserMasterTest, AChangeMayNotTakeAnotherUsersName)
{
    pick(QStringLiteral("CLERK"));
    master().Text2->setText(QStringLiteral("admin"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Please Enter Another Name"});
    EXPECT_EQ(copies("UName", 2), "CLERK / CLERK");
}

// The signed-in user has role 2. Each refused act must show one message and leave both tables
// exactly as they were; for the deletion this also means that the refusal comes before the
// question, since the question would be a second prompt. The last row changes only the user's own
// password, with name and role as stored, and must pass.
TEST_F(UserMasterTest, OnlyAnAdministratorAddsDeletesGivesRolesOrSetsAnothersPassword)
{
    signInAs(2, QStringLiteral("CLERK"), 2);
    const QString refused = QStringLiteral("You Have No Rights to Access This Utility");
    struct Case {
        const char *name;
        std::function<void()> act;
        bool allowed;
    } cases[] = {
        {"adding a user",
         [&] { startAdding(); fill("INTRUDER", "x", "x", "ADMINISTRATOR", "3"); save(); }, false},
        {"another user's password",
         [&] { pick("ADMIN"); fill("ADMIN", "mine", "mine", "ADMINISTRATOR", "3"); save(); }, false},
        {"one's own role", [&] { pick("CLERK"); fill("CLERK", "", "", "ADMINISTRATOR", "3"); save(); }, false},
        {"deleting a user", [&] { pick("ADMIN"); dialogs->answer(forms::vbYes); master().Command1_Click(2); }, false},
        {"one's own password", [&] { pick("CLERK"); fill("CLERK", "mine", "mine", "SUPERVISOR", "2"); save(); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        // Whole tables are compared, not just the row aimed at, so a stray write to another user
        // or to one copy alone would show too.
        const QString before = text("select * from main.UserMaster") + text("select * from usr.UserMaster");
        c.act();
        const QString after = text("select * from main.UserMaster") + text("select * from usr.UserMaster");
        if (c.allowed) {
            EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
            EXPECT_NE(before, after);
        } else {
            EXPECT_EQ(prompts(), QStringList{refused});
            EXPECT_EQ(before, after);
        }
        master().Command1_Click(5);
    }
    EXPECT_TRUE(PasswordMatches(QStringLiteral("MINE"), text("select Password from usr.UserMaster where UID = 2")));
}

// In the second row main still has the user and could be updated, but usr has no row to change.
// The save must then undo main as well, or the copies would differ.
TEST_F(UserMasterTest, AFailedSaveWritesNeitherCopyAndKeepsWhatWasTyped)
{
    struct Case {
        const char *name;
        std::function<void()> act;
    } cases[] = {
        {"a role number that is not a whole number", [&] { pick("CLERK"); fill("CLERK", "", "", "USER", "x"); }},
        {"the user database without the user's row",
         [&] { db().execute("delete from usr.UserMaster where UID = 2"); pick("CLERK"); fill("RENAMED", "", "", "USER", "1"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        c.act();
        // Taken after act(), because the second row itself deletes a record while preparing; only
        // what the save changes may count.
        const QString before = text("select * from main.UserMaster") + text("select * from usr.UserMaster");
        const QString typed = master().Text2->Text();
        save();
        // One message says what failed (not "Unable To Save Record" before it).
        ASSERT_EQ(prompts().size(), 1);
        EXPECT_NE(prompts().front(), QStringLiteral("Unable To Save Record"));
        EXPECT_EQ(dialogs->messages().back().icon(), forms::vbCritical);
        EXPECT_EQ(before, text("select * from main.UserMaster") + text("select * from usr.UserMaster"));
        EXPECT_EQ(master().Text2->Text(), typed);
        EXPECT_EQ(toolbar(), Changing);
        master().Command1_Click(5);
    }
}

TEST_F(UserMasterTest, AnErrorInsideTheChecksStopsTheSave)
{
    startAdding();
    fill("NEWONE", "p", "p", "USER", "1");
    // With the connection closed, the checks themselves can't query the table. An error there must
    // count as a failed check and not as a passed one, so neither the success text nor the save's
    // own failure text may follow.
    db().close();
    save();
    ASSERT_EQ(prompts().size(), 1u) << "the error alone: no save was tried";
    EXPECT_FALSE(prompts().contains("Record Saved Successfully"));
    EXPECT_FALSE(prompts().contains("Unable To Save Record"));
}

// The screen still holds UID 2 when its main row disappears. The save must neither bring that row
// back nor fall through to UID 0, the value CurrentUid has when nobody is picked.
TEST_F(UserMasterTest, AUserDeletedMeanwhileIsRefusedAndNothingIsWrittenForUserZero)
{
    pick(QStringLiteral("CLERK"));
    db().execute("delete from main.UserMaster where UID = 2");
    fill("CLERK", "", "", "USER", "1");
    save();
    EXPECT_EQ(prompts(), QStringList{"Please Select User Name From List"});
    EXPECT_EQ(text("select count(*) from main.UserMaster where UID in (0, 2)"), "0");
    EXPECT_EQ(text("select count(*) from usr.UserMaster where UID = 0"), "0");
}

TEST_F(UserMasterTest, DeleteAsksThenRemovesBothCopiesAndLeavesTheAccessRows)
{
    db().execute("insert into usr.ModuleAccess (userid, SALES) values (2, 'Y')");
    pick(QStringLiteral("CLERK"));
    // The answer is queued before the click because the question is asked and answered inside it.
    dialogs->answer(forms::vbNo);
    master().Command1_Click(2);
    EXPECT_EQ(copies("UName", 2), "CLERK / CLERK");
    dialogs->answer(forms::vbYes);
    master().Command1_Click(2);
    ASSERT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(dialogs->messages()[1].prompt, QStringLiteral("Are you sure to delete this user ?"));
    EXPECT_EQ(dialogs->messages()[1].buttons, forms::vbYesNo);
    EXPECT_EQ(copies("UName", 2), "<no row> / <no row>");
    EXPECT_EQ(text("select count(*) from usr.ModuleAccess where userid = 2"), "1");
    EXPECT_TRUE(master().Text2->Text().isEmpty());
    // The fields are cleared but the screen stays in its change state, so DELETE remains enabled.
    // A further press asks once more and finds nothing to remove: ADMIN is still there, which
    // makes the count 1.
    EXPECT_EQ(toolbar(), Changing) << "the mode stays";
    dialogs->answer(forms::vbYes);
    master().Command1_Click(2);
    EXPECT_EQ(dialogs->messages().size(), 3u) << "asked again";
    EXPECT_EQ(text("select count(*) from main.UserMaster"), "1");
}

TEST_F(UserMasterTest, LockPrintAndExit)
{
    master().Command1_Click(3);
    EXPECT_EQ(toolbar(), QStringLiteral("ADD- VIEW+ DELETE- VIEW- PRINT- CANCEL+"));
    EXPECT_FALSE(master().Frame1->Enabled());
    pick(QStringLiteral("CLERK"));
    EXPECT_EQ(toolbar(), Changing) << "from the lock a pick enters the change";
    master().Command1_Click(5);
    EXPECT_EQ(toolbar(), Idle);
    master().Command1_Click(4);
    // shown() also counts the lookup window, unlike messages(), so the one entry here comes from
    // the earlier pick.
    EXPECT_EQ(dialogs->shown().size(), 1u) << "PRINT does nothing (the lookup alone was shown)";
    // The first press of button 5 cancelled the change; this one finds the screen idle and closes
    // it.
    master().Command1_Click(5);
    EXPECT_FALSE(forms::DefaultIfCreated<frmUserMaster>()->isLoaded());
}

} // namespace
