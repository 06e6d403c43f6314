-- Owner: core shell (years) and users, rights and settings (users, roles and module access)
-- The company file's copies: the new-year creation adds its year here; the entry screens show
-- the user of a row's usercode from this UserMaster, so every user exists here under one UID.

CREATE TABLE FinancialYear (
    entryno     INTEGER,
    period      TEXT(50),
    mindt       DATETEXT,
    maxdt       DATETEXT
);

CREATE TABLE UserMaster (
    UID         INTEGER,
    UName       TEXT(50),
    Password    TEXT(128),
    RoleID      INTEGER,
    clientcode  INTEGER
);

-- Read only: the role names the user master offers; 3 alone passes the administrator check.
CREATE TABLE RoleMaster (
    RoleID      INTEGER,
    RoleName    TEXT(50)
);
INSERT INTO RoleMaster (RoleID, RoleName) VALUES (1, 'USER');
INSERT INTO RoleMaster (RoleID, RoleName) VALUES (2, 'SUPERVISOR');
INSERT INTO RoleMaster (RoleID, RoleName) VALUES (3, 'ADMINISTRATOR');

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
