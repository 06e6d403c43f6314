/*
 * Holds a voucher's ledger lines as cell texts in an editable grid, and totals, balances and reads
 * them back. The constructor hooks the base grid's callbacks to the faac_ handlers, and a ledger
 * picked in the lookup reaches faac_AfterEdit just as typing does; that handler grows the grid,
 * refreshes the totals and may fill in a balancing amount. The cells are the only store of the
 * lines, so the totals, amountsHeld and ledgerLines parse them afresh through leadingNumber.
 * AccountGridOptions switches the behaviours on and off, and setOptions empties the grid, so it
 * has to come before showLines.
 */
#include "accounts/accountgrid.h"

#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/frmfind.h"
#include "common/inpututils.h"
#include "common/screens.h"
#include "state/runstate.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"

#include <cmath>
#include <cstdlib>

namespace accounts {

namespace {

// A Ctrl+letter key arrives as the letter's place in the alphabet: S is the 19th, A the first.
constexpr int CtrlS = 19;
constexpr int CtrlA = 1;

// A ledger saved without a group is offered too, with no group name, where every ledger is; a
// list of one nature holds only the ledgers of groups of that nature.
const QString LedgerLookupBase = QStringLiteral(
    "select PartyMaster.partyname, PartyMaster.partycode, PartyMaster.city, GroupMaster.GroupName "
    "from PartyMaster left join GroupMaster on PartyMaster.groupcode = GroupMaster.GroupCode");

} // namespace

AccountGridOptions AccountGridOptions::journal()
{
    // Five widths make five columns; the one after Credit has no caption and is neither totalled
    // nor read back.
    AccountGridOptions o;
    o.widths = {660, 8505, 1800, 1800, 1200};
    o.creditTotal = true;
    o.colourCurrentCell = true;
    return o;
}

AccountGridOptions AccountGridOptions::receiptPayment()
{
    // creditTotal stays false, so calTotalfacc leaves creditTotalBox alone even when a screen has
    // set it. ledgerNature keeps its default, "Expenses".
    AccountGridOptions o;
    o.widths = {660, 4995, 1500, 1500, 1200, 270};
    o.ledgerFilterFromSetting = true;
    o.debitFromNetAmount = true;
    o.numberShownLines = true;
    return o;
}

AccountGridOptions AccountGridOptions::invoice()
{
    // With creditBalances on and debitFromNetAmount off, the balancing amount goes into the credit
    // column and NetAmountText is not asked for.
    AccountGridOptions o;
    o.widths = {660, 8505, 1800, 1800, 1200};
    o.creditTotal = true;
    o.colourCurrentCell = true;
    o.ledgerFilterFromSetting = true;
    o.ledgerNature = QStringLiteral("Income");
    o.pickedMark = QStringLiteral("TO");
    o.creditBalances = true;
    o.ctrlAPicks = true;
    return o;
}

double leadingNumber(const QString &typed)
{
    // Grouping has to go before the scan, which would stop at the comma and read "1,250" as 1.
    const QString text = money::withoutGrouping(typed);
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < n && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+')))
        number += text[i++];
    // Only the first point is taken, so "12.5.3" ends at the second one and gives 12.5.
    bool point = false, digits = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c.unicode() >= '0' && c.unicode() <= '9') {
            number += c;
            digits = true;
        } else if (c == QLatin1Char('.') && !point) {
            number += c;
            point = true;
        } else {
            break;
        }
    }
    // A lone sign or point has put characters into number but is still no figure, so the digits
    // decide, not the length.
    if (!digits)
        return 0;
    // An exponent scales the figure as in every amount box ("1e3" is 1000); one too large to
    // read ("1e309") is infinite, which no amount check lets through, not its leading digit.
    if (i + 1 < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        // The exponent counts only when a digit follows, so "5e" and "5e+" both stay 5. After a
        // sign j may already stand at the end of the text, hence the second bounds check.
        int j = i + 1;
        QString exponent = QStringLiteral("e");
        if (text[j] == QLatin1Char('-') || text[j] == QLatin1Char('+'))
            exponent += text[j++];
        if (j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9') {
            for (; j < n && text[j].unicode() >= '0' && text[j].unicode() <= '9'; ++j)
                exponent += text[j];
            number += exponent;
        }
    }
    // By now number holds nothing but signs, digits, a point and an e, so the Latin-1 conversion
    // loses nothing.
    return std::strtod(number.toLatin1().constData(), nullptr);
}

// faac_AfterEdit compares the text in the debit box with the net amount's text and parses it
// again, so a change of format here reaches the debit fill as well.
QString totalText(double amount) { return rt::Format(amount, QStringLiteral("00.00")); }

AccountGrid::AccountGrid(QWidget *parent) : grid::FlexGrid(parent)
{
    setFixedRows(1);
    setFixedCols(0);
    setEditable(grid::flexEDKbdMouse);
    setBackColor(CellColour);
    // The key codes are passed by reference, which lets a handler swallow a key by setting it to
    // 0.
    KeyPressEdit = [this](int r, int c, int &k) { faac_KeyPressEdit(r, c, k); };
    AfterEdit = [this](int r, int c) { faac_AfterEdit(r, c); };
    KeyPress = [this](int &k) { faac_KeyPress(k); };
    KeyDown = [this](int &k, int s) { faac_KeyDown(k, s); };
    AfterRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol) {
        faac_AfterRowColChange(oldRow, oldCol, newRow, newCol);
    };
    // Gives the grid its columns and first empty line at once, so it is usable before the screen
    // chooses its own options.
    setOptions(AccountGridOptions::journal());
}

// The widths must number at least four, since the code addresses columns up to CreditCol without
// checking. The lines are dropped but the total boxes keep their text until the next calTotalfacc.
void AccountGrid::setOptions(const AccountGridOptions &options)
{
    m_options = options;
    setCols(int(options.widths.size()));
    static const char *const captions[] = {"", "Particulars", "Debit", "Credit"};
    for (int c = 0; c < Cols(); ++c) {
        setTextMatrix(0, c, c < 4 ? QString::fromLatin1(captions[c]) : QString());
        setColWidth(c, options.widths[size_t(c)]);
    }
    setColHidden(MarkerCol, true);
    clearLines();
}

// Each line as the writer stores it, in paise, before anything is added up.
long long AccountGrid::cellPaise(int row, int col) const
{
    // A figure the books cannot hold adds nothing to the totals shown; the save refuses it.
    const double v = leadingNumber(TextMatrix(row, col));
    // Infinite and oversized figures stop here, before they are turned into a whole number of
    // paise.
    if (!money::held(v))
        return 0;
    return money::roundedPaise(v);
}

// Text without a number reads as 0 and passes; "1e309" reads as infinite and fails the whole grid.
bool AccountGrid::amountsHeld() const
{
    for (int r = FixedRows(); r < Rows(); ++r)
        for (int c : {DebitCol, CreditCol})
            if (!money::held(leadingNumber(TextMatrix(r, c))))
                return false;
    return true;
}

// Adding whole paise keeps the sum exact: ten cells of 0.10 make 100 paise, which columnTotal
// turns into 1.00, where adding fractions in binary would drift.
long long AccountGrid::columnPaise(int col) const
{
    long long sum = 0;
    for (int r = FixedRows(); r < Rows(); ++r)
        sum += cellPaise(r, col);
    return sum;
}

double AccountGrid::columnTotal(int col) const { return double(columnPaise(col)) / 100.0; }

double AccountGrid::debitTotal() const { return columnTotal(DebitCol); }
double AccountGrid::creditTotal() const { return columnTotal(CreditCol); }

// The boxes are QPointers and become null when their control is destroyed, so these tests cover a
// box that is gone as well as one never set.
void AccountGrid::calTotalfacc()
{
    if (debitTotalBox)
        debitTotalBox->setText(totalText(debitTotal()));
    if (m_options.creditTotal && creditTotalBox)
        creditTotalBox->setText(totalText(creditTotal()));
}

void AccountGrid::clearLines()
{
    // Shrinking to the heading first discards the old cell texts; setting the final row count
    // directly would leave the first line filled.
    setRows(FixedRows());
    setRows(FixedRows() + 1);
}

// Acts only when no data row is left. With one line or more it adds nothing, even if the last one
// is filled.
void AccountGrid::keepEmptyLastLine()
{
    if (Rows() <= FixedRows())
        setRows(FixedRows() + 1);
}

// The empty line at the bottom is included, with an empty name, no debit and a credit of 0, so the
// receiver has to expect it. A debit cell holding "0" gives 0, while an empty one gives no value.
std::vector<LedgerLine> AccountGrid::ledgerLines() const
{
    std::vector<LedgerLine> lines;
    for (int r = FixedRows(); r < Rows(); ++r) {
        const QString debit = TextMatrix(r, DebitCol);
        lines.emplace_back(TextMatrix(r, ParticularsCol),
                           debit.isEmpty() ? std::nullopt : std::optional<double>(leadingNumber(debit)),
                           leadingNumber(TextMatrix(r, CreditCol)));
    }
    return lines;
}

// Two stored lines give exactly two data rows with no empty one below; the first edit on the last
// row adds it.
void AccountGrid::showLines(const std::vector<StoredLine> &lines)
{
    setRows(FixedRows());
    int number = 0;
    for (const StoredLine &l : lines) {
        const int r = Rows();
        setRows(r + 1);
        ++number;
        setTextMatrix(r, MarkerCol, m_options.numberShownLines ? QString::number(number) : QString());
        setTextMatrix(r, ParticularsCol, l.ledgerName);
        setTextMatrix(r, DebitCol, rt::CStr(l.debit));
        setTextMatrix(r, CreditCol, rt::CStr(l.credit));
    }
    keepEmptyLastLine();
    calTotalfacc();
}

QString AccountGrid::ledgerLookupSql() const
{
    // AllLedgers is asked before the database, so a screen that offers every ledger does not read
    // the setting at all.
    if (!m_options.ledgerFilterFromSetting || (AllLedgers && AllLedgers()))
        return LedgerLookupBase;
    const QString o = GetTextValue(QStringLiteral("select O from Utility"), QStringLiteral("O"));
    if (o == QLatin1String("N"))
        return LedgerLookupBase;
    // A ledger without a group has a null naturegroup after the left join, and null fails this
    // comparison.
    return LedgerLookupBase + QStringLiteral(" where GroupMaster.naturegroup = ") +
           data::Connection::quote(m_options.ledgerNature);
}

void AccountGrid::pickLedger(int row)
{
    // HelpResult is shared across the program. An earlier pick left in it would pass for a choice
    // when the window closes without one.
    run::HelpResult.clear();
    FrmFindWindow().ShowHelp(ledgerLookupSql(), {{QStringLiteral("Ledger Name"), 5000},
                                                 {QStringLiteral("Party Code"), 0},
                                                 {QStringLiteral("City"), 3000},
                                                 {QStringLiteral("group Name"), 3000}});
    const bool chosen = !run::HelpResult.isEmpty() && !run::HelpResult.at(0).isEmpty();
    if (chosen) {
        setTextMatrix(row, MarkerCol, m_options.pickedMark);
        // The pick ends the edit as typing would: AfterEdit adds the line below and totals.
        if (isEditing()) {
            setEditText(rt::Trim(run::HelpResult.at(0)));
            commitEdit();
        } else {
            // With no editor open there is no edit to end, so the cell is written directly and the
            // handler called by hand.
            setTextMatrix(row, ParticularsCol, rt::Trim(run::HelpResult.at(0)));
            faac_AfterEdit(row, ParticularsCol);
        }
    } else {
        cancelEdit();
        // The grid closes an open editor when its shape changes, so the line is added only now.
        if (row == Rows() - 1)
            setRows(Rows() + 1);
    }
    // Runs whether or not a ledger was chosen, and after the row below has been added, so the
    // Return has a line to move on to.
    GridEnterNavigation(*this, forms::vbKeyReturn);
}

// Both control keys are tested before the column, so they work from any cell being edited. In the
// Particulars column every other key that arrives here opens the lookup instead of entering text.
void AccountGrid::faac_KeyPressEdit(int Row, int Col, int &KeyAscii)
{
    try {
        if (KeyAscii == CtrlA && m_options.ctrlAPicks) {
            KeyAscii = 0;
            pickLedger(Row);
            return;
        }
        if (KeyAscii == CtrlS) {
            // What is being typed belongs to the voucher that is saved.
            KeyAscii = 0;
            commitEdit();
            if (SaveKey)
                SaveKey();
            return;
        }
        // A key on the last line adds an empty one below: the edit's end does that (AfterEdit),
        // as the grid closes an open editor when rows are added.
        if (Col == ParticularsCol) {
            // The character must be remembered before KeyAscii is cleared, or it would be lost.
            RememberKeyChar(std::int16_t(KeyAscii));
            KeyAscii = 0;
            pickLedger(Row);
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void AccountGrid::faac_AfterEdit(int Row, int Col)
{
    try {
        if (Row == Rows() - 1)
            setRows(Rows() + 1);
        // The totals must be fresh before the fills below, because the debit fill reads the total
        // back from its box.
        calTotalfacc();
        // The two cells are judged differently: a debit that reads as 0 is no amount, but a credit
        // counts as soon as the cell holds text, even "0".
        const bool noAmount = leadingNumber(TextMatrix(Row, DebitCol)) == 0 && TextMatrix(Row, CreditCol).isEmpty();
        if (m_options.creditBalances && (Col == ParticularsCol || Col == CreditCol) &&
            (TextMatrix(Row, ParticularsCol).isEmpty() || noAmount)) {
            // The line takes what the credits lack of the debits, worked out from the lines as
            // they will be posted (each in paise).
            const long long others = columnPaise(CreditCol) - cellPaise(Row, CreditCol);
            if (columnPaise(DebitCol) != columnPaise(CreditCol)) {
                setTextMatrix(Row, CreditCol, rt::CStr(double(columnPaise(DebitCol) - others) / 100.0));
                calTotalfacc();
            }
        }
        if (m_options.debitFromNetAmount && (Col == ParticularsCol || Col == DebitCol)
            && TextMatrix(Row, ParticularsCol).isEmpty() && NetAmountText && debitTotalBox) {
            const QString net = NetAmountText();
            if (net != debitTotalBox->Text()) {
                setTextMatrix(Row, DebitCol, rt::CStr(leadingNumber(net) - leadingNumber(debitTotalBox->Text())));
                calTotalfacc();
            }
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Takes the keys pressed on the grid itself, so unlike faac_KeyPressEdit it has no edit to commit
// before saving. Keys other than the two shortcuts go on to the navigation.
void AccountGrid::faac_KeyPress(int &KeyAscii)
{
    if (KeyAscii == CtrlA && m_options.ctrlAPicks) {
        KeyAscii = 0;
        try {
            // The current row can be the heading, which must not receive a ledger.
            if (Row() >= FixedRows() && Row() < Rows())
                pickLedger(Row());
        } catch (const rt::Error &e) {
            ShowErrorMessage(e);
        }
        return;
    }
    if (KeyAscii == CtrlS) {
        KeyAscii = 0;
        if (SaveKey)
            SaveKey();
        return;
    }
    GridEnterNavigation(*this, std::int16_t(KeyAscii));
}

void AccountGrid::faac_KeyDown(int &KeyCode, int Shift)
{
    (void)Shift;
    try {
        if (KeyCode != forms::vbKeyDelete)
            return;
        if (forms::MsgBox(QStringLiteral("Delete Selected Item"), forms::vbYesNo + forms::vbQuestion) != forms::vbYes)
            return;
        if (Row() >= FixedRows() && Row() < Rows())
            RemoveItem(Row());
        // Removing the only line would leave just the heading, so a line is put back before the
        // totals are worked out without the deleted amounts.
        keepEmptyLastLine();
        calTotalfacc();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void AccountGrid::faac_AfterRowColChange(int OldRow, int OldCol, int NewRow, int NewCol)
{
    if (!m_options.colourCurrentCell || OldRow < FixedRows())
        return;
    // The row just left may no longer exist after a deletion, so its position is checked against
    // the present size. The old cell is repainted first; if both positions are the same cell, it
    // ends up in the current colour.
    if (OldRow < Rows() && OldCol < Cols())
        setCellBackColor(OldRow, OldCol, CellColour);
    if (NewRow >= FixedRows() && NewRow < Rows() && NewCol < Cols())
        setCellBackColor(NewRow, NewCol, CurrentCellColour);
}

} // namespace accounts
