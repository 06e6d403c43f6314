// The payroll launcher reaches each master by its class name, and the rate loader brings up the
// one rate and tax screen the launcher opened, never a second copy.

#include "app/launchers/launcher.h"
#include "app/launchers/launchers.h"
#include "common/inpututils.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "payroll/payrollscreens.h"
#include "tests/payroll/payrollfixture.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Each test starts with an empty screen registry, a main window area of its own and the launcher
// already open in it. Screens are found by class name through that registry, so both registrations
// must come before openScreen.
class PayrollLauncherTest : public PayrollTest {
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        clearScreenRegistry();
        registerLaunchers();
        registerPayrollScreens();
        mdi = std::make_unique<QMdiArea>();
        mdi->resize(1280, 900);
        forms::setMainMdiArea(mdi.get());
        mdi->show();
        launcher = static_cast<launchers::Launcher *>(openScreen(QStringLiteral("FRMmodulePAYROLLMODULE")));
        // A fatal failure here keeps the test body from running, so the tests use launcher without
        // checking it; TearDown still runs.
        ASSERT_NE(launcher, nullptr);
        ShowInMainWindow(*launcher);
    }
    void TearDown() override
    {
        // The screens are closed while their area still exists, and the global pointer to the area
        // is cleared before the area is deleted. In another order the screens would go down with
        // the area, or the pointer would be left dangling.
        closeScreens();
        forms::setMainMdiArea(nullptr);
        mdi.reset();
        clearScreenRegistry();
        PayrollTest::TearDown();
    }
    // Counts the windows in the area that hold a form of this name. The cast yields null for any
    // other widget, which is skipped.
    int windowsNamed(const QString &name) const
    {
        int n = 0;
        for (QMdiSubWindow *w : mdi->subWindowList())
            if (auto *form = qobject_cast<forms::Form *>(w->widget()); form && form->Name() == name)
                ++n;
        return n;
    }
    std::unique_ptr<QMdiArea> mdi;
    launchers::Launcher *launcher = nullptr;
};

// The screens stay open from one case to the next, so each master must also open beside the
// earlier ones, and the check for messages at the end covers all seven.
TEST_F(PayrollLauncherTest, EachButtonOpensItsMaster)
{
    const struct {
        const char *button, *screen;
    } cases[] = {
        {"CMDGRINFORLABOURCHARGES", "frmDeptMst"}, {"Command2", "frmDesgMst"},     {"CMDINVENTRY", "frmbranch"},
        {"CMDSALESREGISTER", "frmPtTaxMst"},       {"CMDTAXSUMMERY", "frmtaxMst"},
        {"CMDCUSTMOERPOENTRY", "frmEmpMst"},       {"CMDPOREGISTER", "frmPaySlipEntry"},
    };
    // The pay slip screen loads the company's rates as it opens.
    db().execute(QStringLiteral("INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, clientcode) VALUES (1, '2008-04-01', 12, 3)"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        forms::CommandButton *button = launcher->button(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->raiseClick();
        forms::Form *opened = existingScreen(QString::fromLatin1(c.screen));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        // Fatal, because the next line goes through the pointer.
        ASSERT_NE(opened->subWindow(), nullptr);
        EXPECT_EQ(opened->subWindow()->mdiArea(), mdi.get());
    }
    EXPECT_TRUE(messages().empty()) << prompts().join(QLatin1Char('|')).toStdString();
}

TEST_F(PayrollLauncherTest, TheMenuOpensTheEmployeeMasterAndTheAdvanceEntry)
{
    const struct {
        const char *entry, *screen;
    } cases[] = {{"EmployeeMaster", "frmEmpMst"}, {"AdvanceEntry", "frmAdvance"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        forms::Menu *entry = launcher->menuEntry(QString::fromLatin1(c.entry));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        forms::Form *opened = existingScreen(QString::fromLatin1(c.screen));
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(opened->isVisible());
        ASSERT_NE(opened->subWindow(), nullptr);
        EXPECT_EQ(opened->subWindow()->mdiArea(), mdi.get());
    }
    EXPECT_EQ(launcher->menuEntry(QStringLiteral("AdvanceEntry"))->Caption(), QStringLiteral("Advance Entry"));
    EXPECT_TRUE(messages().empty()) << prompts().join(QLatin1Char('|')).toStdString();
}

// No rates are inserted here, so the loader has to ask for them. It must then settle on the screen
// already open: the count stays at 1 after a second load and after another click, and the pointer
// stays the same, so the screen was not closed and made anew.
TEST_F(PayrollLauncherTest, TheRateLoaderBringsUpTheOneRateScreen)
{
    launcher->button(QStringLiteral("CMDTAXSUMMERY"))->raiseClick();
    forms::Form *opened = existingScreen(QStringLiteral("frmtaxMst"));
    ASSERT_NE(opened, nullptr);
    LoadPayrollRates();   // the company has no rates
    EXPECT_EQ(prompts(), QStringList{QStringLiteral("Fill Taxes In Tax Master...")});
    EXPECT_EQ(PayrollRateWindow(), opened);
    LoadPayrollRates();
    EXPECT_EQ(windowsNamed(QStringLiteral("frmtaxMst")), 1);
    launcher->button(QStringLiteral("CMDTAXSUMMERY"))->raiseClick();
    EXPECT_EQ(windowsNamed(QStringLiteral("frmtaxMst")), 1);
    EXPECT_EQ(existingScreen(QStringLiteral("frmtaxMst")), opened);
}

} // namespace
