/*
 * Lets the user choose challans in one of three ways and turns that choice into a selection
 * formula for the printed register. The option buttons show or hide the frame holding the party
 * and item boxes, and lookups opened by keys in those boxes fill them. Preview reads the options,
 * dates and boxes afresh, resolves the party name to its code by query, and hands the formula and
 * the period text to the report.
 */
#include "subcontract/rptchallanreg.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/registerscreen.h"
#include "common/screens.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptChallanReg::rptChallanReg() : RegisterScreen(QStringLiteral("rptChallanReg")) {}

void rptChallanReg::CreateControls()
{
    setCaption(QStringLiteral("Outward Register"));
    setDesignSize(8400, 4600);
    makeCaptioned(Label4, "Label4", "OUTWARD REGISTER", {2600, 120, 4000, 400});
    Label4->setFontBold(true);
    Label4->setFontSize(14);
    makeCaptioned(OPTALLDT, "OPTALLDT", "Datewise", {600, 720, 2200, 315});
    makeCaptioned(OPTCUST, "OPTCUST", "SubContractorwise", {3000, 720, 2200, 315});
    makeCaptioned(OPTITEM, "OPTITEM", "Itemwise", {5700, 720, 2200, 315});
    // The period's captions are named by their place among the controls.
    makeCaption(QStringLiteral("Label%1").arg(Controls().size() + 1), "From Date", {600, 1290, 1050, 285});
    makeAt(dtpfrom, "dtpfrom", {1700, 1260, 1700, 315});
    makeCaption(QStringLiteral("Label%1").arg(Controls().size() + 1), "To Date", {4200, 1290, 1050, 285});
    makeAt(dtpto, "dtpto", {5300, 1260, 1700, 315});
    makeAt(Frame2, "Frame2", {480, 1800, 7440, 1400});
    makeCaptioned(Label1, "Label1", "Sub Contractor Name", {120, 120, 3000, 285}, Frame2);
    makeAt(txtpartyname, "txtpartyname", {120, 420, 7100, 315}, Frame2);
    makeCaptioned(Label5, "Label5", "Item Description", {120, 760, 3000, 285}, Frame2);
    makeAt(txtitemname, "txtitemname", {120, 1040, 7100, 315}, Frame2);
    makeCaptioned(cmdOk, "cmdOk", "&Preview", {2200, 3500, 1700, 600});
    cmdOk->Click = [this] { cmdOk_Click(); };
    makeCaptioned(cmdExit, "cmdExit", "&Exit", {4300, 3500, 1700, 600});
    cmdExit->setCancel(true);
    cmdExit->Click = [this] { Unload(); };

    OPTALLDT->Click = [this] { Frame2->setVisible(false); };
    // The party box is made visible again here because Itemwise hides it and borrows Label1 for
    // its own caption.
    OPTCUST->Click = [this] {
        Label1->setCaption(QStringLiteral("Sub Contractor Name"));
        txtpartyname->setVisible(true);
        Frame2->setVisible(true);
    };
    OPTITEM->Click = [this] {
        Label1->setCaption(QStringLiteral("Item Name"));
        txtpartyname->setVisible(false);
        Frame2->setVisible(true);
    };
    txtpartyname->KeyPress = [this](int &k) { lookupKey(k, [this] { partyLookup(); }); };
    txtitemname->KeyPress = [this](int &k) { lookupKey(k, [this] { itemLookup(); }); };
}

void rptChallanReg::Form_Load()
{
    PrepareForm(*this);
    dtpfrom->setValue(rt::Variant(run::MonthStartDate));
    dtpto->setValue(rt::Variant(run::MonthEndDate));
    OPTALLDT->setValue(true);
    // Hidden directly, so the screen opens in its Datewise state whether or not setting the option
    // runs that button's Click.
    Frame2->setVisible(false);
}

void rptChallanReg::partyLookup()
{
    regscreen::pick(QStringLiteral("select partyName,Partycode,city from PartyMaster "), regscreen::partyColumns(),
                    *txtpartyname);
}

void rptChallanReg::itemLookup()
{
    const QStringList row = regscreen::pick(regscreen::itemLookupSql(), regscreen::itemColumns(), *txtitemname);
    // An empty row leaves ItemCode at the item picked before.
    if (!row.isEmpty())
        ItemCode = regscreen::codeOf(row);
}

// Starts from the period, both end dates included, and the company, then appends what the chosen
// option adds. With SubContractorwise, a party whose code is 7 and item 12 picked, the text ends
// in {ChallanHeader.partycode}=7 and {challandetail.productcode}=12; with the item box empty the
// item condition is left out.
QString rptChallanReg::selectionFormula() const
{
    const QString period = QStringLiteral(" {ChallanHeader.chlndt}>=") + ReportFormulaDate(dtpfrom->date()) +
                           QStringLiteral(" and {ChallanHeader.chlndt}<=") + ReportFormulaDate(dtpto->date()) +
                           QStringLiteral(" and {ChallanHeader.clientcode}=") + QString::number(run::CompanyCode);
    if (OPTCUST->Value()) {
        // The name is bound as a parameter, so an apostrophe in it does not end the SQL text
        // early.
        const QString party = rt::CStr(GetNumberValue(QStringLiteral("select partycode from PartyMaster where partyname=?"),
                                                      QStringLiteral("partycode"), {txtpartyname->Text()}));
        if (txtitemname->Text().isEmpty())
            return period + QStringLiteral("  and {ChallanHeader.partycode}=") + party + QStringLiteral("  ");
        return period + QStringLiteral("  and {ChallanHeader.partycode}=") + party +
               QStringLiteral(" and {challandetail.productcode}=") + QString::number(ItemCode) + QStringLiteral(" ");
    }
    if (OPTALLDT->Value())
        return period;
    if (OPTITEM->Value())
        return period + QStringLiteral(" and {challandetail.productcode}=") + QString::number(ItemCode);
    return period;
}

void rptChallanReg::cmdOk_Click()
{
    // The selection formula may query the party's code, so it is built inside the try: an
    // rt::Error from that query is shown just like one from printing.
    try {
        // This text describes the period to the report and filters nothing; the filtering dates
        // are those in selectionFormula.
        const QString x = QStringLiteral("x='") + rt::CStr(rt::Variant(dtpfrom->date())) + QStringLiteral(" To ") +
                          rt::CStr(rt::Variant(dtpto->date())) + QLatin1Char('\'');
        entry::printReport(QStringLiteral("Repo57register.rpt"), QStringLiteral("Challan Register(Date Wise)"),
                           selectionFormula(), x);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
