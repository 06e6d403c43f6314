-- Owner: excise registers and daily stock account
-- The monthly openings of the daily stock account (RG1) by tariff heading. The panel "Opening -
-- Closing" writes twelve rows per heading and financial year (srno 0 = April ... 11 = March,
-- ENTRYdt the month's first day, Productcode the heading again); a full run over one whole month
-- writes its closing into the following month's row (Productcode 1). The item master's own rows
-- carry only srno and partno. Shared by every company of the file: there is no company column.

CREATE TABLE OPDSA (
    srno            INTEGER,
    chptno          INTEGER,
    Productcode     INTEGER,
    ENTRYdt         DATETEXT,
    QTY             DOUBLE,
    partno          TEXT(50)
);
CREATE INDEX OPDSA_heading ON OPDSA (chptno, ENTRYdt);

-- The daily stock account's own carry by item: a full run over one whole month writes its closing
-- here as the next month's opening (dated its 1st). Only that account reads it; the items'
-- opening stock (OPDSAPRODUCT) stays the base of the stock on hand.
CREATE TABLE DSAItemCarry (
    Productcode     INTEGER,
    ENTRYdt         DATETEXT,
    chptno          INTEGER,
    QTY             DOUBLE
);
CREATE INDEX DSAItemCarry_item ON DSAItemCarry (Productcode, ENTRYdt);
