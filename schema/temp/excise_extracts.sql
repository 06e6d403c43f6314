-- Owner: excise registers
-- The PLA register by date (tmpplareg: each PLA entry of the period in date order, with the
-- balance before and after it) and the rows of the capital goods and service tax registers
-- (tmpcom: a1 to a20 and A21 hold texts and amounts alike, an amount as its plain decimal text).
-- TEMP tables of the connection: each build empties and writes its own, seq the order written.

CREATE TEMP TABLE tmpplareg (
    seq             INTEGER PRIMARY KEY,
    srno            INTEGER,
    plasrno         INTEGER,
    entrydate       DATETEXT,
    particulars     TEXT(255),
    opbalance       CURRENCYREAL,
    creditamt       CURRENCYREAL,
    debitamt        CURRENCYREAL,
    balamt          CURRENCYREAL
);

CREATE TEMP TABLE tmpcom (
    seq             INTEGER PRIMARY KEY,
    srno            INTEGER,
    entrydate       DATETEXT,
    entrydate1      DATETEXT,
    Date1           DATETEXT,
    a1              TEXT(255),
    a2              TEXT(255),
    a3              TEXT(255),
    a4              TEXT(255),
    a5              TEXT(255),
    a6              TEXT(255),
    a7              TEXT(255),
    a8              TEXT(255),
    a9              TEXT(255),
    a10             TEXT(255),
    a11             TEXT(255),
    a12             TEXT(255),
    a13             TEXT(255),
    a14             TEXT(255),
    a15             TEXT(255),
    a16             TEXT(255),
    a17             TEXT(255),
    a18             TEXT(255),
    a19             TEXT(255),
    a20             TEXT(255),
    A21             TEXT(255),
    CMPNAME         TEXT(255),
    Address         MEMOTEXT,
    clientcode      INTEGER
);
