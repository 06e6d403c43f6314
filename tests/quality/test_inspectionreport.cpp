// The inspection report entry: the customer check, IR numbers within the financial year, the
// values written and shown again, grades by name, the find list, and who may delete.

#include "quality/frminspectionreport.h"
#include "tests/quality/qualityfixture.h"

#include "platform/forms/constants.h"

namespace {

// Drives the entry form through its button array: index 0 is ADD and then SAVE, 1 edits, 2
// deletes, 3 opens the find list, 5 cancels and 6 searches. As index 0 changes its meaning, a test
// must save or cancel before it can add again.
class InspectionReportTest : public QualityTest {
protected:
    FrmInspectionReport &form() { return screen<FrmInspectionReport>(); }
    // ADD, then the customer through the lookup.
    FrmInspectionReport &added(const QString &customer = QStringLiteral("Acme"))
    {
        FrmInspectionReport &f = form();
        f.Command1[0]->raiseClick();
        pickInLookup(customer);
        f.CmdCustName->raiseClick();
        reactivate(f);
        return f;
    }
    // Works only while the button reads SAVE, after an add or an edit. Afterwards prompts() holds
    // the messages of this press alone, so tests can save twice running without clearing them.
    void save()
    {
        pressAnswering(form().Command1[0], {});
    }
    // VIEW, SEARCH over the year, then the list's row double-clicked.
    void showListed(int row)
    {
        // The period is fixed to the year from April 2008, so a report outside it can't be reached
        // through this helper. Rows count from 1, as row 0 is the heading. The double-click
        // handler is called directly and takes the row just selected.
        FrmInspectionReport &f = form();
        f.Command1[3]->raiseClick();
        f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
        f.DTPicker3->setValue(rt::Variant(rt::Date::fromYmd(2009, 3, 31)));
        f.Command1[6]->raiseClick();
        f.MSFlexGrid2->Select(row, 0);
        f.MSFlexGrid2_DblClick();
    }
    // Column 0 shows the IR number, not the entry number, so two years' reports may give the same
    // text twice. A list with only its heading gives an empty result.
    QStringList listedNumbers()
    {
        FrmInspectionReport &f = form();
        QStringList shown;
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            shown << f.MSFlexGrid2->TextMatrix(r, 0);
        return shown;
    }
    // Every column of a report but its entry number, as text.
    QStringList columns(int entryNo)
    {
        const auto r = rows(QStringLiteral("SELECT * FROM InspectionReport WHERE EntryNo = ?"), {entryNo});
        // Dropping the first value relies on EntryNo being the table's first column.
        return r.empty() ? QStringList() : r.front().mid(1);
    }
};

TEST_F(InspectionReportTest, SavingWithoutACustomerIsRefusedAndWritesNothing)
{
    FrmInspectionReport &f = form();
    f.Command1[0]->raiseClick();
    // Something typed before the refused save, to see below that the refusal doesn't wipe the
    // entry.
    f.txtEQPNo->setText(QStringLiteral("Tank"));
    save();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Please Select Customer Name From List");
    EXPECT_EQ(messages()[0].icon(), 0);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM InspectionReport")), "0");
    // The entry is still open, so the user can pick a customer and save again without retyping.
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtEQPNo->Text(), "Tank");
}

// The number before the new one is the largest, not the latest: in the second case 7 is followed
// by a stored 3, and the proposal is still 8. Both 1 April and 31 March belong to the year, while
// the 12 of 31 March 2008 lies one day before it and is left out.
TEST_F(InspectionReportTest, TheProposalIsTheYearsLargestPlusOne)
{
    struct Case {
        const char *name;
        std::vector<std::pair<int, const char *>> reports; // IR number, date
        const char *proposed;
    } cases[] = {
        {"a year without reports", {{12, "2008-03-31"}}, "1"},
        {"1 to 7 this year, 12 the year before", {{1, "2008-04-01"}, {7, "2009-03-31"}, {3, "2008-09-01"}, {12, "2008-03-31"}}, "8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty table, and entry numbers can start from 1 again.
        db().execute(QStringLiteral("DELETE FROM InspectionReport"));
        int entry = 0;
        for (const auto &[number, date] : c.reports)
            stored(++entry, number, Acme, date);
        FrmInspectionReport &f = form();
        f.Command1[0]->raiseClick();
        EXPECT_EQ(f.txtEntNo->Text(), c.proposed);
        // Cancelling turns SAVE back into ADD; without it the next case's press would try to save
        // instead of asking for a proposal.
        f.Command1[5]->raiseClick();
    }
}

TEST_F(InspectionReportTest, ANewReportKeepsLastYearsReportOfTheSameNumber)
{
    // 10 February 2008 falls in the year that ended on 31 March 2008, so its number 1 doesn't
    // count for the new report.
    stored(1, 1, Bharat, "2008-02-10", "Old Tank");
    FrmInspectionReport &f = added();
    EXPECT_EQ(f.txtEntNo->Text(), "1");
    f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 2)));
    f.txtEQPNo->setText(QStringLiteral("New Tank"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Updated Successfully"});
    // Both rows have IR number 1 and are told apart by EntryNo. A save that looked for the number
    // without the year would have overwritten the Old Tank.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNo, IRNO, CustCode, IRDate, EQPNo FROM InspectionReport ORDER BY EntryNo")),
              (std::vector<QStringList>{{"1", "1", "11", "10/02/2008", "Old Tank"}, {"2", "1", "10", "02/05/2008", "New Tank"}}));
    // After a good save the form is back at rest: the button adds again and the fields are locked.
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_FALSE(f.frmMain->Enabled());
}

TEST_F(InspectionReportTest, ANumberTheYearHoldsIsRefusedWhileAnUntouchedProposalMovesOn)
{
    stored(1, 4, Bharat, "2008-06-01");
    FrmInspectionReport &f = added();
    f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2008, 7, 1)));
    // The form had proposed 5. Typing 4 makes it the user's own choice, which is refused if taken
    // and not moved on. The holder is Bharat's report and this one is Acme's, so numbers are
    // unique across customers.
    f.txtEntNo->setText(QStringLiteral("4"));
    save();
    EXPECT_EQ(prompts(), QStringList{"IR No 4 Is Already Given To Another Report Of This Year"});
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM InspectionReport")), "1");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.txtCustName->Text(), "Acme Engineering");

    // Proposed 5, then another desk saves 5 first: this one takes 6.
    f.Command1[5]->raiseClick();
    added();
    EXPECT_EQ(f.txtEntNo->Text(), "5");
    // Written straight into the table after the proposal was shown, as another desk's save would
    // be.
    stored(2, 5, Bharat, "2008-06-02");
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Updated Successfully"});
    // Entry 3 follows the two stored entries, and its IR number is worked out again during the
    // save: the largest is now 5, so 6 is written.
    EXPECT_EQ(value(QStringLiteral("SELECT IRNO FROM InspectionReport WHERE EntryNo = 3")), "6");

    // An empty number is refused.
    added();
    f.txtEntNo->setText(QString());
    save();
    EXPECT_EQ(prompts(), QStringList{"Please Enter IR No"});
    // Entries 1, 2 and 3 from above; the refused save added none.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM InspectionReport")), "3");
}

// Covers how each kind of field is stored. Most texts are trimmed, but the revision keeps its
// blanks. Number fields keep the leading number, so 12.48mm gives 12.48 and abc gives 0. Grades
// become codes: SS 316 is 5, MS IS 2062 is 2, and an unknown or untouched grade is 0.
TEST_F(InspectionReportTest, TheValuesWrittenTrimmedOrAsTypedAndShownAgainUnchanged)
{
    FrmInspectionReport &f = added();
    f.dtpEntDt->setValue(rt::Variant(rt::Date::fromYmd(2008, 8, 14)));
    f.txtEQPNo->setText(QStringLiteral("  Tank 5 "));
    f.txtEQpCode->setText(QStringLiteral(" T-5"));
    f.txtDrgNo->setText(QStringLiteral("DRG-77 "));
    f.txtrev->setText(QStringLiteral(" R2 "));
    f.txtRemark->setText(QStringLiteral(" within limits "));
    f.CmbGrade->setText(QStringLiteral("SS 316"));
    f.CmbGrade2->setText(QStringLiteral("Unknown grade"));
    f.CmbGrad3->setText(QStringLiteral("MS IS 2062"));
    f.txtAtcNo->setText(QStringLiteral(" TC1 "));
    f.txtRID->setText(QStringLiteral("12.5"));
    f.txtOID->setText(QStringLiteral("12.48mm"));
    f.txtRHight->setText(QStringLiteral("40"));
    f.txtOHight->setText(QStringLiteral("abc"));
    f.txtRVoality->setText(QStringLiteral(" 0.5 "));
    f.txtOOD->setText(QStringLiteral("300"));
    f.txtOID2->setText(QStringLiteral("150.25"));
    f.txtOHd->setText(QStringLiteral("18"));
    f.txtOID3->setText(QStringLiteral("99.9"));
    f.txtActno4->setText(QStringLiteral("TC4"));
    f.txtone->setText(QStringLiteral("1.5"));
    f.txtWaterlevel->setText(QStringLiteral(" 2 mm "));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Updated Successfully"});
    EXPECT_EQ(rows(QStringLiteral("SELECT IRNO, CustCode, IRDate, ProjectNo, EQPNo, EQPCODE, DrgNo, RevNo, Remark, Shell, "
                                  "STCNO, RID, OID, RHight, OHight, RVoality, BasePlate, BOOD, BOID, BOHD, CompPlate, COID, "
                                  "Gussets, GTcno, One, Two, WaterLevel FROM InspectionReport")),
              (std::vector<QStringList>{{"1", "10", "14/08/2008", "", "Tank 5", "T-5", "DRG-77", " R2 ", "within limits", "5",
                                         "TC1", "12.5", "12.48", "40", "0", "0.5", "0", "300", "150.25", "18", "2", "99.9",
                                         "0", "TC4", "1.5", "0", "2 mm"}}));
    // Taken before the report is shown, to be compared with the whole row after the unchanged
    // save.
    const QStringList before = columns(1);

    // Shown again: numbers plain, an unknown grade empty; saved unchanged it writes the same.
    showListed(1);
    EXPECT_EQ(f.txtEntNo->Text(), "1");
    EXPECT_EQ(f.txtCustName->Text(), "Acme Engineering");
    EXPECT_EQ(f.txtrev->Text(), " R2 ");
    EXPECT_EQ(f.txtRID->Text(), "12.5");
    EXPECT_EQ(f.txtRHight->Text(), "40");
    EXPECT_EQ(f.txtOID2->Text(), "150.25");
    EXPECT_EQ(f.CmbGrade->Text(), "SS 316");
    // The unknown name was stored as 0, which has no name to show. Saving the empty box writes 0
    // again, so the round trip holds.
    EXPECT_EQ(f.CmbGrade2->Text(), "");
    EXPECT_EQ(f.CmbGrad4->Text(), "");
    // Editing and deleting become possible once a report is shown, and the find list closes.
    EXPECT_TRUE(f.Command1[1]->Enabled());
    EXPECT_TRUE(f.Command1[2]->Enabled());
    EXPECT_FALSE(f.Frame5->Visible());
    f.Command1[1]->raiseClick();
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Updated Successfully"});
    // Still one row: an edit under the same number updates the report in place.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM InspectionReport")), "1");
    EXPECT_EQ(columns(1), before);
}

// The number decides what an edit does: kept, it updates the row; changed to a free one, it makes
// a new report with the next entry number and leaves the first untouched.
TEST_F(InspectionReportTest, AShownReportSavedUnderAnotherNumberIsWrittenAnewAndTheOldStays)
{
    stored(1, 1, Acme, "2008-04-05", "Tank A");
    stored(2, 2, Acme, "2008-04-06", "Tank B");
    showListed(1);
    FrmInspectionReport &f = form();
    f.Command1[1]->raiseClick();
    // A number another report of the year holds is refused; a free one is written anew.
    f.txtEntNo->setText(QStringLiteral("2"));
    save();
    EXPECT_EQ(prompts(), QStringList{"IR No 2 Is Already Given To Another Report Of This Year"});
    // The refusal left the edit open, so the second try needs no new press of the edit button.
    f.txtEntNo->setText(QStringLiteral("9"));
    f.txtEQPNo->setText(QStringLiteral("Tank A2"));
    save();
    EXPECT_EQ(prompts(), QStringList{"Record Updated Successfully"});
    // Entry 1 still reads Tank A, although the text was changed to Tank A2 before the save.
    EXPECT_EQ(rows(QStringLiteral("SELECT EntryNo, IRNO, EQPNo FROM InspectionReport ORDER BY EntryNo")),
              (std::vector<QStringList>{{"1", "1", "Tank A"}, {"2", "2", "Tank B"}, {"3", "9", "Tank A2"}}));
}

TEST_F(InspectionReportTest, TheFindListHoldsTheCompanysReportsOfThePeriodAndTheChosenNumber)
{
    stored(1, 1, Acme, "2008-04-05");
    stored(2, 2, Bharat, "2008-05-05");
    // Its date lies within the first case's period, so only the customer's company can keep it off
    // the list.
    stored(3, 3, Elsewhere, "2008-05-06");    // a customer of another company
    stored(4, 2, Acme, "2007-05-05");         // last year's 2
    FrmInspectionReport &f = form();
    f.Command1[3]->raiseClick();
    EXPECT_TRUE(f.Frame5->Visible());
    EXPECT_FALSE(f.Command1[0]->Enabled());
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");
    EXPECT_EQ(f.cmbIRNo->ListCount(), 3);
    // An empty number means any number. A period that ends before it starts lists nothing; the
    // dates are not swapped.
    struct Case {
        const char *name;
        rt::Date from, to;
        const char *number;
        QStringList listed;
    } cases[] = {
        {"the year", rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31), "", {"1", "2"}},
        {"number 2 in two years", rt::Date::fromYmd(2007, 4, 1), rt::Date::fromYmd(2009, 3, 31), "2", {"2", "2"}},
        {"from after to", rt::Date::fromYmd(2009, 3, 31), rt::Date::fromYmd(2008, 4, 1), "", {}},
    };
    // The list stays open from one search to the next, and each search replaces the rows of the
    // one before: the last case ends empty after two rows.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        f.DTPicker2->setValue(rt::Variant(c.from));
        f.DTPicker3->setValue(rt::Variant(c.to));
        f.cmbIRNo->setText(QString::fromLatin1(c.number));
        f.Command1[6]->raiseClick();
        EXPECT_EQ(listedNumbers(), c.listed);
    }
    // The row double-clicked is the report shown, last year's included.
    f.cmbIRNo->setText(QStringLiteral("2"));
    f.DTPicker2->setValue(rt::Variant(rt::Date::fromYmd(2007, 4, 1)));
    f.DTPicker3->setValue(rt::Variant(rt::Date::fromYmd(2009, 3, 31)));
    f.Command1[6]->raiseClick();
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 3), "Acme Engineering");
    // Both rows show number 2, so the number can't tell which was meant. The form must go by the
    // row's own entry, here 4, dated 5 May 2007.
    f.MSFlexGrid2->Select(1, 0);
    f.MSFlexGrid2_DblClick();
    EXPECT_EQ(f.ShownEntryNo, 4);
    EXPECT_EQ(f.dtpEntDt->date(), rt::Date::fromYmd(2007, 5, 5));
}

// The confirmation comes before the role check, so roles 2 and 3 are asked first and refused
// afterwards. The count left is 1 where the delete went through and 2 where it was refused.
TEST_F(InspectionReportTest, OnlyRolesBelowTwoDelete)
{
    struct Case {
        int role;
        const char *left;
        QStringList said;
    } cases[] = {{0, "1", {"Are You Sure?"}},
                 {1, "1", {"Are You Sure?"}},
                 {2, "2", {"Are You Sure?", "You Don't Have Rights To Delete Record"}},
                 {3, "2", {"Are You Sure?", "You Don't Have Rights To Delete Record"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.role);
        db().execute(QStringLiteral("DELETE FROM InspectionReport"));
        stored(1, 1, Acme, "2008-04-05");
        stored(2, 2, Acme, "2008-04-06");
        // Set before the report is shown, so the role holds for the whole of the case.
        run::CurrentRoleId = c.role;
        showListed(1);
        // Clears whatever came before, so that the list compared below holds only what the delete
        // said. The Yes must be queued before the press that asks for it.
        dialogs->clear();
        dialogs->answer(forms::vbYes);
        form().Command1[2]->raiseClick();
        EXPECT_EQ(prompts(), c.said);
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM InspectionReport")), c.left);
        // The other report stays whatever happens.
        EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM InspectionReport WHERE EntryNo = 2")), "1");
        // Leaves the shown report, so the next case opens the find list from a form at rest.
        form().Command1[5]->raiseClick();
    }
}

} // namespace
