#include "tests/support/serverdb.h"

#include "platform/runtime/error.h"
#include "schema/schema.h"

#include <QFile>
#include <QProcessEnvironment>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

bool onServerEngine() { return qEnvironmentVariable("TAVRIN_ENGINE") == QLatin1String("server"); }

QString serverAdminText()
{
    const QString stateFile = qEnvironmentVariable("TAVRIN_SERVER_STATE", QStringLiteral(TAVRIN_SERVER_STATE_FILE));
    QFile f(stateFile);
    if (stateFile.isEmpty() || !f.open(QIODevice::ReadOnly))
        throw std::runtime_error("no test server: TAVRIN_SERVER_STATE names no file (run tests/server/pgserver start)");
    return QString::fromUtf8(f.readLine()).trimmed();
}

namespace {

// Keyword text with one keyword set anew.
QString withKeyword(QString text, const QString &key, const QString &value)
{
    QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    parts.erase(std::remove_if(parts.begin(), parts.end(),
                               [&](const QString &p) { return p.startsWith(key + QLatin1Char('=')); }),
                parts.end());
    parts << key + QLatin1Char('=') + value;
    return parts.join(QLatin1Char(' '));
}

} // namespace

ServerDatabase::ServerDatabase(const QString &from)
{
    static std::atomic<int> seq{0};
    m_name = QStringLiteral("t%1_%2").arg(::getpid()).arg(++seq);
    data::Connection admin;
    admin.open(serverAdminText());
    admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_name));
    const QString create = from.isEmpty() ? QStringLiteral("CREATE DATABASE %1").arg(m_name)
                                          : QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(m_name, from);
    // A copy meets a session still on its template (the server's autovacuum, which the server
    // waits five seconds for) now and then on a loaded machine: tried again a few times.
    for (int attempt = 1;; ++attempt) {
        try {
            admin.execute(create);
            return;
        } catch (const rt::Error &) {
            if (from.isEmpty() || attempt == 5) throw;
            ::usleep(500 * 1000);
        }
    }
}

QString ServerDatabase::madeTemplate()
{
    static const QString name = [] {
        const QString made = QStringLiteral("tavrin_made");
        data::Connection admin;
        admin.open(serverAdminText());
        // One test program makes it while the others wait.
        admin.execute(QStringLiteral("SELECT pg_advisory_lock(7501)"));
        try {
            if (admin.scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {made}).toLong() == 0) {
                const QString building = QStringLiteral("tavrin_building_%1").arg(::getpid());
                admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(building));
                admin.execute(QStringLiteral("CREATE DATABASE %1").arg(building));
                const QString text = withKeyword(serverAdminText(), QStringLiteral("dbname"), building);
                schema::createUserDatabase(data::serverLocation(text, QStringLiteral("login.db")));
                schema::createCompanyDatabase(data::serverLocation(text, QStringLiteral("ERPdata.db")));
                admin.execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(building, made));
                // A copy fails while any session is on its template, the server's own autovacuum
                // too (a freshly made database is analysed soon after): no session may join it.
                admin.execute(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(made));
            }
        } catch (...) {
            admin.execute(QStringLiteral("SELECT pg_advisory_unlock(7501)"));
            throw;
        }
        admin.execute(QStringLiteral("SELECT pg_advisory_unlock(7501)"));
        return made;
    }();
    return name;
}

ServerDatabase::~ServerDatabase()
{
    try {
        data::Connection admin;
        admin.open(serverAdminText());
        admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    } catch (...) {
        // the server goes with its folder when the run ends
    }
}

QString ServerDatabase::connectionText(const QString &schema) const
{
    QString text = withKeyword(serverAdminText(), QStringLiteral("dbname"), m_name);
    if (!schema.isEmpty())
        text = withKeyword(text, QStringLiteral("options"), QStringLiteral("'-c search_path=%1'").arg(schema));
    return text;
}

} // namespace testsupport
