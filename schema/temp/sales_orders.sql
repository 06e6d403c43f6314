-- Owner: sales orders
-- Every customer order line ("EI", "LI") with what it ordered and what the invoices quoting it
-- dispatched: invoice lines of the order's number, customer, item and serial, dated before the
-- next order of that number and customer. A number used again: the later order counts from its
-- own date, the first one also the invoices older than every order of it (goods that left before
-- the paper order). The one query of the order balance rule: the balance readers, the closing of
-- orders and the order reports read it. Whether the order has a later one at all is asked first,
-- of the order alone (the second question implies the first's answer): a server asks it once for
-- the line, where its search of the later orders for each invoice line was most of the order
-- versus dispatch report's time there; a file asks both as it asked the second alone.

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
           AND (NOT EXISTS (SELECT 1 FROM POHeader n
                             WHERE n.PONo = h.PONo AND n.CustCode = h.CustCode AND n.potype IN ('EI', 'LI')
                               AND (n.PoDate > h.PoDate OR (n.PoDate = h.PoDate AND n.entryno > h.entryno)))
                OR NOT EXISTS (SELECT 1 FROM POHeader n
                                WHERE n.PONo = h.PONo AND n.CustCode = h.CustCode AND n.potype IN ('EI', 'LI')
                                  AND (n.PoDate > h.PoDate OR (n.PoDate = h.PoDate AND n.entryno > h.entryno))
                                  AND n.PoDate <= v.chlndt))) AS dispatched
  FROM PODetail d
  JOIN POHeader h ON h.entryno = d.entryno AND h.PONo = d.PONO
 WHERE h.potype IN ('EI', 'LI');

-- The same figures for every line at once, for the closing of orders and its recompute: each
-- order's first-ness and next order date worked out once per order, then the invoice lines of
-- each order's number summed by item and serial in one grouped join, where the view above sums
-- them again for each line (on a server a search of the invoices per line). CROSS JOIN keeps a
-- file's planner going from the orders to the invoices, not from the invoices of a customer to
-- every line of it. The line's number is matched in coalesce: a server would take it and the
-- entry number as two chances and count 8 of 20,000 lines, then plan loops for them. The sum
-- is also given to four decimals, as a balance takes it, rounded in the grouped part: a server
-- does not write a round of a round into the statement (its argument is too dear to repeat) and
-- calls it as a function for every line.
CREATE TEMP VIEW POLineFiguresAll AS
WITH heads AS MATERIALIZED (
    SELECT h.entryno, h.PONo, h.CustCode, h.PoDate, h.potype,
           NOT EXISTS (SELECT 1 FROM POHeader e
                        WHERE e.PONo = h.PONo AND e.CustCode = h.CustCode AND e.potype IN ('EI', 'LI')
                          AND (e.PoDate < h.PoDate OR (e.PoDate = h.PoDate AND e.entryno < h.entryno))) AS isfirst,
           (SELECT min(n.PoDate) FROM POHeader n
             WHERE n.PONo = h.PONo AND n.CustCode = h.CustCode AND n.potype IN ('EI', 'LI')
               AND (n.PoDate > h.PoDate OR (n.PoDate = h.PoDate AND n.entryno > h.entryno))) AS nextdate
      FROM POHeader h
     WHERE h.potype IN ('EI', 'LI'))
SELECT d.rowid AS lineid, d.entryno, d.SRNO, d.productcode, d.quantity AS ordered, d.BalQty, d.rem,
       x.PONo, x.CustCode, x.PoDate, x.potype, ifnull(f.quantity, 0) AS dispatched,
       ifnull(f.quantity4, 0) AS dispatched4
  FROM heads x
  JOIN PODetail d ON d.entryno = x.entryno AND coalesce(x.PONo = d.PONO, 1 = 0)
  LEFT JOIN (SELECT x.entryno, l.productcode, l.sno, sum(l.Quantity) AS quantity,
                    round(sum(l.Quantity), 4) AS quantity4
               FROM heads x
              CROSS JOIN InvDtl l
              CROSS JOIN InvHead v
              WHERE l.pono = x.PONo
                AND v.ENTRYNO = l.ENTRYNO AND v.chlnno = l.chlnno
                AND v.partycode = x.CustCode AND v.invtype IN ('EI', 'LI')
                AND (x.PoDate IS NULL OR v.chlndt >= x.PoDate OR x.isfirst)
                AND (x.nextdate IS NULL OR v.chlndt IS NULL OR v.chlndt < x.nextdate)
              GROUP BY x.entryno, l.productcode, l.sno) f
    ON f.entryno = d.entryno AND f.productcode = d.productcode AND f.sno = d.SRNO;
