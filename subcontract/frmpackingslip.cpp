/*
 * Builds a small form that picks an optional sub-contractor and a date period, then prints the
 * packing entries that match. Form_Load fills in the period and cmdcustname_Click fills the party
 * boxes from a find window. On OK, those same controls are read twice: selectionFormula turns them
 * into the filter of the report, periodFormula into its heading text. The two must keep using the
 * same dates, or the heading would name a period other than the one printed.
 */
#include "subcontract/frmpackingslip.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

FrmPackingSlip::FrmPackingSlip() : forms::Form(QStringLiteral("FrmPackingSlip")) {}

void FrmPackingSlip::CreateControls()
{
    setCaption(QStringLiteral("Packing Slip"));
    setDesignSize(7800, 3800);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("PACKING SLIP"));
    Label3->setFontBold(true);
    Label3->setFontSize(14);
    Label3->Move(2600, 120, 3000, 400);
    // The control name comes from the count of controls so far plus one, so it depends on the
    // order of the make calls. With only the title made before it, the first caption becomes
    // Label2; one more control ahead of it would turn that into Label3, the title's own name.
    auto label = [this](const char *text, double left, double top) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1));
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, 1050, 285);
    };
    label("Party Name", 300, 870);
    make(txtPartyName, QStringLiteral("txtPartyName"));
    txtPartyName->Move(1500, 840, 3900, 315);
    make(txtPartyCode, QStringLiteral("txtPartyCode"));
    txtPartyCode->Move(5450, 840, 900, 315);
    // Disabled so that the code comes from the find window and is not typed by hand.
    txtPartyCode->setEnabled(false);
    txtPartyCode->setBackColor(0xC0FFFFu);
    // A lone blank stands for no party chosen; selectionFormula trims it away.
    txtPartyCode->setText(QStringLiteral(" "));
    make(cmdcustname, QStringLiteral("cmdcustname"));
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(6400, 840, 450, 315);
    cmdcustname->Click = [this] { cmdcustname_Click(); };
    label("From Date", 300, 1470);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1500, 1440, 1700, 315);
    label("To Date", 3600, 1470);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->Move(4700, 1440, 1700, 315);
    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&OK"));
    cmdOk->Move(1800, 2400, 1700, 600);
    cmdOk->setDefault(true);
    cmdOk->Click = [this] { cmdOk_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&EXIT"));
    cmdExit->Move(3900, 2400, 1700, 600);
    cmdExit->setCancel(true);
    cmdExit->Click = [this] { Unload(); };
}

void FrmPackingSlip::Form_Load()
{
    PrepareForm(*this);
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
}

void FrmPackingSlip::cmdcustname_Click()
{
    try {
        // HelpResult is shared run state, so an earlier pick is cleared first; otherwise it could
        // be taken for this one.
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(
            QStringLiteral("select partyname,city,partycode from partymaster WHERE partytype='Sub Contractor'"),
            {{QStringLiteral("Party Name"), 4500}, {QStringLiteral("City"), 1700}, {QStringLiteral("Partycode"), 0}});
        // With no row picked, or one without a name, both boxes keep what they had.
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        txtPartyName->setText(run::HelpResult.at(0));
        // The third column is the code, given width 0 in the window but still returned with the
        // row.
        txtPartyCode->setText(run::HelpResult.value(2));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

QString FrmPackingSlip::periodFormula() const
{
    // The value is a quoted text inside the formula, hence the apostrophe after x= and the one
    // closing it.
    return QStringLiteral("x='  From Date :  ") + rt::CStr(rt::Variant(dtpfrom->date())) + QStringLiteral("  To Date :  ") +
           rt::CStr(rt::Variant(dtpto->date())) + QLatin1Char('\'');
}

// Company 3 with party code 12 gives {PackHead.clientcode}=3 and {PackHead.Partycode}=12, followed
// by the two date limits. Without a code the party condition is left out and every sub-contractor
// is printed. Both dates are included; a From Date after the To Date matches nothing.
QString FrmPackingSlip::selectionFormula() const
{
    QString selection = QStringLiteral("{PackHead.clientcode}=") + QString::number(run::CompanyCode);
    if (!rt::Trim(txtPartyCode->Text()).isEmpty())
        selection += QStringLiteral(" and {PackHead.Partycode}=") + rt::CStr(rt::Val(txtPartyCode->Text()));
    // The heading prints the period: the entries printed are those of the period.
    return selection + QStringLiteral(" and {PackHead.PackDate}>=") + ReportFormulaDate(dtpfrom->date()) +
           QStringLiteral(" and {PackHead.PackDate}<=") + ReportFormulaDate(dtpto->date());
}

void FrmPackingSlip::cmdOk_Click()
{
    try {
        entry::printReport(QStringLiteral("RptPackingSlipDtl.rpt"), QStringLiteral("OutStanding Ledger"),
                           selectionFormula(), periodFormula());
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
