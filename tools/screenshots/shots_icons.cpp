// The drawn pictures on one sheet: the suite icon at every size, the small sizes
// and the program icons enlarged pixel for pixel, and the coin faces in pics/.
#include "FakeServices.h"
#include "Icons.h"
#include "Shots.h"
#include "Suite.h"

#include <cstdio>
#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {

// A picture waiting to be laid out. The image stays at its own size; the scale is applied when the
// row is measured and again when it is drawn.
struct Tile {
    QImage image;
    int scale = 1;
    QString caption;
};

// FastTransformation copies the nearest pixel without smoothing, so at scale 4 each source pixel
// becomes a plain 4 by 4 block and its edges stay sharp.
QImage enlarged(const QImage &image, int scale)
{
    return image.scaled(image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// Collects rows of tiles first, measures them to size the sheet, then draws them. Measuring and
// drawing walk the same rows with the same gaps and caption height, so a change to the spacing in
// one must be made in the other.
static hexaloom::shots::Registrar iconShots("icons", [](const QString &folder) {
    using namespace hexaloom;
    QList<QList<Tile>> rows;

    QList<Tile> native;
    for (int size : artwork::kIconSizes)
        native.append({coinPixmap(size).toImage(), 1, QString::number(size)});
    rows.append(native);

    QList<Tile> small;
    for (int size : {16, 24, 32, 48})
        small.append({coinPixmap(size).toImage(), 4, QStringLiteral("%1 ×4").arg(size)});
    rows.append(small);

    // The programs' icons in the order the chooser shows them.
    test::FakeSuite suite;
    registerSuiteForms(*suite.forms);
    const QList<ProgramDescriptor> registered = suite.forms->programs().byPlace();
    QList<Tile> programs;
    for (const ProgramDescriptor &program : registered)
        programs.append({programIcon(program.icon).toImage(), 1, QStringLiteral("32")});
    for (const ProgramDescriptor &program : registered)
        programs.append({programIcon(program.icon).toImage(), 4, QStringLiteral("32 ×4")});
    rows.append(programs);

    QList<Tile> faces{{coinPixmap().toImage(), 1, QStringLiteral("built-in")}};
    const QString pics = QCoreApplication::applicationDirPath() + QStringLiteral("/pics/");
    // A file that is missing or can't be read gives a null image and is left out. The row still
    // has its built-in coin.
    for (const char *file : {"heads.gif", "tails.gif", "heads.jpg", "tails.jpg"}) {
        const QImage face(pics + QString::fromLatin1(file));
        if (!face.isNull())
            faces.append({face, 3, QStringLiteral("%1 ×3").arg(QString::fromLatin1(file))});
    }
    rows.append(faces);

    // Laid out on the window colour the reading windows show the coins on.
    constexpr int kGap = 12;
    constexpr int kCaption = 18;
    int width = 0;
    int height = kGap;
    // A row is one gap plus each tile's scaled width and a further gap. Tiles 64, 96, 128 and 192
    // wide need 12 + 76 + 108 + 140 + 204 = 540, and the tallest, at 192, adds 192 + 18 + 12 = 222
    // to the height.
    for (const QList<Tile> &row : rows) {
        int rowWidth = kGap;
        int rowHeight = 0;
        for (const Tile &tile : row) {
            rowWidth += tile.image.width() * tile.scale + kGap;
            rowHeight = std::max(rowHeight, tile.image.height() * tile.scale);
        }
        width = std::max(width, rowWidth);
        height += rowHeight + kCaption + kGap;
    }
    QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    sheet.fill(QApplication::palette().color(QPalette::Window));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    int y = kGap;
    for (const QList<Tile> &row : rows) {
        int x = kGap;
        int rowHeight = 0;
        for (const Tile &tile : row)
            rowHeight = std::max(rowHeight, tile.image.height() * tile.scale);
        for (const Tile &tile : row) {
            const QImage shown = enlarged(tile.image, tile.scale);
            // Tiles stand on a common bottom edge: in a row 192 high, one of 64 starts 128 further
            // down.
            p.drawImage(x, y + rowHeight - shown.height(), shown);
            // The caption box reaches half a gap past the tile on both sides, so neighbouring
            // boxes meet without overlapping.
            p.drawText(QRect(x - kGap / 2, y + rowHeight, shown.width() + kGap, kCaption), Qt::AlignCenter,
                       tile.caption);
            x += shown.width() + kGap;
        }
        y += rowHeight + kCaption + kGap;
    }
    p.end();
    const QString path = folder + QStringLiteral("/icons.png");
    if (sheet.save(path, "PNG"))
        std::printf("wrote %s\n", qPrintable(path));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
});
