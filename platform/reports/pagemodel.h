#pragma once
// The pages of a run: positioned texts, lines and boxes in millimetres. The preview, the printer
// and the PDF file all paint this model, and tests read it.

#include "platform/reports/reporttemplate.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;
class QPrinter;

namespace reports {

struct PageItem {
    TemplateItem::Kind kind = TemplateItem::Text;
    QRectF rect;            // on the page, from its top-left corner; a line runs corner to corner
    QString text;
    Align align = Align::Left;
    FontSpec font;          // family and size always filled in
    double lineWidth = 0.25;
    bool wrap = false;
};

struct Page {
    std::vector<PageItem> items;
    QStringList texts() const;            // every text, in the order placed
    // The texts of one printed line (items whose tops lie within 1 mm), left to right.
    std::vector<QStringList> lines() const;
};

struct Document {
    QString title;                        // the window title of the run
    QString reportTitle;
    QSizeF pageSize{210, 297};
    std::vector<Page> pages;

    bool containsText(const QString &text) const; // an item whose text is exactly this
    QStringList allTexts() const;
};

// Paints one page; pxPerMm maps millimetres to device pixels, fontScale scales the point sizes
// (1 on a printer or PDF, the zoom on a screen).
void paintPage(QPainter &painter, const Page &page, double pxPerMm, double fontScale);

// Writes every page to a PDF file; raises rt::Error (CannotWriteFile) when it cannot.
void writePdf(const Document &doc, const QString &path);
// Sends the pages to a printer that is already set up (by the print dialog or the caller).
void printDocument(const Document &doc, QPrinter &printer);

} // namespace reports
