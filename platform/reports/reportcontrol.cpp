/*
 * Runs a report from the settings kept in the control: it finds and loads the template, gathers
 * the formula texts, lets the engine build a Document through the current connection, then shows,
 * prints or writes it. The connection source, preview host and printer setup are shared by all
 * controls, while the settings belong to one object. The result is stored as the last step, so a
 * run that raises an error leaves the previous document in place.
 */
#include "platform/reports/reportcontrol.h"

#include "platform/reports/engine.h"
#include "platform/reports/formulas.h"
#include "platform/reports/preview.h"
#include "platform/reports/reporterror.h"
#include "platform/reports/reporttemplate.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace reports {
namespace {

std::function<data::Connection *()> g_connectionSource;
std::function<void(QWidget *)> g_previewHost;
std::function<bool(QPrinter &)> g_printerSetup;

} // namespace

ReportControl::ReportControl() = default;
ReportControl::~ReportControl() = default;

void ReportControl::setConnectionSource(std::function<data::Connection *()> source)
{
    g_connectionSource = std::move(source);
}
// Null when no source is set; run turns that into an error.
data::Connection *ReportControl::connection() { return g_connectionSource ? g_connectionSource() : nullptr; }
void ReportControl::setPreviewHost(std::function<void(QWidget *)> host) { g_previewHost = std::move(host); }
const std::function<void(QWidget *)> &ReportControl::previewHost() { return g_previewHost; }
void ReportControl::setPrinterSetup(std::function<bool(QPrinter &)> setup) { g_printerSetup = std::move(setup); }

std::function<bool(QPrinter &)> ReportControl::printerSetup()
{
    if (g_printerSetup)
        return g_printerSetup;
    // The dialog works on the caller's printer, so what the user picks there is what the pages are
    // then sent to.
    return [](QPrinter &printer) {
        QPrintDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    };
}

void ReportControl::setFormulas(int index, const QString &text)
{
    if (index < 0)
        rt::raise(rt::err::SubscriptOutOfRange);
    // Setting slot 3 of an empty control makes four slots, with 0 to 2 left empty. Reading past
    // the end gives an empty text and does not grow the list.
    if (std::size_t(index) >= m_formulas.size())
        m_formulas.resize(std::size_t(index) + 1);
    m_formulas[std::size_t(index)] = text;
}

QString ReportControl::Formulas(int index) const
{
    if (index < 0)
        rt::raise(rt::err::SubscriptOutOfRange);
    return std::size_t(index) < m_formulas.size() ? m_formulas[std::size_t(index)] : QString();
}

// When some part has no match, the cleaned-up path comes back instead of an error, so the caller
// has to test that the file exists.
QString ReportControl::resolveTemplatePath(const QString &fileName)
{
    QString path = fileName.trimmed();
    path.replace(u'\\', u'/');
    // One pass is not enough for longer runs: "////" first becomes "//" and only then "/".
    while (path.contains(QLatin1String("//")))
        path.replace(QLatin1String("//"), QLatin1String("/"));
    if (path.isEmpty() || QFileInfo::exists(path))
        return path;
    // Walk the path, matching each part without regard to case.
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QString at = absolute ? QStringLiteral("/") : QStringLiteral(".");
    for (const QString &part : parts) {
        QDir dir(at);
        QString found;
        // An exact match wins over names that differ only in case. It also lets a ".." part
        // through, which the listing below leaves out.
        if (QFileInfo::exists(dir.filePath(part))) {
            found = part;
        } else {
            for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    found = entry;
                    break;
                }
        }
        if (found.isEmpty())
            return path;
        at = dir.filePath(found);
    }
    // A relative walk starts at ".", so "REPORTS/Bill.txt" may end as "./reports/bill.txt"; the
    // leading "./" is cut unless the caller wrote it.
    return absolute || path.startsWith(QLatin1String("./")) ? at : at.mid(2);
}

void ReportControl::setAction(int action)
{
    if (action == 1)
        run();
}

void ReportControl::run()
{
    if (m_reportFileName.trimmed().isEmpty())
        rt::raise(err::CannotOpenReport, QStringLiteral("No report file is named"));
    const QString path = resolveTemplatePath(m_reportFileName);
    if (!QFileInfo(path).isFile())
        rt::raise(err::CannotOpenReport,
                  QStringLiteral("The report file \"%1\" was not found").arg(m_reportFileName));
    const ReportTemplate report = loadTemplate(path);

    RunSettings settings;
    settings.selectionFormula = m_selection;
    settings.reportTitle = m_reportTitle;
    settings.windowTitle = m_windowTitle;
    // Slots that yield no formula are skipped. Names are lower-cased like the template's own
    // defaults, and a later slot with the same name replaces an earlier one.
    for (const QString &text : m_formulas)
        if (const auto f = parseFormulaText(text))
            settings.formulas[f->name.toLower()] = f->value;

    data::Connection *db = connection();
    if (!db)
        rt::raise(rt::err::ObjectClosed, QStringLiteral("The report has no database connection"));
    // The whole report is built before the destination is looked at, so an error in the template,
    // a formula or the data opens no window and starts no print.
    auto doc = std::make_shared<const Document>(runReport(*db, report, settings));

    switch (m_destination) {
    case ToPrinter: {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(m_windowTitle);
        // A cancelled setup prints nothing, yet the run still counts as done and its document is
        // stored below.
        if (printerSetup()(printer))
            printDocument(*doc, printer);
        break;
    }
    case ToFile: {
        QString file = m_printFileName.trimmed();
        file.replace(u'\\', u'/');
        if (file.isEmpty())
            rt::raise(err::CannotWriteFile, QStringLiteral("No file name is given for the report"));
        writePdf(*doc, file);
        break;
    }
    // Takes ToWindow and also any number that is not a known destination, since setDestination
    // stores its value unchecked.
    default: {
        auto *w = new PreviewWindow(doc);
        w->setWindowTitle(m_windowTitle);
        m_lastPreview = w;
        // The host gets the window before it is shown, so the show call below acts on it where the
        // host has put it.
        if (g_previewHost)
            g_previewHost(w);
        if (m_windowState == Maximized)
            w->showMaximized();
        else if (m_windowState == Minimized)
            w->showMinimized();
        else
            w->show();
        break;
    }
    }
    m_last = std::move(doc);
}

} // namespace reports
