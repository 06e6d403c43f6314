-- Owner: core shell (years) and users, rights and settings (users and module access)
-- Kept in the user database and in every company file alike, written together: the years, who may
-- sign in (the entry screens show the user of a row's usercode from the company file's copy, so
-- every user exists there under one UID) and which module buttons each user gets.

CREATE TABLE FinancialYear (
    entryno     INTEGER,
    period      TEXT(50),
    mindt       DATETEXT,
    maxdt       DATETEXT
);

-- Password holds the Argon2id form (about 100 characters) or a plain value stored before it.
CREATE TABLE UserMaster (
    UID         INTEGER,
    UName       TEXT(50),
    Password    TEXT(128),
    RoleID      INTEGER,
    clientcode  INTEGER
);

-- One row per user; every switch "Y" or "N", compared exactly by the main window.
CREATE TABLE ModuleAccess (
    userid      INTEGER,
    MASTER      TEXT(1),
    PURCHASE    TEXT(1),
    STORE       TEXT(1),
    PRODUCTION  TEXT(1),
    A57F4       TEXT(1),
    QUALITY     TEXT(1),
    LI          TEXT(1),
    SALES       TEXT(1),
    ACCOUNT     TEXT(1),
    PAYROLL     TEXT(1),
    EXCISE      TEXT(1),
    MARKETING   TEXT(1),
    A           TEXT(1),
    B           TEXT(1),
    C           TEXT(1),
    D           TEXT(1)
);
