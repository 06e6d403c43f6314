// The clerk's hands for a run of the real program: loaded into tavrinerp as a Qt input plugin
// (QT_QPA_GENERIC_PLUGINS=tavrinclerk), it walks one of a few paths through the program's own
// windows and message boxes, as a clerk would, and leaves the end of the run to the program.
// TAVRIN_CLERK_WALK names the path, TAVRIN_CLERK_LOG the file each step and each box is written to.
// A step that cannot be taken within its time ends the run with code 9. With TAVRIN_CLERK_SHOTS
// naming a folder, the whole screen is grabbed after each step and at each box (to look at the
// windows under a window manager).

#include "app/frmclientselect.h"
#include "app/frmlogin.h"
#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "common/frmfind.h"
#include "common/screenregistry.h"
#include "platform/forms/control.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"
#include "sales/frmpo.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QtGui/qgenericplugin.h>
#include <functional>
#include <vector>

namespace {

// Drives the program from inside its own event loop: the constructor queues named steps, and two
// timers then work through them. One timer tries the step at the head of the queue until it
// reports success; the other answers whatever modal window is up, even while the step that opened
// it has not returned. Steps find their windows by class name and get null until the window is
// visible, which is how they wait. The timers share the queue of search texts for lookups and a
// flag that holds both back while a picture is pending.
forms::Form *shown(const QString &className)
{
    forms::Form *f = existingScreen(className);
    return f && f->isVisible() ? f : nullptr;
}

// The cast is unchecked, so T must be the class that className names. The result is null while the
// window is missing or hidden.
template <class T>
T *shownAs(const QString &className)
{
    return static_cast<T *>(shown(className));
}

// A control of a shown window by its name (the first of an array).
forms::Control *control(forms::Form *f, const QString &name)
{
    // A null form is accepted, so a call can be nested around shown() and simply yields null until
    // the window is up.
    if (!f) return nullptr;
    for (forms::Control *c : f->findChildren<forms::Control *>(name))
        return c;
    return nullptr;
}

// Steps run in the order they were added, and one that is not yet possible holds back those after
// it.
class Clerk : public QObject {
public:
    Clerk()
    {
        // Without a log path the lines go to the null device, so the walk runs the same with or
        // without a log.
        m_log.setFileName(qEnvironmentVariable("TAVRIN_CLERK_LOG", QStringLiteral("/dev/null")));
        m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
        const QString walk = qEnvironmentVariable("TAVRIN_CLERK_WALK", QStringLiteral("order"));
        signIn();
        // A name that matches none of these adds no steps, so the run signs in and goes straight
        // to Exit.
        if (walk == QLatin1String("order"))
            salesOrder();
        else if (walk == QLatin1String("master"))
            partyMaster();
        else if (walk == QLatin1String("tour"))
            tour();
        exitProgram();
        connect(&m_stepTimer, &QTimer::timeout, this, [this] { tryStep(); });
        connect(&m_modalTimer, &QTimer::timeout, this, [this] { answerWhatIsUp(); });
        m_stepTimer.start(60);
        m_modalTimer.start(40);
        // The first step's time runs from here, so the program's start-up counts against it.
        m_since.start();
        m_shots = qEnvironmentVariable("TAVRIN_CLERK_SHOTS");
        if (!m_shots.isEmpty())
            QDir().mkpath(m_shots);
    }

private:
    using Step = std::function<bool()>; // true once taken; false: not yet possible

    // A step that returns false is called again at a later tick, so it should look for what it
    // needs before it acts; whatever it did before returning false is done again.
    void add(const char *what, Step s) { m_steps.push_back({QString::fromLatin1(what), std::move(s)}); }
    void note(const QString &line)
    {
        m_log.write((line + QLatin1Char('\n')).toUtf8());
        // Flushed line by line, so the log is complete up to the last step even if the program
        // ends abruptly.
        m_log.flush();
    }

    // The screen as the user sees it, after the windows have settled.
    void shoot(const QString &what)
    {
        if (m_shots.isEmpty()) return;
        // Both timers do nothing while this is set, so the screen is not clicked away during the
        // 700 ms before the grab.
        m_shooting = true;
        QTimer::singleShot(700, this, [this, what] {
            if (QScreen *screen = QGuiApplication::primaryScreen()) {
                QString name = what;
                name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
                // Files sort in the order taken: a third picture, of a step called "PO number", is
                // saved as 03-PO-number.png. Runs of other characters become one hyphen, and the
                // name part is cut at 40 characters.
                screen->grabWindow(0).save(QStringLiteral("%1/%2-%3.png").arg(m_shots).arg(++m_shot, 2, 10, QLatin1Char('0')).arg(name.left(40)));
            }
            // Cleared even when there is no screen to grab; otherwise both timers would stay idle
            // for good.
            m_shooting = false;
        });
    }

    void tryStep()
    {
        if (m_next >= m_steps.size() || m_shooting) return;
        // While a modal window is up the other timer has the work; neither the step nor its time
        // limit is looked at.
        if (QApplication::activeModalWidget()) return;
        // The limit is 30 seconds since the last step was taken, not since the walk began.
        if (m_since.elapsed() > 30000) {
            note(QStringLiteral("stuck: ") + m_steps[m_next].first);
            QCoreApplication::exit(9);
            return;
        }
        const size_t at = m_next;
        // The step may open a modal window: this timer does not fire again until it returns.
        if (m_steps[at].second()) {
            note(QStringLiteral("done: ") + m_steps[at].first);
            // The queue moves on after the step has returned, so during a modal window opened by
            // the step m_next still points at it.
            m_next = at + 1;
            m_since.restart();
            shoot(m_steps[at].first);
        }
    }

    // Message boxes: Yes or OK, No to a print; the lookup takes the next search text queued, Esc
    // when there is none.
    void answerWhatIsUp()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || m_shooting) return;
        // With pictures on, a window seen for the first time is only photographed; it is answered
        // at a later tick, once the picture is taken.
        if (!m_shots.isEmpty() && modal != m_shotModal) {
            m_shotModal = modal;
            shoot(qobject_cast<QMessageBox *>(modal) ? QStringLiteral("box ") + static_cast<QMessageBox *>(modal)->text()
                                                     : modal->objectName());
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            const QString text = box->text();
            note(QStringLiteral("box: ") + text);
            // Any text containing "print" or "preview", in any case, counts as an offer to print
            // and is declined.
            const bool print = text.contains(QLatin1String("print"), Qt::CaseInsensitive) ||
                               text.contains(QLatin1String("preview"), Qt::CaseInsensitive);
            for (QAbstractButton *b : box->buttons()) {
                const QMessageBox::ButtonRole role = box->buttonRole(b);
                if ((print && role == QMessageBox::NoRole) || (!print && role == QMessageBox::YesRole)) {
                    b->click();
                    return;
                }
            }
            // Reached when no button has the wanted role, as in a box with OK alone; Return then
            // presses the default button.
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        if (auto *find = qobject_cast<FrmFind *>(modal)) {
            if (m_lookups.isEmpty()) {
                note(QStringLiteral("lookup: Esc"));
                QTest::keyClick(find->TxtFind->inner(), Qt::Key_Escape);
                return;
            }
            // Search texts are used up in the order they were queued, one for each lookup that
            // opens.
            const QString typed = m_lookups.takeFirst();
            note(QStringLiteral("lookup: ") + typed);
            QTest::keyClicks(find->TxtFind->inner(), typed);
            QTest::keyClick(find->TxtFind->inner(), Qt::Key_Return);
            return;
        }
        // Any other modal form of the program is dismissed with Esc, so a walk cannot work inside
        // one.
        if (auto *form = qobject_cast<forms::Form *>(modal)) {
            note(QStringLiteral("window: ") + form->objectName());
            QTest::keyClick(form, Qt::Key_Escape);
        }
    }

    static void typeInto(forms::Control *c, const QString &text)
    {
        // Keys go to the inner widget as real key events, so the handlers that react to typing
        // run, which setting the text directly might not bring about.
        c->SetFocus();
        QTest::keyClicks(c->inner(), text);
    }

    void signIn()
    {
        add("login", [] {
            auto *login = shownAs<frmLogin>(QStringLiteral("frmLogin"));
            if (!login) return false;
            login->cmbUserName->setText(QStringLiteral("ADMIN"));
            // Emptied first, because typed keys are added to whatever the box already holds.
            login->txtPassword->setText(QString());
            typeInto(login->txtPassword, qEnvironmentVariable("TAVRIN_CLERK_PASSWORD", QStringLiteral("Open Sesame")));
            login->cmdOK->raiseClick();
            return true;
        });
        add("company", [] {
            if (shown(QStringLiteral("frmYearSelection"))) return true; // one company: no list
            auto *list = shownAs<FrmClientSelect>(QStringLiteral("FrmClientSelect"));
            if (!list) return false;
            list->LstVwClient->setSelectedItem(1);
            list->CmdOk->raiseClick();
            return true;
        });
        add("year", [] {
            auto *years = shownAs<frmYearSelection>(QStringLiteral("frmYearSelection"));
            if (!years) return false;
            years->cmdOK->raiseClick();
            return true;
        });
        // Does nothing but wait, so the walk's first click is not tried before the main window is
        // visible.
        add("main window", [] { return shown(QStringLiteral("frmmain1")) != nullptr; });
    }

    void salesOrder()
    {
        add("SALES INVOICE", [] {
            auto *main = shownAs<frmmain1>(QStringLiteral("frmmain1"));
            if (!main) return false;
            main->Command(8)->raiseClick();
            return true;
        });
        add("SALES ORDER CUSTOMER PO", [] {
            // Both control() and qobject_cast pass null through, so one test covers a launcher not
            // yet shown, a missing button and a control of another type.
            auto *b = qobject_cast<forms::CommandButton *>(control(shown(QStringLiteral("FRMmoduleSALES")),
                                                                   QStringLiteral("CMDSALESORDERCUSTOMERPO")));
            if (!b) return false;
            b->raiseClick();
            return true;
        });
        add("ADD", [] {
            auto *po = shownAs<frmPO>(QStringLiteral("frmPO"));
            if (!po) return false;
            po->Command1[0]->raiseClick();
            return true;
        });
        add("customer", [this] {
            auto *po = shownAs<frmPO>(QStringLiteral("frmPO"));
            // The text is queued before the click, because the lookup may be answered by the other
            // timer before raiseClick returns.
            m_lookups << QStringLiteral("Acme");
            po->cmdcustname->raiseClick();
            return true;
        });
        add("PO number", [] {
            typeInto(shownAs<frmPO>(QStringLiteral("frmPO"))->txtPO, QStringLiteral("PO-77"));
            return true;
        });
        add("item", [this] {
            auto *po = shownAs<frmPO>(QStringLiteral("frmPO"));
            po->fa->Select(1, frmPO::ColItemCode);
            m_lookups << QStringLiteral("Flange");
            po->fa->cellButton()->click();
            return true;
        });
        add("quantity", [] {
            auto *po = shownAs<frmPO>(QStringLiteral("frmPO"));
            po->fa->Select(1, frmPO::ColQty);
            // A cell that does not go into edit yet is tried again at the next tick; the commit's
            // own result decides likewise whether the step counts as taken.
            if (!po->fa->EditCell()) return false;
            po->fa->setEditText(QStringLiteral("5"));
            return po->fa->commitEdit();
        });
        add("SAVE", [] {
            // The same button that began the order in the ADD step now saves it. Boxes that follow
            // are answered Yes, apart from those about printing.
            shownAs<frmPO>(QStringLiteral("frmPO"))->Command1[0]->raiseClick();
            return true;
        });
    }

    void partyMaster()
    {
        add("MASTER", [] {
            auto *main = shownAs<frmmain1>(QStringLiteral("frmmain1"));
            if (!main) return false;
            main->Command(1)->raiseClick();
            return true;
        });
        add("PARTY MASTER", [] {
            forms::Form *launcher = shown(QStringLiteral("frmmodulemaster"));
            if (!launcher) return false;
            // Found by caption, with the & of the access key removed, so "&PARTY MASTER" matches
            // as well; text after those words is allowed.
            for (forms::CommandButton *b : launcher->findChildren<forms::CommandButton *>())
                if (b->Caption().remove(QLatin1Char('&')).startsWith(QLatin1String("PARTY MASTER"))) {
                    b->raiseClick();
                    return true;
                }
            return false;
        });
        add("opened", [] { return shown(QStringLiteral("frmpartyMaster")) != nullptr; });
    }

    // A button by its name, in the launcher or screen shown.
    void launch(const char *what, const char *launcher, const char *buttonName)
    {
        // Only the pointers are captured and they are read when the step runs, so callers must
        // pass string literals or other text that lives as long.
        add(what, [launcher, buttonName] {
            auto *b = qobject_cast<forms::CommandButton *>(
                control(shown(QString::fromLatin1(launcher)), QString::fromLatin1(buttonName)));
            if (!b) return false;
            b->raiseClick();
            return true;
        });
    }
    void mainButton(const char *what, int index)
    {
        add(what, [index] {
            auto *main = shownAs<frmmain1>(QStringLiteral("frmmain1"));
            // A disabled button is waited for, so the step is not logged as done for a click that
            // could have no effect.
            if (!main || !main->Command(index)->isEnabled()) return false;
            main->Command(index)->raiseClick();
            return true;
        });
    }
    void waitFor(const char *what, const char *screen)
    {
        // Used after a click that opens a window, so the next step and the picture come once that
        // window is visible.
        add(what, [screen] { return shown(QString::fromLatin1(screen)) != nullptr; });
    }

    // The main windows one after the other, for a look at them.
    void tour()
    {
        mainButton("SALES INVOICE", 8);
        launch("SALES ORDER CUSTOMER PO", "FRMmoduleSALES", "CMDSALESORDERCUSTOMERPO");
        waitFor("order screen", "frmPO");
        // The customer lookup as it shows over the order (left with Esc), then the order cancelled.
        add("order ADD", [] {
            auto *po = shownAs<frmPO>(QStringLiteral("frmPO"));
            if (!po) return false;
            po->Command1[0]->raiseClick();
            return true;
        });
        // No search text is queued here, so the lookup is left with Esc and no customer is chosen.
        add("customer lookup", [] {
            shownAs<frmPO>(QStringLiteral("frmPO"))->cmdcustname->raiseClick();
            return true;
        });
        add("order CANCEL", [] {
            shownAs<frmPO>(QStringLiteral("frmPO"))->Command1[5]->raiseClick();
            return true;
        });
        launch("SALES INVOICE screen", "FRMmoduleSALES", "CMDSALESINOICE");
        waitFor("invoice screen", "frmInvoice");
        mainButton("MASTER", 1);
        add("PARTY MASTER", [] {
            forms::Form *launcher = shown(QStringLiteral("frmmodulemaster"));
            if (!launcher) return false;
            for (forms::CommandButton *b : launcher->findChildren<forms::CommandButton *>())
                if (b->Caption().remove(QLatin1Char('&')).startsWith(QLatin1String("PARTY MASTER"))) {
                    b->raiseClick();
                    return true;
                }
            return false;
        });
        waitFor("party master", "frmpartyMaster");
        mainButton("ACCOUNT", 9);
        // The launcher's "Receipt  Voucher ": the voucher opens beside it, the launcher keeps its size.
        add("Receipt voucher", [] {
            forms::Form *launcher = shown(QStringLiteral("FRMmoduleACCOUNTMODULE"));
            if (!launcher) return false;
            // This entry is a QAction and not a button, so launch() cannot reach it. Trimming
            // takes off the trailing space but keeps the two spaces between the words, which the
            // comparison needs.
            for (QAction *a : launcher->findChildren<QAction *>())
                if (a->text().remove(QLatin1Char('&')).trimmed() == QLatin1String("Receipt  Voucher")) {
                    a->trigger();
                    return true;
                }
            return false;
        });
        waitFor("voucher", "frmRecptIssueEnt");
        // A key in ACCOUNT opens its lookup (shot as it shows, then left with Esc).
        add("ACCOUNT lookup", [] {
            forms::Form *voucher = shown(QStringLiteral("frmRecptIssueEnt"));
            forms::Control *account = control(voucher, QStringLiteral("cmbTax1"));
            if (!account) return false;
            // One typed letter is enough to bring up the lookup; with nothing queued it is closed
            // by Esc.
            typeInto(account, QStringLiteral("C"));
            return true;
        });
        // The same main button is pressed several times in the tour; the differing step names keep
        // the log lines and pictures apart.
        mainButton("ACCOUNT again", 9);
        launch("Profit and Loss", "FRMmoduleACCOUNTMODULE", "Command14");
        waitFor("profit and loss", "frmprofitloosac");
        mainButton("ACCOUNT for the trial balance", 9);
        launch("Display", "FRMmoduleACCOUNTMODULE", "Command15");
        launch("Trial Balance", "FRMmoduleACCOUNTMODULE", "Command29");
        waitFor("trial balance", "frmtrialbal");
        mainButton("PRODUCTION", 4);
        launch("TRANSFER STOCK", "FRMmodulePRODUCTIONMODULE", "CMDTRANSFERENTRY");
        waitFor("transfer screen", "frmtransferstock");
        add("transfer ADD", [] {
            forms::Form *f = shown(QStringLiteral("frmtransferstock"));
            if (!f) return false;
            for (forms::CommandButton *b : f->findChildren<forms::CommandButton *>())
                if (b->Caption().remove(QLatin1Char('&')) == QLatin1String("ADD")) {
                    b->raiseClick();
                    return true;
                }
            return false;
        });
        mainButton("EXCISE", 11);
        launch("PLA CREDIT ENTRY", "FRMmoduleEXCISE", "CMDPLACREDITENTRY");
        waitFor("PLA entry", "frmPLACredit");
        // The launcher may be an ordinary screen too: here the button sits on the PLA entry
        // itself.
        launch("Bank Master", "frmPLACredit", "Command2");
        waitFor("bank master", "FrmBankMast");
        mainButton("EXCISE for ER1", 11);
        launch("ER1", "FRMmoduleEXCISE", "CMDER1");
        waitFor("ER1 dialog", "RPTER1");
        launch("ER1 preview", "RPTER1", "Command2");
        // Succeeds at once, but steps are not tried while a modal window is up or a picture is
        // pending, so it marks the point where the preview click has been dealt with and gives one
        // more picture.
        add("ER1 preview shown", [] { return true; });
    }

    void exitProgram()
    {
        // The last step of each walk. Once it is taken tryStep finds the queue used up and does
        // nothing, while the modal timer goes on answering boxes the exit brings up.
        add("Exit", [] {
            auto *main = shownAs<frmmain1>(QStringLiteral("frmmain1"));
            if (!main) return false;
            main->Command(13)->raiseClick();
            return true;
        });
    }

    QFile m_log;
    std::vector<std::pair<QString, Step>> m_steps;
    size_t m_next = 0;
    QStringList m_lookups;
    QTimer m_stepTimer, m_modalTimer;
    QElapsedTimer m_since;
    QString m_shots;
    bool m_shooting = false;
    int m_shot = 0;
    // A QPointer turns null when its window is destroyed, so a new box that happens to get the
    // same address is still photographed.
    QPointer<QWidget> m_shotModal;
};

class ClerkPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "clerk.json")
public:
    QObject *create(const QString &key, const QString &) override
    {
        // Building the object queues the whole walk and starts the timers, which first fire when
        // the event loop runs. Other keys get null, which tells Qt that this plugin does not serve
        // them.
        return key.compare(QLatin1String("tavrinclerk"), Qt::CaseInsensitive) == 0 ? new Clerk : nullptr;
    }
};

} // namespace

#include "clerk.moc"
