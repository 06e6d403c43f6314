#include "schema/schema.h"

#include "platform/data/locks.h"
#include "platform/data/schemaloader.h"
#include "platform/runtime/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace schema {

namespace {

constexpr long kGenericFailure = -2147467259; // the provider's "unspecified error"

// On a database server the database is a schema of the server's database, made here.
void createServerDatabase(const QString &location, const QString &folder)
{
    data::Connection connection;
    connection.open(location);
    const QString name = connection.serverSchema();
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = ?"), {name}).toLong() > 0)
        throw rt::Error(kGenericFailure, QStringLiteral("The database '%1' already exists.").arg(name));
    const data::WholeSchema wholeSchema(connection); // a change of the schema excludes every save
    data::Transaction transaction(connection);
    connection.execute(QStringLiteral("CREATE SCHEMA ") + data::Connection::quoteName(name));
    for (const QString &file : scriptFiles(QStringLiteral("both")) + scriptFiles(folder))
        data::createFromScript(connection, scriptText(file));
    transaction.commit();
}

void createDatabase(const QString &path, const QString &folder)
{
    if (data::isServerLocation(path)) {
        createServerDatabase(path, folder);
        return;
    }
    if (QFileInfo::exists(path))
        throw rt::Error(kGenericFailure, QStringLiteral("The database '%1' already exists.").arg(path));
    data::Connection connection;
    connection.open(path, true);
    const data::WholeSchema wholeSchema(connection); // a change of the schema excludes every save
    data::Transaction transaction(connection);
    // The tables both databases hold alike come first, then the database's own.
    for (const QString &file : scriptFiles(QStringLiteral("both")) + scriptFiles(folder))
        data::createFromScript(connection, scriptText(file));
    transaction.commit();
}

} // namespace

QStringList scriptFiles(const QString &folder)
{
    QStringList files;
    const QDir dir(QStringLiteral(":/schema/") + folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

QString scriptText(const QString &resourcePath)
{
    QFile f(resourcePath);
    if (!f.open(QIODevice::ReadOnly))
        throw rt::Error(kGenericFailure, QStringLiteral("The table script '%1' is missing.").arg(resourcePath));
    return QString::fromUtf8(f.readAll());
}

void createUserDatabase(const QString &path) { createDatabase(path, QStringLiteral("user")); }

void createCompanyDatabase(const QString &path) { createDatabase(path, QStringLiteral("company")); }

void openCompanyConnection(data::Connection &connection, const QString &companyFile, const QString &userFile)
{
    connection.open(companyFile);
    try {
        connection.attach(userFile, QStringLiteral("usr"));
        bringIndexesUpToDate(connection);
        bringGroupsUpToDate(connection);
        const auto makeWorkTables = [](data::Connection &cn) {
            for (const QString &file : scriptFiles(QStringLiteral("temp")))
                data::createFromScript(cn, scriptText(file));
        };
        makeWorkTables(connection);
        // A server's session made again after it was lost holds none of them.
        connection.setNewSessionSetUp(makeWorkTables);
    } catch (...) {
        connection.close();
        throw;
    }
}

} // namespace schema
