-- Owner: excise registers and daily stock account
-- The rows of one run of the daily stock account (TmpDSA): the opening row, the clearance and
-- production rows with the running closing, or the nil listing's documents. A TEMP table of the
-- connection, emptied by every run; seq keeps the order the rows were written, the print order.

CREATE TEMP TABLE TmpDSA (
    seq             INTEGER PRIMARY KEY,
    chlndt          DATETEXT,
    chlnno          INTEGER,
    cenper          DOUBLE,
    cenvat          DOUBLE,
    Eduper          DOUBLE,
    eduamt          DOUBLE,
    hedper          DOUBLE,
    hedamt          DOUBLE,
    Productcode     INTEGER,
    chptno          INTEGER,
    Col6            DOUBLE,
    Col12           DOUBLE,
    Col14           DOUBLE,
    Col17           DOUBLE,
    manuop          DOUBLE,
    manuqty         DOUBLE,
    manucl          DOUBLE,
    clientcode      INTEGER
);
