/*
 * Shows a finished run's pages in a scrolling window and sends the same pages to a printer or a
 * PDF file. Each page is a fixed-size widget that paints from the shared Document, which the
 * window holds through a shared pointer. A zoom change throws the page widgets away, builds them
 * anew and scrolls back to the current page. Page moves from the toolbar go through showPage,
 * which clamps the index, scrolls and refreshes the label.
 */
#include "platform/reports/preview.h"

#include "platform/reports/reportcontrol.h"
#include "platform/runtime/error.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace reports {
namespace {

// The constructor adds a window and the destructor takes it out, so the list holds live windows
// and owns none of them.
QList<PreviewWindow *> &windows()
{
    static QList<PreviewWindow *> list;
    return list;
}

class PageWidget : public QWidget {
public:
    PageWidget(const Document &doc, int index, double zoom, QWidget *parent)
        : QWidget(parent), m_doc(doc), m_index(index), m_zoom(zoom)
    {
        const double px = pxPerMm();
        // At 96 dpi and zoom 1 an A4 page is 210 / 25.4 * 96 = 793.7, cut to 793 pixels wide, and
        // 1122 high.
        setFixedSize(int(doc.pageSize.width() * px), int(doc.pageSize.height() * px));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setPen(QColor(160, 160, 160));
        // A one-pixel outline reaches one pixel past its rectangle on the right and bottom;
        // without the -1 those two edges would be clipped.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The scale in pixels already contains the zoom; the point sizes do not, so the zoom goes
        // in again as the font scale.
        paintPage(p, m_doc.pages[std::size_t(m_index)], pxPerMm(), m_zoom);
    }

private:
    double pxPerMm() const { return logicalDpiX() / 25.4 * m_zoom; }

    // A reference, not a copy: the Document has to stay in place for as long as this widget can
    // paint.
    const Document &m_doc;
    int m_index;
    double m_zoom;
};

} // namespace

PreviewWindow::PreviewWindow(std::shared_ptr<const Document> doc, QWidget *parent)
    : QWidget(parent), m_doc(std::move(doc))
{
    // Closing deletes the window, so it must be created with new, and a pointer kept elsewhere has
    // to notice the deletion, as a QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    windows().append(this);
    setWindowTitle(m_doc->title);
    resize(900, 700);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QToolBar(this);
    layout->addWidget(bar);
    bar->addAction(tr("First"), this, [this] { showPage(0); });
    bar->addAction(tr("Previous"), this, [this] { showPage(m_page - 1); });
    m_pageLabel = new QLabel(this);
    bar->addWidget(m_pageLabel);
    bar->addAction(tr("Next"), this, [this] { showPage(m_page + 1); });
    bar->addAction(tr("Last"), this, [this] { showPage(int(m_doc->pages.size()) - 1); });
    bar->addSeparator();
    m_zoomBox = new QComboBox(this);
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QStringLiteral("%1%").arg(z), z / 100.0);
    // Entry 2 is 100%, which matches the starting m_zoom of 1.0.
    m_zoomBox->setCurrentIndex(2);
    bar->addWidget(m_zoomBox);
    // activated comes only from a user's choice, so the setCurrentIndex in setZoom does not call
    // back into setZoom.
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int i) { setZoom(m_zoomBox->itemData(i).toDouble()); });
    bar->addSeparator();
    bar->addAction(tr("Print..."), this, [this] { print(); });
    bar->addAction(tr("Export PDF..."), this, [this] { askExportPdf(); });

    m_scroll = new QScrollArea(this);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_scroll->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_scroll);
    m_pagesHost = new QWidget;
    m_pagesLayout = new QVBoxLayout(m_pagesHost);
    m_pagesLayout->setSpacing(12);
    m_pagesLayout->setAlignment(Qt::AlignHCenter);
    // The scroll area takes ownership of the host here. The host's layout has to be set before
    // this call, or the host would not become visible.
    m_scroll->setWidget(m_pagesHost);
    m_scroll->setWidgetResizable(true);
    rebuildPages();
    updateLabel();
}

PreviewWindow::~PreviewWindow() { windows().removeAll(this); }

QList<PreviewWindow *> PreviewWindow::openWindows() { return windows(); }

void PreviewWindow::rebuildPages()
{
    qDeleteAll(m_pageWidgets);
    m_pageWidgets.clear();
    for (int i = 0; i < int(m_doc->pages.size()); ++i) {
        auto *w = new PageWidget(*m_doc, i, m_zoom, m_pagesHost);
        m_pagesLayout->addWidget(w, 0, Qt::AlignHCenter);
        w->show(); // a layout shows new children only later, from the event loop
        m_pageWidgets << w;
    }
}

void PreviewWindow::setZoom(double zoom)
{
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    const int i = m_zoomBox->findData(zoom);
    if (i >= 0)
        m_zoomBox->setCurrentIndex(i);
    rebuildPages();
    // The new zoom moves the top of each later page, so the scroll position is worked out again
    // for the same page.
    showPage(m_page);
}

void PreviewWindow::showPage(int index)
{
    if (m_pageWidgets.isEmpty())
        return;
    // Callers may pass an index outside the run: with 5 pages, -1 becomes 0 and 9 becomes 4. The
    // return above keeps the upper bound from falling to -1.
    m_page = std::clamp(index, 0, int(m_pageWidgets.size()) - 1);
    // Sizes the host now instead of waiting for the event loop, because y() is read on the next
    // line, possibly just after a rebuild.
    m_pagesHost->adjustSize();
    m_scroll->verticalScrollBar()->setValue(m_pageWidgets[m_page]->y());
    updateLabel();
}

void PreviewWindow::updateLabel()
{
    m_pageLabel->setText(tr(" Page %1 of %2 ").arg(m_page + 1).arg(m_doc->pages.size()));
}

void PreviewWindow::exportPdf(const QString &path) { writePdf(*m_doc, path); }

void PreviewWindow::askExportPdf()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Export to PDF"),
                                                m_doc->title.trimmed() + QStringLiteral(".pdf"),
                                                tr("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    // exportPdf lets the error through to code that calls it directly; here the user asked, so it
    // ends in a message box.
    try {
        exportPdf(path);
    } catch (const rt::Error &e) {
        QMessageBox::warning(this, windowTitle(), e.description());
    }
}

void PreviewWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // printerSetup returns a function, which is then called on the printer; false means cancelled
    // and ends quietly.
    if (!ReportControl::printerSetup()(printer))
        return;
    try {
        printDocument(*m_doc, printer);
    } catch (const rt::Error &e) {
        QMessageBox::warning(this, windowTitle(), e.description());
    }
}

} // namespace reports
