// The account grid on a screen of its own, driven by keys as a desk types.

#include "accounts/accountgrid.h"
#include "accounts/ledgerposting.h"
#include "tests/support/screentest.h"

#include "state/runstate.h"
#include "platform/forms/controls.h"

#include <cmath>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

using namespace testsupport;
using accounts::AccountGrid;
using accounts::AccountGridOptions;

namespace {

// A screen carrying the grid with its two totals and the net amount box of a voucher.
class frmGridHost : public forms::Form {
public:
    frmGridHost() : Form(QStringLiteral("frmGridHost")) {}
    AccountGrid *faac = nullptr;
    forms::TextBox *txtdr = nullptr;
    forms::TextBox *txtnetamount = nullptr;
    forms::TextBox *txtnetamt = nullptr;
    int saves = 0;
    QString debitAtSave;

    // Ties the grid to the host's boxes and callbacks. It needs the controls to exist already, and
    // may be called again on an open screen to change its options.
    void use(const AccountGridOptions &options)
    {
        faac->setOptions(options);
        faac->debitTotalBox = txtdr;
        // The credit total goes to txtnetamount, in spite of the name; the voucher's net amount is
        // read from txtnetamt.
        faac->creditTotalBox = txtnetamount;
        faac->SaveKey = [this] {
            ++saves;
            debitAtSave = faac->TextMatrix(1, AccountGrid::DebitCol);
        };
        faac->NetAmountText = [this] { return txtnetamt->Text(); };
    }

protected:
    void CreateControls() override
    {
        setDesignSize(15000, 6000);
        make(faac, QStringLiteral("faac"))->Move(100, 100, 14500, 4000);
        make(txtdr, QStringLiteral("txtdr"))->Move(8000, 4300, 1800, 330);
        make(txtnetamount, QStringLiteral("txtnetamount"))->Move(10000, 4300, 1800, 330);
        make(txtnetamt, QStringLiteral("txtnetamt"))->Move(100, 4300, 1800, 330);
    }
};

// Gives each test four ledgers in different groups and the means to work the grid by keys. host()
// opens the screen with a set of options, typeCell and pickLedger act as the user would, and
// column() reads the outcome back.
class AccountGridTest : public ScreenTest {
protected:
    AccountGridTest() : ScreenTest({.utilityRow = true, .signedIn = SignedInUser{}}) {}

    void SetUp() override
    {
        ScreenTest::SetUp();
        // Groups of a new file: 9 Indirect Expenses, 8 Direct Expenses, 13 Cash-in-Hand, 6 Sales Accounts.
        addLedger(1, "Cash", 13);
        addLedger(2, "Rent", 9);
        addLedger(3, "Freight Inward", 8);
        addLedger(4, "Sales", 6);
    }
    void addLedger(int code, const QString &name, int group)
    {
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, city) VALUES (?,?,?,'Pune')"),
                     {code, name, group});
    }
    frmGridHost &host(const AccountGridOptions &options = AccountGridOptions::journal())
    {
        frmGridHost &f = screen<frmGridHost>();
        // Options go in before the focus, so the columns are laid out by the time a test sends
        // keys.
        f.use(options);
        f.faac->SetFocus();
        return f;
    }
    // Types into a cell and ends the edit with Enter.
    void typeCell(AccountGrid &g, int row, int col, const QString &text)
    {
        g.setRow(row);
        g.setCol(col);
        QTest::keyClicks(g.inner(), text);
        QTest::keyClick(g.inner(), Qt::Key_Return);
        // Work queued by the edit is run before the caller looks at cells or totals.
        QCoreApplication::processEvents();
    }
    // Types one letter into Particulars; the lookup opens and picks the first row of `search`.
    void pickLedger(AccountGrid &g, int row, QChar letter, const QString &search, QString *sql = nullptr,
                    QString *searchSeen = nullptr)
    {
        // The choice is scripted before the letter is typed, because the lookup is modal and opens
        // while the key is being handled. A null search closes it without a choice.
        pickInLookup(search, searchSeen, sql);
        g.setRow(row);
        g.setCol(AccountGrid::ParticularsCol);
        QTest::keyClicks(g.inner(), QString(letter));
        QCoreApplication::processEvents();
    }
    QStringList column(const AccountGrid &g, int col)
    {
        QStringList out;
        // Row 0 holds the headings, so reading starts at 1; a trailing empty line appears as an
        // empty string.
        for (int r = 1; r < g.Rows(); ++r)
            out << g.TextMatrix(r, col);
        return out;
    }
    // Its callers set this before host(), so the value is stored when the grid receives its
    // options.
    void settingO(const char *o) { db().execute(QStringLiteral("UPDATE Utility SET O = ?"), {QString::fromLatin1(o)}); }
};

TEST(AccountGridTotals, TotalsShowTwoDigitsBeforeThePoint)
{
    const struct {
        double amount;
        const char *shown;
    } cases[] = {{0, "00.00"}, {7.5, "07.50"}, {-3, "-03.00"}, {5, "05.00"}, {1234.5, "1234.50"}, {125.5, "125.50"}};
    for (const auto &c : cases)
        EXPECT_EQ(accounts::totalText(c.amount), QString::fromLatin1(c.shown)) << c.amount;
}

// Reading stops where the text can no longer continue a number, so 1.2.3 gives 1.2 and a text with
// no leading number gives 0. An exponent without digits is dropped, making 1e equal 1. A single
// comma between digits is skipped, so 1,25,000.50 is 125000.5, but two in a row end the number and
// 1,,5 is 1. Values too large for a double become infinity.
TEST(AccountGridTotals, AmountsAreReadByTheirLeadingNumber)
{
    const struct {
        const char *text;
        double value;
    } cases[] = {{"100", 100}, {"abc", 0}, {"25.5x", 25.5}, {"  -3", -3}, {"", 0}, {"1e3", 1000},
                 {"2.5E-2", 0.025}, {"1e", 1}, {"3e+", 3}, {"1e309", HUGE_VAL}, {"-1e309", -HUGE_VAL},
                 {"1.2.3", 1.2}, {"+.5", 0.5}, {"-", 0}, {"1 000", 1},
                 {"1,25,000.50", 125000.5}, {"1,,5", 1}};
    for (const auto &c : cases)
        EXPECT_EQ(accounts::leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST_F(AccountGridTest, TypedAmountsAreTotalledAsTheyAreTyped)
{
    frmGridHost &f = host();
    typeCell(*f.faac, 1, AccountGrid::DebitCol, "100");
    typeCell(*f.faac, 2, AccountGrid::DebitCol, "abc");
    typeCell(*f.faac, 3, AccountGrid::DebitCol, "25.5x");
    typeCell(*f.faac, 1, AccountGrid::CreditCol, "7.5");
    // 100 + 0 + 25.5 makes 125.50: abc adds nothing and 25.5x adds its leading number, while the
    // cells keep the text as typed.
    EXPECT_EQ(f.txtdr->Text(), "125.50");
    EXPECT_EQ(f.txtnetamount->Text(), "07.50");
    // every edit of the last line offered a new empty one
    EXPECT_EQ(column(*f.faac, AccountGrid::DebitCol), (QStringList{"100", "abc", "25.5x", ""}));
}

// Half paise typed into the invoice's grid: the totals and the balancing credit are worked out
// from the lines as they will be posted, each in paise, so the lines that show balanced post.
TEST_F(AccountGridTest, TheInvoiceGridBalancesTheLinesAsTheyWillBePosted)
{
    settingO("N");
    frmGridHost &f = host(AccountGridOptions::invoice());
    AccountGrid &g = *f.faac;
    pickLedger(g, 1, 'C', "Cash");
    typeCell(g, 1, AccountGrid::DebitCol, "1015.12");
    pickLedger(g, 2, 'R', "Rent");
    typeCell(g, 2, AccountGrid::CreditCol, "5.115");     // posted 5.12
    pickLedger(g, 3, 'F', "Freight Inward");
    typeCell(g, 3, AccountGrid::CreditCol, "10.015");    // posted 10.02
    pickLedger(g, 4, 'S', "Sales");
    // The balance is taken from the rounded lines: 1015.12 - 5.12 - 10.02 = 999.98. Taken from the
    // typed amounts it would be 1015.12 - 15.13 = 999.99, and the posted credits would then come
    // to 1015.13, one paisa over the debit.
    EXPECT_EQ(g.TextMatrix(4, AccountGrid::CreditCol), "999.98");
    EXPECT_EQ(f.txtdr->Text(), "1015.12");
    EXPECT_EQ(f.txtnetamount->Text(), "1015.12");
    // Whole paise compare exactly, so this shows that the lines themselves balance and not just
    // the two formatted totals.
    const accounts::PaiseTotals posted = accounts::postedTotals(g.ledgerLines());
    EXPECT_EQ(posted.debit, 101512);
    EXPECT_EQ(posted.credit, 101512);
}

TEST_F(AccountGridTest, DeletingALineAsksAndTotalsAtOnce)
{
    frmGridHost &f = host();
    typeCell(*f.faac, 1, AccountGrid::DebitCol, "100");
    typeCell(*f.faac, 2, AccountGrid::CreditCol, "100");
    EXPECT_EQ(f.txtnetamount->Text(), "100.00");
    f.faac->setRow(2);
    dialogs->answer(forms::vbNo);
    QTest::keyClick(f.faac->inner(), Qt::Key_Delete);
    // The four rows are the heading, the two typed lines and the empty line offered after them;
    // answering No leaves all of them.
    EXPECT_EQ(f.faac->Rows(), 4);
    dialogs->answer(forms::vbYes);
    QTest::keyClick(f.faac->inner(), Qt::Key_Delete);
    // No further edit or key follows the deletion, so the total must have been worked out by the
    // deletion itself.
    EXPECT_EQ(f.txtnetamount->Text(), "00.00");
    EXPECT_EQ(f.txtdr->Text(), "100.00");
    EXPECT_EQ(column(*f.faac, AccountGrid::DebitCol), (QStringList{"100", ""}));
    // Two presses of Delete, two questions: the one answered No is counted as well.
    ASSERT_EQ(messages().size(), 2u);
    for (const auto &m : messages()) {
        EXPECT_EQ(m.prompt, "Delete Selected Item");
        EXPECT_EQ(m.buttonSet(), forms::vbYesNo);
        EXPECT_EQ(m.icon(), forms::vbQuestion);
    }
}

TEST_F(AccountGridTest, CtrlSPressesTheFirstButtonWithWhatIsBeingTyped)
{
    frmGridHost &f = host();
    f.faac->setRow(1);
    f.faac->setCol(AccountGrid::DebitCol);
    QTest::keyClicks(f.faac->inner(), "450");
    // The test depends on the edit still being open here; with 450 already in the cell it could
    // not show that Ctrl+S brings the typed text in before saving.
    ASSERT_TRUE(f.faac->isEditing());
    // The key as the cell editor receives it; the grid sends a lone Ctrl press back and forth
    // between the editor and itself, so the modifier's own press is left out here.
    QKeyEvent ctrlS(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    QCoreApplication::sendEvent(f.faac->editor(), &ctrlS);
    EXPECT_EQ(f.saves, 1);
    EXPECT_EQ(f.debitAtSave, "450");
    QKeyEvent again(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"));
    // This time the key goes to the grid and not to the cell editor, which covers the other way
    // into SaveKey.
    QCoreApplication::sendEvent(f.faac->inner(), &again);
    EXPECT_EQ(f.saves, 2);
    EXPECT_FALSE(f.faac->isEditing());
}

TEST_F(AccountGridTest, TheLedgerLookupFillsParticulars)
{
    frmGridHost &f = host();
    QString searchSeen;
    pickLedger(*f.faac, 1, 'R', "Rent", nullptr, &searchSeen);
    // The letter typed in the cell is handed on as the start of the lookup's search.
    EXPECT_EQ(searchSeen, "R");
    EXPECT_EQ(f.faac->TextMatrix(1, AccountGrid::ParticularsCol), "Rent");
    EXPECT_EQ(f.faac->TextMatrix(1, AccountGrid::MarkerCol), "BY");
    EXPECT_FALSE(f.faac->isEditing());
    // Heading, the Rent line and a new empty line: choosing a ledger is enough to make the grid
    // offer the next line.
    EXPECT_EQ(f.faac->Rows(), 3);
    // closed without a choice: the line keeps its ledger
    pickLedger(*f.faac, 1, 'C', QString());
    EXPECT_EQ(f.faac->TextMatrix(1, AccountGrid::ParticularsCol), "Rent");
    EXPECT_EQ(f.faac->Rows(), 3);
}

// Rent (group 9) and Freight Inward (group 8) are the expense ledgers of the fixture; Cash and
// Sales must disappear when both conditions hold, the receipt options and O = Y. The other two
// cases change one condition each and expect all four ledgers.
TEST_F(AccountGridTest, WithSettingOTheReceiptGridOffersOnlyExpenseLedgers)
{
    const struct {
        const char *name;
        AccountGridOptions options;
        const char *o;
        QStringList ledgers;
    } cases[] = {
        {"receipt and payment, O = Y", AccountGridOptions::receiptPayment(), "Y", {"Freight Inward", "Rent"}},
        {"receipt and payment, O = N", AccountGridOptions::receiptPayment(), "N", {"Cash", "Freight Inward", "Rent", "Sales"}},
        {"journal voucher, O = Y", AccountGridOptions::journal(), "Y", {"Cash", "Freight Inward", "Rent", "Sales"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        settingO(c.o);
        frmGridHost &f = host(c.options);
        QString sql;
        // The lookup is closed without a choice, as its SQL is what the test is after. Running
        // that statement directly gives the ledgers on offer before the typed F narrows them.
        pickLedger(*f.faac, 1, 'F', QString(), &sql);
        QStringList offered;
        for (const QStringList &r : rows(sql))
            offered << r[0];
        // Sorted to match the alphabetical lists above, so the order of the query's rows plays no
        // part.
        offered.sort();
        EXPECT_EQ(offered, c.ledgers);
    }
}

TEST_F(AccountGridTest, OnlyTheJournalGridColoursTheCurrentCell)
{
    for (const bool journal : {true, false}) {
        SCOPED_TRACE(journal ? "journal" : "receipt and payment");
        frmGridHost &f = host(journal ? AccountGridOptions::journal() : AccountGridOptions::receiptPayment());
        f.faac->setRows(4);
        f.faac->setRow(1);
        f.faac->setCol(2);
        // Moving down from row 1 makes (2, 2) the current cell and (1, 2) the one just left, the
        // two cells checked below.
        f.faac->setRow(2);
        // A cell that was never current supplies the plain colour, which spares the test from
        // assuming the grid's default.
        const std::uint32_t untouched = f.faac->CellBackColor(3, 3);
        EXPECT_EQ(f.faac->CellBackColor(2, 2), journal ? 0xFFFFC0u : untouched);
        EXPECT_EQ(f.faac->CellBackColor(1, 2), journal ? 0x80000018u : untouched);
    }
}

TEST_F(AccountGridTest, TheReceiptGridGivesALineWithoutLedgerTheRestOfTheNetAmount)
{
    for (const bool receipt : {true, false}) {
        SCOPED_TRACE(receipt ? "receipt and payment" : "journal");
        frmGridHost &f = host(receipt ? AccountGridOptions::receiptPayment() : AccountGridOptions::journal());
        f.txtnetamt->setText("500");
        pickLedger(*f.faac, 1, 'C', "Cash");
        typeCell(*f.faac, 1, AccountGrid::DebitCol, "300");
        typeCell(*f.faac, 2, AccountGrid::DebitCol, "0");
        EXPECT_EQ(f.faac->TextMatrix(2, AccountGrid::DebitCol), receipt ? "200" : "0");
        EXPECT_EQ(f.txtdr->Text(), receipt ? "500.00" : "300.00");
    }
}

TEST_F(AccountGridTest, StoredLinesAreShownAgain)
{
    for (const bool journal : {true, false}) {
        SCOPED_TRACE(journal ? "journal" : "receipt and payment");
        frmGridHost &f = host(journal ? AccountGridOptions::journal() : AccountGridOptions::receiptPayment());
        f.faac->showLines({{1, 1, "Cash", 100.5, 0, {}, {}, {}}, {2, 2, "Rent", 0, 100.5, {}, {}, {}}});
        // Stored journal lines come back with an empty marker, unlike a ledger picked by hand,
        // which gets BY. The receipt grid numbers its lines instead.
        const QStringList markers = journal ? QStringList{"", ""} : QStringList{"1", "2"};
        EXPECT_EQ(column(*f.faac, AccountGrid::MarkerCol), markers);
        // Exactly two entries are expected, so no empty line follows stored ones; one is offered
        // when there are none to show.
        EXPECT_EQ(column(*f.faac, AccountGrid::ParticularsCol), (QStringList{"Cash", "Rent"}));
        EXPECT_EQ(column(*f.faac, AccountGrid::CreditCol), (QStringList{"0", "100.5"}));
        // no line: one empty line is offered
        EXPECT_EQ(f.txtdr->Text(), "100.50");
        f.faac->showLines({});
        EXPECT_EQ(f.faac->Rows(), 2);
        EXPECT_EQ(f.txtdr->Text(), "00.00");
    }
}

TEST_F(AccountGridTest, TheGridsLinesPostAsItsCellsSay)
{
    frmGridHost &f = host();
    const char *cells[][3] = {{"Cash", "100", ""}, {"", "50", ""}, {"", "", "30"},
                              {"Rent", "", ""}, {"Sales", "", "150"}, {"", "abc", ""}};
    f.faac->setRows(7);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c)
            f.faac->setTextMatrix(r + 1, c + 1, QString::fromLatin1(cells[r][c]));
    const auto post = [&] {
        // An error from postLedgerLines leaves the lambda before commit(), so the refused attempt
        // must leave the table empty, as the count below confirms.
        data::Transaction tx(db());
        accounts::postLedgerLines(db(), accounts::PostingDocument::journal(1, 1, rt::Date::fromYmd(2008, 5, 5), "", 1),
                                  f.faac->ledgerLines());
        tx.commit();
    };
    // A debit without a ledger would post to no ledger: nothing is written.
    EXPECT_EQ(testsupport::errorNumber(post), accounts::UnknownLedger);
    EXPECT_EQ(rows(QStringLiteral("SELECT count(*) FROM account")), (std::vector<QStringList>{{"0"}}));
    f.faac->setTextMatrix(2, 1, QStringLiteral("Cash"));
    post();
    EXPECT_EQ(rows(QStringLiteral("SELECT SRNO, ledgercode, DR, CR FROM account ORDER BY SRNO")),
              (std::vector<QStringList>{{"1", "1", "100", "0"},
                                        {"2", "1", "50", "0"},
                                        {"3", "2", "0", "0"},
                                        {"4", "4", "0", "150"},
                                        {"5", "0", "0", "0"}}));
}

TEST_F(AccountGridTest, TheTwoScreensLayTheirColumnsOut)
{
    frmGridHost &f = host(AccountGridOptions::receiptPayment());
    EXPECT_EQ(f.faac->Cols(), 6);
    EXPECT_EQ(f.faac->ColWidth(1), 4995);
    EXPECT_EQ(f.faac->ColWidth(5), 270);
    // The same open grid is switched over, so the second layout has to replace the first: one
    // column fewer, and a wider Particulars column.
    f.use(AccountGridOptions::journal());
    EXPECT_EQ(f.faac->Cols(), 5);
    EXPECT_EQ(f.faac->ColWidth(1), 8505);
    EXPECT_EQ(f.faac->ColWidth(3), 1800);
    EXPECT_TRUE(f.faac->ColHidden(0));
    EXPECT_EQ((QStringList{f.faac->TextMatrix(0, 1), f.faac->TextMatrix(0, 2), f.faac->TextMatrix(0, 3)}),
              (QStringList{"Particulars", "Debit", "Credit"}));
    // After the switch the grid holds its heading and one empty line.
    EXPECT_EQ(f.faac->Rows(), 2);
}

} // namespace
