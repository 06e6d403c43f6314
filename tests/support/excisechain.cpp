/*
 * Writes random purchases, sales and production, then collects the balances that registers,
 * extracts and returns give on both sides of a period's end. A figure's closing and the following
 * period's opening are stored under the same name in the two maps of Figures, so a caller can
 * compare them key by key. The masters and the year's opening go in before the documents, and the
 * documents before splitAt or returnMonths. The builders leave their results in temp tables that
 * several of them share, so each result has to be read before the next build.
 */
#include "tests/support/excisechain.h"

#include "excise/cenvatregister.h"
#include "excise/exciseaccounts.h"
#include "excise/er1.h"
#include "excise/extracts.h"
#include "excise/registers.h"
#include "excise/rg1.h"
#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <array>
#include <cmath>
#include <tuple>

namespace testsupport::excisechain {

namespace {

using excise::Heads;

// Drops the time of day before adding one, so any hour of 30 April gives the start of 1 May.
rt::Date next(rt::Date d) { return rt::Date(std::floor(d.serial()) + 1); }

// One name becomes three keys: "RG23 inputs" gives "RG23 inputs duty", "RG23 inputs cess" and
// "RG23 inputs higher cess". Amounts are kept as whole paise so that two figures can be compared
// exactly.
void heads(std::map<std::string, long long> &out, const std::string &name, const Heads &h)
{
    out[name + " duty"] = money::paise(h.basic);
    out[name + " cess"] = money::paise(h.cess);
    out[name + " higher cess"] = money::paise(h.highCess);
}

// A null or empty result counts as 0. Other values go through text, so columns that hold numbers
// as text can be read as well.
double number(data::Connection &cn, const QString &sql)
{
    const rt::Variant v = cn.scalar(sql);
    return v.isNull() || v.isEmpty() ? 0.0 : rt::Val(rt::CStr(v));
}

// The queries must come in the order duty, cess, higher cess, the order in which Heads takes them.
Heads threeOf(data::Connection &cn, const char *a, const char *b, const char *c)
{
    return {number(cn, QString::fromLatin1(a)), number(cn, QString::fromLatin1(b)), number(cn, QString::fromLatin1(c))};
}

} // namespace

namespace {

const int Suppliers[] = {10, 11, 12, 99};   // a manufacturer, a dealer, no kind, not in the master

// Purchases and sales both live in InvHead and so draw on one series, which starts at 1 in an
// empty table.
int nextEntry(data::Connection &cn) { return int(cn.scalar(QStringLiteral("SELECT COALESCE(MAX(ENTRYNO), 0) + 1 FROM InvHead")).toDoubleOr(0)); }

} // namespace

double paise(QRandomGenerator &rng, long long low, long long high)
{
    return double(low + static_cast<long long>(rng.bounded(quint64(high - low + 1)))) / 100.0;
}

// Takes only the year and month from the first date. The last day must exist in that month, so 31
// will not do for April.
rt::Date dayOf(QRandomGenerator &rng, rt::Date first, int lastDay)
{
    return rt::Date::fromYmd(first.year(), first.month(), 1 + int(rng.bounded(quint32(lastDay))));
}

// Gives the documents their parties, heading and products. Party 20 is the customer of every sale,
// and supplier 99 is left out on purpose so that some purchases have no master row.
void writeMasters(data::Connection &cn)
{
    cn.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname, supptype) VALUES "
                              "(10, 3, 'Supplier', 'Mehta Steels', 'Manufacturer'), "
                              "(11, 3, 'Supplier', 'Shah Traders', 'I or IInd Dealer'), "
                              "(12, 3, 'Supplier', 'Kiran Works', ''), (20, 3, 'Customer', 'Rao Motors', '')"));
    cn.execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName) VALUES (1, '7318', 'Flanges')"));
    cn.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, clientcode, PartNo, Description, ChptCode, UnitCode) "
                              "VALUES (103, 3, 'FL-10', 'Flange', 1, 1), (201, 3, 'MS-1', 'Mild Steel', 2, 1)"));
    // Both products start with stock, so an opening lost between two periods would show up as a
    // difference.
    cn.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES "
                              "(103, '2010-04-01', 1, 400), (201, '2010-04-01', 2, 900)"));
}

// Writes one opening row with a random amount from 1000.00 to 9000.00 in each column. Amounts are
// added in the same loop as the column names, which keeps the two in step.
void writeYearOpening(data::Connection &cn, QRandomGenerator &rng, rt::Date day)
{
    QStringList columns;
    data::Params params{rt::Variant(day)};
    for (const char *c : excise::OpeningColumns) {
        columns << QString::fromLatin1(c);
        params.push_back(paise(rng, 100000, 900000));
    }
    // The first placeholder is the date and 13 more follow, one for each of OpeningColumns. A name
    // added to that list or taken from it needs this number changed too.
    cn.execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, %1) VALUES (?%2)")
                   .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(13)),
               params);
}

// Adds six purchases, four sales or rejections and three production entries in the month of the
// first date. Entry numbers continue from what is stored, so it can be called for one month after
// another. The values in a braced list are drawn from left to right, so the same seed gives the
// same documents; moving a draw changes all that follow.
void writeDocuments(data::Connection &cn, QRandomGenerator &rng, rt::Date first, int lastDay)
{
    data::Transaction t(cn);
    for (int n = 0; n < 6; ++n) {
        const int entry = nextEntry(cn);
        // About one purchase in three is of capital goods. These have no excise type and no CVD,
        // while the others are inputs and carry both.
        const bool capital = rng.bounded(3) == 0;
        // The bound has to match the number of entries in Suppliers.
        const int party = Suppliers[rng.bounded(4)];
        cn.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, "
                                    "dealercode, exciseflag, PurchaseType, ExciseType, ExEntryno, cenvat, edamt, hedamt, cvd, ct) "
                                    "VALUES (?, ?, ?, 'Purchase', 'SupPurchase', 3, ?, 0, 1, ?, ?, ?, ?, ?, ?, ?, 'General')"),
                     {entry, entry, rt::Variant(dayOf(rng, first, lastDay)), party,
                      capital ? QStringLiteral("Capital Goods") : QStringLiteral("Cenvat"),
                      capital ? QString() : QStringLiteral("CenCr"), entry, paise(rng, 1000, 500000), paise(rng, 0, 10000),
                      paise(rng, 0, 5000), capital ? 0.0 : paise(rng, 0, 3000)});
        cn.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount) VALUES (?, ?, ?, ?, ?)"),
                     {entry, entry, Material, 1 + int(rng.bounded(40)), paise(rng, 10000, 900000)});
    }
    for (int n = 0; n < 4; ++n) {
        const int entry = nextEntry(cn);
        // About one sale in four is a purchase rejection, which sends material back instead of
        // selling finished goods.
        const bool rejection = rng.bounded(4) == 0;
        // The amount is drawn ahead because the head's assessable value and the line's amount must
        // be the same.
        const double qty = 1 + int(rng.bounded(30)), amount = paise(rng, 10000, 300000);
        // The rates are fixed at 10, 2 and 1, but the duty amounts are drawn on their own and do
        // not follow from rate and value.
        cn.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, "
                                    "chptcode, cenper, eduper, hedper, cenvat, edamt, hedamt, assamt, ct) "
                                    "VALUES (?, ?, ?, ?, ?, 3, 20, 1, 10, 2, 1, ?, ?, ?, ?, 'General')"),
                     {entry, entry, rt::Variant(dayOf(rng, first, lastDay)),
                      rejection ? QStringLiteral("Purchase Rejection") : QStringLiteral("Invoice"),
                      rejection ? QStringLiteral("Purchaserejection") : QStringLiteral("EI"), paise(rng, 100, 30000), paise(rng, 0, 600),
                      paise(rng, 0, 300), amount});
        cn.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, chptcode, Quantity, Amount) "
                                    "VALUES (?, ?, ?, 1, ?, ?)"),
                     {entry, entry, rejection ? Material : Finished, qty, amount});
    }
    for (int n = 0; n < 3; ++n) {
        // Production has its own number series, separate from the one in InvHead. The maximum is
        // read again for each entry and so counts the ones just inserted.
        const int entry = int(cn.scalar(QStringLiteral("SELECT COALESCE(MAX(EntryNO), 0) + 1 FROM wipHeader")).toDoubleOr(0));
        cn.execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, "
                                    "ChptCode, bno) VALUES (?, ?, 103, 3, ?, 'WIP', 1, ?)"),
                     {entry, rt::Variant(dayOf(rng, first, lastDay)), 1 + int(rng.bounded(50)), entry});
    }
    t.commit();
}

// Builds each account for the first period, from its start to the cut, and takes the closing; then
// it takes the opening of the period that starts the day after. With a cut on 30 April, the
// closing of that day is set beside the opening of 1 May. Where an account has no opening of its
// own to ask for, the second period is built as well, just to read it.
Figures splitAt(data::Connection &cn, rt::Date from, rt::Date cut, rt::Date to, std::int32_t company, int heading, int item)
{
    Figures f;
    const rt::Date after = next(cut);
    auto &c = f.closing;
    auto &o = f.opening;
    // RG23 Part I and Part II for inputs and for capital goods.
    for (auto [which, name] : {std::pair{excise::Rg23::PartI, "RG23 Part I"}, std::pair{excise::Rg23::Inputs, "RG23 inputs"},
                               std::pair{excise::Rg23::CapitalGoods, "RG23 capital"}}) {
        const excise::RegisterOpening start = excise::rg23Opening(which, from);
        Heads closing = start.duty;
        double cvd = start.cvd;
        const bool built = excise::buildRg23(which, from, cut);
        // Part I of a period without a bill prints nothing ("No Records To Show"): no closing.
        if (!built && which == excise::Rg23::PartI)
            continue;
        if (built) {
            // The register keeps a running balance, so the row with the highest serial number
            // holds the closing.
            data::Recordset rs(cn, QStringLiteral("SELECT BalanceAmount, Balanceedcess, Balancehedcess, Balancecvd FROM "
                                                  "temp.tmpCenregOpening ORDER BY srno DESC LIMIT 1"));
            closing = {rs.value(0).toDoubleOr(0), rs.value(1).toDoubleOr(0), rs.value(2).toDoubleOr(0)};
            // Part I's CVD is not read, and a null one in the other parts keeps the opening's CVD.
            if (which != excise::Rg23::PartI && !rs.value(3).isNull())
                cvd = rs.value(3).toDoubleOr(0);
        }
        heads(c, name, closing);
        const excise::RegisterOpening opening = excise::rg23Opening(which, after);
        heads(o, name, opening.duty);
        if (which == excise::Rg23::Inputs) {
            c["RG23 inputs CVD"] = money::paise(cvd);
            o["RG23 inputs CVD"] = money::paise(opening.cvd);
        }
    }
    // The monthly abstracts of credit.
    for (auto [which, name] : {std::pair{excise::Rg23::Inputs, std::string("Abstract inputs")},
                               std::pair{excise::Rg23::CapitalGoods, std::string("Abstract capital")}}) {
        excise::buildAbstract(which, from, cut, company);
        // The abstract has no closing column to read, so it is worked out: an opening of 100 with
        // 50 credited and 30 debited closes at 120.
        heads(c, name,
              threeOf(cn, "SELECT opplacenvat1 + PLACredit1 - pladebit1 FROM temp.tmpplaregister",
                      "SELECT opplacess1 + EdcessCredit1 - EdcessDebit1 FROM temp.tmpplaregister",
                      "SELECT opplahcess1 + HedcessCredit1 - HedcessDebit1 FROM temp.tmpplaregister"));
        excise::buildAbstract(which, after, to, company);
        heads(o, name,
              threeOf(cn, "SELECT opplacenvat1 FROM temp.tmpplaregister", "SELECT opplacess1 FROM temp.tmpplaregister",
                      "SELECT opplahcess1 FROM temp.tmpplaregister"));
    }
    // The Cenvat register.
    heads(c, "Cenvat register", excise::buildCenvatRegister(from, cut).value_or(excise::cenvatRegisterOpening(from)));
    heads(o, "Cenvat register", excise::cenvatRegisterOpening(after));
    // The PLA registers.
    c["PLA register"] = money::paise(excise::buildPlaRegister(from, cut));
    o["PLA register"] = money::paise(excise::plaRegisterOpening(after));
    // This register is compared on the duty alone. When the build returns 0 there is no last row
    // to read, and the opening is taken as the closing.
    c["PLA register by date"] = money::paise(excise::buildPlaRegisterByDate(from, cut) == 0
                                            ? excise::plaOpening(from).basic
                                            : number(cn, QStringLiteral("SELECT balamt FROM temp.tmpplareg ORDER BY srno DESC LIMIT 1")));
    o["PLA register by date"] = money::paise(excise::plaOpening(after).basic);
    excise::buildPlaDepositsAndDebits(from, cut, company);
    // The opening is itself a row of this table, serial number 0, with its amount in the credit
    // column. Summing credits less debits over all rows therefore includes it: 100 opening, 50
    // deposited and 30 debited make 120.
    heads(c, "PLA deposits and debits",
          threeOf(cn, "SELECT SUM(COALESCE(PLACredit, 0) - COALESCE(pladebit, 0)) FROM temp.tmpplaregister",
                  "SELECT SUM(COALESCE(EdcessCredit, 0) - COALESCE(EdcessDebit, 0)) FROM temp.tmpplaregister",
                  "SELECT SUM(COALESCE(HedcessCredit, 0) - COALESCE(HedcessDebit, 0)) FROM temp.tmpplaregister"));
    excise::buildPlaDepositsAndDebits(after, to, company);
    // Only row 0 is wanted here, as the later rows are the second period's own deposits and
    // debits.
    heads(o, "PLA deposits and debits",
          threeOf(cn, "SELECT PLACredit FROM temp.tmpplaregister WHERE srno = 0",
                  "SELECT EdcessCredit FROM temp.tmpplaregister WHERE srno = 0",
                  "SELECT HedcessCredit FROM temp.tmpplaregister WHERE srno = 0"));
    // The PLA monthly extract.
    excise::buildPlaMonthlyExtract(from, cut, company);
    heads(c, "PLA extract",
          threeOf(cn, "SELECT opplacenvat + PLACredit - pladebit FROM temp.tmpplaregister",
                  "SELECT opplacess + EdcessCredit - EdcessDebit FROM temp.tmpplaregister",
                  "SELECT opplahcess + HedcessCredit - HedcessDebit FROM temp.tmpplaregister"));
    excise::buildPlaMonthlyExtract(after, to, company);
    heads(o, "PLA extract",
          threeOf(cn, "SELECT opplacenvat FROM temp.tmpplaregister", "SELECT opplacess FROM temp.tmpplaregister",
                  "SELECT opplahcess FROM temp.tmpplaregister"));
    // The Cenvat monthly extract, both sides and the CVD.
    excise::buildCenvatMonthlyExtract(from, cut, company);
    // One build fills both sides of the same row: plain column names hold capital goods, those
    // ending in 1 hold inputs. Both sides and the CVD must be read before the next period's build.
    heads(c, "Cenvat extract capital",
          threeOf(cn, "SELECT opplacenvat + PLACredit - pladebit FROM temp.tmpplaregister",
                  "SELECT opplacess + EdcessCredit - EdcessDebit FROM temp.tmpplaregister",
                  "SELECT opplahcess + HedcessCredit - HedcessDebit FROM temp.tmpplaregister"));
    heads(c, "Cenvat extract inputs",
          threeOf(cn, "SELECT opplacenvat1 + PLACredit1 - pladebit1 FROM temp.tmpplaregister",
                  "SELECT opplacess1 + EdcessCredit1 - EdcessDebit1 FROM temp.tmpplaregister",
                  "SELECT opplahcess1 + HedcessCredit1 - HedcessDebit1 FROM temp.tmpplaregister"));
    // The CVD sits in columns named for other things: BalanceAmount1 is its opening, as the read
    // for the next period shows, the next is added and the last is taken off.
    c["Cenvat extract CVD"] =
        money::paise(number(cn, QStringLiteral("SELECT BalanceAmount1 + EdcessBalanceAmount1 - HedcseeBalanceAmount1 FROM temp.tmpplaregister")));
    excise::buildCenvatMonthlyExtract(after, to, company);
    heads(o, "Cenvat extract capital",
          threeOf(cn, "SELECT opplacenvat FROM temp.tmpplaregister", "SELECT opplacess FROM temp.tmpplaregister",
                  "SELECT opplahcess FROM temp.tmpplaregister"));
    heads(o, "Cenvat extract inputs",
          threeOf(cn, "SELECT opplacenvat1 FROM temp.tmpplaregister", "SELECT opplacess1 FROM temp.tmpplaregister",
                  "SELECT opplahcess1 FROM temp.tmpplaregister"));
    o["Cenvat extract CVD"] = money::paise(number(cn, QStringLiteral("SELECT BalanceAmount1 FROM temp.tmpplaregister")));
    // The service tax register: its opening row's texts, empty for none.
    const excise::ServiceTaxTotals service = excise::buildServiceTaxRegister(from, cut, company);
    // The closing comes from the totals the build returns, whereas the opening has to be read from
    // the table.
    heads(c, "Service tax register", {service.closing[0], service.closing[1], service.closing[2]});
    excise::buildServiceTaxRegister(after, to, company);
    // The opening row is the one without a serial number. Its amounts are texts in a8 to a10, and
    // a missing one counts as 0.
    heads(o, "Service tax register",
          threeOf(cn, "SELECT COALESCE(a8, '0') FROM temp.tmpcom WHERE srno IS NULL",
                  "SELECT COALESCE(a9, '0') FROM temp.tmpcom WHERE srno IS NULL",
                  "SELECT COALESCE(a10, '0') FROM temp.tmpcom WHERE srno IS NULL"));
    // The daily stock account by heading and by item; the next period's opening row, 0 without.
    for (auto [by, code, name] : {std::tuple{excise::DsaKey::Heading, heading, "RG1 heading"},
                                  std::tuple{excise::DsaKey::Item, item, "RG1 item"}}) {
        const excise::DsaResult r = excise::fillTmpDSA(cn, {.by = by, .code = code, .from = from, .to = cut, .company = company});
        // Stock is a quantity with up to three decimals, so it is scaled by 1000 and not turned
        // into paise: 12.345 becomes 12345. Rounding absorbs the small errors of binary fractions.
        c[name] = std::llround(r.closing * 1000);
        excise::fillTmpDSA(cn, {.by = by, .code = code, .from = after, .to = to, .company = company});
        // The maximum finds the opening without knowing its row; with no opening it is null, which
        // number() turns into 0.
        o[name] = std::llround(number(cn, QStringLiteral("SELECT MAX(manuop) FROM temp.TmpDSA")) * 1000);
    }
    return f;
}

// Builds the ER-1 and then the ER-6 for consecutive months and pairs each month's closing with the
// next month's opening. Three months give pairs 0 and 1; the first opening and the last closing
// have no partner and are left out, so a single month gives no figures.
Figures returnMonths(data::Connection &cn, rt::Date first, int months, std::int32_t company)
{
    Figures f;
    const char *const opening[] = {"opbalcenvat", "opbaledcess", "opbalhedcess", "opbalsertax", "opbalseredcess", "opbalserhedcess"};
    const char *const closing[] = {"clbalcenvat", "clbaledcess", "clbalhedcess", "clbalsertax", "clbalseredcess", "clbalserhedcess"};
    for (excise::ReturnKind kind : {excise::ReturnKind::ER1, excise::ReturnKind::ER6}) {
        rt::Date month = first;
        for (int m = 0; m < months; ++m) {
            // A month for which no return month is found ends this kind of return; the other kind
            // is still tried.
            const auto returned = excise::returnMonth(excise::returnMonthText(month), month);
            if (!returned)
                break;
            const std::int32_t entry = excise::buildReturn(cn, kind, *returned, company);
            // Reads a column, or a sum of columns, from the rows of this return alone, picked out
            // by the entry number the build gave.
            const auto column = [&](const char *table, const QString &expression) {
                return number(cn, QStringLiteral("SELECT %1 FROM temp.%2 WHERE entryno = %3")
                                      .arg(expression, QLatin1String(table))
                                      .arg(entry));
            };
            const std::string prefix = std::string(kind == excise::ReturnKind::ER1 ? "ER-1 " : "ER-6 ");
            // The PLA of the other payments: the opening, the deposits less the debits.
            const char *const pla[][4] = {{"opcenvat", "cenvatcr", "cenvatdr", "OtherInterest10"},
                                          {"opedcess", "edcesscr", "edcessdr", "OtherInterest2"},
                                          {"ophedcess", "hedcess", "hedcessdr", "OtherInterest1"}};
            for (const auto &head : pla) {
                if (m + 1 < months)
                    f.closing[prefix + std::to_string(m) + " PLA " + head[0]] = money::paise(
                        column("tmperdetl7", QStringLiteral("%1 + %2 - %3 - %4").arg(QLatin1String(head[0]), QLatin1String(head[1]),
                                                                                  QLatin1String(head[2]), QLatin1String(head[3]))));
                // The opening is filed under the previous month's number, the key that month's
                // closing was given.
                if (m > 0)
                    f.opening[prefix + std::to_string(m - 1) + " PLA " + head[0]] =
                        money::paise(column("tmperdetl7", QLatin1String(head[0])));
            }
            for (int i = 0; i < 6; ++i) {
                const std::string name = std::string(kind == excise::ReturnKind::ER1 ? "ER-1 " : "ER-6 ") + std::to_string(m) + " " +
                                         closing[i];
                if (m + 1 < months)
                    f.closing[name] = money::paise(column("tmperdetl4", QLatin1String(closing[i])));
                if (m > 0) {
                    // The opening is stored under the closing column's name: month 1's opbalcenvat
                    // goes to "ER-1 0 clbalcenvat", where month 0 put its closing. The two column
                    // lists must therefore stay in the same order.
                    const std::string before = std::string(kind == excise::ReturnKind::ER1 ? "ER-1 " : "ER-6 ") +
                                               std::to_string(m - 1) + " " + closing[i];
                    f.opening[before] = money::paise(column("tmperdetl4", QLatin1String(opening[i])));
                }
            }
            month = excise::firstOfNextMonth(month);
        }
    }
    return f;
}

} // namespace testsupport::excisechain
