-- Owner: payroll processing
-- The employee salary report: one row per pay slip of the month with the employee's advance
-- position. A TEMP table of the connection, so two desks previewing at once each print their own.

CREATE TEMP TABLE tmpEmpSal (
    seq        INTEGER PRIMARY KEY,
    EmpNo      INTEGER,
    PaidDays   DOUBLE,
    OTDays     DOUBLE,
    Wages      CURRENCYREAL,
    PDAmt      CURRENCYREAL,
    OTAmt      CURRENCYREAL,
    TotalPay   CURRENCYREAL,
    PFDedu     CURRENCYREAL,
    NetPay     CURRENCYREAL,
    CurrentAdv TEXT(50),
    mmyyyy     DATETEXT,
    PrvAdv     DOUBLE,
    CurrAdv    DOUBLE,
    TotalAdv   DOUBLE,
    DeduAdv    DOUBLE
);
