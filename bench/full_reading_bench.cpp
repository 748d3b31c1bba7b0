// Full Reading benchmark: how long the Full Reading window takes to open (its
// document made, figures and all, the hexagrams of context among them, the
// window built, shown and painted offscreen) under each rule of "Weigh the
// Lines", against a bare dialog that only shows the same text in a text
// browser, in the same run.
//
//   bench_full_reading [runs]
#include "BenchSupport.h"
#include "CastRecord.h"
#include "Forms.h"
#include "frmFullReading.h"
#include "ReadingExport.h"
#include "ReadingKinds.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QTextBrowser>
#include <QVBoxLayout>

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
    std::printf("%-48s median %7.3f ms   p95 %7.3f ms", what, f.median, f.p95);
    if (baseline && baseline->median > 0)
        std::printf("   (%.2fx the baseline's median)", f.median / baseline->median);
    std::printf("\n");
}

// The i-th of the 4,096 complete casts, in a scattered order: no two of the
// first 4,096 alike, nearly all with changing lines and so with both figures.
record::Reading castNumber(int i)
{
    record::Reading reading;
    reading.program = reading::kIChingProgramId;
    reading.name = QStringLiteral("Mei Lin");
    reading.question = QStringLiteral("Is this the right year to move to the coast?");
    reading.created = QDateTime(QDate(2026, 11, 2), QTime(8, 15));
    reading::CastRecord cast;
    const int digits = (i * 1021) % 4096; // an odd step visits every cast once
    for (size_t line = 0; line < 6; ++line)
        cast.lines[line] = 6 + (digits >> (2 * line)) % 4;
    cast.writeTo(reading);
    return reading;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform's word on each window shown says nothing of the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type != QtWarningMsg || !message.contains(QStringLiteral("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    const int runs = argc > 1 ? std::max(10, std::atoi(argv[1])) : 200;

    bench::QuietServices quiet;
    Forms forms(quiet.services());
    bench::registerProgramKinds();

    // Opened as the user left it: under Zhu Xi's rules, "Weigh the Lines" set
    // before the window shows (the benchmark's services keep no settings).
    const auto openWindow = [&forms](const record::Reading &reading, bool zhuXi) {
        journal::frmFullReading window(forms, reading);
        if (zhuXi)
            window.findChild<QComboBox *>(QStringLiteral("cboWeighTheLines"))->setCurrentIndex(1);
        window.show();
        window.grab(); // lays out and paints every control offscreen
    };
    // The same text, made beforehand, in a dialog of the same size.
    const auto bareDialog = [](const QString &html) {
        QDialog dialog;
        auto *text = new QTextBrowser(&dialog);
        text->setHtml(html);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(text);
        dialog.resize(600, 640);
        dialog.show();
        dialog.grab();
    };
    const auto shownHtml = [](const record::Reading &reading, record::WeighRule rule) {
        return journal::textHtml(QStringLiteral("Full Reading"), record::weighedReadingText(reading, rule));
    };

    // The first opening of each loads the style and the fonts: shown apart from the runs.
    const double firstBare = timed([&] { bareDialog(shownHtml(castNumber(0), record::WeighRule::AllChangingLines)); });
    const double firstOpen = timed([&] { openWindow(castNumber(0), false); });

    // Each run opens a cast not opened before, so that its own figure is drawn
    // afresh (the figures of the 64 hexagrams are soon drawn once for all);
    // Zhu Xi's rules then open on figures already drawn, as when the user turns
    // to them. The document alone is made for yet another new cast.
    std::vector<double> bare, all, zhuXi, document;
    for (int i = 0; i < runs; ++i) {
        const record::Reading reading = castNumber(i);
        all.push_back(timed([&] { openWindow(reading, false); }));
        QCoreApplication::processEvents();
        zhuXi.push_back(timed([&] { openWindow(reading, true); }));
        QCoreApplication::processEvents();
        const QString html = shownHtml(reading, record::WeighRule::AllChangingLines);
        bare.push_back(timed([&] { bareDialog(html); }));
        QCoreApplication::processEvents();
        const record::Reading other = castNumber(i + runs);
        document.push_back(timed([&] { record::weighedReadingText(other, record::WeighRule::AllChangingLines); }));
    }

    const Figures bareFigures = figures(bare);
    std::printf("Full Reading window, %d runs each, platform %s\n", runs, qPrintable(QApplication::platformName()));
    std::printf("%-48s %7.3f ms\n", "a first bare dialog with the text", firstBare);
    std::printf("%-48s %7.3f ms\n", "then the window's first opening", firstOpen);
    print("baseline: bare dialog, same text, painted", bareFigures);
    print("the document alone, a new cast's figure drawn", figures(document));
    print("open, all changing lines, context, painted", figures(all), &bareFigures);
    print("open, Zhu Xi's rules chosen, context, painted", figures(zhuXi), &bareFigures);
    return 0;
}
