// Every door to a screen checks the module access the main window's buttons show: the function
// keys, each launcher entry, the module buttons, the drill-down from a register line and the
// buttons of screens that open another module's screen. A denied screen is not even built.

#include "accounts/frmlistofaccount.h"
#include "app/frmmain1.h"
#include "app/launchers/launcher.h"
#include "app/modules/modulescreens.h"
#include "app/frmyearselection.h"
#include "common/moduleaccess.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "sales/frmpo.h"
#include "state/runstate.h"
#include "tests/app/shellfixture.h"


using namespace shelltest;

namespace {

const QString Refusal = QStringLiteral("You Have No Rights to Access This Utility");

class RightsTest : public ShellTest {
protected:
    RightsTest() : ShellTest(testsupport::Pictures::All) {}
    void SetUp() override
    {
        ShellTest::SetUp();
        makeDatabases(2014);
        addUser(1, QStringLiteral("CLERK"), QStringLiteral("X"), 2);
        run::CurrentUserId = 1;
        run::LoginUserId = 1;
        run::CurrentRoleId = 2;
        run::CompanyCode = 3;
        run::YearStartDate = rt::Date::fromYmd(2013, 4, 1);
        run::YearEndDate = rt::Date::fromYmd(2014, 3, 31);
        run::YearCaption = QStringLiteral(":-01/04/2013 To 31/03/2014)");
        OpenCompanyConnection(programFile(QStringLiteral("ERPdata2014.mdb")));
        db().execute(QStringLiteral("INSERT INTO Utility (E) VALUES ('N')"));
        registerModuleScreens();   // every screen, and the gates, as the program sets them
        gateScreensByModule();
    }
    void TearDown() override
    {
        ShellTest::TearDown();
        clearScreenModules();
    }
    // The user's one ModuleAccess row: these switches "Y", every other "N".
    void allow(const QString &switchesY)
    {
        run::LoginConnection().execute(QStringLiteral("DELETE FROM ModuleAccess WHERE userid = 1"));
        addAccess(1, switchesY);
    }
    bool loaded(const QString &screen) const
    {
        const forms::Form *f = existingScreen(screen);
        return f && f->isLoaded();
    }
    int refusals() const
    {
        int n = 0;
        for (const auto &m : dialogs->messages())
            n += m.prompt == Refusal ? 1 : 0;
        return n;
    }
};

// The keys of the main window (and of the launchers that pass them on) open the receipt and
// payment voucher, the invoice and the purchase bill only for the module of their button.
TEST_F(RightsTest, TheFunctionKeysOpenOnlyWhatTheModuleAccessAllows)
{
    const struct Case {
        const char *key;
        int code;
        const char *screen;
        const char *module;
    } cases[] = {
        {"F5", 116, "frmRecptIssueEnt", "ACCOUNT"},
        {"F8", 119, "frmInvoice", "SALES"},
        {"F9", 120, "frmPurchase", "PURCHASE"},
    };
    frmmain1 &main = forms::Default<frmmain1>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        allow(QString());
        dialogs->clear();
        run::DrillDownNumber = 7;
        int key = c.code;
        main.Form_KeyDown(key, 0);
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].prompt, Refusal);
        EXPECT_EQ(dialogs->messages()[0].buttons, forms::vbOKOnly);
        EXPECT_FALSE(loaded(QString::fromLatin1(c.screen))) << "a denied screen is not built";
        EXPECT_EQ(run::DrillDownNumber, 0);

        allow(QString::fromLatin1(c.module));
        dialogs->clear();
        HandleShortcutKey(std::int16_t(c.code));
        EXPECT_EQ(refusals(), 0);
        EXPECT_TRUE(loaded(QString::fromLatin1(c.screen)));
        forms::FormRegistry::byName(QString::fromLatin1(c.screen))->Unload();
    }
    // Choosing another year belongs to no module: a user without any still may.
    allow(QString());
    dialogs->clear();
    HandleShortcutKey(113);
    EXPECT_EQ(refusals(), 0);
    EXPECT_TRUE(loaded(QStringLiteral("frmYearSelection")));
}

// The account launcher passes every key on, and the master launcher's "&UNIT MASTER" button its
// own: the same keys meet the same check there.
TEST_F(RightsTest, TheKeysPassedOnByTheLaunchersMeetTheSameCheck)
{
    allow(QStringLiteral("MASTER,ACCOUNT"));   // both launchers, not the purchase bill's
    launchers::Launcher account(launchers::accountLauncherTable());
    account.Load();
    int key = 120;
    account.Form_KeyDown(key, 0);
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(loaded(QStringLiteral("frmPurchase")));
    account.Unload();

    launchers::Launcher master(launchers::masterLauncherTable());
    master.Load();
    forms::CommandButton *unit = master.button(QStringLiteral("Command5"));
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(unit->KeyDown);
    dialogs->clear();
    key = 120;
    unit->KeyDown(key, 0);
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(loaded(QStringLiteral("frmPurchase")));
    master.Unload();
}

// Each module button is refused by the same switch that disables it, even when pressed from code.
TEST_F(RightsTest, AModuleButtonOpensItsLauncherOnlyWithItsSwitch)
{
    const struct Case {
        int button;
        const char *column, *launcher;
    } cases[] = {
        {1, "MASTER", "frmmodulemaster"},       {2, "PURCHASE", "FRMmodulePURCHASEMODULE"},
        {3, "STORE", "FRMmoduleSTOREMODULE"},   {4, "PRODUCTION", "FRMmodulePRODUCTIONMODULE"},
        {5, "A57F4", "FRMmodule57F4"},          {6, "QUALITY", "FRMmoduleQUALITYMODULE"},
        {7, "LI", "FRMmoduleLI"},               {8, "SALES", "FRMmoduleSALES"},
        {9, "ACCOUNT", "FRMmoduleACCOUNTMODULE"}, {10, "PAYROLL", "FRMmodulePAYROLLMODULE"},
        {11, "EXCISE", "FRMmoduleEXCISE"},      {12, "MARKETING", "FRMmoduleMARKETING"},
        {14, "A", "FRMMODULECRM"},
    };
    frmmain1 &main = forms::Default<frmmain1>();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.launcher);
        allow(QStringLiteral("B,C,D"));   // the three switches that govern nothing
        dialogs->clear();
        main.ModuleButton_Click(c.button);
        EXPECT_EQ(refusals(), 1);
        EXPECT_FALSE(loaded(QString::fromLatin1(c.launcher)));

        allow(QString::fromLatin1(c.column));
        dialogs->clear();
        main.ModuleButton_Click(c.button);
        EXPECT_EQ(refusals(), 0);
        EXPECT_TRUE(loaded(QString::fromLatin1(c.launcher)));
        forms::FormRegistry::byName(QString::fromLatin1(c.launcher))->Unload();
    }
}

// Every entry of every launcher that opens a screen refuses it to a user without the module,
// before the screen is built; with the launcher's module the entry's screen is let through.
TEST_F(RightsTest, EveryLauncherEntryRefusesAUserWithoutItsModule)
{
    allow(QString());
    int entries = 0;
    for (const launchers::LauncherTable *t : launchers::allLauncherTables()) {
        launchers::Launcher launcher(*t);
        launcher.Load();
        const auto tryEntry = [&](const launchers::EntryAction &a, const QString &caption) {
            // The year selection is every user's (TheFunctionKeysOpenOnlyWhatTheModuleAccessAllows).
            if (a.kind != launchers::EntryAction::Open || a.target == QLatin1String("frmYearSelection"))
                return;
            SCOPED_TRACE((t->className + QStringLiteral(": ") + caption).toStdString());
            ++entries;
            dialogs->clear();
            launcher.runEntry(a, caption);
            ASSERT_EQ(dialogs->messages().size(), 1u);
            EXPECT_EQ(dialogs->messages()[0].prompt, Refusal);
            EXPECT_FALSE(loaded(a.target));
        };
        for (const launchers::ButtonDef &b : t->buttons)
            tryEntry(b.action, b.caption);
        for (const launchers::MenuDef &m : t->menus) {
            tryEntry(m.action, m.caption);
            for (const launchers::MenuEntryDef &e : m.entries)
                tryEntry(e.action, e.caption);
        }
        launcher.Unload();
    }
    EXPECT_GT(entries, 150);

    // The party master with the master launcher's module, and with the payroll launcher's (its
    // "BANK MASTER"); not with sales alone.
    for (const char *module : {"MASTER", "PAYROLL"}) {
        allow(QString::fromLatin1(module));
        EXPECT_TRUE(ScreenAllowed(QStringLiteral("frmpartyMaster"))) << module;
    }
    allow(QStringLiteral("SALES"));
    EXPECT_FALSE(ScreenAllowed(QStringLiteral("frmpartyMaster")));
}

// The drill-down from a register line opens the document's entry screen only for its module;
// a refused one leaves no document pending for a later opening.
TEST_F(RightsTest, TheDrillDownRefusesADocumentOfADeniedModule)
{
    allow(QStringLiteral("STORE"));   // the stock statement's own module
    const char *const codes[] = {"EI", "LI", "CO", "Inward", "Inward1", "MR", "SupPurchase", "WIP",
                                 "I", "R", "J", "JV", "SI", "receipt", "Receipt", "Payment", "payment"};
    for (const char *code : codes) {
        SCOPED_TRACE(code);
        const QString screen = DrillDownScreen(QString::fromLatin1(code));
        ASSERT_FALSE(screen.isEmpty());
        dialogs->clear();
        OpenSourceDocument(QString::fromLatin1(code), QStringLiteral("125"));
        ASSERT_EQ(dialogs->messages().size(), 1u);
        EXPECT_EQ(dialogs->messages()[0].prompt, Refusal);
        EXPECT_FALSE(loaded(screen));
        EXPECT_EQ(run::DrillDownNumber, 0);
    }
    // The store launcher's own documents open for it.
    for (const char *code : {"IS", "AgPO"}) {
        SCOPED_TRACE(code);
        dialogs->clear();
        OpenSourceDocument(QString::fromLatin1(code), QStringLiteral("125"));
        EXPECT_EQ(refusals(), 0);
        EXPECT_TRUE(loaded(DrillDownScreen(QString::fromLatin1(code))));
    }
}

// Every entry screen a key or a drill-down opens belongs to the module of the launcher that offers
// it, so none of them is open to a user without modules.
TEST_F(RightsTest, EveryScreenAKeyOrADrillDownOpensHasItsModule)
{
    const struct Case {
        const char *screen, *module;
    } cases[] = {
        {"frmRecptIssueEnt", "ACCOUNT"}, {"frmInvoice", "SALES"},        {"frmPurchase", "PURCHASE"},
        {"frm57A4", "A57F4"},            {"FRMDELIVERYCHALLAN", "STORE"},   {"FrmIssueSlip", "STORE"},
        {"frmGINEntry", "PURCHASE"},     {"frmInwMain", "A57F4"},        {"frmMaterialReceipt", "LI"},
        {"FRMWIP", "PRODUCTION"},             {"frmJV", "ACCOUNT"},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(screenModules(QString::fromLatin1(c.screen)).contains(QString::fromLatin1(c.module))) << c.screen;
    EXPECT_TRUE(screenModules(QStringLiteral("frmYearSelection")).isEmpty());
}

// A screen's button that opens another module's screen (a new item from the sales order, a new
// ledger from the list of accounts, the stock view from a register's month) meets the same check.
TEST_F(RightsTest, AScreenOpeningAnotherModulesScreenIsRefusedToo)
{
    allow(QStringLiteral("SALES"));
    frmPO &order = forms::Default<frmPO>();
    dialogs->clear();
    order.CommandButton1->raiseClick();
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(loaded(QStringLiteral("frmProductmast")));
    order.Unload();

    allow(QStringLiteral("ACCOUNT"));
    frmlistofaccount &accounts = forms::Default<frmlistofaccount>();
    dialogs->clear();
    accounts.Command3_Click();
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(loaded(QStringLiteral("frmpartyMaster")));
    accounts.Unload();

    // A new window of its own each time (the month drill-down of the registers) is checked alike.
    allow(QStringLiteral("PAYROLL"));
    dialogs->clear();
    EXPECT_EQ(newScreen(QStringLiteral("frminventryitem")), nullptr);
    EXPECT_EQ(refusals(), 1);
    allow(QStringLiteral("ACCOUNT"));
    dialogs->clear();
    forms::Form *view = newScreen(QStringLiteral("frminventryitem"));
    EXPECT_NE(view, nullptr);
    EXPECT_EQ(refusals(), 0);
    delete view;
}

// No readable access row is no access: a closed user database refuses every gated screen.
TEST_F(RightsTest, AnUnreadableAccessRowRefuses)
{
    allow(QStringLiteral("SALES"));
    EXPECT_TRUE(ScreenAllowed(QStringLiteral("frmInvoice")));
    run::LoginConnection().close();
    dialogs->clear();
    HandleShortcutKey(119);
    EXPECT_EQ(refusals(), 1);
    EXPECT_FALSE(loaded(QStringLiteral("frmInvoice")));
}

} // namespace
