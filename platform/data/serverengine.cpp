// The engine of a database server: a PostgreSQL connection (server.h), its statements run whole
// and their rows stepped through as a file's are.

#include "platform/data/engine.h"
#include "platform/data/schemaloader.h"
#include "platform/data/server.h"

#include <cstring>

namespace data::detail {

// A recordset's shape of a server's result, and the result's columns it was worked out from.
struct ServerRecordShape {
    std::shared_ptr<const ReadShape> shape;
    std::uint64_t generation = 0; // the connection's schema changes
    std::uint64_t relations = 0;  // the server's relation cache
    int keyed = 0;
    std::vector<Oid> tables, types;
    std::vector<int> tableColumns;
    std::vector<QByteArray> resultNames;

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

namespace {

class ServerStatement final : public EngineStatement {
public:
    ServerStatement(Connection &connection, Connection::Impl &c, const QString &sql)
        : m_connection(connection), m_c(c), m_sql(sql)
    {
    }
    void bind(const Params &params) override { m_params = params; }
    bool step() override
    {
        if (!m_ran) {
            m_ran = true;
            if (!m_c.completingScript && m_params.empty() && isPlainCreateTable(m_sql)) {
                // A server has no untyped columns: the table is made as the loader makes one,
                // without the named checks a file's plain CREATE TABLE does not have either.
                createPlainServerTable(m_connection, m_sql);
                return false;
            }
            m_result = m_c.server->run(m_sql, m_params);
            m_rows = m_result && PQresultStatus(m_result.get()) == PGRES_TUPLES_OK ? PQntuples(m_result.get()) : 0;
        }
        return ++m_row < m_rows;
    }
    int columnCount() override { return m_result ? PQnfields(m_result.get()) : 0; }
    Kind columnKind(int column) override { return m_c.server->kindOf(m_result.get(), column); }
    rt::Variant columnValue(int column, Kind kind) override
    {
        return m_c.server->value(m_result.get(), m_row, column, kind);
    }
    // Straight from the result's text: no Variant or QString on the way.
    CellView cell(int column, Kind kind) override
    {
        const PGresult *r = m_result.get();
        CellView c;
        const char *text = PQgetvalue(r, m_row, column);
        // A Null reads as an empty text; only an empty one asks which it is.
        if (!*text && PQgetisnull(r, m_row, column))
            return c;
        switch (cellFormOf(PQftype(r, column), kind)) {
        case CellForm::Whole:
            c.tag = CellView::Int;
            c.i = wholeOf(text, int(std::strlen(text)));
            break;
        case CellForm::WholeYesNo:
            c.tag = CellView::Bool;
            c.i = wholeOf(text, int(std::strlen(text))) != 0;
            break;
        case CellForm::Real:
            c.tag = CellView::Real;
            c.r = realOf(text, int(std::strlen(text)));
            break;
        case CellForm::Numeric: {
            // A sum of whole numbers is a whole number, as on a database file.
            const int bytes = int(std::strlen(text));
            if (numericIsWhole(text, bytes)) {
                c.tag = CellView::Int;
                c.i = wholeOf(text, bytes);
            } else {
                c.tag = CellView::Real;
                c.r = realOf(text, bytes);
            }
            break;
        }
        case CellForm::Bool:
            c.tag = CellView::Int;
            c.i = text[0] == 't' ? 1 : 0;
            break;
        case CellForm::BoolYesNo:
            c.tag = CellView::Bool;
            c.i = text[0] == 't';
            break;
        case CellForm::Date: {
            c = textOrDate(text, PQgetlength(r, m_row, column), true);
            break;
        }
        case CellForm::Text:
            c.tag = CellView::Text;
            c.text = text;
            c.length = std::uint32_t(PQgetlength(r, m_row, column));
            break;
        }
        return c;
    }

    bool blank() override { return m_ran && !m_result; }

    // The name as the statement or the table spells it (a server gives names in lower case), the
    // kind the table declared; a table's rowid column comes with "*" on a server, where a file's
    // stays hidden unless named.
    ReadColumn readColumn(int column, const QString &programText) override
    {
        const PGresult *r = m_result.get();
        Server &server = *m_c.server;
        ReadColumn c;
        const char *name = PQfname(r, column);
        const Oid t = PQftable(r, column);
        c.name = QString::fromUtf8(name);
        c.hidden = std::strcmp(name, "rowid") == 0 && t != InvalidOid
                   && !programText.contains(QLatin1String("rowid"), Qt::CaseInsensitive);
        const ServerRelation *rel = server.relation(t);
        const ColumnInfo *col = rel ? rel->column(PQftablecol(r, column)) : nullptr;
        const QHash<QString, QString> &spelled = spellingsOf(programText);
        if (const auto it = spelled.constFind(c.name.toLower()); it != spelled.constEnd())
            c.name = *it;
        else if (col && col->name.compare(c.name, Qt::CaseInsensitive) == 0)
            c.name = col->name;
        c.kind = col ? col->kind : Kind::Other;
        if (rel && col) {
            c.table = rel->spelled;
            c.origin = col->name;
            c.schema = rel->schema;
            c.relation = rel->name;
        }
        return c;
    }
    // The shape holds for a result whose columns are the same, while neither this connection's
    // schema nor what the server knew of its tables changed.
    std::shared_ptr<const ReadShape> knownShape(const QString &programText, int keyed) override
    {
        const auto known = m_c.serverShapes.find(programText);
        if (known == m_c.serverShapes.end() || !known->second->fits(m_result.get(), keyed, m_c.schemaGeneration,
                                                                    m_c.server->relationsGeneration()))
            return nullptr;
        return known->second->shape;
    }
    void keepShape(const QString &programText, std::shared_ptr<const ReadShape> shape) override
    {
        const PGresult *r = m_result.get();
        auto kept = std::make_shared<ServerRecordShape>();
        kept->generation = m_c.schemaGeneration;
        // Taken last: describing the columns may read the catalogue and drop what the server knew.
        kept->relations = m_c.server->relationsGeneration();
        kept->keyed = shape->keyed;
        const int total = PQnfields(r);
        for (int i = 0; i < total; ++i) {
            kept->tables.push_back(PQftable(r, i));
            kept->tableColumns.push_back(PQftablecol(r, i));
            kept->types.push_back(PQftype(r, i));
            kept->resultNames.emplace_back(PQfname(r, i));
        }
        kept->shape = std::move(shape);
        if (m_c.serverShapes.size() >= 1024)
            m_c.serverShapes.clear(); // screens paste values into texts: start over rather than grow
        m_c.serverShapes[programText] = std::move(kept);
    }
    long long changes() override
    {
        return firstKeyword(m_sql) == QLatin1String("SELECT") ? 0 : m_c.server->changes(m_result.get());
    }

private:
    // The statement's own spellings of its words, worked out once per text.
    const QHash<QString, QString> &spellingsOf(const QString &sql)
    {
        auto known = m_c.spellings.constFind(sql);
        if (known == m_c.spellings.constEnd()) {
            if (m_c.spellings.size() >= 1024)
                m_c.spellings.clear();
            known = m_c.spellings.insert(sql, wordSpellings(sql));
        }
        return *known;
    }

    Connection &m_connection;
    Connection::Impl &m_c;
    const QString m_sql;
    Params m_params;
    ResultPtr m_result;
    bool m_ran = false;
    int m_rows = 0;
    int m_row = -1;
};

class ServerEngine final : public Engine {
public:
    ServerEngine(Connection &connection, Connection::Impl &c, const QString &connectionText)
        : m_connection(connection), m_c(c), m_server(std::make_unique<Server>(c, connectionText))
    {
        c.server = m_server.get();
        m_server->setBusyTimeout(c.busyTimeoutMs);
    }
    ~ServerEngine() override { m_c.server = nullptr; }

    std::unique_ptr<EngineStatement> prepare(const QString &sql) override
    {
        return std::make_unique<ServerStatement>(m_connection, m_c, sql);
    }
    void prepareOnly(const QString &sql) override { m_server->prepareOnly(sql); }
    void noteStatement(const QString &) override {} // the file engine's runs record the program's texts
    long long lastInsertKey() override { return m_server->lastInsertRowId(); }
    std::shared_ptr<PendingChanges> sendWrite(const QString &sql, const Params &params) override
    {
        return m_server->sendWrite(sql, params);
    }
    long long roundTrips() const override { return m_server->roundTrips(); }
    long long insertRow(const QString &sql, const Params &params) override
    {
        const ResultPtr back = m_server->run(sql + QStringLiteral(" RETURNING rowid"), params);
        return std::atoll(PQgetvalue(back.get(), 0, 0));
    }
    void script(const QString &sql) override
    {
        for (const QString &statement : splitStatements(sql))
            m_connection.execute(statement);
    }
    // The server takes the transaction's locks as its statements come (server.cpp).
    void begin(BeginFor what) override
    {
        // A fill of the connection's work tables is a deferred transaction, as on a file: its reads
        // and TEMP writes take no schema lock, so it neither waits for another desk's save nor
        // holds one up; a write to a company table would take the lock as it comes.
        m_connection.execute(what == BeginFor::Save ? QStringLiteral("BEGIN IMMEDIATE")
                                                    : QStringLiteral("SAVEPOINT tavrin_worktables"));
    }
    bool inTransaction() const override { return m_server->inTransaction(); }
    // A deferred transaction takes the schema's write lock at its first write of a table not TEMP.
    bool wroteBeyondTemp() const override { return m_server->writeLocked(); }
    void setBusyTimeout(int ms) override { m_server->setBusyTimeout(ms); }
    // The other database is a schema of the same one, named as the file.
    void attach(const QString &file, const QString &schemaName) override
    {
        m_server->attach(serverSchemaName(file), schemaName);
    }
    bool isReadOnly(const QString &schemaName) override { return m_server->isReadOnly(schemaName); }
    bool checkIntegrity() override { return m_server->checkIntegrity(); }
    std::shared_ptr<TableInfo> table(const QString &schema, const QString &name) override
    {
        return m_server->table(schema, name);
    }
    // A DELETE would leave each old row to the next vacuum and its key in the key's index,
    // where every new row of the same key is checked against it; TRUNCATE leaves neither.
    void emptyTable(const QString &quotedName) override
    {
        m_connection.execute(QStringLiteral("TRUNCATE ") + quotedName);
    }
    long long fillEmptied(const QString &quotedName, const QStringList &named, const std::function<long long()> &insert,
                          bool joinsAsWritten) override
    {
        return m_server->fillEmptied(quotedName, named, insert, joinsAsWritten);
    }
    // No statement of the server leaves a table's checks out: they stay (a fill sets them aside,
    // Server::fillEmptied).
    void skipTableChecks(bool) override {}
    QString placeName() const override { return QStringLiteral("this database on the server"); }
    QString schemaOf(const QString &name) const override { return m_server->schemaOf(name); }
    QString ownSchema() const override { return m_server->targetSchema(); }

private:
    Connection &m_connection;
    Connection::Impl &m_c;
    std::unique_ptr<Server> m_server;
};

} // namespace

std::unique_ptr<Engine> serverEngine(Connection &connection, Connection::Impl &c, const QString &connectionText)
{
    auto engine = std::make_unique<ServerEngine>(connection, c, connectionText);
    c.engine = std::move(engine); // the library's statements run through it
    try {
        // A database an earlier build made gains the functions this build's statements call.
        installServerLibrary(connection);
        c.server->analyzeWhereNeverAnalysed();
    } catch (...) {
        c.engine.reset();
        throw;
    }
    return std::move(c.engine);
}

} // namespace data::detail
