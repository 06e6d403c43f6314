// Production costing over a year of 20,000 production entries of three material lines each (500
// items, 2,000 excise invoices and 2,000 supplier bills for the rates): the production report's
// build and the BOM consumption report's build, each beside one plain INSERT ... SELECT writing
// the same rows, and the period cost summary's figures beside the same sums in plain SQL.
// Target: each within 2x of its twin. Run headless.

#include "bench/screenbench.h"
#include "platform/data/rowfunctions.h"
#include "platform/forms/form.h"
#include "production/costing.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Entries take their product as e % 500 + 1 with the 500 written out, so Items must stay at 500 or
// more. With fewer, some entries would name an item that has no ProductMaster row, and the twin's
// inner joins would drop them and miss the row count.
constexpr int Items = 500;
constexpr int Entries = 20000;
constexpr int Lines = 3;
// The count of each kind of document: the fill loop runs to 2 * Documents, alternating sale and
// purchase.
constexpr int Documents = 2000;

// The static is built on the first call and shared by every benchmark here, so the fill runs once
// and stays out of the timed loops. Each benchmark calls this before it takes the company
// connection or the raw handle. The data is shared too, so whatever a benchmark changes on the raw
// handle has to be put back.
benchraw::CompanyFile &year()
{
    static benchraw::CompanyFile file(QStringLiteral("ERPdata2013.db"), 2012, [](sqlite3 *w) {
        // The figures the pricing falls back on or multiplies by: rate 20 where an item has no
        // sale or purchase, DSAPageNo 4 as the labour rate, weight 1.5 and txtcut 1.8 as net and
        // gross weight, and chptcode57 2 as the factor of HTCOST.
        benchraw::Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, Description, UnitCode, rate, weight, "
                                    "txtcut, DSAPageNo, chptcode57) VALUES (?1, 'PART-' || ?1, 'Item ' || ?1, 1, 20, 1.5, "
                                    "1.8, 4, 2)");
        for (int i = 1; i <= Items; ++i)
            item.integer(1, i).run();
        // Bills for items 1 to 50, the even ones semi-finished. The cost summary matches partycode
        // to the entry's product and txtstep to its step, 1 on both sides, so 25 products count as
        // semi-finished and the rest, with or without a bill, as finished.
        for (int i = 1; i <= 50; ++i) {
            const std::string sql = "INSERT INTO BOMHeader (EntryNO, partycode, clientcode, type, txtstep) VALUES (" +
                                    std::to_string(i) + ", " + std::to_string(i) + ", 3, '" +
                                    (i % 2 ? "FINISHED GOODS" : "SEMI FINISH GOODS") + "', 1)";
            benchraw::exec(w, sql.c_str());
        }
        year::RawRows rows(w);
        // Odd numbers are sales and even ones purchases. Since 7d keeps the parity of d and 500 is
        // even, sales fall on even items and purchases on odd ones: d = 1 sells item 8, d = 2 buys
        // item 15. Each item gets eight documents at differing rates, so picking the newest
        // matters, and the fallback to ProductMaster.rate is exercised for the other half.
        for (int d = 1; d <= 2 * Documents; ++d) {
            const bool sale = d % 2;
            const char *purchaseType = sale ? nullptr : "Cenvat";
            year::document(rows, year::Invoice,
                           {{"entryno", d}, {"CHLNNO", d}, {"entrytype", sale ? "Invoice" : "Purchase"},
                            {"invtype", sale ? "EI" : "SupPurchase"},
                            {"chlndt", benchraw::isoDay((d - 1) * 365 / (2 * Documents))}, {"clientcode", 3},
                            {"assamt", 1000}, {"freight", 10}, {"exciseflag", 1}, {"PurchaseType", purchaseType}},
                           {{{"productcode", (d * 7) % Items + 1}, {"quantity", 10}, {"rate", 10.0 + d % 17},
                             {"purchasetype", purchaseType}}},
                           {.written = false});
        }
        // The day offset (e - 1) * 365 / Entries runs from 0 to 364, about 55 entries a day, so
        // the whole year is filled and no entry falls past it. Every fifth entry is labour only,
        // which takes the other branch of the pricing.
        for (int e = 1; e <= Entries; ++e) {
            std::vector<year::Row> lines;
            // Step 11 between lines gives each entry three different materials of mixed parity,
            // hence both bought and unbought ones: entry 1 uses items 15, 26 and 37.
            for (int l = 1; l <= Lines; ++l)
                lines.push_back({{"MaterialProdCode", (e * 3 + l * 11) % Items + 1}, {"grade", "Nos"}, {"weight", 0.5},
                                 {"productqty", 2.5}, {"amount", 25}, {"clientcode", 3}});
            year::document(rows, year::Production,
                           {{"EntryNO", e}, {"EntryDate", benchraw::isoDay((e - 1) * 365 / Entries)},
                            {"productcode", e % 500 + 1}, {"clientcode", 3}, {"productqty", 5}, {"type", "WIP"},
                            {"productionincharge", e % 5 == 0 ? "Labour Charge" : "With Material"}, {"machine", e % 4},
                            {"shift", "I"}, {"txtstep", 1}, {"bno", e}},
                           lines);
        }
        // The twin of the BOM report cross joins one ClientMaster row for its name and address;
        // with that table empty it would write no rows at all.
        benchraw::exec(w, "INSERT INTO ClientMaster (ClientCode, Name, Address) VALUES (3, 'Bench Forgings', 'Pune')");
    });
    return file;
}

rt::Date from() { return rt::Date::fromYmd(2012, 4, 1); }
// The last day itself is included. The raw statements say the same with EntryDate < '2013-04-01',
// and the two must be changed together.
rt::Date to() { return rt::Date::fromYmd(2013, 3, 31); }

// The report returns its row count, which must be 20,000 * 3 = 60,000. A line lost for want of an
// item or a rate would make the build look faster than it is, so the run is failed instead.
void BM_ProductionReport(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    for (auto _ : state)
        if (costing::buildProductionReport(cn, 3, from(), to(), std::nullopt) != Entries * Lines)
            state.SkipWithError("not every line valued");
    state.SetLabel("target within 2x of BM_ProductionReportRaw");
}
BENCHMARK(BM_ProductionReport)->Unit(benchmark::kMillisecond);

// The production report's rows as a few sums: their count, the figures each row holds, and the
// running total weighed by the row's place.
std::vector<double> reportDigest(sqlite3 *db)
{
    // The differing factors make a swap of two columns change the sum, which a plain total would
    // miss. The last sum changes when the running total is taken in another order, even if its
    // final value agrees.
    benchraw::Statement s(db, "SELECT count(*), sum(PRODUCTCODE + 3 * itemcode + 7 * ENTRYNO + MACHINE), "
                              "sum(NETWT + 3 * GRWT + 7 * PRODQTY + 11 * TONNAGE), sum(RATEPERPC + 3 * RMCOST + 7 * HTCOST), "
                              "sum(NETCONVERSION), sum(CUMMUNATIVE * ENTRYNO) FROM PRODUCTIONMONTLYFORGING");
    std::vector<double> out;
    // Rounding to two decimals keeps floating point noise, such as sums added in another order,
    // from failing the exact comparison of the two digests.
    if (s.row())
        for (int c = 0; c < 6; ++c)
            out.push_back(std::round(s.columnNumber(c) * 100) / 100);
    s.done();
    return out;
}

void BM_ProductionReportRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    // No server connection behind the raw handle means the company is a SQLite file. This flag
    // picks the SQL fragments, the way the table is emptied and what is set aside around the
    // insert.
    const bool file = benchraw::serverTwinOf(y.raw) == nullptr;
    {
        // Each line priced once, then the running total over the rows in their order. A file
        // sorts the priced rows and sums each row's total as it is written (the dialect's
        // `running_sum`, registered on the raw handle), with no store of every row and no
        // window; a server keeps them a query of their own (the LIMIT) and sums over a window
        // (a frame of rows, not of peers: the order is unique), each figure worked once.
        if (file)
            data::registerRowFunctions(y.raw);
        const std::string priced = "x AS (";
        // The limit is the largest signed 64-bit number, so it cuts off no rows. The file's
        // variant sorts inside x, because running_sum adds the rows up in the order they reach it.
        const std::string pricedEnd = file ? " ORDER BY day, entryno, line) " : " LIMIT 9223372036854775807) ";
        const std::string total = file ? "running_sum(0, 3, sales - rm - ht)"
                                       : "sum(sales - rm - ht) OVER (ORDER BY day, entryno, line ROWS UNBOUNDED PRECEDING)";
        const std::string written = file ? "" : " ORDER BY day, entryno, line";
        benchraw::Statement s(
            y.raw,
            ("INSERT INTO PRODUCTIONMONTLYFORGING (PRODUCTCODE, ENTRYTYPE, EntryDate, MACHINE, SHIFT, NETWT, GRWT, PRODQTY, TONNAGE, "
            "RATEPERPC, RMCOST, HTCOST, NETCONVERSION, CUMMUNATIVE, itemcode, ENTRYNO, clientcode) "
            "WITH "
            "ei AS MATERIALIZED (SELECT r.item, r.rate FROM (SELECT i.productcode AS item, i.rate AS rate, row_number() OVER (PARTITION BY "
            "i.productcode ORDER BY v.entryno DESC, i.rowid) AS n FROM InvDtl i JOIN InvHead v ON v.entryno = i.entryno AND "
            "v.CHLNNO = i.chlnno WHERE v.entrytype = 'Invoice' AND v.invtype = 'EI') r WHERE r.n = 1), "
            "li AS MATERIALIZED (SELECT r.item, r.rate FROM (SELECT i.productcode AS item, i.rate AS rate, row_number() OVER (PARTITION BY "
            "i.productcode ORDER BY v.entryno DESC, i.rowid) AS n FROM InvDtl i JOIN InvHead v ON v.entryno = i.entryno AND "
            "v.CHLNNO = i.chlnno WHERE v.entrytype = 'Invoice' AND v.invtype = 'LI') r WHERE r.n = 1), "
            "sp AS MATERIALIZED (SELECT r.item, r.rate FROM (SELECT i.productcode AS item, i.rate AS rate, row_number() OVER (PARTITION BY "
            "i.productcode ORDER BY v.entryno DESC, i.rowid) AS n FROM InvDtl i JOIN InvHead v ON v.entryno = i.entryno AND "
            "v.CHLNNO = i.chlnno WHERE v.entrytype = 'Purchase' AND v.invtype = 'SupPurchase') r WHERE r.n = 1), "
            "pp AS MATERIALIZED (SELECT p.ProductCode, p.weight, p.txtcut, p.rate, p.DSAPageNo, p.chptcode57, "
            "(SELECT rate FROM ei WHERE ei.item = p.ProductCode) AS eirate, "
            "(SELECT rate FROM li WHERE li.item = p.ProductCode) AS lirate, "
            "(SELECT rate FROM sp WHERE sp.item = p.ProductCode) AS sprate FROM ProductMaster p), "
            + priced +
            "SELECT h.productcode AS product, h.productionincharge AS kind, h.EntryDate AS day, h.machine, h.shift, "
            "p.weight AS netwt, p.txtcut AS grwt, h.productqty AS qty, d.MaterialProdCode AS material, h.EntryNO AS entryno, "
            "d.srno AS line, CASE WHEN d.srno = 1 THEN round(p.weight * h.productqty / 1000, 3) ELSE 0 END AS tonnage, "
            "CASE WHEN d.srno > 1 THEN 0 WHEN h.productionincharge = 'Labour Charge' THEN round(coalesce(p.lirate, p.DSAPageNo) * "
            "h.productqty, 2) ELSE round(coalesce(p.eirate, p.rate) * h.productqty, 2) "
            "END AS sales, "
            "CASE WHEN h.productionincharge = 'Labour Charge' THEN 0 ELSE round(coalesce(m.sprate, m.rate) "
            "* p.txtcut * h.productqty, 2) END AS rm, "
            "CASE WHEN d.srno = 1 THEN round(p.chptcode57 * p.weight * h.productqty, 2) ELSE 0 END AS ht "
            "FROM wipHeader h JOIN wipDetail d ON d.entryno = h.EntryNO JOIN pp p ON p.ProductCode = h.productcode "
            "JOIN pp m ON m.ProductCode = d.MaterialProdCode "
            "WHERE h.clientcode = 3 AND h.EntryDate >= '2012-04-01' AND h.EntryDate < '2013-04-01' AND h.type = 'WIP'"
            + pricedEnd +
            "SELECT product, kind, day, machine, shift, netwt, grwt, qty, tonnage, sales, rm, ht, sales - rm - ht, "
            + total + ", material, entryno, 3 FROM x" + written)
                .c_str());
        // The rows written are computed from checked columns of the same types: a file's twin
        // writes them without the table's checks, as the program does.
        if (file)
            benchraw::exec(y.raw, "PRAGMA ignore_check_constraints=ON");
        // On the server the table is emptied whole and its two indexes built once after the
        // rows, with no list of the inserted rows kept for last_insert_rowid and its checks set
        // aside for them (made again not validated): the least a server does for these rows (a
        // DELETE leaves every old row and index entry behind it).
        std::string checksAside, checksBack;
        if (!file) {
            // Builds a DROP and a matching ADD for each check from the catalogue, so no constraint
            // is named here. Once put back as NOT VALID, a check's definition ends in those words,
            // and they are stripped lest the next call of this function write them twice.
            PGresult *r = PQexec(benchraw::serverTwinOf(y.raw),
                                 "SELECT format('ALTER TABLE %s DROP CONSTRAINT %I', conrelid::regclass, conname), "
                                 "format('ALTER TABLE %s ADD CONSTRAINT %I %s NOT VALID', conrelid::regclass, conname, "
                                 "regexp_replace(pg_get_constraintdef(oid), ' NOT VALID$', '')) FROM pg_constraint "
                                 "WHERE conrelid = 'productionmontlyforging'::regclass AND contype = 'c'");
            for (int i = 0; PQresultStatus(r) == PGRES_TUPLES_OK && i < PQntuples(r); ++i) {
                checksAside += std::string(PQgetvalue(r, i, 0)) + "; ";
                checksBack += std::string(PQgetvalue(r, i, 1)) + "; ";
            }
            // The texts were copied into the strings first, since PQclear frees the memory
            // PQgetvalue points into.
            PQclear(r);
            // Empty means the query failed or matched nothing. The run is then reported as an
            // error, not as a time taken with the checks in force.
            if (checksAside.empty())
                state.SkipWithError("the table's checks not found");
        }
        // One full rebuild in one transaction, run once untimed for the comparison and then as the
        // timed body. Emptying the table and restoring its index and constraints are part of the
        // measured time.
        const auto build = [&] {
            benchraw::exec(y.raw, "BEGIN IMMEDIATE");
            if (file) {
                benchraw::exec(y.raw, "DELETE FROM PRODUCTIONMONTLYFORGING");
            } else {
                benchraw::exec(y.raw, "TRUNCATE PRODUCTIONMONTLYFORGING");
                benchraw::exec(y.raw, "DROP INDEX PRODUCTIONMONTLYFORGING_date");
                benchraw::exec(y.raw, "ALTER TABLE PRODUCTIONMONTLYFORGING DROP CONSTRAINT productionmontlyforging_rowid_key");
                benchraw::exec(y.raw, "ALTER TABLE PRODUCTIONMONTLYFORGING DISABLE TRIGGER rowid_last_productionmontlyforging");
                // The string holds one statement per check; PQexec runs them all, inside the
                // transaction opened above.
                PQclear(PQexec(benchraw::serverTwinOf(y.raw), checksAside.c_str()));
            }
            s.run();
            if (s.changes() != Entries * Lines)
                state.SkipWithError("not every line written");
            // Everything dropped comes back before the commit, under the same names, because the
            // next build drops it by name again. NOT VALID spares a scan of the new rows.
            if (!file) {
                PQclear(PQexec(benchraw::serverTwinOf(y.raw), checksBack.c_str()));
                benchraw::exec(y.raw, "ALTER TABLE PRODUCTIONMONTLYFORGING ENABLE TRIGGER rowid_last_productionmontlyforging");
                benchraw::exec(y.raw, "ALTER TABLE PRODUCTIONMONTLYFORGING ADD CONSTRAINT productionmontlyforging_rowid_key UNIQUE (rowid)");
                benchraw::exec(y.raw, "CREATE INDEX PRODUCTIONMONTLYFORGING_date ON PRODUCTIONMONTLYFORGING (clientcode, EntryDate)");
            }
            benchraw::exec(y.raw, "COMMIT");
        };
        // The twin's rows are the program's: the same figures in the same order.
        costing::buildProductionReport(run::CompanyConnection(), 3, from(), to(), std::nullopt);
        // Taken before build(), which empties and refills the very table the program has just
        // written.
        const std::vector<double> program = reportDigest(y.raw);
        build();
        if (reportDigest(y.raw) != program)
            state.SkipWithError("the twin's rows are not the program's");
        for (auto _ : state)
            build();
        // The raw handle outlives this function and serves the later benchmarks, so the checks are
        // switched on again.
        if (file)
            benchraw::exec(y.raw, "PRAGMA ignore_check_constraints=OFF");
    }
}
BENCHMARK(BM_ProductionReportRaw)->Unit(benchmark::kMillisecond);

// Each entry gives a heading and three lines, 80,000 rows, and the report's count is one more than
// that, 80,001. The twin below is checked against 80,000.
void BM_BomReport(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    for (auto _ : state)
        if (costing::buildBomReport(cn, 3, from(), to(), std::nullopt) != Entries * (Lines + 1) + 1)
            state.SkipWithError("not every entry written");
    state.SetLabel("target within 2x of BM_BomReportRaw");
}
BENCHMARK(BM_BomReport)->Unit(benchmark::kMillisecond);

void BM_BomReportRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    // Made and dropped on each call, since the library may call a benchmark function several times
    // to settle its iteration count, and a second CREATE would meet the table still there.
    benchraw::exec(y.raw,
                 "CREATE TEMP TABLE rawcommen (seq INTEGER PRIMARY KEY, srno DOUBLE, Date1 DATETEXT, a4 TEXT, a101 DOUBLE, "
                 "a5 TEXT, a111 DOUBLE, a121 DOUBLE, CMPNAME TEXT, Address TEXT, EntryDate DATETEXT, EntryDate1 DATETEXT)");
    {
        // k orders the entries by product, date and number. A heading has sub 0 and its lines
        // their rowid, so the heading sorts first. Only headings get srno, one more than the lines
        // before them: 1, 4, 7 with three lines each. The left joins keep a row whose item is
        // unknown, so the row count holds regardless.
        benchraw::Statement s(
            y.raw,
            "WITH e AS (SELECT EntryNO, EntryDate, productcode, productqty, row_number() OVER (ORDER BY productcode, "
            "EntryDate, EntryNO) AS k FROM wipHeader WHERE clientcode = 3 AND EntryDate >= '2012-04-01' "
            "AND EntryDate < '2013-04-01') "
            "INSERT INTO rawcommen (srno, Date1, a4, a101, a5, a111, a121, CMPNAME, Address, EntryDate, EntryDate1) "
            "SELECT CASE WHEN sub = 0 THEN 1 + sum(CASE WHEN sub > 0 THEN 1 ELSE 0 END) OVER (ORDER BY k, sub) END, day, a4, a101, a5, a111, a121, "
            "c.Name, c.Address, '2012-04-01', '2013-03-31' FROM ("
            "SELECT e.k, 0 AS sub, e.EntryDate AS day, p.PartNo || char(13, 10) || p.Description AS a4, e.productqty AS a101, "
            "NULL AS a5, NULL AS a111, NULL AS a121 FROM e LEFT JOIN ProductMaster p ON p.ProductCode = e.productcode "
            "UNION ALL SELECT e.k, d.rowid, NULL, NULL, NULL, m.PartNo || char(13, 10) || m.Description, d.productqty, "
            "d.weight FROM e JOIN wipDetail d ON d.entryno = e.EntryNO "
            "LEFT JOIN ProductMaster m ON m.ProductCode = d.MaterialProdCode), "
            "(SELECT Name, Address FROM ClientMaster LIMIT 1) c ORDER BY k, sub");
        for (auto _ : state) {
            // Emptying is timed along with the insert, and without it the rows of each pass would
            // pile up.
            benchraw::exec(y.raw, "DELETE FROM rawcommen");
            s.run();
            if (s.changes() != Entries * (Lines + 1))
                state.SkipWithError("not every row written");
        }
    }
    // The inner block has ended by now, so the prepared statement that writes the table is
    // destroyed before the table goes.
    benchraw::exec(y.raw, "DROP TABLE rawcommen");
}
BENCHMARK(BM_BomReportRaw)->Unit(benchmark::kMillisecond);

void BM_CostSummary(benchmark::State &state)
{
    year();
    data::Connection &cn = run::CompanyConnection();
    for (auto _ : state) {
        const costing::CostSummary s = costing::costSummary(cn, 3, from(), to());
        // All three must be positive on this data. The semi-finished figure depends on the
        // even-numbered bills in the fill, so a zero there points to a product and bill that no
        // longer match.
        if (s.finished <= 0 || s.semiFinished <= 0 || s.sales <= 0)
            state.SkipWithError("a figure is missing");
        benchmark::DoNotOptimize(s.purchase);
    }
    state.SetLabel("target within 2x of BM_CostSummaryRaw");
}
BENCHMARK(BM_CostSummary)->Unit(benchmark::kMillisecond);

void BM_CostSummaryRaw(benchmark::State &state)
{
    benchraw::CompanyFile &y = year();
    // Finished and semi-finished are joined into one text column so that a single pass over the
    // entries yields both. From the filled data: sales 2,000 * 1,000 = 2,000,000; semi-finished
    // 1,000 entries * 75 = 75,000; finished 19,000 * 75 = 1,425,000; purchases 2,000 * (1,000 +
    // 10) = 2,020,000. EXISTS counts an amount once even if several bills match.
    benchraw::Statement s(
        y.raw,
        "SELECT (SELECT sum(assamt) FROM InvHead WHERE invtype = 'EI' AND entrytype = 'Invoice' AND clientcode = 3 "
        "AND chlndt >= '2012-04-01' AND chlndt < '2013-04-01'), "
        "(SELECT sum(CASE WHEN x.semi THEN 0 ELSE x.amount END) || '/' || sum(CASE WHEN x.semi THEN x.amount END) "
        "FROM (SELECT d.amount AS amount, EXISTS (SELECT 1 FROM BOMHeader b WHERE b.partycode = h.productcode "
        "AND b.txtstep = h.txtstep AND b.type = 'SEMI FINISH GOODS') AS semi FROM wipHeader h "
        "JOIN wipDetail d ON d.entryno = h.EntryNO WHERE h.type = 'WIP' AND h.clientcode = 3 "
        "AND h.EntryDate >= '2012-04-01' AND h.EntryDate < '2013-04-01') x), "
        "(SELECT sum(assamt) + sum(freight) FROM InvHead WHERE invtype = 'SupPurchase' AND entrytype = 'Purchase' "
        "AND clientcode = 3 AND chlndt >= '2012-04-01' AND chlndt < '2013-04-01')");
    for (auto _ : state)
        benchmark::DoNotOptimize(s.number());
}
BENCHMARK(BM_CostSummaryRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
