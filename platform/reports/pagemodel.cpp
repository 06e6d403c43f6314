#include "platform/reports/pagemodel.h"

#include "platform/reports/reporterror.h"

#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <array>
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

QFont fontFor(const FontSpec &spec, double fontScale)
{
    QFont f(spec.family);
    f.setPointSizeF(std::max(1.0, spec.size * fontScale));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    return f;
}

int alignFlags(const PageItem &it)
{
    int flags = Qt::AlignTop;
    flags |= it.align == Align::Right    ? Qt::AlignRight
             : it.align == Align::Center ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
    if (it.wrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

// A line or a box of the page, drawn the same on the screen and on paper.
void drawRule(QPainter &painter, const PageItem &it, const QRectF &r, double pxPerMm)
{
    QPen pen(Qt::black);
    pen.setWidthF(std::max(0.5, it.lineWidth * pxPerMm));
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (it.kind == TemplateItem::Line)
        painter.drawLine(r.topLeft(), r.bottomRight());
    else
        painter.drawRect(r);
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
                painter.setFont(fontFor(it.font, fontScale));
                current = &it.font;
            }
            painter.setPen(Qt::black);
            QString text = it.text;
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            painter.drawText(r, alignFlags(it), text);
        } else {
            drawRule(painter, it, r, pxPerMm);
        }
    }
    painter.restore();
}

namespace {

// The glyphs of one font in a text, placed from the text's top-left corner.
struct GlyphPiece {
    QRawFont font;
    QList<quint32> glyphs;
    QList<QPointF> positions;
};

// A text laid out on one line as drawText lays it out; `plain` false for one drawText must
// draw (several lines, a decoration, a character Qt would not print).
struct ShapedText {
    bool plain = false;
    double width = 0;     // the natural width, which decides whether drawText clips
    double advance = 0;   // what a right or centred text is placed by
    double height = 0;
    std::vector<GlyphPiece> pieces;
};

ShapedText layOutLine(const QFont &font, const QString &text, QPaintDevice *device)
{
    ShapedText s;
    for (const QChar c : text)
        if (!c.isPrint())
            return s;
    // As drawText's own layout of one line: trailing spaces counted, no width to wrap at.
    QTextLayout layout(text, font, device);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) {
        layout.endLayout();
        return s;
    }
    line.setLineWidth(0x01000000);
    line.setPosition(QPointF(0, 0));
    const bool more = layout.createLine().isValid();
    layout.endLayout();
    if (more)
        return s;
    s.width = line.naturalTextWidth();
    s.advance = line.horizontalAdvance();
    s.height = line.ascent() + line.descent();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.overline() || run.underline() || run.strikeOut() || !run.rawFont().isValid())
            return ShapedText{};
        s.pieces.push_back({run.rawFont(), run.glyphIndexes(), run.positions()});
    }
    s.plain = true;
    return s;
}

// The texts of a document's pages, shaped once each: a register repeats its dates, headings and
// names on every page. Figures (digits and their separators) are put together from their
// characters' glyphs, each character shaped once and each neighbouring pair checked once to
// place its second glyph where shaping the two together does, so a register's thousands of
// amounts cost no shaping at all.
class TextShapes {
public:
    explicit TextShapes(QPaintDevice *device) : m_device(device) {}

    // The font made for the device, and its index for shaped().
    int fontIndex(const FontSpec &spec)
    {
        for (std::size_t i = 0; i < m_fonts.size(); ++i)
            if (sameFont(m_fonts[i].spec, spec))
                return int(i);
        m_fonts.push_back({spec, QFont(fontFor(spec, 1.0), m_device), {}, {}, {}});
        return int(m_fonts.size() - 1);
    }
    const QFont &font(int index) const { return m_fonts[std::size_t(index)].font; }

    const ShapedText &shaped(int index, const QString &text)
    {
        Font &f = m_fonts[std::size_t(index)];
        // A figure is put together afresh each time: a register's amounts are mostly distinct,
        // and keeping each would cost more than composing it.
        if (composeFigure(f, text, m_figure))
            return m_figure;
        auto found = f.texts.constFind(text);
        if (found != f.texts.constEnd())
            return *found;
        return *f.texts.emplace(text, layOutLine(f.font, text, m_device));
    }

private:
    static constexpr int FigureChars = 14;

    struct CharGlyph {
        bool known = false;   // shaped already
        bool ok = false;
        quint32 glyph = 0;
        QPointF position;
        double advance = 0, height = 0;
        QRawFont font;
    };
    struct Font {
        FontSpec spec;
        QFont font;
        QHash<QString, ShapedText> texts;
        // By figureIndex(): a figure has only these fourteen characters.
        std::array<CharGlyph, FigureChars> chars;
        // 0 not yet shaped, 1 shaped together the pair is its two glyphs side by side, 2 not.
        std::array<quint8, FigureChars * FigureChars> pairs;
    };

    // Digits, then the separators a figure may hold; -1 for any other character.
    static int figureIndex(QChar c)
    {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            return u - u'0';
        switch (u) {
        case u',': return 10;
        case u'.': return 11;
        case u'/': return 12;
        case u'-': return 13;
        default: return -1;
        }
    }

    const CharGlyph &charGlyph(Font &f, QChar c, int index)
    {
        CharGlyph &g = f.chars[std::size_t(index)];
        if (g.known)
            return g;
        g.known = true;
        const ShapedText s = layOutLine(f.font, QString(c), m_device);
        if (s.plain && s.pieces.size() == 1 && s.pieces[0].glyphs.size() == 1 && s.width == s.advance) {
            g.ok = true;
            g.glyph = s.pieces[0].glyphs[0];
            g.position = s.pieces[0].positions[0];
            g.advance = s.advance;
            g.height = s.height;
            g.font = s.pieces[0].font;
        }
        return g;
    }

    bool pairFits(Font &f, QChar a, QChar b, int ia, int ib, const CharGlyph &ga, const CharGlyph &gb)
    {
        quint8 &known = f.pairs[std::size_t(ia * FigureChars + ib)];
        if (known)
            return known == 1;
        const ShapedText s = layOutLine(f.font, QString(a) + b, m_device);
        const bool fits = s.plain && s.pieces.size() == 1 && s.pieces[0].glyphs.size() == 2
                          && s.pieces[0].glyphs[0] == ga.glyph && s.pieces[0].glyphs[1] == gb.glyph
                          && s.pieces[0].positions[0] == ga.position
                          && s.pieces[0].positions[1] == QPointF(ga.advance + gb.position.x(), gb.position.y())
                          && s.width == ga.advance + gb.advance && s.advance == s.width && s.height == ga.height;
        known = fits ? 1 : 2;
        return fits;
    }

    bool composeFigure(Font &f, const QString &text, ShapedText &out)
    {
        if (text.isEmpty())
            return false;
        for (const QChar c : text)
            if (figureIndex(c) < 0)
                return false;
        out.pieces.resize(1);
        GlyphPiece &piece = out.pieces[0];
        piece.glyphs.clear();
        piece.positions.clear();
        double x = 0;
        const CharGlyph *previous = nullptr;
        int previousIndex = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const int index = figureIndex(text[i]);
            const CharGlyph &g = charGlyph(f, text[i], index);
            if (!g.ok)
                return false;
            if (previous && (!(g.font == previous->font) || g.height != previous->height
                             || !pairFits(f, text[i - 1], text[i], previousIndex, index, *previous, g)))
                return false;
            previousIndex = index;
            piece.glyphs.push_back(g.glyph);
            piece.positions.push_back(QPointF(x + g.position.x(), g.position.y()));
            x += g.advance;
            previous = &g;
        }
        piece.font = previous->font;
        out.plain = true;
        out.width = out.advance = x;
        out.height = previous->height;
        return true;
    }

    QPaintDevice *m_device;
    std::vector<Font> m_fonts;
    ShapedText m_figure;   // the last figure composed, its lists' room kept for the next
};

// Paints a page for a printer or a PDF file. Each text of one line that fits its box (so
// drawText would not clip it) is drawn from its shaped glyphs, and neighbouring texts of one
// font go out as one glyph run: the PDF writer then opens one text object for them instead of
// one per text. Lines, boxes and any other text are painted as paintPage paints them, in the
// same order.
void paintPageShaped(QPainter &painter, const Page &page, double pxPerMm, TextShapes &shapes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(Qt::black);
    auto toPx = [pxPerMm](const QRectF &r) {
        return QRectF(r.x() * pxPerMm, r.y() * pxPerMm, r.width() * pxPerMm, r.height() * pxPerMm);
    };
    GlyphPiece pending;
    const auto flush = [&] {
        if (pending.glyphs.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(pending.font);
        run.setGlyphIndexes(pending.glyphs);
        run.setPositions(pending.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
        pending.glyphs.clear();
        pending.positions.clear();
    };
    int painterFont = -1;
    for (const auto &it : page.items) {
        const QRectF r = toPx(it.rect);
        if (it.kind == TemplateItem::Text) {
            if (it.text.isEmpty())
                continue;
            const int font = shapes.fontIndex(it.font);
            const int flags = alignFlags(it);
            const ShapedText *s = nullptr;
            if (!it.wrap && !it.text.contains(u'\n') && !it.text.contains(u'\r'))
                s = &shapes.shaped(font, it.text);
            if (s && s->plain) {
                const double xoff = it.align == Align::Right    ? r.width() - s->width
                                    : it.align == Align::Center ? (r.width() - s->width) / 2
                                                                : 0;
                if (r.contains(QRectF(r.x() + xoff, r.y(), s->width, s->height))) {
                    const double x = r.x() + (it.align == Align::Right    ? r.width() - s->advance
                                              : it.align == Align::Center ? (r.width() - s->advance) / 2
                                                                          : 0);
                    for (const GlyphPiece &p : s->pieces) {
                        if (!pending.glyphs.isEmpty() && !(pending.font == p.font))
                            flush();
                        if (pending.glyphs.isEmpty())
                            pending.font = p.font;
                        pending.glyphs.append(p.glyphs);
                        for (const QPointF &at : p.positions)
                            pending.positions.push_back(QPointF(x + at.x(), r.y() + at.y()));
                    }
                    continue;
                }
            }
            flush();
            if (painterFont != font) {
                painter.setFont(shapes.font(font));
                painterFont = font;
            }
            QString text = it.text;
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            painter.drawText(r, flags, text);
        } else {
            flush();
            drawRule(painter, it, r, pxPerMm);
            painter.setPen(Qt::black);
        }
    }
    flush();
    painter.restore();
}

void paintAll(const Document &doc, QPagedPaintDevice &device, QPainter &painter)
{
    const double pxPerMm = device.logicalDpiX() / 25.4;
    TextShapes shapes(&device);
    for (std::size_t i = 0; i < doc.pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintPageShaped(painter, doc.pages[i], pxPerMm, shapes);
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
