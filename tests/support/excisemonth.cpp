/*
 * Builds the fixture with direct INSERTs, apart from April's debit, which goes through the excise
 * module's own proposal, month figures and save. The bill, invoice and deposit helpers turn one
 * call into a head row with its lines, or into one deposit row. write() runs masters, April, the
 * debit and May in that order, since the debit is worked out from April's rows already in the
 * database. writeDailyStock stays outside write() and updates rows that April and May inserted, so
 * it has to follow them. writeEveryKind adds June under entry numbers of its own and needs just
 * the masters.
 */
#include "tests/support/excisemonth.h"

namespace testsupport::excisemonth {

namespace {

rt::Date day(int y, int m, int d) { return rt::Date::fromYmd(y, m, d); }

// One InvDtl row to be. It has no amount: bill and invoice lines are inserted without one, and
// writeDailyStock later fills it in for the invoices.
struct Line {
    int product;
    double quantity;
    int unit;
};

// A supplier bill as the purchase entry stores it: ExciseFlag 1, its entry type, CenCr on a
// "Cenvat" bill, and its lines marked the same way.
void bill(data::Connection &db, int entry, const char *type, rt::Date date, int party, int dealer, const char *billNo,
          rt::Date billDate, int serial, int heading, double cenvat, double edamt, double hedamt, double cvd,
          std::initializer_list<Line> lines, const char *dealerBill = "")
{
    const QString kind = QString::fromLatin1(type);
    // Decides how the bill is marked. A "Cenvat" bill gets CenCr in the head's ExciseType and in
    // its lines' excisetypei; a "Capital Goods" bill leaves the head's ExciseType empty while its
    // lines carry "Capital Goods".
    const bool inputs = kind == QStringLiteral("Cenvat");
    // Values bind by position, and usercode and exciseflag are literal 1s with no parameter, so a
    // new column must be added at the same place in all three lists. The entry number doubles as
    // chlnno, the dealer's bill number goes into EXCISE and the serial into ExEntryno.
    db.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, clientcode, usercode, partycode, billno, "
                              "BillDate, dealercode, EXCISE, ExciseType, exciseflag, ExEntryno, PurchaseType, chptcode, cenvat, "
                              "edamt, hedamt, cvd) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)"),
               {entry, entry, rt::Variant(date), kind, Company, party, QString::fromLatin1(billNo), rt::Variant(billDate), dealer,
                QString::fromLatin1(dealerBill), inputs ? rt::Variant(QStringLiteral("CenCr")) : rt::Variant(QString()), serial,
                kind, heading, cenvat, edamt, hedamt, cvd});
    // Lines are numbered from 1 within the document: InputBill's items 101 and 102 become srno 1
    // and 2.
    int srno = 0;
    for (const Line &l : lines)
        db.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, UnitCode, chlndti, "
                                  "excisetypei, purchasetype, exciseflagi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1)"),
                   {entry, entry, ++srno, l.product, l.quantity, l.unit, rt::Variant(date),
                    inputs ? QStringLiteral("CenCr") : kind, kind});
}

// An invoice as the invoice save stores it: its kind, the duty charged, its lines.
void invoice(data::Connection &db, int entry, const char *invtype, rt::Date date, int party, double cenvat, double edamt,
             double hedamt, std::initializer_list<Line> lines)
{
    // The entrytype is 'Invoice' whatever the kind, so a purchase rejection and a supplementary
    // invoice are told from a sale by invtype alone. Heading, rates and assessable value are not
    // set here; writeDailyStock adds them.
    db.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, usercode, partycode, "
                              "cenvat, edamt, hedamt) VALUES (?, ?, ?, 'Invoice', ?, ?, 1, ?, ?, ?, ?)"),
               {entry, entry, rt::Variant(date), QString::fromLatin1(invtype), Company, party, cenvat, edamt, hedamt});
    int srno = 0;
    // An empty list is valid and leaves a head without lines, as for the supplementary invoice.
    for (const Line &l : lines)
        db.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, srno, productcode, Quantity, UnitCode, chlndti) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {entry, entry, ++srno, l.product, l.quantity, l.unit, rt::Variant(date)});
}

void deposit(data::Connection &db, int entry, rt::Date date, double duty, double cess, double highCess, int challan)
{
    // The entry number also serves as PLANO, and the challan number is stored twice: 501 goes into
    // GAR7ChNo and into the text "GAR-7 challan 501".
    db.execute(QStringLiteral("INSERT INTO PLACr (entryno, PLANO, entrydate, particulars, cenvatcr, edcesscr, hedcess, trantype, "
                              "GAR7ChNo, clientcode, OrderType) VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 'Cheque')"),
               {entry, entry, rt::Variant(date), QStringLiteral("GAR-7 challan %1").arg(challan), duty, cess, highCess, challan,
                Company});
}

} // namespace

void writeMasters(data::Connection &db)
{
    // The firm's code is a literal 3 here and in the other SQL texts, while the helpers bind
    // Company. The two must stay equal, or the documents would belong to a firm without masters.
    db.execute(QStringLiteral("INSERT INTO ClientMaster (ClientCode, Name, Address) VALUES (3, 'Tavrin Forgings', 'Pune')"));
    const struct {
        int code;
        const char *type, *name, *supptype;
    } parties[] = {{Manufacturer, "Supplier", "Bharat Steels", "Manufacturer"},
                   {Dealer, "Supplier", "Shree Traders", "I or IInd Dealer"},
                   {MachineMaker, "Supplier", "Kiran Machines", "Manufacturer"},
                   {Customer, "Customer", "Auto Parts Ltd", ""},
                   {OtherCustomer, "Customer", "Deccan Motors", ""}};
    for (const auto &p : parties)
        db.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname, supptype) VALUES (?, 3, ?, ?, ?)"),
                   {p.code, QString::fromLatin1(p.type), QString::fromLatin1(p.name), QString::fromLatin1(p.supptype)});
    // Headings: two under excise, scrap, and one outside it.
    db.execute(QStringLiteral("INSERT INTO ChptMast (ChptCode, TarrifNo, ChptName, cenvat, edcess, hedecess, EXCISE) VALUES "
                              "(1, '7318.15', 'Bolts and screws', 14, 2, 1, 1), (2, '8483.10', 'Shafts', 8, 2, 1, 1), "
                              "(3, '7204.41', 'Scrap', 14, 2, 1, 1), (4, '8458.11', 'Machine tools', 0, 0, 0, 0)"));
    // Items 101 to 103 share heading 1, so figures kept by heading and figures kept by item differ
    // for them. Item 106, the capital goods, falls under heading 4, whose EXCISE is 0.
    const struct {
        int code;
        const char *description;
        int heading;
    } items[] = {{101, "Steel Rod 20mm", 1}, {102, "MS Plate 10mm", 1}, {103, "Bolt M10", 1},
                 {104, "Drive Shaft", 2},   {105, "Scrap", 3},        {106, "CNC Lathe", 4}};
    for (const auto &i : items)
        db.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, clientcode, Description, ChptCode, UnitCode) "
                                  "VALUES (?, 3, ?, ?, 1)"),
                   {i.code, QString::fromLatin1(i.description), i.heading});
    // The balances April starts from. The cesses are 2 and 1 per cent of their duty, as in 10000,
    // 200 and 100 for Cenvat or 3000, 60 and 30 for capital goods; import has a single amount.
    db.execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, plahedcess, "
                              "capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess, clientcode) "
                              "VALUES ('2008-04-01', 10000, 200, 100, 500, 5000, 100, 50, 3000, 60, 30, 800, 16, 8, 3)"));
}

void writeApril(data::Connection &db)
{
    // Dated on the first day of the year, the same day as the opening row, while the supplier's
    // own bill date, 30 March, lies in the year before. A reader that picks by BillDate instead of
    // chlndt would miss it.
    bill(db, InputBill, "Cenvat", day(2008, 4, 1), Manufacturer, 0, "BS/101", day(2008, 3, 30), 1, 1, 1400, 28, 14, 0,
         {{101, 500, 1}, {102, 200, 1}});
    // The dealer is both the party and the dealercode; the other bills pass 0 as dealer. The
    // cesses are in whole rupees: 2 per cent of 560 is 11.20, stored as 11, and 1 per cent is
    // 5.60, stored as 6.
    bill(db, DealerBill, "Cenvat", day(2008, 4, 10), Dealer, Dealer, "BS/140", day(2008, 4, 8), 2, 1, 560, 11, 6, 0,
         {{102, 100, 1}}, "ST/55");
    // Falls on the last day of April, so a period that leaves out its end date loses it. It is the
    // one bill with a CVD amount, the 240 that aprilDebit pays out in full.
    bill(db, CvdBill, "Cenvat", day(2008, 4, 30), Manufacturer, 0, "BS/188", day(2008, 4, 29), 3, 1, 800, 16, 8, 240,
         {{101, 100, 1}});
    // Serials start again at 1 for capital goods, beside 1 to 3 for the inputs, so a serial
    // identifies a bill only together with its kind.
    bill(db, CapitalBill, "Capital Goods", day(2008, 4, 5), MachineMaker, 0, "KM/7", day(2008, 4, 4), 1, 4, 1001, 21, 11, 0,
         {{106, 1, 1}});
    bill(db, SecondCapitalBill, "Capital Goods", day(2008, 4, 20), MachineMaker, 0, "KM/9", day(2008, 4, 19), 2, 4, 1003, 20, 9,
         0, {{106, 1, 1}});
    // The five invoices add up to the month's duty: 1400 + 400 + 0 + 140 + 100 = 2040, with cesses
    // of 28 + 8 + 0 + 2.80 + 2 = 40.80 and 14 + 4 + 0 + 1.40 + 1 = 20.40. aprilDebit pays exactly
    // these sums, so a changed amount here needs a matching change there.
    invoice(db, Invoice14, "EI", day(2008, 4, 8), Customer, 1400, 28, 14, {{103, 1000, 1}});
    invoice(db, Invoice8, "EI", day(2008, 4, 15), OtherCustomer, 400, 8, 4, {{104, 50, 1}});
    invoice(db, Ct3Invoice, "EI", day(2008, 4, 18), OtherCustomer, 0, 0, 0, {{103, 200, 1}});
    invoice(db, Rejection, "Purchaserejection", day(2008, 4, 22), Manufacturer, 140, 2.8, 1.4, {{101, 50, 1}});
    invoice(db, Supplementary, "SI", day(2008, 4, 25), Customer, 100, 2, 1, {});
    // April's two deposits come to 1500, 30 and 15, on top of the PLA opening of 5000, 100 and 50.
    deposit(db, 1, day(2008, 4, 12), 1000, 20, 10, 501);
    deposit(db, 2, day(2008, 4, 28), 500, 10, 5, 502);
    db.execute(QStringLiteral("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtbillno, txtamount, txtdebser, txtdebcess, "
                              "txtdebhighcess, clientcode) VALUES (1, 1, '2008-04-14', 'TR/31', 2427, 300, 6, 3, 3)"));
    db.execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, ChptCode) "
                              "VALUES (1, '2008-04-07', 103, 3, 1000, 'Manufacture', 1)"));
}

excise::CombinedDebit aprilDebit(data::Connection &db)
{
    // The last day of the month, used for the debit itself, for the month whose figures are read
    // and for the narration, so the three cannot drift apart.
    const rt::Date date = day(2008, 4, 30);
    const excise::DebitProposal p = excise::proposeDebit(db, {Company, YearStart, YearEnd});
    excise::CombinedDebit d;
    d.date = date;
    // Read from the database at this moment, so April's documents must already be written;
    // otherwise the debit would carry balances that lack them.
    d.balances = excise::monthFigures(db, date).balances;
    // The month's duty of 2040, 40.80 and 20.40, paid head by head.
    d.cenvatDebit = {1000, 20.8, 10.4};
    // The duty splits as 1000 Cenvat + 240 CVD + 300 capital goods + 200 service tax + 300 PLA =
    // 2040. CVD has no cess, so the cesses come from the other four: 20.80 + 6 + 4 + 10 = 40.80
    // and 10.40 + 3 + 2 + 5 = 20.40.
    d.cvdDebit = 240;
    d.capitalDebit = {300, 6, 3};
    d.serviceDebit = {200, 4, 2};
    d.plaDebit = {300, 10, 5};
    // The three voucher numbers come from the proposal rather than being fixed here.
    d.cenvatNo = p.cenvatNo;
    d.capitalNo = p.capitalNo;
    d.plaNo = p.plaNo;
    d.type = QStringLiteral("Cenvat");
    d.payment = QStringLiteral("Not Applicable");
    d.particulars = excise::debitNarration(date);
    return d;
}

excise::DebitKey writeAprilDebit(data::Connection &db)
{
    // The debit is worked out before the transaction opens, and the commit comes after the save
    // has returned, so a save that throws never reaches it.
    const excise::CombinedDebit d = aprilDebit(db);
    data::Transaction t(db);
    const excise::DebitKey key = excise::writeCombinedDebit(db, d, std::nullopt, {Company, YearStart, YearEnd});
    t.commit();
    return key;
}

void writeMay(data::Connection &db)
{
    // May's entries start at 13 because the debit's two rows are expected at 11 and 12. Writing
    // May before the debit would put higher entry numbers in the table first.
    bill(db, MayBill, "Cenvat", day(2008, 5, 6), Manufacturer, 0, "BS/203", day(2008, 5, 5), 5, 1, 700, 14, 7, 0,
         {{101, 250, 1}});
    invoice(db, MayInvoice, "EI", day(2008, 5, 9), Customer, 1400, 28, 14, {{103, 1000, 1}});
    deposit(db, 3, day(2008, 5, 10), 800, 16, 8, 503);
}

void writeDailyStock(data::Connection &db)
{
    // Duty is assessable value times cenper, and the cesses are taken on the duty: 5000 at 8 per
    // cent is 400, then 8 and 4. For the supplementary invoice 714 at 14 per cent is 99.96,
    // against the 100 charged.
    const struct {
        int entry, heading;
        double cenper, eduper, hedper, assessable;
        const char *ct;
        double amount;
    } documents[] = {{Invoice14, 1, 14, 2, 1, 10000, "General", 10000}, {Invoice8, 2, 8, 2, 1, 5000, "General", 5000},
                     {Ct3Invoice, 1, 0, 0, 0, 2000, "CT3", 2000},         {Rejection, 1, 14, 2, 1, 1000, "General", 1000},
                     {Supplementary, 1, 14, 2, 1, 714, "General", 0},     {MayInvoice, 1, 14, 2, 1, 10000, "General", 10000}};
    for (const auto &d : documents) {
        // An UPDATE that matches no row changes nothing, so a document not yet inserted is simply
        // left out.
        db.execute(QStringLiteral("UPDATE InvHead SET chptcode = ?, cenper = ?, eduper = ?, hedper = ?, assamt = ?, CT = ? "
                                  "WHERE ENTRYNO = ?"),
                   {d.heading, d.cenper, d.eduper, d.hedper, d.assessable, QString::fromLatin1(d.ct), d.entry});
        // Sets the full amount on every line of the entry. That holds because these documents have
        // at most one line; a second line would double the total. The supplementary invoice has
        // none, so its 0 lands nowhere.
        db.execute(QStringLiteral("UPDATE InvDtl SET chptcode = ?, Amount = ? WHERE ENTRYNO = ?"), {d.heading, d.amount, d.entry});
    }
    // Entry numbers go on from the production entry 1 that writeApril stored. Of the two rows of 8
    // April, the 500 is typed 'WIP' and the 999 'Cost', so a reader of production has to tell them
    // apart by type.
    db.execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, productcode, clientcode, productqty, type, ChptCode) VALUES "
                              "(2, '2008-04-08', 103, 3, 500, 'WIP', 1), (3, '2008-04-08', 103, 3, 999, 'Cost', 1), "
                              "(4, '2008-04-20', 104, 3, 120, 'Manufacture', 2), (5, '2008-05-12', 103, 3, 600, 'Manufacture', 1)"));
    // Twelve monthly rows for each heading, April to March. srno 0 gives month 4 of 2008, srno 8
    // gives month 12, and srno 9 wraps to month 1 and moves the year to 2009. April alone has a
    // quantity, and the heading is stored in Productcode as well.
    for (int heading : {1, 2})
        for (int srno = 0; srno < 12; ++srno)
            db.execute(QStringLiteral("INSERT INTO OPDSA (srno, ENTRYdt, QTY, chptno, Productcode) VALUES (?, ?, ?, ?, ?)"),
                       {srno, rt::Variant(rt::Date::fromYmd(2008 + (srno >= 9), 1 + (srno + 3) % 12, 1)),
                        srno == 0 ? (heading == 1 ? 300 : 40) : 0, heading, heading});
    // For heading 1 the item opening of 200 differs from the heading's 300, so the result shows
    // which table was read; for heading 2 both are 40.
    db.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, chptno, QTY, opvalue) VALUES "
                              "(103, '2008-04-01', 1, 200, 0), (104, '2008-04-01', 2, 40, 0)"));
    const struct {
        int code;
        const char *part;
    } parts[] = {{101, "SR-20"}, {102, "MP-10"}, {103, "BM-10"}, {104, "DS-01"}, {105, "SCR"}, {106, "CNC-1"}};
    for (const auto &p : parts)
        db.execute(QStringLiteral("UPDATE ProductMaster SET PartNo = ? WHERE ProductCode = ?"), {QString::fromLatin1(p.part), p.code});
}

void write(data::Connection &db)
{
    writeMasters(db);
    writeApril(db);
    writeAprilDebit(db);
    writeMay(db);
}

void writeEveryKind(data::Connection &db)
{
    db.execute(QStringLiteral("INSERT INTO GroupMaster (GroupCode, groupname) VALUES (40, 'Non Ferrous')"));
    // The part number is given at once, since the list in writeDailyStock ends at item 106.
    db.execute(QStringLiteral("INSERT INTO ProductMaster (ProductCode, clientcode, PartNo, Description, ChptCode, UnitCode, "
                              "rate, groupcode) VALUES (?, 3, 'BR-10', 'BRASS ROD', 1, 1, 20, 40)"),
               {BrassRod});
    db.execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname) VALUES "
                              "(?, 3, 'Supplier', 'Ravi Engineering')"),
               {SubContractor});
    db.execute(QStringLiteral("INSERT INTO PAYROLLEmpMast (clientcode, empno, empname) VALUES (3, 7, 'Ramesh Patil')"));
    db.execute(QStringLiteral("INSERT INTO OPDSAPRODUCT (Productcode, ENTRYdt, QTY, opvalue) VALUES (?, '2008-06-01', 50, 1000)"),
               {BrassRod});

    // Heads and lines of InvHead / InvDtl, as their screens store them.
    const auto head = [&](int entry, const char *entrytype, const char *invtype, double number, const char *date, int party,
                          const char *billNo = "", const char *dono = "", const char *time = "1899-12-30 10:00:00") {
        // TIMEALL holds a time of day on the base date 1899-12-30, apart from the document's date
        // in chlndt. The exciseflag is 1 for a "Purchase" head and 0 for the rest.
        db.execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, TIMEALL, entrytype, invtype, clientcode, usercode, "
                                  "partycode, billno, dono, exciseflag) VALUES (?, ?, ?, ?, ?, ?, 3, 1, ?, ?, ?, ?)"),
                   {entry, number, QString::fromLatin1(date), QString::fromLatin1(time), QString::fromLatin1(entrytype),
                    QString::fromLatin1(invtype), party, QString::fromLatin1(billNo), QString::fromLatin1(dono),
                    QString::fromLatin1(entrytype) == QStringLiteral("Purchase") ? 1 : 0});
    };
    const auto line = [&](int entry, double number, int item, double quantity, double amount, const rt::Variant &challan = {},
                          const char *size1 = "") {
        db.execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount, challanno, size1) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                   {entry, number, item, quantity, amount, challan, QString::fromLatin1(size1)});
    };
    head(101, "Purchase", "SupPurchase", 12, "2008-06-02", Manufacturer, "345/A");
    line(101, 12, BrassRod, 100, 2000);
    // The challan on this receipt's line is stored with its surrounding spaces, so a reader that
    // compares or shows it has to trim.
    head(102, "Material Receipt", "MR", 8, "2008-06-05", Customer);
    line(102, 8, BrassRod, 6, 0, QStringLiteral(" DC 4 "));
    head(103, "Invoice", "EI", 30, "2008-06-06", Customer);
    line(103, 30, BrassRod, 15, 3000);
    head(104, "Invoice", "LI", 31, "2008-06-07", Customer, "", "15");
    line(104, 31, BrassRod, 2, 40);
    head(105, "Outward", "CO", 9, "2008-06-08", SubContractor);
    line(105, 9, BrassRod, 8, 160);
    // An issue slip's lines carry its entry number; the employee who took the material in size1.
    head(106, "IssueSlip", "IS", 3, "2008-06-02", 0, "", "", "1899-12-30 11:00:00");
    // The line's chlnno is 0, not the slip's number 3, so the line can be joined to its head by
    // ENTRYNO but not by number.
    line(106, 0, BrassRod, 3, 0, {}, "Ramesh Patil");
    // This slip issues steel rod, item 101, so it must not appear among the brass rod's movements
    // although the employee is the same.
    head(107, "IssueSlip", "IS", 4, "2008-06-09", 0);
    line(107, 0, 101, 9, 0, {}, "Ramesh Patil");
    head(108, "Invoice", "CN", 12, "2008-06-10", Customer);
    line(108, 12, BrassRod, 1, 200);
    head(109, "Invoice", "Purchaserejection", 4, "2008-06-11", Manufacturer);
    // BS/101 is the bill number of InputBill, which exists when write() has run; after
    // writeMasters() alone it is just text.
    line(109, 4, BrassRod, 2, 40, QStringLiteral("BS/101"));
    // Third brass rod document of 2 June, after the purchase at 10:00 and the issue slip at 11:00.
    // The date alone does not order them; TIMEALL does.
    head(110, "DC", "SUBCDC", 11, "2008-06-02", SubContractor, "", "", "1899-12-30 12:00:00");
    line(110, 11, BrassRod, 1, 100);

    // Goods inward against an order, and a 57F4 return with a line that moves no stock.
    db.execute(QStringLiteral("INSERT INTO GINHead (entryno, Ginno, Gindate, chlnno, chlndt, supCode, entrytype, TIMEALL, clientcode) "
                              "VALUES (1, 5, '2008-06-03', '77', '2008-06-02', ?, 'AgPO', '1899-12-30 10:00:00', 3), "
                              "(2, 6, '2008-06-12', ' 88 ', '2008-06-11', ?, 'Inward', '1899-12-30 10:00:00', 3)"),
               {Manufacturer, SubContractor});
    // Receipt 6 has two brass rod lines, 7 with STOCKEFFECT 'Y' and 99 with 'N'. Ignoring the flag
    // would give 106 instead of 7.
    db.execute(QStringLiteral("INSERT INTO GINdetl (entryno, ginno, materialcode, okqty, rejectedqty, amount, STOCKEFFECT) VALUES "
                              "(1, 5, ?, 40, 2, 800, 'Y'), (2, 6, ?, 7, 0, 70, 'Y'), (2, 6, ?, 99, 0, 990, 'N')"),
               {BrassRod, BrassRod, BrassRod});

    // Production 17 (number 5) makes brass rod from steel rod; 18 (number 6) uses brass rod with
    // scrap; transfer 20 sends brass rod, 21 receives it.
    db.execute(QStringLiteral("INSERT INTO wipHeader (EntryNO, EntryDate, TIMEALL, productcode, productqty, type, bno, TXTTOTAMT, "
                              "clientcode) VALUES (17, '2008-06-04', '1899-12-30 10:00:00', ?, 10, 'WIP', 5, 500, 3), "
                              "(18, '2008-06-13', '1899-12-30 10:00:00', 104, 2, 'WIP', 6, 300, 3), "
                              "(20, '2008-06-14', '1899-12-30 10:00:00', ?, 5, 'Transfer', 7, 0, 3), "
                              "(21, '2008-06-15', '1899-12-30 10:00:00', 102, 3, 'Transfer', 8, 0, 3)"),
               {BrassRod, BrassRod});
    // Brass rod is the header's item in 17 and 20 and a detail material in 18 and 21, so its
    // movements have to be gathered from both tables. The last SCRAPQTY is null, not 0, and a sum
    // of quantity and scrap in SQL would turn null with it.
    db.execute(QStringLiteral("INSERT INTO wipDetail (entryno, MaterialProdCode, productqty, amount, SCRAPQTY) VALUES "
                              "(17, 101, 12, 240, 0), (18, ?, 4, 80, 0.5), (20, 102, 5, 0, 0), (21, ?, 3, 0, null)"),
               {BrassRod, BrassRod});
}

} // namespace testsupport::excisemonth
