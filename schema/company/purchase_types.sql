-- Owner: purchase entry
-- The purchase categories a supplier's bill is filed under (InvHead.PurcTypeNo), in PurcTypeNo
-- order. No screen writes them; a new company file starts with these.

CREATE TABLE purctype (
    PurcTypeNo      INTEGER,
    PurcTypeName    TEXT(100)
);
CREATE UNIQUE INDEX purctype_no ON purctype (PurcTypeNo);

INSERT INTO purctype (PurcTypeNo, PurcTypeName) VALUES
    (1, 'Raw Material'),
    (2, 'Bought Out'),
    (3, 'Consumables'),
    (4, 'Capital Goods'),
    (5, 'Services');
