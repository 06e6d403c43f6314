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

RptPartyclosingBal::RptPartyclosingBal() : forms::Form(QStringLiteral("RptPartyclosingBal")) { setMdiChild(true); }

void RptPartyclosingBal::CreateControls()
{
    setCaption(QStringLiteral("Party Closing Balance"));
    setDesignSize(8400, 4200);
    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("PARTY CLOSING BALANCE"));
    Label1->Move(240, 120, 7800, 400);
    make(OptAll, QStringLiteral("OptAll"));
    OptAll->setCaption(QStringLiteral("All"));
    OptAll->Move(360, 720, 1800, 300);
    make(OptParty, QStringLiteral("OptParty"));
    OptParty->setCaption(QStringLiteral("Party wise"));
    OptParty->Move(2400, 720, 1800, 300);
    OptAll->Click = [this] { clickOPt(); };
    OptParty->Click = [this] { clickOPt(); };
    auto *partyLabel = make<forms::Label>(QStringLiteral("Label2"));
    partyLabel->setCaption(QStringLiteral("Party Name"));
    partyLabel->Move(360, 1380, 1300, 285);
    make(txtPartyName, QStringLiteral("txtPartyName"));
    txtPartyName->Move(1700, 1320, 5200, 360);
    make(cmdcustname, QStringLiteral("cmdcustname"));
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(6960, 1320, 450, 360);
    cmdcustname->Click = [this] { partyLookup(); };
    make(txtPartyCode, QStringLiteral("txtPartyCode"));
    txtPartyCode->Move(7460, 1320, 800, 360);
    txtPartyCode->setVisible(false);
    auto *fromLabel = make<forms::Label>(QStringLiteral("Label3"));
    fromLabel->setCaption(QStringLiteral("From Date"));
    fromLabel->Move(360, 2040, 1300, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1700, 1980, 1800, 360);
    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&OK"));
    cmdOk->Move(2000, 3000, 1500, 480);
    cmdOk->Click = [this] { cmdOk_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&EXIT"));
    cmdExit->Move(3800, 3000, 1500, 480);
    cmdExit->Click = [this] { Unload(); };
}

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

void RptPartyclosingBal::partyLookup()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select partyname,City,partycode from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 4500},
                                  {QStringLiteral("City"), 1700},
                                  {QStringLiteral("Partycode"), 0}});
        const QStringList row = salesreg::chosenLookupRow();
        if (row.isEmpty())
            return;
        txtPartyName->setText(row.at(0));
        txtPartyCode->setText(row.value(2));
        SelectedPartyCode = std::int32_t(rt::Val(row.value(2)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void RptPartyclosingBal::FillTmpPArtyClosing()
{
    outstanding::fillPartyClosing(run::CompanyConnection(), OptAll->Value(), SelectedPartyCode, dtpfrom->date());
}

void RptPartyclosingBal::cmdOk_Click()
{
    try {
        FillTmpPArtyClosing();
        // No selection and no formulas of an earlier print may reach this template.
        ClearReportFormulas();
        salesreg::Print print;
        print.templateName = QStringLiteral("RptPartyClosingBal.rpt");
        print.windowTitle = QStringLiteral("Party Closing Ledger.");
        salesreg::runPrint(print);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
