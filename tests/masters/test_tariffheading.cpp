// The tariff heading master: add, edit through the lookup, delete refused while anything names the
// heading, the checks word for word, the search list by tariff number or name, and the print.

#include "masters/frmtarrifheadingmaster.h"
#include "masters/frmunitmaster.h"
#include "platform/forms/constants.h"
#include "platform/grid/flexgrid.h"
#include "tests/masters/companytaxfixture.h"

namespace {

using forms::vbInformation;

// Gives the tests three units, headings written straight into ChptMast, and helpers that work the
// screen as a user would. Command1 is the button row, and two buttons change their meaning with
// the mode: index 0 is ADD or SAVE, index 5 is EXIT or CANCEL. A test must therefore know the mode
// before it clicks. Prompts are collected in dialogs, answers are queued before the click that
// asks, and results are read back with SQL.
class TariffTest : public CompanyTaxTest {
protected:
    // The units go in after the base set-up and before a screen opens, so that the unit list finds
    // them on loading. "KGS " keeps its trailing blank to show that names are trimmed.
    void SetUp() override
    {
        CompanyTaxTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, 'KGS '), (3, 'MTR')"));
    }
    // Goes round the screen, so neither its checks nor its numbering apply: a test can choose any
    // code, even a duplicate tariff number. The notification number has blanks on both sides for
    // the trimming checks, and clientcode is left null, which later tells an untouched row from
    // one the screen has saved.
    void addHeading(int code, const QString &tarrif, const QString &name, int unit, int excise = 0)
    {
        db().execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, NotNo, UnitCode, cenvat, edcess, "
                                    "hedecess, EXCISE) VALUES (?, ?, ?, ' 12/2006 ', ?, 14, 2, 1, ?)"),
                     {code, tarrif, name, unit, excise});
    }
    // Leaves the screen in add mode, where the next click on Command1[0] saves.
    frmTarrifHeadingMaster &startAdd()
    {
        frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
        f.Command1[0]->raiseClick();
        return f;
    }
    // Sets every field the save insists on, which also undoes whatever an earlier case broke. It
    // leaves the notification number and the excise tick as they are. The unit is given by its
    // trimmed name, as the list shows it.
    void fill(frmTarrifHeadingMaster &f, const QString &tarrif, const QString &unit, const QString &excise = QStringLiteral("14"))
    {
        f.txttarrifno->setText(tarrif);
        f.txtChptName->setText(QStringLiteral("Forgings"));
        f.cmbUnit->setText(unit);
        f.txtExcise->setText(excise);
        f.txtEdCess->setText(QStringLiteral("2"));
        f.txtHedCess->setText(QStringLiteral("1"));
    }
    // Starts at 1 because row 0 holds the headings. The columns are code, tariff number and name,
    // so a row reads "2|7326|Forgings".
    QStringList listRows(frmTarrifHeadingMaster &f)
    {
        QStringList out;
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            out << f.MSFlexGrid2->TextMatrix(r, 0) + QLatin1Char('|') + f.MSFlexGrid2->TextMatrix(r, 1) + QLatin1Char('|') +
                       f.MSFlexGrid2->TextMatrix(r, 2);
        return out;
    }
};

TEST_F(TariffTest, AddSavesTheHeadingUnderTheNextCode)
{
    frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
    // With nothing loaded, both the entry fields and the search are locked and DELETE is closed.
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_FALSE(f.Frame2->Enabled());
    EXPECT_FALSE(f.Command1[2]->Enabled());
    EXPECT_EQ(f.cmbUnit->ListCount(), 3);
    EXPECT_EQ(f.cmbUnit->List(0), QStringLiteral("KGS"));   // by name, trimmed

    f.Command1[0]->raiseClick();
    EXPECT_TRUE(f.AddMode);
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_TRUE(f.txttarrifno->hasControlFocus());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));
    for (int i : {1, 2, 3, 4})
        EXPECT_FALSE(f.Command1[i]->Enabled()) << i;

    // A zero rate counts as filled in, unlike an empty one. The trailing blank of the number is
    // stored as typed.
    fill(f, QStringLiteral("7326 "), QStringLiteral("NOS"), QStringLiteral("0"));
    // The notification number may be empty: it is saved as an empty string, with no message.
    f.txtNotNo->setText(QString());
    f.chkexcise->setValue(forms::vbChecked);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
    // The first code in an empty table is 1, and the unit's name has been turned into its code,
    // NOS into 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT ChptCode, TarrifNo, ChptName, NotNo, UnitCode, cenvat, edcess, hedecess, EXCISE, "
                                  "clientcode, usercode FROM ChptMast")),
              (std::vector<QStringList>{{"1", "7326 ", "Forgings", "", "1", "0", "2", "1", "1", "3", "1"}}));
    // Idle again; the tick carries over to the next heading.
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
    EXPECT_EQ(f.txttarrifno->Text(), QString());
    EXPECT_EQ(f.chkexcise->Value(), forms::vbChecked);

    // Largest code plus one, also after a lower code went.
    addHeading(5, QStringLiteral("8483"), QStringLiteral("Shafts"), 1);
    db().execute(QStringLiteral("DELETE FROM ChptMast WHERE ChptCode=1"));
    // Only code 5 is left, so the next is 6. Counting rows would give 2, and filling the gap would
    // give 1.
    f.Command1[0]->raiseClick();
    fill(f, QStringLiteral("7326"), QStringLiteral("KGS"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT ChptCode FROM ChptMast WHERE TarrifNo='7326'")), QStringLiteral("6"));
}

// A unit saved in the unit master while the heading master is open is offered by it once it comes
// to the front again, and one written by another desk once the list is opened.
TEST_F(TariffTest, AUnitAddedWhileTheScreenIsOpenIsOffered)
{
    frmTarrifHeadingMaster &f = startAdd();
    // Fixes the starting point: later counts are 3 + 1 after LTR and 3 + 2 after SET.
    ASSERT_EQ(f.cmbUnit->ListCount(), 3);
    frmUnitMaster &u = screen<frmUnitMaster>();
    u.Command1[0]->raiseClick();
    u.txtUnitName->setText(QStringLiteral("LTR"));
    dialogs->answer(forms::vbYes);
    u.Command1[0]->raiseClick();
    ASSERT_EQ(value(QStringLiteral("SELECT count(*) FROM UnitMaster WHERE UnitName='LTR'")), "1");

    // Coming to the front is what refreshes the list. The events are processed before the count is
    // read, so that the activation has been dealt with.
    showActive(&f);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.cmbUnit->ListCount(), 4);
    fill(f, QStringLiteral("7318"), QStringLiteral("LTR"));
    // An index of 0 or more means the text matched an entry; a text outside the list would have -1
    // and be refused on saving.
    EXPECT_GE(f.cmbUnit->ListIndex(), 0);
    // Drops the prompts left by the unit master, so that the check below sees those of this save.
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_FALSE(prompts().contains(QStringLiteral("Please Select Unit From List"))) << prompts().join('|').toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT u.UnitName FROM ChptMast c JOIN UnitMaster u ON u.UnitCode = c.UnitCode "
                                   "WHERE c.TarrifNo = '7318'")),
              "LTR");

    // Written behind the screen's back and without a change of window, so opening the list has to
    // read the units again.
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (9, 'SET')"));
    f.cmbUnit->DropDown();
    EXPECT_EQ(f.cmbUnit->ListCount(), 5);
}

TEST_F(TariffTest, TheChecksNameTheMissingField)
{
    addHeading(1, QStringLiteral("7326"), QStringLiteral("Forgings"), 1);
    frmTarrifHeadingMaster &f = startAdd();
    // Each case breaks one field of a good entry and names the message and the control that must
    // get the focus. The last one works because fill() chooses NOS, unit 1: 7326 with unit 1 is
    // the heading already stored, so number and unit clash together.
    const struct {
        const char *name;
        std::function<void(frmTarrifHeadingMaster &)> change;
        const char *message;
        std::function<forms::Control *(frmTarrifHeadingMaster &)> focus;
    } cases[] = {
        {"no tariff number", [](auto &s) { s.txttarrifno->setText(QString()); }, "Please Enter Tarrif Heading No.",
         [](auto &s) { return s.txttarrifno; }},
        {"no excise", [](auto &s) { s.txtExcise->setText(QString()); }, "Please Enter Excise", [](auto &s) { return s.txtExcise; }},
        {"no ed. cess", [](auto &s) { s.txtEdCess->setText(QString()); }, "Please Enter Ed. Cess",
         [](auto &s) { return s.txtEdCess; }},
        {"no h.ed. cess", [](auto &s) { s.txtHedCess->setText(QString()); }, "Please Enter H.Ed.Cess",
         [](auto &s) { return s.txtHedCess; }},
        {"no unit", [](auto &s) { s.cmbUnit->setText(QString()); }, "Please Select Unit From List",
         [](auto &s) { return s.cmbUnit; }},
        {"a unit not listed", [](auto &s) { s.cmbUnit->setText(QStringLiteral("LTR")); }, "Please Select Unit From List",
         [](auto &s) { return s.cmbUnit; }},
        {"tariff and unit in use", [](auto &s) { s.txttarrifno->setText(QStringLiteral("7326")); },
         "Duplicate Tarrif No.! Please Enter Another Tarrif No.", [](auto &s) { return s.txttarrifno; }},
    };
    // One add runs through all the cases. A refused save stays in add mode, so the next click on
    // Command1[0] is a save again and not a new ADD.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        dialogs->clear();
        // Filled afresh each time, or the field broken by the case before would give its message
        // first.
        fill(f, QStringLiteral("7318"), QStringLiteral("NOS"));
        c.change(f);
        f.Command1[0]->raiseClick();
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        EXPECT_EQ(dialogs->messages().back().icon(), vbInformation);
        EXPECT_TRUE(c.focus(f)->hasControlFocus());
        EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    }
    // Just the heading put in at the start; none of the refused saves wrote a row.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ChptMast")), QStringLiteral("1"));

    // The same tariff number with another unit is a heading of its own; blanks count as filled.
    dialogs->clear();
    fill(f, QStringLiteral("7326"), QStringLiteral("MTR"));
    // A single blank is not empty, so it passes the check for a missing rate and fails later, when
    // it is turned into a number.
    f.txtHedCess->setText(QStringLiteral(" "));
    f.Command1[0]->raiseClick();
    // The blank rate is no number: the save fails, says so once, and keeps the entry.
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Type mismatch")});
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.txttarrifno->Text(), QStringLiteral("7326"));
    dialogs->clear();
    // The entry is still open after the failure, so mending the field and saving is enough.
    fill(f, QStringLiteral("7326"), QStringLiteral("MTR"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // 7326 now stands once with unit 1 and once with unit 3.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ChptMast WHERE TarrifNo='7326'")), QStringLiteral("2"));
}

TEST_F(TariffTest, EditListShowsTheHeadingAndSavesItUnderItsCode)
{
    addHeading(1, QStringLiteral(" 7326 "), QStringLiteral("Forgings "), 2, 1);
    addHeading(2, QStringLiteral("8483"), QStringLiteral("Shafts"), 1);
    frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
    std::vector<QStringList> offered;
    // Must be set up before the click, because the lookup opens and closes within it. The rows
    // offered are copied to the vector and the heading with code 1 is chosen.
    readLookup(&offered, QStringLiteral("1"));
    f.Command1[1]->raiseClick();
    // Heading 2 exists but is not offered for "1", and the blanks stored around " 7326 " and
    // "Forgings " are gone.
    EXPECT_EQ(offered, (std::vector<QStringList>{{"1", "7326", "Forgings"}}));
    EXPECT_TRUE(f.EditMode);
    EXPECT_FALSE(f.AddMode);
    EXPECT_EQ(f.CurrentCode, 1);
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());
    // The fields show trimmed text although the table holds the blanks.
    EXPECT_EQ(f.txttarrifno->Text(), QStringLiteral("7326"));
    EXPECT_EQ(f.txtChptName->Text(), QStringLiteral("Forgings"));
    EXPECT_EQ(f.txtNotNo->Text(), QStringLiteral("12/2006"));
    // The stored unit code 2 is shown as its name.
    EXPECT_EQ(f.cmbUnit->Text(), QStringLiteral("KGS"));
    EXPECT_EQ(f.txtExcise->Text(), QStringLiteral("14"));
    EXPECT_EQ(f.chkexcise->Value(), forms::vbChecked);

    // To another heading's tariff number and unit: an edit may.
    f.txttarrifno->setText(QStringLiteral("8483"));
    f.cmbUnit->setText(QStringLiteral("NOS"));
    f.txtExcise->setText(QStringLiteral("10"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    // Two headings now share 8483 and unit 1: the duplicate check that stops an add does not stop
    // an edit. Heading 1 has got clientcode 3 from the save, while heading 2 still has the null it
    // was inserted with.
    EXPECT_EQ(rows(QStringLiteral("SELECT ChptCode, TarrifNo, UnitCode, cenvat, clientcode FROM ChptMast ORDER BY ChptCode")),
              (std::vector<QStringList>{{"1", "8483", "1", "10", "3"}, {"2", "8483", "1", "14", "<null>"}}));

    // A rate that is no number fails the save, says so once and keeps the typing (a failed save
    // no longer loses it); mended, the same edit saves.
    dialogs->clear();
    // No list is wanted here, just the choice of heading 2.
    readLookup(nullptr, QStringLiteral("2"));
    f.Command1[1]->raiseClick();
    f.txtEdCess->setText(QStringLiteral("two"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Type mismatch")});
    // The failed save left the stored rate as it was.
    EXPECT_EQ(value(QStringLiteral("SELECT edcess FROM ChptMast WHERE ChptCode=2")), QStringLiteral("2"));
    EXPECT_TRUE(f.Frame1->Enabled());
    EXPECT_EQ(f.txtEdCess->Text(), QStringLiteral("two"));
    dialogs->clear();
    f.txtEdCess->setText(QStringLiteral("3"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Record Saved Successfully")});
    EXPECT_EQ(value(QStringLiteral("SELECT edcess FROM ChptMast WHERE ChptCode=2")), QStringLiteral("3"));
    EXPECT_FALSE(f.Frame1->Enabled());
}

TEST_F(TariffTest, DeleteIsRefusedWhileABillCarriesTheHeading)
{
    addHeading(1, QStringLiteral("7326"), QStringLiteral("Forgings"), 1);
    addHeading(2, QStringLiteral("8483"), QStringLiteral("Shafts"), 1);
    // Heading 1 is named by a bill and heading 2 by nothing, so the same steps give a refusal and
    // then a deletion.
    db().execute(QStringLiteral("INSERT INTO InvHead (EntryNo, chptcode) VALUES (1, 1)"));
    frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
    run::CurrentRoleId = 1;   // every role may delete

    readLookup(nullptr, QStringLiteral("1"));
    f.Command1[1]->raiseClick();
    // Answering No ends it at the question: the check for use and its message come after a Yes.
    dialogs->answer(forms::vbNo);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Are You Sure?")});
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                      QStringLiteral("This Item Already use In Other PO,Delete Thate PO First")}));
    // A refused delete keeps the heading on the screen.
    EXPECT_EQ(f.txttarrifno->Text(), QStringLiteral("7326"));

    dialogs->clear();
    readLookup(nullptr, QStringLiteral("2"));
    f.Command1[1]->raiseClick();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts().back(), QStringLiteral("Record Deleted Successfully"));
    EXPECT_EQ(rows(QStringLiteral("SELECT ChptCode FROM ChptMast")), (std::vector<QStringList>{{"1"}}));
    // After a deletion the screen is idle again, with nothing left to delete.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_FALSE(f.Command1[2]->Enabled());
}

// The next heading takes the largest code plus one: a line, a transfer, an item or an opening row
// still naming a deleted highest heading would move to the newcomer and its duty rates. So
// whatever names the heading keeps it, and the new heading gets a code of its own.
TEST_F(TariffTest, DeleteIsRefusedWhileAnyLineOrItemCarriesTheHeading)
{
    addHeading(1, QStringLiteral("7326"), QStringLiteral("Forgings"), 1);
    addHeading(2, QStringLiteral("8483"), QStringLiteral("Shafts"), 1);
    // Every statement names heading 2, the highest code and so the one whose number would be given
    // out again. Each goes to another table, so a table left out of the delete check fails under
    // its own name.
    const struct {
        const char *name, *statement;
    } cases[] = {
        {"an issue-slip line", "INSERT INTO InvDtl (ENTRYNO, srno, chptcode) VALUES (1, 1, 2)"},
        {"a stock transfer", "INSERT INTO wipHeader (EntryNO, ChptCode) VALUES (1, 2)"},
        {"an item only", "INSERT INTO ProductMaster (ProductCode, chptcode) VALUES (1, 2)"},
        {"an item's opening stock only", "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno) VALUES (1, '2008-04-01', 2)"},
        {"the daily stock account's opening", "INSERT INTO OPDSA (srno, ENTRYdt, chptno, Productcode) VALUES (1, '2008-04-01', 2, 1)"},
    };
    frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QString::fromLatin1(c.statement));
        dialogs->clear();
        readLookup(nullptr, QStringLiteral("2"));
        f.Command1[1]->raiseClick();
        dialogs->answer(forms::vbYes);
        f.Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure?"),
                                          QStringLiteral("This Item Already use In Other PO,Delete Thate PO First")}));
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ChptMast WHERE ChptCode=2")), QStringLiteral("1"));
        // Cancels the edit that the refused delete left open, so that the next case starts from an
        // idle screen.
        f.Command1[5]->raiseClick();
        // Without this a row from an earlier case would cause the refusal, and the later tables
        // would not be tested at all.
        for (const char *table : {"InvDtl", "wipHeader", "ProductMaster", "OPDSAPRODUCT", "OPDSA"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(table)));
    }

    // Named by an item, the heading stays, and the next one gets a code of its own.
    db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, chptcode) VALUES (1, 2)"));
    dialogs->clear();
    readLookup(nullptr, QStringLiteral("2"));
    f.Command1[1]->raiseClick();
    dialogs->answer(forms::vbYes);
    f.Command1[2]->raiseClick();
    f.Command1[5]->raiseClick();
    f.Command1[0]->raiseClick();
    // The rate of 30 differs from the 14 of heading 2 on purpose: had the code been reused, the
    // item below would show 9999 and 30.
    fill(f, QStringLiteral("9999"), QStringLiteral("KGS"), QStringLiteral("30"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT m.TarrifNo, m.cenvat FROM ProductMaster p JOIN ChptMast m ON m.ChptCode=p.chptcode")),
              (std::vector<QStringList>{{"8483", "14"}}));
    // Heading 2 is still there, so the largest code plus one is 3.
    EXPECT_EQ(value(QStringLiteral("SELECT ChptCode FROM ChptMast WHERE TarrifNo='9999'")), QStringLiteral("3"));
}

TEST_F(TariffTest, ViewListsHeadingsThatBeginWithTheSearch)
{
    addHeading(1, QStringLiteral("8483"), QStringLiteral("Shafts"), 1);
    addHeading(2, QStringLiteral("7326"), QStringLiteral("Forgings"), 1);
    addHeading(3, QStringLiteral("8408"), QStringLiteral("Engines"), 1);
    // Holds "84" in the middle, so a search that looked anywhere in the number would wrongly list
    // it.
    addHeading(4, QStringLiteral("9848"), QStringLiteral("Fasteners"), 1);
    frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
    f.Command1[3]->raiseClick();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_TRUE(f.Frame2->Enabled());
    EXPECT_TRUE(f.txtSearch->hasControlFocus());
    // While viewing, ADD is closed but the edit button stays open.
    EXPECT_FALSE(f.Command1[0]->Enabled());
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("CANCEL"));

    // An empty search lists everything by tariff number. Digits match the start of the number;
    // letters match the start of the name, in either case, and list by name, so Fasteners comes
    // before Forgings. A "%" is taken as plain text and finds nothing, where a wildcard would find
    // all four. "5" finds nothing because no number begins with it.
    const struct {
        const char *typed;
        QStringList listed;
    } cases[] = {
        {"", {"2|7326|Forgings", "3|8408|Engines", "1|8483|Shafts", "4|9848|Fasteners"}},
        {"84", {"3|8408|Engines", "1|8483|Shafts"}},
        {"F", {"4|9848|Fasteners", "2|7326|Forgings"}},
        {"fo", {"2|7326|Forgings"}},
        {"%", {}},
        {"5", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // The box is already empty before the first case, and setting the same text again would be
        // no change and so no new listing.
        f.txtSearch->setText(QStringLiteral("x"));   // every change lists afresh
        f.txtSearch->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(listRows(f), c.listed);
    }

    // Enter on a row shows it; the fields stay locked and DELETE opens.
    f.txtSearch->setText(QStringLiteral("84"));
    // Row 1 is 8408 and row 2 is 8483, whose code is 1: the code comes from the row's first
    // column, not from its position.
    f.MSFlexGrid2->setRow(2);
    f.MSFlexGrid2->setCol(1);
    f.MSFlexGrid2->SetFocus();
    press(f.MSFlexGrid2, Qt::Key_Return);
    EXPECT_EQ(f.CurrentCode, 1);
    EXPECT_EQ(f.txtChptName->Text(), QStringLiteral("Shafts"));
    EXPECT_TRUE(f.Command1[2]->Enabled());
    EXPECT_FALSE(f.Frame1->Enabled());
    // Choosing a row asks and reports nothing.
    EXPECT_TRUE(prompts().isEmpty());

    f.Command1[5]->raiseClick();
    EXPECT_FALSE(f.Frame2->Enabled());
    EXPECT_EQ(f.Command1[5]->Caption(), QStringLiteral("EXIT"));
    EXPECT_TRUE(f.Command1[0]->Enabled());
}

TEST_F(TariffTest, ANewHeadingBeyondTheLastCodeCannotBeSaved)
{
    // The next code would be 32768, one more than a signed 16-bit number can hold.
    addHeading(32767, QStringLiteral("7326"), QStringLiteral("Forgings"), 1);
    frmTarrifHeadingMaster &f = startAdd();
    fill(f, QStringLiteral("8483"), QStringLiteral("NOS"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Overflow")});   // once: no second message after it
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM ChptMast")), QStringLiteral("1"));
    // The entry stays open after the failure, as it does for a rate that is no number.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
}

TEST_F(TariffTest, PrintListsEveryHeading)
{
    addHeading(1, QStringLiteral("8483"), QStringLiteral("Shafts"), 2, 1);
    // Unit code 0 belongs to no unit. The heading must still be printed, just without a unit name.
    addHeading(2, QStringLiteral("7326"), QStringLiteral("Forgings"), 0);
    reports::ReportControl &r = reportFor(QStringLiteral("rptTarrifHeadingMaster.rpt"));
    frmTarrifHeadingMaster &f = screen<frmTarrifHeadingMaster>();
    f.Command1[4]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join(QLatin1Char('|')).toStdString();
    // A condition that is true for every record, so the print is not narrowed.
    EXPECT_EQ(r.SelectionFormula(), QStringLiteral("1=1"));
    EXPECT_EQ(r.Formulas(0), QStringLiteral("x=''"));
    EXPECT_EQ(r.WindowTitle(), QStringLiteral("Tarrif Heading Master"));
    const QStringList lines = printedLines();
    // One field fewer than the line for heading 1, because the missing unit leaves no gap. The
    // rates come out with two decimals, the notification number is trimmed, and an excise flag of
    // 0 reads "No".
    EXPECT_TRUE(lines.contains(QStringLiteral("2|7326|Forgings|12/2006|14.00|2.00|1.00|No"))) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("1|8483|Shafts|12/2006|KGS|14.00|2.00|1.00|Yes")));
    // The count takes in the heading without a unit.
    EXPECT_TRUE(lines.contains(QStringLiteral("Tarrif headings: 2")));
}

} // namespace
