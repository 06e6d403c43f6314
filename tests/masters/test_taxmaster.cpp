// The tax master: a new tax with its ledger in one write, the ledger then in the party master's
// lists, the checks, VIEW/EDIT, DELETE with the document test, the numbering past a deleted tax's
// ledger, and the print.

#include "masters/frmpartymaster.h"
#include "masters/frmtaxmaster.h"
#include "platform/forms/constants.h"
#include "tests/masters/companytaxfixture.h"

namespace {

using forms::vbInformation;

// Drives the tax screen through its buttons and compares what lands in TaxMaster and PartyMaster,
// in the message boxes and on the printed page. Button 0 of Command1 is both ADD and SAVE, 1 is
// EDIT, 2 DELETE, 3 VIEW, 4 prints, and 5 is CANCEL or EXIT. A lookup opens inside the click that
// calls for it, so its script has to be set before that click. Prompts pile up over a test until
// dialogs->clear(), which is why a test that compares the whole list clears it between two steps.
class TaxTest : public CompanyTaxTest {
protected:
    // Leaves the form in entry. The button clicked here then reads SAVE, so the next click on it
    // tries to save instead of starting another tax.
    frmTaxMaster &startAdd()
    {
        frmTaxMaster &f = screen<frmTaxMaster>();
        f.Command1[0]->raiseClick();
        return f;
    }
    // Fills a complete, valid entry, so a test that wants a refusal has to spoil only the field it
    // is about.
    void fill(frmTaxMaster &f, const QString &name, const QString &rate = QStringLiteral("12.5"))
    {
        f.txtTaxName->setText(name);
        f.txtRate->setText(rate);
        // The save turns this name into a group code. The tests expect 16 for it, and 0 for a name
        // that no group has.
        f.txtgroup->setText(QStringLiteral("Duties & Taxes"));
        f.cmbvattype->setText(QStringLiteral("Output VAT @ 12.5%"));
        // The blanks are deliberate: the saved tax and its ledger are both expected to hold "VAT"
        // without them.
        f.cmbvatcst->setText(QStringLiteral(" VAT "));
    }
    // Writes the tax row directly and makes no ledger, so a test that needs one inserts its own
    // party. Group and print name are the same for whatever rate is passed, which is why a 2% tax
    // prints as "Output VAT @ 4%".
    void addTax(int code, const QString &name, double rate)
    {
        db().execute(QStringLiteral("INSERT INTO TaxMaster (TaxCode, TaxName, Rate, txtgroup, groupcode, txtprintname, sername) "
                                    "VALUES (?, ?, ?, 'Duties & Taxes', 16, 'Output VAT @ 4%', 'VAT')"),
                     {code, name, rate});
    }
    // The party master's VIEW lookup, as offered.
    std::vector<QStringList> partyList()
    {
        std::vector<QStringList> seen;
        frmpartyMaster &p = screen<frmpartyMaster>();
        // Scripted before the click, because the lookup is filled and closed while raiseClick
        // runs. That also means the local vector is complete by the time it is returned.
        readLookup(&seen, QString());
        // On the party master VIEW is button 1, not button 3 as on the tax screen.
        p.Command1[1]->raiseClick();
        return seen;
    }
};

TEST_F(TaxTest, ANewTaxGetsItsLedgerInThePartyMaster)
{
    // Takes party code 1, so the ledger made below must become party 2. The query on PartyMaster
    // leaves this row out by its code.
    addParty(1, QStringLiteral("Acme Tools"));
    frmTaxMaster &f = screen<frmTaxMaster>();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_FALSE(f.Command1[1]->Enabled());
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_EQ(f.txtgroup->ListCount(), 28);
    EXPECT_EQ(f.cmbvattype->ListCount(), 15);

    f.Command1[0]->raiseClick();
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(f.txtTaxName->hasControlFocus());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    // Both values need tidying by the save: the blanks around the name go, and "12.5%" is read as
    // the number 12.5.
    fill(f, QStringLiteral(" Output VAT 12.5 "), QStringLiteral("12.5%"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    EXPECT_EQ(f.CurrentCode, 1);
    // In an empty table the first tax gets code 1. The typed group has become code 16 next to its
    // text, and the print name is the text chosen in cmbvattype.
    EXPECT_EQ(rows(QStringLiteral("SELECT TaxCode, TaxName, Rate, txtgroup, groupcode, txtprintname, sername, clientcode, "
                                  "usercode FROM TaxMaster")),
              (std::vector<QStringList>{
                  {"1", "Output VAT 12.5", "12.5", "Duties & Taxes", "16", "Output VAT @ 12.5%", "VAT", "3", "1"}}));
    // The ledger takes its partyname and shortname from the tax's name, but its TAXNAME from
    // cmbvattype. Its code is 2, one past the party already there.
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, clientcode, partytype, partyname, shortname, city, TAXRATE, TAXNAME, "
                                  "VATCST, groupcode FROM PartyMaster WHERE partycode<>1")),
              (std::vector<QStringList>{{"2", "3", "Other", "Output VAT 12.5", "Output VAT 12.5", "LOCAL", "12.5",
                                         "Output VAT @ 12.5%", "VAT", "16"}}));

    // Ready for the next tax.
    EXPECT_TRUE(f.Frame1->Enabled());
    // A saved new tax leaves the frame open with an empty name box, whereas a saved edit locks the
    // frame. Button 0 is back to ADD, so another click is needed before the next save.
    EXPECT_TRUE(f.txtTaxName->Enabled());
    EXPECT_EQ(f.txtTaxName->Text(), QString());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_TRUE(f.Command1[0]->Enabled());
    // EDIT, DELETE, VIEW and print stay off after a saved add, and button 5 still reads CANCEL
    // rather than EXIT.
    for (int i : {1, 2, 3, 4})
        EXPECT_FALSE(f.Command1[i]->Enabled()) << i;
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));

    // The party master lists the ledger under the tax's name and group.
    const std::vector<QStringList> listed = partyList();
    // The last column is the group's name, so this row also shows that the ledger's group code 16
    // leads back to "Duties & Taxes". The other party may be listed too, hence a search and not a
    // comparison of the whole list.
    EXPECT_NE(std::find(listed.begin(), listed.end(),
                        QStringList{"Output VAT 12.5", "2", "LOCAL", "Other", "Duties & Taxes"}),
              listed.end());
}

TEST_F(TaxTest, TheChecksAndAnExistingLedger)
{
    // One name is taken by a tax and the other only by a party. The first must be refused as a
    // duplicate, while the second may still become a tax.
    addTax(1, QStringLiteral("VAT 4%"), 4);
    addParty(1, QStringLiteral("CST 2%"));
    frmTaxMaster &f = startAdd();
    // The two duplicate cases show that the name is compared without its outer blanks and without
    // regard to letter case: " vat 4% " meets "VAT 4%". The button value is compared too, since an
    // empty name is reported with the information icon and a duplicate with plain vbOKOnly.
    const struct {
        const char *name;
        const char *typed;
        const char *message;
        int buttons;
    } cases[] = {
        {"empty", "", "Please Enter Name", vbInformation},
        {"blanks", "   ", "Please Enter Name", vbInformation},
        {"a tax's name", "VAT 4%", "Duplicate Name! Please Enter Another Name", forms::vbOKOnly},
        {"with blanks around", " vat 4% ", "Duplicate Name! Please Enter Another Name", forms::vbOKOnly},
    };
    // The form is not reopened between cases. A refused save must stay in entry with the caption
    // SAVE, otherwise the next round's click would start an add and not test the name at all.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        fill(f, QString::fromLatin1(c.typed));
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(dialogs->messages().back().buttons, c.buttons);
        EXPECT_TRUE(f.txtTaxName->hasControlFocus());
        EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM TaxMaster")), QStringLiteral("1"));

    // A party of the tax's name serves as its ledger; a rate that is no number is 0.
    dialogs->clear();
    // "two" has no number to read, and the save goes through with rate 0 instead of being refused.
    fill(f, QStringLiteral("CST 2%"), QStringLiteral("two"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT TaxCode, Rate FROM TaxMaster WHERE TaxName='CST 2%'")),
              (std::vector<QStringList>{{"2", "0"}}));
    // Still a single party, with its type Customer and its empty TAXRATE: the save found the name
    // and neither added a second ledger nor wrote the tax's rate into the first.
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, partytype, TAXRATE FROM PartyMaster")),
              (std::vector<QStringList>{{"1", "Customer", "<null>"}}));
}

TEST_F(TaxTest, ALedgerThatCannotBeWrittenTakesTheTaxWithIt)
{
    // In SQLite, RAISE(ABORT) undoes the failing statement but leaves an open transaction
    // standing. A tax row already inserted would therefore survive unless the save rolls it back,
    // and the count of 0 below checks that it does not.
    db().execute(QStringLiteral("CREATE TRIGGER no_ledger BEFORE INSERT ON PartyMaster "
                                "BEGIN SELECT RAISE(ABORT, 'ledger refused'); END"));
    frmTaxMaster &f = startAdd();
    fill(f, QStringLiteral("VAT 5%"));
    f.Command1[0]->raiseClick();
    // One message; the boxes keep what was typed, in entry (a failed save no longer empties them).
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts().at(0).contains(QStringLiteral("ledger refused")));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM TaxMaster")), QStringLiteral("0"));
    EXPECT_EQ(f.txtTaxName->Text(), QStringLiteral("VAT 5%"));
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));

    // With the trigger gone the same entry is saved again without retyping. It gets code 1, so the
    // failed attempt used up no number.
    db().execute(QStringLiteral("DROP TRIGGER no_ledger"));
    dialogs->clear();
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(rows(QStringLiteral("SELECT TaxCode, TaxName FROM TaxMaster")), (std::vector<QStringList>{{"1", "VAT 5%"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partyname='VAT 5%'")), QStringLiteral("1"));
}

TEST_F(TaxTest, ViewThenEditRenamesTheTaxAndAddsALedgerOfTheNewName)
{
    addTax(1, QStringLiteral("VAT 4%"), 4);
    addTax(2, QStringLiteral("VAT 5%"), 5);
    // Only "VAT 4%" has a ledger, and its code 9 makes the next party code 10.
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES (9, 'VAT 4%', 'Other', 4)"));
    frmTaxMaster &f = screen<frmTaxMaster>();
    std::vector<QStringList> offered;
    // The search narrows the lookup to one tax, so the offered rows can be compared whole. Their
    // columns are name, code, rate and group.
    readLookup(&offered, QStringLiteral("VAT 4"));
    f.Command1[3]->raiseClick();
    EXPECT_EQ(offered, (std::vector<QStringList>{{"VAT 4%", "1", "4", "Duties & Taxes"}}));
    EXPECT_EQ(f.CurrentCode, 1);
    EXPECT_EQ(f.txtTaxName->Text(), QStringLiteral("VAT 4%"));
    EXPECT_EQ(f.txtRate->Text(), QStringLiteral("4"));
    EXPECT_EQ(f.txtgroup->Text(), QStringLiteral("Duties & Taxes"));
    EXPECT_EQ(f.cmbvattype->Text(), QStringLiteral("Output VAT @ 4%"));
    // Viewing: the name and rate locked, EDIT and DELETE open.
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_FALSE(f.txtTaxName->Enabled());
    EXPECT_FALSE(f.Command1[0]->Enabled());
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());
    EXPECT_FALSE(f.Command1[3]->Enabled());

    f.Command1[1]->raiseClick();
    EXPECT_TRUE(f.EditMode);
    EXPECT_TRUE(f.txtTaxName->Enabled());
    f.txtTaxName->setText(QStringLiteral("VAT 5%"));   // another tax's name: no test while editing
    f.txtRate->setText(QStringLiteral("4.5"));
    // No group has this name, so the save stores group code 0 and does not refuse the entry.
    f.txtgroup->setText(QStringLiteral("No Such Group"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // The edit finds its row by code and not by name. Tax 1 now shares the name "VAT 5%" with tax
    // 2, yet tax 2 keeps its rate 5 and group 16.
    EXPECT_EQ(rows(QStringLiteral("SELECT TaxCode, TaxName, Rate, groupcode FROM TaxMaster ORDER BY TaxCode")),
              (std::vector<QStringList>{{"1", "VAT 5%", "4.5", "0"}, {"2", "VAT 5%", "5", "16"}}));
    // The old ledger stays as it was; the new name gets one.
    EXPECT_EQ(rows(QStringLiteral("SELECT partycode, partyname, TAXRATE FROM PartyMaster ORDER BY partycode")),
              (std::vector<QStringList>{{"9", "VAT 4%", "4"}, {"10", "VAT 5%", "4.5"}}));
    // After an edit the frame locks and VIEW is open again, which the second lookup below relies
    // on.
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_TRUE(f.Command1[3]->Enabled());

    // The group box shows empty for a group that is not there.
    readLookup(nullptr, QStringLiteral("VAT 5"));
    f.Command1[3]->raiseClick();
    EXPECT_EQ(f.txtgroup->Text(), QString());
}

TEST_F(TaxTest, ViewClosedWithoutAChoiceStillViews)
{
    addTax(1, QStringLiteral("VAT 4%"), 4);
    frmTaxMaster &f = screen<frmTaxMaster>();
    // With this script the lookup closes without a row being picked.
    readLookup(nullptr, QString());
    f.Command1[3]->raiseClick();
    EXPECT_EQ(f.txtTaxName->Text(), QString());
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
    // The first click on CANCEL only leaves the view state and locks the frame. From then on the
    // same button reads EXIT.
    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
}

TEST_F(TaxTest, DeleteIsRefusedWhileADocumentNamesTheTaxOrItsLedger)
{
    addTax(1, QStringLiteral("VAT 4%"), 4);
    addTax(2, QStringLiteral("VAT 5%"), 5);
    addTax(3, QStringLiteral("CST 2%"), 2);
    db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname) VALUES (20, 'VAT 5%'), (21, 'CST 2%')"));
    // An invoice's taxcode may hold either kind of code. Entry 1 names tax 1 itself, while entry 2
    // holds 20, the party code of the ledger called "VAT 5%". No invoice holds 3 or 21, so "CST
    // 2%" is free to go.
    db().execute(QStringLiteral("INSERT INTO InvHead (EntryNo, taxcode) VALUES (1, 1), (2, 20)"));
    frmTaxMaster &f = screen<frmTaxMaster>();
    const struct {
        const char *name;
        const char *search;
        const char *message;
    } cases[] = {
        {"by its code", "VAT 4", "This Item Already use In Other PO,Delete Thate PO First"},
        {"by its ledger", "VAT 5", "This Item Already use In Other PO,Delete Thate PO First"},
        {"unused", "CST", "Record Deleted Successfully"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        readLookup(nullptr, QString::fromLatin1(c.search));
        f.Command1[3]->raiseClick();
        // The answer to "Are You Sure?" is queued before the click that asks it.
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"), QString::fromLatin1(c.message)}));
        // Leaves the view state, in which VIEW is disabled, so that the next case can open its own
        // tax.
        f.Command1[5]->raiseClick();
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT TaxCode FROM TaxMaster ORDER BY TaxCode")), (std::vector<QStringList>{{"1"}, {"2"}}));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PartyMaster WHERE partycode=21")), QStringLiteral("1"));

    // The deleted tax's ledger stays and still carries its code: the next tax is numbered past
    // it, so that ledger never names the newcomer.
    db().execute(QStringLiteral("UPDATE PartyMaster SET taxcode=3 WHERE partycode=21"));
    // The returned form is not kept, because it is the one f already refers to: screen() hands out
    // the same form within a test.
    startAdd();
    fill(f, QStringLiteral("VAT 12.5%"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT TaxCode FROM TaxMaster WHERE TaxName='VAT 12.5%'")), QStringLiteral("4"));
}

TEST_F(TaxTest, PrintListsEveryTax)
{
    addTax(1, QStringLiteral("VAT 4%"), 4);
    addTax(2, QStringLiteral("CST 2%"), 2);
    reports::ReportControl &r = reportFor(QStringLiteral("rptTaxMaster.rpt"));
    frmTaxMaster &f = screen<frmTaxMaster>();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    // The formula is true for any row, so the report leaves out no tax.
    EXPECT_EQ(r.SelectionFormula(), QStringLiteral("1=1"));
    EXPECT_EQ(r.Formulas(0), QStringLiteral("x=''"));
    EXPECT_EQ(r.WindowTitle(), QStringLiteral("Tax Master"));
    const QStringList lines = printedLines();
    // The fields are code, name, rate with two decimals, group, print name and sername. A line
    // that is missing gives index -1.
    const int cst = int(lines.indexOf(QStringLiteral("2|CST 2%|2.00|Duties & Taxes|Output VAT @ 4%|VAT")));
    const int vat = int(lines.indexOf(QStringLiteral("1|VAT 4%|4.00|Duties & Taxes|Output VAT @ 4%|VAT")));
    EXPECT_GE(cst, 0) << lines.join(QLatin1Char('\n')).toStdString();
    // Tax 2 is printed before tax 1, so the list runs by name and not by code. As cst is at least
    // 0, this also proves that the VAT line was found.
    EXPECT_GT(vat, cst);
    EXPECT_TRUE(lines.contains(QStringLiteral("Taxes: 2")));
}

} // namespace
