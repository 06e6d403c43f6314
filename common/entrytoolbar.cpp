#include "common/entrytoolbar.h"

#include "state/runstate.h"
#include "common/dataaccess.h"
#include "common/gridhelpers.h"
#include "common/screens.h"
#include "platform/forms/controls.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/form.h"
#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"

#include <algorithm>

namespace entrytoolbar {

namespace {

void setButton(const Buttons &toolbar, int index, const char *caption, const char *picture)
{
    if (forms::CommandButton *button = toolbar[index]) {
        button->setCaption(QString::fromLatin1(caption));
        button->setPicture(picturePath(picture));
    }
}

void enable(const Buttons &toolbar, int index, bool on)
{
    if (forms::CommandButton *button = toolbar[index])
        button->setEnabled(on);
}

bool reads(const Buttons &toolbar, int index, QLatin1String caption)
{
    const forms::CommandButton *button = toolbar[index];
    return button && button->Caption() == caption;
}

void run(const std::function<void()> &action)
{
    if (action)
        action();
}

} // namespace

QString picturePath(const char *file) { return run::BasePath + QStringLiteral("\\pictures\\") + QString::fromLatin1(file); }

void build(const std::vector<Button> &buttons, const Row &row, const MakeButton &make,
           const std::function<void(int)> &click)
{
    double left = row.left;
    for (const Button &b : buttons) {
        forms::CommandButton *button = make(b.index);
        button->setCaption(QString::fromLatin1(b.caption));
        button->Move(left, row.top, row.width, row.height);
        button->Click = [click, i = b.index] { click(i); };
        left += row.step;
    }
}

void showEntry(const Buttons &toolbar)
{
    setButton(toolbar, 0, "SAVE", "save.bmp");
    setButton(toolbar, 5, "CANCEL", "Cancel.bmp");
    for (int i = 1; i <= 4; ++i)
        enable(toolbar, i, false);
    enable(toolbar, 0, true);
    enable(toolbar, 5, true);
}

void showBrowse(const Buttons &toolbar, std::initializer_list<int> disabled)
{
    setButton(toolbar, 0, "ADD", "DWNLOAD.GIF");
    setButton(toolbar, 5, "EXIT", "exit.gif");
    for (const auto &[index, button] : toolbar)
        button->setEnabled(std::find(disabled.begin(), disabled.end(), index) == disabled.end());
}

void showCancel(const Buttons &toolbar) { setButton(toolbar, 5, "CANCEL", "Cancel.bmp"); }

void click(forms::Form &form, const Buttons &toolbar, int index, const Actions &actions)
{
    try {
        switch (index) {
        case 0:
            run(reads(toolbar, 0, QLatin1String("ADD")) ? actions.add : actions.save);
            break;
        case 1:
            run(actions.edit);
            break;
        case 2:
            run(actions.remove);
            break;
        case 3:
            run(actions.view);
            break;
        case 4:
            run(actions.print);
            break;
        case 5:
            if (!reads(toolbar, 5, QLatin1String("EXIT")))
                run(actions.cancel);
            else if (actions.exit)
                actions.exit();
            else
                form.Unload();
            break;
        default:
            break;
        }
    } catch (const rt::Error &e) {
        ShowErrorMessage(e);
    }
}

bool saveEntry(const std::function<bool()> &validate, const std::function<bool()> &save)
{
    if (!validate())
        return false;
    const bool saved = save();
    forms::MsgBox(saved ? QStringLiteral("Record Saved Successfully") : QStringLiteral("Unable To Save Record"),
                  forms::vbInformation);
    return true;
}

bool refuseEntry(const QString &message, forms::Control *focus)
{
    forms::MsgBox(message, forms::vbInformation);
    focus->SetFocus();
    return false;
}

bool deleteEntry(const std::function<std::optional<QString>()> &remove)
{
    if (forms::MsgBox(QStringLiteral("Are You Sure?"), forms::vbYesNo) != forms::vbYes)
        return false;
    const std::optional<QString> refused = remove();
    if (!refused) {
        forms::MsgBox(QStringLiteral("Record Deleted Successfully"), forms::vbInformation);
        return true;
    }
    if (!refused->isEmpty())
        forms::MsgBox(*refused, forms::vbInformation);
    return false;
}

void printReport(const QString &reportFile, const QString &title, const QString &selection, const QString &formula)
{
    ClearReportFormulas();
    reports::ReportControl *report = run::MainReportControl;
    if (!report)
        rt::raise(rt::err::ObjectRequired);
    report->setDiscardSavedData(true);
    report->setSelectionFormula(selection);
    report->setFormulas(0, formula);
    report->setReportFileName(run::BasePath + QStringLiteral("\\Reports\\") + reportFile);
    report->setWindowTitle(title);
    report->setAction(1);
}

QString noDeleteRightsText() { return QStringLiteral("You Don't Have Rights To Delete Record"); }

QString relatedRecordText() { return QStringLiteral("You Have Related Record To This In Another Record. Delete Those First."); }

QString usedInDocumentText() { return QStringLiteral("This Item Already use In Other PO,Delete Thate PO First"); }

} // namespace entrytoolbar
