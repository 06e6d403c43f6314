// A company file of 2,000 employees of company 3 with a year of earlier slips (24,000) and 3,000
// advances: a month's pay slips worked out and written in one transaction (payroll::runMonth)
// beside one plain INSERT ... SELECT on the raw engine (SQLite, or libpq on the server) writing
// the same rows; the target is within twice the raw statement. And VIEW's list of the company's
// slips joined with their employees: the lookup window opened and painted, alone; and what it
// reads, beside the same plain SELECTs; under 200 ms.

#include "bench/screenbench.h"
#include "common/frmfind.h"
#include "payroll/frmpayslipentry.h"
#include "payroll/payslip.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"

#include <QApplication>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

namespace {

constexpr int Employees = 2000;
constexpr int Company = 3;
const rt::Date Month = rt::Date::fromYmd(2009, 4, 1);

// The generator is not what is measured.
void fill(sqlite3 *w)
{
    benchraw::exec(w,
                   "INSERT INTO Utility (E) VALUES ('N');"
                   "INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, Fpf, Epf, clientcode) "
                   "VALUES (1, '2008-04-01', 12, 1.75, 8.33, 3.67, 3);"
                   "INSERT INTO PAYROLLTAXRATE (entryno, clientcode, desigNo, Fromdt, ctxtBasic, CtxtHra) "
                   "VALUES (1, 3, 1, '2008-04-01', 'Y', 'N');"
                   "INSERT INTO PAYROLLptTax (PtCode, FrWages, ToWages, TaxAmt, clientcode) VALUES "
                   "(1, 3000, 6000, 60, 3), (2, 6000, 99999, 200, 3);");
    benchraw::Statement e(w, "INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, Staff, Basic, txtDA, Hra, Conv, "
                             "Medical, Total, Bonus, OTRt, Pf, Esi, pt, cmbOTType, txtadvance, txtothded2, DesignNo, Lft) "
                             "VALUES (?, 3, 'Employee ' || ?, ?, ?, 500, 1200, 400, 250, ? + 2350, 100, 0, 'Y', 'Y', "
                             "'Y', 'Double', 300, 50, 1, 'N')");
    for (int n = 1; n <= Employees; ++n)
        e.integer(1, n).integer(2, n).text(3, n % 4 ? "Monthly" : "Daily").real(4, n % 4 ? 6000 + n : 300)
            .real(5, n % 4 ? 6000 + n : 300).run();
    // A year of earlier slips: April 2008 to March 2009.
    benchraw::exec(w,
                   "WITH RECURSIVE m(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM m WHERE k < 11) "
                   "INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY, Pd, Advance, NetPay) "
                   "SELECT 3, e.empno, date('2008-04-01', '+' || m.k || ' months'), 26, 300, 7000 "
                   "FROM PAYROLLEmpMast e, m;"
                   "WITH RECURSIVE a(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM a WHERE k < 3000) "
                   "INSERT INTO PAYROLLAdvanceEntry (clientcode, VoucherNo, MMYYYY, EmpNo, AdvAmt) "
                   "SELECT 3, k, date('2008-04-01', '+' || (k % 12) || ' months'), 1 + k % 2000, 5000 FROM a;");
}

struct Company3 {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2010.db"), 2009, fill};
    sqlite3 *raw = file.raw;
    std::vector<payroll::Attendance> attendance = [] {
        std::vector<payroll::Attendance> all;
        for (int n = 1; n <= Employees; ++n)
            all.push_back({n, {24, 1, 0, 1, 0, 0, 4}, double(n % 5)});
        return all;
    }();
};

Company3 &company()
{
    static Company3 c;
    return c;
}

void BM_PaySlipMonth(benchmark::State &state)
{
    Company3 &c = company();
    data::Connection &db = run::CompanyConnection();
    int written = 0;
    for (auto _ : state) {
        data::Transaction t(db);
        written = payroll::runMonth(db, Company, Month, Month, c.attendance, {12, 1.75, 8.33, 3.67});
        t.commit();
    }
    state.counters["slips"] = written;
}

// The columns of the month's slip the raw statement writes.
const char *const MonthColumns =
    "MMYYYY, EmpNo, Paydate, WDays, Basic, Hra, Conv, Medical, EdAll, "
    "OtherAll, Misc, Total, Pd, Ph, Od, Pl, Sl, Cl, Wo, Paid, OTDAYS, wages, HraAmt, ConvAmt, MedicalAmt, "
    "EdaAllAmt, otherAllAmt, MiscAmt, AtAmt, TotEarn, OtAmt, TotalPay, PfAmt, Esi, Pt, Lwf, Tds, Advance, "
    "MisCded, Canteen, TotDed, NetPay, Epf, Fpf, clientcode, CurrentAdv, txtDA1, txtwashall1, txtothall11, "
    "txtothall21, txtothall31, txtothall41, txtLta1, TXTDAERN, TXTLTAERN, txtwashern, txtothallern1, "
    "txtothallern2, txtothallern3, txtothallern4, txtothded11, txtothded21, txtroom1, txtdress1, txtothded31, "
    "txtotrate, txtATT, txtCurrentAdvance, txtmonthlyall";

// The month's slips in one statement: on a file an INSERT OR REPLACE; on the server, which has no
// such INSERT, as the program's server engine writes one: ON CONFLICT on the slip's key, the named
// columns from the new row and the table's others back to their defaults.
std::string monthSql(sqlite3 *file)
{
    const std::string rows =
        std::string("WITH b AS (SELECT e.*, "
                    "(SELECT ifnull(sum(a.AdvAmt), 0) FROM PAYROLLAdvanceEntry a WHERE a.clientcode = 3 AND a.EmpNo = e.empno "
                    "AND a.MMYYYY <= '2009-04-01') - (SELECT ifnull(sum(t.Advance), 0) FROM PAYROLLTranS t WHERE t.clientcode = 3 "
                    "AND t.EmpNo = e.empno AND t.MMYYYY < '2009-04-01') AS open "
                    "FROM PAYROLLEmpMast e WHERE e.clientcode = 3 AND ifnull(e.Lft, '') <> 'Y') ") +
        (benchraw::onServer() ? "INSERT INTO" : "INSERT OR REPLACE INTO") + " PAYROLLTranS (" + MonthColumns + ") " +
        "SELECT '2009-04-01', b.empno, '2009-04-01', 30, b.Basic, b.Hra, b.Conv, b.Medical, 0, 0, 0, b.Total, 24, 1, "
        "0, 1, 0, 0, 4, 30, b.empno % 5, round(b.Basic), round(b.Hra, 2), round(b.Conv), round(b.Medical), 0, 0, 0, "
        "0, b.Total, round((b.empno % 5) * 2 / 8.0 * b.Basic), b.Total + 100, round(12 * b.Total / 100, 2), "
        "round(1.75 * b.Total / 100, 2), 200, 0, 0, min(300, max(0, b.open)), 0, 0, 800, b.Total - 800, "
        "3.67 * b.Basic / 100, 8.33 * b.Basic / 100, 3, CAST(b.open AS TEXT), '500', '0', '0', '0', '0', '0', '0', "
        "'500', '0', '0', '0', '0', '0', '0', '50', '0', '0', '0', '0', '0', '0', 0, 100 FROM b";
    if (!benchraw::onServer())
        return rows;
    QStringList named;
    for (const QString &c : QString::fromLatin1(MonthColumns).split(QLatin1Char(',')))
        named << c.trimmed().toLower();
    const QStringList key{QStringLiteral("clientcode"), QStringLiteral("empno"), QStringLiteral("mmyyyy")};
    std::string set;
    // The table's columns, read from the file the server copy was made of.
    sqlite3_stmt *columns = nullptr;
    sqlite3_prepare_v2(file, "SELECT lower(name) FROM pragma_table_info('PAYROLLTranS')", -1, &columns, nullptr);
    while (sqlite3_step(columns) == SQLITE_ROW) {
        const QString c = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(columns, 0)));
        if (key.contains(c))
            continue;
        set += (set.empty() ? "" : ", ") + c.toStdString() +
               (named.contains(c) ? " = EXCLUDED." + c.toStdString() : std::string(" = DEFAULT"));
    }
    sqlite3_finalize(columns);
    return rows + " ON CONFLICT (clientcode, empno, mmyyyy) DO UPDATE SET " + set;
}

// The same rows, figured in the statement itself, the advance balances included.
void BM_PaySlipMonthRaw(benchmark::State &state)
{
    Company3 &c = company();
    const std::string sql = monthSql(c.raw);
    for (auto _ : state) {
        benchraw::exec(c.raw, "BEGIN IMMEDIATE");
        const int written = benchraw::exec(c.raw, sql.c_str());
        benchraw::exec(c.raw, "COMMIT");
        if (written != SQLITE_OK) {
            state.SkipWithError("the month's slips were not written");
            break;
        }
    }
}

// The company's slips as the lookup lists them: its rows counted through the program.
int slips()
{
    return int(run::CompanyConnection()
                   .scalar(QStringLiteral("SELECT count(*) FROM PAYROLLTranS WHERE clientcode=%1").arg(Company))
                   .toLong());
}

// VIEW: the company's slips in the lookup window made, filled and painted, then closed: with the
// making of its controls, which has no SQL twin.
void BM_PaySlipViewWindow(benchmark::State &state)
{
    company();
    frmPaySlipEntry &f = forms::Default<frmPaySlipEntry>();
    f.Show();
    const int listed = benchraw::timeLookup(state, [&] { f.CmdMenu[1]->raiseClick(); });
    if (listed != slips())
        state.SkipWithError("not every slip of the company listed");
    state.counters["listed"] = listed;
}
BENCHMARK(BM_PaySlipViewWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The statement VIEW hands the lookup, as the screen writes it.
QString slipListSql()
{
    return QStringLiteral("SELECT e.Empname, t.mmyyyy, t.EmpNo FROM PAYROLLTranS t, PAYROLLEmpMast e "
                          "WHERE t.clientcode=%1 AND e.clientcode=t.clientcode AND e.empno=t.EmpNo")
        .arg(Company);
}

// What the window reads as VIEW opens it, through the program's own reads.
void BM_PaySlipView(benchmark::State &state)
{
    company();
    int listed = 0;
    for (auto _ : state)
        listed = benchraw::lookupReads(slipListSql());
    if (listed != slips())
        state.SkipWithError("not every slip of the company counted");
    state.counters["listed"] = listed;
}
BENCHMARK(BM_PaySlipView)->Unit(benchmark::kMillisecond);

void BM_PaySlipViewRaw(benchmark::State &state)
{
    benchraw::RawLookupOpen raw(company().raw, "select e.Empname, t.mmyyyy, t.EmpNo",
                                " from PAYROLLTranS t, PAYROLLEmpMast e where t.clientcode=" + std::to_string(Company) +
                                    " and e.clientcode=t.clientcode and e.empno=t.EmpNo",
                                "e.Empname collate nocase, t.mmyyyy, t.EmpNo");
    int listed = 0;
    for (auto _ : state)
        listed = raw.read();
    if (listed != slips())
        state.SkipWithError("not every slip of the company counted");
    state.counters["listed"] = listed;
}
BENCHMARK(BM_PaySlipViewRaw)->Unit(benchmark::kMillisecond);

// The month's runs go last: each writes the month's 2,000 slips again, and on a server the
// thousands of runs leave hundreds of thousands of dead row versions that a user's one run a
// month never does; whichever VIEW read came before the server's own vacuum paid for them.
BENCHMARK(BM_PaySlipMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaySlipMonthRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
