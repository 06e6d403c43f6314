#pragma once
// The test server: a test run with TAVRIN_ENGINE=server opens its databases there, each test in
// a database of its own, made when it starts and dropped when it ends.

#include "platform/data/connection.h"

#include <QString>

namespace testsupport {

// True when the tests of this run are to use the test server.
bool onServerEngine();
// The connection text of the test server's own database (from the file TAVRIN_SERVER_STATE
// names); raises when no server was started.
QString serverAdminText();

// A fresh, empty database on the test server.
class ServerDatabase {
public:
    // `from` names a template database to copy; empty for an empty database.
    explicit ServerDatabase(const QString &from = {});
    ~ServerDatabase();
    ServerDatabase(const ServerDatabase &) = delete;
    ServerDatabase &operator=(const ServerDatabase &) = delete;
    QString name() const { return m_name; }
    // The connection text of the database, with the search path starting at `schema` when given.
    QString connectionText(const QString &schema = {}) const;

    // The name of a database holding the user and company schemas of the schema files (login and
    // erpdata), made once per server run by the first test that asks.
    static QString madeTemplate();

private:
    QString m_name;
};

} // namespace testsupport
