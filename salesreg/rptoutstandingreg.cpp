/*
 * Builds the settlement register screen and previews it in one of four views. The chosen option
 * controls whether the party lookup button is enabled and which party type it lists. cmdOk_Click()
 * first fills the settlement rows for the whole period and company, without regard to the view.
 * The view and party come in afterwards, through the selection, title and template that
 * settlementPrint() returns.
 */
#include "salesreg/rptoutstandingreg.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "salesreg/outstanding.h"
#include "salesreg/salesregister.h"
#include "state/runstate.h"

rptOutStandingReg::rptOutStandingReg() : PartyPeriodScreen(QStringLiteral("rptOutStandingReg")) { setMdiChild(true); }

void rptOutStandingReg::CreateControls()
{
    setCaption(QStringLiteral("Outstanding Register"));
    setDesignSize(9600, 5200);
    makeFrame(QStringLiteral("Debtors-Creditors Ledger(OUTSTANDING REGISTER)"), 3000);
    makeView(optall, "optall", "&All", 120, 240);
    makeView(OptCust, "OptCust", "&Customerwise", 2300, 240);
    makeView(optsup, "optsup", "&Supplier wise", 4480, 240);
    makeView(OptSummary, "OptSummary", "Summary wise", 6660, 240);
    // A party is needed only in these two views; the other two switch the lookup button off.
    for (forms::OptionButton *o : {OptCust, optsup})
        o->Click = [this] { cmdcustname->setEnabled(true); };
    for (forms::OptionButton *o : {optall, OptSummary})
        o->Click = [this] { cmdcustname->setEnabled(false); };
    makePartyBox(Frame1, 840);
    // Locked against typing, so the name shown cannot be edited away from the code held in
    // txtCustCode.
    txtCustName->setLocked(true);
    makePeriod(1500);
    makePreviewButtons(2000, 3900);
}

void rptOutStandingReg::Form_Load() { loadWithPeriod(run::YearStartDate, run::YearEndDate); }

void rptOutStandingReg::cleartext()
{
    optall->setValue(true);
    cmdcustname->setEnabled(false);
}

// The type follows the option set when the lookup opens. Anything but OptCust gives Supplier,
// which suits optsup, the other view with the button enabled.
QString rptOutStandingReg::partyLookupSql() const
{
    const QString type = OptCust->Value() ? QStringLiteral("Customer") : QStringLiteral("Supplier");
    return QStringLiteral("select partyName,Partycode,city from PartyMaster where partytype='") + type +
           QStringLiteral("'");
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
        // The code is passed in all four views; the view passed with it tells settlementPrint()
        // which kind of register is wanted.
        const outstanding::SettlementPrint s = outstanding::settlementPrint(
            view, std::int32_t(rt::Val(txtCustCode->Text())), dtpfrom->date(), dtpto->date());
        registers::Print print;
        print.selection = s.selection;
        print.title = s.title;
        print.templateName = s.templateName;
        print.windowTitle = QStringLiteral("Outstanding Register");
        registers::runPrint(print);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Reached after success and after a caught error alike, so a failed fill does not leave the
    // hourglass on.
    forms::setMousePointer(forms::vbDefault);
}
