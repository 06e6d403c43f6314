// The first day's way out: a party refused as a known name, F8 to the invoice, ADD, the customer
// lookup closed with Esc, CANCEL, EXIT and "END PROJECT..." Yes, then the program's own end (the
// application and every static going), in a child process so that a fault at the end fails it.

#include "app/frmmain1.h"
#include "app/frmyearselection.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "masters/frmpartymaster.h"
#include "masters/masterscreens.h"
#include "platform/forms/form.h"
#include "sales/frminvoice.h"
#include "sales/salesscreens.h"
#include "state/runstate.h"
#include "tests/app/shellfixture.h"

#include <QApplication>
#include <QTest>
#include <cstdlib>

using namespace shelltest;

namespace {

class ExitPathTest : public ShellTest {
protected:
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
        registerMasterScreens();
        registerSalesScreens();
    }

    // Every step a clerk took, the answers given through the hook.
    void walk()
    {
        frmmain1 &m = forms::Default<frmmain1>();
        showActive(&m);
        forms::Form *party = openScreen(QStringLiteral("frmpartyMaster"));
        ASSERT_NE(party, nullptr);
        ShowInMainWindow(*party);
        auto &p = static_cast<frmpartyMaster &>(*party);
        p.Command1[0]->raiseClick();
        p.txtName->setText(QStringLiteral("Acme Tools"));
        p.Command1[0]->raiseClick();
        ASSERT_TRUE(prompts().contains(QStringLiteral("Duplicate Name! Please Enter Another Name")));

        HandleShortcutKey(forms::vbKeyF8);
        auto *inv = static_cast<frmInvoice *>(existingScreen(QStringLiteral("frmInvoice")));
        ASSERT_NE(inv, nullptr);
        inv->Command1[0]->raiseClick();
        pickInLookup(QString());
        inv->cmbcustname->SetFocus();
        QTest::keyClick(inv->cmbcustname->inner(), Qt::Key_A);
        QCoreApplication::processEvents();
        inv->Command1[5]->raiseClick();   // CANCEL
        QCoreApplication::processEvents();
        inv->Command1[5]->raiseClick();   // EXIT
        QCoreApplication::processEvents();

        dialogs->answer(forms::vbYes);
        m.Command(13)->raiseClick();
        ASSERT_EQ(endRuns, 1);
        if (qEnvironmentVariableIsSet("EXITPATH_TRACE"))
            fprintf(stderr, "prompts: %s\n", qPrintable(prompts().join(QLatin1Char('|'))));
        EXPECT_EQ(prompts().last(), QStringLiteral("END PROJECT..."));
    }
};

TEST_F(ExitPathTest, TheRunEndsCleanlyAfterTheFirstDaysSteps)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (qEnvironmentVariableIsSet("EXITPATH_DIRECT")) {
        walk();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete qApp;
        std::exit(0);
    }
    EXPECT_EXIT(
        {
            walk();
            if (::testing::Test::HasFailure())
                std::_Exit(3);
            // As the program ends: the event loop's last deletions, the application, then the statics.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            delete qApp;
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
