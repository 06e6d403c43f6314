-- Owner: accounts vouchers and registers
-- The chart of accounts (GroupMaster, one set for every company of the file), the ledger lines
-- of every money document (account), the receipt, payment and journal-mode vouchers
-- (PayRecHeader, PayRecDtl), the voucher types (AccountHead) and the banks (BankMst). The groups below are those a new file starts with: the standard
-- ledgers are filed under "Current Assets" and "Current Liabilities", and the voucher and
-- ledger screens look up the others by name. Natures keep their stored spelling ("Laibilities").
-- The stock ledgers go under "Stock-in-hand": the balance sheet shows the closing stock in their
-- place (a file made before it had the group gets it at its opening, schema/indexes.cpp).

CREATE TABLE GroupMaster (
    GroupCode       INTEGER,
    GroupName       TEXT(100),
    desc            TEXT(100),
    under           DOUBLE DEFAULT 0,
    undername       TEXT(100),
    naturegroup     TEXT(100),
    rem             TEXT(100),
    grand           CURRENCYREAL DEFAULT 0,
    usercode        INTEGER
);
CREATE UNIQUE INDEX GroupMaster_code ON GroupMaster (GroupCode);

INSERT INTO GroupMaster (GroupCode, GroupName, desc, under, undername, naturegroup, rem, grand) VALUES
    (1,  'Current Assets',      'Current Assets',      0, '',                    'Assets',      'Y', 0),
    (2,  'Current Liabilities', 'Current Liabilities', 0, '',                    'Laibilities', 'Y', 0),
    (3,  'Fixed Assets',        'Fixed Assets',        0, '',                    'Assets',      'Y', 0),
    (4,  'Capital Account',     'Capital Account',     0, '',                    'Laibilities', 'Y', 0),
    (5,  'Loans (Liability)',   'Loans (Liability)',   0, '',                    'Laibilities', 'Y', 0),
    (6,  'Sales Accounts',      'Sales Accounts',      0, '',                    'Income',      'Y', 0),
    (7,  'Purchase Accounts',   'Purchase Accounts',   0, '',                    'Expenses',    'Y', 0),
    (8,  'Direct Expenses',     'Direct Expenses',     0, '',                    'Expenses',    'Y', 0),
    (9,  'Indirect Expenses',   'Indirect Expenses',   0, '',                    'Expenses',    'Y', 0),
    (10, 'Direct Incomes',      'Direct Incomes',      0, '',                    'Income',      'Y', 0),
    (11, 'Indirect Incomes',    'Indirect Incomes',    0, '',                    'Income',      'Y', 0),
    (12, 'Bank Accounts',       'Bank Accounts',       1, 'Current Assets',      'Assets',      'N', 0),
    (13, 'Cash-in-Hand',        'Cash-in-Hand',        1, 'Current Assets',      'Assets',      'N', 0),
    (14, 'Sundry Debtors',      'Sundry Debtors',      1, 'Current Assets',      'Assets',      'N', 0),
    (15, 'Sundry Creditors',    'Sundry Creditors',    2, 'Current Liabilities', 'Laibilities', 'N', 0),
    (16, 'Duties & Taxes',      'Duties & Taxes',      2, 'Current Liabilities', 'Laibilities', 'N', 0),
    (17, 'Bank OD A/c',         'Bank OD A/c',         5, 'Loans (Liability)',   'Laibilities', 'N', 0),
    (18, 'Bank OCC A/C',        'Bank OCC A/C',        5, 'Loans (Liability)',   'Laibilities', 'N', 0),
    (19, 'Stock-in-hand',       'Stock-in-hand',       1, 'Current Assets',      'Assets',      'N', 0);

-- One row per debit or credit line; a document's lines are its (EntryNo, chlnno, type) rows.
-- No company code: the lines of every company of the file lie together. amount has no default:
-- the documents leave it null, and the clean-up that deletes rows whose amount is 0 must not
-- take their lines with it.
CREATE TABLE account (
    EntryNo         INTEGER,
    chlnno          INTEGER,
    chlndate        DATETEXT,
    type            TEXT(50),
    SRNO            INTEGER,
    ledgercode      INTEGER,
    DR              CURRENCYREAL DEFAULT 0,
    CR              CURRENCYREAL DEFAULT 0,
    REMARK          MEMOTEXT,
    usercode        INTEGER,
    amount          CURRENCYREAL
);
-- A document's lines, and the largest entry number of the file.
CREATE INDEX account_document ON account (EntryNo, chlnno, type);
-- A ledger's lines of a period (ledger views, balances), covering: the trial balance and the
-- balances read only the amounts, on files with or without statistics.
CREATE INDEX account_ledger ON account (ledgercode, chlndate, DR, CR);
-- The largest number of one kind (the next journal voucher number).
CREATE INDEX account_kind ON account (type, chlnno);

CREATE TABLE PayRecHeader (
    EntryNo         INTEGER,
    receiptno       INTEGER,
    entrydate       DATETEXT,
    entrytype       TEXT(10),
    custcode        DOUBLE,
    bankcode        DOUBLE,
    chqno           TEXT(50),
    chqdate         DATETEXT,
    totalamt        CURRENCYREAL,
    Narration       MEMOTEXT,
    NetAmtword      MEMOTEXT,
    clientcode      INTEGER,
    ledgercode      DOUBLE,
    subtotal        CURRENCYREAL,
    TDSPer          DOUBLE,
    tdsamt          CURRENCYREAL,
    DrPer           DOUBLE,
    dramt           CURRENCYREAL,
    discper         DOUBLE,
    discamt         CURRENCYREAL,
    addcheck        YESNOINT DEFAULT 0,
    usercode        INTEGER,
    TIMEALL         DATETEXT,
    paytype         TEXT(50),
    PAYTYPE1        TEXT(50)
);
-- Two desks saving new vouchers at once cannot share an entry number.
CREATE UNIQUE INDEX PayRecHeader_entry ON PayRecHeader (EntryNo);
CREATE INDEX PayRecHeader_party ON PayRecHeader (custcode);

CREATE TABLE PayRecDtl (
    EntryNo         INTEGER,
    srno            INTEGER,
    Type            TEXT(20),
    InvType         TEXT(20),
    invno           DOUBLE,
    invdate         DATETEXT,
    invamt          CURRENCYREAL,
    balamt          CURRENCYREAL,
    TDSPer          DOUBLE,
    tdsamt          CURRENCYREAL,
    DrPer           DOUBLE,
    dramt           CURRENCYREAL,
    totalamt        CURRENCYREAL,
    InvEntryNo      DOUBLE,
    discper         DOUBLE,
    discamt         CURRENCYREAL,
    LEDGERCODE      DOUBLE,
    crdr            TEXT(10),
    clientcode      INTEGER
);
CREATE INDEX PayRecDtl_entry ON PayRecDtl (EntryNo);
CREATE INDEX PayRecDtl_bill ON PayRecDtl (invno, InvEntryNo);
CREATE INDEX PayRecDtl_party ON PayRecDtl (LEDGERCODE);

-- Voucher types: a name with a number, shared by the companies of the file. Documents keep the
-- number in InvHead.acno; two types may bear one name.
CREATE TABLE AccountHead (
    acno            INTEGER,
    ACName          TEXT(100),
    clientcode      INTEGER,
    usercode        INTEGER
);
CREATE UNIQUE INDEX AccountHead_acno ON AccountHead (acno);
CREATE INDEX AccountHead_name ON AccountHead (ACName);

-- Banks: the vouchers keep uniqno in PayRecHeader.bankcode.
CREATE TABLE BankMst (
    uniqno          INTEGER,
    bank            TEXT(255),
    Branch          TEXT(255),
    Addr            MEMOTEXT,
    acno            TEXT(100),
    clientcode      INTEGER,
    usercode        INTEGER
);
CREATE UNIQUE INDEX BankMst_uniqno ON BankMst (uniqno);

-- The stock value at the start of each month of the year (srno 0 April .. 11 March), as typed on
-- the profit and loss screen; one set of twelve a file, written together by its "Save".
CREATE TABLE OPDSAPRODUCTmonthly (
    srno            INTEGER,
    ENTRYdt         DATETEXT,
    opvalue         DOUBLE
);
