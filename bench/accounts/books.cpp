/*
 * Fills a company file with a repeatable year of ledger data and shares it between benchmarks. The
 * first call to books() constructs Books, whose file member is given fill as its writer. Every
 * value derives from the loop counters, so row counts and totals can be compared between runs.
 */
#include "bench/rawsqlite.h"
#include "bench/accounts/books.h"

#include "state/runstate.h"
#include "tests/year/documents.h"

#include <cstdio>
#include <string>
#include <vector>

namespace bench {

// Must match the name fill builds from BookCustomer.
const char *const BookCustomerName = "Customer 1";

namespace {

void fill(sqlite3 *w)
{
    benchraw::Statement party(w, "INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (?, ?, ?)");
    benchraw::Statement opening(w, "INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, '2008-04-01', ?)");
    // Ledgers 1 and 2 open at 10 and -10, 3 and 4 at 20 and -20; an even BookLedgers keeps the sum
    // zero.
    for (int l = 1; l <= BookLedgers; ++l) {
        party.integer(1, l).text(2, (l == BookCustomer ? "Customer " : "Ledger ") + std::to_string(l))
            .integer(3, 1 + l % 18).run();
        // Openings that balance: pairs of equal debit and credit.
        opening.integer(1, l).real(2, (l % 2 ? 1 : -1) * double((l + 1) / 2 * 10)).run();
    }
    year::RawRows rows(w);
    static const char *const types[] = {"EI", "SupPurchase", "Receipt", "Payment", "JV"};
    int numbers[5] = {0, 0, 0, 0, 0};
    for (int d = 1; d <= BookDocuments; ++d) {
        const int kind = d % 5;
        const int number = ++numbers[kind];
        char date[11];
        // Remainder 0 gives April 2008, 8 December, 9 January 2009, 11 March; days stop at 28,
        // valid in every month.
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", d % 12 < 9 ? 2008 : 2009, (d % 12 + 3) % 12 + 1,
                      1 + (d % 28));
        const double x = double(2 * ((d * 7919) % 50000)) / 100.0;   // even paise, so halves stay exact
        // Both sides total 2x, so each document balances.
        const double amounts[BookLinesPerDocument][2] = {{x, 0}, {x, 0}, {0, x}, {0, x / 2}, {0, x / 2}};
        std::vector<year::Row> lines;
        // The modulus yields ledgers 2 to BookLedgers, so the customer appears only through the
        // kind 0 case.
        for (int s = 1; s <= BookLinesPerDocument; ++s)
            lines.push_back({{"ledgercode", s == 1 && kind == 0 ? BookCustomer : 2 + (d * 31 + s * 17) % (BookLedgers - 1)},
                             {"DR", amounts[s - 1][0]}, {"CR", amounts[s - 1][1]}});
        year::postings(rows, {{"EntryNo", d}, {"chlnno", number}, {"chlndate", date}, {"type", types[kind]}}, lines);
        if (kind == 2 || kind == 3) {
            char cheque[16];
            std::snprintf(cheque, sizeof cheque, "%06d", d % 1000000);
            rows.insert("PayRecHeader", {{"EntryNo", d}, {"receiptno", number}, {"entrydate", date},
                                         {"entrytype", kind == 2 ? "R" : "I"},
                                         {"custcode", 2 + (d * 31 + 2 * 17) % (BookLedgers - 1)}, {"chqno", cheque},
                                         {"chqdate", date}, {"totalamt", 2 * x}, {"clientcode", 3}});
        }
    }
}

} // namespace

// file is declared first, so it exists before raw is copied from it.
Books::Books()
    : file(QStringLiteral("ERPdata2009.db"), 2008, fill), db(run::CompanyConnection()), raw(file.raw)
{
}

Books &books()
{
    static Books b;
    return b;
}

} // namespace bench
