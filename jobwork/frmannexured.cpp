#include "jobwork/frmannexured.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "jobwork/annexured.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

frmAnnexureD::frmAnnexureD() : forms::Form(QStringLiteral("frmAnnexureD")) {}

void frmAnnexureD::CreateControls()
{
    setCaption(QStringLiteral("ANNEXURE D"));
    setDesignSize(7200, 4300);
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(120, 120, 6960, 2700);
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
    const std::pair<forms::OptionButton **, const char *> options[] = {
        {&OptDt, "Datewise"}, {&OptCust, "Customerwise"}, {&Option1, "Itemwise"}};
    double left = 240;
    for (auto [slot, text] : options) {
        const QString name = slot == &OptDt ? QStringLiteral("OptDt") : slot == &OptCust ? QStringLiteral("OptCust")
                                                                                        : QStringLiteral("Option1");
        make(*slot, name, Frame1);
        (*slot)->setCaption(QString::fromLatin1(text));
        (*slot)->Move(left, 900, 2000, 315);
        left += 2150;
    }
    make(Label1, QStringLiteral("Label1"), Frame1);
    Label1->Move(240, 1530, 1500, 285);
    make(Combo1, QStringLiteral("Combo1"), Frame1);
    Combo1->Move(1800, 1500, 4900, 315);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->Move(120, 3000, 6960, 900);
    const std::pair<forms::CommandButton **, const char *> buttons[] = {
        {&cmdOk, "&Preview"}, {&cmdCancel, "&Cancel"}, {&cmdExit, "&Exit"}};
    left = 1380;
    for (auto [slot, text] : buttons) {
        const QString name = slot == &cmdOk ? QStringLiteral("cmdOk") : slot == &cmdCancel ? QStringLiteral("cmdCancel")
                                                                                            : QStringLiteral("cmdExit");
        make(*slot, name, Frame2);
        (*slot)->setCaption(QString::fromLatin1(text));
        (*slot)->Move(left, 240, 1300, 420);
        left += 1450;
    }
    cmdOk->Click = [this] { preview(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

void frmAnnexureD::Form_Load()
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

void frmAnnexureD::cleartext()
{
    try {
        OptDt->setValue(true);
        FillCombo(*Combo1, QStringLiteral("select * from partymaster"), QStringLiteral("PartyName"));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmAnnexureD::filltable()
{
    try {
        jobwork::FillAnnexureD(run::CompanyConnection(), run::CompanyCode, dtpfrom->date().datePart(),
                               dtpto->date().datePart());
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmAnnexureD::preview()
{
    // A build that failed prints nothing: its rows were rolled back.
    if (!filltable())
        return;
    try {
        reports::ReportControl *report = run::MainReportControl;
        if (!report)
            rt::raise(rt::err::ObjectRequired);
        ClearReportFormulas();
        report->setDiscardSavedData(true);
        report->setSelectionFormula(QString());
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\rptAnnexureD.rpt"));
        report->setWindowTitle(QStringLiteral("Register"));
        report->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
