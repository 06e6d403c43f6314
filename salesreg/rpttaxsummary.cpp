/*
 * Collects a period and, if wanted, one tax ledger, has taxsummary fill the work table tmpcommen,
 * then offers a preview of it. An empty tax box leads to the summary of the VAT ledgers; a filled
 * one leads to the postings of the ledger whose code and type the lookup stored. Either way the
 * rows are written before the user is asked about the preview, so answering No still leaves the
 * new figures in the table.
 */
#include "salesreg/rpttaxsummary.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "salesreg/salesregister.h"
#include "salesreg/taxsummary.h"
#include "state/runstate.h"

namespace {
QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }
} // namespace

rptTaxSummary::rptTaxSummary() : RegisterScreen(QStringLiteral("rptTaxSummary")) { setMdiChild(true); }

void rptTaxSummary::CreateControls()
{
    setCaption(QStringLiteral("Tax Summary"));
    setDesignSize(8400, 4000);
    makeAt(Frame1, "Frame1", {240, 240, 7900, 3400});
    auto label = [this](const char *name, const char *caption, double left, double top, double width) {
        auto *l = make<forms::Label>(QString::fromLatin1(name), Frame1);
        l->setCaption(QString::fromLatin1(caption));
        l->Move(left, top, width, 285);
    };
    label("Label1", "Tax Name", 240, 360, 1300);
    makeAt(txtdata, "txtdata", {1600, 300, 5900, 360}, Frame1);
    txtdata->KeyPress = [this](int &k) { txtdata_KeyPress(k); };
    label("Label2", "From Date", 240, 1020, 1300);
    makeAt(dtpfrom, "dtpfrom", {1600, 960, 1800, 360}, Frame1);
    label("Label3", "To Date", 3700, 1020, 1000);
    makeAt(dtpto, "dtpto", {4800, 960, 1800, 360}, Frame1);
    auto button = [this](forms::CommandButton *&slot, const char *name, const char *caption, double left) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, 2200, 1500, 480);
    };
    button(cmdOk, "cmdOk", "&Preview", 1000);
    button(Command1, "Command1", "&Refresh", 2900);
    button(cmdExit, "cmdExit", "&EXIT", 4800);
    cmdOk->Click = [this] { cmdOk_Click(); };
    Command1->Click = [] {
        try {
            // Empties the work table only; both fills delete its rows themselves, so a preview
            // does not depend on this button.
            run::CompanyConnection().execute(QStringLiteral("delete from tmpcommen"));
            forms::MsgBox(QStringLiteral("refresh ok"));
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
    };
    cmdExit->Click = [this] { Unload(); };
}

void rptTaxSummary::Form_Load()
{
    dtpfrom->setValue(rt::Variant(run::MonthStartDate));
    dtpto->setValue(rt::Variant(run::MonthEndDate));
}

void rptTaxSummary::txtdata_KeyPress(int &keyAscii)
{
    lookupKey(keyAscii, [this] {
        // The column order matters: the handler below reads the name from column 0, the code from
        // 1 and the party type from 4.
        FrmFindWindow().ShowHelp(QStringLiteral("select partyname,PARTYCODE,TAXRATE,partyname,partytype from PartyMaster "
                                                "where partytype='SalesDuties & Taxes' or "
                                                "partytype='PurchaseDuties & Taxes'"),
                                 {{QStringLiteral("TAX NAME"), 5000},
                                  {QStringLiteral("CODE"), 0},
                                  {QStringLiteral("RATE"), 4000},
                                  {QStringLiteral("TAX NAME"), 4000},
                                  {QString(), 0}});
        const QStringList row = registers::chosenLookupRow();
        // With nothing chosen, the text, code and type of the previous choice stay together
        // unchanged.
        if (row.isEmpty())
            return;
        txtdata->setText(row.at(0));
        SelectedTaxCode = std::int32_t(rt::Val(row.value(1)));
        SelectedTaxType = row.value(4);
    });
}

void rptTaxSummary::cmdOk_Click()
{
    try {
        if (txtdata->Text().isEmpty())
            BuildTaxSummary();
        else
            BuildTaxDetail();
    } catch (const rt::Error &e) {
        // Restores the pointer before the message, which would otherwise wait for its answer under
        // the pointer set by the failed work.
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
    }
    forms::setMousePointer(forms::vbDefault);
    // Runs after success and failure alike, in its own try, so that an error while clearing is
    // shown rather than leaving the click handler.
    try {
        ClearReportFormulas();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptTaxSummary::BuildTaxSummary()
{
    taxsummary::fillSummary(run::CompanyConnection(), dtpfrom->date(), dtpto->date(), run::CompanyCode);
    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes)
        print(QStringLiteral("rpttaxreportnew.rpt"), false);
}

void rptTaxSummary::BuildTaxDetail()
{
    // The type picked in the lookup decides the side: the sales type reads postings of type EI,
    // any other type those of SupPurchase.
    taxsummary::fillDetail(run::CompanyConnection(), SelectedTaxCode,
                           SelectedTaxType == QLatin1String("SalesDuties & Taxes"), dtpfrom->date(), dtpto->date(),
                           run::CompanyCode);
    if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes)
        print(QStringLiteral("rpttaxreportdtlnew.rpt"), true);
}

void rptTaxSummary::print(const QString &templateName, bool detail)
{
    ClearReportFormulas();
    registers::Print p;
    // Formula 0 carries the period as text, for example x='From 01/04/2023 To 30/04/2023'.
    p.formulas.emplace_back(0, QStringLiteral("x='From ") + dmy(dtpfrom->date()) + QStringLiteral(" To ") +
                                   dmy(dtpto->date()) + QStringLiteral("'"));
    // Only the detail print names a ledger; the summary covers them all and sets formula 0 alone.
    if (detail)
        p.formulas.emplace_back(1, QStringLiteral("taxname=") + registers::quoted(txtdata->Text()));
    p.templateName = templateName;
    p.windowTitle = QStringLiteral("Purchase Order");
    registers::runPrint(p);
}
