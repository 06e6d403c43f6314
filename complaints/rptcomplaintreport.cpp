#include "complaints/rptcomplaintreport.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "complaints/complaintprint.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptComplaintReport::rptComplaintReport() : forms::Form(QStringLiteral("rptComplaintReport")) {}

void rptComplaintReport::CreateControls()
{
    setCaption(QStringLiteral("Complaint Report"));
    setDesignSize(8400, 4400);
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("Compalint Report"));
    lblHeading->setFontBold(true);
    lblHeading->setFontSize(14);
    lblHeading->Move(2400, 120, 4000, 400);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *text, double left) {
        make(slot, QString::fromLatin1(name));
        slot->setCaption(QString::fromLatin1(text));
        slot->Move(left, 720, 1800, 315);
    };
    option(optdatewise, "optdatewise", "Date wise", 600);
    option(optcustwise, "optcustwise", "Party wise", 3000);
    option(optitemwise, "optitemwise", "Item wise", 5400);
    auto label = [this](const char *text, double left, double top) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1));
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, 1100, 285);
    };
    label("From Date", 600, 1290);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1700, 1260, 1700, 315);
    dtpfrom->setFormat(forms::dtpShortDate);
    label("To Date", 4200, 1290);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->Move(5300, 1260, 1700, 315);
    dtpto->setFormat(forms::dtpShortDate);
    make(framData, QStringLiteral("framData"));
    framData->Move(480, 1800, 7440, 900);
    make(Label1, QStringLiteral("Label1"), framData);
    Label1->setCaption(QStringLiteral("PARTY NAME"));
    Label1->Move(120, 330, 1500, 285);
    make(txtdata, QStringLiteral("txtdata"), framData);
    txtdata->Move(1700, 300, 4900, 315);
    make(cmdcustname, QStringLiteral("cmdcustname"), framData);
    cmdcustname->setCaption(QStringLiteral("..."));
    cmdcustname->Move(6660, 300, 500, 315);
    cmdcustname->Click = [this] { cmdcustname_Click(); };
    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&Ok Preview"));
    cmdOk->Move(2200, 3000, 1700, 600);
    cmdOk->Click = [this] { cmdOk_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&Exit"));
    cmdExit->Move(4300, 3000, 1700, 600);
    cmdExit->Click = [this] { Unload(); };

    optdatewise->Click = [this] {
        framData->setVisible(false);
        cleartext();
    };
    optcustwise->Click = [this] {
        cleartext();
        framData->setVisible(true);
        Label1->setCaption(QStringLiteral("Supplier Name"));
    };
    optitemwise->Click = [this] {
        cleartext();
        framData->setVisible(true);
        Label1->setCaption(QStringLiteral("Item Name"));
    };
}

void rptComplaintReport::Form_Load()
{
    PrepareForm(*this);
    framData->setVisible(false);
    optdatewise->setValue(true);
    cleartext();
}

void rptComplaintReport::Form_Resize() { ResizeFormControls(*this); }

void rptComplaintReport::cleartext()
{
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
    txtdata->setText(QString());
}

void rptComplaintReport::cmdcustname_Click()
{
    try {
        if (optcustwise->Value())
            FrmFindWindow().ShowHelp(
                QStringLiteral("SELECT partyname, partycode, city FROM PartyMaster WHERE partytype = 'customer'"),
                {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0}, {QStringLiteral("City"), 3000}});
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

void rptComplaintReport::cmdOk_Click()
{
    try {
        ClearReportFormulas();
        const QString period = QStringLiteral("{ComplaintEntry.docdate}>=") + ReportFormulaDate(dtpfrom->date()) +
                               QStringLiteral(" and {ComplaintEntry.docdate}<=") + ReportFormulaDate(dtpto->date()) +
                               QLatin1Char(' ');
        const QString x = QStringLiteral("x='") + rt::CStr(rt::Variant(dtpfrom->date())) + QStringLiteral(" To ") +
                          rt::CStr(rt::Variant(dtpto->date())) + QLatin1Char('\'');
        if (optcustwise->Value()) {
            if (txtdata->Text().isEmpty()) {
                forms::MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
                return;
            }
            complaints::printOnMainReport(QStringLiteral("rptComplaintReport.rpt"),
                                          period + QStringLiteral(" and {partymaster.partycode}=%1").arg(KeptCode), x,
                                          QStringLiteral("Enquiry Register(Customer Wise)"));
        } else if (optitemwise->Value()) {
            if (txtdata->Text().isEmpty()) {
                forms::MsgBox(QStringLiteral("Please Select Item From List"), forms::vbInformation);
                return;
            }
            // A complaint names its item by the PartNo.
            QString partNo = GetTextValue(QStringLiteral("SELECT PartNo FROM ProductMaster WHERE ProductCode = ?"),
                                          QStringLiteral("PartNo"), {KeptCode});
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
