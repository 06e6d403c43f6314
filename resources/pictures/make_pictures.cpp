// Draws the program's own toolbar, check-mark and background pictures. Run once from this folder:
//   g++ -std=c++20 -fPIC make_pictures.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_pictures && /tmp/make_pictures
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

// Gives back an image filled with one colour. The fill matters because a new QImage starts with
// uninitialised pixels; without a colour the picture starts fully transparent.
static QImage canvas(int w, int h, QColor fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// The format argument, not the extension in the name, decides what is written. A failed write ends
// the program through qFatal, so the pictures after it are not made.
static void save(const QImage &img, const char *name, const char *format)
{
    QImageWriter w(name, format);
    if (QByteArray(format) == "jpg") w.setQuality(92);
    // bmp and jpg are flattened to RGB32, which drops the alpha channel; png keeps its
    // transparency.
    if (!w.write(QByteArray(format) == "bmp" || QByteArray(format) == "jpg" ? img.convertToFormat(QImage::Format_RGB32) : img))
        qFatal("cannot write %s", name);
}

int main(int argc, char **argv)
{
    // Qt needs the application object before fonts can be used, as the text on back.jpg does.
    QGuiApplication app(argc, argv);
    // An opaque ground for the two bmp pictures, whose files carry no transparency.
    const QColor face(0xEC, 0xE8, 0xE0);

    {   // save.bmp: a blue floppy disk
        QImage img = canvas(32, 32, face);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x2F, 0x5D, 0x9E));
        p.setPen(QPen(QColor(0x1C, 0x3A, 0x66), 1.2));
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2.5, 2.5);
        p.setBrush(QColor(0xF4, 0xF6, 0xFA));
        // No outline from here on, so the shutter, label and slot are plain filled shapes.
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(8, 5, 16, 9));
        p.setBrush(QColor(0xB8, 0xC4, 0xD6));
        p.drawRect(QRectF(10, 19, 12, 8));
        p.setBrush(QColor(0x1C, 0x3A, 0x66));
        p.drawRect(QRectF(19, 6, 3, 6));
        // Ends painting before save reads the image; each picture below keeps this order.
        p.end();
        save(img, "save.bmp", "bmp");
    }
    {   // Cancel.bmp: a red cross in a circle
        QImage img = canvas(32, 32, face);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        p.setPen(QPen(QColor(0x8E, 0x1B, 0x1B), 1.2));
        p.drawEllipse(QRectF(4, 4, 24, 24));
        // The arms reach about 7 from the centre at 16,16, plus 1.6 for the round cap, so the
        // cross stays inside the circle's radius of 12.
        p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11, 11), QPointF(21, 21));
        p.drawLine(QPointF(21, 11), QPointF(11, 21));
        p.end();
        save(img, "Cancel.bmp", "bmp");
    }
    {   // DWNLOAD.GIF: a green arrow into a tray (PNG content: Qt reads it by content)
        QImage img = canvas(32, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 2));
        // A polyline is not closed, which leaves the tray open at the top for the arrow.
        p.drawPolyline(QPolygonF({QPointF(5, 20), QPointF(5, 27), QPointF(27, 27), QPointF(27, 20)}));
        // The arrow is symmetrical about x 16, with its tip at y 22, above the tray's floor at 27.
        QPainterPath arrow;
        arrow.moveTo(13, 4);
        arrow.lineTo(19, 4);
        arrow.lineTo(19, 13);
        arrow.lineTo(24, 13);
        arrow.lineTo(16, 22);
        arrow.lineTo(8, 13);
        arrow.lineTo(13, 13);
        arrow.closeSubpath();
        p.setBrush(QColor(0x2E, 0x8B, 0x3E));
        p.setPen(QPen(QColor(0x1D, 0x5E, 0x29), 1.2));
        p.drawPath(arrow);
        p.end();
        save(img, "DWNLOAD.GIF", "png");
    }
    {   // exit.gif: a door with an arrow leaving it (PNG content)
        QImage img = canvas(32, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x8D, 0x6E, 0x4C));
        p.setPen(QPen(QColor(0x5A, 0x44, 0x2C), 1.2));
        p.drawRect(QRectF(5, 4, 13, 24));
        p.setBrush(QColor(0xF2, 0xC9, 0x4C));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(14, 15, 2.5, 2.5));
        p.setPen(QPen(QColor(0xC6, 0x28, 0x28), 3, Qt::SolidLine, Qt::RoundCap));
        // The shaft starts inside the door, whose right edge is at x 18, and ends outside it at
        // 28.
        p.drawLine(QPointF(16, 16), QPointF(28, 16));
        p.drawLine(QPointF(28, 16), QPointF(24, 12));
        p.drawLine(QPointF(28, 16), QPointF(24, 20));
        p.end();
        save(img, "exit.gif", "png");
    }
    {   // CHECK.jpg and UNCHECK.jpg: a ticked and an empty box for the rights grid
        // Both boxes come from the same code, so they line up exactly when one replaces the other;
        // pass 0 writes the empty one.
        for (int ticked = 0; ticked < 2; ++ticked) {
            QImage img = canvas(16, 16, Qt::white);
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1));
            p.setBrush(Qt::white);
            // The half-pixel offset keeps the 1 wide outline sharp: an edge centred on 1.5 covers
            // exactly 1 to 2.
            p.drawRect(QRectF(1.5, 1.5, 12, 12));
            if (ticked) {
                p.setPen(QPen(QColor(0x1D, 0x7A, 0x2E), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                p.drawPolyline(QPolygonF({QPointF(4, 8), QPointF(6.5, 11), QPointF(12, 4.5)}));
            }
            p.end();
            save(img, ticked ? "CHECK.jpg" : "UNCHECK.jpg", "jpg");
        }
    }
    {   // back.jpg: a quiet background for the main window and the launchers
        QImage img = canvas(1440, 900);
        QPainter p(&img);
        QLinearGradient g(0, 0, 0, 900);
        g.setColorAt(0, QColor(0xE9, 0xEE, 0xF3));
        g.setColorAt(1, QColor(0xC9, 0xD5, 0xE2));
        p.fillRect(img.rect(), g);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 255, 70), 2));
        // Each stroke climbs the full height while moving 700 right. The first starts at x -200
        // and the last ends at 2320, so the pattern runs past both sides and is clipped.
        for (int i = 0; i < 14; ++i) p.drawLine(QPointF(-200 + i * 140, 900), QPointF(500 + i * 140, 0));
        QFont f(QStringLiteral("DejaVu Sans"), 48, QFont::Bold);
        p.setFont(f);
        // An alpha of 60 out of 255 lets the gradient show through the lettering, which ends 40
        // short of the right edge.
        p.setPen(QColor(0x2F, 0x4A, 0x6A, 60));
        p.drawText(QRect(0, 620, 1400, 200), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Tavrin ERP"));
        p.end();
        save(img, "back.jpg", "jpg");
    }
    return 0;
}
