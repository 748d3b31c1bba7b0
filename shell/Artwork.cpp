#include "Artwork.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace hexaloom::artwork {

QPixmap drawCoin(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(1, 1, size - 2, size - 2);
    QRadialGradient bronze(outer.center() - QPointF(size * 0.15, size * 0.15), size * 0.7);
    bronze.setColorAt(0.0, QColor(0xF2, 0xD2, 0x7A));
    bronze.setColorAt(0.6, QColor(0xC8, 0x96, 0x3C));
    bronze.setColorAt(1.0, QColor(0x8A, 0x5F, 0x22));
    QPainterPath body;
    body.addEllipse(outer);
    const double hole = size * 0.26;
    QRectF square(outer.center().x() - hole / 2, outer.center().y() - hole / 2, hole, hole);
    body.addRect(square);
    body.setFillRule(Qt::OddEvenFill);
    p.setPen(QPen(QColor(0x5A, 0x3C, 0x14), qMax(1.0, size / 40.0)));
    p.setBrush(bronze);
    p.drawPath(body);
    // The raised rims round the edge and the hole.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x7A, 0x52, 0x1C), qMax(1.0, size / 30.0)));
    p.drawEllipse(outer.adjusted(size * 0.08, size * 0.08, -size * 0.08, -size * 0.08));
    p.drawRect(square.adjusted(-size * 0.05, -size * 0.05, size * 0.05, size * 0.05));
    return pixmap;
}

namespace {
QPixmap letterIcon(const QString &text, const QColor &colour, const QFont &font, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setBrush(QColor(0xFF, 0xFF, 0xF0));
    p.setPen(QPen(colour.darker(140), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, size - 1, size - 1), size / 6.0, size / 6.0);
    QFont f = font;
    f.setPixelSize(size * 11 / 20);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return pixmap;
}
} // namespace

QPixmap drawProgramIcon(int index, int size)
{
    switch (index) {
    case 1: {
        QFont script;
        script.setFamilies({QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif")});
        script.setItalic(true);
        script.setBold(true);
        return letterIcon(QStringLiteral("As"), QColor(0x1E, 0x90, 0x2E), script, size);
    }
    case 2: {
        QFont block;
        block.setFamilies({QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans")});
        block.setBold(true);
        return letterIcon(QStringLiteral("Nu"), QColor(0xF0, 0x80, 0x10), block, size);
    }
    case 3: {
        QFont serif;
        serif.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")});
        serif.setBold(true);
        return letterIcon(QStringLiteral("Ta"), QColor(0x80, 0x20, 0xA0), serif, size);
    }
    default:
        return drawCoin(size);
    }
}


} // namespace hexaloom::artwork
