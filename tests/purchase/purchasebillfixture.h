#pragma once
// The bill-passing screen on the supplier order fixture's company file (company 3, year 2012-13,
// June 2012): order 45 of Steel Traders with its VAT ledger "Purchase VAT 12.5%" (60) and goods
// inward note 7 (entry 500, 20/06/2012, challan DC-7) accepting 10 RM-10 at 12.5 and 5 RM-20 at
// 40, both unbilled; notes tracked (M "N"). Steel Traders is an excise-applicable manufacturer
// with TDS 2 % on ledger 61; Metal Mart bears no excise; Dealer Co is an "I or IInd Dealer".
// Tariff heading 7208 carries 5 % duty, 2 % and 1 % cesses.

#include "purchase/frmpurchase.h"
#include "tests/purchase/supplierorderfixture.h"
#include "tests/year/documents.h"

class PurchaseBillTest : public SupplierOrderTest {
protected:
    static constexpr int Dealer = 22, TdsLedger = 61, Note = 500;

    void SetUp() override
    {
        SupplierOrderTest::SetUp();
        run::MonthStartDate = rt::Date::fromYmd(2012, 6, 1);
        run::MonthEndDate = rt::Date::fromYmd(2012, 6, 30);
        setting("M", "N");
        storedOrder();
        db().execute("UPDATE PartyMaster SET exapp=1, supptype='Manufacturer', tdsrate=2, tdscode=61 WHERE partycode=20");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, supptype) VALUES "
                     "(22, 'Dealer Co', 'Supplier', 'I or IInd Dealer'), (61, 'TDS Payable', 'Ledger', NULL)");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXRATE) VALUES "
                     "(62, 'Purchase VAT 25%', 'PurchaseDuties & Taxes', 25)");
        db().execute("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess) VALUES "
                     "(7, '7208', 'Flat rolled', 5, 2, 1)");
        db().execute("UPDATE ProductMaster SET chptcode=7 WHERE ProductCode IN (200, 201)");
        note(Note, 7, "DC-7", {{200, 1, 10, 12.5}, {201, 2, 5, 40}});
    }

    frmPurchase &bill() { return screen<frmPurchase>(); }

    // The ledgers a bill posts to: the additions' and the capital goods' by their kind, the
    // duties' by their tax names, and the goods' "Purchase A/c" (80).
    void postingLedgers()
    {
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, suptypecode) VALUES "
                     "(109, 'Discount on Purchase', 'Ledger', 9), (110, 'Freight on Purchase', 'Ledger', 10), "
                     "(111, 'Additional Duty on Purchase', 'Ledger', 11), (114, 'Packing on Purchase', 'Ledger', 14), "
                     "(115, 'Extra on Purchase', 'Ledger', 15), "
                     "(116, 'Excise Duty Receivable cap.Goods', 'Ledger', 16), "
                     "(117, 'Ed.Cess Receivable cap.Goods', 'Ledger', 17), "
                     "(118, 'H.Edu.Cess Receivable cap.Goods', 'Ledger', 18), "
                     "(123, 'Excise Duty Receivable cap.Goods Bal.', 'Ledger', 23), "
                     "(124, 'Ed.Cess Receivable cap.Goods Bal.', 'Ledger', 24), "
                     "(125, 'H.Edu.Cess Receivable cap.Goods Bal.', 'Ledger', 25)");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, TAXNAME) VALUES "
                     "(70, 'Excise Duty Rec.', 'Ledger', 'Excise Duty Rec.'), (71, 'Edu.Cess Rec.', 'Ledger', "
                     "'Edu.Cess Rec.'), (72, 'H.Edu.Cess Rec.', 'Ledger', 'H.Edu.Cess Rec.')");
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, groupcode) VALUES "
                     "(80, 'Purchase A/c', 'Ledger', 7)");
    }

    // A goods inward note of Steel Traders against order 45: (item, POSRNO, accepted, rate) lines,
    // all unbilled.
    void note(int entry, int number, const char *challan, const std::vector<std::tuple<int, int, double, double>> &lines,
              const char *date = "2012-06-20", int gate = 0)
    {
        std::vector<year::Row> rows;
        for (const auto &[item, posrno, ok, rate] : lines)
            rows.push_back({{"materialcode", item}, {"pono", "45"}, {"podate", "2012-06-15"}, {"POSRNO", posrno},
                            {"inwqty", ok}, {"okqty", ok}, {"PURCHASEBAL", ok}, {"Rate", rate}, {"REM", "N"},
                            {"unitcode", 2}});
        year::ConnectionRows to(db());
        year::document(to, year::GoodsInward,
                       {{"entryno", entry}, {"Ginno", number}, {"Ginno1", number}, {"Gindate", date}, {"chlnno", challan},
                        {"chlndt", "2012-06-19"}, {"supCode", 20}, {"pono", "45"}, {"podt", "2012-06-15"},
                        {"entrytype", "AgPO"}, {"clientcode", 3}, {"txtGateEntryno", gate}},
                       rows);
    }

    // ADD, then the supplier through a key in its box.
    void startBill(const QString &supplier = "Steel")
    {
        frmPurchase &f = bill();
        f.Command1[0]->raiseClick();
        pickInLookup(supplier);
        int key = forms::vbKeyReturn;
        f.txtCustName->KeyPress(key);
        reactivate(f);
    }
    // "Select GIN " with the first note the lookup offers for `typed`.
    void selectNote(const QString &typed = "7")
    {
        pickInLookup(typed);
        bill().cmdClick->raiseClick();
        reactivate(bill());
    }
    void pickLine(int row, const QString &description)
    {
        frmPurchase &f = bill();
        f.fa->Select(row, frmPurchase::ColDescription);
        pickInLookup(description);
        f.fa->cellButton()->click();
        reactivate(f);
    }
    // Enter in the remark on the ledger page (the remark focused first when `focus`), which
    // builds the ledger lines; then the goods' "Purchase A/c" on the empty line at `amount`.
    void goodsLedger(const QString &amount, bool focus = false)
    {
        frmPurchase &f = bill();
        f.showPage(true);
        if (focus)
            f.txtremark->SetFocus();
        int enter = forms::vbKeyReturn;
        f.txtremark->KeyPress(enter);
        f.faac->setTextMatrix(2, 1, "Purchase A/c");
        f.faac->setTextMatrix(2, 2, amount);
    }
    void setCell(int row, int col, const QString &text)
    {
        editCell(bill().fa, row, col, text);
    }
    void reopen()
    {
        reopenScreens();
        bill();
    }
};
