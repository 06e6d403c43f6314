-- Owner: stock statement
-- The work tables of the stock views: each build empties its table, writes the view's rows and
-- lists and prints them, then empties it again. TEMP tables of the connection, so two desks
-- never share or wipe each other's rows. tmpcommenGROUP is only ever emptied.

CREATE TEMP TABLE tmpcommenITEMDTL (
    seq        INTEGER PRIMARY KEY,
    srno       DOUBLE,
    Date1      DATETEXT,
    a1         TEXT(255),
    a4         TEXT(255),
    a101       DOUBLE,
    a111       DOUBLE,
    a121       DOUBLE,
    a161       DOUBLE,
    a171       DOUBLE,
    Type       TEXT(50),
    EntryNo    INTEGER,
    clientcode INTEGER
);

CREATE TEMP TABLE tmpcommenVENDER (
    seq        INTEGER PRIMARY KEY,
    srno       DOUBLE,
    Date1      DATETEXT,
    a1         TEXT(255),
    a4         TEXT(255),
    a29        TEXT(255),
    a30        TEXT(255),
    a101       DOUBLE,
    a111       DOUBLE,
    a121       DOUBLE,
    a131       DOUBLE,
    a141       DOUBLE,
    a161       DOUBLE,
    a171       DOUBLE,
    a181       DOUBLE,
    a191       DOUBLE,
    a221       DOUBLE,
    Type       TEXT(50),
    EntryNo    INTEGER,
    Productcode INTEGER,
    PARTYCODE  INTEGER
);

CREATE TEMP TABLE tmpcommenSUMMERY (
    seq        INTEGER PRIMARY KEY,
    srno       DOUBLE,
    Productcode INTEGER,
    a29        TEXT(255),
    a30        TEXT(255),
    a101       DOUBLE,
    a111       DOUBLE,
    a121       DOUBLE,
    a131       DOUBLE,
    a171       DOUBLE,
    a181       DOUBLE,
    a191       DOUBLE,
    a201       DOUBLE,
    a221       DOUBLE,
    a231       DOUBLE
);

CREATE TEMP TABLE tmpcommenGROUP (
    seq        INTEGER PRIMARY KEY,
    a1         TEXT(255)
);
