-- Owner: core shell
-- Party-wise opening stock of items: one row per item, party and opening date (the start of the
-- financial year). Every stock-moving save makes sure of its row; the party-wise opening-stock
-- screen types the quantity.

CREATE TABLE opparty (
    Productcode   INTEGER,
    PARTYCODE     INTEGER,
    ENTRYdt       DATETEXT,
    OPQTY         DOUBLE,
    STOCKREM      TEXT(1),
    sRno          INTEGER,
    opvalue       DOUBLE,
    RECQTY        DOUBLE,
    ISSQTY        DOUBLE,
    RECVALUE      DOUBLE,
    ISSVALUE      DOUBLE,
    clstockvalue  DOUBLE
);

-- One opening row per item, party and date, whichever desk adds it first.
CREATE UNIQUE INDEX opparty_item_party_date ON opparty (Productcode, PARTYCODE, ENTRYdt);
