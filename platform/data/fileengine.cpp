// The engine of a database file: SQLite, with the data layer's dialect functions registered.

#include "platform/data/engine.h"

#include <QFileInfo>

#include <unistd.h>

namespace data::detail {

namespace {

constexpr long kGenericFailure = -2147467259; // the provider's "unspecified error"

class FileStatement final : public EngineStatement {
public:
    FileStatement(Connection::Impl &c, const QString &sql) : m_c(c), m_s(c, sql), m_stmt(m_s.get())
    {
        m_fileRow = m_stmt;
    }
    void bind(const Params &params) override { m_s.bind(params); }
    bool step() override { return m_s.step(); }
    int columnCount() override { return m_s.get() ? sqlite3_column_count(m_s.get()) : 0; }
    Kind columnKind(int column) override { return kindOfDeclaredType(sqlite3_column_decltype(m_s.get(), column)); }
    rt::Variant columnValue(int column, Kind kind) override { return detail::columnValue(m_stmt, column, kind); }
    // The value API on the column's value: one call into SQLite per cell, not two.
    CellView cell(int column, Kind kind) override
    {
        sqlite3_value *v = sqlite3_column_value(m_stmt, column);
        CellView c;
        switch (sqlite3_value_type(v)) {
        case SQLITE_NULL:
            break;
        case SQLITE_INTEGER:
            c.i = sqlite3_value_int64(v);
            c.tag = CellView::Int;
            if (kind == Kind::YesNo) {
                c.tag = CellView::Bool;
                c.i = c.i != 0;
            }
            break;
        case SQLITE_FLOAT:
            c.tag = CellView::Real;
            c.r = sqlite3_value_double(v);
            break;
        case SQLITE_TEXT: {
            const char *text = reinterpret_cast<const char *>(sqlite3_value_text(v));
            c = textOrDate(text, sqlite3_value_bytes(v), kind == Kind::Date);
            break;
        }
        default:
            c.tag = CellView::Other;
            break;
        }
        return c;
    }
    long long changes() override
    {
        return (m_s.get() && !sqlite3_stmt_readonly(m_s.get())) ? sqlite3_changes64(m_c.db) : 0;
    }

    bool blank() override { return !m_s.get(); }

    ReadColumn readColumn(int column, const QString &) override
    {
        sqlite3_stmt *s = m_s.get();
        ReadColumn c;
        c.name = QString::fromUtf8(sqlite3_column_name(s, column));
        c.kind = kindOfDeclaredType(sqlite3_column_decltype(s, column));
        if (const char *t = sqlite3_column_table_name(s, column)) {
            c.table = QString::fromUtf8(t);
            c.relation = c.table;
            c.origin = QString::fromUtf8(sqlite3_column_origin_name(s, column));
            c.schema = QString::fromUtf8(sqlite3_column_database_name(s, column));
        }
        return c;
    }
    // The shape holds while this connection changed no schema and the statement was not prepared
    // anew since, or was prepared anew with the same columns: a statement is also prepared again
    // at its first step after a value its plan depends on is bound (a LIKE pattern).
    std::shared_ptr<const ReadShape> knownShape(const QString &, int keyed) override
    {
        SharedStatement &entry = m_s.entry();
        const ReadShape *known = entry.shape.get();
        if (!known || known->keyed != keyed || entry.shapeGeneration != m_c.schemaGeneration)
            return nullptr;
        const int reprepares = sqlite3_stmt_status(m_s.get(), SQLITE_STMTSTATUS_REPREPARE, 0);
        if (reprepares != entry.shapeReprepares) {
            if (!sameColumns(*known))
                return nullptr;
            entry.shapeReprepares = reprepares;
        }
        return entry.shape;
    }
    void keepShape(const QString &, std::shared_ptr<const ReadShape> shape) override
    {
        SharedStatement &entry = m_s.entry();
        entry.shape = std::move(shape);
        entry.shapeReprepares = sqlite3_stmt_status(m_s.get(), SQLITE_STMTSTATUS_REPREPARE, 0);
        entry.shapeGeneration = m_c.schemaGeneration;
    }

private:
    // The statement's columns are still those named: as many, each of the same name, kind and
    // table column, the rowid (when read) last.
    bool sameColumns(const ReadShape &shape)
    {
        sqlite3_stmt *s = m_s.get();
        const std::vector<Field> &fields = shape.named->fields;
        if (sqlite3_column_count(s) != int(fields.size()) + shape.keyed)
            return false;
        const auto same = [](const QString &known, const char *now) { return known == QString::fromUtf8(now); };
        for (int i = 0; i < int(fields.size()); ++i) {
            const Field &f = fields[size_t(i)];
            if (!same(f.name, sqlite3_column_name(s, i)) || f.kind != kindOfDeclaredType(sqlite3_column_decltype(s, i))
                || !same(f.table, sqlite3_column_table_name(s, i)) || !same(f.origin, sqlite3_column_origin_name(s, i)))
                return false;
        }
        return true;
    }

    Connection::Impl &m_c;
    Statement m_s;
    sqlite3_stmt *const m_stmt; // m_s's, read once: every value of a read comes through it
};

class FileEngine final : public Engine {
public:
    FileEngine(Connection &connection, Connection::Impl &c) : m_connection(connection), m_c(c) {}
    ~FileEngine() override
    {
        sqlite3 *db = m_c.db;
        m_c.clearStatements();
        // SQLite's own upkeep of the planner's statistics, at the close its authors recommend. A
        // file that cannot be written, or that another desk is writing, is left as it is: a close
        // never waits for a lock.
        if (!sqlite3_db_readonly(db, "main") && sqlite3_get_autocommit(db)) {
            sqlite3_busy_handler(db, nullptr, nullptr);
            sqlite3_exec(db, "PRAGMA optimize", nullptr, nullptr, nullptr);
        }
        sqlite3_close_v2(db);
        m_c.db = nullptr;
    }

    std::unique_ptr<EngineStatement> prepare(const QString &sql) override
    {
        return std::make_unique<FileStatement>(m_c, sql);
    }

    void prepareOnly(const QString &sql) override
    {
        SharedStatementPtr statement = m_c.prepare(sql);
        m_c.release(*statement);
    }

    void noteStatement(const QString &sql) override { recordStatement(sql); }
    long long lastInsertKey() override { return sqlite3_last_insert_rowid(m_c.db); }
    long long insertRow(const QString &sql, const Params &params) override
    {
        write(sql, params);
        return sqlite3_last_insert_rowid(m_c.db);
    }

    void script(const QString &sql) override
    {
        const QByteArray utf8 = dialectText(sql).toUtf8();
        const char *p = utf8.constData();
        const char *end = p + utf8.size();
        while (p < end) {
            sqlite3_stmt *s = nullptr;
            const char *tail = nullptr;
            int rc;
            {
                WaitScope wait(m_c);
                rc = sqlite3_prepare_v2(m_c.db, p, int(end - p), &s, &tail);
            }
            if (rc != SQLITE_OK) {
                sqlite3_finalize(s);
                m_c.raise(rc);
            }
            p = tail;
            if (!s)
                continue;
            StatementPtr owned(s);
            {
                WaitScope wait(m_c);
                while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
                }
            }
            if (rc != SQLITE_DONE)
                m_c.raise(rc, s);
        }
    }

    void begin(BeginFor what) override
    {
        if (what == BeginFor::WorkTablesOnly) {
            m_connection.execute(QStringLiteral("BEGIN"));
            return;
        }
        if (m_c.lockEveryFile || !sqlite3_db_name(m_c.db, 2)) {
            m_connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
            return;
        }
        // Another file is attached (the user database). BEGIN IMMEDIATE would open a write
        // transaction on each file, and a commit of two write transactions takes SQLite's
        // multi-file path (a super-journal, three more syncs and a wait for the other file's lock)
        // even when only the company file was written. So the company file's write lock alone is
        // taken now, by a delete of no rows; an attached file is locked when a statement writes it.
        // The file's own statements: none the program sends (statementcheck.h).
        const RecordingPaused paused(m_c);
        const rt::Variant table = m_connection.scalar(QStringLiteral(
            "SELECT name FROM main.sqlite_schema WHERE type='table' AND name NOT LIKE 'sqlite%' AND "
            "sql NOT LIKE 'CREATE VIRTUAL%' LIMIT 1"));
        if (table.isNull()) {
            m_connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
            return;
        }
        m_connection.execute(QStringLiteral("BEGIN"));
        try {
            m_connection.execute(
                QStringLiteral("DELETE FROM main.%1 WHERE 0").arg(Connection::quoteName(table.toString())));
        } catch (...) {
            if (sqlite3_get_autocommit(m_c.db) == 0)
                sqlite3_exec(m_c.db, "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

    bool inTransaction() const override { return !sqlite3_get_autocommit(m_c.db); }
    bool wroteBeyondTemp() const override
    {
        // A file written in the transaction holds its write lock; the second database is TEMP's.
        for (int i = 0; const char *name = sqlite3_db_name(m_c.db, i); ++i)
            if (i != 1 && sqlite3_txn_state(m_c.db, name) == SQLITE_TXN_WRITE)
                return true;
        return false;
    }
    void setBusyTimeout(int) override {} // the busy handler reads the connection's at each wait

    void attach(const QString &file, const QString &schemaName) override
    {
        if (!QFileInfo::exists(file))
            throw rt::Error(kGenericFailure, QStringLiteral("Could not find file '%1'.").arg(file));
        m_connection.execute(QStringLiteral("ATTACH DATABASE ? AS ") + Connection::quoteName(schemaName),
                             {QFileInfo(file).absoluteFilePath()});
        const QString s = Connection::quoteName(schemaName);
        m_connection.executeScript(QStringLiteral("PRAGMA %1.journal_mode=DELETE; PRAGMA %1.synchronous=FULL;").arg(s));
    }

    bool isReadOnly(const QString &schemaName) override
    {
        const int ro = sqlite3_db_readonly(m_c.db, schemaName.toUtf8().constData());
        if (ro != 0)
            return true; // read-only, or no database of that name
        // The rollback journal is made beside the file: a folder that takes no new file refuses every write.
        const char *file = sqlite3_db_filename(m_c.db, schemaName.toUtf8().constData());
        if (!file || !*file)
            return false; // a temporary or in-memory database
        const QByteArray folder = QFileInfo(QString::fromUtf8(file)).absolutePath().toUtf8();
        return ::access(folder.constData(), W_OK) != 0;
    }

    bool checkIntegrity() override
    {
        Statement s(m_c, QStringLiteral("PRAGMA main.quick_check(1)"));
        if (!s.step())
            return false;
        const unsigned char *text = sqlite3_column_text(s.get(), 0);
        return text && QByteArray(reinterpret_cast<const char *>(text)) == "ok";
    }

    std::shared_ptr<TableInfo> table(const QString &schema, const QString &name) override
    {
        auto info = std::make_shared<TableInfo>();
        info->schema = schema;
        info->name = name;
        info->qualifiedName = Connection::quoteName(schema) + QLatin1Char('.') + QLatin1Char('"')
                              + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
        Statement pragma(m_c, QStringLiteral("PRAGMA %1.table_info(%2)")
                                            .arg(Connection::quoteName(schema), Connection::quote(name)));
        int pkCount = 0;
        int pkColumn = -1;
        while (pragma.step()) {
            sqlite3_stmt *s = pragma.get();
            ColumnInfo c;
            c.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
            const char *type = reinterpret_cast<const char *>(sqlite3_column_text(s, 2));
            c.kind = kindOfDeclaredType(type);
            if (c.kind == Kind::Text && type) {
                const QByteArray t(type);
                const qsizetype open = t.indexOf('(');
                if (open > 0)
                    c.size = t.mid(open + 1, t.indexOf(')') - open - 1).trimmed().toInt();
            }
            if (sqlite3_column_int(s, 5) > 0) {
                ++pkCount;
                pkColumn = int(info->columns.size());
            }
            if (sqlite3_column_type(s, 4) != SQLITE_NULL) {
                c.hasDefault = true;
                const QString d = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 4))).trimmed();
                bool number = false;
                const double n = d.toDouble(&number);
                if (d.size() >= 2 && d.startsWith(QLatin1Char('\'')) && d.endsWith(QLatin1Char('\'')))
                    c.defaultValue = d.mid(1, d.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
                else if (number)
                    c.defaultValue = d.contains(QLatin1Char('.')) || d.contains(QLatin1Char('e'), Qt::CaseInsensitive)
                                         ? rt::Variant(n) : rt::Variant(std::int64_t(n));
                else if (d.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
                    c.defaultValue = rt::Variant::null();
                else if (d.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
                    c.defaultValue = std::int64_t(1);
                else if (d.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
                    c.defaultValue = std::int64_t(0);
                else
                    c.defaultIsExpression = true;
                if (!c.defaultIsExpression && !c.defaultValue.isNull()) {
                    try {
                        c.defaultValue = convertForColumn(c.defaultValue, c);
                    } catch (const rt::Error &) {
                        // keep the literal as written
                    }
                }
            }
            info->columns.push_back(std::move(c));
        }
        if (info->columns.empty())
            throw rt::Error(kGenericFailure, QStringLiteral("no such table: ") + name);
        if (pkCount == 1 && info->columns[pkColumn].kind == Kind::Integer)
            info->columns[pkColumn].rowidAlias = true;
        return info;
    }

    // A DELETE without a condition drops the table's pages at once.
    void emptyTable(const QString &quotedName) override
    {
        m_connection.execute(QStringLiteral("DELETE FROM ") + quotedName);
    }
    // A file's indexes take rows in their order cheaply; nothing to set aside. It keeps a
    // `CROSS JOIN`'s order always.
    long long fillEmptied(const QString &, const QStringList &, const std::function<long long()> &insert, bool) override
    {
        return insert();
    }
    void skipTableChecks(bool skip) override
    {
        m_connection.execute(skip ? QStringLiteral("PRAGMA ignore_check_constraints=ON") : QStringLiteral("PRAGMA ignore_check_constraints=OFF"));
    }
    QString placeName() const override { return QStringLiteral("this database file"); }
    QString schemaOf(const QString &name) const override { return name; }
    QString ownSchema() const override { return {}; }

private:
    Connection &m_connection;
    Connection::Impl &m_c;
};

} // namespace

std::unique_ptr<Engine> fileEngine(Connection &connection, Connection::Impl &c)
{
    return std::make_unique<FileEngine>(connection, c);
}

} // namespace data::detail
