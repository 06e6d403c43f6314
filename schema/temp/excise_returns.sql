-- Owner: excise returns
-- The monthly ER-1 and ER-6 returns: the head of a build (tmperhead), its detail tables keyed by
-- the build's entry number, the month's Cenvat values (FinalCenvatvalueQ), the months built
-- (tmpmonth) and SumOfCenvat1, the credits of the last month built. TEMP tables of the
-- connection, so two desks' builds never meet; seq keeps the order written.

CREATE TEMP TABLE tmperhead (
    seq                  INTEGER PRIMARY KEY,
    entryno              INTEGER,
    clientcode           INTEGER,
    period               TEXT(10),
    Month1               DATETEXT,
    totalamt             CURRENCYREAL,
    placr_GAR_Challanno  DOUBLE
);

-- Clearances by tariff heading and clearance type (invtype holds the clearance type).
CREATE TEMP TABLE tmperdetl1 (
    seq           INTEGER PRIMARY KEY,
    EntryNo       INTEGER,
    chptcode      INTEGER,
    invtype       TEXT(50),
    opbal         DOUBLE,
    qtym          DOUBLE,
    qtyc          DOUBLE,
    clbal         DOUBLE,
    assablevalue  CURRENCYREAL
);

-- Duty by tariff heading and rate.
CREATE TEMP TABLE tmperdetl2 (
    seq         INTEGER PRIMARY KEY,
    entryno     INTEGER,
    chptcode    INTEGER,
    cenvatpay   CURRENCYREAL,
    edpay       CURRENCYREAL,
    hedpay      CURRENCYREAL,
    cenvatrate  TEXT(50),
    edrate      TEXT(50),
    hedrate     TEXT(50),
    frmDate     DATETEXT
);

-- Duty totals, the scrap heading left out.
CREATE TEMP TABLE tmperdetl3 (
    seq         INTEGER PRIMARY KEY,
    entryno     INTEGER,
    period      TEXT(10),
    cenvat      CURRENCYREAL,
    edcess      CURRENCYREAL,
    hedcess     CURRENCYREAL,
    sumcenvat   CURRENCYREAL,
    sumedcess   CURRENCYREAL,
    sumhedcess  CURRENCYREAL
);

-- Duty paid and the account balances of the month's combined debit.
CREATE TEMP TABLE tmperdetl6 (
    seq             INTEGER PRIMARY KEY,
    entryno         INTEGER,
    cenvatcr        CURRENCYREAL,
    edcesscr        CURRENCYREAL,
    hedcess         CURRENCYREAL,
    CVD             CURRENCYREAL,
    SERVTAX         CURRENCYREAL,
    SERED           CURRENCYREAL,
    SERHED          CURRENCYREAL,
    placenvatdr     CURRENCYREAL,
    plaedcessdr     CURRENCYREAL,
    plahedcessdr    CURRENCYREAL,
    GAR_challan_no  DOUBLE,
    challan_Date    DATETEXT
);

-- Other payments: the PLA's openings, deposits and debits by payment term.
CREATE TEMP TABLE tmperdetl7 (
    seq              INTEGER PRIMARY KEY,
    ENTRYNO          INTEGER,
    opcenvat         CURRENCYREAL,
    opedcess         CURRENCYREAL,
    ophedcess        CURRENCYREAL,
    cenvatcr         CURRENCYREAL,
    edcesscr         CURRENCYREAL,
    hedcess          CURRENCYREAL,
    cenvatdr         CURRENCYREAL,
    edcessdr         CURRENCYREAL,
    hedcessdr        CURRENCYREAL,
    OtherInterest10  CURRENCYREAL,
    OtherInterest2   CURRENCYREAL,
    OtherInterest1   CURRENCYREAL
);

-- The Cenvat credit account of the month.
CREATE TEMP TABLE tmperdetl4 (
    seq                         INTEGER PRIMARY KEY,
    entryno                     INTEGER,
    period                      TEXT(10),
    opbalcenvat                 CURRENCYREAL,
    opbaledcess                 CURRENCYREAL,
    opbalhedcess                CURRENCYREAL,
    OPCVD                       CURRENCYREAL,
    opbalsertax                 CURRENCYREAL,
    opbalseredcess              CURRENCYREAL,
    opbalserhedcess             CURRENCYREAL,
    cravailincenvat_manf        CURRENCYREAL,
    cravailinedcess_manf        CURRENCYREAL,
    cravailinhedcess_manf       CURRENCYREAL,
    cravailinsertax_manf        CURRENCYREAL,
    cravailinseredcess_manf     CURRENCYREAL,
    cravailinserhedcess_manf    CURRENCYREAL,
    cravailincenvat_stage       CURRENCYREAL,
    cravailinedcess_stage       CURRENCYREAL,
    cravailinhedcess_stage      CURRENCYREAL,
    cravailinsertaxt_stage      CURRENCYREAL,
    cravailinseredcess_stage    CURRENCYREAL,
    cravailinserhedcess_stage   CURRENCYREAL,
    cravailcapcenvat            CURRENCYREAL,
    cravailcapedcess            CURRENCYREAL,
    cravailcaphedcess           CURRENCYREAL,
    cravailcapsertax            CURRENCYREAL,
    cravailcapseredcess         CURRENCYREAL,
    cravailcapserhedcess        CURRENCYREAL,
    cvd_imported_inputs         CURRENCYREAL,
    cvdman                      CURRENCYREAL,
    cvddel                      CURRENCYREAL,
    cvdcap                      CURRENCYREAL,
    purchasereturn1             CURRENCYREAL,
    purchasereturn2             CURRENCYREAL,
    purchasereturn3             CURRENCYREAL,
    oterpay10                   CURRENCYREAL,
    oterpay2                    CURRENCYREAL,
    oterpay1                    CURRENCYREAL,
    CHLNNODATE                  MEMOTEXT,
    cvd_imported_capital        CURRENCYREAL,
    totcravailcenvat            CURRENCYREAL,
    totcravailedcess            CURRENCYREAL,
    totcravailhedcess           CURRENCYREAL,
    totcravailsertax            CURRENCYREAL,
    totcravailseredcess         CURRENCYREAL,
    totcravailserhedcess        CURRENCYREAL,
    cruticenvat                 CURRENCYREAL,
    crutiedcess                 CURRENCYREAL,
    crutihedcess                CURRENCYREAL,
    crutisertax                 CURRENCYREAL,
    crutiseredcess              CURRENCYREAL,
    crutiserhedcess             CURRENCYREAL,
    clbalcenvat                 CURRENCYREAL,
    clbaledcess                 CURRENCYREAL,
    clbalhedcess                CURRENCYREAL,
    clbalsertax                 CURRENCYREAL,
    clbalseredcess              CURRENCYREAL,
    clbalserhedcess             CURRENCYREAL,
    CAPUTI                      CURRENCYREAL,
    CAPEDUTI                    CURRENCYREAL,
    CAPHEDUTI                   CURRENCYREAL
);

-- The month's openings of five duties beside their credits; one row after a build.
CREATE TEMP TABLE FinalCenvatvalueQ (
    seq              INTEGER PRIMARY KEY,
    fromDate         DATETEXT,
    Year1            INTEGER,
    cenvat           CURRENCYREAL,
    cenedcess        CURRENCYREAL,
    cenhedcess       CURRENCYREAL,
    Import           CURRENCYREAL,
    sertax           CURRENCYREAL,
    cenvatvalue      CURRENCYREAL,
    edcessvalue      CURRENCYREAL,
    hedcessvalue     CURRENCYREAL,
    CVDValue         CURRENCYREAL,
    ServicetaxValue  CURRENCYREAL
);

-- Emptied by every build; nothing writes rows.
CREATE TEMP TABLE tmpCombinedAc (
    seq  INTEGER PRIMARY KEY
);

-- Each build's month, appended.
CREATE TEMP TABLE tmpmonth (
    seq     INTEGER PRIMARY KEY,
    MOnth1  INTEGER,
    Year1   INTEGER
);

-- The credits of the month of the last tmpmonth row: the Cenvat supplier bills' duty, cesses
-- and CVD, and the service-tax credit bills' service tax. The bills take the month's bounds as
-- values, so that they are sought by date whatever the file's statistics (joined to the month,
-- the planner may read every head first).
CREATE TEMP VIEW SumOfCenvat1 AS
WITH m AS (
    SELECT printf('%04d-%02d-01', Year1, MOnth1) AS first,
           date(printf('%04d-%02d-01', Year1, MOnth1), '+1 month') AS after
    FROM tmpmonth ORDER BY seq DESC LIMIT 1
),
bills AS (
    SELECT SUM(h.cenvat) AS cenvat, SUM(h.edamt) AS edamt, SUM(h.hedamt) AS hedamt, SUM(h.cvd) AS cvd
    FROM main.InvHead h
    WHERE h.exciseflag = 1 AND h.purchasetype = 'Cenvat' AND h.chlndt >= (SELECT first FROM m) AND h.chlndt < (SELECT after FROM m)
)
SELECT bills.cenvat AS CreditCenvat, bills.edamt AS CreditEdcess, bills.hedamt AS CredithEdcess, bills.cvd AS creditCVD,
       (SELECT SUM(s.txtdebser) FROM main.ServiceTaxCr s WHERE s.EntryDate >= m.first AND s.EntryDate < m.after)
           AS creditservicetax
FROM m, bills;
