// The PLA and Cenvat registers and extracts over a year's file (April 2008 to March 2009): 2,000
// suppliers, 3,000 PLA deposits and twelve PLA debits, twelve combined debits with their pairs
// of debit rows, 20,000 input bills, 3,000 capital goods bills of three lines (9,000 lines),
// 3,000 service-tax credits and the year's opening. The year's PLA register by date, PLA
// register, capital goods register and service tax register, and November's PLA and Cenvat
// monthly extracts, are each measured beside the same rows or figures from one plain query on the
// raw SQLite API (target within twice its time).

#include "bench/rawsqlite.h"
#include "excise/extracts.h"
#include "state/runstate.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <set>

namespace {

// These counts feed the fill and, in places, its arithmetic: lowering Suppliers also moves the
// bills' party codes, and Deposits sets the PLANO at which the debits start.
constexpr int Suppliers = 2000;
constexpr int Deposits = 3000;
constexpr int InputBills = 20000;
// Every seventh bill is a capital goods one until this many are made, so 7 * (CapitalBills - 1)
// must stay below the total number of bills: the last falls at b = 20993 of 23,000. With a higher
// count or fewer input bills, the loop would end before reaching it.
constexpr int CapitalBills = 3000;
constexpr int ServiceCredits = 3000;

// The builds take both ends as inclusive dates, while the twins hold the same range as SQL text
// with an exclusive end ('2009-04-01', and '2008-12-01' for the month). Changing a date here means
// changing those literals too, or the pairs no longer measure the same rows.
const rt::Date YearFrom = rt::Date::fromYmd(2008, 4, 1), YearTo = rt::Date::fromYmd(2009, 3, 31);
const rt::Date MonthFrom = rt::Date::fromYmd(2008, 11, 1), MonthTo = rt::Date::fromYmd(2008, 11, 30);

// The last day of the n-th month of the year (0 for April).
std::string monthEnd(int n)
{
    // February has 28 days because it falls in 2009.
    static const int days[] = {30, 31, 30, 31, 31, 30, 31, 30, 31, 31, 28, 31};
    int d = 0;
    for (int m = 0; m <= n; ++m)
        d += days[m];
    // The lengths add up to a count of days from 1 April and isoDay takes an offset from it, hence
    // the - 1. For November (n = 7) the sum is 244 and offset 243 is 30 November.
    return benchraw::isoDay(2008, d - 1);
}

// Fills the empty company file with figures that depend on the loop counters alone, so each run
// has the same data and the counters of a build and its twin can be compared between runs.
void fill(sqlite3 *w)
{
    // Code 3 is the company number that the builds below are passed and that the twins write as
    // clientcode.
    benchraw::exec(w, "INSERT INTO ClientMaster (ClientCode, Name, Address) VALUES (3, 'Tavrin Forgings', 'Pune')");
    // The year's only opening row. The twin of the register by date has the PLA opening of 20000
    // written into its SQL, so that literal must follow any change here; the other twins that need
    // an opening read it from this table.
    benchraw::exec(w, "INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, plahedcess, capgoods, "
                    "capedcess, caphedcess, sertax, seredcess, serhedcess) "
                    "VALUES ('2008-04-01', 50000, 1000, 500, 2000, 20000, 400, 200, 30000, 600, 300, 8000, 160, 80)");
    {
        benchraw::Statement party(w, "INSERT INTO PartyMaster (partycode, partytype, partyname, eccno, supptype) "
                                     "VALUES (?, 'Supplier', ?, ?, ?)");
        for (int p = 1; p <= Suppliers; ++p)
            party.integer(1, p).text(2, "Supplier " + std::to_string(p)).text(3, "ECC" + std::to_string(p))
                .text(4, p % 2 ? "Manufacturer" : "I or IInd Dealer").run();
    }
    {
        benchraw::Statement deposit(w, "INSERT INTO PLACr (entryno, PLANO, entrydate, particulars, cenvatcr, edcesscr, hedcess, trantype) "
                                       "VALUES (?, ?, ?, ?, ?, 20, 10, 1)");
        // The divisor is one more than the number of deposits, which keeps the day offset within
        // the year: deposit 1 falls on offset 0 and deposit 3000 on 1095000 / 3001 = 364, 31
        // March. Entry numbers therefore rise with the dates.
        for (int d = 1; d <= Deposits; ++d)
            deposit.integer(1, d).integer(2, d).text(3, benchraw::isoDay(2008, (d * 365) / (Deposits + 1)))
                .text(4, "GAR-7 challan " + std::to_string(d)).real(5, 1000 + d % 500).run();
    }
    {
        benchraw::Statement service(w, "INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txteccno, txtdocno, txtcategory, txtbillno, "
                                       "txtamount, txtdebser, txtdebcess, txtdebhighcess) VALUES (?, ?, ?, ?, ?, 'Transport', ?, ?, ?, ?, ?)");
        // Spread over the year as the deposits are. The basic credit runs from 103.5 to 152.5 in
        // sixty full cycles of fifty, which makes 384,000 for the year.
        for (int s = 1; s <= ServiceCredits; ++s)
            service.integer(1, s).integer(2, s).text(3, benchraw::isoDay(2008, (s * 365) / (ServiceCredits + 1)))
                .text(4, "ST/" + std::to_string(s)).text(5, "Provider " + std::to_string(s % 300)).text(6, "B/" + std::to_string(s))
                .real(7, 1000 + s % 777).real(8, 103.5 + s % 50).real(9, 2.07).real(10, 1.5).run();
    }
    benchraw::Statement head(w, "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, partycode, exciseflag, PurchaseType, ExciseType, cenvat, "
                                "edamt, hedamt, cvd, cenper, eduper, hedper) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 14, 2, 1)");
    benchraw::Statement line(w, "INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount, Description1) VALUES (?, ?, ?, ?, ?, ?)");
    // One entry number runs on through the bills and the debit rows after them, so a head and its
    // lines are matched by ENTRYNO alone.
    int entry = 0;
    for (int b = 0; b < InputBills + CapitalBills; ++b) {
        // Capital goods bills are mixed in among the input bills instead of following them, but
        // they run out at b = 20993, which falls on 28 February: March has input bills only.
        const bool capital = b % 7 == 0 && b / 7 < CapitalBills;
        const std::string day = benchraw::isoDay(2008, (b * 365) / (InputBills + CapitalBills));
        // The remainder is taken before the division, so the duty runs from 100.0 to 1099.9 in
        // tenths and jumps about from bill to bill: b = 1 gives 100 + 791.9 = 891.9. The largest
        // product, 22999 * 7919, still fits an int.
        const double duty = 100 + (b * 7919) % 10000 / 10.0;
        ++entry;
        // Party codes run to Suppliers + 20, so about one bill in a hundred names a supplier that
        // PartyMaster lacks: b = 65 gives 1 + 2015 = 2016. An inner join to the suppliers drops
        // such bills and a left join keeps them with empty names, and the twins below use both.
        head.integer(1, entry).integer(2, entry).text(3, day).integer(4, 1 + (b * 31) % (Suppliers + 20)).integer(5, 1)
            .text(6, capital ? "Capital Goods" : "Cenvat").text(7, capital ? "" : "CenCr").real(8, duty).real(9, duty / 50)
            .real(10, duty / 100).real(11, capital ? 0 : duty / 10).run();
        // Only capital goods bills get lines, since the capital goods register alone is made line
        // by line. The amounts step by one rupee, so that half a line is often not a whole rupee
        // and the rounding of its duties is put to use.
        if (capital)
            for (int l = 0; l < 3; ++l)
                line.integer(1, entry).integer(2, entry).integer(3, 1 + l).real(4, 1 + l).real(5, 10001 + b % 900 + l)
                    .text(6, "Machine part " + std::to_string(l)).run();
    }
    // Rows with exciseflag 2 are debits, which the Cenvat openings subtract. They have neither a
    // party nor lines, so a join to PartyMaster or InvDtl leaves them out.
    benchraw::Statement debitRow(w, "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, exciseflag, PurchaseType, ExciseType, cenvat, edamt, "
                                    "hedamt, cvd) VALUES (?, ?, ?, 2, ?, 'CenCr', 20000, 400, 200, 100)");
    benchraw::Statement cadebit(w, "INSERT INTO CADEBIT (EntryNo, chlndt, CenVatDebit, CessDebit, CenvatHighCessDebit, CapDebit, CapDebitCess, "
                                   "CalDebitHighCess, pladebit, placessdebit, plahcessdebit, ServiceDebit, ServiceDebitCess, "
                                   "ServiceDebitHighCess, cvddr) VALUES (?, ?, 20000, 400, 200, 5000, 100, 50, 9000, 180, 90, 3000, 60, 30, 100)");
    benchraw::Statement plaDebit(w, "INSERT INTO PLACr (entryno, PLANO, entrydate, particulars, cenvatcr, edcesscr, hedcess, trantype) "
                                    "VALUES (?, ?, ?, 'DUTY DEBIT', 9000, 180, 90, 0)");
    // All the debits of a month fall on its last day, so an opening at 1 November carries seven of
    // them, April to October.
    for (int m = 0; m < 12; ++m) {
        const std::string day = monthEnd(m);
        for (const char *account : {"Cenvat", "Capital Goods"}) {
            ++entry;
            debitRow.integer(1, entry).integer(2, entry).text(3, day).text(4, account).run();
        }
        // The combined debit takes the number of the first row of its pair, the Cenvat one:
        // April's rows are 23001 and 23002, and its CADEBIT and PLACr rows both carry 23001.
        cadebit.integer(1, entry - 1).text(2, day).run();
        // PLANO goes on after the deposits, 3001 for April to 3012 for March, so no two PLACr rows
        // share one.
        plaDebit.integer(1, entry - 1).integer(2, Deposits + m + 1).text(3, day).run();
    }
}

benchraw::CompanyFile &file()
{
    // A function's static is built at the first call and kept, so the benchmarks share one filled
    // file. The library may call a benchmark function several times while it settles the number of
    // iterations, and the later calls pay nothing for the filling.
    static benchraw::CompanyFile f(QStringLiteral("ERPdata2009.db"), 2008, fill);
    return f;
}

// A register's build writes its rows into a TEMP work table the report then reads: the twins of
// those registers write the same rows into a TEMP table of the raw handle, emptied first, as one
// plain INSERT ... SELECT, and read the figure back from it.
void emptyWorkTable(sqlite3 *raw)
{
    // Made once per handle (on the server a table's making is more than a look at the catalogue).
    static std::set<sqlite3 *> made;
    // insert().second is true only when the handle was not yet in the set, so later calls go
    // straight to the emptying. The columns mostly have no type, which lets each twin store its
    // own mix of texts and numbers in them.
    if (made.insert(raw).second)
        benchraw::exec(raw, "CREATE TEMP TABLE IF NOT EXISTS twinrows (seq INTEGER PRIMARY KEY, srno, entrydate, entrydate1, "
                          "date1, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, cmpname, address, clientcode)");
    benchraw::emptyWorkTable(raw, "twinrows");
}

// A build of the year or the month each iteration, its figure kept under `counter` (none when
// null).
template <class Build>
void timeBuild(benchmark::State &state, const char *counter, Build build)
{
    // Called only for its effect: the company file is made here, before the loop, so its filling
    // is not counted in the first iteration.
    file();
    double figure = 0;
    // The figure of the last iteration is the one reported. Keeping it also uses the build's
    // result, and reading it back is part of the time, as it is for the twins.
    for (auto _ : state)
        figure = double(build());
    if (counter)
        state.counters[counter] = figure;
}

// A twin writing the rows of `sql` into the emptied work table each iteration: their number
// under `counter` and, when `figureSql` is given, the figure it reads back from them under
// `figure` (either kept only when named).
void timeWorkRows(benchmark::State &state, const char *sql, const char *counter, const char *figureSql = nullptr,
                  const char *figure = nullptr, const char *firstSql = nullptr)
{
    sqlite3 *raw = file().raw;
    // The table has to exist before the statements below are prepared, since SQLite looks up table
    // names at that point.
    emptyWorkTable(raw);
    benchraw::Statement insert(raw, sql);
    // Optional because a statement is prepared as it is constructed and these two may have no SQL;
    // emplace builds them in place. All three are prepared outside the loop, so the iterations
    // time their running and not their parsing.
    std::optional<benchraw::Statement> first;
    if (firstSql)
        first.emplace(raw, firstSql);
    std::optional<benchraw::Statement> read;
    if (figureSql)
        read.emplace(raw, figureSql);
    int rows = 0;
    double value = 0;
    for (auto _ : state) {
        // Emptied within the timed part, so that every iteration starts from no rows and seq
        // follows the order of that iteration's inserts alone.
        emptyWorkTable(raw);
        // Runs before the main insert so that its row gets the lowest seq; the deposits twin finds
        // its opening by that order.
        if (first)
            first->run();
        insert.run();
        // The count is the main insert's own, so a row written by `first` is not in it.
        rows = int(insert.changes());
        if (read)
            value = read->number();
    }
    // The rows of the last iteration stay in the table after the loop, and a caller may still read
    // them.
    if (counter)
        state.counters[counter] = rows;
    if (figure)
        state.counters[figure] = value;
}

void BM_PlaRegisterByDate(benchmark::State &state)
{
    timeBuild(state, "lines", [] { return excise::buildPlaRegisterByDate(YearFrom, YearTo); });
}
BENCHMARK(BM_PlaRegisterByDate)->Unit(benchmark::kMillisecond);

void BM_PlaRegisterByDateRaw(benchmark::State &state)
{
    // Each row's opening is 20000 plus the movements before it; the first row has none, so its SUM
    // is null and COALESCE makes it 0. Deposit 1 of 1001 thus goes from 20000 to 21001. The rowid
    // breaks ties, so both sums see one fixed order. The last row closes at 20000 + 3748500 -
    // 108000 = 3660500.
    timeWorkRows(state,
                 "INSERT INTO temp.twinrows (srno, c1, entrydate, c2, c3, c4, c5, c6) "
                 "SELECT ROW_NUMBER() OVER w, entryno, entrydate, particulars, "
                 "20000 + COALESCE(SUM(credit - debit) OVER (w ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0), "
                 "credit, debit, 20000 + SUM(credit - debit) OVER (w ROWS UNBOUNDED PRECEDING) FROM "
                 "(SELECT entryno, entrydate, particulars, rowid AS r, CASE WHEN trantype <> 0 THEN cenvatcr ELSE 0 END AS credit, "
                 "CASE WHEN COALESCE(trantype, 0) = 0 THEN cenvatcr ELSE 0 END AS debit FROM PLACr "
                 "WHERE entrydate >= '2008-04-01' AND entrydate < '2009-04-01') "
                 "WINDOW w AS (ORDER BY entrydate, entryno, r) ORDER BY entrydate, entryno, r",
                 "lines", "SELECT c6 FROM temp.twinrows ORDER BY seq DESC LIMIT 1", "closing");
}
BENCHMARK(BM_PlaRegisterByDateRaw)->Unit(benchmark::kMillisecond);

void BM_PlaDepositsAndDebits(benchmark::State &state)
{
    // The build's result is not used: the opening is read from the row it writes with srno 0.
    timeBuild(state, "opening", [] {
        excise::buildPlaDepositsAndDebits(YearFrom, YearTo, 3);
        return int(run::CompanyConnection()
                       .scalar(QStringLiteral("SELECT PLACredit FROM temp.tmpplaregister WHERE srno = 0"))
                       .toDouble());
    });
}
BENCHMARK(BM_PlaDepositsAndDebits)->Unit(benchmark::kMillisecond);

void BM_PlaDepositsAndDebitsRaw(benchmark::State &state)
{
    // Deposits fill c2 to c4 and debits c5 to c7, the other three staying null, and trantype DESC
    // puts the deposits first. The opening statement's sums have no GROUP BY, so they give one row
    // even with no entries before 1 April; their nulls become 0 and the opening is the stored
    // 20000. The rows counter is 3,012, without the opening row.
    timeWorkRows(state,
                 "INSERT INTO temp.twinrows (srno, c1, entrydate, c2, c3, c4, c5, c6, c7, clientcode) "
                 "SELECT PLANO, particulars, entrydate, CASE trantype WHEN 1 THEN cenvatcr END, "
                 "CASE trantype WHEN 1 THEN edcesscr END, CASE trantype WHEN 1 THEN hedcess END, "
                 "CASE trantype WHEN 0 THEN cenvatcr END, CASE trantype WHEN 0 THEN edcesscr END, "
                 "CASE trantype WHEN 0 THEN hedcess END, 3 FROM PLACr WHERE trantype IN (0, 1) "
                 "AND entrydate >= '2008-04-01' AND entrydate < '2009-04-01' AND cenvatcr <> 0 "
                 "ORDER BY trantype DESC, entrydate, PLANO",
                 "rows", "SELECT c2 FROM temp.twinrows ORDER BY seq LIMIT 1", "opening",
                 // The opening row first: the latest month's opening on or before April, carried
                 // by the deposits and debits from its month to the first day.
                 "WITH o AS (SELECT sdate, pla, plaedcess, plahedcess FROM OpeningMaster WHERE sdate < '2008-05-01' "
                 "ORDER BY substr(sdate, 1, 7) DESC, sdate, rowid LIMIT 1), "
                 "m AS (SELECT SUM(CASE trantype WHEN 1 THEN cenvatcr WHEN 0 THEN -cenvatcr END) AS b, "
                 "SUM(CASE trantype WHEN 1 THEN edcesscr WHEN 0 THEN -edcesscr END) AS c, "
                 "SUM(CASE trantype WHEN 1 THEN hedcess WHEN 0 THEN -hedcess END) AS h FROM PLACr "
                 "WHERE entrydate >= (SELECT substr(sdate, 1, 7) || '-01' FROM o) AND entrydate < '2008-04-01' "
                 "AND trantype IN (0, 1)) "
                 "INSERT INTO temp.twinrows (srno, c1, c2, c3, c4, clientcode) "
                 "SELECT 0, 'OPENING BALANCE', COALESCE((SELECT pla FROM o), 0) + COALESCE(m.b, 0), "
                 "COALESCE((SELECT plaedcess FROM o), 0) + COALESCE(m.c, 0), "
                 "COALESCE((SELECT plahedcess FROM o), 0) + COALESCE(m.h, 0), 3 FROM m");
}
BENCHMARK(BM_PlaDepositsAndDebitsRaw)->Unit(benchmark::kMillisecond);

void BM_PlaMonthlyExtract(benchmark::State &state)
{
    timeBuild(state, "deposits", [] {
        excise::buildPlaMonthlyExtract(MonthFrom, MonthTo, 3);
        // The figure read back, as the twin reads its row's.
        return run::CompanyConnection().scalar(QStringLiteral("SELECT PLACredit FROM temp.tmpplaregister")).toDoubleOr(0);
    });
}
BENCHMARK(BM_PlaMonthlyExtract)->Unit(benchmark::kMillisecond);

void BM_PlaMonthlyExtractRaw(benchmark::State &state)
{
    // The extract's one row, written to the work table as the build writes it: the three heads'
    // openings (the latest month's opening on or before November, carried by the deposits and
    // debits from its month to the first day), the month's deposits and its debits.
    timeWorkRows(state,
                 "WITH o AS (SELECT sdate, pla, plaedcess, plahedcess FROM OpeningMaster WHERE sdate < '2008-12-01' "
                 "ORDER BY substr(sdate, 1, 7) DESC, sdate, rowid LIMIT 1), "
                 "m AS (SELECT SUM(CASE trantype WHEN 1 THEN cenvatcr WHEN 0 THEN -cenvatcr END) AS b, "
                 "SUM(CASE trantype WHEN 1 THEN edcesscr WHEN 0 THEN -edcesscr END) AS c, "
                 "SUM(CASE trantype WHEN 1 THEN hedcess WHEN 0 THEN -hedcess END) AS h FROM PLACr "
                 "WHERE entrydate >= (SELECT substr(sdate, 1, 7) || '-01' FROM o) AND entrydate < '2008-11-01' "
                 "AND trantype IN (0, 1)), "
                 "d AS (SELECT SUM(cenvatcr) AS b, SUM(edcesscr) AS c, SUM(hedcess) AS h FROM PLACr "
                 "WHERE trantype = 1 AND entrydate >= '2008-11-01' AND entrydate < '2008-12-01'), "
                 "k AS (SELECT SUM(pladebit) AS b, SUM(placessdebit) AS c, SUM(plahcessdebit) AS h FROM CADEBIT "
                 "WHERE chlndt >= '2008-11-01' AND chlndt < '2008-12-01') "
                 "INSERT INTO temp.twinrows (srno, entrydate, entrydate1, c1, c2, c3, c4, c5, c6, c7, c8, c9, cmpname, address, "
                 "clientcode) "
                 "SELECT 1, '2008-11-01', '2008-11-30', COALESCE((SELECT pla FROM o), 0) + COALESCE(m.b, 0), "
                 "COALESCE((SELECT plaedcess FROM o), 0) + COALESCE(m.c, 0), COALESCE((SELECT plahedcess FROM o), 0) + COALESCE(m.h, 0), "
                 "COALESCE(d.b, 0), COALESCE(d.c, 0), COALESCE(d.h, 0), COALESCE(k.b, 0), COALESCE(k.c, 0), COALESCE(k.h, 0), "
                 "(SELECT Name FROM ClientMaster ORDER BY rowid LIMIT 1), (SELECT Address FROM ClientMaster ORDER BY rowid LIMIT 1), 3 "
                 "FROM m, d, k",
                 nullptr, "SELECT c4 FROM temp.twinrows", "deposits");
}
BENCHMARK(BM_PlaMonthlyExtractRaw)->Unit(benchmark::kMillisecond);

void BM_CenvatMonthlyExtract(benchmark::State &state)
{
    timeBuild(state, "opening", [] {
        excise::buildCenvatMonthlyExtract(MonthFrom, MonthTo, 3);
        // The figure read back, as the twin reads its row's.
        return run::CompanyConnection().scalar(QStringLiteral("SELECT opplacenvat1 FROM temp.tmpplaregister")).toDoubleOr(0);
    });
}
BENCHMARK(BM_CenvatMonthlyExtract)->Unit(benchmark::kMillisecond);

void BM_CenvatMonthlyExtractRaw(benchmark::State &state)
{
    sqlite3 *raw = file().raw;
    // The extract's one row of 21 figures, written to a work table as the build writes it: both
    // accounts' openings (the opening row and the year's bills before the month added in date
    // order, capital goods at half their duty in whole rupees), the month's credits and the
    // combined debits.
    static std::set<sqlite3 *> made;
    // This set is separate from the one in emptyWorkTable, as it keeps track of another table.
    if (made.insert(raw).second)
        benchraw::exec(raw, "CREATE TEMP TABLE IF NOT EXISTS twinextract (seq INTEGER PRIMARY KEY, srno INTEGER, entrydate DATETEXT, "
                            "entrydate1 DATETEXT, clientcode INTEGER, c1 REAL, c2 REAL, c3 REAL, c4 REAL, c5 REAL, c6 REAL, c7 REAL, "
                            "c8 REAL, c9 REAL, c10 REAL, c11 REAL, c12 REAL, c13 REAL, c14 REAL, c15 REAL, c16 REAL, c17 REAL, "
                            "c18 REAL, c19 REAL, c20 REAL, c21 REAL, cmpname TEXT, address TEXT)");
    // Each part of the FROM gives a single row, so the comma joins give one. Capital goods are
    // halved in two ways: in the opening each bill's half is rounded before adding (643.3 gives
    // 322), in the month the whole sum is halved unrounded. The month's credits join PartyMaster
    // and leave out bills of unknown suppliers, which the openings keep. Floating-point sums
    // depend on the order of adding, hence the ordered inner queries.
    benchraw::Statement s(raw,
                          "INSERT INTO temp.twinextract (srno, entrydate, entrydate1, clientcode, c1, c2, c3, c4, c5, c6, c7, c8, c9, c10, "
                          "c11, c12, c13, c14, c15, c16, c17, c18, c19, c20, c21, cmpname, address) "
                          "SELECT 1, '2008-11-01', '2008-11-30', 3, o.capgoods + COALESCE(bk.kb, 0), o.capedcess + COALESCE(bk.kc, 0), "
                          "o.caphedcess + COALESCE(bk.kh, 0), o.cenvat + COALESCE(bi.ib, 0), o.cenedcess + COALESCE(bi.ic, 0), "
                          "o.cenhedcess + COALESCE(bi.ih, 0), o.import + COALESCE(bi.iv, 0), "
                          "COALESCE(mk.kb, 0) / 2.0, COALESCE(mk.kc, 0) / 2.0, COALESCE(mk.kh, 0) / 2.0, COALESCE(mi.ib, 0), "
                          "COALESCE(mi.ic, 0), COALESCE(mi.ih, 0), COALESCE(mi.iv, 0), COALESCE(d.kb, 0), COALESCE(d.kc, 0), "
                          "COALESCE(d.kh, 0), COALESCE(d.b, 0), COALESCE(d.c, 0), COALESCE(d.h, 0), COALESCE(d.v, 0), "
                          "(SELECT Name FROM ClientMaster LIMIT 1), (SELECT Address FROM ClientMaster LIMIT 1) FROM "
                          "(SELECT * FROM OpeningMaster WHERE sdate < '2008-12-01' ORDER BY sdate DESC LIMIT 1) o, "
                          "(SELECT SUM(CASE WHEN exciseflag = 1 THEN cenvat ELSE -cenvat END) AS ib, "
                          "SUM(CASE WHEN exciseflag = 1 THEN edamt ELSE -edamt END) AS ic, "
                          "SUM(CASE WHEN exciseflag = 1 THEN hedamt ELSE -hedamt END) AS ih, "
                          "SUM(CASE WHEN exciseflag = 1 THEN cvd ELSE -cvd END) AS iv FROM "
                          "(SELECT exciseflag, cenvat, edamt, hedamt, cvd FROM InvHead "
                          "WHERE PurchaseType = 'Cenvat' AND ExciseType = 'CenCr' AND exciseflag IN (1, 2) "
                          "AND chlndt >= '2008-04-01' AND chlndt < '2008-11-01' ORDER BY chlndt, rowid) x) bi, "
                          "(SELECT SUM(CASE WHEN exciseflag = 1 THEN round(cenvat / 2.0) ELSE -cenvat END) AS kb, "
                          "SUM(CASE WHEN exciseflag = 1 THEN round(edamt / 2.0) ELSE -edamt END) AS kc, "
                          "SUM(CASE WHEN exciseflag = 1 THEN round(hedamt / 2.0) ELSE -hedamt END) AS kh FROM "
                          "(SELECT exciseflag, cenvat, edamt, hedamt FROM InvHead "
                          "WHERE PurchaseType = 'Capital Goods' AND exciseflag IN (1, 2) "
                          "AND chlndt >= '2008-04-01' AND chlndt < '2008-11-01' ORDER BY chlndt, rowid) x) bk, "
                          "(SELECT SUM(h.cenvat) AS ib, SUM(h.edamt) AS ic, SUM(h.hedamt) AS ih, SUM(h.cvd) AS iv FROM InvHead h "
                          "JOIN PartyMaster p ON p.partycode = h.partycode WHERE h.PurchaseType = 'Cenvat' AND h.exciseflag = 1 "
                          "AND h.chlndt >= '2008-11-01' AND h.chlndt < '2008-12-01') mi, "
                          "(SELECT SUM(h.cenvat) AS kb, SUM(h.edamt) AS kc, SUM(h.hedamt) AS kh FROM InvHead h "
                          "JOIN PartyMaster p ON p.partycode = h.partycode WHERE h.PurchaseType = 'Capital Goods' AND h.exciseflag = 1 "
                          "AND h.chlndt >= '2008-11-01' AND h.chlndt < '2008-12-01') mk, "
                          "(SELECT SUM(CenVatDebit) AS b, SUM(CessDebit) AS c, SUM(CenvatHighCessDebit) AS h, SUM(CapDebit) AS kb, "
                          "SUM(CapDebitCess) AS kc, SUM(CalDebitHighCess) AS kh, SUM(cvddr) AS v FROM CADEBIT "
                          "WHERE chlndt >= '2008-11-01' AND chlndt < '2008-12-01') d");
    benchraw::Statement read(raw, "SELECT c4 FROM temp.twinextract");
    double opening = 0;
    for (auto _ : state) {
        // Without this each iteration would add a row, and the read, which has no order, expects
        // just one.
        benchraw::emptyWorkTable(raw, "twinextract");
        s.run();
        opening = read.number();
    }
    state.counters["opening"] = opening;
}
BENCHMARK(BM_CenvatMonthlyExtractRaw)->Unit(benchmark::kMillisecond);

void BM_CapitalGoodsRegister(benchmark::State &state)
{
    timeBuild(state, "rows", [] { return excise::buildCapitalGoodsRegister(YearFrom, YearTo, 3); });
    // The twin's figure: the basic duty of the year's lines.
    state.counters["duty"] = run::CompanyConnection().scalar(QStringLiteral("SELECT SUM(CAST(a1 AS REAL)) FROM temp.tmpcom")).toDouble();
}
BENCHMARK(BM_CapitalGoodsRegister)->Unit(benchmark::kMillisecond);

void BM_CapitalGoodsRegisterRaw(benchmark::State &state)
{
    // The amounts as their texts, as the register writes them on each engine. The duties round an
    // exact half to the even neighbour, as the register does: 14% of half a line of 10,150 is
    // 710.5, which the register writes 710 and the built-in round 711.
    const auto textOf = [](const std::string &figure) {
        // Adding 0.0 makes the figure a real before it is printed, as 15 significant digits.
        return benchraw::onServer() ? "cstr(CAST((" + figure + ") AS REAL))" : "printf('%.15G', (" + figure + ") + 0.0)";
    };
    // An exact half is halved, rounded and doubled, which always lands on an even number: 710.5 /
    // 2 = 355.25 rounds to 355 and gives 710, while 711.5 gives 356 and so 712. The tolerance
    // catches halves that floating point misses by a hair.
    const std::string even = "CASE WHEN abs(%1 - floor(%1) - 0.5) < 1e-9 THEN 2 * round(%1 / 2.0) ELSE round(%1) END";
    const auto duty = [&even, &textOf](const std::string &rate) {
        std::string text = even, value = "(" + rate + " * base / 100)";
        // The search starts again from the beginning after each replacement, so it ends only
        // because the value put in does not itself contain the marker.
        for (std::size_t at; (at = text.find("%1")) != std::string::npos;)
            text.replace(at, 2, value);
        return textOf(text);
    };
    // The duties are worked out from half of each line's amount and the bill's rates, not from the
    // duty on its head. The left join keeps lines whose supplier is unknown, and the debit rows,
    // having no lines, fall out at InvDtl, which leaves 9,000 rows.
    const std::string sql =
        "INSERT INTO temp.twinrows (srno, entrydate, entrydate1, c4, c1, c2, c3, c5, c6, c7, c8, c9, date1, "
        "cmpname, address, clientcode) "
        "WITH lines AS (SELECT ROW_NUMBER() OVER (ORDER BY h.chlndt, h.ENTRYNO, d.rowid) AS n, d.Amount / 2.0 AS base, "
        "h.cenper, h.eduper, h.hedper, d.Description1, d.Quantity, p.partyname, p.eccno, p.supptype, h.chlndt "
        "FROM InvHead h JOIN InvDtl d ON d.ENTRYNO = h.ENTRYNO LEFT JOIN PartyMaster p ON p.partycode = h.partycode "
        "WHERE h.PurchaseType = 'Capital Goods' AND h.chlndt >= '2008-04-01' AND h.chlndt < '2009-04-01') "
        "SELECT n, '2008-04-01', '2009-03-31', " + textOf("base") + ", " + duty("cenper") + ", " + duty("eduper") + ", " +
        duty("hedper") + ", Description1, " + textOf("Quantity") + ", partyname, eccno, supptype, chlndt, "
        "(SELECT Name FROM ClientMaster LIMIT 1), (SELECT Address FROM ClientMaster LIMIT 1), 3 FROM lines ORDER BY n";
    timeWorkRows(state, sql.c_str(), "rows");
    // Reads the rows left by the last iteration, outside the timed loop like the build's own duty
    // figure.
    state.counters["duty"] = benchraw::Statement(file().raw, "SELECT SUM(CAST(c1 AS REAL)) FROM temp.twinrows").number();
}
BENCHMARK(BM_CapitalGoodsRegisterRaw)->Unit(benchmark::kMillisecond);

void BM_ServiceTaxRegister(benchmark::State &state)
{
    // Only the first of the closing figures is reported.
    timeBuild(state, "closing", [] { return excise::buildServiceTaxRegister(YearFrom, YearTo, 3).closing[0]; });
}
BENCHMARK(BM_ServiceTaxRegister)->Unit(benchmark::kMillisecond);

void BM_ServiceTaxRegisterRaw(benchmark::State &state)
{
    // The counter is named credit and not closing because it is the running sum of the basic
    // credits alone, 384,000 at the last row, without the opening of 8,000 or the service debits.
    // The rowid settles the order of equal CHLNNO values, so the sum and the row numbers agree.
    timeWorkRows(state,
                 "INSERT INTO temp.twinrows (srno, c1, c2, c3, c4, c5, c6, c7, c8, date1, c9, c10, clientcode) "
                 "SELECT ROW_NUMBER() OVER (ORDER BY CHLNNO, rowid), txteccno, txtdocno, txtcategory, CAST(txtamount AS TEXT), "
                 "CAST(txtdebser AS TEXT), CAST(txtdebcess AS TEXT), CAST(txtdebhighcess AS TEXT), txtbillno, EntryDate, "
                 "CAST(CHLNNO AS TEXT), SUM(txtdebser) OVER (ORDER BY CHLNNO, rowid ROWS UNBOUNDED PRECEDING), 3 "
                 "FROM ServiceTaxCr WHERE EntryDate >= '2008-04-01' AND EntryDate < '2009-04-01' ORDER BY CHLNNO, rowid",
                 "rows", "SELECT c10 FROM temp.twinrows ORDER BY seq DESC LIMIT 1", "credit");
}
BENCHMARK(BM_ServiceTaxRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
