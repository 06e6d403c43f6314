#pragma once
// StatementScreen: what the trial balance and the final statements share: the three-line title
// Label1 and the period "From Date" dtpfrom to "To Date" dtpto, with the rebuild button Command1.

#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"

#include <cstdint>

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
    // The title, the two dates and Command1 (its caption and width as given; no click yet).
    void makeTitleAndPeriod(const QString &commandCaption, int commandLeft, int commandWidth);
};
