// The daily stock account (RG1) over a year's file: 2,000 items under 20 headings, 50,000
// excise invoices of two lines (100,000 invoice lines), 3,650 production rows of 40 finished
// items (a third of them costing sheets) and the headings' and items' openings of April. The full
// account of one heading for the year and of one item for November (with its carry into
// December) are measured beside the same rows from one plain query with a window running sum on
// the raw SQLite API (target within twice its time).

#include "bench/rawsqlite.h"
#include "excise/rg1.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Items = 2000;
constexpr int Headings = 20;
constexpr int Invoices = 50000;
constexpr int MadeItems = 40;
constexpr int Heading = 1;
constexpr int Item = 21;

void fill(sqlite3 *w)
{
    {
        benchraw::Statement heading(w, "INSERT INTO ChptMast (ChptCode, TarrifNo, EXCISE) VALUES (?, ?, 1)");
        benchraw::Statement opening(w, "INSERT INTO OPDSA (srno, chptno, Productcode, ENTRYdt, QTY) VALUES (0, ?, ?, '2008-04-01', 500)");
        for (int h = 1; h <= Headings; ++h) {
            heading.integer(1, h).text(2, std::to_string(7300 + h) + ".10").run();
            opening.integer(1, h).integer(2, h).run();
        }
    }
    {
        benchraw::Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, ChptCode, UnitCode) VALUES (?, ?, ?, 1)");
        benchraw::Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES (?, '2008-04-01', ?, 50)");
        for (int i = 1; i <= Items; ++i) {
            item.integer(1, i).text(2, "P-" + std::to_string(i)).integer(3, 1 + i % Headings).run();
            opening.integer(1, i).integer(2, 1 + i % Headings).run();
        }
    }
    year::RawRows rows(w);
    for (int i = 0; i < Invoices; ++i) {
        const int first = 1 + (i * 13) % Items;
        const bool nil = i % 10 == 0;
        std::vector<year::Row> lines;
        for (int l = 0; l < 2; ++l) {
            const int item = 1 + (i * 13 + l) % Items;
            lines.push_back({{"productcode", item}, {"chptcode", 1 + item % Headings}, {"Quantity", 3.0 + l},
                             {"Amount", 500 + (i * 7) % 777 + l * 0.5}});
        }
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", i + 1}, {"chlnno", i + 1}, {"chlndt", benchraw::isoDay(2008, i * 365 / Invoices)},
                        {"entrytype", "Invoice"}, {"invtype", "EI"}, {"clientcode", 3}, {"partycode", 1},
                        {"chptcode", 1 + first % Headings}, {"cenper", nil ? 0.0 : 14.0}, {"eduper", 2}, {"hedper", 1},
                        {"CT", nil ? "CT3" : "General"}, {"assamt", 1000.0 + i % 900}},
                       lines, {.written = false});
    }
    static const char *const types[] = {"Manufacture", "WIP", "Cost"};
    int entry = 0;
    for (int d = 0; d < 365; ++d)
        for (int k = 0; k < 10; ++k) {
            const int item = 1 + (d * 10 + k) % MadeItems;
            ++entry;
            year::document(rows, year::Production,
                           {{"EntryNO", entry}, {"EntryDate", benchraw::isoDay(2008, d)}, {"productcode", item},
                            {"ChptCode", 1 + item % Headings}, {"productqty", 5.0 + k}, {"type", types[entry % 3]}},
                           {});
        }
}

benchraw::CompanyFile &file()
{
    static benchraw::CompanyFile f(QStringLiteral("ERPdata2009.db"), 2008, fill);
    return f;
}

struct Case {
    excise::DsaKey by;
    int code;
    int heading;     // the heading production rows carry
    double opening;  // the stored opening of the from date's month
    rt::Date from, to;
};

const Case HeadingYear{excise::DsaKey::Heading, Heading, Heading, 500, rt::Date::fromYmd(2008, 4, 1), rt::Date::fromYmd(2009, 3, 31)};
const Case ItemMonth{excise::DsaKey::Item, Item, 1 + Item % Headings, 0, rt::Date::fromYmd(2008, 11, 1), rt::Date::fromYmd(2008, 11, 30)};

void BM_Rg1(benchmark::State &state, const Case &c)
{
    file();
    excise::DsaResult r;
    for (auto _ : state)
        r = excise::fillTmpDSA(run::CompanyConnection(), {.by = c.by, .code = c.code, .from = c.from, .to = c.to, .company = 3});
    state.counters["rows"] = run::CompanyConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM temp.TmpDSA")).toDouble();
    state.counters["closing"] = r.closing;
}

// The account's rows from the one query with the window running sum, read to the end.
void BM_Rg1Raw(benchmark::State &state, const Case &c)
{
    benchraw::CompanyFile &f = file();
    const QByteArray sql = excise::dsaAccountSql(c.by).toUtf8();
    auto iso = [](rt::Date d) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year(), d.month(), d.day());
        return std::string(text);
    };
    const std::string from = iso(c.from), until = iso(rt::Date(c.to.serial() + 1));
    double rows = 0, closing = 0;
    for (auto _ : state) {
        benchraw::Statement s(f.raw, sql.constData());
        s.integer(1, c.code).text(2, from).text(3, until)
            .integer(4, c.heading).real(5, c.opening).integer(6, 3);
        rows = 0;
        while (s.row()) {
            ++rows;
            closing = s.columnNumber(16);
        }
    }
    state.counters["rows"] = rows;
    state.counters["closing"] = closing;
}

BENCHMARK_CAPTURE(BM_Rg1, HeadingYear, HeadingYear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg1Raw, HeadingYear, HeadingYear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg1, ItemMonth, ItemMonth)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Rg1Raw, ItemMonth, ItemMonth)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
