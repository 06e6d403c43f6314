/*
 * Prints the RG23 and PLA registers for a period picked on screen. The base screen lays out the
 * pickers and buttons, and its Preview click checks the dates and calls the derived screen's
 * preview(). That has an excise builder fill the work table, then hands a template, a title and
 * the formulas to print(). The prints share one main report control, so each clears what an
 * earlier one left there before setting its own. An rt::Error from a builder or the print ends the
 * preview and is shown by the click handler.
 */
#include "excise/excisereports.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

QString shortDate(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

} // namespace

// Frame3 sits inside Frame1, and Frame2 with the buttons goes below them, so its top follows from
// frame3Height. With a height of 1900, Frame1 is 2260 high and ends at 2860, and Frame2 starts at
// 2980, 120 lower. Controls a derived screen puts into Frame3 can be made only after this call.
void ExciseRegisterScreen::makePeriod(double width, double frame3Height, double pickersTop)
{
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 600, width, frame3Height + 360);
    make(Frame3, QStringLiteral("Frame3"), Frame1);
    Frame3->Move(120, 240, width - 240, frame3Height);
    auto *from = make<forms::Label>(QStringLiteral("Label1"), Frame3);
    from->setCaption(QStringLiteral("From  Date"));
    from->Move(240, pickersTop + 30, 1100, 285);
    make(dtFrom, QStringLiteral("dtFrom"), Frame3);
    dtFrom->Move(1400, pickersTop, 1700, 315);
    auto *to = make<forms::Label>(QStringLiteral("Label2"), Frame3);
    to->setCaption(QStringLiteral("To  Date"));
    to->Move(3400, pickersTop + 30, 900, 285);
    make(dtTo, QStringLiteral("dtTo"), Frame3);
    dtTo->Move(4400, pickersTop, 1700, 315);
    for (forms::DTPicker *d : {dtFrom, dtTo})
        d->setFormat(forms::dtpShortDate);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(120, 600 + frame3Height + 480, width, 780);
    const std::pair<forms::CommandButton **, const char *> buttons[] = {
        {&cmdOk, "&Preview"}, {&cmdCancel, "&Cancel"}, {&cmdExit, "&Exit"}};
    // Three buttons 1300 wide, 1450 apart, span 4200, so starting 2100 left of the middle centres
    // them: at width 6960 they run from 1380 to 5580.
    double left = width / 2 - 2100;
    for (auto [slot, text] : buttons) {
        const QString name = slot == &cmdOk ? QStringLiteral("cmdOk") : slot == &cmdCancel ? QStringLiteral("cmdCancel")
                                                                                            : QStringLiteral("cmdExit");
        make(*slot, name, Frame2);
        (*slot)->setCaption(QString::fromLatin1(text));
        (*slot)->Move(left, 200, 1300, 420);
        left += 1450;
    }
    // The pickers are read at the click, not when the handler is set. Only rt::Error is caught
    // here; any other exception passes through.
    cmdOk->Click = [this] {
        try {
            if (periodInOrder())
                preview();
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    cmdExit->Click = [this] { Unload(); };
}

// Both pickers start at today, so an untouched screen previews a single day.
void ExciseRegisterScreen::Form_Load()
{
    dtFrom->setValue(rt::Variant(rt::Today()));
    dtTo->setValue(rt::Variant(rt::Today()));
}

// Equal dates pass, which allows a period of one day.
bool ExciseRegisterScreen::periodInOrder()
{
    if (dtFrom->date().serial() <= dtTo->date().serial())
        return true;
    MsgBox(QStringLiteral(" To Date Not Less Than From Date."), forms::vbInformation);
    dtTo->SetFocus();
    return false;
}

// The place of a formula in the list is its number on the control, counted from 0, so reordering a
// caller's list changes which slot each one fills. setAction(1) stays last because it runs the
// report with the settings made before it.
void ExciseRegisterScreen::print(const QString &reportFile, const QString &title, const QStringList &formulas)
{
    reports::ReportControl *report = &MainReport();
    ClearReportFormulas();
    report->setDiscardSavedData(true);
    report->setSelectionFormula(QString());
    ClearReportFormulas();
    for (int i = 0; i < formulas.size(); ++i)
        report->setFormulas(i, formulas[i]);
    report->setWindowTitle(title);
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + reportFile);
    report->setAction(1);
}

// Follows print(), but the caller's selection takes the place of the empty one. The text goes to
// the control as it stands, so it must already be in the report's own formula syntax.
void ExciseRegisterScreen::printSelected(const QString &reportFile, const QString &title, const QString &selection,
                                         const QStringList &formulas)
{
    reports::ReportControl *report = &MainReport();
    ClearReportFormulas();
    report->setDiscardSavedData(true);
    report->setSelectionFormula(QString());
    report->setSelectionFormula(selection);
    for (int i = 0; i < formulas.size(); ++i)
        report->setFormulas(i, formulas[i]);
    report->setWindowTitle(title);
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + reportFile);
    report->setAction(1);
}

// ---- RG23 ---------------------------------------------------------------------------------------

frmCombinedAccoutCreditRegister::frmCombinedAccoutCreditRegister()
    : ExciseRegisterScreen(QStringLiteral("frmCombinedAccoutCreditRegister"))
{
}

void frmCombinedAccoutCreditRegister::CreateControls()
{
    setCaption(QStringLiteral("Form3"));
    setDesignSize(7200, 4400);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("Part 1 and part 2"));
    Label3->Move(120, 120, 6960, 330);
    // Pickers at 1300 leave room above them in Frame3 for the options at 300 and the button at
    // 780, which ends at 1140.
    makePeriod(6960, 1900, 1300);
    const std::pair<forms::OptionButton **, const char *> options[] = {
        {&Option1, "Part I"}, {&Option2, "Part-II Cenvat"}, {&Option3, "Part-II Capital goods"}};
    double left = 240;
    int i = 1;
    for (auto [slot, text] : options) {
        make(*slot, QStringLiteral("Option%1").arg(i++), Frame3);
        (*slot)->setCaption(QString::fromLatin1(text));
        (*slot)->Move(left, 300, 2000, 315);
        left += 2150;
    }
    make(Command1, QStringLiteral("Command1"), Frame3);
    Command1->setCaption(QStringLiteral("gen.sr no"));
    Command1->Move(240, 780, 1300, 360);
}

// With none of the three options set, nothing is built or printed.
void frmCombinedAccoutCreditRegister::preview()
{
    if (Option1->Value())
        part1();
    else if (Option2->Value())
        partIIcenvat();
    else if (Option3->Value())
        partIIcapitalgoods();
}

// The single quotes inside the text make the value a string in the report's formula language, so
// the last piece closes the quote opened before FROM.
QString frmCombinedAccoutCreditRegister::periodFormula() const
{
    return QStringLiteral("X='FROM DATE - ") + shortDate(dtFrom->date()) + QStringLiteral(" TO DATE -") +
           shortDate(dtTo->date()) + QStringLiteral("'");
}

// A false result from the builder stops here with the message, so the template is not opened.
void frmCombinedAccoutCreditRegister::part1()
{
    if (!excise::buildRg23(excise::Rg23::PartI, dtFrom->date(), dtTo->date())) {
        MsgBox(QStringLiteral("No Records To Show"), forms::vbOKOnly);
        return;
    }
    print(QStringLiteral("rptRG-23PART-1.rpt"), QStringLiteral("Cenvat Credit Register"), {periodFormula()});
}

// The register and its abstract are both built before the one print. The builder's result is not
// tested as in part1(), so the print goes ahead whatever it returns.
void frmCombinedAccoutCreditRegister::partII(excise::Rg23 which)
{
    excise::buildRg23(which, dtFrom->date(), dtTo->date());
    ABSTRACCENVAT();
    print(QStringLiteral("CommbinedAccountofInputs1.rpt"), QStringLiteral("Cenvat Credit Register"), {periodFormula()});
}

void frmCombinedAccoutCreditRegister::partIIcenvat() { partII(excise::Rg23::Inputs); }

void frmCombinedAccoutCreditRegister::partIIcapitalgoods() { partII(excise::Rg23::CapitalGoods); }

// The abstract's account comes from Option3, not from the argument partII() was given. The two
// agree when partII() is reached through preview(), so another caller would have to set the option
// as well. The period is also left in the run-wide dates, which keep it afterwards.
void frmCombinedAccoutCreditRegister::ABSTRACCENVAT()
{
    run::PeriodFromDate = dtFrom->date();
    run::PeriodToDate = dtTo->date();
    excise::buildAbstract(Option3->Value() ? excise::Rg23::CapitalGoods : excise::Rg23::Inputs, run::PeriodFromDate,
                          run::PeriodToDate, run::CompanyCode);
    ClearReportFormulas();
}

// ---- PLA --------------------------------------------------------------------------------------

rptPlaRegister::rptPlaRegister() : ExciseRegisterScreen(QStringLiteral("rptPlaRegister")) {}

void rptPlaRegister::CreateControls()
{
    setCaption(QStringLiteral("PLA Register"));
    setDesignSize(7200, 3600);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("PLA REGISTER"));
    Label3->Move(120, 120, 6960, 330);
    makePeriod(6960, 1000, 360);
}

// The build must come first, since it returns the closing balance that goes out as formula y. The
// period in x is quoted as text, while y is passed unquoted as a number.
void rptPlaRegister::preview()
{
    const double closing = excise::buildPlaRegister(dtFrom->date(), dtTo->date());
    print(QStringLiteral("RepoPLARegister.rpt"), QStringLiteral("PLA Register"),
          {QStringLiteral("x='") + shortDate(dtFrom->date()) + QStringLiteral(" To ") + shortDate(dtTo->date()) +
               QStringLiteral("'"),
           QStringLiteral("y=") + rt::CStr(closing)});
}
