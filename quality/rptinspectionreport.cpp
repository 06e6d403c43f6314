#include "quality/rptinspectionreport.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptInspectionreport::rptInspectionreport() : forms::Form(QStringLiteral("rptInspectionreport")) {}

void rptInspectionreport::CreateControls()
{
    setCaption(QStringLiteral("Inspectionreport"));
    setDesignSize(8400, 4900);
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("Inspection  REGISTER"));
    lblHeading->setFontBold(true);
    lblHeading->setFontSize(14);
    lblHeading->Move(2400, 120, 4000, 400);
    make(Check1, QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("FG or RM Inspection"));
    Check1->Move(600, 620, 3000, 315);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *text, double left) {
        make(slot, QString::fromLatin1(name));
        slot->setCaption(QString::fromLatin1(text));
        slot->Move(left, 1100, 1800, 315);
    };
    option(optdatewise, "optdatewise", "Date wise", 600);
    option(optcustwise, "optcustwise", "Party wise", 3000);
    option(optitemwise, "optitemwise", "Item wise", 5400);
    auto label = [this](const char *text, double left, double top) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1));
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, 1100, 285);
    };
    label("From Date", 600, 1690);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1700, 1660, 1700, 315);
    label("To Date", 4200, 1690);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->Move(5300, 1660, 1700, 315);
    make(framData, QStringLiteral("framData"));
    framData->Move(480, 2200, 7440, 900);
    make(Label1, QStringLiteral("Label1"), framData);
    Label1->setCaption(QStringLiteral("Supplier Name"));
    Label1->Move(120, 330, 1500, 285);
    make(txtdata, QStringLiteral("txtdata"), framData);
    txtdata->Move(1700, 300, 4900, 315);
    make(cmdcustname, QStringLiteral("cmdcustname"), framData);
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(6660, 300, 500, 315);
    cmdcustname->Click = [this] { cmdcustname_Click(); };
    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&Preview"));
    cmdOk->Move(2200, 3500, 1700, 600);
    cmdOk->Click = [this] { cmdOk_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&Exit"));
    cmdExit->Move(4300, 3500, 1700, 600);
    cmdExit->Click = [this] { Unload(); };

    optdatewise->Click = [this] {
        framData->setVisible(false);
        cleartext();
    };
    const auto named = [this](const char *caption) {
        cleartext();
        framData->setVisible(true);
        Label1->setCaption(QString::fromLatin1(caption));
    };
    optcustwise->Click = [named] { named("Supplier Name"); };
    optitemwise->Click = [named] { named("Item Name"); };
}

void rptInspectionreport::Form_Load()
{
    framData->setVisible(false);
    optdatewise->setValue(true);
    cleartext();
}

void rptInspectionreport::cleartext()
{
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
    txtdata->setText(QString());
}

void rptInspectionreport::cmdcustname_Click()
{
    try {
        run::HelpResult.clear();
        if (optcustwise->Value())
            FrmFindWindow().ShowHelp(QStringLiteral("SELECT partyName, Partycode, city FROM PartyMaster"),
                                     {{QStringLiteral("Party Name"), 5000},
                                      {QStringLiteral("Party Code"), 2000},
                                      {QStringLiteral("City"), 3000}});
        else
            FrmFindWindow().ShowHelp(
                QStringLiteral("SELECT p.Description, p.ProductCode, p.PartNo, u.unitname, p.rate FROM ProductMaster p "
                               "INNER JOIN UnitMaster u ON u.unitcode = p.unitcode"),
                {{QStringLiteral("Description"), 3000},
                 {QStringLiteral("prodcd"), 0},
                 {QStringLiteral("Part Number"), 2000},
                 {QStringLiteral("UnitName"), 2000},
                 {QStringLiteral("Rate"), 1000}});
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        txtdata->setText(rt::Trim(run::HelpResult.at(0)));
        KeptCode = rt::CLng(rt::Variant(rt::Trim(run::HelpResult.value(1))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptInspectionreport::cmdOk_Click()
{
    try {
        ClearReportFormulas();
        const bool finished = Check1->Value() == forms::vbChecked;
        QString selection = QStringLiteral("{GINHead.GINdate}>=") + ReportFormulaDate(dtpfrom->date()) +
                            QStringLiteral(" and {GINHead.GINdate}<=") + ReportFormulaDate(dtpto->date()) +
                            QStringLiteral(" and {GINHead.clientcode}=") + QString::number(run::CompanyCode) +
                            QStringLiteral(" and {GINHead.EntryType}='") + (finished ? QStringLiteral("INFG") : QStringLiteral("INRM")) +
                            QLatin1Char('\'');
        const QString x = QStringLiteral("x='") + rt::Format(rt::Variant(dtpfrom->date()), QStringLiteral("dd/mm/yyyy")) +
                          QStringLiteral(" To ") + rt::Format(rt::Variant(dtpto->date()), QStringLiteral("dd/mm/yyyy")) +
                          QLatin1Char('\'');
        QString title = QStringLiteral("Repoinspectionfg Register(Date Wise)");
        if (optcustwise->Value() || optitemwise->Value()) {
            const bool party = optcustwise->Value();
            if (txtdata->Text().isEmpty()) {
                forms::MsgBox(party ? QStringLiteral("Please Select Customer Name From List")
                                    : QStringLiteral("Please Select Item From List"),
                              forms::vbInformation);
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
