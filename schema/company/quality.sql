-- Owner: quality inspection
-- Dimensional inspection reports of customers' equipment, one row per report. IRNO restarts in
-- each financial year: a report is found by IRNO within the year of its IRDate. EntryNo runs on
-- over the whole table. The four grade columns hold a GradeMst GradeNo (0: none; GradeMst lies
-- with the item masters).

CREATE TABLE InspectionReport (
    EntryNo     INTEGER,
    IRNO        INTEGER,
    CustCode    INTEGER,
    IRDate      DATETEXT,
    ProjectNo   TEXT(100),
    EQPNo       TEXT(100),
    EQPCODE     TEXT(100),
    DrgNo       TEXT(100),
    RevNo       TEXT(50),
    Remark      TEXT(255),
    Shell       INTEGER,
    STCNO       TEXT(50),
    RID         DOUBLE,
    OID         DOUBLE,
    RHight      DOUBLE,
    OHight      DOUBLE,
    RTHK        DOUBLE,
    OTHK        DOUBLE,
    ROCF        DOUBLE,
    OOCF        DOUBLE,
    RVoality    TEXT(50),
    OVoality    TEXT(50),
    BasePlate   INTEGER,
    BTcno       TEXT(50),
    BOOD        DOUBLE,
    BOID        DOUBLE,
    BRTHK       DOUBLE,
    BOTHK       DOUBLE,
    BRPCD       DOUBLE,
    BOPCD       DOUBLE,
    BRNH        DOUBLE,
    BONH        DOUBLE,
    BRHD        DOUBLE,
    BOHD        DOUBLE,
    CompPlate   INTEGER,
    CTcno       TEXT(50),
    CROD        DOUBLE,
    COOD        DOUBLE,
    CRID        DOUBLE,
    COID        DOUBLE,
    CRTHK       DOUBLE,
    COTHK       DOUBLE,
    Gussets     INTEGER,
    GTcno       TEXT(50),
    One         DOUBLE,
    Two         DOUBLE,
    WaterLevel  TEXT(50)
);
CREATE UNIQUE INDEX InspectionReport_EntryNo ON InspectionReport (EntryNo);
CREATE INDEX InspectionReport_IRNO ON InspectionReport (IRNO, IRDate);


-- Quality tests, one row per test type or test method. EntryNo is the test's number, unique,
-- the largest plus one; the plans and the inspection lines name a test by it. Every company of
-- the file uses every test.
CREATE TABLE testmaster (
    EntryNo     INTEGER,
    testname    TEXT(50),
    "desc"      TEXT(50),
    desc1       TEXT(50),
    desc2       TEXT(50),
    desc3       TEXT(50),
    usercode    INTEGER,
    clientcode  INTEGER
);
CREATE UNIQUE INDEX testmaster_EntryNo ON testmaster (EntryNo);

-- Item test plans: one head per plan entry naming the item (partycode holds its ProductCode,
-- whatever the name says), and its lines. An item's plan is the lines of all its entries. On a
-- line MaterialProdCode is the test and productcode the test method, both testmaster numbers.
CREATE TABLE TESTHEAD (
    EntryNO     INTEGER,
    EntryDate   DATETEXT,
    partycode   INTEGER,
    drgDesc     TEXT(255),
    clientcode  INTEGER,
    type        TEXT(50)
);
CREATE UNIQUE INDEX TESTHEAD_EntryNO ON TESTHEAD (EntryNO);
CREATE INDEX TESTHEAD_item ON TESTHEAD (partycode);

CREATE TABLE TESTDTL (
    entryno           INTEGER,
    srno              INTEGER,
    MaterialProdCode  INTEGER,
    productcode       INTEGER,
    grade             TEXT(255),
    clientcode        INTEGER,
    weight            DOUBLE
);
CREATE UNIQUE INDEX TESTDTL_line ON TESTDTL (entryno, srno);
CREATE INDEX TESTDTL_test ON TESTDTL (MaterialProdCode);
CREATE INDEX TESTDTL_method ON TESTDTL (productcode);
