/*
 * Prints quotations of a period in one of seven views, driven by a table. Each row of views()
 * holds a view's lookup, selection text, template and formulas, so the methods need no branch per
 * view beyond the date view at index 0. Picking an option sets up the text box, lookup() fills it
 * and m_code, and cmdOk_Click() joins the period with the pick into one report selection. The
 * table and the two option button arrays must keep the same order, because the index is all that
 * links them.
 */
#include "salesreg/rptquotationdetail.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "salesreg/salesregister.h"
#include "state/runstate.h"

#include <vector>

namespace {

// A lookup column as plain data; lookup() turns it into a HelpColumn. The code columns in the
// table have width 0.
struct Column {
    const char *caption;
    int width;
};

// One view: its label, lookup, the selection it adds (by the chosen code or by the text), its
// template, formulas and window title.
struct QuotationView {
    const char *option;
    const char *caption;
    const char *label;          // Label1's caption
    const char *lookupSql;      // null: no pick needed
    // Order matters: lookup() puts the first column into txtdata and takes the second as the code.
    // A view with byCode set therefore needs its code second in both lookupSql and this list.
    std::vector<Column> columns;
    const char *message;
    // Starts with its own " and", since it is appended directly to the period condition.
    const char *addition;       // followed by the code (byCode) or the quoted text
    bool byCode;
    const char *templateName;
    const char *formula0;       // "x= '<f0> from d1 To d2'"
    const char *formula1;       // "y= '<f1>t '", or null
    const char *title;
};

// Built on the first call and shared afterwards, so references to its rows stay valid. Date wise
// must stay first, because chooseView() and lookup() treat index 0 as the view without a pick.
const std::vector<QuotationView> &views()
{
    static const std::vector<QuotationView> v = {
        {"optdatewise", "Date wise", "", nullptr, {}, "", "", false, "RptQuotDtl.rpt", " Date wise- from ", nullptr,
         "Quotation Register(Date Wise)"},
        {"optcustwise", "Customer wise", "Customer Name", "select partyName,Partycode,city from PartyMaster",
         {{"Party Name", 5000}, {"Party Code", 0}, {"City", 3000}}, "Please Select Customer Name From List",
         " and {quothdr.custid}=", true, "RptQuotDtl.rpt", " Customer wise- from ", nullptr,
         "Quotation Register(Customer Wise)"},
        {"optitemwise", "KVAR Wise", "Item Name",
         "select Description,ProductCode,PartNo,unitname,rate from ProductMaster,UnitMaster "
         "where ProductMaster.unitcode=UnitMaster.unitcode",
         {{"Description", 3000}, {"prodcd", 0}, {"Part Number", 2000}, {"UnitName", 2000}, {"Rate", 1000}},
         "Please Select Item From List", " and {quotdtl.productcode}=", true, "RptQuotDtl.rpt", " KVAr Wise- from ",
         " KVAr Selected- ", " Quotation Register(Item Wise)"},
        {"Optreginwise", "Region wise", "Region Name", "select city,Partycode from PartyMaster",
         {{"Region", 3000}, {"prodcd", 0}}, "Please Select Item From List", " and{PartyMaster.City}=", false,
         "RptQuotDtl.rpt", " Region wise - from ", " Region - ", " Enquiry  Register(Item Wise)"},
        {"opttypelod", "Type of Load wise", "Type Load ", "select cmbcustomerRef,CustId from EnqHead",
         {{"Type of Load", 3000}, {"prodcd", 0}}, "Please Select Item From List", " and{EnqHead.cmbcustomerRef}=",
         false, "rptquotation.rpt", " Type of Load  - from ", " Type of Load  - ", " Quotation  Register(Item Wise)"},
        {"optconsultantwise", "Consultant Wise", "Consultant Name", "select distinct cmbconsultant from EnqHead",
         {{"Consultant", 3000}}, "Please Select Item From List", " and{EnqHead.cmbconsultant}=", false,
         "rptquotation.rpt", " Consultant   wise- from ", " Consultant Name - ", " Quotation  Register(Item Wise)"},
        {"optptypewise", "Product Type wise", "Product Type", "select distinct Descption from EnqDtl",
         {{"Product Type", 3000}}, "Please Select Item From List", " and {EnqDtl.Descption}=", false,
         "rptquotation.rpt", "Product   wise- from ", " Product  - ", " Quotation  Register(Item Wise)"},
    };
    return v;
}

QString dmy(const rt::Date &d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

} // namespace

rptQuotationDetail::rptQuotationDetail() : RegisterScreen(QStringLiteral("rptQuotationDetail")) { setMdiChild(true); }

void rptQuotationDetail::CreateControls()
{
    setCaption(QStringLiteral("Quotation Detail"));
    setDesignSize(9600, 5600);
    makeCaptioned(Label2, "Label2", "QUOTATION DETAIL", {240, 120, 9000, 400});
    makeAt(Frame1, "Frame1", {240, 600, 9100, 1300});
    // Addressed by the table index in the loop below. A new row in views() needs a new entry here
    // and in view(), or the loop runs past the end of this array.
    forms::OptionButton **optionSlots[] = {&optdatewise, &optcustwise, &optitemwise, &Optreginwise,
                                     &opttypelod, &optconsultantwise, &optptypewise};
    for (int i = 0; i < int(views().size()); ++i) {
        forms::OptionButton *&slot = *optionSlots[i];
        make(slot, QString::fromLatin1(views()[i].option), Frame1);
        slot->setCaption(QString::fromLatin1(views()[i].caption));
        // Four buttons to a row: index 5 lands in column 1 of the second row, at left 120 + 2240 =
        // 2360 and top 240 + 480 = 720.
        slot->Move(120 + (i % 4) * 2240, 240 + (i / 4) * 480, 2200, 300);
        slot->Click = [this, i] { chooseView(i); };
    }
    makeAt(framData, "framData", {240, 2000, 9100, 800});
    makeCaptioned(Label1, "Label1", "Customer NAME", {120, 300, 1900, 285}, framData);
    makeAt(txtdata, "txtdata", {2100, 240, 5600, 360}, framData);
    // The text can come only from a lookup, which keeps it in step with m_code.
    txtdata->setLocked(true);
    makeCaptioned(cmdcustname, "cmdcustname", "...", {7760, 240, 450, 360}, framData);
    cmdcustname->Click = [this] { lookup(); };
    makeCaption(QStringLiteral("Label3"), "From Date", {360, 3060, 1100, 285});
    makeAt(dtpfrom, "dtpfrom", {1500, 3000, 1800, 360});
    makeCaption(QStringLiteral("Label4"), "To Date", {3600, 3060, 1000, 285});
    makeAt(dtpto, "dtpto", {4700, 3000, 1800, 360});
    makeCaptioned(cmdOk, "cmdOk", "&Preview", {2400, 4200, 1500, 480});
    cmdOk->Click = [this] { cmdOk_Click(); };
    makeCaptioned(cmdExit, "cmdExit", "&Exit", {4200, 4200, 1500, 480});
    cmdExit->Click = [this] { Unload(); };
}

void rptQuotationDetail::Form_Load()
{
    guarded([this] {
        PrepareForm(*this);
        cleartext();
        optdatewise->setValue(true);
        framData->setVisible(false);
    });
}

void rptQuotationDetail::Form_Resize() { ResizeFormControls(*this); }

// Puts the period back to the whole year as well as emptying the text. m_code is left alone: with
// the text empty, a view that needs a pick cannot print until lookup() has set both again.
void rptQuotationDetail::cleartext()
{
    dtpfrom->setValue(rt::Variant(run::YearStartDate));
    dtpto->setValue(rt::Variant(run::YearEndDate));
    txtdata->setText(QString());
}

int rptQuotationDetail::view() const
{
    // Same order as optionSlots in CreateControls(); the position found here is used as an index
    // into views().
    const forms::OptionButton *options[] = {optdatewise, optcustwise, optitemwise, Optreginwise,
                                            opttypelod, optconsultantwise, optptypewise};
    for (int i = 0; i < 7; ++i)
        if (options[i]->Value())
            return i;
    return -1;
}

// Each change of view goes through cleartext(), so a pick made for one view, such as a customer,
// cannot be printed as an item in the next. The dates entered are reset too.
void rptQuotationDetail::chooseView(int index)
{
    if (index == 0) {
        framData->setVisible(false);
        cleartext();
        return;
    }
    cleartext();
    framData->setVisible(true);
    Label1->setCaption(QString::fromLatin1(views()[index].label));
}

void rptQuotationDetail::lookup()
{
    const int v = view();
    // Covers both no option (-1) and date wise (0), whose lookupSql is null.
    if (v <= 0)
        return;
    try {
        const QuotationView &q = views()[v];
        std::vector<HelpColumn> columns;
        for (const Column &c : q.columns)
            columns.push_back({QString::fromLatin1(c.caption), c.width});
        FrmFindWindow().ShowHelp(QString::fromLatin1(q.lookupSql), columns);
        const QStringList row = registers::chosenLookupRow();
        if (row.isEmpty())
            return;
        txtdata->setText(rt::Trim(row.at(0)));
        // One-column lookups have no code, so m_code is emptied and does not keep that of an
        // earlier pick. Region and type of load do return a second column, but they select by text
        // and leave it unused.
        m_code = q.columns.size() > 1 ? rt::Trim(row.value(1)) : QString();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void rptQuotationDetail::cmdOk_Click()
{
    try {
        forms::setMousePointer(forms::vbDefault);
        ClearReportFormulas();
        const int v = view();
        if (v < 0)
            return;
        const QuotationView &q = views()[v];
        // These texts are only for the heading formula; the selection below formats the same dates
        // with ReportFormulaDate(). The fifth of April 2024 reads 05/04/2024 here.
        const QString d1 = dmy(dtpfrom->date()), d2 = dmy(dtpto->date());
        // Both ends are included, so quotations dated on the first or the last day are selected.
        QString selection = QStringLiteral("{QuotHdr.QoutDt}>=") + ReportFormulaDate(dtpfrom->date()) +
                            QStringLiteral(" and {QuotHdr.QoutDt}<=") + ReportFormulaDate(dtpto->date()) +
                            QLatin1Char(' ');
        const QString t = txtdata->Text();
        // A null lookupSql marks a view that needs no pick, so the period alone selects.
        if (q.lookupSql) {
            if (t.isEmpty()) {
                forms::MsgBox(QString::fromLatin1(q.message), forms::vbInformation);
                return;
            }
            // Format 'f' with 0 decimals writes a code as plain digits, without a fraction or
            // exponent. Customer code 42 adds " and {quothdr.custid}=42"; a region is added as
            // quoted text instead.
            selection += QString::fromLatin1(q.addition) +
                         (q.byCode ? QString::number(rt::Val(m_code), 'f', 0) : registers::quoted(t));
        }
        registers::Print p;
        p.selection = selection;
        // Formula 0 is the heading. For the KVAR view from 01/04/2024 to 31/03/2025 it becomes x=
        // ' KVAr Wise- from 01/04/2024 To 31/03/2025'.
        p.formulas.emplace_back(0, QStringLiteral("x= '") + QString::fromLatin1(q.formula0) + d1 +
                                       QStringLiteral(" To ") + d2 + QStringLiteral("'"));
        // Formula 1 names the pick. Date wise and customer wise have none, so only formula 0 is
        // sent for them.
        if (q.formula1)
            p.formulas.emplace_back(1, QStringLiteral("y= '") + QString::fromLatin1(q.formula1) +
                                           entry::formulaText(t) + QStringLiteral(" '"));
        p.templateName = QString::fromLatin1(q.templateName);
        p.windowTitle = QString::fromLatin1(q.title);
        registers::runPrint(p);
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
    }
    forms::setMousePointer(forms::vbDefault);
}
