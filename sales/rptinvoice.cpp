/*
 * Builds the invoice print form and sends its invoice, cheque and envelope prints to one shared
 * report control. An invoice print has to pass rangeChecked first; printRange then turns the same
 * two number boxes into a selection formula and runs the report, once or once for each ticked
 * copy. The cheque and the envelope pass the texts of their boxes as report formulas instead.
 * Settings stay in the control between prints, so each print sets the selection and report file it
 * needs before it starts.
 */
#include "sales/rptinvoice.h"

#include "export/exportvoucher.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// Every print here works on this one control. When none has been set up, the raised error ends the
// print and reaches the user through the catch of the click handler.
reports::ReportControl &mainReport()
{
    if (!run::MainReportControl)
        rt::raise(rt::err::ObjectRequired);
    return *run::MainReportControl;
}

QString reportFile(const char *file) { return run::BasePath + QStringLiteral("\\Reports\\") + QString::fromLatin1(file); }

// The company's invoices of the year: invoice numbers are shared by the companies of a file.
const char *const YearInvoices = "entrytype='Invoice' AND chlndt>=? AND chlndt<=? AND clientcode=?";
// The values for the three placeholders of YearInvoices, in their order: year start, year end,
// company. rangeChecked appends the same three behind its two numbers, so a change of order here
// must be made in both queries.
data::Params yearParams()
{
    return {rt::Variant(run::YearStartDate), rt::Variant(run::YearEndDate), run::CompanyCode};
}

} // namespace

rptInvoice::rptInvoice() : forms::Form(QStringLiteral("rptInvoice")) { setMdiChild(true); }

// Defined here because exportSession is a unique_ptr to a type that the header only declares:
// destroying it needs the full type, which the includes above have to supply.
rptInvoice::~rptInvoice() = default;

void rptInvoice::CreateControls()
{
    setCaption(QStringLiteral("Invoice "));
    setDesignSize(12600, 8400);
    // These labels have no member of their own, so nothing else in the form reaches them by
    // pointer. Their names are numbered from the count of controls at that moment, taken before
    // the new label is added.
    auto label = [this](forms::Control *parent, const char *text, double left, double top, double width = 1800) {
        auto *l = make<forms::Label>(QStringLiteral("Label%1").arg(Controls().size() + 1), parent);
        l->setCaption(QString::fromLatin1(text));
        l->Move(left, top, width, 285);
    };
    // `slot` is a reference to the form's member, so the member points to the new control from
    // here on. The handlers at the end of CreateControls can be attached only after that.
    auto button = [this](forms::CommandButton *&slot, const char *name, const char *caption, forms::Control *parent,
                         double left, double top, double width = 2100) {
        make(slot, QString::fromLatin1(name), parent);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, top, width, 450);
    };
    auto text = [this](forms::TextBox *&slot, const char *name, forms::Control *parent, double left, double top,
                       double width = 3600) {
        make(slot, QString::fromLatin1(name), parent);
        slot->Move(left, top, width, 315);
    };

    make(lblhead, QStringLiteral("lblhead"));
    lblhead->setCaption(QStringLiteral("INVOICE"));
    lblhead->setFontBold(true);
    lblhead->setFontSize(14);
    lblhead->Move(240, 120, 6000, 450);

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->setCaption(QStringLiteral("Invoice Printout"));
    Frame1->Move(240, 720, 6600, 3300);
    label(Frame1, "From Invoice No", 240, 390);
    make(Combo1, QStringLiteral("Combo1"), Frame1);
    Combo1->Move(2100, 360, 2000, 315);
    label(Frame1, "To Invoice No", 240, 840);
    make(Combo2, QStringLiteral("Combo2"), Frame1);
    Combo2->Move(2100, 810, 2000, 315);
    auto copy = [this](forms::CheckBox *&slot, const char *name, const char *caption, double left, double top) {
        make(slot, QString::fromLatin1(name), Frame1);
        slot->setCaption(QString::fromLatin1(caption));
        slot->Move(left, top, 3000, 315);
    };
    copy(buyer, "buyer", "Orignal for buyer", 240, 1320);
    copy(transport, "transport", "Duplicate for transport", 3300, 1320);
    copy(assessee, "assessee", "Triplicate for Assessee", 240, 1740);
    copy(extra, "extra", "Extra Copy", 3300, 1740);
    button(cmdOk, "cmdOk", "&DOTMATRIX Preview", Frame1, 240, 2250, 3000);
    button(Command1, "Command1", "&INKJET/LASER Preview", Frame1, 3300, 2250, 3000);
    button(cmdCancel, "cmdCancel", "&Cancel", Frame1, 240, 2760, 3000);
    button(cmdExit, "cmdExit", "&Exit", Frame1, 3300, 2760, 3000);

    make(Frame3, QStringLiteral("Frame3"));
    Frame3->setCaption(QStringLiteral("Chaque Print"));
    Frame3->Move(240, 4200, 6600, 3000);
    label(Frame3, "Pay", 240, 390);
    text(Text1, "Text1", Frame3, 2100, 360, 4200);
    label(Frame3, "Rupees (in words)", 240, 810);
    text(Text2, "Text2", Frame3, 2100, 780, 4200);
    label(Frame3, "Rs. (in figures)", 240, 1230);
    text(txtRID, "txtRID", Frame3, 2100, 1200, 1800);
    label(Frame3, "Date", 240, 1650);
    text(Text3, "Text3", Frame3, 2100, 1620, 1800);
    label(Frame3, "A/c Payee", 240, 2070);
    text(Text4, "Text4", Frame3, 2100, 2040, 1800);
    Text4->setText(QStringLiteral("A/c Payee\"s"));
    button(Command2, "Command2", "Print  Chaque", Frame3, 2100, 2460);
    button(Command3, "Command3", "Envelope Print", Frame3, 4260, 2460);

    make(Frame2, QStringLiteral("Frame2"));
    Frame2->setCaption(QStringLiteral("Envelope"));
    Frame2->Move(7080, 4200, 5280, 2200);
    label(Frame2, "Customer Name", 240, 390, 1500);
    text(Text6, "Text6", Frame2, 1800, 360, 3240);
    label(Frame2, "Address", 240, 810, 1500);
    make(Text5, QStringLiteral("Text5"), Frame2);
    Text5->setMultiLine(true);
    Text5->Move(1800, 780, 3240, 800);
    button(Command4, "Command4", "OK", Frame2, 1800, 1650, 1200);

    // Form_Load uses ProgressBar1, dtfrom and dtto without a null check, and none of the lines
    // above creates them.
    createExportControls();

    cmdOk->Click = [this] { cmdOk_Click(); };
    Command1->Click = [this] { Command1_Click(); };
    cmdCancel->Click = [this] { FillComboData(); };
    cmdExit->Click = [this] { Unload(); };
    Command2->Click = [this] { Command2_Click(); };
    // Only opens the envelope frame. The printing is done by Command4, which hides the frame
    // again.
    Command3->Click = [this] { Frame2->setVisible(true); };
    Command4->Click = [this] { Command4_Click(); };
}

void rptInvoice::Form_Load()
{
    // An error skips the steps after it: if filling the lists raises, the message is shown and the
    // two dates are not set.
    try {
        PrepareForm(*this);
        // Its own title, as the lookup keeps its: opened from the invoice of any module.
        setCaption(QStringLiteral("Invoice "));
        Frame2->setVisible(false);
        ProgressBar1->setVisible(false);
        for (forms::CheckBox *box : {buyer, transport, assessee, extra})
            box->setValue(forms::vbChecked);
        FillComboData();
        dtfrom->setValue(rt::Variant(run::MonthStartDate));
        dtto->setValue(rt::Variant(run::MonthEndDate));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Runs at load and again as the Cancel button's action. Both lists get the same invoices in number
// order, and clearing the text as well as the list drops a range chosen earlier.
void rptInvoice::FillComboData()
{
    for (forms::ComboBox *list : {Combo1, Combo2}) {
        list->Clear();
        list->setText(QString());
        FillCombo(*list,
                  QStringLiteral("SELECT chlnno FROM InvHead WHERE ") + QString::fromLatin1(YearInvoices) +
                      QStringLiteral(" ORDER BY chlnno"),
                  QStringLiteral("chlnno"), yearParams());
    }
}

// The checks run in order and stop at the first that fails, with one message. For an empty box or
// a reversed range the focus goes to the box to correct.
bool rptInvoice::rangeChecked()
{
    if (rt::Trim(Combo1->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Please Select Invoice No."), forms::vbInformation);
        Combo1->SetFocus();
        return false;
    }
    if (rt::Trim(Combo2->Text()).isEmpty()) {
        forms::MsgBox(QStringLiteral("Please Select Invoice No."), forms::vbInformation);
        Combo2->SetFocus();
        return false;
    }
    // Compared as numbers, since as text "99" would come after "100". Equal numbers pass: 120 to
    // 120 prints the single invoice 120.
    const double from = rt::Val(Combo1->Text()), to = rt::Val(Combo2->Text());
    if (to < from) {
        forms::MsgBox(QStringLiteral("Please Select From Invoice No. Less Than To Invoice No."), forms::vbInformation);
        Combo1->SetFocus();
        return false;
    }
    // Lines of the invoices themselves: a head with no line prints nothing.
    data::Params params{from, to};
    // The order follows the five placeholders of the query below: from, to, year start, year end,
    // company.
    for (const rt::Variant &v : yearParams())
        params.push_back(v);
    // The join counts lines, not invoices: one invoice with three lines gives 3. Only zero matters
    // here.
    const double found = GetNumberStrict(
        QStringLiteral("SELECT count(*) AS n FROM InvHead h JOIN InvDtl d ON d.ENTRYNO=h.ENTRYNO AND d.chlnno=h.chlnno "
                       "WHERE h.chlnno>=? AND h.chlnno<=? AND h.entrytype='Invoice' AND h.chlndt>=? AND h.chlndt<=? "
                       "AND h.clientcode=?"),
        QStringLiteral("n"), params);
    if (found == 0) {
        forms::MsgBox(QStringLiteral("No Records To Show"), forms::vbOKOnly);
        return false;
    }
    forms::setMousePointer(forms::vbDefault);
    return true;
}

// Repeats the conditions of the count in rangeChecked in the report's own formula syntax; the two
// have to change together, or a range could pass the check and print something else. It reads the
// boxes again, so it relies on that check having passed.
QString rptInvoice::rangeSelection() const
{
    return QStringLiteral("{invhead.chlnno}>=%1 and {invhead.chlnno}<=%2 and {invhead.entrytype}='Invoice' and  "
                          "{invhead.chlndt}>=%3 and {invhead.chlndt}<=%4 and {invhead.clientcode}=%5")
        .arg(rt::CLng(rt::Variant(rt::Val(Combo1->Text()))))
        .arg(rt::CLng(rt::Variant(rt::Val(Combo2->Text()))))
        .arg(ReportFormulaDate(run::YearStartDate), ReportFormulaDate(run::YearEndDate))
        .arg(run::CompanyCode);
}

// Both previews use this one layout and differ only in the copy label and the number of runs. A
// null label leaves formula 1 untouched, while an empty string that is not null would be written
// to it.
void rptInvoice::printRange(const QString &copyLabel)
{
    reports::ReportControl &report = mainReport();
    report.setDiscardSavedData(true);
    report.setSelectionFormula(rangeSelection());
    report.setFormulas(0, QString());
    if (!copyLabel.isNull())
        report.setFormulas(1, copyLabel);
    report.setWindowTitle(QStringLiteral("Invoice"));
    report.setReportFileName(reportFile("rptInvoicelaser1.rpt"));
    // Starts the report with what the control holds at this moment, so the selection, formulas and
    // file name must be set before it.
    report.setAction(1);
}

void rptInvoice::cmdOk_Click()
{
    try {
        if (!rangeChecked())
            return;
        printRange(QString());
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
    }
}

void rptInvoice::Command1_Click()
{
    try {
        if (!rangeChecked())
            return;
        // Built at each click, when the members already point to their boxes. Each text is a whole
        // formula assignment that gives the report's `name` its value. The range is checked once,
        // then the ticked copies print in this order: with buyer and extra ticked, two runs, buyer
        // first. With none ticked, nothing prints.
        const std::pair<forms::CheckBox *, const char *> copies[] = {
            {buyer, "name=' Orignal for buyer ' "},
            {transport, "name=' Duplicate for transport ' "},
            {assessee, "name=' Triplicate for Assessee ' "},
            {extra, "name=' Extra Copy ' "}};
        for (const auto &[box, label] : copies)
            if (box->Value() == forms::vbChecked)
                printRange(QString::fromLatin1(label));
    } catch (const rt::Error &e) {
        forms::setMousePointer(forms::vbDefault);
        ShowErrorMessage(e);
    }
}

void rptInvoice::Command4_Click()
{
    try {
        ClearReportFormulas();
        if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) == forms::vbYes) {
            ClearReportFormulas();
            reports::ReportControl &report = mainReport();
            report.setDiscardSavedData(true);
            // Replaces an invoice range that printRange may have left in the shared control.
            report.setSelectionFormula(QString());
            report.setFormulas(1, QStringLiteral("name= '") + Text6->Text() + QStringLiteral("' "));
            report.setFormulas(2, QStringLiteral("address= '") + Text5->Text() + QStringLiteral("' "));
            report.setWindowTitle(QStringLiteral("chaque"));
            report.setReportFileName(reportFile("rtpenvelope.rpt"));
            report.setAction(1);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Outside the try, so the frame is hidden after a preview, after a No and after an error that
    // was shown.
    Frame2->setVisible(false);
}

void rptInvoice::Command2_Click()
{
    try {
        ClearReportFormulas();
        if (forms::MsgBox(QStringLiteral("Take Preview?"), forms::vbYesNo) != forms::vbYes)
            return;
        ClearReportFormulas();
        reports::ReportControl &report = mainReport();
        report.setDiscardSavedData(true);
        report.setSelectionFormula(QString());
        // The formula names have to match those in the cheque's report file. The amount in words
        // and the amount in figures are separate typed texts; neither is worked out from the
        // other.
        report.setFormulas(1, QStringLiteral("pay= '") + Text1->Text() + QStringLiteral("' "));
        report.setFormulas(2, QStringLiteral("inward= '") + Text2->Text() + QStringLiteral("' "));
        report.setFormulas(3, QStringLiteral("innumber= '") + txtRID->Text() + QStringLiteral("'  "));
        report.setFormulas(4, QStringLiteral("date1='") + Text3->Text() + QStringLiteral("' "));
        report.setFormulas(5, QStringLiteral("acpay='") + Text4->Text() + QStringLiteral("' "));
        report.setWindowTitle(QStringLiteral("chaque"));
        report.setReportFileName(reportFile("rptchaqueprint.rpt"));
        report.setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
