/*
 * Prints the orders of potype 'EI' for a date range, over all customers or narrowed to one
 * customer or one item. The option handlers decide which combos are enabled and what Combo1 lists:
 * customer names, or part numbers in the item view. In that view the two combo handlers keep part
 * number and description in step. cmdOk_Click then reads the chosen option and Combo1, turns them
 * into a selection formula and starts the report; cleartext brings the screen back to its
 * date-wise starting state.
 */
#include "sales/rptporeg.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

rptPOReg::rptPOReg() : RegisterScreen(QStringLiteral("rptPOReg")) { setMdiChild(true); }

void rptPOReg::CreateControls()
{
    setCaption(QStringLiteral("PO Register"));
    setDesignSize(8400, 5000);
    makeCaptioned(Label3, "Label3", "PO REGISTER", {240, 120, 7000, 450});
    Label3->setFontBold(true);
    Label3->setFontSize(14);

    makeAt(Frame1, "Frame1", {240, 720, 7920, 2900});
    makeCaptioned(Option1, "Option1", "Customerwise", {360, 300, 2000, 315}, Frame1);
    makeCaptioned(Option2, "Option2", "Datewise", {2800, 300, 2000, 315}, Frame1);
    makeCaptioned(Option3, "Option3", "Itemwise", {5200, 300, 2000, 315}, Frame1);
    makeCaptioned(Label1, "Label1", "Customer Name", {360, 870, 1700, 285}, Frame1);
    makeAt(Combo1, "Combo1", {2100, 840, 5400, 315}, Frame1);
    makeCaptioned(Label5, "Label5", "Item Description", {360, 1410, 1700, 285}, Frame1);
    makeAt(Combo2, "Combo2", {2100, 1380, 5400, 315}, Frame1);
    makeCaptioned(Label2, "Label2", "From Date", {360, 1950, 1700, 285}, Frame1);
    makeAt(dtpfrom, "dtpfrom", {2100, 1920, 1700, 315}, Frame1);
    makeCaptioned(Label4, "Label4", "To Date", {4000, 1950, 1700, 285}, Frame1);
    makeAt(dtpto, "dtpto", {5800, 1920, 1700, 315}, Frame1);
    for (forms::DTPicker *d : {dtpfrom, dtpto})
        d->setFormat(forms::dtpShortDate);

    makeCaptioned(cmdOk, "cmdOk", "&Preview", {1200, 3900, 1700, 500});
    makeCaptioned(cmdCancel, "cmdCancel", "&Cancel", {3300, 3900, 1700, 500});
    makeCaptioned(cmdExit, "cmdExit", "&Exit", {5400, 3900, 1700, 500});

    Option1->Click = [this] { Option1_Click(); };
    Option2->Click = [this] { Option2_Click(); };
    Option3->Click = [this] { Option3_Click(); };
    Combo1->Click = [this] { Combo1_Click(); };
    Combo2->Click = [this] { Combo2_Click(); };
    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdCancel->Click = [this] { cleartext(); };
    cmdExit->Click = [this] { Unload(); };
}

void rptPOReg::Form_Load()
{
    PrepareForm(*this);
    cleartext();
}

// Empties the text as well as the list, so a part number left from the item view cannot stand as a
// customer name.
void rptPOReg::fillParties()
{
    Combo1->Clear();
    Combo1->setText(QString());
    FillCombo(*Combo1, QStringLiteral("SELECT partyname FROM PartyMaster ORDER BY partyname"), QStringLiteral("partyname"));
}

// Runs on loading and on Cancel. The combos are disabled explicitly at the end, so the result does
// not rest on Option2 raising Click, which it may not do when it is already on.
void rptPOReg::cleartext()
{
    dtpfrom->setValue(rt::Variant(run::MonthStartDate));
    dtpto->setValue(rt::Variant(run::MonthEndDate));
    Option2->setValue(true);
    Label1->setCaption(QStringLiteral("Customer Name"));
    fillParties();
    Combo2->Clear();
    Combo2->setText(QString());
    FillCombo(*Combo2, QStringLiteral("SELECT description FROM ProductMaster ORDER BY description"),
              QStringLiteral("description"));
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
}

void rptPOReg::Option1_Click()
{
    Label1->setCaption(QStringLiteral("Customer Name"));
    fillParties();
    Combo1->setEnabled(true);
    Combo2->setEnabled(false);
}

// The lists keep their contents, since cmdOk_Click reads neither combo for this view.
void rptPOReg::Option2_Click()
{
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
}

// Combo1 changes over to part numbers and is the box cmdOk_Click reads; Combo2, filled by
// cleartext, offers the products by description.
void rptPOReg::Option3_Click()
{
    Combo1->setEnabled(true);
    Label1->setCaption(QStringLiteral("Item Name"));
    Combo1->Clear();
    Combo1->setText(QString());
    FillCombo(*Combo1, QStringLiteral("SELECT partno FROM ProductMaster ORDER BY partno"), QStringLiteral("partno"));
    Combo2->setEnabled(true);
}

void rptPOReg::Combo1_Click()
{
    // In the customer view Combo1 holds a name, which must not be looked up as a part number.
    if (Option1->Value())
        return;
    try {
        Combo2->setText(GetTextValue(QStringLiteral("SELECT description FROM ProductMaster WHERE partno=? ORDER BY rowid"),
                                     QStringLiteral("description"), {Combo1->Text()}));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Needs no test of the view, because only Option3_Click enables Combo2. Where products share a
// description, ORDER BY rowid puts the one with the lowest rowid first.
void rptPOReg::Combo2_Click()
{
    try {
        Combo1->setText(GetTextValue(QStringLiteral("SELECT partno FROM ProductMaster WHERE description=? ORDER BY rowid"),
                                     QStringLiteral("partno"), {Combo2->Text()}));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The selection grows in steps: first the date range with both days included, then potype 'EI'
// and, for a customer or an item, its code. The name or part number is exchanged for that code
// because the report filters on the numeric columns.
void rptPOReg::cmdOk_Click()
{
    forms::setMousePointer(forms::vbHourglass);
    try {
        ClearReportFormulas();
        QString selection = QStringLiteral("{POHeader.PODate}>=") + ReportFormulaDate(dtpfrom->date()) +
                            QStringLiteral(" and {POHeader.PODate}<=") + ReportFormulaDate(dtpto->date());
        QString title;
        if (Option1->Value()) {
            // Text that is not in the list is refused before the lookup. The hourglass is already
            // on, so each early return has to put the pointer back.
            if (!ComboContainsText(*Combo1)) {
                forms::setMousePointer(forms::vbDefault);
                forms::MsgBox(QStringLiteral("Please Select Customer Name From List"), forms::vbInformation);
                Combo1->SetFocus();
                return;
            }
            const double party = GetNumberStrict(
                QStringLiteral("SELECT partycode FROM PartyMaster WHERE partyname=? ORDER BY rowid"),
                QStringLiteral("partycode"), {rt::Trim(Combo1->Text())});
            // The cast puts plain digits into the formula: 1234567, where a double could be
            // written as 1.23457e+06.
            selection += QStringLiteral(" and {poheader.custcode}=%1 and {poheader.potype}='EI'").arg(qint64(party));
            title = QStringLiteral("PO Register(Customer Wise)");
        } else if (Option3->Value()) {
            if (!ComboContainsText(*Combo1)) {
                forms::setMousePointer(forms::vbDefault);
                forms::MsgBox(QStringLiteral("Please Select Item From List"), forms::vbInformation);
                Combo1->SetFocus();
                return;
            }
            const double item = GetNumberStrict(
                QStringLiteral("SELECT productcode FROM ProductMaster WHERE partno=? ORDER BY rowid"),
                QStringLiteral("productcode"), {rt::Trim(Combo1->Text())});
            selection += QStringLiteral(" and {podetail.productcode}=%1 and {POHeader.potype}='EI'").arg(qint64(item));
            title = QStringLiteral("PO Register(Item Wise)");
        } else {
            selection += QStringLiteral(" and {poheader.potype}='EI'");
            title = QStringLiteral("PO Register(Date Wise)");
        }
        reports::ReportControl *report = &MainReport();
        report->setDiscardSavedData(true);
        report->setSelectionFormula(selection);
        // The single quotes make the period a text literal inside the report's formula.
        report->setFormulas(0, QStringLiteral("x='") + rt::CStr(rt::Variant(dtpfrom->date())) + QStringLiteral(" To ") +
                                   rt::CStr(rt::Variant(dtpto->date())) + QLatin1Char('\''));
        // The three views print through this one template and differ only in selection and title.
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\RepoPORegdatewise.rpt"));
        report->setWindowTitle(title);
        // Set last, once the selection, period, template and title are in place for this print.
        report->setAction(1);
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
        return;
    }
    forms::setMousePointer(forms::vbDefault);
}
