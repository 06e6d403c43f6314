#include "subcontract/rptchallanreg.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptChallanReg::rptChallanReg() : forms::Form(QStringLiteral("rptChallanReg")) {}

void rptChallanReg::CreateControls()
{
    setCaption(QStringLiteral("Outward Register"));
    setDesignSize(8400, 4600);
    make(Label4, QStringLiteral("Label4"));
    Label4->setCaption(QStringLiteral("OUTWARD REGISTER"));
    Label4->setFontBold(true);
    Label4->setFontSize(14);
    Label4->Move(2600, 120, 4000, 400);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *text, double left) {
        make(slot, QString::fromLatin1(name));
        slot->setCaption(QString::fromLatin1(text));
        slot->Move(left, 720, 2200, 315);
    };
    option(OPTALLDT, "OPTALLDT", "Datewise", 600);
    option(OPTCUST, "OPTCUST", "SubContractorwise", 3000);
    option(OPTITEM, "OPTITEM", "Itemwise", 5700);
    auto label = [this](const char *text, double left, double top, forms::Control *in = nullptr) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1), in);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, 1050, 285);
        return l;
    };
    label("From Date", 600, 1290);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->Move(1700, 1260, 1700, 315);
    label("To Date", 4200, 1290);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->Move(5300, 1260, 1700, 315);
    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(480, 1800, 7440, 1400);
    make(Label1, QStringLiteral("Label1"), Frame2);
    Label1->setCaption(QStringLiteral("Sub Contractor Name"));
    Label1->Move(120, 120, 3000, 285);
    make(txtpartyname, QStringLiteral("txtpartyname"), Frame2);
    txtpartyname->Move(120, 420, 7100, 315);
    make(Label5, QStringLiteral("Label5"), Frame2);
    Label5->setCaption(QStringLiteral("Item Description"));
    Label5->Move(120, 760, 3000, 285);
    make(txtitemname, QStringLiteral("txtitemname"), Frame2);
    txtitemname->Move(120, 1040, 7100, 315);
    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&Preview"));
    cmdOk->Move(2200, 3500, 1700, 600);
    cmdOk->Click = [this] { cmdOk_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&Exit"));
    cmdExit->Move(4300, 3500, 1700, 600);
    cmdExit->setCancel(true);
    cmdExit->Click = [this] { Unload(); };

    OPTALLDT->Click = [this] { Frame2->setVisible(false); };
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
    txtpartyname->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        partyLookup();
    };
    txtitemname->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        itemLookup();
    };
}

void rptChallanReg::Form_Load()
{
    PrepareForm(*this);
    dtpfrom->setValue(rt::Variant(run::MonthStartDate));
    dtpto->setValue(rt::Variant(run::MonthEndDate));
    OPTALLDT->setValue(true);
    Frame2->setVisible(false);
}

void rptChallanReg::partyLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster "),
                             {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0}, {QStringLiteral("City"), 3000}});
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
        txtpartyname->setText(rt::Trim(run::HelpResult.at(0)));
}

void rptChallanReg::itemLookup()
{
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(QStringLiteral("SELECT p.Description, p.ProductCode, p.PartNo, u.unitname, p.rate FROM "
                                            "ProductMaster p JOIN UnitMaster u ON p.unitcode = u.unitcode"),
                             {{QStringLiteral("Description"), 3000},
                              {QStringLiteral("prodcd"), 0},
                              {QStringLiteral("Part Number"), 2000},
                              {QStringLiteral("UnitName"), 2000},
                              {QStringLiteral("Rate"), 1000}});
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return;
    txtitemname->setText(rt::Trim(run::HelpResult.at(0)));
    ItemCode = std::int32_t(rt::Val(rt::Trim(run::HelpResult.value(1))));
}

QString rptChallanReg::selectionFormula() const
{
    const QString period = QStringLiteral(" {ChallanHeader.chlndt}>=") + ReportFormulaDate(dtpfrom->date()) +
                           QStringLiteral(" and {ChallanHeader.chlndt}<=") + ReportFormulaDate(dtpto->date()) +
                           QStringLiteral(" and {ChallanHeader.clientcode}=") + QString::number(run::CompanyCode);
    if (OPTCUST->Value()) {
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
    try {
        const QString x = QStringLiteral("x='") + rt::CStr(rt::Variant(dtpfrom->date())) + QStringLiteral(" To ") +
                          rt::CStr(rt::Variant(dtpto->date())) + QLatin1Char('\'');
        entry::printReport(QStringLiteral("Repo57register.rpt"), QStringLiteral("Challan Register(Date Wise)"),
                           selectionFormula(), x);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
