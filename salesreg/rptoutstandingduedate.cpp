#include "salesreg/rptoutstandingduedate.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "common/gridhelpers.h"
#include "common/reportworktables.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "salesreg/outstanding.h"
#include "salesreg/salesregister.h"
#include "state/runstate.h"

rptoutstandingduedate::rptoutstandingduedate() : forms::Form(QStringLiteral("rptoutstandingduedate")) { setMdiChild(true); }

void rptoutstandingduedate::CreateControls()
{
    setCaption(QStringLiteral("outstanding duedate Register"));
    setDesignSize(9600, 6000);
    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("OUTSTANDING REGISTER(with Due date)"));
    Label1->Move(240, 120, 9000, 400);
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(240, 600, 9100, 3900);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left, double top) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, top, 2100, 300);
    };
    option(opcust, "opcust", "&Customer wise", 120, 240);
    option(optall, "optall", "&All  Detail", 2300, 240);
    option(OptCust, "OptCust", "Ledger wise Detail", 4480, 240);
    option(optsup, "optsup", "&Supplier wise", 6660, 240);
    for (forms::OptionButton *o : {opcust, optall, optsup})
        o->Click = [this] { FRAMPARTY->setVisible(false); };
    OptCust->Click = [this] { FRAMPARTY->setVisible(true); };

    make(FRAMPARTY, QStringLiteral("FRAMPARTY"), Frame1);
    FRAMPARTY->Move(120, 700, 8800, 900);
    auto *partyLabel = make<forms::Label>(QStringLiteral("Label2"), FRAMPARTY);
    partyLabel->setCaption(QStringLiteral("Party Name"));
    partyLabel->Move(120, 300, 1300, 285);
    make(txtCustName, QStringLiteral("txtCustName"), FRAMPARTY);
    txtCustName->Move(1500, 240, 5200, 360);
    txtCustName->KeyPress = [this](int &key) {
        RememberKeyChar(std::int16_t(key));
        key = 0;
        partyLookup();
    };
    make(cmdcustname, QStringLiteral("cmdcustname"), FRAMPARTY);
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(6760, 240, 450, 360);
    cmdcustname->Click = [this] { partyLookup(); };
    make(txtCustCode, QStringLiteral("txtCustCode"), FRAMPARTY);
    txtCustCode->Move(7300, 240, 1300, 360);
    txtCustCode->setVisible(false);

    make(chkoutstanding, QStringLiteral("chkoutstanding"), Frame1);
    chkoutstanding->setCaption(QStringLiteral("Only Outstanding"));
    chkoutstanding->Move(120, 1800, 2400, 300);
    make(CHKSUMMARY, QStringLiteral("CHKSUMMARY"), Frame1);
    CHKSUMMARY->setCaption(QStringLiteral("Summary"));
    CHKSUMMARY->Move(2700, 1800, 1800, 300);
    auto *fromLabel = make<forms::Label>(QStringLiteral("Label3"), Frame1);
    fromLabel->setCaption(QStringLiteral("From Date"));
    fromLabel->Move(120, 2460, 1100, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"), Frame1);
    dtpfrom->Move(1300, 2400, 1800, 360);
    auto *toLabel = make<forms::Label>(QStringLiteral("Label4"), Frame1);
    toLabel->setCaption(QStringLiteral("To Date"));
    toLabel->Move(3400, 2460, 1000, 285);
    make(dtpto, QStringLiteral("dtpto"), Frame1);
    dtpto->Move(4500, 2400, 1800, 360);

    auto button = [this](forms::CommandButton *&slot, const char *name, const char *caption, double left) {
        make(slot, QString::fromLatin1(name));
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 4800, 1500, 480);
    };
    button(Command2, "Command2", "&Refresh", 1200);
    button(cmdOk, "cmdOk", "&Preview", 2900);
    button(cmdCancel, "cmdCancel", "&CANCEL", 4600);
    button(cmdExit, "cmdExit", "&EXIT", 6300);
    Command2->Click = [] { EmptyReportWorkTables(); };
    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

void rptoutstandingduedate::Form_Load()
{
    try {
        PrepareForm(*this);
        txtCustCode->setText(QStringLiteral(" "));
        dtpfrom->setValue(rt::Variant(run::MonthStartDate));
        dtpto->setValue(rt::Variant(run::MonthEndDate));
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptoutstandingduedate::Form_Resize() { ResizeFormControls(*this); }

void rptoutstandingduedate::cleartext()
{
    optall->setValue(true);
    FRAMPARTY->setVisible(false);
    cmdcustname->setEnabled(false);
}

void rptoutstandingduedate::partyLookup()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select partyname,partycode,city from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("City"), 3000}});
        const QStringList row = salesreg::chosenLookupRow();
        if (row.isEmpty())
            return;
        txtCustName->setText(rt::Trim(row.at(0)));
        txtCustCode->setText(QString::number(std::int32_t(rt::Val(rt::Trim(row.value(1))))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptoutstandingduedate::cmdOk_Click()
{
    using outstanding::DueView;
    try {
        outstanding::DueChoice c;
        c.view = OptCust->Value()  ? DueView::LedgerWise
                 : opcust->Value() ? DueView::CustomerWise
                 : optsup->Value() ? DueView::SupplierWise
                                   : DueView::AllDetail;
        if (c.view == DueView::LedgerWise) {
            if (rt::Trim(txtCustCode->Text()).isEmpty()) {
                forms::MsgBox(QStringLiteral("Please Select Party Name From List"), forms::vbInformation);
                return;
            }
            c.party = std::int32_t(rt::Val(txtCustCode->Text()));
        }
        c.onlyOutstanding = chkoutstanding->Value() == forms::vbChecked;
        c.from = dtpfrom->date();
        c.to = dtpto->date();
        c.today = rt::Today();
        c.company = run::CompanyCode;
        forms::setMousePointer(forms::vbHourglass);
        outstanding::fillDueDateRows(run::CompanyConnection(), c);
        for (int i = c.view == DueView::SupplierWise ? 3 : 1; i > 0; --i)
            ClearReportFormulas();
        forms::setMousePointer(forms::vbDefault);
        salesreg::Print print;
        print.templateName = outstanding::dueDateTemplate(c.view, CHKSUMMARY->Value() == forms::vbChecked);
        print.windowTitle = QStringLiteral("Outstanding Register");
        salesreg::runPrint(print);
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
    }
}
