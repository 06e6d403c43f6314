// The monthly ER-1 and ER-6 builds over a year's file: 2,000 items under 20 headings (half of
// them carrying stock), 50,000 excise invoices of two lines (100,000 invoice lines) at two duty
// rates and two clearance types, 3,650 production rows, monthly deposits and openings. A
// month's whole build (the eight steps) is measured beside one plain query on the raw SQLite API
// giving the month's clearance and duty figures by heading, clearance type and rate (target
// within twice its time).

#include "bench/rawsqlite.h"
#include "excise/er1.h"
#include "state/runstate.h"
#include "tests/year/documents.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int Items = 2000;
constexpr int Headings = 20;
constexpr int Invoices = 50000;

void fill(sqlite3 *w)
{
    {
        benchraw::Statement heading(w, "INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, EXCISE) VALUES (?, ?, ?, ?)");
        for (int h = 1; h <= Headings; ++h)
            heading.integer(1, h).text(2, std::to_string(7300 + h) + ".10").text(3, h == Headings ? "Scrap" : "Goods")
                .integer(4, h % 2).run();
    }
    {
        benchraw::Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, ChptCode, UnitCode) VALUES (?, ?, ?, 1)");
        benchraw::Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES (?, '2008-11-01', ?, 50)");
        for (int i = 1; i <= Items; ++i) {
            item.integer(1, i).text(2, "P-" + std::to_string(i)).integer(3, 1 + i % Headings).run();
            opening.integer(1, i).integer(2, 1 + i % Headings).run();
        }
    }
    year::RawRows rows(w);
    for (int i = 0; i < Invoices; ++i) {
        const int first = 1 + (i * 13) % Items;
        const bool nil = i % 10 == 0;
        const double rate = nil ? 0 : (i % 3 == 0 ? 8 : 14);
        const double assessable = 1000 + i % 900;
        const double duty = assessable * rate / 100;
        std::vector<year::Row> lines;
        for (int l = 0; l < 2; ++l)
            lines.push_back({{"productcode", 1 + (i * 13 + l) % Items}, {"chptcode", 1 + first % Headings},
                             {"Quantity", 3.0 + l}, {"Amount", 500 + (i * 7) % 777 + l * 0.5}});
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", i + 1}, {"chlnno", i + 1}, {"chlndt", benchraw::isoDay(2008, i * 365 / Invoices)},
                        {"entrytype", "Invoice"}, {"invtype", "EI"}, {"clientcode", 3}, {"partycode", 1},
                        {"chptcode", 1 + first % Headings}, {"cenper", rate}, {"eduper", 2}, {"hedper", 1},
                        {"CT", nil ? "CT3" : "General"}, {"assamt", assessable}, {"cenvat", duty}, {"edamt", duty * 0.02},
                        {"hedamt", duty * 0.01}},
                       lines, {.written = false});
    }
    static const char *const types[] = {"Manufacture", "WIP", "Cost"};
    int entry = 0;
    for (int d = 0; d < 365; ++d)
        for (int k = 0; k < 10; ++k) {
            const int item = 1 + (d * 10 + k) % 40;
            ++entry;
            year::document(rows, year::Production,
                           {{"EntryNO", entry}, {"EntryDate", benchraw::isoDay(2008, d)}, {"productcode", item},
                            {"ChptCode", 1 + item % Headings}, {"productqty", 5.0 + k}, {"type", types[entry % 3]}},
                           {});
        }
    benchraw::Statement pla(w, "INSERT INTO PLACr (entryno, PLANO, entrydate, cenvatcr, edcesscr, hedcess, trantype, GAR7ChNo, "
                               "PaymentTerm) VALUES (?, ?, ?, 1000, 20, 10, ?, ?, ?)");
    benchraw::Statement opening(w, "INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, "
                                   "plahedcess, capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess) "
                                   "VALUES (?, 10000, 200, 100, 0, 5000, 100, 50, 3000, 60, 30, 800, 16, 8)");
    for (int m = 0; m < 12; ++m) {
        char month[16];
        std::snprintf(month, sizeof month, "%04d-%02d-", 2008 + (m >= 9), (m + 3) % 12 + 1);
        opening.text(1, std::string(month) + "01").run();
        for (int k = 0; k < 4; ++k) {
            char day[16];
            std::snprintf(day, sizeof day, "%s%02d", month, 3 + k * 6);
            pla.integer(1, m * 4 + k + 1).integer(2, m * 4 + k + 1).text(3, day).integer(4, k % 2).integer(5, 500 + m * 4 + k)
                .text(6, k % 2 ? "" : "Not Applicable").run();
        }
    }
}

benchraw::CompanyFile &file()
{
    static benchraw::CompanyFile f(QStringLiteral("ERPdata2009.db"), 2008, fill);
    return f;
}

const excise::ReturnMonth November{rt::Date::fromYmd(2008, 11, 1), QStringLiteral("112008"), rt::Date::fromYmd(2008, 11, 1),
                                   rt::Date::fromYmd(2008, 11, 30)};

void BM_Er1(benchmark::State &state, excise::ReturnKind kind)
{
    file();
    for (auto _ : state)
        excise::buildReturn(run::CompanyConnection(), kind, November, 3);
    state.counters["rows"] = run::CompanyConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM temp.tmperdetl1")).toDouble();
    state.counters["duty"] = run::CompanyConnection().scalar(QStringLiteral("SELECT cenvat FROM temp.tmperdetl3")).toDouble();
}

// The month's clearance and duty figures by heading, clearance type and rate, read to the end.
void BM_Er1Raw(benchmark::State &state, excise::ReturnKind)
{
    benchraw::CompanyFile &f = file();
    const QByteArray sql = excise::clearanceFiguresSql().toUtf8();
    double rows = 0, duty = 0;
    for (auto _ : state) {
        benchraw::Statement s(f.raw, sql.constData());
        s.text(1, "2008-11-01").text(2, "2008-12-01");
        rows = 0;
        duty = 0;
        while (s.row()) {
            ++rows;
            duty += s.columnNumber(5);
        }
    }
    state.counters["rows"] = rows;
    state.counters["duty"] = duty;
}

BENCHMARK_CAPTURE(BM_Er1, Er1November, excise::ReturnKind::ER1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Er1Raw, Er1November, excise::ReturnKind::ER1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Er1, Er6November, excise::ReturnKind::ER6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Er1Raw, Er6November, excise::ReturnKind::ER6)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
