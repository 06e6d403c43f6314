// The employee master's fields: the two frames, the lists, the key chain through them, the
// lookups of designation, department, branch and bank, the sex from the title, the date checks,
// and the total of the earnings.
#include "payroll/frmempmst.h"

#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/screens.h"
#include "common/inpututils.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keychain.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

// Builds the employee screen's two frames and wires up how the user moves through them. The design
// methods create the controls and place them on a grid; setUpKeys then records in m_moves where
// each key leads from each field and attaches the handlers. A key press ends in fieldKeyPress or
// fieldKeyDown, which look up the target and hand it to moveTo; four fields go through a find
// window first. Changes to earnings run TotalCal, and the date pickers check their dates on
// leaving. The controls must exist before setUpKeys runs, since the table holds their pointers.
constexpr double Row = 400;

} // namespace

// Rows are laid out by moving y down: 300, 700, 1100, 1500, 1960, 2360, 2760 and 3160. The last
// row's boxes end at 3475, within the 3650 given to the frame. A new row would need a taller
// frame, and the pay frame below would have to move down.
void frmEmpMst::designPersonal()
{
    makeEntryFrame(Frameitem, QStringLiteral("Frameitem"), 11560, 3650, 1140);
    // The slot is a reference to the member pointer, so make can fill the member itself. A
    // maxLength of 0 means that no limit is set.
    const auto box = [this](forms::TextBox *&slot, const char *name, double left, double top, double width,
                            int maxLength = 0) {
        make(slot, QString::fromLatin1(name), Frameitem);
        slot->Move(left, top, width, 315);
        if (maxLength)
            slot->setMaxLength(maxLength);
        return slot;
    };
    // An empty item list is used for the boxes that Form_Load fills later.
    const auto combo = [this](forms::ComboBox *&slot, const char *name, double left, double top, double width,
                              std::initializer_list<const char *> items) {
        make(slot, QString::fromLatin1(name), Frameitem);
        slot->Move(left, top, width, 315);
        for (const char *item : items)
            slot->AddItem(QString::fromLatin1(item));
        return slot;
    };
    // The pickers show the day first, in the same format as the leaving date's picker.
    const auto picker = [this](forms::DTPicker *&slot, const char *name, double left, double top) {
        make(slot, QString::fromLatin1(name), Frameitem);
        slot->Move(left, top, 1600, 315);
        slot->setFormat(forms::dtpCustom);
        slot->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
        return slot;
    };

    double y = 300;
    caption(QStringLiteral("Employee Name"), Frameitem, 120, y + 20, 1350);
    combo(CmbEmpType, "CmbEmpType", 1480, y, 800, {});
    box(txtEmpNm, "txtEmpNm", 2320, y, 5200, 50);
    caption(QStringLiteral("Token No"), Frameitem, 7680, y + 20, 1300);
    box(txtTicketNo, "txtTicketNo", 9030, y, 1000, 5);

    y += Row;
    caption(QStringLiteral("Father/Mother full name"), Frameitem, 120, y + 20, 2150);
    box(txtFatherNm, "txtFatherNm", 2320, y, 5200, 50);
    caption(QStringLiteral("Payment Type"), Frameitem, 7680, y + 20, 1300);
    combo(cmbStaff, "cmbStaff", 9030, y, 1800, {"Daily", "Monthly"});

    y += Row;
    caption(QStringLiteral("Address"), Frameitem, 120, y + 20, 1350);
    box(txtAdd, "txtAdd", 2320, y, 5200);
    txtAdd->setMultiLine(true);
    // The helper gives each box one row's height. The address takes two: 400 to the next row plus
    // 315 makes 715, so it ends level with the birth date's box beside it.
    txtAdd->Move(2320, y, 5200, 715);
    caption(QStringLiteral("Joining Date"), Frameitem, 7680, y + 20, 1300);
    picker(DtpJoinDt, "DtpJoinDt", 9030, y);
    y += Row;
    caption(QStringLiteral("Date Of Birth"), Frameitem, 7680, y + 20, 1300);
    picker(DtpDOB, "DtpDOB", 9030, y);

    // The lookup fields hold the whole name the masters allow.
    y += Row + 60;
    caption(QStringLiteral("Desig/Grade Name"), Frameitem, 120, y + 20, 1350);
    box(CmbDesigNo, "CmbDesigNo", 1480, y, 2300, 20);
    caption(QStringLiteral("Department Name"), Frameitem, 3900, y + 20, 1350);
    box(CmbDeptNo, "CmbDeptNo", 5250, y, 2300, 20);
    caption(QStringLiteral("Branch Name"), Frameitem, 7680, y + 20, 1300);
    box(txtbranch, "txtbranch", 9030, y, 2300, 255);

    y += Row;
    caption(QStringLiteral("Phone No"), Frameitem, 120, y + 20, 1350);
    box(txtPhNo, "txtPhNo", 1480, y, 2300, 15);
    caption(QStringLiteral("OT Type"), Frameitem, 3900, y + 20, 1350);
    combo(cmbOTType, "cmbOTType", 5250, y, 2300, {"Single", "Double", "One & Half"});
    caption(QStringLiteral("OT Calc On"), Frameitem, 7680, y + 20, 1300);
    combo(cmbotcalon, "cmbotcalon", 9030, y, 2300, {"Basic+DA", "Gross", "VariableDA", "Basic+HRA"});

    y += Row;
    caption(QStringLiteral("OtRate"), Frameitem, 120, y + 20, 1350);
    box(txtOTRt, "txtOTRt", 1480, y, 2300, 8);
    make(CHKPF, QStringLiteral("CHKPF"), Frameitem);
    CHKPF->setCaption(QStringLiteral("PF Apl No"));
    CHKPF->Move(3900, y, 1350, 315);
    box(txtPfNo, "txtPfNo", 5250, y, 2300, 25);
    make(CHKESI, QStringLiteral("CHKESI"), Frameitem);
    CHKESI->setCaption(QStringLiteral("ESI Apl.No"));
    CHKESI->Move(7680, y, 1350, 315);
    box(txtEsiNo, "txtEsiNo", 9030, y, 2300, 25);

    y += Row;
    make(chkPt, QStringLiteral("chkPt"), Frameitem);
    chkPt->setCaption(QStringLiteral("PT Apl."));
    chkPt->Move(120, y, 1350, 315);
    caption(QStringLiteral("Year Of Passing"), Frameitem, 3900, y + 20, 1350);

    // Hidden in the design; nothing shows them.
    box(txtEmpNo, "txtEmpNo", 5250, y, 1000);
    // The number is the key for saving and deleting, so it is set by the code and not typed.
    txtEmpNo->setLocked(true);
    combo(cmbSex, "cmbSex", 5250, y, 600, {});
    combo(cmbYrOfPass, "cmbYrOfPass", 5250, y, 900, {});
    box(txtQulif, "txtQulif", 5250, y, 1000, 25);
    box(txtExp, "txtExp", 5250, y, 1000, 5);
    box(txtGrade, "txtGrade", 5250, y, 1000, 10);
    box(txtMobNo, "txtMobNo", 5250, y, 1000, 10);
    // The hidden boxes share one spot, which does no harm as they do not show. They must still
    // exist, because savrecord writes their values back. The list's type is spelled out because
    // text boxes and combo boxes are mixed in it.
    for (forms::Control *hidden : std::initializer_list<forms::Control *>{txtEmpNo, cmbSex, cmbYrOfPass, txtQulif,
                                                                           txtExp, txtGrade, txtMobNo})
        hidden->setVisible(false);

    // The texts the fields hold when the screen opens.
    for (forms::TextBox *t : {txtEmpNm, txtTicketNo, CmbDesigNo, CmbDeptNo, txtbranch, txtPhNo, txtPfNo, txtEsiNo,
                              txtFatherNm})
        t->setText(QStringLiteral(" "));
    // These three match entries of their own lists, so the screen opens with valid choices.
    cmbStaff->setText(QStringLiteral("Daily"));
    cmbOTType->setText(QStringLiteral("Single"));
    cmbotcalon->setText(QStringLiteral("Basic+DA"));
}

// Same idea as the upper frame, but the pay boxes come from tables, so a cell's place in the table
// decides its place on the screen.
void frmEmpMst::designPay()
{
    makeEntryFrame(Framecal, QStringLiteral("Framecal"), 11560, 4900, 4860);
    const auto box = [this](forms::TextBox *&slot, const char *name, forms::Control *in, double left, double top,
                            double width = 1700) {
        make(slot, QString::fromLatin1(name), in);
        slot->Move(left, top, width, 315);
        return slot;
    };

    make(fraEarnings, QStringLiteral("fraEarnings"), Framecal);
    fraEarnings->setCaption(QStringLiteral("Earnings"));
    fraEarnings->Move(120, 240, 11320, 2250);
    // The slot is the address of the member pointer. The members are still null when the tables
    // are built, and box fills them through this address.
    struct Cell {
        forms::TextBox **slot;
        const char *name;
        const char *caption;
    };
    // A null caption marks a box without a label, which is also drawn narrower, 900 instead of
    // 1700.
    const Cell cells[3][6] = {
        {{&txtBasic, "txtBasic", "Basic+DA"}, {&txtDA, "txtDA", "VariableDA"}, {&txtHra, "txtHra", "HRA"},
         {&txtConv, "txtConv", "Conv"}, {&txtLta, "txtLta", "LTA"}, {&txtATT, "txtATT", "At.All"}},
        {{&txtMed, "txtMed", "Medical"}, {&txtmisall, "txtmisall", "Mis All"}, {&txtwashall, "txtwashall", "Wash All"},
         {&txtBonus, "txtBonus", "Monthly all "}, {&txtEdAll, "txtEdAll", "ED All"}, {&txtOthAll, "txtOthAll", "Other All"}},
        {{&txtothall1, "txtothall1", "Other All1 "}, {&txtothall2, "txtothall2", "Other All2"},
         {&txtothall3, "txtothall3", "Other All3"}, {&txtothall4, "txtothall4", "Other All4"},
         {&txtTotal, "txtTotal", "Total"}, {&txtMisc, "txtMisc", nullptr}},
    };
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col) {
            const Cell &c = cells[row][col];
            // Columns are 1860 apart and rows 660. txtwashall, in row 1 and column 2, gets left
            // 3840 and top 900, with its box 250 lower at 1150. The last column ends at 11120,
            // inside the frame's 11320.
            const double left = 120 + col * 1860, top = 240 + row * 660;
            if (c.caption)
                caption(QString::fromLatin1(c.caption), fraEarnings, left, top, 1700, 255);
            box(*c.slot, c.name, fraEarnings, left, top + 250, c.caption ? 1700 : 900);
        }

    make(fraDeductions, QStringLiteral("fraDeductions"), Framecal);
    fraDeductions->setCaption(QStringLiteral("Deductions"));
    fraDeductions->Move(120, 2560, 6500, 1500);
    // The first index is the column here, not the row as in the earnings table.
    const Cell deductions[2][3] = {
        {{&txtadvance, "txtadvance", "Advance"}, {&txtdress, "txtdress", "Dress"}, {&txtroom, "txtroom", "Room Rent"}},
        {{&txtothded1, "txtothded1", "  OTHER Ded1"}, {&txtothded2, "txtothded2", "LIC Ded2"},
         {&txtothded3, "txtothded3", "Other Ded3"}},
    };
    for (int col = 0; col < 2; ++col)
        for (int row = 0; row < 3; ++row) {
            const Cell &c = deductions[col][row];
            // txtothded2, in column 1 and row 1, has its caption at 3320 and its box at 4670, both
            // in the row at 680.
            const double left = 120 + col * 3200, top = 300 + row * 380;
            caption(QString::fromLatin1(c.caption), fraDeductions, left, top + 20, 1300);
            box(*c.slot, c.name, fraDeductions, left + 1350, top, 1500);
        }
    // Never saved nor shown.
    box(txtcompons, "txtcompons", fraDeductions, 120, 1400, 1000);
    // Disabled and hidden, and absent from the key table, so the focus is not led to it.
    txtcompons->setEnabled(false);
    txtcompons->setVisible(false);

    caption(QStringLiteral("Bank Name"), Framecal, 6800, 2680, 1250);
    box(txtBankName, "txtBankName", Framecal, 8100, 2660, 3300);
    caption(QStringLiteral("A/C No"), Framecal, 6800, 3080, 1250);
    box(txtAccNo, "txtAccNo", Framecal, 8100, 3060, 3300);
    txtAccNo->setMaxLength(25);
    caption(QStringLiteral("Narretion"), Framecal, 6800, 3480, 1250);
    box(txtNarretion, "txtNarretion", Framecal, 8100, 3460, 3300);
    txtNarretion->setMultiLine(true);
    // Moved a second time to give the narration more than the single line's height that box sets.
    txtNarretion->Move(8100, 3460, 3300, 600);

    // The date frame sits inside the Yes/No frame, so hiding the outer one takes the date away
    // with it.
    make(frmLeftYN, QStringLiteral("frmLeftYN"), Framecal);
    frmLeftYN->setCaption(QStringLiteral("Left"));
    frmLeftYN->Move(120, 4100, 6500, 700);
    make(optLeftY, QStringLiteral("optLeftY"), frmLeftYN);
    optLeftY->setCaption(QStringLiteral("Yes"));
    optLeftY->Move(240, 300, 800, 285);
    make(optLeftNo, QStringLiteral("optLeftNo"), frmLeftYN);
    optLeftNo->setCaption(QStringLiteral("No"));
    optLeftNo->Move(1100, 300, 800, 285);
    optLeftNo->setValue(true);
    make(frmLeft, QStringLiteral("frmLeft"), frmLeftYN);
    frmLeft->setCaption(QStringLiteral("Left Date"));
    frmLeft->Move(2100, 100, 4200, 560);
    make(DtpLeftDt, QStringLiteral("DtpLeftDt"), frmLeft);
    DtpLeftDt->Move(1300, 200, 1600, 315);
    DtpLeftDt->setFormat(forms::dtpCustom);
    DtpLeftDt->setCustomFormat(QStringLiteral("dd/MM/yyyy"));
    // Attached after frmLeft exists and after the option was first set, so showLeft cannot meet a
    // null frame.
    optLeftY->Click = [this] { showLeft(true); };
    optLeftNo->Click = [this] { showLeft(false); };
}

// Shared by the option clicks, cleartext and showrecord, which keeps the date's visibility in step
// with the answer.
void frmEmpMst::showLeft(bool left) { frmLeft->setVisible(left); }

// ---- Keys ---------------------------------------------------------------------------------------

void frmEmpMst::setUpKeys()
{
    forms::Control *save = CmdMenu[0];
    // For plain boxes: Up and Left share one target, Down and Right another. From txtAdd, Enter
    // leads to cmbStaff, Up and Left to txtTicketNo, Down and Right to DtpJoinDt.
    const auto all = [](forms::Control *enter, forms::Control *back, forms::Control *forward) {
        return Moves{enter, back, back, forward, forward};
    };
    // For fields that open a list: Up and Down stay null, so these keys are left to the control
    // itself.
    const auto sides = [](forms::Control *enter, forms::Control *left, forms::Control *right) {
        return Moves{enter, nullptr, left, nullptr, right};
    };
    // An entry with a single target sets enter and leaves the four arrows null. The date pickers
    // use this form, so their arrow keys still change the date.
    m_moves = {
        {CmbEmpType, {txtEmpNm}},
        {txtEmpNm, all(txtTicketNo, CmbEmpType, txtTicketNo)},
        {txtTicketNo, all(txtAdd, txtEmpNm, txtAdd)},
        {txtAdd, all(cmbStaff, txtTicketNo, DtpJoinDt)},
        {cmbStaff, sides(DtpJoinDt, txtAdd, DtpJoinDt)},
        {DtpJoinDt, {CmbDesigNo}},
        {CmbDesigNo, {CmbDeptNo}},
        {CmbDeptNo, sides(txtbranch, CmbDesigNo, DtpDOB)},
        {txtbranch, {DtpDOB}},
        {DtpDOB, {txtPhNo}},
        {txtPhNo, all(cmbOTType, DtpDOB, cmbOTType)},
        {cmbOTType, sides(cmbotcalon, txtPhNo, cmbotcalon)},
        {cmbotcalon, sides(txtOTRt, cmbOTType, txtOTRt)},
        {txtOTRt, all(txtPfNo, txtPhNo, txtPfNo)},
        {txtPfNo, all(txtEsiNo, txtOTRt, txtEsiNo)},
        {txtEsiNo, all(txtFatherNm, txtPfNo, txtFatherNm)},
        {txtFatherNm, all(txtBasic, txtEsiNo, txtBasic)},
        {txtBasic, all(txtDA, txtTotal, txtDA)},
        {txtDA, all(txtHra, txtBasic, txtHra)},
        {txtHra, all(txtConv, txtBasic, txtConv)},
        {txtConv, all(txtLta, txtHra, txtLta)},
        {txtLta, all(txtATT, txtConv, txtMed)},
        {txtATT, all(txtMed, txtLta, txtMed)},
        {txtMed, all(txtmisall, txtLta, txtmisall)},
        {txtmisall, all(txtwashall, txtMed, txtwashall)},
        {txtwashall, all(txtBonus, txtmisall, txtBonus)},
        {txtBonus, all(txtEdAll, txtwashall, txtEdAll)},
        {txtEdAll, all(txtOthAll, txtBonus, txtOthAll)},
        {txtOthAll, all(txtothall1, txtEdAll, txtothall1)},
        {txtothall1, all(txtothall2, txtOthAll, txtothall2)},
        {txtothall2, all(txtothall3, txtothall1, txtothall3)},
        {txtothall3, all(txtothall4, txtothall2, txtothall4)},
        {txtothall4, all(txtadvance, txtothall3, txtadvance)},
        {txtTotal, all(txtBasic, txtEsiNo, txtBasic)},
        {txtMisc, all(txtadvance, txtothall4, txtadvance)},
        {txtadvance, all(txtothded1, txtothall4, txtothded1)},
        {txtothded1, all(txtdress, txtadvance, txtdress)},
        {txtdress, all(txtothded2, txtothded1, txtothded2)},
        {txtothded2, all(txtroom, txtdress, txtroom)},
        {txtroom, all(txtothded3, txtothded2, txtothded3)},
        {txtothded3, all(txtBankName, txtroom, txtBankName)},
        {txtBankName, all(txtAccNo, txtothded3, txtAccNo)},
        {txtAccNo, all(txtNarretion, txtBankName, txtNarretion)},
        {txtNarretion, all(save, txtAccNo, save)},
    };
    // The map is sorted by pointer, so this list is in no useful order. That does not matter for
    // the route, which is read from m_moves.
    std::vector<forms::Control *> fields;
    for (const auto &[field, moves] : m_moves) {
        (void)moves;
        fields.push_back(field);
    }
    // Pickers are attached along with the rest and stripped again just below, so the two steps
    // must stay in this order. With their KeyPress gone, Enter on a picker is served by
    // fieldKeyDown.
    attachChain(fields, [this](forms::Control *f, int &k) { fieldKeyPress(f, k); },
                [this](forms::Control *f, int &k) { fieldKeyDown(f, k); });
    // The pickers keep their own focus look.
    for (forms::DTPicker *p : {DtpJoinDt, DtpDOB}) {
        p->focusHooks.clear();
        p->KeyPress = nullptr;
    }

    // Any title but "Mr." gives F, an empty one included. The sex is worked out on leaving the
    // list, not while it is being chosen.
    CmbEmpType->LostFocus = [this] {
        cmbSex->setText(CmbEmpType->Text() == QLatin1String("Mr.") ? QStringLiteral("M") : QStringLiteral("F"));
    };
    // Rounding waits until the box is left, so half-typed amounts are not rewritten under the
    // user's fingers.
    for (forms::TextBox *rounded : {txtLta, txtATT, txtEdAll, txtTotal})
        rounded->LostFocus = [this, rounded] { roundBox(rounded); };
    // While cleartext empties the boxes the sum is not worked out; at other times a change to an
    // earning renews it at once.
    for (forms::TextBox *earning : earnings())
        earning->Change = [this] {
            if (!ClearingFields)
                TotalCal();
        };
    // A typed total gives way to the sum at once.
    txtTotal->Change = [this] {
        if (!ClearingFields)
            TotalCal();
    };

    // A birth date later than today or later than the joining date is refused, and Cancel keeps
    // the user on the picker.
    DtpDOB->Validate = [this](bool &Cancel) {
        const rt::Date born = DtpDOB->date();
        if (born > rt::Date::today() || born > DtpJoinDt->date()) {
            forms::MsgBox(QStringLiteral("DOB Must Be Less Than Joining Date Or Current Date"), forms::vbInformation,
                          QString());
            Cancel = true;
        }
    };
    // The leaving date must lie after the joining date; the same day is refused as well.
    DtpLeftDt->Validate = [this](bool &Cancel) {
        if (!(DtpLeftDt->date() > DtpJoinDt->date())) {
            forms::MsgBox(QStringLiteral("Left Date Must Be Greater Than Joining Date"), forms::vbInformation,
                          QString());
            Cancel = true;
        }
    };
}

// Example: with txtPfNo disabled, Up from txtEsiNo aims at txtPfNo and is passed on to that
// field's Enter target, which is txtEsiNo again, so the focus stays. Skipping runs forward even
// for a key that goes back.
void frmEmpMst::moveTo(forms::Control *to)
{
    // A field that cannot take the focus now (hidden, disabled) passes it on along Enter's chain.
    for (int guard = 0; to && guard < 64; ++guard) {
        if (to->isEnabled() && to->isVisible()) {
            to->SetFocus();
            return;
        }
        // A control outside the table, such as the save button, has no onward target. If it cannot
        // take the focus, the walk ends and the focus stays where it was.
        const auto it = m_moves.find(to);
        to = it == m_moves.end() ? nullptr : it->second.enter;
    }
}

void frmEmpMst::fieldKeyPress(forms::Control *field, int &KeyAscii)
{
    try {
        // In these four fields any key, Enter included, opens the find window, and the key is then
        // dropped. The text is therefore a name picked from a master and not typed, which
        // savrecord needs to find its number.
        if (field == CmbDesigNo || field == CmbDeptNo || field == txtbranch || field == txtBankName) {
            lookupField(field, KeyAscii);
            KeyAscii = 0;
            return;
        }
        // Noted before the title list clears the key, or Enter would not move on from there.
        const bool enter = KeyAscii == forms::vbKeyReturn;
        if (field == CmbEmpType)
            KeyAscii = 0;   // picked from the list only
        if (!enter)
            return;
        // Clearing the key also keeps Enter from adding a line in the address and the narration,
        // where it moves on like elsewhere.
        KeyAscii = 0;
        moveTo(m_moves[field].enter);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmEmpMst::fieldKeyDown(forms::Control *field, int &KeyCode)
{
    // The handlers are attached to the table's own keys, so the entry is there; for a field
    // outside the table, the brackets would add an empty one.
    const Moves &moves = m_moves[field];
    forms::Control *to = nullptr;
    switch (KeyCode) {
    case forms::vbKeyReturn:
        // The pickers move on Enter here; the boxes on its KeyPress.
        if (qobject_cast<forms::DTPicker *>(field))
            to = moves.enter;
        break;
    case forms::vbKeyUp:
        to = moves.up;
        break;
    case forms::vbKeyLeft:
        to = moves.left;
        break;
    case forms::vbKeyDown:
        to = moves.down;
        break;
    case forms::vbKeyRight:
        to = moves.right;
        break;
    default:
        break;
    }
    // With no target the key code is untouched, and the control acts on the key in its own way.
    if (!to)
        return;
    // The key is used up before the focus moves, so it does not also shift the caret or the date.
    KeyCode = 0;
    moveTo(to);
}

void frmEmpMst::lookupField(forms::Control *field, int KeyAscii)
{
    // The character is stored before the window opens, because the caller clears the key when this
    // method returns.
    RememberKeyChar(std::int16_t(KeyAscii));
    const QString company = QString::number(run::CompanyCode);
    FrmFind &find = FrmFindWindow();
    if (field == CmbDesigNo)
        find.ShowHelp(QStringLiteral("SELECT DesgName,DesgNo FROM PAYROLLDesg WHERE clientcode=") + company,
                      {{QStringLiteral("DesgName Name"), 5000}, {QStringLiteral("DesgNo Cde"), 1000}});
    else if (field == CmbDeptNo)
        find.ShowHelp(QStringLiteral("SELECT DeptName,DeptNo FROM PAYROLLDept WHERE clientcode=") + company,
                      {{QStringLiteral("Department Name"), 5000}, {QStringLiteral("DeptNo "), 1000}});
    else if (field == txtbranch)
        find.ShowHelp(QStringLiteral("select txtName,txtcity from payrollbranchmaster "),
                      {{QStringLiteral("Branch Name"), 5000}, {QStringLiteral("Branch Cde"), 1000}});
    else
        find.ShowHelp(QStringLiteral("select partyName,Partycode,city from PartyMaster "),
                      {{QStringLiteral("BANK Name"), 5000}, {QStringLiteral("Party Code"), 0}, {QStringLiteral("City"), 3000}});
    // A pick replaces the text with the first column, the trimmed name; the other columns are
    // there to help choose. Closing the window without a pick keeps the earlier text. The cast
    // holds because the four lookup fields are text boxes.
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty())
        static_cast<forms::TextBox *>(field)->setText(rt::Trim(run::HelpResult.at(0)));
    // The focus moves on with or without a pick.
    moveTo(m_moves[field].enter);
}

// Rewrites the text even when there is nothing to round: "100.50" becomes "100.5", and an empty
// box becomes "0".
void frmEmpMst::roundBox(forms::TextBox *box) { box->setText(PayText(PayValue(box->Text()))); }
