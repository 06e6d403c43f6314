#include "subcontract/rptannexure.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"
#include "subcontract/annexure4.h"

rptannexure::rptannexure() : forms::Form(QStringLiteral("rptannexure")) {}

void rptannexure::CreateControls()
{
    setCaption(QStringLiteral("Annexure"));
    setDesignSize(7200, 4800);
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("For 57F4"));
    lblHeading->setFontBold(true);
    lblHeading->Move(120, 120, 6960, 330);
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 520, 6960, 2700);
    auto label = [this](const char *text, double left, double top, double width) {
        auto *l = make<forms::Label>(QStringLiteral("lbl") + QString::fromLatin1(text).remove(QLatin1Char(' ')), Frame1);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, width, 285);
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
    double left = 240;
    for (auto [option, text] : {std::pair{OptDt, "Datewise"}, std::pair{OptCust, "Customerwise"},
                                std::pair{Option1, "Itemwise"}}) {
        option->setCaption(QString::fromLatin1(text));
        option->Move(left, 900, 2000, 315);
        left += 2150;
    }
    make(Label1, QStringLiteral("Label1"), Frame1);
    Label1->Move(240, 1530, 1500, 285);
    make(Combo1, QStringLiteral("Combo1"), Frame1);
    Combo1->Move(1800, 1500, 4900, 315);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(120, 3400, 6960, 900);
    make(cmdOk, QStringLiteral("cmdOk"), Frame2);
    make(cmdCancel, QStringLiteral("cmdCancel"), Frame2);
    make(cmdExit, QStringLiteral("cmdExit"), Frame2);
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

void rptannexure::Form_Load()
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

void rptannexure::cleartext()
{
    try {
        OptDt->setValue(true);
        FillCombo(*Combo1, QStringLiteral("select * from partymaster"), QStringLiteral("PartyName"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool rptannexure::filltable()
{
    try {
        subcontract::FillAnnexureIV(run::CompanyConnection(), run::CompanyCode, dtpfrom->date().datePart(),
                                    dtpto->date().datePart());
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void rptannexure::preview()
{
    // A build that failed prints nothing: its rows were rolled back.
    if (!filltable())
        return;
    try {
        reports::ReportControl *report = run::MainReportControl;
        if (!report)
            rt::raise(rt::err::ObjectRequired);
        ClearReportFormulas();
        // The report engine reads through the run's own connection: the text names the file only.
        report->setConnect(run::CompanyConnection().fileName());
        report->setDiscardSavedData(true);
        report->setSelectionFormula(QString());
        report->setFormulas(0, QStringLiteral("x='From ") + rt::Format(rt::Variant(dtpfrom->date()), QStringLiteral("dd/mm/yyyy")) +
                                   QStringLiteral(" To ") + rt::Format(rt::Variant(dtpto->date()), QStringLiteral("dd/mm/yyyy")) +
                                   QStringLiteral("'"));
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\annexure5.rpt"));
        report->setWindowTitle(QStringLiteral("Inward Outward Register"));
        report->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
