/*
 * Turns the chosen period, and by option one customer or one item, into a selection formula over
 * ComplaintEntry and hands it to complaints::printOnMainReport with a caption for the period. The
 * date pickers, the option buttons and the kept pick come from PickReportScreen, and cmdOk_Click
 * reads them when it runs. A customer or item run ends before printing when hasPick refuses.
 */
#include "complaints/rptcomplaintreport.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "complaints/complaintprint.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptComplaintReport::rptComplaintReport() : PickReportScreen(QStringLiteral("rptComplaintReport")) {}

void rptComplaintReport::CreateControls()
{
    setCaption(QStringLiteral("Complaint Report"));
    setDesignSize(8400, 4400);
    makeHeading(QStringLiteral("Compalint Report"));
    // The design is filled before makePickControls takes it, since the captions and the date style
    // are passed in that one call.
    PickDesign design;
    design.nameCaption = QStringLiteral("PARTY NAME");
    design.okCaption = QStringLiteral("&Ok Preview");
    design.shortDates = true;
    makePickControls(design);
}

void rptComplaintReport::Form_Load()
{
    PrepareForm(*this);
    PickReportScreen::Form_Load();
}

void rptComplaintReport::Form_Resize() { ResizeFormControls(*this); }

QString rptComplaintReport::partyLookupSql() const
{
    return QStringLiteral("SELECT partyname, partycode, city FROM PartyMaster WHERE partytype = 'customer'");
}

void rptComplaintReport::cmdOk_Click()
{
    try {
        // Runs ahead of the hasPick tests, so the formulas are cleared even when the run then
        // stops for want of a pick.
        ClearReportFormulas();
        // Both ends of the period are included. The branches below append their own condition to
        // this text.
        const QString period = QStringLiteral("{ComplaintEntry.docdate}>=") + ReportFormulaDate(dtpfrom->date()) +
                               QStringLiteral(" and {ComplaintEntry.docdate}<=") + ReportFormulaDate(dtpto->date()) +
                               QLatin1Char(' ');
        const QString x = QStringLiteral("x='") + rt::CStr(rt::Variant(dtpfrom->date())) + QStringLiteral(" To ") +
                          rt::CStr(rt::Variant(dtpto->date())) + QLatin1Char('\'');
        if (optcustwise->Value()) {
            if (!hasPick(true))
                return;
            // KeptCode goes in without quotes, so the formula compares partycode as a number.
            complaints::printOnMainReport(QStringLiteral("rptComplaintReport.rpt"),
                                          period + QStringLiteral(" and {partymaster.partycode}=%1").arg(KeptCode), x,
                                          QStringLiteral("Enquiry Register(Customer Wise)"));
        } else if (optitemwise->Value()) {
            if (!hasPick(false))
                return;
            // A complaint names its item by the PartNo.
            QString partNo = GetTextValue(QStringLiteral("SELECT PartNo FROM ProductMaster WHERE ProductCode = ?"),
                                          QStringLiteral("PartNo"), {KeptCode});
            // The PartNo is pasted into a quoted literal, not bound as in the lookup above. A
            // quote inside it would end the literal early, so it is doubled: 5'A becomes 5''A.
            partNo.replace(QLatin1Char('\''), QStringLiteral("''"));
            complaints::printOnMainReport(QStringLiteral("RptEnquiryEntry.rpt"),
                                          period + QStringLiteral(" and {ComplaintEntry.description}='") + partNo +
                                              QLatin1Char('\''),
                                          x, QStringLiteral(" Enquiry  Register(Item Wise)"));
        } else {
            complaints::printOnMainReport(QStringLiteral("rptComplaintReport.rpt"), period, x,
                                          QStringLiteral("Enquiry Register(Date Wise)"));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
