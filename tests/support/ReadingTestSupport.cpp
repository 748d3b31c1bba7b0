/*
 * Works the reading windows through their own controls and reads back what they show. Entries are
 * typed and buttons pressed by control name, and a press that fails is logged as a warning and
 * returned as null or false. The other helpers look at coin pictures and line captions, and an
 * application-wide event filter counts show events.
 */
#include "ReadingTestSupport.h"

#include "FakeServices.h"
#include "Form.h"
#include "FrmIChingSoftwareMain.h"
#include "frmIChingSoftwareStart.h"
#include "Icons.h"
#include "TestHelpers.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTest>

using namespace hexaloom::reading;

namespace hexaloom::test {

void writeTellTaleFaces(const QString &programFolder)
{
    QImage face(60, 60, QImage::Format_RGB32);
    // Qt reads a file by its content when the name's format does not fit.
    face.fill(Qt::red);
    // Replaces the face that makePics() wrote. The pics folder must already exist, as save() does
    // not create it.
    face.save(programFolder + QStringLiteral("/pics/heads.gif"), "PNG");
    face.fill(Qt::blue);
    face.save(programFolder + QStringLiteral("/pics/tails.gif"), "PNG");
}

void typeText(QWidget *box, const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClicks(box, QString(c));
    }
}

FrmIChingSoftwareMain *enterReading(Forms &forms, const QString &name, const QString &question)
{
    auto *start = forms.find<frmIChingSoftwareStart>(QStringLiteral("frmIChingSoftwareStart"));
    if (!start)
        return nullptr;
    typeText(start->control(QStringLiteral("txtName")), name);
    typeText(start->control(QStringLiteral("txtQuestion")), question);
    QString why;
    if (!press(start, QStringLiteral("cmdProceed"), &why)) {
        qWarning("%s", qPrintable(why));
        return nullptr;
    }
    return forms.find<FrmIChingSoftwareMain>(QStringLiteral("FrmIChingSoftwareMain"));
}

bool tossLine(FakeRandom &random, FrmIChingSoftwareMain *window, int value)
{
    // Queued before the press, because a draw from an empty queue fails the test. If the press
    // fails before the window draws, these three stay queued for the next toss.
    random.queueLine(value);
    QString why;
    if (!press(window, QStringLiteral("cmdToss"), &why)) {
        qWarning("%s", qPrintable(why));
        return false;
    }
    return true;
}

QColor coinColour(const QLabel *picture)
{
    const QPixmap pixmap = picture->pixmap();
    // Without a picture the result is an invalid QColor, which equals no real colour.
    if (pixmap.isNull())
        return {};
    return pixmap.toImage().pixelColor(20, 12);
}

bool showsBuiltInCoin(const QLabel *picture)
{
    // QImage equality also compares the format, so both sides are brought to the same one first.
    const QImage shown = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage builtIn = coinPixmap(kReadingCoinSize).toImage().convertToFormat(QImage::Format_ARGB32);
    return !shown.isNull() && shown == builtIn;
}

QStringList lineCaptions(const hexaloom::Form *reading)
{
    QStringList captions;
    for (int n = 1; n <= 12; ++n) {
        const auto *label = reading->findChild<QLabel *>(QStringLiteral("Label%1").arg(n));
        // A missing label keeps its place in the list, so the caption of label n is found at index
        // n - 1.
        captions.append(label ? label->text() : QStringLiteral("<missing Label%1>").arg(n));
    }
    return captions;
}

ShowCounter::ShowCounter()
{
    // A filter on the application object sees the events of every widget, so windows created later
    // are counted without being registered.
    qApp->installEventFilter(this);
}

ShowCounter::~ShowCounter()
{
    qApp->removeEventFilter(this);
}

bool ShowCounter::eventFilter(QObject *watched, QEvent *event)
{
    // Child widgets get show events too and are counted under their own names.
    if (event->type() == QEvent::Show && watched->isWidgetType())
        ++m_shows[watched->objectName()];
    return QObject::eventFilter(watched, event);
}

} // namespace hexaloom::test
