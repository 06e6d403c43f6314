#pragma once
// The engine behind a Connection: a database file or a database server. Connection and
// Transaction speak to either through this alone. Each engine maps its own failures to the run
// time's numbered errors (rt::err) as it raises them, so callers meet the same errors on both.
// The data layer's sources only.

#include "platform/data/internal.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace data::detail {

// One value of a statement's current row as the engine holds it, without a Variant: a recordset
// copies it into its cells, or makes the field's value of it. A text points into the engine's
// row and lasts until the next step; Other is read through columnValue().
struct CellView {
    enum Tag : std::uint8_t { Null, Int, Real, Bool, DateSerial, Text, Other };
    Tag tag = Null;
    std::uint32_t length = 0; // of a text, in bytes of UTF-8
    union {
        std::int64_t i;
        double r;
        const char *text;
    };
    CellView() : i(0) {}
};

// A text cell, read as a day's serial when it is meant as a date and holds one.
inline CellView textOrDate(const char *text, int bytes, bool asDate)
{
    CellView c;
    rt::Date date;
    if (asDate && parseIsoDate(text, bytes, &date)) {
        c.tag = CellView::DateSerial;
        c.r = date.serial();
    } else {
        c.tag = CellView::Text;
        c.text = text;
        c.length = std::uint32_t(bytes);
    }
    return c;
}

// A column of a read as the engine describes it, after the statement's first step.
struct ReadColumn {
    QString name;     // as the statement spells it
    QString table;    // the table it comes from, as its schema spells it; empty for a computed column
    QString origin;   // the table's own name of the column (before AS)
    QString schema;   // the table's schema and name, to describe the table by
    QString relation;
    Kind kind = Kind::Other;
    bool hidden = false; // a column of the engine's own that "*" brought along: no field
};

// A field of a recordset.
struct Field {
    QString name;   // as the statement names the column
    QString table;  // the table it comes from; empty for a computed column
    QString origin; // the table's own name of the column (before AS)
    Kind kind = Kind::Other;
    int tableColumn = -1; // in the table's columns when the recordset is updatable
};

// What names a read's columns, worked out once per statement and then shared, not copied, by
// each recordset of it: a wide head's hundred names on each show.
struct ColumnNames {
    std::vector<Field> fields;
    std::vector<std::pair<std::uint32_t, int>> names; // folded hash of each name, sorted by it
    QStringList shownNames;
    // The names from the fields: the bare name finds the first column of that name; "Table.col"
    // finds each; a name two columns share is shown with its table.
    void nameFields();
};

// The columns of a read as a recordset holds them; kept by the engine for the next read of the
// same statement while its columns stay the same.
struct ReadShape {
    std::shared_ptr<const ColumnNames> named;
    std::shared_ptr<TableInfo> table; // set when updatable
    std::vector<int> source;          // the statement's column of each field
    std::vector<Kind> kinds;          // each field's kind
    int keyed = 0;                    // 1: the row's rowid is read as the statement's last column
};

// One statement: bound, then stepped row by row, its cells read as their declared kinds say.
class EngineStatement {
public:
    virtual ~EngineStatement() = default;
    virtual void bind(const Params &params) = 0;
    virtual bool step() = 0; // true for a row
    virtual int columnCount() = 0;
    virtual Kind columnKind(int column) = 0;
    virtual rt::Variant columnValue(int column, Kind kind) = 0;
    // The current row's value, as columnValue() gives it, left in the engine's own form.
    virtual CellView cell(int column, Kind kind) = 0;
    virtual long long changes() = 0; // rows the statement wrote; 0 for a read
    // A text of blanks or comments only, once stepped.
    virtual bool blank() = 0;

    // For a recordset, once the statement has stepped: the columns as the engine names them
    // (`programText` is the statement the program sent, which a keyed read extends), and the
    // shape the last recordset of this statement kept, while its columns are still those.
    virtual ReadColumn readColumn(int column, const QString &programText) = 0;
    virtual std::shared_ptr<const ReadShape> knownShape(const QString &programText, int keyed) = 0;
    virtual void keepShape(const QString &programText, std::shared_ptr<const ReadShape> shape) = 0;

    // A file's statement, whose current row's values a forward-only read takes as columnValue()
    // gives them (detail::columnValue) without a call through the engine a value; null on a server.
    sqlite3_stmt *fileRow() const { return m_fileRow; }

protected:
    sqlite3_stmt *m_fileRow = nullptr;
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
    // The program sent this text, though a recordset prepared another form of it (with its rowids).
    virtual void noteStatement(const QString &sql) = 0;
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
    // A write inside a save whose count the caller may never read, sent ahead of the answer: its
    // count, filled in once the answer is read. Null where the engine runs it now instead (a file;
    // on a server, a statement not yet prepared or outside a save).
    virtual std::shared_ptr<PendingChanges> sendWrite(const QString &, const Params &) { return nullptr; }
    // The times the engine waited for a server's answer.
    virtual long long roundTrips() const { return 0; }
    // Many statements separated by ';' (schema files); no parameters.
    virtual void script(const QString &sql) = 0;

    // An outermost transaction. SAVEPOINT, RELEASE, ROLLBACK TO, COMMIT and ROLLBACK are the
    // same words on both engines and run as statements.
    virtual void begin(BeginFor what) = 0;
    virtual bool inTransaction() const = 0;
    // The open transaction has written a table that is not one of the connection's TEMP tables
    // (a company table, the user database's).
    virtual bool wroteBeyondTemp() const = 0;
    virtual void setBusyTimeout(int ms) = 0;

    // The database behind a schema name ("main", an attached one).
    virtual void attach(const QString &file, const QString &schemaName) = 0;
    virtual bool isReadOnly(const QString &schemaName) = 0;
    virtual bool checkIntegrity() = 0;
    virtual std::shared_ptr<TableInfo> table(const QString &schema, const QString &name) = 0;
    // Every row of a table goes, its storage given back at once (Connection::emptyTable).
    virtual void emptyTable(const QString &quotedName) = 0;
    // The emptied table filled by `insert` (Connection::fillEmptied), its joins planned in the
    // order written when `joinsAsWritten`. `named`: the columns the INSERT names, lower case
    // (empty when it names none); a row whose rowid and key are not among them takes its
    // default's numbers.
    virtual long long fillEmptied(const QString &quotedName, const QStringList &named,
                                  const std::function<long long()> &insert, bool joinsAsWritten) = 0;
    // The tables' CHECK constraints left out of the statements run meanwhile, or kept again
    // (Connection::executeUnchecked); an engine that cannot leave them out keeps them.
    virtual void skipTableChecks(bool skip) = 0;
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
