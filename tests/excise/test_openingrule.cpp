// One opening rule across the excise registers, the return and the entry screens: on one small
// file, with no opening row, with a row before the period and with a row inside it, every
// register opens and closes with the figures worked out here, the entry screens show the same
// balances, and each period closes where the next one opens.

#include "excise/cenvatregister.h"
#include "excise/combinedaccountdebit.h"
#include "excise/er1.h"
#include "excise/extracts.h"
#include "excise/frmplacredit.h"
#include "excise/registers.h"
#include "tests/excise/combineddebitfixture.h"

#include "state/runstate.h"

#include <functional>
#include <optional>
#include <ostream>

namespace excise {
// Three heads read as "basic/cess/higher cess" in a failure.
static void PrintTo(const Heads &h, std::ostream *os)
{
    *os << QStringLiteral("%1/%2/%3").arg(h.basic).arg(h.cess).arg(h.highCess).toStdString();
}
} // namespace excise

namespace {

using excise::Heads;
using excise::Rg23;

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

// Tells which of the three expected pairs a register is held against; several registers show the
// same account.
enum class Account { Inputs, Capital, Pla };

// What a register shows of an account: the entry screens show the balance at the period's end
// only, the return its opening only, two PLA registers the basic duty only.
struct Reading {
    // An empty optional means that the register does not show that figure, and the comparison is
    // then skipped, not treated as zero.
    std::optional<Heads> open, close;
    // When set, the cesses in open and close are only the zeros of the initialisation and must not
    // be compared.
    bool basicOnly = false;
};

// Both days belong to the period, so 1-15 October is followed by 16-31 October with no day lost or
// counted twice.
struct Period {
    rt::Date from, to;
};

class OpeningRuleTest : public CombinedDebitTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the rows below go into its database. Each document
        // has its own day, with one input bill and one deposit in each half of October, so a
        // period boundary that is off shows up in the totals.
        CombinedDebitTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch) VALUES (1, 'SBI', 'Camp')"));
        party(1, "Manufacturer");
        // September: an input bill of 300, a capital-goods bill of 1000 (500 of credit), a deposit
        // of 1000. October: input bills of 200 and 100, deposits of 200 and 500. November: 50.
        inputBill(11, "Cenvat", "2010-09-10", 300, 6, 3);
        inputBill(12, "Capital Goods", "2010-09-12", 1000, 20, 10);
        deposit(1, "2010-09-14", 1000, 20, 10);
        inputBill(13, "Cenvat", "2010-10-05", 200, 4, 2);
        deposit(2, "2010-10-08", 200, 4, 2);
        deposit(3, "2010-10-18", 500, 10, 5);
        inputBill(14, "Cenvat", "2010-10-20", 100, 2, 1);
        inputBill(15, "Cenvat", "2010-11-05", 50, 1, 1);
    }
    // A supplier bill with one line, as the purchase entry stores it.
    void inputBill(int entry, const char *type, const char *date, double cenvat, double edamt, double hedamt)
    {
        bill(entry, type, 1, date, cenvat, edamt, hedamt);
        db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, Quantity, UnitCode) VALUES (?, ?, 1, 1)"), {entry, entry});
    }
    void deposit(int entry, const char *date, double duty, double cess, double highCess)
    {
        // movement() takes the duty only, so the two cesses are added afterwards. The trantype in
        // the condition keeps a debit with the same entry number out of it.
        movement(entry, 1, date, duty);
        db().execute(QStringLiteral("UPDATE PLACr SET edcesscr = ?, hedcess = ? WHERE entryno = ? AND trantype = 1"),
                     {cess, highCess, entry});
    }

    Heads heads(const QString &sql)
    {
        // Takes the first row and reads its columns as basic, cess and higher cess, so each query
        // has to select them in this order. At least one row must exist. A null comes back as a
        // text that is not a number and so reads as 0.
        const QStringList r = rows(sql).at(0);
        return {r[0].toDouble(), r[1].toDouble(), r[2].toDouble()};
    }
    Heads sub(const Heads &a, const Heads &b) { return {a.basic - b.basic, a.cess - b.cess, a.highCess - b.highCess}; }
    Heads add(const Heads &a, const Heads &b) { return {a.basic + b.basic, a.cess + b.cess, a.highCess + b.highCess}; }

    Reading rg23(Rg23 which, const Period &p)
    {
        // Builds the work table first; srno 1 is the opening row and the highest srno holds the
        // balance after the last document. In a period without documents both queries read the
        // same row, so opening and closing are equal, as for capital goods in October.
        EXPECT_TRUE(excise::buildRg23(which, p.from, p.to));
        return {heads(QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess FROM tmpCenregOpening WHERE srno = 1")),
                heads(QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess FROM tmpCenregOpening "
                                     "ORDER BY srno DESC LIMIT 1"))};
    }
    // An extract's or the abstract's one row: the opening, the credits and the debits of a set.
    Reading summary(const char *open, const char *credit, const char *debit)
    {
        // These tables hold no closing, so it is worked out here as opening plus credits less
        // debits, head by head. The build must have run just before, since the three queries read
        // the work table as it stands.
        const Heads o = heads(QString::fromLatin1(open)), c = heads(QString::fromLatin1(credit)), d = heads(QString::fromLatin1(debit));
        return {o, sub(add(o, c), d)};
    }
    Reading abstractOf(Rg23 which, const Period &p)
    {
        // The abstract uses the column set ending in 1 for either account; which account it holds
        // depends on the argument, not on the columns.
        excise::buildAbstract(which, p.from, p.to, 3);
        return summary("SELECT opplacenvat1, opplacess1, opplahcess1 FROM tmpplaregister",
                       "SELECT PLACredit1, EdcessCredit1, HedcessCredit1 FROM tmpplaregister",
                       "SELECT pladebit1, EdcessDebit1, HedcessDebit1 FROM tmpplaregister");
    }
    Reading cenvatExtract(bool capital, const Period &p)
    {
        // One build fills both accounts in a single row: capital goods in the plain columns and
        // inputs in those ending in 1. Mixing up the two sets would compare the wrong account.
        excise::buildCenvatMonthlyExtract(p.from, p.to, 3);
        if (capital)
            return summary("SELECT opplacenvat, opplacess, opplahcess FROM tmpplaregister",
                           "SELECT PLACredit, EdcessCredit, HedcessCredit FROM tmpplaregister",
                           "SELECT pladebit, EdcessDebit, HedcessDebit FROM tmpplaregister");
        return summary("SELECT opplacenvat1, opplacess1, opplahcess1 FROM tmpplaregister",
                       "SELECT PLACredit1, EdcessCredit1, HedcessCredit1 FROM tmpplaregister",
                       "SELECT pladebit1, EdcessDebit1, HedcessDebit1 FROM tmpplaregister");
    }
    Reading cenvatRegister(const Period &p)
    {
        // The closing comes back from the build and the opening is read from row 0. An empty
        // result fails the expectation but does not stop the test, so value_or supplies zeros to
        // go on with.
        const std::optional<Heads> shut = excise::buildCenvatRegister(p.from, p.to);
        EXPECT_TRUE(shut);
        return {heads(QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess FROM tmpcenreg WHERE srno = 0")),
                shut.value_or(Heads{})};
    }
    Reading plaRunning(const Period &p)
    {
        // This register returns its closing as one number, the duty. Heads built from one number
        // has zero cesses, hence the true at the end.
        const double shut = excise::buildPlaRegister(p.from, p.to);
        return {Heads{value(QStringLiteral("SELECT BalanceAmount FROM tmpplaregister WHERE srno = 0")).toDouble()}, Heads{shut}, true};
    }
    // As the opening row is counted among the credits, summing credits less debits over the whole
    // table gives the closing directly. The COALESCE matters: a row with a null on one side would
    // have a null difference, and SUM would leave it out.
    Reading plaDepositsAndDebits(const Period &p)
    {
        excise::buildPlaDepositsAndDebits(p.from, p.to, 3);
        // The opening stands in the credit columns of its row.
        return {heads(QStringLiteral("SELECT PLACredit, EdcessCredit, HedcessCredit FROM tmpplaregister WHERE srno = 0")),
                heads(QStringLiteral("SELECT SUM(COALESCE(PLACredit, 0) - COALESCE(pladebit, 0)), "
                                     "SUM(COALESCE(EdcessCredit, 0) - COALESCE(EdcessDebit, 0)), "
                                     "SUM(COALESCE(HedcessCredit, 0) - COALESCE(HedcessDebit, 0)) FROM tmpplaregister"))};
    }
    Reading plaByDate(const Period &p)
    {
        // A period without PLA entries lists nothing, not even an opening.
        if (excise::buildPlaRegisterByDate(p.from, p.to) == 0)
            return {std::nullopt, std::nullopt, true};
        // Each row carries the balance before and after it, so the opening is on the first row and
        // the closing on the last.
        return {Heads{value(QStringLiteral("SELECT opbalance FROM tmpplareg ORDER BY srno LIMIT 1")).toDouble()},
                Heads{value(QStringLiteral("SELECT balamt FROM tmpplareg ORDER BY srno DESC LIMIT 1")).toDouble()}, true};
    }
    Reading plaExtract(const Period &p)
    {
        excise::buildPlaMonthlyExtract(p.from, p.to, 3);
        return summary("SELECT opplacenvat, opplacess, opplahcess FROM tmpplaregister",
                       "SELECT PLACredit, EdcessCredit, HedcessCredit FROM tmpplaregister",
                       "SELECT pladebit, EdcessDebit, HedcessDebit FROM tmpplaregister");
    }
    // The return's Cenvat values of a month: its openings.
    Reading er1(const Period &p)
    {
        // The month is taken from the period's first day and the last day plays no part, so this
        // reading is right for whole months only.
        const std::optional<excise::ReturnMonth> m = excise::returnMonth(excise::returnMonthText(p.from), p.from);
        EXPECT_TRUE(m);
        excise::monthCenvatValues(db(), *m);
        return {heads(QStringLiteral("SELECT cenvat, cenedcess, cenhedcess FROM FinalCenvatvalueQ")), std::nullopt};
    }
    // The combined debit's balances for the month of the period's last day, picked by the user.
    Reading combinedDebit(Account account, const Period &p)
    {
        CombinedAccountDebit &f = screen<CombinedAccountDebit>();
        // ADD comes before the date, and the screen is left at the end without saving. Nothing is
        // stored, so one reading does not change what the next register shows.
        f.Command1[0]->raiseClick();
        f.DTPicker1->setValue(rt::Variant(p.to));
        Reading r;
        auto box = [](forms::TextBox *b) { return b->Text().toDouble(); };
        switch (account) {
        case Account::Inputs:
            // The three boxes of each account are read in the order basic, cess, higher cess, as
            // Heads expects them. No debit is typed, so they show the balance before any new
            // debit.
            r.close = Heads{box(f.CenVatBal), box(f.CessBal), box(f.CenvatHighCessBal)};
            break;
        case Account::Capital:
            r.close = Heads{box(f.CapBalance), box(f.CapBalanceCess), box(f.CapHighCessBal)};
            break;
        case Account::Pla:
            r.close = Heads{box(f.plabal), box(f.placess), box(f.plahcess)};
            break;
        }
        f.Command1[5]->raiseClick();
        return r;
    }
    // The PLA deposit entry's balances of a deposit of nothing on the period's last day.
    Reading plaDepositEntry(const Period &p)
    {
        frmPLACredit &f = screen<frmPLACredit>();
        f.Command1[0]->raiseClick();
        f.DTPicker1->setValue(rt::Variant(p.to));
        // A typed 0 adds nothing, so the three boxes show the plain balances on that day. The
        // entry goes by the day and not by the month, which is why it is also read for the half
        // months.
        f.txthedcess->setText(QStringLiteral("0"));
        Reading r;
        r.close = Heads{f.txtBal1->Text().toDouble(), f.txtBal2->Text().toDouble(), f.txtbal3->Text().toDouble()};
        f.Command1[5]->raiseClick();
        return r;
    }

    struct Register {
        const char *name;
        Account account;
        std::function<Reading(const Period &)> read;
        // Set for the readings that go by month. In 1-15 October they would show a figure for the
        // whole of October.
        bool wholeMonthOnly = false;
    };
    std::vector<Register> registers()
    {
        // Each reader gets the period and captures the fixture, so a new register joins both tests
        // with one line here. Its account decides which figures it is compared with.
        return {
            {"RG23 Part I", Account::Inputs, [this](const Period &p) { return rg23(Rg23::PartI, p); }},
            {"RG23 Part II inputs", Account::Inputs, [this](const Period &p) { return rg23(Rg23::Inputs, p); }},
            {"Cenvat register", Account::Inputs, [this](const Period &p) { return cenvatRegister(p); }},
            {"abstract of inputs", Account::Inputs, [this](const Period &p) { return abstractOf(Rg23::Inputs, p); }},
            {"Cenvat monthly extract, inputs", Account::Inputs, [this](const Period &p) { return cenvatExtract(false, p); }},
            {"ER-1 Cenvat values", Account::Inputs, [this](const Period &p) { return er1(p); }, true},
            {"combined debit, CenVat", Account::Inputs, [this](const Period &p) { return combinedDebit(Account::Inputs, p); }, true},
            {"RG23 Part II capital goods", Account::Capital, [this](const Period &p) { return rg23(Rg23::CapitalGoods, p); }},
            {"abstract of capital goods", Account::Capital, [this](const Period &p) { return abstractOf(Rg23::CapitalGoods, p); }},
            {"Cenvat monthly extract, capital goods", Account::Capital, [this](const Period &p) { return cenvatExtract(true, p); }},
            {"combined debit, Capital", Account::Capital, [this](const Period &p) { return combinedDebit(Account::Capital, p); }, true},
            {"PLA register with balance", Account::Pla, [this](const Period &p) { return plaRunning(p); }},
            {"PLA register", Account::Pla, [this](const Period &p) { return plaDepositsAndDebits(p); }},
            {"PLA register by date", Account::Pla, [this](const Period &p) { return plaByDate(p); }},
            {"PLA monthly extract", Account::Pla, [this](const Period &p) { return plaExtract(p); }},
            {"combined debit, PLA", Account::Pla, [this](const Period &p) { return combinedDebit(Account::Pla, p); }, true},
            {"PLA deposit entry", Account::Pla, [this](const Period &p) { return plaDepositEntry(p); }},
        };
    }

    // What every register must show for a period: each account's opening and closing.
    struct Expected {
        Period period;
        // Index 0 of each pair is the opening and index 1 the closing.
        Heads inputs[2], capital[2], pla[2];
    };
    void expectAll(const Expected &e)
    {
        // A month is whole when it starts on day 1 and the day after its end is a day 1 too. 31
        // October + 1 is 1 November, so October counts; 15 October + 1 is the 16th, so the first
        // half does not. This works for months of any length.
        const bool wholeMonth = e.period.from.day() == 1 && rt::Date(e.period.to.serial() + 1).day() == 1;
        for (const Register &r : registers()) {
            if (r.wholeMonthOnly && !wholeMonth)
                continue;
            SCOPED_TRACE(r.name);
            // Points at the opening of the right pair; want[1] is its closing.
            const Heads *want = r.account == Account::Inputs ? e.inputs : r.account == Account::Capital ? e.capital : e.pla;
            // Read once and kept, since each reading builds the work tables anew or drives a
            // screen.
            const Reading got = r.read(e.period);
            auto same = [&](const Heads &shown, const Heads &figure, const char *what) {
                // With the basic duty only, the cesses of the reading are zeros while the expected
                // ones are not, so comparing whole Heads would fail.
                if (got.basicOnly)
                    EXPECT_DOUBLE_EQ(shown.basic, figure.basic) << what;
                else
                    EXPECT_EQ(shown, figure) << what;
            };
            if (got.open)
                same(*got.open, want[0], "opening");
            if (got.close)
                same(*got.close, want[1], "closing");
        }
    }
};

// The expected figures are written out by hand, not taken from one register to test another, so an
// error common to the registers would still be found.
TEST_F(OpeningRuleTest, EveryRegisterAndEntryScreenOpensAndClosesByTheOneRule)
{
    const Period october{day(2010, 10, 1), day(2010, 10, 31)}, firstHalf{day(2010, 10, 1), day(2010, 10, 15)},
        secondHalf{day(2010, 10, 16), day(2010, 10, 31)}, november{day(2010, 11, 1), day(2010, 11, 30)};
    // The figures stand as inputs, capital goods, PLA. Without an opening row October opens its
    // inputs at 300 and closes at 300 + 200 + 100 = 600; its first half closes at 500, and the
    // second half opens there.
    struct Case {
        const char *name;
        // Writes the opening rows of the case; the supplier bills and deposits from SetUp stay the
        // same throughout.
        std::function<void()> rows;
        std::vector<Expected> periods;
    } cases[] = {
        // No opening row: every earlier document counts. October opens with September's bill of
        // 300 and half the capital bill, and the deposit of 1000.
        {"no opening row", [] {},
         {{october, {{300, 6, 3}, {600, 12, 6}}, {{500, 10, 5}, {500, 10, 5}}, {{1000, 20, 10}, {1700, 34, 17}}},
          {firstHalf, {{300, 6, 3}, {500, 10, 5}}, {{500, 10, 5}, {500, 10, 5}}, {{1000, 20, 10}, {1200, 24, 12}}},
          {secondHalf, {{500, 10, 5}, {600, 12, 6}}, {{500, 10, 5}, {500, 10, 5}}, {{1200, 24, 12}, {1700, 34, 17}}},
          {november, {{600, 12, 6}, {650, 13, 7}}, {{500, 10, 5}, {500, 10, 5}}, {{1700, 34, 17}, {1700, 34, 17}}}}},
        // A row of 1 September: it and September's documents.
        {"a row before the period",
         [this] { openingRow("2010-09-01", {1000, 20, 10, 0, 2000, 40, 20, 100, 2, 1, 0, 0, 0}); },
         {{october, {{1300, 26, 13}, {1600, 32, 16}}, {{600, 12, 6}, {600, 12, 6}}, {{3000, 60, 30}, {3700, 74, 37}}},
          {secondHalf, {{1500, 30, 15}, {1600, 32, 16}}, {{600, 12, 6}, {600, 12, 6}}, {{3200, 64, 32}, {3700, 74, 37}}}}},
        // October's own row opens the month, on its first day or typed on the 10th.
        {"a row on the period's first day",
         [this] { openingRow("2010-10-01", {5000, 100, 50, 0, 7000, 140, 70, 40, 2, 2, 0, 0, 0}); },
         {{october, {{5000, 100, 50}, {5300, 106, 53}}, {{40, 2, 2}, {40, 2, 2}}, {{7000, 140, 70}, {7700, 154, 77}}},
          {secondHalf, {{5200, 104, 52}, {5300, 106, 53}}, {{40, 2, 2}, {40, 2, 2}}, {{7200, 144, 72}, {7700, 154, 77}}}}},
        {"a row inside the period",
         [this] {
             // The amounts run as Cenvat with its cesses, one more amount, PLA with its cesses,
             // then capital goods with theirs. September's documents come on top of this row:
             // inputs 1000 + 300 = 1300, PLA 2000 + 1000 = 3000 and capital goods 100 + 500 = 600,
             // as in the case where this row stands alone.
             openingRow("2010-09-01", {1000, 20, 10, 0, 2000, 40, 20, 100, 2, 1, 0, 0, 0});
             // The newer row replaces the older one and everything before October. Though dated
             // the 10th, it opens the month: the bill of 200 of the 5th is still added, so inputs
             // close at 5000 + 200 + 100 = 5300, and PLA, with the deposit of the 8th, at 7000 +
             // 200 + 500 = 7700.
             openingRow("2010-10-10", {5000, 100, 50, 0, 7000, 140, 70, 40, 2, 2, 0, 0, 0});
         },
         {{october, {{5000, 100, 50}, {5300, 106, 53}}, {{40, 2, 2}, {40, 2, 2}}, {{7000, 140, 70}, {7700, 154, 77}}},
          {november, {{5300, 106, 53}, {5350, 107, 54}}, {{40, 2, 2}, {40, 2, 2}}, {{7700, 154, 77}, {7700, 154, 77}}}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the rows of the case before; a row left over would open the later periods in
        // place of this case's own.
        db().execute(QStringLiteral("DELETE FROM OpeningMaster"));
        c.rows();
        for (const Expected &e : c.periods) {
            SCOPED_TRACE(e.period.from.toIso().toStdString());
            expectAll(e);
        }
    }
}

TEST_F(OpeningRuleTest, EachPeriodClosesWhereTheNextOpensThroughACarriedForwardRow)
{
    const Period october{day(2010, 10, 1), day(2010, 10, 31)}, firstHalf{day(2010, 10, 1), day(2010, 10, 15)},
        secondHalf{day(2010, 10, 16), day(2010, 10, 31)}, november{day(2010, 11, 1), day(2010, 11, 30)};
    // Compares a register with itself over two adjoining periods. No figures are given, so it
    // finds a break between closing and opening whatever the amounts are.
    auto chain = [this](const Period &one, const Period &next) {
        for (const Register &r : registers()) {
            if (r.wholeMonthOnly)
                continue;
            SCOPED_TRACE(r.name);
            const Reading a = r.read(one);
            // Readings with only one of the two figures have nothing to chain, such as the PLA
            // deposit entry, which shows a closing and no opening.
            if (!a.open || !a.close)
                continue;
            // The second build replaces the first one's work tables, which does no harm because a
            // already holds its figures.
            const Reading b = r.read(next);
            // The PLA register by date lists nothing for November, which has no PLA entry, so
            // there is no opening to compare.
            if (!b.open)
                continue;
            if (a.basicOnly)
                EXPECT_DOUBLE_EQ(a.close->basic, b.open->basic);
            else
                EXPECT_EQ(*a.close, *b.open);
        }
    };
    // No opening row exists yet, so here the openings come from the earlier documents alone.
    chain(firstHalf, secondHalf);
    chain(october, november);

    // October's combined debit, typed and saved on the screen, carries its closing into a row of
    // 1 November: 600 less 250 of Cenvat, 1700 less 400 of PLA.
    CombinedAccountDebit &f = screen<CombinedAccountDebit>();
    f.Command1[0]->raiseClick();
    // The date decides the month that is debited; the closing goes into a row of the first day of
    // the month after it.
    f.DTPicker1->setValue(rt::Variant(day(2010, 10, 31)));
    f.cmbPayment->setText(QStringLiteral("Not Applicable"));
    // Each debit box is given a value, with 0 where nothing is debited. Capital goods and service
    // tax stay without a debit, so their balances are carried on unchanged.
    const std::pair<forms::TextBox *, const char *> debits[] = {
        {f.CenVatDebit, "250"}, {f.CessDebit, "5"}, {f.CenvatHighCessDebit, "2"}, {f.adddebit, "0"},     {f.CapDebit, "0"},
        {f.CapDebitCess, "0"},  {f.CalDebitHighCess, "0"}, {f.ServiceDebit, "0"}, {f.ServiceDebitCess, "0"},
        {f.ServiceDebitHighCess, "0"}, {f.pladebit, "400"}, {f.placessdebit, "8"}, {f.plahcessdebit, "4"}};
    for (auto [box, typed] : debits)
        box->setText(QString::fromLatin1(typed));
    dialogs->clear();
    dialogs->answer(forms::vbYes);
    f.Command1[0]->raiseClick();
    ASSERT_EQ(prompts(), (QStringList{"Save Current Record", "Record Saved Successfully"}));
    // Cess is 12 - 5 = 7 and higher cess 6 - 2 = 4; on the PLA side 34 - 8 = 26 and 17 - 4 = 13.
    // Capital goods move on with their 500. There is one row, so the save writes no opening for
    // October itself.
    ASSERT_EQ(rows(QStringLiteral("SELECT sdate, cenvat, cenedcess, cenhedcess, pla, plaedcess, plahedcess, capgoods FROM OpeningMaster")),
              (std::vector<QStringList>{{"01/11/2010", "350", "7", "4", "1300", "26", "13", "500"}}));
    // October still opens with 300 but now closes after the debit, in the registers as on the
    // screens.
    expectAll({october, {{300, 6, 3}, {350, 7, 4}}, {{500, 10, 5}, {500, 10, 5}}, {{1000, 20, 10}, {1300, 26, 13}}});
    // November opens from the carried row and adds its one bill: 350 + 50 = 400, cess 7 + 1,
    // higher cess 4 + 1. Counting October's documents once more on top of the row would show up
    // here.
    expectAll({november, {{350, 7, 4}, {400, 8, 5}}, {{500, 10, 5}, {500, 10, 5}}, {{1300, 26, 13}, {1300, 26, 13}}});
    // The same chain as before the save, but November's opening now comes from the stored row and
    // October's closing from the documents and the debit, so the two ways of reaching the figure
    // must agree.
    chain(october, november);
}

TEST_F(OpeningRuleTest, TheCenvatRegisterCountsABillWithoutItsNumberNowhere)
{
    // 1-15 October: 200 on the 5th is listed; a bill of 800 without an excise entry number is not,
    // so it is not in the opening of the 16th either.
    bill(16, "Cenvat", 1, "2010-10-10", 800, 16, 8);
    // A 0 in ExEntryno is what marks the bill as having no excise number; the bill is otherwise
    // complete and lies inside the period.
    db().execute(QStringLiteral("UPDATE InvHead SET ExEntryno = 0 WHERE ENTRYNO = 16"));
    const std::optional<Heads> shut = excise::buildCenvatRegister(day(2010, 10, 1), day(2010, 10, 15));
    ASSERT_TRUE(shut);
    // September's 300 and the 200 of 5 October. With the unnumbered bill the closing would be
    // 1300.
    EXPECT_EQ(*shut, (Heads{500, 10, 5}));
    // srno above 0 leaves out the opening row, so only entry 13 is listed.
    EXPECT_EQ(value(QStringLiteral("SELECT group_concat(exEntryno) FROM tmpcenreg WHERE srno > 0")), "13");
    ASSERT_TRUE(excise::buildCenvatRegister(day(2010, 10, 16), day(2010, 10, 31)));
    EXPECT_EQ(rows(QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess FROM tmpcenreg WHERE srno = 0")),
              (std::vector<QStringList>{{"500", "10", "5"}}));
    // The opening can also be asked for without building the register. For 1 November it adds the
    // 100 of 20 October to the 500 and again leaves out the 800, so the rule holds past the
    // month's end too.
    EXPECT_EQ(excise::cenvatRegisterOpening(day(2010, 11, 1)), (Heads{600, 12, 6}));
}

} // namespace
