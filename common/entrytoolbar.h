#pragma once
// The toolbar of the master screens: the control array Command1 along the top strip, its two
// states (browsing: "ADD" ... "EXIT"; entry: "SAVE" ... "CANCEL"), the click dispatch on the
// index, and the fixed save and delete message flows.
//
// Each screen keeps its own captions, which buttons it has and which stay disabled; the helpers
// skip an index the screen has no button for.

#include "platform/forms/control.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace forms {
class CommandButton;
class Form;
} // namespace forms

namespace entrytoolbar {

using Buttons = forms::ControlArray<forms::CommandButton>;

struct Button {
    int index;
    const char *caption;
};

// Buttons stand left to right in list order, `step` twips apart.
struct Row {
    double left = 60;
    double step = 1160;
    double width = 1100;
    double top = 60;
    double height = 600;
};

// Makes the button of an index in the screen's array (Form::make is the screen's own).
using MakeButton = std::function<forms::CommandButton *(int index)>;

// Makes, captions and places each button; its click calls `click` with its index.
void build(const std::vector<Button> &buttons, const Row &row, const MakeButton &make,
           const std::function<void(int)> &click);

// Entry: button 0 "SAVE", button 5 "CANCEL" with their pictures; 1 to 4 disabled, 0 and 5 enabled.
void showEntry(const Buttons &toolbar);
// Browsing: button 0 "ADD", button 5 "EXIT" with their pictures; every button enabled but those
// listed, which are disabled.
void showBrowse(const Buttons &toolbar, std::initializer_list<int> disabled);
// Button 5 alone reads "CANCEL" (a record shown for viewing).
void showCancel(const Buttons &toolbar);

// What each button does. Buttons 0 and 5 act on their caption; 1 to 4 bear the usual captions'
// names, whatever the screen shows on them. An unset action does nothing, an unset `exit`
// unloads the form.
struct Actions {
    std::function<void()> add{}, save{};                       // 0: "ADD" / otherwise
    std::function<void()> edit{}, remove{}, view{}, print{};   // 1, 2, 3, 4
    std::function<void()> exit{}, cancel{};                    // 5: "EXIT" / otherwise
};

// The click handler of the array; a run-time error ends in ShowErrorMessage.
void click(forms::Form &form, const Buttons &toolbar, int index, const Actions &actions);

// Validates and, when that passes, saves and says "Record Saved Successfully" or "Unable To Save
// Record". False when the validation stopped it (nothing saved, nothing said).
bool saveEntry(const std::function<bool()> &validate, const std::function<bool()> &save);

// A check of the entry failed: says what to enter (information icon) and takes the focus there.
// Always false, for `return refuseEntry(...)` in a validation.
bool refuseEntry(const QString &message, forms::Control *focus);

// Asks "Are You Sure?" and runs `remove`, which answers why the record stays (shown as it is;
// an empty text says nothing) or no refusal when it went ("Record Deleted Successfully" is said).
// True when it went.
bool deleteEntry(const std::function<std::optional<QString>()> &remove);

// "PRINT": the report file under BasePath's Reports folder on the main report control, the
// formulas cleared first, shown in a window of the title. Error 91 without a report control.
void printReport(const QString &reportFile, const QString &title, const QString &selection = QStringLiteral("1=1"),
                 const QString &formula = QStringLiteral("x=''"));

// The refusals a delete may answer.
QString noDeleteRightsText();   // role 1 deletes nothing
QString relatedRecordText();    // rows elsewhere still name the record
QString usedInDocumentText();   // a document line names the record

// The picture files of the two states, under BasePath.
QString picturePath(const char *file);

} // namespace entrytoolbar
