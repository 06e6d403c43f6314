-- Owner: job-work registers
-- The work table of the 57F4 outward-inward and labour-charge in-out registers: each run fills it
-- with its rows, prints them and empties it again. A TEMP table of the connection.

CREATE TEMP TABLE tmpcommenOUTIN (
    seq         INTEGER PRIMARY KEY,
    Srno        INTEGER,
    a1          TEXT(255),
    a2          TEXT(255),
    a3          TEXT(255),
    a4          TEXT(255),
    a101        DOUBLE,
    a111        DOUBLE,
    a121        DOUBLE,
    a131        DOUBLE,
    a141        DOUBLE,
    a161        DOUBLE,
    a171        DOUBLE,
    a181        DOUBLE,
    a191        DOUBLE,
    partycode   INTEGER,
    EntryDate   DATETEXT,
    productcode INTEGER,
    clientcode  INTEGER
);
