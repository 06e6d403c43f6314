-- Owner: users, rights and settings (module names and form-wise rights)
-- Read only: the module names the user-wise access screen lists beside the switches.
CREATE TABLE module (
    modulename  TEXT(50)
);
INSERT INTO module (modulename) VALUES ('MASTER');
INSERT INTO module (modulename) VALUES ('PURCHASE');
INSERT INTO module (modulename) VALUES ('STORE');
INSERT INTO module (modulename) VALUES ('PRODUCTION');
INSERT INTO module (modulename) VALUES ('57F4 OUTWARD INWARD');
INSERT INTO module (modulename) VALUES ('QUALITY');
INSERT INTO module (modulename) VALUES ('LABOUR CHARGE');
INSERT INTO module (modulename) VALUES ('SALES INVOICE');
INSERT INTO module (modulename) VALUES ('ACCOUNT');
INSERT INTO module (modulename) VALUES ('PAYROLL');
INSERT INTO module (modulename) VALUES ('EXCISE');
INSERT INTO module (modulename) VALUES ('MARKETING');
INSERT INTO module (modulename) VALUES ('CRM');

-- Read only: the screens the form-wise rights grid lists, in this order.
CREATE TABLE FormMaster (
    FormName    TEXT(100),
    ModuleID    DOUBLE
);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Party Master', 1);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Item Master', 2);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Purchase Order', 3);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Goods Inward', 4);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Purchase Entry', 5);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Stores Issue', 6);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Production Entry', 7);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Quality Inspection', 8);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Sales Order', 9);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Sales Invoice', 10);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Receipt And Payment', 11);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Journal Voucher', 12);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Excise Register', 13);
INSERT INTO FormMaster (FormName, ModuleID) VALUES ('Salary Processing', 14);

-- One row per user and screen. The grid's five rights columns are stored in these five fields
-- by position, the fields in alphabetical order: ADD, EDIT, DELETE, VIEW, Preview go to Add,
-- Delete, Modify, Preview, View (EDIT and DELETE, VIEW and Preview crossed, as stored rows are).
CREATE TABLE UserModule (
    uid         INTEGER,
    ModuleID    DOUBLE,
    Add         YESNOINT,
    Delete      YESNOINT,
    Modify      YESNOINT,
    Preview     YESNOINT,
    View        YESNOINT
);
