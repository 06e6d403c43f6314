/*
 * Fills a combo box with excise invoice numbers and prints the chosen one through a Crystal
 * report. Both buttons end in print, which checks the number, takes the record filter from
 * invoiceSelection and starts the run; they differ in the report file alone. The list and the
 * filter both read the year bounds and the company code from the run state. Database and report
 * errors end in a message box, so the form stays open.
 */
#include "excise/rptare11.h"

#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <QRegularExpression>

namespace {

// Writes a date as a Crystal formula literal, padded with zeros: 5 April 2024 becomes
// Date(2024,04,05).
QString crystalDate(rt::Date d)
{
    return QStringLiteral("Date(%1,%2,%3)")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

RptARE11::RptARE11() : forms::Form(QStringLiteral("RptARE11")) {}

void RptARE11::CreateControls()
{
    setCaption(QStringLiteral("A.R.E. 1"));
    setDesignSize(5400, 2400);
    make(Label1, QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Invoice No"));
    Label1->Move(360, 430, 1300, 285);
    make(cmbinv, QStringLiteral("cmbinv"));
    // This style lets a number be typed as well as picked, which is why print checks the text.
    cmbinv->setStyle(forms::vbComboDropdown);
    cmbinv->Move(1800, 400, 2600, 315);
    make(Command1, QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("ARE1 Preview"));
    Command1->Move(600, 1300, 1900, 450);
    Command1->Click = [this] { Command1_Click(); };
    make(Command2, QStringLiteral("Command2"));
    Command2->setCaption(QStringLiteral("AR3-A Preview"));
    Command2->Move(2800, 1300, 1900, 450);
    Command2->Click = [this] { Command2_Click(); };
}

// Each excise invoice number of the chosen year and company once, ascending: the numbers the
// print can select.
void RptARE11::Form_Load()
{
    try {
        // The upper bound is the day after the year's end, exclusive, so an invoice of the last
        // day that carries a time of day is still listed.
        data::Recordset rs(run::CompanyConnection(),
                           QStringLiteral("SELECT DISTINCT chlnno FROM InvHead WHERE invtype = 'EI' AND entrytype = 'Invoice' "
                                          "AND chlndt >= ? AND chlndt < ? AND clientcode = ? AND chlnno IS NOT NULL ORDER BY chlnno"),
                           {rt::Variant(run::YearStartDate), rt::Variant(rt::Date(run::YearEndDate.serial() + 1)), run::CompanyCode});
        for (; !rs.EOF(); rs.MoveNext())
            cmbinv->AddItem(rt::CStr(rs.value(0).toDouble()));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

QString RptARE11::invoiceSelection() const
{
    return QStringLiteral("{invhead.chlnno}=") + cmbinv->Text().trimmed() +
           QStringLiteral("  and {invhead.entrytype}='Invoice'  and {invhead.chlndt}>=") + crystalDate(run::YearStartDate) +
           QStringLiteral(" and {invhead.chlndt}<=") + crystalDate(run::YearEndDate) +
           QStringLiteral(" and {invhead.invtype}='EI' and {invhead.clientcode}=") + QString::number(run::CompanyCode);
}

void RptARE11::print(const QString &reportFile)
{
    // The text enters the selection formula without quotes, so digits alone may pass: "1204" does,
    // while an empty box, "12a" or "-5" ends in the message.
    static const QRegularExpression number(QStringLiteral("^[0-9]+$"));
    if (!number.match(cmbinv->Text().trimmed()).hasMatch()) {
        forms::MsgBox(QStringLiteral("Select an Invoice No from the list"), forms::vbInformation);
        return;
    }
    try {
        reports::ReportControl *report = &MainReport();
        // Saved data is discarded so that the report reads the tables again. The settings below
        // must all be in place before setAction(1), which starts the run with them.
        report->setDiscardSavedData(true);
        report->setSelectionFormula(invoiceSelection());
        report->setFormulas(0, QString());
        report->setWindowTitle(QStringLiteral("Invoice"));
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + reportFile);
        report->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void RptARE11::Command1_Click() { print(QStringLiteral("rptare1.rpt")); }

void RptARE11::Command2_Click() { print(QStringLiteral("rptar3a.rpt")); }
