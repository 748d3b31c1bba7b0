// Renders each window of the suite to PNG: hexaloom_screenshots [folder] [shot names...]
#include "Icons.h"
#include "Shots.h"

#include <cstdio>
#include <QApplication>
#include <QDir>
#include <QStringList>
#include <utility>

namespace hexaloom::shots {
QList<std::pair<QString, ShotFunction>> &registry();
}

int main(int argc, char *argv[])
{
    // Qt reads the platform name while QApplication is constructed, so the default has to be set
    // first. A value already in the environment is kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setWindowIcon(hexaloom::suiteIcon());
    QStringList args = QApplication::arguments().mid(1);
    // The first argument is taken as the folder, so picking shots by name needs a folder before
    // the names.
    const QString folder = args.isEmpty() ? QStringLiteral("docs/screenshots") : args.takeFirst();
    QDir().mkpath(folder);
    for (const auto &[name, shot] : hexaloom::shots::registry()) {
        if (!args.isEmpty() && !args.contains(name))
            continue;
        shot(folder);
    }
    return 0;
}
