#include "purchasereg/inwardregister.h"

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

InwardRegisterScreen::InwardRegisterScreen(const QString &name, bool pendingRegister)
    : forms::Form(name), m_pendingRegister(pendingRegister)
{
    setMdiChild(true);
}

void InwardRegisterScreen::CreateControls()
{
    setCaption(m_pendingRegister ? QStringLiteral("GIRN Register") : QStringLiteral("GRN Register"));
    setDesignSize(9600, 5600);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(m_pendingRegister ? QStringLiteral("GRN -Bill Passing PENDING REGISTER")
                                         : QStringLiteral("GRN REGISTER"));
    Label3->setFontBold(true);
    Label3->setFontSize(14);
    Label3->Move(240, 120, 9000, 450);

    make(lbltype, QStringLiteral("lbltype"));
    lbltype->setCaption(QStringLiteral("Type"));
    lbltype->Move(360, 780, 900, 285);
    make(CMBTYPE1, QStringLiteral("CMBTYPE1"));
    CMBTYPE1->setStyle(forms::vbComboDropdownList);
    CMBTYPE1->Move(1500, 750, 2400, 315);
    for (const char *t : {"All", "Supplier", "SubContractor"})
        CMBTYPE1->AddItem(QString::fromLatin1(t));
    make(optsummaryall, QStringLiteral("optsummaryall"));
    optsummaryall->setCaption(QStringLiteral("Pending"));
    optsummaryall->Move(4200, 780, 1500, 285);

    make(lblfrom, QStringLiteral("lblfrom"));
    lblfrom->setCaption(QStringLiteral("From Date"));
    lblfrom->Move(360, 1300, 1100, 285);
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->setFormat(forms::dtpShortDate);
    dtpfrom->Move(1500, 1270, 1700, 315);
    make(lblto, QStringLiteral("lblto"));
    lblto->setCaption(QStringLiteral("To Date"));
    lblto->Move(3500, 1300, 900, 285);
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->setFormat(forms::dtpShortDate);
    dtpto->Move(4500, 1270, 1700, 315);

    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left) {
        make(slot, QString::fromLatin1(name));
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 1800, 2100, 315);
        slot->Click = [this, slot] { chooseView(slot); };
    };
    option(OPTALLDT, "OPTALLDT", "Datewise", 360);
    option(OPTCUST, "OPTCUST", "Party Name", 2500);
    option(OPTITEM, "OPTITEM", "Item wise", 4640);
    if (!m_pendingRegister)
        option(optpartyitem, "optpartyitem", "Party -Item Rel", 6780);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(240, 2300, 9120, 1500);
    make(Label1, QStringLiteral("Label1"), Frame2);
    Label1->setCaption(QStringLiteral("Sub Contractor Name"));
    Label1->Move(120, 300, 2200, 285);
    make(txtpartyname, QStringLiteral("txtpartyname"), Frame2);
    txtpartyname->Move(2400, 270, 6500, 330);
    txtpartyname->KeyPress = [this](int &k) { txtpartyname_KeyPress(k); };
    make(Label5, QStringLiteral("Label5"), Frame2);
    Label5->setCaption(QStringLiteral("Item Description"));
    Label5->Move(120, 840, 2200, 285);
    make(txtitemname, QStringLiteral("txtitemname"), Frame2);
    txtitemname->Move(2400, 810, 6500, 330);
    txtitemname->KeyPress = [this](int &k) { txtitemname_KeyPress(k); };

    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&Preview"));
    cmdOk->Move(2400, 4200, 1700, 500);
    cmdOk->Click = [this] { cmdOk_Click(); };
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&Exit"));
    cmdExit->Move(4800, 4200, 1700, 500);
    cmdExit->setCancel(true);
    cmdExit->Click = [this] { Unload(); };
}

void InwardRegisterScreen::Form_Load()
{
    try {
        PrepareForm(*this);
        CMBTYPE1->setListIndex(0);
        optsummaryall->setValue(m_pendingRegister ? forms::vbChecked : forms::vbUnchecked);
        OPTALLDT->setValue(true);
        Frame2->setVisible(false);
        dtpfrom->setValue(rt::Variant(run::MonthStartDate));
        dtpto->setValue(rt::Variant(run::MonthEndDate));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void InwardRegisterScreen::chooseView(forms::OptionButton *option)
{
    if (!option->Value())
        return;
    if (option == OPTALLDT) {
        Frame2->setVisible(false);
        return;
    }
    const bool party = option == OPTCUST || option == optpartyitem;
    const bool item = option == OPTITEM || option == optpartyitem;
    if (option == OPTCUST)
        Label1->setCaption(QStringLiteral("party Name"));
    Label1->setVisible(party);
    txtpartyname->setVisible(party);
    Label5->setVisible(item);
    txtitemname->setVisible(item);
    Frame2->setVisible(true);
    if (!item)
        txtitemname->setText(QString());
    if (!party)
        txtpartyname->setText(QString());
    if (option == optpartyitem) {
        txtpartyname->setText(QString());
        txtitemname->setText(QString());
    }
}

void InwardRegisterScreen::txtpartyname_KeyPress(int &keyAscii)
{
    try {
        RememberKeyChar(std::int16_t(keyAscii));
        keyAscii = 0;
        FrmFindWindow().ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster "),
                                 {{QStringLiteral("Party Name"), 6000},
                                  {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("City"), 3000}});
        const QStringList row = salesreg::chosenLookupRow();
        if (!row.isEmpty())
            txtpartyname->setText(rt::Trim(row.at(0)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void InwardRegisterScreen::txtitemname_KeyPress(int &keyAscii)
{
    try {
        RememberKeyChar(std::int16_t(keyAscii));
        keyAscii = 0;
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT p.Description,p.ProductCode,p.PartNo,p.rate from productmaster p "),
            {{QStringLiteral("Description"), 6000},
             {QStringLiteral("prodcd"), 0},
             {QStringLiteral("Part Number"), 4000},
             {QStringLiteral("Rate"), 1000}});
        const QStringList row = salesreg::chosenLookupRow();
        if (row.isEmpty())
            return;
        txtitemname->setText(rt::Trim(row.at(0)));
        PickedItemCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
        run::WorkItemCode = PickedItemCode;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void InwardRegisterScreen::cmdOk_Click()
{
    try {
        purchasereg::InwardChoice c;
        c.pendingRegister = m_pendingRegister;
        c.type = CMBTYPE1->Text();
        c.pending = optsummaryall->Value() == forms::vbChecked;
        c.view = OPTCUST->Value()                         ? purchasereg::InwardView::Party
                 : OPTITEM->Value()                       ? purchasereg::InwardView::Item
                 : optpartyitem && optpartyitem->Value()  ? purchasereg::InwardView::PartyItem
                                                          : purchasereg::InwardView::Datewise;
        c.from = dtpfrom->date();
        c.to = dtpto->date();
        c.company = run::CompanyCode;
        c.item = PickedItemCode;
        ClearReportFormulas();
        c.party = std::int32_t(GetNumberValue(
            QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid limit 1"),
            QStringLiteral("partycode"), {txtpartyname->Text()}));
        salesreg::runPrint(purchasereg::inwardRegisterPrint(c));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
