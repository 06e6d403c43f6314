#include "bench/rawsqlite.h"
#include "bench/accounts/books.h"

#include "schema/schema.h"

#include <cstdio>

namespace bench {

const char *const BookCustomerName = "Customer 1";

namespace {

void exec(sqlite3 *w, const char *sql) { benchraw::exec(w, sql); }

void fill(const QString &file)
{
    sqlite3 *w = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &w, SQLITE_OPEN_READWRITE, nullptr);
    exec(w, "BEGIN");
    sqlite3_stmt *party = nullptr;
    sqlite3_prepare_v2(w, "INSERT INTO PartyMaster (partycode, partyname, groupcode) VALUES (?, ?, ?)", -1, &party,
                       nullptr);
    sqlite3_stmt *opening = nullptr;
    sqlite3_prepare_v2(w, "INSERT INTO opledger (PARTYCODE, ENTRYdt, opvalue) VALUES (?, '2008-04-01', ?)", -1,
                       &opening, nullptr);
    for (int l = 1; l <= BookLedgers; ++l) {
        char name[32];
        std::snprintf(name, sizeof name, l == BookCustomer ? "Customer %d" : "Ledger %d", l);
        sqlite3_bind_int(party, 1, l);
        sqlite3_bind_text(party, 2, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(party, 3, 1 + l % 18);
        sqlite3_step(party);
        sqlite3_reset(party);
        // Openings that balance: pairs of equal debit and credit.
        sqlite3_bind_int(opening, 1, l);
        sqlite3_bind_double(opening, 2, (l % 2 ? 1 : -1) * double((l + 1) / 2 * 10));
        sqlite3_step(opening);
        sqlite3_reset(opening);
    }
    sqlite3_finalize(party);
    sqlite3_finalize(opening);

    sqlite3_stmt *line = nullptr, *voucher = nullptr;
    sqlite3_prepare_v2(w,
                       "INSERT INTO account (EntryNo, chlnno, chlndate, type, SRNO, ledgercode, DR, CR) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &line, nullptr);
    sqlite3_prepare_v2(w,
                       "INSERT INTO PayRecHeader (EntryNo, receiptno, entrydate, entrytype, custcode, chqno, "
                       "chqdate, totalamt, clientcode) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 3)",
                       -1, &voucher, nullptr);
    static const char *const types[] = {"EI", "SupPurchase", "Receipt", "Payment", "JV"};
    int numbers[5] = {0, 0, 0, 0, 0};
    for (int d = 1; d <= BookDocuments; ++d) {
        const int kind = d % 5;
        const int number = ++numbers[kind];
        char date[11];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", d % 12 < 9 ? 2008 : 2009, (d % 12 + 3) % 12 + 1,
                      1 + (d % 28));
        const double x = double(2 * ((d * 7919) % 50000)) / 100.0;   // even paise, so halves stay exact
        const double amounts[BookLinesPerDocument][2] = {{x, 0}, {x, 0}, {0, x}, {0, x / 2}, {0, x / 2}};
        for (int s = 1; s <= BookLinesPerDocument; ++s) {
            const int ledger = s == 1 && kind == 0 ? BookCustomer : 2 + (d * 31 + s * 17) % (BookLedgers - 1);
            sqlite3_bind_int(line, 1, d);
            sqlite3_bind_int(line, 2, number);
            sqlite3_bind_text(line, 3, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(line, 4, types[kind], -1, SQLITE_STATIC);
            sqlite3_bind_int(line, 5, s);
            sqlite3_bind_int(line, 6, ledger);
            sqlite3_bind_double(line, 7, amounts[s - 1][0]);
            sqlite3_bind_double(line, 8, amounts[s - 1][1]);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
        if (kind == 2 || kind == 3) {
            char cheque[16];
            std::snprintf(cheque, sizeof cheque, "%06d", d % 1000000);
            sqlite3_bind_int(voucher, 1, d);
            sqlite3_bind_int(voucher, 2, number);
            sqlite3_bind_text(voucher, 3, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(voucher, 4, kind == 2 ? "R" : "I", -1, SQLITE_STATIC);
            sqlite3_bind_int(voucher, 5, 2 + (d * 31 + 2 * 17) % (BookLedgers - 1));
            sqlite3_bind_text(voucher, 6, cheque, -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(voucher, 7, date, -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(voucher, 8, 2 * x);
            sqlite3_step(voucher);
            sqlite3_reset(voucher);
        }
    }
    sqlite3_finalize(line);
    sqlite3_finalize(voucher);
    exec(w, "COMMIT");
    benchraw::applyStatistics(w);
    sqlite3_close(w);
}

} // namespace

Books::Books()
{
    const QString company = dir.filePath(QStringLiteral("ERPdata2009.db"));
    const QString user = dir.filePath(QStringLiteral("login.db"));
    schema::createUserDatabase(user);
    schema::createCompanyDatabase(company);
    fill(company);
    sqlite3_open_v2(company.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    if (benchraw::onServer()) {
        server = std::make_unique<benchraw::ServerCompany>(company, user);
        benchraw::setServerTwin(raw, server->raw);
        schema::openCompanyConnection(db, server->company, server->user);
    } else {
        schema::openCompanyConnection(db, company, user);
    }
}

Books::~Books()
{
    benchraw::setServerTwin(raw, nullptr);
    sqlite3_close(raw);
}

Books &books()
{
    static Books b;
    return b;
}

} // namespace bench
