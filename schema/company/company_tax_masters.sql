-- Owner: parties, company and tax masters
-- The excise tariff headings (shared by every company of the file), the sales-tax rates, each
-- with a PartyMaster ledger of the same name, and the consignees of customers.

-- One row per heading; the invoices, items and opening stock keep ChptCode.
CREATE TABLE ChptMast (
    ChptCode        INTEGER,
    TarrifNo        TEXT(10),
    ChptName        TEXT(50),
    NotNo           TEXT(30),
    UnitCode        INTEGER DEFAULT 0,
    cenvat          DOUBLE,
    edcess          DOUBLE,
    hedecess        DOUBLE,
    EXCISE          INTEGER DEFAULT 0,
    clientcode      INTEGER,
    usercode        INTEGER
);
-- Two desks saving a new heading at one moment cannot take one code.
CREATE UNIQUE INDEX ChptMast_code ON ChptMast (ChptCode);
CREATE INDEX ChptMast_tarrifno ON ChptMast (TarrifNo);

-- One row per VAT or CST rate; its ledger is the PartyMaster row whose partyname is TaxName.
CREATE TABLE TaxMaster (
    TaxCode         INTEGER,
    TaxName         TEXT(255),
    Rate            DOUBLE,
    txtgroup        TEXT(100),
    groupcode       INTEGER DEFAULT 0,
    txtprintname    TEXT(100),
    sername         TEXT(10),
    clientcode      INTEGER,
    usercode        INTEGER
);
CREATE UNIQUE INDEX TaxMaster_code ON TaxMaster (TaxCode);
CREATE INDEX TaxMaster_name ON TaxMaster (TaxName);

-- One row per consignee of a customer; the invoice keeps entno in InvHead.consinee, so entno is
-- unique over the whole table (all companies).
CREATE TABLE ConsignorMst (
    entno           INTEGER,
    clientcode      INTEGER,
    partycode       INTEGER,
    consignname     TEXT(100),
    consignAddr     TEXT(200),
    EPC6No          TEXT(40),
    InvalidLetterNo TEXT(30),
    fileno          TEXT(30),
    loino           TEXT(30),
    eccno           TEXT(30),
    vatno           TEXT(35),
    cstno           TEXT(35),
    range           TEXT(30),
    division        TEXT(30),
    note            TEXT(200),
    usercode        INTEGER
);
CREATE UNIQUE INDEX ConsignorMst_entno ON ConsignorMst (entno);
CREATE INDEX ConsignorMst_party ON ConsignorMst (partycode);
