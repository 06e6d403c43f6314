#include "tests/support/serverdb.h"

#include "platform/runtime/error.h"

#include <QFile>
#include <QProcessEnvironment>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace testsupport {

bool onServerEngine() { return qEnvironmentVariable("TAVRIN_ENGINE") == QLatin1String("server"); }

QString serverAdminText()
{
    const QString stateFile = qEnvironmentVariable("TAVRIN_SERVER_STATE");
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

ServerDatabase::ServerDatabase()
{
    static std::atomic<int> seq{0};
    m_name = QStringLiteral("t%1_%2").arg(::getpid()).arg(++seq);
    data::Connection admin;
    admin.open(serverAdminText());
    admin.execute(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(m_name));
    admin.execute(QStringLiteral("CREATE DATABASE %1").arg(m_name));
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
