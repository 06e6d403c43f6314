#include "platform/reports/pagemodel.h"

#include "platform/reports/reporterror.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace reports {

QStringList Page::texts() const
{
    QStringList out;
    for (const auto &it : items)
        if (it.kind == TemplateItem::Text)
            out << it.text;
    return out;
}

std::vector<QStringList> Page::lines() const
{
    std::vector<const PageItem *> texts;
    for (const auto &it : items)
        if (it.kind == TemplateItem::Text && !it.text.isEmpty())
            texts.push_back(&it);
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem *a, const PageItem *b) {
        return a->rect.top() < b->rect.top();
    });
    std::vector<QStringList> out;
    std::size_t i = 0;
    while (i < texts.size()) {
        const double top = texts[i]->rect.top();
        std::vector<const PageItem *> line;
        while (i < texts.size() && texts[i]->rect.top() - top < 1.0)
            line.push_back(texts[i++]);
        std::stable_sort(line.begin(), line.end(), [](const PageItem *a, const PageItem *b) {
            return a->rect.left() < b->rect.left();
        });
        QStringList l;
        for (const auto *p : line)
            l << p->text;
        out.push_back(l);
    }
    return out;
}

bool Document::containsText(const QString &text) const
{
    for (const auto &p : pages)
        for (const auto &it : p.items)
            if (it.kind == TemplateItem::Text && it.text == text)
                return true;
    return false;
}

QStringList Document::allTexts() const
{
    QStringList out;
    for (const auto &p : pages)
        out << p.texts();
    return out;
}

namespace {

bool sameFont(const FontSpec &a, const FontSpec &b)
{
    return a.size == b.size && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline
           && a.family == b.family;
}

} // namespace

void paintPage(QPainter &painter, const Page &page, double pxPerMm, double fontScale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    auto toPx = [pxPerMm](const QRectF &r) {
        return QRectF(r.x() * pxPerMm, r.y() * pxPerMm, r.width() * pxPerMm, r.height() * pxPerMm);
    };
    // A page sets a handful of fonts over hundreds of texts: each is made once and set on a
    // change only, so the painter keeps its resolved font between texts.
    const FontSpec *current = nullptr;
    for (const auto &it : page.items) {
        const QRectF r = toPx(it.rect);
        if (it.kind == TemplateItem::Text) {
            if (!current || !sameFont(*current, it.font)) {
                QFont f(it.font.family);
                f.setPointSizeF(std::max(1.0, it.font.size * fontScale));
                f.setBold(it.font.bold);
                f.setItalic(it.font.italic);
                f.setUnderline(it.font.underline);
                painter.setFont(f);
                current = &it.font;
            }
            painter.setPen(Qt::black);
            int flags = Qt::AlignTop;
            flags |= it.align == Align::Right    ? Qt::AlignRight
                     : it.align == Align::Center ? Qt::AlignHCenter
                                                 : Qt::AlignLeft;
            if (it.wrap)
                flags |= Qt::TextWordWrap;
            QString text = it.text;
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            painter.drawText(r, flags, text);
        } else {
            QPen pen(Qt::black);
            pen.setWidthF(std::max(0.5, it.lineWidth * pxPerMm));
            painter.setPen(pen);
            painter.setBrush(Qt::NoBrush);
            if (it.kind == TemplateItem::Line)
                painter.drawLine(r.topLeft(), r.bottomRight());
            else
                painter.drawRect(r);
        }
    }
    painter.restore();
}

namespace {

void paintAll(const Document &doc, QPagedPaintDevice &device, QPainter &painter)
{
    const double pxPerMm = device.logicalDpiX() / 25.4;
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, doc.pages[i], pxPerMm, 1.0);
    }
}

QPageLayout layoutFor(const Document &doc)
{
    const QSizeF s = doc.pageSize;
    const bool landscape = s.width() > s.height();
    const QPageSize size(landscape ? s.transposed() : s, QPageSize::Millimeter);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

void writePdf(const Document &doc, const QString &path)
{
    QPdfWriter writer(path);
    writer.setResolution(300);
    writer.setTitle(doc.reportTitle.isEmpty() ? doc.title : doc.reportTitle);
    writer.setCreator(QStringLiteral("Tavrin ERP"));
    writer.setPageLayout(layoutFor(doc));
    QPainter painter;
    if (!painter.begin(&writer))
        rt::raise(err::CannotWriteFile, QStringLiteral("Cannot write the file \"%1\"").arg(path));
    paintAll(doc, writer, painter);
    painter.end();
    if (!QFile::exists(path))
        rt::raise(err::CannotWriteFile, QStringLiteral("Cannot write the file \"%1\"").arg(path));
}

void printDocument(const Document &doc, QPrinter &printer)
{
    printer.setPageLayout(layoutFor(doc));
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        rt::raise(err::CannotWriteFile, QStringLiteral("The printer could not be started"));
    paintAll(doc, printer, painter);
    painter.end();
}

} // namespace reports
