/*
 * Gives a test its own temporary folder holding copies of two ready-made databases, or a database
 * of its own on the server engine, and reads query results back as values or texts. The first
 * folder that needs the files has them built once, and later folders copy that result. On the
 * server engine the two database paths become server locations, so callers pass them to the schema
 * functions the same way on both engines. The fixture opens its connection once the folder exists
 * and closes it before the folder goes.
 */
#include "tests/support/programfolder.h"
#include "tests/support/serverdb.h"

#include "platform/data/recordset.h"
#include "platform/runtime/functions.h"
#include "schema/schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace testsupport {

namespace {

// The two databases made once from the schema files and kept in a folder named by the scripts'
// hash, shared by every test process; a folder gets copies of the closed files, the same
// databases without running every table script again for each test.
QString madeDatabases()
{
    // The lambda runs on the first call in a process and its path is kept for later calls. If it
    // throws, the static stays unset and the next call tries again.
    static const QString made = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString &kind : {QStringLiteral("both"), QStringLiteral("user"), QStringLiteral("company")}) {
            for (const QString &file : schema::scriptFiles(kind)) {
                // The file name goes into the hash with the text, so editing, renaming or
                // reordering the scripts leads to a different folder and a stale one is not picked
                // up.
                hash.addData(file.toUtf8());
                hash.addData(schema::scriptText(file).toUtf8());
            }
        }
        const QString dir = QDir::tempPath() + QStringLiteral("/tavrin-made-") +
                            QString::fromLatin1(hash.result().toHex().left(16));
        // One file stands for the whole folder here, because the rename below puts both databases
        // in place in a single step.
        if (QFileInfo::exists(dir + QStringLiteral("/ERPdata.db")))
            return dir;
        // Made aside and renamed into place, so another process never sees half a folder.
        QTemporaryDir making(QDir::tempPath() + QStringLiteral("/tavrin-making-XXXXXX"));
        if (!making.isValid())
            throw std::runtime_error("cannot create a temporary folder");
        schema::createUserDatabase(making.filePath(QStringLiteral("login.db")));
        schema::createCompanyDatabase(making.filePath(QStringLiteral("ERPdata.db")));
        // Renaming onto a folder that already has files in it fails, which happens when another
        // process finished first. Its databases come from the same scripts, so they are used, and
        // this process's own folder is removed when `making` goes out of scope. After a successful
        // rename the folder is no longer temporary and auto-removal is turned off.
        if (std::rename(QFile::encodeName(making.path()).constData(), QFile::encodeName(dir).constData()) == 0)
            making.setAutoRemove(false);
        else if (!QFileInfo::exists(dir + QStringLiteral("/ERPdata.db")))
            throw std::runtime_error("cannot keep the made databases in " + dir.toStdString());
        return dir;
    }();
    return made;
}

// QFile::copy refuses to overwrite, so a target that already exists throws just as a missing
// source does.
void copyMade(const QString &name, const QString &to)
{
    if (!QFile::copy(madeDatabases() + QLatin1Char('/') + name, to))
        throw std::runtime_error("cannot copy the made database " + name.toStdString());
}

} // namespace

ProgramFolder::ProgramFolder(Databases databases)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    // Made before the engines part ways, so programPath() exists on both of them and with
    // Databases::None too.
    QDir(m_dir.path()).mkpath(QStringLiteral("Program"));
    if (onServerEngine()) {
        // A copy of a database made once from the schema files: a test does not wait for them.
        m_server = std::make_unique<ServerDatabase>(databases == Databases::Made ? ServerDatabase::madeTemplate()
                                                                                 : QString());
        // No files are copied on the server engine. Databases::None still creates a database
        // there, an empty one, because an empty template name means a plain CREATE DATABASE.
        return;
    }
    if (databases == Databases::None)
        return;
    copyMade(QStringLiteral("login.db"), userDatabase());
    copyMade(QStringLiteral("ERPdata.db"), companyDatabase());
}

QString ProgramFolder::basePath() const { return m_dir.path(); }
QString ProgramFolder::programPath() const { return path(QStringLiteral("Program")); }
// Defined here because unique_ptr needs the complete ServerDatabase to delete it, and the header
// only declares that class. Members go in reverse order, so the server database is dropped before
// the folder is removed.
ProgramFolder::~ProgramFolder() = default;

QString ProgramFolder::userDatabase() const
{
    const QString file = path(QStringLiteral("login.db"));
    // Both databases share one connection text on the server, and only the file path passed along
    // tells them apart.
    return m_server ? data::serverLocation(m_server->connectionText(), file) : file;
}

QString ProgramFolder::companyDatabase() const
{
    const QString file = path(QStringLiteral("ERPdata.db"));
    return m_server ? data::serverLocation(m_server->connectionText(), file) : file;
}
QString ProgramFolder::path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }

std::vector<std::vector<rt::Variant>> values(data::Connection &connection, const QString &sql,
                                             const data::Params &params)
{
    std::vector<std::vector<rt::Variant>> out;
    data::Recordset rs(connection, sql, params);
    // A statement without rows skips the loop and gives an empty vector.
    for (; !rs.EOF(); rs.MoveNext()) {
        std::vector<rt::Variant> row;
        for (int i = 0; i < rs.fieldCount(); ++i)
            row.push_back(rs.value(i));
        out.push_back(std::move(row));
    }
    return out;
}

std::vector<QStringList> rows(data::Connection &connection, const QString &sql, const data::Params &params)
{
    std::vector<QStringList> out;
    // Null becomes "<null>", so an expectation can tell it from an empty text.
    for (const auto &row : values(connection, sql, params)) {
        QStringList texts;
        for (const rt::Variant &v : row)
            texts << (v.isNull() ? QStringLiteral("<null>") : rt::CStr(v));
        out.push_back(texts);
    }
    return out;
}

QStringList columnNames(data::Connection &connection, const QString &table)
{
    QStringList names;
    if (connection.onServer()) {
        // The names as declared (kept in each column's comment), without the server's rowid.
        for (const auto &row : values(connection, QStringLiteral(
                 "SELECT a.attname, col_description(a.attrelid, a.attnum) FROM pg_attribute a"
                 " WHERE a.attrelid = to_regclass(lower(?)) AND a.attnum > 0 AND NOT a.attisdropped"
                 " AND a.attname <> 'rowid' ORDER BY a.attnum"), {table})) {
            // The declared name is whatever follows the first tab of the column comment:
            // "x<tab>ItemCode" gives "ItemCode". A column with no comment, or one without a tab,
            // falls back to the server's own name. An unknown table gives an empty list, since
            // to_regclass returns null and matches nothing.
            const QString comment = row[1].isNull() ? QString() : row[1].toString();
            names << (comment.contains(QLatin1Char('\t')) ? comment.section(QLatin1Char('\t'), 1) : row[0].toString());
        }
        return names;
    }
    for (const auto &row : values(connection, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
        names << row[0].toString();
    return names;
}

void DatabaseTest::SetUp()
{
    folder = std::make_unique<ProgramFolder>();
    schema::openCompanyConnection(db, folder->companyDatabase(), folder->userDatabase());
}

void DatabaseTest::TearDown()
{
    // Closed first, so that the folder's files or server database are not removed under an open
    // connection.
    db.close();
    folder.reset();
}

} // namespace testsupport
