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
    return run::CompanyConnection()
        .scalar(QStringLiteral("select %1 from utility").arg(QLatin1String(column)))
        .toStringOr();
}

const QString kEveryParty = QStringLiteral("SELECT p.partyname,p.partyCode from partymaster p");

} // namespace

InOutRegisterScreen::InOutRegisterScreen(const QString &className) : forms::Form(className) {}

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

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(240, 600, 8520, 4320);
    auto option = [this](forms::OptionButton *&slot, const char *name, const char *text, double left, double width) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->setCaption(QString::fromLatin1(text));
        slot->Move(left, 300, width, 315);
    };
    option(optall, "optall", "All", 360, 1500);
    option(OptCust, "OptCust", "Vender", 2400, 1500);
    option(optitem, "optitem", "Item", 4200, 1400);
    option(Optvenderitemrel, "Optvenderitemrel", "Vender-Item reletion", 5800, 2600);

    auto caption = [this](const char *text, double left, double top) {
        auto *l = make<forms::Label>(QStringLiteral("lbl") + QString::fromLatin1(text).remove(QLatin1Char(' ')), Frame1);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, 1100, 285);
    };
    caption("From Date", 360, 1250);
    make(dtpfrom, QStringLiteral("dtpfrom"), Frame1);
    dtpfrom->Move(1500, 1220, 1800, 315);
    caption("To Date", 4200, 1250);
    make(dtpto, QStringLiteral("dtpto"), Frame1);
    dtpto->Move(5300, 1220, 1800, 315);
    for (forms::DTPicker *d : {dtpfrom, dtpto})
        d->setFormat(forms::dtpShortDate);

    make(framData, QStringLiteral("framData"), Frame1);
    framData->Move(240, 1750, 8040, 900);
    make(Label5, QStringLiteral("Label5"), framData);
    Label5->setCaption(QStringLiteral("Item Name"));
    Label5->Move(120, 330, 1400, 285);
    make(txtdata, QStringLiteral("txtdata"), framData);
    txtdata->Move(1560, 300, 5200, 315);
    make(cmdcustname, QStringLiteral("cmdcustname"), framData);
    cmdcustname->setCaption(partyButtonCaption());
    cmdcustname->Move(6880, 280, 900, 360);

    make(Frame2, QStringLiteral("Frame2"), Frame1);
    Frame2->setCaption(itemFrameCaption());
    Frame2->Move(240, 2750, 8040, 900);
    make(Label1, QStringLiteral("Label1"), Frame2);
    Label1->setCaption(QStringLiteral("Item Name"));
    Label1->Move(120, 330, 1400, 285);
    make(txtitem, QStringLiteral("txtitem"), Frame2);
    txtitem->Move(1560, 300, 5200, 315);
    make(txtdisc, QStringLiteral("txtdisc"), Frame2);
    txtdisc->Move(1560, 640, 5200, 315);
    txtdisc->setVisible(false);

    createExtraControls();

    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(240, 5040, 8520, 1000);
    const std::pair<forms::CommandButton **, const char *> buttons[] = {
        {&Command2, "&Refresh"}, {&cmdOk, "&Preview"}, {&cmdCancel, "&Cancel"}, {&cmdExit, "&Exit"}};
    double left = 600;
    for (auto [slot, text] : buttons) {
        const QString name = slot == &Command2 ? QStringLiteral("Command2")
                             : slot == &cmdOk  ? QStringLiteral("cmdOk")
                             : slot == &cmdCancel ? QStringLiteral("cmdCancel")
                                                  : QStringLiteral("cmdExit");
        make(*slot, name, Picture1);
        (*slot)->setCaption(QString::fromLatin1(text));
        (*slot)->Move(left, 260, 1700, 480);
        left += 1950;
    }
    cmdExit->setCancel(true);

    optall->Click = [this] { showView(false, false, QString()); };
    OptCust->Click = [this] { showView(true, false, QStringLiteral("Party name")); };
    optitem->Click = [this] { showView(false, true, QString()); };
    Optvenderitemrel->Click = [this] { showView(true, true, QStringLiteral("Party name")); };
    cmdcustname->Click = [this] { partyListFromButton(); };
    txtdata->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        partyListFromKeyboard();
    };
    txtitem->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        itemList();
    };
    cmdOk->Click = [this] { cmdOk_Click(); };
    Command2->Click = [] { EmptyReportWorkTables(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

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
    if (!partyCaption.isEmpty())
        Label5->setCaption(partyCaption);
    Frame2->setVisible(item);
}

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
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
        return {};
    return run::HelpResult;
}

} // namespace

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
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000}, {QStringLiteral("Party Code"), 0}});
    const QStringList row = chosenRow();
    if (row.isEmpty())
        return;
    txtdata->setText(rt::Trim(row.at(0)));
    PartyCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
    PartyChosen = true;
    run::WorkLookupPartyCode = PartyCode;
}

void InOutRegisterScreen::itemList()
{
    try {
        run::HelpResult.clear();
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
        txtdisc->setText(rt::Trim(row.value(2)));
        ItemCode = std::int32_t(rt::Val(rt::Trim(row.value(1))));
        run::WorkItemCode = ItemCode;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void InOutRegisterScreen::lookUpItem()
{
    ItemCode = std::int32_t(GetNumberValue(QStringLiteral("select productcode from productmaster where partno=? and "
                                                          "description=?"),
                                           QStringLiteral("productcode"), {txtitem->Text(), txtdisc->Text()}));
    run::WorkItemCode = ItemCode;
}

bool InOutRegisterScreen::runBuilder(bool party, bool item)
{
    forms::setMousePointer(forms::vbDefault);
    jobwork::InOutSelection s;
    s.company = run::CompanyCode;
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
        Totals = {};
        ShowErrorMessage(e);
        return false;
    }
}

bool InOutRegisterScreen::filltablecustmerwise() { return runBuilder(true, false); }
bool InOutRegisterScreen::filltableItemwise() { return runBuilder(false, true); }
bool InOutRegisterScreen::filltableall() { return runBuilder(false, false); }
bool InOutRegisterScreen::filltablecustmeritemrelwise() { return runBuilder(true, true); }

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
    if ((OptCust->Value() || Optvenderitemrel->Value()) && !PartyChosen) {
        forms::MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
        return;
    }
    Hourglass hourglass;
    data::Connection &cn = run::CompanyConnection();
    try {
        // What a stopped run of this desk left; no other desk's rows are seen here.
        cn.execute(QStringLiteral("delete from tmpcommenOUTIN"));
        Totals = {};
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
            Totals.opening = AbsoluteValue(Totals.opening);
            if (!askBeforePrint() || forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes)
                entry::printReport(reportFile(), reportTitle(), QString(), reportFormulas());
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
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
    chkonlypending->Move(360, 3850, 2500, 315);
}

jobwork::InOutTotals rptOutwardInward::build(const jobwork::InOutSelection &selection)
{
    return jobwork::FillOutwardInward(run::CompanyConnection(), selection, chkonlypending->Value() == forms::vbChecked);
}

// ---- The labour-charge in-out register --------------------------------------------------------

rptINOUTREGISTER::rptINOUTREGISTER() : InOutRegisterScreen(QStringLiteral("rptINOUTREGISTER")) {}

void rptINOUTREGISTER::createExtraControls()
{
    make(Option1, QStringLiteral("Option1"), Frame1);
    Option1->setCaption(QStringLiteral("Challan wise"));
    Option1->Move(360, 750, 2000, 315);
    Option1->Click = [this] { showView(true, true, QStringLiteral("party name")); };
}

jobwork::InOutTotals rptINOUTREGISTER::build(const jobwork::InOutSelection &selection)
{
    const bool challans = setting("J") == QLatin1String("Y");
    return jobwork::FillInOut(run::CompanyConnection(), selection, challans, rt::Today());
}
