// The account group, voucher type and bank masters: numbers taken at save, the checks, edits,
// deletes and their refusals.

#include "accounts/frmaccountheade.h"
#include "accounts/frmbankmast.h"
#include "accounts/frmgroupmaster.h"
#include "common/references.h"
#include "platform/data/locks.h"
#include "tests/accounts/accountsfixture.h"
#include "tests/support/serverdb.h"

namespace {

using forms::vbInformation;

// ---- Account groups --------------------------------------------------------------------------

class GroupScreenTest : public AccountsScreenTest {
protected:
    frmGROUPmaster &groups() { return screen<frmGROUPmaster>(); }
    // "Under" from its lookup: a letter typed into the box, the group searched.
    void pickUnder(frmGROUPmaster &f, const QString &name, QString *searchSeen = nullptr)
    {
        // The choice is queued before the key is typed, because the key itself opens the lookup.
        // The other way round the lookup would open with no choice waiting for it. When given,
        // searchSeen receives the text the lookup was opened with.
        pickInLookup(name, searchSeen);
        type(f.txtunder, name.left(1));
    }
    // Sets name and nature straight into their boxes but takes the parent through the lookup. The
    // description, the Y/N box and the opening amount are left alone, so a test that needs them
    // sets them itself.
    void fill(frmGROUPmaster &f, const QString &name, const QString &under, const QString &nature)
    {
        f.txtGradeName->setText(name);
        pickUnder(f, under);
        f.txtngroup->setText(nature);
    }
    // Reads the stored rows by exact name: COLLATE BINARY keeps letter case significant, so
    // "sundry debtors" would not find "Sundry Debtors". More than one row comes back when groups
    // share a name, which an edit can bring about.
    std::vector<QStringList> group(const QString &name)
    {
        return rows(QStringLiteral("SELECT GroupCode, GroupName, [desc], under, undername, naturegroup, rem, grand, usercode "
                                   "FROM GroupMaster WHERE GroupName = ? COLLATE BINARY"),
                    {name});
    }
};

// Walks one entry from idle through ADD to the save and back to idle. Command1[0] is both ADD and
// SAVE, so the same click means different things at different moments, and its caption tells which
// one is due.
TEST_F(GroupScreenTest, ANewGroupGetsTheNextCodeAtItsSave)
{
    frmGROUPmaster &f = groups();
    EXPECT_EQ(f.Caption(), "GROUP MASTER");
    EXPECT_FALSE(f.Frame1->Enabled());
    // The string lists the indexes of the enabled buttons in the array. Index 2, the delete, is
    // missing here: it is offered only once an entry, an edit or a view is open.
    EXPECT_EQ(enabled(f.Command1), "0 1 3 4 5");
    EXPECT_EQ(f.cmbrem->Text(), "N");

    f.Command1[0]->raiseClick();
    EXPECT_TRUE(f.AddMode);
    EXPECT_EQ(enabled(f.Command1), "0 1 2 5");
    // The trailing blank in the name is deliberate: the row read back below must still have it, so
    // the save may not trim the name.
    fill(f, "Factory Expenses ", "Indirect Expenses", "Overheads");   // a nature outside the list
    // This text must not reach the table. The row below holds the group's own name in [desc],
    // whatever the description box said.
    f.txtdesc->setText("something else");
    f.cmbrem->setText("Y");
    // The amount is typed with a thousands comma and must be stored as a number: "1,250.50" comes
    // back as 1250.5.
    f.txtopening->setText("1,250.50");
    // Another desk adds a group meanwhile: the code is taken at the save.
    db().execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, GroupName) VALUES (20, 'Other desk')"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_EQ(messages().back().icon(), vbInformation);
    // The code is 21 because the other desk's 20 was the highest when the save ran. A code fixed
    // when ADD was pressed could not have counted that row. The 9 is the code belonging to the
    // picked parent, stored beside its name, and the last 1 is the user who saved.
    EXPECT_EQ(group("Factory Expenses "),
              (std::vector<QStringList>{
                  {"21", "Factory Expenses ", "Factory Expenses ", "9", "Indirect Expenses", "Overheads", "Y", "1250.5", "1"}}));
    // The saved code stays in CurrentGroupCode after the boxes are emptied, so a later EDIT has to
    // reset it before it can mean "none chosen".
    EXPECT_EQ(f.CurrentGroupCode, 21);
    // Idle again; the kind of group and the user name stay.
    EXPECT_EQ(f.txtGradeName->Text(), "");
    EXPECT_EQ(f.txtunder->Text(), "");
    EXPECT_EQ(f.txtngroup->Text(), "");
    EXPECT_EQ(f.cmbrem->Text(), "Y");
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f.Command1), "0 1 3 4 5");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
}

// With no rows there is no highest code to add one to, so the numbering has to start at 1 by
// itself.
TEST_F(GroupScreenTest, TheFirstGroupOfAnEmptyTableGetsOne)
{
    db().execute(QStringLiteral("DELETE FROM GroupMaster"));
    frmGROUPmaster &f = groups();
    f.Command1[0]->raiseClick();
    f.txtGradeName->setText("Assets");
    // An empty table offers no parent to pick; the parent's name is put in as the lookup would.
    f.txtunder->setText("Primary");
    f.txtngroup->setText("Assets");
    f.Command1[0]->raiseClick();
    // No group is called "Primary", so the parent's code is stored as 0 while its name is kept as
    // given. The "N" and the 0 amount come from boxes this test never touched.
    EXPECT_EQ(group("Assets"), (std::vector<QStringList>{{"1", "Assets", "Assets", "0", "Primary", "Assets", "N", "0", "1"}}));
}

// Runs all the refusals inside one open entry. A refused save leaves the form in its ADD state, so
// each case can overwrite the three boxes and press the same button again.
TEST_F(GroupScreenTest, ChecksBeforeASave)
{
    const struct {
        const char *name, *group, *under, *nature, *message;
        // True where the message box is expected without an icon (0) instead of the information
        // icon. Here that is the duplicate name message.
        bool plainBox;
        // The box that must hold the focus after the refusal. The three missing-value cases share
        // one message, so the focus is what tells them apart.
        const char *focus;
    } cases[] = {
        {"no name", "  ", "Current Assets", "Assets", "Please Enter Name", false, "txtGradeName"},
        {"no nature", "Advances", "Current Assets", " ", "Please Enter Name", false, "txtngroup"},
        {"no parent", "Advances", "", "Assets", "Please Enter Name", false, "txtunder"},
        {"a name in use", "Sundry Debtors", "Current Assets", "Assets", "Duplicate Name! Please Enter Another Name", true,
         "txtGradeName"},
        {"in another letter case", "sundry debtors", "Current Assets", "Assets", "Duplicate Name! Please Enter Another Name",
         true, "txtGradeName"},
    };
    frmGROUPmaster &f = groups();
    f.Command1[0]->raiseClick();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        f.txtGradeName->setText(QString::fromLatin1(c.group));
        // The parent is put in directly and not through pickUnder, so no lookup opens and the box
        // can also be left empty.
        f.txtunder->setText(QString::fromLatin1(c.under));
        f.txtngroup->setText(QString::fromLatin1(c.nature));
        f.Command1[0]->raiseClick();
        // Exactly one message: the checks stop at the first failure. This is an ASSERT because the
        // next lines read messages()[0].
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages()[0].icon(), c.plainBox ? 0 : vbInformation);
        // Stops the test before the pointer is used if no control has the focus.
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), QString::fromLatin1(c.focus));
        // The caption still reads SAVE, so the entry is open and the next case needs no new ADD.
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    }
    // The table starts with 19 groups, and the refused saves added none.
    EXPECT_EQ(value("SELECT count(*) FROM GroupMaster"), "19");
}

TEST_F(GroupScreenTest, EditShowsAGroupAndSavesItUnderAnyName)
{
    // Sundry Debtors (14) stands under Current Assets (1); the parent has been renamed since.
    db().execute(QStringLiteral("UPDATE GroupMaster SET GroupName = 'Current Assets A/c' WHERE GroupCode = 1"));
    // Another user and an amount are put on the row first. The form must show both (CLERK and 75),
    // and the save must then replace user 2 by the current user 1.
    db().execute(QStringLiteral("UPDATE GroupMaster SET usercode = 2, grand = 75 WHERE GroupCode = 14"));
    frmGROUPmaster &f = groups();
    // Queued before the click, since EDIT opens the lookup at once.
    pickInLookup("Sundry Debtors");
    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.EditMode);
    EXPECT_EQ(f.CurrentGroupCode, 14);
    EXPECT_EQ(f.txtGradeName->Text(), "Sundry Debtors");
    // The box shows the parent's present name, so it is read through the parent's code 1. The name
    // stored in row 14 was not touched by the rename above.
    EXPECT_EQ(f.txtunder->Text(), "Current Assets A/c");
    EXPECT_EQ(f.txtdesc->Text(), "Sundry Debtors");
    EXPECT_EQ(f.txtngroup->Text(), "Assets");
    EXPECT_EQ(f.cmbrem->Text(), "N");
    EXPECT_EQ(f.txtopening->Text(), "75");
    EXPECT_EQ(f.lblusername->Caption(), "CLERK");
    EXPECT_EQ(enabled(f.Command1), "0 1 2 5");

    // Another group's name is no bar to an edit.
    f.txtGradeName->setText("Sundry Creditors");
    // The duplicate check that stops a new group with a used name does not stop this save.
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    // Two rows now carry the name: the group that had it before and number 14.
    EXPECT_EQ(group("Sundry Creditors").size(), 2u);
    // Read by code, because the name no longer identifies one row. The description follows the new
    // name, and the parent's new name is written into undername while its code stays 1.
    EXPECT_EQ(rows("SELECT GroupName, [desc], under, undername, usercode FROM GroupMaster WHERE GroupCode = 14"),
              (std::vector<QStringList>{{"Sundry Creditors", "Sundry Creditors", "1", "Current Assets A/c", "1"}}));
}

// Saves a group first so that a code is left over from that save, then opens EDIT without
// choosing. The leftover code must not be taken for the group to edit.
TEST_F(GroupScreenTest, AnEditWithoutAChosenGroupChangesNone)
{
    frmGROUPmaster &f = groups();
    f.Command1[0]->raiseClick();
    fill(f, "Advances", "Current Assets", "Assets");
    f.Command1[0]->raiseClick();   // saved: code 19
    // Drops the "Record Saved Successfully" of the first save, so that the count of one message
    // below belongs to the edit alone.
    dialogs->clear();
    // A null string stands for a lookup closed without a choice.
    pickInLookup(QString());
    f.Command1[1]->raiseClick();   // EDIT, the lookup left without a choice
    // Zero means no group is chosen. Had the 19 of the save just made survived here, the next save
    // would have renamed that group.
    EXPECT_EQ(f.CurrentGroupCode, 0);
    fill(f, "Advances Paid", "Current Assets", "Assets");
    f.Command1[0]->raiseClick();
    ASSERT_EQ(messages().size(), 1u);
    // The wording of the failure is left open; what matters is that success is not reported.
    EXPECT_NE(messages()[0].prompt, "Record Saved Successfully");
    // The pattern matches both "Advances" and "Advances Paid", so a row added by the failed save
    // would make the count 2.
    EXPECT_EQ(value("SELECT count(*) FROM GroupMaster WHERE GroupName LIKE 'Advances%'"), "1");
    // A failed save keeps what was typed.
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtGradeName->Text(), "Advances Paid");
}

// The box never takes a key as text. A letter opens the lookup with that letter as its search,
// while Return and Backspace open it with an empty one.
TEST_F(GroupScreenTest, EveryKeyInUnderOpensTheGroupLookup)
{
    const struct {
        Qt::Key key;
        const char *search;
    } cases[] = {{Qt::Key_B, "b"}, {Qt::Key_Return, ""}, {Qt::Key_Backspace, ""}};
    frmGROUPmaster &f = groups();
    f.Command1[0]->raiseClick();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.search);
        // The last typed character is shared by the whole program. Without this reset the "b" of
        // the first case could still be there when Return, which brings no letter, opens the
        // lookup.
        run::LastKeyChar.clear();
        QString searchSeen, sql;
        // Both addresses are filled when the lookup opens, which happens in the key press below,
        // so they are read only after it.
        pickInLookup("Bank Accounts", &searchSeen, &sql);
        press(f.txtunder, c.key);
        EXPECT_EQ(searchSeen, QString::fromLatin1(c.search));
        // The query is the same for all three keys: the search text goes to the lookup separately
        // and does not narrow the SQL. The trailing blank is part of the compared text.
        EXPECT_EQ(sql, "select GroupName,GroupCode from GroupMaster ");
        EXPECT_EQ(f.txtunder->Text(), "Bank Accounts");
    }
    // Closed without a choice: the box keeps its name; nothing typed ever reaches it.
    pickInLookup(QString());
    // The X opens the lookup, which closes without a choice. Neither the letter nor an empty
    // result may replace "Bank Accounts".
    press(f.txtunder, Qt::Key_X);
    EXPECT_EQ(f.txtunder->Text(), "Bank Accounts");
}

// Goes through the delete button's answers by role and reply. Even where nothing refuses, the
// effect is limited to the boxes on the screen: the table keeps its 19 rows.
TEST_F(GroupScreenTest, DeleteNeverRemovesAGroup)
{
    frmGROUPmaster &f = groups();
    // VIEW opens the frame and switches the delete button on; in the idle state index 2 is off and
    // the delete could not be pressed.
    f.Command1[3]->raiseClick();   // VIEW
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f.Command1), "1 2 5");
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");
    f.txtGradeName->setText("Sundry Debtors");

    // The order matters. The first two cases leave the name in its box for the next one, and the
    // last one clears the form and returns it to idle, so nothing could follow it. Role 1 is
    // refused only after it has answered Yes.
    const struct {
        int role, answer;
        QStringList said;
        bool cleared;
    } cases[] = {
        {2, forms::vbNo, {"Tou Don't Have Rights To Delete Record GROUP OR CHANGE THES ENTRY NAME", "Are You Sure?"}, false},
        {1, forms::vbYes,
         {"Tou Don't Have Rights To Delete Record GROUP OR CHANGE THES ENTRY NAME", "Are You Sure?",
          "Tou Don't Have Rights To Delete Record"},
         false},
        {2, forms::vbYes, {"Tou Don't Have Rights To Delete Record GROUP OR CHANGE THES ENTRY NAME", "Are You Sure?"}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.role);
        dialogs->clear();
        run::CurrentRoleId = c.role;
        // Answers are used in the order they are queued, so the OK for the notice has to come
        // before the reply to "Are You Sure?".
        dialogs->answer(forms::vbOK);   // the first box has only OK
        dialogs->answer(c.answer);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), c.said);
        // The name box shows whether the form was cleared; only role 2 answering Yes gets that
        // far.
        EXPECT_EQ(f.txtGradeName->Text().isEmpty(), c.cleared);
        EXPECT_EQ(value("SELECT count(*) FROM GroupMaster"), "19");
    }
    // The cleared form is idle again, so index 4, PRINT, can be pressed now; it was off while
    // viewing.
    EXPECT_EQ(enabled(f.Command1), "0 1 3 4 5");
    f.Command1[4]->raiseClick();   // PRINT
    // Still the two prompts of the last delete: PRINT says nothing.
    EXPECT_EQ(prompts().size(), 2);
}

// ---- Voucher types ---------------------------------------------------------------------------

class VoucherTypeScreenTest : public AccountsScreenTest {
protected:
    FrmAccountHeade &types() { return screen<FrmAccountHeade>(); }
    // Gives the entries in the order the list shows them, so tests can check both content and
    // sorting and can find the index of a name.
    QStringList listed(const FrmAccountHeade &f)
    {
        QStringList names;
        for (int i = 0; i < f.cmbACHead->ListCount(); ++i)
            names << f.cmbACHead->List(i);
        return names;
    }
    // Saves with the Yes that "Save Records ?" asks for. Whether this adds a type or renames one
    // depends on what the search box holds at that moment, so the caller sets that first.
    void saveTyped(FrmAccountHeade &f, const QString &name)
    {
        f.txtacname->setText(name);
        ScreenTest::save(f.Command1, {forms::vbYes});
    }
};

TEST_F(VoucherTypeScreenTest, ANewTypeIsSavedWhileTheSearchIsEmpty)
{
    FrmAccountHeade &f = types();
    EXPECT_EQ(f.Caption(), "VOUCHER TYPE");
    f.txtacname->setText("Sales");
    // The No comes first, to show that the question is asked before anything is written.
    dialogs->answer(forms::vbNo);
    f.Command1->raiseClick();
    EXPECT_EQ(value("SELECT count(*) FROM AccountHead"), "0");

    saveTyped(f, "Sales");
    saveTyped(f, "   ");   // blanks only pass the compulsory test
    // Another desk adds a type meanwhile: the number is taken at the save.
    db().execute(QStringLiteral("INSERT INTO AccountHead (acno, ACName) VALUES (3, 'Other desk')"));
    // Numbers 1 and 2 went to the two saves above and 3 to the other desk, so this one must get 4.
    saveTyped(f, "Purchase");
    // The first question stands alone because it was answered No; the three after it are each
    // followed by their success message.
    EXPECT_EQ(prompts(), (QStringList{"Save Records ?", "Save Records ?", "Record Save Successfully", "Save Records ?",
                                      "Record Save Successfully", "Save Records ?", "Record Save Successfully"}));
    EXPECT_EQ(rows("SELECT acno, ACName, clientcode, usercode FROM AccountHead ORDER BY acno"),
              (std::vector<QStringList>{{"1", "Sales", "3", "1"},
                                        {"2", "   ", "3", "1"},
                                        {"3", "Other desk", "<null>", "<null>"},
                                        {"4", "Purchase", "3", "1"}}));
    // The list is filled again from the table and sorted, so the other desk's type appears as
    // well. The type made of three blanks shows as an empty entry at the top.
    EXPECT_EQ(listed(f), (QStringList{"", "Other desk", "Purchase", "Sales"}));
    EXPECT_EQ(f.txtacname->Text(), "");
    EXPECT_EQ(f.cmbACHead->Text(), "");
    // The focus goes back to the name box, ready for the next type.
    EXPECT_TRUE(f.txtacname->hasControlFocus());

    dialogs->clear();
    f.txtacname->setText("");
    f.Command1->raiseClick();
    // A truly empty name is refused before "Save Records ?" is asked, so this is the only prompt.
    EXPECT_EQ(prompts(), QStringList{"Please Enter Department Name "});
    EXPECT_EQ(messages()[0].icon(), vbInformation);
}

// A type picked in the search box turns the save into a rename. Two types share the name "Sales"
// so that the test also shows which of them, and how many, the rename changes.
TEST_F(VoucherTypeScreenTest, APickedTypeIsRenamed)
{
    db().execute(QStringLiteral("INSERT INTO AccountHead (acno, ACName) VALUES (1, 'Sales'), (2, 'Sales'), (3, 'Purchase')"));
    FrmAccountHeade &f = types();
    // Choosing an entry by its index also copies its name into the name box, which the next line
    // checks.
    f.cmbACHead->setListIndex(int(listed(f).indexOf("Sales")));
    EXPECT_EQ(f.txtacname->Text(), "Sales");
    saveTyped(f, "Local Sales");
    EXPECT_EQ(prompts(), (QStringList{"Save Records ?", "Record Updated Successfully"}));
    // Only number 1 was renamed. Its namesake, number 2, keeps "Sales", so the update goes by
    // number and not by name.
    EXPECT_EQ(rows("SELECT acno, ACName FROM AccountHead ORDER BY acno"),
              (std::vector<QStringList>{{"1", "Local Sales"}, {"2", "Sales"}, {"3", "Purchase"}}));

    // A new name typed into "Search" finds no type: nothing is saved and nothing said.
    dialogs->clear();
    // What is typed into the search box is copied to the name box as well. The search box is
    // therefore not empty, and the save looks for a type to rename instead of adding one.
    type(f.cmbACHead, "Job Work");
    EXPECT_EQ(f.txtacname->Text(), "Job Work");
    dialogs->answer(forms::vbYes);
    f.Command1->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Save Records ?"});
    EXPECT_EQ(value("SELECT count(*) FROM AccountHead"), "3");
    // The typed name stays in its box, where a successful save would have emptied it.
    EXPECT_EQ(f.txtacname->Text(), "Job Work");
}

// The delete goes by name, unlike the rename: both types called "Sales" go together. A document
// naming the type blocks the delete.
TEST_F(VoucherTypeScreenTest, DeletingANameRemovesEveryTypeOfItUnlessADocumentNamesOne)
{
    db().execute(QStringLiteral("INSERT INTO AccountHead (acno, ACName) VALUES (1, 'Sales'), (2, 'Sales'), (3, 'Purchase'), "
                                "(4, 'Job Work')"));
    // This bill carries acno 3, the number of "Purchase", which makes that type one in use.
    db().execute(QStringLiteral("INSERT INTO InvHead (EntryNo, chlnno, entrytype, invtype, acno) "
                                "VALUES (1, 1, 'Purchase', 'SupPurchase', 3)"));
    FrmAccountHeade &f = types();
    // The case that really deletes stands last, so the ones before it each find all four rows.
    // "Sal" begins a listed name but is not one, and it is refused before the question is asked.
    const struct {
        const char *name, *text;
        int role;
        QStringList said;
        const char *left;
    } cases[] = {
        {"not a listed name", "Sal", 2, {"Please Select Department Name From List"}, "1 2 3 4"},
        {"role 1", "Sales", 1, {"Delete Records ?", "You Don't Have Rights To Delete Record"}, "1 2 3 4"},
        {"a bill names it", "Purchase", 2,
         {"Delete Records ?", "You Have Related Record To This In Another Record. Delete Those First."}, "1 2 3 4"},
        {"two of one name", "Sales", 2, {"Delete Records ?", "Record Deleted Successfully"}, "3 4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        run::CurrentRoleId = c.role;
        f.cmbACHead->setText(QString::fromLatin1(c.text));
        dialogs->answer(forms::vbYes);
        f.Command2->raiseClick();
        EXPECT_EQ(prompts(), c.said);
        for (const auto &m : messages())
            if (m.prompt != "Delete Records ?") {
                // Everything other than the question itself, refusals and success alike, must show
                // the information icon.
                EXPECT_EQ(m.icon(), vbInformation) << m.prompt.toStdString();
            }
        QStringList left;
        for (const QStringList &r : rows("SELECT acno FROM AccountHead ORDER BY acno"))
            left << r[0];
        // The remaining numbers joined by blanks are compared with the case: "3 4" means that both
        // numbers 1 and 2 are gone.
        EXPECT_EQ(left.join(' '), QString::fromLatin1(c.left));
    }
    // The list was filled again after the delete, so the removed name can no longer be picked.
    EXPECT_EQ(listed(f), (QStringList{"Job Work", "Purchase"}));
    EXPECT_EQ(f.cmbACHead->Text(), "");

    f.cmbACHead->setText("Job Work");
    f.Command3->raiseClick();   // Refresh
    EXPECT_EQ(f.cmbACHead->Text(), "");
    EXPECT_EQ(f.txtacname->Text(), "");
    // Closes the screen, so the form is no longer loaded.
    f.Command4->raiseClick();
    EXPECT_FALSE(f.isLoaded());
}

// An invoice and a goods inward note naming a type, saved on another desk: the type's delete
// waits for that save (its rows hold the type as they hold their parties and items), and is then
// refused. A type no document names is deleted beside it on a server; a file holds every save
// for the one in progress.
TEST_F(VoucherTypeScreenTest, ADeleteWaitsForAnotherDesksDocumentNamingTheTypeAndThenRefuses)
{
    const QString locked = QStringLiteral("Could not update; the file is currently locked by another workstation. "
                                          "Try again when its save has finished.");
    const QString related = QStringLiteral("You Have Related Record To This In Another Record. Delete Those First.");
    const QString deleted = QStringLiteral("Record Deleted Successfully");
    db().execute(QStringLiteral("INSERT INTO AccountHead (acno, ACName) VALUES (1, 'Sales'), (2, 'Purchase'), (3, 'Job Work')"));
    run::CurrentRoleId = 2;
    // A second connection to the same database plays the other workstation.
    data::Connection other;
    other.open(db().fileName());
    // Both connections wait only briefly for a lock, so a blocked delete gives up quickly and the
    // test sees the "locked" message instead of hanging.
    other.setBusyTimeout(50);
    db().setBusyTimeout(50);
    FrmAccountHeade &f = types();
    // Runs one delete and returns its second prompt, the outcome, since the first is the question
    // "Delete Records ?". If there was no second prompt, value(1) gives an empty string, which
    // matches none of the expected texts.
    const auto remove = [&](const char *name) {
        dialogs->clear();
        f.cmbACHead->setText(QString::fromLatin1(name));
        dialogs->answer(forms::vbYes);
        f.Command2->raiseClick();
        return prompts().value(1);
    };
    const bool server = testsupport::onServerEngine();
    {
        // The other desk's save is open for the whole block. Its rows are written but not
        // committed while the three deletes are tried.
        data::Transaction held(other);
        other.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, entrytype, invtype, acno) "
                                     "VALUES (1, 1, 'Sales', 'EI', 1)"));
        other.execute(QStringLiteral("INSERT INTO GINHead (entryno, Ginno, entrytype, acno) VALUES (1, 1, 'AgPO', 2)"));
        // As the invoice's and the note's saves hold, at their end, the masters their rows name.
        references::HoldNamedMasters(other, {{QStringLiteral("InvHead"), QStringLiteral("ENTRYNO=?"), {1}},
                                             {QStringLiteral("GINHead"), QStringLiteral("entryno=?"), {1}}});
        // The uncommitted invoice names type 1 and the uncommitted note names type 2, so both
        // deletes meet the lock, whichever engine is used.
        EXPECT_EQ(remove("Sales"), locked);
        EXPECT_EQ(remove("Purchase"), locked);
        // The one result that depends on the engine: a server locks only the rows held, so the
        // unnamed type 3 goes, while a file is locked as a whole.
        EXPECT_EQ(remove("Job Work"), server ? deleted : locked);
        held.commit();
    }
    // After the commit the lock is gone and the documents can be seen, so the same deletes now
    // fail because of the related records.
    EXPECT_EQ(remove("Sales"), related);
    EXPECT_EQ(remove("Purchase"), related);
    QStringList left;
    for (const QStringList &r : rows("SELECT acno FROM AccountHead ORDER BY acno"))
        left << r[0];
    // Number 3 is gone only where its delete got through during the other save.
    EXPECT_EQ(left.join(' '), server ? "1 2" : "1 2 3");
    other.close();
}

// ---- Banks -----------------------------------------------------------------------------------

class BankScreenTest : public AccountsScreenTest {
protected:
    FrmBankMast &banks() { return screen<FrmBankMast>(); }
    // Fills the four boxes in one call. The address and account number may be left out and are
    // then emptied, so nothing from an earlier case stays behind.
    void typeBank(FrmBankMast &f, const QString &bank, const QString &branch, const QString &addr = QString(),
                  const QString &acno = QString())
    {
        f.txTBank->setText(bank);
        f.txtBranch->setText(branch);
        f.txtaddr->setText(addr);
        f.txtAcNo->setText(acno);
    }
};

TEST_F(BankScreenTest, ANewBankGetsItsNumberAtTheSave)
{
    FrmBankMast &f = banks();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f.CmdMenu), "0 1 2 4 5");
    // Before the first ADD the boxes hold one blank each; ADD empties them, as the check after it
    // shows.
    EXPECT_EQ(f.txTBank->Text(), " ");
    EXPECT_EQ(f.txtAcNo->Text(), " ");

    f.CmdMenu[0]->raiseClick();
    EXPECT_TRUE(f.Frame1->Enabled());
    // During an entry only SAVE (index 0) and CANCEL (index 5) can be pressed.
    EXPECT_EQ(enabled(f.CmdMenu), "0 5");
    EXPECT_EQ(f.txTBank->Text(), "");
    EXPECT_TRUE(f.txTBank->hasControlFocus());
    // The blanks around the name and the bare line feed in the address are there to show what the
    // save does to each of them.
    typeBank(f, " State Bank ", "Shivaji Nagar", "12 FC Road\nPune", "");
    // Another desk adds a bank meanwhile: this one takes the next number.
    db().execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch) VALUES (1, 'Other desk', 'Camp')"));
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Record Save Successfully"});
    EXPECT_EQ(messages()[0].icon(), vbInformation);
    // The name keeps its outer blanks, and the address comes back with CR LF between its lines.
    // The account number left blank is stored as an empty text, not as null like the other desk's
    // row.
    EXPECT_EQ(rows("SELECT uniqno, bank, Branch, Addr, acno, clientcode, usercode FROM BankMst ORDER BY uniqno"),
              (std::vector<QStringList>{{"1", "Other desk", "Camp", "<null>", "<null>", "<null>", "<null>"},
                                        {"2", " State Bank ", "Shivaji Nagar", "12 FC Road\r\nPune", "", "3", "1"}}));
    EXPECT_FALSE(f.Frame1->Enabled());
    // After a save fewer buttons are offered than when the screen was opened: indexes 2 and 4 stay
    // off.
    EXPECT_EQ(enabled(f.CmdMenu), "0 1 5");
    EXPECT_EQ(f.CmdMenu[0]->Caption(), "ADD");
    EXPECT_EQ(f.txTBank->Text(), "");
}

TEST_F(BankScreenTest, TheFirstBankGetsOne)
{
    FrmBankMast &f = banks();
    f.CmdMenu[0]->raiseClick();
    typeBank(f, "Union Bank", "Camp");
    f.CmdMenu[0]->raiseClick();
    // An empty table gives number 1, not null or 0.
    EXPECT_EQ(value("SELECT uniqno FROM BankMst"), "1");
}

// The bank is checked before the branch: with both missing only the bank is reported. Blanks alone
// count as missing here, although the voucher type screen accepts them as a name.
TEST_F(BankScreenTest, BankAndBranchAreCompulsory)
{
    const struct {
        const char *bank, *branch, *message, *focus;
    } cases[] = {
        {"", "Camp", "Please Enter Bank Name", "txTBank"},
        {"  ", "", "Please Enter Bank Name", "txTBank"},
        {"Union Bank", "", "Please Enter Branch Name", "txtBranch"},
        {"Union Bank", "   ", "Please Enter Branch Name", "txtBranch"},
    };
    FrmBankMast &f = banks();
    f.CmdMenu[0]->raiseClick();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        dialogs->clear();
        // The address and account number are filled in every case, so only the two compulsory
        // boxes can cause the refusal.
        typeBank(f, QString::fromLatin1(c.bank), QString::fromLatin1(c.branch), "somewhere", "001");
        f.CmdMenu[0]->raiseClick();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, QString::fromLatin1(c.message));
        EXPECT_EQ(messages()[0].icon(), vbInformation);
        ASSERT_NE(f.ActiveControl(), nullptr);
        EXPECT_EQ(f.ActiveControl()->Name(), QString::fromLatin1(c.focus));
    }
    EXPECT_EQ(value("SELECT count(*) FROM BankMst"), "0");
}

TEST_F(BankScreenTest, AChosenBankIsEditedOrDeletedUnlessAVoucherNamesIt)
{
    // The account number has outer blanks and leading zeros, which would be lost if it were
    // trimmed or handled as a number. Both rows belong to user 2, so a save by user 1 can be seen.
    db().execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch, Addr, acno, clientcode, usercode) VALUES "
                                "(1, 'State Bank', 'Camp', 'MG Road\nPune', ' 00123 ', 3, 2), "
                                "(2, 'Union Bank', 'Kothrud', '', '', 3, 2)"));
    // The voucher's bankcode 1 ties it to "State Bank"; no voucher names "Union Bank".
    db().execute(QStringLiteral("INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, bankcode) VALUES (1, 1, 'Payment', 1)"));
    FrmBankMast &f = banks();
    pickInLookup("State Bank");
    f.CmdMenu[1]->raiseClick();
    EXPECT_EQ(f.CurrentBankNo, 1);
    EXPECT_TRUE(f.Frame1->Enabled());
    // Index 3, the delete, is offered only while a chosen bank is open.
    EXPECT_EQ(enabled(f.CmdMenu), "0 3 5");
    // A box of several lines gives its lines back ended by CR LF.
    EXPECT_EQ(f.txtaddr->Text(), "MG Road\r\nPune");
    EXPECT_EQ(f.txtAcNo->Text(), " 00123 ");
    f.txtBranch->setText("Camp Branch");
    f.CmdMenu[0]->raiseClick();
    // Only the branch was edited, yet the address changes too: its line feed was read into the box
    // as CR LF and is saved that way. The account number returns unchanged, and the user is now 1.
    EXPECT_EQ(rows("SELECT uniqno, bank, Branch, Addr, acno, usercode FROM BankMst WHERE uniqno = 1"),
              (std::vector<QStringList>{{"1", "State Bank", "Camp Branch", "MG Road\r\nPune", " 00123 ", "1"}}));

    // A voucher names it: it stays. Every role may delete one no voucher names.
    dialogs->clear();
    run::CurrentRoleId = 1;
    // One bank of each kind. The prompts of both passes pile up, so the check after the loop also
    // proves their order.
    for (const char *bank : {"State Bank", "Union Bank"}) {
        if (f.CmdMenu[5]->Caption() == "CANCEL")
            f.CmdMenu[5]->raiseClick();   // back to where "EDIT/LIST" is offered
        pickInLookup(QString::fromLatin1(bank));
        f.CmdMenu[1]->raiseClick();
        dialogs->answer(forms::vbYes);
        f.CmdMenu[3]->raiseClick();
    }
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Have Related Record To This In Another Record. Delete Those First.",
                                      "Are You Sure?", "Record Deleted Successfully"}));
    // Only the bank that the voucher names is left.
    EXPECT_EQ(rows("SELECT uniqno FROM BankMst"), (std::vector<QStringList>{{"1"}}));
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(enabled(f.CmdMenu), "0 1 2 4 5");

    // The lookup left without a choice empties the boxes and changes nothing else.
    f.txTBank->setText("typed");
    // The null choice closes the lookup, and the "typed" text put in just before shows that the
    // boxes really are emptied.
    pickInLookup(QString());
    f.CmdMenu[1]->raiseClick();
    EXPECT_EQ(f.txTBank->Text(), "");
    EXPECT_EQ(enabled(f.CmdMenu), "0 1 2 4 5");
}

TEST_F(BankScreenTest, ListAndPrintDoNothingAndAFailedSaveKeepsTheEntry)
{
    FrmBankMast &f = banks();
    // Index 2 is the list and index 4 the print; neither may say anything or change which buttons
    // are offered.
    f.CmdMenu[2]->raiseClick();
    f.CmdMenu[4]->raiseClick();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(enabled(f.CmdMenu), "0 1 2 4 5");
    f.CmdMenu[0]->raiseClick();
    // An account number of 101 digits passes the two compulsory checks, so the failure comes from
    // the save itself.
    typeBank(f, "Union Bank", "Camp", "", QString(101, QLatin1Char('9')));
    f.CmdMenu[0]->raiseClick();
    // This toolbar tells an error in a plain box.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].icon(), 0);
    // The message has to name the column, so the user can tell which box to correct.
    EXPECT_TRUE(messages()[0].prompt.contains("BankMst.acno")) << messages()[0].prompt.toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM BankMst"), "0");
    EXPECT_EQ(f.CmdMenu[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txTBank->Text(), "Union Bank");
    // Shortening the number and pressing SAVE again is enough: the failed save left the entry open
    // with its other boxes filled.
    f.txtAcNo->setText("0099");
    f.CmdMenu[0]->raiseClick();
    // The bank gets number 1, so the failed attempt used up no number.
    EXPECT_EQ(rows("SELECT uniqno, acno FROM BankMst"), (std::vector<QStringList>{{"1", "0099"}}));
}

} // namespace
