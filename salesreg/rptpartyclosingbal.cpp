/*
 * Builds the closing balance screen, fills the balances for one date and prints them. OptAll
 * decides both whether the party controls are enabled and whether the fill covers every party. A
 * lookup stores the picked code in SelectedPartyCode, which the fill reads later. The print has no
 * selection, so the fill must run first and must already be limited to the right parties.
 */
#include "salesreg/rptpartyclosingbal.h"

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

RptPartyclosingBal::RptPartyclosingBal() : RegisterScreen(QStringLiteral("RptPartyclosingBal")) { setMdiChild(true); }

void RptPartyclosingBal::CreateControls()
{
    setCaption(QStringLiteral("Party Closing Balance"));
    setDesignSize(8400, 4200);
    makeCaptioned(Label1, "Label1", "PARTY CLOSING BALANCE", {240, 120, 7800, 400});
    makeCaptioned(OptAll, "OptAll", "All", {360, 720, 1800, 300});
    makeCaptioned(OptParty, "OptParty", "Party wise", {2400, 720, 1800, 300});
    // Both buttons share one handler, which reads OptAll instead of being told which button was
    // clicked.
    OptAll->Click = [this] { clickOPt(); };
    OptParty->Click = [this] { clickOPt(); };
    makeCaption(QStringLiteral("Label2"), "Party Name", {360, 1380, 1300, 285});
    makeAt(txtPartyName, "txtPartyName", {1700, 1320, 5200, 360});
    makeCaptioned(cmdcustname, "cmdcustname", "...", {6960, 1320, 450, 360});
    cmdcustname->Click = [this] { partyLookup(); };
    makeAt(txtPartyCode, "txtPartyCode", {7460, 1320, 800, 360});
    txtPartyCode->setVisible(false);
    makeCaption(QStringLiteral("Label3"), "From Date", {360, 2040, 1300, 285});
    makeAt(dtpfrom, "dtpfrom", {1700, 1980, 1800, 360});
    makeCaptioned(cmdOk, "cmdOk", "&OK", {2000, 3000, 1500, 480});
    cmdOk->Click = [this] { cmdOk_Click(); };
    makeCaptioned(cmdExit, "cmdExit", "&EXIT", {3800, 3000, 1500, 480});
    cmdExit->Click = [this] { Unload(); };
}

// Calls clickOPt() itself after setting OptAll, so the party controls are disabled at the start
// even if setting the value raises no Click.
void RptPartyclosingBal::Form_Load()
{
    txtPartyCode->setText(QStringLiteral(" "));
    dtpfrom->setValue(rt::Variant(rt::Today()));
    OptAll->setValue(true);
    clickOPt();
}

void RptPartyclosingBal::clickOPt()
{
    const bool party = !OptAll->Value();
    cmdcustname->setEnabled(party);
    txtPartyName->setEnabled(party);
}

// Leaving the lookup without a pick keeps the earlier name and code together.
void RptPartyclosingBal::partyLookup()
{
    guarded([this] {
        // The code is the third column, with width 0, so it is read back as row 2 and not as row
        // 1.
        FrmFindWindow().ShowHelp(QStringLiteral("select partyname,City,partycode from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 4500},
                                  {QStringLiteral("City"), 1700},
                                  {QStringLiteral("Partycode"), 0}});
        const QStringList row = registers::chosenLookupRow();
        if (row.isEmpty())
            return;
        txtPartyName->setText(row.at(0));
        // value(2) gives an empty string if the row is shorter, where at(2) would be out of range.
        txtPartyCode->setText(row.value(2));
        SelectedPartyCode = std::int32_t(rt::Val(row.value(2)));
    });
}

void RptPartyclosingBal::FillTmpPArtyClosing()
{
    // The code goes along even when OptAll is set; the flag beside it says whether all parties are
    // wanted.
    outstanding::fillPartyClosing(run::CompanyConnection(), OptAll->Value(), SelectedPartyCode, dtpfrom->date());
}

void RptPartyclosingBal::cmdOk_Click()
{
    guarded([this] {
        FillTmpPArtyClosing();
        // No selection and no formulas of an earlier print may reach this template.
        ClearReportFormulas();
        registers::Print print;
        print.templateName = QStringLiteral("RptPartyClosingBal.rpt");
        print.windowTitle = QStringLiteral("Party Closing Ledger.");
        registers::runPrint(print);
    });
}
