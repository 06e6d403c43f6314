#pragma once
// A September 2010 with every source of the combined debit's figures: an opening row of the
// 1st, excise invoices, a supplementary invoice and a purchase rejection, input bills of a
// manufacturer, a dealer, a supplier without a kind and one missing from the party master,
// capital-goods bills of a manufacturer and a dealer, a service bill and a PLA deposit; and a
// document of August and of October that September leaves out.

#include "tests/excise/excisefixture.h"

class CombinedDebitTest : public ExciseScreenTest {
protected:
    void party(int code, const char *supptype)
    {
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, partytype, partyname, supptype) VALUES (?, ?, ?, ?)"),
                     {code, QStringLiteral("Supplier"), QStringLiteral("Party %1").arg(code), QString::fromLatin1(supptype)});
    }
    // An invoice (invtype) or a supplier bill (exciseflag 1 and its entry type).
    void invoice(int entry, const char *invtype, const char *date, double cenvat, double edamt, double hedamt)
    {
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, invtype, clientcode, partycode, cenvat, edamt, "
                                    "hedamt) VALUES (?, ?, ?, ?, 3, 90, ?, ?, ?)"),
                     {entry, entry, QString::fromLatin1(date), QString::fromLatin1(invtype), cenvat, edamt, hedamt});
    }
    void bill(int entry, const char *purchasetype, int partycode, const char *date, double cenvat, double edamt, double hedamt,
              double cvd = 0)
    {
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, clientcode, partycode, exciseflag, "
                                    "PurchaseType, ExciseType, ExEntryno, cenvat, edamt, hedamt, cvd) "
                                    "VALUES (?, ?, ?, ?, 3, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
                     {entry, entry, QString::fromLatin1(date), QString::fromLatin1(purchasetype), partycode,
                      QString::fromLatin1(purchasetype),
                      QString::fromLatin1(purchasetype) == QStringLiteral("Cenvat") ? rt::Variant(QStringLiteral("CenCr"))
                                                                                    : rt::Variant(QString()),
                      entry, cenvat, edamt, hedamt, cvd});
    }
    // The thirteen columns in the opening screen's order: cenvat, cess, higher cess, CVD, PLA
    // (three), capital goods (three), service tax (three).
    void openingRow(const char *sdate, const std::array<double, 13> &a)
    {
        QStringList columns;
        data::Params params{QString::fromLatin1(sdate)};
        for (size_t i = 0; i < a.size(); ++i) {
            columns << QString::fromLatin1(excise::OpeningColumns[i]);
            params.push_back(a[i]);
        }
        db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, %1) VALUES (?%2)")
                         .arg(columns.join(QStringLiteral(", ")), QStringLiteral(", ?").repeated(13)),
                     params);
    }

    void september()
    {
        party(1, "Manufacturer");
        party(2, "I or IInd Dealer");
        party(3, "");
        openingRow("2010-09-01", {1000, 20, 10, 50, 300, 6, 10.5, 400, 8, 4, 200, 4, 2});
        invoice(1, "EI", "2010-09-03", 5000, 100, 50);
        invoice(2, "SI", "2010-09-30", 200, 4, 2);
        invoice(3, "Purchaserejection", "2010-09-12", 300, 6, 3);
        invoice(4, "EI", "2010-08-31", 9999, 99, 99);
        invoice(5, "EI", "2010-10-01", 8888, 88, 88);
        invoice(6, "LI", "2010-09-05", 777, 7, 7);   // labour charges: no duty of the month
        bill(11, "Cenvat", 1, "2010-09-04", 800, 16, 8, 40);
        bill(12, "Cenvat", 2, "2010-09-05", 200.4, 4, 2);
        bill(13, "Cenvat", 3, "2010-09-06", 700, 14, 7, 30);
        bill(14, "Cenvat", 99, "2010-09-07", 500, 10, 5, 25);
        bill(15, "Capital Goods", 1, "2010-09-08", 600, 12, 6);
        bill(16, "Capital Goods", 2, "2010-09-09", 402, 8, 4);
        bill(17, "Capital Goods", 3, "2010-09-10", 5000, 100, 50);
        bill(18, "Service Tax", 1, "2010-09-11", 60, 1, 1);
        db().execute(QStringLiteral("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtdebser, txtdebcess, txtdebhighcess) "
                                    "VALUES (1, 1, '2010-09-20', 100, 2, 1), (2, 2, '2010-10-02', 900, 9, 9)"));
        movement(1, 1, "2010-09-14", 1000);
        db().execute(QStringLiteral("UPDATE PLACr SET edcesscr = 20, hedcess = 10 WHERE entryno = 1"));
        movement(2, 1, "2010-10-14", 5555);
    }
};
