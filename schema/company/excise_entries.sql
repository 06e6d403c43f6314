-- Owner: excise credit and debit entries
-- The excise accounts of the file as a whole, not of one company: the monthly openings
-- (OpeningMaster), the PLA movements (PLACr: deposits trantype 1, debits trantype 0) and the
-- service-tax credit taken on providers' bills (ServiceTaxCr). clientcode records the company
-- that saved a row; no balance or list selects by it.

-- A month is replaced by delete and add; there is no key.
CREATE TABLE OpeningMaster (
    sdate           DATETEXT,
    cenvat          CURRENCYREAL,
    cenedcess       CURRENCYREAL,
    cenhedcess      CURRENCYREAL,
    pla             CURRENCYREAL,
    plaedcess       CURRENCYREAL,
    plahedcess      CURRENCYREAL,
    capgoods        CURRENCYREAL,
    capedcess       CURRENCYREAL,
    caphedcess      CURRENCYREAL,
    sertax          CURRENCYREAL,
    seredcess       CURRENCYREAL,
    serhedcess      CURRENCYREAL,
    import          CURRENCYREAL,
    clientcode      INTEGER,
    EntryNo         INTEGER
);
CREATE INDEX OpeningMaster_sdate ON OpeningMaster (sdate);

-- A deposit's entryno names it among the trantype 1 rows; debits number their own series.
CREATE TABLE PLACr (
    entryno         INTEGER,
    PLANO           INTEGER,
    entrydate       DATETEXT,
    particulars     TEXT(100),
    cenvatcr        CURRENCYREAL,
    edcesscr        CURRENCYREAL,
    hedcess         CURRENCYREAL,
    trantype        INTEGER,
    balance1        CURRENCYREAL,
    balance2        CURRENCYREAL,
    balance3        CURRENCYREAL,
    CVD             CURRENCYREAL,
    GAR7ChNo        INTEGER,
    clientcode      INTEGER,
    DrawnOn         TEXT(255),
    Date1           DATETEXT,
    OrderType       TEXT(50),
    ONo             TEXT(10),
    day1            INTEGER,
    AmountChar      MEMOTEXT,
    PaymentTerm     TEXT(50)
);
CREATE INDEX PLACr_entry ON PLACr (trantype, entryno);
CREATE INDEX PLACr_date ON PLACr (entrydate);
-- The deposits' or debits' sums and lists of a period, read from the index alone.
CREATE INDEX PLACr_kind_date ON PLACr (trantype, entrydate, cenvatcr, edcesscr, hedcess);

CREATE TABLE ServiceTaxCr (
    Entryno         INTEGER,
    chlnno          INTEGER,
    EntryDate       DATETEXT,
    txtbillno       TEXT(50),
    DTPicker3       DATETEXT,
    txtdocno        TEXT(255),
    txteccno        TEXT(100),
    txtaddress      MEMOTEXT,
    txtcategory     TEXT(255),
    txtamount       CURRENCYREAL,
    txtdebser       CURRENCYREAL,
    txtdebcess      CURRENCYREAL,
    txtdebhighcess  CURRENCYREAL,
    txtservice      CURRENCYREAL,
    txteducess      CURRENCYREAL,
    txthighcess     CURRENCYREAL,
    clientcode      INTEGER
);
CREATE UNIQUE INDEX ServiceTaxCr_entry ON ServiceTaxCr (Entryno);
CREATE INDEX ServiceTaxCr_date ON ServiceTaxCr (EntryDate);

-- One row per combined account debit, named by the entry number of its Cenvat InvHead row: the
-- balance of each account before the debit and what the debit took from it. Its InvHead pair,
-- InvDtl line, next month's opening and PLA debit carry the same entry number.
CREATE TABLE CADEBIT (
    EntryNo               INTEGER,
    chlndt                DATETEXT,
    CenVatBal             CURRENCYREAL,
    CessBal               CURRENCYREAL,
    CenvatHighCessBal     CURRENCYREAL,
    CenVatDebit           CURRENCYREAL,
    CessDebit             CURRENCYREAL,
    CenvatHighCessDebit   CURRENCYREAL,
    CapBalance            CURRENCYREAL,
    CapBalanceCess        CURRENCYREAL,
    CapHighCessBal        CURRENCYREAL,
    CapDebit              CURRENCYREAL,
    CapDebitCess          CURRENCYREAL,
    CalDebitHighCess      CURRENCYREAL,
    ServiceBalance        CURRENCYREAL,
    ServiceBalanceCess    CURRENCYREAL,
    SeviceBalHighCess     CURRENCYREAL,
    ServiceDebit          CURRENCYREAL,
    ServiceDebitCess      CURRENCYREAL,
    ServiceDebitHighCess  CURRENCYREAL,
    plabal                CURRENCYREAL,
    placess               CURRENCYREAL,
    plahcess              CURRENCYREAL,
    pladebit              CURRENCYREAL,
    placessdebit          CURRENCYREAL,
    plahcessdebit         CURRENCYREAL,
    cvdcr                 CURRENCYREAL,
    cvddr                 CURRENCYREAL,
    cenvatno              INTEGER,
    calgoodsno            INTEGER
);
CREATE UNIQUE INDEX CADEBIT_entry ON CADEBIT (EntryNo);
CREATE INDEX CADEBIT_date ON CADEBIT (chlndt);
CREATE INDEX OpeningMaster_entry ON OpeningMaster (EntryNo);
