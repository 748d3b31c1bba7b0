// A reading as a picture: how long the picture of an I Ching reading with six
// changing lines takes to make (its texts looked up, laid out, drawn at twice
// the scale) and to make and encode as the PNG Save as Picture writes, against
// a bare QImage of the same size with the same texts drawn by one QPainter
// call, in the same run. The budget is a p95 of 150 ms for making the picture.
//
//   bench_reading_picture [runs]
#include "BenchSupport.h"
#include "CastRecord.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"
#include "ReadingPicture.h"
#include "ReadingPictureActions.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace hexaloom;
using hexaloom::bench::Figures;
using hexaloom::bench::figures;
using hexaloom::bench::timed;

namespace {

void print(const char *what, const Figures &f, const Figures *baseline = nullptr)
{
    std::printf("%-44s median %7.3f ms   p95 %7.3f ms", what, f.median, f.p95);
    if (baseline && baseline->median > 0)
        std::printf("   (%.2fx the baseline's median)", f.median / baseline->median);
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100;
    bench::registerProgramKinds();

    record::Reading reading;
    reading.program = reading::kIChingProgramId;
    reading.created = QDateTime(QDate(2026, 11, 2), QTime(8, 15), Qt::UTC);
    reading.name = QStringLiteral("Mei Lin");
    reading.question = QStringLiteral("Is this the right year to move to the coast?");
    reading::CastRecord cast;
    cast.lines = {9, 9, 6, 9, 6, 6};
    cast.writeTo(reading);

    const QImage made = journal::readingPictureOf(reading);
    const QString text = journal::textPlain(reading.question, record::readingText(reading));
    std::printf("picture %dx%d pixels, %lld characters of text\n", made.width(), made.height(),
                static_cast<long long>(text.size()));

    // The bare baseline: the same size and texts, one wrapped drawText.
    const auto bare = [&made, &text] {
        QImage image(made.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(kReadingPictureScale, kReadingPictureScale);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        painter.setFont(font);
        painter.drawText(QRectF(28, 28, kReadingPictureWidth - 56, made.height() / kReadingPictureScale - 56),
                         Qt::TextWordWrap, text);
    };

    std::vector<double> baseline, picture, png;
    for (int run = 0; run < runs; ++run) {
        baseline.push_back(timed(bare));
        picture.push_back(timed([&reading] { journal::readingPictureOf(reading); }));
        png.push_back(
            timed([&reading] { readingPicturePng(PictureHeader{reading.question}, record::readingText(reading)); }));
    }
    const Figures base = figures(baseline);
    print("bare QImage, the same texts drawn", base);
    print("the picture of six changing lines", figures(picture), &base);
    print("the same, encoded as PNG", figures(png), &base);
    return 0;
}
