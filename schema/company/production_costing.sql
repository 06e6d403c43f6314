-- Owner: production costing and reports
-- The cost-head lines of a costing sheet (a wipHeader row of type "Cost"), the cost heads they
-- name, and the production report's rows: one per material line of a production entry of a
-- built period, replaced by the next build of that company and period.

CREATE TABLE wipCOST (
    srno              INTEGER,
    entryno           DOUBLE,
    -- The cost head's CostNo; 0 for a line whose head is not in CostheadTbl.
    MaterialProdCode  DOUBLE,
    amount            DOUBLE,
    clientcode        INTEGER
);
CREATE INDEX wipCOST_entryno ON wipCOST (entryno, srno);

-- Kept up outside the program (see docs/administration.md): one row per head.
CREATE TABLE CostheadTbl (
    CostNo    INTEGER,
    CostHead  TEXT(100) COLLATE NOCASE,
    Descp     TEXT(255),
    amt       DOUBLE
);
CREATE UNIQUE INDEX CostheadTbl_head ON CostheadTbl (CostHead);

CREATE TABLE PRODUCTIONMONTLYFORGING (
    PRODUCTCODE    INTEGER,
    ENTRYTYPE      TEXT(50),
    EntryDate      DATETEXT,
    MACHINE        INTEGER,
    SHIFT          TEXT(10),
    NETWT          DOUBLE,
    GRWT           DOUBLE,
    PRODQTY        DOUBLE,
    TONNAGE        DOUBLE,
    RATEPERPC      DOUBLE,
    RMCOST         DOUBLE DEFAULT 0,
    HTCOST         DOUBLE,
    NETCONVERSION  DOUBLE,
    CUMMUNATIVE    DOUBLE,
    itemcode       INTEGER,
    ENTRYNO        INTEGER,
    clientcode     INTEGER
);
CREATE INDEX PRODUCTIONMONTLYFORGING_date ON PRODUCTIONMONTLYFORGING (clientcode, EntryDate);
