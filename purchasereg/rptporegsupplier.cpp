#include "purchasereg/rptporegsupplier.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "purchasereg/purchaseregisters.h"
#include "state/runstate.h"

rptPORegSupplier::rptPORegSupplier() : forms::Form(QStringLiteral("rptPORegSupplier")) { setMdiChild(true); }

void rptPORegSupplier::CreateControls()
{
    setCaption(QStringLiteral("PO Register"));
    setDesignSize(8400, 4800);
    make(Label3, QStringLiteral("Label3"));
    Label3->setFontBold(true);
    Label3->setFontSize(14);
    Label3->Move(240, 120, 7000, 450);

    make(optdatewise, QStringLiteral("optdatewise"));
    optdatewise->setCaption(QStringLiteral("Date wise"));
    optdatewise->Move(360, 780, 2000, 315);
    make(optcustwise, QStringLiteral("optcustwise"));
    optcustwise->Move(2800, 780, 2000, 315);

    make(framData, QStringLiteral("framData"));
    framData->Move(240, 1200, 7920, 900);
    make(Label1, QStringLiteral("Label1"), framData);
    Label1->setCaption(QStringLiteral("Party Name"));
    Label1->Move(120, 360, 1500, 285);
    make(txtdata, QStringLiteral("txtdata"), framData);
    txtdata->Move(1700, 330, 5300, 330);
    make(cmdcustname, QStringLiteral("cmdcustname"), framData);
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(7100, 330, 600, 330);

    make(Label2, QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("From Date"));
    Label2->Move(360, 2400, 1300, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->setFormat(forms::dtpShortDate);
    dtpfrom->Move(1700, 2370, 1700, 315);
    make(Label4, QStringLiteral("Label4"));
    Label4->setCaption(QStringLiteral("To Date"));
    Label4->Move(3800, 2400, 1200, 285);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->setFormat(forms::dtpShortDate);
    dtpto->Move(5000, 2370, 1700, 315);

    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&Preview"));
    cmdOk->Move(1800, 3300, 1700, 500);
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&Exit"));
    cmdExit->Move(4200, 3300, 1700, 500);
    cmdExit->setCancel(true);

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
    try {
        PrepareForm(*this);
        Label3->setCaption(QStringLiteral("PO Issue Register"));
        optcustwise->setCaption(QStringLiteral("SupplierWise"));
        optdatewise->setValue(true);
        framData->setVisible(false);
        cleartext();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptPORegSupplier::cleartext()
{
    dtpfrom->setValue(rt::Variant(run::MonthStartDate));
    dtpto->setValue(rt::Variant(run::MonthEndDate));
    txtdata->setText(QString());
}

void rptPORegSupplier::cmdcustname_Click()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster"),
                                 {{QStringLiteral("Party Name"), 5000},
                                  {QStringLiteral("Party Code"), 2000},
                                  {QStringLiteral("City"), 3000}});
        const QStringList row = salesreg::chosenLookupRow();
        if (row.isEmpty())
            return;
        txtdata->setText(rt::Trim(row.at(0)));
        PickedPartyCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptPORegSupplier::cmdOk_Click()
{
    forms::setMousePointer(forms::vbHourglass);
    try {
        ClearReportFormulas();
        purchasereg::OrderChoice c;
        c.supplierWise = optcustwise->Value();
        c.heading = Label3->Caption();
        c.supplier = PickedPartyCode;
        c.from = dtpfrom->date();
        c.to = dtpto->date();
        c.company = run::CompanyCode;
        if (c.supplierWise && txtdata->Text().isEmpty()) {
            forms::setMousePointer(forms::vbDefault);
            forms::MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
            cmdcustname->SetFocus();
            return;
        }
        salesreg::runPrint(purchasereg::orderRegisterPrint(c));
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
        return;
    }
    forms::setMousePointer(forms::vbDefault);
}
