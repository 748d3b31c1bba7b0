#include "Shots.h"

#include <QApplication>
#include <QList>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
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

} // namespace hexaloom::shots
