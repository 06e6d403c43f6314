// The last resort: a run-time error that escapes the handler of a click, a key, a timer or
// anything else the event loop dispatches is shown, and the run goes on. An event raised by the
// program's own code still hands its error to the handler that raised it.

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/lastresort.h"
#include "platform/forms/testing.h"
#include "tests/forms/guiapp.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace forms;

namespace {

// The program's own application (its notify is the last resort of the event loop), made before
// any test asks for one.
class ProgramApplication : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "tests";
        static char *argv[] = {name, nullptr};
        if (!qApp)
            new Application(argc, argv);
    }
};
const auto *const environment = ::testing::AddGlobalTestEnvironment(new ProgramApplication);

class frmFaulty : public Form {
public:
    frmFaulty() : Form("frmFaulty") {}
    TextBox *txt = nullptr;
    CommandButton *cmdSave = nullptr, *cmdOther = nullptr;
    Timer *tmr = nullptr;
    int saves = 0;

protected:
    void CreateControls() override
    {
        setDesignSize(6000, 3000);
        make(txt, "txt")->Move(120, 120, 2000, 330);
        make(cmdSave, "cmdSave")->Move(120, 2000, 1000, 450);
        make(cmdOther, "cmdOther")->Move(1300, 2000, 1000, 450);
        make(tmr, "tmr");
    }
};

class LastResortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(dynamic_cast<Application *>(qApp), nullptr);
        dialogs = std::make_unique<forms::testing::DialogScript>();
        f = &Default<frmFaulty>();
        showActive(f);
    }
    void TearDown() override
    {
        setEscapedErrorHandler({});
        FormRegistry::resetAll();
        dialogs.reset();
    }
    QStringList said() const
    {
        QStringList all;
        for (const forms::testing::Shown &s : dialogs->messages())
            all << s.prompt;
        return all;
    }

    std::unique_ptr<forms::testing::DialogScript> dialogs;
    frmFaulty *f = nullptr;
};

// What the user does, each with a handler that lets an error escape: the error's description in a
// critical box, and the window answers the next click as before.
TEST_F(LastResortTest, AnErrorEscapingAUsersEventIsShownAndTheRunGoesOn)
{
    const rt::Error closed(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    struct Case {
        const char *what;
        std::function<void(frmFaulty &)> arm;   // the faulty handler
        std::function<void(frmFaulty &)> act;   // the user's doing
    };
    const Case cases[] = {
        {"a click",
         [&](frmFaulty &w) { w.cmdSave->Click = [&] { throw closed; }; },
         [](frmFaulty &w) { QTest::mouseClick(w.cmdSave->inner(), Qt::LeftButton); }},
        {"a key typed",
         [&](frmFaulty &w) { w.txt->KeyPress = [&](int &) { throw closed; }; },
         [](frmFaulty &w) {
             w.txt->SetFocus();
             QTest::keyClick(w.txt->inner(), Qt::Key_A);
         }},
        {"a key down",
         [&](frmFaulty &w) { w.txt->KeyDown = [&](int &, int) { throw closed; }; },
         [](frmFaulty &w) {
             w.txt->SetFocus();
             QTest::keyClick(w.txt->inner(), Qt::Key_F3);
         }},
        {"the timer",
         [&](frmFaulty &w) { w.tmr->Elapsed = [&] { throw closed; }; },
         [](frmFaulty &w) { w.tmr->fire(); }},
        {"a queued call of the event loop",
         [](frmFaulty &) {},
         [&](frmFaulty &) {
             QTimer::singleShot(0, qApp, [&] { throw closed; });
             QTest::qWait(20);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        dialogs->clear();
        f->cmdOther->Click = [this] { ++f->saves; };
        c.arm(*f);
        dialogs->answer(vbOK);
        c.act(*f);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].prompt, closed.description());
        EXPECT_EQ(dialogs->messages()[0].icon(), vbCritical);
        const int before = f->saves;
        QTest::mouseClick(f->cmdOther->inner(), Qt::LeftButton);
        EXPECT_EQ(f->saves, before + 1) << "the window still answers";
        f->cmdSave->Click = nullptr;
        f->txt->KeyPress = nullptr;
        f->txt->KeyDown = nullptr;
        f->tmr->Elapsed = nullptr;
    }
}

// A click raised by a handler's own code hands its error to that handler's error handling, as a
// called procedure does; nothing is shown for it.
TEST_F(LastResortTest, AnEventRaisedByCodeHandsItsErrorToTheHandlerThatRaisedIt)
{
    QString caught;
    f->cmdOther->Click = [] { throw rt::Error(3022, QStringLiteral("The changes were not successful")); };
    f->cmdSave->Click = [&] {
        try {
            f->cmdOther->raiseClick();
        } catch (const rt::Error &e) {
            caught = e.description();
        }
    };
    QTest::mouseClick(f->cmdSave->inner(), Qt::LeftButton);
    EXPECT_EQ(caught, QStringLiteral("The changes were not successful"));
    EXPECT_TRUE(dialogs->messages().empty());
}

// The program's error message shows what escapes when it is set; an error that is no run-time
// error says what it is.
TEST_F(LastResortTest, TheProgramsOwnErrorMessageShowsWhatEscapes)
{
    QStringList shown;
    setEscapedErrorHandler([&](const rt::Error &e) { shown << QStringLiteral("%1: %2").arg(e.number()).arg(e.description()); });
    f->cmdSave->Click = [] { throw rt::Error(3709, QStringLiteral("The connection is closed.")); };
    QTest::mouseClick(f->cmdSave->inner(), Qt::LeftButton);
    f->cmdSave->Click = [] { throw std::length_error("vector too long"); };
    QTest::mouseClick(f->cmdSave->inner(), Qt::LeftButton);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("3709: The connection is closed."), QStringLiteral("5: vector too long")}));
    EXPECT_TRUE(dialogs->messages().empty());
}

} // namespace
