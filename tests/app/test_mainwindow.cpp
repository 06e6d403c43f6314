/*
 * Checks which module buttons a user's ModuleAccess row enables, how leaving the program is
 * confirmed, and how screens, previews and the welcome window sit in the main window's MDI area.
 * SetUp fills the run:: state and opens the company database before any window exists, and main()
 * then creates and shows the window on first use. Tests that add access rows do so before that
 * first call. Answers to message boxes are queued in the same way, ahead of the click or close
 * that asks.
 */
#include "app/frmmain1.h"
#include "app/frmmsgdisplay.h"
#include "app/frmyearselection.h"
#include "state/runstate.h"
#include "app/startup.h"
#include "common/screens.h"
#include "platform/forms/form.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "tests/app/shellfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include "platform/forms/controls.h"

using namespace shelltest;

namespace {

class MainWindowTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        makeDatabases(2014);
        addUser(1, QStringLiteral("ADMIN"), QStringLiteral("X"), 3);
        run::CurrentUserId = 1;
        run::CompanyCode = 3;
        run::YearCaption = QStringLiteral(":-01/04/2013 To 31/03/2014)");
        OpenCompanyConnection(programFile(QStringLiteral("ERPdata2014.mdb")));
    }
    // Default returns the same instance until the forms are reset, so a test may call this
    // repeatedly. The user id and access row have to be in place before the first call.
    frmmain1 &main()
    {
        frmmain1 &m = forms::Default<frmmain1>();
        m.Show();
        return m;
    }
    QStringList enabledModules()
    {
        QStringList on;
        // The digits after the seven letters of "Command" pick the control: mid(7) of "Command14"
        // gives 14. The result follows the order of modules(), so the expected lists must be
        // written in that order.
        for (const frmmain1::Module &m : frmmain1::modules())
            if (main().Command(QString::fromLatin1(m.button).mid(7).toInt())->Enabled())
                on << QString::fromLatin1(m.button);
        return on;
    }
};

TEST_F(MainWindowTest, EnablesExactlyTheButtonsOfTheUsersRow)
{
    struct Case {
        const char *name, *switches;
        QStringList enabled;
    };
    // Sixteen switches enable thirteen buttons in the second case: B, C and D have no button, and
    // Command13 is missing from the list because it is Exit.
    const Case cases[] = {
        {"sales and CRM", "SALES,A", {"Command8", "Command14"}},
        {"every module", "MASTER,PURCHASE,STORE,PRODUCTION,A57F4,QUALITY,LI,SALES,ACCOUNT,PAYROLL,EXCISE,MARKETING,A,B,C,D",
         {"Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8", "Command9",
          "Command10", "Command11", "Command12", "Command14"}},
        {"B, C and D govern nothing", "B,C,D", {}},
    };
    // Cases get users of their own from 10 up, clear of user 1 from SetUp, so no access row
    // carries over.
    int uid = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        addUser(uid, QStringLiteral("U%1").arg(uid), QStringLiteral("X"), 1);
        addAccess(uid, QString::fromLatin1(c.switches));
        run::CurrentUserId = uid++;
        EXPECT_EQ(enabledModules(), c.enabled);
        EXPECT_TRUE(main().Command(13)->Enabled()) << "Exit is never affected";
        // Without this, Default would hand back the window already set up for the previous user
        // and the next case would check old buttons.
        forms::FormRegistry::resetAll();
    }
}

TEST_F(MainWindowTest, ASmallYOrAnEmptySwitchDisablesItsButton)
{
    addAccess(1, QStringLiteral("SALES,MASTER"));
    // Two near misses of a granted switch: the small y shows that letter case counts, and NULL
    // counts as not granted.
    run::LoginConnection().execute(QStringLiteral("UPDATE ModuleAccess SET SALES = 'y', MASTER = NULL WHERE userid = 1"));
    EXPECT_TRUE(enabledModules().isEmpty());
}

TEST_F(MainWindowTest, AUserWithoutAnAccessRowGetsNoModule)
{
    EXPECT_TRUE(enabledModules().isEmpty());
    EXPECT_EQ(main().lbluser->Caption(), QStringLiteral("ADMIN"));
    EXPECT_EQ(run::BasePath, base());
}

TEST_F(MainWindowTest, IsTheParentOfTheScreensAndHoldsTheReportControl)
{
    frmmain1 &m = main();
    EXPECT_EQ(forms::mainMdiArea(), m.mdiArea());
    // The run state must refer to the form's own control and not to a second one.
    EXPECT_EQ(run::MainReportControl, m.MDICrystalRpt.get());
    EXPECT_TRUE(m.MDICrystalRpt->Password().isEmpty()) << "no built-in database password";
    EXPECT_EQ(m.Command(13)->TabIndex(), 0) << "Exit holds the focus when the window opens";
}

// An entry screen, maximised in the main window, with a box its code puts the focus back into.
class MaximisedEntry : public forms::Form {
public:
    MaximisedEntry() : Form(QStringLiteral("MaximisedEntry")) {}
    forms::TextBox *txt = nullptr;

protected:
    void CreateControls() override
    {
        setDesignSize(6000, 3000);
        make(txt, QStringLiteral("txt"))->Move(120, 120, 2000, 315);
    }
};

// A preview asked for from a maximised screen lies above it, active, even after the screen's
// code has put the focus back into its own box.
TEST_F(MainWindowTest, APreviewComesAboveTheMaximisedScreenThatAsked)
{
    frmmain1 &m = main();
    showActive(&m);
    MaximisedEntry &entry = forms::Default<MaximisedEntry>();
    // The entry has to be maximised and active before the preview arrives. The assertion below
    // pins that start, as otherwise the preview could come to the front without having to displace
    // anything.
    entry.setWindowState(forms::vbMaximized);
    ShowInMainWindow(entry);
    entry.txt->SetFocus();
    // Focus and activation changes may still be waiting in the event queue, so it is emptied
    // before the active subwindow is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(m.mdiArea()->activeSubWindow(), entry.subWindow());

    auto *preview = new QWidget;
    // The host function must be installed once the main window is shown. It puts the parentless
    // preview into a subwindow of the MDI area, which is why front->widget() is compared with it
    // below.
    ASSERT_TRUE(reports::ReportControl::previewHost());
    reports::ReportControl::previewHost()(preview);
    preview->show();
    entry.txt->SetFocus();   // as a screen does once its print returns
    QCoreApplication::processEvents();
    QMdiSubWindow *front = m.mdiArea()->activeSubWindow();
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->widget(), preview);
    EXPECT_TRUE(front->isMaximized());
    // StackingOrder lists subwindows from bottom to top, so last() is the one in front. Being
    // active alone would not prove that.
    EXPECT_EQ(m.mdiArea()->subWindowList(QMdiArea::StackingOrder).last(), front);
    // Closing it leaves the screen as it was.
    front->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(m.mdiArea()->activeSubWindow(), entry.subWindow());
}

TEST_F(MainWindowTest, ExitAsksAndOnlyYesEndsTheRun)
{
    frmmain1 &m = main();
    // Queued before the click, because the box opens and is answered while raiseClick is still
    // running.
    dialogs->answer(forms::vbNo);
    m.Command(13)->raiseClick();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, QStringLiteral("END PROJECT..."));
    EXPECT_EQ(dialogs->messages()[0].buttonSet(), forms::vbYesNo);
    EXPECT_EQ(dialogs->messages()[0].icon(), 0);
    EXPECT_EQ(endRuns, 0);
    dialogs->answer(forms::vbYes);
    m.Command(13)->raiseClick();
    EXPECT_EQ(endRuns, 1);
}

// The close box (and Alt+F4) asks "END PROJECT..." as Exit does: No keeps the window, Yes ends
// the run. The program's own code cannot close it.
TEST_F(MainWindowTest, TheCloseBoxAsksAsExitDoesAndCodeCannotCloseIt)
{
    frmmain1 &m = main();
    dialogs->answer(forms::vbNo);
    EXPECT_FALSE(m.close());
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("END PROJECT...")});
    EXPECT_EQ(endRuns, 0);
    // Unload is the way code closes a form, and it is refused without a question. The prompt count
    // therefore stays at 1, from the close() above.
    EXPECT_FALSE(m.Unload());
    EXPECT_TRUE(m.isLoaded());
    EXPECT_EQ(prompts().size(), 1) << "the code's unload asks nothing";
    dialogs->answer(forms::vbYes);
    m.close();
    EXPECT_EQ(endRuns, 1);
}

TEST_F(MainWindowTest, AModuleButtonRecordsItsModuleAndOpensItsLauncherByName)
{
    addAccess(1, QStringLiteral("SALES"));
    frmmain1 &m = main();
    m.Command(8)->raiseClick();
    // The module is recorded even though its launcher cannot be opened. The launcher is looked up
    // by name when the button is clicked, so its absence gives a message naming it.
    EXPECT_EQ(run::CurrentModuleName, QStringLiteral("SALES INVOICE"));
    ASSERT_EQ(dialogs->messages().size(), 1u) << "the launcher is not part of this build yet";
    EXPECT_TRUE(dialogs->messages()[0].prompt.contains(QStringLiteral("FRMmoduleSALES")));
}

TEST_F(MainWindowTest, TheWelcomeWindowClosesItselfAtTheSecondTick)
{
    main();
    run::CurrentCompanyName = QStringLiteral("ACME TOOLS");
    frmMsgDisplay &w = forms::Default<frmMsgDisplay>();
    ShowInMainWindow(w);
    EXPECT_EQ(w.Caption(), QStringLiteral("ACME TOOLS"));
    EXPECT_TRUE(w.Timer1->isRunning());
    EXPECT_EQ(w.Timer1->Interval(), 15500);
    EXPECT_EQ(w.Label2->Caption(), QStringLiteral("T"));
    EXPECT_EQ(w.Label1->Caption(), VersionLine());
    EXPECT_TRUE(VersionLine().startsWith(QStringLiteral("Version ")));
    // fire() runs a tick at once instead of waiting 15500 ms. The first tick moves the bar to 51
    // and keeps the window; the second unloads it. The last check relies on the form object
    // outliving its unload.
    w.Timer1->fire();
    EXPECT_EQ(w.ProgressBar1->Value(), 51);
    EXPECT_TRUE(w.isLoaded());
    w.Timer1->fire();
    EXPECT_FALSE(w.isLoaded());
}

} // namespace
