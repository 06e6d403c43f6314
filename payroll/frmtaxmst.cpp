/*
 * Maintains two things on one screen: the rate card of a designation, a PAYROLLTAXRATE row, and
 * the company's dated statutory percentages, held in the grid Fa. Form_Load fills the designation
 * list and the grid; toolbarAdd starts a blank card and toolbarEdit loads a picked one through
 * showrecord. savrecord gathers boxes and grid and hands both to payroll::saveRateCard in one
 * write, relying on validate having passed. Boxes and table columns are matched purely by
 * position, through amountBoxes, roundBoxes and the column lists in payroll. The hidden TXTENTRYNO
 * carries the card's key between these steps.
 */
#include "payroll/frmtaxmst.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/frmfind.h"
#include "common/gridhelpers.h"
#include "common/inpututils.h"
#include "common/references.h"
#include "payroll/ratecard.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <QDate>
#include <QRegularExpression>

namespace {

// Column 0 is the date and columns 1 to 8 are the rates, so grid column c belongs to
// payroll::kRateColumns[c - 1]. Heads and widths must keep that order; an entry left out still
// compiles, as a null head or a zero width.
constexpr int kGridColumns = 9;
const char *const kGridHeads[kGridColumns] = {"From Date", "PF(%)",  "ESI(%)", "FPF(%)",    "EPF(%)",
                                              "Basic(%)",  "HRA(%)", "Conv(%)", "Medical(%)"};
constexpr double kGridWidths[kGridColumns] = {1950, 1020, 1095, 1020, 1140, 1140, 1140, 1140, 1260};

// Pads to the form typedDate reads back: 5 April 2024 gives 05/04/2024. Text put into column 0 in
// another form would be refused at the save.
QString dateText(const rt::Date &d) { return QString::asprintf("%02d/%02d/%04d", d.day(), d.month(), d.year()); }

// A date typed as dd/mm/yyyy, or none.
std::optional<rt::Date> typedDate(const QString &text)
{
    // One-digit days and months and surrounding blanks pass, but the year needs four digits:
    // 5/4/2024 is read, 5/4/24 is not. The object is static so the pattern is compiled once, not
    // for each cell.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int day = m.captured(1).toInt(), month = m.captured(2).toInt(), year = m.captured(3).toInt();
    // The pattern checks only the shape; 31/02/2024 fits it and is turned away here, before a
    // rt::Date is built from it.
    if (!QDate(year, month, day).isValid())
        return std::nullopt;
    return rt::Date::fromYmd(year, month, day);
}

// A rate typed as a plain number, or none.
std::optional<double> typedRate(const QString &text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString refusedDesignationText() { return QStringLiteral("This Designation Is Not In The Designation Master"); }

} // namespace

frmtaxMst::frmtaxMst() : EntryScreen(QStringLiteral("frmtaxMst")) { messageTitle = QString(); }

void frmtaxMst::CreateControls()
{
    setCaption(QStringLiteral("Change Rate /Tax Master"));
    setDesignSize(12000, 10000);

    makeToolbar(12000, {{0, "ADD"}, {1, "VIEW"}, {2, "DELETE"}, {3, "VIEW"}, {4, "PRINT"}, {5, "EXIT"}},
                {.step = 1210, .width = 1150});
    // Button 2 is DELETE. It stays off until ADDCLICK opens an entry, as there is no entry number
    // to delete by before that.
    Command1[2]->setEnabled(false);
    Command1[3]->setVisible(false);
    makeHeading(lblHeading, QStringLiteral("lblHeading"), QStringLiteral("CHANGE RATE /TAX MASTER"), 120, 800, 5000);

    makeEntryFrame(Frame3, QStringLiteral("Frame3"), 11760, 8500, 1200);
    Frame3->setEnabled(false);
    caption(QStringLiteral("Desig/Grade Name"), Frame3, 240, 340, 2000);
    make(CmbDesigNo, QStringLiteral("CmbDesigNo"), Frame3);
    CmbDesigNo->Move(2300, 300, 2900, 315);
    caption(QStringLiteral("ENTRYDATE"), Frame3, 5300, 340, 1100);
    make(Dtpdt, QStringLiteral("Dtpdt"), Frame3);
    Dtpdt->setFormat(forms::dtpShortDate);
    Dtpdt->Move(6450, 300, 1600, 315);
    caption(QStringLiteral("ENTRY NO"), Frame3, 8300, 340, 900)->setVisible(false);
    // Hidden but in use: showrecord, savrecord and toolbarDelete take the card's number from this
    // box, and validate refuses a save while it is blank.
    make(TXTENTRYNO, QStringLiteral("TXTENTRYNO"), Frame3);
    TXTENTRYNO->Move(9250, 300, 1200, 315);
    TXTENTRYNO->setVisible(false);

    // label, amount box, "Round" box (none for Total and the hidden misc), its longest text.
    struct Component {
        // The members are named by pointer-to-member, so one table row tells place() which
        // pointers of the screen to fill. A null round means no "Round" box is made.
        const char *label;
        forms::TextBox *frmtaxMst::*box;
        const char *boxName;
        forms::CheckBox *frmtaxMst::*round;
        const char *roundName;
        int maxLength;
    };
    // The order here sets only the position on the screen. The order that decides the table column
    // is the one in amountBoxes and roundBoxes.
    const Component earnings[] = {
        {"Basic+DA", &frmtaxMst::txtBasic, "txtBasic", &frmtaxMst::ctxtBasic, "ctxtBasic", 8},
        {"VariableDA", &frmtaxMst::txtDA, "txtDA", &frmtaxMst::CtxtDA, "CtxtDA", 7},
        {"HRA", &frmtaxMst::txtHra, "txtHra", &frmtaxMst::CtxtHra, "CtxtHra", 8},
        {"Conv", &frmtaxMst::txtConv, "txtConv", &frmtaxMst::CtxtConv, "CtxtConv", 8},
        {"LTA", &frmtaxMst::txtLta, "txtLta", &frmtaxMst::CtxtLta, "CtxtLta", 8},
        {"At.All", &frmtaxMst::txtATT, "txtATT", &frmtaxMst::CtxtATT, "CtxtATT", 8},
        {"Medical", &frmtaxMst::txtMed, "txtMed", &frmtaxMst::CtxtMed, "CtxtMed", 8},
        {"Mis All", &frmtaxMst::txtmisall, "txtmisall", &frmtaxMst::Ctxtmisall, "Ctxtmisall", 7},
        {"Wash All", &frmtaxMst::txtwashall, "txtwashall", &frmtaxMst::Ctxtwashall, "Ctxtwashall", 7},
        {"Bonus", &frmtaxMst::txtBonus, "txtBonus", &frmtaxMst::CtxtBonus, "CtxtBonus", 8},
        {"ED All", &frmtaxMst::txtEdAll, "txtEdAll", &frmtaxMst::CtxtEdAll, "CtxtEdAll", 8},
        {"Other All", &frmtaxMst::txtOthAll, "txtOthAll", &frmtaxMst::CtxtOthAll, "CtxtOthAll", 8},
        {"Other All1 ", &frmtaxMst::txtothall1, "txtothall1", &frmtaxMst::Ctxtothall1, "Ctxtothall1", 7},
        {"Other All2", &frmtaxMst::txtothall2, "txtothall2", &frmtaxMst::Ctxtothall2, "Ctxtothall2", 7},
        {"Other All3", &frmtaxMst::txtothall3, "txtothall3", &frmtaxMst::Ctxtothall3, "Ctxtothall3", 7},
        {"Other All4", &frmtaxMst::txtothall4, "txtothall4", &frmtaxMst::Ctxtothall4, "Ctxtothall4", 7},
        {"Total", &frmtaxMst::txtTotal, "txtTotal", nullptr, nullptr, 8},
    };
    const Component deductions[] = {
        {"Advance", &frmtaxMst::txtadvance, "txtadvance", &frmtaxMst::Ctxtadvance, "Ctxtadvance", 7},
        {"Dress", &frmtaxMst::txtdress, "txtdress", &frmtaxMst::Ctxtdress, "Ctxtdress", 7},
        {"Room Rent", &frmtaxMst::txtroom, "txtroom", &frmtaxMst::Ctxtroom, "Ctxtroom", 7},
        {"  OTHER Ded1", &frmtaxMst::txtothded1, "txtothded1", &frmtaxMst::Ctxtothded1, "Ctxtothded1", 7},
        {"LIC Ded2", &frmtaxMst::txtothded2, "txtothded2", &frmtaxMst::Ctxtothded2, "Ctxtothded2", 7},
        {"Other Ded3", &frmtaxMst::txtothded3, "txtothded3", &frmtaxMst::Ctxtothded3, "Ctxtothded3", 7},
    };
    auto place = [this](const Component &c, forms::Frame *frame, double left, double top, double labelWidth) {
        caption(QString::fromLatin1(c.label), frame, left, top + 30, labelWidth);
        forms::TextBox *box = make(this->*c.box, QString::fromLatin1(c.boxName), frame);
        box->Move(left + labelWidth + 30, top, 1100, 315);
        box->setMaxLength(c.maxLength);
        if (c.round) {
            forms::CheckBox *round = make(this->*c.round, QString::fromLatin1(c.roundName), frame);
            round->setCaption(QStringLiteral("Round"));
            round->Move(left + labelWidth + 1180, top, 900, 315);
        }
    };

    make(Frame2, QStringLiteral("Frame2"), Frame3);
    Frame2->setCaption(QStringLiteral("Earnings"));
    Frame2->Move(120, 800, 7200, 4100);
    // The first nine components go down the left column, the others down the right one, with i % 9
    // as the row. For i = 10, "ED All", that gives left 3650 and top 300 + 1 * 420 = 720.
    for (int i = 0; i < int(std::size(earnings)); ++i)
        place(earnings[i], Frame2, i < 9 ? 120 : 3650, 300 + (i % 9) * 420, 1300);
    // Takes the ninth place of the right column, which the table leaves free. Though hidden, the
    // box is part of amountBoxes, so its amount is loaded and saved with the card.
    make(txtMisc, QStringLiteral("txtMisc"), Frame2);
    txtMisc->Move(3650, 300 + 8 * 420, 1100, 315);
    txtMisc->setMaxLength(8);
    txtMisc->setVisible(false);

    make(Frame4, QStringLiteral("Frame4"), Frame3);
    Frame4->setCaption(QStringLiteral("Deductions"));
    Frame4->Move(7440, 800, 4200, 3000);
    for (int i = 0; i < int(std::size(deductions)); ++i)
        place(deductions[i], Frame4, 120, 300 + i * 420, 1450);
    // Out of sight and never stored.
    caption(QStringLiteral("Compons"), Frame4, 4400, 330, 900)->setVisible(false);
    make(txtcompons, QStringLiteral("txtcompons"), Frame4);
    txtcompons->Move(5300, 300, 1100, 315);
    txtcompons->setEnabled(false);
    txtcompons->setVisible(false);

    place({"OtRate", &frmtaxMst::txtOTRt, "txtOTRt", &frmtaxMst::CtxtOTRt, "CtxtOTRt", 8}, Frame3, 240, 5050, 900);
    caption(QStringLiteral("OT Type"), Frame3, 3500, 5080, 900);
    make(cmbOTType, QStringLiteral("cmbOTType"), Frame3);
    cmbOTType->Move(4400, 5050, 1700, 315);
    for (const char *item : {"Single", "Double", "One & Half"})
        cmbOTType->AddItem(QString::fromLatin1(item));
    cmbOTType->setText(QStringLiteral("Single"));
    caption(QStringLiteral("OT Calc On"), Frame3, 6300, 5080, 1100);
    make(cmbotcalon, QStringLiteral("cmbotcalon"), Frame3);
    cmbotcalon->Move(7450, 5050, 1900, 315);
    for (const char *item : {"Basic+DA", "Gross", "VariableDA", "Basic+HRA"})
        cmbotcalon->AddItem(QString::fromLatin1(item));
    cmbotcalon->setText(QStringLiteral("Basic+DA"));

    for (forms::TextBox *box : {txtBasic, txtHra, txtConv, txtLta, txtMed, txtBonus, txtEdAll, txtOthAll, txtTotal, txtMisc})
        box->setText(QStringLiteral(" "));

    make(Frame1, QStringLiteral("Frame1"), Frame3);
    Frame1->Move(120, 5550, 11500, 2800);
    make(Fa, QStringLiteral("Fa"), Frame1);
    Fa->Move(120, 720, 11260, 1960);
    Fa->setCols(kGridColumns);
    // The heading is the one fixed row, so data rows run from FixedRows() = 1 to Rows() - 1, the
    // range used wherever the grid is checked, saved or edited.
    Fa->setRows(1);
    Fa->setFixedRows(1);
    Fa->setFixedCols(0);
    for (int c = 0; c < kGridColumns; ++c) {
        Fa->setTextMatrix(0, c, QString::fromLatin1(kGridHeads[c]));
        Fa->setColWidth(c, kGridWidths[c]);
        if (c > 0)
            Fa->setColFormat(c, QStringLiteral("#,###.##"));
    }
    Fa->KeyDown = [this](int &KeyCode, int) { Fa_KeyDown(KeyCode); };
    Fa->KeyPressEdit = [this](int Row, int Col, int &KeyAscii) { Fa_KeyPressEdit(Row, Col, KeyAscii); };
    make(cmdadd, QStringLiteral("cmdadd"), Frame1);
    cmdadd->setCaption(QStringLiteral("New"));
    cmdadd->Move(120, 240, 1100, 400);
    cmdadd->Click = [this] { cmdadd_Click(); };
}

// A box's place in this list is its index in card.amounts and in payroll::kAmountColumns. Moving
// one box here without its column would store and show amounts under the wrong component, with no
// error. A new amount needs an entry at the same place in both lists.
std::vector<forms::TextBox *> frmtaxMst::amountBoxes() const
{
    // Total, Basic, Hra, Conv, Medical, EdAll, OthAll, misc, Lta, Bonus, OTRt, txtDA ... txtATT
    return {txtTotal,   txtBasic,   txtHra,     txtConv,    txtMed,     txtEdAll,   txtOthAll,
            txtMisc,    txtLta,     txtBonus,   txtOTRt,    txtDA,      txtmisall,  txtwashall,
            txtothall1, txtothall2, txtothall3, txtothall4, txtadvance, txtdress,   txtothded1,
            txtothded2, txtothded3, txtroom,    txtATT};
}

// Index i pairs a box with card.rounded[i] and payroll::kFlagColumns[i]. The order differs from
// amountBoxes, where index 0 is Total and not Basic, and Total and the hidden misc have no flag,
// so an index of one list must not be used in the other.
std::vector<forms::CheckBox *> frmtaxMst::roundBoxes() const
{
    return {ctxtBasic,   CtxtDA,      CtxtHra,     CtxtConv,    CtxtLta,     CtxtATT,     CtxtMed,     Ctxtmisall,
            Ctxtwashall, CtxtBonus,   CtxtEdAll,   CtxtOthAll,  Ctxtothall1, Ctxtothall2, Ctxtothall3, Ctxtothall4,
            Ctxtadvance, Ctxtothded1, Ctxtdress,   Ctxtothded2, Ctxtroom,    Ctxtothded3, CtxtOTRt};
}

void frmtaxMst::Form_Load()
{
    PrepareForm(*this);
    try {
        Dtpdt->setValue(rt::Date::today());
        FillComboFirstColumn(QStringLiteral("SELECT distinct DesgName FROM PAYROLLDesg WHERE clientcode=%1 ")
                                 .arg(run::CompanyCode),
                             *CmbDesigNo);
        showdata();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
    // Stands after the try block, so the grid is locked even when loading failed. cmdadd_Click
    // unlocks it.
    Fa->setEditable(grid::flexEDNone);
}

void frmtaxMst::Form_Resize() { ResizeFormControls(*this); }

void frmtaxMst::showdata()
{
    const std::vector<entry::Record> rows =
        entry::readRecords(run::CompanyConnection(),
                           QStringLiteral("SELECT * FROM PAYROLLTaxMst WHERE clientcode=? ORDER BY fromdt "),
                           {run::CompanyCode});
    // Back to the heading alone first; otherwise a second call would append the same rates below
    // the old ones.
    Fa->setRows(1);
    for (const entry::Record &r : rows) {
        const int row = Fa->Rows();
        Fa->setRows(row + 1);
        const rt::Variant from = r[QStringLiteral("Fromdt")];
        Fa->setTextMatrix(row, 0, from.isNull() ? QString() : dateText(rt::CDate(from)));
        for (int c = 1; c < kGridColumns; ++c) {
            // A NULL rate shows as an empty cell, not as 0. gridIsValid refuses an empty cell, so
            // such a row has to be filled in before the next save.
            const rt::Variant v = r[QString::fromLatin1(payroll::kRateColumns[std::size_t(c - 1)])];
            Fa->setTextMatrix(row, c, v.isNull() ? QString() : rt::CStr(rt::CDbl(v)));
        }
    }
}

void frmtaxMst::clearfield()
{
    ClearTextBoxes(*this);
    for (forms::CheckBox *round : roundBoxes())
        round->setValue(forms::vbUnchecked);
    cmbOTType->setText(QString());
    cmbotcalon->setText(QString());
}

void frmtaxMst::ADDCLICK()
{
    try {
        entry::showEntry(Command1);
        // From here on TXTENTRYNO may hold a card's number, which is what the delete works with.
        Command1[2]->setEnabled(true);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtaxMst::CANCELCLICK()
{
    // The fields stay as they are.
    try {
        entry::showBrowse(Command1, {2});
        Frame3->setEnabled(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool frmtaxMst::validate()
{
    // Only these must be filled. VariableDA, the wash, misc and numbered allowances and all the
    // deductions may stay blank.
    const std::vector<forms::Control *> required{TXTENTRYNO, txtOTRt,   CmbDesigNo, txtTotal, txtATT,
                                                 txtEdAll,   txtOthAll, txtBonus,   txtMed,   txtLta,
                                                 txtBasic,   txtHra,    txtConv};
    for (forms::Control *c : required) {
        // Every control in the list except the combo is a TextBox, and the cast depends on it. A
        // control of another type added to the list needs its own branch here.
        const QString text = c == TXTENTRYNO ? TXTENTRYNO->Text()
                             : c == CmbDesigNo ? CmbDesigNo->Text()
                                               : static_cast<forms::TextBox *>(c)->Text();
        // The text is trimmed, so the single blank that CreateControls puts in several boxes
        // counts as not entered, while a typed 0 is accepted.
        if (rt::Trim(text).isEmpty())
            return entry::refuseEntry(QStringLiteral("Please Enter ") + c->Name(), c, messageTitle);
    }
    if (!gridIsValid())
        return false;
    // A result of 0 means that no designation of this company has the name, which can happen
    // because the name is taken as text from the combo.
    if (GetNumberValue(QStringLiteral("select desgno from PAYROLLDesg where desgname=? and clientcode=?"),
                       QStringLiteral("desgno"), {CmbDesigNo->Text(), run::CompanyCode})
        == 0)
        return entry::refuseEntry(refusedDesignationText(), CmbDesigNo, messageTitle);
    return true;
}

// Every cell a date or a number, and at least one row: a save replaces all the company's rates.
bool frmtaxMst::gridIsValid()
{
    // Selects the offending cell before the message, so the user is led to it. The result of
    // refuseEntry is passed on for the callers to return.
    const auto refuse = [this](const QString &message, int row, int col) {
        Fa->Select(row, col);
        return entry::refuseEntry(message, Fa, messageTitle);
    };
    for (int row = Fa->FixedRows(); row < Fa->Rows(); ++row) {
        if (!typedDate(Fa->TextMatrix(row, 0)))
            return refuse(QStringLiteral("Please Enter The From Date As dd/mm/yyyy"), row, 0);
        for (int col = 1; col < kGridColumns; ++col)
            if (!typedRate(Fa->TextMatrix(row, col)))
                return refuse(QStringLiteral("Please Enter A Number In ") + QString::fromLatin1(kGridHeads[col]), row, col);
    }
    if (Fa->Rows() <= Fa->FixedRows())
        return refuse(QStringLiteral("Please Enter The Statutory Rates In The Grid"), 0, 0);
    return true;
}

// Reads the whole screen into card and rates before the write begins; only the designation number
// is looked up inside it. The grid must have passed gridIsValid, as its cells are parsed again
// here without a test.
bool frmtaxMst::savrecord()
{
    payroll::RateCard card;
    // A new card is numbered inside the write; a shown one keeps its number.
    card.entryNo = AddMode ? 0 : rt::CLng(rt::Variant(NumericValue(TXTENTRYNO->Text())));
    card.from = Dtpdt->date().datePart();
    const std::vector<forms::TextBox *> amounts = amountBoxes();
    for (std::size_t i = 0; i < amounts.size(); ++i)
        card.amounts[i] = NumericValue(amounts[i]->Text());
    card.otType = cmbOTType->Text();
    card.otCalcOn = cmbotcalon->Text();
    const std::vector<forms::CheckBox *> rounds = roundBoxes();
    // Only a full tick counts; any other state of the box is stored as not rounded.
    for (std::size_t i = 0; i < rounds.size(); ++i)
        card.rounded[i] = rounds[i]->Value() == forms::vbChecked;

    std::vector<payroll::StatutoryRates> rates;
    for (int row = Fa->FixedRows(); row < Fa->Rows(); ++row) {
        payroll::StatutoryRates r;
        // typedDate gives nothing for a malformed cell, and dereferencing an empty optional is
        // undefined. The same holds for typedRate below, so any new way into this method has to
        // run gridIsValid first.
        r.from = *typedDate(Fa->TextMatrix(row, 0));
        for (int col = 1; col < kGridColumns; ++col)
            r.rates[std::size_t(col - 1)] = *typedRate(Fa->TextMatrix(row, col));
        rates.push_back(r);
    }

    // Captured by reference, so that the number given to a new card inside the write is still at
    // hand for the entry box afterwards.
    std::int32_t entryNo = 0;
    const bool saved = writeRecord([&](data::Connection &cn) {
        // Looked up again although validate has found the name, because another desk may delete
        // the designation between the check and the write.
        const rt::Variant designation = cn.scalar(
            QStringLiteral("SELECT DesgNo FROM PAYROLLDesg WHERE DesgName=? AND clientcode=?"), {CmbDesigNo->Text(),
                                                                                                run::CompanyCode});
        // Throwing leaves the lambda before saveRateCard is reached, so neither the card nor the
        // statutory rates are touched.
        if (designation.isNull())
            throw rt::Error(rt::err::InvalidProcedureCall, refusedDesignationText());
        card.designation = rt::CLng(designation);
        entryNo = payroll::saveRateCard(cn, run::CompanyCode, card, rates);
        return rt::Variant(entryNo);
    });
    if (!saved)
        return false;
    // The screen's state follows only a write that succeeded; after a failure CurrentDesignation
    // and the entry number stay as they were.
    CurrentDesignation = card.designation;
    TXTENTRYNO->setText(rt::CStr(double(entryNo)));
    return true;
}

// The designation the saved card names, held against its delete.
std::vector<references::SavedRows> frmtaxMst::savedRows(const rt::Variant &headKey) const
{
    // headKey is compared with entryno, so it has to be the number that the lambda in savrecord
    // returns.
    return {{QStringLiteral("PAYROLLTAXRATE"), QStringLiteral("entryno = ? AND clientcode = ?"), {headKey, run::CompanyCode}}};
}

// Loads the card whose number stands in TXTENTRYNO. The caller must have set that box and the
// designation name first, as toolbarEdit does.
void frmtaxMst::showrecord()
{
    // Serves as a fallback: when the card is read, its own desigNo replaces this value, and the
    // number found by name stands only if no row comes back.
    const rt::Variant designation =
        GetNumberValue(QStringLiteral("select desgno from PAYROLLDesg where desgname=? and clientcode=?"),
                       QStringLiteral("desgno"), {CmbDesigNo->Text(), run::CompanyCode});
    CurrentDesignation = rt::CLng(designation);
    entry::Fields fields;
    const std::vector<forms::TextBox *> amounts = amountBoxes();
    // Builds the same pairing of box and column that savrecord relies on, so that a card comes
    // back into the boxes it was saved from.
    for (std::size_t i = 0; i < amounts.size(); ++i)
        fields.emplace_back(payroll::kAmountColumns[i], amounts[i], entry::As::NumberOrZero);
    fields.emplace_back("cmbotcalon", cmbotcalon, entry::As::Trimmed);
    fields.emplace_back("cmbOTType", cmbOTType, entry::As::Trimmed);
    const std::vector<forms::CheckBox *> rounds = roundBoxes();
    for (std::size_t i = 0; i < rounds.size(); ++i)
        fields.emplace_back(payroll::kFlagColumns[i], rounds[i], entry::As::YesNo);
    readRecord(QStringLiteral("SELECT * FROM PAYROLLTAXRATE WHERE entryno=? AND clientcode=?"),
               {NumericValue(TXTENTRYNO->Text()), run::CompanyCode}, [&](const entry::Record &r) {
                   CurrentDesignation = rt::CLng(r[QStringLiteral("desigNo")]);
                   entry::showRecord(r, fields);
               });
}

void frmtaxMst::toolbarAdd()
{
    AddMode = true;
    EditMode = false;
    clearfield();
    // Set after clearfield, which would wipe this box with the others. The number is for show and
    // satisfies validate; savrecord passes 0 for a new card and writes the number really given
    // back into the box.
    TXTENTRYNO->setText(rt::CStr(double(GetNextNumber(QStringLiteral("select Max(entryno) from PAYROLLTAXRATE ")))));
    Frame3->setEnabled(true);
    ADDCLICK();
}

void frmtaxMst::toolbarSave()
{
    if (saveEntry([this] { return savrecord(); },
                  {.question = QStringLiteral("Are You Sure SAVE?"), .saved = QStringLiteral("Record Save Successfully")})
        == entry::Saved::Yes) {
        // CANCELCLICK leaves the fields alone, so they are emptied here first. This happens only
        // after a completed save; a refused or failed one keeps the entry on the screen for
        // correction.
        clearfield();
        CANCELCLICK();
    }
}

// Button 1, "VIEW": a card picked and shown for change.
void frmtaxMst::toolbarEdit()
{
    AddMode = false;
    EditMode = false;
    // The column widths follow the order of the SELECT. Width 0 keeps desigNo out of sight but not
    // out of the result, so HelpResult holds the name at 0, the date at 2 and the entry number at
    // 3. Cards whose designation no longer exists drop out through the join.
    FrmFindWindow().ShowHelp(
        QStringLiteral("SELECT DesgName,desigNo,Fromdt,entryno FROM PAYROLLTAXRATE,PAYROLLDesg WHERE "
                       "PAYROLLTAXRATE.desigNo=PAYROLLDesg.DesgNo AND  PAYROLLTAXRATE.clientcode=%1")
            .arg(run::CompanyCode),
        {{QStringLiteral("GRADE Name "), 5000},
         {QStringLiteral("DISCNO"), 0},
         {QStringLiteral("DATE"), 3000},
         {QStringLiteral("ENTRYNO"), 4000}});
    if (!run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty()) {
        // EditMode is turned on only by an actual pick; closing the lookup without one leaves
        // HelpResult empty and EditMode false.
        EditMode = true;
        CmbDesigNo->setText(run::HelpResult.at(0));
        Dtpdt->setValue(rt::CDate(rt::Variant(run::HelpResult.value(2))));
        TXTENTRYNO->setText(run::HelpResult.value(3));
        showrecord();
    }
    Frame3->setEnabled(true);
    ADDCLICK();
}

void frmtaxMst::toolbarDelete()
{
    deleteEntry(
        [this](data::Connection &cn) -> std::optional<QString> {
            // The count of deleted rows tells a real delete from one that met no card: with 0 the
            // user gets this text instead of the success message. Only the card goes; the
            // company's statutory rates are left in place.
            if (cn.execute(QStringLiteral("DELETE FROM PAYROLLTAXRATE WHERE entryno=? AND clientcode=?"),
                           {NumericValue(TXTENTRYNO->Text()), run::CompanyCode})
                == 0)
                return QStringLiteral("No Rate Card Of This Entry Is Saved");
            return std::nullopt;
        },
        QStringLiteral("Record Deleted Successfully"), QStringLiteral("Are You Sure DELETE ?"));
}

void frmtaxMst::toolbarPrint() { ClearReportFormulas(); }

void frmtaxMst::cmdadd_Click()
{
    try {
        Fa->setEditable(grid::flexEDKbdMouse);
        // The old row count is also the index of the row about to be added. With only the heading,
        // row is 1 and 1 - 1 = 0, so the new row stays blank instead of copying the headings. With
        // one data row, row is 2 and 2 - 1 = 1, so row 1 is copied.
        const int row = Fa->Rows();
        Fa->setRows(row + 1);
        // From the second row on, a new row starts as a copy of the one above from the entry date.
        if (row - Fa->FixedRows() >= 1) {
            Fa->setTextMatrix(row, 0, dateText(Dtpdt->date()));
            for (int c = 1; c < kGridColumns; ++c)
                Fa->setTextMatrix(row, c, Fa->TextMatrix(row - 1, c));
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtaxMst::Fa_KeyDown(int &KeyCode)
{
    if (KeyCode != forms::vbKeyDelete)
        return;
    try {
        const int row = Fa->Row();
        // Keeps the heading row from being deleted, and any position outside the grid from
        // reaching RemoveItem.
        if (row < Fa->FixedRows() || row >= Fa->Rows())
            return;   // no data row is current
        // A yes takes the row off the grid only. The stored rates change at the next save, which
        // gridIsValid refuses if no data row is left.
        if (forms::MsgBox(QStringLiteral("Delete Selected Item"), forms::vbQuestion | forms::vbYesNo, messageTitle)
            == forms::vbYes)
            Fa->RemoveItem(row);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmtaxMst::Fa_KeyPressEdit(int Row, int Col, int &KeyAscii)
{
    // The cell's stored text decides the point, not the text being typed.
    KeyAscii = FilterNumericKey(std::int16_t(KeyAscii), true, Fa->TextMatrix(Row, Col));
}
