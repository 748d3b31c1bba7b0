// Tarot Spreads benchmark: laying the Celtic Cross and painting it, showing a
// card large after a click, The Deck's grid of 78 painted, and its search,
// against a bare window that decodes, scales and paints the same ten pictures.
// The window is the size of the work area of a 1024 × 768 screen.
//
//   bench_spreads [runs]
#include "BenchSupport.h"
#include "CardPictures.h"
#include "CardSpot.h"
#include "Forms.h"
#include "frmTarotSpreads.h"
#include "SpreadsProgram.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>
#include <QRadioButton>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace hexaloom;
using hexaloom::bench::Figures;
using hexaloom::bench::figures;
using hexaloom::bench::timed;

namespace {

constexpr QSize kWorkArea(1020, 555);

void print(const char *what, const Figures &f, const Figures *baseline = nullptr, double budget = 0)
{
    std::printf("%-52s median %7.3f ms   p95 %7.3f ms", what, f.median, f.p95);
    if (baseline && baseline->median > 0)
        std::printf("   (%.2fx the baseline's median)", f.median / baseline->median);
    if (budget > 0)
        std::printf("   [p95 budget %.0f ms: %s]", budget, f.p95 <= budget ? "met" : "MISSED");
    std::printf("\n");
}

// A window as large as the work area, its start page filled in for the Celtic Cross.
spreads::frmTarotSpreads *newWindow(Forms &forms)
{
    auto *window = new spreads::frmTarotSpreads(forms);
    window->resize(kWorkArea);
    window->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Ann"));
    window->findChild<QLineEdit *>(QStringLiteral("txtQuestion"))->setText(QStringLiteral("What now?"));
    window->findChild<QRadioButton *>(QStringLiteral("optSpread_celtic"))->setChecked(true);
    window->show();
    window->grab();
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 100;

    bench::QuietServices quiet;
    Forms forms(quiet.services());
    spreads::registerSpreadsProgram(forms);

    // The baseline: ten pictures decoded, scaled to the spread's height and
    // painted in a bare window of the same size.
    // Nothing decoded stays in the toolkit's cache from one run to the next.
    const auto bare = [](int first) {
        QPixmapCache::clear();
        QWidget window;
        window.resize(kWorkArea);
        for (int k = 0; k < 10; ++k) {
            auto *label = new QLabel(&window);
            label->setPixmap(
                QPixmap(tarot::cardPicturePath((first + k) % 78)).scaledToHeight(120, Qt::SmoothTransformation));
            label->setGeometry(10 + 70 * k, 10, 68, 120);
        }
        window.show();
        window.grab();
    };
    bare(0);

    std::vector<double> baseline, layFirst, layAgain, showLarge, showLargeWhole;
    for (int i = 0; i < runs; ++i) {
        baseline.push_back(timed([&] { bare(i * 10); }));
        spreads::frmTarotSpreads *window = newWindow(forms);
        QPixmapCache::clear();
        // The first laying in a window decodes its pictures; a second finds them kept.
        layFirst.push_back(timed([&] {
            window->cmdLay_Click();
            window->grab();
        }));
        layAgain.push_back(timed([&] {
            window->cmdLay_Click();
            window->grab();
        }));
        const QList<spreads::CardSpot *> spots = window->spreadSpots();
        QWidget *panel = window->findChild<QWidget *>(QStringLiteral("picLarge"));
        spreads::CardSpot *spot = spots.at(1 + i % 9);
        showLarge.push_back(timed([&] {
            spot->click();
            panel->grab();
            spot->grab();
        }));
        spot = spots.at(i % 9);
        showLargeWhole.push_back(timed([&] {
            spot->click();
            window->grab();
        }));
        delete window;
        QCoreApplication::processEvents();
    }

    std::vector<double> deck, search;
    const char *const queries[] = {"cups", "queen", "2", "lov", "major arcana", "the", "zz", ""};
    for (int i = 0; i < runs; ++i) {
        spreads::frmTarotSpreads *window = newWindow(forms);
        QPixmapCache::clear();
        deck.push_back(timed([&] {
            window->mnuDeck_Click();
            window->grab();
        }));
        search.push_back(timed([&] { window->searchDeck(QString::fromLatin1(queries[i % 8])); }));
        delete window;
        QCoreApplication::processEvents();
    }

    const Figures bareFigures = figures(baseline);
    std::printf("Tarot Spreads, %d runs each, a %dx%d window, platform %s\n", runs, kWorkArea.width(),
                kWorkArea.height(), qPrintable(QApplication::platformName()));
    print("baseline: bare window, ten pictures decoded, painted", bareFigures);
    print("Celtic Cross laid and painted, new window", figures(layFirst), &bareFigures, 50);
    print("Celtic Cross laid again and painted", figures(layAgain), &bareFigures, 50);
    print("a card shown large after a click, repainted", figures(showLarge), nullptr, 10);
    print("the same, the whole window painted", figures(showLargeWhole));
    print("The Deck's grid of 78, painted, new window", figures(deck), &bareFigures, 100);
    print("The Deck searched (cards found and laid out)", figures(search), nullptr, 10);
    return 0;
}
