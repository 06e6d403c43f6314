-- Owner: bill of material and production entry
-- Production-side entries of the whole system (production, receipt from production, stock
-- transfer, costing; told apart by type) and their material lines. EntryNO is unique over
-- wipHeader; the lines are written again whole at every save of their entry. Below them the
-- bills of material that production explodes.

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
    rate                CURRENCYREAL,
    TXTTOTAMT           CURRENCYREAL,
    txtsize1            MEMOTEXT,
    shift               TEXT(10),
    reason              TEXT(255),
    pono                TEXT(50),
    partycode           INTEGER,
    productionincharge  TEXT(50),
    mcno                TEXT(50),
    TIMEALL             DATETEXT,
    TotalQty            DOUBLE,
    TXTAMT              CURRENCYREAL
);
CREATE UNIQUE INDEX wipHeader_EntryNO ON wipHeader (EntryNO);
-- The entries of one item made or sent (the stock on hand).
CREATE INDEX wipHeader_item ON wipHeader (productcode);

CREATE TABLE wipDetail (
    srno              INTEGER,
    entryno           INTEGER,
    MaterialProdCode  INTEGER,
    grade             TEXT(50),
    weight            DOUBLE,
    productqty        DOUBLE,
    stock             DOUBLE,
    rate              CURRENCYREAL,
    amount            CURRENCYREAL,
    SCRAP             DOUBLE,
    SCRAPQTY          DOUBLE,
    ITEMCODE          INTEGER,
    clientcode        INTEGER,
    partycode         INTEGER
);
CREATE UNIQUE INDEX wipDetail_entryno ON wipDetail (entryno, srno);
-- The lines of one material (the stock on hand).
CREATE INDEX wipDetail_item ON wipDetail (MaterialProdCode);

-- Bills of material and item conversions (type "conversion"), one head per bill. EntryNO is
-- unique over every kind and company; partycode holds the parent item (an item's code, whatever
-- the name says) and (partycode, txtstep) names one version of that item's bill. Every line
-- repeats the parent item in productcode; its srno runs 1, 2, ... without gaps.
CREATE TABLE BOMHeader (
    EntryNO     INTEGER,
    EntryDate   DATETEXT,
    partycode   INTEGER,
    -- The work type of a bill; a conversion keeps its item description here.
    drgDesc     TEXT(257),
    clientcode  INTEGER,
    type        TEXT(50),
    usercode    INTEGER,
    txtstep     INTEGER,
    txtsize1    MEMOTEXT
);
CREATE UNIQUE INDEX BOMHeader_EntryNO ON BOMHeader (EntryNO);
CREATE INDEX BOMHeader_item ON BOMHeader (partycode, txtstep);

CREATE TABLE BOMDetail (
    srno              INTEGER,
    entryno           INTEGER,
    MaterialProdCode  INTEGER,
    grade             TEXT(50),
    weight            DOUBLE,
    SCRAP             DOUBLE,
    productcode       INTEGER,
    clientcode        INTEGER
);
CREATE UNIQUE INDEX BOMDetail_line ON BOMDetail (entryno, srno);
-- The production entry takes an item's lines, the inward and costing screens a material's.
CREATE INDEX BOMDetail_product ON BOMDetail (productcode);
CREATE INDEX BOMDetail_material ON BOMDetail (MaterialProdCode);
