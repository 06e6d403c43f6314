// What the statements lean on in a database file that a server database lacks, created in each
// server database by its schema: the rowid of a row, texts compared without letter case, and
// the dialect's functions with the run time's results.

#include "platform/data/schemaloader.h"
#include "platform/runtime/error.h"

#include <QCryptographicHash>

namespace data {

namespace {

// Brought up to date at each opening of a database whose library an earlier build made (CREATE OR
// REPLACE, so what leans on the functions stays).
const char *const kLibrary[] = {
    "CREATE EXTENSION IF NOT EXISTS citext",
    R"sql(DO $$ BEGIN
        CREATE COLLATION nocase (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
    EXCEPTION WHEN duplicate_object THEN NULL; END $$)sql",
    // A number compared with a text compares as text, as a file compares a text column with one.
    R"sql(DO $$ BEGIN
        CREATE CAST (bigint AS citext) WITH INOUT AS IMPLICIT;
        CREATE CAST (integer AS citext) WITH INOUT AS IMPLICIT;
        CREATE CAST (double precision AS citext) WITH INOUT AS IMPLICIT;
    EXCEPTION WHEN duplicate_object OR insufficient_privilege THEN NULL; END $$)sql",
    // A text written to a number column goes in as the number it spells, as a file's column
    // affinity takes it; a word still fails, as the data type mismatch.
    R"sql(DO $$
    DECLARE
        pair text[];
    BEGIN
        FOREACH pair SLICE 1 IN ARRAY ARRAY[['text', 'double precision'], ['text', 'bigint'], ['text', 'integer'],
                                            ['citext', 'double precision'], ['citext', 'bigint'], ['citext', 'integer']] LOOP
            BEGIN
                EXECUTE format('CREATE CAST (%s AS %s) WITH INOUT AS ASSIGNMENT', pair[1], pair[2]);
            EXCEPTION WHEN duplicate_object OR insufficient_privilege THEN NULL;
            END;
        END LOOP;
    END $$)sql",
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
        -- last_insert_rowid() of the connection, as a file keeps it
        PERFORM set_config('tavrin.last_rowid', NEW.rowid::text, false);
        RETURN NEW;
    END $$)sql",
    // The largest rowid (or key) of a table as an INSERT starts, which each row's numbering counts on
    // from (a statement trigger of each table the loader makes).
    R"sql(CREATE OR REPLACE FUNCTION tavrin_rowid_start() RETURNS trigger LANGUAGE plpgsql AS $$
    DECLARE
        top bigint;
    BEGIN
        EXECUTE format('SELECT coalesce(max(%I), 0) FROM %s', TG_ARGV[0], TG_RELID::regclass) INTO top;
        PERFORM set_config('tavrin.rowid_' || TG_RELID, top::text, false);
        RETURN NULL;
    END $$)sql",
    // A table's numbering on its own sequence: the rows left out take the next of it (the column's
    // default, no function a row), the sequence set to the largest as each INSERT starts; a row
    // given a key past it, or Null, moves it on in the table's own row function (whose WHEN lets
    // no other row in); the statement's last row is the connection's last_insert_rowid.
    // A work table's only: a table of a schema that the loader made before its numbering moved
    // only on still calls it, and there it moves its sequence on to the largest and never back
    // (another desk may hold numbers past the rows this one sees).
    R"sql(CREATE OR REPLACE FUNCTION tavrin_rowid_begin() RETURNS trigger LANGUAGE plpgsql AS $$
    DECLARE
        numbering regclass := format('%I.%I', TG_TABLE_SCHEMA, TG_ARGV[1])::regclass;
        top bigint;
    BEGIN
        IF TG_TABLE_SCHEMA = pg_my_temp_schema()::regnamespace::text THEN
            EXECUTE format('SELECT setval(%L, coalesce(max(%I), 0)) FROM %s',
                           numbering, TG_ARGV[0], TG_RELID::regclass);
        ELSE
            EXECUTE format('SELECT coalesce(max(%I), 0) FROM %s', TG_ARGV[0], TG_RELID::regclass) INTO top;
            PERFORM tavrin_rowid_past(numbering, top);
            PERFORM nextval(numbering); -- the session's currval, which that table's row trigger reads
        END IF;
        RETURN NULL;
    END $$)sql",
    // A table of a schema given a key past its sequence: the sequence moved on to it, never back,
    // one desk at a time (the check and the move are two steps).
    R"sql(CREATE OR REPLACE FUNCTION tavrin_rowid_past(numbering regclass, given bigint) RETURNS void
    LANGUAGE plpgsql AS $$
    BEGIN
        IF given > coalesce(pg_sequence_last_value(numbering), 0) THEN
            PERFORM pg_advisory_xact_lock(hashtext('tavrin:numbering'), hashtext(numbering::oid::text));
            IF given > coalesce(pg_sequence_last_value(numbering), 0) THEN
                PERFORM setval(numbering, given);
            END IF;
        END IF;
    END $$)sql",
    // A new row's entry number claimed in one statement (data::claimNextNumber): the largest of
    // the column plus one, passing over a number another desk's save in progress holds (the
    // transaction's advisory lock of `claim` and the number, keyed as lockFor keys it), read again
    // once claimed. A volatile function's every query reads what has committed by its start, so
    // the second read sees a save that held the number and ended with it written meanwhile.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_claim_number(lock_schema text, claim text, owner text, tbl text, col text)
    RETURNS bigint LANGUAGE plpgsql VOLATILE AS $$
    DECLARE
        largest constant text := format('SELECT (coalesce(max(%I), 0) + 1)::double precision::bigint FROM %I.%I',
                                        col, owner, tbl);
        n bigint;
        again bigint;
    BEGIN
        EXECUTE largest INTO n;
        LOOP
            IF n >= 2147483647 THEN
                RETURN n; -- past the numbers an entry may hold: the caller raises
            END IF;
            IF pg_try_advisory_xact_lock(hashtext(lock_schema), hashtext(claim || n::text)) THEN
                EXECUTE largest INTO again;
                IF again <= n THEN
                    RETURN n;
                END IF;
                n := again;
            ELSE
                n := n + 1;
            END IF;
        END LOOP;
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_rowid_last() RETURNS trigger LANGUAGE plpgsql AS $$
    DECLARE
        last bigint;
    BEGIN
        SELECT last_value(rowid) OVER () INTO last FROM inserted LIMIT 1;
        IF last IS NOT NULL THEN
            PERFORM set_config('tavrin.last_rowid', last::text, false);
        END IF;
        RETURN NULL;
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION last_insert_rowid() RETURNS bigint LANGUAGE sql STABLE AS $$
        SELECT coalesce(nullif(current_setting('tavrin.last_rowid', true), ''), '0')::bigint $$)sql",

    // ---- the database file's own functions, with its results ----
    "CREATE OR REPLACE FUNCTION ifnull(anycompatible, anycompatible) RETURNS anycompatible"
    " LANGUAGE sql IMMUTABLE AS 'SELECT coalesce($1, $2)'",
    // A number or Null with a text in its stead ("ifnull(billno, '')") gives the number's text or
    // the text, as a file does; a text with a text keeps the text's kind (citext compares without case).
    "CREATE OR REPLACE FUNCTION ifnull(bigint, text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT coalesce($1::text, $2)'",
    "CREATE OR REPLACE FUNCTION ifnull(integer, text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT coalesce($1::text, $2)'",
    "CREATE OR REPLACE FUNCTION ifnull(double precision, text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT coalesce($1::text, $2)'",
    "CREATE OR REPLACE FUNCTION ifnull(numeric, text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT coalesce($1::text, $2)'",
    "CREATE OR REPLACE FUNCTION ifnull(text, text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT coalesce($1, $2)'",
    "CREATE OR REPLACE FUNCTION ifnull(citext, text) RETURNS citext LANGUAGE sql IMMUTABLE AS 'SELECT coalesce($1, $2::citext)'",
    // json_each of a JSON array of whole numbers (the lists of codes and entry numbers the statements
    // bind as one value): key and value of each element, the value a number as the file gives it.
    R"sql(CREATE OR REPLACE FUNCTION json_each(list text) RETURNS TABLE(key bigint, value bigint) LANGUAGE sql IMMUTABLE AS $$
        SELECT (n - 1)::bigint, v::bigint FROM json_array_elements_text(list::json) WITH ORDINALITY AS e(v, n) $$)sql",
    // max(a, b) and min(a, b) of two values: Null when either is.
    "CREATE OR REPLACE FUNCTION max(anycompatible, anycompatible) RETURNS anycompatible"
    " LANGUAGE sql IMMUTABLE AS 'SELECT CASE WHEN $1 IS NULL OR $2 IS NULL THEN NULL WHEN $1 >= $2 THEN $1 ELSE $2 END'",
    "CREATE OR REPLACE FUNCTION min(anycompatible, anycompatible) RETURNS anycompatible"
    " LANGUAGE sql IMMUTABLE AS 'SELECT CASE WHEN $1 IS NULL OR $2 IS NULL THEN NULL WHEN $1 <= $2 THEN $1 ELSE $2 END'",
    // total() of no rows is 0.0 where sum() is Null.
    "CREATE OR REPLACE AGGREGATE total(double precision) (sfunc = float8pl, stype = double precision, initcond = '0')",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_concat(s text, v text, sep text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN v IS NULL THEN s WHEN s IS NULL THEN v ELSE s || coalesce(sep, '') || v END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_concat(s text, v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT tavrin_concat(s, v, ',') $$)sql",
    // A double as a file writes one as text: 15 significant digits, ".0" on a whole number, an
    // exponent below 1e-4 and from 1e15 ("45.0", "0.3", "1.0e+15").
    R"sql(CREATE OR REPLACE FUNCTION tavrin_real_text(v double precision) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        n numeric;
        e int;
        m text;
    BEGIN
        IF v IS NULL THEN RETURN NULL; END IF;
        IF v = 0 THEN RETURN '0.0'; END IF;
        n := v::numeric;
        m := trim_scale(abs(n))::text;
        IF abs(n) >= 1 THEN e := length(split_part(m, '.', 1)) - 1;
        ELSE e := -(length(substring(m FROM '^0\.(0*)')) + 1); END IF;
        IF e < -4 OR e >= 15 THEN
            m := trim_scale(pg_catalog.round(n / power(10::numeric, e), 14))::text;
            IF position('.' IN m) = 0 THEN m := m || '.0'; END IF;
            RETURN m || 'e' || CASE WHEN e < 0 THEN '-' ELSE '+' END || lpad(abs(e)::text, 2, '0');
        END IF;
        m := trim_scale(n)::text;
        IF position('.' IN m) = 0 THEN m := m || '.0'; END IF;
        RETURN m;
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_value_text(v anynonarray) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN pg_typeof(v) = 'double precision'::regtype THEN tavrin_real_text(v::text::double precision)
                    ELSE v::text END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_concat_any(s text, v anynonarray, sep text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT tavrin_concat(s, tavrin_value_text(v), sep) $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_concat_any(s text, v anynonarray) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT tavrin_concat(s, tavrin_value_text(v), ',') $$)sql",
    "CREATE OR REPLACE AGGREGATE group_concat(anynonarray) (sfunc = tavrin_concat_any, stype = text)",
    "CREATE OR REPLACE AGGREGATE group_concat(anynonarray, text) (sfunc = tavrin_concat_any, stype = text)",
    // A text joined with a separator by a compiled step of its own: through the SQL steps above a
    // row cost tens of microseconds (a chart's 20,000 lists took 6.6 s), and a SQL step is not
    // inlined into an aggregate. The server's own string_agg steps keep an internal state, which
    // only a superuser may declare: a firm's role is not one.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_concat_step(s text, v text, sep text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
        BEGIN
            IF v IS NULL THEN RETURN s; END IF;
            IF s IS NULL THEN RETURN v; END IF;
            RETURN s || coalesce(sep, '') || v;
        END $$)sql",
    "CREATE OR REPLACE AGGREGATE group_concat(text, text) (sfunc = tavrin_concat_step, stype = text)",
    // typeof as the file names its kinds of value.
    R"sql(CREATE OR REPLACE FUNCTION typeof(v anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN v IS NULL THEN 'null'
                    WHEN pg_typeof(v) IN ('bigint'::regtype, 'integer'::regtype, 'smallint'::regtype, 'boolean'::regtype) THEN 'integer'
                    WHEN pg_typeof(v) IN ('double precision'::regtype, 'real'::regtype, 'numeric'::regtype) THEN 'real'
                    ELSE 'text' END $$)sql",
    // A table's columns as the file lists them: declared names and types from the loader's comments.
    R"sql(CREATE OR REPLACE FUNCTION pragma_table_info(t text)
    RETURNS TABLE(cid bigint, name text, type text, "notnull" bigint, dflt_value text, pk bigint)
    LANGUAGE sql STABLE AS $$
        SELECT (row_number() OVER (ORDER BY a.attnum) - 1)::bigint,
               coalesce(nullif(split_part(col_description(a.attrelid, a.attnum), E'\t', 2), ''), a.attname::text),
               replace(split_part(coalesce(col_description(a.attrelid, a.attnum), format_type(a.atttypid, a.atttypmod)),
                                  E'\t', 1), ' PRIMARY KEY', ''),
               CASE WHEN a.attnotnull THEN 1 ELSE 0 END::bigint,
               pg_get_expr(d.adbin, d.adrelid),
               CASE WHEN coalesce(col_description(a.attrelid, a.attnum), '') LIKE '%PRIMARY KEY%' THEN 1 ELSE 0 END::bigint
        FROM pg_attribute a LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
        WHERE a.attrelid = to_regclass(lower(t)) AND a.attnum > 0 AND NOT a.attisdropped AND a.attname <> 'rowid'
        ORDER BY a.attnum $$)sql",
    // pragma_table_info(table, schema): main, temp, an attached name ("usr") or a schema's own.
    R"sql(CREATE OR REPLACE FUNCTION pragma_table_info(t text, s text)
    RETURNS TABLE(cid bigint, name text, type text, "notnull" bigint, dflt_value text, pk bigint)
    LANGUAGE sql STABLE AS $$
        SELECT * FROM pragma_table_info(
            CASE lower(s) WHEN 'main' THEN quote_ident(current_schema()) WHEN 'temp' THEN 'pg_temp'
                 ELSE quote_ident(coalesce(nullif(current_setting('tavrin.schema_' || lower(s), true), ''), lower(s))) END
            || '.' || quote_ident(lower(t))) $$)sql",
    // The file's catalogue of a schema's tables, indexes and views; an index's text is the one its
    // file would hold (the loader's comment), so the index upkeep compares the same on both. Names
    // compare without letter case: the file keeps them as declared, the server in lower case.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_master(s text)
    RETURNS TABLE(type text, name citext, tbl_name citext, sql text) LANGUAGE sql STABLE AS $$
        SELECT CASE c.relkind WHEN 'i' THEN 'index' WHEN 'v' THEN 'view' ELSE 'table' END,
               c.relname::citext,
               coalesce((SELECT t.relname::citext FROM pg_index x JOIN pg_class t ON t.oid = x.indrelid WHERE x.indexrelid = c.oid),
                        c.relname::citext),
               CASE WHEN c.relkind = 'i' THEN obj_description(c.oid, 'pg_class') ELSE '' END
        FROM pg_class c
        WHERE c.relnamespace = CASE WHEN s = 'pg_temp' THEN pg_my_temp_schema() ELSE to_regnamespace(s)::oid END
          AND c.relkind IN ('r', 'i', 'v') AND c.relname !~ '^rowid_|_rowid_key$'
          AND NOT EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conindid = c.oid AND k.contype = 'p') $$)sql",
    "CREATE OR REPLACE VIEW sqlite_master AS SELECT * FROM tavrin_master(current_schema())",
    R"sql(CREATE OR REPLACE VIEW sqlite_temp_master AS
        SELECT CASE c.relkind WHEN 'i' THEN 'index' WHEN 'v' THEN 'view' ELSE 'table' END AS type,
               c.relname::citext AS name, c.relname::citext AS tbl_name, ''::text AS sql
        FROM pg_class c
        WHERE c.relnamespace = pg_my_temp_schema() AND c.relkind IN ('r', 'i', 'v') AND c.relname !~ '_rowid_key$')sql",
    R"sql(CREATE OR REPLACE FUNCTION public."char"(VARIADIC codes bigint[]) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT string_agg(chr(c::integer), '' ORDER BY n) FROM unnest(codes) WITH ORDINALITY AS u(c, n) $$)sql",
    // A date text as the file reads one: ISO day or day and time; Null for anything else.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_timestamp_checked(t text) RETURNS timestamp LANGUAGE plpgsql STABLE AS $$
    BEGIN
        IF t IS NULL THEN RETURN NULL; END IF;
        IF lower(t) = 'now' THEN RETURN localtimestamp(0); END IF;
        IF t !~ '^\s*[0-9]{4}-[0-9]{2}-[0-9]{2}([ T][0-9]{2}:[0-9]{2}(:[0-9]{2}(\.[0-9]+)?)?)?\s*$' THEN RETURN NULL; END IF;
        RETURN t::timestamp;
    EXCEPTION WHEN others THEN RETURN NULL;
    END $$)sql",
    // An ISO day of 1000-9999 that every month holds (a 29th of February and the rest take the
    // checked way above): its "-MM-DD" looked up in the 365 of a year (a list the server hashes
    // once for the statement) and its year told by one translate of four letters, where a
    // translate of the whole text and five cut-outs compared cost a register's dates over a
    // microsecond each; no regular expression.
    R"sql(DO $do$ BEGIN
        EXECUTE format($f$CREATE OR REPLACE FUNCTION tavrin_plain_day(t text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $b$
            SELECT octet_length(t) = 10 AND substr(t, 5, 6) = ANY (%L::text[])
                   AND translate(left(t, 4), '0123456789', '0000000000') = '0000' AND t COLLATE "C" >= '1' $b$ $f$,
            (SELECT array_agg(to_char(d, '-MM-DD') ORDER BY d)
               FROM generate_series(DATE '2001-01-01', DATE '2001-12-31', INTERVAL '1 day') AS d));
    END $do$)sql",
    // The plain day read at once; written in SQL so the server folds it into the statement that
    // calls it (a function of its own for every row costs a register several seconds).
    R"sql(CREATE OR REPLACE FUNCTION tavrin_timestamp(t text) RETURNS timestamp LANGUAGE sql STABLE AS $$
        SELECT CASE WHEN tavrin_plain_day(t) THEN t::timestamp ELSE tavrin_timestamp_checked(t) END $$)sql",
    // date(x, modifier...): '+N day', '-N month', '+N year', 'start of month', 'start of year'.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_dateof_moved(t text, modifiers text[]) RETURNS text
    LANGUAGE plpgsql STABLE AS $$
    DECLARE
        ts timestamp := tavrin_timestamp(t);
        m text;
        parts text[];
        n double precision;
        y int; mo int; d int;
    BEGIN
        IF ts IS NULL THEN RETURN NULL; END IF;
        FOREACH m IN ARRAY modifiers LOOP
            m := lower(trim(m));
            IF m = 'start of month' THEN ts := date_trunc('month', ts);
            ELSIF m = 'start of year' THEN ts := date_trunc('year', ts);
            ELSIF m = 'start of day' THEN ts := date_trunc('day', ts);
            ELSE
                parts := regexp_match(m, '^([+-]?[0-9]+(\.[0-9]+)?)\s*(day|month|year|hour|minute|second)s?$');
                IF parts IS NULL THEN RETURN NULL; END IF;
                n := parts[1]::double precision;
                IF parts[3] IN ('month', 'year') THEN
                    -- as the file does it: the month moves, the day stays and runs over into the next
                    y := extract(year FROM ts)::int; mo := extract(month FROM ts)::int; d := extract(day FROM ts)::int;
                    mo := mo + CASE WHEN parts[3] = 'year' THEN 12 * n::int ELSE n::int END;
                    y := y + floor((mo - 1) / 12.0)::int;
                    mo := ((mo - 1) % 12 + 12) % 12 + 1;
                    ts := make_date(y, mo, 1) + (d - 1) + (ts - date_trunc('day', ts));
                ELSE
                    ts := ts + make_interval(secs => n * CASE parts[3] WHEN 'day' THEN 86400 WHEN 'hour' THEN 3600
                                                                       WHEN 'minute' THEN 60 ELSE 1 END);
                END IF;
            END IF;
        END LOOP;
        RETURN to_char(ts, 'YYYY-MM-DD');
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION public.date() RETURNS text LANGUAGE sql STABLE AS $$ SELECT to_char(localtimestamp, 'YYYY-MM-DD') $$)sql",
    // A plain day is its own date; a day moved by whole days (a period's end, "date(?3,'+1 day')",
    // which a register compares with every row) is worked out in the statement; anything else (a
    // time, another modifier) takes the way above.
    R"sql(CREATE OR REPLACE FUNCTION public.date(t text, VARIADIC modifiers text[] DEFAULT '{}') RETURNS text
    LANGUAGE sql STABLE AS $$
        SELECT CASE WHEN cardinality(modifiers) = 0 AND tavrin_plain_day(t) THEN t
                    WHEN cardinality(modifiers) = 1 AND modifiers[1] ~ '^[+-]?[0-9]{1,6} days?$' THEN
                        to_char(tavrin_timestamp(t)::date + substring(modifiers[1] FROM '^[+-]?[0-9]+')::int, 'YYYY-MM-DD')
                    ELSE tavrin_dateof_moved(t, modifiers) END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION julianday(t text) RETURNS double precision LANGUAGE sql STABLE AS $$
        SELECT date_part('epoch', tavrin_timestamp(t)) / 86400.0 + 2440587.5 $$)sql",
    // julianday(date(x)) (see serverStatementText): a plain day's number at once, anything else
    // through date() as before.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_julianday_day(t text) RETURNS double precision LANGUAGE sql STABLE AS $$
        SELECT CASE WHEN tavrin_plain_day(t) THEN (t::date - DATE '1970-01-01') + 2440587.5
                    ELSE julianday(public.date(t)) END $$)sql",
    // strftime's format as to_char's (text between double quotes), Null for a format it has no
    // match for; with the format written in the statement the server works it out once.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_strftime_mask(f text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        out text := '';
        lit text := '';
        i int := 1;
        c text;
    BEGIN
        IF f IS NULL THEN RETURN NULL; END IF;
        WHILE i <= length(f) LOOP
            c := substr(f, i, 1);
            IF c = '%' AND i < length(f) THEN
                i := i + 1;
                c := substr(f, i, 1);
                IF c = '%' THEN
                    lit := lit || '%';
                ELSIF c IN ('d', 'm', 'Y', 'H', 'M', 'S', 'j') THEN
                    IF lit <> '' THEN
                        out := out || '"' || replace(replace(lit, '\', '\\'), '"', '\"') || '"';
                        lit := '';
                    END IF;
                    out := out || CASE c WHEN 'd' THEN 'DD' WHEN 'm' THEN 'MM' WHEN 'Y' THEN 'YYYY' WHEN 'H' THEN 'HH24'
                                         WHEN 'M' THEN 'MI' WHEN 'S' THEN 'SS' ELSE 'DDD' END;
                ELSE
                    RETURN NULL;
                END IF;
            ELSE
                lit := lit || c;
            END IF;
            i := i + 1;
        END LOOP;
        IF lit <> '' THEN out := out || '"' || replace(replace(lit, '\', '\\'), '"', '\"') || '"'; END IF;
        RETURN out;
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_strftime_each(f text, t text) RETURNS text LANGUAGE plpgsql STABLE AS $$
    DECLARE
        ts timestamp := tavrin_timestamp(t);
        out text := '';
        i int := 1;
        c text;
    BEGIN
        IF ts IS NULL OR f IS NULL THEN RETURN NULL; END IF;
        WHILE i <= length(f) LOOP
            c := substr(f, i, 1);
            IF c = '%' AND i < length(f) THEN
                i := i + 1;
                c := substr(f, i, 1);
                out := out || CASE c WHEN 'd' THEN to_char(ts, 'DD') WHEN 'm' THEN to_char(ts, 'MM')
                                     WHEN 'Y' THEN to_char(ts, 'YYYY') WHEN 'H' THEN to_char(ts, 'HH24')
                                     WHEN 'M' THEN to_char(ts, 'MI') WHEN 'S' THEN to_char(ts, 'SS')
                                     WHEN 'j' THEN to_char(ts, 'DDD') WHEN 'w' THEN extract(dow FROM ts)::int::text
                                     WHEN '%' THEN '%' ELSE '%' || c END;
            ELSE
                out := out || c;
            END IF;
            i := i + 1;
        END LOOP;
        RETURN out;
    END $$)sql",
    // A plain day in the registers' format is cut and joined (a format written in the statement
    // leaves only that branch), where a reading as a timestamp and its text cost twice as much.
    R"sql(CREATE OR REPLACE FUNCTION strftime(f text, t text) RETURNS text LANGUAGE sql STABLE AS $$
        SELECT CASE WHEN f = '%d/%m/%Y' AND tavrin_plain_day(t) THEN substr(t, 9, 2) || '/' || substr(t, 6, 2) || '/' || left(t, 4)
                    WHEN tavrin_strftime_mask(f) IS NULL THEN tavrin_strftime_each(f, t)
                    ELSE to_char(tavrin_timestamp(t), tavrin_strftime_mask(f)) END $$)sql",
    // number_dated(number, day): "number  (dd/mm/yyyy)", a missing part adding nothing, as the
    // file's function gives it; a plain expression the server inlines.
    "CREATE OR REPLACE FUNCTION number_dated(text, text) RETURNS text LANGUAGE sql STABLE AS "
    "$$ SELECT ifnull($1, '') || '  (' || ifnull(strftime('%d/%m/%Y', $2), '') || ')' $$",
    "CREATE OR REPLACE FUNCTION number_dated(citext, text) RETURNS text LANGUAGE sql STABLE AS "
    "$$ SELECT ifnull($1, '') || '  (' || ifnull(strftime('%d/%m/%Y', $2), '') || ')' $$",
    "CREATE OR REPLACE FUNCTION number_dated(bigint, text) RETURNS text LANGUAGE sql STABLE AS "
    "$$ SELECT ifnull($1, '') || '  (' || ifnull(strftime('%d/%m/%Y', $2), '') || ')' $$",
    "CREATE OR REPLACE FUNCTION number_dated(integer, text) RETURNS text LANGUAGE sql STABLE AS "
    "$$ SELECT ifnull($1, '') || '  (' || ifnull(strftime('%d/%m/%Y', $2), '') || ')' $$",
    "CREATE OR REPLACE FUNCTION number_dated(double precision, text) RETURNS text LANGUAGE sql STABLE AS "
    "$$ SELECT ifnull($1, '') || '  (' || ifnull(strftime('%d/%m/%Y', $2), '') || ')' $$",
    "CREATE OR REPLACE FUNCTION number_dated(numeric, text) RETURNS text LANGUAGE sql STABLE AS "
    "$$ SELECT ifnull($1, '') || '  (' || ifnull(strftime('%d/%m/%Y', $2), '') || ')' $$",
    // printf with %d, %s, %f, %g and their flags, width and precision, as the file prints them.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_printf(f text, VARIADIC args anycompatiblearray) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        out text := '';
        spec text[];
        rest text := f;
        k int := 1;
        v text;
        body text;
        width int;
        prec int;
        flags text;
        neg boolean;
        x numeric;
        e int;
        m numeric;
    BEGIN
        IF f IS NULL THEN RETURN NULL; END IF;
        LOOP
            spec := regexp_match(rest, '^(.*?)%([-0+ ]*)([0-9]*)(\.([0-9]+))?([dfgGsi%])(.*)$');
            IF spec IS NULL THEN out := out || rest; EXIT; END IF;
            out := out || spec[1];
            rest := spec[7];
            IF spec[6] = '%' THEN out := out || '%'; CONTINUE; END IF;
            v := args[k]::text;
            k := k + 1;
            flags := spec[2];
            width := nullif(spec[3], '')::int;
            prec := nullif(spec[5], '')::int;
            IF spec[6] = 's' THEN
                body := coalesce(v, '');
                IF prec IS NOT NULL THEN body := left(body, prec); END IF;
            ELSE
                x := coalesce(CASE WHEN v ~ '^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$'
                                   THEN v::double precision::numeric END, 0);
                IF spec[6] IN ('d', 'i') THEN
                    x := trunc(x);
                    body := abs(x)::text;
                ELSIF spec[6] = 'g' OR spec[6] = 'G' THEN
                    -- the shorter of %e and %f at that many significant digits, no trailing zeros (%G: E)
                    prec := greatest(coalesce(prec, 6), 1);
                    IF x = 0 THEN
                        body := '0';
                    ELSE
                        e := floor(log(abs(x)))::int;
                        m := pg_catalog.round(abs(x) / power(10::numeric, e), prec - 1);
                        IF m >= 10 THEN e := e + 1; m := pg_catalog.round(abs(x) / power(10::numeric, e), prec - 1); END IF;
                        IF e < -4 OR e >= prec THEN
                            body := m::text;
                            IF position('.' IN body) > 0 THEN body := rtrim(rtrim(body, '0'), '.'); END IF;
                            body := body || CASE WHEN spec[6] = 'G' THEN 'E' ELSE 'e' END
                                    || CASE WHEN e < 0 THEN '-' ELSE '+' END || lpad(abs(e)::text, 2, '0');
                        ELSE
                            body := pg_catalog.round(abs(x), prec - 1 - e)::text;
                            IF position('.' IN body) > 0 THEN body := rtrim(rtrim(body, '0'), '.'); END IF;
                        END IF;
                    END IF;
                ELSE
                    body := abs(pg_catalog.round(x, coalesce(prec, 6)))::text;
                    IF coalesce(prec, 6) > 0 AND position('.' IN body) = 0 THEN body := body || '.'; END IF;
                    IF coalesce(prec, 6) > 0 THEN
                        body := rpad(body, position('.' IN body) + coalesce(prec, 6), '0');
                    END IF;
                END IF;
                neg := x < 0 AND body ~ '[1-9]';
                IF position('0' IN flags) > 0 AND position('-' IN flags) = 0 AND width IS NOT NULL THEN
                    body := lpad(body, width - CASE WHEN neg OR position('+' IN flags) > 0 THEN 1 ELSE 0 END, '0');
                END IF;
                IF neg THEN body := '-' || body;
                ELSIF position('+' IN flags) > 0 THEN body := '+' || body; END IF;
            END IF;
            IF width IS NOT NULL AND length(body) < width THEN
                body := CASE WHEN position('-' IN flags) > 0 THEN rpad(body, width) ELSE lpad(body, width) END;
            END IF;
            out := out || body;
        END LOOP;
        RETURN out;
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION printf(f text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT replace(f, '%%', '%') $$)sql",
    // printf('%.Nf', x), an amount to N decimals, as the statements write them (see
    // serverStatementText): the same text as tavrin_printf above, in one expression the server writes
    // into the statement (the format's N folded once), not a procedure run for every row.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_fixed(f text, v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT pg_catalog.round(coalesce(nullif(nullif(nullif(v, 'NaN'), 'Infinity'), '-Infinity')::numeric, 0),
                                substring(f, 3, length(f) - 3)::integer)::text $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_fixed(f text, v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT tavrin_fixed(f, v::double precision) $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_fixed(f text, v bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT tavrin_fixed(f, v::double precision) $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_fixed(f text, v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT tavrin_fixed(f, CASE WHEN v ~ '^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$'
                                    THEN v::double precision END) $$)sql",
    // printf('%.Nf', amount) of one value reached here (a format the statement text did not show)
    // goes the same short way; every other format takes the general loop.
    R"sql(CREATE OR REPLACE FUNCTION printf(f text, VARIADIC args anycompatiblearray) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN f ~ '^%\.[0-9]+f$' AND cardinality(args) = 1 THEN tavrin_fixed(f, args[1]::text)
        ELSE tavrin_printf(f, VARIADIC args) END $$)sql",

    // ---- the dialect's functions, with the run time's results ----
    // A number to 15 significant digits, the run time's decimal form of a double.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_decimal(v double precision) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
        SELECT v::numeric $$)sql",
    // Half to even on the decimal digits.
    R"sql(CREATE OR REPLACE FUNCTION round(v numeric, digits integer) RETURNS double precision LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        scaled numeric;
        lower numeric;
    BEGIN
        IF v IS NULL OR digits IS NULL THEN RETURN NULL; END IF;
        IF digits < 0 THEN RAISE EXCEPTION '5|Invalid procedure call or argument'; END IF;
        scaled := v * power(10::numeric, digits);
        lower := floor(scaled);
        IF scaled - lower > 0.5 OR (scaled - lower = 0.5 AND mod(lower, 2) <> 0) THEN
            lower := lower + 1;
        END IF;
        RETURN (lower / power(10::numeric, digits))::double precision + 0.0;
    END $$)sql",
    // A double away from a half (more than its decimal form can differ from it) rounds as the
    // server's own nearest (rint, in the expression, no call); the decimal digits decide only near
    // a half. Every statement rounding thousands of amounts gains.
    R"sql(CREATE OR REPLACE FUNCTION round(v double precision, digits integer) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN digits BETWEEN 0 AND 15
            AND abs(abs(v * 10::double precision ^ digits - trunc(v * 10::double precision ^ digits)) - 0.5)
                > 1e-9 * greatest(abs(v * 10::double precision ^ digits), 1)
            THEN pg_catalog.round(v * 10::double precision ^ digits) / 10::double precision ^ digits + 0.0
            ELSE round(tavrin_decimal(v), digits) END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION round(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN abs(abs(v - trunc(v)) - 0.5) > 1e-9 * greatest(abs(v), 1) THEN pg_catalog.round(v) + 0.0
            ELSE round(tavrin_decimal(v), 0) END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION round(v numeric) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
        SELECT round(v, 0) $$)sql",
    // Val: the leading number of a text, blanks inside skipped; 0 when there is none.
    R"sql(CREATE OR REPLACE FUNCTION val(t text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        s text;
        m text[];
    BEGIN
        IF t IS NULL THEN RETURN NULL; END IF;
        s := regexp_replace(t, '[ \t\n]', '', 'g');
        IF s ~* '^&h[0-9a-f]' THEN
            RETURN ('x' || lpad(substring(s FROM '^&[hH]([0-9a-fA-F]+)'), 16, '0'))::bit(64)::bigint;
        END IF;
        m := regexp_match(s, '^([+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eEdD][+-]?[0-9]+)?)');
        IF m IS NULL THEN RETURN 0; END IF;
        RETURN replace(replace(m[1], 'd', 'e'), 'D', 'e')::double precision;
    END $$)sql",
    "CREATE OR REPLACE FUNCTION val(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    // A value's key in a file's case-blind sort: a text with A-Z folded, compared byte by byte
    // (punctuation between digits and letters as the file has it); a number as itself.
    R"sql(CREATE OR REPLACE FUNCTION nocase_key(v text) RETURNS bytea LANGUAGE sql IMMUTABLE AS $$
        SELECT convert_to(lower(v COLLATE "C"), 'UTF8') $$)sql",
    "CREATE OR REPLACE FUNCTION nocase_key(v bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION nocase_key(v integer) RETURNS integer LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION nocase_key(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION nocase_key(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION nocase_key(v boolean) RETURNS boolean LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    // CStr of a number: 15 significant digits, no trailing zeros.
    R"sql(CREATE OR REPLACE FUNCTION cstr(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN v = trunc(v) AND abs(v) < 1e15 THEN trunc(v)::bigint::text
                    ELSE trim_scale(tavrin_decimal(v))::text END $$)sql",
    "CREATE OR REPLACE FUNCTION cstr(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT cstr(v::double precision)'",
    "CREATE OR REPLACE FUNCTION cstr(v bigint) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT v::text'",
    // A stored date's text is written as the run time writes a date: the day, its time when it has
    // one, the time alone on the zero date.
    R"sql(CREATE OR REPLACE FUNCTION cstr(v text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        ts timestamp;
    BEGIN
        IF v IS NULL OR v !~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2})?$' THEN RETURN v; END IF;
        ts := tavrin_timestamp(v);
        IF ts IS NULL OR extract(year FROM ts) < 100 THEN RETURN v; END IF;
        IF ts::date = DATE '1899-12-30' THEN RETURN to_char(ts, 'HH24:MI:SS'); END IF;
        IF ts = date_trunc('day', ts) THEN RETURN to_char(ts, 'DD/MM/YYYY'); END IF;
        RETURN to_char(ts, 'DD/MM/YYYY HH24:MI:SS');
    END $$)sql",
    "CREATE OR REPLACE FUNCTION iif(c boolean, a anycompatible, b anycompatible) RETURNS anycompatible"
    " LANGUAGE sql IMMUTABLE AS 'SELECT CASE WHEN c THEN a ELSE b END'",
    "CREATE OR REPLACE FUNCTION iif(c double precision, a anycompatible, b anycompatible) RETURNS anycompatible"
    " LANGUAGE sql IMMUTABLE AS 'SELECT CASE WHEN c <> 0 THEN a ELSE b END'",
    // A text (or a Null, which a server reads as one here) as the run time's CBool takes it.
    R"sql(CREATE OR REPLACE FUNCTION iif(c text, a anycompatible, b anycompatible) RETURNS anycompatible
    LANGUAGE plpgsql IMMUTABLE AS $$
    BEGIN
        IF c IS NULL OR lower(trim(c)) = 'false' THEN RETURN b; END IF;
        IF lower(trim(c)) = 'true' THEN RETURN a; END IF;
        IF trim(c) ~ '^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$' THEN
            RETURN CASE WHEN trim(c)::double precision <> 0 THEN a ELSE b END;
        END IF;
        RAISE EXCEPTION '-2147217913|Data type mismatch in criteria expression.';
    END $$)sql",
    "CREATE OR REPLACE FUNCTION nz(v anycompatible, d anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS 'SELECT coalesce(v, d)'",
    "CREATE OR REPLACE FUNCTION nz(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT coalesce(v, '')$$",
    R"sql(CREATE OR REPLACE FUNCTION mid(t text, start bigint, n bigint DEFAULT NULL) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
    BEGIN
        IF t IS NULL OR start IS NULL THEN RETURN NULL; END IF;
        IF start < 1 OR n < 0 THEN RAISE EXCEPTION '5|Invalid procedure call or argument'; END IF;
        RETURN CASE WHEN n IS NULL THEN substr(t, start::int) ELSE substr(t, start::int, n::int) END;
    END $$)sql",
    "CREATE OR REPLACE FUNCTION mid(t double precision, start bigint, n bigint DEFAULT NULL) RETURNS text"
    " LANGUAGE sql IMMUTABLE AS 'SELECT mid(cstr(t), start, n)'",
    "CREATE OR REPLACE FUNCTION len(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT length(t)::bigint'",
    "CREATE OR REPLACE FUNCTION len(t double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT length(cstr(t))::bigint'",
    "CREATE OR REPLACE FUNCTION ucase(t text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT upper(t)'",
    "CREATE OR REPLACE FUNCTION lcase(t text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT lower(t)'",
    // instr(text, find) and instr(start, text, find [, compare]): without letter case unless compare is 0.
    R"sql(CREATE OR REPLACE FUNCTION instr(t text, f text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
        SELECT position(lower(f) IN lower(t))::bigint $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION instr(start bigint, t text, f text, compare bigint DEFAULT 1) RETURNS bigint
    LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE p int;
    BEGIN
        IF start IS NULL OR t IS NULL OR f IS NULL THEN RETURN NULL; END IF;
        IF start < 1 THEN RAISE EXCEPTION '5|Invalid procedure call or argument'; END IF;
        IF start > length(t) THEN RETURN 0; END IF;
        IF f = '' THEN RETURN start; END IF;
        IF coalesce(compare, 1) <> 0 THEN
            p := position(lower(f) IN lower(substr(t, start::int)));
        ELSE
            p := position(f IN substr(t, start::int));
        END IF;
        RETURN CASE WHEN p = 0 THEN 0 ELSE p + start - 1 END;
    END $$)sql",
    // A date as the run time reads one: ISO text, or typed as dd/mm/yy[yy], yyyy/mm/dd, mm/yyyy or
    // yyyy/mm (the first of the month); type mismatch otherwise.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_date(t text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        ts timestamp := tavrin_timestamp(t);
        m text[];
        y int; mo int; d int;
    BEGIN
        IF t IS NULL THEN RETURN NULL; END IF;
        IF ts IS NOT NULL THEN RETURN ts; END IF;
        m := regexp_match(trim(t), '^([0-9]{1,4})[/.-]([0-9]{1,4})([/.-]([0-9]{1,4}))?(\s+([0-9]{1,2}):([0-9]{2})(:([0-9]{2}))?)?$');
        IF m IS NOT NULL THEN
            IF m[4] IS NOT NULL AND length(m[1]) >= 3 THEN
                y := m[1]::int; mo := m[2]::int; d := m[4]::int;
            ELSIF m[4] IS NOT NULL THEN
                d := m[1]::int; mo := m[2]::int;
                y := CASE WHEN length(m[4]) <= 2 THEN CASE WHEN m[4]::int < 30 THEN 2000 ELSE 1900 END + m[4]::int
                          ELSE m[4]::int END;
            ELSIF length(m[2]) >= 3 THEN
                mo := m[1]::int; y := m[2]::int; d := 1;
            ELSIF length(m[1]) >= 3 THEN
                y := m[1]::int; mo := m[2]::int; d := 1;
            END IF;
            IF y >= 100 THEN
                BEGIN
                    RETURN make_timestamp(y, mo, d, coalesce(m[6]::int, 0), coalesce(m[7]::int, 0), coalesce(m[9]::int, 0));
                EXCEPTION WHEN others THEN NULL;
                END;
            END IF;
        END IF;
        RAISE EXCEPTION '-2147217913|Data type mismatch in criteria expression.';
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_iso(ts timestamp) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN ts = date_trunc('day', ts) THEN to_char(ts, 'YYYY-MM-DD') ELSE to_char(ts, 'YYYY-MM-DD HH24:MI:SS') END $$)sql",
    "CREATE OR REPLACE FUNCTION datevalue(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$SELECT to_char(tavrin_date(t), 'YYYY-MM-DD')$$",
    "CREATE OR REPLACE FUNCTION cdate(t text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT tavrin_iso(tavrin_date(t))'",
    "CREATE OR REPLACE FUNCTION year(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT extract(year FROM tavrin_date(t))::bigint'",
    "CREATE OR REPLACE FUNCTION month(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT extract(month FROM tavrin_date(t))::bigint'",
    "CREATE OR REPLACE FUNCTION day(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT extract(day FROM tavrin_date(t))::bigint'",
    // DateSerial: months and days past their end run over into the next.
    R"sql(CREATE OR REPLACE FUNCTION dateserial(y bigint, m bigint, d bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT to_char(make_date((y + floor((m - 1) / 12.0))::int, (((m - 1) % 12 + 12) % 12 + 1)::int, 1) + (d - 1)::int, 'YYYY-MM-DD') $$)sql",
    "CREATE OR REPLACE FUNCTION public.int(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT floor(v)::bigint'",
    "CREATE OR REPLACE FUNCTION fix(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT trunc(v)::bigint'",
    // A text as CDbl, CLng and CInt read one: thousands apart by commas; a word is a type mismatch.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_number(v text) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
        SELECT replace(trim(v), ',', '')::double precision $$)sql",
    // CInt and CLng: half to even, and Overflow outside an Integer's or a Long's range.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_whole(v double precision, low double precision, high double precision)
    RETURNS bigint LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        r double precision := round(v);
    BEGIN
        IF r < low OR r > high THEN RAISE EXCEPTION '6|Overflow'; END IF;
        RETURN r::bigint;
    END $$)sql",
    "CREATE OR REPLACE FUNCTION clng(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT tavrin_whole(v, -2147483648, 2147483647)'",
    "CREATE OR REPLACE FUNCTION clng(v text) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT clng(tavrin_number(v))'",
    "CREATE OR REPLACE FUNCTION cint(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT tavrin_whole(v, -32768, 32767)'",
    "CREATE OR REPLACE FUNCTION cint(v text) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT cint(tavrin_number(v))'",
    "CREATE OR REPLACE FUNCTION cdbl(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION cdbl(v text) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT tavrin_number(v)'",
    // Format with the masks the statements use: day masks of d, m, y, and number masks of 0, # and ','.
    R"sql(CREATE OR REPLACE FUNCTION format(v text, mask text) RETURNS text LANGUAGE plpgsql STABLE AS $$
    DECLARE
        ts timestamp;
        out text;
    BEGIN
        IF v IS NULL THEN RETURN NULL; END IF;
        IF mask IS NULL OR mask = '' THEN RETURN v; END IF;
        IF v ~ '^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)\s*$' AND mask !~* '[dmy]' THEN
            RETURN format(v::double precision, mask);
        END IF;
        ts := tavrin_timestamp(v);
        IF ts IS NULL THEN RETURN v; END IF;
        out := mask;
        out := replace(out, 'yyyy', to_char(ts, 'YYYY'));
        out := replace(out, 'yy', to_char(ts, 'YY'));
        out := replace(out, 'mmmm', trim(to_char(ts, 'Month')));
        out := replace(out, 'mmm', to_char(ts, 'Mon'));
        out := replace(out, 'mm', to_char(ts, 'MM'));
        out := replace(out, 'dd', to_char(ts, 'DD'));
        RETURN out;
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_format_number(v double precision, mask text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
    DECLARE
        m text := lower(trim(mask));
        decimals int;
        grouped boolean;
        body text;
        whole text;
        frac text;
        r numeric;
    BEGIN
        IF v IS NULL THEN RETURN NULL; END IF;
        IF m = 'fixed' THEN m := '0.00'; ELSIF m IN ('standard', 'currency') THEN m := '#,##0.00'; END IF;
        IF m = '' THEN RETURN cstr(v); END IF;
        IF m !~ '^[#0,]*(\.[#0]*)?$' THEN RETURN cstr(v); END IF;
        decimals := coalesce(length(substring(m FROM '\.([#0]*)$')), 0);
        grouped := position(',' IN m) > 0;
        r := pg_catalog.round(tavrin_decimal(v), decimals); -- Format rounds halves away from zero
        -- The rounded figure's own text has every digit (no overflow to #) and its decimals; the
        -- mask's zeros before the point are the least digits of the whole part.
        body := abs(r)::text;
        whole := split_part(body, '.', 1);
        frac := CASE WHEN position('.' IN body) > 0 THEN '.' || split_part(body, '.', 2) ELSE '' END;
        whole := lpad(whole, greatest(length(whole), length(replace(replace(split_part(m, '.', 1), '#', ''), ',', ''))), '0');
        IF grouped THEN
            whole := regexp_replace(reverse(regexp_replace(reverse(whole), '([0-9]{3})(?=[0-9])', '\1,', 'g')), '^,', '');
        END IF;
        body := whole || frac;
        IF m ~ '^#' AND body ~ '^0(\.|$)' AND m !~ '0\.' AND m !~ '^0' THEN body := substr(body, 2); END IF;
        RETURN CASE WHEN r < 0 THEN '-' ELSE '' END || body;
    END $$)sql",
    // A mask of zeros ("0.00", the statements' rounding of an amount) is the same figure as the
    // rounded number's own text, which the server writes into the statement when the mask is a
    // constant (a to_char picture has a fixed count of digits and writes # past it).
    R"sql(CREATE OR REPLACE FUNCTION format(v double precision, mask text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN mask IN ('0', '0.0', '0.00', '0.000', '0.0000')
                    THEN pg_catalog.round(v::numeric, greatest(length(mask) - 2, 0))::text
                    ELSE tavrin_format_number(v, mask) END $$)sql",
    // format(x) without a mask is the value's text, as CStr writes it (a stored day as a day).
    "CREATE OR REPLACE FUNCTION format(v text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT cstr(v)'",
    "CREATE OR REPLACE FUNCTION format(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT cstr(v)'",
    "CREATE OR REPLACE FUNCTION format(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT cstr(v)'",
    "CREATE OR REPLACE FUNCTION format(v bigint) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT v::text'",
    R"sql(CREATE OR REPLACE FUNCTION now() RETURNS text LANGUAGE sql STABLE AS $$
        SELECT to_char(localtimestamp, 'YYYY-MM-DD HH24:MI:SS') $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION datetime(t text) RETURNS text LANGUAGE sql STABLE AS $$
        SELECT to_char(tavrin_timestamp(t), 'YYYY-MM-DD HH24:MI:SS') $$)sql",

    // ---- CAST as a file reads it (see serverStatementText) ----
    // A number cast to a number is the server's own conversion, written so the server inlines it
    // (one use of the value): an index or a plan over it stays as it was. A text gives its leading
    // number, 0 when it has none, where a server's cast would fail; a text that is wholly a number
    // takes the server's own reading, the rest a procedure.
    // The leading number of a text (blanks before it skipped), as a file's CAST AS REAL reads it.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_real_prefix(v text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE STRICT AS $$
    DECLARE
        m text[];
        n numeric;
    BEGIN
        m := regexp_match(v, '^[ \t\n\r\f\v]*([+-]?)([0-9]+\.?[0-9]*|\.[0-9]+)([eE]([+-]?[0-9]+))?');
        IF m IS NULL THEN RETURN 0; END IF;
        -- beyond a double's range: infinite, or 0 below its smallest
        IF length(ltrim(coalesce(m[4], '0'), '+-0')) > 4 THEN
            RETURN CASE WHEN m[4] LIKE '-%' THEN 0 WHEN m[1] = '-' THEN -'Infinity'::double precision
                        ELSE 'Infinity'::double precision END;
        END IF;
        n := (m[1] || m[2] || coalesce(m[3], ''))::numeric;
        IF abs(n) > 1.7976931348623157e308 THEN RETURN sign(n)::double precision * 'Infinity'::double precision; END IF;
        IF abs(n) < 4.9e-324 THEN RETURN 0; END IF;
        RETURN (m[1] || m[2] || coalesce(m[3], ''))::double precision + 0;
    END $$)sql",
    // The leading whole number of a text, held within a whole number's range, as CAST AS INTEGER reads it.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_integer_prefix(v text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE STRICT AS $$
    DECLARE
        m text;
        n numeric;
    BEGIN
        m := substring(v FROM '^[ \t\n\r\f\v]*([+-]?[0-9]+)');
        IF m IS NULL THEN RETURN 0; END IF;
        n := m::numeric;
        IF n > 9223372036854775807 THEN RETURN 9223372036854775807; END IF;
        IF n < -9223372036854775808 THEN RETURN -9223372036854775808; END IF;
        RETURN n::bigint;
    END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_real(v text) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN v ~ '^[ \t\n\r\f\v]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]{1,2})?[ \t\n\r\f\v]*$'
                    THEN v::double precision + 0 ELSE tavrin_real_prefix(v) END $$)sql",
    "CREATE OR REPLACE FUNCTION tavrin_real(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION tavrin_real(v bigint) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v::double precision'",
    "CREATE OR REPLACE FUNCTION tavrin_real(v integer) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v::double precision'",
    "CREATE OR REPLACE FUNCTION tavrin_real(v numeric) RETURNS double precision LANGUAGE sql IMMUTABLE AS 'SELECT v::double precision'",
    // CAST(format(x, '0.00') AS REAL) as the engine writes it: the figure that text reads back as.
    "CREATE OR REPLACE FUNCTION tavrin_fixedround(v double precision, d int) RETURNS double precision LANGUAGE sql "
    "IMMUTABLE AS 'SELECT pg_catalog.round(v::numeric, d)::double precision'",
    "CREATE OR REPLACE FUNCTION tavrin_fixedround(v text, d int) RETURNS double precision LANGUAGE sql STABLE AS "
    "$$ SELECT tavrin_real(format(v, CASE WHEN d > 0 THEN '0.' || repeat('0', d) ELSE '0' END)) $$",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_integer(v text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN v ~ '^[ \t\n\r\f\v]*[+-]?[0-9]{1,18}[ \t\n\r\f\v]*$' THEN v::bigint ELSE tavrin_integer_prefix(v) END $$)sql",
    // A fraction loses it toward zero (a server's cast rounds); a number past a whole number's range
    // stops at its end (the double nearest below 2^63 there, the largest a double converts).
    R"sql(CREATE OR REPLACE FUNCTION tavrin_integer(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
        SELECT trunc(float8smaller(float8larger(v, -9223372036854775808), 9223372036854774784))::bigint $$)sql",
    "CREATE OR REPLACE FUNCTION tavrin_integer(v bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION tavrin_integer(v integer) RETURNS bigint LANGUAGE sql IMMUTABLE AS 'SELECT v::bigint'",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_integer(v numeric) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
        SELECT trunc(numeric_smaller(numeric_larger(v, -9223372036854775808), 9223372036854775807))::bigint $$)sql",
    // AS NUMERIC: a whole number where the text's number is one (a file's integer), its fraction otherwise.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_numeric(v double precision) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
        SELECT v::numeric $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_numeric(v text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
        SELECT tavrin_numeric(tavrin_real(v)) $$)sql",
    "CREATE OR REPLACE FUNCTION tavrin_numeric(v bigint) RETURNS numeric LANGUAGE sql IMMUTABLE AS 'SELECT v::numeric'",
    "CREATE OR REPLACE FUNCTION tavrin_numeric(v integer) RETURNS numeric LANGUAGE sql IMMUTABLE AS 'SELECT v::numeric'",
    "CREATE OR REPLACE FUNCTION tavrin_numeric(v numeric) RETURNS numeric LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    // AS TEXT: a double as a file writes one (5.0 and 0.1 + 0.2 as 5.0 and 0.3); a column's text keeps comparing
    // without letter case, as the file's cast keeps the column's collation.
    // Between 1e-4 and 1e15 the server's numeric of a double has the file's fifteen digits: an
    // expression the server inlines; the rest (0, exponents) the procedure above.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_dotted(n numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN scale(n) = 0 THEN n::text || '.0' ELSE n::text END $$)sql",
    R"sql(CREATE OR REPLACE FUNCTION tavrin_text(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN abs(v) >= 1e-4 AND abs(v) < 1e15 THEN tavrin_dotted(trim_scale(v::numeric))
                    ELSE tavrin_real_text(v) END $$)sql",
    "CREATE OR REPLACE FUNCTION tavrin_text(v bigint) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT v::text'",
    "CREATE OR REPLACE FUNCTION tavrin_text(v integer) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT v::text'",
    // A number with a fraction (a literal such as 2.50) is written as the double a file holds.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_text(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN scale(v) = 0 THEN v::text ELSE tavrin_text(v::double precision) END $$)sql",
    "CREATE OR REPLACE FUNCTION tavrin_text(v text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT v'",
    "CREATE OR REPLACE FUNCTION tavrin_text(v citext) RETURNS citext LANGUAGE sql IMMUTABLE AS 'SELECT v'",

    // ---- operators read as a file reads them, in public ahead of the server's of the same types ----
    // Written with the server's own operator inside, so the server inlines them and plans and
    // indexes stay as they were.
    // A division or remainder by zero is Null, where a server would fail the statement.
    R"sql(DO $$
    DECLARE
        pair text[];
    BEGIN
        FOREACH pair SLICE 1 IN ARRAY ARRAY[['bigint', 'bigint', 'bigint'], ['integer', 'integer', 'integer'],
                                            ['bigint', 'integer', 'bigint'], ['integer', 'bigint', 'bigint'],
                                            ['double precision', 'double precision', 'double precision'],
                                            ['numeric', 'numeric', 'numeric']] LOOP
            EXECUTE pg_catalog.format('CREATE OR REPLACE FUNCTION tavrin_divide(a %1$s, b %2$s) RETURNS %3$s LANGUAGE sql IMMUTABLE '
                           'AS ''SELECT a OPERATOR(pg_catalog./) nullif(b, 0)''', pair[1], pair[2], pair[3]);
            BEGIN
                EXECUTE pg_catalog.format('CREATE OPERATOR public./ (LEFTARG = %s, RIGHTARG = %s, FUNCTION = public.tavrin_divide)',
                               pair[1], pair[2]);
            EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL;
            END;
            -- A remainder of numbers with fractions takes both as whole numbers, as a file does; its
            -- result has a fraction (2.0) when either had one, as a file's real.
            EXECUTE pg_catalog.format('CREATE OR REPLACE FUNCTION tavrin_remainder(a %1$s, b %2$s) RETURNS %3$s LANGUAGE sql IMMUTABLE '
                           'AS ''SELECT %4$s''', pair[1], pair[2], pair[3],
                           CASE pair[1]
                           WHEN 'double precision'
                           THEN '(tavrin_integer(a) OPERATOR(pg_catalog.%) nullif(tavrin_integer(b), 0))::double precision'
                           WHEN 'numeric'
                           THEN 'pg_catalog.round((tavrin_integer(a) OPERATOR(pg_catalog.%) nullif(tavrin_integer(b), 0))::numeric, '
                                'greatest(sign(scale(a)), sign(scale(b)))::integer)'
                           ELSE 'a OPERATOR(pg_catalog.%) nullif(b, 0)' END);
            BEGIN
                EXECUTE pg_catalog.format('CREATE OPERATOR public.%% (LEFTARG = %s, RIGHTARG = %s, FUNCTION = public.tavrin_remainder)',
                               pair[1], pair[2]);
            EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL;
            END;
        END LOOP;
    END $$)sql",
    // LIKE compares without letter case whatever its texts (a file's LIKE does), not only a
    // column's: a text made of several ("name || code LIKE ?") or a cast.
    "CREATE OR REPLACE FUNCTION tavrin_like(a text, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS 'SELECT a OPERATOR(pg_catalog.~~*) b'",
    "CREATE OR REPLACE FUNCTION tavrin_not_like(a text, b text) RETURNS boolean LANGUAGE sql IMMUTABLE AS 'SELECT a OPERATOR(pg_catalog.!~~*) b'",
    R"sql(DO $$ BEGIN
        CREATE OPERATOR public.~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = public.tavrin_like, NEGATOR = OPERATOR(public.!~~));
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END $$)sql",
    R"sql(DO $$ BEGIN
        CREATE OPERATOR public.!~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = public.tavrin_not_like, NEGATOR = OPERATOR(public.~~));
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END $$)sql",
    // A double joined to a text is written as a file writes it (5.0 as "5.0"), not as the server does;
    // whole numbers keep theirs (operators of their own, or the double's would take them).
    R"sql(DO $$
    DECLARE
        kind text;
    BEGIN
        FOREACH kind IN ARRAY ARRAY['bigint', 'integer', 'numeric'] LOOP
            EXECUTE pg_catalog.format('CREATE OR REPLACE FUNCTION tavrin_join(a %s, b text) RETURNS text LANGUAGE sql IMMUTABLE '
                           'AS ''SELECT a::text OPERATOR(pg_catalog.||) b''', kind);
            EXECUTE pg_catalog.format('CREATE OR REPLACE FUNCTION tavrin_join(a text, b %s) RETURNS text LANGUAGE sql IMMUTABLE '
                           'AS ''SELECT a OPERATOR(pg_catalog.||) b::text''', kind);
            BEGIN
                EXECUTE pg_catalog.format('CREATE OPERATOR public.|| (LEFTARG = %s, RIGHTARG = text, FUNCTION = public.tavrin_join)', kind);
            EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL;
            END;
            BEGIN
                EXECUTE pg_catalog.format('CREATE OPERATOR public.|| (LEFTARG = text, RIGHTARG = %s, FUNCTION = public.tavrin_join)', kind);
            EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL;
            END;
        END LOOP;
    END $$)sql",
    "CREATE OR REPLACE FUNCTION tavrin_join(a double precision, b text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT tavrin_text(a) OPERATOR(pg_catalog.||) b'",
    "CREATE OR REPLACE FUNCTION tavrin_join(a text, b double precision) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT a OPERATOR(pg_catalog.||) tavrin_text(b)'",
    R"sql(DO $$ BEGIN
        CREATE OPERATOR public.|| (LEFTARG = double precision, RIGHTARG = text, FUNCTION = public.tavrin_join);
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END $$)sql",
    R"sql(DO $$ BEGIN
        CREATE OPERATOR public.|| (LEFTARG = text, RIGHTARG = double precision, FUNCTION = public.tavrin_join);
    EXCEPTION WHEN duplicate_function OR duplicate_object THEN NULL; END $$)sql",

    // ---- trim(x) as a file's: the run time's Trim of the value's text ----
    // char, date, int and trim are the file's names; a server reads them as its own syntax or as
    // casts, so the statements reach these as public.trim and the like (see serverStatementText).
    // A stored date's text is the date as the run time writes it (05/04/2008), a number its CStr;
    // any other text loses its blanks as the server's trim takes them. Told by its length and its
    // dash before any pattern, in an expression the server writes into the statement.
    R"sql(CREATE OR REPLACE FUNCTION public.trim(v text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN length(v) NOT IN (10, 19) OR substr(v, 5, 1) <> '-' THEN pg_catalog.btrim(v, ' ')
                    WHEN tavrin_plain_day(v) AND v <> '1899-12-30'
                    THEN substr(v, 9, 2) || '/' || substr(v, 6, 2) || '/' || substr(v, 1, 4)
                    WHEN v ~ '^[0-9]{4}-[0-9]{2}-[0-9]{2}( [0-9]{2}:[0-9]{2}:[0-9]{2})?$' THEN cstr(v)
                    ELSE pg_catalog.btrim(v, ' ') END $$)sql",
    "CREATE OR REPLACE FUNCTION public.trim(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT cstr(v)'",
    "CREATE OR REPLACE FUNCTION public.trim(v numeric) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT cstr(v)'",
    "CREATE OR REPLACE FUNCTION public.trim(v bigint) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT v::text'",
    "CREATE OR REPLACE FUNCTION public.trim(v integer) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT v::text'",
    // trim(x, characters) is the file's own: those characters off both ends.
    "CREATE OR REPLACE FUNCTION public.trim(v text, characters text) RETURNS text LANGUAGE sql IMMUTABLE AS 'SELECT pg_catalog.btrim(v, characters)'",
    // A text joined of several beside arithmetic (see serverStatementText), read as a file's
    // arithmetic reads a text: its leading whole number, or its leading number when a fraction or
    // an exponent follows the digits; 0 when it has none.
    R"sql(CREATE OR REPLACE FUNCTION tavrin_operand(v text) RETURNS numeric LANGUAGE sql IMMUTABLE AS $$
        SELECT CASE WHEN v ~ '^[ \t\n\r\f\v]*[+-]?[0-9]+([^0-9.eE]|$)' THEN tavrin_integer(v)::numeric
                    ELSE tavrin_real(v)::numeric END $$)sql",
};

// The library's generation: raise it when a function changes in a way an older build's statements
// would notice. A change of the text alone (a function added) is seen by the text's digest as well.
constexpr int kLibraryGeneration = 2;

QString libraryVersion()
{
    static const QString version = [] {
        QCryptographicHash digest(QCryptographicHash::Sha1);
        for (const char *statement : kLibrary)
            digest.addData(QByteArrayView(statement));
        return QString::number(kLibraryGeneration) + QLatin1Char(' ')
               + QString::fromLatin1(digest.result().toHex().left(16));
    }();
    return version;
}

// The version stands in the comment of a function of its own, so one read of the catalogue says
// whether the database holds this build's library (Null when it holds none, or one made before).
QString versionStatements()
{
    const QString v = libraryVersion();
    return QStringLiteral("CREATE OR REPLACE FUNCTION tavrin_library_version() RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT '%1'::text $$;\n"
                          "COMMENT ON FUNCTION tavrin_library_version() IS '%1'")
        .arg(v);
}

// Whether a database whose library is `stored` needs this build's: none or an earlier generation,
// or the same generation with another text. A later generation (a newer build's) is left alone.
bool needsLibrary(const rt::Variant &stored)
{
    if (stored.isNull())
        return true;
    const QString text = stored.toString();
    const int generation = text.section(QLatin1Char(' '), 0, 0).toInt();
    if (generation != kLibraryGeneration)
        return generation < kLibraryGeneration;
    return text != libraryVersion();
}

const QString kStoredVersion = QStringLiteral(
    "SELECT obj_description(to_regprocedure('public.tavrin_library_version()'), 'pg_proc')");

} // namespace

void installServerLibrary(Connection &connection)
{
    if (!needsLibrary(connection.scalar(kStoredVersion)))
        return;
    // A login that may not make functions in public (or a read-only session) works with the
    // library the database has.
    if (!connection.scalar(QStringLiteral("SELECT has_schema_privilege('public', 'CREATE') AND "
                                          "current_setting('transaction_read_only') = 'off'")).toBool()) {
        if (connection.scalar(QStringLiteral("SELECT to_regproc('public.tavrin_rowid')::text")).isNull())
            throw rt::Error(-2147467259, QStringLiteral("The database server's library of functions is not "
                                                        "installed, and this login may not install it."));
        return;
    }
    // One desk at a time brings it up to date; a desk that waited finds it done. CREATE OR REPLACE
    // keeps what the tables, views and indexes made with the older functions lean on.
    connection.execute(QStringLiteral("SAVEPOINT tavrin_library"));
    try {
        connection.execute(QStringLiteral("SELECT pg_advisory_xact_lock(hashtext('tavrin:library'))"));
        if (needsLibrary(connection.scalar(kStoredVersion))) {
            // Into public, which every schema's search path ends with; the path as it was for the
            // rest of a caller's transaction (a failure takes the setting back with the savepoint).
            const rt::Variant path = connection.scalar(QStringLiteral("SELECT current_setting('search_path')"));
            connection.execute(QStringLiteral("SELECT set_config('search_path', 'public, pg_catalog', true)"));
            for (const char *statement : kLibrary)
                connection.execute(QString::fromUtf8(statement));
            connection.executeScript(versionStatements());
            connection.execute(QStringLiteral("SELECT set_config('search_path', ?, true)"), {path});
        }
    } catch (...) {
        try {
            connection.execute(QStringLiteral("ROLLBACK TO tavrin_library"));
            connection.execute(QStringLiteral("RELEASE tavrin_library"));
        } catch (...) {
        }
        throw;
    }
    connection.execute(QStringLiteral("RELEASE tavrin_library"));
}

QString serverLibraryScript()
{
    QString script = QStringLiteral("SET search_path = public, pg_catalog;\n\n");
    for (const char *statement : kLibrary)
        script += QString::fromUtf8(statement) + QStringLiteral(";\n\n");
    script += versionStatements() + QStringLiteral(";\n\n");
    return script;
}

} // namespace data
