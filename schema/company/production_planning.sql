-- Owner: production planning and daily entry
-- The processes and machines that production and planning name by code, the process sheets (an
-- item's route for a party: one line per step, with its process and machine) and the daily
-- production entries against a schedule line, one line per process step.

-- Codes are taken as the largest plus one inside the save; a name is held by one row only.
CREATE TABLE ProcessMaster (
    ProcessCode  INTEGER,
    ProcessName  TEXT(100),
    size1        TEXT(200),
    -- The short name, the process's label on the production chart.
    size2        TEXT(8),
    clientcode   INTEGER,
    usercode     INTEGER
);
CREATE UNIQUE INDEX ProcessMaster_code ON ProcessMaster (ProcessCode);
CREATE UNIQUE INDEX ProcessMaster_name ON ProcessMaster (ProcessName);

CREATE TABLE MACHINEmaster (
    MACHINECode  INTEGER,
    MACHINENAME  TEXT(100),
    remark       TEXT(200),
    clientcode   INTEGER,
    usercode     INTEGER
);
CREATE UNIQUE INDEX MACHINEmaster_code ON MACHINEmaster (MACHINECode);
CREATE UNIQUE INDEX MACHINEmaster_name ON MACHINEmaster (MACHINENAME);

CREATE TABLE PROCESSSHEETHEAD (
    EntryNO      INTEGER,
    EntryDate    DATETEXT,
    PRODUCTCODE  INTEGER,
    partycode    INTEGER,
    clientcode   INTEGER,
    usercode     INTEGER,
    txtremark    TEXT(200)
);
CREATE UNIQUE INDEX PROCESSSHEETHEAD_EntryNO ON PROCESSSHEETHEAD (EntryNO);

CREATE TABLE PROCESSSHEETDTL (
    entryno      INTEGER,
    srno         INTEGER,
    PROCESSCODE  INTEGER,
    MACHINECode  INTEGER,
    clientcode   INTEGER,
    CHECKPOINT   TEXT(255)
);
CREATE UNIQUE INDEX PROCESSSHEETDTL_line ON PROCESSSHEETDTL (entryno, srno);

-- Production schedules: what is to be made for whom, one line per item and party; a line stays
-- open (PENDINGREM "N") until a daily entry names it.
CREATE TABLE ScheduleHEAD (
    EntryNO      INTEGER,
    EntryDate    DATETEXT,
    clientcode   INTEGER,
    usercode     INTEGER,
    txtremark    TEXT(200)
);
CREATE UNIQUE INDEX ScheduleHEAD_EntryNO ON ScheduleHEAD (EntryNO);

CREATE TABLE ScheduleDTL (
    srno         INTEGER,
    entryno      INTEGER,
    PRODUCTCODE  INTEGER,
    partycode    INTEGER,
    QTY          DOUBLE,
    STARTDT      DATETEXT,
    ENDDT        DATETEXT,
    PENDINGREM   TEXT(1),
    clientcode   INTEGER,
    txtremark    TEXT(255),
    -- The chart's slot number; only the chart report writes it.
    TYPE         INTEGER
);
CREATE UNIQUE INDEX ScheduleDTL_line ON ScheduleDTL (entryno, srno);
CREATE INDEX ScheduleDTL_open ON ScheduleDTL (PENDINGREM);

CREATE TABLE CRMHEAD (
    EntryNO      INTEGER,
    EntryDate    DATETEXT,
    PRODUCTCODE  INTEGER,
    partycode    INTEGER,
    scheduleqty  DOUBLE,
    BATCHNO      DOUBLE,
    scheduleno   INTEGER,
    txtremark    TEXT(200),
    clientcode   INTEGER,
    usercode     INTEGER,
    -- The chart's slot number; only the chart report writes it.
    TYPE         INTEGER
);
CREATE UNIQUE INDEX CRMHEAD_EntryNO ON CRMHEAD (EntryNO);
-- A schedule line is closed while an entry names its schedule, item and party.
CREATE INDEX CRMHEAD_schedule ON CRMHEAD (scheduleno, PRODUCTCODE, partycode);

CREATE TABLE CRMDTL (
    entryno      INTEGER,
    srno         INTEGER,
    PROCESSCODE  INTEGER,
    MACHINECode  INTEGER,
    BALQTY       DOUBLE,
    ACCQTY       DOUBLE,
    REJQTY       DOUBLE,
    REWORK       DOUBLE,
    CHECKPOINT   TEXT(10),
    EMPCODE      INTEGER,
    ENTRYDT      DATETEXT,
    REMARK       TEXT(255),
    scheduleno   INTEGER,
    clientcode   INTEGER,
    usercode     INTEGER
);
CREATE UNIQUE INDEX CRMDTL_line ON CRMDTL (entryno, srno);
-- "Bal Qty": what a schedule's entries accepted at one process.
CREATE INDEX CRMDTL_process ON CRMDTL (scheduleno, PROCESSCODE);
