// The party group ledger screen (the parties in one grid, saved back with the year's openings)
// and its ledger rebuild "OP-CL": vouchers written again as their save wrote them, journal
// vouchers and the result line kept, opening bills posting nothing, a failure taking nothing.

#include "accounts/frmoppartygroupledger.h"
#include "accounts/ledgerrebuild.h"
#include "accounts/receiptvoucher.h"
#include "accounts/trialbalance.h"
#include "tests/accounts/ledgerviewfixture.h"

#include "platform/runtime/functions.h"

namespace {

using Col = frmoppartygroupledger::Column;

class PartyGroupLedgerTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        LedgerScreenTest::SetUp();
        db().execute("UPDATE PartyMaster SET OpeningBal = -2500, supptype = 'Other', exapp = 1, partytype = 'Supplier', "
                     "creditdays = 30, vatno = 'V5' WHERE partycode = 5");
        opening(5, "2008-04-01", -2500);
        opening(5, "2008-10-01", 77);   // another date: stays
        opening(2, "2008-04-01", 40);
    }
    frmoppartygroupledger &grid() { return screen<frmoppartygroupledger>(); }
    static int rowOf(frmoppartygroupledger &f, const QString &name)
    {
        for (int r = 1; r < f.fa->Rows(); ++r)
            if (f.fa->TextMatrix(r, Col::NameCol) == name)
                return r;
        return -1;
    }
    void typeInto(frmoppartygroupledger &f, int row, int col, const QString &text)
    {
        f.fa->setRow(row);
        f.fa->setCol(col);
        f.fa->SetFocus();
        QTest::keyClick(f.fa->inner(), Qt::Key_F2);
        if (QWidget *editor = f.fa->editor())
            QTest::keyClicks(editor, text);
        else
            QTest::keyClicks(f.fa->inner(), text);
        f.fa->commitEdit();
    }
};

TEST_F(PartyGroupLedgerTest, TheGridIsFilledOnOpeningAndSavesBackUnchanged)
{
    frmoppartygroupledger &f = grid();
    const int r = rowOf(f, "O'Neil Traders");
    ASSERT_GT(r, 0);
    QStringList cells;
    for (int c = 0; c <= Col::OpeningCol; ++c)
        cells << f.fa->TextMatrix(r, c);
    EXPECT_EQ(cells, (QStringList{"5", "O'Neil Traders", "Sundry Debtors", "Other", "True", "Supplier", "30", "V5", "",
                                  "", "-2500"}));
    EXPECT_EQ(f.fa->TextMatrix(0, Col::OpeningCol), "op value");
    EXPECT_TRUE(f.fa->ColComboList(Col::GroupCol).startsWith("None|"));

    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"OK saved"});
    EXPECT_EQ(rows("SELECT OpeningBal, groupcode, STOCKREM FROM PartyMaster WHERE partycode = 5"),
              (std::vector<QStringList>{{"-2500", "14", "Y"}}));
    // Rent's opening came from its own master row (none): the grid's blank saves 0.
    EXPECT_EQ(rows("SELECT PARTYCODE, ENTRYdt, opvalue FROM opledger WHERE PARTYCODE IN (2, 5) ORDER BY PARTYCODE, ENTRYdt"),
              (std::vector<QStringList>{{"2", "01/04/2008", "0"}, {"5", "01/04/2008", "-2500"}, {"5", "01/10/2008", "77"}}));
    const frmoppartygroupledger *closed = forms::DefaultIfCreated<frmoppartygroupledger>();
    EXPECT_TRUE(!closed || !closed->isLoaded());
}

TEST_F(PartyGroupLedgerTest, EditsOfOpeningsAndGroupsAndTheCellsThatCannotBeTyped)
{
    frmoppartygroupledger &f = grid();
    const int r = rowOf(f, "O'Neil Traders");
    typeInto(f, r, Col::OpeningCol, "abc");
    EXPECT_EQ(f.fa->TextMatrix(r, Col::OpeningCol), "abc");
    for (int c : {int(Col::CodeCol), int(Col::NameCol), int(Col::GroupCol)}) {
        const QString before = f.fa->TextMatrix(r, c);
        typeInto(f, r, c, "zz");
        EXPECT_EQ(f.fa->TextMatrix(r, c), before) << c;
    }
    f.fa->setTextMatrix(r, Col::GroupCol, "None");
    f.CmdMenu[0]->raiseClick();
    EXPECT_EQ(rows("SELECT OpeningBal, groupcode FROM PartyMaster WHERE partycode = 5"),
              (std::vector<QStringList>{{"0", "0"}}));
    EXPECT_EQ(value("SELECT opvalue FROM opledger WHERE PARTYCODE = 5 AND ENTRYdt = '2008-04-01'"), "0");
}

// An opening typed in the grid is read as every amount box reads one: an exponent scales it, and
// a figure the books cannot hold is refused with nothing written (1e309 was saved as 0, 1e15 as
// itself).
TEST_F(PartyGroupLedgerTest, AnOpeningTooLargeIsRefusedAndNothingIsSaved)
{
    const struct {
        const char *typed;
        const char *said;     // empty: saved
        const char *stored;
    } cases[] = {
        {"1e309", "Opening Balance Of O'Neil Traders Cannot Be Saved: 1e309 Is No Amount (The Largest Is 9999999999.99)",
         "-2500"},
        {"1e15", "Opening Balance Of O'Neil Traders Cannot Be Saved: 1e15 Is No Amount (The Largest Is 9999999999.99)",
         "-2500"},
        {"-1.5e3", "", "-1500"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        frmoppartygroupledger &f = grid();
        const qsizetype before = prompts().size();
        const int r = rowOf(f, "O'Neil Traders");
        f.fa->setTextMatrix(r, Col::OpeningCol, QString::fromLatin1(c.typed));
        f.CmdMenu[0]->raiseClick();
        EXPECT_EQ(prompts().mid(before), QStringList{*c.said ? QString::fromLatin1(c.said) : QStringLiteral("OK saved")});
        EXPECT_EQ(value("SELECT OpeningBal FROM PartyMaster WHERE partycode = 5"), c.stored);
        EXPECT_EQ(value("SELECT opvalue FROM opledger WHERE PARTYCODE = 5 AND ENTRYdt = '2008-04-01'"), c.stored);
    }
}

// "a" and "d" sort on the current column only where nothing can be typed or picked (code and
// name): in a group, type or figure cell the letter picks or types, so the rows stay where the
// user clicked and the next change lands on the ledger under the pointer.
TEST_F(PartyGroupLedgerTest, ALetterPicksAGroupWithoutSortingTheRows)
{
    frmoppartygroupledger &f = grid();
    const auto names = [&f] {
        QStringList out;
        for (int r = 1; r < f.fa->Rows(); ++r)
            out << f.fa->TextMatrix(r, Col::NameCol);
        return out;
    };
    const QStringList before = names();
    const int r = rowOf(f, "O'Neil Traders");
    for (int col : {int(Col::GroupCol), int(Col::VatCol)}) {
        SCOPED_TRACE(col);
        f.fa->setRow(r);
        f.fa->setCol(col);
        f.fa->SetFocus();
        QTest::keyClick(f.fa->inner(), Qt::Key_D);
        ASSERT_NE(f.fa->editor(), nullptr);
        f.fa->commitEdit();
        EXPECT_EQ(names(), before);
    }
    EXPECT_TRUE(f.fa->TextMatrix(r, Col::GroupCol).startsWith('D')) << qPrintable(f.fa->TextMatrix(r, Col::GroupCol));
    EXPECT_EQ(f.fa->TextMatrix(r, Col::VatCol), "d");

    // In the name column the letter still sorts.
    f.fa->setRow(1);
    f.fa->setCol(Col::NameCol);
    QTest::keyClick(f.fa->inner(), Qt::Key_D);
    QStringList descending = before;
    std::sort(descending.begin(), descending.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) > 0;
    });
    EXPECT_EQ(names(), descending);
}

TEST_F(PartyGroupLedgerTest, ExitAndAnUnreadGridLeaveBothTables)
{
    const auto before = rows("SELECT * FROM opledger ORDER BY rowid");
    const auto parties = rows("SELECT * FROM PartyMaster ORDER BY partycode");
    frmoppartygroupledger &f = grid();
    f.fa->setTextMatrix(rowOf(f, "O'Neil Traders"), Col::OpeningCol, "999");
    f.Command1->raiseClick();
    EXPECT_EQ(rows("SELECT * FROM opledger ORDER BY rowid"), before);
    EXPECT_EQ(rows("SELECT * FROM PartyMaster ORDER BY partycode"), parties);

    // The groups cannot be read: the grid stays unfilled and SAVE is refused.
    db().execute("ALTER TABLE GroupMaster RENAME TO GroupMasterAway");
    frmoppartygroupledger &g = grid();
    EXPECT_EQ(g.fa->Rows(), 1);
    g.CmdMenu[0]->raiseClick();
    EXPECT_EQ(prompts().last(), "The list of parties was not read: nothing is saved.");
    db().execute("ALTER TABLE GroupMasterAway RENAME TO GroupMaster");
    EXPECT_EQ(rows("SELECT * FROM opledger ORDER BY rowid"), before);
}

class RebuildTest : public PartyGroupLedgerTest {
protected:
    void SetUp() override
    {
        PartyGroupLedgerTest::SetUp();
        db().execute("INSERT INTO PartyMaster (partycode, partyname, groupcode, suptypecode) VALUES "
                     "(21, 'Discount on Sales', 9, 4), (22, 'TDS', 16, 19), (23, 'Profit and Loss A/c', 4, 22)");
    }
    // A receipt from O'Neil into State Bank of 1035.60 less discount 25.50 and TDS 10.10, saved as
    // the voucher screen saves it.
    accounts::VoucherKey saveReceipt()
    {
        accounts::Voucher v;
        v.mode = accounts::VoucherMode::Receipt;
        v.entryDate = rt::Date::fromYmd(2008, 6, 5);
        v.account = "State Bank";
        v.net = v.subtotal = 1035.60;
        v.discAmt = 25.50;
        v.tdsAmt = 10.10;
        accounts::VoucherBillLine line;
        line.srno = 1;
        line.ledger = "O'Neil Traders";
        line.type = "On A/c";
        line.amount = 1035.60;
        v.lines = {line};
        for (const auto &l : accounts::voucherPostings({v.mode, v.account, v.net, v.discAmt, v.tdsAmt,
                                                        {{line.ledger, line.amount}}},
                                                       accounts::StandardLedgers::read(db())))
            v.ledgerLines.push_back({l.ledger, l.debit, l.credit});
        return accounts::saveVoucher(db(), v, std::nullopt, {3, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31)}, 1);
    }
    std::vector<QStringList> lines()
    {
        return rows("SELECT type, EntryNo, chlnno, SRNO, ledgercode, DR, CR, coalesce(cstr(amount), '-') FROM account "
                    "ORDER BY type, EntryNo, SRNO");
    }
};

TEST_F(RebuildTest, VouchersComeBackAsTheirSaveWroteThemAndTheRestStays)
{
    const accounts::VoucherKey key = saveReceipt();
    const auto saved = rows("SELECT SRNO, ledgercode, DR, CR FROM account WHERE type = 'Receipt' ORDER BY SRNO");
    ASSERT_EQ(saved.size(), 4u);
    // A journal voucher of frmJV, the result line, and an opening bill's stale line.
    addLedgerLine(50, 9, 1, 2, 70, 0, "2008-05-01", "JV");
    addLedgerLine(50, 9, 2, 1, 0, 70, "2008-05-01", "JV");
    db().execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR, amount) "
                 "VALUES (60, 1, '2008-04-01', 'SupPurchase', 1, 23, 0, 0, 1234)");
    db().execute("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, netamt, "
                 "PENDINGNEXTYEAR) VALUES (70, 12, '2008-03-01', 'Invoice', 'EI', 3, 5, 500, 'Pending')");
    addLedgerLine(70, 12, 1, 5, 500, 0, "2008-03-01", "EI");
    addLedgerLine(70, 12, 2, 4, 0, 500, "2008-03-01", "EI");
    accounts::registerPostingSource("bills", [](data::Connection &) {
        return std::vector<accounts::StoredPosting>{
            {accounts::PostingDocument::salesInvoice("EI", 70, 12, rt::Date::fromYmd(2008, 3, 1), ""),
             {{"O'Neil Traders", 500, 0}, {"Sales", std::nullopt, 500}}}};
    });
    // The voucher's lines spoiled.
    db().execute("UPDATE account SET DR = 1 WHERE type = 'Receipt' AND SRNO = 1");

    frmoppartygroupledger &f = grid();
    f.Command2->raiseClick();
    accounts::unregisterPostingSource("bills");
    EXPECT_EQ(prompts(), QStringList{"CLOSING OPENING ALL ITEM OF ALL YEAR END "});
    EXPECT_EQ(rows("SELECT SRNO, ledgercode, DR, CR FROM account WHERE type = 'Receipt' ORDER BY SRNO"), saved);
    EXPECT_EQ(rows("SELECT amount FROM account WHERE type = 'Receipt' ORDER BY SRNO"),
              (std::vector<QStringList>{{"1000"}, {"1035.6"}, {"25.5"}, {"10.1"}}));
    EXPECT_EQ(rows("SELECT SRNO, ledgercode, DR, CR, coalesce(cstr(amount), '-') FROM account WHERE type = 'JV' ORDER BY SRNO"),
              (std::vector<QStringList>{{"1", "2", "70", "0", "-"}, {"2", "1", "0", "70", "-"}}));
    EXPECT_EQ(value("SELECT amount FROM account WHERE EntryNo = 60"), "1234");
    EXPECT_EQ(value("SELECT COUNT(*) FROM account WHERE EntryNo = 70"), "0");   // in the opening instead
    EXPECT_EQ(key.entryNo, int(rt::Val(value("SELECT EntryNo FROM account WHERE type = 'Receipt' LIMIT 1"))));

    // A second run changes nothing.
    const auto once = lines();
    f.Command2->raiseClick();
    EXPECT_EQ(lines(), once);
    // The lines balance: the totals differ by the fixture's openings alone (-2500 + 77 + 40).
    const auto tb = accounts::buildTrialBalance(db(), rt::Date::fromYmd(2009, 3, 31));
    EXPECT_EQ(tb.debit - tb.credit, -238300);
}

TEST_F(RebuildTest, AFailureHalfWayLeavesTheLinesAsTheyWere)
{
    saveReceipt();
    db().execute("UPDATE account SET DR = 1 WHERE type = 'Receipt' AND SRNO = 1");
    accounts::registerPostingSource("broken", [](data::Connection &) {
        return std::vector<accounts::StoredPosting>{
            {accounts::PostingDocument::salesInvoice("EI", 80, 1, rt::Date::fromYmd(2008, 5, 1), ""),
             {{"O'Neil Traders", 100, 0}, {"Sales", std::nullopt, 99}}}};   // does not balance
    });
    const auto before = lines();
    grid().Command2->raiseClick();
    accounts::unregisterPostingSource("broken");
    EXPECT_EQ(lines(), before);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages().at(0).icon(), forms::vbCritical);
}

} // namespace

namespace {

// Two desks on one file: a voucher save in progress on the other desk holds the rebuild off
// until it ends, and a trial balance read meanwhile sees the books as they were.
TEST_F(RebuildTest, TheRebuildAndAnotherDesksSaveQueueBehindEachOther)
{
    saveReceipt();
    const auto before = lines();
    data::Connection other;
    other.open(db().fileName());
    {
        data::Transaction held(other);
        other.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                      "VALUES (90, 5, '2008-07-01', 'Receipt', 1, 3, 500, 0)");   // half a voucher so far
        const auto tb = accounts::buildTrialBalance(db(), rt::Date::fromYmd(2009, 3, 31));
        EXPECT_EQ(tb.debit - tb.credit, -238300);   // the openings alone: the half voucher is not seen
        db().setBusyTimeout(30);
        grid().Command2->raiseClick();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages().at(0).prompt, "Could not update; the file is currently locked by another workstation. "
                                           "Try again when its save has finished.");
        EXPECT_EQ(lines(), before);
        held.rollback();
    }
    other.close();
    grid().Command2->raiseClick();
    EXPECT_EQ(prompts().last(), "CLOSING OPENING ALL ITEM OF ALL YEAR END ");
}

} // namespace
