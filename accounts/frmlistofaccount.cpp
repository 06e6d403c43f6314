/*
 * Shows the chart of accounts in a read-only grid and leads from it to the group and party
 * masters. The refresh button rebuilds the grid through a callback that appends one row at a time,
 * with the row's kind in hidden column 0 and its text in a column chosen by the row itself. Enter
 * on a row puts kind and ledger text into the shared run state and then reopens the party master,
 * so the state has to be set before that screen loads.
 */
#include "accounts/frmlistofaccount.h"

#include "accounts/chartofaccounts.h"
#include "common/dataaccess.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "state/runstate.h"

namespace {

const QString PartyMaster = QStringLiteral("frmpartyMaster");

// Opens a screen by name and shows it in the main window; when openScreen() gives null nothing
// happens. Errors are reported here, so the button handlers need no handling of their own.
void showScreen(const QString &name)
{
    try {
        if (forms::Form *screen = openScreen(name))
            ShowInMainWindow(*screen);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

} // namespace

frmlistofaccount::frmlistofaccount() : forms::Form(QStringLiteral("frmlistofaccount")) { setMdiChild(true); }

void frmlistofaccount::CreateControls()
{
    setCaption(QStringLiteral("frmlistofaccount"));
    setDesignSize(13000, 9000);

    make(Command1, QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("Refresh/Print"));
    Command1->Move(120, 120, 1800, 480);
    Command1->Click = [this] { Command1_Click(); };

    make(Frame1, QStringLiteral("Frame1"));
    Frame1->setCaption(QStringLiteral("List of Account"));
    Frame1->Move(120, 720, 12760, 8160);
    make(Command2, QStringLiteral("Command2"), Frame1);
    Command2->setCaption(QStringLiteral("New group"));
    Command2->Move(240, 300, 1600, 420);
    Command2->Click = [this] { Command2_Click(); };
    make(Command3, QStringLiteral("Command3"), Frame1);
    Command3->setCaption(QStringLiteral("New Ledger"));
    Command3->Move(1960, 300, 1600, 420);
    Command3->Click = [this] { Command3_Click(); };

    make(fa, QStringLiteral("fa"), Frame1);
    fa->Move(240, 840, 12280, 7100);
    fa->setCols(Columns);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setRows(1);
    fa->setBackColor(CellColour);
    fa->setSelectionMode(grid::flexSelectionByRow);
    fa->setColHidden(0, true);
    // Both key events share one handler, so keys are swallowed whether or not a cell is being
    // edited.
    fa->KeyPress = [this](int &k) { fa_KeyPress(k); };
    fa->KeyPressEdit = [this](int, int, int &k) { fa_KeyPress(k); };
    fa->AfterRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol) {
        fa_AfterRowColChange(oldRow, oldCol, newRow, newCol);
    };
}

void frmlistofaccount::fillGriddtl()
{
    // Cutting the grid back to its fixed rows drops the previous list, so a refresh does not add
    // to it.
    fa->setColHidden(0, true);
    fa->setRows(fa->FixedRows());
    try {
        accounts::fillChartOfAccounts(run::CompanyConnection(), [this](const accounts::ChartRow &row) {
            const int r = fa->Rows();
            fa->setRows(r + 1);
            fa->setTextMatrix(r, 0, row.kind());
            fa->setTextMatrix(r, row.column(), row.text);
            // Natures, parent names and groups stand out in bold at size 13; ledgers keep the
            // grid's own font.
            if (row.level != accounts::ChartRow::Ledger) {
                fa->setCellFontBold(r, row.column(), true);
                fa->setCellFontSize(r, row.column(), 13);
            }
        });
    } catch (const rt::Error &e) {
        // The rows found until the error stay.
        ShowErrorMessage(e);
    }
    sizeColumns();
}

void frmlistofaccount::sizeColumns()
{
    // Hiding comes last because the sizing range, columns 0 to 17, includes the kind column.
    fa->setCols(Columns);
    fa->AutoSize(0, 17, 5000);
    fa->setColHidden(0, true);
}

void frmlistofaccount::fa_AfterRowColChange(int OldRow, int OldCol, int NewRow, int NewCol)
{
    // The old row may be gone: a refresh can shrink the list below the row the pointer was on.
    if (OldRow >= fa->FixedRows() && OldRow < fa->Rows())
        fa->setCellBackColor(OldRow, OldCol, CellColour);
    if (OldRow >= fa->FixedRows() && NewRow >= 0 && NewRow < fa->Rows())
        fa->setCellBackColor(NewRow, NewCol, CurrentCellColour);
    sizeColumns();
}

void frmlistofaccount::fa_KeyPress(int &KeyAscii)
{
    // Kept before KeyAscii is zeroed, since the tests below still need the key.
    const int key = KeyAscii;
    // Nothing is ever typed into the list.
    KeyAscii = 0;
    try {
        if (key == forms::vbKeyEscape) {
            if (forms::MsgBox(QStringLiteral("Exit Current Entry..."), forms::vbYesNo) == forms::vbYes)
                Unload();
        } else if (key == forms::vbKeyReturn) {
            pickRow();
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmlistofaccount::pickRow()
{
    const int r = fa->Row();
    // Column 0 gives the kind and column 3 the ledger text. A row whose text went into another
    // column leaves LedgerPick empty.
    run::LedgerPickKind = rt::Trim(fa->TextMatrix(r, 0));
    run::LedgerPick = rt::Trim(fa->TextMatrix(r, 3));
    // Loaded afresh, so that its load acts on the pick.
    if (forms::Form *open = existingScreen(PartyMaster); open && open->isLoaded())
        open->Unload();
    showScreen(PartyMaster);
}

void frmlistofaccount::Command2_Click() { showScreen(QStringLiteral("frmGROUPmaster")); }

void frmlistofaccount::Command3_Click() { showScreen(PartyMaster); }
