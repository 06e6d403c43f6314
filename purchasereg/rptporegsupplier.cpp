/*
 * Turns a period, and for the supplier-wise print one supplier, into a purchase order register
 * print. CreateControls builds the controls and ties their clicks to handlers, Form_Load puts the
 * form into its date-wise state, and cmdOk_Click gathers the input into an OrderChoice for
 * orderRegisterPrint. The supplier travels in two parts, the name in txtdata and the code in
 * PickedPartyCode, which the lookup in cmdcustname_Click sets.
 */
#include "purchasereg/rptporegsupplier.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/registerscreen.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "purchasereg/purchaseregisters.h"
#include "state/runstate.h"

rptPORegSupplier::rptPORegSupplier() : RegisterScreen(QStringLiteral("rptPORegSupplier")) { setMdiChild(true); }

void rptPORegSupplier::CreateControls()
{
    setCaption(QStringLiteral("PO Register"));
    setDesignSize(8400, 4800);
    make(Label3, QStringLiteral("Label3"));
    Label3->setFontBold(true);
    Label3->setFontSize(14);
    Label3->Move(240, 120, 7000, 450);

    makeCaptioned(optdatewise, "optdatewise", "Date wise", {360, 780, 2000, 315});
    makeAt(optcustwise, "optcustwise", {2800, 780, 2000, 315});

    makeAt(framData, "framData", {240, 1200, 7920, 900});
    makeCaptioned(Label1, "Label1", "Party Name", {120, 360, 1500, 285}, framData);
    makeAt(txtdata, "txtdata", {1700, 330, 5300, 330}, framData);
    makeCaptioned(cmdcustname, "cmdcustname", "...", {7100, 330, 600, 330}, framData);

    makeCaptioned(Label2, "Label2", "From Date", {360, 2400, 1300, 285});
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->setFormat(forms::dtpShortDate);
    dtpfrom->Move(1700, 2370, 1700, 315);
    makeCaptioned(Label4, "Label4", "To Date", {3800, 2400, 1200, 285});
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->setFormat(forms::dtpShortDate);
    dtpto->Move(5000, 2370, 1700, 315);

    makeCaptioned(cmdOk, "cmdOk", "&Preview", {1800, 3300, 1700, 500});
    makeCaptioned(cmdExit, "cmdExit", "&Exit", {4200, 3300, 1700, 500});
    cmdExit->setCancel(true);

    // Both options clear the input, so a supplier chosen before the switch has to be picked again.
    optcustwise->Click = [this] {
        cleartext();
        framData->setVisible(true);
    };
    optdatewise->Click = [this] {
        framData->setVisible(false);
        cleartext();
    };
    cmdcustname->Click = [this] { cmdcustname_Click(); };
    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdExit->Click = [this] { Unload(); };
}

void rptPORegSupplier::Form_Load()
{
    guarded([this] {
        PrepareForm(*this);
        Label3->setCaption(QStringLiteral("PO Issue Register"));
        optcustwise->setCaption(QStringLiteral("SupplierWise"));
        optdatewise->setValue(true);
        framData->setVisible(false);
        cleartext();
    });
}

// Puts the dates back to the run's month and empties the name box. PickedPartyCode keeps its
// value, so a test for code 0 would not notice an emptied box; cmdOk_Click tests the text.
void rptPORegSupplier::cleartext()
{
    dtpfrom->setValue(rt::Variant(run::MonthStartDate));
    dtpto->setValue(rt::Variant(run::MonthEndDate));
    txtdata->setText(QString());
}

void rptPORegSupplier::cmdcustname_Click()
{
    guarded([this] {
        const QStringList row = regscreen::pick(QStringLiteral("select partyName,Partycode,city from PartyMaster"),
                                                regscreen::partyColumns(2000), *txtdata);
        // An empty row means that nothing was chosen, and the earlier code then stays.
        if (!row.isEmpty())
            PickedPartyCode = regscreen::codeOf(row);
    });
}

void rptPORegSupplier::cmdOk_Click()
{
    preview([this] {
        purchasereg::OrderChoice c;
        c.supplierWise = optcustwise->Value();
        // The heading is the label's caption, so the text set in Form_Load also reaches the print.
        c.heading = Label3->Caption();
        c.supplier = PickedPartyCode;
        c.from = dtpfrom->date();
        c.to = dtpto->date();
        c.company = run::CompanyCode;
        // A date-wise print needs no supplier and passes here with an empty box.
        if (c.supplierWise && txtdata->Text().isEmpty()) {
            // Reset first, so the message does not wait under a busy pointer.
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
            cmdcustname->SetFocus();
            return;
        }
        registers::runPrint(purchasereg::orderRegisterPrint(c));
    });
}
