// The service tax credit entry: the yearly serial and the running entry number, the provider
// lookup, the check, two desks saving at once, the balance boxes, the find list, edit, delete.

#include "common/frmfind.h"
#include "excise/frmsertaxcredit.h"
#include "tests/excise/excisefixture.h"

#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <QTest>

namespace {

class SerTaxScreenTest : public ExciseScreenTest {
protected:
    frmSerTaxCredit &form() { return screen<frmSerTaxCredit>(); }
    // An entry typed after ADD, ready to save; the provider set as the lookup would.
    frmSerTaxCredit &typed(const char *bill = "B-17")
    {
        frmSerTaxCredit &f = form();
        f.Command1[0]->raiseClick();
        f.txtbillno->setText(QString::fromLatin1(bill));
        f.txtdocno->setText(QStringLiteral("Acme Services"));
        f.txteccno->setText(QStringLiteral("ST-991"));
        f.txtaddress->setText(QStringLiteral("Pune"));
        f.txtcategory->setText(QStringLiteral("Transport"));
        return f;
    }
    // Writes a stored credit past the screen. entryNo runs on for good, while serial is the number
    // within the year. The blanks around the category are kept on purpose, and txtbillno is left
    // null; the edit test relies on both.
    void credit(int entryNo, int serial, const char *date, const char *provider = "Acme Services", double tax = 0,
                double cess = 0, double highCess = 0)
    {
        db().execute(QStringLiteral("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtdocno, txtdebser, txtdebcess, "
                                    "txtdebhighcess, txtcategory) VALUES (?, ?, ?, ?, ?, ?, ?, ' Transport ')"),
                     {entryNo, serial, QString::fromLatin1(date), QString::fromLatin1(provider), tax, cess, highCess});
    }
    void party(int code, const char *name, const char *type, const char *stNo, const char *address)
    {
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, txtplano, Address) VALUES (?, ?, ?, ?, ?)"),
                     {code, QString::fromLatin1(name), QString::fromLatin1(type), QString::fromLatin1(stNo),
                      QString::fromLatin1(address)});
    }
    void save()
    {
        // The empty list means that saving asks nothing here, unlike the PLA entry with its "Save
        // Record" question. The counts after a save cover that save alone, so tests with two saves
        // expect a single message each time.
        pressAnswering(f().Command1[0], {});
    }
    frmSerTaxCredit &f() { return form(); }
    QStringList listed(frmSerTaxCredit &s, int column = 0)
    {
        QStringList shown;
        for (int r = 1; r < s.MSFlexGrid1->Rows(); ++r)
            shown << s.MSFlexGrid1->TextMatrix(r, column);
        return shown;
    }
    void pickRow(frmSerTaxCredit &s, int row)
    {
        s.MSFlexGrid1->setRow(row);
        int enter = 13;
        s.MSFlexGrid1->raiseKeyPress(enter);
    }
    // The next lookup window: the names it offers go to *names; then `pick` searched and picked
    // with Enter, or Esc for a null text.
    void answerLookup(QStringList *names, const QString &pick)
    {
        // Must be called before the key that opens the lookup, because the handler runs inside the
        // modal call. It writes through the names pointer at that time, so the caller's list has
        // to live until the window has closed. The cast takes the next modal form to be the find
        // window, so no other dialog may come first.
        dialogs->onModal([names, pick](forms::Form &form) {
            auto &find = static_cast<FrmFind &>(form);
            QCoreApplication::processEvents();
            find.Form_Activate();
            // The window may have closed itself while being activated; its controls are then not
            // to be used.
            if (!find.isLoaded())
                return;
            // An empty search brings back the full list, so names holds what the lookup offers and
            // not what an earlier text had narrowed it to.
            find.TxtFind->setText(QString());
            names->clear();
            // The list counts from 1, so the last name stands at ItemCount() itself.
            for (int i = 1; i <= find.lstHELP->ItemCount(); ++i)
                *names << find.lstHELP->itemText(i);
            // A null QString asks for Esc. An empty but non-null text would be searched and
            // confirmed with Enter, so the two must not be mixed up.
            if (!pick.isNull())
                find.TxtFind->setText(pick);
            QTest::keyClick(find.TxtFind->inner(), pick.isNull() ? Qt::Key_Escape : Qt::Key_Return);
        });
    }
};

TEST_F(SerTaxScreenTest, TheSerialStartsEachYearWhileEntryNumbersRunOn)
{
    credit(1, 4, "2009-06-01");
    // 31 March 2010 is the last day of the old year, so its serial 5 does not count for the new
    // entry, which begins at 1 again. The entry number knows no year and goes on from 2 to 3.
    credit(2, 5, "2010-03-31");
    frmSerTaxCredit &s = typed();
    EXPECT_EQ(s.txtchlnno->Text(), "1");
    s.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 15)));
    s.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 20)));
    s.DTPicker3->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 10)));
    // The save reads both boxes leniently: the thousands comma is skipped to give 1000.5, and 100
    // is taken from "100abc". The untouched cess boxes are stored as 0.
    s.txtamount->setText(QStringLiteral("1,000.50"));
    s.txtdebser->setText(QStringLiteral("100abc"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    EXPECT_EQ(rows(QStringLiteral("SELECT Entryno, chlnno, EntryDate, txtbillno, DTPicker3, txtdocno, txteccno, txtaddress, "
                                  "txtcategory, txtamount, txtdebser, txtdebcess, txtdebhighcess, clientcode "
                                  "FROM ServiceTaxCr WHERE Entryno = 3")),
              (std::vector<QStringList>{{"3", "1", "15/06/2010", "B-17", "10/06/2010", "Acme Services", "ST-991", "Pune",
                                         "Transport", "1000.5", "100", "0", "0", "3"}}));
    EXPECT_EQ(s.Command1[0]->Caption(), "ADD");
    EXPECT_EQ(s.txtbillno->Text(), "");
    // The next one of the year follows it.
    s.Command1[0]->raiseClick();
    // With serial 1 of the year now stored, ADD proposes 2.
    EXPECT_EQ(s.txtchlnno->Text(), "2");
}

TEST_F(SerTaxScreenTest, TheProviderLookupOffersCustomersOnlyWhenAllPartiesIsOff)
{
    // One customer and one party of another type, so the two settings of chkallparty give
    // different lists.
    party(1, "Acme Services", "Customer", "ST-991", "Pune");
    party(2, "Bank Charges", "Ledger", "", "");
    struct Case {
        const char *allParty;
        QStringList offered;
    } cases[] = {{"Y", {"Acme Services", "Bank Charges"}}, {"N", {"Acme Services"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.allParty);
        db().execute(QStringLiteral("UPDATE Utility SET chkallparty = ?"), {QString::fromLatin1(c.allParty)});
        frmSerTaxCredit &s = form();
        s.Command1[0]->raiseClick();
        QStringList names;
        answerLookup(&names, QStringLiteral("Acme"));
        // The typed x only leads to the lookup. It must not end up in the box, which holds the
        // picked name afterwards.
        type(s.txtdocno, QStringLiteral("x"));
        reactivate(s);
        // Sorted because the test is about which names are offered, not about their order.
        names.sort();
        EXPECT_EQ(names, c.offered);
        EXPECT_EQ(s.txtdocno->Text(), "Acme Services");
        // The pick fills the number and address from the same PartyMaster row, and the focus moves
        // on to the category, the first box the lookup does not fill.
        EXPECT_EQ(s.txteccno->Text(), "ST-991");
        EXPECT_EQ(s.txtaddress->Text(), "Pune");
        EXPECT_TRUE(s.txtcategory->hasControlFocus());
        s.Command1[5]->raiseClick();
    }
}

TEST_F(SerTaxScreenTest, ALookupClosedWithoutAChoiceKeepsTheProvider)
{
    party(1, "Acme Services", "Customer", "ST-991", "Pune");
    frmSerTaxCredit &s = typed();
    // A name that is not in PartyMaster, so finding it unchanged shows that neither the typed A
    // nor the one listed party has replaced it.
    s.txtdocno->setText(QStringLiteral("Old Provider"));
    QStringList names;
    // The null text closes the lookup with Esc. The focus still goes on to the category, as after
    // a pick.
    answerLookup(&names, QString());
    type(s.txtdocno, QStringLiteral("A"));
    reactivate(s);
    EXPECT_EQ(s.txtdocno->Text(), "Old Provider");
    EXPECT_EQ(s.txteccno->Text(), "ST-991");
    EXPECT_TRUE(s.txtcategory->hasControlFocus());
}

TEST_F(SerTaxScreenTest, AMissingBillOrProviderStopsTheSaveWithTheFocusOnIt)
{
    struct Case {
        const char *name;
        bool noBill;
    } cases[] = {{"no bill", true}, {"no provider", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        frmSerTaxCredit &s = typed();
        (c.noBill ? s.txtbillno : s.txtdocno)->setText(QString());
        save();
        ASSERT_EQ(messages().size(), 1u);
        // Both gaps give the same wording, so the focus is what tells the user, and this test,
        // which box is missing.
        EXPECT_EQ(messages()[0].prompt, "Please Select Customer Name From List");
        EXPECT_EQ(messages()[0].icon(), forms::vbInformation);
        EXPECT_TRUE((c.noBill ? static_cast<forms::Control *>(s.txtbillno) : s.txtdocno)->hasControlFocus());
        EXPECT_EQ(s.Command1[0]->Caption(), "SAVE");
        EXPECT_EQ(s.txteccno->Text(), "ST-991");
        // A refused entry stays open with the button on SAVE; leaving it lets the next typed()
        // start with ADD.
        s.Command1[5]->raiseClick();
    }
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ServiceTaxCr")), "0");
}

TEST_F(SerTaxScreenTest, TwoDesksAddingInOneYearStoreTwoSerials)
{
    frmSerTaxCredit &s = typed();
    EXPECT_EQ(s.txtchlnno->Text(), "1");
    // The other desk, shown serial 1 too, saves first.
    credit(1, 1, "2010-06-01");
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    // The save checks the shown serial again, finds it taken in this year and moves to 2 without a
    // message.
    EXPECT_EQ(rows(QStringLiteral("SELECT Entryno, chlnno FROM ServiceTaxCr ORDER BY Entryno")),
              (std::vector<QStringList>{{"1", "1"}, {"2", "2"}}));
    // A serial still free in the year is kept as shown.
    typed();
    // Serial 9 leaves a gap after 2 but is free, so it is stored as typed; only a taken serial is
    // replaced.
    f().txtchlnno->setText(QStringLiteral("9"));
    save();
    EXPECT_EQ(value(QStringLiteral("SELECT chlnno FROM ServiceTaxCr WHERE Entryno = 3")), "9");
}

TEST_F(SerTaxScreenTest, TheBalanceBoxesShowTheCreditLeftAfterACreditAndACombinedDebit)
{
    // The last argument is the service tax opening; both cesses open at 0.
    opening("2010-04-01", 0, 0, 0, 100);
    credit(1, 1, "2010-05-01", "Acme Services", 50.25, 2, 1);
    // A combined debit's service-tax debits.
    db().execute(QStringLiteral("INSERT INTO CADEBIT (EntryNo, chlndt, ServiceDebit, ServiceDebitCess, ServiceDebitHighCess) "
                                "VALUES (7, '2010-06-01', 30, 2, 3)"));
    frmSerTaxCredit &s = form();
    // 100 + 50.25 - 30 = 120.25, shown with three decimals. Cess comes to 2 - 2 = 0 and higher
    // cess to 1 - 3 = -2, and both of these show as an empty box.
    EXPECT_EQ(s.txtservice->Text(), "120.250");
    EXPECT_EQ(s.txteducess->Text(), "");   // 0 left
    EXPECT_EQ(s.txthighcess->Text(), "");  // below zero
    // What they hold is stored with the entry.
    typed();
    save();
    // The new entry carries no tax, so the balance is the same 120.25. The empty boxes go in as 0,
    // which means that the -2 is not stored.
    EXPECT_EQ(rows(QStringLiteral("SELECT txtservice, txteducess, txthighcess FROM ServiceTaxCr WHERE Entryno = 2")),
              (std::vector<QStringList>{{"120.25", "0", "0"}}));
}

TEST_F(SerTaxScreenTest, TheFindListByEntryNumberOrProvider)
{
    credit(1, 3, "2010-05-01", "Acme Services");
    credit(12, 1, "2010-05-02", "Bharat Transport");
    credit(2, 2, "2010-05-03", "acme_works");
    frmSerTaxCredit &s = form();
    s.Command1[3]->raiseClick();
    // The list runs by serial: serials 1, 2 and 3 belong to entries 12, 2 and 1. Neither the dates
    // nor the entry numbers rise in that order, so sorting by either would fail here.
    EXPECT_EQ(listed(s, 3), (QStringList{"02/05/2010", "03/05/2010", "01/05/2010"}));
    struct Case {
        const char *search;
        QStringList entries;
    } cases[] = {{"", {"12", "2", "1"}}, {"1", {"12", "1"}}, {"acme", {"2", "1"}}, {"Acme_", {"2"}},
                 {"%", {""}},           {"9", {""}},        {"zz", {""}}};
    for (const Case &c : cases) {
        s.txtSearch->setText(QString::fromLatin1(c.search));
        EXPECT_EQ(listed(s), c.entries) << c.search;
    }
}

TEST_F(SerTaxScreenTest, AnEditKeepsTheNumbersAndAFailedEditKeepsTheEntry)
{
    credit(1, 3, "2010-05-01", "Acme Services", 10);
    credit(2, 4, "2010-05-02", "Bharat Transport", 20);
    frmSerTaxCredit &s = form();
    s.Command1[3]->raiseClick();
    // Row 2 is the entry with serial 4, because the list runs by serial.
    pickRow(s, 2);
    EXPECT_EQ(s.txtdocno->Text(), "Bharat Transport");
    EXPECT_EQ(s.txtchlnno->Text(), "4");
    EXPECT_EQ(s.txtdebser->Text(), "20");
    s.Command1[1]->raiseClick();
    s.txtbillno->setText(QStringLiteral("B-2"));
    s.txtdebser->setText(QStringLiteral("25"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully"});
    // Entry 2 keeps its number and serial, and its category goes back with the blanks it was
    // stored with. Entry 1 is unchanged, so the update is limited to the one picked.
    EXPECT_EQ(rows(QStringLiteral("SELECT Entryno, chlnno, txtbillno, txtdebser, txtcategory FROM ServiceTaxCr ORDER BY Entryno")),
              (std::vector<QStringList>{{"1", "3", "<null>", "10", " Transport "}, {"2", "4", "B-2", "25", " Transport "}}));

    // Deleted on another desk while this one edits it: the save fails and the entry stays.
    s.Command1[3]->raiseClick();
    pickRow(s, 1);
    s.Command1[1]->raiseClick();
    s.txtbillno->setText(QStringLiteral("B-1"));
    // The record vanishes after it was loaded, so the update has no row to change. The save must
    // notice this: it must neither report success nor put the entry back.
    db().execute(QStringLiteral("DELETE FROM ServiceTaxCr WHERE Entryno = 1"));
    save();
    EXPECT_EQ(messages().size(), 1u);
    // The wording of the failure is left open; it only must not be the success message. The typed
    // bill number and the SAVE button stay, so the user loses nothing.
    EXPECT_NE(prompts().value(0), "Record Saved Successfully");
    EXPECT_EQ(s.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(s.txtbillno->Text(), "B-1");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ServiceTaxCr")), "1");
}

TEST_F(SerTaxScreenTest, DeleteAsksThenRefusesRoleOne)
{
    credit(1, 1, "2010-05-01");
    credit(2, 2, "2010-05-02");
    frmSerTaxCredit &s = form();
    s.Command1[3]->raiseClick();
    pickRow(s, 1);
    run::CurrentRoleId = 1;
    dialogs->answer(forms::vbYes);
    // The question comes first and the role is looked at after the yes, so role 1 sees both
    // prompts and the two entries remain.
    s.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ServiceTaxCr")), "2");

    run::CurrentRoleId = 2;
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    s.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{"Are You Sure?", "Record Deleted Successfully"}));
    // group_concat gives the numbers that are left as one text, so this checks at once that one
    // entry remains and that it is the right one.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(Entryno) FROM ServiceTaxCr")), "2");
    EXPECT_EQ(s.Command1[0]->Caption(), "ADD");
}

TEST_F(SerTaxScreenTest, PrintDoesNothing)
{
    frmSerTaxCredit &s = form();
    // The button is there but has no effect on this screen: no message, and the screen stays open.
    s.Command1[4]->raiseClick();
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(messages().empty());
}

} // namespace
