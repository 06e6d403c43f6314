/*
 * Lays out the form shared by both in-out registers and runs their Preview. CreateControls builds
 * the controls and wires their events; the view options decide which pick frames show, and
 * cmdOk_Click reads the same options again to choose a builder. The four builders go through
 * runBuilder, which turns the dates, PartyCode and ItemCode into a selection and hands it to the
 * derived screen's build. Totals carries the figures on to reportFormulas, while the rows pass
 * through tmpcommenOUTIN, emptied before and after each run.
 */
#include "jobwork/inoutregisterscreens.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/reportworktables.h"
#include "common/screens.h"
#include "common/words.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// The hourglass while a Preview runs, the default pointer again however it ends.
struct Hourglass {
    Hourglass() { forms::setMousePointer(forms::vbHourglass); }
    ~Hourglass() { forms::setMousePointer(forms::vbDefault); }
};

// A switch of the settings row as stored: only exactly "Y" turns it on.
QString setting(const char *column)
{
    // A column name cannot be bound as a parameter, so it is pasted into the statement; callers
    // pass fixed literals.
    return run::CompanyConnection()
        .scalar(QStringLiteral("select %1 from utility").arg(QLatin1String(column)))
        .toStringOr();
}

// Ends without a where clause so that partyListFromButton can append one on the alias p. pickParty
// relies on the column order, name first and code second.
const QString kEveryParty = QStringLiteral("SELECT p.partyname,p.partyCode from partymaster p");

} // namespace

InOutRegisterScreen::InOutRegisterScreen(const QString &className) : RegisterScreen(className) {}

// Captions and extra controls come from virtual functions the derived screens supply, so this must
// run on a finished object and not from the base constructor.
void InOutRegisterScreen::CreateControls()
{
    setCaption(windowCaption());
    setDesignSize(9000, 6400);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(heading());
    Label3->setFontBold(true);
    Label3->setFontSize(13);
    Label3->setAlignment(2);
    Label3->Move(240, 120, 8520, 420);

    makeAt(Frame1, "Frame1", {240, 600, 8520, 4320});
    makeCaptioned(optall, "optall", "All", {360, 300, 1500, 315}, Frame1);
    makeCaptioned(OptCust, "OptCust", "Vender", {2400, 300, 1500, 315}, Frame1);
    makeCaptioned(optitem, "optitem", "Item", {4200, 300, 1400, 315}, Frame1);
    makeCaptioned(Optvenderitemrel, "Optvenderitemrel", "Vender-Item reletion", {5800, 300, 2600, 315}, Frame1);

    makeCaption(QStringLiteral("lblFromDate"), "From Date", {360, 1250, 1100, 285}, Frame1);
    makeAt(dtpfrom, "dtpfrom", {1500, 1220, 1800, 315}, Frame1);
    makeCaption(QStringLiteral("lblToDate"), "To Date", {4200, 1250, 1100, 285}, Frame1);
    makeAt(dtpto, "dtpto", {5300, 1220, 1800, 315}, Frame1);
    for (forms::DTPicker *d : {dtpfrom, dtpto})
        d->setFormat(forms::dtpShortDate);

    makeAt(framData, "framData", {240, 1750, 8040, 900}, Frame1);
    makeCaptioned(Label5, "Label5", "Item Name", {120, 330, 1400, 285}, framData);
    makeAt(txtdata, "txtdata", {1560, 300, 5200, 315}, framData);
    makeAt(cmdcustname, "cmdcustname", {6880, 280, 900, 360}, framData);
    cmdcustname->setCaption(partyButtonCaption());

    makeAt(Frame2, "Frame2", {240, 2750, 8040, 900}, Frame1);
    Frame2->setCaption(itemFrameCaption());
    makeCaptioned(Label1, "Label1", "Item Name", {120, 330, 1400, 285}, Frame2);
    makeAt(txtitem, "txtitem", {1560, 300, 5200, 315}, Frame2);
    makeAt(txtdisc, "txtdisc", {1560, 640, 5200, 315}, Frame2);
    txtdisc->setVisible(false);

    // Frame1 has to exist by now, because both derived screens place their extra control in it.
    createExtraControls();

    makeAt(Picture1, "Picture1", {240, 5040, 8520, 1000});
    makeCaptioned(Command2, "Command2", "&Refresh", {600, 260, 1700, 480}, Picture1);
    makeCaptioned(cmdOk, "cmdOk", "&Preview", {2550, 260, 1700, 480}, Picture1);
    makeCaptioned(cmdCancel, "cmdCancel", "&Cancel", {4500, 260, 1700, 480}, Picture1);
    makeCaptioned(cmdExit, "cmdExit", "&Exit", {6450, 260, 1700, 480}, Picture1);
    cmdExit->setCancel(true);

    // The two flags say whether the party and the item frame show, and they match the flags the
    // view's builder later gives runBuilder: Optvenderitemrel shows both and builds with (true,
    // true).
    optall->Click = [this] { showView(false, false, QString()); };
    OptCust->Click = [this] { showView(true, false, QStringLiteral("Party name")); };
    optitem->Click = [this] { showView(false, true, QString()); };
    Optvenderitemrel->Click = [this] { showView(true, true, QStringLiteral("Party name")); };
    cmdcustname->Click = [this] { partyListFromButton(); };
    txtdata->KeyPress = [this](int &k) { lookupKey(k, [this] { partyListFromKeyboard(); }); };
    txtitem->KeyPress = [this](int &k) { lookupKey(k, [this] { itemList(); }); };
    cmdOk->Click = [this] { cmdOk_Click(); };
    Command2->Click = [] { EmptyReportWorkTables(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

// Opens on the run's current month with the "All" view, which needs neither pick frame.
void InOutRegisterScreen::Form_Load()
{
    PrepareForm(*this);
    dtpfrom->setValue(rt::Variant(run::MonthStartDate));
    dtpto->setValue(rt::Variant(run::MonthEndDate));
    optall->setValue(true);
    framData->setVisible(false);
    Frame2->setVisible(false);
}

void InOutRegisterScreen::showView(bool party, bool item, const QString &partyCaption)
{
    txtdata->setText(QString());
    txtitem->setText(QString());
    framData->setVisible(party);
    // An empty caption leaves the label as it was; the callers that pass one also hide the party
    // frame.
    if (!partyCaption.isEmpty())
        Label5->setCaption(partyCaption);
    Frame2->setVisible(item);
}

// Goes back to the "All" view with both boxes empty; the chosen period stays.
void InOutRegisterScreen::cleartext()
{
    optall->setValue(true);
    showView(false, false, QString());
    cmdOk->setEnabled(true);
}

namespace {

// The chosen row of the last lookup; empty when it was closed without a choice.
QStringList chosenRow()
{
    // A row whose first column is empty counts as no choice, the same as no row.
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return {};
    return run::HelpResult;
}

} // namespace

// The button answers in the "Vender" view only. It lists sub-contractors unless the setting
// chkallparty is exactly "Y", which lists every party.
void InOutRegisterScreen::partyListFromButton()
{
    if (!OptCust->Value())
        return;
    try {
        const bool everyParty = setting("chkallparty") == QLatin1String("Y");
        pickParty(everyParty ? kEveryParty : kEveryParty + QStringLiteral(" where P.partytype='Sub Contractor'"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Reached from a key in txtdata; it lists every party whatever chkallparty says and does not look
// at the chosen view.
void InOutRegisterScreen::partyListFromKeyboard()
{
    try {
        pickParty(kEveryParty);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void InOutRegisterScreen::pickParty(const QString &sql)
{
    // HelpResult is shared by the whole run, so it is emptied first; otherwise a row left by an
    // earlier lookup could pass for a choice made here.
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0}});
    const QStringList row = chosenRow();
    if (row.isEmpty())
        return;
    txtdata->setText(rt::Trim(row.at(0)));
    // value(1) gives an empty string when the row has no second column, where at(1) would be out
    // of range.
    PartyCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
    PartyChosen = true;
    run::WorkLookupPartyCode = PartyCode;
}

void InOutRegisterScreen::itemList()
{
    try {
        run::HelpResult.clear();
        // The positions matter below: 0 is the part number, 1 the product code and 2 the
        // description. The code column has width 0, as in the party list.
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT p.PartNo,p.ProductCode,p.Description,u.unitname,p.rate,p.producttype1 from "
                           "productmaster p,unitmaster u where p.unitcode=u.unitcode  "),
            {{QStringLiteral("Part Number"), 5000},
             {QStringLiteral("prodcd"), 0},
             {QStringLiteral("Description"), 5000},
             {QStringLiteral("UnitName"), 2000},
             {QStringLiteral("Rate"), 1000},
             {QStringLiteral("Group Type"), 1000}});
        const QStringList row = chosenRow();
        if (row.isEmpty())
            return;
        txtitem->setText(rt::Trim(row.at(0)));
        // txtdisc is invisible but needed: lookUpItem finds the product by part number and
        // description together.
        txtdisc->setText(rt::Trim(row.value(2)));
        ItemCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
        run::WorkItemCode = ItemCode;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Replaces the picked ItemCode with the one found from the two text boxes, so it must run before
// an item builder reads ItemCode. The values stand in the order of the question marks.
void InOutRegisterScreen::lookUpItem()
{
    ItemCode = std::int32_t(GetNumberValue(QStringLiteral("select productcode from productmaster where partno=? and "
                                                          "description=?"),
                                           QStringLiteral("productcode"), {txtitem->Text(), txtdisc->Text()}));
    run::WorkItemCode = ItemCode;
}

// The flags alone decide the narrowing: a code is put into the selection only when its flag is
// set, and an unset one covers all parties or items. A code of 0 that is set still narrows.
bool InOutRegisterScreen::runBuilder(bool party, bool item)
{
    forms::setMousePointer(forms::vbDefault);
    jobwork::InOutSelection s;
    s.company = run::CompanyCode;
    // The time of day is cut off, so both ends of the period are plain days.
    s.from = dtpfrom->date().datePart();
    s.to = dtpto->date().datePart();
    if (party)
        s.party = PartyCode;
    if (item)
        s.item = ItemCode;
    try {
        Totals = build(s);
        return true;
    } catch (const rt::Error &e) {
        // Figures of an earlier run must not outlive a failure. The error ends here, and false is
        // what tells cmdOk_Click not to print.
        Totals = {};
        ShowErrorMessage(e);
        return false;
    }
}

bool InOutRegisterScreen::filltablecustmerwise() { return runBuilder(true, false); }
bool InOutRegisterScreen::filltableItemwise() { return runBuilder(false, true); }
bool InOutRegisterScreen::filltableall() { return runBuilder(false, false); }
bool InOutRegisterScreen::filltablecustmeritemrelwise() { return runBuilder(true, true); }

// The figures go to the report as quoted text, not as numbers: an outward total of 120 becomes
// OUTQTY=' 120' and an inward total of 45 becomes INQTY=' 45 '.
std::vector<std::pair<int, QString>> InOutRegisterScreen::reportFormulas() const
{
    return {{0, QStringLiteral("x='From ") + rt::CStr(rt::Variant(dtpfrom->date().datePart())) + QStringLiteral(" To ") +
                    rt::CStr(rt::Variant(dtpto->date().datePart())) + QLatin1Char('\'')},
            {1, QStringLiteral("OUTQTY=' ") + rt::CStr(Totals.outward) + QLatin1Char('\'')},
            {2, QStringLiteral("INQTY=' ") + rt::CStr(Totals.inward) + QStringLiteral(" '")},
            {3, QStringLiteral("opqty2=' ") + rt::CStr(Totals.opening) + QStringLiteral(" '")}};
}

void InOutRegisterScreen::cmdOk_Click()
{
    // Checked before the work table is touched, since a party view without a pick would build with
    // PartyCode 0.
    if ((OptCust->Value() || Optvenderitemrel->Value()) && !PartyChosen) {
        forms::MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
        return;
    }
    Hourglass hourglass;
    data::Connection &cn = run::CompanyConnection();
    try {
        // What a stopped run of this desk left; no other desk's rows are seen here.
        cn.execute(QStringLiteral("delete from tmpcommenOUTIN"));
        // Zeroed here as well as in runBuilder, so a view that calls no builder prints zeros and
        // not the last run's totals.
        Totals = {};
        // Stays true when none of the four options below is on, as with "Challan wise", so that
        // view goes on to print the empty register.
        bool built = true;
        if (optall->Value()) {
            built = filltableall();
        } else if (OptCust->Value()) {
            built = filltablecustmerwise();
        } else if (optitem->Value()) {
            lookUpItem();
            built = filltableItemwise();
        } else if (Optvenderitemrel->Value()) {
            lookUpItem();
            built = filltablecustmeritemrelwise();
        }
        // A failed build showed its error and wrote nothing: nothing prints.
        if (built) {
            // The opening stock prints without its sign: -40 is shown as 40.
            Totals.opening = AbsoluteValue(Totals.opening);
            // The question comes up only when askBeforePrint says so. Answering No skips the print
            // but still reaches the clean-up below.
            if (!askBeforePrint() || forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes)
                entry::printReport(reportFile(), reportTitle(), QString(), reportFormulas());
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // In a try of its own so that the table is emptied after a failed build or print too, and an
    // error here is shown separately. It must follow the print, which needs the rows.
    try {
        cn.execute(QStringLiteral("delete from tmpcommenOUTIN"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- The 57F4 outward-inward register ---------------------------------------------------------

rptOutwardInward::rptOutwardInward() : InOutRegisterScreen(QStringLiteral("rptOutwardInward")) {}

void rptOutwardInward::createExtraControls()
{
    make(chkonlypending, QStringLiteral("chkonlypending"), Frame1);
    chkonlypending->setCaption(QStringLiteral("Only Pending"));
    // Frame2 ends at 2750 + 900 = 3650, so 3850 puts the box just below it and inside Frame1's
    // height of 4320.
    chkonlypending->Move(360, 3850, 2500, 315);
}

jobwork::InOutTotals rptOutwardInward::build(const jobwork::InOutSelection &selection)
{
    // The box is read at each Preview; any state other than vbChecked lists settled lines as well.
    return jobwork::FillOutwardInward(run::CompanyConnection(), selection, chkonlypending->Value() == forms::vbChecked);
}

// ---- The labour-charge in-out register --------------------------------------------------------

rptINOUTREGISTER::rptINOUTREGISTER() : InOutRegisterScreen(QStringLiteral("rptINOUTREGISTER")) {}

void rptINOUTREGISTER::createExtraControls()
{
    make(Option1, QStringLiteral("Option1"), Frame1);
    Option1->setCaption(QStringLiteral("Challan wise"));
    // Fits between the row of view options, which ends at 300 + 315 = 615, and the date row at
    // 1220.
    Option1->Move(360, 750, 2000, 315);
    Option1->Click = [this] { showView(true, true, QStringLiteral("party name")); };
}

jobwork::InOutTotals rptINOUTREGISTER::build(const jobwork::InOutSelection &selection)
{
    // Read anew at each Preview, so a changed setting counts at once. Anything but exactly "Y", a
    // small "y" included, makes labour-charge invoices the answering documents.
    const bool challans = setting("J") == QLatin1String("Y");
    // Ages are counted to the day of the run, not to the To date, so the same period printed later
    // shows higher ages.
    return jobwork::FillInOut(run::CompanyConnection(), selection, challans, rt::Today());
}
