/*
 * Prints the receipt or the payment register of a period in one of three layouts. The global
 * run::VoucherRegisterType decides which register it is: Form_Load takes the heading from it and
 * preview filters the vouchers by it, so it has to be set before the form loads and stay unchanged
 * until the preview. The heading's caption then serves as the report's title and window title too.
 */
#include "accounts/rptpaymentreceiptreg.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptPaymentReceiptReg::rptPaymentReceiptReg()
    : AccountRegister(QStringLiteral("rptPaymentReceiptReg"),
                      {.caption = QStringLiteral("Payment Receipt/Issue  Register"),
                       .headingName = QStringLiteral("lblhead"),
                       .heading = QStringLiteral("PAYMENT RECEIPT REGISTER")})
{
}

void rptPaymentReceiptReg::addControls(double top)
{
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(1960, top, 4600, 600);
    // The slot is a reference to the member pointer, so make fills in the member itself. The
    // options are created inside Frame1, which therefore has to exist first. Each is 1400 wide and
    // starts 1500 after the last, so the third ends at 4520, within the frame's 4600.
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 200, 1400, 300);
    };
    option(OptAll, "OptAll", "Datewise", 120);
    option(Option1, "Option1", "Detail", 1620);
    option(Option2, "Option2", "Summary", 3120);
    OptAll->setValue(true);
}

void rptPaymentReceiptReg::Form_Load()
{
    try {
        AccountRegister::Form_Load();
        if (run::VoucherRegisterType == QLatin1String("R"))
            heading->setCaption(QStringLiteral("Payment Receipt Register"));
        else if (run::VoucherRegisterType == QLatin1String("I"))
            heading->setCaption(QStringLiteral("Payment Issue Register"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptPaymentReceiptReg::preview()
{
    // Equal dates pass, which gives a register of a single day.
    if (dtpfrom->date() > dtpto->date()) {
        forms::MsgBox(QStringLiteral("From Date Should Be Less Than To Date"), forms::vbInformation);
        dtpfrom->SetFocus();
        return;
    }
    if (!resolveParty())
        return;
    ClearReportFormulas();
    QStringList conditions{QStringLiteral("{PayRecHeader.EntryDate}>=") + formulaDate(dtpfrom->date()),
                           QStringLiteral("{PayRecHeader.EntryDate}<=") + formulaDate(dtpto->date()),
                           QStringLiteral("{PayRecHeader.entrytype}='") + run::VoucherRegisterType + QStringLiteral("'")};
    if (partyChosen())
        conditions << QStringLiteral("{PayRecHeader.Custcode}=") + rt::Trim(txtCustCode->Text());
    conditions << QStringLiteral("{PayRecHeader.clientcode}=") + QString::number(run::CompanyCode);

    // Datewise is the fallback when neither other option is on. File and option are picked
    // together because the option's caption goes into the title, as in "Payment Issue Register
    // (Detail )  From Date ...".
    const char *file = "RepoPayReceiptReg.rpt";
    forms::OptionButton *chosen = OptAll;
    if (Option1->Value()) {
        file = "RepoPaymentReceiptRegDtlDatewise.rpt";
        chosen = Option1;
    } else if (Option2->Value()) {
        file = "RepoPaymentReceiptRegSummary.rpt";
        chosen = Option2;
    }
    reports::ReportControl &report = *run::MainReportControl;
    report.setDiscardSavedData(true);
    report.setSelectionFormula(joinConditions(conditions));
    report.setReportTitle(heading->Caption() + QStringLiteral(" (") + chosen->Caption() + QStringLiteral(" ) ") +
                          QStringLiteral(" From Date ") + titleDate(dtpfrom->date()) + QStringLiteral(" To ") +
                          titleDate(dtpto->date()));
    report.setWindowTitle(heading->Caption());
    report.setReportFileName(templateFile(file));
    report.setAction(1);
}
