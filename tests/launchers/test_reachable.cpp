// Every screen of this build has a way in for the user: an entry of a launcher, a module button
// of the main window (the launchers), or the start of a run and the screens that open others.
// A screen registered but reachable from none of these is built for nobody.

#include "accounts/accountscreens.h"
#include "accounts/frmrecptissueent.h"
#include "app/launchers/launchers.h"
#include "app/modules/modulescreens.h"
#include "app/startup.h"
#include "app/users/frmmodulerights.h"
#include "app/users/users.h"
#include "app/utilities/utilities.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "masters/companytaxscreens.h"
#include "masters/itemscreens.h"
#include "masters/masterscreens.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"
#include "sales/frmpo.h"
#include "state/runstate.h"
#include "tests/support/screentest.h"

#include <QMdiArea>
#include <set>

namespace {

// Opened by the start of a run and by other screens, not by a launcher.
const QStringList OpenedByOtherScreens{
    "frmLogin",       // the start of the run
    "FrmClientSelect", // the login
    "frmmain1",       // the year selection
    "frmMsgDisplay",  // the year selection, inside the main window
    "frmAccess",      // the administrator check
    "frmbomtree",     // the bill of material's Command2
    "frmoppartygroupledger", // the party master's "MULTY GROUP"
    "frmopening",     // the item master's "MULTY ITEM"
    "frmopeningparty", // the party master's "VENDER-ITEM STOCK"
    "FrmPackingSlip", // the outward packing entry's PRINT
};

void registerEveryScreen() { registerModuleScreens(); }

QStringList launcherTargets()
{
    QStringList targets;
    auto add = [&](const launchers::EntryAction &a) {
        if (a.kind == launchers::EntryAction::Open) targets << a.target;
    };
    for (const launchers::LauncherTable *t : launchers::allLauncherTables()) {
        targets << t->className;   // a module button of the main window
        for (const launchers::ButtonDef &b : t->buttons) add(b.action);
        for (const launchers::MenuDef &m : t->menus) {
            add(m.action);
            for (const launchers::MenuEntryDef &e : m.entries) add(e.action);
        }
    }
    return targets;
}

class ReachableTest : public testsupport::ScreenTest {
protected:
    ReachableTest()
        : ScreenTest({.utilityRow = true, .pictures = testsupport::Pictures::All, .programFolder = true})
    {
    }
    void SetUp() override
    {
        ScreenTest::SetUp();
        clearScreenRegistry();
        registerEveryScreen();
        run::CompanyCode = 3;
        mdi = std::make_unique<QMdiArea>();
        mdi->resize(1280, 900);
        forms::setMainMdiArea(mdi.get());
        mdi->show();
    }
    void TearDown() override
    {
        closeScreens();
        forms::setMainMdiArea(nullptr);
        mdi.reset();
        clearScreenRegistry();
        ScreenTest::TearDown();
    }
    std::unique_ptr<QMdiArea> mdi;
};

TEST_F(ReachableTest, EveryRegisteredScreenHasAWayIn)
{
    const QStringList targets = launcherTargets();
    QStringList unreachable;
    for (const QString &name : registeredScreens())
        if (!targets.contains(name) && !OpenedByOtherScreens.contains(name)) unreachable << name;
    EXPECT_TRUE(unreachable.isEmpty()) << unreachable.join(QStringLiteral(", ")).toStdString();
    for (const QString &name : OpenedByOtherScreens)
        EXPECT_TRUE(isScreenRegistered(name)) << name.toStdString() << " is listed here but not built";
}

// Our own menu entry: the master launcher's "FORM RIGHTS" opens the real form-wise rights screen.
TEST_F(ReachableTest, TheMasterLauncherOpensTheFormRights)
{
    forms::Form *master = openScreen(QStringLiteral("frmmodulemaster"));
    ASSERT_NE(master, nullptr);
    ShowInMainWindow(*master);
    auto &launcher = static_cast<launchers::Launcher &>(*master);
    forms::Menu *entry = launcher.menuEntry(QStringLiteral("FORMRIGHTS"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Caption(), QStringLiteral("FORM RIGHTS"));
    entry->trigger();

    frmModuleRights *rights = forms::DefaultIfCreated<frmModuleRights>();
    ASSERT_NE(rights, nullptr);
    ASSERT_TRUE(rights->isLoaded());
    EXPECT_TRUE(rights->isVisible());
    ASSERT_NE(rights->subWindow(), nullptr);
    EXPECT_EQ(rights->subWindow()->mdiArea(), mdi.get());
    EXPECT_EQ(rights->Caption(), QStringLiteral("Module Rights"));
    EXPECT_EQ(rights->MSFlexGrid1->Rows(), value(QStringLiteral("select count(*) from FormMaster")).toInt() + 1);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(launcher.isLoaded());
}

// The sales launcher opens the real order screen as it loads; the labour-charge launcher's button
// makes it a labour-charge order first.
TEST_F(ReachableTest, TheOrderLaunchersOpenTheSalesOrderOfTheirKind)
{
    const struct {
        const char *launcher;
        const char *button;
        const char *kind;
    } cases[] = {{"FRMmoduleSALES", "CMDSALESORDERCUSTOMERPO", "Excise"},
                 {"FRMmoduleLI", "CMDCUSTMOERPOENTRY", "Labour Charges"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.launcher);
        forms::Form *screen = openScreen(QString::fromLatin1(c.launcher));
        ASSERT_NE(screen, nullptr);
        ShowInMainWindow(*screen);
        auto &launcher = static_cast<launchers::Launcher &>(*screen);
        forms::CommandButton *button = launcher.button(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->raiseClick();
        frmPO *order = forms::DefaultIfCreated<frmPO>();
        ASSERT_NE(order, nullptr);
        EXPECT_TRUE(order->isVisible());
        EXPECT_EQ(order->cmbpotype->Text(), QString::fromLatin1(c.kind));
        EXPECT_TRUE(messages().empty());
        order->Unload();
    }
}

// The accounts screens, each opened for real by its launcher entry, in the main window; the
// journal voucher's entry clears the drill-down first, so it opens empty.
TEST_F(ReachableTest, TheLaunchersOpenTheAccountsScreens)
{
    const struct {
        const char *launcher, *entry;
        bool menu;
        const char *screen;
    } cases[] = {
        {"FRMmoduleACCOUNTMODULE", "EXPENSESENTRY", true, "frmJV"},
        {"FRMmoduleACCOUNTMODULE", "Command32", false, "frmlistofaccount"},
        {"frmmodulemaster", "GROUPMASTER", true, "frmGROUPmaster"},
        {"frmmodulemaster", "CMDGROUPMASTER", false, "frmGROUPmaster"},
        {"frmmodulemaster", "VOUCHERSTYPE", true, "FrmAccountHeade"},
        {"frmmodulemaster", "CMDVOUCHERSTYPE", false, "FrmAccountHeade"},
        {"frmmodulemaster", "BANKMASTER", true, "FrmBankMast"},
        {"FRMmoduleSTOREMODULE", "CMDINVENTRY", false, "frminventryitem"},
        {"FRMmoduleSALES", "INVENTRY", true, "frminventryitem"},
        {"FRMmodule57F4", "CMDINVENTRYREPORT", false, "frminventryitem"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        run::DrillDownType = QStringLiteral("JV");
        run::DrillDownNumber = 5;
        forms::Form *opened = openScreen(QString::fromLatin1(c.launcher));
        ASSERT_NE(opened, nullptr);
        ShowInMainWindow(*opened);
        auto &launcher = static_cast<launchers::Launcher &>(*opened);
        if (c.menu) {
            forms::Menu *entry = launcher.menuEntry(QString::fromLatin1(c.entry));
            ASSERT_NE(entry, nullptr);
            entry->trigger();
        } else {
            forms::CommandButton *button = launcher.button(QString::fromLatin1(c.entry));
            ASSERT_NE(button, nullptr);
            button->raiseClick();
        }
        forms::Form *screen = existingScreen(QString::fromLatin1(c.screen));
        ASSERT_NE(screen, nullptr);
        if (QLatin1String(c.screen) == QLatin1String("frmJV")) {
            EXPECT_EQ(run::DrillDownNumber, 0);
        }
        EXPECT_TRUE(screen->isLoaded());
        EXPECT_TRUE(screen->isVisible());
        ASSERT_NE(screen->subWindow(), nullptr);
        EXPECT_EQ(screen->subWindow()->mdiArea(), mdi.get());
        screen->Unload();
    }
    EXPECT_EQ(run::DrillDownNumber, 5);   // the last entries leave the drill-down alone
    EXPECT_TRUE(messages().empty()) << prompts().join(QStringLiteral(" / ")).toStdString();
}

} // namespace

// The account launcher's two voucher entries open the real voucher screen in their mode: the other
// mode's option hidden, column 12 headed for the money received or paid.
TEST_F(ReachableTest, TheAccountLauncherOpensTheVoucherScreenInItsMode)
{
    const struct {
        const char *entry;
        const char *heading;
        bool receipt;
    } cases[] = {{"ReceiptEntry", "Receive Amt", true}, {"VOUCHERENTRY", "Paid Amt", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        forms::Form *screen = openScreen(QStringLiteral("FRMmoduleACCOUNTMODULE"));
        ASSERT_NE(screen, nullptr);
        ShowInMainWindow(*screen);
        auto &launcher = static_cast<launchers::Launcher &>(*screen);
        forms::Menu *entry = launcher.menuEntry(QString::fromLatin1(c.entry));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        frmRecptIssueEnt *voucher = forms::DefaultIfCreated<frmRecptIssueEnt>();
        ASSERT_NE(voucher, nullptr);
        ASSERT_TRUE(voucher->isLoaded());
        EXPECT_EQ(voucher->optreceipt->Value(), c.receipt);
        EXPECT_EQ(voucher->optissue->Value(), !c.receipt);
        EXPECT_EQ(voucher->optreceipt->Visible(), c.receipt);
        EXPECT_EQ(voucher->optissue->Visible(), !c.receipt);
        EXPECT_EQ(voucher->fa->TextMatrix(0, 12), QString::fromLatin1(c.heading));
        voucher->Unload();
    }
}
