/*
 * Prints the daily stock register of a tariff heading or an item over a span of dates, and keeps
 * the twelve monthly opening quantities of a heading. For the report, cmdOk_Click turns the chosen
 * text into a code, has excise::fillTmpDSA prepare the data and then starts the report control.
 * The two key boxes exclude each other, because a change in one empties the other. The openings
 * panel works apart from this: loadOpenings reads a heading's OPDSA rows of the financial year,
 * and Command2_Click replaces them in one transaction. Both use the place in monthBoxes as the
 * stored srno.
 */
#include "excise/frmrptdsa.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "excise/exciseaccounts.h"
#include "platform/data/locks.h"
#include "platform/data/recordset.h"
#include "platform/forms/dialogs.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/system/system.h"
#include "state/runstate.h"

using forms::MsgBox;

namespace {

// Used for an empty box on either panel, and also when the report's text matches no stored code.
const QString NoKey = QStringLiteral("Please Enter cmbtarrif");

QString shortDate(rt::Date d) { return rt::Format(rt::Variant(d), QStringLiteral("dd/mm/yyyy")); }

// To be asked right after ShowHelp, before the result is read. The test for an empty list comes
// first because at(0) needs an element.
bool chosen() { return !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty(); }

// The columns stand in the order of the select below. The lookups take result 0 as the text and
// headingLookup takes result 1 as the code, whose column has no width.
const std::vector<HelpColumn> HeadingColumns = {
    {QStringLiteral("tarrif Name"), 5000}, {QStringLiteral(" Code"), 0}, {QStringLiteral("ChptName"), 3000}};
const QString HeadingLookup = QStringLiteral("select TarrifNo,ChptCode,ChptName from ChptMast");

// The code a box's text names: the code chosen last while it still bears that text (two items
// may share a part number), else the first row of that text; 0 for none.
std::int32_t codeNamed(const QString &text, std::int32_t chosenCode, const QString &table, const QString &codeColumn,
                       const QString &textColumn)
{
    data::Connection &cn = run::CompanyConnection();
    // If items 7 and 9 share a part number and 9 was chosen, 9 is returned; without a chosen code,
    // the one with the lower rowid is. A code left from an earlier choice fails this test once the
    // text has changed. Table and column names are put in by arg and come from fixed literals in
    // cmdOk_Click, while the text is bound as a parameter.
    if (chosenCode != 0 &&
        RecordExists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ?").arg(table, codeColumn, textColumn),
                     {chosenCode, text}))
        return chosenCode;
    const rt::Variant code =
        cn.scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? ORDER BY rowid LIMIT 1").arg(codeColumn, table, textColumn), {text});
    return code.isNull() || code.isEmpty() ? 0 : std::int32_t(code.toDouble());
}

} // namespace

FrmRptDSA::FrmRptDSA() : forms::Form(QStringLiteral("FrmRptDSA")) {}

// April is 0 and March 11. The index is stored as srno and is also the number of months added to
// the start of the year, so changing the order would shift stored quantities to other months.
std::array<forms::TextBox *, 12> FrmRptDSA::monthBoxes() const
{
    return {txtapr, txtmay, txtjun, txtjuly, txtaug, txtsep, txtoct, txtnov, txtdec, txtjan, txtfeb, txtmarch};
}

void FrmRptDSA::CreateControls()
{
    setCaption(QStringLiteral("DSA"));
    setDesignSize(11400, 6300);
    make(lblHeading, QStringLiteral("lblHeading"));
    lblHeading->setCaption(QStringLiteral("DSA"));
    lblHeading->setAlignment(forms::vbCenter);
    lblHeading->Move(120, 120, 11160, 390);

    // The report panel.
    auto *report = make<forms::Frame>(QStringLiteral("Frame1"));
    report->Move(120, 600, 5800, 5500);
    auto label = [this](const char *name, const char *caption, forms::Control *in, double left, double top, double width) {
        auto *l = make<forms::Label>(QString::fromLatin1(name), in);
        l->setCaption(QString::fromLatin1(caption));
        l->Move(left, top, width, 285);
    };
    label("Label1", "Tarrif Heading No.", report, 240, 330, 1900);
    make(cmbtarrif, QStringLiteral("cmbtarrif"), report);
    cmbtarrif->setStyle(forms::vbComboDropdown);
    cmbtarrif->Move(2200, 300, 2300, 315);
    make(CommandButton1, QStringLiteral("CommandButton1"), report);
    CommandButton1->setCaption(QStringLiteral("CLICK "));
    CommandButton1->Move(4600, 280, 960, 360);
    label("Label2", "Finish goods Name", report, 240, 930, 1900);
    make(cmbproduct, QStringLiteral("cmbproduct"), report);
    cmbproduct->setStyle(forms::vbComboDropdown);
    cmbproduct->Move(2200, 900, 2300, 315);
    make(cmdcustname, QStringLiteral("cmdcustname"), report);
    cmdcustname->setCaption(QStringLiteral("CLICK "));
    cmdcustname->Move(4600, 880, 960, 360);
    label("Label3", "From Date", report, 240, 1530, 1900);
    make(dtpfrom, QStringLiteral("dtpfrom"), report);
    dtpfrom->Move(2200, 1500, 1700, 315);
    label("Label4", "To Date", report, 240, 2130, 1900);
    make(dtpto, QStringLiteral("dtpto"), report);
    dtpto->Move(2200, 2100, 1700, 315);
    for (forms::DTPicker *d : {dtpfrom, dtpto})
        d->setFormat(forms::dtpShortDate);
    make(CheckBox1, QStringLiteral("CheckBox1"), report);
    CheckBox1->setCaption(QStringLiteral("NIL DSA"));
    CheckBox1->Move(2200, 2700, 1700, 315);
    // The address of each member pointer serves twice: make fills it, and comparing it picks the
    // control's name.
    const std::pair<forms::CommandButton **, const char *> buttons[] = {
        {&cmdOk, "&Ok"}, {&cmdCancel, "&Cancel"}, {&cmdExit, "&Exit"}};
    double left = 600;
    for (auto [slot, text] : buttons) {
        const QString name = slot == &cmdOk ? QStringLiteral("cmdOk") : slot == &cmdCancel ? QStringLiteral("cmdCancel")
                                                                                            : QStringLiteral("cmdExit");
        make(*slot, name, report);
        (*slot)->setCaption(QString::fromLatin1(text));
        (*slot)->Move(left, 4500, 1300, 420);
        left += 1550;
    }

    // The openings panel.
    make(fraopcl, QStringLiteral("fraopcl"));
    fraopcl->setCaption(QStringLiteral("Opening - Closing"));
    fraopcl->Move(6080, 600, 5200, 5500);
    label("Label5", "Tarrif Heading No.", fraopcl, 240, 360, 1800);
    make(cmbtarrifnoo, QStringLiteral("cmbtarrifnoo"), fraopcl);
    cmbtarrifnoo->setStyle(forms::vbComboDropdown);
    cmbtarrifnoo->Move(2100, 330, 2800, 315);
    label("Label6", "Opening", fraopcl, 2100, 800, 1400);
    const std::pair<forms::TextBox **, const char *> months[] = {
        {&txtapr, "April"}, {&txtmay, "May"}, {&txtjun, "Jun"},  {&txtjuly, "Jul"}, {&txtaug, "Aug"}, {&txtsep, "sept"},
        {&txtoct, "oct"},   {&txtnov, "Nov"}, {&txtdec, "dec"},  {&txtjan, "Jan"},  {&txtfeb, "Feb"}, {&txtmarch, "March"}};
    // Runs parallel to the months above and is read with the same index, so an entry added or
    // moved in one list must be in the other too.
    static const char *const names[] = {"txtapr", "txtmay", "txtjun", "txtjuly", "txtaug", "txtsep",
                                        "txtoct", "txtnov", "txtdec", "txtjan",  "txtfeb", "txtmarch"};
    int i = 0;
    for (auto [slot, caption] : months) {
        // Six rows to a column: i = 7, November, gives 1150 + 480 = 1630 in the second column, at
        // 2640.
        const double top = 1150 + (i % 6) * 480;
        const double column = i < 6 ? 240 : 2640;
        // The temporary byte array lives until the call is over, so the pointer is valid for as
        // long as label needs it.
        label(QStringLiteral("lblMonth%1").arg(i).toLatin1().constData(), caption, fraopcl, column, top + 30, 800);
        make(*slot, QString::fromLatin1(names[i]), fraopcl);
        (*slot)->setAlignment(forms::vbRightJustify);
        (*slot)->Move(column + 850, top, 1400, 315);
        ++i;
    }
    make(Command2, QStringLiteral("Command2"), fraopcl);
    Command2->setCaption(QStringLiteral("Save"));
    Command2->Move(1950, 4500, 1300, 420);

    cmbtarrif->Change = [this] { emptyOther(cmbproduct); };
    cmbproduct->Change = [this] { emptyOther(cmbtarrif); };
    // Remembers the code at the moment of choosing. codeNamed later keeps it only if the box still
    // bears the text that belongs to it.
    cmbtarrif->Click = [this] {
        DsaHeadCode = std::int32_t(GetNumberValue(QStringLiteral("select ChptCode from ChptMast where TarrifNo = ?"),
                                                  QStringLiteral("ChptCode"), {cmbtarrif->Text()}));
    };
    cmbproduct->Click = [this] {
        DsaItemCode = std::int32_t(GetNumberValue(QStringLiteral("select productcode from ProductMaster where PartNo = ?"),
                                                  QStringLiteral("productcode"), {cmbproduct->Text()}));
    };
    CommandButton1->Click = [this] { headingLookup(); };
    cmdcustname->Click = [this] { itemLookup(); };
    cmdOk->Click = [this] { cmdOk_Click(); };
    // Puts back the two dates only; the key boxes and the NIL box keep what they hold.
    cmdCancel->Click = [this] {
        dtpfrom->setValue(rt::Variant(rt::Today()));
        dtpto->setValue(rt::Variant(rt::Today()));
    };
    cmdExit->Click = [this] { Unload(); };
    // A key typed here opens the lookup instead of entering text, so headings are picked and not
    // spelled out.
    cmbtarrifnoo->KeyPress = [this](int &KeyAscii) { openingLookup(KeyAscii); };
    cmbtarrifnoo->Change = [this] { loadOpenings(); };
    Command2->Click = [this] { Command2_Click(); };
}

void FrmRptDSA::Form_Load()
{
    dtpfrom->setValue(rt::Variant(rt::Today()));
    dtpto->setValue(rt::Variant(rt::Today()));
    FillCombo(*cmbproduct, QStringLiteral("select PartNo from ProductMaster order by partno"), QStringLiteral("PartNo"));
    FillCombo(*cmbtarrif, QStringLiteral("select TarrifNo from ChptMast order by TarrifNo"), QStringLiteral("TarrifNo"));
    CheckBox1->setValue(forms::vbChecked);
}

// A change of one box's text empties the other; the emptying does not echo back.
void FrmRptDSA::emptyOther(forms::ComboBox *other)
{
    // Without the flag, emptying the other box would raise its own Change, which would come back
    // and empty the box the user has just filled.
    if (m_emptying)
        return;
    m_emptying = true;
    other->setText(QString());
    m_emptying = false;
}

void FrmRptDSA::headingLookup()
{
    try {
        FrmFindWindow().ShowHelp(HeadingLookup, HeadingColumns);
        if (!chosen())
            return;
        // Setting the text may empty the item box through the Change handler. The code is then
        // taken from the picked row itself, so no search by text is needed for it.
        cmbtarrif->setText(rt::Trim(run::HelpResult.at(0)));
        DsaHeadCode = std::int32_t(rt::Val(rt::Trim(run::HelpResult.value(1))));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmRptDSA::itemLookup()
{
    try {
        FrmFindWindow().ShowHelp(QStringLiteral("select partno,productcode,description from productmaster"),
                                 {{QStringLiteral("Part no"), 5000},
                                  {QStringLiteral("Party Code"), 0},
                                  {QStringLiteral("description"), 5000}});
        if (!chosen())
            return;
        cmbproduct->setText(rt::Trim(run::HelpResult.at(0)));
        // Part numbers may be shared, so the code of the picked row is what tells two such items
        // apart when the report is run.
        DsaItemCode = std::int32_t(rt::Val(run::HelpResult.value(1)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmRptDSA::cmdOk_Click()
{
    // Equal dates pass and give a report of one day.
    if (dtpfrom->date().serial() > dtpto->date().serial()) {
        MsgBox(QStringLiteral("Please Enter To Date Less Than From Date"), forms::vbInformation);
        dtpfrom->SetFocus();
        return;
    }
    if (cmbproduct->Text().isEmpty() && cmbtarrif->Text().isEmpty()) {
        MsgBox(NoKey, forms::vbInformation);
        return;
    }
    try {
        m_request = {};
        m_request.nil = CheckBox1->Value() == forms::vbChecked;
        // The time of day is dropped, so that the span runs over whole days whatever the pickers
        // hold.
        m_request.from = dtpfrom->date().datePart();
        m_request.to = dtpto->date().datePart();
        m_request.company = run::CompanyCode;
        // The item is looked at first and the heading is used only when the item box is empty. The
        // code found is also written back to the remembered one, so the next run starts from it.
        if (!cmbproduct->Text().isEmpty()) {
            m_request.by = excise::DsaKey::Item;
            DsaItemCode = m_request.code = codeNamed(cmbproduct->Text(), DsaItemCode, QStringLiteral("ProductMaster"),
                                                     QStringLiteral("ProductCode"), QStringLiteral("PartNo"));
        } else {
            m_request.by = excise::DsaKey::Heading;
            DsaHeadCode = m_request.code = codeNamed(cmbtarrif->Text(), DsaHeadCode, QStringLiteral("ChptMast"),
                                                     QStringLiteral("ChptCode"), QStringLiteral("TarrifNo"));
        }
        // The text was typed but names no stored item or heading, so the run stops before any data
        // is prepared.
        if (m_request.code == 0) {
            MsgBox(NoKey, forms::vbInformation);
            return;
        }
        // The data must be ready before the report is started further down.
        FillTmpDSA();

        reports::ReportControl *report = &MainReport();
        // Formulas left by an earlier report must be gone before this one sets its own at index 0.
        ClearReportFormulas();
        ClearReportFormulas();
        const QString file = run::BasePath + (m_request.nil ? QStringLiteral("\\Reports\\RptDSANIL.rpt")
                                                            : QStringLiteral("\\Reports\\RptDSA.rpt"));
        ClearReportFormulas();
        ClearReportFormulas();
        sys::sleepMs(500);
        // Makes the report read the data just prepared instead of data saved inside its file.
        report->setDiscardSavedData(true);
        report->setSelectionFormula(QString());
        // The inner quotes make the period a text value for the report, in the form x='dd/mm/yyyy
        // To dd/mm/yyyy'.
        report->setFormulas(0, QStringLiteral("x='") + shortDate(m_request.from) + QStringLiteral(" To ") +
                                   shortDate(m_request.to) + QStringLiteral("'"));
        report->setReportFileName(file);
        report->setWindowTitle(QStringLiteral("Daily Stock Register"));
        // Starts the report, so it comes after the file, the formula and the title have been set.
        report->setAction(1);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmRptDSA::FillTmpDSA()
{
    const excise::DsaResult r = excise::fillTmpDSA(run::CompanyConnection(), m_request);
    // A NIL run leaves the running quantity of the last full run in place.
    if (!m_request.nil)
        DsaRunningQty = r.closing;
}

// ---- Opening - Closing --------------------------------------------------------------------------

void FrmRptDSA::openingLookup(int &KeyAscii)
{
    // The key is noted first and then set to 0, so that its character does not land in the box
    // beside the heading picked.
    RememberKeyChar(std::int16_t(KeyAscii));
    KeyAscii = 0;
    try {
        FrmFindWindow().ShowHelp(HeadingLookup, HeadingColumns);
        if (chosen())
            cmbtarrifnoo->setText(rt::Trim(run::HelpResult.at(0)));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Runs also when nothing was picked or the lookup failed, so the months shown are read afresh
    // for the heading the box names.
    loadOpenings();
}

// Works from the text in the openings box at each call. DsaHeadCode is not used, as it belongs to
// the report panel and may name another heading.
std::int32_t FrmRptDSA::openingHeading() const
{
    return std::int32_t(GetNumberValue(QStringLiteral("select ChptCode from ChptMast where TarrifNo = ?"),
                                       QStringLiteral("ChptCode"), {cmbtarrifnoo->Text()}));
}

// The heading's rows of the chosen financial year, each in the box of its month; a later row of
// one month stands over an earlier one.
void FrmRptDSA::loadOpenings()
{
    // Cleared first, so that a month without a row does not keep the quantity of the heading shown
    // before.
    ClearTextBoxes(*this);
    try {
        const auto boxes = monthBoxes();
        // The range takes in the first day of the year and leaves out the first day of the next,
        // so next April's opening is not read into this April's box.
        data::Recordset rs(run::CompanyConnection(),
                           QStringLiteral("SELECT srno, QTY FROM OPDSA WHERE chptno = ? AND ENTRYdt >= ? AND ENTRYdt < ? "
                                          "ORDER BY ENTRYdt, rowid"),
                           {openingHeading(), rt::Variant(run::YearStartDate),
                            rt::Variant(rt::DateAdd(QStringLiteral("yyyy"), 1, run::YearStartDate))});
        for (; !rs.EOF(); rs.MoveNext()) {
            const rt::Variant srno = rs.value(0);
            if (srno.isNull() || srno.isEmpty())
                continue;
            // Read as a double so that odd values can be told apart: 3 goes to the July box, while
            // 2.5 is skipped and not cut to 2, and 12 is skipped because it would reach past the
            // twelve boxes.
            const double place = srno.toDouble();
            if (place >= 0 && place <= 11 && place == std::floor(place))
                boxes[std::size_t(place)]->setText(rs.value(1).isNull() ? QString() : rt::CStr(rs.value(1)));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void FrmRptDSA::Command2_Click()
{
    if (cmbtarrifnoo->Text().isEmpty()) {
        MsgBox(NoKey, forms::vbInformation);
        cmbtarrifnoo->SetFocus();
        return;
    }
    try {
        // The heading is looked up once, before the transaction, and the same code names the lock,
        // the rows deleted and the rows inserted.
        const std::int32_t code = openingHeading();
        data::Connection &cn = run::CompanyConnection();
        const rt::Date yearStart = run::YearStartDate;
        const auto boxes = monthBoxes();
        {
            // Only this financial year's rows: a March closing carried into next April stays.
            // Beside other desks' saves, one save of a heading's months at a time.
            data::Transaction t(cn);
            // Taken before the DELETE. The heading's code is part of the name, so saves of
            // different headings ask for different locks.
            data::lockFor(cn, QStringLiteral("opdsa:%1").arg(code));
            // The same range of dates as in loadOpenings, so the rows replaced are those the panel
            // reads.
            cn.execute(QStringLiteral("DELETE FROM OPDSA WHERE chptno = ? AND ENTRYdt >= ? AND ENTRYdt < ?"),
                       {code, rt::Variant(yearStart), rt::Variant(rt::DateAdd(QStringLiteral("yyyy"), 1, yearStart))});
            // Twelve rows are written whatever the boxes hold, each dated srno months after the
            // start of the year: 0 is the first day itself, and with a year starting in April 9
            // falls in January. The heading's code goes into both chptno and Productcode.
            for (int srno = 0; srno < 12; ++srno)
                cn.execute(QStringLiteral("INSERT INTO OPDSA (srno, ENTRYdt, QTY, chptno, Productcode) VALUES (?, ?, ?, ?, ?)"),
                           {srno, rt::Variant(rt::DateAdd(QStringLiteral("m"), srno, yearStart)),
                            NumericValue(boxes[std::size_t(srno)]->Text()), code, code});
            // Reached only when the delete and all twelve inserts have gone through; an error
            // before it leaves the block without a commit.
            t.commit();
        }
        MsgBox(QStringLiteral("save Current Entry..."), forms::vbOKOnly);
        ClearTextBoxes(*this);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
