// The stock statement screen and its item movement ledger: one document of every stock-moving
// kind of the excise month's June, the settings switches, openings and their roll from one month
// to the next, the total boxes, the print, the lookups, the option reactions and "&Refresh".

#include "accounts/frminventryitem.h"
#include "common/stockonhand.h"
#include "platform/runtime/functions.h"
#include "tests/accounts/ledgerviewfixture.h"
#include "tests/support/excisemonth.h"

namespace {

namespace month = testsupport::excisemonth;
using forms::vbNo;
using forms::vbYes;

const rt::Date June1 = rt::Date::fromYmd(2008, 6, 1);
const rt::Date June30 = rt::Date::fromYmd(2008, 6, 30);

// Runs the screen as a user would, through its options, text boxes and buttons, and reads the
// results from the grid and the total boxes. The documents come from the shared excise month or,
// where a test needs exact sums, from item(), openingRow() and document() below.
class StockStatementTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        // The base class has to come first, because the masters and the switches are written to
        // the database it opens.
        LedgerScreenTest::SetUp();
        month::writeMasters(db());
        // The starting point of the tests: purchase bills are read instead of goods inward, and
        // labour-charge invoices, delivery challans and issue slips all count.
        // SwitchesTakeKindsInOrLeaveThemOutOfTheTotals changes one at a time.
        setSwitches("N", "N", "Y", "N");
    }
    void setSwitches(const char *d, const char *k, const char *j, const char *slips)
    {
        // There is no WHERE, so every row of Utility gets the four values. The screen picks them
        // up on its next run, which lets a test change them between two previews.
        db().execute(QStringLiteral("UPDATE Utility SET D=?, K=?, J=?, chkdbselection=?"),
                     {QString::fromLatin1(d), QString::fromLatin1(k), QString::fromLatin1(j), QString::fromLatin1(slips)});
    }
    frminventryitem &stock() { return screen<frminventryitem>(); }
    // "Item Movement" of the item over the period through "&Preview", "Take Preview?" answered.
    frminventryitem &movement(const QString &partNo, const QString &description, rt::Date from, rt::Date to,
                              int answer = vbNo)
    {
        frminventryitem &f = stock();
        // The option comes before the text, because choosing an option empties txtdata; in the
        // other order the part number would be lost.
        f.optitemdtl->setValue(true);
        f.txtdata->setText(partNo);
        f.TXTPRODUCTDESC->setText(description);
        f.dtfrom->setValue(rt::Variant(from));
        f.dtto->setValue(rt::Variant(to));
        // The answer has to be waiting before the click, since "Take Preview?" comes up while the
        // click is being handled.
        dialogs->answer(answer);
        f.cmdShow->raiseClick();
        return f;
    }
    frminventryitem &brassRod(int answer = vbNo)
    {
        return movement(QStringLiteral("BR-10"), QStringLiteral("BRASS ROD"), June1, June30, answer);
    }
    // One text per grid row, its first nine columns joined by "|". Row 0 holds the headings and is
    // left out. Columns 7 and 8, the document's type and entry, are hidden on the screen but can
    // still be read here.
    static QStringList gridRows(const frminventryitem &f)
    {
        QStringList out;
        for (int r = 1; r < f.fa->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < 9; ++c)
                cells << f.fa->TextMatrix(r, c);
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // opening | rec iss closing | drop recvalue issvalue balvalue
    static QString boxes(const frminventryitem &f)
    {
        return f.txtoping->Text() + " | " + f.txtrec->Text() + " " + f.txtiss->Text() + " " + f.txtcloqty->Text() +
               " | " + f.txtdroping->Text() + " " + f.txtrecvalue->Text() + " " + f.txtissuvalue->Text() + " " +
               f.txtbalvalue->Text();
    }
    // The rate matters to the sums: the screen values openings and closings at it when the opening
    // row brings no rate of its own.
    void item(int code, const char *partNo, const char *description, double rate)
    {
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, rate) VALUES "
                                    "(?, ?, ?, 1, ?)"),
                     {code, QString::fromLatin1(partNo), QString::fromLatin1(description), rate});
    }
    // `value` and `rate` may be left out and then go in as empty variants, so that a test can have
    // the rate come from the item.
    void openingRow(int code, const char *date, double qty, const rt::Variant &value = {},
                    const rt::Variant &rate = {})
    {
        db().execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue, RATE) VALUES (?, ?, ?, ?, ?)"),
                     {code, QString::fromLatin1(date), qty, value, rate});
    }
    // A one-line supplier bill (receipt) or excise invoice (issue) of the item.
    void document(int entry, const char *entrytype, const char *invtype, const char *date, int code, double qty)
    {
        // The entry number doubles as the document's number, so entry 3 shows as "DISPATCH/3". The
        // line's Amount is 0, so these documents add quantity but nothing to the value boxes.
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, partycode) VALUES "
                                    "(?, ?, ?, ?, ?, 10)"),
                     {entry, entry, QString::fromLatin1(date), QString::fromLatin1(entrytype), QString::fromLatin1(invtype)});
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount) VALUES (?, ?, ?, ?, 0)"),
                     {entry, entry, code, qty});
    }
    QString workRows() { return value(QStringLiteral("SELECT COUNT(*) FROM tmpcommenITEMDTL")); }
};

// Rows run by date, and rows of one date keep the order in which the kinds are gathered: on 2 June
// the purchase, the issue slip and then the challan. The quantities received after the opening are
// 100 + 10 + 6 + 1 + 7 + 3 = 127, and the closing is 50 + 127 - 40.5 = 136.5. The value received
// of 3770 includes the opening's 1000, while the quantity box leaves the opening's 50 out.
TEST_F(StockStatementTest, EveryKindGivesItsRowInDateAndGatheringOrder)
{
    month::writeApril(db());
    month::writeEveryKind(db());
    frminventryitem &f = brassRod();
    // Date | reference | received | issued | particulars | value received | value issued | type | entry
    EXPECT_EQ(gridRows(f), (QStringList{
                               "01/06/2008|OPENING|50||OPENING|1000|||107",
                               "02/06/2008|PURCHASE/12/345|100||Bharat Steels|2000||SupPurchase|101",
                               "02/06/2008|ISSUESLIP/3||3|Ramesh Patil|||IS|106",
                               "02/06/2008|DC/11||1|Ravi Engineering||100|SUBCDC|110",
                               "04/06/2008|WIP: 17|10|||500||WIP|17",
                               "05/06/2008|MR/8/DC 4|6||Auto Parts Ltd|0||MR|102",
                               "06/06/2008|DISPATCH/30||15|Auto Parts Ltd||3000|EI|103",
                               "07/06/2008|LI/31/15||2|Auto Parts Ltd||40|LI|104",
                               "08/06/2008|57F4 OUTWARD/9||8|Ravi Engineering||160|CO|105",
                               "10/06/2008|CN/12/|1||Auto Parts Ltd|200||CN|108",
                               "11/06/2008|Purchaserejection/4/BS/101||2|Bharat Steels||40|Purchaserejection|109",
                               "12/06/2008|57F4 INWARD/6/88|7||Ravi Engineering|70||Inward|2",
                               "13/06/2008|CONSUM/18||4|WIP/18/6||80|WIP|18",
                               "13/06/2008|SCRAP/18||0.5|WIP/18/6|||WIP|18",
                               "14/06/2008|TRANSFER SENDER/20||5|WIP/TRANSFER SENDER/20|||Transfer|20",
                               "15/06/2008|TRANSFER RECIPIENT/21|3||WIP/TRANSFER RECIPIENT/21|||Transfer|21",
                           }));
    // Received 50 + 127, issued 40.5; the master's rate of 20 values the opening and the closing.
    EXPECT_EQ(boxes(f), "50 | 127.00 40.50 136.50 | 1000.00 3770.00 3420.00 2730.00");
    // The run leaves the item and its rate in globals, which are checked here as part of its
    // result.
    EXPECT_EQ(run::WorkItemCode, month::BrassRod);
    EXPECT_DOUBLE_EQ(run::ItemMonthRate, 20);
    // 50 a row of the kinds that step it (eight rows), once after the 57F4 challans and once per
    // issue slip of the period (two): 550.
    EXPECT_EQ(f.ProgressBar1->Value(), 550);
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    // The rows pass through tmpcommenITEMDTL on their way to the grid, and a finished run leaves
    // that table empty.
    EXPECT_EQ(workRows(), "0");
    for (int c = 7; c <= 9; ++c)
        EXPECT_TRUE(f.fa->ColHidden(c)) << c;
    EXPECT_EQ(f.fa->TextMatrix(0, 3), "Iss Qty ");

    // The steel rod used up by production 17 (number 5).
    db().execute(QStringLiteral("UPDATE ProductMaster SET PartNo='SR-20' WHERE ProductCode=101"));
    movement(QStringLiteral("SR-20"), QStringLiteral("Steel Rod 20mm"), June1, June30);
    EXPECT_TRUE(gridRows(f).contains("04/06/2008|CONSUM/17||12|WIP/17/5||240|WIP|17")) << gridRows(f).join("\n").toStdString();
}

// Each case differs from the first by the documents its switch touches. Goods inward in place of
// bills takes 100 and 2000 off and puts 40 and 800 on, giving 67 and 2570. Leaving out the labour
// invoice lowers the issue by 2 and 40, the uncounted challan by 1 and 100, and the uncounted slip
// by 3 with no change of value, as slips carry none.
TEST_F(StockStatementTest, SwitchesTakeKindsInOrLeaveThemOutOfTheTotals)
{
    month::writeEveryKind(db());
    const struct {
        const char *name, *d, *k, *j, *slips;
        const char *present, *absent;   // a reference listed, a reference not listed
        const char *boxes;              // rec iss | recvalue issvalue
    } cases[] = {
        {"purchase bills, everything counted", "N", "N", "Y", "N", "PURCHASE/12/345", "SUPP.GIN/5/77",
         "127.00 40.50 | 3770.00 3420.00"},
        {"goods inward instead of bills", "Y", "N", "Y", "N", "SUPP.GIN/5/77", "PURCHASE/12/345",
         "67.00 40.50 | 2570.00 3420.00"},
        {"an empty D reads the goods inward", "", "N", "Y", "N", "SUPP.GIN/5/77", "PURCHASE/12/345",
         "67.00 40.50 | 2570.00 3420.00"},
        {"labour-charge invoices left out", "N", "Y", "Y", "N", "DISPATCH/30", "LI/31/15",
         "127.00 38.50 | 3770.00 3380.00"},
        {"delivery challans listed, not counted", "N", "N", "N", "N", "DC/11", "",
         "127.00 39.50 | 3770.00 3320.00"},
        {"issue slips listed, not counted", "N", "N", "Y", "Y", "ISSUESLIP/3", "",
         "127.00 37.50 | 3770.00 3420.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        setSwitches(c.d, c.k, c.j, c.slips);
        frminventryitem &f = brassRod();
        const QString listed = gridRows(f).join("\n");
        EXPECT_TRUE(listed.contains(QLatin1String(c.present)));
        // The challan and slip cases name no absent reference: there the document stays in the
        // list and the switch changes the totals alone.
        if (*c.absent) {
            EXPECT_FALSE(listed.contains(QLatin1String(c.absent)));
        }
        EXPECT_EQ(f.txtrec->Text() + " " + f.txtiss->Text() + " | " + f.txtrecvalue->Text() + " " + f.txtissuvalue->Text(),
                  QString::fromLatin1(c.boxes));
        // The statement's closing is the stock the documents check.
        const double onHand = stock::onHand(db(), month::BrassRod, June30);
        EXPECT_DOUBLE_EQ(rt::Val(f.txtcloqty->Text()), onHand);
    }
}

// A negative opening stands on the issue side, -5 at the rate of 20 being -100, and a zero one on
// the receipt side. Of two rows on the from date the last fills the opening box, and the earlier 4
// counts as received. Without a row on that date the stock is carried up to the day before: 10 - 3
// + 1 = 8, worth 160, with the purchase of 31 May included. Movements with no opening behind them
// carry forward as well, here as -3.
TEST_F(StockStatementTest, OpeningsOfTheFromDateAndBroughtForward)
{
    item(300, "OP-1", "OPENING ITEM", 20);
    const struct {
        const char *name;
        std::vector<std::tuple<const char *, double, double>> openings; // date, qty, value
        std::vector<std::tuple<int, const char *, const char *, double>> documents; // entry, type, date, qty
        QStringList rows;     // date | reference | received | issued | value received | value issued
        const char *boxes;
    } cases[] = {
        {"negative opening on the issue side at the month's rate", {{"2008-06-01", -5, 0}}, {},
         {"01/06/2008|OPENING||-5||-100"}, "-5 | 00.00 00.00 -05.00 | -100.00 00.00 00.00 -100.00"},
        {"zero opening on the receipt side", {{"2008-06-01", 0, 35}}, {}, {"01/06/2008|OPENING|0||35|"},
         "0 | 00.00 00.00 00.00 | 00.00 35.00 00.00 00.00"},
        {"two rows on the from date", {{"2008-06-01", 4, 100}, {"2008-06-01", 6, 150}}, {},
         {"01/06/2008|OPENING|4||100|", "01/06/2008|OPENING|6||150|"},
         "6 | 04.00 00.00 10.00 | 120.00 250.00 00.00 200.00"},
        {"no row on the from date: the earlier one brought forward", {{"2008-05-01", 10, 200}},
         {{1, "Invoice", "2008-05-10", 3}, {2, "Purchase", "2008-05-31", 1}},
         {"01/06/2008|OPENING|8||160|"}, "8 | 00.00 00.00 08.00 | 160.00 160.00 00.00 160.00"},
        {"movements alone brought forward", {}, {{1, "Invoice", "2008-05-10", 3}},
         {"01/06/2008|OPENING||-3||-60"}, "-3 | 00.00 00.00 -03.00 | -60.00 00.00 00.00 -60.00"},
        {"nothing at all: no opening row", {}, {}, {}, "0 | 00.00 00.00 00.00 | 00.00 00.00 00.00 00.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the openings and documents of the case before are
        // cleared first; otherwise they would be carried into the next one's opening.
        db().execute(QStringLiteral("DELETE FROM OPDSAPRODUCT"));
        db().execute(QStringLiteral("DELETE FROM InvHead"));
        db().execute(QStringLiteral("DELETE FROM InvDtl"));
        for (const auto &[date, qty, value] : c.openings)
            openingRow(300, date, qty, value);
        for (const auto &[entry, type, date, qty] : c.documents)
            document(entry, type, QString::fromLatin1(type) == QStringLiteral("Invoice") ? "EI" : "SupPurchase", date, 300,
                     qty);
        frminventryitem &f = movement(QStringLiteral("OP-1"), QStringLiteral("OPENING ITEM"), June1, June30);
        // Column 4, the particulars, is left out, so these rows have six fields where gridRows()
        // gives nine.
        QStringList rows;
        for (int r = 1; r < f.fa->Rows(); ++r)
            rows << QStringList{f.fa->TextMatrix(r, 0), f.fa->TextMatrix(r, 1), f.fa->TextMatrix(r, 2),
                                f.fa->TextMatrix(r, 3), f.fa->TextMatrix(r, 5), f.fa->TextMatrix(r, 6)}
                        .join(QLatin1Char('|'));
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(boxes(f), QString::fromLatin1(c.boxes));
    }
}

// April closes at 11.25, and May has to open with it whether the figure is worked out from April's
// documents or read from a row dated 1 May. In both passes the invoice of 4 leaves 7.25.
TEST_F(StockStatementTest, AMonthsClosingIsTheNextMonthsOpening)
{
    item(300, "OP-1", "OPENING ITEM", 10);
    openingRow(300, "2008-04-01", 10, 100);
    document(1, "Purchase", "SupPurchase", "2008-04-05", 300, 2.5);
    document(2, "Invoice", "EI", "2008-04-20", 300, 1.25);
    document(3, "Invoice", "EI", "2008-05-02", 300, 4);
    frminventryitem &f = movement(QStringLiteral("OP-1"), QStringLiteral("OPENING ITEM"), rt::Date::fromYmd(2008, 4, 1),
                                  rt::Date::fromYmd(2008, 4, 30));
    // 10 + 2.5 - 1.25, from the unrounded totals; 112.5 rupees round to the even 112.
    EXPECT_EQ(boxes(f), "10 | 02.50 01.25 11.25 | 100.00 100.00 00.00 112.00");
    const QString aprilClosing = f.txtcloqty->Text();

    // The pass without the row has to come first, because the row stays once it is written. In the
    // second pass it replaces the carried stock and is not added to it, or the opening would be
    // 22.5.
    for (const bool mayRow : {false, true}) {
        SCOPED_TRACE(mayRow ? "with a 1 May row" : "without a 1 May row");
        if (mayRow)
            openingRow(300, "2008-05-01", 11.25, 112.5);
        movement(QStringLiteral("OP-1"), QStringLiteral("OPENING ITEM"), rt::Date::fromYmd(2008, 5, 1),
                 rt::Date::fromYmd(2008, 5, 31));
        // Compared as numbers, because the opening box and the closing box format their text
        // differently: 10 reads "10" in the one and would read "10.00" in the other.
        EXPECT_DOUBLE_EQ(rt::Val(f.txtoping->Text()), rt::Val(aprilClosing));
        EXPECT_EQ(f.fa->TextMatrix(1, 1), "OPENING");
        EXPECT_EQ(f.fa->TextMatrix(2, 1), "DISPATCH/3");
        // The heading, the opening and the one invoice of May; April's documents are in the
        // opening and not listed again.
        EXPECT_EQ(f.fa->Rows(), 3);
        EXPECT_EQ(f.txtcloqty->Text(), "07.25");
    }
}

// The item's own rate is 0, so any value has to come from the opening row. A row of -3 with rate
// 10 gives -30 for opening and closing. A row of 4 with value 100 and no rate puts 100 in the
// value received and leaves the rest at zero. In the last case 10 + 0.004 - 0.0004 is 10.0036,
// shown as 10.004, while the issued 0.0004 shows as 00.00.
TEST_F(StockStatementTest, BoxesOfTheSpecimenRuns)
{
    item(300, "OP-1", "OPENING ITEM", 0);
    const struct {
        const char *name;
        double opening, value, rate, received, issued;
        bool openingRow;
        const char *boxes;
    } cases[] = {
        {"10, 2.5 and 1.25", 10, 0, 0, 2.5, 1.25, true, "10 | 02.50 01.25 11.25 | 00.00 00.00 00.00 00.00"},
        {"-3 at rate 10", -3, 0, 10, 0, 0, true, "-3 | 00.00 00.00 -03.00 | -30.00 00.00 00.00 -30.00"},
        {"4 of value 100", 4, 100, 0, 0, 0, true, "4 | 00.00 00.00 04.00 | 00.00 100.00 00.00 00.00"},
        {"an empty run", 0, 0, 0, 0, 0, false, "0 | 00.00 00.00 00.00 | 00.00 00.00 00.00 00.00"},
        // Quantities to the gram keep their third decimal, so the closing is the stock on hand.
        {"10, 2.125 and 1.25", 10, 0, 0, 2.125, 1.25, true, "10 | 02.125 01.25 10.875 | 00.00 00.00 00.00 00.00"},
        {"10, 0.004 and 0.0004", 10, 0, 0, 0.004, 0.0004, true, "10 | 00.004 00.00 10.004 | 00.00 00.00 00.00 00.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QStringLiteral("DELETE FROM OPDSAPRODUCT"));
        db().execute(QStringLiteral("DELETE FROM InvHead"));
        db().execute(QStringLiteral("DELETE FROM InvDtl"));
        // A rate of 0 in the case means that the row has none, so an empty variant is written in
        // place of a zero.
        if (c.openingRow)
            openingRow(300, "2008-06-01", c.opening, c.value, c.rate == 0 ? rt::Variant() : rt::Variant(c.rate));
        if (c.received != 0)
            document(1, "Purchase", "SupPurchase", "2008-06-05", 300, c.received);
        if (c.issued != 0)
            document(2, "Invoice", "EI", "2008-06-06", 300, c.issued);
        frminventryitem &f = movement(QStringLiteral("OP-1"), QStringLiteral("OPENING ITEM"), June1, June30);
        EXPECT_EQ(boxes(f), QString::fromLatin1(c.boxes));
        // With neither an opening nor a document there is no opening row either; the grid has its
        // heading alone.
        if (!c.openingRow) {
            EXPECT_EQ(f.fa->Rows(), 1);
        }
    }
}

// With "Yes" the same run goes on to the report, which gets its period, item and totals as formula
// texts taken from the boxes. The trailing blanks in those texts are part of the comparison.
TEST_F(StockStatementTest, ThePrintTakesTheBoxesAsFormulas)
{
    month::writeEveryKind(db());
    brassRod(vbYes);
    EXPECT_EQ(report.Formulas(0), "x='From 01/06/2008 To 30/06/2008'");
    EXPECT_EQ(report.Formulas(1), "y=' Name-   Description =   BRASS ROD                Item code - BR-10'   ");
    EXPECT_EQ(report.Formulas(2), "CLCENVAT=50 ");
    EXPECT_EQ(report.Formulas(3), "issuetoal=40.50 ");
    EXPECT_EQ(report.Formulas(4), "rectotal=127.00 ");
    EXPECT_EQ(report.Formulas(5), "CLCENVAT1=136.50 ");
    EXPECT_EQ(report.WindowTitle(), "Stock Register");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptinventryitemwise.rpt")));
    const QStringList printed = printedLines();
    // The purchase is expected exactly once, so rows printed twice fail as well as rows left out.
    EXPECT_TRUE(printed.filter(QStringLiteral("PURCHASE/12/345")).size() == 1) << printed.join("\n").toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Balance Qty|136.5"))) << printed.join("\n").toStdString();
    // The work table is empty after a print too, not only after a run answered with "No".
    EXPECT_EQ(workRows(), "0");

    // An item the names do not find: code 0, the fixed texts alone.
    movement(QStringLiteral("NONE"), QStringLiteral("NO SUCH ITEM"), June1, June30, vbYes);
    EXPECT_EQ(run::WorkItemCode, 0);
    // Name and part number drop out, but the 16 blanks in front of "Item code" stay, as they
    // belong to the fixed text.
    EXPECT_EQ(report.Formulas(1), QStringLiteral("y=' Name-   Description =   ") + QString(16, QLatin1Char(' ')) +
                                      QStringLiteral("Item code - '   "));
}

// Choosing an option sets two captions, shows or hides the frames, empties txtdata and may move
// the pickers. With a from date inside the year, five options leave the pickers alone, optparty
// takes the whole year and optissutoproduction a month. The text in txtProductmaster and the
// global period stay as they were.
TEST_F(StockStatementTest, OptionsReactAsTheirRowSays)
{
    run::YearStartDate = rt::Date::fromYmd(2008, 4, 1);
    const rt::Date before = rt::Date::fromYmd(2008, 3, 15), inYear = rt::Date::fromYmd(2008, 7, 1);
    const struct {
        const char *option, *label3, *label5;
        bool data, frame1, qty;
        const char *pickers;   // after a from date in the year
    } cases[] = {
        {"optsummary", "LEDGER Name", "LEDGER Name", false, false, true, "01/07/2008 31/07/2008"},
        {"optgroup", "Group Name", "LEDGER Name", true, false, true, "01/07/2008 31/07/2008"},
        {"optitemdtl", "Item Name", "LEDGER Name", true, false, true, "01/07/2008 31/07/2008"},
        {"optparty", "Party Name", "Item.Name", true, true, true, "01/04/2008 31/03/2009"},
        {"optissutoproduction", "ITEM NAME", "Emp.Name", true, true, true, "01/05/2008 31/05/2008"},
        {"optparydtl", "LEDGER Name", "LEDGER Name", true, false, false, "01/07/2008 31/07/2008"},
        {"optledgergroup", "LEDGER Group Name", "LEDGER Group Name", true, false, false, "01/07/2008 31/07/2008"},
    };
    const auto dmy = [](const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        frminventryitem &f = stock();
        // Options are looked up by object name, so one test body serves them all; a renamed
        // control stops the test here before it is used.
        auto *option = f.findChild<forms::OptionButton *>(QString::fromLatin1(c.option));
        ASSERT_NE(option, nullptr);
        f.txtdata->setText(QStringLiteral("typed"));
        f.txtProductmaster->setText(QStringLiteral("kept"));
        f.dtfrom->setValue(rt::Variant(inYear));
        f.dtto->setValue(rt::Variant(rt::Date::fromYmd(2008, 7, 31)));
        // An option that is already on is switched off first, so that setting it below is a change
        // and its reaction runs.
        if (option->Value())
            option->setValue(false);
        // Set after the option was switched off and just before it is switched on, so the check at
        // the end of the pass concerns the reaction to choosing it.
        run::PeriodFromDate = rt::Date::fromYmd(2008, 6, 1);
        option->setValue(true);
        EXPECT_EQ(f.Label3->Caption(), QString::fromLatin1(c.label3));
        EXPECT_EQ(f.Label5->Caption(), QString::fromLatin1(c.label5));
        EXPECT_EQ(f.framData->isVisibleTo(&f), c.data);
        EXPECT_EQ(f.Frame1->isVisibleTo(&f), c.frame1);
        EXPECT_EQ(f.fraqty->isVisibleTo(&f), c.qty);
        EXPECT_TRUE(f.fravalue->isVisibleTo(&f));
        EXPECT_EQ(f.txtdata->Text(), QString());
        EXPECT_EQ(f.txtProductmaster->Text(), "kept");
        EXPECT_EQ(dmy(f.dtfrom->date()) + " " + dmy(f.dtto->date()), QString::fromLatin1(c.pickers));
        EXPECT_EQ(run::PeriodFromDate, rt::Date::fromYmd(2008, 6, 1));
    }

    // checkdateyeare: only a from date before the year moves the pickers to the month.
    frminventryitem &f = stock();
    // A from date equal to the year's first day is not before the year, so both pickers stay. With
    // 15 March the two move together to the first and last day of the month in the globals.
    f.dtfrom->setValue(rt::Variant(run::YearStartDate));
    f.dtto->setValue(rt::Variant(inYear));
    f.checkdateyeare();
    EXPECT_EQ(f.dtfrom->date(), run::YearStartDate);
    f.dtfrom->setValue(rt::Variant(before));
    f.checkdateyeare();
    EXPECT_EQ(f.dtfrom->date(), run::MonthStartDate);
    EXPECT_EQ(f.dtto->date(), run::MonthEndDate);
}

// A key typed in txtdata opens the lookup of the chosen option, and the picked row fills the name
// box. Only optitemdtl also fills the description. The code of the picked row goes to
// run::WorkItemCode whatever the option, so that global may hold the code of a party or a group as
// well as an item.
TEST_F(StockStatementTest, EachOptionsLookupFillsItsFields)
{
    month::writeEveryKind(db());
    // Added only where the unit is missing, so the test does not depend on whether the masters
    // already hold it.
    db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) SELECT 1, 'NOS' "
                                "WHERE NOT EXISTS (SELECT 1 FROM UnitMaster WHERE UnitCode = 1)"));
    // Puts every party into group 40, the same group the two group options pick below.
    db().execute(QStringLiteral("UPDATE PartyMaster SET groupcode=40"));
    db().execute(QStringLiteral("UPDATE ProductMaster SET PartNo='P' || ProductCode WHERE PartNo IS NULL"));
    const struct {
        const char *option;
        const char *sqlStart;
        const char *typed;      // searched for in the lookup
        const char *txtdata, *desc;
        int code;
        const char *captions;
    } cases[] = {
        {"optparty", "select partyName,Partycode,city", "Ravi", "Ravi Engineering", "", month::SubContractor,
         "Party Name 5000|Party Code 0|City 2000|Group 0|Group 5000"},
        {"optitemdtl", "SELECT p.PartNo,p.ProductCode,p.Description,u.unitname,p.rate,p.producttype1,clstock", "BR",
         "BR-10", "BRASS ROD", month::BrassRod,
         "Part Number 5000|prodcd 0|Description 5000|UnitName 2000|Rate 1000|Group Type 1000|stock 1000"},
        {"optissutoproduction", "SELECT p.PartNo,p.ProductCode,p.Description,u.unitname,p.rate,p.producttype1 from", "BR",
         "BR-10", "", month::BrassRod, "Part Number 5000|prodcd 0|Description 5000|UnitName 2000|Rate 1000|Group Type 1000"},
        {"optparydtl", "select partyName,Partycode,city", "Ravi", "Ravi Engineering", "", month::SubContractor,
         "Party Name 5000|Party Code 0|City 2000|Group 0|Group 5000"},
        {"optgroup", "SELECT GroupName,GroupCode from GroupMaster", "Non", "Non Ferrous", "", 40, "Group Name 5000| Code 1000"},
        {"optledgergroup", "SELECT GroupName,GroupCode from GroupMaster", "Non", "Non Ferrous", "", 40,
         "Group Name 5000| Code 1000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.option);
        frminventryitem &f = stock();
        f.findChild<forms::OptionButton *>(QString::fromLatin1(c.option))->setValue(true);
        f.TXTPRODUCTDESC->setText(QString());
        f.txtProductmaster->setText(QStringLiteral("old"));
        // Reset in each pass, since several cases expect the same code and a value left over would
        // hide a lookup that set nothing.
        run::WorkItemCode = 0;
        QString sql;
        // The pick is arranged before the key is typed, because the lookup opens and closes while
        // the key press is being handled. The statement it ran with is handed back in `sql`.
        pickInLookup(QString::fromLatin1(c.typed), nullptr, &sql);
        f.txtdata->SetFocus();
        type(f.txtdata, QStringLiteral("x"));
        EXPECT_TRUE(sql.startsWith(QLatin1String(c.sqlStart))) << sql.toStdString() << prompts().join("/").toStdString();
        EXPECT_EQ(f.txtdata->Text(), QString::fromLatin1(c.txtdata));   // the key itself never lands
        EXPECT_EQ(f.TXTPRODUCTDESC->Text(), QString::fromLatin1(c.desc));
        EXPECT_EQ(run::WorkItemCode, c.code);
        // The pick clears the second name, "old" up to now, whereas choosing an option leaves it
        // alone.
        EXPECT_EQ(f.txtProductmaster->Text(), QString());
        auto &find = FrmFindWindow();
        QStringList captions;
        // Reads the columns of the last lookup as caption and width. A width of 0 marks a column
        // that is fetched but not shown, such as the party's code.
        for (int i = 0; i < find.LookupColumnCount; ++i)
            captions << find.LookupCaptions[i] + " " + QString::number(find.LookupWidths[i]);
        EXPECT_EQ(captions.join('|'), QString::fromLatin1(c.captions));
        // After the pick the focus is on "&Preview", ready for the run.
        EXPECT_EQ(forms::Control::fromWidget(f.focusWidget()), f.cmdShow);
    }

    // The second name: an item, or with "Purchase vs Issue" an employee kept apart from items.
    frminventryitem &f = stock();
    // The second name box follows the option too: with optparty it looks up an item and stores
    // run::PickedItemCode, with optissutoproduction an employee and run::PickedEmployeeNo. Picking
    // the employee must not overwrite the item picked just before.
    f.optparty->setValue(true);
    pickInLookup(QStringLiteral("BR"));
    type(f.txtProductmaster, QStringLiteral("b"));
    EXPECT_EQ(f.txtProductmaster->Text(), "BRASS ROD");
    EXPECT_EQ(run::PickedItemCode, month::BrassRod);
    f.optissutoproduction->setValue(true);
    pickInLookup(QStringLiteral("Ramesh"));
    type(f.txtProductmaster, QStringLiteral("r"));
    EXPECT_EQ(f.txtProductmaster->Text(), "Ramesh Patil");
    EXPECT_EQ(run::PickedEmployeeNo, 7);
    EXPECT_EQ(run::PickedItemCode, month::BrassRod);

    // "Summary" has no lookup: the key is not swallowed.
    f.optsummary->setValue(true);
    const auto shown = dialogs->shown().size();
    // The handler takes the key by reference and could change it, so a variable is passed and
    // checked afterwards. An unchanged 'z' and an equal count of dialogs show that the handler did
    // nothing.
    int key = 'z';
    f.txtdata->KeyPress(key);
    EXPECT_EQ(dialogs->shown().size(), shown);
    EXPECT_EQ(key, 'z');
}

// The screen is fetched anew in each pass, since Escape closed it in the one before. optparty is
// chosen because it shows both framData and Frame1.
TEST_F(StockStatementTest, EscapeClosesTheScreenFromTheNameBoxes)
{
    for (const char *box : {"txtdata", "txtProductmaster"}) {
        SCOPED_TRACE(box);
        frminventryitem &f = stock();
        f.optparty->setValue(true);
        auto *t = f.findChild<forms::TextBox *>(QString::fromLatin1(box));
        t->SetFocus();
        press(t, Qt::Key_Escape);
        EXPECT_FALSE(forms::Default<frminventryitem>().isVisible());
    }
}

// With optparydtl switched off no option is left on. The click still resets the total boxes to
// "0", but txtdrclosing is not among them, and neither the progress bar nor the question appears.
TEST_F(StockStatementTest, PreviewWithNoOptionOnlyClearsTheBoxes)
{
    frminventryitem &f = stock();
    f.optparydtl->setValue(false);
    f.txtrec->setText(QStringLiteral("9"));
    f.txtdrclosing->setText(QStringLiteral("kept"));
    f.cmdShow->raiseClick();
    EXPECT_EQ(f.txtrec->Text(), "0");
    EXPECT_EQ(f.txtdrclosing->Text(), "kept");
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_TRUE(prompts().isEmpty());
}

TEST_F(StockStatementTest, ACallersPresetOnAnUntouchedInstanceRunsItsReaction)
{
    // The profit and loss account's summary row: "Summary" selected before anything showed it.
    frminventryitem &f = forms::Default<frminventryitem>();
    f.optsummary->setValue(true);
    EXPECT_FALSE(f.framData->isVisibleTo(&f));
    // The stock statement's own drill-down: a new instance with the item movement preset.
    month::writeEveryKind(db());
    frminventryitem *other = forms::New<frminventryitem>();
    other->Load();
    // The caller passes the period in these two globals and sets no pickers, and it does so before
    // choosing the option.
    run::PeriodFromDate = June1;
    run::PeriodToDate = June30;
    other->optitemdtl->setValue(true);
    other->txtdata->setText(QStringLiteral("BR-10"));
    other->TXTPRODUCTDESC->setText(QStringLiteral("BRASS ROD"));
    dialogs->answer(vbNo);
    // Called directly where the other tests click "&Preview". The question still comes, so its
    // answer is queued first, and the closing of 136.50 is the same as through the button.
    other->itemdtl();
    EXPECT_EQ(other->fa->TextMatrix(1, 1), "OPENING");
    EXPECT_EQ(other->txtcloqty->Text(), "136.50");
    // An instance made with New is separate from the default one, so the test unloads it itself.
    other->Unload();
}

TEST_F(StockStatementTest, RefreshEmptiesTheSevenWorkTablesOnYesOnly)
{
    const char *const tables[] = {"tmpcommen", "tmpcommenITEMDTL", "tmpcommenVENDER", "tmpcommenLEDGER",
                                  "tmpcommenSUMMERY", "tmpcommenGROUP", "tmpcommenOUTIN"};
    // One row in each of the seven tables, so a total of 7 means untouched and 0 means all
    // emptied.
    for (const char *t : tables)
        db().execute(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(QLatin1String(t)));
    const auto total = [&] {
        int n = 0;
        for (const char *t : tables)
            n += value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))).toInt();
        return n;
    };
    frminventryitem &f = stock();
    dialogs->answer(vbNo);
    f.Command2->raiseClick();
    EXPECT_EQ(total(), 7);
    dialogs->answer(vbYes);
    f.Command2->raiseClick();
    EXPECT_EQ(total(), 0);
    EXPECT_EQ(prompts(), (QStringList{"refresh data?", "refresh data?"}));

    // A failed run's rows do not hold the next run back.
    month::writeEveryKind(db());
    // The leftover row is dated inside the period asked for, so its date alone would not keep it
    // out of the grid; the run has to clear the table before it gathers.
    db().execute(QStringLiteral("INSERT INTO tmpcommenITEMDTL (a1, Date1) VALUES ('stale', '2008-06-01')"));
    brassRod();
    EXPECT_FALSE(gridRows(f).join("\n").contains("stale"));
}

} // namespace
