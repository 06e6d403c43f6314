// Two desks adding bills of one item at once, and a save that fails half-way.

#include "production/frmbom.h"
#include "tests/production/productionfixture.h"
#include "tests/support/meanwhile.h"

#include <functional>
#include <memory>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

using testsupport::MeanwhileScript;

class BomDesksTest : public ProductionTest {
protected:
    void SetUp() override
    {
        ProductionTest::SetUp();
        dialogs.reset();
        auto script = std::make_unique<MeanwhileScript>();
        // Taken while script still owns the object, because the move on the next line leaves
        // script null. From then on dialogs owns it, and this pointer is valid only as long as
        // dialogs keeps the same object.
        meanwhile = script.get();
        dialogs = std::move(script);
    }
    void fill(FRMBOM &f, const QString &part)
    {
        f.Command1[0]->raiseClick();
        pickProduct(f, QStringLiteral("FAN"));
        pickLine(f, 1, part);
    }
    MeanwhileScript *meanwhile = nullptr;
};

TEST_F(BomDesksTest, TwoDesksAddingBillsOfOneItemGetVersionsOneAndTwo)
{
    // Two windows of the screen, each a desk with its entry typed while the item had no bill.
    FRMBOM &first = screen<FRMBOM>();
    fill(first, QStringLiteral("P-1"));
    auto other = secondDesk<FRMBOM>();
    FRMBOM &second = *other;
    fill(second, QStringLiteral("B-1"));
    ASSERT_EQ(first.txtEntNo->Text(), QStringLiteral("1"));
    ASSERT_EQ(second.txtEntNo->Text(), QStringLiteral("1"));

    // The second desk saves while the first reads its save question.
    meanwhile->prompt = QStringLiteral("Save Current Record .....");
    // Both entries were typed while the number box read 1, so the first save has to settle its
    // number and version after its question is answered. The hook runs the second desk's whole
    // save inside that question; it holds second by reference, which stays in scope to the end of
    // the test.
    meanwhile->meanwhile = [&] {
        answers({vbYes, vbOK, vbNo});
        second.Command1[0]->raiseClick();
    };
    answers({vbYes, vbOK, vbNo});
    first.Command1[0]->raiseClick();

    // B-1 is item 3 and P-1 is item 2, so the second desk got entry 1, version 1, and the first
    // got entry 2, version 2, although its box had shown 1.
    EXPECT_EQ(rows(QStringLiteral("SELECT h.EntryNO, h.txtstep, d.MaterialProdCode FROM BOMHeader h JOIN BOMDetail d "
                                  "ON d.entryno = h.EntryNO ORDER BY h.EntryNO")),
              (std::vector<QStringList>{{"1", "1", "3"}, {"2", "2", "2"}}));
    EXPECT_EQ(first.Command1[0]->Caption(), QStringLiteral("ADD"));
    EXPECT_EQ(second.Command1[0]->Caption(), QStringLiteral("ADD"));
    second.Unload();
}

TEST_F(BomDesksTest, AFailureAfterTheHeadLeavesNothingAndTheEntryStays)
{
    // An earlier bill of another product, written before the trigger exists because its own line
    // would be refused too. It makes the counts below 1 and 1, so a head left by the failed save
    // would show as 2.
    addBill(1, 4, 1, {{6, 1, 0}});
    // RAISE(ABORT) undoes only the failing insert and leaves an open transaction open, so a head
    // already written disappears only if the save rolls back.
    db().execute(QStringLiteral("CREATE TRIGGER no_lines BEFORE INSERT ON BOMDetail BEGIN "
                                "SELECT RAISE(ABORT, 'The lines could not be written'); END"));
    FRMBOM &f = screen<FRMBOM>();
    fill(f, QStringLiteral("P-1"));
    pickLine(f, 2, QStringLiteral("B-1"));
    typeCell(f, 2, BillScreen::QtyCol, QStringLiteral("3"));
    answers({vbYes});
    f.Command1[0]->raiseClick();
    ASSERT_FALSE(prompts().isEmpty());
    EXPECT_EQ(prompts().size(), 2);   // the question, then the failure alone
    EXPECT_NE(prompts().back(), QStringLiteral("Unable To Update Record"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMHeader")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT count(*) FROM BOMDetail")), QStringLiteral("1"));
    // In entry still, with what was typed.
    EXPECT_TRUE(f.AddMode);
    EXPECT_EQ(f.Command1[0]->Caption(), QStringLiteral("SAVE"));
    EXPECT_TRUE(f.frmMain->Enabled());
    EXPECT_EQ(f.cmbcustname->Text(), QStringLiteral("FAN-1"));
    EXPECT_EQ(column(*f.fa, BillScreen::ItemSizeCol), (QStringList{"P-1", "B-1", ""}));
    EXPECT_EQ(f.fa->TextMatrix(2, BillScreen::QtyCol), QStringLiteral("3"));

    // The cause gone, SAVE again saves it whole.
    db().execute(QStringLiteral("DROP TRIGGER no_lines"));
    dialogs->clear();
    answers({vbYes, vbOK, vbNo});
    f.Command1[0]->raiseClick();
    EXPECT_EQ(rows(QStringLiteral("SELECT entryno, srno, MaterialProdCode FROM BOMDetail WHERE entryno = 2")),
              (std::vector<QStringList>{{"2", "1", "2"}, {"2", "2", "3"}}));
}

} // namespace
