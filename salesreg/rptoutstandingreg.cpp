#include "salesreg/rptoutstandingreg.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "salesreg/outstanding.h"
#include "salesreg/salesregister.h"
#include "state/runstate.h"

rptOutStandingReg::rptOutStandingReg() : forms::Form(QStringLiteral("rptOutStandingReg")) { setMdiChild(true); }

void rptOutStandingReg::CreateControls()
{
    setCaption(QStringLiteral("Outstanding Register"));
    setDesignSize(9600, 5200);
    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Debtors-Creditors Ledger(OUTSTANDING REGISTER)"));
    Label1->Move(240, 120, 9000, 400);
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(240, 600, 9100, 3000);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 240, 2100, 300);
    };
    option(optall, "optall", "&All", 120);
    option(OptCust, "OptCust", "&Customerwise", 2300);
    option(optsup, "optsup", "&Supplier wise", 4480);
    option(OptSummary, "OptSummary", "Summary wise", 6660);
    for (forms::OptionButton *o : {OptCust, optsup})
        o->Click = [this] { cmdcustname->setEnabled(true); };
    for (forms::OptionButton *o : {optall, OptSummary})
        o->Click = [this] { cmdcustname->setEnabled(false); };

    auto *partyLabel = make<forms::Label>(QStringLiteral("Label2"), Frame1);
    partyLabel->setCaption(QStringLiteral("Party Name"));
    partyLabel->Move(120, 900, 1300, 285);
    make(txtCustName, QStringLiteral("txtCustName"), Frame1);
    txtCustName->Move(1500, 840, 5200, 360);
    txtCustName->setLocked(true);
    make(cmdcustname, QStringLiteral("cmdcustname"), Frame1);
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(6760, 840, 450, 360);
    cmdcustname->Click = [this] { partyLookup(); };
    make(txtCustCode, QStringLiteral("txtCustCode"), Frame1);
    txtCustCode->Move(7300, 840, 1300, 360);
    txtCustCode->setVisible(false);

    auto *fromLabel = make<forms::Label>(QStringLiteral("Label3"), Frame1);
    fromLabel->setCaption(QStringLiteral("From Date"));
    fromLabel->Move(120, 1560, 1100, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"), Frame1);
    dtpfrom->Move(1300, 1500, 1800, 360);
    auto *toLabel = make<forms::Label>(QStringLiteral("Label4"), Frame1);
    toLabel->setCaption(QStringLiteral("To Date"));
    toLabel->Move(3400, 1560, 1000, 285);
    make(dtpto, QStringLiteral("dtpto"), Frame1);
    dtpto->Move(4500, 1500, 1800, 360);

    auto button = [this](forms::CommandButton *&slot, const char *name, const char *caption, double left) {
        make(slot, QString::fromLatin1(name));
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 3900, 1500, 480);
    };
    button(cmdOk, "cmdOk", "&Preview", 2000);
    button(cmdCancel, "cmdCancel", "&CANCEL", 3700);
    button(cmdExit, "cmdExit", "&EXIT", 5400);
    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

void rptOutStandingReg::Form_Load()
{
    try {
        PrepareForm(*this);
        txtCustCode->setText(QStringLiteral(" "));
        dtpfrom->setValue(rt::Variant(run::YearStartDate));
        dtpto->setValue(rt::Variant(run::YearEndDate));
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptOutStandingReg::Form_Resize() { ResizeFormControls(*this); }

void rptOutStandingReg::cleartext()
{
    optall->setValue(true);
    cmdcustname->setEnabled(false);
}

void rptOutStandingReg::partyLookup()
{
    try {
        const QString type = OptCust->Value() ? QStringLiteral("Customer") : QStringLiteral("Supplier");
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster where partytype='") +
                                     type + QStringLiteral("'"),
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

void rptOutStandingReg::cmdOk_Click()
{
    using outstanding::PartyView;
    const PartyView view = OptCust->Value()      ? PartyView::CustomerWise
                           : optsup->Value()     ? PartyView::SupplierWise
                           : OptSummary->Value() ? PartyView::SummaryWise
                                                 : PartyView::All;
    // The party is asked for before anything is written.
    if ((view == PartyView::CustomerWise || view == PartyView::SupplierWise) && txtCustName->Text().isEmpty()) {
        forms::MsgBox(QStringLiteral("Select party Name Form List"), forms::vbExclamation);
        cmdcustname->SetFocus();
        return;
    }
    try {
        forms::setMousePointer(forms::vbHourglass);
        outstanding::fillSettlementRows(run::CompanyConnection(), dtpfrom->date(), dtpto->date(), run::CompanyCode);
        ClearReportFormulas();
        if (view == PartyView::All)
            ClearReportFormulas();
        ClearReportFormulas();
        forms::setMousePointer(forms::vbDefault);
        const outstanding::SettlementPrint s = outstanding::settlementPrint(
            view, std::int32_t(rt::Val(txtCustCode->Text())), dtpfrom->date(), dtpto->date());
        salesreg::Print print;
        print.selection = s.selection;
        print.title = s.title;
        print.templateName = s.templateName;
        print.windowTitle = QStringLiteral("Outstanding Register");
        salesreg::runPrint(print);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    forms::setMousePointer(forms::vbDefault);
}
