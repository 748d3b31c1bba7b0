#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace hexaloom::shots {

// A shot builds its windows on fake services and saves pictures into the folder given.
using ShotFunction = std::function<void(const QString &folder)>;

// Each shots_<program>.cpp registers its shots with a static Registrar.
struct Registrar {
    Registrar(const char *name, ShotFunction function);
};

// Lays out, paints and saves a window as folder/file (PNG).
void save(QWidget *window, const QString &folder, const QString &file);

} // namespace hexaloom::shots
