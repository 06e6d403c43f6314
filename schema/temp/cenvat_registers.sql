-- Owner: excise registers
-- The Cenvat register of inputs (tmpcenreg): the opening row (srno 0), then one row per credit
-- or debit of the account with the three balances after it. A TEMP table of the connection:
-- each build empties and writes its own.

CREATE TEMP TABLE tmpcenreg (
    seq             INTEGER PRIMARY KEY,
    srno            INTEGER,
    exEntryno       INTEGER,
    entrydate       DATETEXT,
    PARTYCODE       INTEGER,
    cenvatcredit    CURRENCYREAL,
    CenVatDebit     CURRENCYREAL,
    EdcessCredit    CURRENCYREAL,
    EdcessDebit     CURRENCYREAL,
    HedcessCredit   CURRENCYREAL,
    HedcessDebit    CURRENCYREAL,
    BalanceAmount   CURRENCYREAL,
    Balanceedcess   CURRENCYREAL,
    Balancehedcess  CURRENCYREAL
);
