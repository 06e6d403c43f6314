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

