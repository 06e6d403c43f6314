/*
 * Fills a grid with a trial balance as at the To date, shows its two totals, and hands grid and
 * totals on for printing. Loading the form and pressing the button both go through fillGriddtl,
 * which rebuilds the rows from the company database. The print step and the Enter key then read
 * the grid instead of computing again, so they depend on a finished fill. Column 0 is hidden and
 * carries the key that links a row to its ledger.
 */
#include "accounts/frmtrialbal.h"

#include "accounts/finalprint.h"
#include "accounts/ledgeropen.h"
#include "accounts/trialbalance.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

#include <QMetaObject>

namespace {
// Must stay at 18 or more, because sizeColumns autosizes columns 0 to 17; only 0 to 3 are filled
// here.
constexpr int GridColumns = 20;
}

frmtrialbal::frmtrialbal() : StatementScreen(QStringLiteral("frmtrialbal")) {}

void frmtrialbal::CreateControls()
{
    setCaption(QStringLiteral("Form1"));
    setDesignSize(12000, 10000);

    makeTitleAndPeriod(QStringLiteral("Refrash/Print"), 6200, 1800);
    Command1->Click = [this] { Command1_Click(); };

    make(frmmonth, QStringLiteral("frmmonth"));
    frmmonth->setCaption(QStringLiteral(" "));
    frmmonth->Move(240, 1600, 11520, 7400);
    // The frame is passed as the grid's parent, so it has to be made first.
    make(fa, QStringLiteral("fa"), frmmonth);
    fa->Move(120, 240, 11280, 7040);
    fa->setCols(GridColumns);
    fa->setRows(1);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDNone);
    fa->setBackColor(CellColour);
    fa->setColHidden(0, true);
    fa->setTextMatrix(0, 1, QStringLiteral("Particular"));
    fa->setTextMatrix(0, 2, QStringLiteral("Debit"));
    fa->setTextMatrix(0, 3, QStringLiteral("Credit"));
    fa->KeyDown = [this](int &k, int) { fa_KeyDown(k); };
    fa->BeforeRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol, bool &cancel) {
        fa_BeforeRowColChange(oldRow, oldCol, newRow, newCol, cancel);
    };

    make(Label5, QStringLiteral("Label5"));
    Label5->setCaption(QStringLiteral("Total"));
    Label5->Move(4600, 9160, 700, 285);
    make(txtpurchase, QStringLiteral("txtpurchase"));
    txtpurchase->Move(5400, 9100, 1800, 360);
    txtpurchase->setLocked(true);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(QStringLiteral("Total"));
    Label3->Move(7500, 9160, 700, 285);
    make(txtsales, QStringLiteral("txtsales"));
    txtsales->Move(8300, 9100, 1800, 360);
    txtsales->setLocked(true);

    make(ProgressBar1, QStringLiteral("ProgressBar1"));
    ProgressBar1->Move(240, 9600, 11520, 240);
}

void frmtrialbal::Form_Load()
{
    // An rt::Error from the load or the first fill is shown as a message and goes no further.
    try {
        PrepareForm(*this);
        showTitleAndYear(QStringLiteral("Balance Sheet"));
        fillGriddtl();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// The floor is applied after the autosize, which would otherwise overwrite it: an amount column
// fitted to 900 becomes 1400, one fitted to 1800 stays.
void frmtrialbal::sizeColumns()
{
    fa->setCols(GridColumns);
    fa->AutoSize(0, 17);
    // Room for a lakh of rupees in the amount columns.
    for (int c : {2, 3})
        if (fa->ColWidth(c) < 1400)
            fa->setColWidth(c, 1400);
}

void frmtrialbal::fillGriddtl()
{
    fa->setColHidden(0, true);
    // Row 0 holds the captions set in CreateControls, so cutting back to one row drops the old
    // figures and keeps the header.
    fa->setRows(1);
    ProgressBar1->setValue(1);
    // Only the To date reaches the figures; the From date matters to the ledger drill-down and the
    // print. The call stands before redraw is switched off, so an error thrown by it leaves the
    // grid still painting.
    const accounts::TrialBalance tb = accounts::buildTrialBalance(run::CompanyConnection(), dtpto->date());
    fa->setRedraw(false);
    for (const accounts::TrialRow &row : tb.rows) {
        // The row count before growing is the new row's index: with only the header, Rows is 1 and
        // the first entry lands in row 1.
        const int r = fa->Rows();
        fa->setRows(r + 1);
        fa->setTextMatrix(r, 0, row.key);
        fa->setTextMatrix(r, 1, row.particular);
        switch (row.kind) {
        case accounts::TrialRow::Heading:
            fa->setRangeFontSize(r, 1, r, 2, 13);
            fa->setCellFontBold(r, 1, true);
            break;
        case accounts::TrialRow::Ledger:
            fa->setTextMatrix(r, 2, accounts::wholeRupees(row.debit));
            fa->setTextMatrix(r, 3, accounts::wholeRupees(row.credit));
            break;
        case accounts::TrialRow::Total:
            fa->setTextMatrix(r, 2, accounts::wholeRupees(row.debit));
            fa->setTextMatrix(r, 3, accounts::wholeRupees(row.credit));
            break;
        }
        // The group's last row stands out.
        if (row.kind == accounts::TrialRow::Total) {
            fa->setCellFontSize(r, 2, 13);
            fa->setCellFontBold(r, 2, true);
        }
    }
    fa->setRedraw(true);
    // Taken from the result, not added up from the grid, where Ledger and Total rows both carry
    // amounts.
    txtpurchase->setText(accounts::wholeRupees(tb.debit));
    txtsales->setText(accounts::wholeRupees(tb.credit));
    sizeColumns();
}

void frmtrialbal::fillGriddtlsave()
{
    accounts::StatementPrint print;
    print.statement = accounts::Statement::TrialBalance;
    print.first = fa;
    print.firstTotal = txtpurchase->Text();
    print.secondTotal = txtsales->Text();
    print.from = dtpfrom->date();
    print.to = dtpto->date();
    // The accounts:: prefix is needed, since the member of the same name hides the free function
    // here.
    accounts::fillGriddtlsave(run::CompanyConnection(), print);
}

void frmtrialbal::Command1_Click()
{
    // The second step reads the grid and total boxes, so the first must have filled them for the
    // dates now on screen.
    rebuildAndPreview([this] { fillGriddtl(); }, [this] { fillGriddtlsave(); });
}

void frmtrialbal::fa_KeyDown(int &KeyCode)
{
    statementKey(*fa, KeyCode, [this](int row, int &k) { fa_KeyDownEdit(row, 1, k); });
}

void frmtrialbal::fa_KeyDownEdit(int Row, int Col, int &KeyCode)
{
    (void)Col;
    if (KeyCode != forms::vbKeyReturn)
        return;
    // The shared period is set before the row is checked, so Enter on a row without a key still
    // updates it.
    run::PeriodFromDate = dtpfrom->date();
    run::PeriodToDate = dtpto->date();
    if (Row < fa->FixedRows() || Row >= fa->Rows())
        return;
    const QString key = rt::Trim(fa->TextMatrix(Row, 0));
    if (key.isEmpty())
        return;
    accounts::openLedgerOf(int(rt::Val(key)), run::PeriodFromDate, run::PeriodToDate);
}

void frmtrialbal::fa_BeforeRowColChange(int OldRow, int OldCol, int NewRow, int NewCol, bool &Cancel)
{
    (void)Cancel;
    // Leaving row 0 changes no colours. OldRow is checked against the current count because the
    // grid may have shrunk: row 40 is skipped once only the header is left.
    if (OldRow != 0) {
        if (OldRow < fa->Rows())
            fa->setCellBackColor(OldRow, OldCol, CellColour);
        if (NewRow >= 0 && NewRow < fa->Rows())
            fa->setCellBackColor(NewRow, NewCol, CurrentCellColour);
    }
    sizeColumns();
}
