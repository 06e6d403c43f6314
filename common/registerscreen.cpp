/*
 * Builds the controls of the register screens and runs their events: a click or a key goes through
 * a handler that shows any rt::Error raised, so a failed lookup or print leaves the screen open.
 * Lookups travel through the shared run::HelpResult: pick shows the list, puts the name in a text
 * box and hands back the row, from which the caller keeps the code. The make functions have to run
 * before the load functions, which use the control pointers without testing them. What differs
 * between registers, such as the party list and the prints, comes from virtual functions of the
 * concrete screen.
 */
#include "common/registerscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace regscreen {

std::vector<HelpColumn> partyColumns(double codeWidth)
{
    // The order has to match the select list of each partyLookupSql: pick takes the name from
    // column 0, and the code is read from column 1.
    return {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), codeWidth},
            {QStringLiteral("City"), 3000}};
}

QString itemLookupSql()
{
    // The inner join leaves out an item whose unitcode has no row in UnitMaster.
    return QStringLiteral("SELECT p.Description, p.ProductCode, p.PartNo, u.unitname, p.rate FROM ProductMaster p "
                          "INNER JOIN UnitMaster u ON u.unitcode = p.unitcode");
}

std::vector<HelpColumn> itemColumns(double descriptionWidth, double partNumberWidth)
{
    // Same order as the select list of itemLookupSql; the code column has width 0 but still comes
    // back in the chosen row.
    return {{QStringLiteral("Description"), descriptionWidth}, {QStringLiteral("prodcd"), 0},
            {QStringLiteral("Part Number"), partNumberWidth}, {QStringLiteral("UnitName"), 2000},
            {QStringLiteral("Rate"), 1000}};
}

QStringList pick(const QString &sql, const std::vector<HelpColumn> &columns, forms::TextBox &name)
{
    FrmFindWindow().ShowHelp(sql, columns);
    const QStringList &row = run::HelpResult;
    // Without a choice the box keeps the text it had, and callers test only for an empty list.
    if (row.isEmpty() || row.at(0).isEmpty())
        return {};
    name.setText(rt::Trim(row.at(0)));
    return row;
}

// row.value gives an empty text for a column the row does not have, where at() would assert.
std::int32_t codeOf(const QStringList &row, int column) { return std::int32_t(rt::Val(rt::Trim(row.value(column)))); }

} // namespace regscreen

void RegisterScreen::lookupKey(int &keyAscii, const std::function<void()> &lookup)
{
    guarded([&keyAscii, &lookup] {
        // Remembered before it is zeroed, or the lookup would get 0. Zeroing comes before the
        // lookup so that the key stays out of the box even when the lookup raises an error.
        RememberKeyChar(std::int16_t(keyAscii));
        keyAscii = 0;
        lookup();
    });
}

void RegisterScreen::preview(const std::function<void()> &prints)
{
    forms::setMousePointer(forms::vbHourglass);
    try {
        // A print sets only the formula indexes it lists, so one that sets 0 and 1 would otherwise
        // still carry index 2 of the report before it.
        ClearReportFormulas();
        prints();
    } catch (const rt::Error &e) {
        // The pointer is restored before the message, so the hourglass does not stay up while the
        // user reads it.
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
        return;
    }
    forms::setMousePointer(forms::vbDefault);
}

void RegisterScreen::guarded(const std::function<void()> &work)
{
    try {
        work();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

forms::Label *RegisterScreen::makeCaption(const QString &name, const char *caption, const Place &place,
                                          forms::Control *container)
{
    auto *label = make<forms::Label>(name, container);
    label->setCaption(QString::fromLatin1(caption));
    label->Move(place.left, place.top, place.width, place.height);
    return label;
}

void PickReportScreen::makeHeading(const QString &caption)
{
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(caption);
    lblHeading->setFontBold(true);
    lblHeading->setFontSize(14);
    lblHeading->Move(2400, 120, 4000, 400);
}

void PickReportScreen::makePickControls(const PickDesign &design)
{
    const double top = design.optionsTop;
    makeCaptioned(optdatewise, "optdatewise", "Date wise", {600, top, 1800, 315});
    makeCaptioned(optcustwise, "optcustwise", "Party wise", {3000, top, 1800, 315});
    makeCaptioned(optitemwise, "optitemwise", "Item wise", {5400, top, 1800, 315});
    // The caption labels take their number from their place among the controls.
    auto label = [this](const char *text, double left, double labelTop) {
        // The number is taken before the label is added. With only the three options made, From
        // Date becomes Label4 and, after it and dtpfrom, To Date becomes Label6; neither can meet
        // the Label1 in framData.
        makeCaption(QStringLiteral("Label%1").arg(Controls().size() + 1), text, {left, labelTop, 1100, 285});
    };
    label("From Date", 600, design.periodTop + 30);
    makeAt(dtpfrom, "dtpfrom", {1700, design.periodTop, 1700, 315});
    if (design.shortDates)
        dtpfrom->setFormat(forms::dtpShortDate);
    label("To Date", 4200, design.periodTop + 30);
    makeAt(dtpto, "dtpto", {5300, design.periodTop, 1700, 315});
    if (design.shortDates)
        dtpto->setFormat(forms::dtpShortDate);
    // With the default tops the frame ends at 1800 + 900 = 2700, 300 above the buttons at 3000.
    // The tops are independent, so a screen that moves one has to move those below it too.
    makeAt(framData, "framData", {480, design.frameTop, 7440, 900});
    make(Label1, QStringLiteral("Label1"), framData);
    Label1->setCaption(design.nameCaption);
    Label1->Move(120, 330, 1500, 285);
    makeAt(txtdata, "txtdata", {1700, 300, 4900, 315}, framData);
    makeCaptioned(cmdcustname, "cmdcustname", "...", {6660, 300, 500, 315}, framData);
    cmdcustname->Click = [this] { cmdcustname_Click(); };
    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(design.okCaption);
    cmdOk->Move(2200, design.buttonsTop, 1700, 600);
    cmdOk->Click = [this] { cmdOk_Click(); };
    makeCaptioned(cmdExit, "cmdExit", "&Exit", {4300, design.buttonsTop, 1700, 600});
    cmdExit->Click = [this] { Unload(); };

    optdatewise->Click = [this] {
        framData->setVisible(false);
        cleartext();
    };
    const auto named = [this](const char *caption) {
        // Clearing on a change of view also puts the period back to the whole year, and keeps a
        // party's name from standing in the item view.
        cleartext();
        framData->setVisible(true);
        Label1->setCaption(QString::fromLatin1(caption));
    };
    // The handlers hold their own copy of named, since they run long after this function has
    // returned.
    optcustwise->Click = [named] { named("Supplier Name"); };
    optitemwise->Click = [named] { named("Item Name"); };
}

void PickReportScreen::Form_Load()
{
    framData->setVisible(false);
    optdatewise->setValue(true);
    cleartext();
}

void PickReportScreen::cleartext()
{
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
    txtdata->setText(QString());
}

void PickReportScreen::cmdcustname_Click()
{
    try {
        // Emptied first so that a row left by an earlier lookup cannot pass for a choice made now.
        run::HelpResult.clear();
        const QStringList row =
            optcustwise->Value()
                ? regscreen::pick(partyLookupSql(), regscreen::partyColumns(partyCodeWidth()), *txtdata)
                : regscreen::pick(regscreen::itemLookupSql(), regscreen::itemColumns(), *txtdata);
        if (row.isEmpty())
            return;
        // Both lists have the code in column 1: a chosen row "Bolt", "105" puts Bolt in txtdata
        // and 105 in KeptCode.
        KeptCode = rt::CLng(rt::Variant(rt::Trim(row.value(1))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool PickReportScreen::hasPick(bool party)
{
    // The text is tested and not KeptCode, which still holds the earlier code after a change of
    // view has emptied the box.
    if (!txtdata->Text().isEmpty())
        return true;
    forms::MsgBox(party ? QStringLiteral("Please Select Customer Name From List")
                        : QStringLiteral("Please Select Item From List"),
                  forms::vbInformation);
    return false;
}

// Comes before makeView and makePeriod, which place their controls in Frame1.
void PartyPeriodScreen::makeFrame(const QString &title, double frameHeight)
{
    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(title);
    Label1->Move(240, 120, 9000, 400);
    makeAt(Frame1, "Frame1", {240, 600, 9100, frameHeight});
}

void PartyPeriodScreen::makeView(forms::OptionButton *&slot, const char *name, const char *caption, double left,
                                 double top)
{
    makeCaptioned(slot, name, caption, {left, top, 2100, 300}, Frame1);
}

void PartyPeriodScreen::makePartyBox(forms::Control *container, double top)
{
    makeCaption(QStringLiteral("Label2"), "Party Name", {120, top + 60, 1300, 285}, container);
    makeAt(txtCustName, "txtCustName", {1500, top, 5200, 360}, container);
    makeCaptioned(cmdcustname, "cmdcustname", "...", {6760, top, 450, 360}, container);
    cmdcustname->Click = [this] { partyLookup(); };
    makeAt(txtCustCode, "txtCustCode", {7300, top, 1300, 360}, container);
    txtCustCode->setVisible(false);
}

void PartyPeriodScreen::makePeriod(double top)
{
    makeCaption(QStringLiteral("Label3"), "From Date", {120, top + 60, 1100, 285}, Frame1);
    makeAt(dtpfrom, "dtpfrom", {1300, top, 1800, 360}, Frame1);
    makeCaption(QStringLiteral("Label4"), "To Date", {3400, top + 60, 1000, 285}, Frame1);
    makeAt(dtpto, "dtpto", {4500, top, 1800, 360}, Frame1);
}

void PartyPeriodScreen::makeButton(forms::CommandButton *&slot, const char *name, const char *caption, double left,
                                   double top)
{
    makeCaptioned(slot, name, caption, {left, top, 1500, 480});
}

void PartyPeriodScreen::Form_Resize() { ResizeFormControls(*this); }

void PartyPeriodScreen::makePreviewButtons(double left, double top)
{
    // Buttons are 1500 wide and 1700 apart, leaving gaps of 200: from left 2000 they stand at
    // 2000, 3700 and 5400.
    makeButton(cmdOk, "cmdOk", "&Preview", left, top);
    makeButton(cmdCancel, "cmdCancel", "&CANCEL", left + 1700, top);
    makeButton(cmdExit, "cmdExit", "&EXIT", left + 3400, top);
    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

void PartyPeriodScreen::loadWithPeriod(const rt::Date &from, const rt::Date &to)
{
    guarded([&] {
        PrepareForm(*this);
        txtCustCode->setText(QStringLiteral(" "));
        dtpfrom->setValue(rt::Variant(from));
        dtpto->setValue(rt::Variant(to));
        // Runs last, so whatever the screen's own cleartext sets stands over the code and period
        // set above.
        cleartext();
    });
}

void PartyPeriodScreen::partyLookup()
{
    guarded([this] {
        const QStringList row = regscreen::pick(partyLookupSql(), regscreen::partyColumns(), *txtCustName);
        // Leaving the list without a choice changes neither box, so the name and the hidden code
        // stay a pair.
        if (!row.isEmpty())
            txtCustCode->setText(QString::number(regscreen::codeOf(row)));
    });
}
