// The invoice's checks, its one write, edit and delete, the find list, the showing of a stored
// invoice, browsing by number and the print.

#include "tests/sales/invoicefixture.h"

#include "accounts/ledgerrebuild.h"
#include "common/references.h"
#include "platform/data/faults.h"
#include "platform/data/locks.h"
#include "platform/reports/preview.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "sales/invoicepostings.h"
#include "tests/support/serverdb.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <functional>
#include <map>
#include <sys/resource.h>

namespace {

using accounts::AccountGrid;
using forms::vbNo;
using forms::vbOK;
using forms::vbYes;

// Drives the invoice screen as a user would and then reads the database to see what it stored. A
// test fills the form with fill() or line(), queues answers on the dialog fake, clicks the
// toolbar's Command1 buttons, and compares the prompts and the rows of InvHead, InvDtl and
// account. Heads put in by head() bypass the screen and stand for older invoices or another desk's
// work. Previews are diverted into the printed list, through a host and a global report pointer
// that live exactly from SetUp to TearDown.
class InvoiceSaveTest : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        sys::setSleepScale(0);
        setting("chkchallannoitemwise", QStringLiteral("Y"));   // lines carry their quantity
        postingsAndPrints();
        // The host is called with the finished preview widget, but what is recorded comes from the
        // fixture's own report object. Only the part after the last backslash of the file name is
        // kept, so a path ending in \rptInvoicelaser1.rpt is compared without its folder.
        reports::ReportControl::setPreviewHost([this](QWidget *w) {
            printed.push_back({report.ReportFileName().section(QLatin1Char('\\'), -1), report.Formulas(1),
                               report.SelectionFormula()});
            // Deleted by the event loop and not on the spot, since the call that handed the widget
            // over is still running.
            w->deleteLater();
        });
        // The global points into this fixture, so it must be cleared before the fixture is
        // destroyed.
        run::MainReportControl = &report;
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the global and the host, which captures this, are
        // dropped while the fixture still exists, and the base is taken down last.
        run::MainReportControl = nullptr;
        reports::ReportControl::setPreviewHost({});
        InvoiceTest::TearDown();
    }

    // A new invoice of one line (quantity x rate) under the tariff heading without duty, the VAT
    // ledger at 0%, and its ledger grid: the customer debited, the sales ledger credited.
    void fill(const QString &type = QStringLiteral("Excise Invoice"), double quantity = 5, double rate = 200,
              const QString &tariff = QStringLiteral("9988"))
    {
        // With the defaults, 5 x 200 gives a total of 1000, and with no duty and tax at 0% the net
        // is 1000.00 as well. Many expected figures below rest on that.
        frmInvoice &f = inv();
        start(type);
        // The books of these tests run from 2008-04-01 to 2009-03-31; the date lies inside that
        // year, and long enough ago to pass the check against today.
        f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
        line(1, "FL-100", "Flange 100 NB", quantity, rate);
        f.txttariffhead->setText(tariff);
        f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
        // Comes last, after the line, the heading and the tax are in, because those decide the
        // amounts the ledger grid has to carry.
        ledger();
    }
    void line(int row, const char *part, const char *description, double quantity, double rate,
              const QString &order = {}, const QString &orderLine = {})
    {
        frmInvoice &f = inv();
        if (f.fa->Rows() <= row)
            f.fa->setRows(row + 1);
        f.fa->setTextMatrix(row, frmInvoice::ColPartNo, QString::fromLatin1(part));
        f.fa->setTextMatrix(row, frmInvoice::ColDescription, QString::fromLatin1(description));
        f.fa->setTextMatrix(row, frmInvoice::ColQty, rt::CStr(quantity));
        f.fa->setTextMatrix(row, frmInvoice::ColUnit, QStringLiteral("NOS"));
        f.fa->setTextMatrix(row, frmInvoice::ColRate, rt::CStr(rate));
        // The cells are written directly, so the amount is put in here as quantity x rate (80 x 75
        // gives 6000), and the totals are worked out once the row is whole.
        f.fa->setTextMatrix(row, frmInvoice::ColAmount, rt::CStr(quantity * rate));
        f.fa->setTextMatrix(row, frmInvoice::ColPoNo, order);
        f.fa->setTextMatrix(row, frmInvoice::ColPoSrNo, orderLine);
        f.calTotal();
    }
    // A stored invoice head (of the year unless dated otherwise).
    void head(int entry, int number, const char *type, const char *date = "2008-06-10", int company = 3,
              double assamt = 0, const char *pending = "REG")
    {
        // Writes the head alone, without lines or postings. The customer is party 10 and the net
        // 100 whatever the arguments; "EI" is billed as "Excise Invoice", any other type as
        // "Credit Note". Entry and number are separate keys, and company 3 is the one the screen
        // works in.
        db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, assamt, "
                     "netamt, PENDINGNEXTYEAR, billingtype) VALUES (?, ?, ?, 'Invoice', ?, ?, 10, ?, 100, ?, ?)",
                     {entry, number, date, type, company, assamt, pending,
                      QString::fromLatin1(type) == QLatin1String("EI") ? "Excise Invoice" : "Credit Note"});
    }
    void show(int entry)
    {
        // Puts a stored invoice on the screen the way the EDIT, DELETE and print clicks expect it:
        // the entry number in its box and the record loaded.
        inv().txtentryno->setText(QString::number(entry));
        inv().showrecord(entry);
    }

    // One captured copy: the template's file name, the text of formula 1 that carries the copy's
    // label, and the formula selecting the invoice.
    struct Print {
        QString file, label, selection;
    };
    // In the order the copies came out, which the print test compares position by position.
    std::vector<Print> printed;
    reports::ReportControl report;
};

// Each case starts from an entry that would save, spoils one thing and clicks SAVE. Exactly one
// message must follow, with the frame holding the faulty field in front, and nothing may be
// stored.
TEST_F(InvoiceSaveTest, TheChecksRunInTheirOrderAndStopAtTheFirst)
{
    struct Case {
        const char *what;
        // Applied after fill(), so it breaks a finished entry; a case may also store a rival head,
        // as the duplicate number does.
        std::function<void(frmInvoice &)> spoil;
        const char *message;
        const char *frame;   // the frame in front afterwards
    } cases[] = {
        {"no customer", [](frmInvoice &f) { f.cmbcustname->setText(QString()); }, "Please Select Customer Name From List",
         "Frameitem"},
        {"a name no party holds", [](frmInvoice &f) { f.cmbcustname->setText(QStringLiteral("Acme")); },
         "Please Select Customer Name From List", "Frameitem"},
        {"no tax", [](frmInvoice &f) { f.cmbTax->setText(QString()); }, "Please Enter VAT TAX", "Framecal"},
        {"no tariff heading", [](frmInvoice &f) { f.txttariffhead->setText(QString()); }, "Please Enter tariffhead",
         "Framecal"},
        {"no number with numbering off", [](frmInvoice &f) { f.txtchlnno->setText(QString()); }, "Please Enter Invoice No",
         "Frameitem"},
        {"another company's number", [this](frmInvoice &f) { head(90, 7, "CN", "2008-05-01", 4); f.txtchlnno->setText("7"); },
         "Duplicate Invoice No! Please Enter Another No", "Frameitem"},
        {"tomorrow", [](frmInvoice &f) { f.DTPicker1->setValue(rt::Variant(rt::Date(rt::Today().serial() + 1))); },
         "Please Enter Date Less Than Current Date", "Frameitem"},
        {"after the year", [](frmInvoice &f) { f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2009, 4, 2))); },
         "Please Enter Invoice Date In Fianancial Year", "Frameitem"},
        {"no part", [](frmInvoice &f) { f.fa->setTextMatrix(1, frmInvoice::ColPartNo, QString()); },
         "Please Enter Detail Part", "Frameitem"},
        {"no ledger", [](frmInvoice &f) { f.faac->setRows(1); }, "Please Enter Particular Ladger", "Framecal"},
        {"a ledger line without its ledger",
         [](frmInvoice &f) { f.faac->setTextMatrix(2, AccountGrid::ParticularsCol, QString()); },
         "Please Enter Particular Ladger", "Framecal"},
        {"a ledger no master holds",
         [](frmInvoice &f) { f.faac->setTextMatrix(2, AccountGrid::ParticularsCol, QStringLiteral("Sales")); },
         "No Ledger In Ledger Master As Sales", "Framecal"},
        {"quantity 0", [](frmInvoice &f) { f.fa->setTextMatrix(1, frmInvoice::ColQty, QStringLiteral("0")); },
         "Please Enter Quantity More Than Zero", "Frameitem"},
        {"999.99 against 1000.00",
         [](frmInvoice &f) { f.faac->setTextMatrix(2, AccountGrid::CreditCol, QStringLiteral("999.99")); },
         "Credit - debit dose not match\n\nIn the grid: debit 1000.00, credit 999.99\n"
         "As it would be saved: debit 1000.00, credit 999.99",
         "Framecal"},
        {"balanced, but the customer debited less than the net",
         [](frmInvoice &f) {
             // Both sides are changed together so that the grid itself balances at 900. The
             // message's 1900 is the computed 1000 plus this 900.
             f.faac->setTextMatrix(1, AccountGrid::DebitCol, QStringLiteral("900"));
             f.faac->setTextMatrix(2, AccountGrid::CreditCol, QStringLiteral("900"));
         },
         // The changed customer line is one of the user's, beside the computed one: both would post.
         "Credit - debit dose not match\n\nIn the grid: debit 900.00, credit 900.00\n"
         "As it would be saved: debit 1900.00, credit 900.00\n"
         "The customer is debited 1900.00; the net amount is 1000.00.",
         "Framecal"},
    };
    // With numbering off the number in the box counts, so an empty or a taken one reaches its
    // check; with numbering on, an empty box is simply filled at save, as the last part of this
    // test shows.
    setting("invno", QStringLiteral("N"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh screen per case, so that nothing spoiled by the case before is carried over.
        reopen();
        fill();
        frmInvoice &f = inv();
        // Checked before spoiling: the message that follows then comes from the one change and not
        // from a wrong entry.
        EXPECT_EQ(f.txtnetamount->Text(), "1000.00");
        c.spoil(f);
        f.Command1[0]->raiseClick();
        // The whole list is compared, so a second message or the save question would fail the
        // case. "tomorrow" breaks two rules, being after today and also after the 2008-09 year,
        // and only the first of the two is said.
        EXPECT_EQ(prompts(), QStringList({QString::fromLatin1(c.message)}));
        EXPECT_EQ(dialogs->messages().at(0).icon(), forms::vbInformation);
        EXPECT_TRUE(QString::fromLatin1(c.frame) == "Frameitem" ? f.Frameitem->isVisible() : f.Framecal->isVisible());
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        // Counts company 3 only, since the duplicate number case stores a head for company 4
        // itself.
        EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE entrytype='Invoice' AND clientcode=3"), "0");
        // Removes that rival head, so that the cases after it meet an empty table again.
        db().execute("DELETE FROM InvHead");
    }

    // Numbering on: an empty number is taken at save; today's date passes.
    reopen();
    // Set before fill() touches the screen, because the screen is opened by the first inv() after
    // a reopen().
    setting("invno", QStringLiteral("Y"));
    fill();
    inv().txtchlnno->setText(QString());
    save();
    EXPECT_EQ(prompts().at(0), "Save Current Entry...");
    EXPECT_EQ(value("SELECT chlnno FROM InvHead"), "1");
}

// The next number is the highest of the year plus one. Last year's 90 and the opening bill's 95
// must not count, so 41 leads to 42 and 43 while both types share one series.
TEST_F(InvoiceSaveTest, NumbersAreTakenAtSaveOverAllKindsOrPerType)
{
    setting("invno", QStringLiteral("Y"));
    head(1, 41, "CN", "2008-05-01");
    head(2, 90, "EI", "2008-03-31");                // last year
    head(3, 95, "EI", "2008-05-01", 3, 0, "Pending"); // an opening bill
    fill();
    // A typed number is given up when numbering is on: the invoice is stored as 42 and not as 5.
    inv().txtchlnno->setText(QStringLiteral("5"));
    save();
    fill(QStringLiteral("Credit Note"));
    save();
    EXPECT_EQ(rows("SELECT invtype, chlnno, ENTRYNO FROM InvHead WHERE ENTRYNO>3 ORDER BY ENTRYNO"),
              std::vector<QStringList>({{"EI", "42", "4"}, {"CN", "43", "5"}}));
    EXPECT_EQ(prompts().filter("Successfully"), QStringList({"Invoice No 42 Added Successfully", "Invoice No 43 Added Successfully"}));

    // Both series switches on: each type counts on its own.
    settings({{"sepli", "Y"}, {"sepwi", "Y"}});
    // The switches are picked up by a newly opened screen.
    reopen();
    fill();
    save();
    fill(QStringLiteral("Credit Note"));
    save();
    // The highest excise invoice is now 42 and the highest credit note 43, so they get 43 and 44.
    // A shared series would have given 44 and 45.
    EXPECT_EQ(rows("SELECT invtype, chlnno FROM InvHead WHERE ENTRYNO>5 ORDER BY ENTRYNO"),
              std::vector<QStringList>({{"EI", "43"}, {"CN", "44"}}));
}

// Follows one invoice through its first save, two edits and a refused change of type, checking the
// tables a save writes: head, lines, ledger postings and the customer's opening-stock row.
TEST_F(InvoiceSaveTest, ASaveWritesHeadLinesPostingsAndBalanceInOneGo)
{
    setting("invno", QStringLiteral("Y"));
    // These three give the new head its cumulative value: 1500 + 2500 + 9000 = 13000. The
    // invoice's own 1000 is not part of it.
    head(1, 1, "EI", "2008-04-10", 3, 1500);
    head(2, 2, "EI", "2008-04-20", 3, 2500);
    head(3, 3, "EI", "2008-04-25", 4, 9000);   // another company's counts too
    fill();
    frmInvoice &f = inv();
    // The blanks on both sides are there to be trimmed: the head stores "June lot".
    f.txtremark->setText(QStringLiteral("  June lot  "));
    save();
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD") << "back to browsing";
    EXPECT_EQ(f.txtchlnno->Text(), "");
    // The time is tested only for being there, as its value depends on the clock. The number and
    // the entry are both 4 because three heads were stored before.
    EXPECT_EQ(rows("SELECT ENTRYNO, chlnno, date(chlndt), partycode, invtype, billingtype, entrytype, clientcode, usercode, "
                   "Total, assamt, netamt, BalanceAmount, txtGrandTotal, remark, chptcode, TAXCODE, PENDINGNEXTYEAR, "
                   "exporttally, TIMEALL IS NOT NULL FROM InvHead WHERE ENTRYNO=4"),
              std::vector<QStringList>({{"4", "4", "2008-06-20", "10", "EI", "Excise Invoice", "Invoice", "3", "1",
                                         "1000", "1000", "1000", "1000", "13000", "June lot", "2", "50", "REG", "Y", "1"}}));
    EXPECT_EQ(value("SELECT psubtotal FROM InvHead WHERE ENTRYNO=4"), "Thirteen Thousand  Only");
    // A line that names no challan and no bill stores 1899-12-30 for their dates, which is day
    // zero of the date type.
    EXPECT_EQ(rows("SELECT srno, productcode, chlnno, Quantity, UnitCode, Rate, Amount, sno, billnoi, date(challandt), "
                   "date(billdatei), mattype, trantype, clientcode FROM InvDtl"),
              std::vector<QStringList>({{"1", "100", "4", "5", "1", "200", "1000", "0", "0", "1899-12-30", "1899-12-30",
                                         "Finish", "I", "3"}}));
    // Ledger 10 is the customer and 70 the sales ledger; the two sides are equal, as the save
    // demands.
    EXPECT_EQ(rows("SELECT SRNO, ledgercode, DR, CR FROM account WHERE EntryNo=4 AND chlnno=4 AND type='EI' ORDER BY SRNO"),
              std::vector<QStringList>({{"1", "10", "1000", "0"}, {"2", "70", "0", "1000"}}));
    EXPECT_EQ(value("SELECT count(*) FROM opparty WHERE PRODUCTCODE=100 AND PARTYCODE=10 AND STOCKREM='Y'"), "1");

    // A receipt of 400 settles part of it; the edit keeps entry, number, time and export flag.
    db().execute("INSERT INTO PayRecDtl (EntryNo, invno, InvEntryNo, totalamt) VALUES (1, 4, 4, 400)");
    // Values a fresh save would not produce, since it writes "Y" and the current time. If the edit
    // wrote these columns anew, the change would show.
    db().execute("UPDATE InvHead SET exporttally='N', TIMEALL='2008-06-20 10:15:00' WHERE ENTRYNO=4");
    // Edited twice, because the balance has to be worked out from the receipts and not lowered at
    // each save: 1000 - 400 = 600 after both passes, where repeated subtraction would end at 200.
    for (int pass = 0; pass < 2; ++pass) {
        show(4);
        f.Command1[1]->raiseClick();
        f.txtvehno->setText(QStringLiteral("MH12 AB 1234"));
        save();
    }
    EXPECT_EQ(rows("SELECT ENTRYNO, chlnno, datetime(TIMEALL), exporttally, vehno, BalanceAmount FROM InvHead WHERE ENTRYNO=4"),
              std::vector<QStringList>({{"4", "4", "2008-06-20 10:15:00", "N", "MH12 AB 1234", "600"}}));
    EXPECT_EQ(prompts().filter("Successfully").last(), "Invoice No 4 Updated Successfully");
    // One line and two postings after three saves: an edit replaces the rows of its entry and does
    // not add to them.
    EXPECT_EQ(value("SELECT count(*) FROM InvDtl WHERE ENTRYNO=4"), "1");
    EXPECT_EQ(value("SELECT count(*) FROM account WHERE EntryNo=4"), "2");

    // While the receipt settles it, its type cannot change.
    show(4);
    // The receipt row put in above names this invoice by its entry, and that is what blocks the
    // new type. The stored head must stay "EI".
    f.Command1[1]->raiseClick();
    f.cmbInvType->setText(QStringLiteral("Labour Charge"));
    save();
    EXPECT_EQ(prompts().filter("Receipts").size(), 1);
    EXPECT_EQ(value("SELECT invtype FROM InvHead WHERE ENTRYNO=4"), "EI");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
}

// A settings read that fails (here the settings table out of reach) is shown and taken for no
// switch: the screen opens no entry and works nothing out until they are read, and a save that
// cannot read them inside its write stores nothing. A head whose total is not its lines' total
// is refused.
TEST_F(InvoiceSaveTest, ASettingsReadThatFailsIsShownAndNothingIsWorkedOutOrSaved)
{
    // The pair takes the settings table away and brings it back while the screen stays open.
    const auto hide = [this] { hideSettings(true); };
    const auto restore = [this] { hideSettings(false); };
    // Counts the messages that name the Utility table, the one the settings are read from.
    const auto failed = [this] { return prompts().filter(QStringLiteral("Utility")).size(); };
    setting("invno", QStringLiteral("Y"));

    // As the screen opens: the error shown, ADD opens no entry while the read still fails.
    reopen();
    // Must come between reopen() and inv(): the screen is opened by inv(), and it is that first
    // read which has to fail.
    hide();
    frmInvoice &f = inv();
    EXPECT_EQ(failed(), 1) << qPrintable(prompts().join(" / "));
    // ADD tries the read again, which fails a second time, so the count goes to 2 and the button
    // still says ADD.
    f.Command1[0]->raiseClick();
    EXPECT_EQ(failed(), 2);
    EXPECT_EQ(f.Command1[0]->Caption(), "ADD");
    // Read at the next ADD: the invoice worked out and saved.
    restore();
    // Forgets the two errors, so that a failure printed further down lists only what came after
    // the table returned.
    dialogs->clear();
    fill();
    EXPECT_EQ(f.txtTotal->Text(), "1000.00");
    save();
    EXPECT_EQ(value("SELECT count(*) FROM InvHead"), "1") << qPrintable(prompts().join(" / "));

    // A case breaks something after the entry is filled and mends it after the refusal. An empty
    // text in said means that the message about the settings table is expected.
    const struct {
        const char *name;
        std::function<void()> arrange, mend;
        QString said;
    } cases[] = {
        {"the settings out of reach inside the save", hide, restore, QString()},
        // A kind other than "General" is not worked out again at SAVE: the box stays as it is.
        {"a total not the lines'",
         [&f] {
             f.CMBCT->setText(QStringLiteral("CT3"));
             f.CMBCTClick();
             f.txtTotal->setText(QStringLiteral("0"));
         },
         [&f] { f.txtTotal->setText(QStringLiteral("1000.00")); },
         QStringLiteral("The Total Is Not The Total Of The Lines: Nothing Was Saved")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Filled before the case is arranged, since the entry could not even be opened with the
        // settings out of reach.
        fill();
        c.arrange();
        // Drops what filling and arranging may have said, so that the messages counted below are
        // those of the save.
        dialogs->clear();
        save();
        if (c.said.isEmpty())
            EXPECT_EQ(failed(), 1) << qPrintable(prompts().join(" / "));
        else
            EXPECT_TRUE(prompts().contains(c.said)) << qPrintable(prompts().join(" / "));
        EXPECT_FALSE(prompts().filter(QStringLiteral("Successfully")).size()) << qPrintable(prompts().join(" / "));
        // The one head and one line are those saved in the first part of the test; the refused
        // save adds nothing to them.
        EXPECT_EQ(value("SELECT count(*) FROM InvHead"), "1");
        EXPECT_EQ(value("SELECT count(*) FROM InvDtl"), "1");
        EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
        c.mend();
        dialogs->clear();
        // Saved again without filling anything in: this shows that the entry survived the refusal
        // complete and not just that the caption did.
        save();
        EXPECT_EQ(value("SELECT count(*) FROM InvHead"), "2") << qPrintable(prompts().join(" / "));
        // Takes entry 2 away again, so that the next case also starts from one head and its
        // invoice becomes entry 2.
        db().execute("DELETE FROM account WHERE EntryNo = 2");
        db().execute("DELETE FROM InvDtl WHERE ENTRYNO = 2");
        db().execute("DELETE FROM InvHead WHERE ENTRYNO = 2");
    }
}

// One invoice with every kind of charge, to pin the order in which they build on one another, and
// then what its order line is left with after a save, an edit and a delete.
TEST_F(InvoiceSaveTest, TheWholeCaseIsStoredAsComputedAndTheOrderLineFollows)
{
    settings({{"discreq", "Y"}, {"discper", "Y"}, {"packreq", "Y"}, {"packper", "Y"}, {"freightreq", "Y"}});
    order(20, "PO-7", Acme, "EI", 1, Flange, 10, 10);
    frmInvoice &f = inv();
    start();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
    f.cmbPo->setText(QStringLiteral("PO-7"));
    line(1, "FL-100", "Flange 100 NB", 4, 1000, QStringLiteral("PO-7"), QStringLiteral("1"));
    line(2, "RG-20", "Ring 20 mm", 80, 75);
    f.txttariffhead->setText(QStringLiteral("7307"));
    f.txtdiscper->setText(QStringLiteral("2"));
    f.txtpackper->setText(QStringLiteral("1"));
    f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    f.txtVatPer->setText(QStringLiteral("12.5"));
    f.txtTcsRate->setText(QStringLiteral("1"));
    f.txtfreight->setText(QStringLiteral("500"));
    // The order's date is typed into the cell as day/month/year, and the check below finds it
    // stored as 2008-05-10.
    f.fa->setTextMatrix(1, frmInvoice::ColPoDate, QStringLiteral("10/05/2008"));
    ledger();
    save();
    EXPECT_EQ(rows("SELECT srno, date(podate) FROM InvDtl ORDER BY srno"),
              std::vector<QStringList>({{"1", "2008-05-10"}, {"2", QDate::currentDate().toString("yyyy-MM-dd")}}))
        << "a line without an order is dated today";
    // 4 x 1000 + 80 x 75 = 10000; less 2% is 9800, plus 1% packing is 9898. Duty of 10% is 989.80,
    // its cesses of 2% and 1% are 19.80 and 9.90, together 10917.50. VAT of 12.5% (1364.69) and
    // TCS of 1% (109.18) are both taken on that sum, so TCS does not include VAT. With freight of
    // 500 the net is 12891.37.
    EXPECT_EQ(rows("SELECT Total, disamt, packamt, assamt, cenvat, edamt, hedamt, vatamt, tcsamt, freamt, netamt "
                   "FROM InvHead"),
              std::vector<QStringList>({{"10000", "200", "98", "9898", "989.8", "19.8", "9.9", "1364.69", "109.18", "500",
                                         "12891.37"}}));
    EXPECT_EQ(rows("SELECT SRNO, ledgercode, DR FROM account WHERE SRNO=1"), std::vector<QStringList>({{"1", "10", "12891.37"}}));
    // The discount is a debit of its own: 12891.37 on the customer and 200 of discount make
    // 13091.37, matched by the full 10000 of sales and the other charges on the credit side.
    EXPECT_EQ(value("SELECT round(sum(DR),2) || '/' || round(sum(CR),2) FROM account"), "13091.37/13091.37");
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail WHERE entryno=20"), std::vector<QStringList>({{"6", "N"}}));

    // Another desk's invoice on the same line counts too; a delete gives this one's back.
    head(50, 80, "EI");
    db().execute("UPDATE InvHead SET PONo='PO-7' WHERE ENTRYNO=50");
    // Quotes the same order and order line through pono and sno, which is how an invoice line is
    // tied to its order. No screen ran for it, so the order's balance is still 6 at this point.
    db().execute("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, pono, sno) VALUES "
                 "(50, 80, 1, 100, 3, 'PO-7', '1')");
    show(1);
    f.Command1[1]->raiseClick();
    save();
    // The edit changes nothing of its own but works the balance out anew over both invoices: 10 -
    // 4 - 3 = 3.
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail WHERE entryno=20"), std::vector<QStringList>({{"3", "N"}}));
    show(1);
    dialogs->answer(vbYes);
    f.Command1[2]->raiseClick();
    // value() returns text, so the plus signs join the counts and "000" means that each of the
    // three tables is empty of this invoice.
    EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE ENTRYNO=1") + value("SELECT count(*) FROM InvDtl WHERE ENTRYNO=1") +
                  value("SELECT count(*) FROM account"),
              "000");
    // The 4 of the deleted invoice come back and the other desk's 3 stay off: 10 - 3 = 7.
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail WHERE entryno=20"), std::vector<QStringList>({{"7", "N"}}));
}

// A save either writes everything or nothing, so an error at the last posting must undo the head,
// the line, the earlier postings and the order balance.
TEST_F(InvoiceSaveTest, AFailedPostingLeavesNothingWritten)
{
    setting("invno", QStringLiteral("Y"));
    order(20, "PO-7", Acme, "EI", 1, Flange, 10, 10);
    frmInvoice &f = inv();
    start();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 6, 20)));
    line(1, "FL-100", "Flange 100 NB", 4, 250, QStringLiteral("PO-7"), QStringLiteral("1"));
    f.txttariffhead->setText(QStringLiteral("9988"));
    f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
    // Puts the customer's debit in row 1; the two credits are then written by hand so that there
    // is a third posting to fail at.
    f.SAVEfillaccountgridnew();
    f.faac->setRows(4);
    f.faac->setTextMatrix(2, AccountGrid::MarkerCol, QStringLiteral("TO"));
    f.faac->setTextMatrix(2, AccountGrid::ParticularsCol, QStringLiteral("Sales Account"));
    // 600 here and 400 on the next line equal the debit of 4 x 250 = 1000. An unequal grid would
    // be refused by the checks, and the write would not be reached.
    f.faac->setTextMatrix(2, AccountGrid::CreditCol, QStringLiteral("600"));
    f.faac->setTextMatrix(3, AccountGrid::MarkerCol, QStringLiteral("TO"));
    f.faac->setTextMatrix(3, AccountGrid::ParticularsCol, QStringLiteral("Freight on Sales"));
    f.faac->setTextMatrix(3, AccountGrid::CreditCol, QStringLiteral("400"));
    f.calTotalfacc();
    // In SQLite, ABORT takes back only the failing statement and leaves the transaction open. That
    // the rows written before it disappear too is therefore the work of the save's own rollback.
    db().execute("CREATE TRIGGER third BEFORE INSERT ON account WHEN NEW.SRNO=3 BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    // The fourth count is opparty, the opening-stock row that a successful save leaves for the
    // customer and item.
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM InvDtl") +
                  value("SELECT count(*) FROM account") + value("SELECT count(*) FROM opparty"),
              "0000");
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail"), std::vector<QStringList>({{"10", "N"}}));
    EXPECT_EQ(dialogs->messages().size(), 2u) << "the question and one error";
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "FL-100") << "what was typed stays";

    db().execute("DROP TRIGGER third");
    // With the trigger gone the same entry goes through untouched: three postings, and the order
    // down from 10 to 6.
    save();
    EXPECT_EQ(value("SELECT count(*) FROM account"), "3");
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail"), std::vector<QStringList>({{"6", "N"}}));
}

// The file may not grow past a small size limit (as a full disk refuses it): the save says so,
// the file stays as it was, and the entry stays on the screen to be saved once there is room.
TEST_F(InvoiceSaveTest, ASaveThatFindsNoRoomSaysSoAndKeepsTheEntry)
{
    // The size limit applies to files this process writes, so it says nothing about a server that
    // keeps the data itself.
    if (testsupport::onServerEngine())
        GTEST_SKIP() << "a database file's size limit; a server's disk is the server's";
    setting("invno", QStringLiteral("Y"));
    fill();
    frmInvoice &f = inv();
    const QString file = db().fileName();
    const auto bytes = [&] {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    };
    // Taken after the entry is filled and just before the save, so that any difference found later
    // was made by the save.
    const QByteArray before = bytes();
    // A write past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. This has to
    // come before the limit is lowered, or the test program could be killed in place of getting an
    // error to report.
    data::keepRunningPastFileSizeLimit();   // as the program does at start
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit usual = limit;
    // Only the soft limit is lowered. The hard one stays as it was, which is what allows the
    // process to raise the soft limit again.
    limit.rlim_cur = 1024;   // not even the journal of one page fits
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    // Restored before anything is asserted: the limit holds for the whole process, and a failed
    // ASSERT would leave the test with it still in force.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &usual), 0);

    ASSERT_EQ(dialogs->messages().size(), 2u) << "the question and one message";
    EXPECT_EQ(dialogs->messages()[1].prompt,
              "The disk is full, or the file has reached its size limit: nothing was saved. "
              "Free some space on the disk and save again.");
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM InvDtl") +
                  value("SELECT count(*) FROM account"),
              "000");
    EXPECT_EQ(bytes(), before) << "the file as it was";
    // Goes beyond the comparison of bytes: the engine itself must still find its pages and indexes
    // in order.
    EXPECT_EQ(value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "FL-100") << "what was typed stays";
    EXPECT_EQ(f.txtnetamount->Text(), "1000.00");

    // The second save uses the entry as it stood, now that there is room, and posts the customer's
    // 1000 once.
    save();
    EXPECT_EQ(value("SELECT count(*) FROM InvHead WHERE entrytype='Invoice'"), "1");
    EXPECT_EQ(value("SELECT sum(DR) FROM account"), "1000");
}

// Five thousand crore on one line is more than the books hold: the screen's own message comes
// first (the writers refuse it too), nothing is written and the entry stays.
TEST_F(InvoiceSaveTest, AnAmountBeyondTheBooksIsRefusedAndTheEntryKept)
{
    setting("invno", QStringLiteral("Y"));
    // 1 x 50000000000 is five times the limit of 10000000000 named in the message.
    fill(QStringLiteral("Excise Invoice"), 1, 5e10);
    frmInvoice &f = inv();
    dialogs->clear();   // what the lines said as they were filled
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    // The list holds this message and no save question, although an answer was queued for one: the
    // amount is checked before the user is asked.
    EXPECT_EQ(prompts(), QStringList{"Amount Too Large: Amounts Must Stay Below 10000000000"});
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM InvDtl") +
                  value("SELECT count(*) FROM account"),
              "000");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColRate), "50000000000");
}

// Two ways of losing a number to another desk. One the screen proposed is replaced by the next
// free one, while one the user typed is refused, because changing it unasked would store a number
// nobody chose.
TEST_F(InvoiceSaveTest, ANumberAnotherDeskTookMovesOnOrIsRefused)
{
    setting("invno", QStringLiteral("N"));
    fill();
    frmInvoice &f = inv();
    EXPECT_EQ(f.txtchlnno->Text(), "1");
    // Stored after the screen had already proposed 1, so the clash can be seen only at the save,
    // which then takes 2 and entry 71.
    head(70, 1, "EI");   // the other desk's save, meanwhile
    save();
    EXPECT_EQ(value("SELECT chlnno FROM InvHead WHERE ENTRYNO=71"), "2");

    fill();
    f.txtchlnno->setText(QStringLiteral("9"));
    // Proves that 9 was still free when the checks ran; the head stored on the next line takes it
    // between that check and the click.
    ASSERT_TRUE(f.validate());
    head(72, 9, "EI");
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts().last(), "Duplicate Invoice No! Please Enter Another No");
    // Entries 70 and 72 are the other desk's and 71 is this one's; the refused invoice adds no
    // fourth.
    EXPECT_EQ(value("SELECT count(*) FROM InvHead"), "3");
}

TEST_F(InvoiceSaveTest, DeleteIsRefusedToRole1AndWhileAReceiptSettlesTheInvoice)
{
    setting("invno", QStringLiteral("Y"));
    fill();
    save();
    frmInvoice &f = inv();
    // The role is a global read when the button is clicked, so it can change while the same screen
    // stays open.
    run::CurrentRoleId = 1;
    show(1);
    dialogs->answer(vbYes);
    f.Command1[2]->raiseClick();
    // The last two prompts show the order: the question comes first, and the right to delete is
    // examined only after a yes.
    EXPECT_EQ(prompts().mid(prompts().size() - 2),
              QStringList({"Are You Sure?", "You Don't Have Rights To Delete Record"}));
    run::CurrentRoleId = 2;
    db().execute("INSERT INTO PayRecDtl (EntryNo, invno, InvEntryNo, totalamt) VALUES (1, 1, 1, 100)");
    show(1);
    dialogs->answer(vbYes);
    f.Command1[2]->raiseClick();
    EXPECT_EQ(prompts().last(), "You Have Related Record To This In Another Record. Delete Those First.");
    // Two counts joined as text, so "12" reads as one head and two postings: the invoice is whole
    // after both refusals.
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM account"), "12");
}

// Stepping goes by number, one at a time and across invoice types, but only within the company. A
// missing number stops it with a message and does not skip ahead.
TEST_F(InvoiceSaveTest, PrevAndNextStepByNumberWithinTheCompany)
{
    head(1, 1, "EI");
    head(2, 2, "CN");
    head(3, 3, "EI");
    head(4, 5, "EI");
    head(5, 4, "EI", "2008-06-10", 4);   // another company's 4 fills no gap here
    frmInvoice &f = inv();
    // With an empty box the step starts from the company's highest number, 5. Number 4 belongs to
    // company 4, so it counts as missing, and the box is left at 5.
    f.Command4->raiseClick();
    EXPECT_EQ(prompts(), QStringList({"end the record"})) << "5 less one is a gap";
    EXPECT_EQ(f.txtchlnno->Text(), "5");

    db().execute("DELETE FROM InvHead WHERE ENTRYNO=4");
    // Emptied so that the step again starts from the highest number, which is 3 once the 5 is
    // deleted; 3 less one is the credit note with number 2.
    f.txtchlnno->setText(QString());
    dialogs->clear();
    f.Command4->raiseClick();
    EXPECT_EQ(f.txtchlnno->Text(), "2") << "the highest less one";
    EXPECT_EQ(f.txtentryno->Text(), "2");
    EXPECT_EQ(f.cmbInvType->Text(), "Credit Note");
    f.Command4->raiseClick();
    EXPECT_EQ(f.txtchlnno->Text(), "1");
    f.Command5->raiseClick();
    // From 1 the two clicks lead over 2 to 3, and the third, below, finds no 4 and leaves 3 where
    // it is.
    f.Command5->raiseClick();
    EXPECT_EQ(f.txtchlnno->Text(), "3");
    EXPECT_TRUE(dialogs->messages().empty());
    f.Command5->raiseClick();
    EXPECT_EQ(prompts(), QStringList({"end the record"}));
    EXPECT_EQ(f.txtchlnno->Text(), "3");
}

// Six heads that differ in one point each (year, type, company, date), so that a criterion which
// is not applied lets a particular extra row into the list.
TEST_F(InvoiceSaveTest, TheFindListTakesTheCriteriaAndSortsNumbersAsNumbers)
{
    head(1, 15, "EI", "2008-04-05");
    head(2, 15, "EI", "2007-09-05");   // the same number a year before
    head(3, 15, "CN", "2008-06-05");
    head(4, 9, "EI", "2008-06-05");
    head(5, 10, "EI", "2008-06-12");
    head(6, 11, "EI", "2008-06-12", 4);
    frmInvoice &f = inv();
    // Reads the grid as "entry/number" from row 1 on, row 0 being the heading. Both are needed, as
    // three of the heads share the number 15.
    const auto listed = [&] {
        QStringList numbers;
        for (int r = 1; r < f.MSFlexGrid2->Rows(); ++r)
            numbers << f.MSFlexGrid2->TextMatrix(r, 0) + "/" + f.MSFlexGrid2->TextMatrix(r, 1);
        return numbers;
    };
    f.Command1[3]->raiseClick();
    // June's credit note (entry 3) and the other company's invoice (entry 6) are left out, and the
    // later date comes first.
    EXPECT_EQ(listed(), QStringList({"5/10", "4/9"})) << "this month's";
    for (forms::ComboBox *numbers : {f.Combo2, f.Combo3}) {
        QStringList items;
        for (int i = 0; i < numbers->ListCount(); ++i)
            items << numbers->List(i);
        // The choices are wider than the list: company 4's 11 is among them. The number 15, held
        // by three heads, appears once, and 9 stands before 10 as numbers do.
        EXPECT_EQ(items, QStringList({"9", "10", "11", "15"})) << numbers->Name().toStdString();
    }
    EXPECT_EQ(f.MSFlexGrid2->TextMatrix(1, 3), "Acme Engineering");
    EXPECT_EQ(f.Command1[5]->Caption(), "CANCEL");
    f.Combo2->setText(QStringLiteral("15"));
    f.Command1[6]->raiseClick();
    // Asking for a number lifts the limit to the month, so last year's 15 is found as well; the
    // credit note 15 still is not. The upper box is filled from the lower one, making the range 15
    // to 15.
    EXPECT_EQ(listed(), QStringList({"2/15", "1/15"}));
    EXPECT_EQ(f.Combo3->Text(), "15");
    f.Combo2->setText(QString());
    f.Combo3->setText(QString());
    f.Command1[6]->raiseClick();
    int a = 'a';
    // The selected column is the one sorted, here the numbers.
    f.MSFlexGrid2->Select(1, 1);
    f.MSFlexGrid2->KeyPress(a);
    // Sorted as text, "10" would come before "9".
    EXPECT_EQ(listed(), QStringList({"4/9", "5/10"}));
    // Joined into the SQL text, the quotes would end the name and add a condition that holds for
    // any row. Taken as a plain name it matches no customer, hence the empty list.
    f.cmbcust->setText(QStringLiteral("Nobody' or '1'='1"));
    f.Command1[6]->raiseClick();
    EXPECT_TRUE(listed().isEmpty());

    // Choosing: shown, the frame hidden, EDIT and DELETE on.
    f.cmbcust->setText(QString());
    f.Command1[6]->raiseClick();
    // Finding again brings back the first order, 5/10 and then 4/9, so the second row is number 9.
    // In the order sorted above it would have been 10.
    f.MSFlexGrid2->Select(2, 1);
    f.findListChoose();
    EXPECT_EQ(f.txtchlnno->Text(), "9");
    EXPECT_FALSE(f.Frame3->isVisible());
    EXPECT_TRUE(f.Command1[1]->isEnabled());
    EXPECT_TRUE(f.Command1[2]->isEnabled());
}

// A stored invoice is shown from its own figures and not worked out from today's masters, and a
// field that is empty in the next invoice must not keep the text of the one before.
TEST_F(InvoiceSaveTest, ShowingPutsTheStoredFiguresAndClearsWhatWasShownBefore)
{
    setting("invno", QStringLiteral("Y"));
    // The heading carries 10% duty: 1000 + 100 + 2 + 1 of cess = 1103.
    fill(QStringLiteral("Excise Invoice"), 5, 200, QStringLiteral("7307"));
    inv().txtremark->setText(QStringLiteral("first"));
    inv().txtvehno->setText(QStringLiteral("MH12"));
    save();
    fill();
    save();
    // Changed after both saves: had the show worked the duty out again, the boxes would read 14
    // and 140, not 10 and 100.
    db().execute("UPDATE ChptMast SET cenvat=14 WHERE ChptCode=1");
    // A NULL remark, which is a different case from an empty text, must also clear the "first"
    // left in the box by invoice 1.
    db().execute("UPDATE InvHead SET remark=NULL WHERE ENTRYNO=2");
    frmInvoice &f = inv();
    show(1);
    EXPECT_EQ(f.txtcenvatper->Text(), "10");
    EXPECT_EQ(f.txtcenvat->Text(), "100");
    EXPECT_EQ(f.txtnetamount->Text(), "1103");
    EXPECT_EQ(f.txtremark->Text(), "first");
    EXPECT_EQ(f.faac->TextMatrix(1, AccountGrid::ParticularsCol), "Acme Engineering");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "FL-100");
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColQty), "5");
    show(2);
    EXPECT_EQ(f.txtremark->Text(), "");
    EXPECT_EQ(f.txtvehno->Text(), "");
    EXPECT_EQ(f.txttariffhead->Text(), "9988");
    EXPECT_EQ(f.txtcenvat->Text(), "0");
    EXPECT_EQ(f.fa->Rows(), 2);
    // An entry that does not exist is reported by the return value.
    EXPECT_FALSE(f.showrecord(99));
}

// The names a stored head's codes stand for come with the head: each box shows the name of its
// own code, a code naming nothing shows nothing, and the consignee's name and address are its own.
TEST_F(InvoiceSaveTest, AShownHeadNamesEachOfItsCodesAndItsConsignee)
{
    setting("invno", QStringLiteral("Y"));
    fill(QStringLiteral("Excise Invoice"), 5, 200, QStringLiteral("7307"));
    save();
    fill();
    save();
    db().execute("INSERT INTO AccountHead (acno, ACName) VALUES (7, 'Sales Local')");
    db().execute("INSERT INTO ConsignorMst (entno, partycode, consignname, consignAddr) VALUES "
                 "(4, 10, 'Acme Works', 'Plot 4, Bhosari'), (5, 11, 'Bharat Yard', 'Satara Road')");
    // Consignee 5 is listed under party 11 while this invoice's customer is party 10, so the right
    // name appears only if the consignee is looked up by its own number and not through the
    // customer.
    db().execute("UPDATE InvHead SET ledgercode=11, acno=7, consinee=5 WHERE ENTRYNO=1");
    // Tax 99 and account 8 exist in no master and the ledger is NULL: the three boxes must come up
    // empty.
    db().execute("UPDATE InvHead SET partycode=11, TAXCODE=99, ledgercode=NULL, acno=8, consinee=4 WHERE ENTRYNO=2");
    frmInvoice &f = inv();
    const struct {
        int entry;
        const char *customer, *tax, *ledger, *account, *tariff, *consignee, *address;
    } cases[] = {
        {1, "Acme Engineering", "VAT 12.5%", "Bharat Forge", "Sales Local", "7307", "Bharat Yard", "Satara Road"},
        {2, "Bharat Forge", "", "", "", "9988", "Acme Works", "Plot 4, Bhosari"},
    };
    // The order matters: the invoice with all names is shown first, so a name not cleared for the
    // second one would be caught.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        show(c.entry);
        EXPECT_EQ(f.cmbcustname->Text(), c.customer);
        EXPECT_EQ(f.cmbTax->Text(), c.tax);
        EXPECT_EQ(f.cmbTax1->Text(), c.ledger);
        EXPECT_EQ(f.cmbvtype->Text(), c.account);
        EXPECT_EQ(f.txttariffhead->Text(), c.tariff);
        EXPECT_EQ(f.txtconsineename->Text(), c.consignee);
        EXPECT_EQ(f.txtconsingneeaddr->Text(), c.address);
    }
}

// Showing another invoice writes each box once with its stored figure: emptying the box first
// would lay it out twice (and tell its Change twice).
TEST_F(InvoiceSaveTest, AShowWritesEachOfItsBoxesOnceWithTheStoredFigures)
{
    setting("invno", QStringLiteral("Y"));
    fill(QStringLiteral("Excise Invoice"), 5, 200, QStringLiteral("7307"));
    save();
    fill(QStringLiteral("Excise Invoice"), 3, 100);
    save();
    frmInvoice &f = inv();
    show(1);
    EXPECT_EQ(f.txtnetamount->Text(), "1103");
    EXPECT_EQ(f.txtdebittotal->Text(), "1103.00");
    // Both maps are captured by reference in the handlers below, so those handlers must not
    // outlive this function.
    std::map<forms::TextBox *, int> changes;
    std::map<forms::TextBox *, std::function<void()>> own;
    for (forms::TextBox *box : {f.txtnetamount, f.txtassamt, f.txtdebittotal, f.txtdr}) {
        own[box] = box->Change;
        // The box's own handler is kept and called after counting, so that whatever the screen
        // hangs on the change still happens.
        box->Change = [&changes, &own, box] {
            ++changes[box];
            if (own[box])
                own[box]();
        };
    }
    show(2);
    // Puts the screen's handlers back before the maps go out of scope.
    for (auto &[box, handler] : own)
        box->Change = handler;
    EXPECT_EQ(f.txtnetamount->Text(), "300");
    EXPECT_EQ(f.txtassamt->Text(), "300");
    EXPECT_EQ(f.txtdebittotal->Text(), "300.00");
    EXPECT_EQ(f.txtdr->Text(), "300.00");
    for (const auto &[box, n] : changes)
        EXPECT_EQ(n, 1) << box->Name().toStdString();
    // A box that was not written at all has no place in the map and would slip through the loop
    // above; the size shows that all four were counted.
    EXPECT_EQ(changes.size(), 4u);
}

// The type decides the template and the wording of the labels, and the setting B decides the
// copies: "N" and Null give one, while "Y" and an empty text give four.
TEST_F(InvoiceSaveTest, ThePrintTakesItsTemplateLabelsAndCopiesByTypeAndSetting)
{
    setting("invno", QStringLiteral("Y"));
    fill();
    save();
    fill(QStringLiteral("Labour Charge"));
    save();
    // Both saves asked about a preview and were answered no, so what is captured later comes from
    // the print button alone.
    EXPECT_TRUE(printed.empty()) << "No at Take Preview? prints nothing";
    frmInvoice &f = inv();
    struct Case {
        int entry;
        const char *b;   // nullptr: Null
        std::vector<const char *> labels;
        const char *file;
    } cases[] = {
        {1, "N", {"name=' Orignal For Buyer ' "}, "rptInvoicelaser1.rpt"},
        {1, nullptr, {"name=' Orignal For Buyer ' "}, "rptInvoicelaser1.rpt"},
        {1, "Y",
         {"name=' Orignal For Buyer ' ", "name=' Duplicate For Transporter ' ", "name=' Triplicate For Assessee ' ",
          "name=' Extra Copy ' "},
         "rptInvoicelaser1.rpt"},
        {2, "",
         {"name=' Orignal for buyer ' ", "name=' Duplicate for transport ' ", "name=' Triplicate for Assessee ' ",
          "name=' Extra Copy ' "},
         "rptInvoicelaserli.rpt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entry);
        // A Null is bound as such, because it has to give one copy where the empty text gives
        // four.
        db().execute("UPDATE Utility SET B=?", {c.b ? rt::Variant(QString::fromLatin1(c.b)) : rt::Variant::null()});
        printed.clear();
        show(c.entry);
        dialogs->answer(vbYes);
        f.Command1[4]->raiseClick();
        // Asserted, not just expected, since the loop below reads labels by the index of the
        // printed copy.
        ASSERT_EQ(printed.size(), c.labels.size());
        for (std::size_t i = 0; i < printed.size(); ++i) {
            EXPECT_EQ(printed[i].label, QString::fromLatin1(c.labels[i]));
            EXPECT_EQ(printed[i].file, QString::fromLatin1(c.file));
        }
    }
    // These are the copies of the last case, entry 2. The formula pins number, entry, kind and
    // type together, so an invoice of another type with the same number would not be printed
    // along.
    EXPECT_EQ(printed.at(0).selection, "{invhead.chlnno}=2 and {invhead.entryno}=2 and {invhead.entrytype}='Invoice' "
                                       "and {InvHead.invtype}='LI' ");
    ASSERT_TRUE(report.lastDocument());
    // Joined with a bar so that a text with bars around it, such as "|Labour Charge|", must match
    // a whole text and not a part of one. The document is that of the last copy, hence its label.
    const QString texts = report.lastDocument()->allTexts().join(QLatin1Char('|'));
    for (const char *shown : {"Tavrin Forgings", "Acme Engineering", "FL-100", "Flange 100 NB", "1000.00",
                              "| Extra Copy |", "Rupees One Thousand  Only", "|Labour Charge|"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(shown))) << shown;

    // 0012 in the number box selects 12.
    printed.clear();
    // One copy is enough here, and "N" gives exactly that.
    db().execute("UPDATE Utility SET B='N'");
    f.txtchlnno->setText(QStringLiteral("0012"));
    dialogs->answer(vbYes);
    f.Command1[4]->raiseClick();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_TRUE(printed[0].selection.startsWith("{invhead.chlnno}=12 and")) << printed[0].selection.toStdString();
}

TEST_F(InvoiceSaveTest, TheToolbarFollowsItsStates)
{
    head(1, 1, "EI");
    db().execute("UPDATE InvHead SET chlndt='2008-06-10'");
    frmInvoice &f = inv();
    // Writes the state as the indexes of the enabled buttons and the captions of the first and
    // last: 0 is ADD or SAVE, 1 EDIT, 2 DELETE, 3 the find list, 4 the print and 5 EXIT or CANCEL.
    const auto enabled = [this] {
        frmInvoice &s = inv();
        QString on;
        for (int i = 0; i <= 5; ++i)
            if (s.Command1[i]->isEnabled())
                on += QString::number(i);
        return on + " " + s.Command1[0]->Caption() + "/" + s.Command1[5]->Caption();
    };
    EXPECT_EQ(enabled(), "0345 ADD/EXIT");
    f.Command1[3]->raiseClick();
    EXPECT_EQ(enabled(), "345 ADD/CANCEL");
    EXPECT_TRUE(f.Frame3->isVisible());
    f.MSFlexGrid2->Select(1, 1);
    f.findListChoose();
    // EDIT and DELETE come on only when an invoice is chosen; the open list by itself left them
    // off.
    EXPECT_EQ(enabled(), "12345 ADD/CANCEL");
    f.Command1[1]->raiseClick();
    EXPECT_EQ(enabled(), "05 SAVE/CANCEL");
    EXPECT_TRUE(f.EditMode);
    // CANCEL returns to the first state and empties the number, without writing the edit.
    f.Command1[5]->raiseClick();
    EXPECT_EQ(enabled(), "0345 ADD/EXIT");
    EXPECT_EQ(f.txtchlnno->Text(), "");
    f.Command1[0]->raiseClick();
    EXPECT_EQ(enabled(), "05 SAVE/CANCEL");
    EXPECT_TRUE(f.AddMode);
    // The proposal is one above the stored invoice 1.
    EXPECT_EQ(f.txtchlnno->Text(), "2");

    // A drill-down opens the invoice for change.
    reopen();
    // Set before the screen is opened, as it is read while opening, and cleared right after so
    // that the next screen opens as usual.
    run::DrillDownNumber = 1;
    frmInvoice &g = inv();
    run::DrillDownNumber = 0;
    // Unlike an edit begun with the button, which gives "05", a drill-down leaves DELETE on.
    EXPECT_EQ(enabled(), "025 SAVE/CANCEL");
    EXPECT_TRUE(g.EditMode);
    EXPECT_EQ(g.txtchlnno->Text(), "1");
    EXPECT_EQ(g.cmbcustname->Text(), "Acme Engineering");
}

// SAVE on a new invoice reads the heading's rates once more before the checks run, so a ledger
// grid built at the old rate no longer agrees and the save is refused.
TEST_F(InvoiceSaveTest, ANewGeneralInvoiceTakesTheTariffsRatesBeforeTheChecks)
{
    setting("invno", QStringLiteral("Y"));
    fill(QStringLiteral("Excise Invoice"), 5, 200, QStringLiteral("7307"));
    EXPECT_EQ(inv().txtnetamount->Text(), "1103.00");
    // From 10 to 14% after the grid was built: 1000 + 140 + 2.80 + 1.40 = 1144.20, while the grid
    // still holds 1103.00.
    db().execute("UPDATE ChptMast SET cenvat=14 WHERE ChptCode=1");
    save();
    // The grid still shows the old duty (1103.00 a side); what would be saved has the new one.
    EXPECT_EQ(prompts(), QStringList({"Credit - debit dose not match\n\nIn the grid: debit 1103.00, credit 1103.00\n"
                                      "As it would be saved: debit 2247.20, credit 1247.20\n"
                                      "The customer is debited 2247.20; the net amount is 1144.20."}))
        << "the grid still posts the old duty";
    EXPECT_EQ(inv().txtcenvat->Text(), "0140.00");
    EXPECT_EQ(value("SELECT count(*) FROM InvHead"), "0");
}

// Lines saved without quantity (the rate-difference switch unticked) are said on the screen
// before SAVE; with it ticked, as a new company file starts, nothing is said.
TEST_F(InvoiceSaveTest, LinesSavedWithoutQuantitySaySoOnTheScreen)
{
    for (const char *value : {"N", "Y"}) {
        SCOPED_TRACE(value);
        // Before reopen(), so that the newly opened screen is the one that reads it.
        setting("chkchallannoitemwise", QString::fromLatin1(value));
        reopen();
        frmInvoice &f = inv();
        EXPECT_EQ(f.lblNoQuantity->Visible(), value[0] == 'N');
        // The text is there in both cases; the setting decides only whether the label is visible.
        EXPECT_TRUE(f.lblNoQuantity->Caption().startsWith(
            QStringLiteral("\"Rate diff.Supplementory Invoice\" is not ticked (UTILITY, SALES-PURCHASE SETTING): "
                           "the lines are saved without quantity")));
    }
}

// The hour is spoken on the 24-hour clock, and a zero hour or minute gives no word but leaves its
// blank.
TEST_F(InvoiceSaveTest, TheIssueTimeGoesIntoWords)
{
    frmInvoice &f = inv();
    const struct {
        int hour, minute;
        const char *words;
    } cases[] = {{12, 0, "Twelve Hour  Minute "}, {0, 30, " Hour Thirty Minute "}, {14, 5, "Fourteen Hour Five Minute "}};
    for (const auto &c : cases) {
        // The time is the fraction of a day added to the date's serial number: 14:05 is 845
        // minutes, so 845 / 1440.
        f.dtpissuetime->setValue(rt::Variant(rt::Date(rt::Date::fromYmd(2008, 6, 20).serial() +
                                                      (c.hour * 60 + c.minute) / 1440.0)));
        EXPECT_EQ(f.TXTtimeinword->Text(), c.words);
    }
}

TEST_F(InvoiceSaveTest, AnEditOfAnInvoiceDeletedMeanwhileWritesNothing)
{
    setting("invno", QStringLiteral("Y"));
    fill();
    save();
    frmInvoice &f = inv();
    show(1);
    f.Command1[1]->raiseClick();
    // Done behind the open edit, as another desk would. The save must then notice that its entry
    // is gone and must not write it again as a new one.
    db().execute("DELETE FROM InvHead");
    db().execute("DELETE FROM InvDtl");
    db().execute("DELETE FROM account");
    dialogs->answer(vbYes);
    f.Command1[0]->raiseClick();
    EXPECT_EQ(prompts().last(), "This Invoice Was Deleted Meanwhile: Nothing Was Saved");
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM InvDtl") +
                  value("SELECT count(*) FROM account"),
              "000");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE");
}

// On a server another desk may delete the invoice's item after the save looked it up: that
// delete's check cannot see the lines not yet committed, so the save, holding its masters at its
// end, finds the item gone and stores nothing, keeping the entry.
TEST_F(InvoiceSaveTest, AnItemDeletedOnAnotherDeskDuringTheSaveLeavesNothingStored)
{
    if (!testsupport::onServerEngine())
        GTEST_SKIP() << "a database file has one writer";
    setting("invno", QStringLiteral("Y"));
    // Marked used already, so the save writes nothing to the item's row (a row the save writes
    // holds its delete back until the save ends, as the hold does).
    db().execute("UPDATE ProductMaster SET STOCKREM='Y' WHERE ProductCode=100");
    fill();
    frmInvoice &f = inv();
    // A second connection plays the other desk; its locks and transactions are separate from those
    // of the save.
    data::Connection other;
    other.open(db().fileName());
    // The delete runs inside the save, on the same thread. If it had to wait for a lock of that
    // save, neither could go on, and the timeout ends such a wait.
    other.setBusyTimeout(2000);
    bool deleted = false;
    // The hook sees the statements as they are run and picks the moment when the save is about to
    // hold its masters, recognised by FOR KEY SHARE inside a transaction. By then the item has
    // been looked up.
    data::setStatementFaultHook([&](const QString &sql, bool inTransaction) {
        if (deleted || !inTransaction || !sql.contains(QLatin1String("FOR KEY SHARE")))
            return;
        // Set before the delete starts, so that the delete's own statements pass straight through
        // if they reach this hook too.
        deleted = true;
        // Deletes in the proper way: hold the item, ask whether anything refers to it, delete,
        // commit. The question is answered no, because the save's lines are not yet committed.
        data::Transaction remove(other);
        references::HoldForDelete(references::Kind::Item, 100, other);
        ASSERT_FALSE(references::IsReferenced(references::Kind::Item, 100, other));
        other.execute(QStringLiteral("DELETE FROM ProductMaster WHERE ProductCode=100"));
        remove.commit();
    });
    save();
    // Removed before the test ends, since it refers to local variables.
    data::setStatementFaultHook({});
    // Without this the test could pass on some other refusal, with the delete not having happened
    // at all.
    EXPECT_TRUE(deleted);
    EXPECT_TRUE(prompts().contains(QStringLiteral("A Master This Entry Names Was Deleted Meanwhile: Nothing Was Saved")))
        << prompts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM InvDtl") +
                  value("SELECT count(*) FROM account") + value("SELECT count(*) FROM ProductMaster WHERE ProductCode=100"),
              "0000");
    EXPECT_EQ(f.Command1[0]->Caption(), "SAVE") << "the entry stays";
    EXPECT_EQ(f.fa->TextMatrix(1, frmInvoice::ColPartNo), "FL-100");
}

// The ledger can be built again from the stored invoices alone: the source gives one document with
// two lines, and after the rebuild the account rows are the same as those the save wrote.
TEST_F(InvoiceSaveTest, TheLedgerRebuildPostsTheInvoicesAgainAsStored)
{
    setting("invno", QStringLiteral("Y"));
    fill();
    save();
    // Makes the invoices known to the rebuild; a family that is not registered gives it no
    // documents.
    sales::registerInvoicePostings();
    EXPECT_TRUE(accounts::postingFamilies().contains("invoices"));
    const std::vector<accounts::StoredPosting> stored = sales::storedInvoicePostings(db());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].document.key.type, "EI");
    EXPECT_EQ(stored[0].lines.size(), 2u);
    accounts::rebuildLedgerLines(db());
    EXPECT_EQ(rows("SELECT SRNO, ledgercode, DR, CR, amount FROM account ORDER BY SRNO"),
              std::vector<QStringList>({{"1", "10", "1000", "0", "1000"}, {"2", "70", "0", "1000", "1000"}}));
    // The registration is not tied to the fixture, so it is taken back here for the tests that
    // follow.
    accounts::unregisterPostingSource("invoices");
}

// ---- Order balances, the cumulative value and the delete's marks -------------------------------

class InvoiceOrderTest : public InvoiceSaveTest {
protected:
    // A new excise invoice of this date with one flange line quoting line 1 of PO-7.
    void onOrder(const rt::Date &date, double quantity)
    {
        // The whole path of an invoice against the order, from ADD to the save; the rate of 200
        // and the heading without duty keep the amounts simple.
        frmInvoice &f = inv();
        start();
        f.DTPicker1->setValue(rt::Variant(date));
        f.cmbPo->setText(QStringLiteral("PO-7"));
        line(1, "FL-100", "Flange 100 NB", quantity, 200, QStringLiteral("PO-7"), QStringLiteral("1"));
        f.fa->setTextMatrix(1, frmInvoice::ColPoDate, QStringLiteral("10/05/2008"));
        f.txttariffhead->setText(QStringLiteral("9988"));
        f.cmbTax->setText(QStringLiteral("VAT 12.5%"));
        ledger();
        save();
        // The prompts add up over the calls of one test, so the count of successes must grow by
        // one each time. Clearing the dialogs between two calls would break this.
        ASSERT_EQ(prompts().filter("Successfully").size(), ++saved);
    }
    // How many invoices onOrder() has saved in this test.
    int saved = 0;
};

// Goods often leave before the customer's paper order: an invoice of 05/05/2008 serves the line
// of the order of 10/05/2008.
TEST_F(InvoiceOrderTest, AnInvoiceOlderThanItsOrderServesTheOrderLine)
{
    order(20, "PO-7", Acme, "EI", 1, Flange, 10, 10);
    // The order is of 10: this 4 leaves 6 open, and the 6 of the second invoice leave 0 and set
    // rem to "Y".
    onOrder(rt::Date::fromYmd(2008, 5, 5), 4);
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail WHERE entryno=20"), std::vector<QStringList>({{"6", "N"}}));
    onOrder(rt::Date::fromYmd(2008, 5, 8), 6);
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail WHERE entryno=20"), std::vector<QStringList>({{"0", "Y"}}))
        << "served: the line is offered no more";
}

// A number the customer used again last year: each invoice serves the order in force at its
// date, and is held at entry to that order's open quantity.
TEST_F(InvoiceOrderTest, AReusedNumberServesTheOrderInForceAtTheInvoiceDate)
{
    db().execute("INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, oano) VALUES "
                 "(19, 'EI', 10, 'PO-7', '2007-05-10', 50)");
    db().execute("INSERT INTO PODetail (entryno, PONO, PONO1, SRNO, custcode, productcode, Unitcode, Rate, quantity, "
                 "BalQty, rem) VALUES (19, 'PO-7', 'PO-7', 1, 10, 100, 1, 210, 5, 5, 'N')");
    order(20, "PO-7", Acme, "EI", 1, Flange, 10, 10);
    // After 10/05/2008, so it takes 4 from this year's order: 10 - 4 = 6. The next one is dated
    // before it, when last year's order was still in force, and takes 3 of that order's 5.
    onOrder(rt::Date::fromYmd(2008, 5, 12), 4);
    onOrder(rt::Date::fromYmd(2008, 5, 5), 3);
    EXPECT_EQ(rows("SELECT entryno, BalQty, rem FROM PODetail ORDER BY entryno"),
              std::vector<QStringList>({{"19", "2", "N"}, {"20", "6", "N"}}));

    // Entered on 05/05/2008, 3 more go over last year's order's 2 left.
    frmInvoice &f = inv();
    start();
    f.DTPicker1->setValue(rt::Variant(rt::Date::fromYmd(2008, 5, 5)));
    f.cmbPo->setText(QStringLiteral("PO-7"));
    // Entered with quantity 0 so that the line names its order without yet asking anything of it.
    line(1, "FL-100", "Flange 100 NB", 0, 200, QStringLiteral("PO-7"), QStringLiteral("1"));
    dialogs->clear();
    dialogs->answer(vbOK);
    // The quantity is typed through setCell() and not written by line(), because the check against
    // the open quantity belongs to the entry of the cell. The 2 in the message is last year's 5 -
    // 3, not this year's 6.
    setCell(1, frmInvoice::ColQty, QStringLiteral("3"));
    EXPECT_EQ(prompts(), QStringList{"PO PO PO  Po QTY Not Available For Item [FL-100 / Flange 100 NB  "
                                     "PO QTY  Available =       2  ]   &   ....!!!!"});
}

// Rate-difference invoices: without the setting "Y" the lines carry no quantity, so an invoice of
// 7 leaves the order of 10 open at 10; with it the next invoice of 7 leaves 3.
TEST_F(InvoiceOrderTest, TheChallanWiseSettingDecidesWhetherLinesCarryTheirQuantity)
{
    order(20, "PO-7", Acme, "EI", 1, Flange, 10, 10);
    setting("chkchallannoitemwise", QStringLiteral("N"));
    onOrder(rt::Date::fromYmd(2008, 6, 20), 7);
    EXPECT_EQ(rows("SELECT ENTRYNO, Quantity, Rate FROM InvDtl"), std::vector<QStringList>({{"1", "<null>", "200"}}));
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail WHERE entryno=20"), std::vector<QStringList>({{"10", "N"}}));

    // Takes effect on the next invoice without opening the screen again. The one already saved
    // keeps its NULL quantity and still takes nothing from the order, so 10 - 7 = 3.
    setting("chkchallannoitemwise", QStringLiteral("Y"));
    onOrder(rt::Date::fromYmd(2008, 6, 21), 7);
    EXPECT_EQ(rows("SELECT ENTRYNO, Quantity FROM InvDtl ORDER BY ENTRYNO"),
              std::vector<QStringList>({{"1", "<null>"}, {"2", "7"}}));
    EXPECT_EQ(rows("SELECT BalQty, rem FROM PODetail WHERE entryno=20"), std::vector<QStringList>({{"3", "N"}}));
}

// The excise invoices numbered below this one in the year, of every company of the file: 500 of
// this company and 300 of another give 800; a credit note and last year's invoice do not count.
TEST_F(InvoiceOrderTest, TheCumulativeAssessableValueCountsEveryCompany)
{
    setting("invno", QStringLiteral("Y"));
    head(1, 1, "EI", "2008-04-10", 3, 500);
    head(2, 2, "EI", "2008-04-12", 4, 300);
    head(3, 3, "CN", "2008-04-14", 3, 1000);
    // Its number 1 is below the new invoice's 4 and its type is right; only the date in the year
    // before keeps these 2000 out.
    head(4, 1, "EI", "2008-03-20", 3, 2000);
    fill();
    save();
    // The new invoice's own 1000 is not in the figure either: 500 + 300 = 800.
    EXPECT_EQ(rows("SELECT chlnno, txtGrandTotal, psubtotal FROM InvHead WHERE ENTRYNO=5"),
              std::vector<QStringList>({{"4", "800", "Eight Hundred  Only"}}));
}

// The delete marks the parties of the ledger lines and the items of the lines as used, and the
// customer keeps its opening-stock row of each item at the start of the year.
TEST_F(InvoiceOrderTest, TheDeleteKeepsTheStockMarksAndTheCustomersOpeningStockRow)
{
    setting("invno", QStringLiteral("Y"));
    fill();
    save();
    // The save has already set these marks and written the opening-stock row. They are wiped here
    // so that whatever is found afterwards was put there by the delete.
    db().execute("UPDATE PartyMaster SET STOCKREM='N'");
    db().execute("UPDATE ProductMaster SET STOCKREM='N'");
    db().execute("DELETE FROM opparty");
    show(1);
    dialogs->answer(vbYes);
    inv().Command1[2]->raiseClick();
    EXPECT_EQ(value("SELECT count(*) FROM InvHead") + value("SELECT count(*) FROM InvDtl"), "00");
    // The two parties are those of the ledger lines, the customer 10 and the sales ledger 70.
    EXPECT_EQ(value("SELECT group_concat(partycode) FROM PartyMaster WHERE STOCKREM='Y'"), "10,70");
    EXPECT_EQ(value("SELECT group_concat(productcode) FROM ProductMaster WHERE STOCKREM='Y'"), "100");
    // The row is dated at the first day of the year with quantity 0: it records that customer and
    // item belong together, not a stock.
    EXPECT_EQ(rows("SELECT Productcode, PARTYCODE, date(ENTRYdt), OPQTY, STOCKREM FROM opparty"),
              std::vector<QStringList>({{"100", "10", "2008-04-01", "0", "Y"}}));
}

} // namespace
