-- Owner: complaints and feedback
-- Customers' complaints and feedback. Neither carries a company or a user: the companies of one
-- file share the numbers. complaintno and EntNo run on over the whole table and are taken at
-- the save.

-- One row per complaint, against a customer's order (pono an order's PONo) or, entered in bill
-- mode, an excise invoice (pono its chlnno); description holds the item's PartNo.
CREATE TABLE ComplaintEntry (
    complaintno       INTEGER,
    docdate           DATETEXT,
    custcode          INTEGER,
    pono              TEXT(200),
    description       TEXT(100),
    complaintdetails  MEMOTEXT,
    rootcause         TEXT(250),
    correctiveaction  TEXT(250),
    remark            MEMOTEXT,
    cmbfarmername     TEXT(255),
    txtfarmeradd      MEMOTEXT,
    cmbdcno           TEXT(255),
    cmbgatno          TEXT(255),
    cmbcrop           TEXT(255),
    cmbaria           TEXT(255),
    cmbmtype          TEXT(255),
    mdate             DATETEXT
);
CREATE UNIQUE INDEX ComplaintEntry_complaintno ON ComplaintEntry (complaintno);
CREATE INDEX ComplaintEntry_custcode ON ComplaintEntry (custcode);
CREATE INDEX ComplaintEntry_docdate ON ComplaintEntry (docdate);

-- One row per feedback entry on an invoice (EnqNo and EnqLNo its chlnno). The ratings are
-- texts, "1" very good to "3" fair as offered, or as typed. NxVstDt is Null when no visit is set.
CREATE TABLE FeedBackEntry (
    EntNo    INTEGER,
    EntDt    DATETEXT,
    custId   INTEGER,
    EnqNo    TEXT(50),
    EnqLNo   TEXT(50),
    AccHead  TEXT(50),
    AMT      DOUBLE,
    ActTkn   MEMOTEXT,
    NxVstDt  DATETEXT,
    rmk      TEXT(50),
    rmkDtl   TEXT(50),
    Packing  TEXT(50),
    OrdRcvd  YESNOINT
);
CREATE UNIQUE INDEX FeedBackEntry_EntNo ON FeedBackEntry (EntNo);
