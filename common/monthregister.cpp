/*
 * Shows a year's months in a grid with a bar chart and two totals, and opens a ledger window on
 * the month chosen there. The derived screen supplies the rows to showMonths, calTotal adds up the
 * cell texts, and drillDown reads the date back from hidden column 0, so the grid itself is the
 * store between these steps. makeMonthGrid must run first, because the other steps use the
 * controls it creates. drillDown hands the period on through the shared run state and also through
 * the new window's own date pickers.
 */
#include "common/monthregister.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "common/gridhelpers.h"
#include "common/screenregistry.h"
#include "common/screens.h"
#include "common/words.h"
#include "platform/forms/chart.h"
#include "platform/forms/constants.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/dialogs.h"
#include "platform/grid/flexgrid.h"
#include "platform/runtime/error.h"
#include "platform/runtime/functions.h"
#include "platform/runtime/money.h"
#include "state/runstate.h"

#include <QMetaObject>
#include <QVariant>

#include <cstdint>

namespace {

constexpr std::uint32_t TipBack = 0x80000018u;   // the system colour of tooltip backgrounds
constexpr std::uint32_t CellBack = 0xFFFFC0u;

// The cell left in the tooltip colour, the cell entered in the highlight colour (heading row aside).
void cellColours(grid::FlexGrid &grid, int oldRow, int oldCol, int newRow, int newCol)
{
    // A move out of the heading row stops here, so the cell entered is not coloured either. The
    // bounds tests below cover a grid that has shrunk since the old position was noted.
    if (oldRow == 0)
        return;
    if (oldRow < grid.Rows() && oldCol < grid.Cols())
        grid.setCellBackColor(oldRow, oldCol, TipBack);
    if (newRow < grid.Rows() && newCol < grid.Cols())
        grid.setCellBackColor(newRow, newCol, CellBack);
}

} // namespace

void MonthRegisterScreen::makeMonthGrid(const MonthGridDesign &design)
{
    makeAt(fa, "fa", {design.left, design.gridTop, design.width, 3900}, frmmonth);
    fa->setCols(9);
    fa->setRows(1);
    fa->setFixedRows(1);
    fa->setFixedCols(0);
    fa->setEditable(grid::flexEDNone);
    const char *const headers[] = {"Entryno", "Month", "Debit", "Credit", "Closing Balance", "", "", "", ""};
    const double widths[] = {810, 3000, 3000, 3000, 3195, 1080, 1080, 1080, 1080};
    for (int c = 0; c < 9; ++c) {
        fa->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
        fa->setColWidth(c, widths[c]);
        // Hides column 0, which drillDown still reads, and columns 5 to 8, which have no captions.
        fa->setColHidden(c, c == 0 || c > 4);
    }
    if (design.datedFirstColumn)
        fa->setColFormat(0, QStringLiteral("dd/mm/yyyy"));
    fa->setColFormat(2, QStringLiteral("#,###.##"));
    fa->setColFormat(3, QStringLiteral("#,###.##"));
    fa->setColFormat(4, design.closingFormat);
    fa->setColFormat(5, QStringLiteral("#,###.##"));
    fa->setColAlignment(1, grid::flexAlignLeftCenter);
    // Enter drills into the current month; Esc asks before the screen goes; every key is taken.
    fa->KeyPress = [this](int &keyAscii) {
        if (keyAscii == forms::vbKeyReturn)
            drillDown(fa->Row());
        // The key is zeroed before Unload and the handler returns straight after it, so nothing of
        // the screen is used once it is gone. Answering No falls through to the last line, which
        // takes the key.
        if (keyAscii == forms::vbKeyEscape &&
            forms::MsgBox(QStringLiteral("Exit Current Entry..."), forms::vbYesNo) == forms::vbYes) {
            keyAscii = 0;
            Unload();
            return;
        }
        keyAscii = 0;
    };
    fa->KeyPressEdit = [this](int row, int, int &k) {
        if (k == forms::vbKeyReturn)
            drillDown(row);
    };
    fa->DblClick = [this] { drillDown(fa->Row()); };
    fa->BeforeRowColChange = [this](int oldRow, int oldCol, int newRow, int newCol, bool &) {
        cellColours(*fa, oldRow, oldCol, newRow, newCol);
    };
    makeAt(MSChart1, "MSChart1", {design.left, design.chartTop, design.width, 2880}, frmmonth);
    MSChart1->setChartType(forms::VtChChartType2dBar);
    makeCaptioned(lbltotal, "lbltotal", "Total", {1200, design.totalsTop + 40, 1200, 285}, frmmonth);
    makeAt(TXTDRTOTAL, "TXTDRTOTAL", {3000, design.totalsTop, 2400, 330}, frmmonth);
    TXTDRTOTAL->setLocked(true);
    makeAt(txtCRTOTAL, "txtCRTOTAL", {5520, design.totalsTop, 2400, 330}, frmmonth);
    txtCRTOTAL->setLocked(true);
}

void MonthRegisterScreen::showMonths(const std::vector<MonthLine> &months)
{
    // The chart has twelve rows whatever the number of months: with 5 months the other 7 stay
    // empty, and a thirteenth would show in the grid without a bar.
    std::vector<std::vector<QVariant>> chart(12, std::vector<QVariant>(2));
    fa->setRows(1);
    for (int n = 0; n < int(months.size()); ++n) {
        const MonthLine &m = months[n];
        const QString caption = MonthYearCaption(m.first);
        // calTotal and drillDown read these cells by position, so the order must stay: date,
        // month, debit, credit, closing. AddItem splits at tabs, so a tab inside a text would
        // shift the cells after it.
        const QStringList cells{rt::Format(rt::Variant(m.first), QStringLiteral("dd/mm/yyyy")), caption, m.debit,
                                m.credit, m.closing};
        fa->AddItem(cells.join(QLatin1Char('\t')));
        if (n < 12) {
            chart[n][0] = caption.left(3);
            chart[n][1] = m.bar;
        }
    }
    calTotal();
    MSChart1->setChartData(chart);
    MSChart1->Refresh();
}

void MonthRegisterScreen::fillMonthsOnce(const std::function<void()> &setUp)
{
    // A count rather than a flag lets calls nest: an inner call only brings it from 2 back to 1,
    // so the fill is left to the outer one.
    ++m_monthsHeld;
    try {
        setUp();
    } catch (...) {
        // Without this step monthsHeld() would stay true after an error and later fills would be
        // held back for good.
        --m_monthsHeld;
        throw;
    }
    if (--m_monthsHeld == 0)
        fillGridmonth();
}

void MonthRegisterScreen::preview(const std::function<void()> &prints)
{
    // `prints` is captured by reference, so the function handed to the base must not be kept
    // beyond this call.
    RegisterScreen::preview([this, &prints] {
        prints();
        fillGridmonth();
    });
}

// Kept out of the template chosenView because the header only declares OptionButton, and Value()
// cannot be called on an incomplete type.
bool MonthRegisterScreen::optionSet(const forms::OptionButton &option) { return option.Value(); }

void MonthRegisterScreen::calTotal()
{
    double debit = 0, credit = 0;
    for (int r = 1; r < fa->Rows(); ++r) {
        debit += rt::Val(fa->TextMatrix(r, 2));
        credit += rt::Val(fa->TextMatrix(r, 3));
    }
    // Rounds the finished sum, not each month, with ties going to the even digit: 10.125 becomes
    // 10.12 and 10.375 becomes 10.38.
    TXTDRTOTAL->setText(rt::Format(rt::Variant(money::halfEven(debit, 2)), QStringLiteral("00.00")));
    txtCRTOTAL->setText(rt::Format(rt::Variant(money::halfEven(credit, 2)), QStringLiteral("00.00")));
}

void MonthRegisterScreen::drillDown(int row)
{
    if (row < 1 || row >= fa->Rows())
        return;
    // A month whose only figure is its closing balance opens nothing.
    if (rt::Val(fa->TextMatrix(row, 3)) == 0 && rt::Val(fa->TextMatrix(row, 2)) == 0)
        return;
    try {
        // This shared date is overwritten before the window is made and keeps the new value even
        // when newScreen returns none.
        run::SelectedDate = rt::CDate(rt::Variant(fa->TextMatrix(row, 0)));
        // A window of its own for each drill-down, so two months stand side by side.
        QPointer<forms::Form> view = newScreen(QStringLiteral("frminventryitem"));
        if (!view)
            return;
        m_lastView = view;
        // Loaded first, so its own load does not put its default period over the month's.
        view->Load();
        // The controls are found by object name and skipped when absent, so renaming one in the
        // ledger screen silently drops its step here.
        if (auto *option = view->findChild<forms::OptionButton *>(QStringLiteral("optparydtl")))
            option->setValue(true);
        // The period is the whole calendar month: 1 February 2024 gives 1 to 29 February.
        run::PeriodFromDate = run::SelectedDate;
        run::PeriodToDate = rt::Date::fromYmd(run::SelectedDate.year(), run::SelectedDate.month(),
                                              DaysInMonth(run::SelectedDate));
        if (auto *from = view->findChild<forms::DTPicker *>(QStringLiteral("dtfrom")))
            from->setValue(rt::Variant(run::PeriodFromDate));
        if (auto *to = view->findChild<forms::DTPicker *>(QStringLiteral("dtto")))
            to->setValue(rt::Variant(run::PeriodToDate));
        ShowInMainWindow(*view);
        // Showing the window can run handlers that close it; the QPointer is then null and must
        // not be followed.
        if (!view)
            return;
        const QString name = drillDownLedgerName();
        if (auto *box = view->findChild<forms::TextBox *>(QStringLiteral("txtdata")))
            box->setText(name);
        // The method is called by its name through Qt's meta-object system, so it must remain a
        // slot or invokable. The direct connection runs it before drillDown goes on, with the name
        // already in txtdata.
        QMetaObject::invokeMethod(view.data(), "ledgerdtl", Qt::DirectConnection);
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

void MonthRegisterScreen::Form_Resize() { ResizeFormControls(*this); }

void MonthRegisterScreen::Form_GotFocus()
{
    // Nine columns, the first seven sized to their texts, the first month lit.
    fa->setCols(9);
    for (int c = 0; c <= 6; ++c)
        fa->AutoSize(c);
    // Old and new cell are the same here: it is painted in the tooltip colour first and the
    // highlight colour then stays.
    if (fa->Rows() > 1)
        cellColours(*fa, 1, 1, 1, 1);
}

void MonthRegisterScreen::Form_KeyDown(int &KeyCode, int)
{
    // A key on the form shows the month frame; Up or Down put the user on the first month.
    frmmonth->setVisible(true);
    if ((KeyCode == forms::vbKeyUp || KeyCode == forms::vbKeyDown) && fa->Rows() > 1) {
        fa->setRow(1);
        fa->setCol(1);
    }
}

// Release repeats the step of the press, so one tap of Down selects the first month twice.
void MonthRegisterScreen::Form_KeyUp(int &KeyCode, int Shift) { Form_KeyDown(KeyCode, Shift); }
