-- Owner: 57F4 outward-inward registers
-- The work table of the outward-inward and in-out registers: each run empties it, writes a row a
-- challan line or receipt and prints them. A TEMP table of the connection.

CREATE TEMP TABLE tmpcommenOUTIN (
    seq         INTEGER PRIMARY KEY,
    Srno        INTEGER,
    a101        DOUBLE,
    a111        DOUBLE,
    partycode   DOUBLE,
    EntryDate   DATETEXT,
    productcode DOUBLE,
    a141        DOUBLE,
    a191        DOUBLE,
    clientcode  INTEGER,
    a2          TEXT(255),
    a3          TEXT(255),
    a4          TEXT(255),
    a121        DOUBLE,
    a161        DOUBLE,
    a171        DOUBLE,
    a181        DOUBLE,
    a1          TEXT(255)
);
