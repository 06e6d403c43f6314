#pragma once
// The sales register on a fresh company file: the ledger-view fixture (year from 01/04/2008,
// templates copied in, no waits) with a year of bills of company 3, one bill of company 4, and
// their ledger lines; the sales register registered by its class name.

#include "accounts/frminventryitem.h"
#include "common/screenregistry.h"
#include "salesreg/rptsalesreg.h"
#include "tests/accounts/ledgerviewfixture.h"
#include "tests/support/monthregister.h"

class SalesRegisterTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        LedgerScreenTest::SetUp();
        registerScreen<rptSalesReg>(QStringLiteral("rptSalesReg"));
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partyname, groupcode, city, partytype, STOCKREM) "
                                    "VALUES (6, 'Excise Duty', 6, 'Pune', 'Other', 'N'), "
                                    "(7, 'Shah & Co', 14, 'Wai''s End', 'Customer', 'N')"));
        // Bills: two in April (an excise and a labour bill), a rejection in May, a 2.50 bill in
        // June without ledger lines, a receipt (another family), and company 4's bill.
        db().execute(QStringLiteral(
            "INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, assamt, vatamt, netamt) "
            "VALUES (10, 1, '2008-04-05', 'Invoice', 'EI', 3, 5, 1000, 0, 1234.56), "
            "(11, 2, '2008-04-20', 'Invoice', 'LI', 3, 7, 500, 0, 600.5), "
            "(12, 1, '2008-05-01', 'Invoice', 'Salesrejection', 3, 5, 80, 0, 100), "
            "(13, 3, '2008-06-10', 'Invoice', 'EI', 3, 7, 2, 0, 2.5), "
            "(14, 7, '2008-05-03', 'Receipt', 'EI', 3, 5, 0, 0, 777), "
            "(20, 1, '2008-04-06', 'Invoice', 'EI', 4, 5, 9000, 0, 9999)"));
        db().execute(QStringLiteral(
            "INSERT INTO InvDtl (EntryNo, chlnno, productcode, quantity, amount) VALUES "
            "(10, 1, 1, 10, 1000), (11, 2, 1, 5, 500), (13, 3, 1, 1, 2), (20, 1, 1, 90, 9000)"));
        db().execute(QStringLiteral(
            "INSERT INTO account (ENTRYNO, CHLNNO, type, ledgercode, chlndate, DR, CR) VALUES "
            "(10, 1, 'EI', 5, '2008-04-05', 1234.56, 0), (10, 1, 'EI', 4, '2008-04-05', 0, 1000), "
            "(10, 1, 'EI', 6, '2008-04-05', 0, 234.56), "
            "(11, 2, 'LI', 7, '2008-04-20', 600.5, 0), (11, 2, 'LI', 4, '2008-04-20', 0, 600.5), "
            "(20, 1, 'EI', 8, '2008-04-06', 0, 9999)"));
        db().execute(QStringLiteral("UPDATE PartyMaster SET partytype = 'Customer' WHERE partycode = 5"));
        opening(4, "2008-04-01", -50);
    }
    rptSalesReg &open()
    {
        auto &f = screen<rptSalesReg>();
        f.dtpfrom->setValue(rt::Variant(rt::Date::fromYmd(2008, 4, 1)));
        f.dtpto->setValue(rt::Variant(rt::Date::fromYmd(2009, 3, 31)));
        return f;
    }
};
