// The line grid of the bill of material: the item picker and its duplicate test, typing that
// changes nothing, the summary, Delete and Ctrl+S.

#include "production/frmbom.h"
#include "tests/production/productionfixture.h"

namespace {

class BomGridTest : public ProductionTest {
protected:
    FRMBOM &adding()
    {
        FRMBOM &f = screen<FRMBOM>();
        f.Command1[0]->raiseClick();
        return f;
    }
};

TEST_F(BomGridTest, ThePickerFillsTheLineAndAnItemAnotherLineHoldsEmptiesIt)
{
    FRMBOM &f = adding();
    QString sql;
    pickInLookup(QStringLiteral("S-1"), nullptr, &sql);
    f.fa->Select(1, BillScreen::ItemSizeCol);
    f.fa->flush();
    QCoreApplication::processEvents();
    QTest::mouseClick(f.fa->cellButton(), Qt::LeftButton);
    // Items without a unit are not offered.
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM (") + sql + QLatin1Char(')')), QStringLiteral("6"));
    EXPECT_EQ(f.fa->Rows(), 3);
    EXPECT_EQ(f.fa->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ((QStringList{f.fa->TextMatrix(1, 1), f.fa->TextMatrix(1, 2), f.fa->TextMatrix(1, 3), f.fa->TextMatrix(1, 4)}),
              (QStringList{"S-1", "Steel Rod", "Kg", "1.25"}));

    dialogs->clear();
    pickLine(f, 2, QStringLiteral("S-1"));
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Already Entered This Item..")});
    EXPECT_EQ(messages()[0].icon(), 0);
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"S-1", ""}));
    EXPECT_EQ(column(*f.fa, BillScreen::UnitCol), (QStringList{"Kg", ""}));

    // Closing the picker on an empty line says nothing, another empty line beside it or not.
    dialogs->clear();
    pickLine(f, 2, QString());
    EXPECT_TRUE(messages().empty());
    pickLine(f, 2, QStringLiteral("W-1"));
    EXPECT_TRUE(messages().empty());
    // The closed picker moved on from the last line, which got one below it.
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"S-1", "W-1", ""}));
}

TEST_F(BomGridTest, ALetterInTheItemCellOpensItsLookupTheDescriptionTakesNoneAndAQuantityAddsALine)
{
    FRMBOM &f = adding();
    pickLine(f, 1, QStringLiteral("P-1"));
    ASSERT_EQ(f.fa->Rows(), 3);
    // The description takes no letter; each letter in the item cell opens its lookup searching
    // from it (left here with Esc, on a line that is not the last: there the closed pick adds one).
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        typeCell(f, row, BillScreen::DescriptionCol, QStringLiteral("XY"));
        EXPECT_EQ(f.fa->Rows(), 3);
        EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"P-1", ""}));
        EXPECT_EQ(column(*f.fa, BillScreen::DescriptionCol), (QStringList{"Pin", ""}));
    }
    QString first, second;
    pickInLookup(QString(), &first);
    pickInLookup(QString(), &second);
    typeCell(f, 1, BillScreen::ItemSizeCol, QStringLiteral("XY"));
    EXPECT_EQ(first, QStringLiteral("X"));
    EXPECT_EQ(second, QStringLiteral("Y"));
    EXPECT_EQ(f.fa->Rows(), 3);
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"P-1", ""}));
    EXPECT_EQ(column(*f.fa, BillScreen::DescriptionCol), (QStringList{"Pin", ""}));
    EXPECT_EQ(f.txtsize1->Text(), QString());
    // A quantity typed into the last line numbers it and adds one below; the summary follows.
    typeCell(f, 2, BillScreen::QtyCol, QStringLiteral("4"));
    EXPECT_EQ(f.fa->Rows(), 4);
    EXPECT_EQ(f.fa->TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(f.txtsize1->Text(), QStringLiteral("P-1,Pin/,/,/"));
}

TEST_F(BomGridTest, TheSummaryOfOneItemAndAnEmptyLine)
{
    FRMBOM &f = adding();
    pickLine(f, 1, QStringLiteral("P-1"));
    typeCell(f, 1, BillScreen::QtyCol, QStringLiteral("2"));
    EXPECT_EQ(f.txtsize1->Text(), QStringLiteral("P-1,Pin/,/"));
}

TEST_F(BomGridTest, DeleteAsksAndRemovesTheLineTheSummaryWaitsForTheNextEdit)
{
    FRMBOM &f = adding();
    pickLine(f, 1, QStringLiteral("P-1"));
    pickLine(f, 2, QStringLiteral("B-1"));
    typeCell(f, 2, BillScreen::QtyCol, QStringLiteral("3"));
    ASSERT_EQ(f.txtsize1->Text(), QStringLiteral("P-1,Pin/B-1,Bolt/,/"));
    f.fa->Select(1, BillScreen::QtyCol);
    answers({forms::vbNo});
    press(f.fa, Qt::Key_Delete);
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"P-1", "B-1", ""}));
    dialogs->clear();
    answers({forms::vbYes});
    press(f.fa, Qt::Key_Delete);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Delete Selected Item")});
    EXPECT_EQ(messages()[0].icon(), forms::vbQuestion);
    EXPECT_EQ(messages()[0].buttonSet(), forms::vbYesNo);
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"B-1", ""}));
    EXPECT_EQ(column(*f.fa, 0), (QStringList{"2", ""}));
    EXPECT_EQ(f.txtsize1->Text(), QStringLiteral("P-1,Pin/B-1,Bolt/,/"));

    // Saved, the lines are numbered from 1 again.
    pickProduct(f, QStringLiteral("FAN"));
    answers({forms::vbYes, forms::vbOK, forms::vbNo});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT srno, MaterialProdCode FROM BOMDetail")), (std::vector<QStringList>{{"1", "3"}}));
}

TEST_F(BomGridTest, CtrlSInTheGridSavesTheFigureBeingTyped)
{
    FRMBOM &f = adding();
    pickProduct(f, QStringLiteral("FAN"));
    pickLine(f, 1, QStringLiteral("P-1"));
    f.fa->Select(1, BillScreen::QtyCol);
    f.fa->SetFocus();
    QTest::keyClicks(f.fa->inner(), QStringLiteral("6"));
    ASSERT_TRUE(f.fa->isEditing());
    dialogs->clear();
    answers({forms::vbYes, forms::vbOK, forms::vbNo});
    QTest::keyClick(f.fa->editor(), Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts(), (QStringList{QStringLiteral("Save Current Record ....."), QStringLiteral("Record Updated Successfully"),
                                      QStringLiteral("Take Preview?")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT MaterialProdCode, weight FROM BOMDetail")), (std::vector<QStringList>{{"2", "6"}}));

    // Not editing, the key saves too: here the checks stop it.
    f.Command1[0]->raiseClick();
    f.fa->SetFocus();
    dialogs->clear();
    QTest::keyClick(f.fa->inner(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Please Select Product Name From List")});
}

} // namespace
