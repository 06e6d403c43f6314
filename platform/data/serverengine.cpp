// The engine of a database server: a PostgreSQL connection (server.h), its statements run whole
// and their rows stepped through as a file's are.

#include "platform/data/engine.h"
#include "platform/data/schemaloader.h"
#include "platform/data/server.h"

namespace data::detail {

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
    long long changes() override
    {
        return firstKeyword(m_sql) == QLatin1String("SELECT") ? 0 : m_c.server->changes(m_result.get());
    }

private:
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
    long long lastInsertKey() override { return m_server->lastInsertRowId(); }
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
