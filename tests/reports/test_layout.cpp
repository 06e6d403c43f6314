/*
 * Lays out report templates over small in-memory row sets and checks the resulting pages by their
 * texts and rectangles. registerRows makes predictable bills and layOut passes them to
 * layoutReport under the data set name "main"; the running total test fills its own LayoutInput
 * because it needs a second data set. The SQL in the inline templates is parsed but not run here,
 * since the rows come straight from the tests. The remaining tests stop at parseTemplate and check
 * either the parsed fields or the error raised for a malformed text.
 */
#include "platform/reports/layout.h"
#include "platform/reports/reporterror.h"
#include "tests/support/casename.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace reports;

namespace {

QString fixture(const char *name)
{
    // The environment variable wins over the path compiled in, so a test binary can run against a
    // source tree that has moved since the build.
    const QString source = qEnvironmentVariable("TAVRIN_SOURCE_DIR", QStringLiteral(TAVRIN_TEST_SOURCE_DIR));
    return source + QStringLiteral("/tests/reports/fixtures/")
           + QString::fromUtf8(name);
}

// Every expected figure in these tests follows from the row index i: chlnno is 100 + i, the amount
// is 1000.5 + i and the city is i % 3. Changing a formula here means working out the totals below
// again.
RowSet registerRows(int count)
{
    RowSet s;
    // The values of each row are pushed in this column order; MultiLineTextGrowsItsRow also
    // reaches partyname by its index, 4.
    s.columns = {"entryno", "chlnno", "chlndt", "entrytype", "partyname", "city", "amount", "remark"};
    const char *cities[] = {"Pune", "Nashik", "Mumbai"};
    // i % 28 keeps the day between 1 and 28, so fromYmd gets a real date however many rows are
    // asked for.
    for (int i = 0; i < count; ++i)
        s.rows.push_back({rt::Variant(i + 1), rt::Variant(QString::number(100 + i)),
                          rt::Variant(rt::Date::fromYmd(2008, 4, 1 + i % 28)),
                          rt::Variant("Invoice"), rt::Variant(QStringLiteral("Party %1").arg(i % 5)),
                          rt::Variant(cities[i % 3]), rt::Variant(1000.5 + i), rt::Variant()});
    return s;
}

Document layOut(const ReportTemplate &t, const RowSet &rows, FormulaValues formulas = {})
{
    ReportRows all;
    all["main"] = rows;
    // LayoutInput takes the template and the rows by address, so both have to live until
    // layoutReport returns; the local map does, and the Document goes back by value.
    LayoutInput in;
    in.report = &t;
    in.rows = &all;
    in.formulas = std::move(formulas);
    return layoutReport(in);
}

TEST(Layout, GroupsTotalsAndPageNumbers)
{
    const ReportTemplate t = loadTemplate(fixture("register.rpt"));
    const Document doc = layOut(t, registerRows(120), {{"x", QStringLiteral("From 01/04/2008 To 30/04/2008")}});
    // An assertion that ends the test, because the checks below index pages[0] and need enough
    // pages to show that headings repeat.
    ASSERT_GE(doc.pages.size(), 3u);
    // TAVRIN_KEEP_PDF=file.pdf keeps the pages to look at (pdftoppm -png -r 60).
    if (const QString keep = qEnvironmentVariable("TAVRIN_KEEP_PDF"); !keep.isEmpty())
        writePdf(doc, keep);
    const QString pages = QString::number(doc.pages.size());
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        const QStringList texts = doc.pages[p].texts();
        EXPECT_TRUE(texts.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages))) << p;
        EXPECT_TRUE(texts.contains(QStringLiteral("Bill No."))) << "column headings repeat on page " << p;
    }
    // The range text was passed in as the value of formula "x", so finding it on the page shows
    // that formula values reach the layout.
    EXPECT_TRUE(doc.pages[0].texts().contains(QStringLiteral("Sales Register")));
    EXPECT_TRUE(doc.pages[0].texts().contains(QStringLiteral("From 01/04/2008 To 30/04/2008")));

    // Groups come in key order (text without case), each with its own total and count.
    EXPECT_TRUE(doc.containsText(QStringLiteral("Total for Pune (40 bills)")));
    // Pune has i = 0, 3, ... 117, which is 40 rows: 40 * 1000.5 + 3 * (0 + ... + 39) = 40020 +
    // 2340 = 42360.
    EXPECT_TRUE(doc.containsText(QStringLiteral("42,360.00")));   // Pune
    // 120 * 1000.5 + (0 + ... + 119) = 120060 + 7140 = 127200.
    EXPECT_TRUE(doc.containsText(QStringLiteral("127,200.00")));  // all 120 bills
    const QStringList all = doc.allTexts();
    // The rows arrive as Pune, Nashik, Mumbai, so this order can come from sorting on the key but
    // not from the order of arrival.
    EXPECT_LT(all.indexOf(QStringLiteral("City: Mumbai")), all.indexOf(QStringLiteral("City: Nashik")));
    EXPECT_LT(all.indexOf(QStringLiteral("City: Nashik")), all.indexOf(QStringLiteral("City: Pune")));
    EXPECT_TRUE(doc.containsText(QStringLiteral("01/04/2008")));
    // One arg() fills both %1 marks, giving the same number twice: the last text of the document
    // is the last page's own number.
    EXPECT_EQ(all.last(), QStringLiteral("Page %1 of %1").arg(pages));
}

TEST(Layout, NothingLeavesTheContentArea)
{
    const ReportTemplate t = loadTemplate(fixture("register.rpt"));
    const Document doc = layOut(t, registerRows(200));
    for (const auto &page : doc.pages)
        for (const auto &it : page.items) {
            // Item rectangles are measured from the top edge of the sheet, margin included, and y
            // grows downwards. The 0.01 leaves room for floating point rounding.
            EXPECT_GE(it.rect.top(), t.marginTop - 0.01);
            EXPECT_LE(it.rect.bottom(), t.pageSize.height() - t.marginBottom + 0.01) << it.text.toStdString();
        }
}

TEST(Layout, MultiLineTextGrowsItsRow)
{
    const ReportTemplate t = loadTemplate(fixture("register.rpt"));
    RowSet rows = registerRows(4); // rows 100 and 103 are both in Pune, one after the other
    // Three lines in the partyname cell, parted by CR LF, in the row that prints as 100.
    rows.rows[0][4] = QStringLiteral("Shree Engineering Works\r\nPlot 12, MIDC\r\nBhosari");
    const Document doc = layOut(t, rows);
    // -1 marks a row that was not found. The assertion catches it for row 100; for row 103 it
    // makes the last difference negative, so that check fails too.
    double top100 = -1, top103 = -1, partyHeight = 0;
    for (const auto &it : doc.pages[0].items) {
        if (it.text == QLatin1String("100"))
            top100 = it.rect.top();
        if (it.text == QLatin1String("103"))
            top103 = it.rect.top();
        if (it.text.startsWith(QLatin1String("Shree")))
            partyHeight = it.rect.height();
    }
    ASSERT_GE(top100, 0);
    EXPECT_GT(partyHeight, 10.0);
    // Row 103 must start below the whole grown cell and not just one normal row height further
    // down.
    EXPECT_GE(top103 - top100, partyHeight - 0.01);
}

TEST(Layout, UnknownColumnNamesIt)
{
    // Parsing stands outside the try block: the template itself is accepted, and the unknown
    // column comes to light when the layout looks for it in the rows.
    ReportTemplate t = parseTemplate(QStringLiteral(
        "dataset main\nsql\nSELECT 1\nend\nband detail\ntext 0 0 20 5 \"{nosuchcol}\"\n"), "x.rpt");
    try {
        layOut(t, registerRows(1));
        // FAIL records the failure and returns from the test, so reaching this line means that no
        // error was raised.
        FAIL();
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), err::FieldNotKnown);
        EXPECT_TRUE(e.description().contains(QLatin1String("nosuchcol")));
    }
}

TEST(Layout, RunningTotalsResetByGroupAndSubDataSets)
{
    const ReportTemplate t = parseTemplate(QStringLiteral(R"(
dataset main
sql
SELECT 1
end
dataset lines
link entryno = entryno
sql
SELECT 1
end
group city by city
band detail height 5
text 0 0 30 5 "{chlnno}"
text 40 0 30 5 "{rsum(amount, city)}" format "0.00"
band subdetail lines height 5
text 10 0 30 5 "item {item}"
band subfooter lines height 5
text 10 0 30 5 "lines {count()}"
)"), "sub.rpt");
    // Entry 1 has two lines and entry 4 has one. These are the two Pune rows, so both sizes of sub
    // data set can be checked within one group.
    RowSet lines;
    lines.columns = {"entryno", "item"};
    lines.rows = {{rt::Variant(1), rt::Variant("bolt")}, {rt::Variant(1), rt::Variant("nut")},
                  {rt::Variant(4), rt::Variant("washer")}};
    ReportRows all;
    all["main"] = registerRows(6);
    all["lines"] = lines;
    LayoutInput in;
    in.report = &t;
    in.rows = &all;
    const Document doc = layoutReport(in);
    const QStringList texts = doc.allTexts();
    // Pune holds rows 1 and 4 (1000.5 and 1003.5): the running total restarts per city.
    const int row1 = texts.indexOf(QStringLiteral("100"));
    const int row4 = texts.indexOf(QStringLiteral("103"));
    // Pune is laid out last, after Mumbai and Nashik with 4014.00 between them; a total that did
    // not restart would show 5014.50 here. value() gives an empty text past the end of the list,
    // so a missing item fails the comparison without an invalid access.
    EXPECT_EQ(texts.value(row1 + 1), QStringLiteral("1000.50"));
    EXPECT_EQ(texts.value(row1 + 2), QStringLiteral("item bolt"));
    EXPECT_EQ(texts.value(row1 + 3), QStringLiteral("item nut"));
    EXPECT_EQ(texts.value(row1 + 4), QStringLiteral("lines 2"));
    // 1000.5 + 1003.5: within the city the total goes on from row to row, even though sub detail
    // bands were printed in between.
    EXPECT_EQ(texts.value(row4 + 1), QStringLiteral("2004.00"));
    EXPECT_EQ(texts.value(row4 + 2), QStringLiteral("item washer"));
    EXPECT_EQ(texts.count(QStringLiteral("lines 1")), 1);
}

struct BadTemplate {
    const char *name;
    const char *text;
    // A fragment and not the whole message, so the wording around it can change without breaking
    // the test.
    const char *inMessage;
};

const BadTemplate badTemplates[] = {
    {"no data set", "title \"x\"\n", "no data set"},
    {"sql not ended", "dataset main\nsql\nSELECT 1\n", "no \"end\""},
    {"unknown keyword", "dataset main\nsql\nSELECT 1\nend\ncolour red\n", "line 5"},
    {"band of an unknown group", "dataset main\nsql\nSELECT 1\nend\nband groupheader g\n", "group \"g\""},
    {"bad number", "dataset main\nsql\nSELECT 1\nend\nband detail\ntext a 0 1 1 \"x\"\n", "not a number"},
    {"unknown option", "dataset main\nsql\nSELECT 1\nend\nband detail\ntext 0 0 1 1 \"x\" sparkle\n", "sparkle"},
};

class BadTemplates : public ::testing::TestWithParam<BadTemplate> {};

TEST_P(BadTemplates, RefusedWithLine)
{
    try {
        parseTemplate(QString::fromUtf8(GetParam().text), QStringLiteral("bad.rpt"));
        FAIL();
    } catch (const rt::Error &e) {
        EXPECT_EQ(e.number(), err::TemplateError);
        EXPECT_TRUE(e.description().contains(QString::fromUtf8(GetParam().inMessage))) << e.description().toStdString();
    }
}

// GoogleTest accepts just letters, digits and underscores in generated test names, while the case
// names are plain phrases; the CaseName generator stands between the two.
INSTANTIATE_TEST_SUITE_P(Template, BadTemplates, ::testing::ValuesIn(badTemplates), testsupport::CaseName());

TEST(Template, PageAndDataSets)
{
    const ReportTemplate t = parseTemplate(QStringLiteral(
        "page A4 landscape\nmargins 5 6 7 8\ndataset main\ntables InvHead h, PartyMaster\nsql\nSELECT 1\nend\n"
        "dataset lines\nlink entryno = entryno, chlnno = chlnno\nsql\nSELECT 2\nend\nsort a desc, b\n"));
    // Landscape swaps the A4 sides of 210 by 297, so width and height can be used as they stand.
    EXPECT_EQ(t.pageSize, QSizeF(297, 210));
    // The last of the four margin numbers is the bottom one.
    EXPECT_EQ(t.marginBottom, 8);
    ASSERT_EQ(t.dataSets.size(), 2u);
    EXPECT_EQ(t.dataSets[0].tables[0], std::make_pair(QStringLiteral("InvHead"), QStringLiteral("h")));
    // A table written without an alias gets its own name as alias, so the second half of the pair
    // is filled in both cases.
    EXPECT_EQ(t.dataSets[0].tables[1], std::make_pair(QStringLiteral("PartyMaster"), QStringLiteral("PartyMaster")));
    EXPECT_EQ(t.dataSets[1].links.size(), 2u);
    EXPECT_EQ(t.dataSets[1].place, DataSetDef::AtDetail);
    // The sort line follows the second data set's "end", yet its keys belong to the template as a
    // whole. A key without "desc" sorts ascending.
    ASSERT_EQ(t.sort.size(), 2u);
    EXPECT_TRUE(t.sort[0].descending);
    EXPECT_FALSE(t.sort[1].descending);
}

} // namespace
