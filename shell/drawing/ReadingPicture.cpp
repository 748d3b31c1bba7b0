#include "ReadingPicture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <cmath>
#include <memory>

namespace hexaloom::inline drawing {

namespace {

// The suite's colours: the full reading's navy headings and maroon subheadings,
// black ink on white paper, and the grey of the windows for what is said aside.
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kInk(0x00, 0x00, 0x00);
const QColor kAside(0x55, 0x55, 0x55);
const QColor kRule(0xC0, 0xC0, 0xC0);
const QColor kPaper(0xFF, 0xFF, 0xFF);

constexpr qreal kMargin = 28;
constexpr qreal kBand = 6; // the navy band along the top
constexpr qreal kFigureWidth = 100;
constexpr qreal kFigureHeight = 84;
constexpr qreal kArrowWidth = 40;
// No text is laid out longer than this: far more than the picture's height shows.
constexpr qsizetype kLongestText = 12000;

QFont pictureFont(int pixels, bool bold = false)
{
    QFont font;
    // The full reading's faces; the Chinese names come from WenQuanYi Micro Hei.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Laid out at one scale and drawn at another: no hinting, so that the lines
    // break alike at both.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QString shownText(QString text)
{
    if (text.size() > kLongestText) {
        qsizetype cut = kLongestText;
        if (text.at(cut - 1).isHighSurrogate())
            --cut;
        text.truncate(cut);
        text += QChar(0x2026);
    }
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return text;
}

// A text laid out, of which the first `kept` lines are drawn.
struct TextPiece {
    std::shared_ptr<QTextLayout> layout;
    QPointF at;
    QColor colour;
    int kept = 0;
    bool heading = false; // never left last, without what it heads
    qreal bottom() const
    {
        if (kept == 0)
            return at.y();
        const QTextLine last = layout->lineAt(kept - 1);
        return at.y() + last.y() + last.height();
    }
};

struct FigurePiece {
    std::array<int, 6> values{};
    QRectF area;
};

struct Figure {
    qsizetype section = 0; // the heading's section; its two trigrams follow it
    QString caption;       // "Cast"
    QString label;         // "41 損 Sǔn, Decrease"
    QString upper;
    QString lower;
};

// The laid-out picture, in its own pixels.
struct Layout {
    QList<TextPiece> texts;
    QList<FigurePiece> figures;
    QList<QLineF> rules;
    QList<QLineF> arrows;
    qreal height = 0;
};

TextPiece layText(const QString &text, const QFont &font, const QColor &colour, qreal left, qreal top, qreal width,
                  Qt::Alignment align = Qt::AlignLeft)
{
    auto layout = std::make_shared<QTextLayout>(shownText(text), font);
    QTextOption option(align);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return TextPiece{layout, QPointF(left, top), colour, layout->lineCount()};
}

QList<Figure> figuresOf(const record::ReadingText &sections)
{
    QList<Figure> figures;
    for (qsizetype i = 0; i + 2 < sections.size(); ++i) {
        const record::TextSection &heading = sections.at(i);
        if (heading.depth != 0 || sections.at(i + 1).depth != 1 || sections.at(i + 2).depth != 1)
            continue;
        const QString upper = trigramCodeOfPicture(sections.at(i + 1).picture);
        const QString lower = trigramCodeOfPicture(sections.at(i + 2).picture);
        if (upper.isEmpty() || lower.isEmpty())
            continue;
        Figure figure{i, QString(), heading.heading, upper, lower};
        if (const qsizetype colon = heading.heading.indexOf(QStringLiteral(": ")); colon > 0) {
            figure.caption = heading.heading.left(colon);
            figure.label = heading.heading.mid(colon + 2);
        }
        figures << figure;
        i += 2;
    }
    return figures;
}

// Line 1 at the bottom: the lower trigram's lines from its bottom up, then the upper's.
std::array<bool, 6> yangLines(const Figure &figure)
{
    std::array<bool, 6> yang{};
    for (int k = 0; k < 3; ++k) {
        yang[size_t(k)] = figure.lower.at(2 - k) == QLatin1Char('1');
        yang[size_t(k + 3)] = figure.upper.at(2 - k) == QLatin1Char('1');
    }
    return yang;
}

Layout layOut(const PictureHeader &header, const record::ReadingText &sections)
{
    Layout page;
    const qreal width = kReadingPictureWidth - 2 * kMargin;
    qreal y = kBand + kMargin - 6;
    auto add = [&](const QString &text, const QFont &font, const QColor &colour, qreal gapBefore,
                   bool heading = false) {
        if (text.trimmed().isEmpty())
            return;
        if (!page.texts.isEmpty())
            y += gapBefore;
        TextPiece piece = layText(text, font, colour, kMargin, y, width);
        piece.heading = heading;
        y = piece.bottom();
        page.texts << piece;
    };

    add(header.title, pictureFont(22, true), kNavy, 0);
    add(header.question, pictureFont(17, true), kInk, 10);
    QStringList details;
    for (const QString &detail : {header.name, header.date, header.method}) {
        if (!detail.trimmed().isEmpty())
            details << detail;
    }
    add(details.join(QStringLiteral("  \u00b7  ")), pictureFont(13), kAside, 6);

    // The figures side by side, the first as cast, with an arrow to what it becomes.
    const QList<Figure> figures = figuresOf(sections).mid(0, 2);
    if (!figures.isEmpty()) {
        y += 14;
        page.rules << QLineF(kMargin, y, kReadingPictureWidth - kMargin, y);
        y += 16;
        const qreal column = figures.size() == 2 ? (width - kArrowWidth) / 2 : width;
        const std::array<bool, 6> cast = yangLines(figures.first());
        const std::array<bool, 6> becomes = figures.size() == 2 ? yangLines(figures.at(1)) : cast;
        qreal bottom = y;
        for (qsizetype f = 0; f < figures.size(); ++f) {
            const Figure &figure = figures.at(f);
            const qreal left = kMargin + f * (column + kArrowWidth);
            qreal top = y;
            if (!figure.caption.isEmpty()) {
                TextPiece caption =
                    layText(figure.caption, pictureFont(13, true), kMaroon, left, top, column, Qt::AlignHCenter);
                top = caption.bottom() + 6;
                page.texts << caption;
            }
            FigurePiece drawn;
            const std::array<bool, 6> yang = f == 0 ? cast : becomes;
            for (size_t k = 0; k < 6; ++k) {
                const bool changing = f == 0 && cast[k] != becomes[k];
                drawn.values[k] = yang[k] ? (changing ? 9 : 7) : (changing ? 6 : 8);
            }
            drawn.area = QRectF(left + (column - kFigureWidth) / 2, top, kFigureWidth, kFigureHeight);
            page.figures << drawn;
            if (f == 1) {
                const qreal middle = top + kFigureHeight / 2;
                page.arrows << QLineF(left - kArrowWidth + 8, middle, left - 8, middle);
            }
            TextPiece label = layText(figure.label, pictureFont(16, true), kNavy, left, drawn.area.bottom() + 10,
                                      column, Qt::AlignHCenter);
            bottom = qMax(bottom, label.bottom());
            page.texts << label;
        }
        y = bottom + 16;
        page.rules << QLineF(kMargin, y, kReadingPictureWidth - kMargin, y);
        y += 4;
    }

    // Every section's heading and text in order but the figures' own: the first
    // figure's texts follow, the second's are the full reading's to show.
    QList<qsizetype> figureRows;
    for (const Figure &figure : figures)
        figureRows << figure.section << figure.section + 1 << figure.section + 2;
    bool underSecond = false;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const record::TextSection &section = sections.at(i);
        if (section.depth == 0)
            underSecond = figures.size() == 2 && i == figures.at(1).section;
        if (underSecond || figureRows.contains(i))
            continue;
        const bool top = section.depth == 0;
        add(section.heading, pictureFont(top ? 18 : 14, true), top ? kNavy : kMaroon, top ? 16 : 12, true);
        add(section.text, pictureFont(14), kInk, 4);
    }
    page.height = y + kMargin;
    return page;
}

// Cuts the picture at its tallest: whole lines only, no heading left without
// what it heads, and a last line that says where the rest is.
void cutToHeight(Layout &page)
{
    const QFont cutFont = pictureFont(13, true);
    TextPiece cut = layText(kPictureCutText, cutFont, kMaroon, kMargin, 0, kReadingPictureWidth - 2 * kMargin);
    const qreal cutHeight = cut.bottom();
    const qreal room = kReadingPictureMaxHeight - kMargin - cutHeight - 14;
    for (TextPiece &piece : page.texts) {
        while (piece.kept > 0 && piece.bottom() > room)
            --piece.kept;
    }
    page.texts.removeIf([](const TextPiece &piece) { return piece.kept == 0; });
    while (!page.texts.isEmpty() && page.texts.last().heading)
        page.texts.removeLast();
    page.figures.removeIf([room](const FigurePiece &figure) { return figure.area.bottom() > room; });
    qreal bottom = 0;
    for (const TextPiece &piece : page.texts)
        bottom = qMax(bottom, piece.bottom());
    cut.at.setY(bottom + 14);
    page.texts << cut;
    page.height = kReadingPictureMaxHeight;
}

void paintArrow(QPainter &painter, const QLineF &line)
{
    painter.setPen(QPen(kAside, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line);
    const QPointF tip = line.p2();
    painter.drawLine(tip, tip + QPointF(-8, -6));
    painter.drawLine(tip, tip + QPointF(-8, 6));
}

} // namespace

void paintSixLines(QPainter &painter, const std::array<int, 6> &values, const QRectF &area)
{
    const qreal thickness = area.height() * 0.1;
    const qreal spacing = (area.height() - 6 * thickness) / 5;
    const qreal gap = area.width() * 0.2;
    const qreal half = (area.width() - gap) / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (size_t k = 0; k < 6; ++k) {
        const int value = values[k];
        if (value < 6 || value > 9)
            continue;
        const qreal top = area.bottom() - (k + 1) * thickness - k * spacing;
        const qreal middle = top + thickness / 2;
        const qreal centre = area.center().x();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kInk);
        if (value == 7 || value == 9) {
            painter.drawRect(QRectF(area.left(), top, area.width(), thickness));
        } else {
            painter.drawRect(QRectF(area.left(), top, half, thickness));
            painter.drawRect(QRectF(area.right() - half, top, half, thickness));
        }
        if (value == 9) {
            const qreal radius = thickness * 0.95;
            painter.setPen(QPen(kInk, thickness * 0.3));
            painter.setBrush(kPaper);
            painter.drawEllipse(QPointF(centre, middle), radius, radius);
        } else if (value == 6) {
            const qreal arm = thickness * 0.8;
            painter.setPen(QPen(kInk, thickness * 0.3, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(QPointF(centre - arm, middle - arm), QPointF(centre + arm, middle + arm));
            painter.drawLine(QPointF(centre - arm, middle + arm), QPointF(centre + arm, middle - arm));
        }
    }
    painter.restore();
}

QString trigramCodeOfPicture(const QByteArray &png)
{
    if (png.isEmpty())
        return {};
    const QImage image = QImage::fromData(png, "PNG").convertToFormat(QImage::Format_Grayscale8);
    if (image.isNull() || image.width() < 8 || image.height() < 8)
        return {};
    // A column through the left half of every line finds the three lines; the
    // middle of each is dark where the line is solid.
    const auto dark = [&image](int x, int y) { return image.constScanLine(y)[x] < 128; };
    const int side = image.width() * 3 / 10;
    const int middle = image.width() / 2;
    QString code;
    int runStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
        const bool inLine = y < image.height() && dark(side, y);
        if (inLine && runStart < 0) {
            runStart = y;
        } else if (!inLine && runStart >= 0) {
            if (code.size() == 3)
                return {};
            code += dark(middle, (runStart + y - 1) / 2) ? QLatin1Char('1') : QLatin1Char('0');
            runStart = -1;
        }
    }
    return code.size() == 3 ? code : QString();
}

QImage readingPicture(const PictureHeader &header, const record::ReadingText &sections)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    Layout page = layOut(header, sections);
    if (page.height > kReadingPictureMaxHeight)
        cutToHeight(page);
    const int height = int(std::ceil(page.height));
    QImage image(kReadingPictureWidth * kReadingPictureScale, height * kReadingPictureScale, QImage::Format_RGB32);
    image.setDevicePixelRatio(kReadingPictureScale);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(0, 0, kReadingPictureWidth, kBand), kNavy);
    painter.setPen(QPen(kRule, 1));
    for (const QLineF &rule : page.rules)
        painter.drawLine(rule);
    for (const QLineF &arrow : page.arrows)
        paintArrow(painter, arrow);
    for (const FigurePiece &figure : page.figures)
        paintSixLines(painter, figure.values, figure.area);
    for (const TextPiece &piece : page.texts) {
        painter.setPen(piece.colour);
        for (int line = 0; line < piece.kept; ++line)
            piece.layout->lineAt(line).draw(&painter, piece.at);
    }
    painter.end();
    // Its pixels are what it is, wherever it goes: a file, the clipboard.
    image.setDevicePixelRatio(1);
    return image;
}

QByteArray readingPicturePng(const PictureHeader &header, const record::ReadingText &sections)
{
    const QImage image = readingPicture(header, sections);
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return png;
}

} // namespace hexaloom::inline drawing
