// What the statements lean on in a database file that a server database lacks, created in each
// server database by its schema: the rowid of a row, texts compared without letter case, and
// the dialect's functions with the run time's results.

#include "platform/data/schemaloader.h"

namespace data {

namespace {

// Written once per database; CREATE OR REPLACE so a newer program brings its newer functions.
const char *const kLibrary[] = {
    "CREATE EXTENSION IF NOT EXISTS citext",
    R"sql(DO $$ BEGIN
        CREATE COLLATION nocase (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
    EXCEPTION WHEN duplicate_object THEN NULL; END $$)sql",
    // A row's rowid: the next after the largest, as a file gives it; a table whose key is a
    // whole number takes the key (and a key left out gets the next).
    R"sql(CREATE OR REPLACE FUNCTION tavrin_rowid() RETURNS trigger LANGUAGE plpgsql AS $$
    DECLARE
        next bigint;
        alias text := TG_ARGV[0];
        given text;
    BEGIN
        IF alias <> '' THEN
            given := to_jsonb(NEW) ->> alias;
            IF given IS NULL THEN
                EXECUTE format('SELECT coalesce(max(%I), 0) + 1 FROM %s', alias, TG_RELID::regclass) INTO next;
            ELSE
                next := given::bigint;
            END IF;
            NEW := jsonb_populate_record(NEW, jsonb_build_object(alias, next, 'rowid', next));
        ELSIF NEW.rowid IS NULL THEN
            EXECUTE format('SELECT coalesce(max(rowid), 0) + 1 FROM %s', TG_RELID::regclass) INTO next;
            NEW.rowid := next;
        END IF;
        RETURN NEW;
    END $$)sql",
};

} // namespace

void installServerLibrary(Connection &connection)
{
    if (!connection.scalar(QStringLiteral("SELECT to_regproc('tavrin_rowid')::text")).isNull())
        return;
    for (const char *statement : kLibrary)
        connection.executeScript(QString::fromUtf8(statement));
}

} // namespace data
