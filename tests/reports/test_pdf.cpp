// The PDF file shows every text where painting it with drawText shows it: the file is written from
// glyphs shaped once per text, and pdftotext reads both files back word by word.
#include "platform/reports/pagemodel.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace reports;

namespace {

// Positions and sizes are in millimetres on a 210 by 297 sheet. The defaults cover a plain body
// text, so a call names just what differs from it.
PageItem text(double x, double y, double w, double h, const QString &t, Align align = Align::Left, double size = 10,
              bool bold = false, bool italic = false)
{
    PageItem it;
    it.kind = TemplateItem::Text;
    it.rect = QRectF(x, y, w, h);
    it.text = t;
    it.align = align;
    it.font.family = QStringLiteral("DejaVu Sans");
    it.font.size = size;
    it.font.bold = bold;
    it.font.italic = italic;
    return it;
}

// A line is a rectangle without height; another kind, such as Box, gets 6 mm so that it has an
// area to frame.
PageItem rule(double x, double y, double w, TemplateItem::Kind kind = TemplateItem::Line)
{
    PageItem it;
    it.kind = kind;
    it.rect = QRectF(x, y, w, kind == TemplateItem::Line ? 0 : 6);
    return it;
}

// A register's page: headings, figures of every shape, names with kerned pairs and ligatures, a
// script from another font, and the texts drawText handles itself (wrapped, several lines,
// underlined, wider than the box, so clipped).
Page registerPage(int number)
{
    // The page number goes into the bill numbers and the footer, so the two pages differ and a
    // page written twice or out of order shows up in the comparison.
    Page p;
    p.items.push_back(text(0, 0, 183, 8, QStringLiteral("Sales Register"), Align::Center, 14, true));
    p.items.push_back(text(0, 10, 20, 5, QStringLiteral("Bill No."), Align::Left, 10, true));
    p.items.push_back(text(25, 10, 25, 5, QStringLiteral("Date"), Align::Left, 10, true));
    p.items.push_back(text(140, 10, 43, 5, QStringLiteral("Amount"), Align::Right, 10, true));
    p.items.push_back(rule(0, 16, 183));
    const QStringList figures = {QStringLiteral("2,431.00"), QStringLiteral("-1,234.50"), QStringLiteral("10,00,000.75"),
                                 QStringLiteral("0.00"), QStringLiteral("11/11/2011"), QStringLiteral("7-4"),
                                 QStringLiteral("1.1.1")};
    // Twelve rows of 5 mm take y from 18 to 78, and the items after the loop are placed relative
    // to that.
    double y = 18;
    for (int i = 0; i < 12; ++i, y += 5) {
        p.items.push_back(text(0, y, 20, 5, QString::number(number * 100 + i)));
        p.items.push_back(text(25, y, 25, 5, QStringLiteral("%1/04/2008").arg(1 + i, 2, 10, QLatin1Char('0'))));
        // The two columns walk through the same seven figures three steps apart. Over twelve rows
        // each figure is set both centred and right aligned, where its position depends on the
        // measured width.
        p.items.push_back(text(60, y, 70, 5, figures[i % figures.size()], Align::Center));
        p.items.push_back(text(140, y, 43, 5, figures[(i + 3) % figures.size()], Align::Right));
    }
    p.items.push_back(text(5, y, 100, 5, QStringLiteral("AVATAR Towers, Wadgaon office affluent"), Align::Left, 10,
                           false, true));
    p.items.push_back(text(5, y + 6, 100, 5, QStringLiteral("नमस्ते Traders"), Align::Left));
    p.items.push_back(rule(0, y + 12, 183, TemplateItem::Box));
    p.items.push_back(text(5, y + 20, 40, 12, QStringLiteral("A remark long enough to wrap over its lines")));
    // Applies to the item pushed just before, so nothing may be pushed between the two lines.
    p.items.back().wrap = true;
    p.items.push_back(text(60, y + 20, 60, 10, QStringLiteral("Line one\nLine two")));
    p.items.push_back(text(125, y + 20, 20, 5, QStringLiteral("Far wider than its little box"), Align::Right));
    PageItem underlined = text(0, y + 34, 60, 5, QStringLiteral("Grand total 1,234.00"));
    underlined.font.underline = true;
    p.items.push_back(underlined);
    // An empty text gives no word to compare; it is here so that both ways of drawing meet an item
    // with nothing to shape.
    p.items.push_back(text(0, y + 40, 60, 5, QString()));
    p.items.push_back(text(93, 280, 90, 5, QStringLiteral("Page %1 of 2").arg(number), Align::Right, 8));
    return p;
}

// pdftotext's words with their boxes; empty when pdftotext is not there.
QStringList words(const QString &pdf, bool *ran)
{
    QProcess p;
    // The final "-" sends the result to standard output, so no third file is needed. With -bbox
    // each word comes as a tag with its corners in points.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    *ran = p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    QStringList out;
    // A word's own "<" arrives escaped in this markup, so [^<]* can run up to the closing tag. The
    // expression is static and so is compiled once for both files.
    static const QRegularExpression word(QStringLiteral("<word [^>]*>[^<]*</word>"));
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();)
        out << m.next().captured(0);
    return out;
}

// The box holds xMin, yMin, xMax and yMax in that order, which is the order of the capture groups
// in parse.
struct Word {
    double box[4];
    QString text;
};

Word parse(const QString &line)
{
    static const QRegularExpression re(
        QStringLiteral("xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">([^<]*)<"));
    const auto m = re.match(line);
    Word w{};
    // Group 0 is the whole match, so the four numbers are groups 1 to 4 and the text is group 5.
    for (int i = 0; i < 4; ++i)
        w.box[i] = m.captured(i + 1).toDouble();
    w.text = m.captured(5);
    return w;
}

TEST(Pdf, EveryTextStandsWhereDrawTextPutsIt)
{
    Document doc;
    doc.reportTitle = QStringLiteral("Sales Register");
    doc.pages = {registerPage(1), registerPage(2)};
    QTemporaryDir dir;
    const QString written = dir.filePath(QStringLiteral("written.pdf"));
    writePdf(doc, written);

    // The same pages painted text by text with drawText, on a writer set up as writePdf sets it.
    const QString painted = dir.filePath(QStringLiteral("painted.pdf"));
    {
        // The block matters: at its end the painter is destroyed first and then the writer, which
        // completes the file before pdftotext opens it.
        QPdfWriter writer(painted);
        // At 300 dots per inch paintPage gets 300 / 25.4, about 11.8 dots for each millimetre of
        // the page model.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(210, 297), QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
        QPainter painter(&writer);
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            // The writer already stands on its first page; calling newPage for page 0 as well
            // would put a blank sheet in front.
            if (i > 0)
                writer.newPage();
            paintPage(painter, doc.pages[i], writer.logicalDpiX() / 25.4, 1.0);
        }
    }

    bool ran = false;
    const QStringList got = words(written, &ran);
    // Without the tool there is nothing to compare with, so the test is skipped and not failed.
    if (!ran)
        GTEST_SKIP() << "pdftotext is not installed";
    const QStringList expected = words(painted, &ran);
    // Words are paired by index, so both lists must have the same length. This also catches a
    // second run that failed and returned nothing.
    ASSERT_EQ(got.size(), expected.size());
    // Guards against two equally empty lists. The table rows alone give 2 pages * 12 rows * 4
    // words = 96, and the headings and remarks carry the count past 100.
    ASSERT_GT(got.size(), 100);
    for (qsizetype i = 0; i < got.size(); ++i) {
        const Word a = parse(got[i]), b = parse(expected[i]);
        EXPECT_EQ(a.text, b.text) << i;
        // The tolerance is in points. One dot at 300 dots per inch is 72 / 300 = 0.24 points, so
        // even a shift of a single dot fails.
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(a.box[k], b.box[k], 0.01) << a.text.toStdString() << " " << k;
    }
    // The > and < of the markup pin the whole word: a figure split at a comma, or a name split at
    // a kerned pair, would not be found in this form.
    EXPECT_TRUE(got.join(QString()).contains(QLatin1String(">10,00,000.75<")));
    EXPECT_TRUE(got.join(QString()).contains(QLatin1String(">Wadgaon<")));
}

} // namespace
