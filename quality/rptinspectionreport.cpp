/*
 * Turns the choices on a pick form into a record selection formula and a title, and hands both to
 * one of two report templates. CreateControls lays the form out over the controls PickReportScreen
 * provides, and cmdOk_Click reads them afresh at each press. A run-time error raised on the way is
 * shown, not passed on.
 */
#include "quality/rptinspectionreport.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/gridhelpers.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptInspectionreport::rptInspectionreport() : PickReportScreen(QStringLiteral("rptInspectionreport")) {}

void rptInspectionreport::CreateControls()
{
    setCaption(QStringLiteral("Inspectionreport"));
    setDesignSize(8400, 4900);
    makeHeading(QStringLiteral("Inspection  REGISTER"));
    makeCaptioned(Check1, "Check1", "FG or RM Inspection", {600, 620, 3000, 315});
    PickDesign design;
    design.optionsTop = 1100;
    design.periodTop = 1660;
    design.frameTop = 2200;
    design.buttonsTop = 3500;
    design.nameCaption = QStringLiteral("Supplier Name");
    design.okCaption = QStringLiteral("&Preview");
    makePickControls(design);
}

QString rptInspectionreport::partyLookupSql() const
{
    return QStringLiteral("SELECT partyName, Partycode, city FROM PartyMaster");
}

void rptInspectionreport::cmdOk_Click()
{
    try {
        ClearReportFormulas();
        const bool finished = Check1->Value() == forms::vbChecked;
        // Both bounds are inclusive, so a from date later than the to date matches no head. The
        // quoted entry type keeps finished goods and raw material apart in the one GINHead table.
        QString selection = QStringLiteral("{GINHead.GINdate}>=") + ReportFormulaDate(dtpfrom->date()) +
                            QStringLiteral(" and {GINHead.GINdate}<=") + ReportFormulaDate(dtpto->date()) +
                            QStringLiteral(" and {GINHead.clientcode}=") + QString::number(run::CompanyCode) +
                            QStringLiteral(" and {GINHead.EntryType}='") + (finished ? QStringLiteral("INFG") : QStringLiteral("INRM")) +
                            QLatin1Char('\'');
        // The period travels as a formula assignment with its text in single quotes: 1 to 30 April
        // 2024 gives x='01/04/2024 To 30/04/2024'.
        const QString x = QStringLiteral("x='") + rt::Format(rt::Variant(dtpfrom->date()), QStringLiteral("dd/mm/yyyy")) +
                          QStringLiteral(" To ") + rt::Format(rt::Variant(dtpto->date()), QStringLiteral("dd/mm/yyyy")) +
                          QLatin1Char('\'');
        QString title = QStringLiteral("Repoinspectionfg Register(Date Wise)");
        if (optcustwise->Value() || optitemwise->Value()) {
            const bool party = optcustwise->Value();
            // KeptCode serves both modes, as a party or as an item, so hasPick is told which one
            // is wanted. Without a pick the focus moves to the pick button and nothing prints.
            if (!hasPick(party)) {
                cmdcustname->SetFocus();
                return;
            }
            // The inspected item stands on the head; the lines' materialcode holds tests.
            selection += (party ? QStringLiteral(" and {GINHead.supcode}=") : QStringLiteral(" and {GINHead.PRODUCTCODE}=")) +
                         QString::number(KeptCode);
            title = party ? QStringLiteral("Repoinspectionfg Register(Customer Wise)")
                          : QStringLiteral("Repoinspectionfg Register(Item Wise)");
        }
        entry::printReport(finished ? QStringLiteral("Repoinspectionfg.rpt") : QStringLiteral("Repoinspectionrm.rpt"), title,
                           selection, x);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
