/*
 * Builds the goods inward register's screen and turns its boxes into one print. A single class
 * serves both registers: m_pendingRegister, set at construction, decides the captions, the
 * starting state of the pending box and whether the party and item view exists. Choosing a view
 * shows the boxes it needs and empties the others; Preview gathers the choices into an
 * InwardChoice, which inwardRegisterPrint turns into a selection for registers::runPrint.
 */
#include "purchasereg/inwardregister.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/registerscreen.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "purchasereg/purchaseregisters.h"
#include "state/runstate.h"

InwardRegisterScreen::InwardRegisterScreen(const QString &name, bool pendingRegister)
    : RegisterScreen(name), m_pendingRegister(pendingRegister)
{
    // The flag is already set by the initialiser list, so CreateControls and Form_Load can rely on
    // it.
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

    makeCaptioned(lbltype, "lbltype", "Type", {360, 780, 900, 285});
    make(CMBTYPE1, QStringLiteral("CMBTYPE1"));
    CMBTYPE1->setStyle(forms::vbComboDropdownList);
    CMBTYPE1->Move(1500, 750, 2400, 315);
    // inwardRegisterPrint compares these texts literally, so a changed entry here must be changed
    // there too; otherwise it falls through to both kinds of note. Form_Load selects the first
    // entry by its index.
    for (const char *t : {"All", "Supplier", "SubContractor"})
        CMBTYPE1->AddItem(QString::fromLatin1(t));
    makeCaptioned(optsummaryall, "optsummaryall", "Pending", {4200, 780, 1500, 285});

    makeCaptioned(lblfrom, "lblfrom", "From Date", {360, 1300, 1100, 285});
    make(dtpfrom, QStringLiteral("dtpfrom"));
    dtpfrom->setFormat(forms::dtpShortDate);
    dtpfrom->Move(1500, 1270, 1700, 315);
    makeCaptioned(lblto, "lblto", "To Date", {3500, 1300, 900, 285});
    make(dtpto, QStringLiteral("dtpto"));
    dtpto->setFormat(forms::dtpShortDate);
    dtpto->Move(4500, 1270, 1700, 315);

    // The handler captures the created button by value, because slot is a reference parameter that
    // ends with this call. All the view buttons thus share chooseView, which tells them apart by
    // pointer.
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *caption, double left) {
        forms::OptionButton *made = makeCaptioned(slot, name, caption, {left, 1800, 2100, 315});
        made->Click = [this, made] { chooseView(made); };
    };
    option(OPTALLDT, "OPTALLDT", "Datewise", 360);
    option(OPTCUST, "OPTCUST", "Party Name", 2500);
    option(OPTITEM, "OPTITEM", "Item wise", 4640);
    // On the pending register this button is not made and optpartyitem stays null, so code that
    // reads it must test the pointer first.
    if (!m_pendingRegister)
        option(optpartyitem, "optpartyitem", "Party -Item Rel", 6780);

    // The party and item boxes are children of this frame, so hiding it hides both at once, as the
    // date view does.
    makeAt(Frame2, "Frame2", {240, 2300, 9120, 1500});
    makeCaptioned(Label1, "Label1", "Sub Contractor Name", {120, 300, 2200, 285}, Frame2);
    makeAt(txtpartyname, "txtpartyname", {2400, 270, 6500, 330}, Frame2);
    txtpartyname->KeyPress = [this](int &k) { txtpartyname_KeyPress(k); };
    makeCaptioned(Label5, "Label5", "Item Description", {120, 840, 2200, 285}, Frame2);
    makeAt(txtitemname, "txtitemname", {2400, 810, 6500, 330}, Frame2);
    txtitemname->KeyPress = [this](int &k) { txtitemname_KeyPress(k); };

    makeCaptioned(cmdOk, "cmdOk", "&Preview", {2400, 4200, 1700, 500});
    cmdOk->Click = [this] { cmdOk_Click(); };
    makeCaptioned(cmdExit, "cmdExit", "&Exit", {4800, 4200, 1700, 500});
    cmdExit->setCancel(true);
    cmdExit->Click = [this] { Unload(); };
}

void InwardRegisterScreen::Form_Load()
{
    guarded([this] {
        PrepareForm(*this);
        CMBTYPE1->setListIndex(0);
        // The pending register opens with the box ticked, the other without; the user can still
        // change it in both.
        optsummaryall->setValue(m_pendingRegister ? forms::vbChecked : forms::vbUnchecked);
        OPTALLDT->setValue(true);
        Frame2->setVisible(false);
        // The period starts as the month held in the run state, from its first to its last date.
        dtpfrom->setValue(rt::Variant(run::MonthStartDate));
        dtpto->setValue(rt::Variant(run::MonthEndDate));
    });
}

void InwardRegisterScreen::chooseView(forms::OptionButton *option)
{
    // A button that is not switched on changes nothing, so only the chosen view arranges the
    // frame.
    if (!option->Value())
        return;
    if (option == OPTALLDT) {
        Frame2->setVisible(false);
        return;
    }
    // The party and item view sets both flags. On the pending register optpartyitem is null and
    // never equals the clicked button, so each flag there depends on its own single button.
    const bool party = option == OPTCUST || option == optpartyitem;
    const bool item = option == OPTITEM || option == optpartyitem;
    if (option == OPTCUST)
        Label1->setCaption(QStringLiteral("party Name"));
    Label1->setVisible(party);
    txtpartyname->setVisible(party);
    Label5->setVisible(item);
    txtitemname->setVisible(item);
    Frame2->setVisible(true);
    // A box the view does not use is emptied as well as hidden, so no stale name reappears when
    // its view is chosen again.
    if (!item)
        txtitemname->setText(QString());
    if (!party)
        txtpartyname->setText(QString());
    // This view needs both boxes, so the two tests above clear neither; it starts with both empty,
    // whatever an earlier view left in them.
    if (option == optpartyitem) {
        txtpartyname->setText(QString());
        txtitemname->setText(QString());
    }
}

void InwardRegisterScreen::txtpartyname_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        // The returned row is not kept. Only the name in the box counts, and cmdOk_Click finds the
        // party code from it.
        regscreen::pick(QStringLiteral("select partyName,Partycode,city from PartyMaster "),
                        {{QStringLiteral("Party Name"), 6000}, {QStringLiteral("Party Code"), 0},
                         {QStringLiteral("City"), 3000}},
                        *txtpartyname);
    });
}

void InwardRegisterScreen::txtitemname_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        const QStringList row =
            regscreen::pick(QStringLiteral("SELECT p.Description,p.ProductCode,p.PartNo,p.rate from productmaster p "),
                            {{QStringLiteral("Description"), 6000},
                             {QStringLiteral("prodcd"), 0},
                             {QStringLiteral("Part Number"), 4000},
                             {QStringLiteral("Rate"), 1000}},
                            *txtitemname);
        // An empty row means nothing was picked, and the code of the earlier pick stays.
        if (row.isEmpty())
            return;
        // Unlike the party, the item is carried by its code and not looked up from its name at
        // preview. The code also goes into the run state, where it outlives this handler.
        PickedItemCode = regscreen::codeOf(row);
        run::WorkItemCode = PickedItemCode;
    });
}

void InwardRegisterScreen::cmdOk_Click()
{
    guarded([this] {
        purchasereg::InwardChoice c;
        c.pendingRegister = m_pendingRegister;
        c.type = CMBTYPE1->Text();
        c.pending = optsummaryall->Value() == forms::vbChecked;
        // The buttons are tested in turn and the date view is what remains when none of the three
        // is on. The pointer test comes before Value() because the pending register has no party
        // and item button.
        c.view = OPTCUST->Value()                         ? purchasereg::InwardView::Party
                 : OPTITEM->Value()                       ? purchasereg::InwardView::Item
                 : optpartyitem && optpartyitem->Value()  ? purchasereg::InwardView::PartyItem
                                                          : purchasereg::InwardView::Datewise;
        c.from = dtpfrom->date();
        c.to = dtpto->date();
        c.company = run::CompanyCode;
        c.item = PickedItemCode;
        ClearReportFormulas();
        // The name must match exactly; where several parties share it, the one with the lowest
        // rowid is taken. The lookup runs for every view, but inwardRegisterPrint uses the code
        // only in the two party views.
        c.party = std::int32_t(GetNumberValue(
            QStringLiteral("select partycode from PartyMaster where partyname=? order by rowid limit 1"),
            QStringLiteral("partycode"), {txtpartyname->Text()}));
        registers::runPrint(purchasereg::inwardRegisterPrint(c));
    });
}
