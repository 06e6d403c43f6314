// Two company files of one year (April 2008 to March 2009).
//
// The first: 100,000 heads in InvHead (70,000 excise
// and supplementary invoices and purchase rejections, 30,000 supplier bills for inputs and
// capital goods from 5,000 parties of every kind), 2,000 PLA deposits, 1,000 service bills and
// twelve combined debits, each with its pair of debit rows, its CADEBIT row and the next month's
// opening. The month computation a change of the debit's date runs is measured beside the same
// figures from one plain query per source on the raw SQLite API (target within twice its time
// and under 200 ms).
//
// The second: 5,000 parties, 2,000 items under 20 headings, 50,000 excise invoices of two lines
// (100,000 invoice lines), 10,000 supplier bills of two lines (8,000 for inputs, 2,000 for
// capital goods: 20,000 bill lines) and twelve combined debits. RG23 Part I and Part II over the
// year are measured beside their rows from one plain query with window sums on the raw SQLite
// API (target within twice its time).

#include "bench/rawsqlite.h"
#include "excise/cenvatregister.h"
#include "excise/combineddebit.h"
#include "excise/registers.h"
#include "platform/data/connection.h"
#include "state/runstate.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>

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

// The generators write through the raw API: they are not what is measured.
sqlite3_stmt *prepare(sqlite3 *w, const char *sql)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(w, sql, -1, &st, nullptr);
    return st;
}

void step(sqlite3_stmt *st)
{
    sqlite3_step(st);
    sqlite3_reset(st);
}

// The raw twins are written for SQLite: the program stays on the file. Its own connection, as
// the register year below holds the run's.
struct Company {
    data::Connection db;
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill, benchraw::Engine::File, &db};
    sqlite3 *raw = file.raw;

    static void fill(sqlite3 *w)
    {
        sqlite3_stmt *party = prepare(w, "INSERT INTO PartyMaster (partycode, partytype, partyname, supptype) VALUES (?, ?, ?, ?)");
        static const char *const kinds[] = {"Manufacturer", "I or IInd Dealer", "", "Customer"};
        for (int p = 1; p <= Parties; ++p) {
            const QByteArray name = QByteArray("Party ") + QByteArray::number(p);
            sqlite3_bind_int(party, 1, p);
            sqlite3_bind_text(party, 2, p % 4 == 3 ? "Customer" : "Supplier", -1, SQLITE_STATIC);
            sqlite3_bind_text(party, 3, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(party, 4, kinds[p % 4], -1, SQLITE_STATIC);
            step(party);
        }
        sqlite3_finalize(party);

        sqlite3_stmt *head = prepare(w, "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, invtype, clientcode, partycode, exciseflag, "
                                     "PurchaseType, ExEntryno, cenvat, edamt, hedamt, cvd, crdrtype, ExciseType) "
                                     "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        static const char *const invtypes[] = {"EI", "EI", "EI", "SI", "Purchaserejection", "LI"};
        char day[11];
        int entry = 0;
        for (int i = 0; i < Invoices + Bills; ++i) {
            ++entry;
            date(day, i);
            const bool invoice = i < Invoices;
            const double duty = double((i * 7919) % 100000) / 100.0;
            sqlite3_bind_int(head, 1, entry);
            sqlite3_bind_int(head, 2, entry);
            sqlite3_bind_text(head, 3, day, -1, SQLITE_TRANSIENT);
            if (invoice)
                sqlite3_bind_text(head, 4, invtypes[i % 6], -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(head, 4);
            sqlite3_bind_int(head, 5, 1 + (i * 31) % (Parties + 10));   // some bills name no party in the master
            if (invoice) {
                sqlite3_bind_null(head, 6);
                sqlite3_bind_null(head, 7);
            } else {
                sqlite3_bind_int(head, 6, 1);
                sqlite3_bind_text(head, 7, i % 5 == 0 ? "Capital Goods" : "Cenvat", -1, SQLITE_STATIC);
            }
            sqlite3_bind_int(head, 8, i);
            sqlite3_bind_double(head, 9, duty);
            sqlite3_bind_double(head, 10, std::round(duty * 2) / 100);
            sqlite3_bind_double(head, 11, std::round(duty) / 100);
            sqlite3_bind_double(head, 12, invoice ? 0 : duty / 10);
            sqlite3_bind_null(head, 13);
            sqlite3_bind_null(head, 14);
            step(head);
        }
        // Twelve debits, one a month, each with its opening of the next month.
        sqlite3_stmt *cadebit = prepare(w, "INSERT INTO CADEBIT (EntryNo, chlndt, pladebit, placessdebit, plahcessdebit, ServiceDebit, "
                                        "ServiceDebitCess, ServiceDebitHighCess) VALUES (?, ?, 900, 18, 9, 300, 6, 3)");
        sqlite3_stmt *opening = prepare(w, "INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, pla, plaedcess, plahedcess, "
                                        "capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess, import, EntryNo) "
                                        "VALUES (?, 5000, 100, 50, 2000, 40, 20, 3000, 60, 30, 1000, 20, 10, 700, ?)");
        sqlite3_bind_text(opening, 1, "2008-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_null(opening, 2);
        step(opening);
        for (int m = 0; m < 12; ++m) {
            date(day, m);
            day[8] = '2';
            day[9] = '8';
            for (const char *account : {"Cenvat", "Capital Goods"}) {
                ++entry;
                sqlite3_bind_int(head, 1, entry);
                sqlite3_bind_int(head, 2, entry);
                sqlite3_bind_text(head, 3, day, -1, SQLITE_TRANSIENT);
                sqlite3_bind_null(head, 4);
                sqlite3_bind_null(head, 5);
                sqlite3_bind_int(head, 6, 2);
                sqlite3_bind_text(head, 7, account, -1, SQLITE_STATIC);
                sqlite3_bind_int(head, 8, m + 1);
                sqlite3_bind_double(head, 9, 4000);
                sqlite3_bind_double(head, 10, 80);
                sqlite3_bind_double(head, 11, 40);
                sqlite3_bind_double(head, 12, 100);
                sqlite3_bind_int(head, 13, 2);
                sqlite3_bind_text(head, 14, "CenCr", -1, SQLITE_STATIC);
                step(head);
            }
            sqlite3_bind_int(cadebit, 1, entry - 1);
            sqlite3_bind_text(cadebit, 2, day, -1, SQLITE_TRANSIENT);
            step(cadebit);
            char next[11];
            date(next, m + 1);
            next[8] = '0';
            next[9] = '1';
            if (m == 11)
                std::snprintf(next, sizeof next, "2009-04-01");
            sqlite3_bind_text(opening, 1, next, -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(opening, 2, entry - 1);
            step(opening);
        }
        sqlite3_finalize(head);
        sqlite3_finalize(cadebit);
        sqlite3_finalize(opening);

        sqlite3_stmt *deposit = prepare(w, "INSERT INTO PLACr (entryno, PLANO, entrydate, cenvatcr, edcesscr, hedcess, trantype) "
                                        "VALUES (?, ?, ?, ?, 20, 10, 1)");
        for (int d = 1; d <= Deposits; ++d) {
            date(day, d);
            sqlite3_bind_int(deposit, 1, d);
            sqlite3_bind_int(deposit, 2, d);
            sqlite3_bind_text(deposit, 3, day, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(deposit, 4, 1000 + d);
            step(deposit);
        }
        sqlite3_finalize(deposit);
        sqlite3_stmt *service = prepare(w, "INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtdebser, txtdebcess, txtdebhighcess) "
                                        "VALUES (?, ?, ?, ?, 2, 1)");
        for (int s = 1; s <= ServiceBills; ++s) {
            date(day, s);
            sqlite3_bind_int(service, 1, s);
            sqlite3_bind_int(service, 2, s);
            sqlite3_bind_text(service, 3, day, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(service, 4, 100 + s);
            step(service);
        }
        sqlite3_finalize(service);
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

// The month's figures from one query per source: InvHead with its suppliers, the opening row,
// the service bills, the deposits and CADEBIT.
void BM_CombinedDebitMonthRaw(benchmark::State &state)
{
    Company &c = company();
    const char *const sql[] = {
        "SELECT SUM(CASE WHEN h.invtype IN ('EI','Purchaserejection','SI') THEN h.cenvat END), "
        "SUM(CASE WHEN h.exciseflag = 2 THEN h.cenvat END), SUM(CASE WHEN h.exciseflag = 2 THEN h.cvd END), "
        "SUM(CASE WHEN h.exciseflag = 2 AND h.PurchaseType = 'Cenvat' THEN h.cenvat END), "
        "SUM(CASE WHEN h.exciseflag = 2 AND h.PurchaseType = 'Capital Goods' THEN h.cenvat END), "
        "SUM(CASE WHEN h.exciseflag = 1 AND h.PurchaseType = 'Cenvat' AND p.supptype IN ('Manufacturer','I or IInd Dealer') "
        "THEN h.cenvat END), "
        "SUM(CASE WHEN h.exciseflag = 1 AND h.PurchaseType = 'Capital Goods' AND p.supptype IN ('Manufacturer','I or IInd Dealer') "
        "THEN h.cenvat END) "
        "FROM InvHead h LEFT JOIN PartyMaster p ON p.partycode = h.partycode WHERE h.chlndt >= '2008-11-01' AND h.chlndt < '2008-12-01'",
        "SELECT cenvat, capgoods, pla FROM OpeningMaster WHERE sdate >= '2008-11-01' AND sdate < '2008-12-01' ORDER BY sdate LIMIT 1",
        "SELECT SUM(txtdebser) FROM ServiceTaxCr WHERE EntryDate >= '2008-11-01' AND EntryDate < '2008-12-01'",
        "SELECT SUM(cenvatcr) FROM PLACr WHERE trantype <> 0 AND entrydate >= '2008-11-01' AND entrydate < '2008-12-01'",
        "SELECT SUM(pladebit), SUM(ServiceDebit) FROM CADEBIT WHERE chlndt >= '2008-11-01' AND chlndt < '2008-12-01'"};
    double payable = 0, cenvat = 0, capital = 0, pla = 0;
    for (auto _ : state) {
        double v[5][7] = {};
        for (int q = 0; q < 5; ++q) {
            sqlite3_stmt *s = nullptr;
            sqlite3_prepare_v2(c.raw, sql[q], -1, &s, nullptr);
            if (sqlite3_step(s) == SQLITE_ROW)
                for (int col = 0; col < sqlite3_column_count(s); ++col)
                    v[q][col] = sqlite3_column_double(s, col);
            sqlite3_finalize(s);
        }
        payable = v[0][0] - (v[0][2] + v[0][1] + v[4][0] + v[4][1]);
        cenvat = std::nearbyint(v[1][0] + v[0][5]) - v[0][3];
        capital = v[1][1] + std::nearbyint(v[0][6] / 2) - v[0][4];
        pla = v[1][2] + v[3][0] - v[4][0];
    }
    report(state, payable, cenvat, capital, pla);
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
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill, benchraw::Engine::File};
    sqlite3 *raw = file.raw;

    static void fill(sqlite3 *w)
    {
        sqlite3_stmt *heading = prepare(w, "INSERT INTO ChptMast (ChptCode, TarrifNo, EXCISE) VALUES (?, ?, 1)");
        for (int h = 1; h <= Headings; ++h) {
            const QByteArray tariff = QByteArray::number(7300 + h) + ".10";
            sqlite3_bind_int(heading, 1, h);
            sqlite3_bind_text(heading, 2, tariff.constData(), -1, SQLITE_TRANSIENT);
            step(heading);
        }
        sqlite3_finalize(heading);
        sqlite3_stmt *item = prepare(w, "INSERT INTO ProductMaster (ProductCode, Description, ChptCode, UnitCode) VALUES (?, ?, ?, 1)");
        for (int i = 1; i <= Items; ++i) {
            const QByteArray description = QByteArray("Item ") + QByteArray::number(i);
            sqlite3_bind_int(item, 1, i);
            sqlite3_bind_text(item, 2, description.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(item, 3, 1 + i % Headings);
            step(item);
        }
        sqlite3_finalize(item);
        sqlite3_stmt *party = prepare(w, "INSERT INTO PartyMaster (partycode, partytype, partyname, supptype) VALUES (?, 'Supplier', ?, ?)");
        for (int p = 1; p <= RegisterParties; ++p) {
            const QByteArray name = QByteArray("Party ") + QByteArray::number(p);
            sqlite3_bind_int(party, 1, p);
            sqlite3_bind_text(party, 2, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(party, 3, p % 2 ? "Manufacturer" : "I or IInd Dealer", -1, SQLITE_STATIC);
            step(party);
        }
        sqlite3_finalize(party);
        benchraw::exec(w, "INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, capgoods, capedcess, caphedcess) "
                        "VALUES ('2008-04-01', 50000, 1000, 500, 2000, 30000, 600, 300)");

        sqlite3_stmt *head = prepare(w, "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, invtype, clientcode, partycode, exciseflag, "
                                     "PurchaseType, ExciseType, ExEntryno, chptcode, dealercode, billno, BillDate, EXCISE, cenvat, "
                                     "edamt, hedamt, cvd, crdrtype, DebitParticular) "
                                     "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        sqlite3_stmt *line = prepare(w, "INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, UnitCode) VALUES (?, ?, ?, ?, 1)");
        // Documents in date order: each series numbers its rows as they come.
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
            sqlite3_bind_int(head, 1, entry);
            sqlite3_bind_int(head, 2, entry);
            sqlite3_bind_text(head, 3, day, -1, SQLITE_TRANSIENT);
            if (bill) {
                sqlite3_bind_null(head, 4);
                sqlite3_bind_int(head, 6, 1);
                sqlite3_bind_text(head, 7, capital ? "Capital Goods" : "Cenvat", -1, SQLITE_STATIC);
                sqlite3_bind_text(head, 8, capital ? "" : "CenCr", -1, SQLITE_STATIC);
                sqlite3_bind_int(head, 9, capital ? ++capitalSerial : ++inputSerial);
            } else {
                sqlite3_bind_text(head, 4, "EI", -1, SQLITE_STATIC);
                sqlite3_bind_null(head, 6);
                sqlite3_bind_null(head, 7);
                sqlite3_bind_null(head, 8);
                sqlite3_bind_null(head, 9);
            }
            sqlite3_bind_int(head, 5, 1 + (i * 31) % RegisterParties);
            sqlite3_bind_int(head, 10, 1 + i % Headings);
            sqlite3_bind_int(head, 11, i % 7 == 0 ? 1 + i % RegisterParties : 0);
            const QByteArray billNo = QByteArray("B/") + QByteArray::number(i);
            sqlite3_bind_text(head, 12, billNo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(head, 13, day, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(head, 14, billNo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(head, 15, duty);
            sqlite3_bind_double(head, 16, std::round(duty * 2) / 100);
            sqlite3_bind_double(head, 17, std::round(duty) / 100);
            sqlite3_bind_double(head, 18, bill && i % 4 == 0 ? duty / 10 : 0);
            sqlite3_bind_null(head, 19);
            sqlite3_bind_null(head, 20);
            step(head);
            for (int l = 0; l < 2; ++l) {
                sqlite3_bind_int(line, 1, entry);
                sqlite3_bind_int(line, 2, entry);
                sqlite3_bind_int(line, 3, 1 + (i * 13 + l) % Items);
                sqlite3_bind_double(line, 4, 10 + l);
                step(line);
            }
            // A combined debit at each month's end, its pair and its line.
            const int next = (i + 1) * 336 / documents;
            if (i + 1 == documents || next / 28 != n / 28) {
                for (const char *account : {"Cenvat", "Capital Goods"}) {
                    const bool inputs = account[1] == 'e';
                    ++entry;
                    sqlite3_bind_int(head, 1, entry);
                    sqlite3_bind_int(head, 2, entry);
                    sqlite3_bind_null(head, 4);
                    sqlite3_bind_int(head, 6, 2);
                    sqlite3_bind_text(head, 7, account, -1, SQLITE_STATIC);
                    sqlite3_bind_text(head, 8, "CenCr", -1, SQLITE_STATIC);
                    sqlite3_bind_int(head, 9, inputs ? ++inputSerial : ++capitalSerial);
                    sqlite3_bind_null(head, 11);
                    sqlite3_bind_null(head, 12);
                    sqlite3_bind_null(head, 13);
                    sqlite3_bind_null(head, 14);
                    sqlite3_bind_double(head, 15, 20000);
                    sqlite3_bind_double(head, 16, 400);
                    sqlite3_bind_double(head, 17, 200);
                    sqlite3_bind_double(head, 18, inputs ? 100 : 0);
                    sqlite3_bind_int(head, 19, 2);
                    sqlite3_bind_text(head, 20, "DUTY DEBIT FOR THE MONTH", -1, SQLITE_STATIC);
                    step(head);
                    if (inputs) {
                        sqlite3_bind_int(line, 1, entry);
                        sqlite3_bind_int(line, 2, entry);
                        sqlite3_bind_null(line, 3);
                        sqlite3_bind_null(line, 4);
                        step(line);
                    }
                }
            }
        }
        sqlite3_finalize(head);
        sqlite3_finalize(line);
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
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(y.raw, sql.constData(), -1, &st, nullptr);
        sqlite3_bind_text(st, 1, "2008-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, "2009-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 3, o.duty.basic);
        sqlite3_bind_double(st, 4, o.duty.cess);
        sqlite3_bind_double(st, 5, o.duty.highCess);
        sqlite3_bind_double(st, 6, o.cvd);
        rows = 1;   // the opening row
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            balance = sqlite3_column_double(st, 23);
        }
        sqlite3_finalize(st);
    }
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
    for (auto _ : state)
        excise::buildCenvatRegister(YearFrom, YearTo);
    state.counters["rows"] = run::CompanyConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM temp.tmpcenreg")).toDouble();
}
BENCHMARK(BM_CenvatRegister)->Unit(benchmark::kMillisecond);

void BM_CenvatRegisterRaw(benchmark::State &state)
{
    RegisterYear &y = registerYear();
    const excise::Heads o = excise::cenvatRegisterOpening(YearFrom);
    const QByteArray sql = excise::cenvatRegisterRowsSql().toUtf8();
    double rows = 0;
    for (auto _ : state) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(y.raw, sql.constData(), -1, &st, nullptr);
        sqlite3_bind_text(st, 1, "2008-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, "2009-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_double(st, 3, o.basic);
        sqlite3_bind_double(st, 4, o.cess);
        sqlite3_bind_double(st, 5, o.highCess);
        rows = 1;   // the opening row
        while (sqlite3_step(st) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(st);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_CenvatRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
