#include "app/launchers/launchers.h"
#include "state/runstate.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/testing.h"
#include "schema/schema.h"
#include "tests/launchers/entries_table.h"
#include "tests/launchers/targets.h"
#include "tests/support/screentest.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <set>

using launchers::Launcher;

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

// The main window's MDI area with the registry of launchers and stand-in screens.
class LauncherTest : public testsupport::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        forms::FormRegistry::resetAll();
        clearScreenRegistry();
        registerLaunchers();
        for (const ExpectedEntry &e : kEntries)
            if (*e.target) registerTarget(QString::fromLatin1(e.target));
        // These names are registered whether or not an entry of the table targets them. The key
        // tests look up three: frmYearSelection after F2, frmRecptIssueEnt after F5 and frmInvoice
        // after F8.
        for (const char *name : {"frmYearSelection", "frmRecptIssueEnt", "frmInvoice", "frmPurchase", "Rptjvreg"})
            registerTarget(QString::fromLatin1(name));

        db().executeScript(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS PartyMaster (partycode INTEGER, partyname TEXT, city TEXT, partytype TEXT,"
            " GROUPCODE INTEGER);"
            "CREATE TABLE IF NOT EXISTS GroupMaster (groupcode INTEGER, groupname TEXT);"));
        run::MonthStartDate = rt::Date::fromYmd(2024, 4, 1);
        run::MonthEndDate = rt::Date::fromYmd(2024, 4, 30);
        run::CurrentModuleName = QStringLiteral("ACCOUNT");
        run::YearCaption = QStringLiteral(" 2024-25");

        mdi = new QMdiArea;
        mdi->resize(1400, 900);
        forms::setMainMdiArea(mdi);
        mdi->show();
        // QApplication::focusWidget gives null while no window of the application is active, and
        // the focus checks go through it.
        QApplication::setActiveWindow(mdi);
        (void)QTest::qWaitForWindowActive(mdi, 1000);
    }

    void TearDown() override
    {
        // Screens are closed while the area still exists, and the area is unset as the main one
        // before it is deleted, so that setting doesn't point to a deleted widget.
        closeScreens();
        forms::setMainMdiArea(nullptr);
        delete mdi;
        ScreenTest::TearDown();
    }

    // Opens a launcher as the main window's module button does.
    Launcher &openLauncher(const QString &name)
    {
        // A second call for the same name gives the same object while it exists, so a test may go
        // on using its first reference.
        forms::Form *f = openScreen(name);
        EXPECT_NE(f, nullptr) << name.toStdString();
        ShowInMainWindow(*f);
        auto *l = qobject_cast<Launcher *>(f);
        EXPECT_NE(l, nullptr);
        return *l;
    }

    // Starts a fresh run of the windows: every screen and launcher gone.
    void freshWindows()
    {
        forms::FormRegistry::resetAll();
        // 7 and "before" are markers: a launcher that writes nothing leaves them, and one that
        // clears the number leaves 0. A test reads from them whether an entry touched the run
        // state.
        run::DrillDownNumber = 7;
        run::RegisterType = QStringLiteral("before");
        run::VoucherRegisterType = QStringLiteral("before");
        run::HelpResult.clear();
    }

    QMdiArea *mdi = nullptr;
};

// Returns "<missing>" for a control that isn't there, so the caption comparison fails with a
// readable text instead of following a null pointer.
QString entryCaption(Launcher &l, const ExpectedEntry &e)
{
    const QString name = QString::fromLatin1(e.name);
    if (e.kind == 'B') return l.button(name) ? l.button(name)->Caption() : QStringLiteral("<missing>");
    if (e.kind == 'L') {
        auto *label = qobject_cast<forms::Label *>(l.control(name));
        return label ? label->Caption() : QStringLiteral("<missing>");
    }
    return l.menuEntry(name) ? l.menuEntry(name)->Caption() : QStringLiteral("<missing>");
}

// Does nothing for a missing control; the caption check that runs before it has already reported
// that.
void triggerEntry(Launcher &l, const ExpectedEntry &e)
{
    const QString name = QString::fromLatin1(e.name);
    if (e.kind == 'B' || e.kind == 'L') {
        if (forms::Control *c = l.control(name)) c->raiseClick();
        return;
    }
    if (forms::Menu *m = l.menuEntry(name)) m->trigger();
}

} // namespace

// Reads the effects column as steps split at semicolons. For instance, "D;R=Excise" asks that
// DrillDownNumber is 0 and RegisterType is "Excise" when the target loads, with
// VoucherRegisterType still at "before". Each table row gets fresh windows, so its load and click
// counts start from zero.
TEST_F(LauncherTest, EveryEntryOfEveryLauncherSetsItsValuesOpensItsScreenAndPresetsItAfterTheLoad)
{
    for (const ExpectedEntry &e : kEntries) {
        SCOPED_TRACE(std::string(e.launcher) + " " + e.name);
        freshWindows();
        const QString effects = QString::fromLatin1(e.effects);
        const QStringList steps = effects.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        const QString targetName = QString::fromLatin1(e.target);
        // Loads the target before the launcher acts. The entry is then expected to load it a
        // second time, so the values recorded at the first load are replaced by those of the
        // second.
        if (steps.contains(QStringLiteral("reopen"))) ShowInMainWindow(*openScreen(targetName));

        Launcher &l = openLauncher(QString::fromLatin1(e.launcher));
        EXPECT_EQ(entryCaption(l, e), QString::fromLatin1(e.caption));
        if (steps.contains(QStringLiteral("off"))) {
            ASSERT_NE(l.menuEntry(QString::fromLatin1(e.name)), nullptr);
            EXPECT_FALSE(l.menuEntry(QString::fromLatin1(e.name))->Enabled());
        }
        triggerEntry(l, e);

        if (steps.contains(QStringLiteral("close"))) {
            EXPECT_FALSE(l.isLoaded());
            continue;
        }
        EXPECT_TRUE(l.isLoaded());
        if (targetName.isEmpty()) {
            EXPECT_TRUE(loadedTargets().isEmpty()) << loadedTargets().join(',').toStdString();
            EXPECT_EQ(run::DrillDownNumber, 7);
            for (const QString &s : steps)
                if (s.startsWith(QLatin1String("panel="))) {
                    // "panel=" is six characters long, so "panel=Framemain" gives "Framemain".
                    EXPECT_EQ(l.visiblePanel(), s.mid(6));
                }
            continue;
        }

        TargetScreen *t = target(targetName);
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->isLoaded());
        EXPECT_EQ(t->loads, steps.contains(QStringLiteral("reopen")) ? 2 : 1);
        // Compared with the number seen during the load, so an entry that clears it after opening
        // the screen fails.
        EXPECT_EQ(t->drillAtLoad, steps.contains(QStringLiteral("D")) ? 0 : 7);
        // Rows without an R= or V= step keep "before", which checks that the entry left that value
        // alone.
        QString registerType = QStringLiteral("before"), voucherType = QStringLiteral("before");
        for (const QString &s : steps) {
            if (s.startsWith(QLatin1String("R="))) registerType = s.mid(2);
            if (s.startsWith(QLatin1String("V="))) voucherType = s.mid(2);
        }
        EXPECT_EQ(t->registerAtLoad, registerType);
        EXPECT_EQ(t->voucherAtLoad, voucherType);
        EXPECT_EQ(run::RegisterType, registerType);

        // Shown: inside the main window, or (excise) as a window of its own.
        EXPECT_TRUE(t->isVisible());
        if (QLatin1String(e.launcher) == QLatin1String("FRMmoduleEXCISE")) {
            EXPECT_EQ(t->subWindow(), nullptr);
            EXPECT_TRUE(t->isWindow());
        } else {
            ASSERT_NE(t->subWindow(), nullptr);
            EXPECT_EQ(t->subWindow()->mdiArea(), mdi);
        }

        QStringList methods;
        for (const QString &s : steps) {
            if (s.startsWith(QLatin1String("T:"))) {
                // From "T:cmbpotype=Excise", mid(2) drops the prefix and field 0 is the control
                // name. The value is field 1 to the end, so an equals sign inside it is kept.
                const QString control = s.mid(2).section(QLatin1Char('='), 0, 0);
                const QString value = s.section(QLatin1Char('='), 1);
                forms::Control *c = t->control(control);
                ASSERT_NE(c, nullptr) << control.toStdString();
                if (auto *cb = qobject_cast<forms::ComboBox *>(c)) {
                    EXPECT_EQ(cb->Text(), value);
                }
                if (auto *tb = qobject_cast<forms::TextBox *>(c)) {
                    EXPECT_EQ(tb->Text(), value);
                }
                if (auto *label = qobject_cast<forms::Label *>(c)) {
                    EXPECT_EQ(label->Caption(), value);
                }
            } else if (s.startsWith(QLatin1String("O:"))) {
                auto *o = qobject_cast<forms::OptionButton *>(t->control(s.mid(2)));
                ASSERT_NE(o, nullptr);
                EXPECT_TRUE(o->Value());
                EXPECT_EQ(t->clicks[s.mid(2)], 1) << "the option's click runs once";
            } else if (s.startsWith(QLatin1String("F:"))) {
                auto *o = qobject_cast<forms::OptionButton *>(t->control(s.mid(2)));
                ASSERT_NE(o, nullptr);
                EXPECT_FALSE(o->Value());
            } else if (s.startsWith(QLatin1String("H:"))) {
                ASSERT_NE(t->control(s.mid(2)), nullptr);
                EXPECT_FALSE(t->control(s.mid(2))->Visible()) << s.toStdString();
            } else if (s.startsWith(QLatin1String("DT:"))) {
                // "DT:dtfrom=MonthStartDate" yields the control dtfrom and the month's first day;
                // a step with another ending is held against MonthEndDate.
                auto *d = qobject_cast<forms::DTPicker *>(t->control(s.mid(3).section(QLatin1Char('='), 0, 0)));
                ASSERT_NE(d, nullptr);
                EXPECT_EQ(d->date(), s.endsWith(QLatin1String("MonthStartDate")) ? run::MonthStartDate : run::MonthEndDate);
            } else if (s.startsWith(QLatin1String("M:"))) {
                methods << s.mid(2);
            }
        }
        EXPECT_EQ(t->methods, methods);
        // Only the named screen opened.
        EXPECT_EQ(loadedTargets(), QStringList{targetName});
    }
}

TEST_F(LauncherTest, TablesListEveryButtonInTabOrderAndEveryMenuEntryInMenuOrder)
{
    for (const ExpectedLauncher &x : kLaunchers) {
        SCOPED_TRACE(x.className);
        freshWindows();
        Launcher &l = openLauncher(QString::fromLatin1(x.className));
        EXPECT_EQ(l.Caption(), QString::fromLatin1(x.caption));
        EXPECT_EQ(l.KeyPreview, x.keyPreview);

        QStringList expectedButtons, expectedMenu;
        for (const ExpectedEntry &e : kEntries) {
            if (QLatin1String(e.launcher) != QLatin1String(x.className)) continue;
            if (e.kind == 'B') expectedButtons << QString::fromLatin1(e.name);
            // Both kinds share one list, in the order met on the menu bar, since a top-level
            // action without a submenu is collected beside the entries of the submenus.
            if (e.kind == 'M' || e.kind == 'T') expectedMenu << QString::fromLatin1(e.name);
        }
        std::vector<forms::CommandButton *> buttons;
        for (forms::Control *c : l.Controls())
            if (auto *b = qobject_cast<forms::CommandButton *>(c)) buttons.push_back(b);
        // Controls() need not follow the tab order, so the buttons are sorted; buttons with equal
        // TabIndex keep the order Controls() gave them.
        std::stable_sort(buttons.begin(), buttons.end(),
                         [](auto *a, auto *b) { return a->TabIndex() < b->TabIndex(); });
        QStringList actualButtons;
        for (auto *b : buttons) {
            actualButtons << b->Name();
            EXPECT_TRUE(b->FontBold());
            EXPECT_TRUE(b->FontName().startsWith(QLatin1String("Courier")));
        }
        EXPECT_EQ(actualButtons, expectedButtons);

        QStringList tops, actualMenu;
        if (QMenuBar *bar = l.menuBar()) {
            for (QAction *top : bar->actions()) {
                tops << top->text();
                if (!top->menu()) {
                    actualMenu << top->objectName();
                    continue;
                }
                for (QAction *a : top->menu()->actions()) actualMenu << a->objectName();
            }
        }
        EXPECT_EQ(tops.join(QLatin1Char('|')), QString::fromLatin1(x.menus));
        EXPECT_EQ(actualMenu, expectedMenu);
        // The button first in tab order holds the focus when the window opens.
        if (!expectedButtons.isEmpty()) {
            EXPECT_EQ(forms::Control::fromWidget(focused()), l.button(expectedButtons[0]));
        }
    }
}

// Uses the marker 7 to tell a key that merely moved the focus from one that reached the shortcuts,
// which clear the number to 0.
TEST_F(LauncherTest, MasterLauncherPassesFunctionKeysOnlyWhileUnitMasterHasTheFocus)
{
    freshWindows();
    Launcher &l = openLauncher(QStringLiteral("frmmodulemaster"));
    forms::CommandButton *exit = l.button(QStringLiteral("Command1"));

    // Tab moves along the tab order and reaches no key handler.
    l.button(QStringLiteral("CMDBACKUP"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(forms::Control::fromWidget(focused()), l.button(QStringLiteral("CMDBILLOFMATERIL")));

    // A letter or F2 on any other button only moves the focus to Exit.
    l.button(QStringLiteral("CMDBACKUP"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_A);
    EXPECT_EQ(forms::Control::fromWidget(focused()), exit);
    EXPECT_EQ(run::DrillDownNumber, 7);
    l.button(QStringLiteral("CMDGROUPMASTER"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_F2);
    EXPECT_EQ(forms::Control::fromWidget(focused()), exit);
    EXPECT_TRUE(loadedTargets().isEmpty());

    // On "&UNIT MASTER" a letter clears DrillDownNumber, F2 opens the year selection.
    l.button(QStringLiteral("Command5"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_X);
    EXPECT_EQ(run::DrillDownNumber, 0);
    EXPECT_TRUE(loadedTargets().isEmpty());
    EXPECT_EQ(forms::Control::fromWidget(focused()), exit);
    // Set back to 7, because the letter has just cleared it and the check for 0 after F2 would
    // otherwise prove nothing.
    run::DrillDownNumber = 7;
    l.button(QStringLiteral("Command5"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_F2);
    EXPECT_EQ(loadedTargets(), QStringList{QStringLiteral("frmYearSelection")});
    EXPECT_TRUE(target(QStringLiteral("frmYearSelection"))->isVisible());
    EXPECT_EQ(run::DrillDownNumber, 0);
    // Asks the launcher for its own focus widget, since the year selection that has just opened
    // may hold the application's focus.
    EXPECT_EQ(l.focusWidget(), exit->inner());
}

// Press and release are told apart by unloading the voucher between them, so that its load counter
// shows which of the two opened it.
TEST_F(LauncherTest, AccountLauncherHandsEveryKeyToTheShortcutsOnKeyDownAndKeyUp)
{
    freshWindows();
    Launcher &l = openLauncher(QStringLiteral("FRMmoduleACCOUNTMODULE"));
    forms::CommandButton *info = l.button(QStringLiteral("Command11"));

    // On the main menu every key moves the focus to "&Accounts Info." and clears DrillDownNumber.
    l.button(QStringLiteral("Command14"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_A);
    EXPECT_EQ(forms::Control::fromWidget(focused()), info);
    EXPECT_EQ(run::DrillDownNumber, 0);

    // F5 on key down opens the voucher; the key up passes it again.
    l.button(QStringLiteral("Command12"))->SetFocus();
    QTest::keyPress(focused(), Qt::Key_F5);
    TargetScreen *voucher = target(QStringLiteral("frmRecptIssueEnt"));
    ASSERT_NE(voucher, nullptr);
    EXPECT_TRUE(voucher->isVisible());
    EXPECT_EQ(voucher->loads, 1);
    voucher->Unload();
    // The release goes to Command11, where the press moved the focus, as a real key up would. Had
    // the voucher still been loaded, its counter would have stayed at 1.
    QTest::keyRelease(info->inner(), Qt::Key_F5);
    EXPECT_TRUE(voucher->isLoaded());
    EXPECT_EQ(voucher->loads, 2);
    // Neither option was chosen by the key.
    EXPECT_EQ(voucher->clicks[QStringLiteral("optreceipt")] + voucher->clicks[QStringLiteral("optissue")], 0);

    // Off the main menu the focus stays; the keys still reach the shortcuts.
    l.button(QStringLiteral("Command15"))->raiseClick();
    EXPECT_EQ(l.visiblePanel(), QStringLiteral("Framedisplye"));
    l.button(QStringLiteral("Command30"))->SetFocus();
    run::DrillDownNumber = 7;
    QTest::keyClick(focused(), Qt::Key_B);
    EXPECT_EQ(forms::Control::fromWidget(focused()), l.button(QStringLiteral("Command30")));
    EXPECT_EQ(run::DrillDownNumber, 0);
    QTest::keyClick(focused(), Qt::Key_F8);
    ASSERT_NE(target(QStringLiteral("frmInvoice")), nullptr);
    EXPECT_TRUE(target(QStringLiteral("frmInvoice"))->isVisible());
    // keyClick sends a press and a release, and both reach the shortcuts, yet the second finds the
    // invoice loaded and does not load it again.
    EXPECT_EQ(target(QStringLiteral("frmInvoice"))->loads, 1);
}

// Checks both colours as the focus moves, then walks from the main menu to Framedisplye, on to
// Frameaccbook, and back by the same way.
TEST_F(LauncherTest, AccountLauncherColoursTheFocusedButtonAndWalksItsPanels)
{
    freshWindows();
    Launcher &l = openLauncher(QStringLiteral("FRMmoduleACCOUNTMODULE"));
    forms::CommandButton *info = l.button(QStringLiteral("Command11"));
    forms::CommandButton *vouchers = l.button(QStringLiteral("Command12"));
    info->SetFocus();
    EXPECT_EQ(info->BackColor(), 0x8000000Du);
    vouchers->SetFocus();
    EXPECT_EQ(info->BackColor(), 0xC0DCE3u);
    EXPECT_EQ(vouchers->BackColor(), 0x8000000Du);

    l.button(QStringLiteral("Command15"))->raiseClick();
    l.button(QStringLiteral("Command26"))->raiseClick();
    EXPECT_EQ(l.visiblePanel(), QStringLiteral("Frameaccbook"));
    // The test doesn't focus Command10 itself; its colour shows that opening the panel moved the
    // focus there.
    EXPECT_EQ(l.button(QStringLiteral("Command10"))->BackColor(), 0x8000000Du);  // TDS Report
    l.button(QStringLiteral("Command35"))->raiseClick();
    EXPECT_EQ(l.visiblePanel(), QStringLiteral("Framedisplye"));
    l.button(QStringLiteral("Command22"))->raiseClick();
    EXPECT_EQ(l.visiblePanel(), QStringLiteral("Framemain"));

    // Re-opening while loaded keeps the panel; closing and re-opening starts on the main menu.
    l.button(QStringLiteral("Command15"))->raiseClick();
    openLauncher(QStringLiteral("FRMmoduleACCOUNTMODULE"));
    EXPECT_EQ(l.visiblePanel(), QStringLiteral("Framedisplye"));
    // Unload ends the loaded state but not the object, so l stays valid and the next open starts
    // over from Framemain.
    l.Unload();
    openLauncher(QStringLiteral("FRMmoduleACCOUNTMODULE"));
    EXPECT_EQ(l.visiblePanel(), QStringLiteral("Framemain"));
}

TEST_F(LauncherTest, LedgerEntryTakesTheChosenLedgerAndCashBankBookDoesNotClickTwice)
{
    freshWindows();
    Launcher &l = openLauncher(QStringLiteral("FRMmoduleACCOUNTMODULE"));
    // Installed before the click, because the modal dialog runs inside it. The handler plays the
    // user: it leaves the chosen row in HelpResult and unloads the dialog, so that raiseClick can
    // return.
    dialogs->onModal([](forms::Form &find) {
        run::HelpResult = {QStringLiteral(" Bank of India "), QStringLiteral(" 12 "), QStringLiteral("Pune"),
                           QStringLiteral("Other"), QStringLiteral("Bank Accounts")};
        find.Unload();
    });
    l.button(QStringLiteral("Command25"))->raiseClick();
    TargetScreen *stock = target(QStringLiteral("frminventryitem"));
    ASSERT_NE(stock, nullptr);
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().prompt, QStringLiteral("FrmFind"));
    // " 12 " must arrive as the number 12, and " Bank of India " without its outer spaces.
    EXPECT_EQ(run::WorkLookupPartyCode, 12);
    EXPECT_EQ(stock->txtdataAtMethod, QStringLiteral("Bank of India"));
    // The load wrote "item" into this box, so an empty text shows that the entry cleared it.
    EXPECT_EQ(qobject_cast<forms::TextBox *>(stock->control(QStringLiteral("txtProductmaster")))->Text(), QString());
    EXPECT_EQ(stock->methods, QStringList{QStringLiteral("ledgerdtl")});

    // "&Cash/Bank Book" twice: the option's click runs once, the text is simply overwritten.
    l.button(QStringLiteral("Command24"))->raiseClick();
    auto *name = qobject_cast<forms::TextBox *>(stock->control(QStringLiteral("txtdata")));
    // A text typed by hand stands in the box so that the second click has something to overwrite.
    // The option is already chosen then, so its click handler, which would empty the box, does not
    // run again.
    name->setText(QStringLiteral("typed"));
    l.button(QStringLiteral("Command24"))->raiseClick();
    EXPECT_EQ(stock->clicks[QStringLiteral("optledgergroup")], 1);
    EXPECT_EQ(name->Text(), QStringLiteral("Bank Accounts"));
    EXPECT_EQ(stock->methods.count(QStringLiteral("ledgerdtlgroup")), 2);
    EXPECT_EQ(stock->loads, 1);
}

namespace {

// One key pressed in one launcher, with what it must lead to. A row that opens a screen has closes
// set to false, and one with neither expects that the key does nothing.
struct KeyCase {
    const char *launcher;
    const char *focusButton;   // "" : no control of the launcher has the focus
    Qt::Key key;
    const char *opens;         // "" : nothing opens
    bool closes;
};

// Enter presses the focused button, as with Command5 opening frmUnitMaster, and falls to the
// default button when no button has the focus. Esc does not close each launcher: in production and
// excise the cancel button opens a screen instead.
const KeyCase kKeyCases[] = {
    {"frmmodulemaster", "CMDBACKUP", Qt::Key_Escape, "", true},
    {"frmmodulemaster", "Command5", Qt::Key_Return, "frmUnitMaster", false},
    {"frmmodulemaster", "", Qt::Key_Return, "", true},
    {"FRMmodulePAYROLLMODULE", "Command2", Qt::Key_Escape, "", true},
    {"FRMmodulePAYROLLMODULE", "Command2", Qt::Key_Return, "frmDesgMst", false},
    {"FRMmodulePRODUCTIONMODULE", "CMDTRANSFERENTRY", Qt::Key_Escape, "frmproductionreport", false},
    {"FRMmodulePRODUCTIONMODULE", "", Qt::Key_Return, "frmproductionreport", false},
    {"FRMmodulePRODUCTIONMODULE", "CMDTRANSFERENTRY", Qt::Key_Return, "frmtransferstock", false},
    {"FRMmoduleSALES", "CMDINVOICEPRIN", Qt::Key_Escape, "", true},
    {"FRMmoduleSALES", "", Qt::Key_Escape, "", true},
    {"FRMmoduleLI", "Command2", Qt::Key_Escape, "", true},
    {"FRMmoduleLI", "", Qt::Key_Return, "", true},
    {"FRMmodule57F4", "F7F4INWARD", Qt::Key_Escape, "", true},
    {"FRMmoduleSTOREMODULE", "Command2", Qt::Key_Escape, "", true},
    {"FRMmoduleQUALITYMODULE", "CMDREJECTION", Qt::Key_Escape, "", true},
    {"FRMmodulePURCHASEMODULE", "Command7", Qt::Key_Escape, "", true},
    {"FRMmodulePURCHASEMODULE", "Command8", Qt::Key_Return, "rptGINpendinReg", false},
    {"FRMmoduleEXCISE", "CMDER1", Qt::Key_Escape, "frmCombinedAccoutCreditRegister", false},
    {"FRMmoduleEXCISE", "", Qt::Key_Escape, "frmCombinedAccoutCreditRegister", false},
    {"FRMmoduleEXCISE", "CMDER1", Qt::Key_Return, "RPTER1", false},
    {"FRMMODULECRM", "F7F4OUTWARD", Qt::Key_Escape, "", false},
    {"FRMmoduleMARKETING", "Command1", Qt::Key_Escape, "", false},
};

} // namespace

TEST_F(LauncherTest, EnterAndEscPressTheDefaultAndCancelButtonsAndReachNoKeyHandler)
{
    for (const KeyCase &k : kKeyCases) {
        SCOPED_TRACE(std::string(k.launcher) + " " + k.focusButton + " " + std::to_string(int(k.key)));
        freshWindows();
        Launcher &l = openLauncher(QString::fromLatin1(k.launcher));
        // With no button named, the key goes to the launcher window itself; otherwise to the inner
        // widget of the button, which is the one that holds the Qt focus.
        QWidget *receiver = &l;
        if (*k.focusButton) {
            forms::CommandButton *b = l.button(QString::fromLatin1(k.focusButton));
            ASSERT_NE(b, nullptr);
            b->SetFocus();
            receiver = b->inner();
        } else {
            l.setFocus();
        }
        QTest::keyClick(receiver, k.key);
        EXPECT_EQ(l.isLoaded(), !k.closes);
        const QStringList expected = *k.opens ? QStringList{QString::fromLatin1(k.opens)} : QStringList{};
        EXPECT_EQ(loadedTargets(), expected);
        if (*k.opens) {
            EXPECT_TRUE(target(QString::fromLatin1(k.opens))->isVisible());
        }
        // No key handler ran: the focus was where the user left it, and DrillDownNumber is untouched.
        if (*k.opens && *k.focusButton) {
            // focusAtLoad was noted while the screen loaded, before showing it could move the
            // focus. A key handler that moved the focus first would leave another widget there.
            EXPECT_EQ(target(QString::fromLatin1(k.opens))->focusAtLoad,
                      l.button(QString::fromLatin1(k.focusButton))->inner());
        }
        if (!k.closes && !*k.opens && *k.focusButton) {
            EXPECT_EQ(forms::Control::fromWidget(focused()), l.button(QString::fromLatin1(k.focusButton)));
        }
        // This holds for the rows that open a screen too, so the entries used in the table are
        // ones that leave the number alone; a new row must do the same.
        EXPECT_EQ(run::DrillDownNumber, 7);
    }
}

// Follows three shared screens through several launchers. The load counters staying at 1 show that
// an open screen is reused, so a value set before the load no longer reaches it, while a preset
// made afterwards does.
TEST_F(LauncherTest, ScreensStayOpenAfterTheirLauncherClosesAndAreBroughtForwardUnchanged)
{
    freshWindows();
    Launcher &sales = openLauncher(QStringLiteral("FRMmoduleSALES"));
    sales.button(QStringLiteral("CMDSALESREGISTER"))->raiseClick();
    TargetScreen *reg = target(QStringLiteral("rptSalesReg"));
    ASSERT_NE(reg, nullptr);
    EXPECT_EQ(reg->registerAtLoad, QStringLiteral("Excise"));
    sales.button(QStringLiteral("Command1"))->raiseClick();
    EXPECT_FALSE(sales.isLoaded());
    EXPECT_TRUE(reg->isLoaded());
    EXPECT_TRUE(reg->isVisible());

    // The labour-charge register entry sets RegisterType, but the open register keeps its type.
    Launcher &li = openLauncher(QStringLiteral("FRMmoduleLI"));
    li.button(QStringLiteral("CMDSALESREGISTER"))->raiseClick();
    EXPECT_EQ(run::RegisterType, QStringLiteral("Labour Charges"));
    EXPECT_EQ(reg->loads, 1);
    EXPECT_EQ(reg->registerAtLoad, QStringLiteral("Excise"));

    // The labour-charge order entry switches an open order screen's type at once; the sales one does not.
    li.button(QStringLiteral("CMDCUSTMOERPOENTRY"))->raiseClick();
    TargetScreen *order = target(QStringLiteral("frmPO"));
    auto *type = qobject_cast<forms::ComboBox *>(order->control(QStringLiteral("cmbpotype")));
    // The load wrote "Excise", and the preset that follows replaced it.
    EXPECT_EQ(type->Text(), QStringLiteral("Labour Charges"));
    // Changed by hand, so the menu entry has a different text to overwrite.
    type->setText(QStringLiteral("With Material"));
    li.menuEntry(QStringLiteral("CUSTOMERPOENTRY"))->trigger();
    EXPECT_EQ(type->Text(), QStringLiteral("Labour Charges"));
    Launcher &sales2 = openLauncher(QStringLiteral("FRMmoduleSALES"));
    sales2.button(QStringLiteral("CMDSALESORDERCUSTOMERPO"))->raiseClick();
    EXPECT_EQ(type->Text(), QStringLiteral("Labour Charges"));
    EXPECT_EQ(order->loads, 1);

    // The goods-inward register follows the presetting entries at once; the stores entry leaves it.
    Launcher &f57 = openLauncher(QStringLiteral("FRMmodule57F4"));
    f57.button(QStringLiteral("F7F4INWARD"))->raiseClick();
    TargetScreen *grn = target(QStringLiteral("rptgrnreg"));
    auto *grnType = qobject_cast<forms::ComboBox *>(grn->control(QStringLiteral("CMBTYPE1")));
    EXPECT_EQ(grnType->Text(), QStringLiteral("SubContractor"));
    openLauncher(QStringLiteral("FRMmoduleSTOREMODULE")).button(QStringLiteral("CMDGRINREGISTER"))->raiseClick();
    EXPECT_EQ(grnType->Text(), QStringLiteral("SubContractor"));
    openLauncher(QStringLiteral("FRMmodulePURCHASEMODULE")).button(QStringLiteral("Command2"))->raiseClick();
    EXPECT_EQ(grnType->Text(), QStringLiteral("Supplier"));
    EXPECT_EQ(grn->loads, 1);
}

TEST_F(LauncherTest, AScreenNotInThisBuildOpensNothingAndSaysSo)
{
    freshWindows();
    unregisterScreen(QStringLiteral("FRMWIP"));
    Launcher &l = openLauncher(QStringLiteral("FRMmodulePRODUCTIONMODULE"));
    l.button(QStringLiteral("cmdproductionentrywip"))->raiseClick();
    ASSERT_EQ(dialogs->messages().size(), 1u);
    EXPECT_EQ(dialogs->messages()[0].prompt, screenNotAvailableText(QStringLiteral("FRMWIP")));
    // The entry clears the number although no screen opened, so the launcher's values aren't
    // undone on failure.
    EXPECT_EQ(run::DrillDownNumber, 0);
    EXPECT_TRUE(l.isLoaded());
    EXPECT_TRUE(loadedTargets().isEmpty());
}

// A button with no screen behind it says so by its caption and opens nothing; a heading only
// takes the focus.
TEST_F(LauncherTest, AButtonWithNoScreenBehindItSaysSo)
{
    // The text quotes the button's caption without its ampersand: "&Accounts Info." is reported as
    // "Accounts Info.".
    const struct {
        const char *button, *said;
    } cases[] = {{"Command11", "\"Accounts Info.\" is not available in this version."},
                 {"Command12", "\"Accounting Vouchers\" is not available in this version."}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        freshWindows();
        Launcher &l = openLauncher(QStringLiteral("FRMmoduleACCOUNTMODULE"));
        // Drops what earlier steps recorded, so the count of one below belongs to this click;
        // without it the second case could also count the first.
        dialogs->clear();
        l.button(QString::fromLatin1(c.button))->raiseClick();
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].prompt, QString::fromLatin1(c.said));
        EXPECT_EQ(dialogs->messages()[0].icon(), forms::vbInformation);
        EXPECT_TRUE(l.isLoaded());
        EXPECT_TRUE(loadedTargets().isEmpty());
    }
}

TEST_F(LauncherTest, ProductionLauncherWindowKeysFocusItsFirstButton)
{
    freshWindows();
    Launcher &l = openLauncher(QStringLiteral("FRMmodulePRODUCTIONMODULE"));
    forms::CommandButton *first = l.button(QStringLiteral("cmdproductionentrywip"));
    // The key-up of "INVENTRY" moves the focus; other buttons keep the keys to themselves.
    l.button(QStringLiteral("CMDINVENTRY"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_A);
    EXPECT_EQ(forms::Control::fromWidget(focused()), first);
    l.button(QStringLiteral("CMDPRODUCTIONCOST"))->SetFocus();
    QTest::keyClick(focused(), Qt::Key_A);
    EXPECT_EQ(forms::Control::fromWidget(focused()), l.button(QStringLiteral("CMDPRODUCTIONCOST")));
    // A key that reaches the window itself.
    l.setFocus();
    // Sent to the launcher directly, so the window's own key handling is what moves the focus, not
    // a button's.
    QTest::keyClick(&l, Qt::Key_A);
    EXPECT_EQ(forms::Control::fromWidget(focused()), first);
}
