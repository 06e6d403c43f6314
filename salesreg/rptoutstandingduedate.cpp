/*
 * Builds the due-date screen and turns its options into one outstanding::DueChoice. The option
 * buttons decide the view and whether the party frame shows. On preview, cmdOk_Click() checks the
 * party, fills the rows for that choice, and only then prints the template matching the view and
 * the summary tick. The print carries no selection of its own, so what is filled decides what is
 * reported.
 */
#include "salesreg/rptoutstandingduedate.h"

#include "common/dataaccess.h"
#include "common/framework.h"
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

rptoutstandingduedate::rptoutstandingduedate() : PartyPeriodScreen(QStringLiteral("rptoutstandingduedate"))
{
    setMdiChild(true);
}

void rptoutstandingduedate::CreateControls()
{
    setCaption(QStringLiteral("outstanding duedate Register"));
    setDesignSize(9600, 6000);
    makeFrame(QStringLiteral("OUTSTANDING REGISTER(with Due date)"), 3900);
    makeView(opcust, "opcust", "&Customer wise", 120, 240);
    makeView(optall, "optall", "&All  Detail", 2300, 240);
    makeView(OptCust, "OptCust", "Ledger wise Detail", 4480, 240);
    makeView(optsup, "optsup", "&Supplier wise", 6660, 240);
    // opcust and OptCust differ by more than a letter: opcust prints customer wise and needs no
    // party, while OptCust is the ledger view and brings up the party frame.
    for (forms::OptionButton *o : {opcust, optall, optsup})
        o->Click = [this] { FRAMPARTY->setVisible(false); };
    OptCust->Click = [this] { FRAMPARTY->setVisible(true); };

    makeAt(FRAMPARTY, "FRAMPARTY", {120, 700, 8800, 900}, Frame1);
    makePartyBox(FRAMPARTY, 240);
    txtCustName->KeyPress = [this](int &key) { lookupKey(key, [this] { partyLookup(); }); };

    makeCaptioned(chkoutstanding, "chkoutstanding", "Only Outstanding", {120, 1800, 2400, 300}, Frame1);
    makeCaptioned(CHKSUMMARY, "CHKSUMMARY", "Summary", {2700, 1800, 1800, 300}, Frame1);
    makePeriod(2400);

    makeButton(Command2, "Command2", "&Refresh", 1200, 4800);
    makePreviewButtons(2900, 4800);
    Command2->Click = [] { EmptyReportWorkTables(); };
}

void rptoutstandingduedate::Form_Load() { loadWithPeriod(run::MonthStartDate, run::MonthEndDate); }

// Hides the frame directly as well as setting optall, so the starting state does not depend on a
// Click being raised.
void rptoutstandingduedate::cleartext()
{
    optall->setValue(true);
    FRAMPARTY->setVisible(false);
    cmdcustname->setEnabled(false);
}

QString rptoutstandingduedate::partyLookupSql() const
{
    return QStringLiteral("select partyname,partycode,city from PartyMaster");
}

void rptoutstandingduedate::cmdOk_Click()
{
    using outstanding::DueView;
    try {
        outstanding::DueChoice c;
        // All detail is the fallback, so a screen with no option set still yields a valid view.
        c.view = OptCust->Value()  ? DueView::LedgerWise
                 : opcust->Value() ? DueView::CustomerWise
                 : optsup->Value() ? DueView::SupplierWise
                                   : DueView::AllDetail;
        // Only the ledger view reads the party code. A blank or space-only code ends the preview
        // here, before the hourglass shows and before any rows are written.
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
        registers::Print print;
        print.templateName = outstanding::dueDateTemplate(c.view, CHKSUMMARY->Value() == forms::vbChecked);
        print.windowTitle = QStringLiteral("Outstanding Register");
        registers::runPrint(print);
    } catch (const rt::Error &e) {
        // An error during the fill arrives with the hourglass still on, so the pointer is put back
        // before the message appears.
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
    }
}
