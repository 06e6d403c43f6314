#pragma once
// The report control the screens print through. It keeps every setting between prints until it
// is changed (the main window's control is shared by all screens); each object has its own.
// Action 1 reads the template and all its rows through the run's company connection, then opens
// a new preview window, prints, or writes a file.

#include "platform/data/connection.h"
#include "platform/reports/pagemodel.h"
#include "platform/reports/preview.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPrinter;
class QWidget;

namespace reports {

class PreviewWindow;

class ReportControl {
public:
    enum Destination { ToWindow = 0, ToPrinter = 1, ToFile = 2 };
    enum WindowStates { Normal = 0, Minimized = 1, Maximized = 2 };

    ReportControl();
    ~ReportControl();
    ReportControl(const ReportControl &) = delete;
    ReportControl &operator=(const ReportControl &) = delete;

    // Where the run's company connection is found at each print; every control reads through it.
    // Asked each time, so a connection replaced by a year selection is never left dangling.
    static void setConnectionSource(std::function<data::Connection *()> source);
    static data::Connection *connection();
    // Where a new preview window goes (the main window's MDI area); default: a top-level window.
    static void setPreviewHost(std::function<void(QWidget *)> host);
    static const std::function<void(QWidget *)> &previewHost();
    // Sets up the printer before a print; false cancels. Default: Qt's print dialog.
    static void setPrinterSetup(std::function<bool(QPrinter &)> setup);
    static std::function<bool(QPrinter &)> printerSetup();

    // Accepted and kept; every run reads the data afresh.
    void setDiscardSavedData(bool v) { m_discardSavedData = v; }
    bool DiscardSavedData() const { return m_discardSavedData; }
    void setSelectionFormula(const QString &v) { m_selection = v; }
    const QString &SelectionFormula() const { return m_selection; }
    // Formula slot i as a text "name='value'"; slots grow as needed.
    void setFormulas(int index, const QString &text);
    QString Formulas(int index) const;
    void setReportFileName(const QString &v) { m_reportFileName = v; }
    const QString &ReportFileName() const { return m_reportFileName; }
    void setWindowTitle(const QString &v) { m_windowTitle = v; }
    const QString &WindowTitle() const { return m_windowTitle; }
    void setReportTitle(const QString &v) { m_reportTitle = v; }
    const QString &ReportTitle() const { return m_reportTitle; }
    void setDestination(int v) { m_destination = v; }
    int Destination() const { return m_destination; }
    void setPrintFileName(const QString &v) { m_printFileName = v; }
    const QString &PrintFileName() const { return m_printFileName; }
    void setPrintFileType(int v) { m_printFileType = v; } // any type is written as PDF
    int PrintFileType() const { return m_printFileType; }
    void setWindowState(int v) { m_windowState = v; }
    int WindowState() const { return m_windowState; }
    // Accepted and ignored: SQLite needs no password, and the run's connection is always used.
    void setPassword(const QString &v) { m_password = v; }
    const QString &Password() const { return m_password; }
    void setConnect(const QString &v) { m_connect = v; }
    const QString &Connect() const { return m_connect; }

    // Action 1 runs the report; other values do nothing. Raises rt::Error: a missing template,
    // a bad formula, a field the template does not hold, a database error. Nothing is shown then.
    void setAction(int action);
    void run();

    // What the last successful run produced, for tests and the host.
    std::shared_ptr<const Document> lastDocument() const { return m_last; }
    PreviewWindow *lastPreview() const { return m_lastPreview.data(); }

    // The template's path: "\" read as "/", and the file found without regard to letter case.
    static QString resolveTemplatePath(const QString &fileName);

private:
    bool m_discardSavedData = false;
    QString m_selection;
    std::vector<QString> m_formulas;
    QString m_reportFileName;
    QString m_windowTitle;
    QString m_reportTitle;
    int m_destination = ToWindow;
    QString m_printFileName;
    int m_printFileType = 0;
    int m_windowState = Normal;
    QString m_password;
    QString m_connect;
    std::shared_ptr<const Document> m_last;
    QPointer<PreviewWindow> m_lastPreview;
};

} // namespace reports
