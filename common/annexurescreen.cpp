/*
 * Lays out a screen with a date range, three grouping choices and a customer list, and previews a
 * report from it. Preview has filltable() call build() for the chosen dates and goes on only if
 * that worked; it then takes the report's description from report() and sets up the run's shared
 * report control. designAnnexure() makes the controls, so it has to run before the other methods
 * use them.
 */
#include "common/annexurescreen.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

AnnexureScreen::AnnexureScreen(const QString &className) : forms::Form(className) {}

// `top` moves both frames down together, while `height` is the whole form's. The lower frame ends
// at 3000 + top + 900, so `height` must be more than 3900 + top for it to fit.
void AnnexureScreen::designAnnexure(const QString &caption, double height, double top)
{
    setCaption(caption);
    setDesignSize(7200, height);
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 120 + top, 6960, 2700);
    auto label = [this](const char *text, double left, double labelTop, double width) {
        auto *l = make<forms::Label>(QStringLiteral("lbl") + QString::fromLatin1(text).remove(QLatin1Char(' ')), Frame1);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, labelTop, width, 285);
    };
    label("From Date", 240, 330, 1100);
    make(dtpfrom, QStringLiteral("dtpfrom"), Frame1);
    dtpfrom->Move(1400, 300, 1700, 315);
    label("To Date", 3400, 330, 900);
    make(dtpto, QStringLiteral("dtpto"), Frame1);
    dtpto->Move(4400, 300, 1700, 315);
    for (forms::DTPicker *d : {dtpfrom, dtpto})
        d->setFormat(forms::dtpShortDate);
    make(OptDt, QStringLiteral("OptDt"), Frame1);
    make(OptCust, QStringLiteral("OptCust"), Frame1);
    make(Option1, QStringLiteral("Option1"), Frame1);
    // Steps of 2150 leave 150 between options 2000 wide: they start at 240, 2390 and 4540, and the
    // last ends at 6540, inside the frame's 6960.
    double left = 240;
    for (auto [option, text] :
         {std::pair{OptDt, "Datewise"}, std::pair{OptCust, "Customerwise"}, std::pair{Option1, "Itemwise"}}) {
        option->setCaption(QString::fromLatin1(text));
        option->Move(left, 900, 2000, 315);
        left += 2150;
    }
    make(Label1, QStringLiteral("Label1"), Frame1);
    Label1->Move(240, 1530, 1500, 285);
    make(Combo1, QStringLiteral("Combo1"), Frame1);
    Combo1->Move(1800, 1500, 4900, 315);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(120, 3000 + top, 6960, 900);
    make(cmdOk, QStringLiteral("cmdOk"), Frame2);
    make(cmdCancel, QStringLiteral("cmdCancel"), Frame2);
    make(cmdExit, QStringLiteral("cmdExit"), Frame2);
    // Three buttons of 1300 with two gaps of 150 take 4200, so a start at 1380 centres them in the
    // 6960 frame.
    left = 1380;
    for (auto [button, text] : {std::pair{cmdOk, "&Preview"}, std::pair{cmdCancel, "&Cancel"}, std::pair{cmdExit, "&Exit"}}) {
        button->setCaption(QString::fromLatin1(text));
        button->Move(left, 240, 1300, 420);
        left += 1450;
    }
    cmdOk->Click = [this] { preview(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

void AnnexureScreen::Form_Load()
{
    try {
        dtpfrom->setValue(rt::Variant(rt::Today()));
        dtpto->setValue(rt::Variant(rt::Today()));
        Combo1->setEnabled(true);
        Label1->setCaption(QStringLiteral("Customer Name"));
        FillCombo(*Combo1, QStringLiteral("select * from partymaster"), QStringLiteral("PartyName"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Goes back to Datewise and reloads the customer list; the two dates keep what was entered.
void AnnexureScreen::cleartext()
{
    try {
        OptDt->setValue(true);
        FillCombo(*Combo1, QStringLiteral("select * from partymaster"), QStringLiteral("PartyName"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The result tells preview() whether build() finished; when it is false the error has already been
// shown.
bool AnnexureScreen::filltable()
{
    try {
        build(dtpfrom->date().datePart(), dtpto->date().datePart());
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void AnnexureScreen::preview()
{
    // A build that failed prints nothing: its rows were rolled back.
    if (!filltable())
        return;
    try {
        reports::ReportControl *control = run::MainReportControl;
        // Raised inside the try, so a missing control is reported by the handler below instead of
        // being dereferenced.
        if (!control)
            rt::raise(rt::err::ObjectRequired);
        const Report r = report();
        // The control outlives one preview, so old formulas are cleared here, before the period is
        // set as formula 0.
        ClearReportFormulas();
        // The report engine reads through the run's own connection: the text names the file only.
        if (r.ownConnection)
            control->setConnect(run::CompanyConnection().fileName());
        control->setDiscardSavedData(true);
        control->setSelectionFormula(QString());
        // The inner quotes make the value a string: 1 April 2010 to 31 March 2011 gives x='From
        // 01/04/2010 To 31/03/2011'.
        if (r.periodFormula)
            control->setFormulas(0, QStringLiteral("x='From ") +
                                        rt::Format(rt::Variant(dtpfrom->date()), QStringLiteral("dd/mm/yyyy")) +
                                        QStringLiteral(" To ") +
                                        rt::Format(rt::Variant(dtpto->date()), QStringLiteral("dd/mm/yyyy")) +
                                        QStringLiteral("'"));
        control->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + r.file);
        control->setWindowTitle(r.title);
        // Starts the report with the settings made above, so it has to come last.
        control->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
