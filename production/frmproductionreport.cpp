/*
 * Fills the PRODUCTIONMONTLYFORGING table for the two dates on the screen and prints it through a
 * report template. The option buttons choose the build: datewise covers every process and goes
 * straight on to print, while machine wise covers the one process named in txtdata and leaves
 * printing to the second button. Both builds hand the work to costing::buildProductionReport.
 * Printing reads the date pickers again, so it matches the last build as long as the dates were
 * not changed in between.
 */
#include "production/frmproductionreport.h"

#include "common/entryscreen.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "production/costing.h"
#include "state/runstate.h"

frmproductionreport::frmproductionreport() : Form(QStringLiteral("frmproductionreport")) {}

void frmproductionreport::CreateControls()
{
    setCaption(QStringLiteral("production Report"));
    setDesignSize(6900, 4300);
    auto label = [this](const char *text, double left, double top, double width) {
        forms::Label *l = make<forms::Label>(QString());
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top + 30, width, 285);
    };
    make(Frame2, QStringLiteral("Frame2"))->Move(240, 200, 6300, 700);
    make(OptDt, QStringLiteral("OptDt"), Frame2)->Move(240, 240, 2000, 315);
    OptDt->setCaption(QStringLiteral("Datewise"));
    make(Optmachine, QStringLiteral("Optmachine"), Frame2)->Move(3000, 240, 2200, 315);
    Optmachine->setCaption(QStringLiteral("machine wise"));
    label("machine Name", 240, 1100, 1500);
    make(txtdata, QStringLiteral("txtdata"))->Move(1800, 1100, 4700, 315);
    label("From Date", 240, 1650, 1500);
    make(dtpfrom, QStringLiteral("dtpfrom"))->Move(1800, 1650, 1800, 315);
    dtpfrom->setFormat(forms::dtpShortDate);
    label("To Date", 240, 2150, 1500);
    make(dtpto, QStringLiteral("dtpto"))->Move(1800, 2150, 1800, 315);
    dtpto->setFormat(forms::dtpShortDate);
    make(Command1, QStringLiteral("Command1"))->Move(1800, 2900, 1800, 450);
    Command1->setCaption(QStringLiteral("&Genrate"));
    make(cmdExit, QStringLiteral("cmdExit"))->Move(3800, 2900, 1800, 450);
    cmdExit->setCaption(QStringLiteral("&Preview-print"));

    Command1->Click = [this] { Command1_Click(); };
    cmdExit->Click = [this] { printreport(); };
    txtdata->KeyPress = [this](int &k) { txtdata_KeyPress(k); };
}

void frmproductionreport::Form_Load()
{
    dtpfrom->setValue(run::MonthStartDate);
    dtpto->setValue(run::MonthEndDate);
    // With this default the first press of Command1 builds for every process, so the empty txtdata
    // is not consulted.
    OptDt->setValue(true);
    txtdata->setText(QString());
}

void frmproductionreport::Command1_Click()
{
    // Datewise is tested first; with neither option set the press does nothing.
    if (OptDt->Value())
        filltablePRODUCTIONMONTLYFORGING();
    else if (Optmachine->Value())
        filltablePRODUCTIONMONTLYFORGINGmachine();
}

void frmproductionreport::filltablePRODUCTIONMONTLYFORGING()
{
    try {
        // std::nullopt in place of a process code asks for every process. A failed build returns
        // before printreport, which would otherwise print whatever rows the table held.
        costing::buildProductionReport(run::CompanyConnection(), run::CompanyCode, dtpfrom->date(), dtpto->date(),
                                       std::nullopt);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return;
    }
    printreport();
}

void frmproductionreport::filltablePRODUCTIONMONTLYFORGINGmachine()
{
    try {
        // The build takes a code, so the name is resolved first. If that throws, ProcessCode keeps
        // its earlier value and no build is started.
        ProcessCode = costing::processCode(run::CompanyConnection(), txtdata->Text());
        costing::buildProductionReport(run::CompanyConnection(), run::CompanyCode, dtpfrom->date(), dtpto->date(),
                                       ProcessCode);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmproductionreport::printreport()
{
    try {
        // Writes a date the way the selection formula expects it: 5 March becomes
        // Date(yyyy,03,05), with the year's four digits in front.
        const auto literal = [](const rt::Date &d) {
            return rt::Format(rt::Variant(d), QStringLiteral("yyyy,mm,dd")).prepend(QStringLiteral("Date(")) + QLatin1Char(')');
        };
        // Both ends are inclusive, so equal dates select a single day.
        const QString selection = QStringLiteral("{PRODUCTIONMONTLYFORGING.EntryDate}>=") + literal(dtpfrom->date()) +
                                  QStringLiteral(" and {PRODUCTIONMONTLYFORGING.EntryDate}<=") + literal(dtpto->date()) +
                                  QStringLiteral("  ");
        // The single quotes belong to the formula text: x is a string there, while the company
        // code below goes in unquoted as a number.
        const QString period = QStringLiteral("x='") + rt::Format(rt::Variant(dtpfrom->date()), QStringLiteral("dd/mm/yyyy")) +
                               QStringLiteral(" To ") + rt::Format(rt::Variant(dtpto->date()), QStringLiteral("dd/mm/yyyy")) +
                               QStringLiteral("        '  ");
        // The template narrows the rows to the company through formula 1.
        entry::printReport(QStringLiteral("rptwipday.rpt"), QStringLiteral("Production"), selection,
                           {{0, period}, {1, QStringLiteral("company=%1").arg(run::CompanyCode)}});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmproductionreport::txtdata_KeyPress(int &KeyAscii)
{
    try {
        // The key has to be remembered before it is zeroed on the next line.
        RememberKeyChar(std::int16_t(KeyAscii));
        KeyAscii = 0;
        // Emptied first so that a lookup closed without a choice cannot hand back the result of an
        // earlier one; txtdata then keeps its text.
        run::HelpResult.clear();
        FrmFindWindow().ShowHelp(QStringLiteral("select processname from ProcessMaster"),
                                 {{QStringLiteral("Process Name "), 5000}});
        if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
            txtdata->setText(run::HelpResult.at(0));
    } catch (const rt::Error &e) {
        KeyAscii = 0;
        ShowErrorMessage(e);
    }
}
