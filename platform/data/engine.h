#pragma once
// The engine behind a Connection: a database file or a database server. Connection and
// Transaction speak to either through this alone. Each engine maps its own failures to the run
// time's numbered errors (rt::err) as it raises them, so callers meet the same errors on both.
// The data layer's sources only.

#include "platform/data/internal.h"

#include <memory>

namespace data::detail {

// One statement: bound, then stepped row by row, its cells read as their declared kinds say.
class EngineStatement {
public:
    virtual ~EngineStatement() = default;
    virtual void bind(const Params &params) = 0;
    virtual bool step() = 0; // true for a row
    virtual int columnCount() = 0;
    virtual Kind columnKind(int column) = 0;
    virtual rt::Variant columnValue(int column, Kind kind) = 0;
    virtual long long changes() = 0; // rows the statement wrote; 0 for a read
};

// What an outermost transaction is for: a save, which takes the write lock now, or the
// connection's TEMP work tables alone, which takes none.
enum class BeginFor { Save, WorkTablesOnly };

class Engine {
public:
    virtual ~Engine() = default;

    // The statement of that text, one statement only (a further one is refused). A text of
    // blanks or comments steps to no row.
    virtual std::unique_ptr<EngineStatement> prepare(const QString &sql) = 0;
    // Prepares as prepare() would, raising the statement's error, without running it.
    virtual void prepareOnly(const QString &sql) = 0;
    // The key the connection's last insert gave its row.
    virtual long long lastInsertKey() = 0;
    // Runs an INSERT of one row; the key it gave the row, taken with the insert itself.
    virtual long long insertRow(const QString &sql, const Params &params) = 0;
    // Runs a statement that writes; the rows it changed.
    long long write(const QString &sql, const Params &params)
    {
        const std::unique_ptr<EngineStatement> s = prepare(sql);
        s->bind(params);
        while (s->step()) {
        }
        return s->changes();
    }
    // Many statements separated by ';' (schema files); no parameters.
    virtual void script(const QString &sql) = 0;

    // An outermost transaction. SAVEPOINT, RELEASE, ROLLBACK TO, COMMIT and ROLLBACK are the
    // same words on both engines and run as statements.
    virtual void begin(BeginFor what) = 0;
    virtual bool inTransaction() const = 0;
    virtual void setBusyTimeout(int ms) = 0;

    // The database behind a schema name ("main", an attached one).
    virtual void attach(const QString &file, const QString &schemaName) = 0;
    virtual bool isReadOnly(const QString &schemaName) = 0;
    virtual bool checkIntegrity() = 0;
    virtual std::shared_ptr<TableInfo> table(const QString &schema, const QString &name) = 0;
    // Every row of a table goes, its storage given back at once (Connection::emptyTable).
    virtual void emptyTable(const QString &quotedName) = 0;
    // Where the rows are kept, for a message (Connection::placeName).
    virtual QString placeName() const = 0;
    // The server's schema a name stands for; the name itself on a file. ownSchema(): the
    // connection's own on a server, empty on a file.
    virtual QString schemaOf(const QString &name) const = 0;
    virtual QString ownSchema() const = 0;
};

// The engine for a database file (open on `c.db`, already opened) and for a server connection
// text (connects, and brings the database's library of functions up to date).
std::unique_ptr<Engine> fileEngine(Connection &connection, Connection::Impl &c);
std::unique_ptr<Engine> serverEngine(Connection &connection, Connection::Impl &c, const QString &connectionText);

} // namespace data::detail
