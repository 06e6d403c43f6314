-- Owner: sales orders
-- Every customer order line ("EI", "LI") with what it ordered and what the invoices quoting it
-- dispatched: invoice lines of the order's number, customer, item and serial, dated before the
-- next order of that number and customer. A number used again: the later order counts from its
-- own date, the first one also the invoices older than every order of it (goods that left before
-- the paper order). The one query of the order balance rule: the balance readers, the closing of
-- orders and the order reports read it.

CREATE TEMP VIEW POLineFigures AS
SELECT d.rowid AS lineid, d.entryno, d.SRNO, d.productcode, d.quantity AS ordered, d.BalQty, d.rem,
       h.PONo, h.CustCode, h.PoDate, h.potype,
       (SELECT ifnull(sum(l.Quantity), 0) FROM InvDtl l
          JOIN InvHead v ON v.ENTRYNO = l.ENTRYNO AND v.chlnno = l.chlnno
         WHERE l.pono = h.PONo AND l.productcode = d.productcode AND l.sno = d.SRNO
           AND v.partycode = h.CustCode AND v.invtype IN ('EI', 'LI')
           AND (h.PoDate IS NULL OR v.chlndt >= h.PoDate
                OR NOT EXISTS (SELECT 1 FROM POHeader e
                                WHERE e.PONo = h.PONo AND e.CustCode = h.CustCode AND e.potype IN ('EI', 'LI')
                                  AND (e.PoDate < h.PoDate OR (e.PoDate = h.PoDate AND e.entryno < h.entryno))))
           AND NOT EXISTS (SELECT 1 FROM POHeader n
                            WHERE n.PONo = h.PONo AND n.CustCode = h.CustCode AND n.potype IN ('EI', 'LI')
                              AND (n.PoDate > h.PoDate OR (n.PoDate = h.PoDate AND n.entryno > h.entryno))
                              AND n.PoDate <= v.chlndt)) AS dispatched
  FROM PODetail d
  JOIN POHeader h ON h.entryno = d.entryno AND h.PONo = d.PONO
 WHERE h.potype IN ('EI', 'LI');
