// Card viewer benchmark: how long the Tarot card viewer takes to open (the
// window built, the first card's picture decoded and shown, the whole window
// painted offscreen) and to step to the next card, against a bare dialog that
// only decodes and paints the same picture, in the same run.
//
//   bench_tarot_viewer [runs]
#include "BenchSupport.h"
#include "CardCatalogue.h"
#include "CardPictures.h"
#include "Form.h"
#include "Forms.h"
#include "frmIChingTarotDisplay.h"
#include "FrmIChingTarotMain.h"
#include "modTarotIChing.h"
#include "Services.h"
#include "TarotProgram.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>
#include <cstdio>
#include <functional>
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
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;

    bench::QuietServices quiet;
    Forms forms(quiet.services());
    namespace mod = tarot::modTarotIChing;

    // Every run opens on another card, and nothing decoded stays cached, so
    // each opening decodes its picture afresh.
    const auto openViewer = [&forms](int card) {
        mod::TarotCards.assignCards({qint16(card), qint16((card + 1) % tarot::kCardCount)});
        QPixmapCache::clear();
        tarot::frmIChingTarotDisplay viewer(forms);
        viewer.Form_Load();
        viewer.show();
        viewer.grab(); // lays out and paints every control offscreen
    };
    const auto bareDialog = [](int card) {
        QPixmapCache::clear();
        QDialog dialog;
        dialog.setFixedSize(539, 379);
        auto *picture = new QLabel(&dialog);
        picture->setGeometry(14, 64, 142, 250);
        picture->setPixmap(QPixmap(tarot::cardPicturePath(card)));
        dialog.show();
        dialog.grab();
    };

    // The viewer opens from the Tarot reading window, which is on screen first
    // and has loaded the style and the suite's fonts; the viewer's first opening
    // after it still reads the card texts and draws its own sizes of the fonts.
    // Both are shown apart from the runs.
    tarot::registerTarotProgram(forms);
    Form *reading = nullptr;
    const double firstWindow = timed([&] {
        reading = forms.show(tarot::FrmIChingTarotMain::kName);
        if (reading)
            reading->grab();
    });
    QCoreApplication::processEvents();
    const double firstBare = timed([&] { bareDialog(0); });
    QCoreApplication::processEvents();
    const double firstOpen = timed([&] { openViewer(0); });
    QCoreApplication::processEvents();

    std::vector<double> open, bare;
    for (int i = 0; i < runs; ++i) {
        const int card = i % tarot::kCardCount;
        bare.push_back(timed([&] { bareDialog(card); }));
        QCoreApplication::processEvents();
        open.push_back(timed([&] { openViewer(card); }));
        QCoreApplication::processEvents();
    }

    // Next: from the first card to the second, the new picture decoded, then
    // the window painted as the user sees it.
    std::vector<double> next, nextPainted;
    for (int i = 0; i < runs; ++i) {
        const int card = i % tarot::kCardCount;
        mod::TarotCards.assignCards({qint16(card), qint16((card + 1) % tarot::kCardCount)});
        QPixmapCache::clear();
        tarot::frmIChingTarotDisplay viewer(forms);
        viewer.Form_Load();
        viewer.show();
        viewer.grab();
        next.push_back(timed([&] { viewer.cmdNext_Click(); }));
        mod::CurrentCard = 0;
        QPixmapCache::clear();
        nextPainted.push_back(timed([&] {
            viewer.cmdNext_Click();
            viewer.grab();
        }));
        QCoreApplication::processEvents();
    }

    const Figures bareFigures = figures(bare);
    std::printf("Card viewer, %d runs each, platform %s\n", runs, qPrintable(QApplication::platformName()));
    std::printf("%-44s %7.3f ms%s\n", "the reading window, first of the process", firstWindow,
                reading ? "" : " (not loaded)");
    std::printf("%-44s %7.3f ms\n", "then a first bare dialog with a picture", firstBare);
    std::printf("%-44s %7.3f ms\n", "then the viewer's first opening", firstOpen);
    print("baseline: bare dialog, picture, shown, painted", bareFigures);
    print("open: built, first card, shown, painted", figures(open), &bareFigures);
    print("Next: handler (texts set, picture decoded)", figures(next));
    print("Next: handler and the window painted", figures(nextPainted));
    return 0;
}
