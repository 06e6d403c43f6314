// The six account registers: what each hands the report control (selection, titles, template)
// for its inputs, each run on its real template; the period check, a typed party name, the
// pickers and the TDS question.

#include "accounts/rptbankstatment.h"
#include "accounts/rptcashbook.h"
#include "accounts/rptexpences.h"
#include "accounts/rptjvreg.h"
#include "accounts/rptpaymentreceiptreg.h"
#include "accounts/rpttds.h"
#include "tests/accounts/ledgerviewfixture.h"

#include <functional>

namespace {

using forms::vbNo;
using forms::vbYes;

// The period that open() puts into a register by default. The rows in SetUp are dated around it:
// three vouchers lie inside it, and the one of 10 April 2008 falls after its end.
const rt::Date From = rt::Date::fromYmd(2007, 4, 1);
const rt::Date To = rt::Date::fromYmd(2008, 3, 31);

// Adds banks, vouchers and invoices to the ledger data. Each row that a register must leave out
// has an amount or narration of its own, so finding that text on the printout shows that the
// selection failed.
class RegisterTest : public LedgerScreenTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the inserts below need the database it prepares.
        LedgerScreenTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO BankMst (uniqno, bank, Branch, clientcode) VALUES "
                                    "(2, 'SBI', 'Camp', 3), (4, 'HDFC', 'Deccan', 3)"));
        // Receipt 1 from O'Neil in cash through SBI, payment 2 to Rent through HDFC, a receipt of
        // company 4, and a receipt after the period.
        db().execute(QStringLiteral(
            "INSERT INTO PayRecHeader (EntryNo, receiptno, entrytype, entrydate, custcode, bankcode, chqno, chqdate, "
            "totalamt, clientcode, ledgercode, paytype, Narration) VALUES "
            "(1, 1, 'R', '2007-05-10', 5, 2, '004512', '2007-05-12', 1234.5, 3, 1, 'CHASH', 'cash received'), "
            "(2, 1, 'I', '2007-06-10', 2, 4, '000777', '2007-06-11', 400, 3, 3, NULL, 'rent paid'), "
            "(3, 2, 'R', '2007-07-10', 5, 2, '000001', '2007-07-10', 9999, 4, 1, 'CHASH', 'other company'), "
            "(4, 3, 'R', '2008-04-10', 5, 2, '000002', '2008-04-10', 5555, 3, 1, 'CHASH', 'next year')"));
        // The one detail line, tied to receipt 1 and to invoice 70. Its tdsamt of 25 is the figure
        // the TDS report must print as "25.00".
        db().execute(QStringLiteral("INSERT INTO PayRecDtl (EntryNo, srno, Type, invno, InvEntryNo, totalamt, tdsamt, "
                                    "LEDGERCODE, clientcode) VALUES (1, 1, 'Ags.Ref', 57, 70, 1234.5, 25, 5, 3)"));
        // Invoice 71 has the same party and falls in the same period but belongs to company 4, so
        // only the company condition keeps its 9,999 off the TDS report.
        db().execute(QStringLiteral("INSERT INTO InvHead (ENTRYNO, chlnno, chlndt, entrytype, invtype, clientcode, "
                                    "partycode, netamt) VALUES (70, 57, '2007-05-01', 'Invoice', 'EI', 3, 5, 1234.5), "
                                    "(71, 58, '2007-05-02', 'Invoice', 'EI', 4, 5, 9999)"));
    }
    // Opens a register and overwrites the dates it came up with. This must happen before cmdOk is
    // pressed, because the selection and titles are built from these dates.
    template <class T>
    T &open(rt::Date from = From, rt::Date to = To)
    {
        T &f = screen<T>();
        f.dtpfrom->setValue(rt::Variant(from));
        f.dtpto->setValue(rt::Variant(to));
        return f;
    }
    // Joins all texts of the last printed document with a bar between them, so a value has to
    // stand within one text to be found. With no document the result is empty.
    QString printed(const reports::ReportControl &control) const
    {
        QStringList out;
        if (control.lastDocument())
            out = control.lastDocument()->allTexts();
        return out.join(QLatin1Char('|'));
    }
};

TEST_F(RegisterTest, EachRegisterHandsItsSelectionTitlesAndTemplate)
{
    // The condition for company 3, put at the end of several expected selections and forming the
    // whole of one.
    const QString company = QStringLiteral("{PayRecHeader.clientcode}=3");
    struct Case {
        const char *name;
        // Opens the register, fills its inputs, presses OK and returns the control that was used.
        // One register prints through a control of its own, so the loop cannot simply look at the
        // shared one.
        std::function<reports::ReportControl &()> run;
        // The last two are texts the printout must contain and must not contain.
        QString selection, title, window, file, shows, hides;
    };
    Rptjvreg *jv = nullptr;
    const Case cases[] = {
        {"receipt register, date-wise",
         [&]() -> reports::ReportControl & {
             // Set before the screen opens: "R" gives the receipt register and "I" the payment
             // one, and this decides both the selection and the titles.
             run::VoucherRegisterType = "R";
             open<rptPaymentReceiptReg>().cmdOk->raiseClick();
             return report;
         },
         "{PayRecHeader.EntryDate}>=Date(2007,04,01) and {PayRecHeader.EntryDate}<=Date(2008,03,31) and "
         "{PayRecHeader.entrytype}='R' and " + company,
         "Payment Receipt Register (Datewise )  From Date 01/04/2007 To 31/03/2008", "Payment Receipt Register",
         "RepoPayReceiptReg.rpt", "1,234.50", "9,999.00"},
        {"payment register, detail, a party typed by hand",
         [&]() -> reports::ReportControl & {
             // The case before used the same form, so it is closed and the dialog script is
             // replaced; this case then starts with its own register type, options and prompts.
             closeScreens();
             dialogs = std::make_unique<forms::testing::DialogScript>();
             run::VoucherRegisterType = "I";
             auto &f = open<rptPaymentReceiptReg>();
             f.Option1->setValue(true);
             // Only the name is given. The register has to find the party's code itself, which is
             // the 2 in the expected selection.
             f.txtCustName->setText("Rent");
             f.cmdOk->raiseClick();
             return report;
         },
         "{PayRecHeader.EntryDate}>=Date(2007,04,01) and {PayRecHeader.EntryDate}<=Date(2008,03,31) and "
         "{PayRecHeader.entrytype}='I' and {PayRecHeader.Custcode}=2 and " + company,
         "Payment Issue Register (Detail )  From Date 01/04/2007 To 31/03/2008", "Payment Issue Register",
         "RepoPaymentReceiptRegDtlDatewise.rpt", "400.00", "1,234.50"},
        {"receipt register, summary",
         [&]() -> reports::ReportControl & {
             closeScreens();
             dialogs = std::make_unique<forms::testing::DialogScript>();
             run::VoucherRegisterType = "R";
             auto &f = open<rptPaymentReceiptReg>();
             f.Option2->setValue(true);
             f.cmdOk->raiseClick();
             return report;
         },
         "{PayRecHeader.EntryDate}>=Date(2007,04,01) and {PayRecHeader.EntryDate}<=Date(2008,03,31) and "
         "{PayRecHeader.entrytype}='R' and " + company,
         "Payment Receipt Register (Summary )  From Date 01/04/2007 To 31/03/2008", "Payment Receipt Register",
         "RepoPaymentReceiptRegSummary.rpt", "O'Neil Traders", "9,999.00"},
        {"bank book, a bank and no party",
         [&]() -> reports::ReportControl & {
             auto &f = open<RptBankStatment>();
             f.txtbankname->setText("SBI,Camp");
             // The name and the code are set together, as the bank picker would leave them. The
             // selection goes by the code, and the name appears on the printout.
             f.txtbankcode->setText("2");
             f.cmdOk->raiseClick();
             return report;
         },
         "{PayRecHeader.chqdate}>=Date(2007,04,01) and {PayRecHeader.chqdate}<=Date(2008,03,31) and "
         "{bankmst.uniqno}=2 and {payrecheader.clientcode}=3",
         "Bank Statment From Date 01/04/2007 To 31/03/2008", "Bank Statment", "RptBankStatement.rpt", "SBI,Camp",
         "5,555.00"},
        {"cash book, a party",
         [&]() -> reports::ReportControl & {
             auto &f = open<Rptcashbook>();
             // The apostrophe in the name must survive the search for the party, which ends in
             // code 5.
             f.txtCustName->setText("O'Neil Traders");
             f.cmdOk->raiseClick();
             return report;
         },
         "{PayRecHeader.chqdate}>=Date(2007,04,01) and {PayRecHeader.chqdate}<=Date(2008,03,31) and "
         "{payrecheader.paytype}='CHASH' and {payrecheader.custcode}=5 and {payrecheader.clientcode}=3",
         "Bank Statment From Date 01/04/2007 To 31/03/2008", "Bank Statment", "Rptcashbook.rpt", "1,234.50",
         "400.00"},
        {"J.V. register, no party",
         [&]() -> reports::ReportControl & {
             // With no party chosen the selection has no party condition, so the rent payment is
             // printed along with the receipt.
             open<Rptexpences>().cmdOk->raiseClick();
             return report;
         },
         "{PayRecHeader.EntryDate}>=Date(2007,04,01) and {PayRecHeader.EntryDate}<=Date(2008,03,31) and " + company,
         " Statment From Date 01/04/2007 To 31/03/2008", "Bank Statment", "rptexpencesreg.rpt", "rent paid",
         "next year"},
        {"JV register, its own control",
         [&]() -> reports::ReportControl & {
             auto &f = open<Rptjvreg>();
             jv = &f;
             f.cmdOk->raiseClick();
             // Returns the form's own control, where the other cases return the shared report.
             return f.CrystalReport1;
         },
         company, "JV Statment From Date 01/04/2007 To 31/03/2008", " Statment", "rptjvreg.rpt", "next year",
         "other company"},
        {"TDS report",
         [&]() -> reports::ReportControl & {
             // The answer is queued before OK is pressed, since the report asks "Take Preview?"
             // first and sets nothing on a No.
             dialogs->answer(vbYes);
             open<rpttds>().cmdOk->raiseClick();
             return report;
         },
         "{InvHead.chlndt}>=Date(2007,04,01) and {InvHead.chlndt}<=Date(2008,03,31) and {InvHead.clientcode}=3",
         QString(), "Purchase Order", "rpttds.rpt", "25.00", "9,999.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The shared control keeps its title between cases. The TDS report sets none, so without
        // this reset its check for an empty title would meet the one left by an earlier case.
        report.setReportTitle(QString());
        reports::ReportControl &used = c.run();
        EXPECT_EQ(used.SelectionFormula(), c.selection);
        EXPECT_EQ(used.ReportTitle(), c.title);
        EXPECT_EQ(used.WindowTitle(), c.window);
        EXPECT_EQ(used.ReportFileName(), run::BasePath + "\\Reports\\" + c.file);
        EXPECT_TRUE(used.DiscardSavedData());
        QStringList told = prompts();
        // Only the preview question is allowed; anything else said during a run is an error, and
        // its text is shown in the failure.
        told.removeAll(QStringLiteral("Take Preview?"));
        EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
        // Without a document the text checks would mean little: the "hides" check passes on an
        // empty printout.
        ASSERT_TRUE(used.lastDocument());
        EXPECT_TRUE(printed(used).contains(c.shows)) << printed(used).toStdString();
        EXPECT_FALSE(printed(used).contains(c.hides)) << printed(used).toStdString();
        // For the register with its own control, the shared one must not hold the same document.
        if (&used != &report) {
            EXPECT_NE(report.lastDocument(), used.lastDocument());
        }
    }
    // The TDS report gives its period through this formula and not through a title.
    EXPECT_EQ(report.Formulas(0), "x='From 01/04/2007 To 31/03/2008'");
    ASSERT_NE(jv, nullptr);
}

TEST_F(RegisterTest, OnlyThePaymentAndReceiptRegisterRefusesAReversedPeriod)
{
    run::VoucherRegisterType = "R";
    // The dates are reversed by a single day, the smallest period that has to be refused.
    auto &reg = open<rptPaymentReceiptReg>(rt::Date::fromYmd(2008, 1, 2), rt::Date::fromYmd(2008, 1, 1));
    EXPECT_EQ(reg.heading->Caption(), "Payment Receipt Register");
    reg.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"From Date Should Be Less Than To Date"});
    EXPECT_EQ(messages().at(0).icon(), forms::vbInformation);
    EXPECT_TRUE(reg.dtpfrom->hasControlFocus());
    // The refusal comes before printing, so the shared control has no document yet.
    EXPECT_FALSE(report.lastDocument());

    auto &bank = open<RptBankStatment>(rt::Date::fromYmd(2008, 1, 2), rt::Date::fromYmd(2008, 1, 1));
    bank.cmdOk->raiseClick();
    // The bank book takes the same reversed dates, puts them in its title as they stand and
    // prints.
    EXPECT_EQ(report.ReportTitle(), "Bank Statment From Date 02/01/2008 To 01/01/2008");
    EXPECT_TRUE(report.lastDocument());
    // The count is still the one prompt of the first register, so the bank book raised no
    // objection.
    EXPECT_EQ(prompts().size(), 1);
}

TEST_F(RegisterTest, APartyIsPickedOrTypedByItsExactName)
{
    auto &f = open<Rptcashbook>();
    // The search text contains the apostrophe, so the lookup has to cope with it as well.
    pickInLookupBy("Party Name", "O'N");
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtCustName->Text(), "O'Neil Traders");
    EXPECT_EQ(f.txtCustCode->Text(), "5");
    pickInLookupBy("Party Name", QString());   // cancelled: the party stays
    f.cmdcustname->raiseClick();
    EXPECT_EQ(f.txtCustCode->Text(), "5");

    // A name typed over the pick is found by its own name; one that no party has is refused.
    f.txtCustName->setText("Rent");
    // The code box was last filled by the pick, with 5. The selection must use 2, the code of the
    // name now typed, and not the stale one.
    f.cmdOk->raiseClick();
    EXPECT_TRUE(report.SelectionFormula().contains("{payrecheader.custcode}=2"));
    // A marker: if it is still there after the refusal, the register stopped before touching the
    // report.
    report.setSelectionFormula("untouched");
    f.txtCustName->setText("Renters");
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"No party is named \"Renters\". Pick the party from the list."});
    EXPECT_EQ(report.SelectionFormula(), "untouched");

    // An emptied name empties its code when it is left.
    f.txtCustName->setText(QString());
    // Raises the event directly, because setting the text alone does not move the focus.
    f.txtCustName->LostFocus();
    EXPECT_EQ(f.txtCustCode->Text(), "");

    auto &bank = open<RptBankStatment>();
    pickInLookupBy("Bank Name", "HD");
    // "HD" finds HDFC. The name box gets bank and branch joined by a comma, and the code box gets
    // number 4.
    bank.cmdbankname->raiseClick();
    EXPECT_EQ(bank.txtbankname->Text(), "HDFC,Deccan");
    EXPECT_EQ(bank.txtbankcode->Text(), "4");
}

TEST_F(RegisterTest, TheTdsReportAnsweredNoSetsNothing)
{
    // Markers for the formula and the selection. Both must outlast the run, which shows that the
    // question is asked before either is set.
    report.setFormulas(0, "x='kept'");
    report.setSelectionFormula("kept");
    dialogs->answer(vbNo);
    auto &f = open<rpttds>();
    EXPECT_EQ(f.dtpfrom->date(), From);   // the dates typed over the year's
    f.cmdOk->raiseClick();
    EXPECT_EQ(prompts(), QStringList{"Take Preview?"});
    EXPECT_EQ(report.Formulas(0), "x='kept'");
    EXPECT_EQ(report.SelectionFormula(), "kept");
    EXPECT_FALSE(report.lastDocument());
}

TEST_F(RegisterTest, AMissingTemplateIsReportedAndThePreviewEnds)
{
    // The register's template is removed before it runs, so the failure comes while the report is
    // being produced and not from the inputs.
    QFile::remove(folder->path("Reports/Rptcashbook.rpt"));
    open<Rptcashbook>().cmdOk->raiseClick();
    ASSERT_EQ(messages().size(), 1u);
    // A missing template is shown with the critical icon, where a refused input gets the
    // information icon.
    EXPECT_EQ(messages().at(0).icon(), forms::vbCritical);
    EXPECT_FALSE(report.lastDocument());
}

} // namespace
