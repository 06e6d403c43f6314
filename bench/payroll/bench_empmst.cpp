// A company file of 5,000 employees, 2,000 of them of company 3: the employee master's VIEW (the
// lookup window over the company's employees, opened and painted, alone; and what it reads) and
// the show of a chosen employee (the row with its department, designation, branch and bank
// names), each read beside the same plain SELECTs on the raw engine (SQLite, or libpq on the
// server). Targets: each under 200 ms.

#include "bench/screenbench.h"
#include "common/frmfind.h"
#include "payroll/frmempmst.h"
#include "platform/data/connection.h"
#include "platform/forms/testing.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

namespace {

constexpr int Employees = 5000;
constexpr int OfCompany = 2000;
constexpr int Company = 3;

// The generator is not what is measured.
void fill(sqlite3 *w)
{
    benchraw::exec(w,
                   "INSERT INTO Utility (E) VALUES ('N');"
                   "INSERT INTO PAYROLLTaxMst (entryno, Fromdt, pf, esi, clientcode) VALUES (1, '2008-04-01', 12, 1.75, 3);"
                   "INSERT INTO PAYROLLDept (DeptNo, DeptName, clientcode) VALUES (1, 'Stores', 3), (2, 'Forge', 4);"
                   "INSERT INTO PAYROLLDesg (DesgNo, DesgName, clientcode) VALUES (1, 'Fitter', 3), (2, 'Welder', 4);"
                   "INSERT INTO payrollbranchmaster (branchcode, txtName) VALUES (1, 'Pune');"
                   "INSERT INTO PartyMaster (partycode, partyname) VALUES (50, 'State Bank');");
    benchraw::Statement e(w, "INSERT INTO PAYROLLEmpMast (empno, clientcode, ticketno, empname, FathName, address, "
                             "DeptNo, DesignNo, branchcode, BANKCODE, Basic, Hra, Total, Staff, Lft) "
                             "VALUES (?, ?, ?, 'Employee ' || ?, 'Father', 'Bhosari', ?, ?, 1, 50, 900, 100, 1000, "
                             "'Monthly', 'N')");
    for (int n = 1; n <= Employees; ++n) {
        const bool ours = n % 5 < 2;   // 2,000 of the 5,000
        e.integer(1, n).integer(2, ours ? Company : 4).integer(3, n).integer(4, n).integer(5, ours ? 1 : 2)
            .integer(6, ours ? 1 : 2).run();
    }
}

struct Company3 {
    benchraw::CompanyFile file{QStringLiteral("ERPdata2009.db"), 2008, fill};
    sqlite3 *raw = file.raw;
};

Company3 &company()
{
    static Company3 c;
    return c;
}

// The n-th employee of company 3 (numbers 5k and 5k + 1).
int ofCompany(int n)
{
    const int k = n % (OfCompany / 2) + 1;
    return 5 * k + k % 2;
}

// VIEW: the lookup of the company's employees made, filled and painted, then closed: with the
// making of its controls, which has no SQL twin.
void BM_EmployeeViewWindow(benchmark::State &state)
{
    company();
    frmEmpMst &f = forms::Default<frmEmpMst>();
    f.Show();
    const int listed = benchraw::timeLookup(state, [&] { f.CmdMenu[1]->raiseClick(); });
    if (listed != OfCompany)
        state.SkipWithError("not every employee of the company listed");
    state.counters["listed"] = listed;
}
BENCHMARK(BM_EmployeeViewWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

// The statement VIEW hands the lookup, as the screen writes it.
QString employeeListSql()
{
    return QStringLiteral("SELECT Empname,EmpNo,ticketno,FathName,address FROM PAYROLLEmpMast WHERE clientcode=%1")
        .arg(Company);
}

// What the window reads as VIEW opens it, through the program's own reads.
void BM_EmployeeView(benchmark::State &state)
{
    company();
    int listed = 0;
    for (auto _ : state)
        listed = benchraw::lookupReads(employeeListSql());
    if (listed != OfCompany)
        state.SkipWithError("not every employee of the company counted");
    state.counters["listed"] = listed;
}
BENCHMARK(BM_EmployeeView)->Unit(benchmark::kMillisecond);

void BM_EmployeeViewRaw(benchmark::State &state)
{
    benchraw::RawLookupOpen raw(company().raw, "select Empname, EmpNo, ticketno, FathName, address",
                                " from PAYROLLEmpMast where clientcode=" + std::to_string(Company),
                                "Empname collate nocase, EmpNo, ticketno, FathName, address");
    int listed = 0;
    for (auto _ : state)
        listed = raw.read();
    if (listed != OfCompany)
        state.SkipWithError("not every employee of the company counted");
    state.counters["listed"] = listed;
}
BENCHMARK(BM_EmployeeViewRaw)->Unit(benchmark::kMillisecond);

// The show of a chosen employee: the row and the four names into the fields, the total again.
void BM_EmployeeShow(benchmark::State &state)
{
    company();
    frmEmpMst &f = forms::Default<frmEmpMst>();
    f.Show();
    int n = 0;
    for (auto _ : state) {
        const int empNo = ofCompany(n++);
        f.showrecord(empNo);
        benchmark::DoNotOptimize(f.txtTotal->Text());
    }
    if (f.CmbDeptNo->Text() != QLatin1String("Stores"))
        state.SkipWithError("the department was not shown");
}
BENCHMARK(BM_EmployeeShow)->Unit(benchmark::kMillisecond);

// What the show writes, in plain SQL: the texts as stored, each figure as its text, the four names
// trimmed and the total as the sum of the earnings, every column read as text.
std::string employeeShowSql()
{
    const char *texts[] = {"type", "empname", "FathName", "txtNarretion", "PfNo", "EsiNo", "Sex", "Qual", "YrOfPass",
                           "address", "Grade", "PhNo", "MbNo", "BankAcNo", "Lft", "Staff", "Pf", "Esi", "pt",
                           "cmbOTType", "cmbotcalon", "JDate", "BDate", "LeftDt"};
    const char *figures[] = {"empno", "ticketno", "Exp", "Basic", "Hra", "Conv", "Medical", "EdAll", "OthAll", "Lta",
                             "Bonus", "misc", "OTRt", "txtDA", "txtmisall", "txtwashall", "txtothall1", "txtothall2",
                             "txtothall3", "txtothall4", "txtadvance", "txtdress", "txtothded1", "txtothded2",
                             "txtothded3", "txtroom", "txtATT", "Total"};
    const char *earnings[] = {"Basic", "txtDA", "Hra", "Conv", "Lta", "txtATT", "Medical", "txtmisall", "txtwashall",
                              "Bonus", "EdAll", "OthAll", "txtothall1", "txtothall2", "txtothall3", "txtothall4"};
    // A server sends every value as its text, a figure in its shortest exact form: for a figure of
    // up to 15 digits the text the box shows. Its printf is a procedure the loader adds, interpreted
    // for each of the 29 figures: most of the statement's time there. The total is rounded there
    // as a decimal, not by the loader's round of a double, which took as long as the rest.
    const bool server = benchraw::onServer();
    const std::string shown = server ? "" : "printf('%.15G', ";
    std::string sql = "SELECT ";
    for (const char *c : texts)
        sql += std::string("e.") + c + ", ";
    for (const char *c : figures)
        sql += server ? std::string("e.") + c + ", "
                      : std::string("CASE WHEN e.") + c + " IS NULL THEN '' ELSE printf('%.15G', e." + c + " + 0.0) END, ";
    sql += "trim(d.DeptName), trim(g.DesgName), trim(b.txtName), trim(p.partyname), " + shown +
           (server ? "round(CAST(0" : "round(0");
    for (const char *c : earnings)
        sql += std::string(" + coalesce(e.") + c + ", 0)";
    sql += server ? " AS NUMERIC), 2) " : ", 2)) ";
    sql += "FROM PAYROLLEmpMast e "
           "LEFT JOIN PAYROLLDept d ON d.DeptNo = e.DeptNo AND d.clientcode = e.clientcode "
           "LEFT JOIN PAYROLLDesg g ON g.DesgNo = e.DesignNo AND g.clientcode = e.clientcode "
           "LEFT JOIN payrollbranchmaster b ON b.branchcode = e.branchcode "
           "LEFT JOIN PartyMaster p ON p.partycode = e.BANKCODE WHERE e.clientcode=? AND e.EmpNo=?";
    return sql;
}

void BM_EmployeeShowRaw(benchmark::State &state)
{
    Company3 &c = company();
    benchraw::Statement s(c.raw, employeeShowSql().c_str());
    int n = 0;
    for (auto _ : state) {
        const int empNo = ofCompany(n++);
        // Every column as text, as the show puts each into its box.
        s.integer(1, Company).integer(2, empNo).texts();
    }
}
BENCHMARK(BM_EmployeeShowRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
