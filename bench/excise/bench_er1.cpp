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
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Builds a company file with a year of invoices, production, deposits and openings, then times one
// month's return for November 2008 beside plain statements that read the same month. fill() writes
// the fixture when file() first makes the company file, and the benchmarks share that file. BM_Er1
// runs the program's build through the company connection; BM_Er1Raw runs the query from
// clearanceSql() and the statements of MonthReads on the file's raw handle. Both take the kind of
// return as an argument and report a row count and a duty figure beside their time.
constexpr int Items = 2000;
constexpr int Headings = 20;
constexpr int Invoices = 50000;

// The values follow from the loop counters alone, so every run measures the same rows. The dates,
// types and names written here are the ones the raw queries further down select on, so a change
// here can empty one of those reads without any error.
void fill(sqlite3 *w)
{
    {
        benchraw::Statement heading(w, "INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, EXCISE) VALUES (?, ?, ?, ?)");
        // Headings 1 to 20 get the tariff numbers 7301.10 to 7320.10, and the odd ones get EXCISE
        // 1. The last is named Scrap, which is how BM_Er1Raw finds the heading to leave out of the
        // duty.
        for (int h = 1; h <= Headings; ++h)
            heading.integer(1, h).text(2, std::to_string(7300 + h) + ".10").text(3, h == Headings ? "Scrap" : "Goods")
                .integer(4, h % 2).run();
    }
    {
        benchraw::Statement item(w, "INSERT INTO ProductMaster (ProductCode, PartNo, ChptCode, UnitCode) VALUES (?, ?, ?, 1)");
        // The opening stock is dated on the first day of the measured month, because the stock
        // read in MonthReads takes that one day. Another month would need another date here.
        benchraw::Statement opening(w, "INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY) VALUES (?, '2008-11-01', ?, 50)");
        for (int i = 1; i <= Items; ++i) {
            // The remainder spreads the items evenly, 100 to a heading: item 1 goes to heading 2,
            // item 19 to heading 20 and item 20 to heading 1. The opening row repeats the item's
            // heading.
            item.integer(1, i).text(2, "P-" + std::to_string(i)).integer(3, 1 + i % Headings).run();
            opening.integer(1, i).integer(2, 1 + i % Headings).run();
        }
    }
    year::RawRows rows(w);
    for (int i = 0; i < Invoices; ++i) {
        // 13 and 2,000 share no factor, so 2,000 invoices in a row start at 2,000 different items
        // before the sequence repeats. Invoice i = 1 starts at item 14.
        const int first = 1 + (i * 13) % Items;
        const bool nil = i % 10 == 0;
        // Every tenth invoice is free of duty; of the others, those divisible by 3 carry 8 per
        // cent and the rest 14. Of 30 invoices in a row, 3 are at nil, 9 at 8 and 18 at 14, so the
        // ER-1 grouping has several rates to keep apart.
        const double rate = nil ? 0 : (i % 3 == 0 ? 8 : 14);
        const double assessable = 1000 + i % 900;
        // For i = 1 the value is 1001 and the rate 14, so the duty is 140.14; the two cesses
        // stored with the head are 2 and 1 per cent of that duty, 2.8028 and 1.4014.
        const double duty = assessable * rate / 100;
        std::vector<year::Row> lines;
        // Two neighbouring items with quantities 3 and 4, so an invoice adds 7 to its group; the
        // remainder wraps the second line from item 2000 to item 1. Both lines carry the heading
        // of the first item, as the head does, even where the second item belongs to the next
        // heading. The line amounts are not tied to the head's assessable value, and the clearance
        // query takes only quantities from the lines.
        for (int l = 0; l < 2; ++l)
            lines.push_back({{"productcode", 1 + (i * 13 + l) % Items}, {"chptcode", 1 + first % Headings},
                             {"Quantity", 3.0 + l}, {"Amount", 500 + (i * 7) % 777 + l * 0.5}});
        // Multiplying before dividing spreads the invoices over days 0 to 364, about 137 a day: i
        // = 136 still gives day 0 and i = 137 gives day 1. The largest product is about 18
        // million, well within an int. The entry type Invoice with the invoice type EI is what
        // clearanceSql() counts as an ER-1 clearance.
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
            // Forty items in turn, ten a day, so day 4 makes the same items as day 0. The heading
            // is worked out by the same rule as in ProductMaster, so production falls under the
            // item's own heading.
            const int item = 1 + (d * 10 + k) % 40;
            ++entry;
            // entry has already been raised, so it starts at 1 and the types run WIP, Cost,
            // Manufacture. The production read in MonthReads leaves out Cost, a third of these
            // rows.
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
        // The months run from April to March: m = 0 gives 2008-04-, m = 8 gives 2008-12-, and from
        // m = 9 the year moves on, to 2009-01- and up to 2009-03-. The trailing dash lets the day
        // be added directly.
        std::snprintf(month, sizeof month, "%04d-%02d-", 2008 + (m >= 9), (m + 3) % 12 + 1);
        // An opening row on the first of every month leaves no days between the opening and the
        // start of the measured month, which is why the movement reads in MonthReads cover an
        // empty range.
        opening.text(1, std::string(month) + "01").run();
        for (int k = 0; k < 4; ++k) {
            char day[16];
            // Four entries a month, on days 3, 9, 15 and 21. Odd k is a deposit (trantype 1) and
            // even k a debit (trantype 0) with the payment term the debit sums look for. November
            // is m = 7: entries 29 to 32 with challan numbers 528 to 531, so its deposits and its
            // debits each come to 2000 of cenvat.
            std::snprintf(day, sizeof day, "%s%02d", month, 3 + k * 6);
            pla.integer(1, m * 4 + k + 1).integer(2, m * 4 + k + 1).text(3, day).integer(4, k % 2).integer(5, 500 + m * 4 + k)
                .text(6, k % 2 ? "" : "Not Applicable").run();
        }
    }
}

// Made on the first call, by whichever benchmark runs first, and kept until the program ends. The
// benchmarks call it before their timed loop, so filling the file is not measured.
benchraw::CompanyFile &file()
{
    static benchraw::CompanyFile f(QStringLiteral("ERPdata2009.db"), 2008, fill);
    return f;
}

// The build is given the month's last day, 30 November, while the raw queries take the day after,
// 1 December, as an open end. Their dates are written out separately in MonthReads and BM_Er1Raw,
// so measuring another month means changing all three places.
const excise::ReturnMonth November{rt::Date::fromYmd(2008, 11, 1), QStringLiteral("112008"), rt::Date::fromYmd(2008, 11, 1),
                                   rt::Date::fromYmd(2008, 11, 30)};

void BM_Er1(benchmark::State &state, excise::ReturnKind kind)
{
    // Called for its effect alone: the company file has to exist before the company connection is
    // used.
    file();
    for (auto _ : state)
        excise::buildReturn(run::CompanyConnection(), kind, November, 3);
    // Both figures come from temporary tables, which SQLite shows only to the connection that made
    // them, so they are read through the connection the build used. They are read after the loop
    // and show what the last build left, outside the measured time.
    state.counters["rows"] = run::CompanyConnection().scalar(QStringLiteral("SELECT COUNT(*) FROM temp.tmperdetl1")).toDouble();
    state.counters["duty"] = run::CompanyConnection().scalar(QStringLiteral("SELECT cenvat FROM temp.tmperdetl3")).toDouble();
}

// The clearances by heading, clearance type and (ER-1) rate or (ER-6) kind of document, as the
// build groups them: the quantities of each document's lines, the values, the duty, the number of
// documents, the first number and the lowest and highest of each rate.
std::string clearanceSql(excise::ReturnKind kind)
{
    // ER-1 takes only the invoices and splits them by duty rate. ER-6 also takes supplementary
    // purchases and purchase rejections and splits by kind of document instead.
    const bool er1 = kind == excise::ReturnKind::ER1;
    const std::string invoice = "h.entrytype = 'Invoice' AND h.invtype = 'EI'";
    // The order of the cases matters: an excise invoice also satisfies the second test and must be
    // caught by the first. An EI document that is not an invoice gets 1, and a purchase rejection
    // 0.
    const std::string docKind = "CASE WHEN " + invoice + " THEN 2 WHEN h.invtype IN ('EI', 'SupPurchase') THEN 1 ELSE 0 END";
    const std::string group = er1 ? "h.cenper" : docKind;
    // Both kinds give the same columns in the same places, because BM_Er1Raw reads the heading
    // from column 0 and the duty from column 6. The quantities come from a subquery for each
    // document and not from a join: with two lines to an invoice a join would count the head's
    // values twice, 280.28 instead of 140.14 for a duty of 140.14. COALESCE counts a missing rate
    // as 0, where MIN and MAX alone would pass over it. DESC applies only to the kind of document,
    // so invoices come first within a heading and clearance type.
    return "SELECT h.chptcode, h.CT, " + std::string(er1 ? "h.cenper" : "0") + ", " + (er1 ? "2" : docKind) +
           ", SUM((SELECT SUM(d.Quantity) FROM InvDtl d WHERE d.ENTRYNO = h.ENTRYNO)), SUM(h.assamt), SUM(h.cenvat), "
           "SUM(h.edamt), SUM(h.hedamt), COUNT(*), MIN(COALESCE(h.chlnno, 0)), MIN(COALESCE(h.cenper, 0)), "
           "MAX(COALESCE(h.cenper, 0)), MIN(COALESCE(h.eduper, 0)), MAX(COALESCE(h.eduper, 0)), MIN(COALESCE(h.hedper, 0)), "
           "MAX(COALESCE(h.hedper, 0)) FROM InvHead h WHERE " +
           (er1 ? invoice : std::string("h.invtype IN ('EI', 'SupPurchase', 'Purchaserejection')")) +
           " AND h.chlndt >= ?1 AND h.chlndt < ?2 GROUP BY h.chptcode, h.CT, " + group + " ORDER BY h.chptcode, h.CT, " + group +
           (er1 ? "" : " DESC");
}

// The month's figures the build reads besides its clearances, each statement with the day it
// starts from and the day after its end where it takes them.
struct MonthRead {
    // The parameters are numbered, so a statement can use ?1 or ?2 several times and still needs
    // each bound once.
    const char *sql;
    // Bound to ?1 and ?2 in that order; a null pointer means the statement has no such parameter
    // and nothing is bound. The read of the opening row has only ?1, an upper limit, so its from
    // holds the day after the month.
    const char *from, *after;
    // Set for the reads that belong to ER-1 alone; BM_Er1Raw does not even prepare them for ER-6.
    bool er1Only;
};
// Where both dates are equal, the range from the first up to but not including the second is
// empty. The statement still runs, and a sum without grouping still returns one row, of nulls, so
// the cost of asking is measured. In the PLA read the sums always give one row, and the joins on 1
// = 1 keep it when the month has no debit or no deposit.
const MonthRead MonthReads[] = {
    // The Cenvat credit taken on the month's bills by kind of supplier, returned and used; the
    // account's movements from the month's opening row to its first day (none: the fixture has an
    // opening row for every month).
    {"SELECT SUM(CASE WHEN p.supptype = 'Manufacturer' AND h.exciseflag = 1 AND h.purchasetype = 'Cenvat' "
     "THEN h.cenvat END), SUM(CASE WHEN p.supptype = 'Manufacturer' AND h.exciseflag = 1 AND "
     "h.purchasetype = 'Cenvat' THEN h.edamt END), SUM(CASE WHEN p.supptype = 'Manufacturer' AND "
     "h.exciseflag = 1 AND h.purchasetype = 'Cenvat' THEN h.hedamt END), SUM(CASE WHEN p.supptype = 'I or "
     "IInd Dealer' AND h.exciseflag = 1 AND h.purchasetype = 'Cenvat' THEN h.cenvat END), SUM(CASE WHEN "
     "p.supptype = 'I or IInd Dealer' AND h.exciseflag = 1 AND h.purchasetype = 'Cenvat' THEN h.edamt "
     "END), SUM(CASE WHEN p.supptype = 'I or IInd Dealer' AND h.exciseflag = 1 AND h.purchasetype = "
     "'Cenvat' THEN h.hedamt END), SUM(CASE WHEN p.partycode IS NOT NULL AND h.exciseflag = 1 AND "
     "h.purchasetype = 'Capital Goods' THEN h.cenvat END), SUM(CASE WHEN p.partycode IS NOT NULL AND "
     "h.exciseflag = 1 AND h.purchasetype = 'Capital Goods' THEN h.edamt END), SUM(CASE WHEN p.partycode "
     "IS NOT NULL AND h.exciseflag = 1 AND h.purchasetype = 'Capital Goods' THEN h.hedamt END), SUM(CASE "
     "WHEN h.exciseflag = 2 AND h.excisetype = 'CenCr' THEN h.cenvat END), SUM(CASE WHEN h.exciseflag = 2 "
     "AND h.excisetype = 'CenCr' THEN h.edamt END), SUM(CASE WHEN h.exciseflag = 2 AND h.excisetype = "
     "'CenCr' THEN h.hedamt END), SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = 'Capital Goods' THEN "
     "h.cenvat END), SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = 'Capital Goods' THEN h.edamt "
     "END), SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = 'Capital Goods' THEN h.hedamt END), "
     "SUM(CASE WHEN h.invtype = 'Purchaserejection' THEN h.cenvat END), SUM(CASE WHEN h.invtype = "
     "'Purchaserejection' THEN h.edamt END), SUM(CASE WHEN h.invtype = 'Purchaserejection' THEN h.hedamt "
     "END), SUM(CASE WHEN h.payment = 'utilized for other Payment' THEN h.cenvat END), SUM(CASE WHEN "
     "h.payment = 'utilized for other Payment' THEN h.edamt END), SUM(CASE WHEN h.payment = 'utilized for "
     "other Payment' THEN h.hedamt END), SUM(CASE WHEN p.supptype = 'Manufacturer' AND h.exciseflag = 1 "
     "AND h.purchasetype = 'Cenvat' THEN h.cvd END), SUM(CASE WHEN p.supptype = 'I or IInd Dealer' AND "
     "h.exciseflag = 1 AND h.purchasetype = 'Cenvat' THEN h.cvd END), SUM(CASE WHEN p.supptype = "
     "'Manufacturer' AND h.exciseflag = 1 AND h.purchasetype = 'Capital Goods' THEN h.cvd END), SUM(CASE "
     "WHEN h.exciseflag = 2 AND h.excisetype = 'CenCr' THEN h.cvd END) FROM InvHead h LEFT JOIN "
     "PartyMaster p ON p.partycode = h.partycode WHERE h.chlndt >= ?1 AND h.chlndt < ?2 AND (h.exciseflag "
     "IN (1, 2) OR h.invtype = 'Purchaserejection' OR h.payment = 'utilized for other Payment')", "2008-11-01", "2008-12-01", false},
    {"SELECT SUM(CASE WHEN h.invtype IN ('EI', 'Purchaserejection', 'SI') THEN h.cenvat END), SUM(CASE "
     "WHEN h.invtype IN ('EI', 'Purchaserejection', 'SI') THEN h.edamt END), SUM(CASE WHEN h.invtype IN "
     "('EI', 'Purchaserejection', 'SI') THEN h.hedamt END), SUM(CASE WHEN h.exciseflag = 2 THEN h.cenvat "
     "END), SUM(CASE WHEN h.exciseflag = 2 THEN h.edamt END), SUM(CASE WHEN h.exciseflag = 2 THEN h.hedamt "
     "END), SUM(CASE WHEN h.exciseflag = 2 THEN h.cvd END), SUM(CASE WHEN h.exciseflag = 2 AND "
     "h.purchasetype = 'Cenvat' THEN h.cenvat END), SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = "
     "'Cenvat' THEN h.edamt END), SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = 'Cenvat' THEN "
     "h.hedamt END), SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = 'Capital Goods' THEN h.cenvat "
     "END), SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = 'Capital Goods' THEN h.edamt END), "
     "SUM(CASE WHEN h.exciseflag = 2 AND h.purchasetype = 'Capital Goods' THEN h.hedamt END), SUM(CASE "
     "WHEN h.exciseflag = 1 AND h.purchasetype = 'Cenvat' AND p.supptype IN ('Manufacturer', 'I or IInd "
     "Dealer') THEN h.cenvat END), SUM(CASE WHEN h.exciseflag = 1 AND h.purchasetype = 'Cenvat' AND "
     "p.supptype IN ('Manufacturer', 'I or IInd Dealer') THEN h.edamt END), SUM(CASE WHEN h.exciseflag = 1 "
     "AND h.purchasetype = 'Cenvat' AND p.supptype IN ('Manufacturer', 'I or IInd Dealer') THEN h.hedamt "
     "END), SUM(CASE WHEN h.exciseflag = 1 AND h.purchasetype = 'Cenvat' AND p.partycode IS NOT NULL THEN "
     "h.cvd END), SUM(CASE WHEN h.exciseflag = 1 AND h.purchasetype = 'Capital Goods' AND p.supptype IN "
     "('Manufacturer', 'I or IInd Dealer') THEN h.cenvat END), SUM(CASE WHEN h.exciseflag = 1 AND "
     "h.purchasetype = 'Capital Goods' AND p.supptype IN ('Manufacturer', 'I or IInd Dealer') THEN h.edamt "
     "END), SUM(CASE WHEN h.exciseflag = 1 AND h.purchasetype = 'Capital Goods' AND p.supptype IN "
     "('Manufacturer', 'I or IInd Dealer') THEN h.hedamt END) FROM InvHead h LEFT JOIN PartyMaster p ON "
     "p.partycode = h.partycode WHERE h.chlndt >= ?1 AND h.chlndt < ?2", "2008-11-01", "2008-11-01", false},
    // The month's opening stock and production of each heading's items.
    {"SELECT p.chptcode, SUM(o.QTY) FROM OPDSAPRODUCT o JOIN ProductMaster p ON p.ProductCode = o.Productcode "
     "WHERE o.ENTRYdt >= ?1 AND o.ENTRYdt < ?2 GROUP BY p.chptcode", "2008-11-01", "2008-11-02", true},
    {"SELECT ChptCode, SUM(productqty) FROM wipHeader WHERE COALESCE(type, '') <> 'Cost' AND EntryDate >= ?1 "
     "AND EntryDate < ?2 GROUP BY ChptCode", "2008-11-01", "2008-12-01", true},
    // The documents the return lists by number.
    {"SELECT chlnno, chlndt FROM InvHead WHERE chlndt >= ?1 AND chlndt < ?2 AND invtype = 'Purchaserejection' "
     "ORDER BY chlndt, ENTRYNO", "2008-11-01", "2008-12-01", true},
    {"SELECT chlnno, chlndt FROM InvHead WHERE chlndt >= ?1 AND chlndt < ?2 AND CT = 'R&D 5%' ORDER BY chlndt, ENTRYNO",
     "2008-11-01", "2008-12-01", true},
    // The PLA's deposits and debits and the month's combined debit; the PLA's, the combined
    // debits' and the service tax's movements from the opening row to the month's first day.
    {"SELECT s.*, d.found, d.c, d.e, d.h, f.challan, f.day FROM (SELECT SUM(CASE WHEN trantype = 1 THEN "
     "cenvatcr END) AS s0, SUM(CASE WHEN trantype = 1 THEN edcesscr END) AS s1, SUM(CASE WHEN trantype = 1 "
     "THEN hedcess END) AS s2, SUM(CASE WHEN trantype = 0 AND PaymentTerm = 'Not Applicable' COLLATE "
     "BINARY THEN cenvatcr END) AS s3, SUM(CASE WHEN trantype = 0 AND PaymentTerm = 'Not Applicable' "
     "COLLATE BINARY THEN edcesscr END) AS s4, SUM(CASE WHEN trantype = 0 AND PaymentTerm = 'Not "
     "Applicable' COLLATE BINARY THEN hedcess END) AS s5, SUM(CASE WHEN trantype = 0 AND PaymentTerm = "
     "'Other Interest Payments' COLLATE BINARY THEN cenvatcr END) AS s6, SUM(CASE WHEN trantype = 0 AND "
     "PaymentTerm = 'Other Interest Payments' COLLATE BINARY THEN edcesscr END) AS s7, SUM(CASE WHEN "
     "trantype = 0 AND PaymentTerm = 'Other Interest Payments' COLLATE BINARY THEN hedcess END) AS s8 FROM "
     "PLACr WHERE entrydate >= ?1 AND entrydate < ?2) s LEFT JOIN (SELECT 1 AS found, SUM(cenvatcr) AS c, "
     "SUM(edcesscr) AS e, SUM(hedcess) AS h FROM PLACr WHERE trantype = 0 AND entrydate >= ?1 AND "
     "entrydate < ?2 GROUP BY GAR7ChNo, Date1 ORDER BY GAR7ChNo, Date1 LIMIT 1) d ON 1 = 1 LEFT JOIN "
     "(SELECT GAR7ChNo AS challan, Date1 AS day FROM PLACr WHERE trantype = 1 AND entrydate >= ?1 AND "
     "entrydate < ?2 ORDER BY entrydate, entryno LIMIT 1) f ON 1 = 1", "2008-11-01", "2008-12-01", false},
    {"SELECT CenVatBal, CessBal, CenvatHighCessBal, CapBalance, CapBalanceCess, CapHighCessBal, cvdcr, ServiceBalance, "
     "ServiceBalanceCess, SeviceBalHighCess FROM CADEBIT WHERE chlndt >= ?1 AND chlndt < ?2 ORDER BY chlndt, EntryNo LIMIT 1",
     "2008-11-01", "2008-12-01", false},
    {"SELECT SUM(cenvatcr), SUM(edcesscr), SUM(hedcess) FROM PLACr WHERE trantype <> 0 AND entrydate >= ?1 AND entrydate < ?2",
     "2008-11-01", "2008-11-01", false},
    {"SELECT SUM(pladebit), SUM(placessdebit), SUM(plahcessdebit), SUM(ServiceDebit), SUM(ServiceDebitCess), "
     "SUM(ServiceDebitHighCess) FROM CADEBIT WHERE chlndt >= ?1 AND chlndt < ?2", "2008-11-01", "2008-11-01", false},
    {"SELECT SUM(txtdebser), SUM(txtdebcess), SUM(txtdebhighcess) FROM ServiceTaxCr WHERE EntryDate >= ?1 AND EntryDate < ?2",
     "2008-11-01", "2008-11-01", false},
    // The month's opening row and the headings.
    {"SELECT sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, plahedcess, capgoods, capedcess, caphedcess, "
     "sertax, seredcess, serhedcess FROM OpeningMaster WHERE sdate < ?1 "
     "ORDER BY substr(sdate, 1, 7) DESC, sdate, rowid LIMIT 1", "2008-12-01", nullptr, false},
    {"SELECT ChptCode, EXCISE FROM ChptMast ORDER BY ChptCode", nullptr, nullptr, false},
};

// The month's return from plain queries: its clearances by heading with their duty (the scrap
// heading's left out of the duty, as the return's totals leave it), and every other figure the
// build reads, each read to the end.
void BM_Er1Raw(benchmark::State &state, excise::ReturnKind kind)
{
    benchraw::CompanyFile &f = file();
    const std::string clearances = clearanceSql(kind);
    const bool er1 = kind == excise::ReturnKind::ER1;
    // The comparison ignores case, so it finds the heading that fill() named Scrap, number 20.
    benchraw::Statement scrap(f.raw, "SELECT ChptCode FROM ChptMast WHERE ChptName = 'scrap' COLLATE NOCASE ORDER BY ChptCode LIMIT 1");
    // Prepared once, before the timed loop, like the other statements here; the passes only bind
    // and read.
    benchraw::Statement s(f.raw, clearances.c_str());
    // Each statement is held by pointer, so when the vector grows only the pointers move and the
    // statements stay where they are. The first member points into MonthReads, which lasts as long
    // as the program.
    std::vector<std::pair<const MonthRead *, std::unique_ptr<benchraw::Statement>>> reads;
    for (const MonthRead &read : MonthReads)
        if (er1 || !read.er1Only)
            reads.emplace_back(&read, std::make_unique<benchraw::Statement>(f.raw, read.sql));
    double rows = 0, duty = 0;
    for (auto _ : state) {
        // Looked up again in every pass, so the lookup is part of the measured time.
        const double scrapHeading = scrap.number();
        s.text(1, "2008-11-01").text(2, "2008-12-01");
        // Set back in every pass, so the counters show one month and not the sum over all passes.
        rows = 0;
        duty = 0;
        while (s.row()) {
            ++rows;
            // The scrap heading still counts as a row; only its duty is left out.
            if (s.columnNumber(0) != scrapHeading)
                duty += s.columnNumber(6);
        }
        // The dates are bound again in each pass, and texts() then reads the result. DoNotOptimize
        // keeps the compiler from dropping what it returns.
        for (auto &[read, r] : reads) {
            if (read->from)
                r->text(1, read->from);
            if (read->after)
                r->text(2, read->after);
            benchmark::DoNotOptimize(r->texts());
        }
    }
    // The fixture gives 38 rows for ER-1: the duty-free invoices all fall under headings 2 and 12,
    // one row each, and the other 18 headings have one row at 8 and one at 14 per cent. ER-6 does
    // not split by rate and gives 20, one for each heading.
    state.counters["rows"] = rows;
    state.counters["duty"] = duty;
}

// The second argument becomes part of the printed name, as in BM_Er1/Er1November, and the third is
// passed on as the kind. Each build is followed by its raw twin, so the two times to compare stand
// together.
BENCHMARK_CAPTURE(BM_Er1, Er1November, excise::ReturnKind::ER1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Er1Raw, Er1November, excise::ReturnKind::ER1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Er1, Er6November, excise::ReturnKind::ER6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Er1Raw, Er6November, excise::ReturnKind::ER6)->Unit(benchmark::kMillisecond);

} // namespace

// The library's own main with its usual report: no ratio is worked out here, and the factor of two
// is for the reader to check from the paired times.
BENCHMARK_MAIN();
