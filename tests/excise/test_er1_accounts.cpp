// The returns' account sections: duty paid and the account balances, the other payments through
// the PLA and the Cenvat credit account, on small files and over the April 2008 month with
// their cross-checks against RG23, the PLA register and the service-tax balance; the ER-6
// screen and the ARE-1 and AR-3A print.

#include "tests/excise/returnfixture.h"

#include "excise/registers.h"
#include "excise/rptare11.h"

namespace {

using namespace returnfixture;
using excise::ReturnKind;
namespace month = testsupport::excisemonth;

class AccountTest : public ReturnTest {
protected:
    // A combined debit's CADEBIT row with the balances it showed and its service-tax debit.
    void combinedDebit(int entry, const char *date, double cenvatBal, double capBalance, double serviceDebit = 0,
                       double serviceBalance = 0)
    {
        db().execute(QStringLiteral("INSERT INTO CADEBIT (EntryNo, chlndt, CenVatBal, CessBal, CenvatHighCessBal, CapBalance, "
                                    "CapBalanceCess, CapHighCessBal, cvdcr, ServiceBalance, ServiceBalanceCess, SeviceBalHighCess, "
                                    "ServiceDebit, ServiceDebitCess, ServiceDebitHighCess) "
                                    "VALUES (?, ?, ?, 20, 10, ?, 4, 2, 75, ?, 6, 3, ?, 2, 1)"),
                     {entry, QString::fromLatin1(date), cenvatBal, capBalance, serviceBalance, serviceDebit});
    }
    // An InvHead row of a kind: a supplier bill (exciseflag 1), a combined debit row
    // (exciseflag 2) or an invoice.
    void head(int entry, const char *date, const char *invtype, int exciseflag, const char *purchasetype, int party, double cenvat,
              double edamt = 0, double hedamt = 0, double cvd = 0, const char *payment = "", const char *ct = "General",
              double chlnno = 0)
    {
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, exciseflag, PurchaseType, "
                                    "ExciseType, partycode, cenvat, edamt, hedamt, cvd, Payment, CT) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {entry, chlnno ? chlnno : entry, QString::fromLatin1(date),
                      exciseflag == 1 ? QStringLiteral("Purchase") : QStringLiteral("Invoice"), QString::fromLatin1(invtype),
                      exciseflag, QString::fromLatin1(purchasetype), exciseflag ? QStringLiteral("CenCr") : QString(), party,
                      cenvat, edamt, hedamt, cvd, QString::fromLatin1(payment), QString::fromLatin1(ct)});
    }
    void party(int code, const char *supptype)
    {
        db().execute(QStringLiteral("INSERT INTO PartyMaster (partycode, clientcode, partytype, partyname, supptype) "
                                    "VALUES (?, 3, 'Supplier', ?, ?)"),
                     {code, QStringLiteral("Party %1").arg(code), QString::fromLatin1(supptype)});
    }
    void opening(const char *sdate, double cenvat, double capgoods = 0, double sertax = 0, double pla = 0)
    {
        db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, "
                                    "plahedcess, capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess) "
                                    "VALUES (?, ?, 0, 0, 0, ?, 0, 0, ?, 0, 0, ?, 0, 0)"),
                     {QString::fromLatin1(sdate), cenvat, pla, capgoods, sertax});
    }
    void pla(int entry, const char *date, int trantype, double duty, double cess, double highCess, const char *term = "",
             int challan = 0, const char *challanDate = nullptr)
    {
        db().execute(QStringLiteral("INSERT INTO PLACr (entryno, PLANO, entrydate, cenvatcr, edcesscr, hedcess, trantype, GAR7ChNo, "
                                    "Date1, PaymentTerm) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                     {entry, entry, QString::fromLatin1(date), duty, cess, highCess, trantype,
                      challan ? rt::Variant(challan) : rt::Variant::null(),
                      challanDate ? rt::Variant(QString::fromLatin1(challanDate)) : rt::Variant::null(),
                      QString::fromLatin1(term)});
    }
    QStringList paid()
    {
        return rows(QStringLiteral("SELECT entryno, cenvatcr, edcesscr, hedcess, CVD, SERVTAX, SERED, SERHED, placenvatdr, "
                                   "plaedcessdr, plahedcessdr, GAR_challan_no, challan_Date FROM tmperdetl6"))
            .front();
    }
    QStringList payments()
    {
        return rows(QStringLiteral("SELECT ENTRYNO, opcenvat, opedcess, ophedcess, cenvatcr, edcesscr, hedcess, cenvatdr, edcessdr, "
                                   "hedcessdr, OtherInterest10, OtherInterest2, OtherInterest1 FROM tmperdetl7"))
            .front();
    }
    QString account(const char *column) { return value(QStringLiteral("SELECT %1 FROM tmperdetl4").arg(QLatin1String(column))); }
};

TEST_F(AccountTest, DutyPaidAndTheCombinedDebitsBalances)
{
    // Neither a combined debit nor a PLA debit: three zeros, the rest empty.
    build(ReturnKind::ER1, 2008, 4);
    const QString N = QStringLiteral("<null>");
    EXPECT_EQ(paid(), (QStringList{"1", "0", "0", "0", N, N, N, N, N, N, N, N, N}));

    // The combined debit of the month (another of the next month's first day does not count),
    // a purchase rejection and a debit row utilized for other payment.
    combinedDebit(1, "2008-04-30", 10000, 2000, 0, 400);
    combinedDebit(2, "2008-05-01", 99999, 0);
    head(1, "2008-04-10", "Purchaserejection", 0, "", 0, 300, 6, 3);
    head(2, "2008-04-30", "", 2, "Cenvat", 0, 700, 14, 7, 0, "utilized for other Payment");
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(paid(), (QStringList{"1", "11000", "4", "2", "75", "400", "6", "3", N, N, N, N, N}));
    build(ReturnKind::ER6, 2008, 4);
    EXPECT_EQ(paid(), (QStringList{"1", "12000", "24", "12", "75", "400", "6", "3", N, N, N, N, N}));
    // Deductions above the balances give a negative credit.
    head(3, "2008-04-11", "Purchaserejection", 0, "", 0, 20000);
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(paid()[1], "-9000");

    // Deposits alone leave the PLA and challan columns empty.
    pla(1, "2008-04-20", 1, 500, 10, 5, "", 72, "2008-04-19");
    pla(2, "2008-04-05", 1, 1000, 20, 10, "", 71, "2008-04-04");
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(paid()[8], N);
    EXPECT_EQ(paid()[11], N);
    // With PLA debits of the month (one on the last day; one of the next month left out): their
    // sums, and the challan of the first deposit by date.
    pla(3, "2008-04-30", 0, 300, 6, 3, "Not Applicable");
    pla(4, "2008-04-15", 0, 100, 2, 1, "Other Interest Payments");
    pla(5, "2008-05-01", 0, 900, 0, 0, "Not Applicable");
    build(ReturnKind::ER1, 2008, 4);
    const QStringList p = paid();
    EXPECT_EQ((QStringList{p[8], p[9], p[10], p[11], p[12]}), (QStringList{"400", "8", "4", "71", "04/04/2008"}));
    // A first deposit without its date: no challan date.
    db().execute(QStringLiteral("UPDATE PLACr SET Date1 = NULL WHERE entryno = 2"));
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(paid()[11], "71");
    EXPECT_EQ(paid()[12], N);
    // PLA debits without a deposit: challan 0 and no date.
    db().execute(QStringLiteral("DELETE FROM PLACr WHERE trantype = 1"));
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(paid()[11], "0");
    EXPECT_EQ(paid()[12], N);
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperdetl6")), "1");
}

TEST_F(AccountTest, OtherPaymentsByPaymentTerm)
{
    opening("2008-04-01", 0, 0, 0, 5000);
    opening("2008-05-01", 0, 0, 0, 7777);
    pla(1, "2008-04-01", 1, 1000, 20, 10);
    pla(2, "2008-04-02", 0, 500, 10, 5, "Not Applicable");
    pla(3, "2008-04-03", 0, 50, 1, 0.5, "Other Interest Payments");
    // Other terms count with the "Not Applicable" debits, so the PLA closes at the next opening;
    // an entry of the next month does not count.
    pla(4, "2008-04-04", 0, 7, 7, 7, "utilized for other Payment");
    pla(5, "2008-04-05", 0, 7, 7, 7, "");
    pla(6, "2008-04-06", 0, 7, 7, 7, "not applicable");
    pla(7, "2008-04-07", 0, 7, 7, 7, "Other Interest Payments ");
    pla(8, "2008-05-01", 1, 7, 7, 7);
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(payments(), (QStringList{"1", "5000", "0", "0", "1000", "20", "10", "528", "38", "33", "50", "1", "0.5"}));
    build(ReturnKind::ER6, 2008, 4);
    EXPECT_EQ(payments(), (QStringList{"1", "5000", "0", "0", "1000", "20", "10", "528", "38", "33", "50", "1", "0.5"}));
    // Two deposits.
    pla(9, "2008-04-30", 1, 500, 10, 5);
    build(ReturnKind::ER1, 2008, 4);
    const QStringList p = payments();
    EXPECT_EQ((QStringList{p[4], p[5], p[6]}), (QStringList{"1500", "30", "15"}));
    // June has no row: May's carried through May's deposit; nothing of June's.
    build(ReturnKind::ER1, 2008, 6);
    EXPECT_EQ(payments(), (QStringList{"1", "7784", "7", "7", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

TEST_F(AccountTest, TheCenvatCreditAccount)
{
    party(10, "Manufacturer");
    party(11, "I or IInd Dealer");
    party(12, "Trader");
    opening("2008-04-01", 1000, 150, 500);
    head(1, "2008-04-02", "SupPurchase", 1, "Cenvat", 10, 300, 6, 3, 40);
    head(2, "2008-04-03", "SupPurchase", 1, "Cenvat", 11, 200, 4, 2, 30);
    head(3, "2008-04-04", "SupPurchase", 1, "Capital Goods", 11, 400, 8, 4, 20);
    // A trader's input bill counts as a manufacturer's; a capital bill whose party is not in the
    // master counts too: the registers list both.
    head(4, "2008-04-05", "SupPurchase", 1, "Cenvat", 12, 999, 9, 9, 9);
    head(5, "2008-04-05", "SupPurchase", 1, "Capital Goods", 99, 999, 9, 9, 9);
    // The month's Cenvat debit of 900: 850 plain and 50 utilized for other payment.
    head(6, "2008-04-30", "", 2, "Cenvat", 0, 850, 17, 8.5, 60, "Not Applicable");
    head(7, "2008-04-30", "", 2, "Capital Goods", 0, 50, 1, 0.5, 0, "utilized for other Payment");
    head(8, "2008-04-22", "Purchaserejection", 0, "", 10, 100, 2, 1, 0, "", "General", 7);
    db().execute(QStringLiteral("INSERT INTO ServiceTaxCr (Entryno, chlnno, EntryDate, txtdebser, txtdebcess, txtdebhighcess) "
                                "VALUES (1, 1, '2008-04-14', 120, 2.4, 1.2)"));
    combinedDebit(1, "2008-04-30", 0, 0, 80);

    build(ReturnKind::ER1, 2008, 4);
    const struct {
        const char *column, *er1, *er6;
    } cases[] = {
        {"period", "042008", "042008"},
        // One account of inputs and capital goods: 1000 and 150.
        {"opbalcenvat", "1150", "1150"},
        {"cravailincenvat_manf", "1299", "1299"},
        {"cravailincenvat_stage", "200", "200"},
        {"cravailinedcess_stage", "4", "4"},
        // Half of each capital bill's duty in whole rupees: 200 of 400, 500 of 999 (499.5 to even).
        {"cravailcapcenvat", "700", "700"},
        {"cravailcapedcess", "8", "8"},
        {"totcravailcenvat", "3349", "3349"},
        {"cruticenvat", "750", "750"},
        {"clbalcenvat", "2449", "2449"},
        {"purchasereturn1", "100", "100"},
        {"oterpay10", "50", "50"},
        {"oterpay2", "1", "1"},
        {"cvdman", "49", "49"},
        {"cvddel", "30", "30"},
        // The capital goods' CVD only from manufacturers.
        {"cvdcap", "0", "0"},
        {"cvd_imported_inputs", "0", "0"},
        {"cvd_imported_capital", "60", "60"},
        {"CAPUTI", "50", "50"},
        {"CAPEDUTI", "1", "1"},
        {"CAPHEDUTI", "0.5", "0.5"},
        // Service tax: opening 500, credit 120, debit 80.
        {"opbalsertax", "500", "500"},
        {"cravailinsertax_manf", "120", "120"},
        {"totcravailsertax", "620", "620"},
        {"crutisertax", "80", "80"},
        {"clbalsertax", "540", "540"},
        {"crutiseredcess", "2", "2"},
        {"clbalseredcess", "0.4", "0.4"},
        {"cravailinsertaxt_stage", "0", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(account(c.column), c.er1) << c.column;
    EXPECT_EQ(account("CHLNNODATE"), "Purchase rejection Invoice no and date :\r\n7-22/04/2008\r\n\r\nutilized for other Payment =");
    build(ReturnKind::ER6, 2008, 4);
    for (const auto &c : cases)
        EXPECT_EQ(account(c.column), c.er6) << c.column;
    EXPECT_EQ(account("CHLNNODATE"), "<null>");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperdetl4")), "1");

    // Capital goods of 1001: 500 in both returns. June opens at April's closing, May holding
    // nothing.
    head(9, "2008-06-10", "SupPurchase", 1, "Capital Goods", 10, 1001, 0, 0, 5);
    for (ReturnKind kind : {ReturnKind::ER1, ReturnKind::ER6}) {
        build(kind, 2008, 6);
        EXPECT_EQ(account("opbalcenvat"), "2449");
        EXPECT_EQ(account("cravailcapcenvat"), "500");
        EXPECT_EQ(account("cvdcap"), "5");
        EXPECT_EQ(account("totcravailcenvat"), "2949");
    }
}

TEST_F(AccountTest, TheCenvatClosingOpensTheNextMonthWithCapitalGoodsAndPaise)
{
    // October opens at 600/12/6 on inputs; a capital bill earns 500/10/6 and a bill of a
    // supplier of no kind 0.60/0.01/0.01: 1100.60/22.01/12.01 closes October and opens November.
    party(12, "");
    db().execute(QStringLiteral("INSERT INTO OpeningMaster (sdate, cenvat, cenedcess, cenhedcess, import, pla, plaedcess, plahedcess, "
                                "capgoods, capedcess, caphedcess, sertax, seredcess, serhedcess) "
                                "VALUES ('2008-10-01', 600, 12, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)"));
    head(1, "2008-10-08", "SupPurchase", 1, "Capital Goods", 12, 1000, 20, 12);
    head(2, "2008-10-09", "SupPurchase", 1, "Cenvat", 12, 0.6, 0.01, 0.01);
    for (ReturnKind kind : {ReturnKind::ER1, ReturnKind::ER6}) {
        build(kind, 2008, 10);
        const QStringList closing = {account("clbalcenvat"), account("clbaledcess"), account("clbalhedcess")};
        EXPECT_EQ(closing, (QStringList{"1100.6", "22.01", "12.01"}));
        build(kind, 2008, 11);
        EXPECT_EQ((QStringList{account("opbalcenvat"), account("opbaledcess"), account("opbalhedcess")}), closing);
    }
}

TEST_F(AccountTest, TheInvoiceListsAndAnEmptyMonth)
{
    build(ReturnKind::ER1, 2008, 4);
    for (const char *column : {"opbalcenvat", "OPCVD", "cravailincenvat_manf", "totcravailcenvat", "cruticenvat", "clbalcenvat",
                               "totcravailsertax", "clbalsertax", "CAPUTI"})
        EXPECT_EQ(account(column), "0") << column;
    EXPECT_EQ(account("CHLNNODATE"), "Purchase rejection Invoice no and date :\r\nutilized for other Payment =");
    head(1, "2008-04-20", "Purchaserejection", 0, "", 0, 0, 0, 0, 0, "", "General", 9);
    head(2, "2008-04-03", "Purchaserejection", 0, "", 0, 0, 0, 0, 0, "", "General", 7);
    head(3, "2008-04-25", "EI", 0, "", 0, 0, 0, 0, 0, "", "R&D 5%", 15);
    head(4, "2008-05-25", "EI", 0, "", 0, 0, 0, 0, 0, "", "R&D 5%", 16);
    build(ReturnKind::ER1, 2008, 4);
    EXPECT_EQ(account("CHLNNODATE"), "Purchase rejection Invoice no and date :\r\n7-03/04/2008\r\n\r\n9-20/04/2008\r\n"
                                     "\r\nutilized for other Payment =\r\n15-25/04/2008\r\n");
}

TEST_F(AccountTest, AprilAgreesWithTheRegisters)
{
    april();
    build(ReturnKind::ER1, 2008, 4);
    // Credit availed from manufacturers and dealers is RG23 Part II's credit on inputs.
    excise::buildRg23(excise::Rg23::Inputs, day(2008, 4, 1), day(2008, 4, 30));
    EXPECT_EQ(value(QStringLiteral("SELECT cravailincenvat_manf + cravailincenvat_stage FROM tmperdetl4")),
              value(QStringLiteral("SELECT SUM(cenvatcredit) FROM tmpCenregOpening")));
    // The Cenvat debit is the debit rows of both accounts.
    EXPECT_EQ(value(QStringLiteral("SELECT cruticenvat + purchasereturn1 + oterpay10 FROM tmperdetl4")),
              value(QStringLiteral("SELECT SUM(cenvat) FROM InvHead WHERE exciseflag = 2 AND chlndt BETWEEN '2008-04-01' AND '2008-04-30'")));
    // The closing is Part II's closing on inputs with its closing on capital goods.
    const auto closing = [&] {
        return value(QStringLiteral("SELECT BalanceAmount FROM tmpCenregOpening ORDER BY srno DESC LIMIT 1")).toDouble();
    };
    const double inputsClosing = closing();
    excise::buildRg23(excise::Rg23::CapitalGoods, day(2008, 4, 1), day(2008, 4, 30));
    EXPECT_DOUBLE_EQ(account("clbalcenvat").toDouble(), inputsClosing + closing());
    // The PLA: the register's opening, deposits and debits.
    const double registerClosing = excise::buildPlaRegister(day(2008, 4, 1), day(2008, 4, 30));
    const QStringList p = payments();
    EXPECT_DOUBLE_EQ(p[1].toDouble(), excise::plaRegisterOpening(day(2008, 4, 1)));
    EXPECT_DOUBLE_EQ(p[1].toDouble() + p[4].toDouble() - p[7].toDouble() - p[10].toDouble(), registerClosing);
    EXPECT_EQ(paid()[8], p[7]);
    EXPECT_DOUBLE_EQ(value(QStringLiteral("SELECT totalamt FROM tmperhead")).toDouble(),
                     p[4].toDouble() + p[5].toDouble() + p[6].toDouble());
    // The service tax: opening, credit and debit close at the balance of 1 May.
    const excise::Heads service = excise::serviceTaxBalance(db(), day(2008, 5, 1));
    EXPECT_DOUBLE_EQ(account("clbalsertax").toDouble(), service.basic);
    EXPECT_DOUBLE_EQ(account("clbalseredcess").toDouble(), service.cess);
    // The combined debit's balances less the rejection's duty.
    EXPECT_EQ(value(QStringLiteral("SELECT d.cenvatcr FROM tmperdetl6 d")),
              value(QStringLiteral("SELECT CenVatBal + CapBalance - 140 FROM CADEBIT")));
    EXPECT_EQ(paid()[11], "501");
}

TEST_F(AccountTest, TheEr6ScreenBuildsItsOwnRowsAndPrintsBothForms)
{
    april();
    // An ER-1 build, then an ER-6 of the same month: only the ER-6 rows.
    build(ReturnKind::ER1, 2008, 4);
    frmer6 &f = screen<frmer6>();
    EXPECT_EQ(f.windowTitle(), "Form1");
    EXPECT_EQ(f.Label3->Caption(), "ER6 REGISTER");
    EXPECT_EQ(f.Command2->Caption(), " ER1");
    f.dtMonthYear->setValue(rt::Variant(day(2008, 4, 10)));
    f.dtDate->setValue(rt::Variant(day(2008, 5, 12)));
    f.Command1[0]->raiseClick();
    EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperdetl1 WHERE opbal <> 0")), "0");
    EXPECT_EQ(value(QStringLiteral("SELECT CHLNNODATE FROM tmperdetl4")), "<null>");
    EXPECT_EQ(report.SelectionFormula(), "{tmperhead.period}='042008'");
    EXPECT_EQ(report.Formulas(0), "dt='12/05/2008'");
    EXPECT_EQ(report.WindowTitle(), "ER1");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\newRepoEr11.rpt")));
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("FORM E.R.-6")));
    delete report.lastPreview();
    f.Command2->raiseClick();
    EXPECT_EQ(report.SelectionFormula(), "{tmperhead.period}='042008'and {tmperhead.clientcode}= 3");
    EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\rptER6.rpt")));
    EXPECT_EQ(report.WindowTitle(), "ER1");
    ASSERT_TRUE(report.lastDocument());
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("Tavrin Forgings")));
    delete report.lastPreview();

    // The ER-1 screen builds its own again.
    RPTER1 &e = er1Screen();
    e.dtMonthYear->setValue(rt::Variant(day(2008, 4, 10)));
    e.Command1[0]->raiseClick();
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM tmperdetl1 WHERE opbal <> 0")), "3");
    const QString texts = report.lastDocument()->allTexts().join(QStringLiteral("\n"));
    for (const char *text : {"Purchase rejection Invoice no and date :", "9-22/04/2008", "utilized for other Payment ="})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
    // The Cenvat closing of inputs and capital goods: 11760 + 3702.
    EXPECT_TRUE(report.lastDocument()->containsText(QStringLiteral("15462.00")));
    delete report.lastPreview();

    // Both buttons refuse a month outside the year.
    reactivate(f);
    for (forms::CommandButton *button : {f.Command1[0], f.Command2}) {
        dialogs->clear();
        f.dtMonthYear->setValue(rt::Variant(day(2009, 4, 10)));
        button->raiseClick();
        EXPECT_EQ(prompts(), QStringList{"Please Enter Year In Selected Financial Year"});
        EXPECT_EQ(f.ActiveControl(), f.dtMonthYear);
        EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    }
}

TEST_F(AccountTest, TheAre1ListsTheYearsExciseInvoicesAndPrintsOne)
{
    april();
    // Numbers 1 to 3 of this year, twice 2 (another company), an earlier year's 3, an SI and
    // another company's 5.
    db().execute(QStringLiteral("DELETE FROM InvHead WHERE invtype = 'EI'"));
    const struct {
        int entry, number;
        const char *date, *invtype;
        int company;
    } invoices[] = {{31, 3, "2008-06-01", "EI", 3}, {32, 1, "2008-04-02", "EI", 3}, {33, 2, "2008-05-02", "EI", 3},
                    {34, 2, "2008-05-02", "EI", 4}, {35, 3, "2007-06-01", "EI", 3}, {36, 4, "2008-06-02", "SI", 3},
                    // Another company's number alone: the print would select nothing, so it is not offered.
                    {37, 5, "2008-05-03", "EI", 4}};
    for (const auto &i : invoices)
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, partycode, "
                                    "chptcode, assamt, cenvat) VALUES (?, ?, ?, 'Invoice', ?, ?, 20, 1, 1000, 140)"),
                     {i.entry, i.number, QString::fromLatin1(i.date), QString::fromLatin1(i.invtype), i.company});
    db().execute(QStringLiteral("UPDATE InvHead SET partycode = 21 WHERE ENTRYNO = 34"));
    db().execute(QStringLiteral("INSERT INTO InvDtl (ENTRYNO, chlnno, productcode, Quantity, Amount) VALUES (33, 2, 103, 25, 1000)"));
    RptARE11 &f = screen<RptARE11>();
    EXPECT_EQ(f.windowTitle(), "A.R.E. 1");
    EXPECT_EQ(f.Label1->Caption(), "Invoice No");
    EXPECT_EQ(f.Command1->Caption(), "ARE1 Preview");
    EXPECT_EQ(f.Command2->Caption(), "AR3-A Preview");
    QStringList listed;
    for (int i = 0; i < f.cmbinv->ListCount(); ++i)
        listed << f.cmbinv->List(i);
    EXPECT_EQ(listed, (QStringList{"1", "2", "3"}));

    // Nothing chosen, or a text that is no number: refused, nothing printed.
    for (const char *typed : {"", "2 or 1=1", "abc"}) {
        dialogs->clear();
        f.cmbinv->setText(QString::fromLatin1(typed));
        f.Command1->raiseClick();
        EXPECT_EQ(prompts(), QStringList{"Select an Invoice No from the list"}) << typed;
        EXPECT_TRUE(reports::PreviewWindow::openWindows().isEmpty());
    }
    dialogs->clear();
    f.cmbinv->setText(QStringLiteral("2"));
    const QString selection = QStringLiteral(
        "{invhead.chlnno}=2  and {invhead.entrytype}='Invoice'  and {invhead.chlndt}>=Date(2008,04,01) and "
        "{invhead.chlndt}<=Date(2009,03,31) and {invhead.invtype}='EI' and {invhead.clientcode}=3");
    const struct {
        forms::CommandButton *button;
        const char *file, *form;
    } prints[] = {{f.Command1, "rptare1.rpt", "FORM A.R.E.-1"}, {f.Command2, "rptar3a.rpt", "FORM A.R.-3A"}};
    for (const auto &p : prints) {
        report.setFormulas(0, QStringLiteral("x='left over'"));
        p.button->raiseClick();
        EXPECT_TRUE(prompts().isEmpty()) << prompts().join("|").toStdString();
        EXPECT_EQ(report.SelectionFormula(), selection);
        EXPECT_EQ(report.Formulas(0), "");
        EXPECT_EQ(report.WindowTitle(), "Invoice");
        EXPECT_TRUE(report.ReportFileName().endsWith(QStringLiteral("\\Reports\\") + QString::fromLatin1(p.file)));
        ASSERT_TRUE(report.lastDocument());
        for (const char *text : {p.form, "Auto Parts Ltd", "Tavrin Forgings", "Bolt M10", "7318.15", "1000.00"})
            EXPECT_TRUE(report.lastDocument()->containsText(QString::fromLatin1(text))) << p.file << " " << text;
        // One invoice: the other company's number 2 is not there.
        EXPECT_FALSE(report.lastDocument()->containsText(QStringLiteral("Deccan Motors")));
        delete report.lastPreview();
    }
}

TEST_F(AccountTest, EachLauncherEntryOpensItsScreen)
{
    const struct {
        const char *name, *caption;
    } screens[] = {{"RPTER1", "ER 1"}, {"frmer6", "Form1"}, {"RptARE11", "A.R.E. 1"}};
    for (const auto &s : screens) {
        forms::Form *f = openScreen(QString::fromLatin1(s.name));
        ASSERT_NE(f, nullptr) << s.name;
        EXPECT_EQ(f->windowTitle(), s.caption);
        EXPECT_EQ(f->Name(), s.name);
    }
}

} // namespace
