// Two company files of one year (April 2008 to March 2009).
//
// The first: 100,000 heads in InvHead (70,000 excise
// and supplementary invoices and purchase rejections, 30,000 supplier bills for inputs and
// capital goods from 5,000 parties of every kind), 2,000 PLA deposits, 1,000 service bills and
// twelve combined debits, each with its pair of debit rows, its CADEBIT row and the next month's
// opening. The month computation a change of the debit's date runs is measured beside the same
// figures from one plain query per source on the raw engine (target within twice its time
// and under 200 ms).
//
// The second: 5,000 parties, 2,000 items under 20 headings, 50,000 excise invoices of two lines
// (100,000 invoice lines), 10,000 supplier bills of two lines (8,000 for inputs, 2,000 for
// capital goods: 20,000 bill lines) and twelve combined debits. RG23 Part I and Part II over the
// year are measured beside their rows from one plain query with window sums on the raw engine
// (target within twice its time).

#include "bench/rawsqlite.h"
#include "tests/year/documents.h"
#include "excise/cenvatregister.h"
#include "excise/combineddebit.h"
#include "excise/registers.h"
#include "platform/data/connection.h"
#include "state/runstate.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int Invoices = 70000;
constexpr int Bills = 30000;
constexpr int Parties = 5000;
constexpr int Deposits = 2000;
constexpr int ServiceBills = 1000;

void date(char (&out)[11], int n)
{
    const int month = 4 + n % 12;   // April 2008 to March 2009
    std::snprintf(out, sizeof out, "%04d-%02d-%02d", month > 12 ? 2009 : 2008, month > 12 ? month - 12 : month, 1 + n % 28);
}

// On a file prepared each call, as it always was; on the server prepared once, as the program
// keeps its statements (a named statement each call would pile up in the session).
void withStatement(sqlite3 *db, const char *sql, const std::function<void(benchraw::Statement &)> &use)
{
    if (benchraw::serverTwinOf(db)) {
        static std::map<std::pair<sqlite3 *, std::string>, std::unique_ptr<benchraw::Statement>> kept;
        std::unique_ptr<benchraw::Statement> &s = kept[{db, sql}];
        if (!s)
            s = std::make_unique<benchraw::Statement>(db, sql);
        use(*s);
        return;
    }
    benchraw::Statement s(db, sql);
    use(s);
}

// Its own connection, as the register year below holds the run's.
struct Company {
    data::Connection db;
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill, benchraw::Engine::Run, &db};
    sqlite3 *raw = file.raw;

    static void fill(sqlite3 *w)
    {
        year::RawRows rows(w);
        static const char *const kinds[] = {"Manufacturer", "I or IInd Dealer", "", "Customer"};
        for (int p = 1; p <= Parties; ++p)
            rows.insert("PartyMaster", {{"partycode", p}, {"partytype", p % 4 == 3 ? "Customer" : "Supplier"},
                                        {"partyname", "Party " + std::to_string(p)}, {"supptype", kinds[p % 4]}});

        static const char *const invtypes[] = {"EI", "EI", "EI", "SI", "Purchaserejection", "LI"};
        char day[11];
        int entry = 0;
        for (int i = 0; i < Invoices + Bills; ++i) {
            ++entry;
            date(day, i);
            const bool invoice = i < Invoices;
            const double duty = double((i * 7919) % 100000) / 100.0;
            // Some bills name no party in the master.
            rows.insert("InvHead", {{"ENTRYNO", entry}, {"chlnno", entry}, {"chlndt", day},
                                    {"invtype", invoice ? invtypes[i % 6] : nullptr}, {"clientcode", 1},
                                    {"partycode", 1 + (i * 31) % (Parties + 10)}, {"exciseflag", invoice ? year::Value(nullptr) : 1},
                                    {"PurchaseType", invoice ? nullptr : i % 5 == 0 ? "Capital Goods" : "Cenvat"},
                                    {"ExEntryno", i}, {"cenvat", duty}, {"edamt", std::round(duty * 2) / 100},
                                    {"hedamt", std::round(duty) / 100}, {"cvd", invoice ? 0.0 : duty / 10},
                                    {"crdrtype", nullptr}, {"ExciseType", nullptr}});
        }
        // Twelve debits, one a month, each with its opening of the next month.
        const auto opening = [&](const char *sdate, year::Value debit) {
            rows.insert("OpeningMaster", {{"sdate", sdate}, {"cenvat", 5000}, {"cenedcess", 100}, {"cenhedcess", 50}, {"pla", 2000},
                                          {"plaedcess", 40}, {"plahedcess", 20}, {"capgoods", 3000}, {"capedcess", 60},
                                          {"caphedcess", 30}, {"sertax", 1000}, {"seredcess", 20}, {"serhedcess", 10},
                                          {"import", 700}, {"EntryNo", std::move(debit)}});
        };
        opening("2008-04-01", nullptr);
        for (int m = 0; m < 12; ++m) {
            date(day, m);
            day[8] = '2';
            day[9] = '8';
            for (const char *account : {"Cenvat", "Capital Goods"}) {
                ++entry;
                rows.insert("InvHead", {{"ENTRYNO", entry}, {"chlnno", entry}, {"chlndt", day}, {"invtype", nullptr},
                                        {"clientcode", 1}, {"partycode", nullptr}, {"exciseflag", 2}, {"PurchaseType", account},
                                        {"ExEntryno", m + 1}, {"cenvat", 4000.0}, {"edamt", 80.0}, {"hedamt", 40.0},
                                        {"cvd", 100.0}, {"crdrtype", 2}, {"ExciseType", "CenCr"}});
            }
            rows.insert("CADEBIT", {{"EntryNo", entry - 1}, {"chlndt", day}, {"pladebit", 900}, {"placessdebit", 18},
                                    {"plahcessdebit", 9}, {"ServiceDebit", 300}, {"ServiceDebitCess", 6},
                                    {"ServiceDebitHighCess", 3}});
            char next[11];
            date(next, m + 1);
            next[8] = '0';
            next[9] = '1';
            if (m == 11)
                std::snprintf(next, sizeof next, "2009-04-01");
            opening(next, entry - 1);
        }

        for (int d = 1; d <= Deposits; ++d) {
            date(day, d);
            rows.insert("PLACr", {{"entryno", d}, {"PLANO", d}, {"entrydate", day}, {"cenvatcr", 1000.0 + d}, {"edcesscr", 20},
                                  {"hedcess", 10}, {"trantype", 1}});
        }
        for (int s = 1; s <= ServiceBills; ++s) {
            date(day, s);
            rows.insert("ServiceTaxCr", {{"Entryno", s}, {"chlnno", s}, {"EntryDate", day}, {"txtdebser", 100.0 + s},
                                         {"txtdebcess", 2}, {"txtdebhighcess", 1}});
        }
    }
};

Company &company()
{
    static Company c;
    return c;
}

const rt::Date Picked = rt::Date::fromYmd(2008, 11, 15);

void report(benchmark::State &state, double payable, double cenvat, double capital, double pla)
{
    state.counters["payable"] = payable;
    state.counters["cenvat"] = cenvat;
    state.counters["capital"] = capital;
    state.counters["pla"] = pla;
}

void BM_CombinedDebitMonth(benchmark::State &state)
{
    Company &c = company();
    excise::MonthFigures f;
    for (auto _ : state)
        f = excise::monthFigures(c.db, Picked);
    report(state, f.payable.basic, f.balances.cenvat.basic, f.balances.capital.basic, f.balances.pla.basic);
}
BENCHMARK(BM_CombinedDebitMonth)->Unit(benchmark::kMillisecond);

// Half of `x` in whole rupees, an exact half to the even rupee, as the program's round takes it
// (the engine's own round takes a half away from zero).
#define HALF_EVEN_HALF(x)                                                                                   \
    "(round(coalesce(" x ", 0) / 2.0) - CASE WHEN abs(round(coalesce(" x ", 0) / 2.0) - coalesce(" x ", 0) / 2.0) = 0.5 " \
    "AND cast(round(coalesce(" x ", 0) / 2.0) AS integer) % 2 <> 0 THEN CASE WHEN " x " > 0 THEN 1 ELSE -1 END ELSE 0 END)"

// The month's figures in one statement: the opening row of the latest month up to it, then each
// source's sums in one pass over its dates from that row's month to the month's end, the
// month's own part of what the payable takes counted beside the whole (?1 the month's first
// day, ?2 the next month's); every balance and payable head the program gives, carried in paise.
const char *const RawMonthFigures = R"(
WITH o AS (SELECT substr(sdate, 1, 7) || '-01' AS since, cenvat, cenedcess, cenhedcess, import, pla, plaedcess,
                  plahedcess, capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess
             FROM OpeningMaster WHERE sdate < ?2 ORDER BY substr(sdate, 1, 7) DESC, sdate, rowid LIMIT 1),
     b AS (SELECT coalesce((SELECT since FROM o), '1000-01-01') AS since)
SELECT o.cenvat, o.cenedcess, o.cenhedcess, o.import, o.pla, o.plaedcess, o.plahedcess, o.capgoods, o.capedcess,
       o.caphedcess, o.sertax, o.seredcess, o.serhedcess, i.*, s.*, p.*, c.*
  FROM b LEFT JOIN o ON 1 = 1,
  (SELECT SUM(CASE WHEN h.chlndt >= ?1 AND h.invtype IN ('EI','Purchaserejection','SI') THEN h.cenvat END),
          SUM(CASE WHEN h.chlndt >= ?1 AND h.invtype IN ('EI','Purchaserejection','SI') THEN h.edamt END),
          SUM(CASE WHEN h.chlndt >= ?1 AND h.invtype IN ('EI','Purchaserejection','SI') THEN h.hedamt END),
          SUM(CASE WHEN h.chlndt >= ?1 AND h.exciseflag = 2 THEN h.cenvat END),
          SUM(CASE WHEN h.chlndt >= ?1 AND h.exciseflag = 2 THEN h.edamt END),
          SUM(CASE WHEN h.chlndt >= ?1 AND h.exciseflag = 2 THEN h.hedamt END),
          SUM(CASE WHEN h.chlndt >= ?1 AND h.exciseflag = 2 THEN h.cvd END),
          SUM(CASE WHEN h.exciseflag = 2 THEN h.cvd END),
          SUM(CASE WHEN h.PurchaseType = 'Cenvat' THEN CASE h.exciseflag WHEN 1 THEN h.cenvat WHEN 2 THEN -h.cenvat END END),
          SUM(CASE WHEN h.PurchaseType = 'Cenvat' THEN CASE h.exciseflag WHEN 1 THEN h.edamt WHEN 2 THEN -h.edamt END END),
          SUM(CASE WHEN h.PurchaseType = 'Cenvat' THEN CASE h.exciseflag WHEN 1 THEN h.hedamt WHEN 2 THEN -h.hedamt END END),
          SUM(CASE WHEN h.exciseflag = 1 AND h.PurchaseType = 'Cenvat' THEN h.cvd END),
          SUM(CASE WHEN h.PurchaseType = 'Capital Goods' THEN CASE h.exciseflag WHEN 1 THEN )" HALF_EVEN_HALF("h.cenvat") R"(
                                                                  WHEN 2 THEN -h.cenvat END END),
          SUM(CASE WHEN h.PurchaseType = 'Capital Goods' THEN CASE h.exciseflag WHEN 1 THEN )" HALF_EVEN_HALF("h.edamt") R"(
                                                                  WHEN 2 THEN -h.edamt END END),
          SUM(CASE WHEN h.PurchaseType = 'Capital Goods' THEN CASE h.exciseflag WHEN 1 THEN )" HALF_EVEN_HALF("h.hedamt") R"(
                                                                  WHEN 2 THEN -h.hedamt END END)
     FROM InvHead h, b WHERE h.chlndt >= b.since AND h.chlndt < ?2) i,
  (SELECT SUM(txtdebser), SUM(txtdebcess), SUM(txtdebhighcess) FROM ServiceTaxCr, b
    WHERE EntryDate >= b.since AND EntryDate < ?2) s,
  (SELECT SUM(CASE trantype WHEN 1 THEN cenvatcr ELSE -cenvatcr END), SUM(CASE trantype WHEN 1 THEN edcesscr ELSE -edcesscr END),
          SUM(CASE trantype WHEN 1 THEN hedcess ELSE -hedcess END),
          SUM(CASE WHEN trantype = 0 AND entrydate >= ?1 THEN cenvatcr END),
          SUM(CASE WHEN trantype = 0 AND entrydate >= ?1 THEN edcesscr END),
          SUM(CASE WHEN trantype = 0 AND entrydate >= ?1 THEN hedcess END)
     FROM PLACr, b WHERE trantype IN (0, 1) AND entrydate >= b.since AND entrydate < ?2) p,
  (SELECT SUM(ServiceDebit), SUM(ServiceDebitCess), SUM(ServiceDebitHighCess),
          SUM(CASE WHEN chlndt >= ?1 THEN ServiceDebit END), SUM(CASE WHEN chlndt >= ?1 THEN ServiceDebitCess END),
          SUM(CASE WHEN chlndt >= ?1 THEN ServiceDebitHighCess END)
     FROM CADEBIT, b WHERE chlndt >= b.since AND chlndt < ?2) c
)";

// The twin's row as figures: the five balances (cenvat, cvd, capital goods, service tax, PLA by
// head) and the payable's three heads.
struct RawMonth {
    std::array<double, 13> balance{};
    std::array<double, 3> payable{};
};

RawMonth rawMonth(benchraw::Statement &s)
{
    s.text(1, "2008-11-01").text(2, "2008-12-01");
    RawMonth m;
    if (!s.row())
        return m;
    double v[43];
    for (int col = 0; col < 43; ++col)
        v[col] = s.columnNumber(col);
    s.done();
    const auto paise = [](double x) { return std::nearbyint(x * 100) / 100; };
    const double *o = v, *i = v + 13, *st = v + 28, *pl = v + 31, *ca = v + 37;
    for (int h = 0; h < 3; ++h) {
        m.balance[h] = paise(o[h] + i[8 + h]);                  // cenvat
        m.balance[7 + h] = paise(o[7 + h] + i[12 + h]);         // capital goods
        m.balance[10 + h] = paise(o[10 + h] + st[h] - ca[h]);   // service tax
        m.balance[4 + h] = paise(o[4 + h] + pl[h]);             // PLA
    }
    m.balance[3] = paise(o[3] + i[11] - i[7]);
    m.payable = {i[0] - (i[6] + i[3] + pl[3] + ca[3]), i[1] - (pl[4] + ca[4] + i[4]), i[2] - (pl[5] + ca[5] + i[5])};
    return m;
}

void BM_CombinedDebitMonthRaw(benchmark::State &state)
{
    Company &c = company();
    benchraw::Statement s(c.raw, RawMonthFigures);
    RawMonth m = rawMonth(s);
    {
        // The twin's figures are the program's.
        const excise::MonthFigures f = excise::monthFigures(c.db, Picked);
        const excise::Accounts &a = f.balances;
        const double want[] = {a.cenvat.basic, a.cenvat.cess, a.cenvat.highCess, a.cvd, a.pla.basic, a.pla.cess,
                               a.pla.highCess, a.capital.basic, a.capital.cess, a.capital.highCess,
                               a.service.basic, a.service.cess, a.service.highCess};
        bool same = std::abs(m.payable[0] - f.payable.basic) < 0.005 && std::abs(m.payable[1] - f.payable.cess) < 0.005 &&
                    std::abs(m.payable[2] - f.payable.highCess) < 0.005;
        for (int k = 0; k < 13; ++k)
            same = same && std::abs(m.balance[k] - want[k]) < 0.005;
        if (!same) {
            state.SkipWithError("the twin's figures are not the program's");
            return;
        }
    }
    for (auto _ : state)
        m = rawMonth(s);
    report(state, m.payable[0], m.balance[0], m.balance[7], m.balance[4]);
}
BENCHMARK(BM_CombinedDebitMonthRaw)->Unit(benchmark::kMillisecond);

// ---- The registers' year ------------------------------------------------------------------------

constexpr int RegisterParties = 5000;
constexpr int Items = 2000;
constexpr int Headings = 20;
constexpr int SalesInvoices = 50000;
constexpr int SupplierBills = 10000;
const rt::Date YearFrom = rt::Date::fromYmd(2008, 4, 1), YearTo = rt::Date::fromYmd(2009, 3, 31);

struct RegisterYear {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    sqlite3 *raw = file.raw;

    static void fill(sqlite3 *w)
    {
        year::RawRows rows(w);
        for (int h = 1; h <= Headings; ++h)
            rows.insert("ChptMast", {{"ChptCode", h}, {"TarrifNo", std::to_string(7300 + h) + ".10"}, {"EXCISE", 1}});
        for (int i = 1; i <= Items; ++i)
            rows.insert("ProductMaster", {{"ProductCode", i}, {"Description", "Item " + std::to_string(i)},
                                          {"ChptCode", 1 + i % Headings}, {"UnitCode", 1}});
        for (int p = 1; p <= RegisterParties; ++p)
            rows.insert("PartyMaster", {{"partycode", p}, {"partytype", "Supplier"}, {"partyname", "Party " + std::to_string(p)},
                                        {"supptype", p % 2 ? "Manufacturer" : "I or IInd Dealer"}});
        benchraw::exec(w, "INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, capgoods, capedcess, caphedcess) "
                        "VALUES ('2008-04-01', 50000, 1000, 500, 2000, 30000, 600, 300)");

        // Documents in date order: each series numbers its rows as they come. The lines carry no
        // serial number.
        const year::Serials unnumbered{.written = false};
        const int documents = SalesInvoices + SupplierBills;
        int entry = 0, inputSerial = 0, capitalSerial = 0;
        char day[11];
        for (int i = 0; i < documents; ++i) {
            const int n = i * 336 / documents;   // 336 days of the year, in order
            const int month = 4 + n / 28;
            std::snprintf(day, sizeof day, "%04d-%02d-%02d", month > 12 ? 2009 : 2008, month > 12 ? month - 12 : month, 1 + n % 28);
            const bool bill = i % 6 == 5;
            const bool capital = bill && (i / 6) % 5 == 0;
            ++entry;
            const double duty = double((i * 7919) % 100000) / 100.0;
            const std::string billNo = "B/" + std::to_string(i);
            const int party = 1 + (i * 31) % RegisterParties, heading = 1 + i % Headings;
            year::document(rows, year::Invoice,
                           {{"ENTRYNO", entry}, {"chlnno", entry}, {"chlndt", day}, {"invtype", bill ? nullptr : "EI"},
                            {"clientcode", 1}, {"partycode", party}, {"exciseflag", bill ? 1 : year::Value(nullptr)},
                            {"PurchaseType", !bill ? nullptr : capital ? "Capital Goods" : "Cenvat"},
                            {"ExciseType", !bill ? nullptr : capital ? "" : "CenCr"},
                            {"ExEntryno", bill ? year::Value(capital ? ++capitalSerial : ++inputSerial) : nullptr},
                            {"chptcode", heading}, {"dealercode", i % 7 == 0 ? 1 + i % RegisterParties : 0}, {"billno", billNo},
                            {"BillDate", day}, {"EXCISE", billNo}, {"cenvat", duty}, {"edamt", std::round(duty * 2) / 100},
                            {"hedamt", std::round(duty) / 100}, {"cvd", bill && i % 4 == 0 ? duty / 10 : 0.0},
                            {"crdrtype", nullptr}, {"DebitParticular", nullptr}},
                           {{{"productcode", 1 + (i * 13) % Items}, {"Quantity", 10.0}, {"UnitCode", 1}},
                            {{"productcode", 1 + (i * 13 + 1) % Items}, {"Quantity", 11.0}, {"UnitCode", 1}}},
                           unnumbered);
            // A combined debit at each month's end, its pair and its line, on the day, party and
            // heading of the month's last document.
            const int next = (i + 1) * 336 / documents;
            if (i + 1 == documents || next / 28 != n / 28) {
                for (const char *account : {"Cenvat", "Capital Goods"}) {
                    const bool inputs = account[1] == 'e';
                    ++entry;
                    std::vector<year::Row> lines;
                    if (inputs)
                        lines.push_back({{"productcode", nullptr}, {"Quantity", nullptr}, {"UnitCode", 1}});
                    year::document(rows, year::Invoice,
                                   {{"ENTRYNO", entry}, {"chlnno", entry}, {"chlndt", day}, {"invtype", nullptr},
                                    {"clientcode", 1}, {"partycode", party}, {"exciseflag", 2}, {"PurchaseType", account},
                                    {"ExciseType", "CenCr"}, {"ExEntryno", inputs ? ++inputSerial : ++capitalSerial},
                                    {"chptcode", heading}, {"dealercode", nullptr}, {"billno", nullptr},
                                    {"BillDate", nullptr}, {"EXCISE", nullptr}, {"cenvat", 20000.0}, {"edamt", 400.0},
                                    {"hedamt", 200.0}, {"cvd", inputs ? 100.0 : 0.0}, {"crdrtype", 2},
                                    {"DebitParticular", "DUTY DEBIT FOR THE MONTH"}},
                                   lines, unnumbered);
                }
            }
        }
    }
};

RegisterYear &registerYear()
{
    static RegisterYear y;
    return y;
}

void BM_Rg23(benchmark::State &state, excise::Rg23 which)
{
    registerYear();
    double rows = 0, balance = 0;
    for (auto _ : state)
        excise::buildRg23(which, YearFrom, YearTo);
    data::Connection &cn = run::CompanyConnection();
    rows = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM temp.tmpCenregOpening")).toDouble();
    balance = cn.scalar(QStringLiteral("SELECT BalanceAmount FROM temp.tmpCenregOpening ORDER BY srno DESC LIMIT 1")).toDouble();
    state.counters["rows"] = rows;
    state.counters["balance"] = balance;
}

// The register's rows from the one query with window sums, read to the end.
void BM_Rg23Raw(benchmark::State &state, excise::Rg23 which)
{
    RegisterYear &y = registerYear();
    const excise::RegisterOpening o = excise::rg23Opening(which, YearFrom);
    const QByteArray sql = excise::rg23RowsSql(which).toUtf8();
    double rows = 0, balance = 0;
    for (auto _ : state)
        withStatement(y.raw, sql.constData(), [&](benchraw::Statement &st) {
            st.text(1, "2008-04-01").text(2, "2009-04-01").real(3, o.duty.basic).real(4, o.duty.cess);
            st.real(5, o.duty.highCess).real(6, o.cvd);
            rows = 1;   // the opening row
            while (st.row()) {
                ++rows;
                balance = st.columnNumber(23);
            }
        });
    state.counters["rows"] = rows;
    state.counters["balance"] = balance;
}

BENCHMARK_CAPTURE(BM_Rg23, PartI, excise::Rg23::PartI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg23Raw, PartI, excise::Rg23::PartI)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg23, PartIIInputs, excise::Rg23::Inputs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg23Raw, PartIIInputs, excise::Rg23::Inputs)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg23, PartIICapitalGoods, excise::Rg23::CapitalGoods)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg23Raw, PartIICapitalGoods, excise::Rg23::CapitalGoods)->Unit(benchmark::kMillisecond);

// The Cenvat register of inputs over the year, beside its rows from the one query read to the end.
void BM_CenvatRegister(benchmark::State &state)
{
    registerYear();
    double closing = 0;
    for (auto _ : state)
        closing = excise::buildCenvatRegister(YearFrom, YearTo).value_or(excise::Heads{}).basic;
    state.counters["closing"] = closing;
    state.counters["rows"] = run::CompanyConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM temp.tmpcenreg")).toDouble();
}
BENCHMARK(BM_CenvatRegister)->Unit(benchmark::kMillisecond);

// The build in plain SQL: the period's documents counted, the opening's movements summed, a work
// table of the raw handle emptied and written (the opening row, then the register's rows with
// their balances), and its six sums read.
void BM_CenvatRegisterRaw(benchmark::State &state)
{
    RegisterYear &y = registerYear();
    const excise::Heads o = excise::cenvatRegisterOpening(YearFrom);
    static bool made = false;
    if (!made) {
        benchraw::exec(y.raw, "CREATE TEMP TABLE twincenreg (seq INTEGER PRIMARY KEY, srno INTEGER, exEntryno INTEGER, "
                              "entrydate TEXT, PARTYCODE INTEGER, cenvatcredit DOUBLE, CenVatDebit DOUBLE, "
                              "EdcessCredit DOUBLE, EdcessDebit DOUBLE, HedcessCredit DOUBLE, HedcessDebit DOUBLE, "
                              "BalanceAmount DOUBLE, Balanceedcess DOUBLE, Balancehedcess DOUBLE)");
        made = true;
    }
    const std::string documents = excise::cenvatRegisterRowsSql().toStdString();
    // The documents' list alone (up to the register's own rows), summed for the opening's movements.
    const std::string moved = documents.substr(0, documents.find(", ordered AS")) +
                              "SELECT SUM(cb - db), SUM(cc - dc), SUM(ch - dh) FROM docs";
    const std::string count = "SELECT COUNT(*) FROM InvHead WHERE ExciseType = 'CenCr' AND PurchaseType = 'Cenvat' "
                              "AND exciseflag IN (1, 2) AND chlndt >= ? AND chlndt < ?";
    const std::string insert = "INSERT INTO twincenreg (srno, exEntryno, entrydate, PARTYCODE, cenvatcredit, CenVatDebit, "
                               "EdcessCredit, EdcessDebit, HedcessCredit, HedcessDebit, BalanceAmount, Balanceedcess, "
                               "Balancehedcess) " + documents;
    const char *const sums[] = {"SELECT SUM(cenvatcredit) FROM twincenreg", "SELECT SUM(CenVatDebit) FROM twincenreg",
                                "SELECT SUM(EdcessCredit) FROM twincenreg", "SELECT SUM(EdcessDebit) FROM twincenreg",
                                "SELECT SUM(HedcessCredit) FROM twincenreg", "SELECT SUM(HedcessDebit) FROM twincenreg"};
    double rows = 0, closing = 0;
    for (auto _ : state) {
        withStatement(y.raw, count.c_str(), [&](benchraw::Statement &st) {
            st.text(1, "2008-04-01").text(2, "2009-04-01");
            benchmark::DoNotOptimize(st.number());
        });
        // The opening: the latest month's row up to April, then its documents before April's first day.
        withStatement(y.raw,
                      "SELECT sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, plahedcess, capgoods, capedcess, "
                      "caphedcess, sertax, seredcess, serhedcess FROM OpeningMaster WHERE sdate < '2008-05-01' "
                      "ORDER BY substr(sdate, 1, 7) DESC, sdate, rowid LIMIT 1",
                      [&](benchraw::Statement &st) {
                          if (st.row())
                              for (int col = 0; col < 14; ++col)
                                  benchmark::DoNotOptimize(st.columnText(col));
                          st.done();
                      });
        withStatement(y.raw, moved.c_str(), [&](benchraw::Statement &st) {
            st.text(1, "2008-04-01").text(2, "2008-04-01");
            if (st.row())
                benchmark::DoNotOptimize(st.columnNumber(0));
            st.done();
        });
        // Emptied as the program empties its work table on each engine.
        benchraw::emptyWorkTable(y.raw, "twincenreg");
        withStatement(y.raw, "INSERT INTO twincenreg (srno, BalanceAmount, Balanceedcess, Balancehedcess) VALUES (0, ?, ?, ?)",
                      [&](benchraw::Statement &st) { st.real(1, o.basic).real(2, o.cess).real(3, o.highCess).run(); });
        withStatement(y.raw, insert.c_str(), [&](benchraw::Statement &st) {
            st.text(1, "2008-04-01").text(2, "2009-04-01").real(3, o.basic).real(4, o.cess).real(5, o.highCess).run();
        });
        double s[6];
        for (int k = 0; k < 6; ++k)
            withStatement(y.raw, sums[k], [&](benchraw::Statement &st) { s[k] = st.number(); });
        closing = o.basic + s[0] - s[1];
    }
    withStatement(y.raw, "SELECT COUNT(*) FROM twincenreg", [&](benchraw::Statement &st) { rows = st.number(); });
    state.counters["rows"] = rows;
    state.counters["closing"] = closing;
}
BENCHMARK(BM_CenvatRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
