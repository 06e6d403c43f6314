/*
 * Shows the profit and loss account and the balance sheet on one shared screen, with two grids
 * side by side, their totals and a line on the stock basis. The shared class lays out and fills
 * the controls; each statement supplies fillGriddtl, which builds its figures and hands them to
 * show. Command1 passes three steps to rebuildAndPreview: build the statement, copy it for
 * printing, and do what follows a refresh. Printing and the Profit box read the texts on the
 * screen, so the grids and totals must be filled first. The profit and loss account adds a panel
 * of twelve monthly stock values and posts its result to the books.
 */
#include "accounts/frmfinalaccounts.h"

#include "accounts/finalprint.h"
#include "accounts/ledgeropen.h"
#include "accounts/trialbalance.h"
#include "common/bookamounts.h"
#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/inpututils.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "platform/forms/constants.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <QMetaObject>

namespace {
// Printing reads the grids up to column 11, so there must be at least 12 columns.
constexpr int GridColumns = 20;
// In the order of the financial year: index 0 is April and 11 is March, the same index as the
// month boxes and the stored values.
const char *const MonthCaptions[12] = {"April", "May", "Jun", "Jul", "Aug", "sept",
                                       "oct", "Nov", "dec", "Jan", "Feb", "March"};
} // namespace

FinalAccountsScreen::FinalAccountsScreen(const QString &name, accounts::FinalStatement statement)
    : StatementScreen(name), m_statement(statement)
{
}

void FinalAccountsScreen::CreateControls()
{
    const bool pl = m_statement == accounts::FinalStatement::ProfitAndLoss;
    setCaption(QStringLiteral("Form1"));
    setDesignSize(12000, 10500);

    makeTitleAndPeriod(pl ? QStringLiteral("Refresh/Print") : QStringLiteral("Refrash/Print"), 6100, 1700);
    Command1->Click = [this] { Command1_Click(); };
    make(chkdtl, QStringLiteral("chkdtl"));
    chkdtl->setCaption(QStringLiteral("Detail"));
    chkdtl->Move(8000, 1120, 1000, 320);
    chkdtl->setValue(forms::vbChecked);

    make(frmmonth, QStringLiteral("frmmonth"));
    frmmonth->setCaption(pl ? QStringLiteral("Expenses") : QStringLiteral(" Liabilities"));
    frmmonth->Move(240, 1900, 5700, 7100);
    make(Frame1, QStringLiteral("Frame1"));
    Frame1->setCaption(pl ? QStringLiteral("Income") : QStringLiteral(" Assets"));
    Frame1->Move(6060, 1900, 5700, 7100);
    make(fa, QStringLiteral("fa"), frmmonth);
    make(fa1, QStringLiteral("fa1"), Frame1);
    for (grid::FlexGrid *g : {fa, fa1}) {
        g->Move(120, 240, 5460, 6740);
        g->setCols(GridColumns);
        g->setRows(1);
        g->setFixedRows(1);
        g->setFixedCols(0);
        g->setEditable(grid::flexEDNone);
        g->setBackColor(CellColour);
        g->KeyDown = [this, g](int &k, int) { grid_KeyDown(g, k); };
        // A double click acts as Enter on the current row. The key is a local variable because the
        // handler takes it by reference, and errors are caught here so that none leaves the grid's
        // event.
        g->DblClick = [this, g] {
            int key = forms::vbKeyReturn;
            try {
                grid_KeyDownEdit(g, g->Row(), 1, key);
            } catch (const rt::Error &e) {
                ShowErrorMessage(e);
            }
            if (m_statement == accounts::FinalStatement::BalanceSheet)
                g->AutoSize(0, 17);
        };
        // Moves the highlight from the cell being left to the one being entered. A refill can
        // shrink the grid while an old row is still current, for example from 30 rows to 1, so
        // both rows are checked against the row count before they are coloured.
        g->BeforeRowColChange = [g](int oldRow, int oldCol, int newRow, int newCol, bool &) {
            if (oldRow != 0) {
                if (oldRow < g->Rows())
                    g->setCellBackColor(oldRow, oldCol, CellColour);
                if (newRow >= 0 && newRow < g->Rows())
                    g->setCellBackColor(newRow, newCol, CurrentCellColour);
            }
            g->setCols(GridColumns);
        };
    }
    if (!pl)
        fa->Click = [this] { fa->AutoSize(0, 17); };

    make(Label5, QStringLiteral("Label5"));
    Label5->setCaption(pl ? QStringLiteral("Expenses") : QStringLiteral("Total"));
    Label5->Move(2400, 9160, 1000, 285);
    make(txtpurchase, QStringLiteral("txtpurchase"));
    txtpurchase->Move(3500, 9100, 1800, 360);
    // Locked because the totals are results, yet their texts are read back for the print and for
    // the profit.
    txtpurchase->setLocked(true);
    make(Label3, QStringLiteral("Label3"));
    Label3->setCaption(pl ? QStringLiteral("Income") : QStringLiteral("Total"));
    Label3->Move(6300, 9160, 1000, 285);
    make(txtsales, QStringLiteral("txtsales"));
    txtsales->Move(7400, 9100, 1800, 360);
    txtsales->setLocked(true);

    make(ProgressBar1, QStringLiteral("ProgressBar1"));
    ProgressBar1->Move(240, 9600, 11520, 240);
    make(lblstock, QStringLiteral("lblstock"));
    lblstock->Move(240, 9900, 11520, 500);
    lblstock->setWordWrap(true);
}

void FinalAccountsScreen::Form_Load()
{
    try {
        const bool pl = m_statement == accounts::FinalStatement::ProfitAndLoss;
        PrepareForm(*this);
        showTitleAndYear(pl ? QStringLiteral("Profit & Loss A/c") : QStringLiteral("Balance Sheet"));
        // Column 0 is hidden but still in use: it holds the key that opens a row's ledger.
        fa->setColHidden(0, true);
        fa1->setColHidden(0, true);
        if (!pl)
            run::CompanyConnection().execute(QStringLiteral("delete from tmpcommen"));
        // Runs the version of the actual statement, so the screen opens with its figures already
        // in place.
        fillGriddtl();
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// Leaves monthlyStock at its default of true; the profit and loss account replaces it with its own
// tick, while the balance sheet keeps the default.
accounts::FinalOptions FinalAccountsScreen::options() const
{
    accounts::FinalOptions o;
    o.from = dtpfrom->date();
    o.to = dtpto->date();
    o.lessDetail = chkdtl->Value() == forms::vbChecked;
    return o;
}

// Replaces the contents of both grids and their totals with a newly built statement. It reads the
// result in place and keeps no reference to it after returning.
void FinalAccountsScreen::show(const accounts::FinalAccounts &f)
{
    const struct {
        grid::FlexGrid *grid;
        const accounts::FinalSide &side;
        forms::TextBox *total;
    } sides[] = {{fa, f.first, txtpurchase}, {fa1, f.second, txtsales}};
    for (const auto &s : sides) {
        const bool first = s.grid == fa;
        // Cutting back to one row drops the previous statement and keeps the heading row.
        s.grid->setRows(1);
        ProgressBar1->setValue(1);
        // Drawing is held back while rows are added and formatted, then turned on again for the
        // whole side at once.
        s.grid->setRedraw(false);
        for (const accounts::FinalRow &row : s.side.rows) {
            s.grid->AddItem(accounts::finalRowText(row, m_statement, first));
            const int r = s.grid->Rows() - 1;
            if (row.kind == accounts::FinalRow::Group || row.kind == accounts::FinalRow::SubGroup) {
                // Main groups get size 16 and sub-groups 13, both bold, over the name and the
                // amount; stock and ledger rows keep the grid's own font.
                s.grid->setRangeFontSize(r, 1, r, 2, row.kind == accounts::FinalRow::Group ? 16 : 13);
                s.grid->setRangeFontBold(r, 1, r, 2, true);
            }
        }
        s.grid->setRedraw(true);
        // The total is the side's own figure, not a sum of the rows shown, so leaving out ledger
        // rows does not change it.
        s.total->setText(accounts::wholeRupees(s.side.total));
    }
    lblstock->setCaption(f.stockBasis);
    for (int c = 0; c <= 8; ++c) {
        fa->AutoSize(c);
        fa1->AutoSize(c);
    }
    // The figures stay in view: a name wider than the amount leaves of the grid is cut instead,
    // as the big headings of the groups would push the amount past the grid's edge.
    constexpr double ScrollBarAndBorders = 400;
    for (grid::FlexGrid *g : {fa, fa1}) {
        const double shownKey = g->ColHidden(0) ? 0 : g->ColWidth(0);
        // With the grid 5460 wide, the key hidden and an amount column of 1200, the name may take
        // 5460 - 400 - 1200 = 3860; a name column of 4500 is cut to that, and one of 3000 is left
        // alone.
        const double room = g->Width() - ScrollBarAndBorders - shownKey - g->ColWidth(2);
        // When the amount alone fills the grid there is no room to give, and the name keeps its
        // width.
        if (room > 0 && g->ColWidth(1) > room)
            g->setColWidth(1, room);
    }
}

// The shared screen has no figures of its own; both statements override this.
void FinalAccountsScreen::fillGriddtl() {}

void FinalAccountsScreen::fillGriddtlsave()
{
    accounts::StatementPrint print;
    const bool pl = m_statement == accounts::FinalStatement::ProfitAndLoss;
    print.statement = pl ? accounts::Statement::ProfitAndLoss : accounts::Statement::BalanceSheet;
    print.first = fa;
    print.second = fa1;
    print.firstTotal = txtpurchase->Text();
    print.secondTotal = txtsales->Text();
    // The cast holds because frmprofitloosac is the class that passes ProfitAndLoss to the
    // constructor. Another class doing so would have no txtfinal, and the cast would not notice.
    if (pl)
        print.profit = static_cast<frmprofitloosac *>(this)->txtfinal->Text();
    print.from = dtpfrom->date();
    print.to = dtpto->date();
    accounts::fillGriddtlsave(run::CompanyConnection(), print);
}

void FinalAccountsScreen::Command1_Click()
{
    // The steps are passed as functions, so rebuildAndPreview decides when each one runs, and the
    // calls reach the overrides of the actual statement.
    rebuildAndPreview([this] { fillGriddtl(); }, [this] { fillGriddtlsave(); }, [this] { afterRefresh(); });
}

void FinalAccountsScreen::grid_KeyDown(grid::FlexGrid *g, int &KeyCode)
{
    statementKey(*g, KeyCode, [this, g](int row, int &k) { grid_KeyDownEdit(g, row, 1, k); });
}

void FinalAccountsScreen::grid_KeyDownEdit(grid::FlexGrid *g, int Row, int Col, int &KeyCode)
{
    (void)Col;
    // Other keys, the heading row and rows outside the grid do nothing.
    if (KeyCode != forms::vbKeyReturn || Row < g->FixedRows() || Row >= g->Rows())
        return;
    const QString key = rt::Trim(g->TextMatrix(Row, 0));
    if (key.isEmpty()) {
        // A stock row: the stock summary.
        forms::Form *stock = accounts::openStatementOn("optsummary");
        if (!stock)
            return;
        // The method is looked up by its name at run time, so renaming it still compiles but ends
        // in the message below. The direct connection runs it at once, which means the summary has
        // been called before the user is told to look for it.
        if (!QMetaObject::invokeMethod(stock, "summery", Qt::DirectConnection)) {
            forms::MsgBox(QStringLiteral("The stock summary is not available yet"), forms::vbOKOnly);
            return;
        }
        forms::MsgBox(QStringLiteral("Check backside windows"), forms::vbOKOnly);
        return;
    }
    // A key of "125" opens ledger 125 for the dates on the screen; Val reads a text that does not
    // begin with a number as 0.
    accounts::openLedgerOf(int(rt::Val(key)), dtpfrom->date(), dtpto->date());
}

// ---- the profit and loss account

frmprofitloosac::frmprofitloosac()
    : FinalAccountsScreen(QStringLiteral("frmprofitloosac"), accounts::FinalStatement::ProfitAndLoss)
{
}

void frmprofitloosac::CreateControls()
{
    FinalAccountsScreen::CreateControls();
    make(Label6, QStringLiteral("Label6"));
    Label6->setCaption(QStringLiteral("Profit"));
    Label6->Move(9250, 9160, 700, 285);
    make(txtfinal, QStringLiteral("txtfinal"));
    txtfinal->Move(10050, 9100, 1600, 360);
    txtfinal->setLocked(true);
    make(Check1, QStringLiteral("Check1"));
    Check1->setCaption(QStringLiteral("Profit-Loss report close-opening Manual in hand"));
    Check1->Move(240, 1520, 5600, 320);
    Check1->setValue(forms::vbChecked);
    // Attached after the tick is set, so setting it cannot run Check1_Click before the month boxes
    // below exist.
    Check1->Click = [this] { Check1_Click(); };

    make(fraopcl, QStringLiteral("fraopcl"));
    fraopcl->setCaption(QStringLiteral("Opening - Closing"));
    fraopcl->Move(360, 2100, 3200, 6200);
    auto heading = [this](forms::Label *&slot, const char *name, const char *text, int left) {
        make(slot, QString::fromLatin1(name), fraopcl);
        slot->setCaption(QString::fromLatin1(text));
        slot->Move(left, 300, 1200, 285);
    };
    heading(Label7, "Label7", "Month", 200);
    heading(Label8, "Label8", "Opening", 1500);
    static const char *const boxes[12] = {"txtapr", "txtmay", "txtjun", "txtjuly", "txtaug", "txtsep",
                                          "txtoct", "txtnov", "txtdec", "txtjan", "txtfeb", "txtmarch"};
    for (int m = 0; m < 12; ++m) {
        auto *label = new forms::Label(fraopcl);
        label->setObjectName(QStringLiteral("lblmonth%1").arg(m));
        label->setCaption(QString::fromLatin1(MonthCaptions[m]));
        label->Move(200, 660 + m * 400, 1200, 285);
        // The panel owns the boxes as their parent, and months just points to them. They are 400
        // apart: April starts at 620 and March at 5020, ending at 5380, above the buttons at 5560.
        auto *box = new forms::TextBox(fraopcl);
        box->setObjectName(QString::fromLatin1(boxes[m]));
        box->Move(1500, 620 + m * 400, 1500, 360);
        months[std::size_t(m)] = box;
    }
    make(Command2, QStringLiteral("Command2"), fraopcl);
    Command2->setCaption(QStringLiteral("Save"));
    Command2->Move(200, 5560, 1300, 400);
    Command2->Click = [this] { Command2_Click(); };
    make(Command3, QStringLiteral("Command3"), fraopcl);
    Command3->setCaption(QStringLiteral("Close"));
    Command3->Move(1700, 5560, 1300, 400);
    Command3->Click = [this] { fraopcl->setVisible(false); };
    // The box starts ticked but the panel starts hidden; it opens when Check1 is clicked into the
    // ticked state.
    fraopcl->setVisible(false);
}

void frmprofitloosac::fillGriddtl()
{
    fa->setColHidden(0, true);
    fa1->setColHidden(0, true);
    accounts::FinalOptions o = options();
    o.monthlyStock = Check1->Value() == forms::vbChecked;
    show(accounts::buildProfitAndLoss(run::CompanyConnection(), o));
    // Taken from the two totals as shown, so the three boxes agree with each other. An income of
    // 1200 against expenses of 1500 gives -300, a loss.
    txtfinal->setText(rt::CStr(money::halfEven(rt::Val(txtsales->Text()) - rt::Val(txtpurchase->Text()), 0)));
}

// Whatever the answer to the preview, once the statement is built.
void frmprofitloosac::afterRefresh()
{
    // Posts the figure in the Profit box, so fillGriddtl must have run for the same dates. The
    // earlier result line is replaced, so refreshing again does not add the profit twice.
    accounts::postProfit(run::CompanyConnection(), dtpfrom->date(), NumericValue(txtfinal->Text()));
}

// Shows the panel on a tick and hides it otherwise, reading the stored values again each time, so
// figures typed but not saved are lost. The clearing must come before the loading. The statement
// itself changes at the next refresh.
void frmprofitloosac::Check1_Click()
{
    try {
        ClearTextBoxes(*this);
        fraopcl->setVisible(Check1->Value() == forms::vbChecked);
        const auto values = accounts::loadMonthlyStock(run::CompanyConnection());
        for (std::size_t m = 0; m < 12; ++m)
            months[m]->setText(values[m]);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void frmprofitloosac::Command2_Click()
{
    try {
        std::array<double, 12> values{};
        // All twelve texts are read before anything is written. If one is refused, the error names
        // its month, as in "Opening Of May", nothing is saved and the panel stays open with the
        // typed figures.
        for (std::size_t m = 0; m < 12; ++m)
            // As every amount box reads its text: a figure too large to hold is refused, not 0.
            values[m] = books::requireAmountText(months[m]->Text(), QStringLiteral("Opening Of ") +
                                                                        QString::fromLatin1(MonthCaptions[m]));
        // The values belong to the running year from its start date, whatever From date is on the
        // screen.
        accounts::saveMonthlyStock(run::CompanyConnection(), run::YearStartDate, values);
        forms::MsgBox(QStringLiteral("save Current Entry..."), forms::vbOKOnly);
        fraopcl->setVisible(false);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

// ---- the balance sheet

frmbalancesheet::frmbalancesheet()
    : FinalAccountsScreen(QStringLiteral("frmbalancesheet"), accounts::FinalStatement::BalanceSheet)
{
}

// Needs no visit to the profit and loss screen first: the builder works out the carried profit
// itself from the same dates.
void frmbalancesheet::fillGriddtl() { show(accounts::buildBalanceSheet(run::CompanyConnection(), options())); }
