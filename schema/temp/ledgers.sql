-- Owner: ledgers and final accounts
-- The work table of the two ledger views: each build empties it, writes the ledger's lines (or the
-- bills, or the ledgers of a group) and prints them. A TEMP table of the connection.

CREATE TEMP TABLE tmpcommenLEDGER (
    seq        INTEGER PRIMARY KEY,
    srno       DOUBLE,
    Date1      DATETEXT,
    a1         TEXT(255),
    a4         TEXT(255),
    a101       DOUBLE,
    a111       DOUBLE,
    a161       DOUBLE,
    a171       DOUBLE,
    Type       TEXT(50),
    EntryNo    DOUBLE
);
