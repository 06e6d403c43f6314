#pragma once
// Test support: each test gets its own program folder (BasePath/Program) with fresh user and
// company databases made from schema/, and an open company connection.

#include "platform/data/connection.h"
#include "platform/runtime/error.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace testsupport {

// A temporary folder laid out as an installation: BasePath holds Program/ and the databases.
class ProgramFolder {
public:
    enum class Databases { Made, None };
    // Creates the folder and, unless told otherwise, both databases.
    explicit ProgramFolder(Databases databases = Databases::Made);
    ~ProgramFolder();
    QString basePath() const;
    QString programPath() const; // basePath()/Program
    // The database files; on the test server (TAVRIN_ENGINE=server), their places there.
    QString userDatabase() const;
    QString companyDatabase() const;
    QString path(const QString &relative) const; // under basePath()

private:
    QTemporaryDir m_dir;
    std::unique_ptr<class ServerDatabase> m_server; // on the test server: the databases live there
};

// Rows of a statement as texts (Null as "<null>", dates dd/mm/yyyy, numbers as CStr writes them).
std::vector<QStringList> rows(data::Connection &connection, const QString &sql, const data::Params &params = {});
// Rows of a statement as values.
std::vector<std::vector<rt::Variant>> values(data::Connection &connection, const QString &sql,
                                             const data::Params &params = {});
// The column names of a table in their order.
QStringList columnNames(data::Connection &connection, const QString &table);

// The number of the rt::Error that f raises; 0 when it raises none.
template <typename F>
long errorNumber(F &&f)
{
    try {
        f();
    } catch (const rt::Error &e) {
        return e.number();
    }
    return 0;
}

// A fixture with a fresh program folder and the company connection open on it.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::vector<QStringList> rows(const QString &sql, const data::Params &params = {})
    {
        return testsupport::rows(db, sql, params);
    }
    rt::Variant scalar(const QString &sql, const data::Params &params = {}) { return db.scalar(sql, params); }

    std::unique_ptr<ProgramFolder> folder;
    data::Connection db;
};

} // namespace testsupport
