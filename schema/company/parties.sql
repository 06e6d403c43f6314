-- Owner: parties, company and tax masters
-- Every party and every ledger of the books is one PartyMaster row (told apart by partytype);
-- its opening balance for the year of the file is one opledger row. Every document names a
-- party or a ledger by partycode; the posting screens find the 25 standard ledgers by
-- suptypecode (1 to 25), which is empty on every other row.

CREATE TABLE PartyMaster (
    partycode       INTEGER,
    clientcode      INTEGER,
    partytype       TEXT(50),
    partyname       TEXT(255),
    Address         MEMOTEXT,
    shortname       TEXT(255),
    city            TEXT(100),
    state           TEXT(100),
    vcode           TEXT(50),
    panno           TEXT(50),
    eccno           TEXT(50),
    vatno           TEXT(50),
    cstno           TEXT(50),
    phno            TEXT(100),
    faxno           TEXT(100),
    CONTACTPERSON   TEXT(100),
    Contactno       TEXT(100),
    email           TEXT(255),
    supptype        TEXT(50),
    creditdays      DOUBLE,
    range           TEXT(100),
    division        TEXT(100),
    commesionerate  TEXT(100),
    note            MEMOTEXT,
    groupcode       INTEGER DEFAULT 0,
    txtplano        TEXT(100),
    ServiceTaxApp   YESNOINT DEFAULT 0,
    tdscode         INTEGER DEFAULT 0,
    tdsrate         DOUBLE,
    TAXRATE         DOUBLE,
    TAXNAME         TEXT(100),
    VATCST          TEXT(10),
    custtype        TEXT(50),
    OpeningBal      DOUBLE,
    poapp           YESNOINT DEFAULT 0,
    poopen          YESNOINT DEFAULT 0,
    exapp           YESNOINT,
    taxcode         INTEGER DEFAULT 0,
    usercode        INTEGER,
    STOCKREM        TEXT(1),
    suptypecode     INTEGER,
    typecustomer    TEXT(50),
    typeSupplier    TEXT(50),
    typeother       TEXT(50)
);

-- Two desks saving at one moment cannot take one code, nor make one standard ledger twice.
CREATE UNIQUE INDEX PartyMaster_partycode ON PartyMaster (partycode);
CREATE UNIQUE INDEX PartyMaster_suptypecode ON PartyMaster (suptypecode)
    WHERE suptypecode BETWEEN 1 AND 25;
-- By name, then code: the order the trial balance and the lists read every ledger in (a
-- server sorted 5,000 names for it at each reading).
CREATE INDEX PartyMaster_partyname ON PartyMaster (partyname, partycode);
-- The duty ledgers an invoice or bill posts to, found by their tax name (the latest made) at
-- every save: without it each save read every party several times.
CREATE INDEX PartyMaster_taxname ON PartyMaster (TAXNAME, partycode) WHERE TAXNAME IS NOT NULL;

-- Opening balance, negative for a credit; normally one row per ledger, dated at the year's start.
CREATE TABLE opledger (
    PARTYCODE       INTEGER,
    ENTRYdt         DATETEXT,
    opvalue         DOUBLE,
    CLVALUE         DOUBLE
);
CREATE INDEX opledger_party ON opledger (PARTYCODE);

-- The masters' own settings of a company file, one row. DefaultCity is the city of a party
-- saved without one and of the ledgers the system writes itself (standard and tax ledgers).
CREATE TABLE PartySetting (
    DefaultCity     TEXT(100) DEFAULT ''
);
INSERT INTO PartySetting (DefaultCity) VALUES ('LOCAL');
