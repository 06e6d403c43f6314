// The card save: the checks before anything is written, the statutory rates, the card and the
// employees of the designation written together or not at all, new cards numbered at the save,
// and the rates LoadPayrollRates finds afterwards.

#include "common/inpututils.h"
#include "payroll/frmtaxmst.h"
#include "tests/payroll/payrollfixture.h"

namespace {

// Drives the rate card screen against a seeded payroll database and compares the tables before and
// after a save. startCard brings the screen to a complete entry, a test then changes what it is
// about, and save presses the button with Yes scripted for the confirmation. statutory and pay
// read whole tables back as text, so a row touched by mistake shows as well as a row that was
// missed. The work is done for company 3; the rows of company 4 are there to reveal a statement
// that leaves the company out of its condition.
class CardSaveTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        // The name Fitter occurs twice, as number 1 for company 3 and number 3 for company 4, so a
        // search by name alone could land on the wrong number.
        db().execute(QStringLiteral("INSERT INTO PAYROLLDesg (DesgNo, DesgName, clientcode) VALUES "
                                    "(1, 'Fitter', 3), (2, 'Welder', 3), (3, 'Fitter', 4)"));
        // Fitters 1 to 4 (4 has left), a welder, another company's fitter, and an employee of
        // another company that carries designation 1.
        for (int e = 1; e <= 3; ++e)
            addEmployee(e, 3, 0, 1);
        addEmployee(4, 3, 0, 1, 0, "Y");
        addEmployee(5, 3, 0, 2);
        addEmployee(6, 4, 0, 3);
        // Matches the fitters on the designation number but not on the company, so an update
        // filtered by designation alone would change this row and show in pay().
        addEmployee(7, 4, 0, 1);
        // One known starting pay for everybody. Hra is not set here, so an employee the save
        // passes over still reads 900, null, 900, Single.
        db().execute(QStringLiteral("UPDATE PAYROLLEmpMast SET Basic=900, Total=900, cmbOTType='Single'"));
        // The newest row of the table belongs to company 4 and holds 99 throughout, so a read that
        // forgets the company returns 99. Within company 3 the April and October rows differ in
        // six of the eight rates, which tells a read of the older row from one of the newer.
        db().execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, Fpf, Epf, basicper, hraper, "
                                    "convper, medper, clientcode) VALUES "
                                    "(1, '2007-04-01', 12, 1.75, 8.33, 3.67, 40, 20, 5, 5, 3), "
                                    "(1, '2007-10-01', 12, 4.75, 8.33, 3.67, 50, 25, 6, 4, 3), "
                                    "(1, '2009-01-01', 99, 99, 99, 99, 99, 99, 99, 99, 4)"));
    }

    frmtaxMst &rates() { return screen<frmtaxMst>(); }

    // ADD, then every required box filled for the designation.
    void startCard(frmtaxMst &f, const QString &designation)
    {
        // Command1[0] is ADD while browsing and SAVE during an entry. This click opens the entry,
        // and the next one on the same button would save it.
        f.Command1[0]->raiseClick();
        f.CmbDesigNo->setText(designation);
        // Later than both seeded dates of company 3, so a grid row added with this date becomes
        // the company's latest.
        f.Dtpdt->setValue(rt::Date::fromYmd(2008, 4, 1));
        // 100 differs from the seeded 900, so an employee the save has written is told from one it
        // left alone.
        for (forms::TextBox *box : {f.txtTotal, f.txtATT, f.txtEdAll, f.txtOthAll, f.txtBonus, f.txtMed, f.txtLta,
                                    f.txtBasic, f.txtHra, f.txtConv, f.txtOTRt})
            box->setText(QStringLiteral("100"));
        f.cmbOTType->setText(QStringLiteral("Double"));
        f.cmbotcalon->setText(QStringLiteral("Gross"));
    }
    void save(frmtaxMst &f)
    {
        // The qualified name is needed: this class's save hides the one of the base, and an
        // unqualified call with two arguments would not compile.
        ScreenTest::save(f.Command1[0], {forms::vbYes});
    }

    // Reads the rows of every company in a fixed order, so two snapshots can be compared directly
    // and damage to company 4 shows too.
    std::vector<QStringList> statutory()
    {
        return rows(QStringLiteral("SELECT clientcode, entryno, Fromdt, pf, esi, Fpf, Epf, basicper, hraper, convper, "
                                   "medper FROM PAYROLLTaxMst ORDER BY clientcode, Fromdt"));
    }
    // "empno:Basic:Hra:Total:cmbOTType" of every employee.
    QStringList pay()
    {
        // A null comes out as <null>, which keeps a column that was never written apart from one
        // written as 0: an untouched employee 5 reads 5:900:<null>:900:Single.
        QStringList out;
        for (const QStringList &r : rows(QStringLiteral("SELECT empno, Basic, Hra, Total, cmbOTType FROM PAYROLLEmpMast "
                                                        "ORDER BY empno")))
            out << r.join(QLatin1Char(':'));
        return out;
    }
};

// Nothing is written when a check fails: the old rates, no card, the employees as they were.
TEST_F(CardSaveTest, ARefusedSaveWritesNothing)
{
    // Each case spoils one thing in an otherwise complete entry. Grid row 0 holds the headings, so
    // rows 1 and 2 are the April and October 2007 rates; column 0 is the date, and for a bad rate
    // the message carries the heading of its column, FPF(%) for 3 and Medical(%) for 8. 31/02/2008
    // has the right form but no such day, 2007-04-01 is a real day in the wrong form, and both get
    // the same message.
    const struct {
        const char *name;
        std::function<void(frmtaxMst &)> spoil;
        const char *message;
        const char *focus;
    } cases[] = {
        {"a date that is no date", [](frmtaxMst &f) { f.Fa->setTextMatrix(2, 0, QStringLiteral("31/02/2008")); },
         "Please Enter The From Date As dd/mm/yyyy", "Fa"},
        {"a date in another form", [](frmtaxMst &f) { f.Fa->setTextMatrix(1, 0, QStringLiteral("2007-04-01")); },
         "Please Enter The From Date As dd/mm/yyyy", "Fa"},
        {"a rate that is no number", [](frmtaxMst &f) { f.Fa->setTextMatrix(2, 3, QStringLiteral("8/33")); },
         "Please Enter A Number In FPF(%)", "Fa"},
        {"an empty rate", [](frmtaxMst &f) { f.Fa->setTextMatrix(1, 8, QString()); }, "Please Enter A Number In Medical(%)",
         "Fa"},
        {"a grid without a data row", [](frmtaxMst &f) { f.Fa->setRows(1); },
         "Please Enter The Statutory Rates In The Grid", "Fa"},
        {"a designation of no designation", [](frmtaxMst &f) { f.CmbDesigNo->setText(QStringLiteral("Painter")); },
         "This Designation Is Not In The Designation Master", "CmbDesigNo"},
    };
    // Taken once for the whole loop, because no case may write. A case that did would make the
    // later ones fail as well.
    const std::vector<QStringList> before = statutory();
    const QStringList payBefore = pay();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the screens and replacing the script keeps the spoiled grid and the recorded
        // prompts of one case out of the next.
        closeScreens();
        dialogs = std::make_unique<forms::testing::DialogScript>();
        frmtaxMst &f = rates();
        startCard(f, QStringLiteral("Fitter"));
        c.spoil(f);
        save(f);
        // Comparing with a list of one also proves the order: the check stops the save before the
        // confirmation is asked.
        EXPECT_EQ(prompts(), QStringList{QString::fromLatin1(c.message)});
        // With no active control the name becomes empty, so the case fails on the comparison
        // instead of crashing on a null pointer.
        EXPECT_EQ(f.ActiveControl() ? f.ActiveControl()->Name() : QString(), QString::fromLatin1(c.focus));
        // The entry stays open with its amounts, so the user can correct the one mistake and save
        // again.
        EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
        EXPECT_EQ(f.txtBasic->Text(), QStringLiteral("100"));
        EXPECT_EQ(statutory(), before);
        EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTAXRATE")), QStringLiteral("0"));
        EXPECT_EQ(pay(), payBefore);
    }
}

// Follows one save from the boxes to the statutory rows, the card and the employees, then lets
// LoadPayrollRates read the rates back, so the writing and the reading side are shown to agree on
// which row counts.
TEST_F(CardSaveTest, TheSaveWritesRatesCardAndTheEmployeesOfTheDesignation)
{
    frmtaxMst &f = rates();
    startCard(f, QStringLiteral("Fitter"));
    // Three decimals, so a cut to two places on the way to the card or the employees would show.
    f.txtBasic->setText(QStringLiteral("12.345"));
    f.txtHra->setText(QStringLiteral("1 500"));   // blanks inside a number are skipped
    // Two boxes are ticked and CtxtHra is left alone, which gives Y, N, Y on the card: an unticked
    // box is stored as N, not as null.
    f.ctxtBasic->setValue(forms::vbChecked);
    f.CtxtOTRt->setValue(forms::vbChecked);
    f.txtcompons->setText(QStringLiteral("77"));
    f.cmdadd->raiseClick();   // a third row: the entry date and the rates of the row above
    save(f);

    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Are You Sure SAVE?"), QStringLiteral("Record Save Successfully")}));
    // The card gets number 1 because no card is stored yet, and the seeded statutory rows carry 1
    // already. That the save puts the card's number on these rows is seen in the test of card 4.
    EXPECT_EQ(statutory(),
              (std::vector<QStringList>{{"3", "1", "01/04/2007", "12", "1.75", "8.33", "3.67", "40", "20", "5", "5"},
                                        {"3", "1", "01/10/2007", "12", "4.75", "8.33", "3.67", "50", "25", "6", "4"},
                                        {"3", "1", "01/04/2008", "12", "4.75", "8.33", "3.67", "50", "25", "6", "4"},
                                        {"4", "1", "01/01/2009", "99", "99", "99", "99", "99", "99", "99", "99"}}));
    // Without a WHERE clause the comparison also proves that exactly one card was stored. misc and
    // txtroom, which startCard does not fill, are stored as 0 and not as null.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, Fromdt, desigNo, clientcode, Basic, Hra, Total, misc, txtroom, "
                                  "cmbOTType, cmbotcalon, ctxtBasic, CtxtHra, CtxtOTRt FROM PAYROLLTAXRATE")),
              (std::vector<QStringList>{{"1", "01/04/2008", "1", "3", "12.345", "1500", "100", "0", "0", "Double",
                                         "Gross", "Y", "N", "Y"}}));
    // Every fitter of the company, the one who left too; nothing rounded.
    EXPECT_EQ(pay(), (QStringList{"1:12.345:1500:100:Double", "2:12.345:1500:100:Double", "3:12.345:1500:100:Double",
                                  "4:12.345:1500:100:Double", "5:900:<null>:900:Single", "6:900:<null>:900:Single",
                                  "7:900:<null>:900:Single"}));
    // pay() does not read this column. An amount left unfilled reaches the employees as 0, the
    // same as on the card.
    EXPECT_EQ(value(QStringLiteral("SELECT txtroom FROM PAYROLLEmpMast WHERE empno=1")), QStringLiteral("0"));
    // Browsing with empty boxes; the number, designation, date and grid stay.
    EXPECT_EQ(f.txtBasic->Text(), QString());
    EXPECT_EQ(f.ctxtBasic->Value(), forms::vbUnchecked);
    EXPECT_EQ(f.cmbOTType->Text(), QString());
    EXPECT_EQ(f.TXTENTRYNO->Text(), QStringLiteral("1"));
    EXPECT_EQ(f.CmbDesigNo->Text(), QStringLiteral("Fitter"));
    // The heading row plus the three rate rows.
    EXPECT_EQ(f.Fa->Rows(), 4);
    EXPECT_FALSE(f.Frame3->Enabled());
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("ADD"));
    // Fitter was resolved to the number of company 3, not to the 3 it has in company 4.
    EXPECT_EQ(f.CurrentDesignation, 1);

    // The rates of the latest date are the company's.
    LoadPayrollRates();
    // 12 stands in each row of the company and proves little by itself. The 4.75, 50, 25, 6 and 4
    // below rule out the April 2007 row with its 1.75, 40, 20, 5 and 5, and the absence of 99
    // rules out the later row of company 4.
    EXPECT_DOUBLE_EQ(run::PfRate, 12);
    EXPECT_DOUBLE_EQ(run::EsiRate, 4.75);
    EXPECT_DOUBLE_EQ(run::FpfRate, 8.33);
    EXPECT_DOUBLE_EQ(run::EpfRate, 3.67);
    EXPECT_DOUBLE_EQ(run::BasicPercent, 50);
    EXPECT_DOUBLE_EQ(run::HraPercent, 25);
    EXPECT_DOUBLE_EQ(run::ConveyancePercent, 6);
    EXPECT_DOUBLE_EQ(run::MedicalPercent, 4);
}

// Changed rule: a box at 0 and an empty OT text store 0 and "" on the card as on the employees.
TEST_F(CardSaveTest, AShownCardIsRewrittenInPlaceZerosIncluded)
{
    // Card 4 is the one shown and saved. Card 5 has the same date but belongs to company 4 and
    // must come out unchanged.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, Fromdt, desigNo, clientcode, Basic, Bonus, cmbOTType) "
                                "VALUES (4, '2008-04-01', 2, 3, 800, 250, 'Single'), (5, '2008-04-01', 3, 4, 1, 1, 'x')"));
    frmtaxMst &f = rates();
    // The choice is scripted first, because the lookup is answered during the VIEW click that
    // follows.
    pickInLookup(QStringLiteral("Welder"));
    f.Command1[1]->raiseClick();
    // The stored 250 must be on the screen first. Otherwise a 0 found after the save could mean
    // that the card was never loaded.
    ASSERT_EQ(f.txtBonus->Text(), QStringLiteral("250"));
    f.txtBonus->setText(QStringLiteral("0"));
    f.txtBasic->setText(QStringLiteral("850"));
    f.cmbOTType->setText(QString());
    // A box holding 0 counts as filled; the required check refuses blank text. txtBonus and
    // txtBasic are not in the list because they were given their own values above.
    for (forms::TextBox *box : {f.txtTotal, f.txtATT, f.txtEdAll, f.txtOthAll, f.txtMed, f.txtLta, f.txtHra, f.txtConv,
                                f.txtOTRt})
        box->setText(QStringLiteral("0"));
    save(f);
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
    // Still two rows, and the welder's card keeps number 4: the save updated it and did not add a
    // second one.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, desigNo, clientcode, Basic, Bonus, cmbOTType FROM PAYROLLTAXRATE "
                                  "ORDER BY entryno")),
              (std::vector<QStringList>{{"4", "2", "3", "850", "0", ""}, {"5", "3", "4", "1", "1", "x"}}));
    // Employee 5 is the one welder. The empty text replaces the earlier Single, so an empty value
    // is written and not skipped.
    EXPECT_EQ(rows(QStringLiteral("SELECT Basic, Bonus, cmbOTType FROM PAYROLLEmpMast WHERE empno=5")),
              (std::vector<QStringList>{{"850", "0", ""}}));
    // DISTINCT gives a single 4 only if both seeded rows, which carried 1, now bear the card's
    // number. One row left behind would add a 1 to the list.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(DISTINCT entryno) FROM PAYROLLTaxMst WHERE clientcode=3")),
              QStringLiteral("4"));
}

// Stops the save while it updates the employees. In SQLite, RAISE(ABORT) undoes just the statement
// that failed, so whatever earlier statements of the save wrote has to be taken back by a rollback
// of the whole save.
TEST_F(CardSaveTest, AFailureOnTheThirdEmployeeLeavesEverythingAsItWas)
{
    db().execute(QStringLiteral("CREATE TRIGGER refuse_third BEFORE UPDATE ON PAYROLLEmpMast WHEN old.empno = 3 "
                                "BEGIN SELECT RAISE(ABORT, 'employee 3 is locked'); END"));
    const std::vector<QStringList> before = statutory();
    const QStringList payBefore = pay();
    frmtaxMst &f = rates();
    startCard(f, QStringLiteral("Fitter"));
    f.Fa->setRows(2);   // the save would replace two rows by one
    save(f);
    // The confirmation and then the error, with no success message. The size is asserted because
    // last() is read next.
    ASSERT_EQ(prompts().size(), 2u);
    EXPECT_TRUE(prompts().last().contains(QStringLiteral("employee 3 is locked"))) << prompts().last().toStdString();
    EXPECT_EQ(statutory(), before);
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM PAYROLLTAXRATE")), QStringLiteral("0"));
    EXPECT_EQ(pay(), payBefore);
    // The entry stays for another try.
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_EQ(f.txtBasic->Text(), QStringLiteral("100"));
    EXPECT_TRUE(f.Frame3->Enabled());
}

// Changed rule: a new card takes its number at the save, from the cards; it never rewrites
// another desk's card.
TEST_F(CardSaveTest, TwoDesksAddingCardsStoreTwoNumbers)
{
    frmtaxMst &f = rates();
    startCard(f, QStringLiteral("Fitter"));
    ASSERT_EQ(f.TXTENTRYNO->Text(), QStringLiteral("1"));
    // Plays the other desk: card 1 is stored between the ADD and the save of this entry, so the
    // number on the screen is already taken.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTAXRATE (entryno, Fromdt, desigNo, clientcode, Basic) "
                                "VALUES (1, '2008-04-01', 2, 3, 700)"));
    save(f);
    EXPECT_EQ(prompts().last(), QStringLiteral("Record Save Successfully"));
    // The highest stored number is now 1, so the new card becomes 1 + 1 = 2, and the welder's card
    // keeps its 700.
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, desigNo, Basic FROM PAYROLLTAXRATE ORDER BY entryno")),
              (std::vector<QStringList>{{"1", "2", "700"}, {"2", "1", "100"}}));
    // The box follows the number actually stored, not the 1 proposed at ADD.
    EXPECT_EQ(f.TXTENTRYNO->Text(), QStringLiteral("2"));
}

} // namespace
