/*
 * Screens that turn a period, and on one of them a detail box, into report calls. The Cenvat
 * register is computed first by excise::buildCenvatRegister and printed from its result, while the
 * other registers pass a selection formula over stored rows to printSelected. Each preview reads
 * the dates afresh from the pickers that makePeriod creates. The caption with the period travels
 * as the quoted formula x.
 */
#include "excise/cenvatreports.h"

#include "excise/cenvatregister.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/functions.h"

using forms::MsgBox;

namespace {

QString shortDate(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }
// The backslash keeps the D as a letter, where the format would otherwise read it as a day code.
// The result is a Date(year,month,day) call for use inside a selection formula.
QString reportDate(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("\\Date(yyyy,mm,dd)")); }

void heading(forms::Label *label, const QString &text)
{
    label->setCaption(text);
    label->Move(120, 120, 6960, 330);
}

} // namespace

// ---- Cenvat register ----------------------------------------------------------------------------

rptCenvatRegister::rptCenvatRegister() : ExciseRegisterScreen(QStringLiteral("rptCenvatRegister")) {}

void rptCenvatRegister::CreateControls()
{
    setCaption(QStringLiteral("Cenvat Register"));
    setDesignSize(7200, 3600);
    make(Label3, QStringLiteral("Label3"));
    heading(Label3, QStringLiteral("CENVAT REGISTER"));
    makePeriod(6960, 1000, 360);
}

void rptCenvatRegister::preview()
{
    // The build has to come before the print, as it refills the table and yields the closing
    // balances. An empty result means the table was not touched, so nothing is printed from an
    // earlier run's rows.
    const std::optional<excise::Heads> closing = excise::buildCenvatRegister(dtFrom->date(), dtTo->date());
    if (!closing) {
        MsgBox(QStringLiteral("No Records To Show"), forms::vbOKOnly);
        return;
    }
    // x is a text formula and carries its own quotes; y, p and q are numbers and must stay without
    // them.
    print(QStringLiteral("RptCenvatRegisterZorb.rpt"), QStringLiteral("Cenvat Credit Register"),
          {QStringLiteral("x='") + shortDate(dtFrom->date()) + QStringLiteral(" To ") + shortDate(dtTo->date()) +
               QStringLiteral("'"),
           QStringLiteral("y= ") + rt::CStr(closing->basic), QStringLiteral("p= ") + rt::CStr(closing->cess),
           QStringLiteral("q= ") + rt::CStr(closing->highCess)});
}

// ---- Cenvat credit register ---------------------------------------------------------------------

rptCenvatCreditRegister::rptCenvatCreditRegister() : ExciseRegisterScreen(QStringLiteral("rptCenvatCreditRegister")) {}

void rptCenvatCreditRegister::CreateControls()
{
    setCaption(QStringLiteral("Cenvat Credit Register"));
    setDesignSize(7200, 4000);
    make(Label3, QStringLiteral("Label3"));
    heading(Label3, QStringLiteral("CENVAT CREDIT REGISTER"));
    makePeriod(6960, 1400, 360);
    // The box is placed inside Frame3, so it is made after makePeriod.
    make(chkDtl, QStringLiteral("chkDtl"), Frame3);
    chkDtl->setCaption(QStringLiteral("Detail"));
    chkDtl->Move(240, 840, 1500, 315);
}

void rptCenvatCreditRegister::preview()
{
    // One flag picks the row check, the selection and the report together, since the detail report
    // works on InvDtl and the summary on InvHead. Reading it once keeps the three in step.
    const bool detail = chkDtl->Value() == forms::vbChecked;
    if (!excise::hasCenvatCredits(dtFrom->date(), dtTo->date(), detail)) {
        MsgBox(QStringLiteral("No Records To Show"), forms::vbOKOnly);
        return;
    }
    const QString from = reportDate(dtFrom->date()), to = reportDate(dtTo->date());
    // The tables name their columns differently: the line table's type, flag and date end in i.
    // Flag 1 selects credits, as in hasCenvatCredits.
    const QString selection =
        detail ? QStringLiteral("{invdtl.ExciseTypei}='CenCr' and {invdtl.ExciseFlagi}=1 and  {invdtl.chlndti}>=") + from +
                     QStringLiteral(" and {invdtl.chlndti}<=") + to
               : QStringLiteral("{invhead.ExciseType}='CenCr' and {invhead.ExciseFlag}=1 and  {invhead.chlndt}>=") + from +
                     QStringLiteral(" and {invhead.chlndt}<=") + to;
    printSelected(detail ? QStringLiteral("RepoCenvatCreditRegisterDtl.rpt") : QStringLiteral("RepoCenvatCreditRegister.rpt"),
                  QStringLiteral("Cenvat Credit Register"), selection,
                  {QStringLiteral("x='") + shortDate(dtFrom->date()) + QStringLiteral(" To ") + shortDate(dtTo->date()) +
                   QStringLiteral("'")});
}

// ---- PLA credit, PLA debit and Cenvat debit registers ---------------------------------------------

rptPlaCreditReg::rptPlaCreditReg() : ExciseRegisterScreen(QStringLiteral("rptPlaCreditReg")) {}

void rptPlaCreditReg::CreateControls()
{
    setCaption(QStringLiteral("PLA Credit Register"));
    setDesignSize(7200, 3600);
    make(lblName, QStringLiteral("lblName"));
    heading(lblName, QStringLiteral("PLA CREDIT REGISTER"));
    makePeriod(6960, 1000, 360);
}

void rptPlaCreditReg::preview()
{
    const QString from = reportDate(dtFrom->date()), to = reportDate(dtTo->date());
    // Ends with the quote that each x=' below opens, so the two pieces only make a valid formula
    // when joined.
    const QString period = QStringLiteral(" From Date : ") + shortDate(dtFrom->date()) + QStringLiteral(" To ") +
                           shortDate(dtTo->date()) + QStringLiteral("'");
    // The heading's caption serves as the switch, and the comparison is exact, including upper and
    // lower case. Changing the caption changes which register prints.
    const QString name = lblName->Caption();
    if (name == QLatin1String("PLA Credit Register") || name == QLatin1String("PLA Debit Register")) {
        const bool credit = name == QLatin1String("PLA Credit Register");
        // One report serves both PLA registers: trantype 1 selects the credits and 0 the debits.
        // The name is also used as the report's title and at the start of x.
        printSelected(QStringLiteral("RepoPlaCreditRegister.rpt"), name,
                      QStringLiteral("{placr.trantype}=%1 and  {placr.entrydate}>=").arg(credit ? 1 : 0) + from +
                          QStringLiteral(" and {placr.entrydate}<=") + to,
                      {QStringLiteral("x='") + name + (credit ? QString() : QStringLiteral(" ")) + period});
        return;
    }
    // Any other caption lands here. Debits of the Cenvat account are the InvHead rows with flag 2,
    // the same flag the Cenvat register puts in its debit columns.
    printSelected(QStringLiteral("RepoCenvatDebitRegister.rpt"), QStringLiteral("Cenvat Debit Register"),
                  QStringLiteral("{invhead.ExciseType}='CenCr' and {invhead.ExciseFlag}=2 and  {invhead.chlndt}>=") + from +
                      QStringLiteral(" and {invhead.chlndt}<=") + to,
                  {QStringLiteral("x='Cenvat Debit Register ") + period});
}
