/*
 * Builds INSERT statements for documents and sends them to a Rows sink, one row per call. The free
 * functions at the end decide the order of rows, and lineRow puts together each line from the
 * head's values, a serial number and the line's own columns. Both sinks take their SQL from
 * insertSql and bind values in column order, so a row has the same shape on either path. No
 * transaction is opened here; a caller who wants one puts it around these calls.
 */
#include "tests/year/documents.h"

#include "platform/data/connection.h"
#include "platform/runtime/variant.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace year {

namespace {

// Names are spliced in as they stand and only values become marks: table account with EntryNo and
// DR gives INSERT INTO account (EntryNo, DR) VALUES (?, ?). The row needs at least one column,
// since SQLite has no empty column list.
std::string insertSql(std::string_view table, const Row &row)
{
    std::string sql = "INSERT INTO ";
    sql += table;
    sql += " (";
    std::string marks;
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (c) {
            sql += ", ";
            marks += ", ";
        }
        sql += row[c].name;
        marks += '?';
    }
    return sql + ") VALUES (" + marks + ")";
}

// Column names as SQL compares them.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter for bytes above 127, which a signed char would hand to std::tolower as
    // negative numbers.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower((unsigned char)a[i]) != std::tolower((unsigned char)b[i]))
            return false;
    return true;
}

// The head's keys and the serial number, then the line's own columns.
Row lineRow(const std::vector<std::pair<const char *, const char *>> &keys, const Row &head, const char *serial,
            Serials serials, int n, const Row &line)
{
    Row row;
    row.reserve(keys.size() + 1 + line.size());
    // A key the head doesn't set is skipped, leaving that line column to the table's default. The
    // break takes the first match only.
    for (const auto &[headColumn, lineColumn] : keys)
        for (const Column &c : head)
            if (sameName(c.name, headColumn)) {
                row.push_back({lineColumn, c.value});
                break;
            }
    // With first 5, the line at n = 2 gets serial 7.
    if (serials.written && *serial)
        row.emplace_back(serial, serials.first + n);
    row.insert(row.end(), line.begin(), line.end());
    return row;
}

} // namespace

// Statements must be finalized before their handle is closed, so this object has to go before the
// caller calls sqlite3_close.
RawRows::~RawRows()
{
    for (auto &[sql, statement] : m_statements)
        sqlite3_finalize(statement);
}

void RawRows::insert(std::string_view table, const Row &row)
{
    const std::string sql = insertSql(table, row);
    // The SQL text is the key, so the same columns in another order get a statement of their own.
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
        found = m_statements.emplace(sql, s).first;
    }
    sqlite3_stmt *s = found->second;
    // Every parameter is bound again, NULL included, because sqlite3_reset keeps old bindings and
    // the previous row's value would otherwise return.
    for (std::size_t c = 0; c < row.size(); ++c) {
        const int i = int(c) + 1;
        const Value &v = row[c].value;
        if (const auto *n = v.integer())
            sqlite3_bind_int64(s, i, *n);
        else if (const auto *r = v.real())
            sqlite3_bind_double(s, i, *r);
        else if (const auto *t = v.text())
            sqlite3_bind_text(s, i, t->data(), int(t->size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(s, i);
    }
    const int rc = sqlite3_step(s);
    // Resetting before the check leaves the cached statement ready for the next row even after a
    // failed one.
    sqlite3_reset(s);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(m_db));
}

void ConnectionRows::insert(std::string_view table, const Row &row)
{
    data::Params params;
    params.reserve(row.size());
    for (const Column &c : row) {
        if (const auto *n = c.value.integer())
            params.emplace_back(std::int64_t(*n));
        else if (const auto *r = c.value.real())
            params.emplace_back(*r);
        else if (const auto *t = c.value.text())
            params.emplace_back(QString::fromStdString(*t));
        else
            params.push_back(rt::Variant::null());
    }
    m_db.execute(QString::fromStdString(insertSql(table, row)), params);
}

const Kind GoodsInward{"GINHead", "GINdetl", {{"entryno", "entryno"}, {"Ginno", "ginno"}}, "srno"};
const Kind Invoice{"InvHead", "InvDtl", {{"ENTRYNO", "ENTRYNO"}, {"chlnno", "chlnno"}}, "srno"};
const Kind Order{"POHeader", "PODetail", {{"entryno", "entryno"}}, "SRNO"};
const Kind Production{"wipHeader", "wipDetail", {{"EntryNO", "entryno"}}, "srno"};

void document(Rows &rows, const Kind &kind, const Row &head, const std::vector<Row> &lines, Serials serials)
{
    rows.insert(kind.head, head);
    for (std::size_t n = 0; n < lines.size(); ++n)
        rows.insert(kind.lines, lineRow(kind.keys, head, kind.serial, serials, int(n), lines[n]));
}

void interleaved(Rows &rows, const std::vector<Document> &documents)
{
    std::size_t most = 0;
    for (const Document &d : documents) {
        rows.insert(d.kind.head, d.head);
        most = std::max(most, d.lines.size());
    }
    // Documents with 2, 1 and 1 lines give ranks A1, B1, C1, then A2; shorter ones drop out.
    for (std::size_t n = 0; n < most; ++n)
        for (const Document &d : documents)
            if (n < d.lines.size())
                rows.insert(d.kind.lines, lineRow(d.kind.keys, d.head, d.kind.serial, d.serials, int(n), d.lines[n]));
}

void postings(Rows &rows, const Row &voucher, const std::vector<Row> &lines, Serials serials)
{
    std::vector<std::pair<const char *, const char *>> keys;
    // Pairing each column with itself makes the whole voucher a key. The voucher gets no row of
    // its own.
    for (const Column &c : voucher)
        keys.emplace_back(c.name, c.name);
    for (std::size_t n = 0; n < lines.size(); ++n)
        rows.insert("account", lineRow(keys, voucher, "SRNO", serials, int(n), lines[n]));
}

} // namespace year
