#include "ReadingPicture.h"

#include "HexagramFigure.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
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
constexpr qreal kFigureSide = 110;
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

// A figure of the document, drawn again at the picture's scale.
struct FigurePiece {
    record::TextFigure figure;
    QRectF area;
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

// The figures the picture shows: the first section's that has any, up to two,
// the cast and what it becomes; where they are in the document.
struct Figures {
    QList<record::TextFigure> shown;
    qsizetype section = -1;
};

Figures figuresOf(const record::ReadingText &sections)
{
    for (qsizetype i = 0; i < sections.size(); ++i) {
        if (!sections.at(i).figures.isEmpty())
            return Figures{sections.at(i).figures.mid(0, 2), i};
    }
    return {};
}

// Whether the heading is that of the second figure's own section ("Becomes: 41
// 損 Sǔn, Decrease"), whose texts are the full reading's to show.
bool headsSecondFigure(const record::TextSection &section, const Figures &figures)
{
    if (section.depth != 0 || figures.shown.size() < 2)
        return false;
    const QString &label = figures.shown.at(1).label;
    return !label.isEmpty() && section.heading.endsWith(QStringLiteral(": ") + label);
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
    const Figures figures = figuresOf(sections);
    if (!figures.shown.isEmpty()) {
        y += 14;
        page.rules << QLineF(kMargin, y, kReadingPictureWidth - kMargin, y);
        y += 16;
        const qsizetype count = figures.shown.size();
        const qreal column = count == 2 ? (width - kArrowWidth) / 2 : width;
        qreal bottom = y;
        for (qsizetype f = 0; f < count; ++f) {
            const record::TextFigure &figure = figures.shown.at(f);
            const qreal left = kMargin + static_cast<qreal>(f) * (column + kArrowWidth);
            const QRectF area(left + (column - kFigureSide) / 2, y, kFigureSide, kFigureSide);
            page.figures << FigurePiece{figure, area};
            if (f == 1) {
                const qreal middle = area.center().y();
                page.arrows << QLineF(left - kArrowWidth + 8, middle, left - 8, middle);
            }
            TextPiece label =
                layText(figure.label, pictureFont(16, true), kNavy, left, area.bottom() + 10, column, Qt::AlignHCenter);
            bottom = qMax(bottom, label.bottom());
            page.texts << label;
        }
        y = bottom + 16;
        page.rules << QLineF(kMargin, y, kReadingPictureWidth - kMargin, y);
        y += 4;
    }

    // Every section's heading and text in order: the figures' own section shows
    // them above and leaves its heading out, and the texts of the hexagram the
    // cast becomes are the full reading's to show.
    bool underSecond = false;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const record::TextSection &section = sections.at(i);
        if (section.depth == 0)
            underSecond = headsSecondFigure(section, figures);
        if (underSecond)
            continue;
        const bool top = section.depth == 0;
        if (i != figures.section)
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

// Its lines with the suite's figure drawing where it has them, else the
// document's own picture of it, kept to its proportions.
void paintFigure(QPainter &painter, const FigurePiece &piece)
{
    const std::array<int, 6> &lines = piece.figure.lines;
    if (std::any_of(lines.begin(), lines.end(), [](int value) { return value != 0; })) {
        paintHexagramFigure(painter, lines, piece.area);
        return;
    }
    const QImage image = QImage::fromData(piece.figure.picture, "PNG");
    if (image.isNull())
        return;
    QSizeF size = image.size();
    size.scale(piece.area.size(), Qt::KeepAspectRatio);
    const QRectF target(piece.area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    painter.restore();
}

} // namespace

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
    for (const FigurePiece &piece : page.figures)
        paintFigure(painter, piece);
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
