// The accounts tables as other subsystems rely on them, and a ledger's balance over a period.

#include "accounts/journalvoucher.h"
#include "accounts/ledgerbalance.h"
#include "accounts/ledgerposting.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "tests/support/programfolder.h"
#include "tests/support/serverdb.h"

#include <cmath>
#include <map>
#include <random>

using namespace testsupport;

namespace {

class AccountsTables : public DatabaseTest {
protected:
    QStringList declaredTypes(const QString &table, const QStringList &columns)
    {
        QStringList out;
        for (const QString &c : columns)
            out << db.scalar("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE", {table, c}).toString();
        return out;
    }
    QString plan(const QString &sql, const data::Params &params)
    {
        QStringList steps;
        for (const QStringList &r : rows("EXPLAIN QUERY PLAN " + sql, params))
            steps << r.last();
        return steps.join(" / ");
    }
};

TEST_F(AccountsTables, MoneyIsDeclaredAsCurrency)
{
    const struct {
        const char *table;
        QStringList columns;
    } tables[] = {
        {"account", {"DR", "CR", "amount"}},
        {"PayRecHeader", {"totalamt", "subtotal", "tdsamt", "dramt", "discamt"}},
        {"PayRecDtl", {"invamt", "balamt", "tdsamt", "dramt", "totalamt", "discamt"}},
        {"GroupMaster", {"grand"}},
    };
    for (const auto &t : tables)
        EXPECT_EQ(declaredTypes(t.table, t.columns), QStringList(t.columns.size(), "CURRENCYREAL")) << t.table;
}

// The clean-up after the profit-and-loss step deletes rows whose amount is 0: a row written
// without an amount must survive it.
TEST_F(AccountsTables, AnAccountRowWithoutAmountSurvivesTheZeroCleanUp)
{
    db.execute("INSERT INTO account (EntryNo, chlnno, type, SRNO, ledgercode, DR) VALUES (1, 1, 'JV', 1, 5, 100)");
    db.execute("INSERT INTO account (EntryNo, chlnno, type, amount) VALUES (2, 2, 'SupPurchase', 0)");
    db.execute("DELETE FROM account WHERE amount = 0");
    EXPECT_EQ(rows("SELECT EntryNo, typeof(amount), CR FROM account"), (std::vector<QStringList>{{"1", "null", "0"}}));
}

TEST_F(AccountsTables, VoucherEntriesTypeNumbersAndBankNumbersAreUnique)
{
    const struct {
        const char *name;
        const char *insert;
    } cases[] = {
        {"voucher entry number", "INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype) VALUES (7, 1, 'R')"},
        {"voucher type number", "INSERT INTO AccountHead (acno, ACName) VALUES (3, 'Sales')"},
        {"bank number", "INSERT INTO BankMst (uniqno, bank, Branch) VALUES (2, 'SBI', 'Pune')"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        db.execute(c.insert);
        EXPECT_EQ(errorNumber([&] { db.execute(c.insert); }), rt::err::DuplicateKey);
    }
    // two voucher types may bear one name
    db.execute("INSERT INTO AccountHead (acno, ACName) VALUES (4, 'Sales')");
}

TEST_F(AccountsTables, VoucherTypesAndBanksHaveTheirColumns)
{
    EXPECT_EQ(columnNames(db, "AccountHead"), (QStringList{"acno", "ACName", "clientcode", "usercode"}));
    EXPECT_EQ(columnNames(db, "BankMst"),
              (QStringList{"uniqno", "bank", "Branch", "Addr", "acno", "clientcode", "usercode"}));
    db.execute("INSERT INTO BankMst (uniqno, bank, Branch, Addr, acno) VALUES (1, ' SBI ', 'Camp', 'line 1\nline 2', "
               "'00123')");
    EXPECT_EQ(rows("SELECT bank, Addr, acno FROM BankMst"), (std::vector<QStringList>{{" SBI ", "line 1\nline 2", "00123"}}));
}

TEST_F(AccountsTables, ANewFileHasTheGroupsOtherScreensLookUp)
{
    const std::vector<QStringList> expected = {
        {"Current Assets", "Assets"},    {"Current Liabilities", "Laibilities"}, {"Sales Accounts", "Income"},
        {"Purchase Accounts", "Expenses"}, {"Bank Accounts", "Assets"},          {"Bank OD A/c", "Laibilities"},
        {"Bank OCC A/C", "Laibilities"},   {"Cash-in-Hand", "Assets"}};
    for (const QStringList &g : expected)
        EXPECT_EQ(rows("SELECT GroupName, naturegroup FROM GroupMaster WHERE GroupName = ? COLLATE BINARY", {g[0]}),
                  (std::vector<QStringList>{g}));
    EXPECT_EQ(rows("SELECT count(*) FROM GroupMaster WHERE naturegroup NOT IN ('Assets','Laibilities','Expenses','Income') "
                   "OR desc <> GroupName"),
              (std::vector<QStringList>{{"0"}}));
    // a sub-group names its parent by name and by code
    EXPECT_EQ(rows("SELECT count(*) FROM GroupMaster c LEFT JOIN GroupMaster p ON p.GroupName = c.undername "
                   "WHERE c.undername <> '' AND (p.GroupCode IS NULL OR p.GroupCode <> c.under)"),
              (std::vector<QStringList>{{"0"}}));
}

// A journal voucher screen proposes its numbers at once on a file of many lines.
TEST_F(AccountsTables, NumberAndBalanceReadsDoNotScanTheLines)
{
    if (onServerEngine())
        GTEST_SKIP() << "the plans of a database file's own query planner";
    const struct {
        const char *name;
        QString sql;
        data::Params params;
    } reads[] = {
        {"next entry number", accounts::NextEntryNumberSql, {}},
        {"next journal number", accounts::NextJournalNumberSql, {}},
        {"ledger balance", accounts::LedgerBalanceSql,
         {5, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31)}},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(r.name);
        const QString p = plan(r.sql, r.params);
        EXPECT_FALSE(p.contains("SCAN a ") || p.contains("SCAN account") || p.endsWith("SCAN a")) << qPrintable(p);
        EXPECT_TRUE(p.contains("INDEX")) << qPrintable(p);
    }
    // The journal voucher's reads by number: each on the index that narrows to one voucher, not
    // on the kind index that holds every journal line.
    const struct {
        const char *name;
        QString sql;
        const char *index;
    } byNumber[] = {
        {"journal number taken", accounts::JournalNumberTakenSql, "account_kind (type=? AND chlnno=?)"},
        {"journal voucher of an entry", accounts::JournalOfEntrySql, "account_document (EntryNo=?)"},
    };
    for (const auto &r : byNumber)
        EXPECT_TRUE(plan(r.sql, {7}).contains(QLatin1String(r.index))) << r.name << ": " << qPrintable(plan(r.sql, {7}));
    // Every ledger's lines summed in the covering index's order: no line goes through a sorter.
    const QString lines = plan(accounts::LineBalancesAtSql, {rt::Date::fromYmd(2009, 3, 31)});
    EXPECT_TRUE(lines.contains("COVERING INDEX account_ledger")) << qPrintable(lines);
    EXPECT_FALSE(lines.contains("TEMP B-TREE")) << qPrintable(lines);
}

class LedgerBalanceTest : public DatabaseTest {
protected:
    void line(int ledger, const char *date, double dr, double cr)
    {
        db.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                   "VALUES (1, 1, ?, 'JV', 1, ?, ?, ?)",
                   {QString::fromLatin1(date), ledger, dr, cr});
    }
    void opening(int ledger, const char *date, double value)
    {
        db.execute("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, ?, ?)",
                   {ledger, QString::fromLatin1(date), value});
    }
};

TEST_F(LedgerBalanceTest, TheOpeningIsTheBalanceBroughtToThePeriodsFirstDay)
{
    opening(5, "2008-04-01", -1000);   // a credit opening on the year's first day
    opening(5, "2009-04-01", 99999);   // dated after the year
    line(5, "2008-03-31", 700, 0);     // before the year: brought forward
    line(5, "2008-04-01", 250.10, 0);
    line(5, "2008-04-15", 0.20, 40);
    line(5, "2009-03-31", 0, 0.35);
    line(5, "2009-04-01", 800, 0);     // after the year
    line(6, "2008-06-01", 5000, 0);    // another ledger
    const auto b = accounts::ledgerBalance(db, 5, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31));
    EXPECT_DOUBLE_EQ(b.opening, -300);
    EXPECT_DOUBLE_EQ(b.debit, 250.30);
    EXPECT_DOUBLE_EQ(b.credit, 40.35);
    EXPECT_DOUBLE_EQ(b.closing(), -90.05);
    EXPECT_DOUBLE_EQ(accounts::ledgerBalanceAt(db, 5, rt::Date::fromYmd(2009, 3, 31)), -90.05);

    // A period from the middle of the year opens with everything before it.
    const auto may = accounts::ledgerBalance(db, 5, rt::Date::fromYmd(2008, 5, 1), rt::Date::fromYmd(2008, 5, 31));
    EXPECT_DOUBLE_EQ(may.opening, -89.70);
    EXPECT_EQ(may.debit, 0);
    EXPECT_DOUBLE_EQ(may.closing(), -89.70);
    // The balance at a date counts that day's lines.
    EXPECT_DOUBLE_EQ(accounts::ledgerBalanceAt(db, 5, rt::Date::fromYmd(2008, 4, 1)), -49.90);
    EXPECT_DOUBLE_EQ(accounts::ledgerBalanceAt(db, 5, rt::Date::fromYmd(2008, 3, 31)), 700);

    const auto none = accounts::ledgerBalance(db, 77, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31));
    EXPECT_EQ(none.opening, 0);
    EXPECT_EQ(none.closing(), 0);
}

// Every ledger's balance at a date, over many random lines of large amounts, each to the paisa of
// the sum of its paise: the openings and lines dated up to the day, a line without amounts, a
// ledger with openings only and one with lines only.
TEST_F(LedgerBalanceTest, EveryBalanceAtADateIsTheSumOfItsPaise)
{
    std::mt19937 random(98);
    std::map<int, long long> expected;
    const rt::Date at = rt::Date::fromYmd(2009, 3, 31);
    const auto day = [&](int offset) { return rt::DateAdd(QStringLiteral("d"), offset, rt::Date::fromYmd(2008, 4, 1)); };
    {
        data::Transaction tx(db);
        for (int ledger = 1; ledger <= 30; ++ledger) {
            if (ledger % 10 == 3)
                continue;   // lines only
            const long long paise = static_cast<long long>(random() % 2000000000) - 1000000000;
            const bool counted = ledger % 7 != 0;   // else dated after the day
            db.execute("INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, ?, ?)",
                       {ledger, counted ? rt::Date::fromYmd(2008, 4, 1) : rt::Date::fromYmd(2009, 4, 1), double(paise) / 100});
            if (counted)
                expected[ledger] += paise;
        }
        for (int i = 0; i < 3000; ++i) {
            const int ledger = 1 + int(random() % 40);
            if (ledger % 10 == 5)
                continue;   // openings only
            const int offset = int(random() % 450);
            const long long paise = static_cast<long long>(random() % 1000000000);
            const bool debit = random() % 2;
            db.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                       "VALUES (?, ?, ?, 'JV', 1, ?, ?, ?)",
                       {i, i, day(offset), ledger, debit ? double(paise) / 100 : 0.0, debit ? 0.0 : double(paise) / 100});
            if (day(offset) <= at)
                expected[ledger] += debit ? paise : -paise;
        }
        db.execute("INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                   "VALUES (9999, 9999, '2008-05-01', 'JV', 1, 41, NULL, NULL)");
        expected[41] += 0;
        tx.commit();
    }
    std::map<int, long long> got;
    for (const accounts::CodeBalance &b : accounts::ledgerBalancesAt(db, at)) {
        EXPECT_FALSE(got.count(b.code)) << b.code;
        got[b.code] = money::paise(b.balance);
    }
    EXPECT_EQ(got, expected);
}

} // namespace
