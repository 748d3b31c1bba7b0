#include "ProcessEnvironment.h"

#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <cstdio>
#include <cstdlib>

namespace hexaloom::inline services {

QString ProcessEnvironment::programFolder() const
{
    // The build passes where an installed copy keeps its data, relative to its bin/ folder.
    return findProgramFolder(QCoreApplication::applicationDirPath(), QStringLiteral(HEXALOOM_DATA_FROM_BIN),
                             [](const QString &folder) { return QFileInfo(folder).isDir(); });
}

int ProcessEnvironment::screenWidthTwips() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() * 15 : 1024 * 15;
}

void ProcessEnvironment::endProcess(int code)
{
    // Nothing runs after _Exit, no destructor either: what must go, goes first.
    if (m_beforeEnd)
        m_beforeEnd();
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace hexaloom::inline services
