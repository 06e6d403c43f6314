/*
 * Lets one benchmark body run its hand-written SQL on either SQLite or a PostgreSQL server. A
 * company file filled on SQLite is copied into a new server database, and the SQLite handle is
 * then registered with a libpq connection as its twin. Code that holds only the SQLite handle
 * looks the twin up and goes to the server when there is one, to the file otherwise. Statement
 * texts stay in SQLite's form and are translated on the way, with schema names taken from a
 * process-wide alias table. The alias table must be filled before a statement naming usr or main
 * is translated, which the copying does as its last step.
 */
#include "bench/rawserver.h"

#include "bench/rawsqlite.h"
#include "platform/data/bulkcopy.h"
#include "platform/data/connection.h"
#include "platform/data/schemaloader.h"
#include "platform/data/server.h"
#include "schema/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <unistd.h>

namespace benchraw {

namespace {

// usr, main and temp as the company connection names them.
QHash<QString, QString> &aliases()
{
    // Only temp is known from the start; usr and main are added when a company has been copied.
    // The table is shared by the whole process, so the company copied last decides what those two
    // names mean.
    static QHash<QString, QString> names = {{QStringLiteral("temp"), QStringLiteral("pg_temp")}};
    return names;
}

// The connection text is the first line of the state file, read anew at each call. A missing
// variable or an unreadable file raises, so a server run cannot silently fall back to files.
std::string adminText()
{
    const QString state = qEnvironmentVariable("TAVRIN_BENCH_SERVER_STATE");
    QFile f(state);
    if (state.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no bench server: TAVRIN_BENCH_SERVER_STATE names no file (tests/server/pgserver start FILE)");
    return QString::fromUtf8(f.readLine()).trimmed().toStdString();
}

// The admin text with dbname (and the search path) set anew.
std::string textFor(const std::string &database, const std::string &schema = {})
{
    // The text is taken apart at spaces, so each setting has to be a key=value word without a
    // space inside. For database bench_7_1, "host=h dbname=a user=u" becomes "host=h user=u
    // dbname=bench_7_1".
    std::string out;
    for (const QString &part : QString::fromStdString(adminText()).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (!part.startsWith(QLatin1String("dbname=")))
            out += part.toStdString() + ' ';
    out += "dbname=" + database;
    // The quotes are needed because the options value itself holds a space. With the company
    // schema first in the path, a twin's unqualified table names find the company's tables.
    if (!schema.empty())
        out += " options='-c search_path=" + schema + ",public,pg_catalog'";
    return out;
}

// On failure the result is cleared here before the throw; on success it still belongs to the
// caller, who must clear it.
void check(PGconn *c, PGresult *r, const std::string &what)
{
    const ExecStatusType s = PQresultStatus(r);
    if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && s != PGRES_COPY_IN) {
        const std::string why = PQerrorMessage(c);
        PQclear(r);
        throw std::runtime_error(what + ": " + why);
    }
}

void exec(PGconn *c, const std::string &sql)
{
    PGresult *r = PQexec(c, sql.c_str());
    check(c, r, sql);
    PQclear(r);
}

PGconn *connect(const std::string &text)
{
    PGconn *c = PQconnectdb(text.c_str());
    if (PQstatus(c) != CONNECTION_OK)
        throw std::runtime_error(std::string("bench server: ") + PQerrorMessage(c));
    // libpq writes notices to standard error by default, for example when DROP DATABASE IF EXISTS
    // finds nothing to drop. The empty processor keeps them out of the benchmark's output.
    PQsetNoticeProcessor(c, [](void *, const char *) {}, nullptr);
    PQclear(PQexec(c, "SET jit = off")); // as the program's connections run
    PQclear(PQexec(c, data::detail::SessionMemoryStatement)); // likewise
    return c;
}

} // namespace

bool onServer() { return qEnvironmentVariable("TAVRIN_BENCH_ENGINE") == QLatin1String("server"); }

namespace {
// Keyed by the handle's address, which a later sqlite3_open may hand out again. An entry therefore
// has to be removed before its handle is closed.
QHash<sqlite3 *, PGconn *> &twins()
{
    static QHash<sqlite3 *, PGconn *> map;
    return map;
}
} // namespace

PGconn *serverTwinOf(sqlite3 *file) { return twins().value(file, nullptr); }

// Stops at the first statement the server refuses and leaves the effects of the earlier ones
// standing, unless the script or the caller opened a transaction. Both engines answer in SQLite's
// codes, so callers need one test.
int exec(sqlite3 *file, const char *sql)
{
    PGconn *pg = serverTwinOf(file);
    if (!pg)
        return sqlite3_exec(file, sql, nullptr, nullptr, nullptr);
    // Each statement of a script in its own server form (a table made as the loader makes one,
    // the others with the connection's names: temp., usr.).
    for (const QString &statement : data::detail::splitStatements(QString::fromUtf8(sql))) {
        QString text = statement.trimmed();
        // PostgreSQL has no BEGIN IMMEDIATE, so whatever follows the word is dropped.
        if (text.startsWith(QLatin1String("BEGIN"), Qt::CaseInsensitive))
            text = QStringLiteral("BEGIN");
        // The translation wants somewhere to put its parameter count; a script has no binds, so
        // the count is not used.
        int params = 0;
        // A table made as the loader makes one is in the server's words already.
        const bool table = text.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive)
                           && text.contains(QLatin1String(" TABLE "), Qt::CaseInsensitive);
        const std::string server = (table ? data::completeServerScript(text)
                                          : data::detail::serverStatementText(text, &params, &aliases())).toStdString();
        PGresult *r = PQexec(pg, server.c_str());
        const ExecStatusType status = PQresultStatus(r);
        PQclear(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            // The error text belongs to the connection and not to the result, so it can still be
            // read after the PQclear above.
            std::fprintf(stderr, "bench server refused %s: %s", server.c_str(), PQerrorMessage(pg));
            return SQLITE_ERROR;
        }
    }
    return SQLITE_OK;
}

int emptyWorkTable(sqlite3 *file, const char *table)
{
    PGconn *pg = serverTwinOf(file);
    if (!pg)
        return sqlite3_exec(file, ("DELETE FROM temp." + std::string(table)).c_str(), nullptr, nullptr, nullptr);
    // As the program's server engine empties one: a DELETE while the table is of a few pages.
    const std::string name = "pg_temp." + std::string(table);
    // 65,536 bytes are eight pages of PostgreSQL's default 8 KB. If the size cannot be read, small
    // stays false and the table is truncated.
    PGresult *r = PQexec(pg, ("SELECT pg_relation_size('" + name + "'::regclass) <= 65536").c_str());
    const bool small = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) == 1 && PQgetvalue(r, 0, 0)[0] == 't';
    PQclear(r);
    r = PQexec(pg, ((small ? "DELETE FROM " : "TRUNCATE ") + name).c_str());
    const bool done = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!done) {
        std::fprintf(stderr, "bench server refused TRUNCATE %s: %s", table, PQerrorMessage(pg));
        return SQLITE_ERROR;
    }
    return SQLITE_OK;
}

void setServerTwin(sqlite3 *file, PGconn *server)
{
    if (server)
        twins().insert(file, server);
    else
        twins().remove(file);
}

// The steps depend on their order: the database, then the tables, then the rows, then statistics
// over those rows, and last the raw connection and the aliases that the twins use.
ServerCompany::ServerCompany(const QString &companyFile, const QString &userFile)
{
    static std::atomic<int> seq{0};
    // Process number and counter together keep apart both parallel runs and several companies
    // within one run, as in bench_4711_1 and bench_4711_2.
    database = "bench_" + std::to_string(::getpid()) + "_" + std::to_string(++seq);
    // A database can be neither created nor dropped from a connection to itself, so this goes
    // through the admin text's own database.
    PGconn *admin = connect(adminText());
    exec(admin, "DROP DATABASE IF EXISTS " + database);
    exec(admin, "CREATE DATABASE " + database);
    PQfinish(admin);
    const QString text = QString::fromStdString(textFor(database));
    user = data::serverLocation(text, userFile);
    company = data::serverLocation(text, companyFile);
    schema::createUserDatabase(user);
    schema::createCompanyDatabase(company);
    const std::string companySchema = data::serverSchemaName(companyFile).toStdString();
    const std::string userSchema = data::serverSchemaName(userFile).toStdString();
    for (const auto &[file, location] : {std::pair{userFile, user}, std::pair{companyFile, company}}) {
        data::Connection source, target;
        source.open(file);
        target.open(location);
        data::copyTables(source, target, QFileInfo(file).fileName());
    }
    // Statistics are taken only when the run asks for them, and after the copy, since they
    // describe the rows present at that moment.
    if (analyzedFiles()) {
        PGconn *w = connect(textFor(database));
        exec(w, "ANALYZE");
        PQfinish(w);
    }
    raw = connect(textFor(database, companySchema));
    aliases().insert(QStringLiteral("usr"), QString::fromStdString(userSchema));
    aliases().insert(QStringLiteral("main"), QString::fromStdString(companySchema));
}

ServerCompany::~ServerCompany()
{
    if (raw)
        PQfinish(raw);
    // TAVRIN_BENCH_KEEP_SERVER=1 leaves the database for a look at its plans (psql, EXPLAIN).
    if (!qEnvironmentVariableIsEmpty("TAVRIN_BENCH_KEEP_SERVER")) {
        std::fprintf(stderr, "bench database kept: %s\n", database.c_str());
        return;
    }
    // connect and exec report failure by throwing, and an exception must not leave a destructor.
    try {
        PGconn *admin = connect(adminText());
        // FORCE ends sessions still connected, such as a program connection opened on this
        // database, which would otherwise make the server refuse the drop.
        exec(admin, "DROP DATABASE IF EXISTS " + database + " WITH (FORCE)");
        PQfinish(admin);
    } catch (...) {
        // the bench server goes with its folder
    }
}

// ---- Query --------------------------------------------------------------------------------------

Query::Query(sqlite3 *db, PGconn *pg, const char *sql) : m_pg(pg)
{
    if (!pg) {
        sqlite3_prepare_v2(db, sql, -1, &m_s, nullptr);
        return;
    }
    // Prepared names belong to the session, and many queries share one twin connection, so each
    // needs a name of its own.
    static std::atomic<int> seq{0};
    m_name = "q" + std::to_string(++seq);
    int params = 0;
    // BEGIN IMMEDIATE as a plain BEGIN, as exec sends it.
    const std::string text = std::strncmp(sql, "BEGIN", 5) == 0
                                 ? std::string("BEGIN")
                                 : data::detail::serverStatementText(QString::fromUtf8(sql), &params, &aliases()).toStdString();
    // No parameter types are given: the server works them out from the statement, and every value
    // is sent as text.
    PGresult *r = PQprepare(pg, m_name.c_str(), text.c_str(), 0, nullptr);
    check(pg, r, text);
    PQclear(r);
    m_params.resize(size_t(params));
}

Query::~Query()
{
    if (m_s)
        sqlite3_finalize(m_s);
    if (m_result)
        PQclear(m_result);
}

// Parameters count from 1 as in SQL, the vector from 0. Bind before a run or after its end: SQLite
// refuses a bind while the statement stands on a row, and on the server a new value has no effect
// until the held result is used up or dropped by done().
Query &Query::integer(int i, long long v)
{
    if (m_s)
        sqlite3_bind_int64(m_s, i, v);
    else
        m_params.at(size_t(i - 1)) = std::to_string(v), m_nulls.erase(i - 1);
    return *this;
}

Query &Query::text(int i, const std::string &v)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's string may go away after the
    // call.
    if (m_s)
        sqlite3_bind_text(m_s, i, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
    else
        m_params.at(size_t(i - 1)) = v, m_nulls.erase(i - 1);
    return *this;
}

Query &Query::real(int i, double v)
{
    if (m_s) {
        sqlite3_bind_double(m_s, i, v);
    } else {
        char buf[40];
        // Seventeen significant digits bring every double back unchanged; 0.1 goes out as
        // 0.10000000000000001. The longest such text is 24 characters, well within the buffer.
        std::snprintf(buf, sizeof buf, "%.17g", v);
        m_params.at(size_t(i - 1)) = buf;
        m_nulls.erase(i - 1);
    }
    return *this;
}

Query &Query::null(int i)
{
    if (m_s)
        sqlite3_bind_null(m_s, i);
    else
        m_nulls.insert(i - 1);
    return *this;
}

// The binds survive on both engines, so the following next() runs the statement again with the
// same values unless they are bound anew.
void Query::done()
{
    m_primed = Primed::No;
    if (m_s) {
        sqlite3_reset(m_s);
    } else if (m_result) {
        PQclear(m_result);
        m_result = nullptr;
    }
}

bool Query::next()
{
    // A pipeline has already taken the first step on a file, so the first call here only reports
    // its outcome. Stepping again would skip the first row of a read or run a write twice.
    if (m_s && m_primed != Primed::No) {
        const bool row = m_primed == Primed::Row;
        m_primed = Primed::No;
        return row;
    }
    if (m_s) {
        if (sqlite3_step(m_s) == SQLITE_ROW)
            return true;
        sqlite3_reset(m_s);
        return false;
    }
    // With no result in hand the statement is run now and its whole result fetched; later calls
    // only move through it.
    if (!m_result) {
        std::vector<const char *> values;
        for (size_t i = 0; i < m_params.size(); ++i)
            values.push_back(m_nulls.count(int(i)) ? nullptr : m_params[i].c_str());
        m_result = PQexecPrepared(m_pg, m_name.c_str(), int(values.size()), values.data(), nullptr, nullptr, 0);
        check(m_pg, m_result, m_name);
        m_row = -1;
        // PQcmdTuples gives an empty text for commands that have no row count, which is taken as
        // 0.
        const char *changed = PQcmdTuples(m_result);
        m_changes = changed && *changed ? std::atoll(changed) : 0;
    }
    // The row starts at -1, so two rows give true at 0 and 1 and false at 2. A write has no rows
    // and gives false on its first call, having run.
    if (++m_row < PQntuples(m_result))
        return true;
    PQclear(m_result);
    m_result = nullptr;
    return false;
}

// A NULL comes back as a null pointer on both engines. The text is borrowed from the engine, so
// use it before the next call of next() or done().
const char *Query::text(int column)
{
    if (m_s)
        return reinterpret_cast<const char *>(sqlite3_column_text(m_s, column));
    return PQgetisnull(m_result, m_row, column) ? nullptr : PQgetvalue(m_result, m_row, column);
}

double Query::number(int column)
{
    if (m_s)
        return sqlite3_column_double(m_s, column);
    const char *t = text(column);
    return t ? std::strtod(t, nullptr) : 0;
}

// On a file the count is that of the latest write on the whole handle, so ask before another
// statement writes.
long long Query::changes() const { return m_s ? sqlite3_changes(sqlite3_db_handle(m_s)) : m_changes; }

int Query::columns() const { return m_s ? sqlite3_column_count(m_s) : (m_result ? PQnfields(m_result) : 0); }

int Query::texts(std::initializer_list<int> dayColumns)
{
    int n = 0;
    std::string day;
    while (next()) {
        for (int c = 0, k = columns(); c < k; ++c) {
            const char *t = text(c);
            if (t && std::find(dayColumns.begin(), dayColumns.end(), c) != dayColumns.end() && std::strlen(t) >= 10) {
                // "2012-04-01" is cut at 8, 5 and 0 into "01", "04" and "2012" and joined as
                // "01/04/2012". The length test above keeps these offsets inside the text.
                day.assign(t + 8, 2).append(1, '/').append(t + 5, 2).append(1, '/').append(t, 4);
                benchmark::DoNotOptimize(day.data());
            }
        }
        ++n;
    }
    return n;
}

int Query::texts()
{
    int n = 0;
    while (next()) {
        // The texts are thrown away; fetching them is the work being timed. The column count is
        // asked inside the loop because on the server it is 0 until a result is held.
        for (int c = 0, k = columns(); c < k; ++c)
            text(c);
        ++n;
    }
    return n;
}

// ---- Pipeline -----------------------------------------------------------------------------------

Pipeline::Pipeline(sqlite3 *file) : m_pg(serverTwinOf(file))
{
    // While the mode is on, libpq refuses its blocking calls on this connection, among them
    // PQprepare and PQexecPrepared. Queries must be prepared before the pipeline is made.
    if (m_pg && !PQenterPipelineMode(m_pg))
        throw std::runtime_error(std::string("bench server: no pipeline: ") + PQerrorMessage(m_pg));
}

Pipeline::~Pipeline()
{
    // libpq will not leave pipeline mode while results are still waiting, so anything sent is
    // collected first.
    if (m_pg && !m_sent.empty())
        sync();
    if (m_pg)
        PQexitPipelineMode(m_pg);
}

Pipeline &Pipeline::add(Query &q)
{
    if (!m_pg) {
        // Ends an earlier run, so that the step below starts the statement from its beginning with
        // the present binds.
        q.done();
        const int rc = sqlite3_step(q.m_s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            throw std::runtime_error(std::string(sqlite3_sql(q.m_s)) + ": " + sqlite3_errmsg(sqlite3_db_handle(q.m_s)));
        q.m_primed = rc == SQLITE_ROW ? Query::Primed::Row : Query::Primed::Done;
        if (q.m_primed == Query::Primed::Done)
            sqlite3_reset(q.m_s);
        return *this;
    }
    std::vector<const char *> values;
    for (size_t i = 0; i < q.m_params.size(); ++i)
        values.push_back(q.m_nulls.count(int(i)) ? nullptr : q.m_params[i].c_str());
    if (!PQsendQueryPrepared(m_pg, q.m_name.c_str(), int(values.size()), values.data(), nullptr, nullptr, 0))
        throw std::runtime_error(q.m_name + ": " + PQerrorMessage(m_pg));
    // Only the address is kept, so the query must live until sync. The order of this list is the
    // order in which the results arrive.
    m_sent.push_back(&q);
    return *this;
}

void Pipeline::sync()
{
    if (!m_pg)
        return;
    if (!PQpipelineSync(m_pg))
        throw std::runtime_error(std::string("bench server: pipeline sync: ") + PQerrorMessage(m_pg));
    // The list is emptied before any result is read, so a throw below does not make the destructor
    // sync the same statements again.
    const std::vector<Query *> sent = std::exchange(m_sent, {});
    std::string failed;
    for (Query *q : sent) {
        PGresult *r = PQgetResult(m_pg);
        const ExecStatusType s = PQresultStatus(r);
        // After one failure the server skips the rest of the trip and reports them as aborted, so
        // only the first message, the real cause, is kept.
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && failed.empty())
            failed = q->m_name + ": " + (s == PGRES_PIPELINE_ABORTED ? "aborted" : PQresultErrorMessage(r));
        const char *changed = PQcmdTuples(r);
        q->m_changes = changed && *changed ? std::atoll(changed) : 0;
        if (s == PGRES_TUPLES_OK) {
            if (q->m_result)
                PQclear(q->m_result);
            // The result now belongs to the query, which frees it itself; the row is set before
            // the first one for next().
            q->m_result = r;
            q->m_row = -1;
        } else {
            PQclear(r);
        }
        // Each statement's results end with a null, which has to be read before the next
        // statement's result can be fetched.
        while (PGresult *rest = PQgetResult(m_pg)) // the statement's end
            PQclear(rest);
    }
    PGresult *end = PQgetResult(m_pg); // the sync
    PQclear(end);
    // Raised only after everything has been read, which leaves the connection ready for further
    // use.
    if (!failed.empty())
        throw std::runtime_error("bench server: " + failed);
}

} // namespace benchraw
