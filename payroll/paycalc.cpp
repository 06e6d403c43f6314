/*
 * Works out a month's pay and gathers from the database what that takes. loadPayContexts reads the
 * cards, slabs, employees and advances of a company into a map by employee number; computePay then
 * turns one such context and a slip's inputs into figures without any database access. Its steps
 * feed one another in order: paid days, earned amounts, total, overtime, total pay, the
 * percentages and tax on that pay, and last the deductions and the net. amountOf and figureText
 * convert between stored values and figures.
 */
#include "payroll/paycalc.h"

#include "common/entryscreen.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <algorithm>
#include <cmath>

namespace payroll {

// NaN and infinity fail the test and go to CStr, and the bound of 1e15 keeps the cast to long long
// in range. 1250.0 becomes 1250 here; 1250.5 goes on to CStr.
QString figureText(double value)
{
    // Whole rupees, the usual figure, written directly; the rest as the run time writes numbers.
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    return rt::CStr(value);
}

double amountOf(const rt::Variant &v) { return v.isNull() ? 0 : v.isString() ? rt::Val(v.toString()) : v.toDouble(); }

rt::Date firstOfMonth(const rt::Date &date) { return rt::Date::fromYmd(date.year(), date.month(), 1); }

SlipFigures computePay(const PayContext &context, const SlipInputs &slip)
{
    SlipFigures f;
    double days = 0;
    for (double d : slip.days)
        days += d;
    f.paidDays = money::halfEven(days, 2);

    // Without an employee, a day count or the wish to earn, the shown amounts are carried over.
    // The test on workingDays also guards the division below.
    f.earnedWorked = slip.earn && context.found && slip.workingDays > 0;
    if (f.earnedWorked) {
        for (int i = 0; i < Components; ++i) {
            // At a monthly rate of 10000, 26 paid days of 30 give 260000 / 30 = 8666.67, or 8667
            // under the whole-rupee flag. A daily rate of 400 gives 26 * 400 = 10400, whatever the
            // month's length.
            const double product = f.paidDays * slip.rates[std::size_t(i)];
            const double amount = context.daily ? product : product / slip.workingDays;
            f.earned[std::size_t(i)] = money::halfEven(amount, context.wholeRupees[std::size_t(i)] ? 0 : 2);
        }
    } else {
        f.earned = slip.shownEarned;
    }

    double total = slip.monthlyAll;
    for (double e : f.earned)
        total += e;
    // The sum is taken over amounts already rounded, so the earned figures on a slip add up to its
    // total.
    f.totalEarned = money::halfEven(total, 2);
    // A fixed hourly rate wins. Without one, an hour counts as an eighth of the Basic rate times
    // the factor: 4 hours at 1.5 on a rate of 400 give 4 * 1.5 / 8 * 400 = 300.
    const double ot = slip.otRate != 0 ? slip.otRate * slip.otHours
                                       : slip.otHours * context.otFactor / 8 * slip.rates[Basic];
    f.otAmount = money::halfAwayRupees(ot);
    f.totalPay = money::halfAwayRupees(f.otAmount + f.totalEarned);

    if (context.found) {
        f.pf = context.pf ? money::halfEven(context.pfRate * f.totalPay / 100, 2) : 0;
        f.esi = context.esi ? money::halfEven(context.esiRate * f.totalPay / 100, 2) : 0;
        // Set even when no slab fits: the tax is then a worked 0, and the shown figure is not
        // kept.
        f.ptWorked = context.pt;
        if (context.pt)
            for (const Slab &s : context.slabs)
                if (s.from && s.to && f.totalPay > *s.from && f.totalPay < *s.to) {
                    f.pt = money::halfEven(s.tax, 2);
                    // The first slab that fits decides, so the order of the slabs settles any
                    // overlap.
                    break;
                }
    }
    if (!f.ptWorked)
        f.pt = slip.shownPt;

    f.advanceBalance = context.advancesGiven - context.advancesDeducted;
    // An instalment of 1000 against 5000 given and 4500 deducted takes only the 500 still open. A
    // balance of zero or less takes nothing.
    f.installment = std::max(0.0, std::min(context.installment, f.advanceBalance));

    f.totalDeduction = money::halfAwayRupees(f.esi + f.pf + f.pt + slip.lwf + slip.tds + f.installment + slip.currentAdvance +
                                   slip.miscDeduction + slip.otherDed1 + slip.lic + slip.roomRent + slip.dress +
                                   slip.otherDed3 + slip.canteen);
    f.net = money::halfAwayRupees(f.totalPay - f.totalDeduction);
    return f;
}

namespace {

// In the order of Component: a flag's place here becomes its place in Card::whole and then in
// wholeRupees.
const char *const kFlags[Components] = {"ctxtBasic", "CtxtDA",      "CtxtHra",     "CtxtConv",    "CtxtLta",
                                        "CtxtATT",   "CtxtMed",     "CtxtEdAll",   "CtxtOthAll",  "Ctxtmisall",
                                        "Ctxtwashall", "Ctxtothall1", "Ctxtothall2", "Ctxtothall3", "Ctxtothall4"};

double number(const rt::Variant &v) { return amountOf(v); }
QString text(const rt::Variant &v) { return v.isNull() ? QString() : rt::CStr(v); }

struct Card {
    std::int32_t designation = 0;
    rt::Date from;
    std::array<bool, Components> whole{};
};

} // namespace

std::map<std::int32_t, PayContext> loadPayContexts(data::Connection &cn, std::int32_t company, const rt::Date &month,
                                                   double pfRate, double esiRate, std::optional<std::int32_t> employee)
{
    const rt::Date first = firstOfMonth(month);
    // Day 0 of the next month is the last day of this one; in December, month 13 runs over into
    // January.
    const rt::Date last = rt::DateSerial(first.year(), first.month() + 1, 0);
    const QString one = employee ? QStringLiteral(" AND EmpNo = ?") : QString();
    // The employee number goes last because the clause in `one` follows the other conditions of
    // each query.
    const auto params = [&](data::Params p) {
        if (employee)
            p.push_back(*employee);
        return p;
    };

    // The company's cards, oldest first: the last one from before the month's end is in force.
    QString cardSql = QStringLiteral("SELECT desigNo, Fromdt");
    for (const char *flag : kFlags)
        cardSql += QStringLiteral(", ") + QString::fromLatin1(flag);
    cardSql += QStringLiteral(" FROM PAYROLLTAXRATE WHERE clientcode = ? ORDER BY Fromdt, entryno");
    std::vector<Card> cards;
    for (const entry::Record &r : entry::readRecords(cn, cardSql, {company})) {
        Card c;
        c.designation = r[QStringLiteral("desigNo")].isNull() ? 0 : rt::CLng(r[QStringLiteral("desigNo")]);
        c.from = r[QStringLiteral("Fromdt")].isNull() ? rt::Date() : r[QStringLiteral("Fromdt")].toDate();
        for (int i = 0; i < Components; ++i)
            c.whole[std::size_t(i)] = text(r[QString::fromLatin1(kFlags[i])]) != QLatin1String("N");
        cards.push_back(c);
    }
    std::array<bool, Components> allWhole;
    allWhole.fill(true);
    const auto flagsFor = [&](std::int32_t designation) {
        // The loop runs on after a match: the cards are sorted by date and number, so the last
        // match is the newest. Of two cards from 1 April and 10 June, June gets the second.
        const Card *inForce = nullptr;
        for (const Card &c : cards)
            if (c.designation == designation && c.from <= last)
                inForce = &c;
        if (inForce)
            return inForce->whole;
        return cards.empty() ? allWhole : cards.back().whole;
    };

    std::vector<Slab> slabs;
    for (const entry::Record &r : entry::readRecords(
             cn, QStringLiteral("SELECT FrWages, ToWages, TaxAmt FROM PAYROLLptTax WHERE clientcode = ? ORDER BY rowid"),
             {company})) {
        // A Null bound leaves the optional empty, and computePay passes over such a slab.
        Slab s;
        if (!r[QStringLiteral("FrWages")].isNull())
            s.from = r[QStringLiteral("FrWages")].toDouble();
        if (!r[QStringLiteral("ToWages")].isNull())
            s.to = r[QStringLiteral("ToWages")].toDouble();
        s.tax = number(r[QStringLiteral("TaxAmt")]);
        slabs.push_back(s);
    }

    std::map<std::int32_t, PayContext> contexts;
    // Every employee of the company: read by a scan, not by the name index (+).
    for (data::Recordset rs(cn,
                            QStringLiteral("SELECT EmpNo, Staff, Pf, Esi, pt, cmbOTType, txtadvance, DesignNo FROM "
                                           "PAYROLLEmpMast WHERE +clientcode = ?") + one,
                            params({company}));
         !rs.EOF(); rs.MoveNext()) {
        PayContext c;
        c.found = true;
        // Compared exactly, letter case and blanks included.
        c.daily = text(rs.value(1)) == QLatin1String("Daily");
        c.pf = text(rs.value(2)) == QLatin1String("Y");
        c.esi = text(rs.value(3)) == QLatin1String("Y");
        c.pt = text(rs.value(4)) == QLatin1String("Y");
        const QString otType = text(rs.value(5));
        c.otFactor = otType == QLatin1String("Single") ? 1 : otType == QLatin1String("One & Half") ? 1.5 : 2;
        c.installment = number(rs.value(6));
        c.wholeRupees = flagsFor(rs.value(7).isNull() ? 0 : rt::CLng(rs.value(7)));
        c.slabs = slabs;
        c.pfRate = pfRate;
        c.esiRate = esiRate;
        contexts[rt::CLng(rs.value(0))] = std::move(c);
    }

    // Employees without rows keep the context's 0, and sums for numbers without a context are
    // dropped, so the contexts must be filled first.
    const auto sums = [&](const QString &sql, double PayContext::*into) {
        for (data::Recordset rs(cn, sql, params({company, rt::Variant(first)})); !rs.EOF(); rs.MoveNext())
            if (auto it = contexts.find(rt::CLng(rs.value(0))); it != contexts.end())
                it->second.*into = number(rs.value(1));
    };
    sums(QStringLiteral("SELECT EmpNo, sum(AdvAmt) FROM PAYROLLAdvanceEntry WHERE clientcode = ? AND MMYYYY <= ?") + one +
             QStringLiteral(" GROUP BY EmpNo"),
         &PayContext::advancesGiven);
    // The slip's own month is never counted: it shows and saves again with the same balance.
    sums(QStringLiteral("SELECT EmpNo, sum(Advance) FROM PAYROLLTranS WHERE clientcode = ? AND MMYYYY < ?") + one +
             QStringLiteral(" GROUP BY EmpNo"),
         &PayContext::advancesDeducted);
    return contexts;
}

PayContext loadPayContext(data::Connection &cn, std::int32_t company, std::int32_t employee, const rt::Date &month,
                          double pfRate, double esiRate)
{
    auto contexts = loadPayContexts(cn, company, month, pfRate, esiRate, employee);
    const auto it = contexts.find(employee);
    return it == contexts.end() ? PayContext{} : it->second;
}

} // namespace payroll
