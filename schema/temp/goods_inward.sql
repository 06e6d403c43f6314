-- Owner: purchase orders and goods inward
-- The print work table of one goods inward note: its lines with the order line's sizes and the
-- head's figures. A TEMP table of the connection, so two desks never share or wipe its rows.

CREATE TEMP TABLE TmpGIRN (
    seq          INTEGER PRIMARY KEY,
    GINno        INTEGER,
    Productcode  INTEGER,
    poqty        DOUBLE,
    okqty        DOUBLE,
    rejectedqty  DOUBLE,
    balqty       DOUBLE,
    pono         TEXT(50),
    SIZE1        TEXT(255),
    SIZE2        TEXT(255),
    PARTYCODE    INTEGER,
    podt         DATETEXT,
    Gindate      DATETEXT,
    totalamt     CURRENCYREAL,
    InWord       TEXT(255),
    chlnno       TEXT(50),
    chlndt       DATETEXT
);
