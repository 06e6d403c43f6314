/*
 * Talks to the accounting package over two channels on one port: HTTP for posting XML and ODBC for
 * asking whether a name exists. The constructor opens the ODBC connection and keeps it for the
 * life of the object, and each look-up prepares a fresh statement on it in rowFor. ODBC failures
 * go through fail, which raises with the driver's own texts.
 */
#include "export/packagelink.h"

#include "state/settings.h"
#include "platform/runtime/error.h"

#include <sql.h>
#include <sqlext.h>

namespace tally {

namespace {

// An ODBC failure: the look-ups of the package could not run.
constexpr long OdbcFailed = -2147467259;

QString setting(const char *key, const QString &fallback)
{
    const QString v = app::settings::value(QString::fromLatin1(key));
    return v.isEmpty() ? fallback : v;
}

QString diagnostics(SQLSMALLINT type, SQLHANDLE handle)
{
    QStringList texts;
    SQLCHAR state[6], text[1024];
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    // Diagnostic records count from 1; the loop ends at the first call that does not return plain
    // SQL_SUCCESS.
    for (SQLSMALLINT i = 1; SQLGetDiagRec(type, handle, i, state, &native, text, sizeof text, &length) == SQL_SUCCESS; ++i)
        texts << QString::fromUtf8(reinterpret_cast<const char *>(text));
    return texts.join(QLatin1Char(' '));
}

// Raises and never returns, so callers need no else branch. A null handle has no diagnostics to
// read and leaves the bare text.
[[noreturn]] void fail(const QString &what, SQLSMALLINT type, SQLHANDLE handle)
{
    const QString why = handle ? diagnostics(type, handle) : QString();
    rt::raise(OdbcFailed, why.isEmpty() ? what : what + QStringLiteral(": ") + why);
}

bool ok(SQLRETURN r) { return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO; }

} // namespace

// Surrounding blanks are allowed: " 9000 " gives 9000, while "", "abc", "0" and "70000" give 0.
int portNumber(const QString &portText)
{
    bool okNumber = false;
    const int port = portText.trimmed().toInt(&okNumber);
    return okNumber && port >= 1 && port <= 65535 ? port : 0;
}

QString odbcConnectionText(int port)
{
    return setting("ExportOdbcConnection", QStringLiteral("DRIVER={Tally ODBC Driver};SERVER=(local);PORT=%1;"))
        .replace(QLatin1String("%1"), QString::number(port));
}
// A statement set in its place must keep one parameter marker, as rowFor binds just one. The
// columns it selects are not read; a returned row is the answer.
QString ledgerLookupStatement() { return setting("ExportLedgerLookup", QStringLiteral("SELECT $name FROM ledger WHERE $name = ?")); }
QString groupLookupStatement()
{
    return setting("ExportGroupLookup", QStringLiteral("SELECT $_PrimaryGroup FROM Groups WHERE $_PrimaryGroup = ?"));
}
int postTimeoutSeconds()
{
    // Text that is no number converts to 0, so "abc", "0" and "-5" all fall back to 30.
    const int seconds = setting("ExportTimeout", QStringLiteral("30")).toInt();
    return seconds > 0 ? seconds : 30;
}

// Owns the ODBC handles. ODBC wants them released from the inside out: disconnect, connection,
// environment.
struct PackageLink::Odbc {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    ~Odbc()
    {
        if (connected)
            SQLDisconnect(dbc);
        if (dbc)
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env)
            SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

// m_odbc is complete before the body runs, so when a step raises, its destructor still frees the
// handles obtained so far.
PackageLink::PackageLink(int port) : m_odbc(std::make_unique<Odbc>()), m_port(port), m_timeout(postTimeoutSeconds())
{
    if (!ok(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_odbc->env)))
        fail(QStringLiteral("The ODBC driver manager could not start"), SQL_HANDLE_ENV, SQL_NULL_HANDLE);
    // The ODBC version must be declared before a connection handle can be allocated from the
    // environment.
    SQLSetEnvAttr(m_odbc->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!ok(SQLAllocHandle(SQL_HANDLE_DBC, m_odbc->env, &m_odbc->dbc)))
        fail(QStringLiteral("The ODBC connection could not be made"), SQL_HANDLE_ENV, m_odbc->env);
    QByteArray text = odbcConnectionText(port).toUtf8();
    SQLCHAR out[1024];
    SQLSMALLINT outLength = 0;
    if (!ok(SQLDriverConnect(m_odbc->dbc, nullptr, reinterpret_cast<SQLCHAR *>(text.data()), SQL_NTS, out, sizeof out,
                             &outLength, SQL_DRIVER_NOPROMPT)))
        fail(QStringLiteral("The accounting package's ODBC driver did not connect"), SQL_HANDLE_DBC, m_odbc->dbc);
    m_odbc->connected = true;
}

// Defaulted here, where Odbc is a complete type, as unique_ptr needs that to delete it.
PackageLink::~PackageLink() = default;

net::Reply PackageLink::post(const QByteArray &message)
{
    return net::post(QStringLiteral("http://127.0.0.1:%1/").arg(m_port), message,
                     {"Content-Type: text/xml; charset=utf-8", "Expect:"}, m_timeout);
}

bool PackageLink::rowFor(const QString &statement, const QString &name)
{
    SQLHSTMT stmt = SQL_NULL_HSTMT;
    if (!ok(SQLAllocHandle(SQL_HANDLE_STMT, m_odbc->dbc, &stmt)))
        fail(QStringLiteral("The package look-up could not start"), SQL_HANDLE_DBC, m_odbc->dbc);
    // Frees the statement on every way out, including the raises in fail.
    struct Free {
        SQLHSTMT s;
        ~Free() { SQLFreeHandle(SQL_HANDLE_STMT, s); }
    } guard{stmt};
    QByteArray sql = statement.toUtf8();
    QByteArray value = name.toUtf8();
    SQLLEN length = value.size();
    if (!ok(SQLPrepare(stmt, reinterpret_cast<SQLCHAR *>(sql.data()), SQL_NTS)))
        fail(QStringLiteral("The package look-up failed"), SQL_HANDLE_STMT, stmt);
    // The driver keeps the addresses of value and length and reads them at SQLExecute, so both
    // must live until then. The length counts UTF-8 bytes, not characters, and the column size is
    // at least 1 so that an empty name can be bound.
    if (!ok(SQLBindParameter(stmt, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, SQLULEN(qMax<qsizetype>(value.size(), 1)), 0,
                             value.data(), length, &length)))
        fail(QStringLiteral("The package look-up failed"), SQL_HANDLE_STMT, stmt);
    if (!ok(SQLExecute(stmt)))
        fail(QStringLiteral("The package look-up failed"), SQL_HANDLE_STMT, stmt);
    const SQLRETURN fetched = SQLFetch(stmt);
    if (fetched == SQL_NO_DATA)
        return false;
    if (!ok(fetched))
        fail(QStringLiteral("The package look-up failed"), SQL_HANDLE_STMT, stmt);
    return true;
}

bool PackageLink::ledgerExists(const QString &name) { return rowFor(ledgerLookupStatement(), name); }
bool PackageLink::groupExists(const QString &name) { return rowFor(groupLookupStatement(), name); }

} // namespace tally
