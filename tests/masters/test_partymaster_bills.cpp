// Opening bills entered bill by bill: the total becomes the opening balance, the bills are
// stored as "Pending" heads with one line each that the vouchers can settle.

#include "platform/grid/flexgrid.h"
#include "tests/masters/partyfixture.h"

namespace {

// Works through the party screen's own controls and event handlers, then reads the tables back
// with SQL. openAcme() puts one saved party into edit, tick() opens the bills frame through
// Check1, and typeCell() fills the grid; Command4 stores the bills and Command5 closes the frame.
// The bills need a party code, so the party comes before the grid in the tests that store them.
class BillsTest : public PartyTest {
protected:
    frmpartyMaster &openAcme()
    {
        addParty(1, QStringLiteral("Acme Tools"));
        frmpartyMaster &f = screen();
        pickInLookup(QStringLiteral("Acme"));
        f.Command1[1]->raiseClick();
        return f;
    }
    // Writing the cell alone does not recalculate anything in these tests, so the after-edit
    // handler is called by hand, as if the user had left the cell.
    static void typeCell(frmpartyMaster &f, int row, int col, const QString &text)
    {
        f.fa->setTextMatrix(row, col, text);
        f.fa_AfterEdit(row, col);
    }
    static void tick(frmpartyMaster &f, bool on)
    {
        f.Check1->setValue(on ? forms::vbChecked : forms::vbUnchecked);
    }
};

TEST_F(BillsTest, TheGridTotalsIntoTheOpeningBalance)
{
    frmpartyMaster &f = openAcme();
    tick(f, true);
    EXPECT_TRUE(f.Frame5->Visible());
    EXPECT_EQ(f.fa->Rows(), 2);   // one empty row for a party without bills
    // An amount in the last row adds a fresh empty row below it, so the count goes from 2 to 3.
    typeCell(f, 1, 3, QStringLiteral("1500"));
    EXPECT_EQ(f.fa->Rows(), 3);
    EXPECT_EQ(f.txtOpeningBal->Text(), QStringLiteral("1500.00"));
    typeCell(f, 2, 3, QStringLiteral("250.5"));
    EXPECT_EQ(f.txtOpeningBal->Text(), QStringLiteral("1750.50"));
    // Emptied without the handler: the next edit must sum the whole column again. A running total
    // would still hold the 250.5, while the sum over the rows gives 5.5.
    f.fa->setTextMatrix(2, 3, QString());
    typeCell(f, 1, 3, QStringLiteral("5.5"));
    EXPECT_EQ(f.txtOpeningBal->Text(), QStringLiteral("05.50"));

    // The entry-number column takes no typing.
    f.fa->setCol(5);
    // The key goes in by reference, and the handler swallows it by setting it to 0.
    int key = 'x';
    f.fa_KeyPressEdit(1, 5, key);
    EXPECT_EQ(key, 0);
}

TEST_F(BillsTest, BillsAreStoredAsPendingHeadsAndRewrittenInPlace)
{
    frmpartyMaster &f = openAcme();
    tick(f, true);
    // The fields stand in the order of grid columns 0 to 4, which the loop below relies on.
    const struct { const char *ref, *number, *days, *amount, *type; } bills[] = {
        {"A/12 01/02/2008", "12", "30", "1500", "EI"},
        {"S-7", "7", "", "250.5", "SupPurchase"},
        {"no number", "", "", "99", "LI"},   // neither number nor days: not a bill
    };
    int row = 1;
    for (const auto &b : bills) {
        typeCell(f, row, 0, QString::fromLatin1(b.ref));
        typeCell(f, row, 1, QString::fromLatin1(b.number));
        typeCell(f, row, 2, QString::fromLatin1(b.days));
        typeCell(f, row, 3, QString::fromLatin1(b.amount));
        typeCell(f, row, 4, QString::fromLatin1(b.type));
        ++row;
    }
    // The answer has to be queued first, because the question comes up during the click.
    dialogs->answer(forms::vbYes);
    f.Command4->raiseClick();
    EXPECT_FALSE(f.Frame5->Visible());
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Are You Sure?")});
    const auto stored = rows(QStringLiteral(
        "SELECT ENTRYNO, chlnno, chlndt, partycode, invtype, entrytype, netamt, BalanceAmount, txtnoofbox, billno, "
        "Total, PENDINGNEXTYEAR, clientcode, usercode FROM InvHead ORDER BY ENTRYNO"));
    // The type decides the entry type: "EI" gives Invoice, "SupPurchase" gives Purchase. Empty
    // days are stored as 0, and the amount goes into both netamt and BalanceAmount while Total
    // stays 0.
    EXPECT_EQ(stored, (std::vector<QStringList>{
                          {"1", "12", "31/03/2008", "1", "EI", "Invoice", "1500", "1500", "30", "A/12 01/02/2008", "0",
                           "Pending", "3", "1"},
                          {"2", "7", "31/03/2008", "1", "SupPurchase", "Purchase", "250.5", "250.5", "0", "S-7", "0",
                           "Pending", "3", "1"}}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ENTRYNO, chlnno, productcode, Description1 FROM InvDtl ORDER BY ENTRYNO")),
              (std::vector<QStringList>{{"1", "12", "0", "OPENING FOR LAST MONTH "},
                                        {"2", "7", "0", "OPENING FOR LAST MONTH "}}));

    // A receipt settles 500 of the first bill; the bills load again with their entry numbers.
    db().execute(QStringLiteral("INSERT INTO PayRecDtl (EntryNo, invno, InvEntryNo, totalamt) VALUES (1, 12, 1, 500)"));
    // Unticking and ticking again refills the grid from the tables, which is how column 5 gets the
    // entry numbers.
    tick(f, false);
    tick(f, true);
    // The heading row and two bills; the 99 without number or days was not stored and is gone.
    ASSERT_EQ(f.fa->Rows(), 3);
    EXPECT_EQ(f.fa->TextMatrix(1, 5), QStringLiteral("1"));
    EXPECT_EQ(f.fa->TextMatrix(2, 0), QStringLiteral("S-7"));
    EXPECT_EQ(f.fa->TextMatrix(2, 5), QStringLiteral("2"));

    // Saved again with a new amount: the same rows, and the settled part stays settled.
    typeCell(f, 1, 3, QStringLiteral("1600"));
    dialogs->answer(forms::vbYes);
    f.Command4->raiseClick();
    // The entry numbers from the reload let the save update: without them the counts would grow to
    // 4.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM InvHead")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM InvDtl")), QStringLiteral("2"));
    // 1600 less the 500 already received leaves 1100.
    EXPECT_EQ(rows(QStringLiteral("SELECT netamt, BalanceAmount FROM InvHead WHERE ENTRYNO=1")),
              (std::vector<QStringList>{{"1600", "1100"}}));

    // The party's own save stores the grid's total as its balance; the bills keep it from deletion.
    f.cmbcrdr->setText(QStringLiteral("Dr"));
    f.Command1[0]->raiseClick();
    // 1600 + 250.5 = 1850.5.
    EXPECT_EQ(value(QStringLiteral("SELECT OpeningBal FROM PartyMaster WHERE partycode=1")), QStringLiteral("1850.5"));
}

TEST_F(BillsTest, SaveAsksAndNeedsADetail)
{
    frmpartyMaster &f = openAcme();
    tick(f, true);
    // The row gets an amount and a number but no reference or type, so it is too full to be
    // skipped and too empty to be stored.
    typeCell(f, 1, 3, QStringLiteral("100"));
    typeCell(f, 1, 1, QStringLiteral("5"));

    dialogs->answer(forms::vbNo);
    f.Command4->raiseClick();
    EXPECT_TRUE(f.Frame5->Visible());
    dialogs->answer(forms::vbYes);
    f.Command4->raiseClick();
    EXPECT_EQ(prompts().back(), QStringLiteral("Please Enter Detail Part"));
    EXPECT_EQ(dialogs->messages().back().icon(), forms::vbInformation);
    // The message does not say which bill is at fault; the grid's current row does.
    EXPECT_EQ(f.fa->Row(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM InvHead")), QStringLiteral("0"));

    // Closing the frame leaves the tick in place, so the two can differ.
    f.Command5->raiseClick();
    EXPECT_FALSE(f.Frame5->Visible());
    EXPECT_EQ(f.Check1->Value(), forms::vbChecked);
}

TEST_F(BillsTest, AnUnsavedPartyHasNoBillsToStore)
{
    // Starts a new party, which has no row in PartyMaster yet for a bill to refer to.
    PartyTest::screen().Command1[0]->raiseClick();
    frmpartyMaster &f = screen();
    type(f.txtName, QStringLiteral("New Party"));
    tick(f, true);
    typeCell(f, 1, 0, QStringLiteral("R1"));
    typeCell(f, 1, 1, QStringLiteral("1"));
    dialogs->answer(forms::vbYes);
    f.Command4->raiseClick();
    EXPECT_EQ(prompts().back(), QStringLiteral("Please Save The Party First"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM InvHead")), QStringLiteral("0"));
}

} // namespace
