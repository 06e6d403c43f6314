// The line grids' lookup cells, on every screen that has one, opened as the program opens them:
// a letter typed into a cell filled by its "..." lookup opens that lookup searching from the
// letter, and the letter is not typed into the cell.

#include "tests/screens/desk.h"

#include "common/frmfind.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"
#include "state/runstate.h"

#include <QCoreApplication>
#include <QTest>

namespace {

class LookupCellsTest : public desk::DeskTest {
protected:
    void SetUp() override
    {
        DeskTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS')"));
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate, "
                                    "producttype1) VALUES (1, 'FL-100', 'Flange 100 NB', 1, 200, 'Finish goods')"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, partytype) VALUES "
                                    "(10, 'Fine Forge', 'Customer'), (20, 'Ferro Steel', 'Supplier')"));
        // Every item and party in the lookups, orders or not.
        for (const char *column : {"chkallitem", "chkallparty", "chkwithoutpo", "chkmrwithoutpo", "ckhwithoutpoinvoice"})
            setting(column, QStringLiteral("Y"));
    }
    // The screen's ADD, where it has one: its grid takes lines only while an entry is open.
    static void startEntry(forms::Form &f)
    {
        for (forms::CommandButton *b : f.findChildren<forms::CommandButton *>())
            if (b->Caption() == QLatin1String("ADD") && b->Enabled() && b->isVisibleTo(&f)) {
                b->raiseClick();
                return;
            }
    }
    static int lookupColumn(const grid::FlexGrid &g)
    {
        for (int c = 0; c < g.Cols(); ++c)
            if (g.ColComboList(c) == QLatin1String("..."))
                return c;
        return -1;
    }
};

TEST_F(LookupCellsTest, ALetterInALookupCellOpensItsLookupSearchingFromTheLetter)
{
    const struct {
        const char *screen, *grid;
        int column = -1;   // the cell: the first with a lookup unless given
        const char *customer = nullptr;   // a screen whose pick asks for its customer first
    } cases[] = {
        {"frmInvoice", "fa", -1, "cmbcustname"},   // invoice
        {"frmPO", "fa"},                  // customer's order
        {"frmPOIssue", "fa"},             // supplier's order
        {"frmGINEntry", "fa"},            // goods inward
        {"frmtransferstock", "fa"},       // stock transfer
        {"FRMWIP", "fa"},                 // work in progress
        {"FRMRECFROMPRODUCTION", "fa"},   // receipt from production
        {"FRMDELIVERYCHALLAN", "fa"},     // job-work delivery challan
        {"frmMaterialReceipt", "fa"},     // material receipt
        {"frm57A4", "fa"},                // 57F4 challan
        {"frmInwMain", "fa", 1},          // 57F4 inward: its part number (the challan is typed)
        {"FRMBOM", "fa"},                 // bill of material
        {"frmopening", "fa"},             // opening stock
        {"frmopeningparty", "fa"},        // party-wise opening stock
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.screen);
        dialogs = std::make_unique<forms::testing::DialogScript>();
        mainWindow();
        forms::Form *f = open(QString::fromLatin1(c.screen));
        ASSERT_NE(f, nullptr);
        startEntry(*f);
        if (c.customer) {
            auto *customer = f->findChild<forms::TextBox *>(QString::fromLatin1(c.customer));
            ASSERT_NE(customer, nullptr);
            customer->setText(QStringLiteral("Fine Forge"));
        }
        auto *g = f->findChild<grid::FlexGrid *>(QString::fromLatin1(c.grid));
        ASSERT_NE(g, nullptr);
        const int col = c.column >= 0 ? c.column : lookupColumn(*g);
        ASSERT_GE(col, 0) << "a cell with a lookup";
        if (g->Rows() < 2)
            g->setRows(2);   // a screen that lists only rows it has read
        const QString before = g->TextMatrix(1, col);

        QString searched;
        bool opened = false;
        dialogs->onModal([&](forms::Form &modal) {
            auto *find = qobject_cast<FrmFind *>(&modal);
            if (!find)
                return;
            opened = true;
            searched = run::LastKeyChar;
            QCoreApplication::processEvents();
            find->Form_Activate();
            if (find->isLoaded())
                QTest::keyClick(find->TxtFind->inner(), Qt::Key_Escape);
        });
        g->SetFocus();
        g->Select(1, col);
        QTest::keyClick(g->inner(), Qt::Key_F);
        QCoreApplication::processEvents();
        EXPECT_TRUE(opened) << "the lookup opened; shown: " << prompts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(searched, QStringLiteral("f"));
        EXPECT_FALSE(g->isEditing());
        EXPECT_EQ(g->TextMatrix(1, col), before) << "the letter is not typed into the cell";
        closeScreens();
    }
}

} // namespace
