-- Owner: sub-contracting under rule 57F4
-- The outward register's two report tables are views over the 57F4 outward challans (InvHead of
-- entrytype 'Outward' and invtype 'CO' with their InvDtl lines); nothing writes them.
-- PackHead/PackDtl: how the goods of one outward challan were packed, one head per entry and its
-- lines. Entry numbers start again each financial year while the file keeps the older years'
-- entries, so PackId is the entry's own key and its lines carry it.

CREATE VIEW ChallanHeader AS
SELECT ENTRYNO AS entryno, chlnno, chlndt, partycode, clientcode, vehno, challanno, remark, Total, dtpcrday,
       txtnoofbox, projectname
FROM InvHead
WHERE entrytype = 'Outward' AND invtype = 'CO';

CREATE VIEW challandetail AS
SELECT d.ENTRYNO AS entryno, d.chlnno, d.srno, d.productcode, d.Quantity, d.UnitCode, d.Rate, d.Amount, d.POSRNO,
       d.outwardpending, d.rem
FROM InvDtl d
JOIN InvHead h ON h.ENTRYNO = d.ENTRYNO AND h.chlnno = d.chlnno
WHERE h.entrytype = 'Outward' AND h.invtype = 'CO';

CREATE TABLE PackHead (
    PackId      INTEGER PRIMARY KEY,
    Entryno     INTEGER,
    Chlnno      INTEGER,
    PackDate    DATETEXT,
    PartyCode   INTEGER,
    PartCode    INTEGER,
    clientcode  INTEGER
);
CREATE INDEX PackHead_entry ON PackHead (Entryno, PackDate);
CREATE INDEX PackHead_company ON PackHead (clientcode, PartyCode);

CREATE TABLE PackDtl (
    PackId      INTEGER,
    ENTRYNO     INTEGER,
    chlnno      INTEGER,
    srno        INTEGER,
    Size1       TEXT(100),
    Size2       TEXT(100),
    Quantity    DOUBLE,
    UnitCode    INTEGER
);
CREATE INDEX PackDtl_entry ON PackDtl (PackId, srno);
