-- Owner: item masters
-- Every item of the books (raw materials, bought-out parts, finished goods, customers' material
-- for job work), keyed by ProductCode, the items' opening stock by date (OPDSAPRODUCT: the
-- year's first day from the item master, each month's first day from the stores opening screen)
-- and the units of measure (UnitMaster). Items and units are shared by every company of the file.

CREATE TABLE ProductMaster (
    ProductCode     INTEGER,
    clientcode      INTEGER,
    usercode        INTEGER,
    PartNo          TEXT(100),
    -- 255 typed, and " !" when it reads exactly as the part number.
    Description     TEXT(257),
    disc1           TEXT(250),
    UnitCode        INTEGER DEFAULT 0,
    rate            DOUBLE,
    chptcode        INTEGER DEFAULT 0,
    groupcode       INTEGER DEFAULT 0,
    producttype1    TEXT(100),
    partycode       INTEGER DEFAULT 0,
    producttype     TEXT(100),
    wom             INTEGER,
    wm              INTEGER,
    FinishGoods     INTEGER,
    weight          DOUBLE,
    txtcut          DOUBLE,
    openingstock    DOUBLE,
    stockvalue      DOUBLE,
    cmbgrade        TEXT(100),
    cmbcolour       TEXT(100),
    TXTMAXLVL       DOUBLE,
    TXTMINLVL       DOUBLE,
    TXTREOERDER     DOUBLE,
    DSAPageNo       DOUBLE,
    chptcode57      DOUBLE,
    l               DOUBLE,
    w               DOUBLE,
    t               DOUBLE,
    d               DOUBLE,
    t1000000        DOUBLE,
    lwt             DOUBLE,
    -- "Y" once the item was saved or moved by a document; never cleared, nothing reads it.
    STOCKREM        TEXT(1),
    -- The stock on hand that the entry screens check; no screen writes it.
    clstock         DOUBLE,
    estimatedvalue  DOUBLE,
    TXTMC           TEXT(20),
    TXTMMN          TEXT(20),
    TXTMSI          TEXT(20),
    TXTMS           TEXT(20),
    TXTMP           TEXT(20),
    TXTMCR          TEXT(20),
    TXTMNI          TEXT(20),
    TXTMMO          TEXT(20),
    TXTNC           TEXT(20),
    TXTNMN          TEXT(20),
    TXTNSI          TEXT(20),
    TXTNS           TEXT(20),
    TXTNP           TEXT(20),
    TXTNCR          TEXT(20),
    TXTNNI          TEXT(20),
    TXTNMO          TEXT(20)
);
-- Two desks saving new items at one moment cannot take one code.
CREATE UNIQUE INDEX ProductMaster_ProductCode ON ProductMaster (ProductCode);
-- Documents find an item by its part number and description.
CREATE INDEX ProductMaster_part ON ProductMaster (PartNo, Description);

CREATE TABLE OPDSAPRODUCT (
    Productcode     INTEGER,
    ENTRYdt         DATETEXT,
    chptno          INTEGER,
    QTY             DOUBLE,
    opvalue         DOUBLE,
    RECQTY          DOUBLE,
    ISSQTY          DOUBLE,
    clstock         DOUBLE,
    RATE            DOUBLE
);
CREATE INDEX OPDSAPRODUCT_item ON OPDSAPRODUCT (Productcode, ENTRYdt);

-- One row per unit; items, tariff headings and document lines keep UnitCode. The screen holds a
-- code as a 16-bit number, so codes stay within 1..32767.
CREATE TABLE UnitMaster (
    UnitCode        INTEGER,
    UnitName        TEXT(50),
    clientcode      INTEGER,
    usercode        INTEGER
);
CREATE UNIQUE INDEX UnitMaster_code ON UnitMaster (UnitCode);
CREATE INDEX UnitMaster_name ON UnitMaster (UnitName);

-- The grades (or sizes) a line of an order may name by text; no screen writes it yet.
CREATE TABLE GradeMst (
    GradeNo          INTEGER,
    GradeName        TEXT(100)
);
