// The screen framework on a small screen: caption, window state from setting E, background
// picture, the recorded layout, and the enlargement while maximised.

#include "common/framework.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"
#include "platform/runtime/colour.h"
#include "tests/common/test_common_shared_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace {

// Holds one control for each layout case: a label, a text box, a frame with a control inside it,
// and a line that has two ends instead of a size. The order of creation fixes each control's index
// in the recorded layout, so a new control belongs at the end.
class frmSample : public forms::Form {
public:
    frmSample() : Form(QStringLiteral("frmSample")) {}
    forms::Label *Label1 = nullptr;
    forms::TextBox *txtName = nullptr;
    forms::Frame *Frame1 = nullptr;
    forms::TextBox *txtInside = nullptr;
    forms::Line *Line1 = nullptr;

protected:
    void CreateControls() override
    {
        setCaption(QStringLiteral("Design caption"));
        setDesignSize(6000, 4000);
        make(Label1, QStringLiteral("Label1"))->Move(120, 240, 1200, 300);
        make(txtName, QStringLiteral("txtName"))->Move(1500, 200, 3000, 330);
        txtName->setFontSize(8);
        make(Frame1, QStringLiteral("Frame1"))->Move(120, 900, 5000, 2000);
        // Passing Frame1 makes it the parent, so 300 and 400 are measured from the frame and not
        // from the window.
        make(txtInside, QStringLiteral("txtInside"), Frame1)->Move(300, 400, 2000, 330);
        make(Line1, QStringLiteral("Line1"))->setPoints(100, 3200, 5100, 3300);
    }
};

// SetUp loads the window but does not prepare it. Each test first writes the settings row it needs
// and then calls PrepareForm, which reads it.
class FrameworkTest : public SharedTest {
protected:
    void SetUp() override
    {
        SharedTest::SetUp();
        // The layout record is one global for the whole program. It is reset before and after each
        // test so that no recorded control or resize flag carries over.
        run::FormLayout = run::FormLayoutRecord();
        run::CurrentModuleName = QStringLiteral("SALES INVOICE");
        run::YearCaption = QStringLiteral("  [2013-2014]");
        form = forms::New<frmSample>();
        form->Load();
    }
    void TearDown() override
    {
        run::FormLayout = run::FormLayoutRecord();
        SharedTest::TearDown();
    }
    // Leaves exactly one settings row holding the given E; a null pointer stores a database Null,
    // not empty text.
    void setting(const char *e)
    {
        db().execute(QStringLiteral("DELETE FROM Utility"));
        db().execute(QStringLiteral("INSERT INTO Utility (E) VALUES (?)"),
                     {e ? rt::Variant(QString::fromLatin1(e)) : rt::Variant::null()});
    }
    frmSample *form = nullptr;
};

TEST_F(FrameworkTest, WindowStateFollowsSettingE)
{
    struct Case {
        const char *name;
        const char *e;
        int state;
    };
    // Only an exact capital N gives a normal window. Lower case, another letter and Null all fall
    // to maximised.
    const Case cases[] = {
        {"exactly N is normal", "N", forms::vbNormal},
        {"Y is maximised", "Y", forms::vbMaximized},
        {"lower-case n is not N", "n", forms::vbMaximized},
        {"Null is maximised", nullptr, forms::vbMaximized},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setting(c.e);
        // -1 is neither of the two states expected here, so the check passes only if PrepareForm
        // sets the state itself, also when the previous case ended in the same one.
        form->setWindowState(-1);
        PrepareForm(*form);
        EXPECT_EQ(form->WindowState(), c.state);
        EXPECT_EQ(form->Caption(), QStringLiteral("SALES INVOICE  [2013-2014]"));
        EXPECT_TRUE(run::FormLayout.ResizeEnabled);
        EXPECT_TRUE(messages().empty());
    }
}

// The record's arrays count from 1 in creation order: 1 Label1, 2 txtName, 3 Frame1, 4 txtInside,
// 5 Line1. A line uses the top and left entries for its first end and the bottom and right entries
// for its second.
TEST_F(FrameworkTest, PrepareRecordsEveryControlAndLineEnds)
{
    setting("N");
    PrepareForm(*form);
    const run::FormLayoutRecord &r = run::FormLayout;
    ASSERT_EQ(r.ControlCount, 5);
    EXPECT_DOUBLE_EQ(r.LayoutWidth, form->Width());
    EXPECT_DOUBLE_EQ(r.LayoutHeight, form->Height());
    EXPECT_EQ(r.LayoutIndex, 1);
    // In creation order; the control inside the frame keeps its place relative to the frame.
    EXPECT_DOUBLE_EQ(r.LayoutTops[1], 240);
    EXPECT_DOUBLE_EQ(r.LayoutLefts[2], 1500);
    EXPECT_DOUBLE_EQ(r.LayoutTops[4], 400);
    EXPECT_DOUBLE_EQ(r.LayoutLefts[4], 300);
    EXPECT_DOUBLE_EQ(r.LayoutTops[5], 3200);
    EXPECT_DOUBLE_EQ(r.LayoutLefts[5], 100);
    EXPECT_DOUBLE_EQ(r.LayoutBottoms[5], 3300);
    EXPECT_DOUBLE_EQ(r.LayoutRights[5], 5100);
}

TEST_F(FrameworkTest, MissingSettingsRowShowsTheErrorAndRecordsNothing)
{
    db().execute(QStringLiteral("DELETE FROM Utility"));
    PrepareForm(*form);
    // The caption is set before the settings row is read, so it survives the failure. Enabling the
    // resize and recording the controls come later and do not happen.
    EXPECT_EQ(form->Caption(), QStringLiteral("SALES INVOICE  [2013-2014]"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].icon(), forms::vbCritical);
    EXPECT_FALSE(run::FormLayout.ResizeEnabled);
    EXPECT_EQ(run::FormLayout.ControlCount, 0);
}

TEST_F(FrameworkTest, BackgroundPictureComesFromBasePath)
{
    setting("N");
    // With a base path set, PrepareForm looks for pictures/back.jpg below it, and a failed load
    // ends the preparation before the controls are recorded.
    run::BasePath = folder->basePath();
    PrepareForm(*form);
    ASSERT_EQ(messages().size(), 1u) << "a missing back.jpg is reported";
    EXPECT_EQ(run::FormLayout.ControlCount, 0) << "and leaves the layout unrecorded";

    QDir(folder->basePath()).mkpath(QStringLiteral("pictures"));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(folder->path(QStringLiteral("pictures/back.jpg")), "JPG"));
    // The message of the first attempt is dropped so that the second attempt, on the same window,
    // can be checked for silence.
    dialogs->clear();
    PrepareForm(*form);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form->Picture().size(), QSize(40, 30));
    EXPECT_EQ(run::FormLayout.ControlCount, 5);
}

TEST_F(FrameworkTest, MaximisedWindowScalesEveryControlByTheRatios)
{
    setting("Y");
    PrepareForm(*form);
    const double w0 = form->Width(), h0 = form->Height();
    const double textSize = form->txtName->FontSize();
    // Width and height grow by different factors, so a mix-up of the two ratios would show. The
    // sizes are whole pixels, so the exact ratios are worked out from the window afterwards
    // instead of being taken as 2 and 1.5.
    form->resize(form->width() * 2, form->height() * 3 / 2);
    const double hr = form->Height() / h0, wr = form->Width() / w0;
    ASSERT_GT(hr, 1.4);
    ASSERT_GT(wr, 1.9);
    // The size is read back from the control before scaling, so the check holds even if the
    // control did not keep the 330 it was given.
    const double nameHeight = form->txtName->Height(), nameWidth = form->txtName->Width();

    ResizeFormControls(*form);

    const run::FormLayoutRecord &r = run::FormLayout;
    EXPECT_DOUBLE_EQ(r.HeightRatio, hr);
    EXPECT_DOUBLE_EQ(r.WidthRatio, wr);
    EXPECT_NEAR(form->txtName->Top(), 200 * hr, 1e-6);
    EXPECT_NEAR(form->txtName->Left(), 1500 * wr, 1e-6);
    EXPECT_NEAR(form->txtName->Height(), nameHeight * hr, 1e-6);
    EXPECT_NEAR(form->txtName->Width(), nameWidth * wr, 1e-6);
    // A control in a frame is scaled by the same ratio in its own frame coordinates. As the frame
    // scales too, it keeps its relative place.
    EXPECT_NEAR(form->txtInside->Top(), 400 * hr, 1e-6);
    // One point is added before scaling and not after: a size of 8 at ratio 1.5 gives 13.5, not
    // 13.
    EXPECT_NEAR(form->txtName->FontSize(), (textSize + 1) * hr, 0.01);
    EXPECT_TRUE(form->txtName->FontBold());
    EXPECT_EQ(form->Label1->FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(form->txtName->BackColor(), ResizedBackColor);
    // An OLE colour keeps red in its lowest byte, so the stored number reads in the reverse order
    // of the red, green and blue given here.
    EXPECT_EQ(rt::oleColor(form->txtName->BackColor()), QColor(0xE3, 0xDC, 0xC0));
    EXPECT_NEAR(form->Line1->Y1(), 3200 * hr, 1e-6);
    EXPECT_NEAR(form->Line1->X2(), 5100 * wr, 1e-6);
    // The enlarged window is the reference of the next resize.
    EXPECT_DOUBLE_EQ(r.LayoutWidth, form->Width());
    // The recorded positions move along with the controls. If they kept the design values while
    // the window size was updated, the next resize would start from the wrong places.
    EXPECT_NEAR(r.LayoutTops[2], 200 * hr, 1e-6);
}

TEST_F(FrameworkTest, NoScalingWhenShrunkOrOnceSeenNormal)
{
    setting("Y");
    PrepareForm(*form);
    // The window becomes taller but narrower. One ratio below 1 is enough to stop the scaling in
    // both directions, yet resizing stays enabled for a later enlargement.
    form->resize(form->width() / 2, form->height() * 2);
    ResizeFormControls(*form);
    EXPECT_DOUBLE_EQ(form->txtName->Left(), 1500) << "never shrunk";
    EXPECT_TRUE(run::FormLayout.ResizeEnabled);

    // Four times the halved width is twice the original, so both ratios now call for scaling. Only
    // the normal window state prevents it, and seeing that state once switches resizing off.
    form->resize(form->width() * 4, form->height());
    form->setWindowState(forms::vbNormal);
    ResizeFormControls(*form);
    EXPECT_FALSE(run::FormLayout.ResizeEnabled);
    form->setWindowState(forms::vbMaximized);
    ResizeFormControls(*form);
    EXPECT_DOUBLE_EQ(form->txtName->Left(), 1500) << "no window scales until the next PrepareForm";
}

} // namespace
