-- Owner: parties, company and tax masters
-- The companies offered at the login's company list. removedsn of the first row is kept
-- readable; with files in place of data sources it changes nothing.

CREATE TABLE ClientMaster (
    ClientCode    INTEGER,
    Name          TEXT(50),
    Address       TEXT(105),
    Place         TEXT(25),
    Pincode       TEXT(10),
    email         TEXT(40),
    TelephoneNo   TEXT(50),
    headoffname   TEXT(50),
    headoff       TEXT(105),
    headoffno     TEXT(50),
    eccno         TEXT(25),
    cerno         TEXT(25),
    plano         TEXT(25),
    commratename  TEXT(50),
    ragne         TEXT(20),
    division      TEXT(20),
    NameOfEx      TEXT(50),
    SertaxRegNo   TEXT(35),
    vatno         TEXT(30),
    cstno         TEXT(30),
    panno         TEXT(20),
    TenderedBy    TEXT(50),
    locationcode  TEXT(255),
    comm          TEXT(255),
    IecCD         TEXT(255),
    cenvat        DOUBLE,
    educess       DOUBLE,
    heducess      DOUBLE,
    Sertax        DOUBLE,
    SerEdcess     DOUBLE,
    SerHedcess    DOUBLE,
    removedsn     TEXT(1)
);
