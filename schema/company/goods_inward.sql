-- Owner: purchase orders and goods inward
-- Heads and lines of every goods inward note ("AgPO", "Inward") and of the inspections that
-- follow them ("INRM", "INFG"), told apart by entrytype. A note's lines carry its entryno and
-- Ginno; entryno is unique over GINHead (largest plus one), Ginno counts within kind and year.

CREATE TABLE GINHead (
    entryno          INTEGER,
    Ginno            INTEGER,
    Ginno1           INTEGER,
    Gindate          DATETEXT,
    chlnno           TEXT(50),
    chlndt           DATETEXT,
    supCode          INTEGER,
    pono             TEXT(50),
    podt             DATETEXT,
    entrytype        TEXT(20),
    clientcode       INTEGER,
    totalAmt         CURRENCYREAL,
    InWord           TEXT(255),
    usercode         INTEGER,
    TIMEALL          DATETEXT,
    -- No note screen writes it: a new note is a regular note of its year.
    PENDINGNEXTYEAR  TEXT(20) DEFAULT 'REG',
    Vehno            TEXT(50),
    remark           TEXT(255),
    txtremark        TEXT(255),
    billno           INTEGER,
    billdate         DATETEXT,
    Billable         INTEGER,
    txtGateEntryno   INTEGER,
    acno             INTEGER,
    ledgercode       INTEGER,
    TXTGINQTY        DOUBLE,
    TXTACCQTY        DOUBLE,
    TXTREJ           DOUBLE,
    PRODUCTCODE      INTEGER,
    MATERIALOK       TEXT(50),
    qino             INTEGER,
    -- On a 57F4 conversion note: the entry number of the inward note it was made from.
    mainentryno      INTEGER,
    -- On an "INRM" inspection: the entryno of the note whose line it inspects, and that line's srno.
    inspentryno      INTEGER,
    inspsrno         INTEGER
);
CREATE INDEX GINHead_entryno ON GINHead (entryno);
-- A note line's inspections, for its billable quantity. Partial: the notes themselves, most of the
-- rows, carry no inspected entry, and with them in it the statistics make the index look useless.
CREATE INDEX GINHead_inspected ON GINHead (inspentryno, PRODUCTCODE) WHERE inspentryno IS NOT NULL;
-- The year's numbering and the duplicate-challan check.
CREATE INDEX GINHead_kind ON GINHead (entrytype, Gindate);
-- A note's conversion note, sought at each save and delete. Partial: only conversion notes carry one.
CREATE INDEX GINHead_conversion ON GINHead (mainentryno) WHERE mainentryno IS NOT NULL;

CREATE TABLE GINdetl (
    entryno          INTEGER,
    ginno            INTEGER,
    srno             INTEGER,
    materialcode     INTEGER,
    description1     TEXT(255),
    unitcode         INTEGER,
    inwqty           DOUBLE,
    rejectedqty      DOUBLE,
    okqty            DOUBLE,
    pendingqi        DOUBLE,
    PURCHASEBAL      DOUBLE,
    PoQty            DOUBLE,
    Rate             CURRENCYREAL,
    BalQty           DOUBLE,
    Size1            TEXT(255),
    Size2            TEXT(255),
    pono             TEXT(50),
    podate           DATETEXT,
    POSRNO           INTEGER,
    amount           CURRENCYREAL,
    clientcode       INTEGER,
    REM              TEXT(1),
    qino             INTEGER,
    outchlnno        INTEGER,
    outentryno       INTEGER,
    OUTdate          DATETEXT,
    STOCKEFFECT      TEXT(1)
);
CREATE INDEX GINdetl_entryno ON GINdetl (entryno, ginno);
-- The lines of one item (the stock on hand).
CREATE INDEX GINdetl_item ON GINdetl (materialcode);
-- The lines that quote one order line, for its open quantity.
CREATE INDEX GINdetl_orderline ON GINdetl (pono, POSRNO);
-- The returns of an outward challan's line (Annexure IV, the in-out registers).
CREATE INDEX GINdetl_outward ON GINdetl (outentryno, outchlnno, materialcode);

-- Purchase requisitions, which a supplier order may quote by entryno; no screen writes them yet.
CREATE TABLE Requhead (
    entryno          INTEGER,
    Requno           INTEGER,
    Requdate         DATETEXT,
    clientcode       INTEGER
);
