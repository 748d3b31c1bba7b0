#include "Shots.h"

#include "FakeServices.h"
#include "Form.h"
#include "MultiLineTextBox.h"

#include <cstdio>
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <utility>

namespace hexaloom::shots {

QList<std::pair<QString, ShotFunction>> &registry()
{
    static QList<std::pair<QString, ShotFunction>> shots;
    return shots;
}

Registrar::Registrar(const char *name, ShotFunction function)
{
    registry().append({QString::fromLatin1(name), std::move(function)});
}

void save(QWidget *window, const QString &folder, const QString &file)
{
    window->show();
    QApplication::processEvents();
    const QString path = folder + QLatin1Char('/') + file;
    if (window->grab().save(path, "PNG"))
        std::printf("wrote %s\n", qPrintable(path));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

void usePictures(test::FakeSuite &suite)
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (QDir(programFolder + QStringLiteral("/pics")).exists())
        suite.environment.folder = programFolder;
    else
        suite.makePics();
}

Form *startReading(test::FakeSuite &suite, const QString &readingWindow, const QString &startWindow,
                   const QString &name, const QString &question)
{
    Form *opening = suite.forms->show(readingWindow);
    if (!opening)
        return nullptr;
    opening->findChild<QAbstractButton *>(QStringLiteral("cmdStartAgain"))->click();
    Form *start = suite.forms->find(startWindow);
    if (!start)
        return nullptr;
    start->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(name);
    start->findChild<MultiLineTextBox *>(QStringLiteral("txtQuestion"))->setText(question);
    return start;
}

} // namespace hexaloom::shots
