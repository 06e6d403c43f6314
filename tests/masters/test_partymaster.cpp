// The party master driven as a user drives it: ADD, the field chain, the lookups, SAVE with its
// checks and its one transaction, VIEW and edit, DELETE with the reference test, PRINT.

#include "common/screens.h"
#include "masters/standardledgers.h"
#include "platform/forms/constants.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/reportcontrol.h"
#include "tests/masters/partyfixture.h"

#include <QDir>
#include <QFile>

namespace {

using forms::vbInformation;

// Adds to the PartyTest fixture the two ways into the form that the tests share. The buttons are
// reached by index: 0 is ADD, and SAVE while a party is being entered; 1 is VIEW, 2 DELETE, 4
// PRINT and 5 CANCEL. A test sets up its lookup choice or dialog answer before the click that
// needs it, because the lookup or question runs inside raiseClick().
class PartyScreenTest : public PartyTest {
protected:
    // ADD, then the name typed into the focused name box.
    frmpartyMaster &startAdd(const QString &name)
    {
        frmpartyMaster &f = screen();
        f.Command1[0]->raiseClick();
        // With an empty name nothing is typed, so the caller gets the form just as ADD left it,
        // with the focus in the name box.
        if (!name.isEmpty())
            type(f.txtName, name);
        return f;
    }
    // Brings a party up through VIEW. The lookup opens and closes during the click, so the choice
    // has to be registered first; on return the form already holds the party, or is still browsing
    // if nothing was chosen.
    void openForEdit(frmpartyMaster &f, const QString &search)
    {
        pickInLookup(search);
        f.Command1[1]->raiseClick();
    }
};

// One long pass from ADD to the stored rows. The steps build on each other: the focus left by one
// field is the starting point of the next, and the values entered on the way are the ones looked
// for in the PartyMaster row at the end.
TEST_F(PartyScreenTest, OneSaveAlongTheRoad)
{
    // Takes code 7 so that the new party must get 8, and gives the TDS lookup further down a
    // ledger to find.
    addParty(7, QStringLiteral("Tds Payable Ledger"), 16);
    frmpartyMaster &f = startAdd(QString());
    EXPECT_TRUE(f.AddMode);
    EXPECT_FALSE(f.EditMode);
    // The code is worked out when ADD is pressed, before anything is written: highest code 7, plus
    // one.
    EXPECT_EQ(f.CurrentPartyCode, 8);
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
    EXPECT_FALSE(f.Command1[1]->Enabled());
    EXPECT_FALSE(f.Command1[4]->Enabled());
    EXPECT_EQ(f.cmbType->Text(), QStringLiteral("Manufacturer"));
    EXPECT_EQ(f.txtcity->ListCount(), 1);   // the cities in use

    // Name, Enter: on to the address, with the focus colours.
    ASSERT_TRUE(f.txtName->hasControlFocus());
    // These two checks come before any typing, so they show that ADD itself gave the box its focus
    // and its colours, white on black. Leaving the box must put back both colours, which is
    // checked after the Enter.
    EXPECT_EQ(f.txtName->BackColor(), 0x000000u);
    EXPECT_EQ(f.txtName->ForeColor(), 0xFFFFFFu);
    type(f.txtName, QStringLiteral("Acme  Tools's"));
    press(f.txtName, Qt::Key_Return);
    EXPECT_TRUE(f.txtAdd->hasControlFocus());
    EXPECT_EQ(f.txtName->BackColor(), 0xC0DCE3u);
    EXPECT_EQ(f.txtName->ForeColor(), 0x000000u);
    // Three Enters break lines in the address, the fourth moves on.
    type(f.txtAdd, QStringLiteral("Plot 4"));
    // The focus is checked after the third Enter and again after the fourth, so a form that moves
    // on one Enter too early or too late fails here.
    for (int i = 0; i < 3; ++i)
        press(f.txtAdd, Qt::Key_Return);
    EXPECT_TRUE(f.txtAdd->hasControlFocus());
    press(f.txtAdd, Qt::Key_Return);
    EXPECT_TRUE(f.txtshortname->hasControlFocus());

    // A letter in GROUP opens the group lookup with that letter as its search.
    QString searched;
    // The first argument is what the test picks, the second receives the search text the lookup
    // opened with. That is why "S" is expected in searched although the pick is made with "Sundry
    // D".
    pickInLookup(QStringLiteral("Sundry D"), &searched);
    f.txtgroup->SetFocus();
    type(f.txtgroup, QStringLiteral("S"));
    EXPECT_EQ(searched, QStringLiteral("S"));
    EXPECT_EQ(f.txtgroup->Text(), QStringLiteral("Sundry Debtors"));
    // The group is in its box as soon as the lookup closes, but the move to the next field is
    // looked for after the form has been activated again. Without this call the focus check would
    // come too early.
    reactivate(f);
    EXPECT_TRUE(f.txteccno->hasControlFocus());

    // The TDS ledger from the party lookup; the focus stays.
    pickInLookup(QStringLiteral("Tds"));
    f.txttdsgroup->SetFocus();
    // Enter in this box opens the party lookup instead of moving on, and the focus is still here
    // after the form is activated again.
    press(f.txttdsgroup, Qt::Key_Return);
    EXPECT_EQ(f.txttdsgroup->Text(), QStringLiteral("Tds Payable Ledger"));
    reactivate(f);
    EXPECT_TRUE(f.txttdsgroup->hasControlFocus());

    // setText puts the values in without any key handling, as these boxes are needed for what they
    // store and not for how they are typed. The amount is entered without a sign; "Cr" in the next
    // box makes it negative, so 5000 is stored as -5000.
    f.txtOpeningBal->setText(QStringLiteral("5000"));
    f.cmbcrdr->setText(QStringLiteral("Cr"));
    f.txtcrdays->setText(QStringLiteral("30"));
    // The blanks on both sides must be gone in the stored row, which expects "27AAA".
    f.txtvatno->setText(QStringLiteral("  27AAA  "));

    // Enter in "Customer type" saves, ticks "Excise Applicable" and leaves the focus on button 0.
    f.cmbcusttype->SetFocus();
    // No button is clicked here: the Enter alone has to run the whole save, so the prompt checked
    // next comes from the key.
    press(f.cmbcusttype, Qt::Key_Return);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());

    // The name is cleaned on its way to partyname: in "Acme  Tools's" the apostrophe becomes a
    // blank and the double blank shrinks to one, giving "Acme Tools s". The short name, which
    // nobody typed, holds the name as it was entered. tdscode 7 is the ledger picked above.
    // suptypecode stays null, which sets a user's party apart from the standard ledgers with their
    // 1 to 25.
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, partyname, shortname, city, groupcode, tdscode, OpeningBal, custtype, "
                                  "creditdays, vatno, exapp, clientcode, usercode, STOCKREM, taxcode, supptype, partytype, "
                                  "suptypecode FROM PartyMaster WHERE partycode=8")),
              (std::vector<QStringList>{{"8", "Acme Tools s", "Acme  Tools's", "LOCAL", "14", "7", "-5000", "Cr", "30",
                                         "27AAA", "True", "3", "1", "Y", "0", "Manufacturer", "Customer", "<null>"}}));
    // The opening balance is held twice, in PartyMaster and as a dated row in opledger, and both
    // must carry the same sign. Exactly one opledger row is expected for the party.
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYdt, opvalue FROM opledger WHERE PARTYCODE=8")),
              (std::vector<QStringList>{{"01/04/2008", "-5000"}}));
    // The standard ledgers follow the party, codes 9 to 33.
    EXPECT_EQ(value(QStringLiteral("SELECT min(partycode) || '-' || max(partycode) || '/' || count(*) FROM PartyMaster "
                                   "WHERE suptypecode BETWEEN 1 AND 25")),
              QStringLiteral("9-33/25"));

    // Back to browsing, cleared but for the boxes that carry over.
    EXPECT_FALSE(f.AddMode);
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    // DELETE is off while browsing, since no party is loaded that it could act on.
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_EQ(f.txtName->Text(), QString());
    EXPECT_EQ(f.txtOpeningBal->Text(), QStringLiteral("0"));
    // The group is one of the boxes that keep their text after a save, unlike the name and the
    // balance.
    EXPECT_EQ(f.txtgroup->Text(), QStringLiteral("Sundry Debtors"));
}

// The cases share one form that stays in ADD throughout, which is itself part of the test: after a
// refusal the user can correct the name and press SAVE again.
TEST_F(PartyScreenTest, SaveRefusesAnEmptyOrKnownName)
{
    addParty(1, QStringLiteral("Acme Tools"));
    const struct {
        const char *name;
        const char *typed;
        const char *message;
    } cases[] = {
        {"empty", "", "Please Enter Customer Name"},
        {"blank", "   ", "Please Enter Customer Name"},
        {"other case", " acme TOOLS ", "Duplicate Name! Please Enter Another Name"},
        {"stored the same once cleaned", "Acme  Tools", "Duplicate Name! Please Enter Another Name"},
    };
    frmpartyMaster &f = startAdd(QString());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the prompt of the case before, so the comparison below sees the message of this
        // save alone.
        dialogs->clear();
        // Replaces the whole text, so nothing of the previous case is left in the box. " acme
        // TOOLS " has to match "Acme Tools" despite case and outer blanks, and "Acme  Tools"
        // because cleaning turns it into the stored name.
        f.txtName->setText(QString::fromLatin1(c.typed));
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_TRUE(f.AddMode);
        EXPECT_TRUE(f.txtName->hasControlFocus());
        // The one row is the party added at the start. A save that got as far as the standard
        // ledgers would have raised the count by 25, so this also shows that the refusal comes
        // before any writing.
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster")), QStringLiteral("1"));
    }
}

TEST_F(PartyScreenTest, ViewShowsThePartyAndEditKeepsItsCodeAndBalance)
{
    addParty(1, QStringLiteral("Acme Tools"));
    addParty(2, QStringLiteral("Beta Steel"));
    // Prepares two things the view must cope with: a user code to be shown as a name, and a null
    // rate, which has to appear as "0".
    db().execute(QStringLiteral("UPDATE PartyMaster SET usercode=1, tdsrate=NULL WHERE partycode=1"));
    frmpartyMaster &f = screen();
    openForEdit(f, QStringLiteral("Acme"));
    EXPECT_TRUE(f.EditMode);
    EXPECT_EQ(f.CurrentPartyCode, 1);
    EXPECT_TRUE(f.Command1[2]->Enabled());
    EXPECT_EQ(f.txtName->Text(), QStringLiteral("Acme Tools"));
    // The stored -5000 is split for display into the amount 5000 and the side "Cr"; saving has to
    // join them again.
    EXPECT_EQ(f.txtOpeningBal->Text(), QStringLiteral("5000"));
    EXPECT_EQ(f.cmbcrdr->Text(), QStringLiteral("Cr"));
    EXPECT_EQ(f.txtgroup->Text(), QStringLiteral("Sundry Debtors"));
    EXPECT_EQ(f.txttdsrate->Text(), QStringLiteral("0"));
    EXPECT_EQ(f.lblusername->Caption(), QStringLiteral("ADMIN"));
    // Opening a party for edit writes nothing: exapp is still null in the row after it has been
    // shown.
    EXPECT_EQ(value(QStringLiteral("SELECT exapp FROM PartyMaster WHERE partycode=1")), QStringLiteral("<null>"));

    // Saved unchanged: the same row and balance, no second opening row.
    f.Command1[0]->raiseClick();
    // The round trip of the balance is the point here: -5000 is shown as 5000 and Cr, then stored
    // as -5000 again. If the side were lost the row would hold 5000. The count of 1 shows that the
    // save updated the row instead of adding one.
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*), max(OpeningBal) FROM PartyMaster WHERE partyname='Acme Tools'")),
              (std::vector<QStringList>{{"1", "-5000"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*), max(opvalue) FROM opledger WHERE PARTYCODE=1")),
              (std::vector<QStringList>{{"1", "-5000"}}));

    // Edited to another party's name: saved, told, and marked with a ".".
    dialogs->clear();
    openForEdit(f, QStringLiteral("Acme"));
    f.txtName->setText(QStringLiteral("Beta Steel"));
    // Changes the side but not the amount, so the stored balance must turn from -5000 to 5000.
    f.cmbcrdr->setText(QStringLiteral("Dr"));
    f.Command1[0]->raiseClick();
    // Unlike in ADD, a known name does not stop the save of an edit. Both messages appear, in this
    // order, and the "." keeps the two parties apart by name.
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Duplicate Name! Please Enter Another Name"),
                                      QStringLiteral("Record Saved Successfully")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT partyname, OpeningBal FROM PartyMaster WHERE partycode=1")),
              (std::vector<QStringList>{{"Beta Steel.", "5000"}}));
}

TEST_F(PartyScreenTest, ViewClosedWithoutAChoiceChangesNothing)
{
    addParty(1, QStringLiteral("Acme Tools"));
    frmpartyMaster &f = screen();
    pickInLookup(QString());
    f.Command1[1]->raiseClick();
    EXPECT_FALSE(f.EditMode);
    // The click on VIEW alone must not enable DELETE or the entry frame; both wait for a party to
    // be chosen.
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_FALSE(f.Frame1->Enabled());
}

TEST_F(PartyScreenTest, AFailingSaveLeavesNothingBehind)
{
    // The standard ledgers, the last step, are refused by the file.
    db().execute(QStringLiteral("CREATE TRIGGER no_ledgers BEFORE INSERT ON PartyMaster WHEN NEW.suptypecode IS NOT NULL "
                                "BEGIN SELECT RAISE(ABORT, 'ledgers refused'); END"));
    frmpartyMaster &f = startAdd(QStringLiteral("Acme Tools"));
    f.txtOpeningBal->setText(QStringLiteral("100"));
    f.Command1[0]->raiseClick();
    // One message, and the entry stays as typed (a failed save keeps what was typed).
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_TRUE(prompts()[0].contains(QStringLiteral("ledgers refused")));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opledger")), QStringLiteral("0"));
    EXPECT_TRUE(f.AddMode);
    EXPECT_EQ(f.txtName->Text(), QStringLiteral("Acme Tools"));
    EXPECT_EQ(f.txtOpeningBal->Text(), QStringLiteral("100"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));

    db().execute(QStringLiteral("DROP TRIGGER no_ledgers"));
    dialogs->clear();
    // The same form saves the same entry once the obstacle is gone, without a new ADD. This also
    // shows that the failed transaction was closed and does not block the next one.
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partyname='Acme Tools'")), QStringLiteral("1"));
}

// An opening balance the books cannot hold is refused with its message and nothing written;
// the entry stays as typed.
TEST_F(PartyScreenTest, AnOpeningBalanceTheBooksCannotHoldIsRefused)
{
    // Both amounts are written out in plain digits in the message, whatever was typed: 1e15
    // becomes a 1 with fifteen zeros, and the commas are taken as thousands separators. The second
    // case is the tight one, just 0.01 above the largest amount.
    const struct {
        const char *typed, *said;
    } cases[] = {
        {"1e15", "Opening Balance Cannot Be Saved: 1000000000000000 Is No Amount (The Largest Is 9999999999.99)"},
        {"10,000,000,000.00", "Opening Balance Cannot Be Saved: 10000000000 Is No Amount (The Largest Is 9999999999.99)"},
    };
    frmpartyMaster &f = startAdd(QStringLiteral("Acme Tools"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs->clear();
        f.txtOpeningBal->setText(QString::fromLatin1(c.typed));
        f.Command1[0]->raiseClick();
        ASSERT_EQ(prompts().size(), 1u);
        EXPECT_EQ(prompts()[0], QString::fromLatin1(c.said));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster")), QStringLiteral("0"));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opledger")), QStringLiteral("0"));
        // The box must keep the user's own spelling, "1e15" or the commas, and not the number read
        // from it.
        EXPECT_EQ(f.txtOpeningBal->Text(), QString::fromLatin1(c.typed));
    }
    // The largest amount is held.
    dialogs->clear();
    f.txtOpeningBal->setText(QStringLiteral("9999999999.99"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // abs() leaves the side out of the check: a credit is stored as a negative amount, and this
    // test does not set the Cr/Dr box.
    EXPECT_EQ(value(QStringLiteral("SELECT abs(opvalue) FROM opledger")), QStringLiteral("9999999999.99"));
}

// Every use, postings too, answers with the delete's one message.
TEST_F(PartyScreenTest, DeleteIsRefusedForAPartyInUse)
{
    // Each statement makes one reference to party 1 from a different table, so a use that the
    // delete fails to look up shows under its own name. The voucher's account has custcode 5 so
    // that ledgercode is the one column pointing at the party. The opening stock needs a real
    // quantity, here 2.5; rows with none do not hold a party back.
    const struct {
        const char *name;
        const char *statement;
        const char *message;
    } cases[] = {
        {"an opening bill", "INSERT INTO InvHead (ENTRYNO, partycode, PENDINGNEXTYEAR) VALUES (1, 1, 'Pending')",
         "This Item Already use In Other PO,Delete Thate PO First"},
        {"an order", "INSERT INTO POHeader (CustCode) VALUES (1)",
         "This Item Already use In Other PO,Delete Thate PO First"},
        {"a goods-inward note", "INSERT INTO GINHead (supCode) VALUES (1)",
         "This Item Already use In Other PO,Delete Thate PO First"},
        {"a ledger line", "INSERT INTO account (EntryNo, ledgercode) VALUES (1, 1)",
         "This Item Already use In Other PO,Delete Thate PO First"},
        {"a voucher line", "INSERT INTO PayRecDtl (EntryNo, LEDGERCODE) VALUES (1, 1)",
         "This Item Already use In Other PO,Delete Thate PO First"},
        {"a voucher's account", "INSERT INTO PayRecHeader (EntryNo, custcode, ledgercode) VALUES (1, 5, 1)",
         "This Item Already use In Other PO,Delete Thate PO First"},
        // The next party takes a deleted highest code and would become the employee's bank.
        {"an employee's bank", "INSERT INTO PAYROLLEmpMast (clientcode, EmpNo, BANKCODE) VALUES (3, 1, 1)",
         "This Item Already use In Other PO,Delete Thate PO First"},
        {"an opening stock held at the party", "INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) VALUES (10, 1, '2008-04-01', 2.5)",
         "This Item Already use In Other PO,Delete Thate PO First"},
    };
    addParty(1, QStringLiteral("Acme Tools"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QString::fromLatin1(c.statement));
        frmpartyMaster &f = screen();
        openForEdit(f, QStringLiteral("Acme"));
        // Cleared after the party is opened, so that the list compared below starts with the
        // delete's own question.
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        // The question comes first and the references are tested after the Yes, so both texts are
        // expected, in this order.
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QString::fromLatin1(c.message)}));
        EXPECT_TRUE(f.EditMode);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partycode=1")), QStringLiteral("1"));
        // The party's own opening row is not a use, as a free party with such a row can be
        // deleted. It is checked here because a refusal must leave it in place too.
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opledger WHERE PARTYCODE=1")), QStringLiteral("1"));
        // Empties all the tables the cases write to. Since every case expects the same message, a
        // row left over from an earlier one would cause the refusal and hide a missing check. A
        // new case with another table needs that table added here.
        for (const char *table : {"InvHead", "account", "PayRecDtl", "PayRecHeader", "POHeader", "GINHead", "PAYROLLEmpMast", "opparty"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
        // The refusal leaves the party open for edit, so CANCEL takes the form back to browsing
        // before the next round uses VIEW.
        f.Command1[5]->raiseClick();
    }
}

TEST_F(PartyScreenTest, DeleteRemovesTheFreePartyAndTheLedgersStayWhole)
{
    addParty(1, QStringLiteral("Acme Tools"));
    // Creates the 25 standard ledgers up front. With the party on code 1 they take 2 to 26, which
    // fixes the code expected at the end of the test.
    masters::EnsureStandardLedgers(db(), 3);
    frmpartyMaster &f = screen();

    openForEdit(f, QStringLiteral("Acme"));
    // A No leaves both the row and the form as they are: the next click on DELETE works on the
    // same party without opening it again.
    dialogs->answer(forms::vbNo);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partycode=1")), QStringLiteral("1"));

    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partycode=1")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM opledger WHERE PARTYCODE=1")), QStringLiteral("0"));
    EXPECT_FALSE(f.EditMode);
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));

    // A standard ledger deleted here comes back at once under a new code.
    openForEdit(f, QStringLiteral("Tcs on"));
    // Stops here if the lookup found no ledger, as the delete below would then have nothing to
    // work on.
    ASSERT_TRUE(f.EditMode);
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    // The new code is the highest one plus one, 26 + 1 = 27. Code 1, free since the first delete,
    // and the code the ledger had before are not filled again.
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, partyname FROM PartyMaster WHERE suptypecode=13")),
              (std::vector<QStringList>{{"27", "Tcs on Sales"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE suptypecode BETWEEN 1 AND 25")),
              QStringLiteral("25"));
}

// An invoice writes its customer's row of each item with no opening stock; once the invoice is
// deleted nothing names the customer, so the party goes, and those rows with it (else the next
// party to take the code, here the standard ledgers made after the delete, would inherit them).
TEST_F(PartyScreenTest, DeleteTakesTheRowsAnInvoiceLeftWithNoOpening)
{
    addParty(1, QStringLiteral("Acme Tools"));
    // Two rows of party 1 without an opening, one with 0 and one with null, since both must count
    // as none. The row of party 2 has 0 as well and must survive, which shows that the delete goes
    // by party and not just by empty quantity.
    db().execute(QStringLiteral("INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY, STOCKREM) VALUES "
                                "(10, 1, '2008-04-01', 0, 'Y'), (11, 1, '2008-04-01', NULL, 'Y'), (10, 2, '2008-04-01', 0, 'Y')"));
    frmpartyMaster &f = screen();
    openForEdit(f, QStringLiteral("Acme"));
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    // Counted by name and not by code: the file has no other party, so a standard ledger made
    // after the delete takes code 1 again.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partyname='Acme Tools'")), QStringLiteral("0"));
    EXPECT_EQ(rows(QStringLiteral("SELECT PARTYCODE, Productcode FROM opparty")), (std::vector<QStringList>{{"2", "10"}}));
}

// The save takes a party without a group (group code 0); VIEW still lists it, with no group name,
// so it can be corrected or deleted.
TEST_F(PartyScreenTest, APartySavedWithoutAGroupIsStillListedAndDeleted)
{
    frmpartyMaster &f = screen();
    f.Command1[0]->raiseClick();
    f.txtName->setText(QStringLiteral("Loose Traders"));
    // Emptied by hand, so the party has no group whatever the box held after ADD.
    f.txtgroup->setText(QString());
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // The code is read back from the row instead of being assumed, and then compared with what
    // VIEW loads.
    const QString code = value(QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname='Loose Traders'"));
    EXPECT_EQ(value(QStringLiteral("SELECT groupcode FROM PartyMaster WHERE partycode=?"), {code}), QStringLiteral("0"));

    // Group code 0 has no group name to go with it. A lookup that listed just the parties with a
    // matching group would drop this one, and it could then be neither corrected nor deleted.
    openForEdit(f, QStringLiteral("Loose"));
    ASSERT_TRUE(f.EditMode);
    EXPECT_EQ(QString::number(f.CurrentPartyCode), code);
    EXPECT_EQ(f.txtgroup->Text(), QString());
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partyname='Loose Traders'")), QStringLiteral("0"));
}

TEST_F(PartyScreenTest, OpenedFromTheListOfAccountsTheLedgerComesUp)
{
    addParty(1, QStringLiteral("Acme Tools"));
    // The pick is handed over in two globals in run, and must be there, together with the lookup
    // choice, before screen() is called. No button is clicked in this test: searched is filled and
    // the party loaded by the time screen() returns.
    run::LedgerPickKind = QStringLiteral("party");
    run::LedgerPick = QStringLiteral("Acme Tools");
    QString searched;
    pickInLookup(QString(QLatin1String("")), &searched);
    frmpartyMaster &f = screen();
    EXPECT_EQ(searched, QStringLiteral("Acme Tools"));
    EXPECT_TRUE(f.EditMode);
    EXPECT_EQ(f.txtName->Text(), QStringLiteral("Acme Tools"));
}

TEST_F(PartyScreenTest, ArrowsWalkTheChainBothWays)
{
    frmpartyMaster &f = startAdd(QString());
    // The order comes from the form itself, so the test follows when a field is added to the chain
    // or moved.
    const auto chain = f.chainFields();
    // Each round checks one neighbouring pair, Down from field i to i + 1 and Left back again.
    // Written as i + 1 < size, the bound also holds for an empty chain, where size - 1 would wrap
    // around as an unsigned number.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        chain[i]->SetFocus();
        press(chain[i], Qt::Key_Down);
        EXPECT_TRUE(chain[i + 1]->hasControlFocus()) << chain[i]->Name().toStdString();
        press(chain[i + 1], Qt::Key_Left);
        EXPECT_TRUE(chain[i]->hasControlFocus()) << chain[i + 1]->Name().toStdString();
    }
    f.txtName->SetFocus();
    // There is nothing before the name, so Up must leave the focus where it is.
    press(f.txtName, Qt::Key_Up);
    EXPECT_TRUE(f.txtName->hasControlFocus());
    // Enter in PLA passes over the TDS fields; Down does not.
    f.txtplano->SetFocus();
    press(f.txtplano, Qt::Key_Return);
    EXPECT_TRUE(f.txtvatno->hasControlFocus());
    f.cmbcusttype->SetFocus();
    // Down moves to the button without pressing it, while Enter in this same box saves. The empty
    // prompt list at the end tells the two apart: a save attempt with the empty name would have
    // brought up a message.
    press(f.cmbcusttype, Qt::Key_Down);
    EXPECT_TRUE(f.Command1[0]->hasControlFocus());
    EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(PartyScreenTest, PrintListsEveryParty)
{
    // The template has to be in place before PRINT is clicked, as the report is built from it
    // during the click.
    copyTemplates({"rptCustomerMaster.rpt"});
    reports::ReportControl report;
    useReportControl(report);
    addParty(1, QStringLiteral("Acme Tools"));
    addParty(2, QStringLiteral("Beta Steel"), 0);   // no group: still listed
    frmpartyMaster &f = screen();
    f.Command1[4]->raiseClick();
    // The report control is a local of this test, so the global pointer must not outlive it. It is
    // reset ahead of the checks because a failing ASSERT returns at once and would skip anything
    // placed after it.
    run::MainReportControl = nullptr;
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    // A condition that holds for each row, so the report leaves no party out.
    EXPECT_EQ(report.SelectionFormula(), QStringLiteral("1=1"));
    EXPECT_EQ(report.Formulas(0), QStringLiteral("x=''"));
    EXPECT_EQ(report.WindowTitle(), QStringLiteral("Party Master"));
    // Guards the calls below, which go through the document pointer.
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Acme Tools")));
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Beta Steel")));
    // The total counts both parties, the one without a group included.
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Parties and ledgers: 2")));
    EXPECT_FALSE(f.AddMode);
}

} // namespace
