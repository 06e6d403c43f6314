-- Owner: sales invoicing
-- The head (InvHead) and lines (InvDtl) of every document kept as a head with lines: invoices
-- and notes, supplier bills, opening bills (PENDINGNEXTYEAR 'Pending', Total 0), 57F4 outward
-- challans, delivery challans, material receipts and issue slips, and the cenvat debit rows of
-- a combined duty debit. The head's amounts are CURRENCYREAL. ENTRYNO is unique over InvHead; a
-- line belongs to its head through (ENTRYNO, chlnno). Numbering of invoices and bills counts only
-- the 'REG' rows.

CREATE TABLE InvHead (
    ENTRYNO          INTEGER,
    chlnno           INTEGER,
    chlndt           DATETEXT,
    entrytype        TEXT(50),
    invtype          TEXT(50),
    clientcode       INTEGER,
    usercode         INTEGER,
    TIMEALL          DATETEXT,
    partycode        INTEGER,
    PONo             TEXT(200),
    podate           DATETEXT,
    SubPo            TEXT(100),
    billno           TEXT(255),
    BillDate         DATETEXT,
    challanno        TEXT(100),
    challandt        DATETEXT,
    vehno            TEXT(100),
    mot              TEXT(100),
    istime           DATETEXT,
    RmTime           DATETEXT,
    Total            DOUBLE,
    disper           DOUBLE,
    disamt           CURRENCYREAL,
    packper          DOUBLE,
    packamt          CURRENCYREAL,
    assamt           CURRENCYREAL,
    cenper           DOUBLE,
    cenvat           CURRENCYREAL,
    eduper           DOUBLE,
    edamt            CURRENCYREAL,
    hedper           DOUBLE,
    hedamt           CURRENCYREAL,
    subtotal         CURRENCYREAL,
    vatper           DOUBLE,
    vatamt           CURRENCYREAL,
    freamt           CURRENCYREAL,
    freight          CURRENCYREAL,
    tcsrate          DOUBLE,
    tcsamt           CURRENCYREAL,
    netamt           CURRENCYREAL,
    BalanceAmount    CURRENCYREAL,
    TAXCODE          INTEGER,
    ledgercode       INTEGER,
    acno             INTEGER,
    chptcode         INTEGER,
    billingtype      TEXT(100),
    CT               TEXT(50),
    CTNO             TEXT(100),
    CTDATE           DATETEXT,
    consinee         INTEGER,
    note             MEMOTEXT,
    remark           MEMOTEXT,
    remark1          MEMOTEXT,
    txtnoofbox       DOUBLE,
    txttransport     TEXT(255),
    txtpackig        TEXT(255),
    txtpackig1       TEXT(255),
    txtpackig2       TEXT(255),
    txtpackig3       TEXT(255),
    dtpcrday         DATETEXT,
    timeinword       TEXT(255),
    nword            MEMOTEXT,
    cenword          MEMOTEXT,
    edcessword       MEMOTEXT,
    hedcessword      MEMOTEXT,
    totdutyword      MEMOTEXT,
    txtGrandTotal    CURRENCYREAL,
    psubtotal        MEMOTEXT,
    ProductDtls      MEMOTEXT,
    poother          INTEGER,
    PurcTypeNo       INTEGER,
    Filltype         TEXT(20),
    grnno            TEXT(100),
    TXTENTRYNO       TEXT(100),
    lrno             TEXT(100),
    lrdate           DATETEXT,
    PotPurcQty       DOUBLE,
    dealercode       INTEGER,
    Excise           TEXT(100),
    ExciseType       TEXT(50),
    exciseflag       INTEGER,
    ExEntryno        INTEGER,
    ExEntrydate      DATETEXT,
    PurchaseType     TEXT(50),
    cvd              CURRENCYREAL,
    amendno          CURRENCYREAL,
    RejAmt           CURRENCYREAL,
    projectname      TEXT(100),
    billable         YESNOINT,
    dono             TEXT(100),
    processcode      INTEGER,
    Patricular       TEXT(255),
    cenvatEntryType  TEXT(100),
    DebitParticular  TEXT(255),
    crdrtype         INTEGER,
    Payment          TEXT(100),
    ServiceTax       CURRENCYREAL,
    edcess           CURRENCYREAL,
    hedcess          CURRENCYREAL,
    PENDINGNEXTYEAR  TEXT(20) DEFAULT 'REG',
    exporttally      TEXT(1) DEFAULT 'Y'
);
CREATE UNIQUE INDEX InvHead_entryno ON InvHead (ENTRYNO);
CREATE INDEX InvHead_party ON InvHead (partycode);
CREATE INDEX InvHead_kind ON InvHead (entrytype, invtype, chlndt);
-- The excise month figures and registers read every kind of row by date.
CREATE INDEX InvHead_date ON InvHead (chlndt);
-- Supplier bills (1) and combined debit rows (2) among the sales documents, which carry no
-- excise flag: the Cenvat credits and debits of a period, read from the index alone.
CREATE INDEX InvHead_excise ON InvHead (exciseflag, PurchaseType, chlndt, ExciseType, partycode, cenvat, edamt, hedamt, cvd)
    WHERE exciseflag IS NOT NULL;
-- The capital goods bills of a period, a few among the year's documents.
CREATE INDEX InvHead_capital ON InvHead (chlndt, ENTRYNO) WHERE PurchaseType = 'Capital Goods';
-- The next invoice number: the year's numbers walked down from the largest, the first in the
-- year (and of the type) taken, read from the index alone.
CREATE INDEX InvHead_number ON InvHead (entrytype, PENDINGNEXTYEAR, chlnno, chlndt, invtype);
-- The assessable value of the year's invoices before a number, summed at every save: read from
-- the index alone, not from every head of the year.
CREATE INDEX InvHead_assessable ON InvHead (invtype, chlndt, chlnno, assamt);

CREATE TABLE InvDtl (
    ENTRYNO          INTEGER,
    chlnno           DOUBLE,
    srno             INTEGER,
    productcode      INTEGER,
    Description1     MEMOTEXT,
    chptcode         DOUBLE,
    Quantity         DOUBLE,
    UnitCode         DOUBLE,
    Rate             CURRENCYREAL,
    Amount           CURRENCYREAL,
    pack             TEXT(100),
    kg               DOUBLE,
    rod              DOUBLE,
    FOD              DOUBLE,
    FID              CURRENCYREAL,
    FTHK             DOUBLE,
    RID              DOUBLE,
    RTHK             DOUBLE,
    Size2            TEXT(100),
    size1            TEXT(255),
    Weight           DOUBLE,
    processcode      DOUBLE,
    pono             TEXT(200),
    podate           DATETEXT,
    sno              DOUBLE,
    TAXCODE          INTEGER,
    taxamt           CURRENCYREAL,
    stock            DOUBLE,
    billnoi          TEXT(100),
    challanno        TEXT(100),
    chlndti          DATETEXT,
    challandt        DATETEXT,
    billdatei        DATETEXT,
    kgquantity       DOUBLE,
    InvoiceNo        DOUBLE,
    exEntrynoi       DOUBLE,
    POSRNO           DOUBLE,
    excisetypei      TEXT(50),
    purchasetype     TEXT(50),
    exciseflagi      INTEGER,
    invtypei         TEXT(20),
    okqty            DOUBLE,
    BalQty           DOUBLE,
    outwardpending   DOUBLE,
    rem              TEXT(1),
    clientcode       INTEGER,
    usercode         INTEGER,
    mattype          TEXT(20),
    trantype         TEXT(5),
    outchlnno        DOUBLE,
    UNPROCESSQTY     DOUBLE
);
CREATE INDEX InvDtl_document ON InvDtl (ENTRYNO, chlnno);
-- The lines that quote a customer order line (the order balance).
CREATE INDEX InvDtl_order ON InvDtl (pono, productcode, sno);
-- The lines of one item: the stock on hand, and the receipt lines of a job-work key with the
-- challan lines returning against it.
CREATE INDEX InvDtl_jobwork ON InvDtl (productcode, chlndti, billnoi);
-- The bill lines that quote a goods inward line (its unbilled quantity). Partial: only supplier
-- bills' lines fill the column, and with the others in it the statistics make the index look useless.
CREATE INDEX InvDtl_inward ON InvDtl (exEntrynoi, POSRNO) WHERE exEntrynoi IS NOT NULL;
