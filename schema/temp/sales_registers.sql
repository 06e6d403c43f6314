-- Owner: sales registers and outstanding
-- The general report work table: each register empties it, writes its rows in print order and
-- prints them. A TEMP table of the connection, so two desks never share or wipe its rows.

CREATE TEMP TABLE tmpcommen (
    seq        INTEGER PRIMARY KEY,
    a1         TEXT(255),
    a2         TEXT(255),
    a3         TEXT(255),
    a4         TEXT(255),
    a5         TEXT(255),
    a6         TEXT(255),
    a7         TEXT(255),
    a8         TEXT(255),
    a9         TEXT(255),
    a10        TEXT(255),
    a11        TEXT(255),
    a101       DOUBLE,
    a111       DOUBLE,
    a121       DOUBLE,
    a131       DOUBLE,
    a141       DOUBLE,
    a151       DOUBLE,
    a161       DOUBLE,
    a171       DOUBLE,
    a181       DOUBLE,
    a191       DOUBLE,
    a201       DOUBLE,
    a211       DOUBLE,
    a221       DOUBLE,
    a231       DOUBLE,
    a241       DOUBLE,
    a251       DOUBLE,
    a261       DOUBLE,
    a271       DOUBLE,
    a281       DOUBLE,
    a291       DOUBLE,
    a301       DOUBLE,
    Date1      DATETEXT,
    EntryDate  DATETEXT,
    EntryDate1 DATETEXT,
    EntryNo    DOUBLE,
    srno       DOUBLE,
    Type       TEXT(255),
    PARTYCODE  DOUBLE,
    clientcode DOUBLE,
    CMPNAME    TEXT(255),
    Address    MEMOTEXT
);

-- The party closing balance: one row a party of the last run, in the order written.
CREATE TEMP TABLE TmpPartyCloseing (
    seq        INTEGER PRIMARY KEY,
    PARTYCODE  INTEGER,
    OpeningBal DOUBLE,
    invamt     DOUBLE,
    RevAmt     DOUBLE,
    ClosingBal DOUBLE
);
