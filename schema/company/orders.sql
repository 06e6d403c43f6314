-- Owner: sales orders
-- Orders of both directions: customers' orders (potype "EI", "LI"), purchase orders to
-- suppliers ("IPO") and work orders to sub-contractors ("SPO"). entryno is unique over POHeader;
-- a line carries its head's entryno, PONo and CustCode. A line's BalQty and rem follow the
-- documents that serve it (invoices for customers' orders, goods inward for supplier orders).

CREATE TABLE POHeader (
    entryno          INTEGER,
    potype           TEXT(10),
    CustCode         INTEGER,
    PONo             TEXT(200),
    PONUMBER         DOUBLE,
    PoDate           DATETEXT,
    -- Customers' orders: the serial within the financial year; others: the amendment typed.
    amendmentno      DOUBLE,
    amedmentdate     DATETEXT,
    drawingPer       DOUBLE,
    prjno            TEXT(100),
    prjdescr         TEXT(255),
    buyerNm          TEXT(100),
    kindattn         TEXT(100),
    YourRef          TEXT(100),
    -- A requisition's entry number on supplier orders, a customer's order number on work orders.
    requentryno      TEXT(50),
    oano             INTEGER,
    -- Customers' orders keep the tax amount here, supplier orders the rate, work orders "VAT-5".
    vat              TEXT(50),
    exedcess         TEXT(255),
    payment          TEXT(255),
    Freight          TEXT(255),
    octroi           TEXT(255),
    deliveryschdt    TEXT(255),
    other            TEXT(255),
    txtpandf         TEXT(255),
    remark           MEMOTEXT,
    TotalAmt         CURRENCYREAL,
    Amtword          TEXT(255),
    Filltype         TEXT(10),
    poactive         TEXT(1),
    poclose          INTEGER,
    clientcode       INTEGER,
    usercode         INTEGER
);
CREATE UNIQUE INDEX POHeader_entryno ON POHeader (entryno);
CREATE INDEX POHeader_number ON POHeader (PONo, CustCode);
CREATE INDEX POHeader_date ON POHeader (PoDate);
-- A party's orders: the open order lines a goods inward or an invoice offers.
CREATE INDEX POHeader_party ON POHeader (CustCode);

CREATE TABLE PODetail (
    entryno          INTEGER,
    PONO             TEXT(200),
    PONO1            TEXT(200),
    SRNO             INTEGER,
    custcode         INTEGER,
    clientcode       INTEGER,
    productcode      INTEGER,
    quantity         DOUBLE,
    BalQty           DOUBLE,
    rem              TEXT(1),
    unitcode         INTEGER,
    Rate             CURRENCYREAL,
    amount           CURRENCYREAL,
    disc             DOUBLE,
    -- The line's size; on customers' orders a long text (up to 800 characters).
    gradename        MEMOTEXT,
    OD               DOUBLE,
    ID               DOUBLE,
    THK              DOUBLE,
    PCD              DOUBLE,
    NH               DOUBLE,
    HD               DOUBLE,
    OTHER            DOUBLE,
    ItemWeight       DOUBLE,
    sanvastval       CURRENCYREAL,
    Kg               DOUBLE,
    ProcessName      TEXT(100),
    SizeDescription  TEXT(255),
    RawSize          TEXT(255),
    PARTYCODE        INTEGER
);
CREATE INDEX PODetail_entryno ON PODetail (entryno, SRNO);
CREATE INDEX PODetail_number ON PODetail (PONO, custcode);
