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
