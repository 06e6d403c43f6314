// Default and cancel buttons, windows that move between the MDI area and their own frame, and the
// window state of a modal show.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "tests/forms/guiapp.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

using namespace forms;

namespace {

// A box, a memo, three buttons ("OK" default, "Exit" cancel, "Other" neither); every key handler
// of the window and its controls writes down what it saw.
class frmButtons : public Form {
public:
    frmButtons() : Form("frmButtons") {}
    TextBox *txt = nullptr, *memo = nullptr;
    CommandButton *cmdOK = nullptr, *cmdExit = nullptr, *cmdOther = nullptr;
    // Both lists keep the order of events, so a test can compare a whole sequence. They grow until
    // a test clears them, which it does just before the key it wants to look at.
    QStringList pressed, keys;

    // The key comes by reference, so a handler could change or drop it; these only read it. Down
    // and up carry the key's code and press carries the character's: a plain Q is noted as 81
    // going down and up, but as 113 when pressed.
    void Form_KeyDown(int &k, int) override { keys << QStringLiteral("form down %1").arg(k); }
    void Form_KeyPress(int &k) override { keys << QStringLiteral("form press %1").arg(k); }
    void Form_KeyUp(int &k, int) override { keys << QStringLiteral("form up %1").arg(k); }

protected:
    void CreateControls() override
    {
        setDesignSize(6000, 3000);
        make(txt, "txt")->Move(120, 120, 2000, 330);
        make(memo, "memo")->Move(120, 600, 2000, 900);
        memo->setMultiLine(true);
        make(cmdOK, "cmdOK")->Move(120, 2000, 1000, 450);
        make(cmdExit, "cmdExit")->Move(1300, 2000, 1000, 450);
        make(cmdOther, "cmdOther")->Move(2500, 2000, 1000, 450);
        cmdOK->setDefault(true);
        cmdExit->setCancel(true);
        // The lambda takes b by value. The loop variable is gone long before a click comes, so a
        // reference to it would dangle.
        for (CommandButton *b : {cmdOK, cmdExit, cmdOther})
            b->Click = [this, b] { pressed << b->Name(); };
        // The list type is spelled out because the pointers have different classes, and a bare
        // braced list of them would not deduce one element type.
        for (Control *c : std::initializer_list<Control *>{txt, memo, cmdOK, cmdExit, cmdOther}) {
            c->KeyDown = [this, c](int &k, int) { keys << QStringLiteral("%1 down %2").arg(c->Name()).arg(k); };
            c->KeyPress = [this, c](int &k) { keys << QStringLiteral("%1 press %2").arg(c->Name()).arg(k); };
            c->KeyUp = [this, c](int &k, int) { keys << QStringLiteral("%1 up %2").arg(c->Name()).arg(k); };
        }
    }
};

// One row of the key table: where the focus is, whether the window previews keys, the key sent,
// and the name of the button that has to answer.
struct KeyCase {
    const char *name;
    const char *focus;       // "" : the window itself has the focus
    bool keyPreview;
    Qt::Key key;
    const char *presses;     // "" : no button is pressed
};

// The memo row is the one that expects no button. The test's branch for such rows checks the
// memo's own notes and its new line, so another row with an empty last field would need its own
// expectations there.
const KeyCase kKeyCases[] = {
    {"EnterInABoxPressesDefault", "txt", false, Qt::Key_Return, "cmdOK"},
    {"EnterInABoxPressesDefaultPastKeyPreview", "txt", true, Qt::Key_Return, "cmdOK"},
    {"EscInABoxPressesCancel", "txt", true, Qt::Key_Escape, "cmdExit"},
    {"EnterInAMemoIsTheMemos", "memo", false, Qt::Key_Return, ""},
    {"EscInAMemoPressesCancel", "memo", false, Qt::Key_Escape, "cmdExit"},
    {"EnterOnAButtonPressesThatButton", "cmdOther", true, Qt::Key_Return, "cmdOther"},
    {"EnterOnTheCancelButtonPressesIt", "cmdExit", false, Qt::Key_Return, "cmdExit"},
    {"EscOnAButtonPressesCancel", "cmdOther", false, Qt::Key_Escape, "cmdExit"},
    {"EnterOnTheWindowPressesDefault", "", false, Qt::Key_Return, "cmdOK"},
    {"EnterOnThePreviewingWindowPressesDefault", "", true, Qt::Key_Return, "cmdOK"},
    {"EscOnTheWindowPressesCancel", "", true, Qt::Key_Escape, "cmdExit"},
};

class ButtonsTest : public ::testing::Test {
protected:
    // Qt widgets need an application object, so this comes before a test builds its first form or
    // area.
    void SetUp() override { ensureApp(); }
    // This also runs after a failed ASSERT, when the cleanup at the end of the test body was
    // skipped and the areas local to that body are already destroyed.
    void TearDown() override
    {
        setMainMdiArea(nullptr);
        FormRegistry::resetAll();
    }
    // KeyPreview is set on each call, so a value from an earlier case cannot carry over, and it is
    // in place before the window can get a key.
    frmButtons &shown(bool keyPreview)
    {
        frmButtons &f = Default<frmButtons>();
        f.KeyPreview = keyPreview;
        showActive(&f);
        return f;
    }
    // Gives the focus away and returns the widget the key must be sent to. QTest::keyClick
    // delivers to the widget it is handed, not to the one with the focus, so callers have to use
    // the result: the form itself for an empty name, otherwise the control's inner Qt widget.
    static QWidget *focusOn(frmButtons &f, const char *name)
    {
        if (!*name) {
            f.setFocus();
            return &f;
        }
        // The name must be one that CreateControls gave out, since the control found is used at
        // once.
        Control *c = f.control(QString::fromLatin1(name));
        c->SetFocus();
        return c->inner();
    }
};

TEST_F(ButtonsTest, EnterAndEscPressTheirButtonAndReachNoKeyHandler)
{
    for (const KeyCase &k : kKeyCases) {
        SCOPED_TRACE(k.name);
        frmButtons &f = shown(k.keyPreview);
        QWidget *receiver = focusOn(f, k.focus);
        // If the focus went elsewhere the rest of the row would mean nothing, so this is an
        // ASSERT. It leaves the whole test, and the rows after it do not run.
        ASSERT_EQ(QApplication::focusWidget(), receiver);
        // Cleared only after showing and focusing, so that nothing noted on the way there counts
        // as an effect of the key.
        f.pressed.clear();
        f.keys.clear();
        // A click is a press and a release, so the checks below cover the key going up as well as
        // going down.
        QTest::keyClick(receiver, k.key);
        // An empty name has to become an empty list; a list holding one empty string would not
        // equal an empty pressed.
        const QStringList expected = *k.presses ? QStringList{QString::fromLatin1(k.presses)} : QStringList{};
        EXPECT_EQ(f.pressed, expected);
        if (*k.presses) {
            // Neither the form nor the focused control may note anything, not even the release of
            // the key, and this holds with KeyPreview on as well.
            EXPECT_EQ(f.keys, QStringList{});
        } else {
            // The memo keeps its Enter: its handlers see it and it starts a new line.
            EXPECT_EQ(f.keys, (QStringList{"memo down 13", "memo press 13", "memo up 13"}));
            EXPECT_EQ(f.memo->Text(), "\r\n");
        }
        // The row ends with the window unloaded, so the next one has to show it again instead of
        // going on with this one's focus.
        f.Unload();
    }
}

// For each of the three steps the form's note comes before the control's, so the order in the list
// is the thing tested, not just its content.
TEST_F(ButtonsTest, OtherKeysStillReachTheWindowFirstUnderKeyPreview)
{
    frmButtons &f = shown(true);
    QTest::keyClick(focusOn(f, "txt"), Qt::Key_Q);
    EXPECT_EQ(f.keys, (QStringList{"form down 81", "txt down 81", "form press 113", "txt press 113", "form up 81",
                                   "txt up 81"}));
    f.keys.clear();
    // With the focus on the window itself, previewing must not make the form handle a key twice:
    // three notes are expected, not six.
    QTest::keyClick(focusOn(f, ""), Qt::Key_Q);
    EXPECT_EQ(f.keys, (QStringList{"form down 81", "form press 113", "form up 81"}));
    EXPECT_EQ(f.pressed, QStringList{});
}

TEST_F(ButtonsTest, ADisabledOrMissingDefaultLeavesEnterToTheHandlers)
{
    frmButtons &f = shown(true);
    // cmdOK is still marked as default here and is only disabled, which must be enough to let
    // Enter through to the handlers.
    f.cmdOK->setEnabled(false);
    QTest::keyClick(focusOn(f, "txt"), Qt::Key_Return);
    EXPECT_EQ(f.pressed, QStringList{});
    EXPECT_TRUE(f.keys.contains("form press 13"));
    EXPECT_TRUE(f.keys.contains("txt press 13"));
    // Without a default button, Enter on a button still presses it after its handlers ran.
    f.cmdOK->setDefault(false);
    // Enabled again, so the missing default mark is the only thing that now keeps Enter from
    // pressing cmdOK.
    f.cmdOK->setEnabled(true);
    f.keys.clear();
    QTest::keyClick(focusOn(f, "cmdOther"), Qt::Key_Return);
    EXPECT_EQ(f.pressed, QStringList{"cmdOther"});
    EXPECT_TRUE(f.keys.contains("cmdOther press 13"));
    f.keys.clear();
    f.pressed.clear();
    // With no default button and no control focused, Enter is an ordinary key: the form sees each
    // step once and nothing is pressed.
    QTest::keyClick(focusOn(f, ""), Qt::Key_Return);
    EXPECT_EQ(f.pressed, QStringList{});
    EXPECT_EQ(f.keys, (QStringList{"form down 13", "form press 13", "form up 13"}));
}

// ---- windows

class frmList : public Form {
public:
    frmList() : Form("frmList") {}
};

// What changes between the two shows: the form's child flag and which area, if any, is the main
// one by then.
struct WindowCase {
    const char *name;
    bool mdiChildAtSecondShow;
    enum Area { Same, None, Another } area;
};

// The first row leaves the main area as it was and takes only the flag away; the other two keep
// the flag and change the area.
const WindowCase kWindowCases[] = {
    {"MdiChildTurnedOff", false, WindowCase::Same},
    {"NoMdiAreaAnyMore", true, WindowCase::None},
    {"AnotherMdiArea", true, WindowCase::Another},
};

TEST_F(ButtonsTest, AWindowShownOnceAsAChildShowsWhereItsSecondShowPutsIt)
{
    for (const WindowCase &w : kWindowCases) {
        SCOPED_TRACE(w.name);
        auto first = std::make_unique<QMdiArea>();
        auto second = std::make_unique<QMdiArea>();
        first->show();
        second->show();
        setMainMdiArea(first.get());
        frmList &f = Default<frmList>();
        f.setMdiChild(true);
        f.Show();
        // An ASSERT, because the next line follows the pointer.
        ASSERT_NE(f.subWindow(), nullptr);
        EXPECT_EQ(f.subWindow()->mdiArea(), first.get());
        // Hidden, not unloaded: the second Show works on the same form, which was last placed in a
        // sub window of the first area.
        f.Hide();

        f.setMdiChild(w.mdiChildAtSecondShow);
        setMainMdiArea(w.area == WindowCase::Same ? first.get() : w.area == WindowCase::Another ? second.get() : nullptr);
        f.Show();
        // An object dropped with deleteLater lives until its DeferredDelete event is handled.
        // Sending those events now makes sure a sub window given up that way is gone before the
        // area's list is read.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(first->subWindowList().isEmpty());
        if (w.area == WindowCase::Another) {
            ASSERT_NE(f.subWindow(), nullptr);
            EXPECT_EQ(f.subWindow()->mdiArea(), second.get());
            EXPECT_EQ(second->subWindowList().size(), 1);
        } else {
            EXPECT_EQ(f.subWindow(), nullptr);
            // Being visible is not enough: without an area the form has to be a top-level window
            // with no parent left over from the first show.
            EXPECT_TRUE(f.isWindow());
            EXPECT_EQ(f.parentWidget(), nullptr);
        }
        // The form is reset while both areas still exist. An area deletes its children when it is
        // destroyed, and it goes at the end of this loop body, so a form still sitting in it would
        // be deleted along with it.
        setMainMdiArea(nullptr);
        FormRegistry::resetAll();
    }
}

// A preview goes in front of the window that asked for it: a window of its own asking gets it as
// a window of its own (in the main window's area it would lie behind), the main window in its area.
TEST_F(ButtonsTest, APreviewOpensInFrontOfTheWindowThatAskedForIt)
{
    auto area = std::make_unique<QMdiArea>();
    area->show();
    setMainMdiArea(area.get());
    frmList &own = Default<frmList>();
    // The flag is turned off explicitly, so the form stands on its own although a main area is
    // set.
    own.setMdiChild(false);
    own.Show();
    showActive(&own);
    // The QPointer turns null if the widget is deleted, so the ASSERT after the call shows that
    // the preview survived being put in front.
    QPointer<QWidget> preview = new QWidget;
    preview->setAttribute(Qt::WA_DeleteOnClose);
    showInFront(preview);
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->isWindow());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(area->subWindowList().isEmpty());
    preview->close();

    // Now the area is the active window, and the same call must place the new widget inside it.
    showActive(area.get());
    QPointer<QWidget> inArea = new QWidget;
    showInFront(inArea);
    EXPECT_EQ(area->subWindowList().size(), 1);
    setMainMdiArea(nullptr);
    FormRegistry::resetAll();
}

TEST_F(ButtonsTest, AModalShowThroughTheRealHookKeepsTheWindowState)
{
    // Both states run without a reset in between, so the second pass also shows that being
    // maximised does not stick from the first.
    for (int state : {int(vbMaximized), int(vbNormal)}) {
        SCOPED_TRACE(state);
        frmList &f = Default<frmList>();
        f.setWindowState(state);
        // Starts as the opposite of what is expected. For vbMaximized it begins false and must end
        // true, so a callback that never ran cannot pass by luck.
        bool maximised = !(state == vbMaximized);
        bool ran = false;
        // Queued before the modal Show because that call does not return until the form is hidden.
        // The zero timer fires once the modal show is handling events, which is the only time
        // these checks can look at it.
        QTimer::singleShot(0, &f, [&] {
            ran = true;
            maximised = f.isMaximized();
            EXPECT_TRUE(f.isModalShowing());
            // Ends the modal show; without it f.Show(vbModal) would go on waiting.
            f.Hide();
        });
        f.Show(vbModal);
        EXPECT_TRUE(ran);
        EXPECT_EQ(maximised, state == vbMaximized);
        EXPECT_FALSE(f.isModalShowing());
    }
}

} // namespace

namespace {

// A form whose timer counts its ticks, as the welcome window's does.
class frmTicking : public forms::Form {
public:
    frmTicking() : Form(QStringLiteral("frmTicking")) {}
    forms::Timer *Timer1 = nullptr;
    int ticks = 0;

protected:
    void CreateControls() override
    {
        setDesignSize(3000, 2000);
        make(Timer1, QStringLiteral("Timer1"));
        // A short interval, so that the first tick comes soon and many more would fall into the
        // 100 ms watched after the unload.
        Timer1->setInterval(5);
        Timer1->Elapsed = [this] { ++ticks; };
    }
};

} // namespace

// The controls of an unloaded form go at the next turn of the event loop; its timer must not tick
// in between, into a form that may be gone by then (the welcome window's, at the end of a run).
TEST(FormTimerTest, AnUnloadedFormsTimerNeverTicksAgain)
{
    ensureApp();
    frmTicking &f = forms::Default<frmTicking>();
    f.Show();
    QElapsedTimer clock;
    clock.start();
    // Stops at the first tick or after two seconds, so a timer that never starts ends in the
    // failed ASSERT below instead of a hang.
    while (f.ticks == 0 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    // Proves the timer was running; otherwise an unchanged count at the end would say nothing.
    ASSERT_GT(f.ticks, 0);
    f.Unload();
    // Read after Unload, so a tick that came before or during it is part of the starting count.
    const int before = f.ticks;
    clock.restart();
    while (clock.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    EXPECT_EQ(f.ticks, before);
    forms::FormRegistry::resetAll();
}

// A button given the file it already shows keeps its picture; one cleared in between reads the
// file again.
TEST(ButtonPictureTest, AFileIsReadAgainOnlyAfterAnotherPicture)
{
    ensureApp();
    QTemporaryDir dir;
    // Writes a red square of the given side and returns its path. The side is how the steps below
    // tell which file the button shows.
    const auto picture = [&dir](const char *name, int side) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = dir.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    };
    const QString small = picture("small.png", 16), large = picture("large.png", 24);
    QWidget parent;
    CommandButton button(&parent);
    // Each step is an action and the picture width expected after it, with 0 for none. The order
    // matters, since each builds on the last: the fourth step gives the same path as the second,
    // and a button that compared only paths would stay at 0 there instead of returning to 16.
    const std::pair<std::function<void()>, int> steps[] = {
        {[&] { button.setPicture(small); }, 16},
        {[&] { button.setPicture(small); }, 16},
        {[&] { button.setPicture(QPixmap()); }, 0},
        {[&] { button.setPicture(small); }, 16},
        {[&] { button.setPicture(large); }, 24},
        {[&] { button.setPicture(QString()); }, 0},
        {[&] { button.setPicture(large); }, 24},
    };
    int step = 0;
    for (const auto &[act, side] : steps) {
        SCOPED_TRACE(step++);
        act();
        EXPECT_EQ(button.Picture().isNull() ? 0 : button.Picture().width(), side);
    }
}
