// The two job-work in-out registers over a company year of 100,000 lines each, "All" for the
// year, beside the same rows written by one plain statement on raw SQLite and the three totals
// (target: within 2x, and under a second):
// - labour charges: 5,000 material receipts of 4 lines (20,000), each line returned on a delivery
//   challan line and billed on a labour-charge invoice line (40,000), and consumed by two
//   production lines (40,000);
// - 57F4: 5,000 outward challans of 4 lines (20,000), each line answered by four inward lines
//   (80,000 on 20,000 inward notes).

#include "bench/screenbench.h"
#include "bench/year.h"
#include "tests/year/documents.h"
#include "jobwork/inoutregister.h"
#include "platform/data/connection.h"
#include "platform/data/recordset.h"
#include "platform/data/rowfunctions.h"
#include "platform/forms/form.h"
#include "state/runstate.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int Documents = 5000;
constexpr int LinesEach = 4;
constexpr int Parties = 200;
constexpr int Items = 500;
constexpr int ReturnsEach = 4;

using benchraw::Statement;

std::string isoDay(int dayOfYear) { return benchraw::isoDay(2010, dayOfYear); }

void fill(sqlite3 *w)
{
    benchraw::exec(w, "INSERT INTO Utility (E, J) VALUES ('N', 'Y')");
    benchyear::parties(w, {.count = Parties, .type = "Customer"});

    year::RawRows rows(w);
    for (int r = 1; r <= Documents; ++r) {
        const int p = 1 + r % Parties;
        const std::string day = isoDay(r * 300 / Documents), challan = "C-" + std::to_string(r);
        const std::string receiptNo = std::to_string(r);
        const auto invoice = [&](int entry, int after, const char *entrytype, const char *invtype, std::string billno) {
            return year::Row{{"ENTRYNO", entry}, {"chlnno", r}, {"chlndt", isoDay(r * 300 / Documents + after)},
                             {"entrytype", entrytype}, {"invtype", invtype}, {"partycode", p}, {"clientcode", 3},
                             {"billno", std::move(billno)}, {"BillDate", day}, {"remark", "lot"}};
        };
        // The receipt, its delivery challan, its invoice, two production entries, then the 57F4
        // challan to the same party and its four inward notes: each receipt line is returned and
        // billed on its twins' lines, consumed by both production entries and answered by every
        // inward note.
        std::vector<year::Document> documents;
        documents.push_back({year::Invoice, invoice(r, 0, "Material Receipt", "MR", "")});
        documents.push_back({year::Invoice, invoice(Documents + r, 5, "DC", "SUBCDC", "B" + receiptNo)});
        documents.push_back({year::Invoice, invoice(2 * Documents + r, 10, "Invoice", "LI", "I" + receiptNo)});
        for (int b = 0; b < 2; ++b)
            documents.push_back({year::Production, {{"EntryNO", 2 * r + b}, {"EntryDate", isoDay(r * 300 / Documents + 7)},
                                                    {"partycode", p}, {"mcno", challan}, {"bno", 2 * r + b},
                                                    {"clientcode", 3}, {"type", "production"}}});
        documents.push_back({year::Invoice, invoice(3 * Documents + r, 0, "Outward", "CO", receiptNo)});
        for (int g = 0; g < ReturnsEach; ++g) {
            const int gin = ReturnsEach * r + g;
            documents.push_back({year::GoodsInward, {{"entryno", gin}, {"Ginno", gin}, {"Gindate", isoDay(r * 300 / Documents + 10 + g)},
                                                     {"chlnno", "S-" + std::to_string(gin)}, {"chlndt", day}, {"supCode", p},
                                                     {"entrytype", "Inward"}, {"clientcode", 3}, {"billno", gin},
                                                     {"billdate", day}, {"remark", "ok"}}});
        }
        for (int s = 1; s <= LinesEach; ++s) {
            const int it = 1 + (r * LinesEach + s) % Items;
            const auto line = [&](year::Value billno, year::Value billdate, year::Value returned, year::Value returnedOn) {
                return year::Row{{"POSRNO", s}, {"productcode", it}, {"Quantity", 100}, {"billnoi", std::move(billno)},
                                 {"billdatei", std::move(billdate)}, {"challanno", std::move(returned)},
                                 {"chlndti", std::move(returnedOn)}, {"rem", "N"}};
            };
            documents[0].lines.push_back(line(challan, day, "", day));
            for (int k = 1; k <= 2; ++k)
                documents[size_t(k)].lines.push_back(line(receiptNo, day, challan, day));
            for (int b = 0; b < 2; ++b)
                documents[size_t(3 + b)].lines.push_back({{"MaterialProdCode", it}, {"productqty", 20}});
            documents[5].lines.push_back(line(nullptr, nullptr, nullptr, nullptr));
            for (int g = 0; g < ReturnsEach; ++g)
                documents[size_t(6 + g)].lines.push_back({{"materialcode", it}, {"inwqty", 6}, {"okqty", 5}, {"rejectedqty", 1},
                                                          {"outchlnno", r}, {"outentryno", 3 * Documents + r},
                                                          {"OUTdate", day}, {"POSRNO", s}});
        }
        year::interleaved(rows, documents);
    }
}

benchraw::CompanyFile &company()
{
    static benchraw::CompanyFile c(QStringLiteral("ERPdata2011.db"), 2010, fill);
    return c;
}

const jobwork::InOutSelection kYear{.company = 3, .from = rt::Date::fromYmd(2010, 4, 1), .to = rt::Date::fromYmd(2011, 3, 31)};

int writtenRows() { return int(run::CompanyConnection().scalar(QStringLiteral("select count(*) from tmpcommenOUTIN")).toLong()); }

// A work table's rows as a few sums: their count, their order (each row's number and balance
// weighed by its place), each quantity column, the codes, and the texts' lengths.
std::string digestSql(const char *table)
{
    return std::string("SELECT count(*), sum((t.seq - m.s) * t.Srno), sum((t.seq - m.s) * coalesce(t.a191, 0)), "
                       "sum(coalesce(t.a101, 0) + 3 * coalesce(t.a111, 0) + 7 * coalesce(t.a121, 0) + 11 * coalesce(t.a131, 0) "
                       "+ 13 * coalesce(t.a141, 0) + 17 * coalesce(t.a161, 0) + 19 * coalesce(t.a171, 0) + 23 * coalesce(t.a181, 0) "
                       "+ 29 * coalesce(t.a191, 0)), sum(coalesce(t.partycode, 0) + 3 * coalesce(t.productcode, 0) "
                       "+ 7 * coalesce(t.clientcode, 0)), sum(length(coalesce(t.a1, '')) + 3 * length(coalesce(t.a2, '')) "
                       "+ 7 * length(coalesce(t.a3, '')) + 11 * length(coalesce(t.a4, '')) + 13 * length(coalesce(t.EntryDate, ''))) "
                       "FROM ") + table + " t, (SELECT min(seq) AS s FROM " + table + ") m";
}

std::vector<double> rounded(std::vector<double> v)
{
    for (double &x : v)
        x = std::round(x * 1000) / 1000;
    return v;
}

// The program's rows, read on its connection.
std::vector<double> programDigest()
{
    data::Recordset rs(run::CompanyConnection(), QString::fromStdString(digestSql("tmpcommenOUTIN")));
    std::vector<double> out;
    for (int c = 0; c < 6; ++c)
        out.push_back(rs.value(c).toDoubleOr(0));
    return rounded(out);
}

// The twin's rows, read on the raw handle.
std::vector<double> twinDigest(sqlite3 *db)
{
    const std::string sql = digestSql("twinoutin");
    Statement s(db, sql.c_str());
    std::vector<double> out;
    if (s.row())
        for (int c = 0; c < 6; ++c)
            out.push_back(s.columnNumber(c));
    s.done();
    return rounded(out);
}

void BM_InOutRegister(benchmark::State &state)
{
    company();
    jobwork::InOutTotals totals;
    for (auto _ : state)
        totals = jobwork::FillInOut(run::CompanyConnection(), kYear, true, rt::Date::fromYmd(2011, 3, 31));
    // Each receipt line: one challan row, then two production rows.
    if (writtenRows() != Documents * LinesEach * 3 || totals.outward != Documents * LinesEach * 100.0 ||
        totals.inward != Documents * LinesEach * 100.0)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_InOutRegister)->Unit(benchmark::kMillisecond);

// The raw twins write the register's rows into a TEMP table of the raw handle, as the screen
// writes its work table, in one statement of the screen's shape: on a file with the two
// functions a file's rows are written with (registered on the raw handle), no window over the
// rows; on the server with the answers' heads listed once with their labels (the program reads
// each head from its table, its one text for both engines), the written join order kept and the
// table's key built after its rows, as the program's fill there.
void twinTable(sqlite3 *db)
{
    benchraw::exec(db, "CREATE TEMP TABLE IF NOT EXISTS twinoutin (seq INTEGER PRIMARY KEY, Srno INTEGER, a1 TEXT, a2 TEXT, "
                       "a3 TEXT, a4 TEXT, a101 DOUBLE, a111 DOUBLE, a121 DOUBLE, a131 DOUBLE, a141 DOUBLE, a161 DOUBLE, "
                       "a171 DOUBLE, a181 DOUBLE, a191 DOUBLE, partycode INTEGER, EntryDate TEXT, productcode INTEGER, "
                       "clientcode INTEGER)");
}

const char *kTwinColumns = "insert into twinoutin (Srno, a101, a111, partycode, EntryDate, productcode, a141, a191, "
                           "clientcode, a2, a3, a4, a121, a131, a161, a171, a181, a1) ";

// A row's label: on a file by the function the program's rows are written with, on the server
// its parts joined (the server's form of the program's statement).
std::string label(const char *number, const char *date)
{
    if (benchraw::onServer())
        return std::string("ifnull(") + number + ",'') || '  (' || ifnull(strftime('%d/%m/%Y'," + date + "),'') || ')'";
    return std::string("number_dated(") + number + ", " + date + ")";
}

// The running balance of a twin's rows and how they end (`places` in the union, `order` of the
// rows): on a file the union sorted arm by arm and merged, each row's sum taken as it is written
// (`running_sum`); on the server a window over the rows sorted once, as the program's statement
// on each engine.
struct Balance {
    std::string sum;    // the running sum of `taken` over a line's rows so far
    std::string union_; // the end of the union
    std::string rows;   // the end of the statement
};
Balance runningBalance(const char *taken, const char *places, const char *order)
{
    if (benchraw::onServer()) {
        const std::string o = order;
        return {std::string("sum(") + taken + ") over (partition by sr order by " + o.substr(o.find(',') + 2) +
                    " rows unbounded preceding)",
                "", std::string(" order by ") + order};
    }
    return {std::string("running_sum(0, sr, ") + taken + ")", std::string(" order by ") + places, ""};
}

// The heads a twin's answers are read with: on the server the heads of `kept` listed once with
// `columns` and their `labels` ("label as name", the list's names in `names`) and hashed; on a
// file each row's head sought by its entry and its labels worked for the row, as the program's
// statement on both.
struct Heads {
    std::string with, from, where, labels;
};
Heads headsOf(const char *table, const char *alias, const std::string &columns,
              const std::vector<std::pair<std::string, std::string>> &labels, const std::string &kept)
{
    Heads h;
    std::string list = columns;
    for (const auto &[label, name] : labels) {
        list += ", " + label + " as " + name;
        const std::string shown = benchraw::onServer() ? std::string(alias) + "." + name : label;
        h.labels += (h.labels.empty() ? "" : ", ") + shown;
    }
    if (benchraw::onServer()) {
        h.with = std::string(alias) + " as materialized (select " + list + " from " + table + " " + alias + " where " + kept + "), ";
        h.from = alias;
    } else {
        h.from = std::string(table) + " " + alias;
        h.where = " and " + kept;
    }
    return h;
}

// A twin's run, each iteration in one transaction: the work table emptied, the rows of `rowsSql`
// written into it, then `totalSqls` and the parties' openings read. The rows it holds after, and
// each total.
struct TwinRun {
    int rows = 0;
    std::vector<double> totals;
};
TwinRun timeTwin(benchmark::State &state, sqlite3 *db, const std::string &rowsSql, std::initializer_list<const char *> totalSqls,
                 const std::vector<double> &program)
{
    twinTable(db);
    data::registerRowFunctions(db);
    // On the server the statement keeps the join order it writes (`cross join`), as on a file
    // (the raw connection runs only these twins).
    if (benchraw::onServer())
        benchraw::exec(db, "SELECT set_config('join_collapse_limit', '1', false)");
    Statement rows(db, rowsSql.c_str());
    // The twin's rows are the program's, in the same order.
    benchraw::emptyWorkTable(db, "twinoutin");
    rows.run();
    if (twinDigest(db) != program)
        state.SkipWithError("the twin's rows are not the program's");
    Statement written(db, "select count(*) from twinoutin");
    std::vector<std::unique_ptr<Statement>> totals;
    for (const char *sql : totalSqls)
        totals.push_back(std::make_unique<Statement>(db, sql));
    Statement opening(db, "select sum(OPQTY) from opparty where ENTRYdt='2010-04-01'");
    TwinRun twin;
    twin.totals.resize(totals.size());
    for (auto _ : state) {
        benchraw::exec(db, "BEGIN IMMEDIATE");
        benchraw::emptyWorkTable(db, "twinoutin");
        if (benchraw::onServer()) {
            // The key built once after the rows, as the program's fill builds its table's, and
            // the rows left to the key's numbering without the row trigger's test.
            benchraw::exec(db, "ALTER TABLE twinoutin DROP CONSTRAINT twinoutin_pkey; "
                               "ALTER TABLE twinoutin DISABLE TRIGGER rowid_last_twinoutin; "
                               "ALTER TABLE twinoutin DISABLE TRIGGER rowid_twinoutin");
            rows.run();
            benchraw::exec(db, "ALTER TABLE twinoutin ENABLE TRIGGER rowid_twinoutin; "
                               "ALTER TABLE twinoutin ENABLE TRIGGER rowid_last_twinoutin; "
                               "ALTER TABLE twinoutin ADD CONSTRAINT twinoutin_pkey PRIMARY KEY (seq)");
        } else {
            rows.run();
        }
        for (std::size_t t = 0; t < totals.size(); ++t)
            twin.totals[t] = totals[t]->number();
        opening.number();
        benchraw::exec(db, "COMMIT");
    }
    twin.rows = int(written.number());
    return twin;
}

// The same rows in plain SQL: each receipt line, what dispatched and consumed it with the balance
// after each, and the age; then the three totals.
void BM_InOutRegisterRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    jobwork::FillInOut(run::CompanyConnection(), kYear, true, rt::Date::fromYmd(2011, 3, 31));
    const std::vector<double> program = programDigest();
    const std::string dispatchLines =
        "xd.productcode=r.i and xd.chlndti=r.rd and xd.billnoi=r.nt and xd.challanno=r.c and xh.ENTRYNO=xd.ENTRYNO and "
        "xh.chlnno=xd.chlnno and xh.partycode=r.p";
    const std::string dispatchHeads =
        "xh.entrytype='DC' and xh.invtype='SUBCDC' and xh.clientcode=3 and xh.chlndt>='2010-04-01' and xh.chlndt<'2011-04-01'";
    const std::string dispatches = dispatchLines + " and " + dispatchHeads;
    const Heads heads = headsOf("InvHead", "xh", "xh.ENTRYNO, xh.chlnno, xh.partycode, xh.chlndt, xh.remark",
                                {{label("xh.chlnno", "xh.chlndt"), "l2"}, {label("xh.billno", "xh.BillDate"), "l4"}}, dispatchHeads);
    const Balance b = runningBalance("taken", "1, 10, 17, 18, 19, 20, 21", "sr, kind, o1, o2, o3, o4, o5");
    const std::string balance = "case when kind=0 then ifnull(q,0) else round(ifnull(q,0) - " + b.sum + ", 6) end";
    const std::string sql =
        std::string(kTwinColumns) +
        "with r as materialized (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) as sr, "
        "h.ENTRYNO as e, h.chlnno as n, case when h.chlnno=cast(h.chlnno as integer) then cast(cast(h.chlnno as integer) "
        "as text) else cast(h.chlnno as text) end as nt, h.partycode as p, h.chlndt as dt, d.productcode as i, "
        "d.Quantity as q, trim(ifnull(d.billnoi,'')) as c, cast(julianday('2011-03-31')-julianday(date(d.billdatei)) as integer) "
        "as cd, d.chlndti as rd, " +
        label("trim(d.billnoi)", "d.billdatei") +
        " as a3 from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno where h.entrytype='Material Receipt' "
        "and h.invtype='MR' and h.clientcode=3 and h.chlndt>='2010-04-01' and h.chlndt<'2011-04-01'), "
        "w as materialized (select trim(ifnull(w.mcno,'')) as c, w.partycode as p, w.bno as bno, w.EntryDate as dt, "
        "w.EntryNO as en, " + label("w.bno", "w.EntryDate") + " as lb from wipHeader w where w.clientcode=3 and "
        "w.EntryDate>='2010-04-01' and w.EntryDate<'2011-04-01'), "
        "u as materialized (select w.c as c, w.p as p, wd.MaterialProdCode as i, w.bno as bno, w.dt as dt, w.en as en, "
        "wd.srno as srno, wd.rowid as rid, ifnull(wd.productqty,0) as qty, w.lb as lb from w join wipDetail wd "
        "on wd.entryno=w.en), " + heads.with +
        "a (sr, e, n, p, dt, i, q, a3, cd, kind, ref, a2, a4, a1, sent, taken, o1, o2, o3, o4, o5) as (select r.sr, "
        "r.e, r.n, r.p, r.dt, r.i, r.q, r.a3, r.cd, 1, r.n, " +
        heads.labels +
        ", xh.remark, ifnull(xd.Quantity,0), ifnull(xd.Quantity,0), xh.chlndt, xh.chlnno, xh.ENTRYNO, xd.srno, xd.rowid "
        "from r cross join InvDtl xd cross join " + heads.from + " where " + dispatchLines + heads.where +
        " union all select r.sr, r.e, r.n, r.p, r.dt, r.i, r.q, r.a3, r.cd, 2, u.bno, u.lb"
        ", null, null, null, u.qty, u.dt, u.en, 0, u.srno, u.rid from u cross join r where r.c=u.c and r.p=u.p and r.i=u.i "
        "union all select r.sr, r.e, r.n, r.p, r.dt, r.i, r.q, r.a3, r.cd, 0, null, null, null, null, null, null, null, "
        "null, null, null, null from r where (r.p is null or r.i is null or (r.c, r.p, r.i) not in (select u.c, u.p, u.i "
        "from u where u.p is not null and u.i is not null)) and not exists (select 1 from InvDtl xd cross join InvHead xh "
        "where " + dispatches + ")" + b.union_ + ") "
        "select sr, e, n, p, dt, i, q, " + balance + ", 3, a2, a3, a4, ref, case when (" + balance +
        ")<>0 then cd end, sent, taken, null, a1 from a" + b.rows;
    const TwinRun twin = timeTwin(
        state, db, sql,
        {"select sum(d.Quantity) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno where "
         "h.entrytype='Material Receipt' and h.invtype='MR' and h.clientcode=3 and h.chlndt>='2010-04-01' and "
         "h.chlndt<'2011-04-01'",
         "select sum(d.Quantity) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno "
         "where h.entrytype='DC' and h.invtype='SUBCDC' and h.clientcode=3 and h.chlndt>='2010-04-01' "
         "and h.chlndt<'2011-04-01'"},
        program);
    const double in = twin.totals[0], out = twin.totals[1];
    if (twin.rows != Documents * LinesEach * 3 || in != Documents * LinesEach * 100.0 || out != in)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_InOutRegisterRaw)->Unit(benchmark::kMillisecond);

void BM_OutwardInwardRegister(benchmark::State &state)
{
    company();
    jobwork::InOutTotals totals;
    for (auto _ : state)
        totals = jobwork::FillOutwardInward(run::CompanyConnection(), kYear, false);
    if (writtenRows() != Documents * LinesEach * ReturnsEach || totals.outward != Documents * LinesEach * 100.0)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_OutwardInwardRegister)->Unit(benchmark::kMillisecond);

// The same rows in plain SQL: each challan line with the returns naming it and the balance
// after each; then the three totals.
void BM_OutwardInwardRegisterRaw(benchmark::State &state)
{
    sqlite3 *db = company().raw;
    jobwork::FillOutwardInward(run::CompanyConnection(), kYear, false);
    const std::vector<double> program = programDigest();
    const std::string returnLines = "l.outentryno=c.e and l.outchlnno=c.n and l.materialcode=c.i and l.OUTdate=c.dt and "
                                    "l.POSRNO=c.s and n.entryno=l.entryno and n.Ginno=l.ginno";
    const std::string inwardNotes = "n.entrytype='Inward' and n.clientcode=3";
    const std::string returns = returnLines + " and " + inwardNotes + " and n.supCode=c.p";
    const Heads notes = headsOf("GINHead", "n", "n.entryno, n.Ginno, n.supCode, n.remark, n.Gindate",
                                {{label("n.chlnno", "n.chlndt"), "gc"}, {label("n.Ginno", "n.Gindate"), "gn"},
                                 {label("n.billno", "n.billdate"), "bill"}},
                                inwardNotes);
    const Balance b = runningBalance("ok", "1, 16, 17, 18, 19", "sr, o1, o2, o3, o4");
    const std::string sql =
        std::string(kTwinColumns) +
        "with c as materialized (select row_number() over (order by h.chlndt, h.chlnno, h.ENTRYNO, d.srno, d.rowid) as sr, "
        "h.ENTRYNO as e, h.chlnno as n, h.partycode as p, h.chlndt as dt, d.productcode as i, d.Quantity as q, d.POSRNO as s "
        "from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno where h.entrytype='Outward' and "
        "h.invtype='CO' and h.clientcode=3 and h.chlndt>='2010-04-01' and h.chlndt<'2011-04-01'), " + notes.with +
        "a (sr, e, n, p, dt, i, q, gc, gn, bill, rm, oc, iq, ok, rj, o1, o2, o3, o4) as (select c.sr, c.e, c.n, c.p, "
        "c.dt, c.i, c.q, " +
        notes.labels +
        ", n.remark, l.outchlnno, ifnull(l.inwqty,0), ifnull(l.okqty,0), ifnull(l.rejectedqty,0), n.Gindate, n.Ginno, "
        "l.srno, l.rowid from c cross join GINdetl l cross join " + notes.from + " where " + returnLines + notes.where +
        " and n.supCode=c.p" +
        " union all select c.sr, c.e, c.n, c.p, c.dt, c.i, c.q, null, null, null, null, null, null, null, null, null, "
        "null, null, null from c where not exists (select 1 from GINdetl l cross join GINHead n where " + returns + ")" +
        b.union_ + ") select sr, e, n, p, dt, i, q, case when o4 is null then ifnull(q,0) else round(ifnull(q,0) - " + b.sum +
        ", 6) end, 3, gc, gn, bill, oc, null, iq, ok, rj, rm from a" + b.rows;
    const TwinRun twin = timeTwin(
        state, db, sql,
        {"select sum(d.Quantity) from InvHead h join InvDtl d on d.ENTRYNO=h.ENTRYNO and d.chlnno=h.chlnno "
         "where h.entrytype='Outward' and h.invtype='CO' and h.clientcode=3 and h.chlndt>='2010-04-01' "
         "and h.chlndt<'2011-04-01'",
         "select sum(l.okqty) from GINHead n join GINdetl l on l.entryno=n.entryno and l.ginno=n.Ginno "
         "where n.entrytype='Inward' and n.clientcode=3 and n.Gindate>='2010-04-01' and n.Gindate<'2011-04-01'"},
        program);
    if (twin.rows != Documents * LinesEach * ReturnsEach || twin.totals[0] != Documents * LinesEach * 100.0)
        state.SkipWithError("the register is not whole");
}
BENCHMARK(BM_OutwardInwardRegisterRaw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return benchraw::runBenchmarks(argc, argv); }
