#pragma once
// The preview window of one run: its pages one under the other, zoom, page moves, print and
// export to PDF. Each run opens a window of its own; several may be open at once.

#include "platform/reports/pagemodel.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace reports {

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(std::shared_ptr<const Document> doc, QWidget *parent = nullptr);
    ~PreviewWindow() override;

    const Document &document() const { return *m_doc; }
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);            // 1.0 = real size
    int currentPage() const { return m_page; }
    void showPage(int index);             // 0-based
    void exportPdf(const QString &path);  // raises rt::Error when it cannot write
    void print();                         // through ReportControl's printer setup

    static QList<PreviewWindow *> openWindows();

private:
    void askExportPdf();
    void rebuildPages();
    void updateLabel();

    std::shared_ptr<const Document> m_doc;
    double m_zoom = 1.0;
    int m_page = 0;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_pagesHost = nullptr;
    QVBoxLayout *m_pagesLayout = nullptr;
    QComboBox *m_zoomBox = nullptr;
    QLabel *m_pageLabel = nullptr;
    QList<QWidget *> m_pageWidgets;
};

} // namespace reports
