#pragma once
// StatementScreen: what the trial balance and the final statements share: the three-line title
// Label1 and the period "From Date" dtpfrom to "To Date" dtpto, with the rebuild button Command1.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <cstdint>
#include <functional>

class StatementScreen : public forms::Form {
    Q_OBJECT
public:
    static constexpr std::uint32_t CellColour = 0x80000018u;       // the system's tooltip background
    static constexpr std::uint32_t CurrentCellColour = 0xFFFFC0u;  // light cyan

    forms::Label *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr;
    forms::DTPicker *dtpfrom = nullptr, *dtpto = nullptr;
    forms::CommandButton *Command1 = nullptr;

protected:
    explicit StatementScreen(const QString &name);
    void Form_Resize() override;
    // The title, the two dates and Command1 (its caption and width as given; no click yet).
    void makeTitleAndPeriod(const QString &commandCaption, int commandLeft, int commandWidth);
    // The title `name` over the company's name and the window's caption; the period the
    // financial year.
    void showTitleAndYear(const QString &name);
    // Command1: the work table emptied, the statement built again by `build`, then on "Are You
    // Sure Preview  ?" Yes printed by `print`, and whatever the answer `then` (when given). An
    // error is said.
    void rebuildAndPreview(const std::function<void()> &build, const std::function<void()> &print,
                           const std::function<void()> &then = {});
    // A key in a statement's grid: Escape asks "Exit Current Entry..." and closes the window on
    // Yes; any other key goes to `drill` with the current row. The key is spent; an error is said.
    void statementKey(grid::FlexGrid &grid, int &KeyCode, const std::function<void(int row, int &KeyCode)> &drill);
};
