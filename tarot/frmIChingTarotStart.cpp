#include "frmIChingTarotStart.h"

#include "Label.h"
#include "TarotReading.h"
#include "Twips.h"

namespace hexaloom::tarot {

namespace {

// Where the entries, buttons and coins stand below the blurb; sizes stay as built.
struct Move {
    const char *name;
    int left;
    int top;
};
constexpr Move kBelowBlurb[] = {
    {"Label1", 150, 1410},       {"txtName", 1290, 1410},  {"Label2", 150, 1860},
    {"txtQuestion", 1290, 1800}, {"cmdExit", 3690, 3120},  {"cmdProceed", 5070, 3120},
    {"Picture1", 6450, 750},     {"Picture2", 6450, 1680}, {"Picture3", 6450, 2610},
};

constexpr int kClientWidth = 7380;
constexpr int kClientHeight = 4410;
// The promotional frame keeps its size and stays at the foot of the taller window.
constexpr int kBrandHeight = 855;

} // namespace

frmIChingTarotStart::frmIChingTarotStart(Forms &forms)
    : ReadingStartWindow(forms, kTarotReading)
{
    QWidget *area = client();
    for (const Move &move : kBelowBlurb) {
        if (QWidget *widget = control(QString::fromLatin1(move.name)))
            widget->move(px(move.left), px(move.top));
    }
    if (QWidget *brand = control(QStringLiteral("fraFullBrand")))
        brand->move(0, px(kClientHeight - kBrandHeight));

    auto *blurb = new Label(area);
    blurb->setObjectName(QStringLiteral("Label16"));
    blurb->setTextFormat(Qt::PlainText);
    blurb->setText(kTarotBlurb);
    blurb->setWordWrap(true);
    placeTwips(blurb, 270, 720, 5775, 615);
    blurb->setShrinkToFit(true);

    setClientSizeTwips(kClientWidth, kClientHeight);
}

} // namespace hexaloom::tarot
