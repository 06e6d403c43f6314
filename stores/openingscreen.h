#pragma once
// OpeningScreen: what the two opening-stock screens share: the strip with SAVE and EXIT, the
// hidden progress bar of a fill or a save, and the editable grid of the openings below them,
// sorted up or down by "a" or "d". Each screen lays out its own row of controls between them.

#include "common/pickhelp.h"
#include "platform/data/connection.h"
#include "platform/forms/controls.h"
#include "platform/forms/controls2.h"
#include "platform/forms/form.h"
#include "platform/grid/flexgrid.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class OpeningScreen : public forms::Form {
    Q_OBJECT
public:
    using forms::Form::Form;

    static constexpr double DesignWidth = 14200;
    static constexpr double DesignHeight = 9600;
    static constexpr std::uint32_t TooltipBack = 0x80000018u;

    forms::PictureBox *Picture1 = nullptr;
    forms::ControlArray<forms::CommandButton> CmdMenu;   // 0 "SAVE"
    forms::CommandButton *Command1 = nullptr;            // "EXIT"
    grid::FlexGrid *fa = nullptr;
    forms::ProgressBar *ProgressBar1 = nullptr;

    void Form_Resize() override;

protected:
    // The window's caption and size, and Picture1 across the top with CmdMenu(0) "SAVE" running
    // `save` and Command1 "EXIT" closing the window.
    void makeStrip(const QString &title, const std::function<void()> &save);
    // ProgressBar1 from `left` on the row below the strip, hidden, counting to 3000.
    void makeProgressBar(double left);
    // fa filling the window below that row: one heading row of the captions, the columns' widths,
    // editable, in the tool-tip colour.
    void makeGrid(int columns, const char *const *captions, const double *widths);
    // The bar moved on by one a line, stopping at 900.
    void step(int lines);
    // The rows filled in (tab-separated cells) below the heading row, the bar shown meanwhile.
    void showRows(QList<QStringList> rows);
    // SAVE: `write` writes the grid's rows in one transaction, the bar shown meanwhile; then
    // `saved` is said, or the error once the write is rolled back. True when committed.
    bool writeRows(const std::function<void(data::Connection &)> &write, const QString &saved);
    // The lookup of a grid cell: the cell's edit given up; true when a row was chosen.
    static bool pickForCell(grid::FlexGrid &grid, const QString &sql, const std::vector<HelpColumn> &columns);
};
