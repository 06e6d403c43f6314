#pragma once
// The two in-out registers on the receipt's company file (company 3, June 2010): two
// sub-contractors beside the customers, 57F4 challans and the inward notes returning goods
// against them, material receipts and what returns them, and the two templates installed.

#include "jobwork/inoutregister.h"
#include "jobwork/inoutregisterscreens.h"
#include "tests/jobwork/deliverychallanfixture.h"
#include "tests/year/documents.h"

class InOutRegisterTest : public DeliveryChallanTest {
protected:
    static constexpr int Precision = 20, Kumar = 21;

    void SetUp() override
    {
        DeliveryChallanTest::SetUp();
        db().execute("INSERT INTO PartyMaster (partycode, partyname, partytype, city) VALUES "
                     "(20, 'Precision Works', 'Sub Contractor', 'Pune'), (21, 'Kumar Platers', 'Sub Contractor', 'Thane')");
        reportFor(QStringLiteral("RepoOutwardInward.rpt"));
        QFile::copy(QStringLiteral(TAVRIN_SOURCE_DIR "/resources/Reports/Repoinwardoutward.rpt"),
                    folder->path(QStringLiteral("Reports/Repoinwardoutward.rpt")));
    }

    struct ChallanLine {
        int item;
        double quantity;
        int posrno;
        const char *rem = "N";
    };
    // A 57F4 outward challan of the company.
    void challan(int entry, int number, const char *date, int party, std::initializer_list<ChallanLine> lines,
                 int company = 3)
    {
        std::vector<year::Row> rows;
        for (const ChallanLine &l : lines)
            rows.push_back({{"POSRNO", l.posrno}, {"productcode", l.item}, {"Quantity", l.quantity}, {"rem", l.rem}});
        year::ConnectionRows to(db());
        year::document(to, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"billno", std::to_string(number)}, {"chlndt", date},
                        {"entrytype", "Outward"}, {"invtype", "CO"}, {"partycode", party}, {"clientcode", company}},
                       rows);
    }
    struct InwardLine {
        int challanNo, challanEntry;
        const char *challanDate;
        int posrno, item;
        double received, accepted, rejected;
    };
    // An "Inward" note of the sub-contractor returning goods against challan lines.
    void inward(int entry, const char *date, int party, const char *theirChallan, const char *theirDate, int bill,
                const char *remark, std::initializer_list<InwardLine> lines, int company = 3)
    {
        std::vector<year::Row> rows;
        for (const InwardLine &l : lines)
            rows.push_back({{"materialcode", l.item}, {"inwqty", l.received}, {"okqty", l.accepted},
                            {"rejectedqty", l.rejected}, {"outchlnno", l.challanNo}, {"outentryno", l.challanEntry},
                            {"OUTdate", l.challanDate}, {"POSRNO", l.posrno}, {"STOCKEFFECT", "Y"}});
        year::ConnectionRows to(db());
        year::document(to, year::GoodsInward,
                       {{"entryno", entry}, {"Ginno", entry}, {"Gindate", date}, {"chlnno", theirChallan},
                        {"chlndt", theirDate}, {"supCode", party}, {"entrytype", "Inward"}, {"clientcode", company},
                        {"billno", bill}, {"billdate", theirDate}, {"remark", remark}},
                       rows);
    }
    // A material receipt line of the customer: the customer's challan and its date on the line.
    void received(int entry, int number, const char *date, int party, const char *theirChallan,
                  const char *theirDate, std::initializer_list<std::pair<int, double>> lines, int company = 3)
    {
        std::vector<year::Row> rows;
        for (const auto &[item, quantity] : lines)
            rows.push_back({{"invtypei", "MR"}, {"productcode", item}, {"Quantity", quantity}, {"billnoi", theirChallan},
                            {"billdatei", theirDate}, {"chlndti", date}});
        year::ConnectionRows to(db());
        year::document(to, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"chlndt", date}, {"entrytype", "Material Receipt"},
                        {"invtype", "MR"}, {"partycode", party}, {"challanno", theirChallan}, {"clientcode", company}},
                       rows);
    }
    // A delivery challan ("DC") or labour-charge invoice ("LI") line returning a receipt line.
    void returned(const char *kind, int entry, int number, const char *date, int party, int item, double quantity,
                  const char *receiptNo, const char *theirChallan, const char *receiptDate, int company = 3)
    {
        const bool dc = QLatin1String(kind) == QLatin1String("DC");
        year::ConnectionRows rows(db());
        year::document(rows, year::Invoice,
                       {{"ENTRYNO", entry}, {"chlnno", number}, {"chlndt", date}, {"entrytype", dc ? "DC" : "Invoice"},
                        {"invtype", dc ? "SUBCDC" : "LI"}, {"partycode", party}, {"clientcode", company},
                        {"billno", "B" + std::to_string(number)}, {"BillDate", date},
                        {"remark", "lot " + std::to_string(number)}},
                       {{{"productcode", item}, {"Quantity", quantity}, {"billnoi", receiptNo}, {"challanno", theirChallan},
                         {"chlndti", receiptDate}}});
    }
    // A production entry consuming the customer's material.
    void produced(int entry, const char *date, int party, const char *theirChallan, int batch, int material,
                  double quantity, int company = 3)
    {
        year::ConnectionRows rows(db());
        year::document(rows, year::Production,
                       {{"EntryNO", entry}, {"EntryDate", date}, {"partycode", party}, {"mcno", theirChallan},
                        {"bno", batch}, {"clientcode", company}, {"type", "production"}},
                       {{{"MaterialProdCode", material}, {"productqty", quantity}}});
    }
    void opening(int item, int party, const char *date, double quantity)
    {
        db().execute("INSERT INTO opparty (Productcode, PARTYCODE, ENTRYdt, OPQTY) VALUES (?, ?, ?, ?)",
                     {item, party, date, quantity});
    }

    // The 57F4 company: challan 5 of Precision (a line of 100 Shafts answered twice, one of 30
    // Flanges never), challan 6 of Kumar closed; returns of another sub-contractor and of another
    // year's challan 5 quoting the same number.
    void subcontracting()
    {
        challan(1, 5, "2010-06-05", Precision, {{Shaft, 100, 1}, {Flange, 30, 2}});
        challan(2, 6, "2010-06-20", Kumar, {{Bush, 50, 1, "Y"}});
        inward(1, "2010-06-10", Precision, "PW-1", "2010-06-09", 77, "first lot", {{5, 1, "2010-06-05", 1, Shaft, 60, 55, 5}});
        inward(2, "2010-07-03", Precision, "PW-2", "2010-07-02", 78, "", {{5, 1, "2010-06-05", 1, Shaft, 40, 40, 0}});
        inward(3, "2010-06-15", Kumar, "KP-1", "2010-06-15", 90, "", {{5, 1, "2010-06-05", 1, Shaft, 10, 10, 0}});
        inward(4, "2010-06-12", Precision, "PW-0", "2010-06-12", 70, "", {{5, 99, "2009-06-05", 1, Shaft, 3, 3, 0}});
        opening(Shaft, Precision, "2010-06-01", 7);
        opening(Bush, Kumar, "2010-06-01", -12);
        opening(Shaft, Precision, "2010-04-01", 100);
    }

    // The labour-charge company: receipt 7 of Acme (100 Shafts, 100 Flanges), receipt 8 of Acme
    // (100 Bushes), receipt 9 of Bharat (50 Shafts), and what returned or consumed them.
    void jobWork()
    {
        received(1, 7, "2010-06-10", Acme, "CH-5", "2010-06-08", {{Shaft, 100}, {Flange, 100}});
        received(2, 8, "2010-06-12", Acme, "CH-6", "2010-06-11", {{Bush, 100}});
        received(3, 9, "2010-06-14", Bharat, "BF-1", "2010-06-13", {{Shaft, 50}});
        received(4, 6, "2010-05-20", Acme, "CH-4", "2010-05-19", {{Shaft, 9}});          // before the period
        returned("DC", 10, 1, "2010-06-20", Acme, Shaft, 40, "7", "CH-5", "2010-06-10");
        returned("DC", 11, 2, "2010-06-25", Acme, Shaft, 60, "7", "CH-5", "2010-06-10");
        returned("DC", 12, 3, "2010-06-22", Acme, Bush, 30, "8", "CH-6", "2010-06-12");
        returned("DC", 14, 5, "2010-06-27", Bharat, Shaft, 70, "9", "BF-1", "2010-06-14");
        returned("DC", 15, 6, "2010-07-02", Acme, Shaft, 10, "7", "CH-5", "2010-06-10");   // after the period
        returned("DC", 16, 7, "2010-06-28", Acme, Shaft, 3, "7", "CH-5", "2010-06-11");    // another receipt date
        returned("DC", 17, 8, "2010-06-28", Acme, Shaft, 4, "7", "CH-5", "2010-06-10", 4); // another company
        returned("LI", 13, 4, "2010-06-26", Acme, Shaft, 5, "7", "CH-5", "2010-06-10");
        produced(1, "2010-06-24", Acme, "CH-6", 501, Bush, 50);
        produced(2, "2010-06-24", Acme, "CH-6", 502, Bush, 6, 4);                           // another company
    }
};
