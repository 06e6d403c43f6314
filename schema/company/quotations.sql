-- Owner: sales registers and outstanding
-- Customers' quotations and enquiries, as the quotation register reads them. No screen writes
-- them; the link keys are ours: a quotation's number on its lines, the enquiry's number on the
-- quotation and on its lines.

CREATE TABLE EnqHead (
    EnqNo           INTEGER,
    EnqDt           DATETEXT,
    CustId          INTEGER,
    cmbcustomerRef  TEXT(100),
    cmbconsultant   TEXT(100)
);
CREATE INDEX EnqHead_no ON EnqHead (EnqNo);

CREATE TABLE EnqDtl (
    EnqNo           INTEGER,
    srno            INTEGER,
    Descption       TEXT(255)
);
CREATE INDEX EnqDtl_no ON EnqDtl (EnqNo);

CREATE TABLE QuotHdr (
    QuotNo          INTEGER,
    QoutDt          DATETEXT,
    custid          INTEGER,
    EnqNo           INTEGER,
    clientcode      INTEGER
);
CREATE INDEX QuotHdr_no ON QuotHdr (QuotNo);
CREATE INDEX QuotHdr_date ON QuotHdr (QoutDt);

CREATE TABLE QuotDtl (
    QuotNo          INTEGER,
    srno            INTEGER,
    productcode     INTEGER,
    quantity        DOUBLE,
    rate            CURRENCYREAL,
    amount          CURRENCYREAL
);
CREATE INDEX QuotDtl_no ON QuotDtl (QuotNo);
