#include "platform/data/recordset.h"

#include "platform/data/engine.h"
#include "platform/data/internal.h"

#include <QHash>
#include <algorithm>
#include <new>
#include <cstring>
#include <functional>
#include <string_view>

namespace data {

namespace {

using detail::Field;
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

// The texts of one column read so far, each with the first cell that holds it, for a later row
// that repeats one to share it. Keeps the first 4,096 different texts: a column of texts that
// rarely repeat stops growing.
class SeenTexts {
public:
    struct Slot {
        const char *text = nullptr; // the recordset's own copy
        std::uint32_t bytes = 0;
        std::uint32_t hash = 0;
        Cell *cell = nullptr;
    };
    // The text read before, or null when there is none; then, while there is room, `cell` is
    // kept as the first with it, its text the copy keep() makes.
    template <typename Keep>
    const Slot *find(const char *text, std::uint32_t bytes, Cell *cell, Keep keep)
    {
        // A column whose first few hundred texts came back rarely: no more look-ups for it.
        if (m_used >= 256 && m_found * 8 < m_used)
            return nullptr;
        const std::uint32_t h = std::uint32_t(std::hash<std::string_view>()(std::string_view(text, bytes)));
        if (m_slots.empty())
            m_slots.resize(64);
        const size_t mask = m_slots.size() - 1;
        for (size_t at = h & mask;; at = (at + 1) & mask) {
            Slot &s = m_slots[at];
            if (!s.cell) {
                if (m_used >= kMostTexts)
                    return nullptr;
                s = {keep(), bytes, h, cell};
                if (++m_used * 2 > m_slots.size())
                    grow();
                return nullptr;
            }
            if (s.hash == h && s.bytes == bytes && std::memcmp(s.text, text, bytes) == 0) {
                ++m_found;
                return &s;
            }
        }
    }

private:
    static constexpr size_t kMostTexts = 4096;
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
    size_t m_found = 0; // texts found again
};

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

void ColumnNames::nameFields()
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

} // namespace detail

namespace {

const std::shared_ptr<const detail::ReadShape> &noColumns()
{
    static const std::shared_ptr<const detail::ReadShape> none = [] {
        auto s = std::make_shared<detail::ReadShape>();
        s->named = std::make_shared<const detail::ColumnNames>();
        return s;
    }();
    return none;
}

} // namespace

struct Recordset::Impl {
    enum class Mode { None, Edit, Add };

    Connection *connection = nullptr;
    CursorType cursor = CursorType::Static;
    std::shared_ptr<const detail::ReadShape> shape = noColumns();
    const detail::ColumnNames *named = shape->named.get();
    std::shared_ptr<detail::TableInfo> table; // set when updatable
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
    // The last insert's fields set, the fields it bound and its text; the values it bound.
    std::vector<char> insertDirty;
    std::vector<int> insertBound;
    QString insertSql;
    Params insertValues;
    // A forward-only read: its rows read straight from the statement as the cursor comes to
    // them, none kept; the statement (and its clock) go at the last row.
    bool forward = false;
    bool atRow = false;
    std::unique_ptr<detail::StatementClock> clock;
    std::unique_ptr<detail::EngineStatement> live; // released before its clock stops

    int columns() const { return int(named->fields.size()); }
    bool bof() const { return forward ? pos == 0 && !atRow : rows == 0 || pos < 0; }
    bool eof() const { return forward ? !atRow : rows == 0 || pos >= rows; }
    // A forward-only read moves on by one row, or not at all.
    void backwardsRefused() const
    {
        if (forward)
            throw rt::Error(NotAllowed, QStringLiteral("Operation is not allowed in this context."));
    }
    void next()
    {
        ++pos;
        turn = 0;
        atRow = live->step();
        if (!atRow) {
            fileRow = nullptr;
            live.reset();
            clock.reset();
        }
    }
    sqlite3_stmt *fileRow = nullptr; // live's, when it is a file's
    // The current row's field of a forward-only read, from the statement.
    const int *source = nullptr;
    const detail::Kind *kinds = nullptr;
    rt::Variant field(int i) const
    {
        return fileRow ? detail::columnValue(fileRow, source[i], kinds[i]) : live->columnValue(source[i], kinds[i]);
    }
    // The names the current row was asked for, in turn, as the last row was asked for them: the
    // name's text (held, so that the same data means the same name) and the field's column and
    // kind. The last never matches.
    struct Turn {
        const QChar *data = nullptr;
        qsizetype size = -1;
        int column = 0;
        detail::Kind kind = detail::Kind::Other;
        QString name;
    };
    static constexpr int kTurns = 32;
    mutable Turn turns[kTurns + 1];
    mutable int turn = 0;
    rt::Variant valueByName(const QString &name) const;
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
    static bool sameName(const std::pair<QString, int> &e, const QString &name)
    {
        return e.first.constData() == name.constData() && e.first.size() == name.size() && !e.first.isNull();
    }
    static size_t slotOf(const QString &name)
    {
        return ((reinterpret_cast<std::uintptr_t>(name.constData()) >> 3) ^ std::uintptr_t(name.size())) & 15u;
    }
    int cachedIndex(const QString &name) const
    {
        const auto same = [&](const std::pair<QString, int> &e) { return sameName(e, name); };
        const auto slot = slotOf(name);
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
    // A loop of AddNew and Update sets the same fields on each row: their columns and statement
    // are worked out again only when the fields set change.
    if (insertSql.isNull() || dirty != insertDirty) {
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
                bound.push_back(i);
            }
        std::reverse(bound.begin(), bound.end());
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
        insertDirty = dirty;
        insertBound = std::move(bound);
        insertSql = sql;
    }
    Connection::Impl &c = db();
    // The values lent to the statement and given back to the row, which keeps them (and keeps
    // them for another Update when the insert fails).
    insertValues.clear();
    for (int i : insertBound)
        insertValues.push_back(std::move(buffer[size_t(i)]));
    const auto giveBack = [&] {
        for (size_t k = 0; k < insertBound.size(); ++k)
            buffer[size_t(insertBound[k])] = std::move(insertValues[k]);
    };
    sqlite3_int64 newRowid = 0;
    try {
        newRowid = c.engine->insertRow(insertSql, insertValues);
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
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
    auto clock = std::make_unique<detail::StatementClock>(sql);
    Impl &r = *d;
    const bool forward = cursor == CursorType::ForwardOnly;

    // A plain SELECT over one table is read with its rowids, so its rows can be written back; a
    // forward-only read writes nothing back.
    int keyed = 0; // the rowid is read as a last, extra column
    std::unique_ptr<detail::EngineStatement> st;
    bool row = false;
    const QString keyedSql = forward ? QString() : keyedText(c, sql);
    if (!keyedSql.isEmpty() && !c.unkeyed.contains(sql)) {
        // The program's text is what is recorded, not the form read with rowids.
        const detail::RecordingPaused paused(c);
        try {
            st = c.engine->prepare(keyedSql);
            st->bind(params);
            row = st->step();
            keyed = 1;
            c.engine->noteStatement(sql);
        } catch (const rt::Error &e) {
            if (e.number() == rt::err::Busy)
                throw; // waited once already
            st.reset(); // a view or a name clash: read as written, without editing
        }
    }
    if (!st) {
        st = c.engine->prepare(sql);
        st->bind(params);
        row = st->step();
        if (!keyedSql.isEmpty())
            c.unkeyed.insert(sql); // the form with rowids failed where this one did not
    }
    if (st->blank())
        throw rt::Error(-2147467259, QStringLiteral("The statement is empty."));

    // The columns as the last read of this statement found them, while they are the same.
    std::shared_ptr<const detail::ReadShape> shape = st->knownShape(sql, keyed);
    if (!shape) {
        auto made = std::make_shared<detail::ReadShape>();
        made->keyed = keyed;
        auto built = std::make_shared<detail::ColumnNames>();
        const int total = st->columnCount();
        QString schemaName, tableName;
        bool oneTable = keyed == 1;
        for (int i = 0; i < total - keyed; ++i) {
            detail::ReadColumn col = st->readColumn(i, sql);
            if (col.hidden)
                continue;
            if (!col.table.isEmpty()) {
                if (tableName.isEmpty()) {
                    tableName = col.relation;
                    schemaName = col.schema;
                } else if (tableName.compare(col.relation, Qt::CaseInsensitive) != 0
                           || schemaName.compare(col.schema, Qt::CaseInsensitive) != 0) {
                    oneTable = false;
                }
            }
            made->source.push_back(i);
            made->kinds.push_back(col.kind);
            built->fields.push_back({std::move(col.name), std::move(col.table), std::move(col.origin), col.kind, -1});
        }
        if (tableName.isEmpty())
            oneTable = false;
        if (oneTable) {
            made->table = c.table(schemaName, tableName);
            for (detail::Field &f : built->fields)
                if (!f.table.isEmpty())
                    f.tableColumn = made->table->columnIndex(f.origin);
        }
        built->nameFields();
        made->named = std::move(built);
        shape = std::move(made);
        st->keepShape(sql, shape);
    }
    r.shape = shape;
    r.named = shape->named.get();
    r.table = forward ? nullptr : shape->table;
    r.cursor = cursor;
    r.pos = 0;
    r.connection = &connection;
    r.connectionImpl = &c;
    if (forward) {
        r.forward = true;
        r.atRow = row;
        r.source = shape->source.data();
        r.kinds = shape->kinds.data();
        if (row) {
            r.fileRow = st->fileRow();
            r.live = std::move(st);
            r.clock = std::move(clock);
        }
        return;
    }

    const int n = r.columns();
    r.cells.reset(n + keyed);
    const int *source = shape->source.data();
    const detail::Kind *kinds = shape->kinds.data();
    const int rowidColumn = st->columnCount() - 1;
    // Each column's last text, to share it with the next row when that row repeats it, and the
    // texts read before in the column, to share one that comes back (a part on many orders).
    struct LastText {
        const char *text = nullptr; // the cell's own copy
        std::uint32_t bytes = 0;
        Cell *cell = nullptr;
    };
    std::vector<LastText> last(static_cast<size_t>(n));
    std::vector<SeenTexts> seen(static_cast<size_t>(n));
    for (; row; row = st->step()) {
        Cell *cellsOfRow = r.cells.pushRow();
        for (int i = 0; i < n; ++i) {
            const detail::CellView v = st->cell(source[i], kinds[i]);
            Cell &cell = cellsOfRow[i];
            switch (v.tag) {
            case detail::CellView::Null: break;
            case detail::CellView::Int: cell.tag = Cell::Int; cell.i = v.i; break;
            case detail::CellView::Bool: cell.tag = Cell::Bool; cell.i = v.i; break;
            case detail::CellView::Real: cell.tag = Cell::Real; cell.r = v.r; break;
            case detail::CellView::DateSerial: cell.tag = Cell::DateSerial; cell.r = v.r; break;
            case detail::CellView::Text: {
                LastText &above = last[size_t(i)];
                if (above.cell && above.bytes == v.length && std::memcmp(above.text, v.text, v.length) == 0) {
                    r.cells.shareText(cell, *above.cell);
                } else if (const SeenTexts::Slot *before = seen[size_t(i)].find(v.text, v.length, &cell, [&] {
                               r.cells.setText(cell, v.text, int(v.length));
                               return cell.text;
                           })) {
                    r.cells.shareText(cell, *before->cell);
                    above = {before->text, v.length, before->cell};
                } else {
                    if (cell.tag != Cell::Text)
                        r.cells.setText(cell, v.text, int(v.length));
                    above = {cell.text, v.length, &cell};
                }
                break;
            }
            case detail::CellView::Other:
                r.cells.set(cell, st->columnValue(source[i], kinds[i]));
                break;
            }
        }
        if (keyed) {
            cellsOfRow[n].tag = Cell::Int;
            cellsOfRow[n].i = st->cell(rowidColumn, detail::Kind::Integer).i;
        }
        ++r.rows;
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
    if (d->forward) {
        // Already there while nothing has moved.
        if (d->pos != 0)
            d->backwardsRefused();
        if (!d->atRow)
            noCurrentRecord();
        return;
    }
    d->update();
    if (d->rows == 0)
        noCurrentRecord();
    d->pos = 0;
    d->deleted = false;
}

void Recordset::MoveLast()
{
    d->requireOpen();
    d->backwardsRefused();
    d->update();
    if (d->rows == 0)
        noCurrentRecord();
    d->pos = d->rows - 1;
    d->deleted = false;
}

void Recordset::MoveNext()
{
    d->requireOpen();
    if (d->forward) {
        if (!d->atRow)
            noCurrentRecord();
        d->next();
        return;
    }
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
    d->backwardsRefused();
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
    d->backwardsRefused(); // not known before the last row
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
    d->backwardsRefused();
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
    const Impl &r = *d;
    // A forward-only read on a row, asked for the name its last row was asked for at this turn:
    // a register's loop reads the same fields in the same order row after row.
    if (r.live) {
        const Impl::Turn &t = r.turns[r.turn];
        if (t.data == name.constData() && t.size == name.size()) {
            ++r.turn;
            if (r.fileRow)
                return detail::columnValue(r.fileRow, t.column, t.kind);
            return r.live->columnValue(t.column, t.kind);
        }
    }
    // A kept read on a row, not being edited: the name's field from its cell.
    if (!r.forward && r.connection && r.mode == Impl::Mode::None && !r.deleted && r.pos >= 0 && r.pos < r.rows) {
        const int i = r.cachedIndex(name);
        if (i >= 0)
            return r.cells.get(r.cells.row(r.pos)[i]);
    }
    return r.valueByName(name);
}

rt::Variant Recordset::Impl::valueByName(const QString &name) const
{
    // The path of every other field read: the checks of value(int) without repeating them.
    const Impl &r = *this;
    r.requireOpen();
    const int i = r.cachedIndex(name);
    if (r.live && i >= 0 && r.turn < kTurns && !name.isNull())
        r.turns[r.turn++] = {name.constData(), name.size(), r.source[i], r.kinds[i], name};
    if (i < 0)
        rt::raise(rt::err::ItemNotFound);
    if (r.mode != Impl::Mode::None)
        return r.buffer[size_t(i)];
    if (r.deleted || r.bof() || r.eof())
        noCurrentRecord();
    if (r.forward)
        return r.field(i);
    return r.cells.get(r.cells.row(r.pos)[i]);
}

rt::Variant Recordset::value(int index) const
{
    d->requireOpen();
    d->checkIndex(index);
    if (d->mode != Impl::Mode::None)
        return d->buffer[size_t(index)];
    d->requireCurrent();
    if (d->forward)
        return d->field(index);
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
    if (r.forward) {
        for (int i = 0; i < n; ++i)
            out[i] = r.field(i);
        return;
    }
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
