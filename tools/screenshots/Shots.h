#pragma once

#include <functional>
#include <QString>

class QWidget;

namespace hexaloom::inline frame {
class Form;
} // namespace hexaloom::inline frame

namespace hexaloom {
namespace test {
struct FakeSuite;
}
} // namespace hexaloom

namespace hexaloom::shots {

// A shot builds its windows on fake services and saves pictures into the folder given.
using ShotFunction = std::function<void(const QString &folder)>;

// Each shots_<program>.cpp registers its shots with a static Registrar.
struct Registrar {
    Registrar(const char *name, ShotFunction function);
};

// Lays out, paints and saves a window as folder/file (PNG).
void save(QWidget *window, const QString &folder, const QString &file);

// The coin faces drawn at build time stand beside this program; the suite's
// folder points there (or at made-up faces when they are missing).
void usePictures(test::FakeSuite &suite);

// A reading program opened as the main window opens it (its reading window
// shown, Start Again pressed) with a name and question typed into its start
// window; that start window, or null.
Form *startReading(test::FakeSuite &suite, const QString &readingWindow, const QString &startWindow,
                   const QString &name, const QString &question);

} // namespace hexaloom::shots
