// The consignee master: ADD with the customer pick and the grid, the save (a number taken at the
// save, so two desks get two rows), the checks, the find of the chosen company, and DELETE with
// the role test and the refusal while an invoice names the consignee.

#include "masters/frmconsignormst.h"
#include "platform/forms/constants.h"
#include "platform/grid/flexgrid.h"
#include "tests/masters/companytaxfixture.h"

namespace {

using forms::vbInformation;

// The tests drive the consignee screen through Command1, whose buttons change meaning with the
// mode: [0] is ADD and then SAVE, [1] finds, [2] deletes, [5] cancels an entry or closes the
// window. Lookups and message boxes are modal, so readLookup and dialogs->answer have to be set up
// before the click that opens them. Results are then read from ConsignorMst, the grid and the
// messages. The screen also depends on run::CompanyCode and run::CurrentRoleId, which some tests
// change while it is open.
class ConsigneeTest : public CompanyTaxTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rows below need its open database and its
        // signed-in user.
        CompanyTaxTest::SetUp();
        // Role 2 may delete; the role test lowers it to 1 for the refusal.
        run::CurrentRoleId = 2;
        addParty(1, QStringLiteral("Acme Tools"));
        addParty(2, QStringLiteral("Beta Steel"));
        // addParty leaves clientcode unset. Without a WHERE clause this gives both parties to
        // company 3; parties inserted later set their own company.
        db().execute(QStringLiteral("UPDATE PartyMaster SET clientcode=3"));
    }
    void addConsignee(int entno, int company, int party, const QString &name)
    {
        // The number is given by the caller, so a test can play another desk that has already
        // taken it. The blanks in vatno and range tell the raw values in the grid from the trimmed
        // ones in the boxes.
        db().execute(QStringLiteral("INSERT INTO ConsignorMst (entno, clientcode, partycode, consignname, consignAddr, vatno, "
                                    "range) VALUES (?, ?, ?, ?, 'Pune', ' 27V ', ' R1 ')"),
                     {entno, company, party, name});
    }
    frmconsignorMst &startAdd(const QString &customer)
    {
        frmconsignorMst &f = screen<frmconsignorMst>();
        f.Command1[0]->raiseClick();
        // An empty customer skips the pick and leaves the form in ADD without one, as the test of
        // the missing customer needs. Otherwise the lookup's first match for the text is taken.
        if (!customer.isEmpty()) {
            readLookup(nullptr, customer);
            f.cmdcusthelp->raiseClick();
        }
        return f;
    }
    QStringList gridRows(frmconsignorMst &f)
    {
        QStringList out;
        // Row 0 is the header. Nine cells are joined, so an empty row reads as eight bars.
        for (int r = 1; r < f.fa->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 9; ++c)
                cells << f.fa->TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(ConsigneeTest, AddPicksTheCustomerAndSavesTheConsignee)
{
    // The three rows cover the cases for the grid: consignees 1 and 2 share customer 1 but belong
    // to companies 3 and 7, and consignee 3 has another customer.
    addConsignee(1, 3, 1, QStringLiteral("Acme Works"));
    addConsignee(2, 7, 1, QStringLiteral("Acme Other Company"));
    addConsignee(3, 3, 2, QStringLiteral("Beta Works"));
    frmconsignorMst &f = screen<frmconsignorMst>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Consignee Master"));
    EXPECT_FALSE(f.framMain->Enabled());
    EXPECT_FALSE(f.Command1[2]->Enabled());
    // The button array has a gap at index 3, so code that walks it must test that an index exists.
    EXPECT_FALSE(f.Command1.exists(3));

    f.Command1[0]->raiseClick();
    // The largest number is 3, so 4 is proposed. Company 7's row counts towards it as well.
    EXPECT_EQ(f.CurrentEntryNo, 4);
    EXPECT_TRUE(f.framMain->Enabled());
    EXPECT_TRUE(f.cmdcusthelp->hasControlFocus());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_FALSE(f.Command1[1]->Enabled());
    EXPECT_FALSE(f.Command1[4]->Enabled());

    // The pick offers every party; the grid lists the customer's consignees of every company.
    std::vector<QStringList> offered;
    // The search text is typed before the rows are read, so offered holds the list already
    // narrowed to Acme and not all parties.
    readLookup(&offered, QStringLiteral("Acme"));
    f.cmdcusthelp->raiseClick();
    EXPECT_EQ(offered, (std::vector<QStringList>{{"Acme Tools", "1", "Pune"}}));
    EXPECT_EQ(f.txtcustname->Text(), QStringLiteral("Acme Tools"));
    EXPECT_FALSE(f.txtcustname->Enabled());
    EXPECT_EQ(f.CurrentCustomerCode, 1);
    // The company 7 consignee is listed too, Beta Works is not: the grid goes by customer alone.
    // The cells show the blanks as stored.
    EXPECT_EQ(gridRows(f), (QStringList{"Acme Works|Pune|| 27V || R1 |||", "Acme Other Company|Pune|| 27V || R1 |||"}));

    f.txtcongname->setText(QStringLiteral("  Acme Stores "));
    f.txtcongaddr->setText(QStringLiteral(" Chakan\r\nPune "));
    f.txtvatno->setText(QStringLiteral(" 27VAT "));
    f.txtrange->setText(QStringLiteral(" R2 "));
    f.txtdivis->setText(QStringLiteral(" D1 "));
    f.txtnote->setText(QStringLiteral(" by road "));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    // Name, address and vatno are stored trimmed, with the line break inside the address kept;
    // range, division and note keep their blanks. The clientcode 3 and usercode 1 come from the
    // run state.
    EXPECT_EQ(rows(QStringLiteral("SELECT entno, clientcode, partycode, consignname, consignAddr, vatno, range, division, note, "
                                  "usercode FROM ConsignorMst WHERE entno=4")),
              (std::vector<QStringList>{
                  {"4", "3", "1", "Acme Stores", "Chakan\r\nPune", "27VAT", " R2 ", " D1 ", " by road ", "1"}}));
    // Browse again, the fields empty but open, the grid a header and one empty row.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_TRUE(f.framMain->Enabled());
    EXPECT_EQ(f.txtcustname->Text(), QString());
    // Two rows are the header and one empty row, which is also how the grid looks when a customer
    // has no consignees.
    EXPECT_EQ(f.fa->Rows(), 2);
    EXPECT_EQ(gridRows(f), QStringList{QStringLiteral("||||||||")});
}

TEST_F(ConsigneeTest, TwoDesksAddingAtOnceGetTwoRows)
{
    frmconsignorMst &f = startAdd(QStringLiteral("Acme"));
    // This number is only a proposal until the save.
    ASSERT_EQ(f.CurrentEntryNo, 1);
    // Meanwhile another desk saves its consignee under the number proposed here.
    addConsignee(1, 3, 2, QStringLiteral("Beta Works"));
    f.txtcongname->setText(QStringLiteral("Acme Works"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // The save takes the largest number again, now 1, and adds one. Had it used the proposed 1, it
    // would have clashed with the other desk's row or replaced it.
    EXPECT_EQ(rows(QStringLiteral("SELECT entno, partycode, consignname FROM ConsignorMst ORDER BY entno")),
              (std::vector<QStringList>{{"1", "2", "Beta Works"}, {"2", "1", "Acme Works"}}));
}

TEST_F(ConsigneeTest, SaveNeedsACustomerAndAConsigneeName)
{
    frmconsignorMst &f = startAdd(QString());
    f.txtcongname->setText(QStringLiteral("Acme Works"));
    f.Command1[0]->raiseClick();
    // The customer is checked before the name, and the focus goes to the button that opens the
    // pick, because the customer box cannot be typed in.
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Enter Customer Name")});
    EXPECT_TRUE(f.cmdcusthelp->hasControlFocus());

    dialogs->clear();
    readLookup(nullptr, QStringLiteral("Beta"));
    f.cmdcusthelp->raiseClick();
    reactivate(f);
    // Only a truly empty name is refused; the case of three blanks further down gets through.
    f.txtcongname->setText(QString());
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Enter Consignor Name")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    EXPECT_TRUE(f.txtcongname->hasControlFocus());
    // A refusal keeps the entry open with its customer, so the last save below still stores party
    // 2.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ConsignorMst")), QStringLiteral("0"));

    // Blanks pass and are stored trimmed, that is empty.
    dialogs->clear();
    f.txtcongname->setText(QStringLiteral("   "));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, consignname FROM ConsignorMst")), (std::vector<QStringList>{{"2", ""}}));
}

TEST_F(ConsigneeTest, FindOffersTheCompanysConsigneesAndEditsTheChosenOne)
{
    addConsignee(1, 3, 1, QStringLiteral("Acme Works"));
    addConsignee(2, 7, 1, QStringLiteral("Acme Other Company"));
    addConsignee(3, 3, 2, QStringLiteral("Beta Works"));
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partyname) VALUES (5, 9, 'Gamma Ltd')"));
    addConsignee(4, 3, 5, QStringLiteral("Gamma Works"));   // its customer is another company's
    frmconsignorMst &f = screen<frmconsignorMst>();
    std::vector<QStringList> offered;
    readLookup(&offered, QStringLiteral("Acme"));
    f.Command1[1]->raiseClick();
    // Consignee 2 also begins with Acme and has the same customer, but its clientcode is 7, so
    // this find leaves it out, unlike the grid.
    EXPECT_EQ(offered, (std::vector<QStringList>{{"1", "1", "Acme Tools", "Acme Works", "Pune", "", "", "", ""}}));
    EXPECT_EQ(f.CurrentEntryNo, 1);
    EXPECT_TRUE(f.framMain->Enabled());
    EXPECT_EQ(f.txtcustname->Text(), QStringLiteral("Acme Tools"));
    EXPECT_EQ(f.txtcongname->Text(), QStringLiteral("Acme Works"));
    // The boxes show the trimmed value of the stored ' 27V '.
    EXPECT_EQ(f.txtvatno->Text(), QStringLiteral("27V"));
    EXPECT_EQ(f.txtrange->Text(), QStringLiteral("R1"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());
    EXPECT_FALSE(f.Command1[4]->Enabled());
    // The header plus two rows: the grid again counts the company 7 consignee that the find did
    // not offer.
    EXPECT_EQ(f.fa->Rows(), 3);   // both of the customer's consignees

    // Moved to another customer and saved under its own number.
    readLookup(nullptr, QStringLiteral("Beta"));
    f.cmdcusthelp->raiseClick();
    f.txtcongname->setText(QStringLiteral("Acme Works East"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // The row keeps number 1 under its new customer, and the count of 4 shows an update, not an
    // insert. Range was stored as ' R1 ' but loaded trimmed, so an edit writes back R1 even if
    // nobody touched the box.
    EXPECT_EQ(rows(QStringLiteral("SELECT entno, partycode, consignname, range FROM ConsignorMst WHERE entno=1")),
              (std::vector<QStringList>{{"1", "2", "Acme Works East", "R1"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ConsignorMst")), QStringLiteral("4"));

    // The find of a company without consignees shows the lookup's own message and changes nothing.
    dialogs->clear();
    // The company is changed while the form is open; the find uses the value at the time of the
    // click, and company 8 has no consignees.
    run::CompanyCode = 8;
    readLookup(nullptr, QStringLiteral(""));
    f.Command1[1]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record not created .. Check the record then select..")});
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
}

// The next consignee takes the largest number plus one: the invoice naming a deleted highest
// consignee would show the newcomer, another customer's. So the delete is refused while an
// invoice names it.
TEST_F(ConsigneeTest, DeleteIsRefusedWhileAnInvoiceNamesTheConsignee)
{
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partyname) VALUES (3, 3, 'Gamma Ltd')"));
    addConsignee(1, 3, 3, QStringLiteral("Gamma Works"));
    addConsignee(2, 3, 1, QStringLiteral("Acme Plant"));
    // Invoice 1 names consignee 2, the highest number, which is the one a newcomer could inherit.
    // Invoice 2 holds 0, which matches no consignee and so drops out of the join below.
    db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, partycode, consinee) VALUES (1, 1, 2), (2, 1, 0)"));
    frmconsignorMst &f = screen<frmconsignorMst>();
    readLookup(nullptr, QStringLiteral("Acme"));
    f.Command1[1]->raiseClick();
    ASSERT_EQ(f.CurrentEntryNo, 2);
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    // The question comes first and the invoice test only after Yes, so a refused delete shows two
    // messages.
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                      QStringLiteral("This Item Already use In Other PO,Delete Thate PO First")}));
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    EXPECT_EQ(f.txtcongname->Text(), QStringLiteral("Acme Plant"));   // still shown, still editing
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));

    // The next consignee, another customer's, gets a number of its own; the invoice still names
    // its own consignee.
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    readLookup(nullptr, QStringLiteral("Beta"));
    f.cmdcusthelp->raiseClick();
    f.txtcongname->setText(QStringLiteral("Beta Works"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT c.entno, c.partycode, c.consignname FROM InvHead h JOIN ConsignorMst c "
                                  "ON c.entno=h.consinee ORDER BY h.ENTRYNO")),
              (std::vector<QStringList>{{"2", "1", "Acme Plant"}}));
    // The largest number is still 2, so the newcomer gets 3. Had the delete gone through, the
    // largest would have been 1 and Beta Works would have become number 2, the one invoice 1
    // names.
    EXPECT_EQ(value(QStringLiteral("SELECT entno FROM ConsignorMst WHERE consignname='Beta Works'")), QStringLiteral("3"));

    // A consignee no invoice names is deleted.
    dialogs->clear();
    // Gamma Works is consignee 1, which neither invoice names.
    readLookup(nullptr, QStringLiteral("Gamma"));
    f.Command1[1]->raiseClick();
    ASSERT_EQ(f.CurrentEntryNo, 1);
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QStringLiteral("Record Deleted Successfully")}));
    // The inner query sorts first so that the joined text has a fixed order; 1 is gone, 2 and 3
    // remain.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(entno) FROM (SELECT entno FROM ConsignorMst ORDER BY entno)")),
              QStringLiteral("2,3"));
}

TEST_F(ConsigneeTest, RoleOneMayNotDelete)
{
    addConsignee(1, 3, 1, QStringLiteral("Acme Works"));
    frmconsignorMst &f = screen<frmconsignorMst>();
    // The cases run in order on one row: the first two must leave it for the next, and the last
    // removes it. For role 1 the refusal comes after the question, so both messages are expected.
    const struct {
        const char *name;
        int role;
        int answer;
        QStringList messages;
        const char *left;
    } cases[] = {
        {"no", 2, forms::vbNo, {"Are You Sure?"}, "1"},
        {"role 1", 1, forms::vbYes, {"Are You Sure?", "You Don't Have Rights To Delete Record"}, "1"},
        {"role 2", 2, forms::vbYes, {"Are You Sure?", "Record Deleted Successfully"}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case finds the consignee again. This works even after a refused delete, because the
        // find button stays enabled while editing.
        readLookup(nullptr, QStringLiteral("Acme"));
        f.Command1[1]->raiseClick();
        dialogs->clear();
        // The role is set after the find, with the form already open, so it has to be read at the
        // delete click and not kept from loading.
        run::CurrentRoleId = c.role;
        dialogs->answer(c.answer);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), c.messages);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ConsignorMst")), QString::fromLatin1(c.left));
    }
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_TRUE(f.framMain->Enabled());

    // CANCEL locks the fields; EXIT closes.
    f.Command1[0]->raiseClick();
    // The same button does both jobs: in ADD it cancels and locks the fields, and pressed again in
    // browse it closes the window.
    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.framMain->Enabled());
    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.isLoaded());
}

} // namespace
