#pragma once
// The desk a screen's demo program shows its screens on: a throwaway program folder (Program,
// pictures, Reports) with the installation's pictures and the report templates it names, both
// databases made and the run's company connection open on them, the run state of clerk 1 of
// company 3 in the year, and a main-window-like MDI area of 1280x1000 with the main window's
// report control. The demo writes its rows, shows its screens and grabs them.

#include "common/screens.h"
#include "platform/data/connection.h"
#include "platform/forms/form.h"
#include "platform/reports/reportcontrol.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

struct DemoSetup {
    QString prefix;              // the screenshots' names start with it, unless the command line names another
    int firstYear = 2010;        // the financial year from 01/04
    QString module;              // the module the launcher would have opened
    QStringList reports;         // the templates copied into Reports; "*" for every one
    bool sleeps = true;          // false: the pauses before prints are skipped
    bool previewsInDesk = false; // print previews as windows of the MDI area
};

class DemoDesk {
public:
    DemoDesk(int argc, char **argv, const DemoSetup &setup);
    ~DemoDesk();
    DemoDesk(const DemoDesk &) = delete;
    DemoDesk &operator=(const DemoDesk &) = delete;

    // The file of a screenshot: the prefix, "-", the name and ".png".
    QString shotFile(const QString &name) const;
    // The main window grabbed into shotFile(name).
    void shot(const QString &name);
    // Screen T shown in the desk at its top left corner.
    template <class T>
    T &open()
    {
        T &f = forms::Default<T>();
        ShowInMainWindow(f);
        f.subWindow()->move(0, 0);
        return f;
    }
    // The application's event loop until the demo quits it, then the run state reset: what main
    // returns.
    int exec();

    QString prefix;
    QTemporaryDir dir;
    data::Connection &db;
    QMainWindow main;
    QMdiArea *mdi = nullptr;
    reports::ReportControl report;
};

} // namespace testsupport
