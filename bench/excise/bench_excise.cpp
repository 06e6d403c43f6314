// A company file of one year (April 2008 to March 2009): 100,000 heads in InvHead (70,000 excise
// and supplementary invoices and purchase rejections, 30,000 supplier bills for inputs and
// capital goods from 5,000 parties of every kind), 2,000 PLA deposits, 1,000 service bills and
// twelve combined debits, each with its pair of debit rows, its CADEBIT row and the next month's
// opening. The month computation a change of the debit's date runs is measured beside the same
// figures from one plain query per source on the raw SQLite API (target within twice its time
// and under 200 ms).

#include "excise/combineddebit.h"
#include "platform/data/connection.h"
#include "schema/schema.h"

#include <QTemporaryDir>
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

struct Company {
    QTemporaryDir dir;
    data::Connection db;
    sqlite3 *raw = nullptr;

    Company()
    {
        const QString company = dir.filePath(QStringLiteral("ERPdata2009.db"));
        const QString user = dir.filePath(QStringLiteral("login.db"));
        schema::createUserDatabase(user);
        schema::createCompanyDatabase(company);
        fill(company);
        schema::openCompanyConnection(db, company, user);
        sqlite3_open_v2(company.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    }
    ~Company() { sqlite3_close(raw); }

    // Written through the raw API: the generator is not what is measured.
    static void fill(const QString &file)
    {
        sqlite3 *w = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &w, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(w, "BEGIN", nullptr, nullptr, nullptr);
        auto prepare = [w](const char *sql) {
            sqlite3_stmt *s = nullptr;
            sqlite3_prepare_v2(w, sql, -1, &s, nullptr);
            return s;
        };
        auto run = [](sqlite3_stmt *s) {
            sqlite3_step(s);
            sqlite3_reset(s);
        };
        sqlite3_stmt *party = prepare("INSERT INTO PartyMaster (partycode, partytype, partyname, supptype) VALUES (?, ?, ?, ?)");
        static const char *const kinds[] = {"Manufacturer", "I or IInd Dealer", "", "Customer"};
        for (int p = 1; p <= Parties; ++p) {
            const QByteArray name = QByteArray("Party ") + QByteArray::number(p);
            sqlite3_bind_int(party, 1, p);
            sqlite3_bind_text(party, 2, p % 4 == 3 ? "Customer" : "Supplier", -1, SQLITE_STATIC);
            sqlite3_bind_text(party, 3, name.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(party, 4, kinds[p % 4], -1, SQLITE_STATIC);
            run(party);
        }
        sqlite3_finalize(party);

        sqlite3_stmt *head = prepare("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, invtype, clientcode, partycode, exciseflag, "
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
            run(head);
        }
        // Twelve debits, one a month, each with its opening of the next month.
        sqlite3_stmt *cadebit = prepare("INSERT INTO CADEBIT (EntryNo, chlndt, pladebit, placessdebit, plahcessdebit, ServiceDebit, "
                                        "ServiceDebitCess, ServiceDebitHighCess) VALUES (?, ?, 900, 18, 9, 300, 6, 3)");
        sqlite3_stmt *opening = prepare("INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, pla, plaedcess, plahedcess, "
                                        "capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess, import, EntryNo) "
                                        "VALUES (?, 5000, 100, 50, 2000, 40, 20, 3000, 60, 30, 1000, 20, 10, 700, ?)");
        sqlite3_bind_text(opening, 1, "2008-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_null(opening, 2);
        run(opening);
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
                run(head);
            }
            sqlite3_bind_int(cadebit, 1, entry - 1);
            sqlite3_bind_text(cadebit, 2, day, -1, SQLITE_TRANSIENT);
            run(cadebit);
            char next[11];
            date(next, m + 1);
            next[8] = '0';
            next[9] = '1';
            if (m == 11)
                std::snprintf(next, sizeof next, "2009-04-01");
            sqlite3_bind_text(opening, 1, next, -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(opening, 2, entry - 1);
            run(opening);
        }
        sqlite3_finalize(head);
        sqlite3_finalize(cadebit);
        sqlite3_finalize(opening);

        sqlite3_stmt *deposit = prepare("INSERT INTO PLACr (entryno, PLANO, entrydate, cenvatcr, edcesscr, hedcess, trantype) "
                                        "VALUES (?, ?, ?, ?, 20, 10, 1)");
        for (int d = 1; d <= Deposits; ++d) {
            date(day, d);
            sqlite3_bind_int(deposit, 1, d);
            sqlite3_bind_int(deposit, 2, d);
            sqlite3_bind_text(deposit, 3, day, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(deposit, 4, 1000 + d);
            run(deposit);
        }
        sqlite3_finalize(deposit);
        sqlite3_stmt *service = prepare("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtdebser, txtdebcess, txtdebhighcess) "
                                        "VALUES (?, ?, ?, ?, 2, 1)");
        for (int s = 1; s <= ServiceBills; ++s) {
            date(day, s);
            sqlite3_bind_int(service, 1, s);
            sqlite3_bind_int(service, 2, s);
            sqlite3_bind_text(service, 3, day, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(service, 4, 100 + s);
            run(service);
        }
        sqlite3_finalize(service);
        sqlite3_exec(w, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(w);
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

} // namespace

BENCHMARK_MAIN();
