// The two in-out register screens driven as a desk drives them: the opening state, the views and
// their frames, the pick lists, Preview with its four formulas and its print, Refresh.

#include "tests/jobwork/inoutregisterfixture.h"

#include "platform/forms/constants.h"
#include "schema/schema.h"

namespace {

using forms::vbNo;
using forms::vbYes;

// Drives both register screens through their common base, InOutRegisterScreen, so the same helpers
// pick parties and items on either of them.
class InOutScreenTest : public InOutRegisterTest {
protected:
    // Opens either screen and sets June 2010, the period the expected totals are counted for.
    template <class T>
    T &june()
    {
        T &f = screen<T>();
        f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 1)));
        f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2010, 6, 30)));
        return f;
    }
    // The party through the list a key in txtdata opens.
    void pickParty(InOutRegisterScreen &f, const QString &search, QString *sqlSeen = nullptr)
    {
        // The choice must be prepared before the key is pressed, since the key opens the list and
        // the list is answered while it is open.
        pickInLookup(search, nullptr, sqlSeen);
        f.txtdata->SetFocus();
        press(f.txtdata, Qt::Key_Return);
        reactivate(f);
    }
    // Works the same way as the party pick, but through the part number box.
    void pickItem(InOutRegisterScreen &f, const QString &search)
    {
        pickInLookup(search);
        f.txtitem->SetFocus();
        press(f.txtitem, Qt::Key_Return);
        reactivate(f);
    }
    // The four formulas in report order: the period, the outward total, the inward total and the
    // opening quantity.
    QStringList formulas() const
    {
        return {report->Formulas(0), report->Formulas(1), report->Formulas(2), report->Formulas(3)};
    }
    // Counts on this desk's own connection; another desk's rows in its table of the same name are
    // not seen.
    int tableRows() { return value("select count(*) from tmpcommenOUTIN").toInt(); }
};

// The two screens share their layout and differ in the heading, the frame caption and the button
// caption, so one loop checks both.
TEST_F(InOutScreenTest, BothScreensOpenOnAllForTheMonth)
{
    rptOutwardInward &o = screen<rptOutwardInward>();
    rptINOUTREGISTER &l = screen<rptINOUTREGISTER>();
    struct Case {
        InOutRegisterScreen *f;
        const char *heading, *frameCaption, *buttonCaption;
    };
    for (const Case &c : {Case{&o, "57F4 OUTWARD INWARD REGISTER", "", ""},
                          Case{&l, "LABOUR CHARGE INWARD-OUTWARD REGISTER", "product", "Click"}}) {
        EXPECT_EQ(c.f->Label3->Caption(), c.heading);
        EXPECT_TRUE(c.f->optall->Value());
        EXPECT_FALSE(c.f->framData->isVisible());
        EXPECT_FALSE(c.f->Frame2->isVisible());
        EXPECT_EQ(c.f->Label5->Caption(), "Item Name");
        EXPECT_EQ(c.f->Frame2->Caption(), c.frameCaption);
        EXPECT_EQ(c.f->cmdcustname->Caption(), c.buttonCaption);
        EXPECT_EQ(c.f->dtpfrom->date(), rt::Date::fromYmd(2010, 6, 1));
        EXPECT_EQ(c.f->dtpto->date(), rt::Date::fromYmd(2010, 6, 30));
        EXPECT_EQ(c.f->optall->Caption(), "All");
        EXPECT_EQ(c.f->Optvenderitemrel->Caption(), "Vender-Item reletion");
    }
    EXPECT_EQ(o.chkonlypending->Value(), forms::vbUnchecked);
    EXPECT_EQ(o.chkonlypending->Caption(), "Only Pending");
    EXPECT_EQ(l.Option1->Caption(), "Challan wise");
    // Escape in a date box closes the whole screen.
    press(o.dtpfrom, Qt::Key_Escape);
    EXPECT_FALSE(o.isLoaded());
}

// A view switch empties the two text boxes but keeps the item's description and both picked codes,
// so later code must not take an empty box to mean that nothing is picked.
TEST_F(InOutScreenTest, EachViewShowsItsFramesAndKeepsThePickedCodes)
{
    rptINOUTREGISTER &f = screen<rptINOUTREGISTER>();
    f.OptCust->setValue(true);
    pickParty(f, "Acme");
    // The pick works although the item frame is hidden in this view.
    pickItem(f, "SH-1");
    ASSERT_EQ(f.txtdisc->Text(), "Shaft 40 mm");
    struct Case {
        forms::OptionButton *option;
        bool party, item;
        const char *label;
    };
    // Option1 writes its label with a small "p", and the other views must set it back to the
    // capital one.
    for (const Case &c : {Case{f.optitem, false, true, "Party name"}, Case{f.Optvenderitemrel, true, true, "Party name"},
                          Case{f.Option1, true, true, "party name"}, Case{f.OptCust, true, false, "Party name"},
                          Case{f.optall, false, false, "Party name"}}) {
        // Text is typed into both boxes before each switch, so that every view is seen to empty
        // them.
        f.txtdata->setText("typed");
        f.txtitem->setText("typed");
        c.option->setValue(true);
        EXPECT_EQ(f.framData->isVisible(), c.party) << c.option->Caption().toStdString();
        EXPECT_EQ(f.Frame2->isVisible(), c.item) << c.option->Caption().toStdString();
        EXPECT_EQ(f.Label5->Caption(), c.label) << c.option->Caption().toStdString();
        EXPECT_EQ(f.txtdata->Text(), "");
        EXPECT_EQ(f.txtitem->Text(), "");
        EXPECT_EQ(f.txtdisc->Text(), "Shaft 40 mm");
        EXPECT_EQ(f.PartyCode, Acme);
        EXPECT_EQ(f.ItemCode, Shaft);
    }
    // The picked codes are also kept in the shared run values, where other screens can read them.
    EXPECT_EQ(run::WorkLookupPartyCode, Acme);
    EXPECT_EQ(run::WorkItemCode, Shaft);
    // "&Cancel": back to All with Preview enabled.
    f.OptCust->setValue(true);
    // Preview is disabled by hand so that Cancel can be seen to enable it.
    f.cmdOk->setEnabled(false);
    f.cmdCancel->raiseClick();
    EXPECT_TRUE(f.optall->Value());
    EXPECT_FALSE(f.framData->isVisible());
    EXPECT_TRUE(f.cmdOk->isEnabled());
}

// The two ways into the party list differ: a key lists every party, while the button limits the
// list by the chkallparty setting.
TEST_F(InOutScreenTest, TheKeyListsEveryPartyTheButtonSubContractorsUnlessChkallpartyIsY)
{
    rptOutwardInward &f = screen<rptOutwardInward>();
    f.OptCust->setValue(true);
    QString sql;
    // Acme is a customer, so finding it through the key shows that the key is not limited to sub
    // contractors.
    pickParty(f, "Acme", &sql);
    EXPECT_EQ(sql, "SELECT p.partyname,p.partyCode from partymaster p");
    EXPECT_EQ(f.txtdata->Text(), "Acme Engineering");
    EXPECT_EQ(f.PartyCode, Acme);
    struct Case {
        const char *chkallparty;
        bool everyParty;
    };
    // Only a capital "Y" opens the button's list to every party; "y" and an empty setting count as
    // no.
    for (const Case &c : {Case{"N", false}, Case{"y", false}, Case{"", false}, Case{"Y", true}}) {
        setting("chkallparty", c.chkallparty);
        sql.clear();
        // Precision Works is in both lists, so the pick succeeds in each case and only the SQL
        // differs.
        pickInLookup("Precision", nullptr, &sql);
        f.cmdcustname->raiseClick();
        reactivate(f);
        EXPECT_EQ(sql, c.everyParty ? QString("SELECT p.partyname,p.partyCode from partymaster p")
                                    : QString("SELECT p.partyname,p.partyCode from partymaster p where "
                                              "P.partytype='Sub Contractor'"))
            << c.chkallparty;
        EXPECT_EQ(f.PartyCode, Precision);
    }
    // A lookup closed without a choice changes nothing.
    pickInLookup(QString());
    f.txtdata->SetFocus();
    press(f.txtdata, Qt::Key_Return);
    reactivate(f);
    EXPECT_EQ(f.txtdata->Text(), "Precision Works");
    EXPECT_EQ(f.PartyCode, Precision);
    // The button does nothing outside "Vender".
    f.Optvenderitemrel->setValue(true);
    // The captured SQL is cleared first; if it is still empty after the click, no list was opened.
    sql.clear();
    pickInLookup("Acme", nullptr, &sql);
    f.cmdcustname->raiseClick();
    EXPECT_EQ(sql, "");
    EXPECT_EQ(f.PartyCode, Precision);
}

TEST_F(InOutScreenTest, OutwardInwardPreviewAsksAndPrintsTheRegisterWithItsFormulas)
{
    subcontracting();
    rptOutwardInward &f = june<rptOutwardInward>();
    // On No nothing is printed and the work table is left empty.
    dialogs->answer(vbNo);
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_FALSE(report->lastDocument());
    EXPECT_EQ(tableRows(), 0);

    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    // The outward 180 is 130 of Precision Works and 50 of Kumar Platers, the inward 68 is 58 and
    // 10.
    EXPECT_EQ(formulas(), (QStringList{"x='From 01/06/2010 To 30/06/2010'", "OUTQTY=' 180'", "INQTY=' 68 '",
                                       "opqty2=' 5 '"}));
    EXPECT_EQ(report->SelectionFormula(), "");
    EXPECT_EQ(report->WindowTitle(), "Outward Inward Register");
    EXPECT_TRUE(report->ReportFileName().endsWith("\\Reports\\RepoOutwardInward.rpt"));
    const QString page = printed();
    for (const char *text : {"57F4 OUTWARD INWARD REGISTER", "From 01/06/2010 To 30/06/2010", "Precision Works",
                             "Kumar Platers", "SH-1", "PW-1  (09/06/2010)", "1  (10/06/2010)", "45.000", "5.000",
                             "first lot", "180", "68"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text << "\n" << page.toStdString();
    // The rows are cleared after a print as well; the document keeps what it needs.
    EXPECT_EQ(tableRows(), 0);

    // Only Pending leaves out the closed line of Kumar.
    f.chkonlypending->setValue(forms::vbChecked);
    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    // Without Kumar's closed 50 the outward total falls from 180 to 130.
    EXPECT_EQ(report->Formulas(1), "OUTQTY=' 130'");
    EXPECT_FALSE(printed().contains("Kumar Platers"));
}

TEST_F(InOutScreenTest, PartyViewsNeedAPickOnThisScreenAndItemViewsLookTheItemUpAgain)
{
    subcontracting();
    // A party code left in the shared value must not count as this screen's pick, or the register
    // would be printed for a party the user never chose here.
    run::WorkLookupPartyCode = Precision;   // a pick on another screen
    rptOutwardInward &f = june<rptOutwardInward>();
    f.OptCust->setValue(true);
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Please Select Customer Name From List"});
    EXPECT_FALSE(report->lastDocument());

    pickParty(f, "Precision");
    // Going to the item view and back empties the party box. The preview still runs for Precision,
    // because the party test looks at the kept code and not at the text.
    f.optitem->setValue(true);
    f.OptCust->setValue(true);   // the box emptied, the party kept
    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    EXPECT_EQ(formulas().mid(1), (QStringList{"OUTQTY=' 130'", "INQTY=' 58 '", "opqty2=' 7 '"}));

    // The item view takes the item across all parties: of Shaft 100 went out and 68 came in.
    f.optitem->setValue(true);
    pickItem(f, "SH-1");
    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    EXPECT_EQ(formulas().mid(1), (QStringList{"OUTQTY=' 100'", "INQTY=' 68 '", "opqty2=' 7 '"}));

    // A view switch empties the part number: the item is looked up again and none answers.
    f.Optvenderitemrel->setValue(true);
    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    // The preview overwrites the kept item code with the result of the new lookup, and 0 matches
    // no line, hence the three zero totals.
    EXPECT_EQ(f.ItemCode, 0);
    EXPECT_EQ(formulas().mid(1), (QStringList{"OUTQTY=' 0'", "INQTY=' 0 '", "opqty2=' 0 '"}));
}

// This screen prints straight away, so no answer is prepared anywhere in the test.
TEST_F(InOutScreenTest, InOutPrintsWithoutAskingAndJChoosesTheReturningDocuments)
{
    jobWork();
    rptINOUTREGISTER &f = june<rptINOUTREGISTER>();
    struct Case {
        const char *j;
        const char *inward;
        const char *shown;
    };
    // Again only the capital "Y" counts. It changes which documents count as returns, 203 against
    // 5 inward, while the outward total stays at 350 in all three cases.
    for (const Case &c : {Case{"Y", "INQTY=' 203 '", "1  (20/06/2010)"}, Case{"y", "INQTY=' 5 '", "4  (26/06/2010)"},
                          Case{"", "INQTY=' 5 '", "4  (26/06/2010)"}}) {
        setting("J", c.j);
        f.cmdOk->raiseClick();
        EXPECT_EQ(formulas(), (QStringList{"x='From 01/06/2010 To 30/06/2010'", "OUTQTY=' 350'", c.inward, "opqty2=' 0 '"}))
            << c.j;
        EXPECT_TRUE(printed().contains(c.shown)) << c.j << printed().toStdString();
        EXPECT_TRUE(printed().contains("LABOUR CHARGE INWARD-OUTWARD REGISTER"));
    }
    // Neither the preview question nor an error may have appeared in any of the runs.
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
    EXPECT_EQ(report->WindowTitle(), " Inward Outward Register");
    EXPECT_TRUE(report->ReportFileName().endsWith("\\Reports\\Repoinwardoutward.rpt"));
    EXPECT_EQ(tableRows(), 0);

    // "Challan wise" builds nothing: an empty register with zero totals.
    f.Option1->setValue(true);
    // Option1 still prints a document, so the zero totals and the missing challan CH-5 are what
    // show that it holds no lines.
    f.cmdOk->raiseClick();
    EXPECT_EQ(formulas().mid(1), (QStringList{"OUTQTY=' 0'", "INQTY=' 0 '", "opqty2=' 0 '"}));
    EXPECT_FALSE(printed().contains("CH-5"));
}

TEST_F(InOutScreenTest, AFailedBuildPrintsNothingAndTheNextRunIsWhole)
{
    subcontracting();
    rptOutwardInward &f = june<rptOutwardInward>();
    // The trigger stops the third row, so two rows have already been written when the build fails;
    // it is the clean-up of a half-built table that is tested.
    db().execute("CREATE TEMP TRIGGER fail_third BEFORE INSERT ON tmpcommenOUTIN WHEN NEW.Srno=3 "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // A stale row with a value easy to find in the print: it must be gone after the failure and
    // absent from the next register.
    db().execute("INSERT INTO tmpcommenOUTIN (Srno, a111) VALUES (9, 999)");   // left by a stopped run
    f.cmdOk->raiseClick();
    // The error is the only message: the build runs before "Take Preview?", so a failed build
    // never gets as far as the question.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages().front().prompt.contains("disk full"));
    EXPECT_FALSE(report->lastDocument());
    EXPECT_EQ(tableRows(), 0);

    // With the cause removed the next run must print every line, with nothing missing or doubled
    // from the failed one.
    db().execute("DROP TRIGGER temp.fail_third");
    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    const QString page = printed();
    for (const char *text : {"PW-1  (09/06/2010)", "PW-2  (02/07/2010)", "Kumar Platers", "FL-2"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text;
    EXPECT_FALSE(page.contains("999"));
}

TEST_F(InOutScreenTest, TwoDesksRunningTheRegisterAtOnceEachPrintTheirOwnRows)
{
    subcontracting();
    // A customer's receipt that belongs to the other register only, so its number BF-1 in this
    // desk's print would betray a shared table.
    received(30, 9, "2010-06-14", Bharat, "BF-1", "2010-06-13", {{Shaft, 50}});
    // A second connection to the same company database stands for the other desk.
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    MeanwhileScript *meanwhile = &meanwhileScript();
    // While this desk reads "Take Preview?", the other desk builds its in-out register.
    meanwhile->prompt = QStringLiteral("Take Preview?");
    // Runs in the gap between this desk's build and its print, the moment when rows in a shared
    // table would be replaced.
    meanwhile->meanwhile = [&] {
        jobwork::FillInOut(other, {.company = 3, .from = rt::Date::fromYmd(2010, 6, 1), .to = rt::Date::fromYmd(2010, 6, 30)},
                           true, rt::Date::fromYmd(2010, 6, 30));
    };
    rptOutwardInward &f = june<rptOutwardInward>();
    dialogs->answer(vbYes);
    f.cmdOk->raiseClick();
    const QString page = printed();
    EXPECT_TRUE(page.contains("PW-1  (09/06/2010)")) << page.toStdString();
    EXPECT_FALSE(page.contains("BF-1")) << page.toStdString();
    // The other desk keeps its single row: this desk's clearing after the print did not reach it.
    EXPECT_EQ(other.scalar(QStringLiteral("select group_concat(a3) from tmpcommenOUTIN")).toString(),
              "BF-1  (13/06/2010)");
}

// One row is put into the same table on both connections, so the test can tell emptying one's own
// table from emptying everyone's.
TEST_F(InOutScreenTest, RefreshEmptiesThisDesksTablesOnYesOnly)
{
    data::Connection other;
    schema::openCompanyConnection(other, folder->companyDatabase(), folder->userDatabase());
    other.execute(QStringLiteral("INSERT INTO tmpcommenOUTIN (Srno) VALUES (1)"));
    db().execute("INSERT INTO tmpcommenOUTIN (Srno) VALUES (1)");
    // Refresh also empties the general work table, so it needs a row of its own to lose.
    db().execute("INSERT INTO tmpcommen (a1) VALUES ('x')");
    rptINOUTREGISTER &f = screen<rptINOUTREGISTER>();
    // No must leave the rows in place; the count of 1 is checked before the question is answered
    // with Yes.
    dialogs->answer(vbNo);
    f.Command2->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"refresh data?"});
    EXPECT_EQ(tableRows(), 1);
    dialogs->answer(vbYes);
    f.Command2->raiseClick();
    EXPECT_EQ(tableRows(), 0);
    EXPECT_EQ(value("select count(*) from tmpcommen"), "0");
    EXPECT_EQ(other.scalar(QStringLiteral("select count(*) from tmpcommenOUTIN")).toString(), "1");
}

} // namespace
