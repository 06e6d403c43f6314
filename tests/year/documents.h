#pragma once
// The documents of a year as the documents' own tables hold them, written by one builder for the
// benchmarks (a year of thousands, filled on a raw SQLite handle) and the screen tests (a few,
// through the data layer connection the screens read): a document is its head and its lines, the
// lines carrying the head's keys and their serial numbers, and each row names only the columns
// it sets, so every other column keeps the table's default.

#include <sqlite3.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace data {
class Connection;
}

namespace year {

// A column's value: NULL, a whole number, a real number or a text, bound as that type; a null
// text pointer or an empty optional is NULL.
class Value {
public:
    Value(std::nullptr_t) {}
    Value(int v) : m_v(std::int64_t(v)) {}
    Value(long v) : m_v(std::int64_t(v)) {}
    Value(long long v) : m_v(std::int64_t(v)) {}
    Value(double v) : m_v(v) {}
    Value(const char *v)
    {
        if (v)
            m_v = std::string(v);
    }
    Value(std::string v) : m_v(std::move(v)) {}
    template <class T>
    Value(const std::optional<T> &v)
    {
        if (v)
            *this = Value(*v);
    }

    bool isNull() const { return m_v.index() == 0; }
    const std::int64_t *integer() const { return std::get_if<std::int64_t>(&m_v); }
    const double *real() const { return std::get_if<double>(&m_v); }
    const std::string *text() const { return std::get_if<std::string>(&m_v); }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> m_v;
};

struct Column {
    Column(const char *n, Value v) : name(n), value(std::move(v)) {}
    const char *name;
    Value value;
};
using Row = std::vector<Column>;

// Where the rows go.
class Rows {
public:
    virtual ~Rows() = default;
    // One row of `table` with these columns.
    virtual void insert(std::string_view table, const Row &row) = 0;
};

// The rows on a raw handle, each statement prepared once and run again for every row of its shape.
class RawRows final : public Rows {
public:
    explicit RawRows(sqlite3 *db) : m_db(db) {}
    ~RawRows() override;
    RawRows(const RawRows &) = delete;
    RawRows &operator=(const RawRows &) = delete;
    void insert(std::string_view table, const Row &row) override;

private:
    sqlite3 *m_db;
    std::map<std::string, sqlite3_stmt *, std::less<>> m_statements;
};

// The rows through a connection, as a test's own statements go.
class ConnectionRows final : public Rows {
public:
    explicit ConnectionRows(data::Connection &db) : m_db(db) {}
    void insert(std::string_view table, const Row &row) override;

private:
    data::Connection &m_db;
};

// A kind of document: its head's table and its lines' table, the head's columns each line
// carries (head column, line column), and the lines' serial number column (none when empty).
struct Kind {
    const char *head;
    const char *lines;
    std::vector<std::pair<const char *, const char *>> keys;
    const char *serial = "";
};

// A goods inward note (GINHead, GINdetl): entryno and the note's number (Ginno) on each line.
extern const Kind GoodsInward;
// An invoice, a bill, a challan or any other document of InvHead and InvDtl: ENTRYNO and chlnno.
extern const Kind Invoice;
// A supplier or customer order (POHeader, PODetail): entryno on each line.
extern const Kind Order;
// A production entry (wipHeader, wipDetail): entryno on each line.
extern const Kind Production;

// Whether and from what the lines are numbered in the kind's serial column.
struct Serials {
    bool written = true;
    int first = 1;
};

// The head, then each line with the head's keys and, when written, its serial number before its
// own columns.
void document(Rows &rows, const Kind &kind, const Row &head, const std::vector<Row> &lines, Serials serials = {});

// A document among others written together.
struct Document {
    const Kind &kind;
    Row head;
    std::vector<Row> lines;
    Serials serials{};
};

// The documents as one fill writes a day's work of several: every head in turn, then the first
// line of each, the second of each and so on, each table's rows standing in that order.
void interleaved(Rows &rows, const std::vector<Document> &documents);

// A voucher's postings to the ledgers (account): each posting the voucher's columns (entry,
// number, type, date) and, when written, its SRNO before its own.
void postings(Rows &rows, const Row &voucher, const std::vector<Row> &lines, Serials serials = {});

} // namespace year
