#pragma once
// The purchase registers on a fresh company file: the ledger-view fixture (year from 01/04/2008,
// May 2008 the current month, templates copied in, no waits) with company 3's supplier bills of
// April and May and their ledger lines, company 4's bill, a sales bill, goods-inward notes and
// supplier orders; the four registers registered by their class names.

#include "purchasereg/inwardregister.h"
#include "purchasereg/purchaseregscreens.h"
#include "purchasereg/rptporegsupplier.h"
#include "purchasereg/rptrawmartialpurchasereg.h"
#include "tests/accounts/ledgerviewfixture.h"

class PurchaseRegisterTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        LedgerScreenTest::SetUp();
        registerPurchaseRegisterScreens();
        db().execute(QStringLiteral(
            "INSERT INTO PartyMaster (partycode, partyname, groupcode, city, partytype, TAXRATE, STOCKREM) VALUES "
            "(10, 'Steel Suppliers', 15, 'Pune', 'Supplier', 0, 'N'), (11, 'Raw Purchase', 7, 'Pune', 'Other', 0, 'N'), "
            "(12, 'VAT Input 4%', 20, 'Pune', 'PurchaseDuties & Taxes', 4, 'N'), "
            "(13, 'Excise Input', 20, 'Pune', 'Other', 0, 'N'), (14, 'Sub Con Works', 15, 'Wai', 'Sub Contractor', 0, 'N')"));
        db().execute(QStringLiteral("INSERT INTO UnitMaster (UnitCode, UnitName) VALUES (1, 'Nos')"));
        db().execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, PartNo, Description, unitcode, rate) VALUES "
                                    "(101, 'P-101', 'MS Plate', 1, 60), (102, 'P-102', 'Hex Bolt', 1, 10)"));
        // Supplier bills: 12 with three debit lines, 13 without postings (capital goods), 14 with a
        // debit line of 0, 15 in May of 2.50; company 4's bill 12 and a sales bill stay out.
        db().execute(QStringLiteral(
            "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, purchasetype, "
            "TAXCODE, billno, BillDate, assamt, cenvat, edamt, hedamt, vatamt, netamt) VALUES "
            "(50, 12, '2008-04-01', 'Purchase', 'SupPurchase', 3, 10, 'Cenvat', 12, 'S-881', '2008-03-30', 1000, 140, 2.8, 1.4, 45.77, 1189.97), "
            "(51, 13, '2008-04-15', 'Purchase', 'SupPurchase', 3, 10, 'Capital Goods', 12, 'S-902', '2008-04-14', 500.5, 0, 0, 0, 20.02, 520.52), "
            "(52, 14, '2008-04-30', 'Purchase', 'SupPurchase', 3, 5, 'Cenvat', 0, 'N-7', '2008-04-29', 200, 0, 0, 0, 0, 200), "
            "(53, 15, '2008-05-20', 'Purchase', 'SupPurchase', 3, 10, 'Cenvat', 0, 'S-950', '2008-05-19', 2.5, 0, 0, 0, 0, 2.5), "
            "(60, 12, '2008-04-10', 'Purchase', 'SupPurchase', 4, 10, 'Cenvat', 12, 'X-1', '2008-04-09', 9000, 0, 0, 0, 999, 9999), "
            "(70, 1, '2008-04-05', 'Invoice', 'EI', 3, 5, NULL, 0, '', NULL, 700, 0, 0, 0, 77, 777)"));
        db().execute(QStringLiteral(
            "INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Rate, Amount) VALUES "
            "(50, 12, 101, 10, 60, 600), (50, 12, 102, 40, 10, 400), (51, 13, 101, 1, 500.5, 500.5), "
            "(52, 14, 102, 20, 10, 200), (53, 15, 102, 1, 2.5, 2.5), (60, 12, 101, 150, 60, 9000), (70, 1, 101, 10, 70, 700)"));
        db().execute(QStringLiteral(
            "INSERT INTO account (ENTRYNO, CHLNNO, type, ledgercode, chlndate, DR, CR) VALUES "
            "(50, 12, 'SupPurchase', 11, '2008-04-01', 1000, 0), (50, 12, 'SupPurchase', 13, '2008-04-01', 144.2, 0), "
            "(50, 12, 'SupPurchase', 12, '2008-04-01', 45.77, 0), (50, 12, 'SupPurchase', 10, '2008-04-01', 0, 1189.97), "
            "(52, 14, 'SupPurchase', 11, '2008-04-30', 200, 0), (52, 14, 'SupPurchase', 13, '2008-04-30', 0, 0), "
            "(52, 14, 'SupPurchase', 5, '2008-04-30', 0, 200), "
            "(53, 15, 'SupPurchase', 11, '2008-05-20', 2.5, 0), (53, 15, 'SupPurchase', 10, '2008-05-20', 0, 2.5), "
            "(60, 12, 'SupPurchase', 11, '2008-04-10', 9000, 0), (60, 12, 'SupPurchase', 10, '2008-04-10', 0, 9999), "
            "(70, 1, 'EI', 5, '2008-04-05', 777, 0)"));
        // Goods inward of May: a note against an order (one line still to bill), a sub-contractor's
        // inward note, and company 4's note.
        db().execute(QStringLiteral(
            "INSERT INTO GINHead (entryno, Ginno, Gindate, supCode, entrytype, clientcode, chlnno) VALUES "
            "(1, 1, '2008-05-02', 10, 'AgPO', 3, 'DC-11'), (2, 2, '2008-05-10', 14, 'Inward', 3, 'SC-4'), "
            "(3, 1, '2008-05-05', 10, 'AgPO', 4, 'DC-99')"));
        db().execute(QStringLiteral(
            "INSERT INTO GINdetl (entryno, ginno, srno, materialcode, inwqty, okqty, rejectedqty, PURCHASEBAL, Rate) VALUES "
            "(1, 1, 1, 101, 10, 10, 0, 4, 60), (1, 1, 2, 102, 5, 5, 0, 0, 10), (2, 2, 1, 101, 3, 3, 0, 3, 60), "
            "(3, 1, 1, 101, 99, 99, 0, 99, 60)"));
        db().execute(QStringLiteral(
            "INSERT INTO POHeader (entryno, potype, CustCode, PONo, PoDate, clientcode, TotalAmt) VALUES "
            "(1, 'IPO', 10, 'IPO-101', '2008-05-03', 3, 600), (2, 'EI', 5, 'EI-77', '2008-05-04', 3, 70), "
            "(3, 'IPO', 10, 'IPO-404', '2008-05-06', 4, 999), (4, 'IPO', 5, 'IPO-102', '2008-05-07', 3, 200)"));
        db().execute(QStringLiteral(
            "INSERT INTO PODetail (entryno, SRNO, productcode, quantity, Rate, amount, BalQty, unitcode) VALUES "
            "(1, 1, 101, 10, 60, 600, 10, 1), (2, 1, 101, 1, 70, 70, 1, 1), (3, 1, 101, 1, 999, 999, 1, 1), "
            "(4, 1, 102, 20, 10, 200, 20, 1)"));
        run::RegisterType = QStringLiteral("Purchase");
    }
    QString printed() const { return printedLines().join(QLatin1Char('\n')); }
    QString templateName() const { return report.ReportFileName().section(QLatin1Char('\\'), -1); }
};
