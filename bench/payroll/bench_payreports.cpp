// A company file of 2,000 employees of company 3 with a year of slips (24,000) and 3,000 advances:
// the pay sheet's rows of one month (its template's data read with the month's selection) and the
// employee salary report's fill of the month (slips with each employee's advance position into
// the connection's work table), each beside one plain SELECT on the raw SQLite API giving the same
// rows; the target is within twice the raw query.

#include "payroll/frmempsalrpt.h"
#include "payroll/payrollprints.h"
#include "platform/data/connection.h"
#include "platform/forms/form.h"
#include "platform/reports/engine.h"
#include "platform/reports/reporttemplate.h"
#include "state/runstate.h"
#include "bench/screenbench.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace {

constexpr int Employees = 2000;
constexpr int Company = 3;
const rt::Date Month = rt::Date::fromYmd(2009, 1, 1);
constexpr int MonthlyEmployees = Employees - Employees / 4;

void fill(sqlite3 *w)
{
    benchraw::Statement e(w, "INSERT INTO PAYROLLEmpMast (empno, clientcode, empname, Staff, Basic, BANKCODE, BankAcNo, Lft) "
                             "VALUES (?, 3, 'Employee ' || ?, ?, 6000, 1, 'AC' || ?, 'N')");
    for (int n = 1; n <= Employees; ++n)
        e.integer(1, n).integer(2, n).text(3, n % 4 ? "Monthly" : "Daily").integer(4, n).run();
    benchraw::exec(w,
                 "INSERT INTO PartyMaster (partycode, partyname) VALUES (1, 'State Bank');"
                 "WITH RECURSIVE m(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM m WHERE k < 11) "
                 "INSERT INTO PAYROLLTranS (clientcode, EmpNo, MMYYYY, Basic, Pd, Paid, OTDAYS, wages, HraAmt, TotEarn, "
                 "OtAmt, TotalPay, PfAmt, Esi, Pt, Advance, TotDed, NetPay, Epf, Fpf, CurrentAdv) "
                 "SELECT 3, e.empno, date('2008-04-01', '+' || m.k || ' months'), 6000, 26, 26, 2, 5200, 800, 6000, 150, "
                 "6150, 720, 108, 200, 300, 1328, 4822, 220.2, 499.8, '1200' FROM PAYROLLEmpMast e, m;"
                 "WITH RECURSIVE a(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM a WHERE k < 3000) "
                 "INSERT INTO PAYROLLAdvanceEntry (clientcode, VoucherNo, MMYYYY, EmpNo, AdvAmt) "
                 "SELECT 3, k, date('2008-04-01', '+' || (k % 12) || ' months'), 1 + k % 2000, 5000 FROM a;");
}

struct Company3 {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    reports::ReportTemplate paySheet =
        reports::loadTemplate(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/RptPaySheet.rpt"));
};

Company3 &company()
{
    static Company3 c;
    return c;
}

void BM_PaySheetRows(benchmark::State &state)
{
    Company3 &c = company();
    reports::RunSettings settings;
    settings.selectionFormula = payroll::monthSlipSelection(Company, Month);
    for (auto _ : state) {
        const reports::ReportRows rows = reports::readReportData(run::CompanyConnection(), c.paySheet, settings);
        if (rows.at(QStringLiteral("main")).rows.size() != std::size_t(Employees))
            state.SkipWithError("not every slip of the month read");
    }
    state.SetLabel("target within 2x of the raw query");
}
BENCHMARK(BM_PaySheetRows)->Unit(benchmark::kMillisecond);

void BM_PaySheetRowsRaw(benchmark::State &state)
{
    Company3 &c = company();
    // The rows as the report's read leaves them, in no order: its layout sorts them, as it sorts
    // the program's (on a server, sorting 2,000 names of the case-blind type was half the
    // statement). The month as mm/yyyy: on a server from the stored day's text, where strftime is
    // a procedure the loader adds, interpreted for each slip.
    const std::string month =
        benchraw::onServer() ? "substr(t.MMYYYY, 6, 2) || '/' || substr(t.MMYYYY, 1, 4)" : "strftime('%m/%Y', t.MMYYYY)";
    benchraw::Statement s(c.file.raw,
                          ("SELECT t.EmpNo, t.Paid, t.wages, t.HraAmt, t.TotEarn, t.OtAmt, t.TotalPay, t.PfAmt, t.Esi, t.Pt, t.TotDed, "
                          "t.NetPay, t.Epf, t.Fpf, ifnull(e.empname, '') AS empname, c.Name, " + month + ", "
                          "ifnull(t.TotEarn, 0) - ifnull(t.wages, 0) - ifnull(t.HraAmt, 0), "
                          "ifnull(t.TotDed, 0) - ifnull(t.PfAmt, 0) - ifnull(t.Esi, 0) - ifnull(t.Pt, 0) "
                          "FROM PAYROLLTranS t LEFT JOIN PAYROLLEmpMast e ON e.empno = t.EmpNo "
                          "LEFT JOIN ClientMaster c ON c.ClientCode = t.clientcode "
                          "WHERE t.clientcode = 3 AND t.MMYYYY = '2009-01-01'").c_str());
    for (auto _ : state)
        if (s.rows() != Employees)
            state.SkipWithError("not every slip of the month read");
}
BENCHMARK(BM_PaySheetRowsRaw)->Unit(benchmark::kMillisecond);

void BM_EmpSalaryFill(benchmark::State &state)
{
    company();
    for (auto _ : state)
        if (payroll::fillEmpSalTable(run::CompanyConnection(), Company, Month, QStringLiteral("Monthly"), 0)
            != MonthlyEmployees)
            state.SkipWithError("not every monthly employee's slip written");
    state.SetLabel("target within 2x of the raw query");
}
BENCHMARK(BM_EmpSalaryFill)->Unit(benchmark::kMillisecond);

// The same rows with the advance figures worked out in the statement.
void BM_EmpSalaryFillRaw(benchmark::State &state)
{
    Company3 &c = company();
    benchraw::Statement s(
        c.file.raw,
        "WITH s AS MATERIALIZED (SELECT t.EmpNo, t.Pd, t.OTDAYS, t.Basic, t.TotEarn, t.OtAmt, t.TotalPay, t.PfAmt, "
        "t.NetPay, t.CurrentAdv, t.MMYYYY, "
        "(SELECT sum(a.AdvAmt) FROM PAYROLLAdvanceEntry a WHERE a.clientcode = 3 AND a.EmpNo = t.EmpNo "
        "AND a.MMYYYY < '2009-01-01') AS given, "
        "(SELECT sum(d.Advance) FROM PAYROLLTranS d WHERE d.clientcode = 3 AND d.EmpNo = t.EmpNo "
        "AND d.MMYYYY < '2009-01-01') AS deducted, "
        "ifnull((SELECT sum(a.AdvAmt) FROM PAYROLLAdvanceEntry a WHERE a.clientcode = 3 AND a.EmpNo = t.EmpNo "
        "AND a.MMYYYY = '2009-01-01'), 0) AS cur, ifnull(t.Advance, 0) AS ded "
        "FROM PAYROLLTranS t JOIN PAYROLLEmpMast e ON e.empno = t.EmpNo "
        "WHERE t.clientcode = 3 AND t.MMYYYY = '2009-01-01' AND e.Staff = 'Monthly'), "
        "p AS MATERIALIZED (SELECT s.*, CASE WHEN given IS NULL THEN 0 ELSE given - ifnull(deducted, 0) END AS prv FROM s) "
        "SELECT EmpNo, Pd, OTDAYS, Basic, TotEarn, OtAmt, TotalPay, PfAmt, NetPay, CurrentAdv, MMYYYY, prv, cur, "
        "prv + cur, ded FROM p ORDER BY EmpNo");
    for (auto _ : state)
        if (s.rows() != MonthlyEmployees)
            state.SkipWithError("not every monthly employee's slip read");
}
BENCHMARK(BM_EmpSalaryFillRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
