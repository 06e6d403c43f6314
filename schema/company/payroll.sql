-- Owner: payroll masters
-- The employees of each company, the departments, designations (grades) and branches they are
-- assigned to, the professional-tax slabs, the statutory rates from dates and the rate cards of
-- the designations. Employee, department, designation, branch and card numbers are unique over
-- the whole table (all companies of the file); slab codes within their company. The branches are
-- shared by the companies of the file.

-- One row per employee. The rate card save rewrites the pay columns of every employee of the
-- card's designation and company.
CREATE TABLE PAYROLLEmpMast (
    clientcode   INTEGER,
    type         TEXT(10),
    empno        INTEGER,
    ticketno     INTEGER,
    empname      TEXT(50),
    FathName     TEXT(50),
    txtNarretion MEMOTEXT,
    JDate        DATETEXT,
    -- The PF and ESI numbers as typed: they are identifiers ("00123", "MH/123").
    PfNo         TEXT(25),
    EsiNo        TEXT(25),
    BDate        DATETEXT,
    Sex          TEXT(1),
    Qual         TEXT(50),
    YrOfPass     TEXT(4),
    Exp          DOUBLE,
    address      MEMOTEXT,
    DeptNo       INTEGER DEFAULT 0,
    DesignNo     INTEGER DEFAULT 0,
    branchcode   INTEGER DEFAULT 0,
    Grade        TEXT(20),
    Total        CURRENCYREAL,
    Basic        CURRENCYREAL,
    Hra          CURRENCYREAL,
    Conv         CURRENCYREAL,
    Medical      CURRENCYREAL,
    EdAll        CURRENCYREAL,
    OthAll       CURRENCYREAL,
    misc         CURRENCYREAL,
    Pf           TEXT(1),
    Esi          TEXT(1),
    pt           TEXT(1),
    PhNo         TEXT(20),
    MbNo         TEXT(20),
    BankAcNo     TEXT(25),
    Lta          CURRENCYREAL,
    Bonus        CURRENCYREAL,
    Lft          TEXT(1) DEFAULT 'N',
    LeftDt       DATETEXT,
    Staff        TEXT(10),
    OTRt         CURRENCYREAL,
    txtDA        CURRENCYREAL,
    txtmisall    CURRENCYREAL,
    txtwashall   CURRENCYREAL,
    txtothall1   CURRENCYREAL,
    txtothall2   CURRENCYREAL,
    txtothall3   CURRENCYREAL,
    txtothall4   CURRENCYREAL,
    txtadvance   CURRENCYREAL,
    txtdress     CURRENCYREAL,
    txtothded1   CURRENCYREAL,
    txtothded2   CURRENCYREAL,
    txtothded3   CURRENCYREAL,
    txtroom      CURRENCYREAL,
    BANKCODE     INTEGER DEFAULT 0,
    txtATT       CURRENCYREAL,
    cmbotcalon   TEXT(20),
    cmbOTType    TEXT(20),
    -- Selected by payroll processing with Staff; no screen writes it.
    SalType      TEXT(20)
);
CREATE UNIQUE INDEX PAYROLLEmpMast_empno ON PAYROLLEmpMast (empno);
-- The rate card save finds the employees of a designation.
CREATE INDEX PAYROLLEmpMast_designation ON PAYROLLEmpMast (DesignNo);
-- The employee lookups list a company's employees in name order, a page at a time.
CREATE INDEX PAYROLLEmpMast_company_name ON PAYROLLEmpMast (clientcode, empname);

CREATE TABLE PAYROLLDept (
    DeptNo     INTEGER,
    DeptName   TEXT(20),
    Ccode      INTEGER,
    clientcode INTEGER
);
CREATE UNIQUE INDEX PAYROLLDept_DeptNo ON PAYROLLDept (DeptNo);

CREATE TABLE PAYROLLDesg (
    DesgNo     INTEGER,
    DesgName   TEXT(20),
    CCode      INTEGER,
    clientcode INTEGER
);
CREATE UNIQUE INDEX PAYROLLDesg_DesgNo ON PAYROLLDesg (DesgNo);

-- A month's total pay above FrWages and below ToWages owes TaxAmt.
CREATE TABLE PAYROLLptTax (
    PtCode     INTEGER,
    FrWages    CURRENCYREAL,
    ToWages    CURRENCYREAL,
    TaxAmt     CURRENCYREAL,
    CCode      INTEGER,
    clientcode INTEGER
);
CREATE UNIQUE INDEX PAYROLLptTax_code ON PAYROLLptTax (clientcode, PtCode);

-- clientcode is the company of the last save; every company sees every branch.
CREATE TABLE payrollbranchmaster (
    clientcode INTEGER,
    branchcode INTEGER,
    txtName    TEXT(255),
    txtAdd     MEMOTEXT,
    txtcity    TEXT(255),
    txtphno    TEXT(255),
    txtEmail   TEXT(255),
    chkpf      TEXT(1),
    chkesi     TEXT(1),
    bpfno      TEXT(15),
    besino     TEXT(15)
);
CREATE UNIQUE INDEX payrollbranchmaster_code ON payrollbranchmaster (branchcode);

-- The statutory rates of a company, each row from its date; entryno is the card during whose
-- save the company's rows were written.
CREATE TABLE PAYROLLTaxMst (
    entryno    INTEGER,
    Fromdt     DATETEXT,
    pf         DOUBLE,
    esi        DOUBLE,
    Fpf        DOUBLE,
    Epf        DOUBLE,
    basicper   DOUBLE,
    hraper     DOUBLE,
    convper    DOUBLE,
    medper     DOUBLE,
    clientcode INTEGER
);
CREATE INDEX PAYROLLTaxMst_company ON PAYROLLTaxMst (clientcode, Fromdt);

-- The rate card of a designation from a date; each component's rounding flag ("Y"/"N") is named
-- after its "Round" box.
CREATE TABLE PAYROLLTAXRATE (
    entryno     INTEGER,
    Fromdt      DATETEXT,
    desigNo     INTEGER,
    Total       CURRENCYREAL,
    Basic       CURRENCYREAL,
    Hra         CURRENCYREAL,
    Conv        CURRENCYREAL,
    Medical     CURRENCYREAL,
    EdAll       CURRENCYREAL,
    OthAll      CURRENCYREAL,
    misc        CURRENCYREAL,
    Lta         CURRENCYREAL,
    Bonus       CURRENCYREAL,
    OTRt        CURRENCYREAL,
    txtDA       CURRENCYREAL,
    txtmisall   CURRENCYREAL,
    txtwashall  CURRENCYREAL,
    txtothall1  CURRENCYREAL,
    txtothall2  CURRENCYREAL,
    txtothall3  CURRENCYREAL,
    txtothall4  CURRENCYREAL,
    txtadvance  CURRENCYREAL,
    txtdress    CURRENCYREAL,
    txtothded1  CURRENCYREAL,
    txtothded2  CURRENCYREAL,
    txtothded3  CURRENCYREAL,
    txtroom     CURRENCYREAL,
    txtATT      CURRENCYREAL,
    cmbOTType   TEXT(20),
    cmbotcalon  TEXT(20),
    clientcode  INTEGER,
    ctxtBasic   TEXT(1),
    CtxtDA      TEXT(1),
    CtxtHra     TEXT(1),
    CtxtConv    TEXT(1),
    CtxtLta     TEXT(1),
    CtxtATT     TEXT(1),
    CtxtMed     TEXT(1),
    Ctxtmisall  TEXT(1),
    Ctxtwashall TEXT(1),
    CtxtBonus   TEXT(1),
    CtxtEdAll   TEXT(1),
    CtxtOthAll  TEXT(1),
    Ctxtothall1 TEXT(1),
    Ctxtothall2 TEXT(1),
    Ctxtothall3 TEXT(1),
    Ctxtothall4 TEXT(1),
    Ctxtadvance TEXT(1),
    Ctxtothded1 TEXT(1),
    Ctxtdress   TEXT(1),
    Ctxtothded2 TEXT(1),
    Ctxtroom    TEXT(1),
    Ctxtothded3 TEXT(1),
    CtxtOTRt    TEXT(1)
);
CREATE UNIQUE INDEX PAYROLLTAXRATE_entryno ON PAYROLLTAXRATE (entryno);

-- Money paid to an employee ahead of salary; a pay slip deducts it by instalments. Numbered within
-- the company. MMYYYY is the first day of the payroll month.
CREATE TABLE PAYROLLAdvanceEntry (
    clientcode INTEGER,
    VoucherNo  INTEGER,
    VoucherDt  DATETEXT,
    MMYYYY     DATETEXT,
    EmpNo      INTEGER,
    AdvAmt     CURRENCYREAL,
    Rmrk       TEXT(100)
);
CREATE UNIQUE INDEX PAYROLLAdvanceEntry_voucher ON PAYROLLAdvanceEntry (clientcode, VoucherNo);
-- A pay slip sums an employee's advances up to its month.
CREATE INDEX PAYROLLAdvanceEntry_employee ON PAYROLLAdvanceEntry (clientcode, EmpNo, MMYYYY);

-- Owner: payroll processing
-- The monthly pay slips: one row per employee, company and pay month (MMYYYY, the first day of
-- the month), holding the attendance, the rates in force, the earned amounts, the deductions and
-- the net pay as the slip showed them when it was saved. Rate and earned columns named after a
-- box hold its text.
CREATE TABLE PAYROLLTranS (
    MMYYYY            DATETEXT,
    EmpNo             INTEGER,
    Paydate           DATETEXT,
    WDays             DOUBLE,
    Basic             CURRENCYREAL,
    Hra               CURRENCYREAL,
    Conv              CURRENCYREAL,
    Medical           CURRENCYREAL,
    EdAll             CURRENCYREAL,
    OtherAll          CURRENCYREAL,
    Misc              CURRENCYREAL,
    Total             CURRENCYREAL,
    Pd                DOUBLE,
    Ph                DOUBLE,
    Od                DOUBLE,
    Pl                DOUBLE,
    Sl                DOUBLE,
    Cl                DOUBLE,
    Wo                DOUBLE,
    Paid              DOUBLE,
    OTDAYS            DOUBLE,
    wages             CURRENCYREAL,
    HraAmt            CURRENCYREAL,
    ConvAmt           CURRENCYREAL,
    MedicalAmt        CURRENCYREAL,
    EdaAllAmt         CURRENCYREAL,
    otherAllAmt       CURRENCYREAL,
    MiscAmt           CURRENCYREAL,
    AtAmt             CURRENCYREAL,
    TotEarn           CURRENCYREAL,
    OtAmt             CURRENCYREAL,
    TotalPay          CURRENCYREAL,
    PfAmt             CURRENCYREAL,
    Esi               CURRENCYREAL,
    Pt                CURRENCYREAL,
    Lwf               CURRENCYREAL,
    Tds               CURRENCYREAL,
    Advance           CURRENCYREAL,
    MisCded           CURRENCYREAL,
    Canteen           CURRENCYREAL,
    TotDed            CURRENCYREAL,
    NetPay            CURRENCYREAL,
    -- On the Basic+DA rate, not rounded.
    Epf               CURRENCYREAL,
    Fpf               CURRENCYREAL,
    clientcode        INTEGER,
    CurrentAdv        TEXT(50),
    txtDA1            TEXT(50),
    txtwashall1       TEXT(50),
    txtothall11       TEXT(50),
    txtothall21       TEXT(50),
    txtothall31       TEXT(50),
    txtothall41       TEXT(50),
    txtLta1           TEXT(50),
    TXTDAERN          TEXT(50),
    TXTLTAERN         TEXT(50),
    txtwashern        TEXT(50),
    txtothallern1     TEXT(50),
    txtothallern2     TEXT(50),
    txtothallern3     TEXT(50),
    txtothallern4     TEXT(50),
    txtothded11       TEXT(50),
    txtothded21       TEXT(50),
    txtroom1          TEXT(50),
    txtdress1         TEXT(50),
    txtothded31       TEXT(50),
    txtotrate         TEXT(50),
    txtATT            TEXT(50),
    txtCurrentAdvance CURRENCYREAL,
    -- Monthly All, which TotEarn contains.
    txtmonthlyall     CURRENCYREAL
);
CREATE UNIQUE INDEX PAYROLLTranS_slip ON PAYROLLTranS (clientcode, EmpNo, MMYYYY);

-- An employee's application for leave: the period, the return to duty, the reason, how the
-- employee is reached and who approved and authorised it. Numbered within the company.
CREATE TABLE LeaveTbl (
    clientcode INTEGER,
    AppNo      INTEGER,
    AppDt      DATETEXT,
    empno      INTEGER,
    LeaveFr    DATETEXT,
    LeaveTo    DATETEXT,
    JoinDate   DATETEXT,
    Contact    TEXT(25),
    Reason     TEXT(25),
    CrtAct     TEXT(25),
    ApproBy    TEXT(50),
    AuthBy     TEXT(50)
);
CREATE UNIQUE INDEX LeaveTbl_app ON LeaveTbl (clientcode, AppNo);
