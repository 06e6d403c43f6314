// The administrator check and the user-wise access screen: who gets in, whose identity is in
// force and for how long, the switches shown and saved in both copies, and the main window's
// buttons that the saved row gives at the next sign-in.

#include "app/frmmain1.h"
#include "app/users/frmaccess.h"
#include "app/users/frmcheckuser.h"
#include "tests/users/usersfixture.h"

#include <QMdiArea>

namespace {

const QString NoRights = QStringLiteral("You Have No Rights to Access This Utility");
const QString Invalid = QStringLiteral("Invalid User Name Or Password, try again!");

// Four users cover the combinations the check must tell apart: two of role 3, one of role 1 whose
// password is stored in clear, and one of role 2 with a hashed password. CLERK is left signed in,
// so a test begins without administrator rights and any change in identity() comes from the check
// itself.
class AccessTest : public UsersTest {
protected:
    void SetUp() override
    {
        UsersTest::SetUp();
        addUser(1, QStringLiteral("ADMIN"), HashPassword(QStringLiteral("boss")), 3);
        addUser(2, QStringLiteral("CLERK"), QStringLiteral("LEDGER"), 1);
        addUser(3, QStringLiteral("CHIEF"), HashPassword(QStringLiteral("chief")), 3);
        addUser(4, QStringLiteral("SUPER"), HashPassword(QStringLiteral("sup")), 2);
        signInAs(2, QStringLiteral("CLERK"), 1);
    }
    FrmcheckUser &check() { return screen<FrmcheckUser>(); }
    // Goes through check() for each step, so repeated calls meet the form a refused attempt left
    // open and its count of attempts carries on.
    void tryCheck(const QString &name, const QString &password)
    {
        check().cmbusername->setText(name);
        check().txtPassword->setText(password);
        check().cmdOK->raiseClick();
    }
    // Looks at an instance that already exists instead of asking for one, so the question itself
    // does not create the form. A form never created counts as closed.
    bool checkOpen() const
    {
        const FrmcheckUser *f = forms::DefaultIfCreated<FrmcheckUser>();
        return f && f->isLoaded();
    }
    bool accessOpen() const
    {
        const frmAccess *f = forms::DefaultIfCreated<frmAccess>();
        return f && f->isLoaded() && f->isVisible();
    }
    // Joins name, user id, role id and login user id into one text, so a single comparison covers
    // the whole identity. The login user comes last: while CHIEF stands in for CLERK the text is
    // CHIEF/3/3/2.
    QString identity() const
    {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(run::CurrentUserName)
            .arg(run::CurrentUserId)
            .arg(run::CurrentRoleId)
            .arg(run::LoginUserId);
    }
    // The access screen for a user picked through a key in the name box.
    frmAccess &accessFor(const QString &name)
    {
        frmAccess &f = screen<frmAccess>();
        // The choice has to be set up before the key press, because the key opens the lookup and
        // the choice is needed while keyClick is still running. An empty name stands for leaving
        // the lookup without a choice.
        pickInLookup(name);
        QTest::keyClick(f.cmbUserName->inner(), Qt::Key_X);
        return f;
    }
    // Gives one letter per switch, in box order, so the result compares directly with the strings
    // passed to setSwitches() and storeRow(). A state other than checked reads as N.
    QString switches(const frmAccess &f)
    {
        QString out;
        for (int i = 0; i < 16; ++i)
            out += f.switchBox(i)->Value() == forms::vbChecked ? 'Y' : 'N';
        return out;
    }
    // `yn` needs at least 16 letters, as at(i) may not go past the end. A letter other than a
    // capital Y clears the box.
    void setSwitches(frmAccess &f, const QString &yn)
    {
        for (int i = 0; i < 16; ++i)
            f.switchBox(i)->setValue(yn.at(i) == 'Y' ? forms::vbChecked : forms::vbUnchecked);
    }
    // Writes a row past the screen, so a test can give the two copies different contents or store
    // letters the screen would not write. `copy` is the schema, main or usr; the column names come
    // from the screen's own switch table, so letter i belongs to switch box i.
    void storeRow(const char *copy, int uid, const QString &yn)
    {
        QStringList cols, vals;
        for (int i = 0; i < 16; ++i) {
            cols << data::Connection::quoteName(QString::fromLatin1(frmAccess::switches()[size_t(i)].column));
            vals << QStringLiteral("'%1'").arg(yn.at(i));
        }
        // The first arg() fills %1 and %2 together; the two calls after it fill %3 and then %4,
        // the lowest marker left each time.
        db().execute(QStringLiteral("insert into %1.ModuleAccess (userid, %2) values (%3, %4)")
                         .arg(QLatin1String(copy), cols.join(','))
                         .arg(uid)
                         .arg(vals.join(',')));
    }
    // Spells out its sixteen columns instead of taking them from frmAccess::switches(), so a check
    // of the saved letters does not lean on the order the screen itself uses. Without a row the
    // text is "<no row>".
    QString storedRows(const char *copy, int uid)
    {
        return text(QStringLiteral("select MASTER||PURCHASE||STORE||PRODUCTION||A57F4||QUALITY||LI||SALES||ACCOUNT||"
                                   "PAYROLL||EXCISE||MARKETING||A||B||C||D from %1.ModuleAccess where userid = ?")
                        .arg(QLatin1String(copy)),
                    {uid});
    }
};

TEST_F(AccessTest, TheCheckListsTheAdministratorsInTableOrder)
{
    FrmcheckUser &f = check();
    EXPECT_EQ(f.Caption(), QStringLiteral("AUTHORISATION CHECKING"));
    // Role 3 alone gets a user into this list: CLERK with role 1 and SUPER with role 2 are left
    // out.
    ASSERT_EQ(f.cmbusername->ListCount(), 2);
    EXPECT_EQ(f.cmbusername->List(0), QStringLiteral("ADMIN"));
    EXPECT_EQ(f.cmbusername->List(1), QStringLiteral("CHIEF"));
    EXPECT_EQ(f.cmbusername->Text(), QStringLiteral("ADMIN"));
    // The count stands at 1 before the first press, so three refusals bring it to the limit that
    // the fourth press meets.
    EXPECT_EQ(f.attempts(), 1);
    EXPECT_EQ(f.txtPassword->MaxLength(), PasswordMaxLength);
    EXPECT_EQ(f.txtPassword->PasswordChar(), QStringLiteral("*"));
}

TEST_F(AccessTest, WithoutAnAdministratorTheListIsEmptyAndOkRefuses)
{
    // The rows go before check() is first called, so the form already finds no administrator when
    // it fills its list. Only the main copy is emptied, which is the one the list is read from.
    db().execute("delete from main.UserMaster where RoleID = 3");
    EXPECT_EQ(check().cmbusername->ListCount(), 0);
    tryCheck(QString(), QStringLiteral("boss"));
    EXPECT_EQ(prompts(), QStringList{Invalid});
}

TEST_F(AccessTest, ThreeWrongAttemptsWarnAndTheFourthPressClosesSilently)
{
    const QString before = identity();
    for (int i = 1; i <= 3; ++i) {
        tryCheck(QStringLiteral("ADMIN"), QStringLiteral("guess"));
        ASSERT_EQ(dialogs->messages().size(), size_t(i));
        EXPECT_EQ(dialogs->messages().back().prompt, Invalid);
        EXPECT_EQ(dialogs->messages().back().title, QStringLiteral("Login"));
        EXPECT_EQ(dialogs->messages().back().buttons, forms::vbOKOnly);
        EXPECT_TRUE(checkOpen());
        EXPECT_EQ(identity(), before) << "a refused attempt changes nobody's identity";
    }
    // The fourth press uses the right password on purpose: the count alone decides, so the form
    // closes with no fourth message, no access screen and no change of identity.
    tryCheck(QStringLiteral("ADMIN"), QStringLiteral("boss"));
    EXPECT_EQ(dialogs->messages().size(), 3u);
    EXPECT_FALSE(checkOpen());
    EXPECT_FALSE(accessOpen());
    EXPECT_EQ(identity(), before);
}

TEST_F(AccessTest, ANonAdministratorWithTheRightPasswordCannotReachTheAccessScreen)
{
    struct Case {
        // The names and passwords come in other letter case, the second pair with blanks around
        // them too. Getting NoRights instead of Invalid shows that the password was accepted and
        // the role was the reason for the refusal.
        const char *name, *user, *password;
    } cases[] = {{"role 1", "clerk", "ledger"}, {"role 2", " super ", " SUP "}};
    const QString before = identity();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        tryCheck(c.user, c.password);
        EXPECT_EQ(prompts(), QStringList{NoRights});
        EXPECT_EQ(dialogs->messages().front().buttons, forms::vbOKOnly);
        EXPECT_EQ(dialogs->beeps(), 1);
        EXPECT_FALSE(checkOpen());
        EXPECT_FALSE(accessOpen());
        EXPECT_EQ(identity(), before);
    }
    // Nor does the screen opened by its name save anything without the check.
    frmAccess &f = accessFor(QStringLiteral("CLERK"));
    // Drops what the check and the lookup left in the dialogs, so that prompts() holds the save's
    // answer alone.
    dialogs->clear();
    f.cmdSave->raiseClick();
    EXPECT_EQ(prompts(), QStringList{NoRights});
    EXPECT_EQ(storedRows("usr", 2), "<no row>");
}

// A password left in clear in the year's copy is hashed once the check has proven it, whether or
// not the user may go on; the user database's copy waits for that user's login.
TEST_F(AccessTest, TheCheckHashesTheYearsCopyOfAPasswordLeftInClear)
{
    addUser(5, QStringLiteral("OLDBOSS"), QStringLiteral("BOSS2"), 3);
    // Reads the stored password of one copy as it is, so the test can tell a hash from clear text.
    const auto stored = [&](const char *copy, int uid) {
        return db().scalar(QStringLiteral("select Password from %1.UserMaster where UID = ?").arg(QLatin1String(copy)),
                           {uid})
            .toString();
    };
    tryCheck(QStringLiteral("oldboss"), QStringLiteral("Boss2"));
    EXPECT_TRUE(accessOpen());
    EXPECT_TRUE(IsPasswordHash(stored("main", 5)));
    // The password was stored as BOSS2 and typed as Boss2, and boss2 still matches the new hash,
    // so letter case plays no part after hashing either.
    EXPECT_TRUE(PasswordMatches(QStringLiteral("boss2"), stored("main", 5)));
    EXPECT_EQ(stored("usr", 5), QStringLiteral("BOSS2"));
    // A clerk's proven password too, though the check refuses the clerk.
    dialogs->clear();
    tryCheck(QStringLiteral("clerk"), QStringLiteral("ledger"));
    EXPECT_EQ(prompts(), QStringList{NoRights});
    EXPECT_TRUE(IsPasswordHash(stored("main", 2)));
}

TEST_F(AccessTest, TheAdministratorsIdentityServesTheAccessScreenUntilItCloses)
{
    tryCheck(QStringLiteral("chief"), QStringLiteral(" CHIEF "));
    EXPECT_TRUE(prompts().isEmpty());
    EXPECT_FALSE(checkOpen());
    ASSERT_TRUE(accessOpen());
    EXPECT_EQ(forms::DefaultIfCreated<frmAccess>()->Caption(), QStringLiteral("User wise  Access"));
    // Name, user id and role become CHIEF's, while the last number stays 2: the login still
    // belongs to CLERK. Closing the access screen must bring the first three back.
    EXPECT_EQ(identity(), QStringLiteral("CHIEF/3/3/2"));
    forms::DefaultIfCreated<frmAccess>()->cmdExit->raiseClick();
    EXPECT_FALSE(accessOpen());
    EXPECT_EQ(identity(), QStringLiteral("CLERK/2/1/2"));
    EXPECT_FALSE(administratorSessionActive());
}

TEST_F(AccessTest, TheNameBoxOpensTheLookupAndTheUserDatabasesRowDecides)
{
    // The two copies for CLERK disagree on purpose, so the switches shown tell which one was read.
    // SUPER gets a row in main alone, to show the fallback when usr has none.
    storeRow("main", 2, "YYYYYYYYYYYYYYYY");
    storeRow("usr", 2, "YNyNNNNYNNNNNNNY");   // a small "y" reads as cleared
    storeRow("main", 4, "NNNNNNNNNNNNYNNN");
    frmAccess &f = accessFor(QStringLiteral("CLERK"));
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown().front().prompt, QStringLiteral("FrmFind"));
    EXPECT_EQ(f.cmbUserName->Text(), QStringLiteral("CLERK")) << "the key itself never reaches the box";
    EXPECT_EQ(switches(f), "YNNNNNNYNNNNNNNY");
    QStringList modules;
    for (int i = 0; i < f.lslModule->ListCount(); ++i)
        modules << f.lslModule->List(i);
    EXPECT_EQ(modules.first(), QStringLiteral("MASTER"));
    // The list holds thirteen modules although there are sixteen switches, so the two counts must
    // not be tied together.
    EXPECT_EQ(modules.size(), 13);

    // This returns the same screen, so `f` stays valid and shows the newly picked user.
    accessFor(QStringLiteral("SUPER"));
    EXPECT_EQ(switches(f), "NNNNNNNNNNNNYNNN") << "the company copy alone";
    accessFor(QStringLiteral("ADMIN"));
    EXPECT_EQ(switches(f), "NNNNNNNNNNNNYNNN") << "no row in either copy keeps what was shown";
    accessFor(QString());
    EXPECT_EQ(f.cmbUserName->Text(), QStringLiteral("ADMIN")) << "no choice keeps the name";
}

TEST_F(AccessTest, SaveWritesOneWholeRowInBothCopies)
{
    tryCheck(QStringLiteral("ADMIN"), QStringLiteral("boss"));
    frmAccess &f = accessFor(QStringLiteral("CLERK"));
    // The second round meets the rows written by the first. A save that only inserted would leave
    // two rows per copy, and storedRows() would no longer equal a single set of sixteen letters.
    for (int round = 0; round < 2; ++round) {
        dialogs->clear();
        setSwitches(f, "NNNNNNNYNNNYYNNN");
        f.cmdSave->raiseClick();
        EXPECT_EQ(prompts(), QStringList{"Record Inserted SuccessFully"});
        EXPECT_EQ(dialogs->messages().front().icon(), forms::vbInformation);
    }
    EXPECT_EQ(storedRows("main", 2), "NNNNNNNYNNNYYNNN");
    EXPECT_EQ(storedRows("usr", 2), "NNNNNNNYNNNYYNNN") << "saving twice leaves one row per copy";
}

TEST_F(AccessTest, AnEmptyOrUnknownNameIsRefusedAndNothingIsWrittenForUserZero)
{
    // The check is passed first, so the refusals below are about the name and not about missing
    // rights.
    tryCheck(QStringLiteral("ADMIN"), QStringLiteral("boss"));
    frmAccess &f = screen<frmAccess>();
    for (const char *name : {"", "NOBODY"}) {
        SCOPED_TRACE(name);
        dialogs->clear();
        f.cmbUserName->setText(QString::fromLatin1(name));
        setSwitches(f, "YYYYYYYYYYYYYYYY");
        f.cmdSave->raiseClick();
        EXPECT_EQ(prompts(), QStringList{"Please Select User Name From List"});
    }
    // Counts the whole table, not just user 0, so a row written under any id would be noticed.
    EXPECT_EQ(text("select count(*) from main.ModuleAccess"), "0");
    EXPECT_EQ(text("select count(*) from usr.ModuleAccess"), "0");
}

TEST_F(AccessTest, TheSavedRowEnablesExactlyThoseMainWindowButtonsAtTheNextSignIn)
{
    signInAs(1, QStringLiteral("ADMIN"), 3);
    tryCheck(QStringLiteral("ADMIN"), QStringLiteral("boss"));
    frmAccess &f = accessFor(QStringLiteral("CLERK"));
    // Six letters are Y, at places 1, 4, 7, 11, 12 and 13 counted from 0. Place 13 is column B,
    // which no main window button reads, so five buttons are expected.
    const QString yn = QStringLiteral("NYNNYNNYNNNYYYNN");
    setSwitches(f, yn);
    f.cmdSave->raiseClick();
    f.cmdExit->raiseClick();

    // Signs in through the login form, after the save, because the main window's buttons take
    // their rights from the row found at sign-in.
    ASSERT_TRUE(signInThroughLogin(QStringLiteral("clerk"), QStringLiteral("ledger")));
    ASSERT_EQ(run::CurrentUserId, 2);
    frmmain1 &main = forms::Default<frmmain1>();
    QStringList expected, enabled;
    for (const frmmain1::Module &m : frmmain1::modules()) {
        // Cuts the first seven letters off the button's name and reads the rest as its index: a
        // name such as Command12 gives 12.
        const int button = QString::fromLatin1(m.button).mid(7).toInt();
        int column = -1;
        for (int i = 0; i < 16; ++i)
            if (QLatin1String(frmAccess::switches()[size_t(i)].column) == QLatin1String(m.column))
                column = i;
        // A column the access screen does not know leaves -1, and the test must stop here before
        // yn.at(column) is called with it.
        ASSERT_GE(column, 0) << m.column;
        if (yn.at(column) == 'Y')
            expected << QString::fromLatin1(m.button);
        if (main.Command(button)->Enabled())
            enabled << QString::fromLatin1(m.button);
    }
    // Both lists are filled in the order of modules(), so they compare directly, and a button
    // enabled without a right fails just as a missing one does.
    EXPECT_EQ(enabled, expected);
    EXPECT_EQ(enabled.size(), 5) << "PURCHASE, 57F4, SALES, MARKETING and CRM; B governs nothing";
}

TEST_F(AccessTest, ThePictureBoxStaysInTheMiddleOfTheCheck)
{
    FrmcheckUser &f = check();
    f.resize(900, 700);
    QCoreApplication::processEvents();
    f.Form_Resize();
    // The free width is split evenly: a picture 300 wide in a form 900 wide belongs at 300, and
    // anything from 280 to 320 passes.
    EXPECT_NEAR(f.Picture1->Left(), (f.ScaleWidth() - f.Picture1->Width()) / 2, 20);
    EXPECT_NEAR(f.Picture1->Top(), (f.ScaleHeight() - f.Picture1->Height()) / 2, 20);
    f.cmdCancel->raiseClick();
    EXPECT_FALSE(checkOpen());
}

} // namespace
