// The invoice's amount chain: the roundings and formats of each step against written figures, one
// whole case with every step at work, and the same case however its inputs were reached.

#include "sales/invoicechain.h"
#include "sales/invoicetypes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace sales;
using money::Dec;

namespace {

// Runs computeChain on written inputs and compares the amounts as exact text, so padding counts as
// much as value. Inputs are texts in a ChainInputs; the switches sit in a ChainSettings, whose
// defaults leave the roundings and percentage steps tested here off. The first tests take Dec and
// single steps alone, then wholeCase() supplies one set of inputs that several tests run under
// different switches. The last test stands apart and checks the codes of the invoice type names.
ChainInputs linesOf(std::initializer_list<const char *> totals)
{
    ChainInputs in;
    // A line's four texts are its quantity, amount, VAT and total. With quantity 1 and no VAT,
    // amount and total are the same text.
    for (const char *t : totals)
        in.lines.push_back({QStringLiteral("1"), QString::fromLatin1(t), QString(), QString::fromLatin1(t)});
    return in;
}

TEST(InvoiceChain, DecimalReadsAndWritesAsTheBoxesDo)
{
    // Reading takes the leading number and drops the rest; a text with no number in front gives 0,
    // not an error.
    EXPECT_EQ(Dec::fromText(QStringLiteral("  12.5abc")).plain(), QStringLiteral("12.5"));
    EXPECT_EQ(Dec::fromText(QStringLiteral("abc")).plain(), QStringLiteral("0"));
    EXPECT_EQ(Dec::fromText(QStringLiteral("")).fixed(), QStringLiteral("00.00"));
    EXPECT_EQ(Dec::fromText(QStringLiteral("5")).fixed(), QStringLiteral("05.00"));
    EXPECT_EQ(Dec::fromText(QStringLiteral("1234.5")).fixed(), QStringLiteral("1234.50"));
    // The argument is the least count of digits before the point, two when left out. Longer
    // figures are not cut, as 1234.50 shows.
    EXPECT_EQ(Dec::fromText(QStringLiteral("123")).fixed(4), QStringLiteral("0123.00"));
    // An exact half goes to the even neighbour. Both 12.5 and 13.5 are needed: the first alone
    // would also fit rounding halves down, the second rounding them up.
    EXPECT_EQ(Dec::fromText(QStringLiteral("0.125")).rounded(2).plain(), QStringLiteral("0.12"));
    EXPECT_EQ(Dec::fromText(QStringLiteral("12.5")).rounded(0).plain(), QStringLiteral("12"));
    EXPECT_EQ(Dec::fromText(QStringLiteral("13.5")).rounded(0).plain(), QStringLiteral("14"));
}

// A stored figure taken as its decimal text at eight places: the binary noise below them drops,
// the sign and a half unit in the ninth place are kept as the text rounds them.
TEST(InvoiceChain, DecimalFromAStoredFigure)
{
    struct Case {
        double stored;
        // A unit is a hundred-millionth, so 1234.5 is 123450000000 units. Not-a-number and
        // infinity count as zero.
        std::int64_t units;
    } cases[] = {{0, 0},
                 {0.1 + 0.2, 30000000},
                 {1234.5, 123450000000},
                 {-12.345, -1234500000},
                 {0.000000004, 0},
                 {0.000000006, 1},
                 {-0.000000006, -1},
                 {99999999.5, 9999999950000000}, {1234.56789012345, 123456789012},
                 {std::nan(""), 0},
                 {std::numeric_limits<double>::infinity(), 0}};
    for (const Case &c : cases)
        EXPECT_EQ(Dec::fromDouble(c.stored).units(), c.units) << c.stored;
}

TEST(InvoiceChain, AssessableValueInWholeRupeesOnlyWithItsSwitch)
{
    // The switch rounds an exact half to the even rupee, so 1000.50 falls to 1000.00 while 1001.50
    // rises to 1002.00.
    struct Case {
        const char *lines;
        bool assamt;
        const char *assessable;
    } cases[] = {{"1000.50", true, "1000.00"}, {"1001.50", true, "1002.00"},
                 {"1000.50", false, "1000.50"}, {"1001.50", false, "1001.50"}};
    for (const Case &c : cases) {
        ChainSettings s;
        s.assamt = c.assamt;
        EXPECT_EQ(computeChain(linesOf({c.lines}), s).assessable, QString::fromLatin1(c.assessable)) << c.lines;
    }
}

// Here a half goes up, not to even: 12.50 becomes 13.00. With its switch VAT goes to the nearest
// rupee, so 12.49 gives 12.00. TCS ignores that switch and moves only at exactly fifty paise:
// 12.49 and 12.51 stay as they are.
TEST(InvoiceChain, VatAndTcsTakeFiftyPaiseUpToTheRupee)
{
    // A sub total of 100: the rate in percent is the amount in rupees.
    struct Case {
        const char *rate;
        bool vatSwitch;
        const char *vat;
        const char *tcs;
    } cases[] = {
        {"12.5", true, "13.00", "13.00"},  {"13.5", true, "14.00", "14.00"}, {"12.49", true, "12.00", "12.49"},
        {"12.51", true, "13.00", "12.51"}, {"12.5", false, "12.50", "13.00"},
    };
    for (const Case &c : cases) {
        ChainInputs in = linesOf({"100"});
        in.vatRate = in.tcsRate = QString::fromLatin1(c.rate);
        ChainSettings s;
        s.vat = c.vatSwitch;
        const ChainResult r = computeChain(in, s);
        EXPECT_EQ(r.vat, QString::fromLatin1(c.vat)) << c.rate << " vat " << c.vatSwitch;
        EXPECT_EQ(r.tcs, QString::fromLatin1(c.tcs)) << c.rate;
    }
}

TEST(InvoiceChain, EmptyGridAndMissingTariffRowGiveZeroesInTheirFormats)
{
    ChainInputs in;
    const ChainResult r = computeChain(in, {});
    EXPECT_EQ(r.total, QStringLiteral("00.00"));
    EXPECT_EQ(r.totalQuantity, QStringLiteral("00.00"));
    EXPECT_EQ(r.duty, QStringLiteral("0000.00"));
    EXPECT_EQ(r.eduCess, QStringLiteral("00.00"));
    EXPECT_EQ(r.heduCess, QStringLiteral("00.00"));
    EXPECT_EQ(r.net, QStringLiteral("00.00"));

    // 1230 at 10% is 123, which shows the duty's four-digit padding on a figure other than zero.
    ChainInputs duty = linesOf({"1230"});
    duty.dutyRate = QStringLiteral("10");
    EXPECT_EQ(computeChain(duty, {}).duty, QStringLiteral("0123.00"));
}

// Lines 10000, discount 2%, packing 1%, duty 10% with cesses 2% and 1%, VAT 12.5%, TCS 1%,
// freight 500.
ChainInputs wholeCase()
{
    ChainInputs in = linesOf({"6000", "4000"});
    in.discountPercent = QStringLiteral("2");
    in.packingPercent = QStringLiteral("1");
    in.dutyRate = QStringLiteral("10");
    in.eduRate = QStringLiteral("2");
    in.heduRate = QStringLiteral("1");
    in.vatRate = QStringLiteral("12.5");
    in.tcsRate = QStringLiteral("1");
    in.freight = QStringLiteral("500");
    return in;
}
ChainSettings byPercentage()
{
    ChainSettings s;
    s.discreq = s.discper = true;
    s.packreq = s.packper = true;
    return s;
}

TEST(InvoiceChain, WholeCaseWithoutRoundingSwitches)
{
    const ChainResult r = computeChain(wholeCase(), byPercentage());
    EXPECT_EQ(r.total, QStringLiteral("10000.00"));
    EXPECT_EQ(r.discount, QStringLiteral("200"));
    EXPECT_EQ(r.packing, QStringLiteral("98"));
    EXPECT_EQ(r.assessable, QStringLiteral("9898.00"));
    EXPECT_EQ(r.duty, QStringLiteral("0989.80"));
    EXPECT_EQ(r.eduCess, QStringLiteral("19.80"));
    EXPECT_EQ(r.heduCess, QStringLiteral("09.90"));
    EXPECT_EQ(r.subTotal, QStringLiteral("10917.50"));
    EXPECT_EQ(r.vat, QStringLiteral("1364.69"));
    EXPECT_EQ(r.tcs, QStringLiteral("109.18"));
    EXPECT_EQ(r.net, QStringLiteral("12891.37"));
}

TEST(InvoiceChain, WholeCaseWithVatAndNetInWholeRupees)
{
    ChainSettings s = byPercentage();
    // The rounded VAT enters the net, which is rounded last: 10917.50 + 1365.00 + 109.18 + 500 =
    // 12891.68, so 12892.00. The unrounded VAT would have led to 12891.00.
    s.vat = s.netamt = true;
    const ChainResult r = computeChain(wholeCase(), s);
    EXPECT_EQ(r.vat, QStringLiteral("1365.00"));
    EXPECT_EQ(r.net, QStringLiteral("12892.00"));
}

TEST(InvoiceChain, TypedDiscountAndPackingStandWithoutTheirPercentageSwitches)
{
    ChainInputs in = wholeCase();
    // 10000 - 200 + 98 gives 9898 again, so the net must equal that of the percentage case.
    in.discount = QStringLiteral("200");
    in.packing = QStringLiteral("98");
    in.discountPercent = in.packingPercent = QStringLiteral("50");   // not read
    const ChainResult r = computeChain(in, {});
    EXPECT_FALSE(r.discountComputed);
    EXPECT_EQ(r.assessable, QStringLiteral("9898.00"));
    EXPECT_EQ(r.net, QStringLiteral("12891.37"));
}

TEST(InvoiceChain, AKindOtherThanGeneralTakesTheTypedDutyIntoTheSubTotal)
{
    ChainInputs in = linesOf({"1000"});
    in.generalKind = false;
    in.dutyRate = QStringLiteral("10");   // not applied
    in.duty = QStringLiteral("55");
    const ChainResult r = computeChain(in, {});
    EXPECT_FALSE(r.dutyComputed);
    EXPECT_EQ(r.duty, QStringLiteral("0055.00"));
    EXPECT_EQ(r.subTotal, QStringLiteral("1055.00"));
}

TEST(InvoiceChain, PerLineVatIsAddedAfterTheSubTotal)
{
    ChainInputs in;
    // The total sums the amounts before VAT, and duty is 10% of that 1500. The lines' VAT, 125 and
    // an empty text counted as nothing, joins last: 1650 + 125 = 1775.
    in.lines.push_back({QStringLiteral("2"), QStringLiteral("1000"), QStringLiteral("125"), QStringLiteral("1125")});
    in.lines.push_back({QStringLiteral("1"), QStringLiteral("500"), QString(), QStringLiteral("500")});
    in.dutyRate = QStringLiteral("10");
    ChainSettings s;
    s.perLineVat = true;
    const ChainResult r = computeChain(in, s);
    EXPECT_EQ(r.total, QStringLiteral("1500.00"));
    EXPECT_EQ(r.totalQuantity, QStringLiteral("03.00"));
    EXPECT_EQ(r.duty, QStringLiteral("0150.00"));
    EXPECT_EQ(r.subTotal, QStringLiteral("1650.00"));
    EXPECT_EQ(r.net, QStringLiteral("1775.00"));
}

TEST(InvoiceTypes, NamesGiveTheirCodesExactly)
{
    // The whole text must match, case and spaces included. The two rejection names are their own
    // codes.
    struct Case {
        const char *name, *code;
    } cases[] = {{"Excise Invoice", "EI"},       {"Labour Charge", "LI"},
                 {"Supplementory Invoice", "SI"}, {"Performa Invoice", "PI"},
                 {"Credit Note", "CN"},           {"Debit note", "DN"},
                 {"Excise Invoice(Other)", "EIO"}, {"Purchaserejection", "Purchaserejection"},
                 {"Salesrejection", "Salesrejection"}, {"Debit Note", ""},
                 {"Excise Invoice ", ""},         {"", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(InvTypenew(QString::fromLatin1(c.name)), QString::fromLatin1(c.code)) << '"' << c.name << '"';
}

} // namespace
