// The messages the package receives: the worked invoice line by line in the file-form envelope,
// the variants of each kind, a discount that balances, escaped names, and the master messages.

#include "tests/export/exportfixture.h"

#include <QXmlStreamWriter>

namespace {

// "·" marks a significant blank.
QStringList layout(const char *text)
{
    // The text ends in a newline, so the list ends in an empty string. A list compared with it by
    // size needs the same last element, which a message ending in a line end gives when it is
    // split.
    QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'));
    for (QString &l : lines)
        l.replace(QStringLiteral("·"), QStringLiteral(" "));
    return lines;
}

// The party is debited, so its amount is negative and deemed positive is Yes, while the two
// credits are positive with No: -10400 + 10000 + 400 = 0. The party's amounts carry a trailing
// blank and the other ledgers' do not. Elements that occur twice, such as ISOPTIONAL, are expected
// twice. The text is compared line by line, so a change of indentation or a dropped blank fails
// the test.
const char *const Invoice12 = R"(<ENVELOPE>
<HEADER>
<TALLYREQUEST>Import Data</TALLYREQUEST>
</HEADER>
<BODY>
<IMPORTDATA>
<REQUESTDESC>
<REPORTNAME>Vouchers</REPORTNAME>
<STATICVARIABLES>
<SVCURRENTCOMPANY>Demo &amp; Co</SVCURRENTCOMPANY>
</STATICVARIABLES>
</REQUESTDESC>
<REQUESTDATA>
<TALLYMESSAGE xmlns:UDF="TallyUDF">
<VOUCHER VCHTYPE="Sales" ACTION="Create">
<ISOPTIONAL>No</ISOPTIONAL>
<USEFORGAINLOSS>No</USEFORGAINLOSS>
<DATE>20080405</DATE>
<NARRATION>EI·/··/··/·Urgent</NARRATION>
<VOUCHERTYPENAME>Sales</VOUCHERTYPENAME>
<VOUCHERNUMBER>12</VOUCHERNUMBER>
<REFERENCE>12</REFERENCE>
<PARTYLEDGERNAME>ABC &amp; Sons</PARTYLEDGERNAME>
<CSTFORMISSUETYPE/>
·<CSTFORMRECVTYPE/>
<FBTPAYMENTTYPE>Default</FBTPAYMENTTYPE>
<PERSISTEDVIEW>Invoice Voucher View</PERSISTEDVIEW>
<DIFFACTUALQTY>No</DIFFACTUALQTY>
<AUDITED>No</AUDITED>
<FORJOBCOSTING>No</FORJOBCOSTING>
<ISOPTIONAL>No</ISOPTIONAL>
<EFFECTIVEDATE>20080405</EFFECTIVEDATE>
<USEFORINTEREST>No</USEFORINTEREST>
<USEFORGAINLOSS>No</USEFORGAINLOSS>
<USEFORGODOWNTRANSFER>No</USEFORGODOWNTRANSFER>
<USEFORCOMPOUND>No</USEFORCOMPOUND>
<ALTERID>·12·</ALTERID>
<EXCISEOPENING>No</EXCISEOPENING>
<USEFORFINALPRODUCTION>No</USEFORFINALPRODUCTION>
<ISCANCELLED>No</ISCANCELLED>
<HASCASHFLOW>YES</HASCASHFLOW>
<ISPOSTDATED>No</ISPOSTDATED>
<USETRACKINGNUMBER>No</USETRACKINGNUMBER>
<ISINVOICE>No</ISINVOICE>
<MFGJOURNAL>No</MFGJOURNAL>
<HASDISCOUNTS>No</HASDISCOUNTS>
<ASPAYSLIP>No</ASPAYSLIP>
<ISCOSTCENTRE>No</ISCOSTCENTRE>
<ISDELETED>No</ISDELETED>
<ASORIGINAL>Yes</ASORIGINAL>
<LEDGERENTRIES.LIST>
<LEDGERNAME>ABC &amp; Sons</LEDGERNAME>
<GSTCLASS/>
<ISDEEMEDPOSITIVE>Yes</ISDEEMEDPOSITIVE>
<LEDGERFROMITEM>No</LEDGERFROMITEM>
<REMOVEZEROENTRIES>No</REMOVEZEROENTRIES>
<ISPARTYLEDGER>Yes</ISPARTYLEDGER>
<AMOUNT>-10400·</AMOUNT>
<BILLALLOCATIONS.LIST>
<NAME>·12</NAME>
<BILLTYPE>New Ref</BILLTYPE>
<AMOUNT>-10400·</AMOUNT>
</BILLALLOCATIONS.LIST>
</LEDGERENTRIES.LIST>
<LEDGERENTRIES.LIST>
<BASICRATEOFINVOICETAX.LIST TYPE="Number">
<BASICRATEOFINVOICETAX>4</BASICRATEOFINVOICETAX>
</BASICRATEOFINVOICETAX.LIST>
<ROUNDTYPE/>
<LEDGERNAME>Sales Account</LEDGERNAME>
<GSTCLASS/>
<ISDEEMEDPOSITIVE>No</ISDEEMEDPOSITIVE>
<LEDGERFROMITEM>No</LEDGERFROMITEM>
<REMOVEZEROENTRIES>No</REMOVEZEROENTRIES>
<ISPARTYLEDGER>No</ISPARTYLEDGER>
<ISLASTDEEMEDPOSITIVE>No</ISLASTDEEMEDPOSITIVE>·······
<AMOUNT>10000</AMOUNT>
<PREVAMOUNT>10000</PREVAMOUNT>
<PREVINVTOTALAMT>10000</PREVINVTOTALAMT>
<BANKALLOCATIONS.LIST>·······</BANKALLOCATIONS.LIST>
<BILLALLOCATIONS.LIST>·······</BILLALLOCATIONS.LIST>
<INTERESTCOLLECTION.LIST>·······</INTERESTCOLLECTION.LIST>
<AUDITENTRIES.LIST>·······</AUDITENTRIES.LIST>
<TAXBILLALLOCATIONS.LIST>·······</TAXBILLALLOCATIONS.LIST>
<TAXOBJECTALLOCATIONS.LIST>
<TAXTYPE></TAXTYPE>
<REFTYPE>New Ref</REFTYPE>
<ISOPTIONAL>No</ISOPTIONAL>
<ISPANVALID>No</ISPANVALID>
<ZERORATED>No</ZERORATED>
<EXEMPTED>No</EXEMPTED>
<ISSPECIALRATE>No</ISSPECIALRATE>
<ISDEDUCTNOW>No</ISDEDUCTNOW>
<ISPANNOTAVAILABLE>No</ISPANNOTAVAILABLE>
<AUDITENTRIES.LIST>········</AUDITENTRIES.LIST>
<SUBCATEGORYALLOCATION.LIST>········</SUBCATEGORYALLOCATION.LIST>
</TAXOBJECTALLOCATIONS.LIST>
<TDSEXPENSEALLOCATIONS.LIST>·······</TDSEXPENSEALLOCATIONS.LIST>
<VATSTATUTORYDETAILS.LIST>·······</VATSTATUTORYDETAILS.LIST>
<COSTTRACKALLOCATIONS.LIST>·······</COSTTRACKALLOCATIONS.LIST>
</LEDGERENTRIES.LIST>
<LEDGERENTRIES.LIST>
<BASICRATEOFINVOICETAX.LIST TYPE="Number">
<BASICRATEOFINVOICETAX>4</BASICRATEOFINVOICETAX>
</BASICRATEOFINVOICETAX.LIST>
<TAXCLASSIFICATIONNAME>Output VAT 4%</TAXCLASSIFICATIONNAME>
<ROUNDTYPE/>
<LEDGERNAME>VAT 4%</LEDGERNAME>
<GSTCLASS/>
<ISDEEMEDPOSITIVE>No</ISDEEMEDPOSITIVE>
<LEDGERFROMITEM>No</LEDGERFROMITEM>
<REMOVEZEROENTRIES>No</REMOVEZEROENTRIES>
<ISPARTYLEDGER>No</ISPARTYLEDGER>
<ISLASTDEEMEDPOSITIVE>No</ISLASTDEEMEDPOSITIVE>·······
<AMOUNT>400</AMOUNT>
<PREVAMOUNT>400</PREVAMOUNT>
<PREVINVTOTALAMT>10000</PREVINVTOTALAMT>
<BANKALLOCATIONS.LIST>·······</BANKALLOCATIONS.LIST>
<BILLALLOCATIONS.LIST>·······</BILLALLOCATIONS.LIST>
<INTERESTCOLLECTION.LIST>·······</INTERESTCOLLECTION.LIST>
<AUDITENTRIES.LIST>·······</AUDITENTRIES.LIST>
<TAXBILLALLOCATIONS.LIST>·······</TAXBILLALLOCATIONS.LIST>
<TAXOBJECTALLOCATIONS.LIST>
<CATEGORY>Output VAT 4%</CATEGORY>
<TAXTYPE>VAT</TAXTYPE>
<REFTYPE>New Ref</REFTYPE>
<ISOPTIONAL>No</ISOPTIONAL>
<ISPANVALID>No</ISPANVALID>
<ZERORATED>No</ZERORATED>
<EXEMPTED>No</EXEMPTED>
<ISSPECIALRATE>No</ISSPECIALRATE>
<ISDEDUCTNOW>No</ISDEDUCTNOW>
<ISPANNOTAVAILABLE>No</ISPANNOTAVAILABLE>
<AUDITENTRIES.LIST>········</AUDITENTRIES.LIST>
<SUBCATEGORYALLOCATION.LIST>········</SUBCATEGORYALLOCATION.LIST>
</TAXOBJECTALLOCATIONS.LIST>
<TDSEXPENSEALLOCATIONS.LIST>·······</TDSEXPENSEALLOCATIONS.LIST>
<VATSTATUTORYDETAILS.LIST>·······</VATSTATUTORYDETAILS.LIST>
<COSTTRACKALLOCATIONS.LIST>·······</COSTTRACKALLOCATIONS.LIST>
</LEDGERENTRIES.LIST>
<UDF:REFERENCEDATE.LIST DESC="ReferenceDate" ISLIST="YES" TYPE="Date">
<UDF:REFERENCEDATE DESC="ReferenceDate"></UDF:REFERENCEDATE>
</UDF:REFERENCEDATE.LIST>
</VOUCHER>
</TALLYMESSAGE>
</REQUESTDATA>
</IMPORTDATA>
</BODY>
</ENVELOPE>
)";

// Calls the export session directly, without the screen, so a test sees the outcome of a single
// voucher and the messages it caused.
class MessageTest : public ExportTest {
protected:
    // The voucher number comes first and the entry number second, the reverse of invoice and
    // document: invoice(1, 12) is exported by exportOne(12, 1). Each call starts a new session
    // that is given only the peer's port.
    tally::Outcome exportOne(int number, int entry)
    {
        tally::ExportSession session;
        session.ExportPort = QString::number(peer->port());
        return session.ExportVoucher(number, entry);
    }
    // The texts of an element of the voucher, read back by an XML reader.
    static QStringList texts(const QByteArray &body, const QString &element)
    {
        QStringList found;
        QXmlStreamReader xml(body);
        // Malformed XML also ends this loop, because atEnd turns true on an error. The check after
        // the loop is what tells a broken message from a finished one.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.qualifiedName() == element)
                found << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        return found;
    }
    QByteArray voucherBody() const
    {
        // The masters go out ahead of the voucher, so they are passed over and the first voucher
        // is taken. With no voucher recorded the result is an empty body.
        for (const exporttest::Request &r : peer->requests())
            if (r.kind == QLatin1String("VOUCHER"))
                return r.body;
        return {};
    }
};

TEST_F(MessageTest, TheWorkedInvoiceReachesThePackageInItsLayoutLineByLine)
{
    invoice(1, 12);
    EXPECT_EQ(exportOne(12, 1), tally::Outcome::Accepted);
    const QStringList expected = layout(Invoice12);
    const QStringList got = voucherLines();
    // The sizes must agree before the loop, which indexes the expected list by the length of the
    // received one.
    ASSERT_EQ(got.size(), expected.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
    const QByteArray body = voucherBody();
    EXPECT_FALSE(body.contains("\n\n")) << "every line ends in CR LF";
    // A line feed without a carriage return before it would count on the left side only, so equal
    // counts mean that the line ends are all CR LF.
    EXPECT_EQ(body.count("\n"), body.count("\r\n"));
    // Reading the names back through a parser shows that the escaped ampersand in the message
    // turns into the plain one again.
    EXPECT_EQ(texts(body, "PARTYLEDGERNAME"), QStringList{"ABC & Sons"});
    EXPECT_EQ(texts(body, "SVCURRENTCOMPANY"), QStringList{"Demo & Co"});
    // The staging file holds the same envelope.
    QFile staging(tally::stagingFile());
    ASSERT_TRUE(staging.open(QIODevice::ReadOnly));
    EXPECT_EQ(staging.readAll(), body);
    // The voucher is the last post of an export, so back() is the voucher's request.
    EXPECT_TRUE(peer->requests().back().headers.contains("Content-Type: text/xml; charset=utf-8"));
    // Header names are not case-sensitive, so the headers are put in lower case before the search.
    EXPECT_FALSE(peer->requests().back().headers.toLower().contains("expect:"));
}

// The entries of has and hasNot are whole lines. This is how a case can ask for the party's amount
// with its trailing blank and rule out the same amount without it.
struct KindCase {
    const char *name;
    // The fixture is handed in as an ExportTest, and the function is not a member of it, so it can
    // reach only the fixture's public methods.
    std::function<void(ExportTest &)> fill;
    int number, entry;
    // Lines the voucher must hold, and lines it must not.
    QStringList has, hasNot;
    int fromItem;   // lines "<LEDGERFROMITEM>No</LEDGERFROMITEM>": the party's, and each sales line's
};

// The parameter is a position in the list of kindCases, not the case itself.
class KindTest : public MessageTest, public ::testing::WithParamInterface<int> {};

// The list is built anew for each test, and its order gives the cases their numbers. A case added
// here runs only if the range in INSTANTIATE_TEST_SUITE_P grows with it.
std::vector<KindCase> kindCases()
{
    return {
        {"a supplier bill with its own bill number",
         [](ExportTest &t) {
             // The bill number is stored with a blank on either side. The narration keeps both
             // blanks, the reference drops them, and the bill's name has one leading blank, as it
             // has for a plain voucher number. The bill date appears as 03/04/2008 in the
             // narration and as 20080403 in the reference date.
             t.db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode, clientcode, netamt, vatper, "
                            "subtotal, remark, billno, BillDate, acno) VALUES (2, 14, '2008-04-07', 'Purchase', 'SupPurchase', 23, 3, "
                            "5200, 4, 5000, NULL, ' SB-77 ', '2008-04-03', 5)");
             // The signs turn round against a sale: the party is credited, so it goes as 5200 with
             // deemed positive No, and the two debits go as -5000 and -200 with Yes. The sum is
             // again 0.
             t.db().execute("INSERT INTO account (EntryNo, chlnno, type, SRNO, ledgercode, DR, CR) VALUES "
                            "(2, 14, 'SupPurchase', 1, 23, 0, 5200), (2, 14, 'SupPurchase', 2, 24, 5000, 0), "
                            "(2, 14, 'SupPurchase', 3, 22, 200, 0)");
         },
         14, 2,
         {"<VOUCHER VCHTYPE=\"Purchase &amp; Stores\" ACTION=\"Create\">", "<VOUCHERTYPENAME>Purchase &amp; Stores</VOUCHERTYPENAME>",
          "<NARRATION>SupPurchase /  SB-77  / 03/04/2008 / </NARRATION>", "<REFERENCE>SB-77</REFERENCE>",
          "<NAME> SB-77</NAME>", "<AMOUNT>5200 </AMOUNT>", "<ISDEEMEDPOSITIVE>No</ISDEEMEDPOSITIVE>",
          "<ISDEEMEDPOSITIVE>Yes</ISDEEMEDPOSITIVE>", "<ISLASTDEEMEDPOSITIVE>Yes</ISLASTDEEMEDPOSITIVE>",
          "<AMOUNT>-5000</AMOUNT>", "<AMOUNT>-200</AMOUNT>", "<LEDGERNAME>Purchase Account</LEDGERNAME>",
          "<UDF:REFERENCEDATE DESC=\"ReferenceDate\">20080403</UDF:REFERENCEDATE>"},
         {"<AMOUNT>5200</AMOUNT>"}, 1},
        {"a supplier bill without a bill number",
         [](ExportTest &t) {
             // With no bill number the reference and the bill's name fall back to the voucher
             // number, 15. The narration keeps its slashes with nothing between them, and the
             // reference date is sent as an empty element.
             t.document(2, 15, "2008-04-08", "Purchase", "SupPurchase", 23, 5200,
                        {{1, 23, 0, 5200}, {2, 24, 5000, 0}, {3, 22, 200, 0}}, nullptr, nullptr, "");
         },
         15, 2, {"<REFERENCE>15</REFERENCE>", "<NAME> 15</NAME>", "<NARRATION>SupPurchase /  /  / </NARRATION>",
                 "<UDF:REFERENCEDATE DESC=\"ReferenceDate\"></UDF:REFERENCEDATE>"},
         {}, 1},
        {"a labour-charge invoice",
         [](ExportTest &t) {
             // No remark is passed, so the narration ends in the fixture's default, Urgent. There
             // is one income line besides the party's, which gives the count of 2.
             t.document(3, 7, "2008-04-09", "Invoice", "LI", 20, 3000, {{1, 20, 3000, 0}, {2, 27, 0, 3000}});
         },
         7, 3, {"<VOUCHER VCHTYPE=\"Sales\" ACTION=\"Create\">", "<NARRATION>LI /  /  / Urgent</NARRATION>",
                "<VOUCHERNUMBER>7</VOUCHERNUMBER>", "<REFERENCE>7</REFERENCE>", "<AMOUNT>-3000 </AMOUNT>",
                "<LEDGERNAME>Labour Charges</LEDGERNAME>", "<AMOUNT>3000</AMOUNT>"},
         {"<AMOUNT>-3000</AMOUNT>"}, 2},
        {"a purchase rejection",
         [](ExportTest &t) {
             // The party is a supplier, yet it is debited, so the signs are those of a sale: -1040
             // + 1000 + 40 = 0. The flag ISLASTDEEMEDPOSITIVE must be followed by seven blanks,
             // and the same line without them must not occur.
             t.document(4, 3, "2008-04-10", "Invoice", "Purchaserejection", 23, 1040,
                        {{1, 23, 1040, 0}, {2, 24, 0, 1000}, {3, 22, 0, 40}});
         },
         3, 4, {"<NARRATION>Purchaserejection /  /  / Urgent</NARRATION>", "<PARTYLEDGERNAME>Steel Traders</PARTYLEDGERNAME>",
                "<AMOUNT>-1040 </AMOUNT>", "<AMOUNT>1000</AMOUNT>", "<AMOUNT>40</AMOUNT>",
                "<ISLASTDEEMEDPOSITIVE>No</ISLASTDEEMEDPOSITIVE>       "},
         {"<ISLASTDEEMEDPOSITIVE>No</ISLASTDEEMEDPOSITIVE>"}, 3},
        {"names holding &, ' and <",
         [](ExportTest &t) {
             // In element text the ampersand and the angle brackets are escaped, while the
             // apostrophe stays as it is. The ledger name, the bill number and the remark each
             // bring in such characters.
             t.document(5, 8, "2008-04-11", "Invoice", "EI", 26, 1000, {{1, 26, 1000, 0}, {2, 21, 0, 1000}}, "B&1", nullptr,
                        "Rush <today> & 'tomorrow'");
         },
         8, 5, {"<PARTYLEDGERNAME>O'Brien &lt;Tools&gt;</PARTYLEDGERNAME>", "<LEDGERNAME>O'Brien &lt;Tools&gt;</LEDGERNAME>",
                "<NARRATION>EI / B&amp;1 /  / Rush &lt;today&gt; &amp; 'tomorrow'</NARRATION>"},
         {}, 2},
    };
}

TEST_P(KindTest, EachKindGoesWithItsSignsFlagsAndReferences)
{
    const KindCase c = kindCases()[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    c.fill(*this);
    EXPECT_EQ(exportOne(c.number, c.entry), tally::Outcome::Accepted);
    const QStringList got = voucherLines();
    ASSERT_FALSE(got.isEmpty());
    // contains looks for an equal line anywhere in the voucher, so neither the order nor the
    // number of occurrences is checked here. The order is checked for the worked invoice.
    for (const QString &line : c.has)
        EXPECT_TRUE(got.contains(line)) << line.toStdString();
    for (const QString &line : c.hasNot)
        EXPECT_FALSE(got.contains(line)) << line.toStdString();
    // Both supplier bills have two more ledgers after the party but a count of 1, so their
    // purchase and tax lines do not hold this line. The rejection has the same number of ledgers
    // and a count of 3.
    EXPECT_EQ(got.count("<LEDGERFROMITEM>No</LEDGERFROMITEM>"), c.fromItem);
    // Reading the element makes the parser go through the whole message, and texts fails the test
    // on any XML error.
    EXPECT_EQ(texts(voucherBody(), "VOUCHER").size(), 1);   // well-formed
}

// The end of the range is not included, so the parameters are 0 to 4, one for each of the five
// cases. A larger end would index past the list.
INSTANTIATE_TEST_SUITE_P(Kinds, KindTest, ::testing::Range(0, 5));

TEST_F(MessageTest, AnInvoiceWithADiscountLineBalances)
{
    // The debits are 9880 and 500, the credits 10000 and 380, which makes 10380 on both sides. In
    // the message the amounts are -9880, 10000, -500 and 380.
    document(6, 13, "2008-04-12", "Invoice", "EI", 20, 9880,
             {{1, 20, 9880, 0}, {2, 21, 0, 10000}, {3, 25, 500, 0}, {4, 22, 0, 380}});
    EXPECT_EQ(exportOne(13, 6), tally::Outcome::Accepted);
    const QByteArray body = voucherBody();
    // Each ledger entry's own AMOUNT (the first of the entry) sums to nothing.
    QXmlStreamReader xml(body);
    double sum = 0;
    QStringList ledgers, deemed;
    bool entryOpen = false;
    // Counts the elements open below the entry, so the entry's direct children are at 1. The
    // party's bill allocation has an AMOUNT of its own at depth 2; adding that one would count the
    // party twice.
    int depthInEntry = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("LEDGERENTRIES.LIST")) {
                // The entry's own tag is not counted, here or at its end. Elements outside the
                // entries also move the counter, so it starts from 0 again at each entry.
                entryOpen = true, depthInEntry = 0;
                continue;
            }
            ++depthInEntry;
            // readElementText reads past the element's end tag, so the end branch below never sees
            // it and the depth has to be lowered at once. The trimming takes off the blank that
            // follows the party's amount.
            if (entryOpen && depthInEntry == 1 && xml.name() == QLatin1String("AMOUNT"))
                sum += xml.readElementText().trimmed().toDouble(), --depthInEntry;
            else if (entryOpen && depthInEntry == 1 && xml.name() == QLatin1String("LEDGERNAME"))
                ledgers << xml.readElementText(), --depthInEntry;
            else if (entryOpen && depthInEntry == 1 && xml.name() == QLatin1String("ISDEEMEDPOSITIVE"))
                deemed << xml.readElementText(), --depthInEntry;
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("LEDGERENTRIES.LIST"))
                entryOpen = false;
            else
                --depthInEntry;
        }
    }
    EXPECT_FALSE(xml.hasError());
    EXPECT_EQ(ledgers, (QStringList{"ABC & Sons", "Sales Account", "Discount Allowed", "VAT 4%"}));
    // The discount is a debit like the party's line, so these two are deemed positive and the two
    // credits are not.
    EXPECT_EQ(deemed, (QStringList{"Yes", "No", "Yes", "No"}));
    EXPECT_DOUBLE_EQ(sum, 0);
    EXPECT_TRUE(voucherLines().contains("<AMOUNT>-500</AMOUNT>"));
}

TEST_F(MessageTest, MasterMessagesTakeTheStringFormOfTheEnvelope)
{
    invoice(1, 12);
    exportOne(12, 1);
    // The key is the kind and the name together. If a label were posted twice, the later body
    // would replace the earlier one.
    std::map<QString, QByteArray> bodies;
    for (const exporttest::Request &r : peer->requests())
        bodies[r.label()] = r.body;
    // Here the static variables, the end of REQUESTDESC and the start of REQUESTDATA share one
    // line, while the voucher's envelope gives each of them its own. The report name is All
    // Masters instead of Vouchers.
    const QByteArray head = "<ENVELOPE>\r\n<HEADER>\r\n<TALLYREQUEST>Import Data</TALLYREQUEST>\r\n</HEADER>\r\n<BODY>\r\n"
                            "<IMPORTDATA>\r\n<REQUESTDESC>\r\n<REPORTNAME>All Masters</REPORTNAME>\r\n"
                            "<STATICVARIABLES><SVCURRENTCOMPANY>Demo &amp; Co</SVCURRENTCOMPANY></STATICVARIABLES>"
                            "</REQUESTDESC><REQUESTDATA>\r\n<TALLYMESSAGE xmlns:UDF=\"TallyUDF\">\r\n";
    const QByteArray foot = "</TALLYMESSAGE>\r\n</REQUESTDATA>\r\n</IMPORTDATA>\r\n</BODY>\r\n</ENVELOPE>\r\n";
    // The labels hold names as the peer decoded them, with a plain ampersand, while the bodies
    // hold the escaped form. In the party's ledger the elements from STATENAME to ADDITIONALNAME
    // follow each other without line ends, and empty details are written as an opening and a
    // closing tag.
    const std::pair<const char *, QByteArray> expected[] = {
        {"UNIT KGS", "<UNIT NAME=\"KGS\">\r\n<NAME>KGS</NAME>\r\n<ORIGINALNAME>KGS!</ORIGINALNAME>\r\n"
                     "<ISSIMPLEUNIT>Yes</ISSIMPLEUNIT>\r\n<DECIMALPLACES>3</DECIMALPLACES>\r\n</UNIT>\r\n"},
        {"LEDGER Round Off Different", "<LEDGER>\r\n<NAME.LIST>\r\n<NAME>Round Off Different</NAME>\r\n</NAME.LIST>\r\n"
                                       "<PARENT>Duties &amp; Taxes</PARENT>\r\n"
                                       "<ADDITIONALNAME>Round Off Different</ADDITIONALNAME>\r\n</LEDGER>\r\n"},
        {"LEDGER ABC & Sons", "<LEDGER>\r\n<NAME.LIST>\r\n<NAME>ABC &amp; Sons</NAME>\r\n</NAME.LIST>\r\n"
                              "<PARENT>Sundry Debtors</PARENT>\r\n<ADDRESS.LIST>\r\n<ADDRESS>12 MIDC, Pune</ADDRESS>\r\n"
                              "</ADDRESS.LIST>\r\n<STATENAME></STATENAME><LEDGERPHONE>020-555</LEDGERPHONE><LEDGERFAX></LEDGERFAX>"
                              "<EMAIL>abc@example.com</EMAIL><ADDITIONALNAME>ABC &amp; Sons</ADDITIONALNAME>\r\n</LEDGER>\r\n"},
        {"LEDGER VAT 4%", "<LEDGER>\r\n<NAME.LIST>\r\n<NAME>VAT 4%</NAME>\r\n</NAME.LIST>\r\n<PARENT>Duties &amp; Taxes</PARENT>\r\n"
                          "<TAXTYPE>Others</TAXTYPE>\r\n<ADDITIONALNAME>VAT 4%</ADDITIONALNAME>\r\n</LEDGER>\r\n"},
        {"GROUP Duties & Taxes",
         "<GROUP NAME=\"Duties &amp; Taxes\">\r\n<PARENT>Current Liabilities</PARENT>\r\n<GRPDEBITPARENT/>\r\n<GRPCREDITPARENT/>\r\n"
         "<ISBILLWISEON>Yes</ISBILLWISEON>\r\n<ISCOSTCENTRESON>No</ISCOSTCENTRESON>\r\n<ISADDABLE>No</ISADDABLE>\r\n"
         "<ISSUBLEDGER>Yes</ISSUBLEDGER>\r\n<ISREVENUE>No</ISREVENUE>\r\n<AFFECTSGROSSPROFIT>No</AFFECTSGROSSPROFIT>\r\n"
         "<ISDEEMEDPOSITIVE>No</ISDEEMEDPOSITIVE>\r\n<ISCONDENSED>No</ISCONDENSED>\r\n"
         "<ISGROUPFORLOANRCPT>No</ISGROUPFORLOANRCPT>\r\n<ISGROUPFORLOANPYMNT>No</ISGROUPFORLOANPYMNT>\r\n"
         "<NAME.LIST>\r\n<NAME>Duties &amp; Taxes</NAME>\r\n</NAME.LIST>\r\n</GROUP>\r\n"},
    };
    for (const auto &[label, body] : expected) {
        // The label is looked up first because the map's operator[] would add an empty body for
        // one that was not posted.
        ASSERT_TRUE(bodies.count(QString::fromUtf8(label))) << label;
        EXPECT_EQ(bodies[QString::fromUtf8(label)], head + body + foot) << label;
    }
}

// The message writer escapes texts and attributes and closes tags exactly as Qt's XML stream
// writer, which wrote the messages before: every character below 0x100, markup characters,
// surrogates, the non-characters at the top of the plane and an empty text.
TEST(MessageWriter, EscapesAndClosesAsTheXmlStreamWriterDoes)
{
    // This takes in the control characters below the blank as well as the markup characters.
    QString every;
    for (char16_t u = 0; u < 0x100; ++u)
        every += QChar(u);
    const QString texts[] = {every,
                             QStringLiteral("A & B <c> \"d\" 'e'"),
                             QString(QChar(0xD83D)) + QChar(0xDE00) + QStringLiteral(" \u20B9 100"),
                             QString(QChar(0xFFFD)) + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("end"),
                             QStringLiteral("line\r\nnext\ttab"),
                             QString()};
    for (const QString &t : texts) {
        // The trace shows the first 20 bytes as 40 hex digits, since the texts hold characters
        // that do not print.
        SCOPED_TRACE(t.toUtf8().toHex().left(40).constData());
        // The calls below mirror the stream writer's in the same order. open, text, empty and
        // close end their line, while begin, end and a text called with false do not. A step added
        // on one side needs its counterpart on the other.
        tally::XmlLines ours;
        ours.open(QStringLiteral("A"), {{QStringLiteral("K"), t}});
        ours.text(QStringLiteral("T"), t);
        ours.empty(QStringLiteral("E"));
        ours.begin(QStringLiteral("F"));
        ours.end();
        ours.text(QStringLiteral("U"), t, false);
        ours.blanks(3);
        ours.close();

        QString theirs;
        QXmlStreamWriter w(&theirs);
        const auto endLine = [&] {
            // The stream writer holds back the end of a start tag or an empty element until
            // something more is written. Writing an empty text brings it out; without that, the
            // line end appended straight to the string would land inside the tag.
            w.writeCharacters(QString());
            theirs += QStringLiteral("\r\n");
        };
        w.writeStartElement(QStringLiteral("A"));
        w.writeAttribute(QStringLiteral("K"), t);
        endLine();
        w.writeTextElement(QStringLiteral("T"), t);
        endLine();
        w.writeEmptyElement(QStringLiteral("E"));
        endLine();
        w.writeStartElement(QStringLiteral("F"));
        w.writeEndElement();
        w.writeTextElement(QStringLiteral("U"), t);
        w.writeCharacters(QString());
        theirs += QStringLiteral("   ");
        w.writeEndElement();
        endLine();
        // The comparison is on the UTF-8 bytes, so a difference in how unusual characters are
        // encoded would also show.
        EXPECT_EQ(ours.bytes(), theirs.toUtf8());
    }
}

} // namespace
