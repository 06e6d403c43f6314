// The pay slip entry screen: its boxes, the employee pick and rate card, the one-pass
// recomputation, the toolbar, the record's save, show and delete, and the print.
#include "payroll/frmpayslipentry.h"

#include "common/dataaccess.h"
#include "common/entryscreen.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "common/words.h"
#include "payroll/payslip.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

using namespace payroll;

namespace {

// Shared by the early check in toolbarSave and the one made under the lock in savrecord, so both
// refusals read the same.
const QString kAlreadyPresent = QStringLiteral("Pay Slip Entry Already Present For This Emp On Selected Month & Year ");

double value(forms::TextBox *box) { return rt::Val(box->Text()); }

} // namespace

frmPaySlipEntry::frmPaySlipEntry() : CmdMenuScreen(QStringLiteral("frmPaySlipEntry")) {}

// ---- Design -------------------------------------------------------------------------------------

void frmPaySlipEntry::CreateControls()
{
    setCaption(QStringLiteral("Pay Slip Entry"));
    setDesignSize(12600, 8300);
    makeCmdMenu(12600, {{0, "ADD"}, {1, "VIEW"}, {2, "LIST"}, {3, "DELETE"}, {4, "PREVIEW"}, {5, "EXIT"}});
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("PAY SLIP ENTRY"), 120, 760, 4000);
    // Frame1 is the parent of the five groups built by designTop and designPay, so enabling or
    // disabling it opens or closes all their boxes at once. The Preview button and txtNet are made
    // outside it and do not follow its state.
    makeEntryFrame(Frame1, QStringLiteral("Frame1"), 12360, 6380, 1140);
    designTop();
    designPay();

    make(cmdPrint, QStringLiteral("Command1"));
    cmdPrint->setCaption(QStringLiteral("Preview"));
    cmdPrint->Move(120, 7620, 1300, 420);
    cmdPrint->Click = [this] { printSlip(); };
    caption(QStringLiteral("Net"), nullptr, 9200, 7680, 600);
    make(txtNet, QStringLiteral("txtNet"));
    txtNet->Move(9800, 7640, 2200, 315);
    txtNet->setLocked(true);
    // Has to come last: it hangs handlers on boxes that designTop and designPay have just made.
    setUpBoxes();
}

namespace {

// One captioned box of a group. The slot is the address of the form's member pointer, not the
// pointer itself, because the control does not exist yet when the table is written; make fills it
// through this address.
struct Cell {
    forms::TextBox **slot;
    const char *name;
    const char *caption;
};

} // namespace

void frmPaySlipEntry::designTop()
{
    make(fraEmployee, QStringLiteral("fraEmployee"), Frame1);
    fraEmployee->setCaption(QStringLiteral("Employee Detail"));
    fraEmployee->Move(120, 200, 12120, 800);
    caption(QStringLiteral("Month And Year"), fraEmployee, 120, 340, 1350);
    make(DtpMY, QStringLiteral("DtpMY"), fraEmployee);
    DtpMY->Move(1500, 320, 1300, 315);
    DtpMY->setFormat(forms::dtpCustom);
    DtpMY->setCustomFormat(QStringLiteral("MM/yyyy"));
    caption(QStringLiteral("Employee name"), fraEmployee, 3000, 340, 1300);
    make(txtEmpNm, QStringLiteral("txtEmpNm"), fraEmployee);
    txtEmpNm->Move(4300, 320, 3800, 315);
    caption(QStringLiteral("W. days"), fraEmployee, 8300, 340, 800);
    make(txtWDays, QStringLiteral("txtWDays"), fraEmployee);
    txtWDays->Move(9100, 320, 700, 315);
    // Holds the number of the picked employee, out of sight, while the user sees the name. The
    // recomputation, the stored-slip check and the save all take the employee from here, so it
    // must change together with txtEmpNm.
    make(txtEmpno, QStringLiteral("txtEmpno"), fraEmployee);
    txtEmpno->Move(9900, 320, 100, 315);
    txtEmpno->setLocked(true);
    txtEmpno->setVisible(false);
    make(DtpPaydt, QStringLiteral("DtpPaydt"), fraEmployee);
    DtpPaydt->Move(10200, 320, 1600, 315);
    DtpPaydt->setFormat(forms::dtpCustom);
    DtpPaydt->setCustomFormat(QStringLiteral("dd/MM/yyyy"));

    make(fraDays, QStringLiteral("fraDays"), Frame1);
    fraDays->setCaption(QStringLiteral("Days"));
    fraDays->Move(120, 1060, 12120, 820);
    const Cell days[] = {{&txtPd, "txtPd", "PD"},   {&txtPh, "txtPh", "PH"},     {&txtOd, "txtOd", "OD"},
                         {&txtPl, "txtPl", "PL"},   {&txtSl, "txtSl", "SL"},     {&txtCl, "txtCl", "CL"},
                         {&txtWo, "txtWo", "WO"},   {&txtPwd, "txtPwd", "Paid"}, {&TXToTDAY, "TXToTDAY", "OT Hours"}};
    int col = 0;
    for (const Cell &c : days) {
        // Nine boxes at a step of 1320 put the last one at 120 + 8 * 1320 = 10680; with its width
        // of 1150 it ends at 11830, inside the frame's 12120. A tenth would not fit.
        const double left = 120 + col++ * 1320;
        caption(QString::fromLatin1(c.caption), fraDays, left, 220, 1200, 240);
        make(*c.slot, QString::fromLatin1(c.name), fraDays);
        (*c.slot)->Move(left, 470, 1150, 315);
    }
}

void frmPaySlipEntry::designPay()
{
    // Lays a group out row by row from the cell's index. With 9 a row and a width of 1340, the
    // eleventh cell has i = 10, so it stands in column 1 of the second row: left 1460, y 790. The
    // frame's height of 1420 takes two rows, the second ending at 790 + 250 + 315 = 1355; a third
    // would fall outside.
    const auto grid = [this](forms::Frame *&frame, const char *name, const char *title, double top,
                             std::initializer_list<Cell> cells, int perRow, double colWidth) {
        make(frame, QString::fromLatin1(name), Frame1);
        frame->setCaption(QString::fromLatin1(title));
        frame->Move(120, top, 12120, 1420);
        int i = 0;
        for (const Cell &c : cells) {
            const double left = 120 + (i % perRow) * colWidth, y = 200 + (i / perRow) * 590;
            caption(QString::fromLatin1(c.caption), frame, left, y, colWidth - 80, 240);
            make(*c.slot, QString::fromLatin1(c.name), frame);
            (*c.slot)->Move(left, y + 250, colWidth - 120, 315);
            ++i;
        }
    };
    // The cells stand in screen order, which differs from the order of rateBoxes. A cell may be
    // moved here without touching the pay, which goes by the order in rateBoxes.
    grid(fraRate, "fraRate", "Pay Rate", 1920,
         {{&txtBasic, "txtBasic", "Basic+DA"},      {&txtDA1, "txtDA1", "DA"},
          {&txtHra, "txtHra", "HRA"},               {&txtConv, "txtConv", "Conv"},
          {&txtLta1, "txtLta1", "LTA"},             {&txtMed, "txtMed", "Medical"},
          {&txtMisc, "txtMisc", "Mis All"},         {&txtATT, "txtATT", "Att.All"},
          {&txtEdAll, "txtEdAll", "ED All"},        {&txtOthAll, "txtOthAll", "Other All0"},
          {&txtwashall1, "txtwashall1", "Wash All"}, {&txtothall11, "txtothall11", "Other All1 "},
          {&txtothall21, "txtothall21", "Othr All2"}, {&txtothall31, "txtothall31", "Othr All3"},
          {&txtothall41, "txtothall41", "Othr All4"}, {&txtotrate, "txtotrate", "OT RATE"},
          {&txtTotal, "txtTotal", "Total"}},
         9, 1340);
    grid(fraEarning, "fraEarning", "Earning", 3380,
         {{&txtBasicErn, "txtBasicErn", "Basic+DA"},   {&TXTDAERN, "TXTDAERN", "VariableDA"},
          {&txtHraErn, "txtHraErn", "HRA"},            {&txtConvErn, "txtConvErn", "Conv"},
          {&TXTLTAERN, "TXTLTAERN", "LTA"},            {&txtMedErn, "txtMedErn", "Medical"},
          {&txtEdAllErn, "txtEdAllErn", "ED All"},     {&txtOthErn, "txtOthErn", "Other All0"},
          {&txtwashern, "txtwashern", "Wash All"},     {&txtothallern1, "txtothallern1", "Othr All1"},
          {&txtothallern2, "txtothallern2", "Othr Al2"}, {&txtothallern3, "txtothallern3", "Othr All3"},
          {&txtothallern4, "txtothallern4", "Othr All4"}, {&txtMiscErn, "txtMiscErn", "Misc"},
          {&txtAtErn, "txtAtErn", "At.All"},           {&txtmonthlyall, "txtmonthlyall", "Monthly All"},
          {&txtTotalErn, "txtTotalErn", "Total"},      {&TXTOTAMT, "TXTOTAMT", "OT Amount"},
          {&TxtTotalPay, "TxtTotalPay", "Total Earn"}},
         10, 1200);
    // Sixteen cells at 8 a row fill both rows, so one more needs a larger perRow. Two names are
    // easily mixed up: txtCurrentAdvance is typed and goes into the recomputation, while
    // txtCurrentAdv receives the advance balance that comes out of it.
    grid(fraDeduction, "fraDeduction", "Deduction", 4840,
         {{&txtPf, "txtPf", "PF"},                   {&txtEsi, "txtEsi", "ESI"},
          {&txtPt, "txtPt", "PT"},                   {&txtLwf, "txtLwf", "LWF"},
          {&txtTds, "txtTds", "TDS"},                {&txtAdv, "txtAdv", "Adv.Installment"},
          {&txtCurrentAdvance, "txtCurrentAdvance", "Current Adv."}, {&txtMiscDedu, "txtMiscDedu", "Misc"},
          {&txtothded11, "txtothded11", "Other Ded1"}, {&txtothded21, "txtothded21", "LIC "},
          {&txtroom1, "txtroom1", "Room Rent"},      {&txtdress1, "txtdress1", "Dress"},
          {&txtothded31, "txtothded31", "Other Ded3"}, {&txtCant, "txtCant", "CANTEEN"},
          {&txtCurrentAdv, "txtCurrentAdv", "Adv.Bal"}, {&txtTotDedu, "txtTotDedu", "Total Ded."}},
         8, 1500);
    // Worked out, never typed: the instalment follows the open advance.
    txtCurrentAdv->setLocked(true);
    txtAdv->setLocked(true);
}

// The order is a contract. Index i here must mean the same component as index i in earnedBoxes,
// kSlipRateColumns, kEmployeeRateColumns and the rates of SlipInputs; index 5, for example, is
// txtATT here and txtAtErn there. The loops run to Components without checking the size, so a new
// component has to be added to all of them together. The total and the overtime rate are not
// components and stay out.
std::vector<forms::TextBox *> frmPaySlipEntry::rateBoxes() const
{
    return {txtBasic, txtDA1,   txtHra,    txtConv,     txtLta1,     txtATT,      txtMed,     txtEdAll,
            txtOthAll, txtMisc, txtwashall1, txtothall11, txtothall21, txtothall31, txtothall41};
}

// Same order as rateBoxes. Recompute uses these boxes both ways: it passes their present figures
// in as shownEarned and overwrites them when the result says the earnings were worked out.
std::vector<forms::TextBox *> frmPaySlipEntry::earnedBoxes() const
{
    return {txtBasicErn, TXTDAERN,   txtHraErn,  txtConvErn,    TXTLTAERN,     txtAtErn,      txtMedErn,    txtEdAllErn,
            txtOthErn,   txtMiscErn, txtwashern, txtothallern1, txtothallern2, txtothallern3, txtothallern4};
}

// The single map between slip columns and boxes, used by savrecord to store and by showrecord to
// read back, so a pair added here is covered in both directions. The employee number, the month
// and the pay date are not in it; those two methods handle them on their own.
std::vector<std::pair<QString, forms::TextBox *>> frmPaySlipEntry::slipBoxes() const
{
    std::vector<std::pair<QString, forms::TextBox *>> boxes = {
        {"WDays", txtWDays},     {"Total", txtTotal},      {"Pd", txtPd},           {"Ph", txtPh},
        {"Od", txtOd},           {"Pl", txtPl},            {"Sl", txtSl},           {"Cl", txtCl},
        {"Wo", txtWo},           {"Paid", txtPwd},         {"OTDAYS", TXToTDAY},    {"TotEarn", txtTotalErn},
        {"OtAmt", TXTOTAMT},     {"TotalPay", TxtTotalPay}, {"PfAmt", txtPf},       {"Esi", txtEsi},
        {"Pt", txtPt},           {"Lwf", txtLwf},          {"Tds", txtTds},         {"Advance", txtAdv},
        {"MisCded", txtMiscDedu}, {"Canteen", txtCant},    {"TotDed", txtTotDedu},  {"NetPay", txtNet},
        {"CurrentAdv", txtCurrentAdv}, {"txtothded11", txtothded11}, {"txtothded21", txtothded21},
        {"txtroom1", txtroom1},  {"txtdress1", txtdress1}, {"txtothded31", txtothded31}, {"txtotrate", txtotrate},
        {"txtCurrentAdvance", txtCurrentAdvance}, {"txtmonthlyall", txtmonthlyall},
    };
    const std::vector<forms::TextBox *> rates = rateBoxes(), earned = earnedBoxes();
    // Adds two columns for each component, its rate and its earned amount, relying on the shared
    // index order.
    for (int i = 0; i < Components; ++i) {
        boxes.emplace_back(QString::fromLatin1(kSlipRateColumns[std::size_t(i)]), rates[std::size_t(i)]);
        boxes.emplace_back(QString::fromLatin1(kSlipEarnedColumns[std::size_t(i)]), earned[std::size_t(i)]);
    }
    return boxes;
}

void frmPaySlipEntry::setUpBoxes()
{
    // Every input works the pay out again.
    std::vector<forms::TextBox *> inputs{txtWDays, txtPd,     txtPh,        txtOd,    txtPl,       txtSl,
                                         txtCl,    txtWo,     TXToTDAY,     txtAtErn, txtMiscErn,  TXTOTAMT,
                                         txtmonthlyall, txtLwf, txtTds,     txtMiscDedu, txtCant, txtCurrentAdvance,
                                         txtothded11, txtothded21, txtroom1, txtdress1, txtothded31};
    // The component rates count as inputs too; appending them from rateBoxes keeps this list right
    // when a component is added.
    for (forms::TextBox *rate : rateBoxes())
        inputs.push_back(rate);
    for (forms::TextBox *box : inputs)
        box->Change = [this] { inputChanged(); };
    // A new date marks the slip as changed, which blocks Preview, but does not work the pay out by
    // itself. Dates set by the code are kept out by m_holding.
    DtpMY->Change = [this] {
        if (!m_holding)
            ChangedSinceShown = true;
    };
    // Must follow the assignment above, since it takes over the handler set there.
    DtpPaydt->Change = DtpMY->Change;

    const auto numericKeys = [](forms::TextBox *box) {
        // The box is captured by value because the handler lives on after the loop variable is
        // gone. Writing the filter's result back into KeyAscii is what replaces the typed key.
        box->KeyPress = [box](int &KeyAscii) { KeyAscii = FilterNumericKey(std::int16_t(KeyAscii), true, box->Text()); };
    };
    for (forms::TextBox *box : {txtPd, txtPh, txtOd, txtPl, txtSl, txtCl, txtWo, txtMiscErn, txtAtErn, txtMiscDedu,
                                txtLwf, txtTds, txtCant})
        numericKeys(box);
    // Rounds to two decimals on leaving the box, an exact half going to the even digit: 0.125
    // becomes 0.12 and 0.375 becomes 0.38.
    for (forms::TextBox *box : {txtMiscErn, txtMiscDedu, txtLwf, txtTds, txtCant})
        box->LostFocus = [box] { box->setText(figureText(money::halfEven(rt::Val(box->Text()), 2))); };

    // The limit is a fixed 31, whatever month is chosen, and 31 itself passes. Above it the box is
    // emptied and Cancel is set to refuse the entry.
    txtPd->Validate = [this](bool &Cancel) {
        if (value(txtPd) > 31) {
            forms::MsgBox(QStringLiteral("Please renter the present days in this month..."), forms::vbInformation,
                          messageTitle);
            txtPd->setText(QString());
            Cancel = true;
        }
    };
    // Refreshes the day count once the user leaves the month box. txtWDays is one of the hooked
    // inputs, so the new count goes on into the pay.
    DtpMY->LostFocus = [this] {
        txtWDays->setText(QString::number(DaysInMonthOfYear(DtpMY->date().month(), DtpMY->date().year())));
    };
    // The name cannot be typed: the key is swallowed by setting KeyAscii to 0 and handed to the
    // employee pick instead. It has to be copied first, or the pick would receive the 0.
    txtEmpNm->KeyPress = [this](int &KeyAscii) {
        const int key = KeyAscii;
        KeyAscii = 0;
        employeePick(key);
    };
}

void frmPaySlipEntry::Form_Load()
{
    try {
        PrepareForm(*this);
        // Closed until "ADD" or a successful "VIEW" opens it, so nothing is typed before the
        // screen knows whether the slip is new or stored.
        Frame1->setEnabled(false);
        LoadPayrollRates();
        m_holding = true;
        // Starts on the first of the month, the form in which slips are keyed. The save and the
        // stored-slip check apply firstOfMonth again, so the day left by a later choice does not
        // matter to them.
        DtpMY->setValue(firstOfMonth(rt::Date::today()));
        DtpPaydt->setValue(rt::Date::today());
        m_holding = false;
    } catch (const rt::Error &e) {
        // The hold has to be lifted on failure as well; left on, inputChanged would ignore every
        // later entry.
        m_holding = false;
        ShowErrorMessage(e);
    }
}

void frmPaySlipEntry::Form_Resize() { ResizeFormControls(*this); }

// ---- The pay --------------------------------------------------------------------------------------

void frmPaySlipEntry::inputChanged()
{
    // Recompute writes into boxes that are hooked to this handler, such as TXTOTAMT and txtAtErn.
    // Without the check those writes would start another recomputation from inside the first.
    if (m_holding)
        return;
    ChangedSinceShown = true;
    Recompute();
}

// Works in three steps: read all the boxes into SlipInputs, let computePay work out the figures,
// write the results back under m_holding. Reading is complete before the first write, so no result
// of this run is mixed into its own inputs. The earn flag is passed straight to computePay;
// employeePick sends false.
void frmPaySlipEntry::Recompute(bool earn)
{
    try {
        SlipInputs in;
        in.earn = earn;
        in.workingDays = value(txtWDays);
        const forms::TextBox *days[7] = {txtPd, txtPh, txtOd, txtPl, txtSl, txtCl, txtWo};
        for (int i = 0; i < 7; ++i)
            in.days[std::size_t(i)] = rt::Val(days[i]->Text());
        in.otHours = value(TXToTDAY);
        const std::vector<forms::TextBox *> rates = rateBoxes(), earned = earnedBoxes();
        for (int i = 0; i < Components; ++i) {
            in.rates[std::size_t(i)] = value(rates[std::size_t(i)]);
            in.shownEarned[std::size_t(i)] = value(earned[std::size_t(i)]);
        }
        in.monthlyAll = value(txtmonthlyall);
        // Comes from the member that EmpPayRate and showrecord fill from the employee master, not
        // from the text of txtotrate.
        in.otRate = m_otRate;
        in.shownPt = value(txtPt);
        in.lwf = value(txtLwf);
        in.tds = value(txtTds);
        in.currentAdvance = value(txtCurrentAdvance);
        in.miscDeduction = value(txtMiscDedu);
        in.canteen = value(txtCant);
        in.otherDed1 = value(txtothded11);
        in.lic = value(txtothded21);
        in.roomRent = value(txtroom1);
        in.dress = value(txtdress1);
        in.otherDed3 = value(txtothded31);

        // Without an employee the context keeps its defaults and the figures are still worked out.
        // With one it is loaded anew on each run, so every change of an input box calls
        // loadPayContext again.
        PayContext context;
        if (!rt::Trim(txtEmpno->Text()).isEmpty())
            context = loadPayContext(run::CompanyConnection(), run::CompanyCode, rt::CLng(rt::Variant(value(txtEmpno))),
                                     DtpMY->date(), run::PfRate, run::EsiRate);
        const SlipFigures f = computePay(context, in);

        m_holding = true;
        txtPwd->setText(figureText(f.paidDays));
        if (f.earnedWorked)   // no employee or no day count: the earned boxes stay as they are
            for (int i = 0; i < Components; ++i)
                earned[std::size_t(i)]->setText(figureText(f.earned[std::size_t(i)]));
        txtTotalErn->setText(figureText(f.totalEarned));
        TXTOTAMT->setText(figureText(f.otAmount));
        TxtTotalPay->setText(figureText(f.totalPay));
        txtPf->setText(figureText(f.pf));
        txtEsi->setText(figureText(f.esi));
        // When the tax was not worked out, txtPt keeps its text, the same figure that went in as
        // shownPt.
        if (f.ptWorked)
            txtPt->setText(figureText(f.pt));
        txtAdv->setText(figureText(f.installment));
        txtCurrentAdv->setText(figureText(f.advanceBalance));
        txtTotDedu->setText(figureText(f.totalDeduction));
        txtNet->setText(figureText(f.net));
        m_holding = false;
    } catch (const rt::Error &e) {
        m_holding = false;
        ShowErrorMessage(e);
    }
}

// ---- Employee ------------------------------------------------------------------------------------

void frmPaySlipEntry::employeePick(int KeyAscii)
{
    try {
        RememberKeyChar(std::int16_t(KeyAscii));
        // Lists the company's employees who are not marked as having left. The ifnull is needed
        // because a null Lft compared with 'Y' yields null, which would drop the employee from the
        // list. HelpResult is read below by position, name first and number second, so the order
        // of the SELECT must stay.
        FrmFindWindow().ShowHelp(
            QStringLiteral("SELECT Empname,EmpNo,FathName,ticketno,OtRt,cmbOTType FROM PAYROLLEmpMast WHERE "
                           "ifnull(Lft,'')<>'Y' AND clientcode=%1")
                .arg(run::CompanyCode),
            {{QStringLiteral("Emp Name"), 5000},
             {QStringLiteral("Emp code "), 0},
             {QStringLiteral("Father Name "), 4000},
             {QStringLiteral("ticket no"), 4000},
             {QString(), 0},
             {QString(), 0}});
        // Nothing was picked: return before the clearing, so the slip on the screen stays as it
        // was.
        if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty())
            return;
        const QString name = run::HelpResult.value(0), number = run::HelpResult.value(1);
        // Clear first, since this empties the boxes filled below. It also ends by setting
        // m_holding to false; the flag is no counter, so the hold has to be raised after this call
        // and not before.
        ClearPaySlip();
        m_holding = true;
        txtWDays->setText(QString::number(DaysInMonthOfYear(DtpMY->date().month(), DtpMY->date().year())));
        txtEmpno->setText(number);
        txtEmpNm->setText(name);
        m_holding = false;
        EmpPayRate(rt::CLng(rt::Variant(rt::Val(number))));
        ChangedSinceShown = true;
        // EmpPayRate fills its boxes under the hold and so starts no recomputation; this one call
        // covers them all.
        Recompute(false);
    } catch (const rt::Error &e) {
        m_holding = false;
        ShowErrorMessage(e);
    }
}

// Copies the employee's rates and fixed deductions from the master onto the screen. It does not
// work the pay out; the caller does that afterwards. If the employee is not found in the company,
// the boxes stay as they are.
void frmPaySlipEntry::EmpPayRate(std::int32_t employee)
{
    QString sql = QStringLiteral("SELECT EmpName, Total, OTRt, Bonus, txtothded1, txtothded2, txtroom, txtdress, txtothded3");
    // The component columns are joined in the order of kEmployeeRateColumns, which must match
    // rateBoxes. Column names cannot be bound as parameters, so they come from this constant
    // table, while the employee and company are bound.
    for (const char *c : kEmployeeRateColumns)
        sql += QStringLiteral(", ") + QString::fromLatin1(c);
    sql += QStringLiteral(" FROM PAYROLLEmpMast WHERE EmpNo = ? AND clientcode = ?");
    const std::vector<entry::Record> rows = entry::readRecords(run::CompanyConnection(), sql, {employee, run::CompanyCode});
    if (rows.empty())
        return;
    const entry::Record &r = rows.front();
    // A null column becomes an empty box instead of going through CStr.
    const auto text = [&r](const char *column) {
        const rt::Variant v = r[QString::fromLatin1(column)];
        return v.isNull() ? QString() : rt::CStr(v);
    };
    m_holding = true;
    txtEmpNm->setText(text("EmpName"));
    const std::vector<forms::TextBox *> rates = rateBoxes();
    for (int i = 0; i < Components; ++i)
        rates[std::size_t(i)]->setText(text(kEmployeeRateColumns[std::size_t(i)]));
    txtTotal->setText(text("Total"));
    m_otRate = rt::Val(text("OTRt"));
    txtotrate->setText(figureText(m_otRate));
    // From here the master's column names differ from the boxes: Bonus fills the monthly
    // allowance, and txtothded2 fills txtothded21, the box captioned LIC that Recompute passes on
    // as lic.
    txtmonthlyall->setText(text("Bonus"));
    txtothded11->setText(text("txtothded1"));
    txtothded21->setText(text("txtothded2"));
    txtroom1->setText(text("txtroom"));
    txtdress1->setText(text("txtdress"));
    txtothded31->setText(text("txtothded3"));
    m_holding = false;
}

// Empties the slip under the hold, so clearing many boxes does not set off a recomputation for
// each. The pay date goes back to today, while the chosen month is left for the next employee.
// IsNewSlip, ShownEmployee and ShownMonth are not reset here; that is up to the callers.
void frmPaySlipEntry::ClearPaySlip()
{
    m_holding = true;
    txtEmpno->setText(QString());
    DtpPaydt->setValue(rt::Date::today());
    ClearTextBoxes(*this);
    m_otRate = 0;
    m_holding = false;
}

void frmPaySlipEntry::cleartext() { ClearPaySlip(); }

// ---- Toolbar ------------------------------------------------------------------------------------

void frmPaySlipEntry::toolbarAdd()
{
    IsNewSlip = true;
    // Zero means that no stored slip is shown: Preview then refuses, and nothing can be taken for
    // an unchanged stored slip.
    ShownEmployee = 0;
    Frame1->setEnabled(true);
    ADDCLICK();
    ChangedSinceShown = false;
    // Comes after the frame is enabled, as a control in a disabled frame cannot take the focus.
    DtpMY->SetFocus();
}

// An early look that spares the user the save question. It holds no lock, so savrecord checks
// again. On a database error it reports and returns false, which leaves the decision to that
// second check.
bool frmPaySlipEntry::PaySlipExists()
{
    try {
        if (txtEmpno->Text().isEmpty())
            return false;
        return RecordExists(QStringLiteral("SELECT EmpNo FROM PAYROLLTranS WHERE EmpNo=? AND MMYYYY=? AND clientcode=?"),
                            {rt::CLng(rt::Variant(value(txtEmpno))), rt::Variant(firstOfMonth(DtpMY->date())),
                             run::CompanyCode});
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

// Checks the present days first, then the name, then the number behind it. printSlip runs it as
// well.
bool frmPaySlipEntry::validate()
{
    try {
        if (txtPd->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter PR DAYS No."), txtPd, messageTitle);
        if (txtEmpNm->Text().isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter EMP.NAME ."), txtEmpNm, messageTitle);
        // The number box is hidden and cannot take the focus, so a plain message is shown instead
        // of going through refuseEntry with a box.
        if (txtEmpno->Text().isEmpty()) {
            forms::MsgBox(QStringLiteral("Please Enter EMP.NAME ."), forms::vbInformation, messageTitle);
            return false;
        }
        return true;
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
        return false;
    }
}

void frmPaySlipEntry::toolbarSave()
{
    if (IsNewSlip && PaySlipExists()) {
        forms::MsgBox(kAlreadyPresent, forms::vbInformation, messageTitle);
        DtpMY->SetFocus();
        return;
    }
    // Any outcome but Yes leaves the entry open on the screen, so the user can correct it and save
    // again.
    if (saveEntry([this] { return savrecord(); },
                  {.question = QStringLiteral("Save Current Entry..."), .saved = QStringLiteral("Record Save Successfully")})
        != entry::Saved::Yes)
        return;
    SaveClick();
    Frame1->setEnabled(false);
    // The saved slip no longer counts as shown, so it has to be opened with "VIEW" before Preview
    // prints it.
    ShownEmployee = 0;
}

bool frmPaySlipEntry::savrecord()
{
    PaySlip slip;
    slip.employee = rt::CLng(rt::Variant(value(txtEmpno)));
    slip.month = firstOfMonth(DtpMY->date());
    slip.payDate = DtpPaydt->date();
    // Stores the texts as they stand on the screen; the pay is not worked out again at this point.
    for (const auto &[column, box] : slipBoxes())
        slip.set(column, box->Text());
    // Saved beside other desks' saves: the check of a stored slip and the write under the lock of
    // the slip's month.
    return writeRecord([&](data::Connection &cn) {
        // Must come before the count. Otherwise two desks could both count zero for the same
        // employee and month, and both go on to write.
        payroll::lockSlipMonth(cn, run::CompanyCode, slip.month);
        // A new slip, or a shown one moved to another employee or month, never replaces a stored slip.
        const bool sameAsShown = !IsNewSlip && slip.employee == ShownEmployee && slip.month == ShownMonth;
        // If employee 12 was shown for 03/2024 and is saved under the same key, the count is
        // skipped, since the stored row is the slip itself. Moved to 04/2024, the slip is counted
        // there and refused if one is stored.
        if (!sameAsShown && cn.scalar(QStringLiteral("SELECT count(*) FROM PAYROLLTranS WHERE clientcode=? AND EmpNo=? AND "
                                                     "MMYYYY=?"),
                                      {run::CompanyCode, slip.employee, slip.month})
                                    .toLong() != 0)
            entry::refuse(kAlreadyPresent, DtpMY, forms::vbInformation);
        writeSlips(cn, run::CompanyCode, {slip}, run::EpfRate, run::FpfRate);
        return rt::Variant(slip.employee);
    });
}

// Button 1, "VIEW": a stored slip of the company shown with its stored figures.
void frmPaySlipEntry::toolbarEdit()
{
    IsNewSlip = false;
    // Both the company and the number are matched, so a slip is not paired with another company's
    // employee of the same number. Unlike the employee pick, this list has no test on Lft, so
    // slips of people who have left can still be opened.
    FrmFindWindow().ShowHelp(QStringLiteral("SELECT e.Empname, t.mmyyyy, t.EmpNo FROM PAYROLLTranS t, PAYROLLEmpMast e "
                                            "WHERE t.clientcode=%1 AND e.clientcode=t.clientcode AND e.empno=t.EmpNo")
                                 .arg(run::CompanyCode),
                             {{QStringLiteral("Emp NAME"), 6400},
                              {QStringLiteral("Month/Year "), 3000},
                              {QStringLiteral("EMPCODE "), 0}});
    if (run::HelpResult.isEmpty() || run::HelpResult.at(0).isEmpty()) {
        ClearPaySlip();
        Frame1->setEnabled(false);
        return;
    }
    const rt::Date month = rt::Variant(rt::Trim(run::HelpResult.value(1))).toDate();
    const std::int32_t employee = rt::CLng(rt::Variant(rt::Trim(run::HelpResult.value(2))));
    EDITCLICK();
    showrecord(employee, month);
    Frame1->setEnabled(true);
}

void frmPaySlipEntry::showrecord(std::int32_t employee, const rt::Date &month)
{
    try {
        const std::vector<entry::Record> rows = entry::readRecords(
            run::CompanyConnection(), QStringLiteral("SELECT * FROM PAYROLLTranS WHERE clientcode=? AND EmpNo=? AND MMYYYY=?"),
            {run::CompanyCode, employee, rt::Variant(firstOfMonth(month))});
        if (rows.empty())
            return;
        const entry::Record &r = rows.front();
        // Null gives an empty box, text is shown as stored, and numbers go through figureText, the
        // format Recompute writes.
        const auto text = [&r](const QString &column) {
            const rt::Variant v = r[column];
            if (v.isNull())
                return QString();
            return v.isString() ? v.toString() : figureText(v.toDouble());
        };
        // The stored figures as they were saved: nothing is worked out again here.
        m_holding = true;
        DtpMY->setValue(r[QStringLiteral("MMYYYY")]);
        txtEmpno->setText(QString::number(employee));
        if (!r[QStringLiteral("Paydate")].isNull())
            DtpPaydt->setValue(r[QStringLiteral("Paydate")]);
        for (const auto &[column, box] : slipBoxes())
            box->setText(text(column));
        txtEmpNm->setText(GetEmployeeName(employee));
        // The rate is the one in the master now, not one stored with the slip. It has no effect on
        // the figures shown until an input is changed and the pay is worked out again. An employee
        // without a rate gets 0.
        m_otRate = run::CompanyConnection()
                       .scalar(QStringLiteral("SELECT OTRt FROM PAYROLLEmpMast WHERE EmpNo=? AND clientcode=?"),
                               {employee, run::CompanyCode})
                       .toDoubleOr(0);
        m_holding = false;
        // Set after the boxes are filled, so an error part way skips them. The save compares its
        // key with this pair, and the delete and the print use it to find the slip.
        ShownEmployee = employee;
        ShownMonth = firstOfMonth(month);
        ChangedSinceShown = false;
    } catch (const rt::Error &e) {
        m_holding = false;
        ShowErrorMessage(e);
    }
}

// Deletes by the key of the slip that was shown, not by the boxes, so changing the month on the
// screen does not turn the deletion onto another slip.
void frmPaySlipEntry::toolbarDelete()
{
    if (forms::MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo, messageTitle) != forms::vbYes)
        return;
    long long gone = 0;
    {
        // The inner block ends the transaction before the message box opens, so it does not stay
        // open while the user reads.
        data::Connection &cn = run::CompanyConnection();
        data::Transaction write(cn);
        payroll::lockSlipMonth(cn, run::CompanyCode, ShownMonth);
        // The number of rows deleted picks the message below; zero means no such slip was stored.
        gone = cn.execute(QStringLiteral("DELETE FROM PAYROLLTranS WHERE clientcode=? AND EmpNo=? AND MMYYYY=?"),
                          {run::CompanyCode, ShownEmployee, rt::Variant(ShownMonth)});
        write.commit();
    }
    forms::MsgBox(gone ? QStringLiteral("Record Deleted Successfully")
                       : QStringLiteral("No Pay Slip Of This Employee And Month Is Saved"),
                  forms::vbInformation, messageTitle);
    CANCELCLICK();
    Frame1->setEnabled(false);
    ShownEmployee = 0;
}

// "Preview": the stored slip, only when the screen shows it as stored.
void frmPaySlipEntry::printSlip()
{
    try {
        if (!validate())
            return;
        // The report takes its rows from the stored table, so figures changed on the screen would
        // not appear in it. After "ADD" or a save ShownEmployee is 0, which is refused here too.
        if (ShownEmployee == 0 || ChangedSinceShown) {
            forms::MsgBox(QStringLiteral("Save The Pay Slip First: Only A Saved Slip Is Printed"), forms::vbInformation,
                          messageTitle);
            return;
        }
        // Builds the report's selection formula. The backslashes keep the letters of Date literal,
        // as a bare d would be read as a day; March 2024 becomes Date(2024,03,01).
        const QString selection =
            QStringLiteral("{PAYROLLTranS.EmpNo}=%1 and {PAYROLLTranS.clientcode}=%2  and   {PAYROLLTranS.mmyyyy}=%3 ")
                .arg(ShownEmployee)
                .arg(run::CompanyCode)
                .arg(rt::Format(rt::Variant(ShownMonth), QStringLiteral("\\D\\a\\t\\e(yyyy,mm,dd)")));
        // A net pay below zero is put into words as zero.
        QString words = AmountInWords(std::max(0.0, value(txtNet)));
        // The words are placed between single quotes in the report formula, so an apostrophe has
        // to be doubled or it would end the text early.
        words.replace(QLatin1Char('\''), QStringLiteral("''"));
        entry::printReport(QStringLiteral("RPTPaySlip.rpt"), QStringLiteral("Pay Slip Report"), selection,
                           QStringLiteral("words='%1'").arg(words));
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}
