#include "FakeServices.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTextDocument>

namespace hexaloom::test {

MsgAnswer FakeDialogs::message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                               MsgAnswer defaultAnswer)
{
    boxes.append({text, icon, buttons, title, buttons == MsgButtons::YesNo ? defaultAnswer : MsgAnswer::Ok});
    if (script.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: \"%1\"").arg(text)), __FILE__, __LINE__);
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
    return script.takeFirst();
}

std::optional<QString> FakeDialogs::openFile(const QString &title, const QString &filter,
                                             const QString &defaultExtension, int flags)
{
    fileDialogs.append(QStringLiteral("%1|%2|%3|%4").arg(title, filter, defaultExtension).arg(flags));
    if (fileScript.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected file dialog: \"%1\"").arg(title)), __FILE__, __LINE__);
        return std::nullopt;
    }
    return fileScript.takeFirst();
}

int FakeDialogs::execModal(QDialog &dialog)
{
    modals.append(dialog.objectName());
    if (onModal)
        return onModal(dialog);
    return QDialog::Rejected;
}

std::optional<QString> FakeDialogs::saveFile(const QString &title, const QString &filter,
                                             const QString &defaultExtension, const QString &suggestedName)
{
    fileDialogs.append(QStringLiteral("%1|%2|%3|%4").arg(title, filter, defaultExtension, suggestedName));
    if (fileScript.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected save dialog: \"%1\"").arg(title)), __FILE__, __LINE__);
        return std::nullopt;
    }
    return fileScript.takeFirst();
}

PrintResult FakeDialogs::print(const PrintJob &job)
{
    printTitles.append(job.title);
    printedParts.append(job.parts);
    QStringList texts;
    for (int part = 0; part < job.parts; ++part) {
        // Of a long job, the first and the last part.
        if (job.parts > kPrintedPartsKept && part > 0 && part < job.parts - 1)
            continue;
        QTextDocument document;
        document.setHtml(job.html(part));
        texts << document.toPlainText();
    }
    printedTexts.append(texts.join(QLatin1Char('\n')));
    return onPrint ? onPrint(job) : PrintResult{PrintOutcome::Printed, QString()};
}

void FakeDialogs::answer(MsgAnswer answer, int times)
{
    for (int i = 0; i < times; ++i)
        script.append(answer);
}

float FakeRandom::next()
{
    if (draws.isEmpty()) {
        QTest::qFail("unexpected random draw", __FILE__, __LINE__);
        return 0.0f;
    }
    return draws.takeFirst();
}

void FakeRandom::queueCoins(bool heads0, bool heads1, bool heads2)
{
    for (bool heads : {heads0, heads1, heads2})
        draws.append(heads ? 0.75f : 0.25f);
}

void FakeRandom::queueLine(int value)
{
    // Heads counts 3 and tails 2: value - 6 coins come up heads.
    const int heads = value - 6;
    queueCoins(heads > 0, heads > 1, heads > 2);
}

void FakeRandom::queueStalks(int first, int second, int third)
{
    draws.append(first == 5 ? 0.5f : 0.875f);
    for (int count : {second, third})
        draws.append(count == 4 ? 0.25f : 0.75f);
}

FakeSuite::FakeSuite()
    : journal(folder.path() + QStringLiteral("/data/journal.sqlite"), dialogs, &clock)
    , services{dialogs, browser, settings, clock, random, instance, environment, journal}
{
    environment.folder = folder.path();
    forms = new Forms(services);
}

FakeSuite::~FakeSuite()
{
    delete forms;
}

void FakeSuite::makePics()
{
    QDir(folder.path()).mkpath(QStringLiteral("pics"));
    QImage face(60, 60, QImage::Format_RGB32);
    face.fill(QColor(200, 160, 60));
    const QString pics = folder.path() + QStringLiteral("/pics/");
    face.save(pics + QStringLiteral("heads.jpg"), "JPG");
    face.save(pics + QStringLiteral("tails.jpg"), "JPG");
    face.fill(QColor(120, 90, 40));
    // GIF is read-only in Qt; a PNG under the .gif name is read by content.
    face.save(pics + QStringLiteral("heads.gif"), "PNG");
    face.save(pics + QStringLiteral("tails.gif"), "PNG");
}

} // namespace hexaloom::test
