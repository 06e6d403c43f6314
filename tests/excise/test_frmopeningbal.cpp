// The opening screen: a month shown, its picker moved to the stored day, a month replaced in one
// write, the key filter.

#include "excise/frmopeningbal.h"
#include "tests/excise/excisefixture.h"

namespace {

class OpeningScreenTest : public ExciseScreenTest {
protected:
    frmOpeningBal &form() { return screen<frmOpeningBal>(); }
    // Thirteen amount boxes, so the zero check below covers the whole row and not just the Cenvat
    // or PLA part; a new amount box has to be added here to be checked.
    std::vector<forms::TextBox *> boxes(frmOpeningBal &f)
    {
        return {f.txtcenvat,   f.txtcenedcess, f.txtcenhedcess, f.txtimport,  f.txtpla,      f.txtplaedcess, f.txtplahedcess,
                f.txtcapgoods, f.txtcapedcess, f.txtcaphedcess, f.txtsertax, f.txtseredcess, f.txtserhedcess};
    }
};

TEST_F(OpeningScreenTest, AMonthWithoutARowShowsZeroAndAStoredMonthMovesThePicker)
{
    opening("2010-07-01", 1250.5);
    frmOpeningBal &f = form();
    // August has no row, so the boxes show 0 and the picker stays on the 15th.
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 8, 15)));
    for (forms::TextBox *box : boxes(f))
        EXPECT_EQ(box->Text(), "0") << box->objectName().toStdString();
    EXPECT_EQ(f.DTPicker1->date().day(), 15);

    // July's row is dated the 1st, so picking the 15th loads its 1250.5 and moves the picker back
    // to day 1.
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 7, 15)));
    EXPECT_EQ(f.txtpla->Text(), "1250.5");
    EXPECT_EQ(f.txtcenvat->Text(), "0");
    EXPECT_EQ(f.DTPicker1->date().day(), 1);
    EXPECT_EQ(f.DTPicker1->date().month(), 7);
}

TEST_F(OpeningScreenTest, SavingReplacesTheWholeMonthByTheDayPicked)
{
    opening("2010-08-01", 300);
    frmOpeningBal &f = form();
    // Picked while July still has no row, so the picker stays on the 15th. Were the July rows
    // below written first, it would move to a stored day and the save would go under that day.
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 7, 15)));
    // July's rows written meanwhile: the desk's own and one carried forward by a combined debit.
    opening("2010-07-20", 200);
    db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, pla, EntryNo) VALUES ('2010-07-01', 100, 9)"));
    // The save keeps the leading number, 1.2, and stores the empty Cenvat box as 0.
    f.txtpla->setText(QStringLiteral("1.2.3"));
    f.txtcenvat->setText(QString());
    f.Command1[0]->raiseClick();
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().prompt, "Record Saved Successfully");
    // July's rows of the 1st and the 20th have become one row of the 15th; August keeps its 300
    // and its null clientcode.
    EXPECT_EQ(rows(QStringLiteral("SELECT sdate, cenvat, pla, clientcode FROM OpeningMaster ORDER BY sdate")),
              (std::vector<QStringList>{{"15/07/2010", "0", "1.2", "3"}, {"01/08/2010", "0", "300", "<null>"}}));
}

TEST_F(OpeningScreenTest, AFailedSaveLeavesTheMonthAsItWasAndTheScreenOpen)
{
    opening("2010-07-01", 100);
    // The trigger refuses the new row, so the old 100 can survive only if the removal of the month
    // is undone with the failed insert.
    db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON OpeningMaster BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    frmOpeningBal &f = form();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2010, 7, 15)));
    f.txtpla->setText(QStringLiteral("999"));
    f.Command1[0]->raiseClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT sdate, pla FROM OpeningMaster")), (std::vector<QStringList>{{"01/07/2010", "100"}}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtpla->Text(), "999");
}

TEST_F(OpeningScreenTest, TheKeyFilterKeepsDigitsAndPointsOnly)
{
    frmOpeningBal &f = form();
    f.txtcenvat->setText(QString());
    f.txtcenvat->SetFocus();
    type(f.txtcenvat, QStringLiteral("1a-2.5.x"));
    press(f.txtcenvat, Qt::Key_Return);
    // The filter drops letters and the minus sign but lets a second point through, so the box can
    // hold text that is not a number.
    EXPECT_EQ(f.txtcenvat->Text(), "12.5.");
    EXPECT_TRUE(messages().empty());
}

} // namespace
