#include "platform/data/recordset.h"

#include "platform/data/engine.h"
#include "platform/data/internal.h"
#include "platform/data/server.h"

#include <QHash>
#include <algorithm>
#include <new>
#include <cstring>
#include <functional>
#include <string_view>

namespace data {

namespace {

using detail::Kind;

// A hash of the name without letter case, so a lookup makes no folded copy of the name.
std::uint32_t foldHash(QStringView s)
{
    std::uint32_t h = 2166136261u;
    for (QChar c : s) {
        char16_t u = c.unicode();
        if (u < 128) {
            if (u >= 'A' && u <= 'Z')
                u = char16_t(u + 32);
        } else {
            u = c.toCaseFolded().unicode();
        }
        h = (h ^ u) * 16777619u;
    }
    return h;
}

[[noreturn]] void noCurrentRecord() { rt::raise(rt::err::NoCurrentRecord); }

[[noreturn]] void notUpdatable()
{
    throw rt::Error(NotUpdatable, QStringLiteral("Current Recordset does not support updating. This may be a "
                                                 "limitation of the provider, or of the selected locktype."));
}

struct Field {
    QString name;   // as the statement names the column
    QString table;  // the table it comes from; empty for a computed column
    QString origin; // the table's own name of the column (before AS)
    Kind kind = Kind::Other;
    int tableColumn = -1; // in the table's columns when the recordset is updatable
};

// The rows' values, read once at open. A cell is 16 bytes: a number, a date or a Boolean in
// place, a text as UTF-8 in a shared arena, anything rarer boxed as a Variant. Rows sit in blocks
// of about 2,000 cells so a large read never moves what it has already read.
struct Cell {
    enum Tag : std::uint8_t { Null, Int, Real, Bool, DateSerial, Text, Boxed };
    Tag tag = Null;
    std::uint32_t length = 0;
    union {
        std::int64_t i;
        double r;
        const char *text; // UTF-8 in the recordset's own blocks
        size_t box;
    };
    Cell() : i(0) {}
};

// Memory for the cells comes in 64 KB blocks that a closed recordset leaves to the next one of
// the same thread, so that opening a large recordset again does not fault its pages in anew.
constexpr size_t kBlockBytes = 64 * 1024;
constexpr size_t kPoolBlocks = 256;

// A thread's pool goes before the objects of static duration do (a run-wide recordset released
// at the very end of the program among them): from then on blocks come from and go to the heap.
thread_local bool t_poolGone = false; // trivially destructible: readable to the thread's last moment

struct BlockPool {
    std::vector<std::unique_ptr<char[]>> free;
    ~BlockPool() { t_poolGone = true; }
};

thread_local BlockPool t_pool;

std::unique_ptr<char[]> takeBlock()
{
    if (t_poolGone || t_pool.free.empty())
        return std::unique_ptr<char[]>(new char[kBlockBytes]);
    std::unique_ptr<char[]> b = std::move(t_pool.free.back());
    t_pool.free.pop_back();
    return b;
}

void giveBlock(std::unique_ptr<char[]> b)
{
    if (!t_poolGone && t_pool.free.size() < kPoolBlocks)
        t_pool.free.push_back(std::move(b));
}

class Cells {
public:
    Cells() = default;
    Cells(const Cells &) = delete;
    Cells &operator=(const Cells &) = delete;
    ~Cells() { clear(); }

    void reset(int columns)
    {
        clear();
        m_columns = columns;
        m_shift = 0;
        while ((size_t(2) << m_shift) * size_t(std::max(columns, 1)) * sizeof(Cell) <= kBlockBytes)
            ++m_shift;
    }
    // Room for one more row, its cells Null.
    Cell *pushRow()
    {
        const size_t capacity = size_t(m_columns) << m_shift;
        if (m_blocks.empty() || m_lastUsed == capacity) {
            m_blocks.push_back(takeBlock());
            m_lastUsed = 0;
        }
        Cell *row = reinterpret_cast<Cell *>(m_blocks.back().get()) + m_lastUsed;
        for (int i = 0; i < m_columns; ++i)
            new (row + i) Cell();
        m_lastUsed += size_t(m_columns);
        return row;
    }
    void setText(Cell &c, const char *text, int bytes)
    {
        const char *at;
        if (size_t(bytes) > kBlockBytes / 4) {
            m_long.emplace_back(new char[size_t(bytes)]);
            std::memcpy(m_long.back().get(), text, size_t(bytes));
            at = m_long.back().get();
        } else {
            if (m_text.empty() || m_textUsed + size_t(bytes) > kBlockBytes) {
                m_text.push_back(takeBlock());
                m_textUsed = 0;
            }
            char *to = m_text.back().get() + m_textUsed;
            std::memcpy(to, text, size_t(bytes));
            m_textUsed += size_t(bytes);
            at = to;
        }
        c.tag = Cell::Text;
        c.length = std::uint32_t(bytes);
        c.text = at;
    }
    // `c` holds the text `above` holds: one shared string for both, so a text repeated down a
    // column (an order's number and party on each of its lines) is made and freed once.
    void shareText(Cell &c, Cell &above)
    {
        if (above.tag == Cell::Text) {
            const size_t box = m_boxes.size();
            m_boxes.push_back(rt::Variant(QString::fromUtf8(above.text, above.length)));
            above.tag = Cell::Boxed;
            above.box = box;
        }
        c.tag = Cell::Boxed;
        c.box = above.box;
    }
    void set(Cell &c, const rt::Variant &v)
    {
        const auto &s = v.storage();
        switch (s.index()) {
        case 1: c.tag = Cell::Null; return;
        case 3: c.tag = Cell::Int; c.i = std::get<std::int32_t>(s); return;
        case 5: c.tag = Cell::Real; c.r = std::get<double>(s); return;
        case 7: c.tag = Cell::DateSerial; c.r = std::get<rt::Date>(s).serial(); return;
        case 9: c.tag = Cell::Bool; c.i = std::get<bool>(s); return;
        case 8: {
            const QByteArray utf8 = std::get<QString>(s).toUtf8();
            setText(c, utf8.constData(), int(utf8.size()));
            return;
        }
        default:
            c.tag = Cell::Boxed;
            c.box = m_boxes.size();
            m_boxes.push_back(v);
        }
    }
    rt::Variant get(const Cell &c) const
    {
        switch (c.tag) {
        case Cell::Null: return rt::Variant::null();
        case Cell::Int: return rt::Variant(c.i);
        case Cell::Real: return rt::Variant(c.r);
        case Cell::Bool: return rt::Variant(c.i != 0);
        case Cell::DateSerial: return rt::Variant(rt::Date(c.r));
        case Cell::Text: return rt::Variant(QString::fromUtf8(c.text, c.length));
        case Cell::Boxed: break;
        }
        // A shared text copied as the string it is, not through the Variant's every kind.
        if (const QString *text = std::get_if<QString>(&m_boxes[c.box].storage()))
            return rt::Variant(*text);
        return m_boxes[c.box];
    }
    Cell *row(long r)
    {
        return reinterpret_cast<Cell *>(m_blocks[size_t(r) >> m_shift].get())
               + (size_t(r) & ((size_t(1) << m_shift) - 1)) * size_t(m_columns);
    }
    const Cell *row(long r) const { return const_cast<Cells *>(this)->row(r); }
    void removeRow(long r, long rows)
    {
        if (m_columns == 0)
            return;
        for (long k = r; k + 1 < rows; ++k)
            std::copy(row(k + 1), row(k + 1) + m_columns, row(k));
        m_lastUsed -= size_t(m_columns);
        if (m_lastUsed == 0) {
            giveBlock(std::move(m_blocks.back()));
            m_blocks.pop_back();
            m_lastUsed = m_blocks.empty() ? 0 : size_t(m_columns) << m_shift;
        }
    }

private:
    void clear()
    {
        for (auto &b : m_blocks)
            giveBlock(std::move(b));
        for (auto &b : m_text)
            giveBlock(std::move(b));
        m_blocks.clear();
        m_text.clear();
        m_long.clear();
        m_boxes.clear();
        m_lastUsed = 0;
        m_textUsed = 0;
    }

    int m_columns = 0;
    int m_shift = 0; // rows per block: 1 << m_shift
    std::vector<std::unique_ptr<char[]>> m_blocks;
    size_t m_lastUsed = 0; // cells used in the last block
    std::vector<std::unique_ptr<char[]>> m_text;
    size_t m_textUsed = 0;
    std::vector<std::unique_ptr<char[]>> m_long; // texts too long to share a block
    std::vector<rt::Variant> m_boxes;
};

// The texts of one column of a server's result read so far, each with the first cell that holds
// it, for a later row that repeats one to share it. Keeps the first 4,096 different texts: a
// column of texts that rarely repeat stops growing.
class SeenTexts {
public:
    // The cell read before with this text, or null when there is none (`cell` is kept as the
    // first with it while there is room).
    Cell *find(const char *text, int bytes, Cell *cell)
    {
        const std::uint32_t h = std::uint32_t(std::hash<std::string_view>()(std::string_view(text, size_t(bytes))));
        if (m_slots.empty())
            m_slots.resize(64);
        const size_t mask = m_slots.size() - 1;
        for (size_t at = h & mask;; at = (at + 1) & mask) {
            Slot &s = m_slots[at];
            if (!s.cell) {
                if (m_used >= kMostTexts)
                    return nullptr;
                s = {text, std::uint32_t(bytes), h, cell};
                if (++m_used * 2 > m_slots.size())
                    grow();
                return nullptr;
            }
            if (s.hash == h && s.bytes == std::uint32_t(bytes) && std::memcmp(s.text, text, size_t(bytes)) == 0)
                return s.cell;
        }
    }

private:
    static constexpr size_t kMostTexts = 4096;
    struct Slot {
        const char *text = nullptr;
        std::uint32_t bytes = 0;
        std::uint32_t hash = 0;
        Cell *cell = nullptr;
    };
    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &s : old) {
            if (!s.cell)
                continue;
            size_t at = s.hash & mask;
            while (m_slots[at].cell)
                at = (at + 1) & mask;
            m_slots[at] = s;
        }
    }
    std::vector<Slot> m_slots;
    size_t m_used = 0;
};

// The statement's columns are still those named: as many, each of the same name, kind and table
// column, the rowid (when read) last.
bool sameColumns(sqlite3_stmt *s, int total, int keyed, const std::vector<Field> &fields)
{
    if (sqlite3_column_count(s) != total || int(fields.size()) != total - keyed)
        return false;
    const auto same = [](const QString &known, const char *now) { return known == QString::fromUtf8(now); };
    for (int i = 0; i < int(fields.size()); ++i) {
        const Field &f = fields[size_t(i)];
        if (!same(f.name, sqlite3_column_name(s, i)) || f.kind != detail::kindOfDeclaredType(sqlite3_column_decltype(s, i))
            || !same(f.table, sqlite3_column_table_name(s, i)) || !same(f.origin, sqlite3_column_origin_name(s, i)))
            return false;
    }
    return true;
}

// The statement's form that also reads each row's rowid (empty when it reads no one table
// plainly), worked out once per text: the screens open the same few texts again and again.
QString keyedText(Connection::Impl &c, const QString &sql)
{
    if (const auto it = c.keyedTexts.constFind(sql); it != c.keyedTexts.constEnd())
        return *it;
    if (c.keyedTexts.size() >= 1024)
        c.keyedTexts.clear(); // screens paste values into texts: start over rather than grow
    const QString keyed = detail::withRowid(sql);
    c.keyedTexts.insert(sql, keyed);
    return keyed;
}

} // namespace

namespace detail {
// The columns of a read as a recordset holds them, and as the shape of a statement keeps them for
// its next read on either engine.
// What names a read's columns, worked out once per statement and then shared, not copied, by
// each recordset of it: a wide head's hundred names on each show.
struct ColumnNames {
    std::vector<Field> fields;
    std::vector<std::pair<std::uint32_t, int>> names; // sorted by hash
    QStringList shownNames;

    // The names from the fields: the bare name finds the first column of that name; "Table.col"
    // finds each; a name two columns share is shown with its table.
    void nameFields()
    {
        const int n = int(fields.size());
        names.clear();
        for (int i = 0; i < n; ++i) {
            const Field &f = fields[size_t(i)];
            names.emplace_back(foldHash(f.name), i);
            if (!f.table.isEmpty())
                names.emplace_back(foldHash(QString(f.table + QLatin1Char('.') + f.name)), i);
        }
        std::stable_sort(names.begin(), names.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        // Names counted once, not each against every other: a wide head has a hundred columns.
        QHash<QString, int> named;
        named.reserve(n);
        for (const Field &f : fields)
            ++named[f.name.toCaseFolded()];
        shownNames.clear();
        shownNames.reserve(n);
        for (int i = 0; i < n; ++i) {
            const Field &f = fields[size_t(i)];
            const bool duplicate = named.value(f.name.toCaseFolded()) > 1;
            shownNames.append(duplicate && !f.table.isEmpty() ? f.table + QLatin1Char('.') + f.name : f.name);
        }
    }
};

const std::shared_ptr<const ColumnNames> &noColumns()
{
    static const std::shared_ptr<const ColumnNames> none = std::make_shared<const ColumnNames>();
    return none;
}

// The columns of a read as a recordset holds them, and as the shape of a statement keeps them for
// its next read on either engine.
struct ShapeColumns {
    std::shared_ptr<const ColumnNames> named = noColumns();
    std::shared_ptr<TableInfo> table; // set when updatable
};

struct RecordShape : ShapeColumns {
    int reprepares = 0;
    std::uint64_t generation = 0;
    int keyed = 0;
    int total = 0;
};

struct ServerRecordShape : ShapeColumns {
    std::uint64_t generation = 0; // the connection's schema changes
    std::uint64_t relations = 0;  // the server's relation cache
    int keyed = 0;
    // What the result's columns were: the shape holds for a result whose columns are the same.
    std::vector<Oid> tables, types;
    std::vector<int> tableColumns;
    std::vector<QByteArray> resultNames;
    std::vector<int> source; // the result column of each field
    std::vector<CellForm> forms;

    bool fits(const PGresult *r, int keyedNow, std::uint64_t generationNow, std::uint64_t relationsNow) const
    {
        const int total = PQnfields(r);
        if (keyedNow != keyed || generationNow != generation || relationsNow != relations
            || size_t(total) != tables.size())
            return false;
        for (int i = 0; i < total; ++i)
            if (PQftable(r, i) != tables[size_t(i)] || PQftablecol(r, i) != tableColumns[size_t(i)]
                || PQftype(r, i) != types[size_t(i)] || std::strcmp(PQfname(r, i), resultNames[size_t(i)].constData()) != 0)
                return false;
        return true;
    }
};
} // namespace detail

struct Recordset::Impl : detail::ShapeColumns {
    enum class Mode { None, Edit, Add };

    Connection *connection = nullptr;
    CursorType cursor = CursorType::Static;
    Cells cells;
    // An updatable recordset keeps each row's rowid as a last, hidden cell.
    sqlite3_int64 rowid(long r) const { return cells.row(r)[columns()].i; }
    long rows = 0;
    long pos = 0;
    bool deleted = false; // the current row was deleted; moves go on from its place
    Mode mode = Mode::None;
    std::vector<rt::Variant> buffer;
    std::vector<char> dirty;
    QHash<QByteArray, QString> insertTexts, updateTexts;

    int columns() const { return int(named->fields.size()); }
    bool bof() const { return rows == 0 || pos < 0; }
    bool eof() const { return rows == 0 || pos >= rows; }
    void requireOpen() const
    {
        if (!connection)
            rt::raise(rt::err::ObjectClosed);
    }
    void requireCurrent() const
    {
        requireOpen();
        if (deleted || bof() || eof())
            noCurrentRecord();
    }
    int index(QStringView name) const;
    // The last names looked up: the screens ask for the same few fields row after row. Holding
    // a copy keeps the text alive, so the same data pointer means the same name.
    mutable std::pair<QString, int> recent[16];
    // Two names of one slot would push each other out row after row: a miss looks through every
    // slot, and a new name takes a free one before it displaces another.
    int cachedIndex(const QString &name) const
    {
        const auto same = [&](const std::pair<QString, int> &e) {
            return e.first.constData() == name.constData() && e.first.size() == name.size() && !e.first.isNull();
        };
        const auto slot = ((reinterpret_cast<std::uintptr_t>(name.constData()) >> 3) ^ std::uintptr_t(name.size())) & 15u;
        if (same(recent[slot]))
            return recent[slot].second;
        for (const auto &e : recent)
            if (same(e))
                return e.second;
        const int i = index(name);
        if (i >= 0 && !name.isNull()) {
            auto *to = &recent[slot];
            if (!to->first.isNull())
                for (auto &e : recent)
                    if (e.first.isNull()) {
                        to = &e;
                        break;
                    }
            *to = {name, i};
        }
        return i;
    }
    void checkIndex(int i) const
    {
        if (i < 0 || i >= columns())
            rt::raise(rt::err::ItemNotFound);
    }
    Connection::Impl &db() const { return *connectionImpl; }
    Connection::Impl *connectionImpl = nullptr;

    void update();
    void openOnServer(Connection::Impl &c, const QString &sql, const Params &params);
    void insertRow();
    void updateRow();
    void cancel() { mode = Mode::None; }
};

int Recordset::Impl::index(QStringView name) const
{
    const std::uint32_t h = foldHash(name);
    const auto &names = named->names;
    auto it = std::lower_bound(names.begin(), names.end(), std::make_pair(h, -1));
    for (; it != names.end() && it->first == h; ++it) {
        const Field &f = named->fields[size_t(it->second)];
        if (name.compare(f.name, Qt::CaseInsensitive) == 0)
            return it->second;
        if (!f.table.isEmpty() && name.size() == f.table.size() + 1 + f.name.size()
            && name.left(f.table.size()).compare(f.table, Qt::CaseInsensitive) == 0
            && name.at(f.table.size()) == QLatin1Char('.')
            && name.mid(f.table.size() + 1).compare(f.name, Qt::CaseInsensitive) == 0)
            return it->second;
    }
    return -1;
}

void Recordset::Impl::update()
{
    if (mode == Mode::Add)
        insertRow();
    else if (mode == Mode::Edit)
        updateRow();
}

void Recordset::Impl::insertRow()
{
    const int n = columns();
    // The same table column selected twice is written once, from its last field.
    QByteArray key(n, '0');
    for (int i = 0; i < n; ++i)
        if (dirty[size_t(i)])
            key[i] = '1';
    QString &sql = insertTexts[key];
    std::vector<int> bound;
    std::vector<char> seen(table->columns.size(), 0);
    for (int i = n - 1; i >= 0; --i)
        if (dirty[size_t(i)] && !seen[size_t(named->fields[size_t(i)].tableColumn)]) {
            seen[size_t(named->fields[size_t(i)].tableColumn)] = 1;
            bound.insert(bound.begin(), i);
        }
    if (sql.isEmpty()) {
        if (bound.empty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table->qualifiedName);
        } else {
            QString names, marks;
            for (int i : bound) {
                if (!names.isEmpty()) {
                    names += QLatin1Char(',');
                    marks += QLatin1Char(',');
                }
                names += Connection::quoteName(table->columns[size_t(named->fields[size_t(i)].tableColumn)].name);
                marks += QLatin1Char('?');
            }
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table->qualifiedName, names, marks);
        }
    }
    Connection::Impl &c = db();
    Params values;
    for (int i : bound)
        values.push_back(buffer[size_t(i)]);
    const sqlite3_int64 newRowid = c.engine->insertRow(sql, values);
    // What the table gave the columns left out: its key, or an expression's default.
    for (int i = 0; i < n; ++i) {
        if (dirty[size_t(i)])
            continue;
        const detail::ColumnInfo &col = table->columns[size_t(named->fields[size_t(i)].tableColumn)];
        if (col.rowidAlias || col.defaultIsExpression) {
            const auto back = c.engine->prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid=?")
                                                    .arg(Connection::quoteName(col.name), table->qualifiedName));
            back->bind({rt::Variant(std::int64_t(newRowid))});
            if (back->step())
                buffer[size_t(i)] = back->columnValue(0, col.kind);
        }
    }
    Cell *row = cells.pushRow();
    for (int i = 0; i < n; ++i)
        cells.set(row[i], buffer[size_t(i)]);
    row[n].tag = Cell::Int;
    row[n].i = newRowid;
    ++rows;
    pos = rows - 1;
    deleted = false;
    mode = Mode::None;
}

void Recordset::Impl::updateRow()
{
    const int n = columns();
    QByteArray key(n, '0');
    std::vector<int> bound;
    std::vector<char> seen(table->columns.size(), 0);
    for (int i = n - 1; i >= 0; --i)
        if (dirty[size_t(i)]) {
            key[i] = '1';
            if (!seen[size_t(named->fields[size_t(i)].tableColumn)]) {
                seen[size_t(named->fields[size_t(i)].tableColumn)] = 1;
                bound.insert(bound.begin(), i);
            }
        }
    if (bound.empty()) {
        mode = Mode::None;
        return;
    }
    QString &sql = updateTexts[key];
    if (sql.isEmpty()) {
        QString sets;
        for (int i : bound) {
            if (!sets.isEmpty())
                sets += QLatin1Char(',');
            sets += Connection::quoteName(table->columns[size_t(named->fields[size_t(i)].tableColumn)].name)
                    + QLatin1String("=?");
        }
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid=?").arg(table->qualifiedName, sets);
    }
    Params values;
    for (int i : bound)
        values.push_back(buffer[size_t(i)]);
    values.push_back(rt::Variant(std::int64_t(rowid(pos))));
    const long long changed = db().engine->write(sql, values);
    if (changed == 0)
        throw rt::Error(RowNotFound, QStringLiteral("Row cannot be located for updating. Some values may have "
                                                    "been changed since it was last read."));
    Cell *row = cells.row(pos);
    for (int i = 0; i < n; ++i)
        cells.set(row[i], buffer[size_t(i)]);
    mode = Mode::None;
}

// ---- Recordset ----------------------------------------------------------------------------------

Recordset::Recordset() : d(std::make_unique<Impl>()) {}

Recordset::Recordset(Connection &connection, const QString &sql, const Params &params, CursorType cursor)
    : Recordset()
{
    open(connection, sql, params, cursor);
}

Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;

void Recordset::open(Connection &connection, const QString &sql, const Params &params, CursorType cursor)
{
    close();
    Connection::Impl &c = *connection.d;
    c.requireOpen();
    detail::meetStatementFault(connection, sql);
    const detail::StatementClock clock(sql);
    if (c.server) {
        d->openOnServer(c, sql, params);
        d->cursor = cursor;
        d->pos = 0;
        d->connection = &connection;
        d->connectionImpl = &c;
        return;
    }

    // A plain SELECT over one table is read with its rowids, so its rows can be written back.
    int keyed = 0; // the rowid is read as a last, extra column
    std::unique_ptr<detail::Statement> stmt;
    const QString keyedSql = keyedText(c, sql);
    if (!keyedSql.isEmpty()) {
        // The program's text is what is recorded, not the form read with rowids.
        const detail::RecordingPaused paused(c);
        try {
            stmt = std::make_unique<detail::Statement>(c, keyedSql);
            keyed = 1;
            detail::recordStatement(sql);
        } catch (const rt::Error &) {
            stmt.reset(); // a view or a name clash: read it as written, without editing
        }
    }
    if (!stmt)
        stmt = std::make_unique<detail::Statement>(c, sql);
    sqlite3_stmt *s = stmt->get();
    if (!s)
        throw rt::Error(-2147467259, QStringLiteral("The statement is empty."));
    stmt->bind(params);

    Impl &r = *d;
    // The columns as the last read of this statement found them, while it was not prepared
    // again and this connection changed no schema since.
    // Held past the statement's release below: describing the table prepares a statement of its
    // own, which may clear the cache of the entries no one borrows, this one among them.
    const detail::SharedStatementPtr held = stmt->shared();
    detail::SharedStatement &entry = *held;
    const int reprepares = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    const int total = sqlite3_column_count(s);
    const detail::RecordShape *known = entry.shape.get();
    if (known && (known->reprepares != reprepares || known->generation != c.schemaGeneration || known->keyed != keyed
                  || known->total != total))
        known = nullptr;
    const int n = total - keyed;
    QString tableName, schemaName;
    bool oneTable = keyed == 1;
    std::shared_ptr<detail::ColumnNames> built; // the columns named anew, shared once complete
    if (known) {
        r.named = known->named;
        oneTable = known->table != nullptr;
    } else {
        built = std::make_shared<detail::ColumnNames>();
        r.named = built;
        built->fields.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            Field &f = built->fields[size_t(i)];
            f.name = QString::fromUtf8(sqlite3_column_name(s, i));
            f.kind = detail::kindOfDeclaredType(sqlite3_column_decltype(s, i));
            const char *t = sqlite3_column_table_name(s, i);
            if (t) {
                f.table = QString::fromUtf8(t);
                f.origin = QString::fromUtf8(sqlite3_column_origin_name(s, i));
                const QString schema = QString::fromUtf8(sqlite3_column_database_name(s, i));
                if (tableName.isEmpty()) {
                    tableName = f.table;
                    schemaName = schema;
                } else if (tableName.compare(f.table, Qt::CaseInsensitive) != 0
                           || schemaName.compare(schema, Qt::CaseInsensitive) != 0) {
                    oneTable = false;
                }
            }
        }
        if (tableName.isEmpty())
            oneTable = false;
    }
    r.cells.reset(n + keyed);

    std::vector<Kind> kinds(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        kinds[size_t(i)] = r.named->fields[size_t(i)].kind;
    while (stmt->step()) {
        Cell *row = r.cells.pushRow();
        for (int i = 0; i < n; ++i) {
            // The value API on the column's value: one call into SQLite per cell, not two.
            sqlite3_value *v = sqlite3_column_value(s, i);
            Cell &cell = row[i];
            switch (sqlite3_value_type(v)) {
            case SQLITE_NULL:
                break;
            case SQLITE_INTEGER:
                cell.tag = kinds[size_t(i)] == Kind::YesNo ? Cell::Bool : Cell::Int;
                cell.i = sqlite3_value_int64(v);
                if (cell.tag == Cell::Bool)
                    cell.i = cell.i != 0;
                break;
            case SQLITE_FLOAT:
                cell.tag = Cell::Real;
                cell.r = sqlite3_value_double(v);
                break;
            case SQLITE_TEXT: {
                const char *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
                const int bytes = sqlite3_value_bytes(v);
                rt::Date date;
                if (kinds[size_t(i)] == Kind::Date && detail::parseIsoDate(text, bytes, &date)) {
                    cell.tag = Cell::DateSerial;
                    cell.r = date.serial();
                } else {
                    r.cells.setText(cell, text, bytes);
                }
                break;
            }
            default:
                r.cells.set(cell, detail::columnValue(s, i, kinds[size_t(i)]));
                break;
            }
        }
        if (keyed) {
            row[n].tag = Cell::Int;
            row[n].i = sqlite3_column_int64(s, n);
        }
        ++r.rows;
    }
    // A statement is also prepared anew at its first step after a value its plan depends on is
    // bound (a LIKE pattern): its columns are the same, and so are the rows read.
    const int afterSteps = sqlite3_stmt_status(s, SQLITE_STMTSTATUS_REPREPARE, 0);
    const bool preparedAgain = afterSteps != reprepares && !sameColumns(s, total, keyed, r.named->fields);
    if (preparedAgain) {
        // Another connection changed the schema: the statement was prepared anew at its first
        // step, and the columns named before it (the rowid's place among them) may be others.
        // Read once more, named as the statement now is.
        entry.shape.reset();
        stmt.reset();
        static thread_local bool readingAgain = false;
        if (!readingAgain) {
            readingAgain = true;
            try {
                open(connection, sql, params, cursor);
            } catch (...) {
                readingAgain = false;
                throw;
            }
            readingAgain = false;
            return;
        }
    }
    stmt.reset();

    if (known) {
        r.table = known->table;
        if (afterSteps != reprepares) {
            // Kept for the next read, which starts from the count this one left.
            auto shape = std::make_shared<detail::RecordShape>(*known);
            shape->reprepares = afterSteps;
            entry.shape = std::move(shape);
        }
    } else {
        if (oneTable) {
            r.table = c.table(schemaName, tableName);
            for (Field &f : built->fields)
                if (!f.table.isEmpty())
                    f.tableColumn = r.table->columnIndex(f.origin);
        }
        built->nameFields();
        if (!preparedAgain) {
            auto shape = std::make_shared<detail::RecordShape>();
            shape->reprepares = afterSteps;
            shape->generation = c.schemaGeneration;
            shape->keyed = keyed;
            shape->total = total;
            static_cast<detail::ShapeColumns &>(*shape) = r;
            entry.shape = std::move(shape);
        } else {
            entry.shape.reset();
        }
    }
    r.cursor = cursor;
    r.pos = 0;
    r.connection = &connection;
    r.connectionImpl = &c;
}

// The fields of a server's result (names as the statement or the table spells them, kinds from
// the tables' declared types, each column's form) and, for a plain read of one table, the table
// its rows write back to.
std::shared_ptr<const detail::ServerRecordShape> serverShape(Connection::Impl &c, const QString &sql, const PGresult *pr,
                                                             int keyed)
{
    detail::Server &server = *c.server;
    auto shape = std::make_shared<detail::ServerRecordShape>();
    shape->generation = c.schemaGeneration;
    shape->keyed = keyed;
    const int total = PQnfields(pr);
    for (int i = 0; i < total; ++i) {
        shape->tables.push_back(PQftable(pr, i));
        shape->tableColumns.push_back(PQftablecol(pr, i));
        shape->types.push_back(PQftype(pr, i));
        shape->resultNames.emplace_back(PQfname(pr, i));
    }
    // A table's rowid column comes with "*" on a server; a file's stays hidden unless named.
    const bool namesRowid = sql.contains(QLatin1String("rowid"), Qt::CaseInsensitive);
    std::vector<int> &source = shape->source;
    for (int i = 0; i < total - keyed; ++i) {
        if (!namesRowid && shape->resultNames[size_t(i)] == "rowid" && PQftable(pr, i) != InvalidOid)
            continue;
        source.push_back(i);
    }
    const int n = int(source.size());
    auto built = std::make_shared<detail::ColumnNames>();
    std::vector<Field> &fields = built->fields;
    fields.resize(size_t(n));
    Oid tableOid = InvalidOid;
    bool oneTable = keyed == 1;
    // The statement's own spellings of its words, worked out once per text.
    auto known = c.spellings.constFind(sql);
    if (known == c.spellings.constEnd()) {
        if (c.spellings.size() >= 1024)
            c.spellings.clear();
        known = c.spellings.insert(sql, detail::wordSpellings(sql));
    }
    const QHash<QString, QString> &spelled = *known;
    for (int i = 0; i < n; ++i) {
        Field &f = fields[size_t(i)];
        const int at = source[size_t(i)];
        f.name = QString::fromUtf8(shape->resultNames[size_t(at)]);
        const Oid t = PQftable(pr, at);
        const detail::ServerRelation *rel = server.relation(t);
        const detail::ColumnInfo *col = rel ? rel->column(PQftablecol(pr, at)) : nullptr;
        // The name as the statement or the table spells it: a server gives names in lower case.
        if (const auto it = spelled.constFind(f.name.toLower()); it != spelled.constEnd())
            f.name = *it;
        else if (col && col->name.compare(f.name, Qt::CaseInsensitive) == 0)
            f.name = col->name;
        f.kind = col ? col->kind : Kind::Other;
        if (rel && col) {
            f.table = rel->spelled;
            f.origin = col->name;
            if (tableOid == InvalidOid)
                tableOid = t;
            else if (tableOid != t)
                oneTable = false;
        }
        shape->forms.push_back(detail::cellFormOf(PQftype(pr, at), f.kind));
    }
    if (tableOid == InvalidOid)
        oneTable = false;
    if (oneTable) {
        const detail::ServerRelation *rel = server.relation(tableOid);
        shape->table = c.table(rel->schema, rel->name);
        for (Field &f : fields)
            if (!f.table.isEmpty())
                f.tableColumn = shape->table->columnIndex(f.origin);
    }
    built->nameFields();
    shape->named = std::move(built);
    // Taken last: the look-ups above may read the catalogue and drop what the server knew.
    shape->relations = server.relationsGeneration();
    return shape;
}

// The rows of a server's result, read into the cells as a file's are; a plain read of one table
// with a rowid column keeps each row's rowid so its rows can be written back.
void Recordset::Impl::openOnServer(Connection::Impl &c, const QString &sql, const Params &params)
{
    detail::Server &server = *c.server;
    const QString keyedSql = keyedText(c, sql);
    detail::ResultPtr res;
    int keyed = 0;
    if (!keyedSql.isEmpty() && !server.unkeyed.contains(sql)) {
        try {
            res = server.run(keyedSql, params);
            keyed = 1;
        } catch (const rt::Error &) {
            server.unkeyed.insert(sql); // a view, or a table without rowids: read as written
        }
    }
    if (!res)
        res = server.run(sql, params);
    PGresult *pr = res.get();
    if (!pr || PQresultStatus(pr) != PGRES_TUPLES_OK)
        throw rt::Error(-2147467259, QStringLiteral("The statement is empty."));
    const int total = PQnfields(pr);
    // The columns' names, kinds and forms as the last read of this text worked them out, when
    // its result has the same columns: a wide head's hundred names are not worked out again on
    // each show.
    auto known = c.serverShapes.find(sql);
    std::shared_ptr<const detail::ServerRecordShape> shape;
    if (known != c.serverShapes.end()
        && known->second->fits(pr, keyed, c.schemaGeneration, server.relationsGeneration()))
        shape = known->second;
    else
        shape = serverShape(c, sql, pr, keyed);
    if (known == c.serverShapes.end()) {
        if (c.serverShapes.size() >= 1024)
            c.serverShapes.clear(); // screens paste values into texts: start over rather than grow
        c.serverShapes.emplace(sql, shape);
    } else {
        known->second = shape;
    }
    detail::ShapeColumns::operator=(*shape);
    const int n = columns();
    cells.reset(n + keyed);
    const std::vector<int> &source = shape->source;
    const std::vector<detail::CellForm> &forms = shape->forms;
    // Each cell straight from the result's text into its cell: no Variant or QString on the way,
    // a text copied once.
    const int count = PQntuples(pr);
    // Each column's last text, to share it with the next row when that row repeats it, and the
    // texts read before in the column, to share one that comes back (a part on many orders).
    struct LastText {
        const char *text = nullptr;
        int bytes = 0;
        Cell *cell = nullptr;
    };
    std::vector<LastText> last(static_cast<size_t>(n));
    std::vector<SeenTexts> seen(static_cast<size_t>(n));
    for (int row = 0; row < count; ++row) {
        Cell *cellsOfRow = cells.pushRow();
        for (int i = 0; i < n; ++i) {
            const int col = source[size_t(i)];
            const char *text = PQgetvalue(pr, row, col);
            // A Null reads as an empty text; only an empty one asks which it is.
            if (!*text && PQgetisnull(pr, row, col))
                continue;
            Cell &cell = cellsOfRow[i];
            switch (forms[size_t(i)]) {
            case detail::CellForm::Whole:
                cell.tag = Cell::Int;
                cell.i = detail::wholeOf(text, int(std::strlen(text)));
                break;
            case detail::CellForm::WholeYesNo:
                cell.tag = Cell::Bool;
                cell.i = detail::wholeOf(text, int(std::strlen(text))) != 0;
                break;
            case detail::CellForm::Real:
                cell.tag = Cell::Real;
                cell.r = detail::realOf(text, int(std::strlen(text)));
                break;
            case detail::CellForm::Numeric: {
                const int bytes = int(std::strlen(text));
                if (detail::numericIsWhole(text, bytes)) {
                    cell.tag = Cell::Int;
                    cell.i = detail::wholeOf(text, bytes);
                } else {
                    cell.tag = Cell::Real;
                    cell.r = detail::realOf(text, bytes);
                }
                break;
            }
            case detail::CellForm::Bool:
                cell.tag = Cell::Int;
                cell.i = text[0] == 't' ? 1 : 0;
                break;
            case detail::CellForm::BoolYesNo:
                cell.tag = Cell::Bool;
                cell.i = text[0] == 't';
                break;
            case detail::CellForm::Date: {
                const int bytes = PQgetlength(pr, row, col);
                rt::Date date;
                if (detail::parseIsoDate(text, bytes, &date)) {
                    cell.tag = Cell::DateSerial;
                    cell.r = date.serial();
                } else {
                    cells.setText(cell, text, bytes);
                }
                break;
            }
            case detail::CellForm::Text: {
                const int bytes = PQgetlength(pr, row, col);
                LastText &above = last[size_t(i)];
                if (above.cell && above.bytes == bytes && std::memcmp(above.text, text, size_t(bytes)) == 0) {
                    cells.shareText(cell, *above.cell);
                } else if (Cell *before = seen[size_t(i)].find(text, bytes, &cell)) {
                    cells.shareText(cell, *before);
                    above = {text, bytes, before};
                } else {
                    cells.setText(cell, text, bytes);
                    above = {text, bytes, &cell};
                }
                break;
            }
            }
        }
        if (keyed) {
            cellsOfRow[n].tag = Cell::Int;
            cellsOfRow[n].i = std::atoll(PQgetvalue(pr, row, total - 1));
        }
        ++rows;
    }
}

void Recordset::close()
{
    d = std::make_unique<Impl>();
}

bool Recordset::isOpen() const { return d->connection != nullptr; }

bool Recordset::BOF() const
{
    d->requireOpen();
    return d->bof();
}

bool Recordset::EOF() const
{
    d->requireOpen();
    return d->eof();
}

void Recordset::MoveFirst()
{
    d->requireOpen();
    d->update();
    if (d->rows == 0)
        noCurrentRecord();
    d->pos = 0;
    d->deleted = false;
}

void Recordset::MoveLast()
{
    d->requireOpen();
    d->update();
    if (d->rows == 0)
        noCurrentRecord();
    d->pos = d->rows - 1;
    d->deleted = false;
}

void Recordset::MoveNext()
{
    d->requireOpen();
    d->update();
    if (d->deleted) {
        d->deleted = false; // the next row has taken the deleted one's place
        return;
    }
    if (d->eof())
        noCurrentRecord();
    ++d->pos;
}

void Recordset::MovePrevious()
{
    d->requireOpen();
    d->update();
    if (d->deleted) {
        d->deleted = false;
        --d->pos;
        return;
    }
    if (d->bof())
        noCurrentRecord();
    if (d->pos > d->rows)
        d->pos = d->rows;
    --d->pos;
}

long Recordset::RecordCount() const
{
    d->requireOpen();
    return d->rows;
}

long Recordset::AbsolutePosition() const
{
    d->requireOpen();
    if (d->deleted || d->bof() || d->eof())
        return -1;
    return d->pos + 1;
}

void Recordset::setAbsolutePosition(long position)
{
    d->requireOpen();
    if (position < 1 || position > d->rows)
        throw rt::Error(OutOfRange, QStringLiteral("Arguments are of the wrong type, are out of acceptable range, "
                                                   "or are in conflict with one another."));
    d->update();
    d->pos = position - 1;
    d->deleted = false;
}

int Recordset::fieldCount() const
{
    d->requireOpen();
    return d->columns();
}

QString Recordset::fieldName(int index) const
{
    d->requireOpen();
    d->checkIndex(index);
    return d->named->shownNames.at(index);
}

QStringList Recordset::fieldNames() const
{
    d->requireOpen();
    return d->named->shownNames;
}

int Recordset::fieldIndex(const QString &name) const
{
    d->requireOpen();
    return d->index(name);
}

rt::Variant Recordset::value(const QString &name) const
{
    // The path of every field read: the checks of value(int) without repeating them.
    const Impl &r = *d;
    r.requireOpen();
    const int i = r.cachedIndex(name);
    if (i < 0)
        rt::raise(rt::err::ItemNotFound);
    if (r.mode != Impl::Mode::None)
        return r.buffer[size_t(i)];
    if (r.deleted || r.bof() || r.eof())
        noCurrentRecord();
    return r.cells.get(r.cells.row(r.pos)[i]);
}

rt::Variant Recordset::value(int index) const
{
    d->requireOpen();
    d->checkIndex(index);
    if (d->mode != Impl::Mode::None)
        return d->buffer[size_t(index)];
    d->requireCurrent();
    return d->cells.get(d->cells.row(d->pos)[index]);
}

void Recordset::values(rt::Variant *out) const
{
    const Impl &r = *d;
    r.requireOpen();
    const int n = r.columns();
    if (r.mode != Impl::Mode::None) {
        std::copy(r.buffer.begin(), r.buffer.begin() + n, out);
        return;
    }
    r.requireCurrent();
    const Cell *row = r.cells.row(r.pos);
    for (int i = 0; i < n; ++i)
        out[i] = r.cells.get(row[i]);
}

void Recordset::setValue(const QString &name, const rt::Variant &v)
{
    d->requireOpen();
    const int i = d->cachedIndex(name);
    if (i < 0)
        rt::raise(rt::err::ItemNotFound);
    setValue(i, v);
}

void Recordset::setValue(int index, const rt::Variant &v)
{
    Impl &r = *d;
    r.requireOpen();
    r.checkIndex(index);
    const Field &f = r.named->fields[size_t(index)];
    if (!r.table || f.tableColumn < 0)
        notUpdatable();
    // Converted now, so a value that does not fit is refused before anything is written.
    rt::Variant stored = detail::convertForColumn(v, r.table->columns[size_t(f.tableColumn)], r.table->name);
    if (r.mode == Impl::Mode::None) {
        r.requireCurrent();
        const size_t n = size_t(r.columns());
        r.buffer.resize(n);
        const Cell *row = r.cells.row(r.pos);
        for (size_t i = 0; i < n; ++i)
            r.buffer[i] = r.cells.get(row[i]);
        r.dirty.assign(n, 0);
        r.mode = Impl::Mode::Edit;
    }
    r.buffer[size_t(index)] = std::move(stored);
    r.dirty[size_t(index)] = 1;
}

void Recordset::AddNew()
{
    Impl &r = *d;
    r.requireOpen();
    if (!r.table)
        notUpdatable();
    r.update();
    const size_t n = size_t(r.columns());
    r.buffer.assign(n, rt::Variant::null());
    r.dirty.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        const Field &f = r.named->fields[i];
        if (f.tableColumn < 0)
            continue;
        const detail::ColumnInfo &col = r.table->columns[size_t(f.tableColumn)];
        if (col.hasDefault && !col.defaultIsExpression)
            r.buffer[i] = col.defaultValue;
    }
    r.mode = Impl::Mode::Add;
}

void Recordset::Update()
{
    d->requireOpen();
    d->update();
}

void Recordset::CancelUpdate()
{
    d->requireOpen();
    d->cancel();
}

void Recordset::Delete()
{
    Impl &r = *d;
    r.requireOpen();
    if (!r.table)
        notUpdatable();
    if (r.mode == Impl::Mode::Add) {
        r.cancel();
        return;
    }
    r.cancel();
    r.requireCurrent();
    Connection::Impl &c = r.db();
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid=?").arg(r.table->qualifiedName);
    const long long changed = c.engine->write(sql, {rt::Variant(std::int64_t(r.rowid(r.pos)))});
    if (changed == 0)
        throw rt::Error(RowNotFound, QStringLiteral("Row cannot be located for updating. Some values may have "
                                                    "been changed since it was last read."));
    r.cells.removeRow(r.pos, r.rows);
    --r.rows;
    r.deleted = true;
}

bool Recordset::isUpdatable() const { return d->table != nullptr; }

bool Recordset::editing() const { return d->mode != Impl::Mode::None; }

} // namespace data
