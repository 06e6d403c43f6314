/*
 * Puts up the form that gathers the criteria for a purchase order against dispatch report and
 * sends them to the shared report control. Loading sets the period to the current year's dates and
 * the type to "All". The two lookups fill the text boxes and keep the matching numeric codes in
 * CustomerCode and ItemCode, and the customer must come first because the item query is limited to
 * CustomerCode. Preview checks the dates, has selection() turn the boxes and codes into one
 * formula, and starts the report.
 */
#include "sales/frmpovsdispatchreport.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

frmPoVsDispatchReport::frmPoVsDispatchReport() : forms::Form(QStringLiteral("frmPoVsDispatchReport"))
{
    setMdiChild(true);
}

void frmPoVsDispatchReport::CreateControls()
{
    setCaption(QStringLiteral("Po Vs Dispatch Report"));
    setDesignSize(9000, 5200);
    make(lblhead, QStringLiteral("lblhead"));
    lblhead->setCaption(QStringLiteral("PO Vs DISPATCH REPORT"));
    lblhead->setFontBold(true);
    lblhead->setFontSize(14);
    lblhead->Move(240, 120, 8000, 450);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->Move(240, 720, 8400, 3000);
    // The name comes from the current control count plus one, so with 7 controls present the next
    // caption is Label8. Positions are relative to Frame1, the parent passed to make.
    auto label = [this](const char *text, double left, double top) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1), Frame1);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, 1500, 285);
    };
    label("From Date", 240, 390);
    make(dtpfrom, QStringLiteral("dtpfrom"), Frame1);
    dtpfrom->setFormat(forms::dtpShortDate);
    dtpfrom->Move(1800, 360, 1700, 315);
    label("To Date", 4200, 390);
    make(dtpto, QStringLiteral("dtpto"), Frame1);
    dtpto->setFormat(forms::dtpShortDate);
    dtpto->Move(5700, 360, 1700, 315);
    label("Customer Name", 240, 930);
    make(txtCustName, QStringLiteral("txtCustName"), Frame1);
    txtCustName->Move(1800, 900, 5600, 315);
    make(CommandButton1, QStringLiteral("CommandButton1"), Frame1);
    CommandButton1->Move(7440, 900, 400, 315);
    label("Po No", 240, 1470);
    make(cmbPoNo, QStringLiteral("cmbPoNo"), Frame1);
    cmbPoNo->Move(1800, 1440, 2400, 315);
    label("Item Name", 240, 2010);
    make(txtitem, QStringLiteral("txtitem"), Frame1);
    txtitem->Move(1800, 1980, 5600, 315);
    make(CommandButton2, QStringLiteral("CommandButton2"), Frame1);
    CommandButton2->Move(7440, 1980, 400, 315);
    label("Po Type", 240, 2550);
    make(cmbpotype, QStringLiteral("cmbpotype"), Frame1);
    cmbpotype->Move(1800, 2520, 2400, 315);
    // selection() compares these texts literally: "All" adds no condition, "Excise" becomes EI and
    // anything else becomes LI. A new or reworded entry needs a matching change there.
    for (const char *t : {"All", "Excise", "Labour Charges"})
        cmbpotype->AddItem(QString::fromLatin1(t));

    make(cmdOk, QStringLiteral("cmdOk"));
    cmdOk->setCaption(QStringLiteral("&Preview"));
    cmdOk->Move(2400, 4000, 1800, 500);
    make(cmdExit, QStringLiteral("cmdExit"));
    cmdExit->setCaption(QStringLiteral("&EXIT"));
    cmdExit->Move(4500, 4000, 1800, 500);

    CommandButton1->Click = [this] { customerLookup(); };
    // The key is remembered before it is set to zero, since zeroing loses it. With the key
    // cancelled the box takes no typed text, so its name and CustomerCode are set together by the
    // lookup.
    txtCustName->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        customerLookup();
    };
    CommandButton2->Click = [this] { itemLookup(); };
    txtitem->KeyPress = [this](int &k) {
        RememberKeyChar(std::int16_t(k));
        k = 0;
        itemLookup();
    };
    cmdOk->Click = [this] { cmdOk_Click(); };
    cmdExit->Click = [this] { Unload(); };
}

void frmPoVsDispatchReport::Form_Load()
{
    PrepareForm(*this);
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
    cmbpotype->setText(QStringLiteral("All"));
}

// Shows the party list and takes the chosen row from run::HelpResult, whose entries follow the
// order of the select list. Errors are shown here and do not reach the event handler.
void frmPoVsDispatchReport::customerLookup()
{
    try {
        // A result left by an earlier lookup would otherwise pass for a choice made now.
        run::HelpResult.clear();
        QString sql = QStringLiteral("SELECT partyName, Partycode, city FROM PartyMaster");
        // Unless the setting is "Y", the list holds only parties of type Customer.
        if (UtilitySetting("chkallparty") != QLatin1String("Y"))
            sql += QStringLiteral(" WHERE partytype='Customer'");
        FrmFindWindow().ShowHelp(sql, {{QStringLiteral("Party Name"), 5000},
                                       {QStringLiteral("Party Code"), 2000},
                                       {QStringLiteral("City"), 3000}});
        // Leaving without a choice keeps the previous customer, code and order list as they were.
        if (run::HelpResult.isEmpty() || rt::Trim(run::HelpResult.at(0)).isEmpty())
            return;
        txtCustName->setText(rt::Trim(run::HelpResult.at(0)));
        // Entry 1 is Partycode, the second selected column; Val gives 0 when the text does not
        // start with a number.
        CustomerCode = std::int32_t(rt::Val(run::HelpResult.value(1)));
        // An order number of the previous customer left here would still go into the formula.
        cmbPoNo->Clear();
        cmbPoNo->setText(QString());
        // The list holds this customer's orders dated within the period showing at this moment,
        // both end dates included.
        FillCombo(*cmbPoNo,
                  QStringLiteral("SELECT PONo FROM POHeader WHERE CustCode=? AND PoDate>=? AND PoDate<=? ORDER BY rowid"),
                  QStringLiteral("PONo"), {CustomerCode, rt::Variant(dtpfrom->date()), rt::Variant(dtpto->date())});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmPoVsDispatchReport::itemLookup()
{
    try {
        run::HelpResult.clear();
        // The headings pair with the selected columns by position, eleven of each, so a column
        // added or moved must change in both lists.
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT i.partno, i.description, d.unitcode, d.Rate, i.chptcode, d.quantity, d.PONO1, "
                           "h.PoDate, i.productcode, d.BalQty, h.oano FROM POHeader h "
                           "JOIN PODetail d ON d.entryno=h.entryno JOIN ProductMaster i ON i.productcode=d.productcode "
                           "JOIN PartyMaster p ON p.partycode=d.custcode WHERE d.custcode=%1 AND h.potype='EI'")
                .arg(CustomerCode),
            {{QStringLiteral("Part No"), 2000},
             {QStringLiteral("Description"), 3500},
             {QStringLiteral("Unitcode"), 0},
             {QStringLiteral("Rate"), 800},
             {QStringLiteral("chpt"), 0},
             {QStringLiteral("PO QTY"), 1000},
             {QStringLiteral("PO No"), 1500},
             {QStringLiteral("PO Date"), 1300},
             {QStringLiteral("PRODUCTCODE"), 0},
             {QStringLiteral("BAL QTY"), 1000},
             {QString(), 1000}});
        if (run::HelpResult.isEmpty() || rt::Trim(run::HelpResult.at(0)).isEmpty())
            return;
        txtitem->setText(rt::Trim(run::HelpResult.at(0)));
        // Counting from zero, entry 8 is i.productcode. Moving columns in the query means changing
        // this index too.
        ItemCode = std::int32_t(rt::Val(run::HelpResult.value(8)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

QString frmPoVsDispatchReport::selection() const
{
    // Each box that is given adds its condition, so the item or the order number alone narrows
    // the print too.
    QStringList parts;
    // The box only decides whether the condition is added; the value compared is the code stored
    // by the lookup.
    if (!txtCustName->Text().isEmpty())
        parts << QStringLiteral("{POheader.custcode}=%1").arg(CustomerCode);
    if (!txtitem->Text().isEmpty())
        parts << QStringLiteral("{PODetail.productcode}=%1").arg(ItemCode);
    // Order numbers are compared as text, hence the quotes, and the entry goes through formulaText
    // before being placed between them.
    if (!cmbPoNo->Text().isEmpty())
        parts << QStringLiteral("{PODetail.pono}='") + entry::formulaText(cmbPoNo->Text()) + QLatin1Char('\'');
    // The dates are added unconditionally, so the formula is never empty.
    parts << QStringLiteral("{poheader.podate}>=") + ReportFormulaDate(dtpfrom->date())
          << QStringLiteral("{poheader.podate}<=") + ReportFormulaDate(dtpto->date());
    if (cmbpotype->Text() != QLatin1String("All"))
        parts << QStringLiteral("{POheader.potype}='%1'")
                     .arg(cmbpotype->Text() == QLatin1String("Excise") ? QStringLiteral("EI") : QStringLiteral("LI"));
    // With customer 42, no item or order number and type "Excise", this gives
    // {POheader.custcode}=42, the two date conditions and {POheader.potype}='EI', joined by " and
    // ".
    return parts.join(QStringLiteral(" and "));
}

void frmPoVsDispatchReport::cmdOk_Click()
{
    try {
        // Equal dates pass, which allows a report for a single day.
        if (dtpfrom->date() > dtpto->date()) {
            forms::MsgBox(QStringLiteral("Please Enter To Date Greater Than or Equal To From Date"), forms::vbInformation);
            dtpfrom->SetFocus();
            return;
        }
        // The report control is obtained from MainReport() and not created here, so formulas are
        // cleared and the properties set anew for each preview.
        ClearReportFormulas();
        reports::ReportControl *report = &MainReport();
        report->setDiscardSavedData(true);
        report->setSelectionFormula(selection());
        report->setReportTitle(QStringLiteral("PO Vs Dispatch Report From ") + rt::CStr(rt::Variant(dtpfrom->date())) +
                               QStringLiteral(" to ") + rt::CStr(rt::Variant(dtpto->date())));
        report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\CustPoVsDispatchReport.rpt"));
        report->setWindowTitle(QStringLiteral("Po Vs Dispatch Report"));
        // Setting the action starts the report, so it has to follow all the other settings.
        report->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
