#pragma once
// A year's books for the ledger benchmarks: 100,000 documents of five lines (500,000 account
// lines) over 5,000 ledgers in the groups of a new file, a receipt or payment voucher with its
// cheque behind every voucher's lines, and an opening for every ledger. Ledger 1 is a customer
// on line 1 of every fifth document (20,000 lines). Written through the raw API once per run.

#include "bench/rawsqlite.h"
#include "platform/data/connection.h"

#include <sqlite3.h>

namespace bench {

constexpr int BookDocuments = 100000;
constexpr int BookLinesPerDocument = 5;
constexpr int BookLedgers = 5000;
constexpr int BookCustomer = 1;
extern const char *const BookCustomerName;

struct Books {
    benchraw::CompanyFile file;
    data::Connection &db;   // the program's connection, with its TEMP work tables
    sqlite3 *raw;           // the same file on the raw API, or its server copy's twin

    Books();
};

// Made on first use, shared by every benchmark of the program.
Books &books();

} // namespace bench
