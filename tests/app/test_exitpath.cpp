// The first day's way out: a party refused as a known name, F8 to the invoice, ADD, the customer
// lookup closed with Esc, CANCEL, EXIT and "END PROJECT..." Yes, then the program's own end (the
// application and every static going), in a child process so that a fault at the end fails it.

#include "app/frmmain1.h"
#include "app/modules/modulescreens.h"
#include "app/frmmsgdisplay.h"
#include "app/frmyearselection.h"
#include "common/inpututils.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "masters/frmpartymaster.h"
#include "platform/forms/form.h"
#include "sales/frminvoice.h"
#include "state/runstate.h"
#include "tests/app/shellfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>
#include <cstdlib>
#include <csignal>
#include <unistd.h>

using namespace shelltest;

namespace {

class ExitPathTest : public ShellTest {
protected:
    ExitPathTest() : ShellTest(testsupport::Pictures::All) {}
    void SetUp() override
    {
        ShellTest::SetUp();
        makeDatabases(2014);
        addUser(1, QStringLiteral("ADMIN"), QStringLiteral("X"), 3);
        addAccess(1, QStringLiteral("MASTER,SALES"));
        run::CurrentUserId = 1;
        run::CompanyCode = 3;
        run::YearStartDate = rt::Date::fromYmd(2013, 4, 1);
        run::YearEndDate = rt::Date::fromYmd(2014, 3, 31);
        run::YearCaption = QStringLiteral(":-01/04/2013 To 31/03/2014)");
        OpenCompanyConnection(programFile(QStringLiteral("ERPdata2014.mdb")));
        db().execute(QStringLiteral("INSERT INTO Utility (E) VALUES ('N')"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype, groupcode, city) "
                                    "VALUES (1, 'Acme Tools', 'Customer', 14, 'Pune')"));
        registerModuleScreens();   // every screen, as the program registers them
    }

    // Every step a clerk took, one at a time in the application's own event loop (so what a step
    // leaves to the loop, deletions included, happens before the next), the answers through the hook.
    // With `scripted` false the lookup and the message boxes are left to whoever answers them.
    std::vector<std::function<void()>> steps(bool scripted = true)
    {
        auto party = [] { return static_cast<frmpartyMaster *>(existingScreen(QStringLiteral("frmpartyMaster"))); };
        auto invoice = [] { return static_cast<frmInvoice *>(existingScreen(QStringLiteral("frmInvoice"))); };
        auto key = [](QWidget *w, Qt::Key k) {
            if (w) QTest::keyClick(w, k);
        };
        return {
            [] { showActive(&forms::Default<frmmain1>()); },
            [] { forms::Default<frmmain1>().Command(1)->raiseClick(); },   // MASTER
            [] {
                if (forms::Form *f = openScreen(QStringLiteral("frmpartyMaster"))) ShowInMainWindow(*f);
            },
            [party] { party()->Command1[0]->raiseClick(); },   // ADD
            [party] {
                party()->txtName->SetFocus();
                QTest::keyClicks(party()->txtName->inner(), QStringLiteral("Acme Tools"));
            },
            [party] { party()->Command1[0]->raiseClick(); },   // SAVE: a known name
            [key] {
                // F8 where the program takes it: in the main window's strip.
                forms::Default<frmmain1>().Command(13)->SetFocus();
                key(forms::Default<frmmain1>().Command(13)->inner(), Qt::Key_F8);
            },
            [invoice] { invoice()->Command1[0]->raiseClick(); },   // ADD
            [this, scripted, invoice] {
                if (scripted) pickInLookup(QString());   // Esc in the lookup
                invoice()->cmbcustname->SetFocus();
                QTest::keyClick(invoice()->cmbcustname->inner(), Qt::Key_A);
            },
            [invoice] { invoice()->Command1[5]->raiseClick(); },   // CANCEL
            [invoice] { invoice()->Command1[5]->raiseClick(); },   // EXIT
            [this, scripted] {
                if (scripted) dialogs->answer(forms::vbYes);
                forms::Default<frmmain1>().Command(13)->raiseClick();
            },
        };
    }

    // Runs the steps in the event loop to the end of the run; the loop's return code. Each step
    // is posted once the one before has returned, so none runs inside another's modal window
    // (a clerk cannot press a button behind a lookup either).
    static int runInTurn(const std::vector<std::function<void()>> &all)
    {
        std::function<void(std::size_t)> next = [&all, &next](std::size_t i) {
            if (i >= all.size()) return;
            QTimer::singleShot(40, qApp, [&all, &next, i] {
                all[i]();
                next(i + 1);
            });
        };
        next(0);
        QTimer::singleShot(60000, qApp, [] { QCoreApplication::exit(7); });
        return QApplication::exec();
    }

    // The steps with the prompts answered by the test's hook and a test's end of the run.
    int runSteps()
    {
        run::setEndRunHandler([this] {
            ++endRuns;
            QCoreApplication::exit(0);
        });
        return runInTurn(steps());
    }
};

TEST_F(ExitPathTest, TheRunEndsCleanlyAfterTheFirstDaysSteps)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int rc = runSteps();
            const QStringList said = prompts();
            if (rc != 0 || endRuns != 1 || !said.contains(QStringLiteral("Duplicate Name! Please Enter Another Name")) ||
                said.last() != QStringLiteral("END PROJECT...") || !existingScreen(QStringLiteral("frmInvoice"))) {
                fprintf(stderr, "the walk went astray: %d, %s\n", rc, qPrintable(said.join(QLatin1Char('|'))));
                std::_Exit(3);
            }
            // As the program ends: the application goes (and with it every window), then the statics.
            delete qApp;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// The same walk as a clerk meets it: the program's own message boxes and the lookup's own modal
// loop (nothing answered by a script), answered from the keyboard as they come up, and the program's
// own end of the run. QApplication::exec returns 0, and the end after it (the application and every
// window going) shows no window and waits for nothing.
class ExitPathOwnWindowsTest : public ExitPathTest {
protected:
    QStringList seen;   // each message box's text and each modal window's name, as it came up

    // Answers whatever modal window is up: "END PROJECT..." with Yes, any other box with its
    // default button, the lookup with Esc.
    void answerWhatIsUp()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            seen << box->text();
            if (box->text() == QLatin1String("END PROJECT...")) {
                for (QAbstractButton *b : box->buttons())
                    if (box->buttonRole(b) == QMessageBox::YesRole) {
                        b->click();
                        return;
                    }
            }
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        if (auto *form = qobject_cast<forms::Form *>(modal)) {
            seen << form->Name();
            if (auto *find = qobject_cast<FrmFind *>(form)) {
                // The welcome window's time runs out while the lookup is up: it closes itself.
                if (auto *welcome = qobject_cast<frmMsgDisplay *>(MessageWindow()); welcome && welcome->Timer1) {
                    welcome->Timer1->fire();
                    welcome->Timer1->fire();
                }
                QTest::keyClick(find->TxtFind->inner(), Qt::Key_Escape);
                return;
            }
            form->Unload();
        }
    }

    int runOwnWindows()
    {
        dialogs.reset();                 // the program's own dialogs
        run::setEndRunHandler({});       // and its own end of the run
        auto all = steps(false);
        // After the year, the welcome window opens over the main window, as every sign-in shows it.
        all.insert(all.begin() + 1, [] { ShowMessageWindow(); });
        QTimer clerk;
        QObject::connect(&clerk, &QTimer::timeout, [this] { answerWhatIsUp(); });
        clerk.start(30);
        return runInTurn(all);
    }
};

// Shows of a window after the run's loop has returned: nothing may wait for the user then.
class ShowWatch : public QObject {
public:
    int shows = 0;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow()) {
            ++shows;
            fprintf(stderr, "a window shown after the end of the run: %s\n", qPrintable(o->objectName()));
        }
        return false;
    }
};

TEST_F(ExitPathOwnWindowsTest, TheRunLoopReturnsAndTheEndWaitsForNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const int rc = runOwnWindows();
            if (rc != 0 || !seen.contains(QStringLiteral("Duplicate Name! Please Enter Another Name")) ||
                !seen.contains(QStringLiteral("FrmFind")) || seen.last() != QStringLiteral("END PROJECT...") ||
                !run::RunEnded()) {
                fprintf(stderr, "the walk went astray: %d, %s\n", rc, qPrintable(seen.join(QLatin1Char('|'))));
                std::_Exit(3);
            }
            // A loop started now would never end: the end of the run has been and gone.
            alarm(30);
            ShowWatch watch;
            qApp->installEventFilter(&watch);
            const int before = int(seen.size());
            QTimer clerk;
            QObject::connect(&clerk, &QTimer::timeout, [this] { answerWhatIsUp(); });
            clerk.start(30);
            delete qApp;
            if (watch.shows != 0 || int(seen.size()) != before) std::_Exit(4);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
