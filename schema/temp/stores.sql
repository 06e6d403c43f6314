-- Owner: stores entries
-- The stock on hand of every item at one date, for the item lookups' "STOCK" column; refilled
-- before each lookup. A TEMP table of the connection, so desks never see each other's figures.

CREATE TEMP TABLE tmpItemStock (
    seq          INTEGER PRIMARY KEY,
    ProductCode  INTEGER,
    stock        DOUBLE
);
