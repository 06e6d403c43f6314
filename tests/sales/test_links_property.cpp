// Seeded random sequences through the sales order, invoice and Close PO screens: orders of
// numbers the customers used last year, invoices against their lines dated anywhere in the year,
// invoice edits (quantity and date) and deletes, order edits (date and quantity) and deletes,
// lines closed by hand and the recompute. After every step each order line's balance is checked
// against the rule as written here: an invoice serves the latest order of its number and customer
// dated on or before it, or the first such order when it is older than all of them.
//
// A fixed seed: sixty steps in the full run (ctest -C Full -L full), a tenth of them every day.
// A longer run:
//   TAVRIN_PROPERTY_SEED=<n> TAVRIN_PROPERTY_STEPS=<n> test_sales_property \
//       --gtest_also_run_disabled_tests --gtest_filter='*LongRun*'

#include "tests/sales/invoicefixture.h"

#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "sales/frmclosepo.h"
#include "sales/frmpo.h"
#include "tests/support/propertyrun.h"
#include "tests/support/seededsteps.h"

#include <cmath>
#include <set>

namespace {

using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Drives the real screens with random steps and, after each one, recomputes every customer order
// line's balance in SQL to compare it with the stored one. runSteps() draws a kind of step; the
// step method works the screen and returns a sentence saying what it did, which labels failures
// and is counted at the end. The steps share the database, the drawn numbers in steps and the set
// closedByHand, which tells checkFigures() where a closed line may still have a balance. A refused
// step is checked like a saved one.
class OrderPropertyTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        sys::setSleepScale(0);
        setting("chkchallannoitemwise", QStringLiteral("Y"));
        postingsAndPrints();
        reports::ReportControl::setPreviewHost([](QWidget *w) { w->deleteLater(); });
        run::MainReportControl = &report;
        run::CurrentRoleId = 2;
        run::YearCode = QStringLiteral("08/09");
        // Last year's orders, whose numbers this year's orders use again, and a work order.
        db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, clientcode, oano) VALUES "
                     "(1, 'EI', 10, 'P-1', '2007-06-01', 3, 50), (2, 'EI', 10, 'P-2', '2007-11-15', 3, 50), "
                     "(3, 'EI', 11, 'P-1', '2007-09-01', 3, 50), (4, 'SPO', 11, 'W-1', '2008-04-20', 3, 50)");
        // The customer orders start with balance equal to quantity, as no invoice exists yet, so
        // the check already holds before the first step. The work order is stored with 7 left of 9
        // and no invoice to account for it: a recompute that wrongly reached it would change the
        // 7.
        db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, Unitcode, Rate, quantity, "
                     "BalQty, rem) VALUES (1, 'P-1', 'P-1', 1, 10, 100, 1, 200, 10, 10, 'N'), "
                     "(1, 'P-1', 'P-1', 2, 10, 101, 1, 50, 6, 6, 'N'), (2, 'P-2', 'P-2', 1, 10, 101, 1, 50, 8, 8, 'N'), "
                     "(3, 'P-1', 'P-1', 1, 11, 100, 1, 200, 12, 12, 'N'), "
                     "(4, 'W-1', NULL, 1, 11, 100, 1, 200, 9, 7, NULL)");
    }
    // The global pointer leads to a member of this fixture, so it is reset before the fixture goes
    // away.
    void TearDown() override
    {
        run::MainReportControl = nullptr;
        reports::ReportControl::setPreviewHost({});
        InvoiceTest::TearDown();
    }

    testsupport::SeededSteps steps;
    // Every random choice goes through here, so a seed replays the same run. Adding, removing or
    // moving a draw changes all the choices after it, and with them which kinds of step a given
    // seed reaches.
    int draw(int lo, int hi) { return steps.draw(lo, hi); }
    // The offsets 0 to 364 run from 1 April 2008 to 31 March 2009, both included.
    rt::Date dayOfYear() { return rt::Date(rt::Date::fromYmd(2008, 4, 1).serial() + draw(0, 364)); }
    static std::string text(const rt::Date &d) { return d.toIso().toStdString(); }
    std::vector<int> ints(const QString &sql, const data::Params &params = {})
    {
        std::vector<int> out;
        for (const QStringList &r : rows(sql, params))
            out.push_back(r[0].toInt());
        return out;
    }
    // Filled by closing() and reduced when an order is saved again with its lines open. The pair
    // holds the item, not the line's serial, because the Close PO grid is read by part number.
    std::set<std::pair<int, int>> closedByHand;   // (order entry, item) closed on Close PO

    struct Customer {
        int code;
        const char *name, *search;
    };
    const Customer customers[2] = {{Acme, "Acme Engineering", "Acme"}, {Bharat, "Bharat Forge", "Bharat"}};
    struct Item {
        int code;
        const char *part, *description, *search;
    };
    const Item items[2] = {{Flange, "FL-100", "Flange 100 NB", "Flange 100"}, {Ring, "RG-20", "Ring 20 mm", "Ring 20"}};

    // ---- The figures ----------------------------------------------------------------------------

    void checkFigures(const std::string &step)
    {
        SCOPED_TRACE(step);
        // Each "EI"/"LI" invoice line counts for the order its invoice serves.
        const QString served = QStringLiteral(
            "coalesce((SELECT e.entryno FROM POHeader e WHERE e.PONo=h.PONo AND e.CustCode=h.CustCode AND "
            "e.potype IN ('EI','LI') AND e.PoDate<=v.chlndt ORDER BY e.PoDate DESC, e.entryno DESC LIMIT 1), "
            "(SELECT e.entryno FROM POHeader e WHERE e.PONo=h.PONo AND e.CustCode=h.CustCode AND "
            "e.potype IN ('EI','LI') ORDER BY e.PoDate, e.entryno LIMIT 1))");
        // The columns are entry, serial, item, the balance worked out here, the stored balance and
        // the closed mark. An invoice line counts only if number, customer, item and serial all
        // match and its invoice serves this very order; without that last condition, orders
        // sharing a number would each subtract the same invoice.
        const std::vector<QStringList> lines = rows(
            QStringLiteral("SELECT d.entryno, d.SRNO, d.productcode, d.quantity - (SELECT ifnull(sum(l.Quantity), 0) "
                           "FROM InvDtl l, InvHead v WHERE v.ENTRYNO=l.ENTRYNO AND v.chlnno=l.chlnno AND "
                           "v.invtype IN ('EI','LI') AND trim(l.pono)=h.PONo AND v.partycode=h.CustCode AND "
                           "l.productcode=d.productcode AND l.sno=d.SRNO AND ") +
            served +
            QStringLiteral("=h.entryno), d.BalQty, d.rem FROM PODetail d, POHeader h WHERE h.entryno=d.entryno AND "
                           "h.PONo=d.PONO AND h.potype IN ('EI','LI') ORDER BY d.entryno, d.SRNO"));
        for (const QStringList &l : lines) {
            const std::string line = "order " + l[0].toStdString() + " line " + l[1].toStdString();
            // Rounding to four places removes the noise of adding and subtracting doubles before
            // the comparison.
            const double balance = std::round(l[3].toDouble() * 10000) / 10000;
            EXPECT_DOUBLE_EQ(l[4].toDouble(), balance) << line;
            // A line with nothing left, or invoiced beyond its quantity, must be closed. One with
            // a balance must be open unless it was closed by hand, in which case the mark is not
            // checked.
            if (balance <= 0)
                EXPECT_EQ(l[5], "Y") << line;
            else if (!closedByHand.count({l[0].toInt(), l[2].toInt()}))
                EXPECT_EQ(l[5], "N") << line;
        }
        EXPECT_EQ(value("SELECT BalQty FROM PODetail WHERE entryno=4"), "7") << "the work order keeps its balance";
    }

    // ---- The screens ----------------------------------------------------------------------------

    frmPO &po() { return screen<frmPO>(); }
    // The button is clicked only while it reads CANCEL, so a step can call this after a refusal,
    // to leave the unfinished entry, and equally after a save.
    void cancel(forms::ControlArray<forms::CommandButton> &toolbar)
    {
        if (toolbar[5]->Caption() == QLatin1String("CANCEL"))
            toolbar[5]->raiseClick();
    }
    // Lists the orders of the whole year and looks for the entry in column 3, starting below the
    // heading row. The result is true only if the screen then shows that very entry; an order not
    // listed leaves the screen cancelled and gives false.
    bool showOrder(int entry)
    {
        frmPO &f = po();
        f.DTPicker4->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
        f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2009, 3, 31)));
        f.Command1[3]->raiseClick();
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            if (f.MSFlexGrid2->TextMatrix(r, 3).toInt() == entry) {
                f.MSFlexGrid2->Select(r, 0);
                f.findListChoose();
                return rt::Val(f.txtentryno->Text()) == entry;
            }
        cancel(f.Command1);
        return false;
    }
    // The cells are set directly, so the amount is worked out here and the totals are asked for
    // explicitly. The factor 200 is the rate newInvoice() puts in the line for either item; the
    // two must change together.
    void invoiceLine(double quantity)
    {
        frmInvoice &f = inv();
        f.fa->setTextMatrix(1, frmInvoice::ColQty, rt::CStr(quantity));
        f.fa->setTextMatrix(1, frmInvoice::ColAmount, rt::CStr(quantity * 200));
        f.calTotal();
    }

    // ---- The steps ------------------------------------------------------------------------------

    std::string newOrder()
    {
        frmPO &f = po();
        const Customer &c = customers[draw(0, 1)];
        // Three numbers for two customers make repeats frequent, which is what the rule needs. P-1
        // and P-2 occur last year too, while P-3 starts without any order.
        const QString number = QStringLiteral("P-%1").arg(draw(1, 3));
        const rt::Date date = dayOfYear();
        f.Command1[0]->raiseClick();
        pickInLookup(QString::fromLatin1(c.search));
        f.cmdcustname->raiseClick();
        f.txtPO->setText(number);
        f.DTPCust->setValue(rt::Variant(date));
        // The second line takes the other item, so an order never holds the same item twice. As
        // either can come first, an item's serial differs between orders of one number.
        const int first = draw(0, 1), count = draw(1, 2);
        std::string what = "order " + number.toStdString() + " of " + c.search + " on " + text(date) + ":";
        for (int i = 0; i < count; ++i) {
            const Item &it = items[(first + i) % 2];
            const int qty = draw(1, 15);
            pickInCell(f.fa, i + 1, frmPO::ColItemCode, QString::fromLatin1(it.search));
            editCell(f.fa, i + 1, frmPO::ColQty, QString::number(qty));
            what += " " + std::to_string(qty) + " " + it.part;
        }
        f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
        // The three answers are queued in the order the save asks for them. The same toolbar
        // button that began the order now saves it.
        dialogs->answer(vbYes);
        dialogs->answer(vbOK);
        dialogs->answer(vbNo);
        f.Command1[0]->raiseClick();
        what += prompts().contains(QStringLiteral("Record Updated Successfully")) ? ", saved" : ", refused";
        cancel(f.Command1);
        return what;
    }

    std::string newInvoice()
    {
        // A line of a customer order, of any year: its number, serial, item and customer.
        const std::vector<QStringList> lines =
            rows("SELECT d.PONO, d.SRNO, d.productcode, h.CustCode FROM PODetail d, POHeader h WHERE h.entryno=d.entryno "
                 "AND h.potype='EI' ORDER BY d.entryno, d.SRNO");
        // The list cannot be empty, since the steps change or delete only this year's orders and
        // last year's remain. Its ORDER BY keeps a drawn index on the same line whenever a seed is
        // replayed.
        const QStringList &l = lines[std::size_t(draw(0, int(lines.size()) - 1))];
        const Customer &c = l[3].toInt() == Acme ? customers[0] : customers[1];
        const Item &it = l[2].toInt() == Flange ? items[0] : items[1];
        // The date is drawn without regard to the order's own, so an invoice may well be older
        // than the order it was picked from. That is how the fallback of the rule gets exercised.
        const rt::Date date = dayOfYear();
        const int qty = draw(1, 6);
        frmInvoice &f = inv();
        f.Command1[0]->raiseClick();
        f.cmbInvType->setText(QStringLiteral("Excise Invoice"));
        // The type is set from code, so its click handler is called directly to let the screen
        // react to it.
        f.cmbInvTypeClick();
        f.cmbcustname->setText(QString::fromLatin1(c.name));
        f.DTPicker1->setValue(rt::Variant(date));
        f.cmbPo->setText(l[0]);
        f.fa->setTextMatrix(1, frmInvoice::ColPartNo, QString::fromLatin1(it.part));
        f.fa->setTextMatrix(1, frmInvoice::ColDescription, QString::fromLatin1(it.description));
        f.fa->setTextMatrix(1, frmInvoice::ColUnit, QStringLiteral("NOS"));
        f.fa->setTextMatrix(1, frmInvoice::ColRate, QStringLiteral("200"));
        // The order number and serial typed here, with the item and customer, tie the invoice line
        // to an order line in checkFigures(). No order entry is given, so the date has to decide
        // among orders of the same number.
        f.fa->setTextMatrix(1, frmInvoice::ColPoNo, l[0]);
        f.fa->setTextMatrix(1, frmInvoice::ColPoSrNo, l[1]);
        invoiceLine(qty);
        f.txttariffhead->setText(QStringLiteral("9988"));
        f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
        ledger();
        save();
        std::string what = "invoice of " + std::to_string(qty) + " " + it.part + " on " + l[0].toStdString() + " line " +
                           l[1].toStdString() + " of " + c.search + " on " + text(date);
        // Looks for a part of the message, where the order screen's message is compared whole.
        what += prompts().filter(QStringLiteral("Added Successfully")).isEmpty() ? ", refused" : ", saved";
        cancel(f.Command1);
        return what;
    }

    std::string editOrDeleteInvoice()
    {
        const std::vector<int> all = ints("SELECT ENTRYNO FROM InvHead WHERE entrytype='Invoice' ORDER BY ENTRYNO");
        if (all.empty())
            return "no invoice";
        const int entry = all[std::size_t(draw(0, int(all.size()) - 1))];
        frmInvoice &f = inv();
        f.txtentryno->setText(QString::number(entry));
        f.showrecord(entry);
        // One draw in three deletes the invoice, one moves its date and one changes its quantity.
        const int kind = draw(0, 2);
        if (kind == 0) {
            dialogs->answer(vbYes);
            f.Command1[2]->raiseClick();
            cancel(f.Command1);
            return "invoice " + std::to_string(entry) + " deleted";
        }
        f.Command1[1]->raiseClick();
        std::string what = "invoice " + std::to_string(entry);
        if (kind == 1) {
            // A new date can move the invoice to another order of the same number: the old order
            // must get the quantity back and the new one lose it.
            const rt::Date date = dayOfYear();
            f.DTPicker1->setValue(rt::Variant(date));
            what += " dated " + text(date);
        } else {
            const int qty = draw(1, 6);
            invoiceLine(qty);
            what += " made " + std::to_string(qty);
        }
        ledger();
        save();
        what += prompts().filter(QStringLiteral("Updated Successfully")).isEmpty() ? ", refused" : ", saved";
        cancel(f.Command1);
        return what;
    }

    std::string editOrDeleteOrder()
    {
        // Only this year's orders are taken, because showOrder() lists no others.
        const std::vector<int> all =
            ints("SELECT entryno FROM POHeader WHERE potype='EI' AND PoDate>='2008-04-01' ORDER BY entryno");
        if (all.empty())
            return "no order of the year";
        const int entry = all[std::size_t(draw(0, int(all.size()) - 1))];
        frmPO &f = po();
        if (!showOrder(entry))
            return "order " + std::to_string(entry) + " not listed";
        // One draw in four deletes, one changes the date, and the remaining two change the first
        // line's quantity. A new order date matters as much as an invoice's, since it can shift
        // invoices between this order and its namesakes.
        const int kind = draw(0, 3);
        std::string what = "order " + std::to_string(entry);
        if (kind == 0) {
            dialogs->answer(vbYes);
            dialogs->answer(vbOK);
            f.Command1[2]->raiseClick();
            cancel(f.Command1);
            // Whether the order went is read from the table, as the screen may keep it.
            return what + (value("SELECT count(*) FROM POHeader WHERE entryno=?", {entry}) == "0" ? " deleted" : " kept");
        }
        f.Command1[1]->raiseClick();
        if (kind == 1) {
            const rt::Date date = dayOfYear();
            f.DTPCust->setValue(rt::Variant(date));
            what += " dated " + text(date);
        } else {
            const int qty = draw(1, 15);
            editCell(f.fa, 1, frmPO::ColQty, QString::number(qty));
            what += " line 1 made " + std::to_string(qty);
        }
        // The user opens every line again: a line closed by hand, shown "Y", would be stored with its
        // whole quantity as its balance, unrecomputed, as the order save has it.
        for (int r = 1; r < f.fa->Rows(); ++r)
            if (!f.fa->TextMatrix(r, frmPO::ColItemCode).isEmpty())
                f.fa->setTextMatrix(r, frmPO::ColClose, QStringLiteral("N"));
        // Drops the prompts so far, so that the message looked for below can only come from this
        // save.
        dialogs->clear();
        dialogs->answer(vbYes);
        dialogs->answer(vbOK);
        dialogs->answer(vbNo);
        f.Command1[0]->raiseClick();
        const bool saved = prompts().contains(QStringLiteral("Record Updated Successfully"));
        // A saved order has its lines open again, so its hand-closed entries no longer excuse a
        // "Y". After a refusal the stored marks stand and the entries must stay. erase() returns
        // the next iterator, so the loop steps forward itself only when it keeps an entry.
        if (saved)
            for (auto it = closedByHand.begin(); it != closedByHand.end();)
                it = it->first == entry ? closedByHand.erase(it) : std::next(it);
        cancel(f.Command1);
        return what + (saved ? ", saved" : ", refused: " + prompts().join(QLatin1Char('|')).toStdString());
    }

    std::string closing()
    {
        auto &f = screen<frmClosePO>();
        f.fillGrid();
        if (draw(0, 2) == 0) {
            f.Command1->Click();
            return "recompute";
        }
        // Row 0 holds the headings, so the draw starts at 1.
        const int row = draw(1, f.fa->Rows() - 1);
        const QString number = f.fa->TextMatrix(row, 1), part = f.fa->TextMatrix(row, 2);
        f.fa->setTextMatrix(row, 6, QStringLiteral("Yes"));
        dialogs->answer(vbOK);
        f.cmdAdd->Click();
        const int item = part == QLatin1String("FL-100") ? Flange : Ring;
        // The row's order: its entry is not shown, so every order of the number and customer whose
        // line of the item is closed now.
        for (const QStringList &r : rows("SELECT DISTINCT entryno FROM PODetail WHERE PONO=? AND productcode=? AND rem='Y'",
                                         {number, item}))
            closedByHand.insert({r[0].toInt(), item});
        return "closed " + number.toStdString() + " " + part.toStdString() + " by hand";
    }

    void runSteps(unsigned seed, int count)
    {
        checkFigures("start");
        steps.run(
            seed, count,
            [this] {
                dialogs->clear();
                // Of ten draws, two make an order, four an invoice, two change or delete an
                // invoice, one an order, and one goes to Close PO. Invoices lead because they are
                // what moves the balances.
                const int kind = draw(0, 9);
                if (kind < 2)
                    return newOrder();
                if (kind < 6)
                    return newInvoice();
                if (kind < 8)
                    return editOrDeleteInvoice();
                if (kind < 9)
                    return editOrDeleteOrder();
                return closing();
            },
            [this](const std::string &step) { checkFigures(step); }, [this] { return HasFailure(); });
    }

    reports::ReportControl report;
};

TEST_F(OrderPropertyTest, EveryStepKeepsEachOrderLinesBalanceByTheReusedNumberRule)
{
    // The number of steps depends on the kind of run, but the seed does not, so the short run goes
    // through the beginning of the full one.
    runSteps(94, testsupport::propertyDocuments(60));
    // A short run has too few steps to reach each kind, so the counts below are asked of the full
    // run only.
    if (!testsupport::fullPropertyRun())
        return;
    // The sixty steps of this seed reach each kind of step.
    EXPECT_GT(steps.tookPlace("order P-"), 0);
    // The counts go by the sentences the steps return, so rewording one there means changing the
    // text here. " dated " and " deleted" are each met by invoices and by orders.
    EXPECT_GT(steps.tookPlace("invoice of"), 0);
    EXPECT_GT(steps.tookPlace(" dated "), 0);
    EXPECT_GT(steps.tookPlace(" deleted"), 0);
    EXPECT_GT(steps.tookPlace("by hand"), 0);
    EXPECT_GT(steps.tookPlace("recompute"), 0);
}

TEST_F(OrderPropertyTest, DISABLED_LongRun)
{
    // The DISABLED_ prefix keeps this out of ordinary runs. Without the environment's values it
    // uses seed 1 and 400 steps.
    runSteps(testsupport::SeededSteps::seedFromEnvironment(1), testsupport::SeededSteps::stepsFromEnvironment(400));
}

} // namespace
