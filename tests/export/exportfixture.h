/*
 * Signs a user in, seeds the master tables and starts a PackagePeer, so that a test can write
 * documents, run the export and read back what arrived. Documents go in through document() or its
 * shorthand invoice(), which write a header row and its ledger postings through db(). Results show
 * in two places: the peer's recorded requests, read by voucherLines() and voucherNumbers(), and
 * the invoice row itself, read by tally().
 */
#pragma once
// The export on a fresh company file: company 3 "Demo & Co" in the year 2008-09, the parties,
// ledgers (in the file's standard groups), units and voucher type the vouchers name, and the package's stand-in.

#include "export/exportvoucher.h"
#include "tests/export/packagepeer.h"
#include "tests/support/screentest.h"

#include "state/settings.h"
#include "state/runstate.h"

#include <QXmlStreamReader>
#include "tests/year/documents.h"

class ExportTest : public testsupport::ScreenTest {
protected:
    // Company 3 is also the ClientCode inserted in SetUp() and the default of document() and
    // invoice(), so these change together. yearStart pairs with the YearEndDate set there: 1 April
    // 2008 to 31 March 2009.
    ExportTest()
        : ScreenTest({.utilityRow = true,
                      .pictures = testsupport::Pictures::Background,
                      .programFolder = true,
                      .signedIn = testsupport::SignedInUser{.company = 3, .role = 1, .yearStart = rt::Date::fromYmd(2008, 4, 1)}})
    {
    }
    void SetUp() override
    {
        // The base runs first because the peer's file goes into its folder and the inserts go
        // through its db().
        ScreenTest::SetUp();
        run::YearEndDate = rt::Date::fromYmd(2009, 3, 31);
        run::MonthStartDate = rt::Date::fromYmd(2008, 4, 1);
        run::MonthEndDate = rt::Date::fromYmd(2008, 4, 30);
        peer = std::make_unique<exporttest::PackagePeer>(folder->path(QStringLiteral("package.db")));
        peer->useInSettings();
        app::settings::setValue(QStringLiteral("ExportTimeout"), QStringLiteral("1"));
        db().execute("INSERT INTO ClientMaster (ClientCode, Name) VALUES (3, 'Demo & Co'), (4, 'Other Co')");
        // The names carry hard cases for XML: an ampersand, angle brackets, an apostrophe (doubled
        // for SQL) and blanks at the ends. VATCST occurs as NULL, empty and 'VAT'. invoice() posts
        // to 20, 21 and 22 by code, so these must stay the customer, the sales and the VAT ledger.
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, Address, Contactno, faxno, email, groupcode, "
                     "VATCST, TAXNAME) VALUES "
                     "(20, 'ABC & Sons ', 'Customer', ' 12 MIDC, Pune ', '020-555', NULL, 'abc@example.com', 14, NULL, NULL), "
                     "(21, 'Sales Account', NULL, NULL, NULL, NULL, NULL, 6, '', NULL), "
                     "(22, 'VAT 4%', NULL, NULL, NULL, NULL, NULL, 16, 'VAT', 'Output VAT 4%'), "
                     "(23, 'Steel Traders', 'Supplier', NULL, NULL, NULL, NULL, 15, NULL, NULL), "
                     "(24, 'Purchase Account', NULL, NULL, NULL, NULL, NULL, 7, NULL, NULL), "
                     "(25, 'Discount Allowed', NULL, NULL, NULL, NULL, NULL, 9, NULL, NULL), "
                     "(26, 'O''Brien <Tools>', 'Customer', NULL, NULL, NULL, NULL, 14, NULL, NULL), "
                     "(27, 'Labour Charges', NULL, NULL, NULL, NULL, NULL, 10, NULL, NULL)");
        // Codes 1 and 3 share one name, and KGS has a blank on both sides.
        db().execute("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'NOS'), (2, ' KGS '), (3, 'NOS')");
        db().execute("INSERT INTO AccountHead (acno, ACName) VALUES (5, 'Purchase & Stores')");
    }
    void TearDown() override
    {
        // The screens close while the peer still answers. The peer then stops before the base
        // teardown, because its thread can still write to the file in the folder.
        closeScreens();
        peer.reset();
        ScreenTest::TearDown();
    }

public:
    using ScreenTest::db;
    // A document with its ledger lines: {srno, ledger, DR, CR}, line 1 the party's.
    struct Line {
        int srno, ledger;
        double dr, cr;
    };
    // The lines are taken as given; nothing checks that they balance or add up to net. The
    // subtotal is derived: 10400 gives 10000, any other net loses 200, so 5200 gives 5000.
    void document(int entry, int number, const char *date, const char *entrytype, const char *invtype, int party,
                  double net, const std::vector<Line> &lines, const char *billno = nullptr, const char *billdate = nullptr,
                  const char *remark = "Urgent", int company = 3)
    {
        year::ConnectionRows rows(db());
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"chlndt", date}, {"entrytype", entrytype},
                        {"invtype", invtype}, {"partycode", party}, {"clientcode", company}, {"netamt", net},
                        {"vatper", 4}, {"subtotal", net == 10400 ? 10000.0 : net - 200}, {"remark", remark},
                        {"billno", billno}, {"BillDate", billdate}, {"acno", 5}},
                       {});
        std::vector<year::Row> postings;
        for (const Line &l : lines)
            postings.push_back({{"SRNO", l.srno}, {"ledgercode", l.ledger}, {"DR", l.dr}, {"CR", l.cr}});
        year::postings(rows, {{"EntryNo", entry}, {"chlnno", number}, {"type", invtype}}, postings, {.written = false});
    }
    // The worked invoice: 12 of 05/04/2008 to "ABC & Sons ", 10000 of sales and 400 of VAT 4%.
    void invoice(int entry, int number, const char *date = "2008-04-05", const char *invtype = "EI", int company = 3)
    {
        // The party's debit equals the two credits, 10400 = 10000 + 400, and 400 is 4 percent of
        // 10000.
        document(entry, number, date, "Invoice", invtype, 20, 10400, {{1, 20, 10400, 0}, {2, 21, 0, 10000}, {3, 22, 0, 400}},
                 nullptr, nullptr, "Urgent", company);
    }

protected:
    // The voucher posts the peer received, as lines without their CR LF.
    QStringList voucherLines(int index = 0) const
    {
        // Counts the "Vouchers" posts alone, so index 1 is the second of them whatever came
        // between. An index past the last gives an empty list.
        int seen = 0;
        for (const exporttest::Request &r : peer->requests())
            if (r.report == QLatin1String("Vouchers") && seen++ == index)
                return QString::fromUtf8(r.body).split(QStringLiteral("\r\n"));
        return {};
    }
    // Keeps the order of arrival and any repeats, so a voucher sent twice is listed twice.
    QStringList voucherNumbers() const
    {
        QStringList list;
        for (const exporttest::Request &r : peer->requests())
            if (r.kind == QLatin1String("VOUCHER"))
                list << r.name;
        return list;
    }
    QString tally(int entry) { return value("SELECT exporttally FROM InvHead WHERE ENTRYNO=?", {entry}); }

    // Exists from SetUp() to TearDown(); the helpers above dereference it unchecked.
    std::unique_ptr<exporttest::PackagePeer> peer;
};
