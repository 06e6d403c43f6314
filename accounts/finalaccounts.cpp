/*
 * Builds the profit and loss account and the balance sheet as two sides of rows, values the stock
 * at both ends of a period, and stores the posted result and the monthly stock values. A Books
 * object reads chart, ledgers and balances once; each walk takes groups and ledgers out of it, so
 * it serves one statement and the order of calls decides what is left. The balance sheet works out
 * the profit first on the same Books, sets the stock and result ledgers aside, walks its two
 * natures and lists the leftovers last.
 */
#include "accounts/finalaccounts.h"

#include <optional>

#include "accounts/ledgerbalance.h"
#include "accounts/trialbalance.h"
#include "common/stockkinds.h"
#include "common/stockonhand.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <QStringList>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace accounts {

const char *const OpeningStockCaption = "Opening Stock Value Total ";
const char *const ClosingStockCaption = "Closing Stock Value Total ";
const char *const ProfitRowName = "Profit and Loss A/c";
const char *const OpeningDifferenceRowName = "Difference in Opening Balances";
const char *const StockInHandGroup = "Stock-in-hand";

namespace {

// A group hangs under its parent by name, not by code. main is true when the row's rem is Y in
// either case; main groups start a walk and are not taken as sub-groups.
struct Group {
    std::int32_t code;
    QString name, parent, nature;
    bool main;
};

struct Party {
    std::int32_t code;
    QString name;
};

// The chart, the ledgers and their balances, read once.
class Books {
public:
    Books(data::Connection &cn, const rt::Date &at)
    {
        // Balances are rounded to paise before they are added, so later sums are exact integers.
        // The order by name in the two queries below becomes the order of rows in the statements.
        for (const CodeBalance &b : ledgerBalancesAt(cn, at))
            balances[b.code] += money::paise(b.balance);
        for (data::Recordset rs(cn, QStringLiteral("select GroupCode, GroupName, undername, naturegroup, rem from GroupMaster "
                                                   "order by GroupName, GroupCode"));
             !rs.EOF(); rs.MoveNext())
            groups.push_back({std::int32_t(rs.value(0).toDoubleOr(0)), rt::Trim(rs.value(1).toStringOr(QString())),
                              rt::Trim(rs.value(2).toStringOr(QString())), rt::Trim(rs.value(3).toStringOr(QString())),
                              rt::UCase(rt::Trim(rs.value(4).toStringOr(QString()))) == QLatin1String("Y")});
        for (data::Recordset rs(cn, QStringLiteral("select partycode, partyname, groupcode from PartyMaster "
                                                   "order by partyname, partycode"));
             !rs.EOF(); rs.MoveNext()) {
            const auto code = std::int32_t(rs.value(0).toDoubleOr(0));
            // A second row with the same partycode is passed over: the ledger keeps the name and
            // group of the first, and its balance stands in one place.
            if (!names.emplace(code, rt::Trim(rs.value(1).toStringOr(QString()))).second)
                continue;
            members[std::int32_t(rs.value(2).toDoubleOr(0))].push_back({code, names[code]});
        }
    }

    // One side: the main groups of the nature by name, each with its ledgers and sub-groups.
    long long walk(FinalSide &side, const QString &nature, int sign, bool ledgersUnderMain, bool ledgersBelow)
    {
        // visited.insert stands last in the test, so only a main group of the right nature is
        // marked as taken. sign is 1 where debits belong and -1 where credits do, so a usual
        // balance shows as a positive amount. Sub-groups follow their parent whatever their own
        // nature.
        long long total = 0;
        for (const Group &g : groups)
            if (g.main && g.nature == nature && visited.insert(g.code).second)
                total += walkGroup(side, g, 0, sign, ledgersUnderMain, ledgersBelow);
        side.total += total;
        return total;
    }

    // What no walk reached, by the sign of its balance; a last group row on each side that has any.
    void ungrouped(FinalSide &liabilities, FinalSide &assets)
    {
        // Relies on counted, so it has to run after the walks and setAside; a ledger reached later
        // would be listed twice. Zero balances are dropped.
        std::vector<FinalRow> debit, credit;
        long long dr = 0, cr = 0;
        std::vector<std::int32_t> rest;
        for (const auto &[code, paise] : balances)
            if (!counted.count(code) && paise != 0)
                rest.push_back(code);
        // Ledgers by name, then codes no ledger holds.
        std::sort(rest.begin(), rest.end(), [this](std::int32_t a, std::int32_t b) {
            const bool ka = names.count(a), kb = names.count(b);
            if (ka != kb)
                return ka;
            if (ka && names[a] != names[b])
                return names[a] < names[b];
            return a < b;
        });
        for (std::int32_t code : rest) {
            const long long paise = balances[code];
            const QString name = names.count(code) ? names[code] : QString::number(code);
            if (paise > 0) {
                debit.push_back({FinalRow::Ledger, QString::number(code), name, paise, 0});
                dr += paise;
            } else {
                credit.push_back({FinalRow::Ledger, QString::number(code), name, -paise, 0});
                cr -= paise;
            }
        }
        const auto add = [](FinalSide &side, std::vector<FinalRow> &rows, long long total) {
            if (rows.empty())
                return;
            side.rows.push_back({FinalRow::Group, QString::fromLatin1(UngroupedName), QString::fromLatin1(UngroupedName), total, 0});
            side.rows.insert(side.rows.end(), rows.begin(), rows.end());
            side.total += total;
        };
        add(liabilities, credit, cr);
        add(assets, debit, dr);
    }

    // Every code's balance added up (debit positive): the net of the ledgers' openings while each
    // document's lines balance.
    long long net() const
    {
        long long paise = 0;
        for (const auto &entry : balances)
            paise += entry.second;
        return paise;
    }

    // Takes the ledgers out of every walk; returns their balance (debit positive).
    long long setAside(const std::set<std::int32_t> &codes)
    {
        // A ledger already counted adds nothing, so one the profit's walks took is not taken out a
        // second time. A code without a balance counts as 0.
        long long paise = 0;
        for (std::int32_t code : codes)
            if (counted.insert(code).second)
                paise += balances[code];
        return paise;
    }
    // The ledgers of the groups of that name and of every group under them; the groups are left
    // out of every walk as well.
    std::set<std::int32_t> ledgersUnder(const QString &groupName)
    {
        // Works through a list of names still to follow. seen stops groups that name each other as
        // parent from going round for ever.
        std::set<std::int32_t> codes;
        std::vector<QString> open{groupName};
        std::set<QString> seen;
        while (!open.empty()) {
            const QString name = open.back();
            open.pop_back();
            if (!seen.insert(name.toLower()).second)
                continue;
            for (const Group &g : groups) {
                if (g.name.compare(name, Qt::CaseInsensitive) == 0 && visited.insert(g.code).second)
                    if (const auto it = members.find(g.code); it != members.end())
                        for (const Party &p : it->second)
                            codes.insert(p.code);
                if (!g.main && g.parent.compare(name, Qt::CaseInsensitive) == 0)
                    open.push_back(g.name);
            }
        }
        return codes;
    }

private:
    long long walkGroup(FinalSide &side, const Group &g, int depth, int sign, bool ledgersUnderMain, bool ledgersBelow)
    {
        // An index, not a reference: the rows pushed below may move the vector, and the group's
        // total is known only after its ledgers and sub-groups.
        const std::size_t at = side.rows.size();
        side.rows.push_back({depth == 0 ? FinalRow::Group : FinalRow::SubGroup, g.name, g.name, 0, depth});
        long long total = 0;
        // Less detail hides rows, not amounts: a hidden ledger is still counted and added. Ledgers
        // of 100 and 50 with a sub-group of 30 give the group row 180 either way.
        const bool show = depth == 0 ? ledgersUnderMain : ledgersBelow;
        for (const Party &p : members[g.code]) {
            if (!counted.insert(p.code).second)
                continue;
            const long long paise = sign * balances[p.code];
            total += paise;
            if (show)
                side.rows.push_back({FinalRow::Ledger, QString::number(p.code), p.name, paise, depth});
        }
        for (const Group &sub : groups)
            if (!sub.main && sub.parent == g.name && visited.insert(sub.code).second)
                total += walkGroup(side, sub, depth + 1, sign, ledgersUnderMain, ledgersBelow);
        side.rows[at].paise = total;
        return total;
    }

    std::map<std::int32_t, long long> balances;
    std::vector<Group> groups;
    std::map<std::int32_t, QString> names;
    std::map<std::int32_t, std::vector<Party>> members;
    // Codes of the groups and of the ledgers already taken. They are not cleared, so a group or
    // ledger belongs to the first walk that reaches it, and a ring of groups ends.
    std::set<std::int32_t> visited, counted;
};

// Stock opens both sides, so the profit is income and closing stock less expenses and opening
// stock: 7000 + 1500 - 5000 - 1000 = 2500, and a loss comes out negative. The totals are set to
// the stock before the walks because walk adds to them.
FinalAccounts profitAndLoss(data::Connection &cn, Books &books, const FinalOptions &o)
{
    FinalAccounts f;
    const StockEnds stock = stockEnds(cn, o.from, o.to, o.monthlyStock);
    f.openingStock = money::paise(stock.opening);
    f.closingStock = money::paise(stock.closing);
    f.stockBasis = stockBasisText(cn, o.from, o.to, stock);
    const bool ledgers = !o.lessDetail;
    f.first.rows.push_back({FinalRow::Stock, QString(), QString::fromLatin1(OpeningStockCaption), f.openingStock, 0});
    f.first.total = f.openingStock;
    books.walk(f.first, QStringLiteral("Expenses"), 1, ledgers, ledgers);
    f.second.rows.push_back({FinalRow::Stock, QString(), QString::fromLatin1(ClosingStockCaption), f.closingStock, 0});
    f.second.total = f.closingStock;
    books.walk(f.second, QStringLiteral("Income"), -1, ledgers, ledgers);
    f.profit = f.second.total - f.first.total;
    return f;
}

} // namespace

FinalAccounts buildProfitAndLoss(data::Connection &cn, const FinalOptions &options)
{
    Books books(cn, options.to);
    return profitAndLoss(cn, books, options);
}

// profitAndLoss runs first on the same Books, which marks the income and expense ledgers as
// counted, so that ungrouped does not list them here.
FinalAccounts buildBalanceSheet(data::Connection &cn, const FinalOptions &options)
{
    Books books(cn, options.to);
    FinalOptions pl = options;
    // Whatever the caller chose, the sheet asks for the typed monthly values first; stockEnds
    // turns to the counted stock if either end is missing.
    pl.monthlyStock = true;
    const FinalAccounts profit = profitAndLoss(cn, books, pl);
    FinalAccounts f;
    f.profit = profit.profit;
    f.openingStock = profit.openingStock;
    f.closingStock = profit.closingStock;
    f.stockBasis = profit.stockBasis;
    // The stock the profit counted stands among the assets at the closing figure, in place of
    // the opening stock's groups and ledgers; the result ledger's own balance goes into the one
    // result row.
    const long long stockLedgers = books.setAside(books.ledgersUnder(QString::fromLatin1(StockInHandGroup)));
    const rt::Variant resultLedger =
        cn.scalar(QStringLiteral("select partycode from PartyMaster where suptypecode=22 order by rowid limit 1"));
    // Debit positive, so a profit carried from before is negative; with no result ledger it is 0.
    const long long carriedBalance =
        resultLedger.isNull() || resultLedger.isEmpty()
            ? 0
            : books.setAside({std::int32_t(resultLedger.toDoubleOr(0))});
    // Compared exactly with naturegroup, so the spelling has to stay as the stored rows have it.
    // Ledgers directly under a main group show in either case; less detail hides those further
    // down.
    books.walk(f.first, QStringLiteral("Laibilities"), -1, true, !options.lessDetail);
    f.second.rows.push_back({FinalRow::Stock, QString(), QString::fromLatin1(ClosingStockCaption), f.closingStock, 0});
    f.second.total += f.closingStock;
    books.walk(f.second, QStringLiteral("Assets"), 1, true, !options.lessDetail);
    books.ungrouped(f.first, f.second);
    // The books' opening difference: what the ledgers' openings leave unbalanced, with the opening
    // stock the profit counted in place of the stock ledgers' balance. Item openings that no
    // ledger carries stand against it, and a capital that already holds them (no stock ledger)
    // leaves none: shown on its own row, so the sheet balances whichever way the firm opened.
    const long long openingDifference = books.net() - stockLedgers + f.openingStock;
    if (openingDifference != 0) {
        FinalSide &side = openingDifference > 0 ? f.first : f.second;
        const long long paise = openingDifference > 0 ? openingDifference : -openingDifference;
        side.rows.push_back({FinalRow::Group, QString::fromLatin1(OpeningDifferenceRowName),
                             QString::fromLatin1(OpeningDifferenceRowName), paise, 0});
        side.total += paise;
    }
    // A profit of 2500 with a credit balance of 1000 is 2500 - (-1000) = 3500 on the liabilities
    // side. A negative result goes to the assets as a positive figure, and a result of 0 still
    // gets its row.
    const long long result = f.profit - carriedBalance;   // a credit balance adds to the profit carried
    FinalSide &carried = result >= 0 ? f.first : f.second;
    const long long shown = result >= 0 ? result : -result;
    carried.rows.push_back({FinalRow::Group, QString::fromLatin1(ProfitRowName), QString::fromLatin1(ProfitRowName), shown, 0});
    carried.total += shown;
    return f;
}

// Gives one row as tab-separated cells, counted from 0. The name and amount stand twice, at 1 and
// 2 and again at 6 and 7, the second name without indent; a ledger's second pair stands at 10 and
// 11, after seven empty cells. Code that reads the cells depends on these places.
QString finalRowText(const FinalRow &row, FinalStatement statement, bool firstGrid)
{
    const QString amount = wholeRupees(row.paise);
    QStringList f;
    switch (row.kind) {
    case FinalRow::Stock:
        f << QString() << row.name << amount << QString() << QString() << QString() << row.name << amount;
        break;
    case FinalRow::Group: {
        const int indent = statement == FinalStatement::ProfitAndLoss ? 19 : (firstGrid ? 4 : 3);
        f << row.key << QString(indent, QLatin1Char(' ')) + row.name << amount << QString() << QString() << QString()
          << row.name << amount;
        break;
    }
    case FinalRow::SubGroup:
        f << row.key << QString(row.depth, QLatin1Char(' ')) + row.name << amount << QString() << QString() << QString()
          << row.name << amount;
        break;
    case FinalRow::Ledger:
        f << row.key << row.name << amount;
        for (int i = 3; i <= 9; ++i)
            f << QString();
        f << row.name << amount;
        break;
    }
    return f.join(QLatin1Char('\t'));
}

double openingStockValue(data::Connection &cn, const rt::Date &from, bool monthly)
{
    if (monthly)
        return cn.scalar(QStringLiteral("select opvalue from OPDSAPRODUCTmonthly where ENTRYdt=? order by rowid limit 1"),
                         {rt::Variant(from.datePart())})
            .toDoubleOr(0);
    // With no ticked item the answer is 0 already, so the stock need not be counted.
    if (cn.scalar(QStringLiteral("select count(*) from ProductMaster where wom=1")).toDoubleOr(0) == 0)
        return 0;
    // An item's openings dated on the From date; an item without one opens the period with its
    // stock on hand the day before, at the item's rate, as the closing counts it: a period
    // beginning on another day would otherwise open with nothing and close with all the stock.
    stock::fillItemStock(cn, rt::DateAdd(QStringLiteral("d"), -1, from.datePart()));
    // Reads what fillItemStock has just left in temp.tmpItemStock, so the two belong together. An
    // item with openings of 300 and 200 dated From gives 500, and one without, 10 on hand at 12,
    // gives 120: 620 in all. The left join keeps items the temp table lacks, so that their
    // openings still count. ?1 stands in two places and takes the one value given.
    return cn.scalar(QStringLiteral("select coalesce(sum(case when exists (select 1 from OPDSAPRODUCT o where "
                                    "o.Productcode=p.ProductCode and o.ENTRYdt=?1) then (select sum(o.opvalue) from "
                                    "OPDSAPRODUCT o where o.Productcode=p.ProductCode and o.ENTRYdt=?1) else "
                                    "coalesce(t.stock, 0) * coalesce(p.rate, 0) end), 0) from ProductMaster p "
                                    "left join temp.tmpItemStock t on t.ProductCode = p.ProductCode where p.wom = 1"),
                     {rt::Variant(from.datePart())})
        .toDoubleOr(0);
}

namespace {
std::optional<double> monthlyStockValue(data::Connection &cn, const rt::Date &at)
{
    data::Recordset rs(cn, QStringLiteral("select opvalue from OPDSAPRODUCTmonthly where ENTRYdt=? order by rowid limit 1"),
                       {rt::Variant(at.datePart())});
    // No row is not the same as a value of 0: only a missing row makes stockEnds drop both typed
    // values.
    if (rs.EOF())
        return std::nullopt;
    return rs.value(0).toDoubleOr(0);
}
} // namespace

StockEnds stockEnds(data::Connection &cn, const rt::Date &from, const rt::Date &to, bool monthly)
{
    // Both ends from one source, or the stock would move the profit by the difference of the two.
    if (monthly) {
        const std::optional<double> opening = monthlyStockValue(cn, from);
        // The typed values are openings, so the closing of To is the opening of the next day: for
        // 31 March, the row of 1 April.
        const std::optional<double> closing = monthlyStockValue(cn, rt::DateAdd(QStringLiteral("d"), 1, to.datePart()));
        if (opening && closing)
            return {*opening, *closing, true};
    }
    // Both functions fill and read the same temp table, so one must be done before the other
    // starts; the braces evaluate them left to right.
    return {openingStockValue(cn, from, false), closingStockValue(cn, to), false};
}

QString stockBasisText(data::Connection &cn, const rt::Date &from, const rt::Date &to, const StockEnds &ends)
{
    const auto day = [](const rt::Date &d) { return rt::Format(rt::Variant(d.datePart()), QStringLiteral("dd/mm/yyyy")); };
    // Goes by what stockEnds used, not by the option, since that falls back when a typed value is
    // missing.
    if (ends.monthly)
        return QStringLiteral("Stock: the values typed under \"Opening - Closing\" for %1 and %2")
            .arg(day(from), day(rt::DateAdd(QStringLiteral("d"), 1, to.datePart())));
    const long counted = cn.scalar(QStringLiteral("select count(*) from ProductMaster where wom=1")).toLong();
    const bool bills = stock::kindSettings(cn).on(stock::Switch::PurchaseBills);
    QString text = QStringLiteral("Stock: %1 %2 ticked \"If Tick then Stock Effect  item for Summery\", at the item's "
                                  "rate, goods received counted from the %3")
                       .arg(counted)
                       .arg(counted == 1 ? QStringLiteral("item") : QStringLiteral("items"),
                            bills ? QStringLiteral("purchase bills") : QStringLiteral("goods inward notes"));
    // Items not ticked that carry an opening stock: the firm's most likely surprise.
    QStringList left;
    long more = 0;
    for (data::Recordset rs(cn, QStringLiteral("select p.Description from ProductMaster p where coalesce(p.wom, 0)<>1 and "
                                               "exists (select 1 from OPDSAPRODUCT o where o.Productcode=p.ProductCode and "
                                               "o.ENTRYdt<=? and (coalesce(o.QTY, 0)<>0 or coalesce(o.opvalue, 0)<>0)) "
                                               "order by p.Description, p.ProductCode"),
                            {rt::Variant(to.datePart())});
         !rs.EOF(); rs.MoveNext()) {
        // Three names and a count keep the text short: five such items read as A, B, C and 2 more.
        if (left.size() < 3)
            left << rt::Trim(rs.value(0).toStringOr(QString()));
        else
            ++more;
    }
    if (!left.isEmpty())
        text += QStringLiteral("; not ticked, left out: ") + left.join(QStringLiteral(", ")) +
                (more > 0 ? QStringLiteral(" and %1 more").arg(more) : QString());
    return text;
}

double closingStockValue(data::Connection &cn, const rt::Date &to)
{
    if (cn.scalar(QStringLiteral("select count(*) from ProductMaster where wom=1")).toDoubleOr(0) == 0)
        return 0;
    // Has to run before the query, which reads the temp table it fills. An item without a rate
    // counts as 0.
    stock::fillItemStock(cn, to.datePart());
    return cn.scalar(QStringLiteral("select coalesce(sum(t.stock * coalesce(p.rate, 0)), 0) from temp.tmpItemStock t "
                                    "join ProductMaster p on p.productcode = t.ProductCode where p.wom = 1"))
        .toDoubleOr(0);
}

void postProfit(data::Connection &cn, const rt::Date &from, double amount)
{
    // Beside other desks' saves, one posting of the result at a time: two would each delete the
    // old line and both insert theirs.
    data::Transaction t(cn);
    data::lockFor(cn, QStringLiteral("finalaccounts:profit"));
    const rt::Variant code = cn.scalar(QStringLiteral("select partycode from PartyMaster where suptypecode=22"));
    const std::int32_t ledger = std::int32_t(code.toDoubleOr(0));
    // The result line alone: journal lines on the ledger carry an entry number and no amount.
    cn.execute(QStringLiteral("delete from account where ledgercode=? and type='SupPurchase' and EntryNo is null "
                              "and amount is not null"),
               {ledger});
    // EntryNo is not given a value here, and the delete above knows the result line by its null
    // EntryNo at the next posting.
    cn.execute(QStringLiteral("insert into account (chlndate, ledgercode, amount, type) values (?, ?, ?, 'SupPurchase')"),
               {rt::Variant(from.datePart()), ledger, amount});
    // A result of 0 leaves no line. Journal lines without an amount stay, since null = 0 is not
    // true in SQL; other rows with an amount of 0 go as well, on whatever ledger.
    cn.execute(QStringLiteral("delete from account where amount=0"));
    t.commit();
}

void saveMonthlyStock(data::Connection &cn, const rt::Date &yearStart, const std::array<double, 12> &values)
{
    data::Transaction t(cn);
    data::lockFor(cn, QStringLiteral("finalaccounts:monthlystock"));
    // Replaces the whole table, so it holds the twelve months of one year. With a yearStart of 1
    // April, srno 0 is dated 1 April and srno 3 is dated 1 July, the dates by which stockEnds
    // looks the values up.
    cn.execute(QStringLiteral("delete from OPDSAPRODUCTmonthly"));
    for (int m = 0; m < 12; ++m)
        cn.execute(QStringLiteral("insert into OPDSAPRODUCTmonthly (srno, ENTRYdt, opvalue) values (?, ?, ?)"),
                   {m, rt::Variant(rt::DateAdd(QStringLiteral("m"), m, yearStart.datePart())), values[std::size_t(m)]});
    t.commit();
}

std::array<QString, 12> loadMonthlyStock(data::Connection &cn)
{
    std::array<QString, 12> out;
    for (data::Recordset rs(cn, QStringLiteral("select srno, opvalue from OPDSAPRODUCTmonthly order by rowid")); !rs.EOF();
         rs.MoveNext()) {
        // A srno without a number reads as -1 and is skipped, as are fractions and numbers past
        // 11, which would index outside the array. Where a srno occurs twice the later rowid wins;
        // a month without a row stays an empty text.
        const double srno = rs.value(0).toDoubleOr(-1);
        if (srno >= 0 && srno <= 11 && srno == std::floor(srno))
            out[std::size_t(srno)] = rt::CStr(rs.value(1));
    }
    return out;
}

} // namespace accounts
