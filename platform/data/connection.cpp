#include "platform/data/connection.h"
#include "platform/data/datasource.h"
#include "platform/data/internal.h"

#include <QFileInfo>

namespace data {

namespace {

constexpr int kStatementCacheSize = 256;
constexpr long kGenericFailure = -2147467259; // the provider's "unspecified error"
constexpr long kRowNotFound = -2147217864;

QString sqliteText(sqlite3 *db) { return QString::fromUtf8(sqlite3_errmsg(db)); }

void runPlain(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        QString text = QString::fromUtf8(message ? message : "");
        sqlite3_free(message);
        throw rt::Error(kGenericFailure, text);
    }
}

// "DSN=ERP;UID=;PWD=" or "Provider=...;Data Source=/x.db" or a plain file name.
QString fileOfConnectionText(const QString &text)
{
    if (!text.contains(QLatin1Char('=')))
        return text;
    QString file;
    const QStringList parts = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = part.left(eq).trimmed();
        const QString value = part.mid(eq + 1).trimmed();
        if (key.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0) {
            file = resolveDataSource(value);
            if (file.isEmpty())
                throw rt::Error(kGenericFailure,
                                QStringLiteral("Data source name not found and no default driver specified"));
            return file;
        }
        if (key.compare(QLatin1String("Data Source"), Qt::CaseInsensitive) == 0
            || key.compare(QLatin1String("DBQ"), Qt::CaseInsensitive) == 0)
            file = value;
    }
    if (file.isEmpty())
        throw rt::Error(kGenericFailure, QStringLiteral("The connection text names no database: ") + text);
    return file;
}

} // namespace

// ---- Impl ---------------------------------------------------------------------------------------

sqlite3 *Connection::Impl::require() const
{
    if (!db)
        rt::raise(rt::err::ObjectClosed);
    return db;
}

sqlite3_stmt *Connection::Impl::prepare(const QString &sql, bool *cached, const char **tail)
{
    require();
    if (!tail) {
        auto it = statements.find(sql);
        if (it != statements.end()) {
            *cached = true;
            return it->second.get();
        }
    }
    const QByteArray utf8 = detail::dialectText(sql).toUtf8();
    sqlite3_stmt *stmt = nullptr;
    const char *rest = nullptr;
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()),
                                      tail ? 0 : SQLITE_PREPARE_PERSISTENT, &stmt, &rest);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        raise(rc);
    }
    if (tail) {
        // Several statements: the caller walks them one by one, none is cached.
        *tail = rest;
        *cached = false;
        return stmt;
    }
    const bool onlyOne = !rest || detail::splitStatements(QString::fromUtf8(rest)).isEmpty();
    if (!onlyOne) {
        sqlite3_finalize(stmt);
        throw rt::Error(kGenericFailure, QStringLiteral("Several statements given where one was expected: ") + sql);
    }
    if (!stmt) { // only blanks or a comment
        *cached = false;
        return nullptr;
    }
    if (statements.size() >= kStatementCacheSize)
        statements.clear(); // screens paste values into texts: start over rather than grow
    statements.emplace(sql, detail::StatementPtr(stmt));
    *cached = true;
    return stmt;
}

void Connection::Impl::release(sqlite3_stmt *stmt, bool cached)
{
    if (!stmt)
        return;
    if (cached) {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    } else {
        sqlite3_finalize(stmt);
    }
}

void Connection::Impl::clearStatements() { statements.clear(); }

void Connection::Impl::raise(int rc)
{
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const QString text = db ? sqliteText(db) : QString();
    if (functionErrorNumber != 0) {
        const long number = functionErrorNumber;
        const QString description = functionErrorText;
        functionErrorNumber = 0;
        functionErrorText.clear();
        throw rt::Error(number, description);
    }
    switch (extended) {
    case SQLITE_CONSTRAINT_CHECK:
        if (text.contains(QLatin1String("ck_size_")))
            rt::raise(rt::err::FieldTooSmall);
        rt::raise(rt::err::DataTypeMismatch);
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_FOREIGNKEY:
    case SQLITE_CONSTRAINT_ROWID:
        throw rt::Error(rt::err::RelatedRecord, text);
    default:
        break;
    }
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw rt::Error(rt::err::Busy, QStringLiteral("Could not update; currently locked."));
    case SQLITE_MISUSE:
        if (!db)
            rt::raise(rt::err::ObjectClosed);
        break;
    default:
        break;
    }
    throw rt::Error(kGenericFailure, text);
}

std::shared_ptr<detail::TableInfo> Connection::Impl::table(const QString &schema, const QString &name)
{
    const QString key = (schema + QLatin1Char('.') + name).toLower();
    auto it = tables.find(key);
    if (it != tables.end())
        return *it;
    auto info = std::make_shared<detail::TableInfo>();
    info->schema = schema;
    info->name = name;
    info->qualifiedName = Connection::quoteName(schema) + QLatin1Char('.') + QLatin1Char('"')
                          + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
    detail::Statement pragma(*this, QStringLiteral("PRAGMA %1.table_info(%2)")
                                        .arg(Connection::quoteName(schema), Connection::quote(name)));
    int pkCount = 0;
    int pkColumn = -1;
    while (pragma.step()) {
        sqlite3_stmt *s = pragma.get();
        detail::ColumnInfo c;
        c.name = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 1)));
        const char *type = reinterpret_cast<const char *>(sqlite3_column_text(s, 2));
        c.kind = detail::kindOfDeclaredType(type);
        if (c.kind == detail::Kind::Text && type) {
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
                    c.defaultValue = detail::convertForColumn(c.defaultValue, c);
                } catch (const rt::Error &) {
                    // keep the literal as written
                }
            }
        }
        info->columns.push_back(std::move(c));
    }
    if (info->columns.empty())
        throw rt::Error(kGenericFailure, QStringLiteral("no such table: ") + name);
    if (pkCount == 1 && info->columns[pkColumn].kind == detail::Kind::Integer)
        info->columns[pkColumn].rowidAlias = true;
    tables.insert(key, info);
    return info;
}

int detail::TableInfo::columnIndex(const QString &n) const
{
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(n, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// ---- Statement ----------------------------------------------------------------------------------

void detail::Statement::bind(const Params &params)
{
    if (!m_stmt)
        return;
    const int expected = sqlite3_bind_parameter_count(m_stmt);
    if (int(params.size()) != expected)
        throw rt::Error(kGenericFailure, QStringLiteral("The statement takes %1 parameters; %2 were given.")
                                             .arg(expected).arg(params.size()));
    for (size_t i = 0; i < params.size(); ++i)
        bindValue(m_c, m_stmt, int(i) + 1, params[i]);
}

bool detail::Statement::step()
{
    if (!m_stmt)
        return false;
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    sqlite3_reset(m_stmt);
    m_c.raise(rc);
}

// ---- Connection ---------------------------------------------------------------------------------

Connection::Connection() : d(std::make_unique<Impl>()) {}

Connection::~Connection() { close(); }

void Connection::open(const QString &fileOrConnectionText, bool create)
{
    close();
    const QString file = fileOfConnectionText(fileOrConnectionText);
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(QFileInfo(file).absoluteFilePath().toUtf8().constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = db ? sqliteText(db) : QString();
        sqlite3_close_v2(db);
        if ((rc & 0xff) == SQLITE_CANTOPEN)
            throw rt::Error(kGenericFailure, QStringLiteral("Could not find file '%1'.").arg(file));
        throw rt::Error(kGenericFailure, text);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, d->busyTimeoutMs); // before the pragmas: another desk may be writing
    try {
        runPlain(db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA foreign_keys=OFF;");
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    d->db = db;
    d->file = file;
    detail::registerDialect(*d);
}

void Connection::close()
{
    if (!d || !d->db)
        return;
    d->clearStatements();
    d->tables.clear();
    sqlite3_close_v2(d->db);
    d->db = nullptr;
    d->file.clear();
}

bool Connection::isOpen() const { return d->db != nullptr; }

QString Connection::fileName() const { return d->file; }

void Connection::attach(const QString &file, const QString &schemaName)
{
    d->require();
    if (!QFileInfo::exists(file))
        throw rt::Error(kGenericFailure, QStringLiteral("Could not find file '%1'.").arg(file));
    execute(QStringLiteral("ATTACH DATABASE ? AS ") + quoteName(schemaName),
            {QFileInfo(file).absoluteFilePath()});
    const QString s = quoteName(schemaName);
    executeScript(QStringLiteral("PRAGMA %1.journal_mode=DELETE; PRAGMA %1.synchronous=FULL;").arg(s));
}

long long Connection::execute(const QString &sql, const Params &params)
{
    sqlite3 *db = d->require();
    const QString keyword = detail::firstKeyword(sql);
    const bool changesSchema = keyword == QLatin1String("CREATE") || keyword == QLatin1String("DROP")
                               || keyword == QLatin1String("ALTER") || keyword == QLatin1String("ATTACH")
                               || keyword == QLatin1String("DETACH");
    long long changed = 0;
    if (params.empty() && detail::splitStatements(sql).size() > 1) {
        // Several statements separated by ';' (no parameters): run them in turn, none cached.
        const QByteArray utf8 = detail::dialectText(sql).toUtf8();
        const char *p = utf8.constData();
        while (p && *p) {
            sqlite3_stmt *s = nullptr;
            const char *tail = nullptr;
            int rc = sqlite3_prepare_v2(db, p, -1, &s, &tail);
            if (rc != SQLITE_OK) {
                sqlite3_finalize(s);
                d->raise(rc);
            }
            p = tail;
            if (!s)
                continue;
            detail::StatementPtr owned(s);
            while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
            }
            if (rc != SQLITE_DONE)
                d->raise(rc);
            changed += sqlite3_changes64(db);
        }
    } else {
        detail::Statement s(*d, sql);
        s.bind(params);
        while (s.step()) {
        }
        changed = (s.get() && !sqlite3_stmt_readonly(s.get())) ? sqlite3_changes64(db) : 0;
    }
    if (changesSchema)
        d->schemaChanged();
    return changed;
}

rt::Variant Connection::scalar(const QString &sql, const Params &params)
{
    detail::Statement s(*d, sql);
    s.bind(params);
    if (!s.step() || sqlite3_column_count(s.get()) == 0)
        return rt::Variant::null();
    return detail::columnValue(s.get(), 0, detail::kindOfDeclaredType(sqlite3_column_decltype(s.get(), 0)));
}

long long Connection::lastInsertRowId() const { return sqlite3_last_insert_rowid(d->require()); }

void Connection::executeScript(const QString &sql)
{
    sqlite3 *db = d->require();
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message);
    sqlite3_free(message);
    d->schemaChanged();
    if (rc != SQLITE_OK)
        d->raise(rc);
}

void Connection::setBusyTimeout(int ms)
{
    d->busyTimeoutMs = ms;
    if (d->db)
        sqlite3_busy_timeout(d->db, ms);
}

bool Connection::inTransaction() const { return d->db && !sqlite3_get_autocommit(d->db); }

QString Connection::quote(const QString &text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}

QString Connection::quoteName(const QString &identifier)
{
    if (identifier.size() >= 2
        && ((identifier.startsWith(QLatin1Char('"')) && identifier.endsWith(QLatin1Char('"')))
            || (identifier.startsWith(QLatin1Char('[')) && identifier.endsWith(QLatin1Char(']')))))
        return identifier;
    if (identifier.contains(QLatin1Char('.'))) {
        QStringList parts = identifier.split(QLatin1Char('.'));
        for (QString &p : parts)
            p = quoteName(p);
        return parts.join(QLatin1Char('.'));
    }
    bool plain = !identifier.isEmpty() && !identifier.at(0).isDigit();
    for (QChar c : identifier)
        if (!(c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'))))
            plain = false;
    // SQLite's own keywords, and the Access ones that the tables use as column names.
    static const QStringList accessWords = {
        QStringLiteral("NAME"), QStringLiteral("PASSWORD"), QStringLiteral("DATE"), QStringLiteral("TIME"),
        QStringLiteral("TEXT"), QStringLiteral("VALUE"), QStringLiteral("LEVEL"), QStringLiteral("USER"),
        QStringLiteral("NOTE"), QStringLiteral("RANGE"), QStringLiteral("STATE"), QStringLiteral("DIVISION"),
        QStringLiteral("TYPE"), QStringLiteral("SECTION"), QStringLiteral("MONTH"), QStringLiteral("YEAR"),
        QStringLiteral("DAY")};
    const QByteArray utf8 = identifier.toUtf8();
    if (plain && !sqlite3_keyword_check(utf8.constData(), int(utf8.size()))
        && !accessWords.contains(identifier.toUpper()))
        return identifier;
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QLatin1String("\"\"")) + QLatin1Char('"');
}

QString Connection::likePrefix(const QString &typed)
{
    QString out;
    out.reserve(typed.size() + 2);
    for (QChar c : typed) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out + QLatin1Char('%');
}

sqlite3 *Connection::handle() const { return d->require(); }

// ---- Transaction --------------------------------------------------------------------------------

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    Connection::Impl &c = *connection.d;
    c.require();
    if (connection.inTransaction()) {
        m_savepoint = QStringLiteral("sp%1").arg(++c.savepointSeq);
        connection.execute(QStringLiteral("SAVEPOINT ") + m_savepoint);
    } else {
        connection.execute(QStringLiteral("BEGIN IMMEDIATE"));
    }
}

Transaction::~Transaction()
{
    if (m_done)
        return;
    try {
        rollback();
    } catch (...) {
        // a destructor never throws; the connection may already be closed
    }
}

void Transaction::commit()
{
    if (m_done)
        return;
    if (m_savepoint.isEmpty())
        m_connection.execute(QStringLiteral("COMMIT"));
    else
        m_connection.execute(QStringLiteral("RELEASE ") + m_savepoint);
    m_done = true;
}

void Transaction::rollback()
{
    if (m_done)
        return;
    m_done = true;
    if (!m_connection.isOpen())
        return;
    if (m_savepoint.isEmpty()) {
        if (m_connection.inTransaction())
            m_connection.execute(QStringLiteral("ROLLBACK"));
    } else {
        m_connection.execute(QStringLiteral("ROLLBACK TO ") + m_savepoint);
        m_connection.execute(QStringLiteral("RELEASE ") + m_savepoint);
    }
    m_connection.d->tables.clear(); // a rolled-back CREATE or ALTER leaves nothing behind
}

} // namespace data
