// What the four challan screens (the material receipt, the delivery challan, the 57F4 outward
// challan and the inward note) do alike, each on its own fixture: a drill-down of its own type
// opens the document for editing and any other opens it empty; VIEW's list opens a document for
// EDIT and DELETE, its heading nothing, the frame's own CANCEL only hides it and CANCEL returns
// to browsing.

#include "tests/jobwork/deliverychallanfixture.h"
#include "tests/jobwork/materialreceiptfixture.h"
#include "tests/subcontract/challanfixture.h"
#include "tests/subcontract/inwardfixture.h"

#include <string>

namespace {

// Each screen on its fixture: its drill-down type and one it does not open, a stored document
// of entry 4 and number 12 dated within the find frame's default month, its number box and its
// find frame.
class MaterialReceiptDesk : public MaterialReceiptTest {
protected:
    using Screen = frmMaterialReceipt;
    static constexpr const char *Type = "MR";
    static constexpr const char *OtherType = "SUBCDC";
    Screen &challanScreen() { return mr(); }
    void stored() { storedReceipt(4, 12, Acme, "2010-06-05"); }
    static forms::TextBox *number(Screen &f) { return f.txtdcno; }
    static forms::Frame *findFrame(Screen &f) { return f.Frame3; }
};

class DeliveryChallanDesk : public DeliveryChallanTest {
protected:
    using Screen = FRMDELIVERYCHALLAN;
    static constexpr const char *Type = "SUBCDC";
    static constexpr const char *OtherType = "MR";
    Screen &challanScreen() { return dc(); }
    void stored()
    {
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, usercode) "
                     "VALUES (4, 12, '2010-06-05', 'DC', 'SUBCDC', ?, 3, 1)",
                     {Acme});
    }
    static forms::TextBox *number(Screen &f) { return f.txtdcno; }
    static forms::Frame *findFrame(Screen &f) { return f.Frame3; }
};

class OutwardChallanDesk : public ChallanTest {
protected:
    using Screen = frm57A4;
    static constexpr const char *Type = "CO";
    static constexpr const char *OtherType = "SUBCDC";
    Screen &challanScreen() { return ch(); }
    void stored() { storedChallan(4, 12, "2010-04-05"); }
    static forms::TextBox *number(Screen &f) { return f.txtchlnno; }
    static forms::Frame *findFrame(Screen &f) { return f.Frame1; }
};

class InwardNoteDesk : public InwardTest {
protected:
    using Screen = frmInwMain;
    static constexpr const char *Type = "Inward";
    static constexpr const char *OtherType = "Inward1";
    Screen &challanScreen() { return in(); }
    void stored()
    {
        db().execute("INSERT INTO GINHead (entryno, Ginno, Ginno1, Gindate, supCode, chlnno, Billable, entrytype, "
                     "clientcode, usercode) VALUES (4, 12, 12, '2010-05-10', ?, 'A-1', 0, 'Inward', 3, 1)",
                     {Precision});
    }
    static forms::TextBox *number(Screen &f) { return f.txtginno; }
    static forms::Frame *findFrame(Screen &f) { return f.Frame4; }
};

template <class Desk>
class ChallanScreensTest : public Desk {};

using Desks = ::testing::Types<MaterialReceiptDesk, DeliveryChallanDesk, OutwardChallanDesk, InwardNoteDesk>;
TYPED_TEST_SUITE(ChallanScreensTest, Desks);

TYPED_TEST(ChallanScreensTest, ADrillDownOfItsTypeOpensTheDocumentForEditingAndAnyOtherEmpty)
{
    this->stored();
    const struct {
        const char *type;
        double number;
        bool editing;
    } cases[] = {{TypeParam::Type, 4, true}, {TypeParam::OtherType, 4, false}, {TypeParam::Type, 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.number));
        run::DrillDownType = QString::fromLatin1(c.type);
        run::DrillDownNumber = c.number;
        auto &f = this->challanScreen();
        EXPECT_EQ(f.EditMode, c.editing);
        EXPECT_EQ(TypeParam::number(f)->Text(), c.editing ? "12" : "");
        EXPECT_EQ(f.Command1[0]->Caption(), c.editing ? "SAVE" : "ADD");
        EXPECT_EQ(f.Command1[2]->isEnabled(), c.editing) << "DELETE";
        EXPECT_FALSE(f.Command1[1]->isEnabled()) << "EDIT";
        EXPECT_EQ(run::DrillDownNumber, c.number) << "the screen leaves the number as the opener set it";
        f.Unload();
    }
    run::DrillDownNumber = 0;
}

TYPED_TEST(ChallanScreensTest, TheFindListOpensADocumentForEditOrDeleteAndCancelReturnsToBrowsing)
{
    this->stored();
    auto &f = this->challanScreen();
    forms::Frame *frame = TypeParam::findFrame(f);
    f.Command1[3]->raiseClick();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(f.Command1[0]->isEnabled());
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");
    ASSERT_EQ(f.MSFlexGrid2->Rows(), 2) << "the month's one document";

    // The frame's own CANCEL only hides it.
    f.Command1[7]->raiseClick();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(f.Command1[0]->isEnabled());

    // The heading opens nothing; the row opens its document for EDIT and DELETE.
    f.Command1[3]->raiseClick();
    f.MSFlexGrid2->Select(0, 1);
    f.findListChoose();
    EXPECT_TRUE(frame->isVisible());
    f.MSFlexGrid2->Select(1, 1);
    f.findListChoose();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(TypeParam::number(f)->Text(), "12");
    EXPECT_TRUE(f.Command1[1]->isEnabled()) << "EDIT";
    EXPECT_TRUE(f.Command1[2]->isEnabled()) << "DELETE";

    f.Command1[5]->raiseClick();
    EXPECT_EQ(f.Command1[5]->Caption(), "EXIT");
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    EXPECT_TRUE(f.Command1[0]->isEnabled());
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
