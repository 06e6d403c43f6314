// The outward register: its options and their selections, formula x and the title, and what the
// register prints of the 57F4 challans over a small company file.

#include "tests/subcontract/challanfixture.h"

#include "subcontract/rptchallanreg.h"

namespace {

// The tests set options on one register form, press its OK button and read the result from the
// report control: first the selection text it was given, then the page it printed.
class OutwardRegisterTest : public ChallanTest {
protected:
    void SetUp() override
    {
        ChallanTest::SetUp();
        copyTemplates({"Repo57register.rpt"});
        // Ties the form to the fixture's report control, the object whose formulas, title and last
        // document the tests read.
        useReportControl(report);
    }
    rptChallanReg &reg() { return screen<rptChallanReg>(); }
    void pickParty(const QString &search)
    {
        // The lookup's answer is set up before Return is pressed, because that key opens the
        // lookup. The form is activated again afterwards to take over the choice; pickItem follows
        // the same order.
        pickInLookup(search);
        reg().txtpartyname->SetFocus();
        press(reg().txtpartyname, Qt::Key_Return);
        reactivate(reg());
    }
    void pickItem(const QString &search)
    {
        pickInLookup(search);
        reg().txtitemname->SetFocus();
        press(reg().txtitemname, Qt::Key_Return);
        reactivate(reg());
    }
};

TEST_F(OutwardRegisterTest, ItOpensOnDatewiseForTheMonthAndEscCloses)
{
    rptChallanReg &f = reg();
    EXPECT_TRUE(f.OPTALLDT->Value());
    EXPECT_FALSE(f.Frame2->isVisible());
    EXPECT_EQ(f.dtpfrom->date(), rt::Date::fromYmd(2010, 4, 1));
    EXPECT_EQ(f.dtpto->date(), rt::Date::fromYmd(2010, 4, 30));
    f.OPTITEM->setValue(true);
    EXPECT_TRUE(f.Frame2->isVisible());
    EXPECT_EQ(f.Label1->Caption(), "Item Name");
    EXPECT_FALSE(f.txtpartyname->isVisible());
    f.OPTCUST->setValue(true);
    // Sub-contractor wise shows the item box as well, so both can narrow the selection, whereas
    // item wise hides the party box.
    EXPECT_EQ(f.Label1->Caption(), "Sub Contractor Name");
    EXPECT_TRUE(f.txtpartyname->isVisible());
    EXPECT_TRUE(f.txtitemname->isVisible());
    f.OPTALLDT->setValue(true);
    EXPECT_FALSE(f.Frame2->isVisible());
    press(f.dtpfrom, Qt::Key_Escape);
    EXPECT_FALSE(f.isLoaded());
}

TEST_F(OutwardRegisterTest, EachOptionSelectsAsItShouldWithTheSameTitleAndPeriod)
{
    run::CompanyCode = 1;
    rptChallanReg &f = reg();
    // Compared character by character, so the leading space here and the doubled spaces in the
    // cases below are part of the expected text.
    const QString period = " {ChallanHeader.chlndt}>=Date(2010,04,01) and {ChallanHeader.chlndt}<=Date(2010,04,30) and "
                           "{ChallanHeader.clientcode}=1";
    struct Case {
        const char *name;
        std::function<void()> choose;
        QString selection;
    };
    // The cases run in this order on one form and build on each other: the last expects party 20
    // and item 101 only because the two before it picked them. Moving a case changes what it must
    // expect.
    const std::vector<Case> cases = {
        {"Datewise", [&] { f.OPTALLDT->setValue(true); }, period},
        {"Itemwise before any pick: item 0", [&] { f.OPTITEM->setValue(true); },
         period + " and {challandetail.productcode}=0"},
        {"SubContractorwise with an empty party box", [&] { f.OPTCUST->setValue(true); },
         period + "  and {ChallanHeader.partycode}=0  "},
        {"SubContractorwise", [&] { f.OPTCUST->setValue(true); pickParty("Precision"); },
         period + "  and {ChallanHeader.partycode}=20  "},
        {"Itemwise", [&] { f.OPTITEM->setValue(true); pickItem("Flange"); },
         period + " and {challandetail.productcode}=101"},
        {"SubContractorwise with the item left in its box", [&] { f.OPTCUST->setValue(true); },
         period + "  and {ChallanHeader.partycode}=20 and {challandetail.productcode}=101 "},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        // Emptied before each press, so a title left by the case before cannot pass for a new one.
        report.setWindowTitle(QString());
        f.cmdOk->raiseClick();
        EXPECT_EQ(report.SelectionFormula(), c.selection);
        EXPECT_EQ(report.WindowTitle(), "Challan Register(Date Wise)");
        EXPECT_EQ(report.Formulas(0), "x='01/04/2010 To 30/04/2010'");
        EXPECT_TRUE(report.ReportFileName().endsWith("\\Reports\\Repo57register.rpt"));
    }
}

TEST_F(OutwardRegisterTest, ThePageHoldsTheCompanysChallansOfThePeriodOnly)
{
    // 701 and 704 lie one day outside April, 702 and 703 on its first and last day, which shows
    // that both ends count.
    storedChallan(1, 701, "2010-03-31");
    storedChallan(2, 702, "2010-04-01");
    storedChallan(3, 703, "2010-04-30", Kiran, 3, 4, Flange);
    storedChallan(4, 704, "2010-05-01");
    storedChallan(5, 705, "2010-04-10", Precision, 9);   // another company's
    // Dated inside the period and stored with clientcode 3, so only its type sets it apart. The
    // selection text checked in the test above names no type, so that text alone would not keep
    // 706 off the page.
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode) VALUES "
                 "(6, 706, '2010-04-12', 'Material Receipt', 'MR', 20, 3)");
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity) VALUES (6, 706, 1, 100, 1)");
    rptChallanReg &f = reg();
    struct Case {
        const char *name;
        std::function<void()> choose;
        QStringList printed;
    };
    // Here too each case starts from the one before: the third only empties the party box while
    // sub-contractor wise is still chosen, and the selection for party 0 finds no challan.
    const std::vector<Case> cases = {
        {"Datewise: both days of the period", [&] { f.OPTALLDT->setValue(true); }, {"702", "703"}},
        {"one sub-contractor", [&] { f.OPTCUST->setValue(true); pickParty("Kiran"); }, {"703"}},
        {"an empty party box prints none", [&] { f.txtpartyname->setText(QString()); }, {}},
        {"one item", [&] { f.OPTITEM->setValue(true); pickItem("Shaft"); }, {"702"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.choose();
        f.cmdOk->raiseClick();
        // The lines below use the document through this pointer, so the test must stop if nothing
        // was printed.
        ASSERT_TRUE(report.lastDocument());
        // Filled in rising order to match the expected lists. The whole page is searched, so a
        // challan number must not turn up in any other text on it.
        QStringList printed;
        for (const char *n : {"701", "702", "703", "704", "705", "706"})
            if (report.lastDocument()->containsText(QString::fromLatin1(n)))
                printed << QString::fromLatin1(n);
        EXPECT_EQ(printed, c.printed);
    }
    // Back to datewise, so that the picks left in the boxes no longer narrow the page. Both
    // challans print again, and their quantities 10.000 and 4.000 add up to the 14.000 looked for.
    f.OPTALLDT->setValue(true);
    f.cmdOk->raiseClick();
    for (const char *text : {"57F4 OUTWARD REGISTER", "01/04/2010 To 30/04/2010", "Precision Works", "Kiran Platers",
                             "SH-1", "Flange 2 in", "10.000", "4.000", "14.000"})
        EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << text;
}

} // namespace
