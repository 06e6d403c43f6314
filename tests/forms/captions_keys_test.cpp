// Captions that do not fit their design at the font in use widen their control, never cut and
// never changed; Ctrl+A selects a box's text whatever its own key handlers do.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "tests/forms/guiapp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace forms;

namespace {

// One caption and what lies around it, twips.
struct CaptionCase {
    const char *name;
    const char *caption;
    double left, width, height;
    int alignment;
    double neighbourLeft;    // a text box on the same row; < 0: none
    double neighbourRight;   // another, to the left of the caption; < 0: none
    bool rowsAround;         // labels in the rows just above and below it
    // Right and Left name the edge that moves out, and Wraps means more lines, growing up as well
    // as down. With Over there is no free room, and the caption has to cover a neighbour.
    enum Grows { Stays, Right, Left, Wraps, Over } grows;
};

// The numbers decide where the room is. In the third row the caption ends at 3000 + 1000 = 4000
// and the next box starts at 4060, leaving 60; the other box ends at 1200, leaving 1800 on the
// left, so it must grow that way.
const CaptionCase kCaptions[] = {
    {"fits", "Name", 1200, 1500, 285, vbLeftJustify, 2760, -1, false, CaptionCase::Stays},
    {"room on the right", "Contact Person Name", 120, 600, 285, vbLeftJustify, -1, -1, false, CaptionCase::Right},
    {"box on the right, room on the left", "Contact Person Name", 3000, 1000, 285, vbLeftJustify, 4060, 1200, false,
     CaptionCase::Left},
    {"right aligned takes the left first", "Name of Excisable Commodity", 3000, 1000, 285, vbRightJustify, -1, 600,
     false, CaptionCase::Left},
    {"no room beside it, room above and below", "Name of Excisable Commodity", 1300, 1500, 285, vbLeftJustify,
     2860, 1200, false, CaptionCase::Wraps},
    {"no room anywhere", "Name of Excisable Commodity", 1300, 800, 285, vbLeftJustify, 2160, 1200, true,
     CaptionCase::Over},
    {"several lines that fit wrapped", "Drg.no Extra Desc", 1200, 1100, 900, vbLeftJustify, 2360, -1, false,
     CaptionCase::Stays},
};

// The case the next load builds.
const CaptionCase *g_case = nullptr;

class frmCaptions : public Form {
public:
    frmCaptions() : Form("frmCaptions") {}
    Label *lblCaption = nullptr;
    TextBox *txtRight = nullptr, *txtLeft = nullptr;

protected:
    void CreateControls() override
    {
        const CaptionCase *c = g_case;
        setDesignSize(9000, 3000);
        make(lblCaption, "lblCaption");
        lblCaption->setCaption(QString::fromLatin1(c->caption));
        lblCaption->setAlignment(c->alignment);
        lblCaption->Move(c->left, 600, c->width, c->height);
        // A negative position leaves the box out and its pointer null, which the test checks
        // before using it.
        if (c->neighbourLeft >= 0) make(txtRight, "txtRight")->Move(c->neighbourLeft, 600, 2000, 285);
        // The box starts at 0, so its width is also the position of its right edge.
        if (c->neighbourRight >= 0) make(txtLeft, "txtLeft")->Move(0, 600, c->neighbourRight, 285);
        if (c->rowsAround) {
            // These rows leave no room to wrap. The upper one ends at 300 + 285 = 585 and the
            // caption starts at 600; the caption ends at 885 and the lower one starts at 900.
            for (double top : {300.0, 900.0}) {
                auto *l = make<Label>(QStringLiteral("lblRow%1").arg(top));
                l->setCaption("Row");
                l->Move(c->left, top, c->width, 285);
            }
        }
    }
};

class CaptionsTest : public ::testing::Test {
protected:
    void SetUp() override { ensureApp(); }
    void TearDown() override { FormRegistry::resetAll(); }
    // Two checks, since either alone can miss a cut caption. A word wider than the label is cut
    // even when the text wraps at its spaces, and a text whose words all fit can still need more
    // lines than the label is high.
    static bool showsWhole(QLabel *l)
    {
        const QFontMetrics fm(l->font());
        for (const QString &word : l->text().split(' '))
            if (fm.horizontalAdvance(word) > l->width()) return false;
        return l->heightForWidth(l->width()) <= l->height();
    }
};

TEST_F(CaptionsTest, ALabelTooNarrowForItsCaptionWidensIntoFreeRoomAndIsNeverCut)
{
    for (const CaptionCase &c : kCaptions) {
        SCOPED_TRACE(c.name);
        g_case = &c;
        frmCaptions &f = Default<frmCaptions>();
        f.Show();
        // Lets events posted by the show run before any geometry is read.
        QCoreApplication::processEvents();
        Label *l = f.lblCaption;
        // Where the label would lie if nothing had grown, in pixels. 600 is the top that
        // CreateControls gives each caption.
        const QRect designed(Control::twipsToPx(c.left), Control::twipsToPx(600), Control::twipsToPx(c.width),
                             Control::twipsToPx(c.height));
        EXPECT_TRUE(showsWhole(l->label())) << l->geometry().width() << " wide";
        EXPECT_EQ(l->Caption(), QString::fromLatin1(c.caption));
        // Width and Left report the design in twips, while geometry is what is on screen in
        // pixels. Only the second may change when a caption widens.
        EXPECT_EQ(l->Width(), c.width) << "the design is kept";
        EXPECT_EQ(l->Left(), c.left);
        const QRect shown = l->geometry();
        switch (c.grows) {
        case CaptionCase::Stays:
            EXPECT_EQ(shown, designed);
            break;
        case CaptionCase::Right:
            EXPECT_EQ(shown.left(), designed.left());
            EXPECT_GT(shown.right(), designed.right());
            break;
        case CaptionCase::Left:
            EXPECT_LT(shown.left(), designed.left());
            break;
        case CaptionCase::Wraps:
            EXPECT_GT(shown.height(), designed.height());
            EXPECT_LT(shown.top(), designed.top()) << "half the lines go above";
            break;
        case CaptionCase::Over:
            // No direction is demanded here; that the caption is whole was checked above, and the
            // stacking is checked below.
            break;
        }
        for (TextBox *t : {f.txtRight, f.txtLeft}) {
            if (!t) continue;
            if (c.grows == CaptionCase::Over) {
                // It could not help lying over a box: it is drawn above it, not under.
                ASSERT_TRUE(shown.intersects(t->geometry()) || t == f.txtLeft);
                // Qt draws sibling widgets in the order of the parent's child list, later ones on
                // top, so a higher index means the label is above the box.
                const QWidgetList order = f.contentArea()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
                if (shown.intersects(t->geometry())) EXPECT_GT(order.indexOf(l), order.indexOf(t));
            } else {
                EXPECT_FALSE(shown.intersects(t->geometry())) << t->Name().toStdString();
            }
        }
        // The next row needs CreateControls to run again with its own g_case, so this form must
        // not stay loaded.
        f.Unload();
    }
}

TEST_F(CaptionsTest, ACaptionSetLaterOrALargerFontWidensAgainAndAShortOneGoesBackToTheDesign)
{
    // The first row fits its design, so the geometry read after the show can serve as the designed
    // one.
    g_case = &kCaptions[0];
    frmCaptions &f = Default<frmCaptions>();
    f.Show();
    Label *l = f.lblCaption;
    const QRect designed = l->geometry();
    l->setCaption("Name of Excisable Commodity");
    EXPECT_TRUE(showsWhole(l->label()));
    // Going back to the short caption shows that the size is worked out from the design each time,
    // not from the last widened state.
    l->setCaption("Name");
    EXPECT_EQ(l->geometry(), designed);
    l->setFontSize(20);
    EXPECT_TRUE(showsWhole(l->label()));
    EXPECT_GT(l->geometry().height(), designed.height()) << "a taller font takes a taller line";
}

class frmTicks : public Form {
public:
    frmTicks() : Form("frmTicks") {}
    CheckBox *chkApplicable = nullptr;
    OptionButton *optManufacturer = nullptr;

protected:
    void CreateControls() override
    {
        setDesignSize(9000, 3000);
        make(chkApplicable, "chkApplicable")->Move(120, 120, 900, 300);
        chkApplicable->setCaption("Service Tax Applicable");
        make(optManufacturer, "optManufacturer")->Move(120, 600, 900, 300);
        optManufacturer->setCaption("I or IInd Dealer and Manufacturer");
    }
};

TEST_F(CaptionsTest, CheckBoxAndOptionCaptionsWidenTheirControlToo)
{
    frmTicks &f = Default<frmTicks>();
    f.Show();
    QCoreApplication::processEvents();
    // The Qt button inside each control knows how much room its mark and caption need. The
    // lower-case width compared with it is in pixels; the capitalised Width further down is the
    // design in twips and stays at 900.
    auto *check = f.chkApplicable->findChild<QCheckBox *>();
    auto *option = f.optManufacturer->findChild<QAbstractButton *>();
    EXPECT_GE(f.chkApplicable->width(), check->sizeHint().width());
    EXPECT_GE(f.optManufacturer->width(), option->sizeHint().width());
    EXPECT_EQ(f.chkApplicable->Width(), 900);
    EXPECT_EQ(f.chkApplicable->Caption(), "Service Tax Applicable");
}

// ---- Ctrl+A

class frmKeys : public Form {
public:
    frmKeys() : Form("frmKeys") {}
    TextBox *txtQty = nullptr, *txtCode = nullptr, *txtNote = nullptr;
    ComboBox *cmbParty = nullptr;
    QStringList seen;

protected:
    void CreateControls() override
    {
        setDesignSize(6000, 3000);
        make(txtQty, "txtQty")->Move(120, 120, 2000, 330);
        make(txtCode, "txtCode")->Move(120, 600, 2000, 330);
        make(txtNote, "txtNote")->Move(120, 1080, 2000, 900);
        txtNote->setMultiLine(true);
        make(cmbParty, "cmbParty")->Move(2400, 120, 2000, 330);
        // Digits only, as the numeric boxes filter.
        txtQty->KeyPress = [this](int &k) {
            seen << QStringLiteral("qty press %1").arg(k);
            // A zero drops the key. Ctrl+A arrives here as character 1, which is below '0', so
            // this filter refuses it like a letter, and the selection has to work all the same.
            if (k < '0' || k > '9') k = 0;
        };
        // A box that takes every key itself.
        txtCode->KeyDown = [this](int &k, int) {
            seen << QStringLiteral("code down %1").arg(k);
            k = 0;
        };
        // These two refuse each character without noting it, so only their selection can be
        // checked.
        txtNote->KeyPress = [](int &k) { k = 0; };
        cmbParty->KeyPress = [](int &k) { k = 0; };
    }
};

TEST_F(CaptionsTest, CtrlASelectsTheWholeTextOfABoxThatHandlesItsOwnKeys)
{
    frmKeys &f = Default<frmKeys>();
    showActive(&f);
    f.txtQty->setText("125");
    f.txtCode->setText("FL-150");
    f.txtNote->setText("two\r\nlines");
    f.cmbParty->setText("ACME TOOLS");
    struct Case {
        Control *box;
        // The memo was given a CR LF but its selection is expected with U+2029, the mark Qt uses
        // for a paragraph break in selected text.
        QString selected;
    } cases[] = {
        {f.txtQty, "125"},
        {f.txtCode, "FL-150"},
        {f.txtNote, "two\u2029lines"},
        {f.cmbParty, "ACME TOOLS"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box->Name().toStdString());
        c.box->SetFocus();
        // Taking the focus can select the text by itself. End drops such a selection where the box
        // lets the key through, so that what is selected later comes from Ctrl+A.
        QTest::keyClick(c.box->inner(), Qt::Key_End);
        QTest::keyClick(c.box->inner(), Qt::Key_A, Qt::ControlModifier);
        QString selected;
        // A combo box is not a TextBox, so its selection is read from the line edit inside it.
        if (auto *t = qobject_cast<TextBox *>(c.box)) selected = t->SelText();
        else selected = f.cmbParty->combo()->lineEdit()->selectedText();
        EXPECT_EQ(selected, c.selected);
    }
    // The handlers still saw the key.
    EXPECT_TRUE(f.seen.contains("qty press 1"));
    // 65 is the key code of A seen going down, where the other box saw the character 1 when it was
    // pressed.
    EXPECT_TRUE(f.seen.contains("code down 65"));
    // The selected text must not have been replaced by the control character.
    EXPECT_EQ(f.txtQty->Text(), "125");
}

} // namespace
