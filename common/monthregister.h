#pragma once
// MonthRegisterScreen: the base of the register screens that show the year month by month beside
// their prints (the sales and the purchase register). It holds the month grid fa (hidden first
// day, month, debit, credit, closing), the chart MSChart1 and the totals, with what every such
// grid does: the cell colours as the user moves, Enter or a double click to drill into a month,
// Esc to leave the screen, the form's keys that bring the grid forward, and the drill-down into a
// new ledger view (the stock statement's party ledger) for the month.
//
// A screen builds the month frame where its design puts it, fills the months from its own query
// and says which ledger name the drill-down hands on.

#include "common/registerscreen.h"
#include "platform/runtime/variant.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace forms {
class Chart;
class Control;
class Frame;
class Label;
class OptionButton;
class TextBox;
} // namespace forms
namespace grid {
class FlexGrid;
} // namespace grid

class MonthRegisterScreen : public RegisterScreen {
    Q_OBJECT
public:
    using RegisterScreen::RegisterScreen;

    forms::Frame *frmmonth = nullptr;
    grid::FlexGrid *fa = nullptr;
    forms::Chart *MSChart1 = nullptr;
    forms::TextBox *TXTDRTOTAL = nullptr, *txtCRTOTAL = nullptr;
    forms::Label *lbltotal = nullptr;

    // The ledger view the last drill-down opened, while it is open.
    forms::Form *lastLedgerView() const { return m_lastView; }

    void Form_Resize() override;
    void Form_GotFocus() override;
    void Form_KeyDown(int &KeyCode, int Shift) override;
    void Form_KeyUp(int &KeyCode, int Shift) override;

    // A month row with a debit or a credit opens a new ledger view on that month.
    void drillDown(int row);

public slots:
    void calTotal();
    // The year's months from the screen's own query.
    virtual void fillGridmonth() = 0;

protected:
    // Where the grid, the chart and the totals line stand inside frmmonth, in twips.
    struct MonthGridDesign {
        double left = 120;
        double gridTop = 240;
        double width = 14640;
        double chartTop = 4260;
        double totalsTop = 7260;
        QString closingFormat;      // the closing column's display format
        bool datedFirstColumn = false;   // the hidden first day shown as dd/mm/yyyy
    };
    // Builds fa, MSChart1, lbltotal and the total boxes in frmmonth (made by the screen first).
    void makeMonthGrid(const MonthGridDesign &design);

    // One month as the grid shows it, and its bar in the chart.
    struct MonthLine {
        rt::Date first;        // the month's first day
        QString debit, credit, closing;
        double bar = 0;
    };
    // Replaces the grid's months and the chart's bars, and totals the grid.
    void showMonths(const std::vector<MonthLine> &months);

    // `setUp` with every fill of the months it causes held (a combo set, a view chosen), then the
    // months filled once from what it left: each fill reads the year's documents again.
    void fillMonthsOnce(const std::function<void()> &setUp);
    // Inside fillMonthsOnce: fillGridmonth returns at once.
    bool monthsHeld() const { return m_monthsHeld > 0; }

    // A Preview, and the months again after it; an error leaves the months as they were.
    void preview(const std::function<void()> &prints);
    // The view of the option that is set; `otherwise` when none of them is.
    template <class View>
    static View chosenView(std::initializer_list<std::pair<forms::OptionButton *, View>> options, View otherwise)
    {
        for (const auto &[option, view] : options)
            if (optionSet(*option))
                return view;
        return otherwise;
    }
    static bool optionSet(const forms::OptionButton &option);

    // The name the ledger view of a drill-down works on; empty lists the month's entries.
    virtual QString drillDownLedgerName() const = 0;

private:
    QPointer<forms::Form> m_lastView;
    int m_monthsHeld = 0;   // nested fillMonthsOnce calls; the outermost fills
};
