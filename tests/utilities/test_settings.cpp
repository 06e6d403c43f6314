// The settings screen: every entry and box carries its caption on its page, the pages map to the
// columns in their order both ways, role 1 changes nothing but its save keeps what was loaded,
// Search survives every save (kept, where a bare save would write No), and a save never leaves a
// reader without a row (not while it runs, not when it fails).

#include "app/utilities/frmutility.h"
#include "tests/utilities/utilityfixture.h"
#include "tests/support/serverdb.h"

#include "platform/data/connection.h"
#include "platform/runtime/functions.h"

#include <QCheckBox>
#include <iterator>
#include <thread>
#include <sqlite3.h>

namespace {

// The position is the key here: entry i names column i of Utility and belongs to line i of the
// list on the first page. Index 7, for example, is educesswords and "Edu.Cess Payable (in words)".
// An insertion in the middle shifts the pairs behind it, so both lists must change together.
const QStringList PositionalColumns{
    "assamt",  "packamt",      "cenvat",   "edcess",      "subtotal", "vat",     "netamt",
    "educesswords", "invno",   "autoinvdate", "invnopreview", "partpreview", "timereq", "sepli",
    "sepwi",   "hedcess",      "prodamt",  "coneedtl",    "discreq",  "discper", "discrnd",
    "packreq", "packper",      "freightreq", "SingleProToMultiCust"};
// The captions are compared character for character with those on the form, so their spelling here
// has to follow the form exactly.
const QStringList ExciseEntries{"Assesable Value Roundup",
                                "Packing & Forwarding Roundup",
                                "Cenvat Roundup",
                                "Ed.Cess Roundup",
                                "Total Roundup",
                                "VAT Roundup",
                                "Grand Total Roundup",
                                "Edu.Cess Payable (in words)",
                                "Auto All Entry No Generation",
                                "Auto Invoice Date Generation",
                                "Computerised Invoice No. Preview",
                                "Preview Partno/Description",
                                "Time [AM/PM] Required",
                                "Seperate Invoice No For Labour Charges",
                                "Seperate Invoice No For With Material",
                                "S & He Roundup",
                                "Product Amount Roundup (Quantity * Rate)",
                                "Consignee Details",
                                "Discount Required",
                                "Discount Percentage",
                                "Discount Rounup",
                                "Packing Required",
                                "Packing Percentage",
                                "Freight Required",
                                "Single Product to Multiple Customer"};
// Column i belongs to entry i of PurchEntries. The values are stored as 1 and 0, unlike the Y and
// N of the positional Utility columns.
const QStringList PurchColumns{"PackingRnd", "DiscountRnd", "AssAmtRnd", "CenvatRnd", "EdCessRnd",
                               "HEdCessRnd", "subTotal",    "Vat",       "freightrnd", "NetAmount"};
const QStringList PurchEntries{"Packing & Forwarding Roundup", "Discount Rounup", "Assesable Value Roundup",
                               "Cenvat Roundup",               "Ed.Cess Roundup", "S & He Roundup",
                               "Sub Total Roundup",            "VAT Roundup",     "Freight Required",
                               "Grand Total Roundup"};

// The values are zero-based tab indexes, used both for SSTab1->page() and as an index into the
// page counters. Pages 0 and 1 hold the two lists and have no entry in the box tables.
enum Page { Other = 2, SalesPurchase = 3, Convert = 4 };

struct Box {
    const char *column;
    const char *control;
    const char *caption;
    Page page;
};

// The switch-text columns after the positional ones, in the order of the table.
const Box SwitchBoxes[] = {
    {"Multiitems", "chkmultiitems", "Duplicate Items in Same Grid", Other},
    {"ginnotsame", "checkGirn", "Item-party reletion", SalesPurchase},
    {"PurchaseEntryNot", "PurchaseEntryNot", "Voucher Type active", Other},
    {"nochlninv", "chkNotTrackChallannoinInward", "Not Track Challan no in Inward", Other},
    {"stopscreen", "chkstopscreen", "Desciption all Module in grid", Other},
    {"chkOrlavi", "chkOrlavi", "Invoice-PURCHASE vat in grid ", SalesPurchase},
    {"ckhTirvelErp", "ckhTirvelErp", "LI Invoice monthly open DC", Other},
    {"chkallitem", "chkallitem", "All product", Other},
    {"chkallparty", "chkallparty", "All Parties", Other},
    {"chkdbselection", "chkdbselection", "issuslip add to stock", Other},
    {"chktarriffno", "chktarriffno", "eXTRA", Other},
    {"chkpackandcontain", "chkpackandcontain", "No.disk pack ", SalesPurchase},
    {"clientcode", "clientcode", "extral", Other},
    {"chkchallannoitemwise", "chkchallannoitemwise", "Rate diff.Supplementory Invoice", SalesPurchase},
    {"chkduplicateposave", "chkduplicateposave", "Duplicate PO Save", SalesPurchase},
    {"chkquotentry", "chkquotentry", "Quotation Entry", Other},
    {"chkwithoutpolabourcharge", "chkwithoutpolabourcharge", "LI po  or MR track", SalesPurchase},
    {"chkliwithoutmr", "chkliwithoutmr", "Discount in sales.active", SalesPurchase},
    {"chkmrwithoutpo", "chkmrwithoutpo", "Without PO MR", SalesPurchase},
    {"chkpoingrid", "chkpoingrid", "Invoice po in grid", SalesPurchase},
    {"CHKTALLY", "CHKTALLY", "PO TRAC 57F4 ENTRY", Other},
    {"A", "A", "PO ACTIVE OR NOT GET SUPP GRIN ", Other},
    {"B", "B", "MULTY PRINT IN INVOICE ", SalesPurchase},
    {"C", "C", "Duplicate Challan No. Enter", SalesPurchase},
    {"D", "D", "INVENTRY EFFECT PURCHASE OR GIN ", Other},
    {"E", "E", "All Forms Large or Small", Other},
    {"F", "F", "VENDER STOCK MONTHLY or YEARLY", Other},
    {"G", "G", "CLOSE ENTRY COL. ", Other},
    {"H", "H", "Invoice Connect Bom", SalesPurchase},
    {"I", "I1", "extra", Other},
    {"J", "J", "DC ref.L.inward stock ", Other},
    {"K", "K", "LI Not effected stock", Other},
    {"L", "L", "Bill Passing Gin multiple", SalesPurchase},
    {"M", "M", "Purchase GRN or Not track", SalesPurchase},
    {"N", "N1", "windows 7 settings", Other},
    {"O", "O", "All Ledger Open sales/Purchase", SalesPurchase},
    {"chkwithoutpo", "chkwithoutpo", "Without PO GIRN", SalesPurchase},
    {"ckhwithoutpoinvoice", "ckhwithoutpoinvoice", "Without PO Invoice", SalesPurchase},
};

// The Yes/No columns and their boxes.
const Box YesNoBoxes[] = {
    {"requno", "chkrequno", "stock effect for all items at Entry time", Other},
    {"POgradeReq", "chkPograde", "Grade Field Required", Other},
    {"QuotRate", "chkQRate", "Quotation Rate", Convert},
    {"QuotAmt", "chkQAmt", "Quotation Amount", Convert},
    {"CostHeadAmt", "ChkCAmt", "Cost head Amount", Convert},
    {"FinalCost", "ChkFCost", "Final Cost", Convert},
};

// Indexed by tab number, so the third caption belongs to Page value 2.
const char *const PageCaptions[] = {"Invoice Setting", "Purchase Setting", "OTHER SETTING",
                                    "SALES-PURCHASE SETTING", "convert ITEM-PARTY"};

// Finds a box by its control name, so the tests can walk the tables instead of naming members. The
// cast gives null if the control is not a check box. Only the caption test looks for null; the
// others use the result directly.
forms::CheckBox *box(const frmUtility &f, const Box &b)
{
    return qobject_cast<forms::CheckBox *>(f.control(QString::fromLatin1(b.control)));
}

class SettingsTest : public UtilityTest {
protected:
    // A stored Utility row: positional column i "Y" when i % 3 == 0, switch box k "Y" when k is
    // odd, the Yes/No columns mixed, Search on; PurchSetting column i on when i is even.
    void storePattern()
    {
        QStringList cols, vals;
        // With the step of three the columns 0, 3, 6 and so on to 24 are on, which is 9 of 25. A
        // value that slipped by one column would no longer fit the pattern.
        for (int i = 0; i < PositionalColumns.size(); ++i) {
            cols << PositionalColumns[i];
            vals << (i % 3 == 0 ? "'Y'" : "'N'");
        }
        // Alternating values, so two neighbouring switches that were swapped would be noticed.
        // Multiitems (k = 0) is N and ginnotsame (k = 1) is Y.
        for (size_t k = 0; k < std::size(SwitchBoxes); ++k) {
            cols << QString::fromLatin1(SwitchBoxes[k].column);
            vals << (k % 2 ? "'Y'" : "'N'");
        }
        // The names and the values below pair up by position: diffir gets 12.5, requno 1 and
        // Search 1. Together with the 25 positional and 38 switch columns these nine fill all 72
        // columns of the table.
        cols << "diffir" << "MtrlExtraAccpt" << "requno" << "POgradeReq" << "QuotRate" << "QuotAmt" << "CostHeadAmt"
             << "FinalCost" << "Search";
        vals << "12.5" << "3" << "1" << "0" << "1" << "0" << "0" << "1" << "1";
        db().execute(QStringLiteral("insert into Utility (%1) values (%2)").arg(cols.join(','), vals.join(',')));
        QStringList pvals;
        for (int i = 0; i < 10; ++i)
            pvals << (i % 2 == 0 ? "1" : "0");
        // PurchSetting has a clientcode column of its own beside the one in Utility. It starts at
        // 0 here, and the Utility one is N too (k = 12), so the save test can see both change.
        db().execute(QStringLiteral("insert into PurchSetting (%1, clientcode) values (%2, 0)")
                         .arg(PurchColumns.join(','), pvals.join(',')));
    }
    frmUtility &open()
    {
        frmUtility &f = forms::Default<frmUtility>();
        f.Show();
        return f;
    }
    // The whole row as one string, so a comparison before and after also covers columns that no
    // test names.
    QString utilityRow() { return text(QStringLiteral("select * from Utility")); }
    QString purchRow() { return text(QStringLiteral("select * from PurchSetting")); }
};

// The other tests pair list entry i with column i, and this test holds that pairing to the real
// tables.
TEST_F(SettingsTest, TableColumnsStandInTheOrderTheListsWrite)
{
    const QStringList utility = testsupport::columnNames(db(), QStringLiteral("Utility"));
    ASSERT_EQ(utility.size(), 72);
    EXPECT_EQ(utility.mid(0, 25), PositionalColumns);
    QStringList named;
    for (const Box &b : SwitchBoxes)
        named << QString::fromLatin1(b.column);
    // The switches start at 33 because eight columns lie between: 25 positional ones, then diffir,
    // MtrlExtraAccpt and the six Yes/No columns. 33 + 38 switches = 71, which leaves index 71 for
    // Search, the last of the 72.
    EXPECT_EQ(utility.mid(33, named.size()), named);
    EXPECT_EQ(utility.last(), QStringLiteral("Search"));
    EXPECT_EQ(testsupport::columnNames(db(), QStringLiteral("PurchSetting")).mid(0, 10), PurchColumns);
}

TEST_F(SettingsTest, EveryBoxAndEntryHasItsCaptionOnItsPage)
{
    frmUtility &f = open();
    ASSERT_EQ(f.SSTab1->Tabs(), 5);
    for (int p = 0; p < 5; ++p)
        EXPECT_EQ(f.SSTab1->TabCaption(p), QString::fromLatin1(PageCaptions[p]));
    QStringList excise, purch;
    for (int i = 0; i < f.lstExciseSetting->ListCount(); ++i)
        excise << f.lstExciseSetting->List(i);
    for (int i = 0; i < f.LstPurchSetting->ListCount(); ++i)
        purch << f.LstPurchSetting->List(i);
    EXPECT_EQ(excise, ExciseEntries);
    EXPECT_EQ(purch, PurchEntries);

    // Counts the boxes found on each page, so a box moved to another page in the tables also has
    // to change the totals below.
    int perPage[5] = {};
    auto check = [&](const Box &b) {
        SCOPED_TRACE(b.control);
        forms::CheckBox *c = box(f, b);
        // An ASSERT inside the lambda leaves just the lambda. A missing box is reported, the loop
        // goes on with the next one, and the page count comes out one short.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Caption(), QString::fromLatin1(b.caption));
        // Asks for an ancestor, not the direct parent, so a box may sit in a frame on its page.
        EXPECT_TRUE(f.SSTab1->page(b.page)->isAncestorOf(c));
        ++perPage[b.page];
    };
    for (const Box &b : SwitchBoxes)
        check(b);
    for (const Box &b : YesNoBoxes)
        check(b);
    // 21 of the switches plus requno and POgradeReq. With the 17 and the 4 below this makes 44,
    // the 38 switches and 6 Yes/No boxes together.
    EXPECT_EQ(perPage[Other], 23);
    EXPECT_EQ(perPage[SalesPurchase], 17);
    EXPECT_EQ(perPage[Convert], 4);
}

TEST_F(SettingsTest, PagesShowTheStoredRowAndSaveTheirStateColumnByColumn)
{
    storePattern();
    frmUtility &f = open();
    // Stops the test here if the list has another length, before the loop reads entries by index.
    ASSERT_EQ(f.lstExciseSetting->ListCount(), 25);
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(f.lstExciseSetting->Selected(i), i % 3 == 0) << PositionalColumns[i].toStdString();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(f.LstPurchSetting->Selected(i), i % 2 == 0) << PurchColumns[i].toStdString();
    for (size_t k = 0; k < std::size(SwitchBoxes); ++k)
        EXPECT_EQ(box(f, SwitchBoxes[k])->Value(), k % 2 ? 1 : 0) << SwitchBoxes[k].column;
    EXPECT_EQ(f.txtdiff->Text(), QStringLiteral("12.5"));
    EXPECT_EQ(f.txtMtrlExtraAcc->Text(), QStringLiteral("3"));
    EXPECT_EQ(f.chkrequno->Value(), 1);
    EXPECT_EQ(f.ChkFCost->Value(), 1);
    EXPECT_EQ(f.chkQAmt->Value(), 0);

    // Everything turned over, as a user would.
    for (int i = 0; i < 25; ++i)
        f.lstExciseSetting->setSelected(i, i % 3 != 0);
    // The opposite of the stored pattern: odd entries go on and even ones off, so a save that
    // wrote back the loaded values would fail on each column.
    for (int i = 0; i < 10; ++i)
        f.LstPurchSetting->setSelected(i, i % 2 != 0);
    // A real click toggles the box from whatever was loaded, so this also goes through the
    // handling a user's click would set off.
    for (const Box &b : SwitchBoxes)
        QTest::mouseClick(static_cast<QCheckBox *>(box(f, b)->inner()), Qt::LeftButton);
    // Text that is not a clean number: "12 minutes" must be stored as 12, and "lots", which has no
    // leading digits, as 0.
    f.txtdiff->setText(QStringLiteral("12 minutes"));
    f.txtMtrlExtraAcc->setText(QStringLiteral("lots"));
    f.chkrequno->setValue(0);
    // Button 0 of the Command1 array saves.
    click(f.Command1[0]);

    // The message says what the save changed: the window closes, nothing can be ticked after it.
    ASSERT_EQ(prompts().size(), 1);
    EXPECT_TRUE(prompts()[0].startsWith(QStringLiteral("Record Saved Successfully\n\nTicked: "))) << prompts()[0].toStdString();
    EXPECT_TRUE(prompts()[0].contains(QStringLiteral("\nUnticked: "))) << prompts()[0].toStdString();
    EXPECT_FALSE(f.isLoaded()) << "a successful save closes the screen";
    // The inverse of storePattern: assamt (i = 0) was Y and is now N, packamt (i = 1) was N and is
    // now Y.
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(text(QStringLiteral("select %1 from Utility").arg(PositionalColumns[i])), i % 3 != 0 ? "Y" : "N")
            << PositionalColumns[i].toStdString();
    for (size_t k = 0; k < std::size(SwitchBoxes); ++k)
        EXPECT_EQ(text(QStringLiteral("select %1 from Utility").arg(db().quoteName(SwitchBoxes[k].column))),
                  k % 2 ? "N" : "Y")
            << SwitchBoxes[k].column;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(text(QStringLiteral("select %1 from PurchSetting").arg(PurchColumns[i])), i % 2 != 0 ? "1" : "0");
    // requno was switched off above and reads False, while FinalCost was left alone and must still
    // be True. Search has no box in the tables here, yet it must come back as loaded.
    EXPECT_EQ(text(QStringLiteral("select diffir, MtrlExtraAccpt, requno, FinalCost, Search from Utility")),
              QStringLiteral("12|0|False|True|True"))
        << "numbers from the leading digits; Search keeps its loaded value";
    // clientcode ("extral") was ticked above and goes to both tables.
    EXPECT_EQ(text(QStringLiteral("select clientcode from PurchSetting")), QStringLiteral("1"));
    EXPECT_TRUE(run::SearchEnabled) << "the save reloads the shared settings row";
    // The save replaces the row; a second row would mean the old one was left behind.
    EXPECT_EQ(rows(QStringLiteral("select * from Utility")).size(), 1u);
}

TEST_F(SettingsTest, RoleOneSeesDisabledPagesAndItsSaveKeepsTheLoadedValues)
{
    storePattern();
    const QString before = utilityRow(), purchBefore = purchRow();
    // The role is set before the screen opens, so that it already applies while the pages are
    // being loaded.
    run::CurrentRoleId = 1;
    frmUtility &f = open();
    EXPECT_FALSE(f.Frame1->Enabled());
    EXPECT_FALSE(f.lstExciseSetting->isEnabled());
    EXPECT_FALSE(f.chkmultiitems->isEnabled());
    EXPECT_FALSE(f.txtoldparty->isEnabled()) << "the code replacement lies inside the frame";
    EXPECT_TRUE(f.Command1[0]->isEnabled());
    // Qt gives a disabled widget no mouse clicks, so the box keeps the unticked state that
    // storePattern stored for Multiitems.
    QTest::mouseClick(static_cast<QCheckBox *>(f.chkmultiitems->inner()), Qt::LeftButton);
    EXPECT_EQ(f.chkmultiitems->Value(), 0);

    click(f.Command1[0]);
    // Saving is still allowed for this role, and the message has to say that nothing was altered.
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully\n\nNo setting was changed."});
    // Compares the full rows, so values such as the 12.5 in diffir and the Search flag must pass
    // through the save unchanged.
    EXPECT_EQ(utilityRow(), before);
    EXPECT_EQ(purchRow(), purchBefore);
}

// One tick changed on each side: the message names both by their captions.
TEST_F(SettingsTest, TheSavedMessageNamesTheTicksChanged)
{
    // One switch starts at N and the other at Y, so a click on each gives one change in either
    // direction.
    db().execute(QStringLiteral("insert into Utility (chkchallannoitemwise, chkallparty) values ('N', 'Y')"));
    frmUtility &f = open();
    QTest::mouseClick(static_cast<QCheckBox *>(f.chkchallannoitemwise->inner()), Qt::LeftButton);
    QTest::mouseClick(static_cast<QCheckBox *>(f.chkallparty->inner()), Qt::LeftButton);
    click(f.Command1[0]);
    EXPECT_EQ(prompts(), QStringList{"Record Saved Successfully\n\nTicked: Rate diff.Supplementory Invoice\n"
                                     "Unticked: All Parties"});
    EXPECT_EQ(text(QStringLiteral("select chkchallannoitemwise, chkallparty from Utility")), QStringLiteral("Y|N"));
}

TEST_F(SettingsTest, EmptyTableOpensUntickedAndTheSaveMakesBothRows)
{
    // A purchase row with a 1 but no Utility row. If the screen read PurchSetting on its own, the
    // first entry would open ticked.
    db().execute(QStringLiteral("insert into PurchSetting (PackingRnd) values (1)"));
    frmUtility &f = open();
    EXPECT_EQ(f.lstExciseSetting->SelCount(), 0);
    EXPECT_FALSE(f.LstPurchSetting->Selected(0)) << "PurchSetting is not read without a Utility row";
    EXPECT_EQ(f.txtdiff->Text(), QString());
    click(f.Command1[0]);
    // The boxes that were never touched are stored as explicit values: N for the switches, 0 for
    // the empty number box and False for Search.
    EXPECT_EQ(text(QStringLiteral("select assamt, Multiitems, diffir, Search from Utility")),
              QStringLiteral("N|N|0|False"));
    // The count of 1 shows that the earlier row was replaced and not joined by a second; the
    // maximum of 0 shows that its PackingRnd of 1 is gone.
    EXPECT_EQ(text(QStringLiteral("select count(*), max(PackingRnd) from PurchSetting")), QStringLiteral("1|0"));
}

TEST_F(SettingsTest, AnotherConnectionReadingDuringTheSaveAlwaysFindsTheRow)
{
    storePattern();
    // A second connection sees just what has been committed, which is how another desk would see
    // the table during the save.
    data::Connection reader;
    reader.open(folder->companyDatabase());
    struct Watch {
        data::Connection *reader;
        // least starts above any row count expected here, so 99 left at the end means that no
        // reading took place. calls counts the readings.
        int least = 99, calls = 0;
    } watch{&reader};
    // The two engines need different ways to read in the middle of the save: a lock with a second
    // thread on the server, and a callback on SQLite.
    if (testsupport::onServerEngine()) {
        // The save stops at its insert on a lock the other desk holds; that desk reads, then lets go.
        db().execute(QStringLiteral("CREATE FUNCTION wait_at_insert() RETURNS trigger LANGUAGE plpgsql AS $$ "
                                    "BEGIN PERFORM pg_advisory_lock(7101); PERFORM pg_advisory_unlock(7101); RETURN NEW; END $$"));
        // The trigger fires after the row is inserted but inside the save's transaction, so the
        // save waits there with its work uncommitted.
        db().execute(QStringLiteral("CREATE TRIGGER wait_at_insert AFTER INSERT ON Utility FOR EACH ROW "
                                    "EXECUTE FUNCTION wait_at_insert()"));
        // The reader takes the lock before the save starts; otherwise the trigger would get it at
        // once and the save would run through without a pause.
        reader.scalar(QStringLiteral("SELECT pg_advisory_lock(7101)"));
        // The click blocks this thread while the trigger waits, so the reading and the release
        // must come from another one.
        std::thread desk([&watch] {
            // A limit of five seconds, so the thread ends even if the save never arrives at the
            // insert.
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (std::chrono::steady_clock::now() < until) {
                // A request for the lock that is not granted shows that the save has reached its
                // trigger and is waiting there. Until then the loop polls every 2 milliseconds.
                if (rt::CDbl(watch.reader->scalar(QStringLiteral(
                        "SELECT count(*) FROM pg_locks WHERE locktype = 'advisory' AND objid = 7101 AND NOT granted"))) > 0) {
                    ++watch.calls;
                    watch.least = int(rt::CDbl(watch.reader->scalar(QStringLiteral("select count(*) from Utility"))));
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // Runs after a reading and after a timeout alike. Without it a save that arrived late
            // would wait on the lock for good.
            watch.reader->scalar(QStringLiteral("SELECT pg_advisory_unlock(7101)"));
        });
        frmUtility &f = open();
        // Entry 1 is packamt, stored as N by the pattern, so the Y read at the end proves that the
        // save really went through.
        f.lstExciseSetting->setSelected(1, true);
        click(f.Command1[0]);
        // The thread must be finished before watch is read here, since it writes to it without a
        // lock.
        desk.join();
        EXPECT_EQ(watch.calls, 1) << "at the insert, after the delete";
        EXPECT_EQ(watch.least, 1);
        EXPECT_EQ(text(QStringLiteral("select packamt from Utility")), QStringLiteral("Y"));
        return;
    }
    // Called inside the save for each row it adds (SQLite does not report a whole-table delete):
    // the other desk reads right then, between the delete and the commit.
    sqlite3_update_hook(
        db().handle(),
        [](void *p, int, const char *, const char *table, sqlite3_int64) {
            // SQLite takes a plain function pointer, so the lambda can capture nothing and gets
            // watch through the void pointer.
            auto *w = static_cast<Watch *>(p);
            // The hook reports rows of other tables as well, and the save also writes
            // PurchSetting; those calls are passed over.
            if (QString::fromUtf8(table).compare(QLatin1String("Utility"), Qt::CaseInsensitive) != 0)
                return;
            ++w->calls;
            // The count goes through the reader, not the connection being changed, because SQLite
            // forbids a hook to modify or use the connection that called it. The minimum keeps the
            // worst reading: one count of 0 would stay visible even if later ones gave 1.
            w->least = std::min(w->least, int(rt::CDbl(w->reader->scalar(QStringLiteral("select count(*) from Utility")))));
        },
        &watch);
    frmUtility &f = open();
    f.lstExciseSetting->setSelected(1, true);
    click(f.Command1[0]);
    // Taken off before the query below and before watch goes out of scope, as the hook holds a
    // pointer to it.
    sqlite3_update_hook(db().handle(), nullptr, nullptr);
    EXPECT_GE(watch.calls, 1) << "at the insert, after the delete";
    // A delete committed on its own would have shown the reader 0 rows. With delete and insert in
    // one transaction it still sees the old row.
    EXPECT_EQ(watch.least, 1);
    EXPECT_EQ(text(QStringLiteral("select packamt from Utility")), QStringLiteral("Y"));
}

TEST_F(SettingsTest, FailedSaveKeepsTheOldRowsAndSaysSo)
{
    storePattern();
    const QString before = utilityRow();
    frmUtility &f = open();
    // Dropped after the screen has loaded, so the opening succeeds and the save is what fails.
    db().execute(QStringLiteral("drop table PurchSetting"));
    f.lstExciseSetting->setSelected(1, true);
    click(f.Command1[0]);
    const auto shown = messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].icon(), forms::vbCritical) << "the database error first";
    EXPECT_EQ(shown[1].prompt, QStringLiteral("Unable To Save Record"));
    EXPECT_EQ(shown[1].icon(), forms::vbInformation);
    EXPECT_TRUE(f.isLoaded()) << "the screen stays open";
    // The new tick must not be in Utility either: the failure in one table has to take back the
    // change to the other.
    EXPECT_EQ(utilityRow(), before);
}

TEST_F(SettingsTest, ExitClosesWithoutSaving)
{
    storePattern();
    const QString before = utilityRow();
    frmUtility &f = open();
    // Leaves an unsaved change on the screen, so the unchanged row below means that closing has
    // dropped it.
    f.lstExciseSetting->setSelected(1, true);
    EXPECT_FALSE(f.Command1[4]->isEnabled());
    // Button 5 closes the screen. The empty message list below shows that it does so without
    // asking about the pending change.
    click(f.Command1[5]);
    EXPECT_FALSE(f.isLoaded());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(utilityRow(), before);
}

} // namespace
