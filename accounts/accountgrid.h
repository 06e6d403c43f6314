#pragma once
// AccountGrid: the editable grid of ledger lines (faac) that the journal voucher and the receipt
// and payment voucher carry, and that the invoice and purchase screens may carry too. Columns:
// 0 a marker never stored ("BY" for a ledger picked here), 1 "Particulars" (the ledger name),
// 2 "Debit", 3 "Credit", then columns that hold nothing. One empty line is always offered at the
// bottom. Amounts are read by their leading number (text without one counts 0).
//
// The screens differ only in AccountGridOptions: the widths, whether the credit total is shown,
// whether the ledger lookup follows the setting O, whether the current cell is coloured, and
// whether a line without a ledger takes the rest of the net amount as its debit.
//
// The screen makes it like any control (make(faac, "faac", Frameitem)), then calls setOptions and
// sets the total boxes and the callbacks it uses.

#include "accounts/ledgerposting.h"
#include "platform/grid/flexgrid.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace forms {
class TextBox;
} // namespace forms

namespace accounts {

struct AccountGridOptions {
    std::vector<double> widths;          // twips per column; the grid has this many columns
    bool creditTotal = false;            // the credit total is shown beside the debit total
    bool ledgerFilterFromSetting = false; // Utility.O other than "N" offers only "Expenses" ledgers
    bool colourCurrentCell = false;      // the current cell &HFFFFC0, the cell left the grid's colour
    bool debitFromNetAmount = false;     // an edit on a line without a ledger fills its debit
    bool numberShownLines = false;       // lines read back show 1, 2, ... in column 0
    QString ledgerNature = QStringLiteral("Expenses"); // the groups the setting O keeps to
    QString pickedMark = QStringLiteral("BY"); // column 0 of a line whose ledger was picked
    bool creditBalances = false;         // an edit on a line without a ledger fills its credit
    bool ctrlAPicks = false;             // Ctrl+A on a line opens the ledger lookup

    static AccountGridOptions journal();         // frmJV
    static AccountGridOptions receiptPayment();  // frmRecptIssueEnt
    static AccountGridOptions invoice();         // frmInvoice
};

// Leading blanks skipped, an optional sign, digits and one decimal point, and an exponent ("1e3"
// is 1000), up to the first other character; 0 when the text has no leading number, infinite when
// it is too large to read ("1e309"). Grouping commas count as grouping.
double leadingNumber(const QString &text);
// "00.00": at least two digits before the point, two after, no grouping (5 -> 05.00, -3 -> -03.00).
QString totalText(double amount);

class AccountGrid : public grid::FlexGrid {
    Q_OBJECT
public:
    enum Column { MarkerCol = 0, ParticularsCol = 1, DebitCol = 2, CreditCol = 3 };
    static constexpr std::uint32_t CellColour = 0x80000018u;     // the system's tooltip background
    static constexpr std::uint32_t CurrentCellColour = 0xFFFFC0u;

    explicit AccountGrid(QWidget *parent);

    void setOptions(const AccountGridOptions &options);
    const AccountGridOptions &options() const { return m_options; }

    // Where calTotalfacc shows the totals (txtdr; txtnetamount when the credit total is on).
    QPointer<forms::TextBox> debitTotalBox;
    QPointer<forms::TextBox> creditTotalBox;
    // Ctrl+S on the grid: the screen's first toolbar button.
    std::function<void()> SaveKey;
    // The net amount's text, for the debit fill (debitFromNetAmount).
    std::function<QString()> NetAmountText;
    // True when every ledger is offered whatever the setting O says (a rejection document).
    std::function<bool()> AllLedgers;

    // Recomputes the totals and shows them.
    void calTotalfacc();
    double debitTotal() const;
    double creditTotal() const;

    // Back to the heading row and one empty line.
    void clearLines();
    // The lines to post: every data row, the debit empty when its cell is empty.
    std::vector<LedgerLine> ledgerLines() const;
    // Whether every debit and credit cell holds an amount the books can store (finite, within
    // the largest amount); an empty cell is 0.
    bool amountsHeld() const;

    // Shows stored lines (column 0 empty, or numbered), then totals; an empty line when none.
    void showLines(const std::vector<StoredLine> &lines);

    // The ledger lookup's statement, as it runs now (the setting O read afresh when it applies).
    QString ledgerLookupSql() const;
    // The lookup for a line: a chosen ledger goes into it with the picked mark; nothing chosen
    // leaves the line as it was.
    void pickLedger(int row);

private:
    void faac_KeyPressEdit(int Row, int Col, int &KeyAscii);
    void faac_AfterEdit(int Row, int Col);
    void faac_KeyPress(int &KeyAscii);
    void faac_KeyDown(int &KeyCode, int Shift);
    void faac_AfterRowColChange(int OldRow, int OldCol, int NewRow, int NewCol);
    void keepEmptyLastLine();
    double columnTotal(int col) const;
    long long cellPaise(int row, int col) const;
    long long columnPaise(int col) const;

    AccountGridOptions m_options;
};

} // namespace accounts
