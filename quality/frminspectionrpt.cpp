#include "quality/frminspectionrpt.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

frminspectionrpt::frminspectionrpt() : RegisterScreen(QStringLiteral("frminspectionrpt")) {}

void frminspectionrpt::CreateControls()
{
    setCaption(QStringLiteral("Inspection Report"));
    setDesignSize(7400, 3000);
    auto label = [this](const char *text, double left, double top, double width) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1));
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, width, 285);
    };
    label("Cust  Name", 240, 330, 1200);
    makeAt(txtdata, "txtdata", {1440, 300, 4800, 315});
    txtdata->setLocked(true);
    makeCaptioned(cmdcustname, "cmdcustname", "...", {6300, 300, 450, 315});
    cmdcustname->Click = [this] { cmdcustname_Click(); };
    label("IR No", 240, 810, 1200);
    makeAt(Cmbir, "Cmbir", {1440, 780, 1800, 315});
    Cmbir->setStyle(forms::vbComboDropdownList);
    label("From Date", 240, 1290, 1200);
    makeAt(dtfrom, "dtfrom", {1440, 1260, 1700, 315});
    dtfrom->setFormat(forms::dtpShortDate);
    label("To Date", 3500, 1290, 900);
    makeAt(dtto, "dtto", {4500, 1260, 1700, 315});
    dtto->setFormat(forms::dtpShortDate);
    makeCaptioned(cmdShow, "cmdShow", "&Show", {1440, 1980, 1500, 500});
    cmdShow->Click = [this] { cmdShow_Click(); };
    makeCaptioned(cmdClose, "cmdClose", "C&lose", {3300, 1980, 1500, 500});
    cmdClose->Click = [this] { Unload(); };
}

void frminspectionrpt::Form_Load()
{
    dtfrom->setValue(rt::Variant(rt::Today()));
    dtto->setValue(rt::Variant(rt::Today()));
}

void frminspectionrpt::cmdcustname_Click()
{
    guarded([this] {
        FrmFindWindow().ShowHelp(QStringLiteral("SELECT partyname, Address, city, partycode FROM PartyMaster"),
                                 {{QStringLiteral("Cust. name"), 3000},
                                  {QStringLiteral("Addres"), 3000},
                                  {QStringLiteral("city"), 3000},
                                  {QString(), 0}});
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        txtdata->setText(rt::Trim(run::HelpResult.at(0)));
        PartyCode = rt::CLng(rt::Variant(run::HelpResult.value(3)));
        FillCombo(*Cmbir, QStringLiteral("SELECT DISTINCT IRNO FROM InspectionReport WHERE CustCode = ?"),
                  QStringLiteral("IRNO"), {PartyCode});
    });
}

QString frminspectionrpt::selection() const
{
    const QString chosen = rt::Trim(Cmbir->Text());
    if (!chosen.isEmpty())
        return QStringLiteral("{InspectionReport.IRNO}=") + chosen;
    if (PartyCode != 0 && !txtdata->Text().isEmpty())
        return QStringLiteral("{InspectionReport.CustCode}=%1 and {InspectionReport.IRDate}>=%2 and "
                              "{InspectionReport.IRDate}<=%3")
            .arg(PartyCode)
            .arg(ReportFormulaDate(dtfrom->date()), ReportFormulaDate(dtto->date()));
    return QString();
}

void frminspectionrpt::cmdShow_Click()
{
    guarded([this] {
        reports::ReportControl *report = &MainReport();
        report->setDiscardSavedData(true);
        report->setSelectionFormula(selection());
        report->setFormulas(0, QString());
        report->setWindowTitle(QStringLiteral("Inspection Report"));
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\RptInspectionReport.rpt"));
        report->setAction(1);
    });
}
