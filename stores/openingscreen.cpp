/*
 * Builds the common controls of the opening-stock windows and runs their fill and save. makeStrip,
 * makeProgressBar and makeGrid create the controls that showRows and writeRows then use, so a
 * screen has to call them first. Both of these show the bar and move it through step, while the
 * screen itself supplies the rows or the function that writes them.
 */
#include "stores/openingscreen.h"

#include "common/dataaccess.h"
#include "common/framework.h"
#include "platform/data/locks.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/error.h"
#include "state/runstate.h"
#include "common/gridhelpers.h"

#include <algorithm>
#include <optional>

namespace {
constexpr int ProgressStop = 900;
}

void OpeningScreen::Form_Resize() { ResizeFormControls(*this); }

void OpeningScreen::makeStrip(const QString &title, const std::function<void()> &save)
{
    setCaption(title);
    setDesignSize(DesignWidth, DesignHeight);
    make(Picture1, QStringLiteral("Picture1"));
    Picture1->Move(0, 0, DesignWidth, 720);
    forms::CommandButton *saveButton = make(CmdMenu, 0, QStringLiteral("CmdMenu"), Picture1);
    saveButton->setCaption(QStringLiteral("SAVE"));
    saveButton->Move(60, 60, 1100, 600);
    saveButton->Click = save;
    make(Command1, QStringLiteral("Command1"), Picture1);
    Command1->setCaption(QStringLiteral("EXIT"));
    Command1->Move(1220, 60, 1100, 600);
    Command1->Click = [this] { Unload(); };
}

void OpeningScreen::makeProgressBar(double left)
{
    make(ProgressBar1, QStringLiteral("ProgressBar1"));
    ProgressBar1->Move(left, 860, 5000, 330);
    ProgressBar1->setMin(0);
    ProgressBar1->setMax(3000);
    ProgressBar1->setVisible(false);
}

void OpeningScreen::makeGrid(int columns, const char *const *captions, const double *widths)
{
    make(fa, QStringLiteral("fa"));
    fa->Move(120, 1400, DesignWidth - 240, DesignHeight - 1520);
    SetLineGridHeadings(*fa, columns, captions, widths);
    fa->setBackColor(TooltipBack);
    fa->KeyPress = [this](int &k) {
        if (k == 'a' || k == 'A')
            fa->Sort(grid::flexSortGenericAscending);
        else if (k == 'd' || k == 'D')
            fa->Sort(grid::flexSortGenericDescending);
    };
}

void OpeningScreen::showRows(QList<QStringList> rows)
{
    // Redrawing is off while rows are added, so the grid is not painted again for each one.
    fa->setRedraw(false);
    ProgressBar1->setVisible(true);
    for (QStringList &row : rows)
        fa->AddRow(std::move(row));
    step(int(rows.size()));
    fa->setRedraw(true);
    ProgressBar1->setVisible(false);
}

bool OpeningScreen::writeRows(const std::function<void(data::Connection &)> &write, const QString &saved)
{
    // The error is kept and shown only after the transaction has ended, so no lock is held while
    // the message waits for the user.
    std::optional<rt::Error> failure;
    try {
        data::Connection &cn = run::CompanyConnection();
        // Beside other desks' saves: each screen's write takes the locks of what it replaces.
        data::Transaction transaction(cn);
        ProgressBar1->setVisible(true);
        ProgressBar1->setValue(1);
        write(cn);
        step(fa->Rows() - fa->FixedRows());
        // Reached only when the write raised no error; otherwise the transaction goes out of scope
        // uncommitted.
        transaction.commit();
    } catch (const rt::Error &e) {
        failure = e;
    }
    ProgressBar1->setVisible(false);
    if (failure) {
        ShowErrorMessage(*failure);
        return false;
    }
    forms::MsgBox(saved);
    return true;
}

bool OpeningScreen::pickForCell(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns)
{
    return PickFromHelpForLine(grid, sql, columns);
}

void OpeningScreen::step(int lines)
{
    // From 1, forty lines move the bar to 41 and two thousand move it to 900. The outer max keeps
    // a bar already beyond 900 from moving back.
    ProgressBar1->setValue(std::max(ProgressBar1->Value(), std::min(ProgressStop, ProgressBar1->Value() + lines)));
}
