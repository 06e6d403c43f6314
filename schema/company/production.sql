-- Owner: bill of material and production entry
-- Production-side entries of the whole system (production, receipt from production, stock
-- transfer, costing; told apart by type) and their material lines. EntryNO is unique over
-- wipHeader; the lines are written again whole at every save of their entry.

CREATE TABLE wipHeader (
    EntryNO             INTEGER,
    EntryDate           DATETEXT,
    productcode         INTEGER,
    clientcode          INTEGER,
    productqty          DOUBLE,
    oprator             TEXT(100),
    machine             INTEGER,
    type                TEXT(20),
    ChptCode            INTEGER,
    bno                 INTEGER,
    usercode            INTEGER,
    txtstep             DOUBLE,
    rem                 TEXT(1),
    rate                DOUBLE,
    TXTTOTAMT           DOUBLE,
    txtsize1            MEMOTEXT,
    shift               TEXT(10),
    reason              TEXT(255),
    pono                TEXT(50),
    partycode           INTEGER,
    productionincharge  TEXT(50),
    mcno                TEXT(50),
    TIMEALL             DATETEXT,
    TotalQty            DOUBLE,
    TXTAMT              DOUBLE
);
CREATE INDEX wipHeader_EntryNO ON wipHeader (EntryNO);

CREATE TABLE wipDetail (
    srno              INTEGER,
    entryno           INTEGER,
    MaterialProdCode  INTEGER,
    grade             TEXT(50),
    weight            DOUBLE,
    productqty        DOUBLE,
    stock             DOUBLE,
    rate              DOUBLE,
    amount            DOUBLE,
    SCRAP             DOUBLE,
    SCRAPQTY          DOUBLE,
    ITEMCODE          INTEGER,
    clientcode        INTEGER,
    partycode         INTEGER
);
CREATE INDEX wipDetail_entryno ON wipDetail (entryno);
