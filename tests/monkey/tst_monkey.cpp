// The seeded monkey: thousands of random but valid user actions on the real
// windows of every program and the journal (fake services, offscreen), with
// the suite's invariants checked after each one.
//
//   HEXALOOM_MONKEY_SEED     the seed (default: from the clock; always printed)
//   HEXALOOM_MONKEY_ACTIONS  how many actions (default 2000)
//   HEXALOOM_MONKEY_TRACE=1  prints every action as it is done
//
// A failure names the seed, the action and the actions before it; the same
// seed and count replay the run exactly.
#include "MonkeyServices.h"

#include "AstrologyRecord.h"
#include "CastRecord.h"
#include "DeleteHistory.h"
#include "Forms.h"
#include "frmJournal.h"
#include "frmMDI.h"
#include "Journal.h"
#include "JournalListModel.h"
#include "Label.h"
#include "modHelp.h"
#include "NumerologyRecord.h"
#include "Programs.h"
#include "ProgramWindow.h"
#include "Reading.h"
#include "ReadingWindow.h"
#include "Startup.h"
#include "Suite.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <QWindow>

#include <cstdio>
#include <deque>
#include <malloc.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// The sanitizer's own count of the heap in use, and its last word before a
// crash ends the run, when the run is built with one.
extern "C" size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

using namespace hexaloom;
using namespace hexaloom::test;

namespace {

// Reads a decimal number from the environment. An unset, empty or malformed variable fails the
// conversion and yields the fallback; given tells the two cases apart, since a variable may hold
// the same value as the fallback.
quint64 fromEnvironment(const char *name, quint64 fallback, bool *given = nullptr)
{
    bool ok = false;
    const quint64 value = qEnvironmentVariable(name).toULongLong(&ok);
    if (given)
        *given = ok;
    return ok ? value : fallback;
}

// Bytes the program holds on its heap.
qint64 heapInUse()
{
    // A weak symbol is tested by its address, which is null in a build without the sanitizer.
    // Pending deletions are not run here, so the caller settles the suite first, as measure does.
    if (&__sanitizer_get_current_allocated_bytes)
        return static_cast<qint64>(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 info = mallinfo2();
    // glibc counts large blocks that it maps on their own in hblkhd and not in uordblks, so both
    // are needed.
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

// The resident set, as the system sees the process.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    // The second field of statm is the resident set in pages: 25600 pages of 4096 bytes give
    // 104857600 bytes.
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

QString mib(qint64 bytes)
{
    return QString::number(double(bytes) / (1024.0 * 1024.0), 'f', 2) + QStringLiteral(" MiB");
}

// Where a widget stands, for the trace: its window and its name.
QString nameOf(const QWidget *widget)
{
    const QString name =
        widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
    // The top-level window is the fallback; the nearest Form above the widget wins, because a
    // program window lives inside the main window and its name would otherwise be lost. A widget
    // that is its own window gets its bare name.
    const QWidget *window = widget->window();
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const Form *>(w)) {
            window = w;
            break;
        }
    }
    return window == widget ? name : window->objectName() + QLatin1Char('/') + name;
}

// Whether the user can point at the widget: shown, usable, and not covered.
bool pointable(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && !widget->visibleRegion().isEmpty();
}

// Takes the middle of the first visible rectangle, not of the widget, whose own middle may be
// covered or scrolled out of sight. The region must not be empty, which is what pointable tests
// for.
QPoint pointIn(const QWidget *widget)
{
    return widget->visibleRegion().begin()->center();
}

// Kept as UTF-8 bytes, so an entry is read with fromUtf8. Adding, removing or moving one changes
// what a given seed types.
const char *const kTyped[] = {
    "Ann",    "Ada Lovelace", "b@c.example",       "x",     "1975",     "  ",
    "Why?",   "<b>bold</b>",  "\xc3\xa9t\xc3\xa9", "a.b@c", "Mary Ann", "&&",
    "O'Neil", "12:30",        "\xe2\x82\xac",
};

const Qt::Key kLetters[] = {Qt::Key_A, Qt::Key_B, Qt::Key_C, Qt::Key_D, Qt::Key_E, Qt::Key_F, Qt::Key_G,
                            Qt::Key_H, Qt::Key_I, Qt::Key_J, Qt::Key_K, Qt::Key_L, Qt::Key_M, Qt::Key_N,
                            Qt::Key_O, Qt::Key_P, Qt::Key_Q, Qt::Key_R, Qt::Key_S, Qt::Key_T, Qt::Key_U,
                            Qt::Key_V, Qt::Key_W, Qt::Key_X, Qt::Key_Y, Qt::Key_Z};

class Monkey {
public:
    explicit Monkey(quint32 seed)
        : m_random(seed)
    {
        // Done once for the whole run: these files outlive each start of the suite, unlike the
        // services' own folder, which is made anew.
        makeFolder();
    }

    // Deletes the forms by hand while the services they use still exist. After an earlier stop
    // this does nothing.
    ~Monkey() { stop(); }

    // Performs the actions; an empty string when every invariant held, else what broke.
    QString run(int actions)
    {
        start();
        for (m_index = 0; m_index < actions; ++m_index) {
            // Looked at before acting, so the action that ended the suite has already been
            // checked. The restart uses up no action of its own: the same index goes on to act.
            if (ended()) {
                note(QStringLiteral("the suite ended: start it again"));
                ++m_restarts;
                stop();
                start();
            }
            act();
            // Effects that arrive through the event loop, such as a deferred deletion, must have
            // happened before check looks, or it would judge a passing state.
            settle();
            const QString broken = check();
            if (!broken.isEmpty())
                return failure(broken);
            // The base is taken once the first actions have filled the caches: after action 500 of
            // 2000, or after action 150 of 300. Measuring restarts the suite and so draws from the
            // engine too.
            if (m_index + 1 == qMin(500, actions / 2))
                m_heapAtBase = measure(&m_residentAtBase, &m_picturesAtBase);
        }
        m_heapAtEnd = measure(&m_residentAtEnd, &m_picturesAtEnd);
        return {};
    }

    qint64 heapAtBase() const { return m_heapAtBase; }
    qint64 heapAtEnd() const { return m_heapAtEnd; }
    qint64 residentAtBase() const { return m_residentAtBase; }
    qint64 residentAtEnd() const { return m_residentAtEnd; }
    qint64 picturesAtBase() const { return m_picturesAtBase; }
    qint64 picturesAtEnd() const { return m_picturesAtEnd; }
    int baseAction() const { return m_baseAction; }
    QString summary() const
    {
        return QStringLiteral("%1 restarts, %2 program switches, %3 message boxes, %4 file dialogs, %5 modal "
                              "windows, %6 pages opened, %7 journal windows with %8 actions in them, %9 pastes, "
                              "%10 deleted readings put back")
            .arg(m_restarts)
            .arg(m_switches)
            .arg(m_boxes)
            .arg(m_fileDialogs)
            .arg(m_modals)
            .arg(m_pages)
            .arg(m_journals)
            .arg(m_journalActions)
            .arg(m_pastes)
            .arg(m_readingsBack);
    }

private:
    // A bound of 0 gives 0 without a draw. Otherwise the result lies between 0 and bound - 1: an
    // engine value of 107 with a bound of 100 gives 7.
    quint32 draw(quint32 bound) { return bound ? m_random() % bound : 0; }
    // True for draws below percent, so chance(15) holds for 0 to 14, which is 15 cases in 100.
    bool chance(int percent) { return int(draw(100)) < percent; }

    void makeFolder()
    {
        // The coin faces, and files of every kind for the open-file dialog to answer with.
        const QString folder = m_folder.path();
        QDir(folder).mkpath(QStringLiteral("pics"));
        QImage face(60, 60, QImage::Format_RGB32);
        face.fill(QColor(200, 160, 60));
        for (const char *name : {"heads.jpg", "tails.jpg"})
            face.save(folder + QStringLiteral("/pics/") + QLatin1String(name), "JPG");
        // Qt reads GIF but does not write it, so these files hold PNG data under a .gif name.
        face.fill(QColor(120, 90, 40));
        for (const char *name : {"heads.gif", "tails.gif"})
            face.save(folder + QStringLiteral("/pics/") + QLatin1String(name), "PNG");
        // A named pipe looks like a reading by its name, yet a plain open for reading blocks until
        // a writer comes, which would hang the run.
        const QString pipe = folder + QStringLiteral("/pipe.num");
        ::mkfifo(QFile::encodeName(pipe).constData(), 0600);
        QFile garbage(folder + QStringLiteral("/garbage.num"));
        if (garbage.open(QIODevice::WriteOnly))
            garbage.write(QByteArray(5000, '\xfe'));
        QDir(folder).mkdir(QStringLiteral("folder.num"));
        // Two empty entries among nine make the open-file dialog cancel in about 2 of 9 draws. The
        // others mix fixtures with a pipe, filler bytes, a folder and a name that does not exist.
        m_files = {QString(),
                   QString(),
                   QStringLiteral(HEXALOOM_FIXTURES_DIR "/march_7_1975.num"),
                   QStringLiteral(HEXALOOM_FIXTURES_DIR "/december_25_1980.num"),
                   QStringLiteral(HEXALOOM_FIXTURES_DIR "/unlisted_values.num"),
                   pipe,
                   folder + QStringLiteral("/garbage.num"),
                   folder + QStringLiteral("/folder.num"),
                   folder + QStringLiteral("/missing.num")};
    }

    // A new suite, as a start of the program makes it, on new services.
    void start()
    {
        m_services = std::make_unique<MonkeyServices>(m_random);
        m_journalSeen.clear();
        m_journalGone.clear();
        MonkeyServices &s = *m_services;
        s.environment.folder = m_folder.path();
        s.environment.screenWidth = 1280 * 15;
        s.dialogs.files = m_files;
        s.dialogs.inModal = [this](QDialog &dialog) { actInModal(dialog); };
        // Now and then the update reminder asks, and the pages come from a hostile settings file.
        if (chance(30)) {
            s.settings.values.insert(modHelp::kSettingsApp + QStringLiteral("/Settings/Duration"),
                                     s.clock.date.addDays(-20).toString(Qt::ISODate));
        }
        if (chance(25)) {
            s.settings.values.insert(modHelp::kSettingsApp + QStringLiteral("/Pages/HomePage"),
                                     QStringLiteral("https://x.example/<b>B</b><img src=\"/tmp/x.png\">"));
        }
        // Now and then a journal with readings kept on earlier days.
        if (chance(60))
            keepEarlierReadings(s.journal);
        m_forms = new Forms(s.services);
        registerSuiteForms(*m_forms);
        startUp(*m_forms);
        m_main = m_forms->find<frmMDI>(QStringLiteral("frmMDI"));
        if (m_main) {
            m_main->activateWindow();
            if (!QTest::qWaitForWindowActive(m_main, 1000))
                note(QStringLiteral("the main window did not become active"));
        }
        settle();
    }

    void keepEarlierReadings(JournalService &journal)
    {
        const int readings = 1 + int(draw(6));
        for (int i = 0; i < readings; ++i) {
            record::Reading r;
            r.created = QDateTime(QDate(2026, 11, 1), QTime(9, 0), Qt::UTC).addDays(i);
            r.notes = chance(50) ? QString::fromUtf8(kTyped[draw(sizeof kTyped / sizeof *kTyped)]) : QString();
            switch (i % 3) {
            case 0:
                r.program = reading::kIChingProgramId;
                r.name = QStringLiteral("Ann");
                r.question = QStringLiteral("Which way?");
                reading::CastRecord{
                    {7, 9, 8, 8, 6, 7}, {42, QStringLiteral("42 I Increase")}, {41, QStringLiteral("41 Sun Decrease")}}
                    .writeTo(r);
                break;
            case 1:
                r.program = astrology::kAstrologyProgramId;
                r.name = QStringLiteral("Bo");
                astrology::BirthRecord{1975, 3, 7, 7}.writeTo(r);
                break;
            default:
                r.program = numerology::kNumerologyProgramId;
                numerology::NamesRecord{QStringLiteral("Mary"),
                                        QString(),
                                        QStringLiteral("Lee"),
                                        {QStringLiteral("First Name is MARY Lucky")}}
                    .writeTo(r);
                break;
            }
            journal.save(r);
        }
        // Now and then more than a delete takes in one batch, kept in one step,
        // so that deleting them all and putting them back goes on from the event
        // loop; never on a start that measures the heap, which they would fill.
        if (!m_measuring && journal.journal() && chance(50)) {
            QList<record::Reading> many;
            const int count = journal::DeleteHistory::kBatch + 1 + int(draw(1000));
            for (int i = 0; i < count; ++i) {
                record::Reading r;
                r.key = QStringLiteral("many-%1").arg(i);
                r.program = numerology::kNumerologyProgramId;
                r.created = QDateTime(QDate(2025, 1, 1), QTime(9, 0), Qt::UTC).addSecs(qint64(i) * 60);
                r.notes = i % 7 == 0 ? QStringLiteral("Kept %1").arg(i) : QString();
                numerology::NamesRecord{QStringLiteral("Many"), QString(), QStringLiteral("Reading%1").arg(i), {}}
                    .writeTo(r);
                many << r;
            }
            journal.journal()->restore(many);
        }
    }

    void stop()
    {
        // No services means that no suite is up: before the first start, or after an earlier stop.
        if (!m_services)
            return;
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        // These counters live in the services, which are freed below, so they are added to the
        // run's totals first.
        m_boxes += m_services->dialogs.boxes;
        m_fileDialogs += m_services->dialogs.fileDialogs;
        m_modals += m_services->dialogs.modals;
        m_pages += int(m_services->browser.opened.size());
        // The order matters: the forms go while their services still exist, settle then runs the
        // deletions that were queued, and only after that are the services freed.
        delete m_forms;
        m_forms = nullptr;
        settle();
        m_services.reset();
    }

    // Over when an end was counted, when the forms say they are ending, or when neither the main
    // window nor the farewell window is left. Call it only between start and stop, as both
    // pointers are used untested.
    bool ended() const
    {
        return m_services->environment.ends > 0 || m_forms->isEnding() ||
               (!m_main && !m_forms->isLoaded(QStringLiteral("frmNagScreen2")));
    }

    static void settle()
    {
        // processEvents alone does not carry out every deleteLater, so the deferred deletions are
        // sent by hand. The last pass handles what those deletions posted in turn.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The window the user looks at: the farewell window once the main window has gone.
    QWidget *scene() const
    {
        // Looked for first, because the farewell window takes precedence even while the main
        // window still exists.
        if (Form *farewell = m_forms->find(QStringLiteral("frmNagScreen2")))
            return farewell;
        return m_main;
    }

    // Finds the usable widgets of one type under root, at any depth. The list is a snapshot: an
    // action may delete widgets, so callers gather it anew instead of keeping it.
    template <class T>
    QList<T *> pointables(QWidget *root) const
    {
        QList<T *> found;
        if (!root)
            return found;
        for (T *widget : root->findChildren<T *>()) {
            if (pointable(widget))
                found.append(widget);
        }
        return found;
    }

    // Keeps the last 25 lines, not actions: one action may note several, such as its key, a modal
    // window and the answer to a box. The number is the action's index, counted from 0.
    void note(const QString &what)
    {
        const QString line = QStringLiteral("#%1 %2").arg(m_index).arg(what);
        m_trace.push_back(line);
        if (m_trace.size() > 25)
            m_trace.pop_front();
        if (m_printTrace)
            std::printf("%s\n", qPrintable(line));
    }

    void act()
    {
        if (QWidget *program = shownProgram();
            program && program->objectName() == QLatin1String("frmTarotSpreads") && chance(20))
            return actInSpreads(program);
        const int roll = int(draw(100));
        if (roll < 23)
            clickButton(target());
        else if (roll < 30)
            clickLabel(target());
        else if (roll < 36)
            chooseMenuEntry();
        else if (roll < 55)
            pressKey();
        else if (roll < 58)
            castInReading();
        else if (roll < 70)
            typeText();
        else if (roll < 74)
            switchProgram();
        else if (roll < 79)
            pickInList();
        else if (roll < 83)
            setClipboard();
        else if (roll < 87)
            pasteInto(scene());
        else if (roll < 93)
            openJournal();
        else
            pressAccessKey(scene());
        const QString box = m_services->dialogs.last;
        if (!box.isEmpty()) {
            note(QStringLiteral("  answered ") + box);
            m_services->dialogs.last.clear();
        }
    }

    void click(QWidget *widget)
    {
        // Noted before the click, because the click may delete the widget or end the process.
        note(QStringLiteral("click %1").arg(nameOf(widget)));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pointIn(widget));
    }

    // The program window in view, when one is.
    QWidget *shownProgram() const
    {
        if (!m_main || scene() != m_main)
            return nullptr;
        for (Form *form : m_forms->loaded()) {
            if (auto *program = qobject_cast<ProgramWindow *>(form); program && program->isVisible())
                return program;
        }
        return nullptr;
    }

    // Mostly what the window in view holds, now and then the main window's bars.
    QWidget *target()
    {
        // The chance is drawn only when a program shows. One time in four the whole scene is used,
        // where the program's own controls are found again among the main window's.
        QWidget *program = shownProgram();
        return program && chance(75) ? program : scene();
    }

    // Controls that end the suite (the main window's Exit, the farewell's) are
    // chosen less often, so that a run spends its actions inside the programs.
    static bool ends(const QObject *control)
    {
        const QString name = control->objectName();
        return name == QLatin1String("cmdMdiExit") || name == QLatin1String("cmdClose");
    }

    template <class T>
    T *pick(const QList<T *> &candidates)
    {
        // An ending control is accepted in 15 of 100 draws, otherwise another is drawn. After
        // three refusals the first candidate is taken whatever it is, so a window with nothing but
        // its Exit still gets a click. The list must not be empty.
        for (int tries = 0; tries < 3; ++tries) {
            T *chosen = candidates.at(qsizetype(draw(quint32(candidates.size()))));
            if (!ends(chosen) || chance(15))
                return chosen;
        }
        return candidates.first();
    }

    void clickButton(QWidget *root)
    {
        // With nothing to click the action becomes a key press, so it is not wasted; other actions
        // fall back the same way.
        const QList<QAbstractButton *> buttons = pointables<QAbstractButton>(root);
        if (buttons.isEmpty())
            return pressKey();
        click(pick(buttons));
    }

    void clickLabel(QWidget *root)
    {
        const QList<Label *> labels = pointables<Label>(root);
        if (labels.isEmpty())
            return pressKey();
        click(pick(labels));
    }

    // The text boxes under root that a user can reach: shown and usable,
    // whether they show text or take it.
    static QList<QWidget *> textBoxes(QWidget *root)
    {
        QList<QWidget *> boxes;
        if (!root)
            return boxes;
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            const bool box = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget) ||
                             qobject_cast<QPlainTextEdit *>(widget);
            // The line edit inside a combo box is left out by its parent's class; pickInList works
            // the combo boxes.
            if (box && widget->isVisible() && widget->isEnabled() &&
                !(widget->parentWidget() && widget->parentWidget()->inherits("QComboBox")))
                boxes.append(widget);
        }
        return boxes;
    }

    // Pastes into a text box of the window, now and then from a clipboard just
    // emptied: by the keyboard into the box that has the focus, or into any box
    // with the middle button or after clicking into it.
    void pasteInto(QWidget *root)
    {
        const QList<QWidget *> boxes = textBoxes(root);
        if (boxes.isEmpty())
            return pressKey();
        // A clipboard nobody owns, or whose owner offers no format, is where the
        // toolkit's boxes fail: it comes often.
        const int clipboard = int(draw(100));
        // Of 100 rolls, 20 empty the clipboard, 20 leave data without a format, 20 let
        // setClipboard choose among its six kinds, and 40 paste whatever is already there.
        if (clipboard < 20) {
            note(QStringLiteral("clipboard: no owner"));
            QGuiApplication::clipboard()->clear();
        } else if (clipboard < 40) {
            note(QStringLiteral("clipboard: data without a format"));
            QGuiApplication::clipboard()->setMimeData(new QMimeData);
        } else if (clipboard < 60) {
            setClipboard();
        }
        ++m_pastes;
        // The box that has the focus, where the keyboard pastes, or any other.
        QWidget *focus = QApplication::focusWidget();
        // A focused box of this window is taken outright in 40 of 100 cases; in the others the
        // draw may still land on it. A null focus is never in the list.
        QWidget *box = boxes.contains(focus) && chance(40) ? focus : boxes.at(qsizetype(draw(quint32(boxes.size()))));
        auto *area = qobject_cast<QAbstractScrollArea *>(box);
        // A scroll area gets its mouse events through its viewport, so the middle button has to go
        // there; a line edit takes them itself.
        QWidget *surface = area ? area->viewport() : box;
        switch (draw(3)) {
        case 0:
            note(QStringLiteral("middle button into %1").arg(nameOf(box)));
            QTest::mouseClick(surface, Qt::MiddleButton, Qt::NoModifier, surface->rect().center());
            break;
        case 1:
            // sendKey aims at the window, not at the box, so the box needs the focus first.
            box->setFocus();
            sendKey(Qt::Key_V, Qt::ControlModifier, QStringLiteral("Ctrl+V into ") + nameOf(box));
            break;
        default:
            box->setFocus();
            sendKey(Qt::Key_Insert, Qt::ShiftModifier, QStringLiteral("Shift+Insert into ") + nameOf(box));
            break;
        }
    }

    // F9 as the keyboard sends it: the journal opens over whatever window is in view.
    void openJournal() { sendKey(Qt::Key_F9, Qt::NoModifier, QStringLiteral("F9")); }

    void chooseMenuEntry()
    {
        if (!m_main || scene() != m_main)
            return pressKey();
        QList<QAction *> entries;
        for (QAction *item : m_main->menuBar()->actions()) {
            if (!item->isVisible() || !item->isEnabled())
                continue;
            // An item of the bar without a menu is itself a command; one with a menu only offers
            // what is in it.
            if (!item->menu()) {
                entries.append(item);
                continue;
            }
            for (QAction *entry : item->menu()->actions()) {
                if (entry->isVisible() && entry->isEnabled() && !entry->isSeparator())
                    entries.append(entry);
            }
        }
        if (entries.isEmpty())
            return pressKey();
        QAction *entry = entries.at(qsizetype(draw(quint32(entries.size()))));
        // With no program in view, Exit goes ahead in 15 of 100 cases; with one in view it is
        // triggered as drawn.
        if (entry->objectName() == QLatin1String("mnuExit") && !shownProgram() && !chance(15))
            return pressKey();
        note(QStringLiteral("menu %1").arg(entry->objectName()));
        entry->trigger();
    }

    QWindow *keyWindow() const
    {
        // A modal window open (the journal, About) takes the keyboard.
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->windowHandle())
            return modal->windowHandle();
        if (QWindow *focus = QGuiApplication::focusWindow())
            return focus;
        QWidget *shown = scene();
        return shown ? shown->windowHandle() : nullptr;
    }

    void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &name)
    {
        // Sent to a window and not to a widget, so that shortcuts, access keys and the focus
        // decide where it ends. With no window the key is dropped and not noted.
        QWindow *window = keyWindow();
        if (!window)
            return;
        note(QStringLiteral("key %1").arg(name));
        QTest::keyClick(window, key, modifiers);
        waitForAccessKeyClick();
    }

    // An access key presses its button as a click the eye can follow: the click
    // comes a moment later, when the button comes up again.
    void waitForAccessKeyClick()
    {
        QCoreApplication::processEvents();
        // The scene and its buttons are looked up on each call, since waiting runs events that may
        // replace or delete them.
        auto anyButtonDown = [this] {
            QWidget *shown = scene();
            if (!shown)
                return false;
            const QList<QAbstractButton *> buttons = shown->findChildren<QAbstractButton *>();
            return std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton *b) { return b->isDown(); });
        };
        // At most 100 waits of 10 ms, so a button that stays down cannot hang the run. An ending
        // suite stops the wait early.
        for (int waited = 0; waited < 1000 && m_forms && !m_forms->isEnding() && anyButtonDown(); waited += 10)
            QTest::qWait(10);
    }

    void pressKey()
    {
        // Rising limits as in act: letters get 30 of 100, digits 8, Tab 12, and Ctrl+F4 the last
        // 2. A roll of 75 lies between 70 and 82 and gives Alt with a letter.
        const int roll = int(draw(100));
        if (roll < 30) {
            const Qt::Key key = kLetters[draw(26)];
            sendKey(key, Qt::NoModifier, QKeySequence(key).toString());
        } else if (roll < 38) {
            const int digit = int(draw(10));
            // Qt numbers the digit keys in a row, so Key_0 + 7 is Key_7. The function keys below
            // rely on the same: F1 + 11 is F12.
            sendKey(Qt::Key(Qt::Key_0 + digit), Qt::NoModifier, QString::number(digit));
        } else if (roll < 50) {
            sendKey(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("Tab"));
        } else if (roll < 56) {
            sendKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("Enter"));
        } else if (roll < 61) {
            sendKey(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("Escape"));
        } else if (roll < 67) {
            sendKey(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("Backspace"));
        } else if (roll < 70) {
            sendKey(Qt::Key_Space, Qt::NoModifier, QStringLiteral("Space"));
        } else if (roll < 82) {
            const Qt::Key key = kLetters[draw(26)];
            sendKey(key, Qt::AltModifier, QStringLiteral("Alt+") + QKeySequence(key).toString());
        } else if (roll < 91) {
            const Qt::Key key = kLetters[draw(26)];
            sendKey(key, Qt::ControlModifier, QStringLiteral("Ctrl+") + QKeySequence(key).toString());
        } else if (roll < 96) {
            // The function keys, F9 (the journal) and F5 among them.
            const Qt::Key key = Qt::Key(Qt::Key_F1 + int(draw(12)));
            sendKey(key, Qt::NoModifier, QKeySequence(key).toString());
        } else if (roll < 98) {
            sendKey(Qt::Key_Insert, Qt::ShiftModifier, QStringLiteral("Shift+Insert"));
        } else {
            sendKey(Qt::Key_F4, Qt::ControlModifier, QStringLiteral("Ctrl+F4"));
        }
    }

    // In a reading window: now and then another casting method from File >
    // Casting Method (a submenu, which the menu entries above leave shut), else
    // a line value typed or taken back with Backspace. In a reading's start
    // window, the name and question that lead there.
    void castInReading()
    {
        QWidget *program = shownProgram();
        if (program && program->findChild<QWidget *>(QStringLiteral("txtQuestion")) &&
            program->findChild<QLineEdit *>(QStringLiteral("txtName"))) {
            // The road there: a name and a question in a reading's start window, then Next.
            const QString name = QStringLiteral("txtName");
            note(QStringLiteral("type a name and a question into %1, then Next").arg(nameOf(program)));
            for (const QString &box : {name, QStringLiteral("txtQuestion")}) {
                auto *field = program->findChild<QWidget *>(box);
                if (auto *line = qobject_cast<QLineEdit *>(field))
                    line->clear();
                else if (auto *text = qobject_cast<QTextEdit *>(field))
                    text->clear();
                typeInto(field, box == name ? QStringLiteral("Ann") : QStringLiteral("Why?"));
            }
            if (auto *next = program->findChild<QAbstractButton *>(QStringLiteral("cmdProceed"));
                next && pointable(next))
                click(next);
            return;
        }
        if (!qobject_cast<reading::ReadingWindow *>(program))
            return pressKey();
        if (chance(30)) {
            // As the menu entries above are chosen: an entry the user can reach, triggered.
            auto *methods = program->findChild<QMenu *>(QStringLiteral("mnuCastingMethod"));
            if (!methods || !methods->menuAction()->isEnabled())
                return pressKey();
            const QList<QAction *> entries = methods->actions();
            QAction *entry = entries.at(qsizetype(draw(quint32(entries.size()))));
            note(QStringLiteral("menu %1").arg(entry->objectName()));
            entry->trigger();
            return;
        }
        if (chance(20))
            return sendKey(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("Backspace"));
        const int value = 6 + int(draw(4));
        sendKey(Qt::Key(Qt::Key_0 + value), Qt::NoModifier, QString::number(value));
    }

    void typeText()
    {
        QWidget *focus = QApplication::focusWidget();
        // Only a line edit or a rich text box with the focus is typed into; anything else, a plain
        // text box too, gets a key press instead.
        if (!focus || !(qobject_cast<QLineEdit *>(focus) || qobject_cast<QTextEdit *>(focus)) || !focus->isVisible()) {
            return pressKey();
        }
        const QString text = QString::fromUtf8(kTyped[draw(sizeof kTyped / sizeof *kTyped)]);
        note(QStringLiteral("type \"%1\" into %2").arg(text, nameOf(focus)));
        typeInto(focus, text);
        waitForAccessKeyClick();
    }

    // Sends the text one UTF-16 unit at a time straight to the given box, so the focus does not
    // decide where it lands; callers that want the focus there set it themselves.
    static void typeInto(QWidget *box, const QString &text)
    {
        for (const QChar c : text) {
            // The test library types ASCII by its keys; other letters come as the text of a key.
            if (c.unicode() < 128)
                QTest::keyClick(box, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // What the Tarot Spreads window asks of the keyboard beyond the others: the
    // arrow keys and Enter on the cards, a card's name typed, The Deck and its search.
    void actInSpreads(QWidget *window)
    {
        static const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        static const char *const words[] = {"star", "queen", "ace of", "the", "hanged", "cups", "2", "lov", "zz"};
        switch (draw(5)) {
        case 0: {
            const Qt::Key key = arrows[draw(4)];
            sendKey(key, Qt::NoModifier, QKeySequence(key).toString());
            break;
        }
        case 1: sendKey(Qt::Key_Return, Qt::NoModifier, QStringLiteral("Enter")); break;
        case 2:
            if (auto *deck = window->findChild<QAction *>(QStringLiteral("mnuDeck"))) {
                note(QStringLiteral("menu mnuDeck"));
                deck->trigger();
            }
            break;
        default: {
            // A word into the own card's box or The Deck's search, whichever is shown.
            for (const char *name : {"txtOwnCard", "txtDeckSearch"}) {
                auto *box = window->findChild<QLineEdit *>(QString::fromLatin1(name));
                if (box && box->isVisible()) {
                    const QString text = QString::fromLatin1(words[draw(sizeof words / sizeof *words)]);
                    note(QStringLiteral("type \"%1\" into %2").arg(text, nameOf(box)));
                    box->setFocus();
                    typeInto(box, text);
                    return;
                }
            }
            pressKey();
        }
        }
    }

    void switchProgram()
    {
        if (!m_main || scene() != m_main)
            return pressKey();
        ++m_switches;
        const QList<ProgramDescriptor> &programs = m_forms->programs().all();
        const int program = programs.at(qsizetype(draw(quint32(programs.size())))).index;
        auto *button = m_main->findChild<QAbstractButton *>(QStringLiteral("cmdSelectOption_%1").arg(program));
        if (button && pointable(button))
            click(button);
    }

    void pickInList()
    {
        const QList<QComboBox *> lists = pointables<QComboBox>(scene());
        if (lists.isEmpty())
            return pressKey();
        QComboBox *list = lists.at(qsizetype(draw(quint32(lists.size()))));
        // Keys change the choice in the closed list, so no popup has to be opened and dealt with.
        static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key key = keys[draw(5)];
        note(QStringLiteral("key %1 in %2").arg(QKeySequence(key).toString(), nameOf(list)));
        list->setFocus();
        QTest::keyClick(list, key);
    }

    void setClipboard()
    {
        QClipboard *clipboard = QGuiApplication::clipboard();
        switch (draw(6)) {
        case 0:
            note(QStringLiteral("clipboard: no owner"));
            clipboard->clear();
            break;
        case 1:
            note(QStringLiteral("clipboard: data without a format"));
            clipboard->setMimeData(new QMimeData);
            break;
        case 2: {
            note(QStringLiteral("clipboard: a picture only"));
            auto *data = new QMimeData;
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(Qt::green);
            data->setImageData(picture);
            clipboard->setMimeData(data);
            break;
        }
        case 3:
            note(QStringLiteral("clipboard: lines"));
            // Mixes three line endings, CR LF, LF and a lone CR, so that a one-line box has each
            // of them to deal with.
            clipboard->setText(QStringLiteral("Ada\r\nLovelace\nKing\r"));
            break;
        case 4:
            note(QStringLiteral("clipboard: 100,000 characters"));
            clipboard->setText(QString(100000, QLatin1Char('w')));
            break;
        default:
            note(QStringLiteral("clipboard: markup"));
            clipboard->setText(QStringLiteral("<b>Ann</b><img src=x>"));
            break;
        }
    }

    // Every access key of the window, as the keyboard presses it: its buttons'
    // and check boxes' (also those out of sight, like the saved-reading buttons,
    // which the keyboard still reaches), its labels' that take the focus to a
    // control, and its menus'.
    void pressAccessKey(QWidget *root)
    {
        if (!root)
            return pressKey();
        QList<QKeySequence> keys;
        for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
            if (!button->isVisible() || !button->isEnabled() || (ends(button) && !chance(15)))
                continue;
            // mnemonic turns the letter after the ampersand into its Alt key: "E&xit" gives Alt+X.
            // A text without one gives an empty sequence, which is removed below.
            keys.append(QKeySequence::mnemonic(button->text()));
        }
        for (QLabel *label : root->findChildren<QLabel *>()) {
            if (label->buddy() && label->isVisible())
                keys.append(QKeySequence::mnemonic(label->text()));
        }
        if (auto *window = qobject_cast<QMainWindow *>(root)) {
            for (QAction *menu : window->menuBar()->actions()) {
                if (menu->isVisible() && menu->isEnabled())
                    keys.append(QKeySequence::mnemonic(menu->text()));
            }
        }
        keys.removeAll(QKeySequence());
        if (keys.isEmpty())
            return pressKey();
        // An access key is a single combination, so the first of the sequence is the whole of it.
        const QKeyCombination key = keys.at(qsizetype(draw(quint32(keys.size()))))[0];
        sendKey(key.key(), key.keyboardModifiers(), QKeySequence(key).toString());
    }

    // A few actions inside a modal window (About, the card viewer, the journal) before it is left.
    void actInModal(QDialog &dialog)
    {
        note(QStringLiteral("  modal %1 opens").arg(dialog.objectName()));
        // execModal does not show the window itself, so it is shown here. If it is still visible
        // when this method returns, execModal rejects it.
        dialog.show();
        dialog.activateWindow();
        if (auto *journal = qobject_cast<journal::frmJournal *>(&dialog)) {
            actInJournal(*journal);
            return;
        }
        // Zero to three steps; with zero the window is only opened and left. Targets are gathered
        // anew in each step, and the loop ends when a click has closed the window.
        const int steps = int(draw(4));
        for (int i = 0; i < steps && dialog.isVisible(); ++i) {
            if (chance(25)) {
                pressAccessKey(&dialog);
                continue;
            }
            QList<QWidget *> targets;
            for (QAbstractButton *button : pointables<QAbstractButton>(&dialog))
                targets.append(button);
            for (Label *label : pointables<Label>(&dialog))
                targets.append(label);
            if (targets.isEmpty())
                break;
            QWidget *target = targets.at(qsizetype(draw(quint32(targets.size()))));
            note(QStringLiteral("  in modal: click %1").arg(target->objectName()));
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, pointIn(target));
        }
    }

    // In the list: moves, selects one or several readings by keys and mouse,
    // deletes them and puts them back.
    void actInList(journal::frmJournal &window, QTreeView &list)
    {
        list.setFocus();
        const int roll = int(draw(100));
        if (roll < 35) {
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown};
            const Qt::Key key = keys[draw(5)];
            note(QStringLiteral("  journal: key %1 in the list").arg(QKeySequence(key).toString()));
            QTest::keyClick(&list, key);
        } else if (roll < 60) {
            static const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {
                {Qt::Key_Down, Qt::ShiftModifier}, {Qt::Key_Up, Qt::ShiftModifier},
                {Qt::Key_End, Qt::ShiftModifier},  {Qt::Key_Down, Qt::ControlModifier},
                {Qt::Key_Up, Qt::ControlModifier}, {Qt::Key_Space, Qt::ControlModifier},
                {Qt::Key_A, Qt::ControlModifier}};
            const auto &[key, modifier] = keys[draw(std::size(keys))];
            if (key == Qt::Key_A && chance(50)) {
                // Scrolled to its end first, so that Ctrl+A selects every reading.
                note(QStringLiteral("  journal: the list read to its end"));
                window.model()->allShown();
            }
            sendKey(key, modifier,
                    QKeySequence(QKeyCombination(modifier, key)).toString() + QStringLiteral(" in the list"));
        } else if (roll < 75) {
            const int rows = window.model()->rowCount();
            if (rows == 0)
                return;
            const QModelIndex index = window.model()->index(int(draw(quint32(rows))), 0);
            list.scrollTo(index);
            const QRect where = list.visualRect(index);
            if (!list.viewport()->rect().contains(where.center()))
                return;
            static const Qt::KeyboardModifier held[] = {Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier};
            const Qt::KeyboardModifier modifier = held[draw(3)];
            note(QStringLiteral("  journal: click row %1%2")
                     .arg(index.row())
                     .arg(modifier == Qt::ControlModifier ? QStringLiteral(" with Ctrl")
                          : modifier == Qt::ShiftModifier ? QStringLiteral(" with Shift")
                                                          : QString()));
            QTest::mouseClick(list.viewport(), Qt::LeftButton, modifier, where.center());
        } else if (roll < 88) {
            if (chance(30)) {
                deleteEverything(window);
                return;
            }
            sendKey(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("Delete in the list"));
        } else {
            sendKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Ctrl+Z in the list"));
        }
    }

    // Every reading selected (the list read to its end) and deleted, and often
    // put back at once: while the delete still goes on (which puts back
    // nothing), or once it is done.
    void deleteEverything(journal::frmJournal &window)
    {
        note(QStringLiteral("  journal: the list read to its end"));
        window.model()->allShown();
        sendKey(Qt::Key_A, Qt::ControlModifier, QStringLiteral("Ctrl+A in the list"));
        sendKey(Qt::Key_Delete, Qt::NoModifier, QStringLiteral("Delete in the list"));
        if (!chance(70))
            return;
        if (chance(60)) {
            note(QStringLiteral("  journal: waits for the delete to end"));
            if (!QTest::qWaitFor([&window] { return !window.busy(); }, 20000))
                note(QStringLiteral("  journal: the delete did not end"));
        }
        sendKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Ctrl+Z in the list"));
    }

    // Readings deleted and put back come back as they went: ids, keys, fields
    // and notes. Compares what the journal holds with what it held after the
    // last journal action.
    QString trackReadings()
    {
        journal::Journal *kept = m_services->journal.journal();
        const std::optional<QList<record::Reading>> now = kept && kept->isAvailable() ? kept->list() : std::nullopt;
        if (!now)
            return {};
        QHash<QString, record::Reading> seen;
        QString broken;
        for (const record::Reading &reading : *now) {
            seen.insert(reading.key, reading);
            if (m_journalSeen.contains(reading.key))
                continue;
            const auto gone = m_journalGone.constFind(reading.key);
            if (gone == m_journalGone.cend())
                continue;
            if (!(*gone == reading) && broken.isEmpty())
                broken = QStringLiteral("reading %1 came back as id %2 with notes \"%3\", deleted as id %4 with "
                                        "notes \"%5\"")
                             .arg(reading.key)
                             .arg(reading.id)
                             .arg(reading.notes.left(40))
                             .arg(gone->id)
                             .arg(gone->notes.left(40));
            m_journalGone.remove(reading.key);
            ++m_readingsBack;
        }
        for (auto it = m_journalSeen.cbegin(); it != m_journalSeen.cend(); ++it) {
            if (!seen.contains(it.key()))
                m_journalGone.insert(it.key(), it.value());
        }
        m_journalSeen = seen;
        return broken;
    }

    // What a user does in the journal: searches, moves through the readings,
    // selects several, writes and pastes notes, deletes and puts back, exports
    // and prints, by mouse and keys.
    void actInJournal(journal::frmJournal &window)
    {
        if (m_journalBroken.isEmpty())
            m_journalBroken = trackReadings();
        static const char *const searches[] = {"Ann",      "reading", "Lisbon", "Kun",  "the",   "x",
                                               "Increase", "\"",      "NEAR(",  "1975", "Lucky", "Tower"};
        ++m_journals;
        const int steps = 1 + int(draw(10));
        for (int i = 0; i < steps && window.isVisible(); ++i) {
            ++m_journalActions;
            const int roll = int(draw(100));
            auto *search = window.findChild<QLineEdit *>(QStringLiteral("txtSearch"));
            auto *notes = window.findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"));
            auto *list = window.findChild<QTreeView *>(QStringLiteral("lstReadings"));
            auto *undo = window.findChild<QAbstractButton *>(QStringLiteral("cmdUndoDelete"));
            if (undo && undo->isEnabled() && chance(30)) {
                // A delete regretted at once, by the keys or the button.
                switch (draw(3)) {
                case 0:
                    if (list)
                        list->setFocus();
                    sendKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Ctrl+Z"));
                    break;
                case 1: sendKey(Qt::Key_U, Qt::AltModifier, QStringLiteral("Alt+U")); break;
                default: click(undo); break;
                }
            } else if (roll < 18 && search && search->isEnabled()) {
                const QString word =
                    chance(10) ? QString(3000, QLatin1Char('w')).replace(QStringLiteral("ww"), QStringLiteral("w "))
                               : QString::fromLatin1(searches[draw(std::size(searches))]);
                note(QStringLiteral("  journal: search \"%1\"").arg(word.left(20)));
                search->setFocus();
                if (word.size() > 100)
                    search->setText(word);
                else
                    typeInto(search, QLatin1Char(' ') + word);
            } else if (roll < 26 && search && search->isEnabled()) {
                note(QStringLiteral("  journal: clear the search"));
                search->clear();
            } else if (roll < 46 && list && list->isEnabled()) {
                actInList(window, *list);
            } else if (roll < 58 && notes && notes->isEnabled()) {
                notes->setFocus();
                if (chance(20)) {
                    // The notes' own undo, never a delete's.
                    sendKey(Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Ctrl+Z in the notes"));
                } else {
                    const QString text = QString::fromUtf8(kTyped[draw(sizeof kTyped / sizeof *kTyped)]);
                    note(QStringLiteral("  journal: notes \"%1\"").arg(text));
                    typeInto(notes, text);
                }
            } else if (roll < 70) {
                pasteInto(&window);
            } else if (roll < 76) {
                pressAccessKey(&window);
            } else if (roll < 82) {
                const Qt::Key key = Qt::Key(Qt::Key_F1 + int(draw(12)));
                sendKey(key, Qt::NoModifier, QKeySequence(key).toString());
            } else if (roll < 86) {
                if (auto *all = window.findChild<QCheckBox *>(QStringLiteral("chkAllShown")); all && all->isEnabled())
                    click(all);
            } else {
                clickButton(&window);
            }
            const QString box = m_services->dialogs.last;
            if (!box.isEmpty()) {
                note(QStringLiteral("    answered ") + box);
                m_services->dialogs.last.clear();
            }
            // An export that said nothing wrote its file.
            AnsweringDialogs &dialogs = m_services->dialogs;
            const QString exported = std::exchange(dialogs.saved, QString());
            if (!exported.isEmpty() && dialogs.boxes == dialogs.boxesAtSave && QFileInfo(exported).size() <= 0 &&
                m_journalBroken.isEmpty())
                m_journalBroken = QStringLiteral("an export to %1 said nothing and wrote nothing").arg(exported);
            if (m_journalBroken.isEmpty())
                m_journalBroken = checkJournal(window);
            if (m_journalBroken.isEmpty())
                m_journalBroken = trackReadings();
        }
    }

    // What must hold in the journal window: the notes shown are the notes kept,
    // the count is the list's, and every reading selected is still kept.
    QString checkJournal(journal::frmJournal &window) const
    {
        if (!window.isVisible())
            return {};
        journal::Journal *kept = m_services->journal.journal();
        // While a delete goes on, the readings selected are the ones going.
        if (kept && kept->isAvailable() && !window.busy()) {
            for (const record::Reading &reading : window.selectedReadings()) {
                if (!kept->reading(reading.id))
                    return QStringLiteral("reading %1 is selected but no longer kept").arg(reading.key);
            }
        }
        const auto *notes = window.findChild<QPlainTextEdit *>(QStringLiteral("txtNotes"));
        const record::Reading *selected = window.selectedReading();
        if (kept && selected && notes && notes->isEnabled()) {
            const std::optional<record::Reading> stored = kept->reading(selected->id);
            if (stored && stored->notes != notes->toPlainText())
                return QStringLiteral("the journal shows notes \"%1\" but keeps \"%2\"")
                    .arg(notes->toPlainText().left(40), stored->notes.left(40));
        }
        const auto *count = window.findChild<QLabel *>(QStringLiteral("lblCount"));
        if (kept && count) {
            const QString shown = count->text();
            if (!shown.startsWith(QString::number(window.model()->total()) + QLatin1Char(' ')))
                return QStringLiteral("the journal's count says \"%1\" with %2 readings listed")
                    .arg(shown)
                    .arg(window.model()->total());
        }
        return {};
    }

    // What must hold after every action; the first that fails, or an empty string.
    // A reading window shows the controls of its casting method, and its method
    // cannot change once a line is made.
    static QString checkReading(const reading::ReadingWindow *window)
    {
        if (!window)
            return {};
        const core::CastingMethod method = window->castingMethod();
        const bool made = window->intLineNo() > 0 || window->intLines()[5] != 0;
        if (made && window->findChild<QAction *>(QStringLiteral("mnuCastingMethod"))->isEnabled())
            return QStringLiteral("%1 offers another casting method after a line").arg(nameOf(window));
        const bool entered = method == core::CastingMethod::EnteredValues;
        const auto *value = window->findChild<QWidget *>(QStringLiteral("cmdLineValue_6"));
        const auto *coin = window->findChild<QWidget *>(QStringLiteral("picCoin_0"));
        if (value->isVisible() != entered || (entered && coin->isVisible()))
            return QStringLiteral("%1 shows the controls of another casting method").arg(nameOf(window));
        if (window->ownCoins() && method != core::CastingMethod::ThreeCoins)
            return QStringLiteral("%1 sets coins by hand without the coins").arg(nameOf(window));
        return {};
    }

    QString check() const
    {
        if (!m_journalBroken.isEmpty())
            return m_journalBroken;
        if (QWidget *modal = QApplication::activeModalWidget())
            return QStringLiteral("a modal window is left open: %1").arg(nameOf(modal));
        if (m_services->dialogs.open != 0)
            return QStringLiteral("a modal window is left unanswered");
        QWidget *farewell = m_forms->find(QStringLiteral("frmNagScreen2"));
        const bool ending = m_services->environment.ends > 0 || m_forms->isEnding();

        // Only the main window, the farewell window and passing popups stand on the desktop.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible() || top == m_main || top == farewell)
                continue;
            if (qobject_cast<QMenu *>(top) || top->inherits("QTipLabel") || top->inherits("QComboBoxPrivateContainer"))
                continue;
            // A completer's list of names, under its box.
            if (qobject_cast<QAbstractItemView *>(top) && top->windowType() == Qt::Popup)
                continue;
            return QStringLiteral("a window outside the main window: %1 (%2)")
                .arg(nameOf(top), QString::fromLatin1(top->metaObject()->className()));
        }
        if (farewell && farewell->isVisible() && !screen.intersects(farewell->frameGeometry()))
            return QStringLiteral("the farewell window is off the screen");

        QList<ProgramWindow *> shown;
        for (Form *form : m_forms->loaded()) {
            if (auto *program = qobject_cast<ProgramWindow *>(form); program && program->isVisible())
                shown.append(program);
        }
        if (!m_main) {
            if (!ending && !farewell)
                return QStringLiteral("neither the main window nor the farewell window is there");
            if (!shown.isEmpty())
                return QStringLiteral("a program window outlived the main window: %1").arg(nameOf(shown.first()));
            return {};
        }
        if (ending)
            return {};
        if (!m_main->isVisible() || m_main->isMinimized())
            return QStringLiteral("the main window is not shown");
        const bool chooser = m_main->picMain()->isVisible();
        if (shown.size() > 1)
            return QStringLiteral("%1 program windows show at once").arg(shown.size());
        if (shown.isEmpty() && !chooser)
            return QStringLiteral("neither a program window nor the chooser shows");
        if (!shown.isEmpty() && chooser)
            return QStringLiteral("the chooser shows together with %1").arg(nameOf(shown.first()));
        for (ProgramWindow *program : shown) {
            if (const QString wrong = checkReading(qobject_cast<reading::ReadingWindow *>(program)); !wrong.isEmpty())
                return wrong;
            auto *frame = qobject_cast<QMdiSubWindow *>(program->parentWidget());
            if (!frame || frame->mdiArea() != m_main->mdiArea())
                return QStringLiteral("%1 is not inside the main window").arg(nameOf(program));
            // Within what the client area shows or scrolls to.
            const QMdiArea *area = m_main->mdiArea();
            const QScrollBar *h = area->horizontalScrollBar();
            const QScrollBar *v = area->verticalScrollBar();
            const QSize view = area->viewport()->size();
            const QRect reach(-(h->value() - h->minimum()), -(v->value() - v->minimum()),
                              view.width() + h->maximum() - h->minimum(), view.height() + v->maximum() - v->minimum());
            if (!reach.contains(frame->geometry()))
                return QStringLiteral("%1 lies outside the client area's reach: %2,%3 %4x%5 in %6,%7 %8x%9")
                    .arg(nameOf(program))
                    .arg(frame->x())
                    .arg(frame->y())
                    .arg(frame->width())
                    .arg(frame->height())
                    .arg(reach.x())
                    .arg(reach.y())
                    .arg(reach.width())
                    .arg(reach.height());
        }
        return {};
    }

public:
    // Public because the crash callback calls it as well as run. The seed comes from m_seedText,
    // which the test sets before the run.
    QString failure(const QString &broken) const
    {
        QStringList lines;
        lines << QStringLiteral("seed %1, action %2 of the run: %3").arg(m_seedText).arg(m_index).arg(broken);
        lines << QStringLiteral("the actions before it:");
        for (const QString &line : m_trace)
            lines << QStringLiteral("  ") + line;
        lines << QStringLiteral("replay: HEXALOOM_MONKEY_SEED=%1 HEXALOOM_MONKEY_ACTIONS=%2 tst_monkey")
                     .arg(m_seedText)
                     .arg(m_index + 1);
        return lines.join(QLatin1Char('\n'));
    }

private:
    // The heap on a freshly started suite, so that what differs is what stayed
    // behind, without the toolkit's picture cache: the pictures the run has
    // shown so far (cards, coins, the style's pictures of controls) stay there
    // up to the cache's limit (10 MiB), whatever is open.
    qint64 measure(qint64 *resident, qint64 *pictures)
    {
        note(QStringLiteral("measure on a new start"));
        m_baseAction = m_baseAction ? m_baseAction : m_index + 1;
        stop();
        m_measuring = true;
        start();
        m_measuring = false;
        settle();
        *resident = residentBytes();
        const qint64 withPictures = heapInUse();
        QPixmapCache::clear();
        const qint64 heap = heapInUse();
        *pictures = withPictures - heap;
        return heap;
    }

public:
    QString m_seedText;
    bool m_printTrace = false;

private:
    std::mt19937 m_random;
    QTemporaryDir m_folder;
    QStringList m_files;
    std::unique_ptr<MonkeyServices> m_services;
    Forms *m_forms = nullptr;
    QPointer<frmMDI> m_main;
    std::deque<QString> m_trace;
    QString m_journalBroken;
    // What the journal held after the last journal action, and the readings
    // deleted since, as they were, by key; for this start of the suite.
    QHash<QString, record::Reading> m_journalSeen;
    QHash<QString, record::Reading> m_journalGone;
    int m_index = 0;
    int m_restarts = 0;
    int m_switches = 0;
    int m_boxes = 0;
    int m_fileDialogs = 0;
    int m_modals = 0;
    int m_pages = 0;
    int m_journals = 0;
    int m_journalActions = 0;
    int m_pastes = 0;
    int m_readingsBack = 0;
    int m_baseAction = 0;
    bool m_measuring = false; // the suite starts again to measure its heap
    qint64 m_heapAtBase = 0;
    qint64 m_heapAtEnd = 0;
    qint64 m_residentAtBase = 0;
    qint64 m_residentAtEnd = 0;
    qint64 m_picturesAtBase = 0;
    qint64 m_picturesAtEnd = 0;
};

// The run under way, for the sanitizer's report of a crash.
const Monkey *g_running = nullptr;

// The sanitizer's callback takes no argument, so the run is reached through g_running. Outside a
// run that is null and nothing is printed.
void sayWhereItCrashed()
{
    if (g_running)
        std::fprintf(stderr, "%s\n", qPrintable(g_running->failure(QStringLiteral("the process is ending"))));
}

} // namespace

// Judges a run in two stages: no invariant may have broken, and a freshly started suite at the end
// may hold at most 2 MiB more heap than one at the base.
class TestMonkey : public QObject {
    Q_OBJECT

private slots:
    void randomActionsKeepTheSuiteWhole()
    {
        bool seedGiven = false;
        // The clock's milliseconds are cut to 32 bits, the width of the monkey's seed, and the
        // cast cuts a given number as well. The seed printed is the one in use.
        const quint32 seed = quint32(fromEnvironment(
            "HEXALOOM_MONKEY_SEED", quint64(QDateTime::currentMSecsSinceEpoch()) & 0xffffffffu, &seedGiven));
        const int actions = int(fromEnvironment("HEXALOOM_MONKEY_ACTIONS", 2000));
        std::printf("monkey: seed %u (%s), %d actions\n", seed, seedGiven ? "HEXALOOM_MONKEY_SEED" : "from the clock",
                    actions);
        // Flushed at once, so the seed is out even if the process dies during the run.
        std::fflush(stdout);

        Monkey monkey(seed);
        monkey.m_seedText = QString::number(seed);
        monkey.m_printTrace = qEnvironmentVariableIntValue("HEXALOOM_MONKEY_TRACE") != 0;
        g_running = &monkey;
        if (&__sanitizer_set_death_callback)
            __sanitizer_set_death_callback(sayWhereItCrashed);
        QElapsedTimer timer;
        timer.start();
        const QString broken = monkey.run(actions);
        // Cleared before the monkey goes out of scope, so that a later crash does not follow a
        // dangling pointer.
        g_running = nullptr;
        const double seconds = double(timer.elapsed()) / 1000.0;
        std::printf("monkey: %s\n", qPrintable(monkey.summary()));
        // A failed QVERIFY2 returns from the test, so the heap is compared only for a run that
        // went through; the summary has been printed by then.
        QVERIFY2(broken.isEmpty(), qPrintable(broken));

        const qint64 growth = monkey.heapAtEnd() - monkey.heapAtBase();
        std::printf("monkey: heap in use %s after %d actions, %s after %d (%+.2f MiB), measured on a new start "
                    "without the toolkit's picture cache, which held %s and %s; resident %s, then %s; "
                    "%.1f s, %.1f ms an action\n",
                    qPrintable(mib(monkey.heapAtBase())), monkey.baseAction(), qPrintable(mib(monkey.heapAtEnd())),
                    actions, double(growth) / (1024.0 * 1024.0), qPrintable(mib(monkey.picturesAtBase())),
                    qPrintable(mib(monkey.picturesAtEnd())), qPrintable(mib(monkey.residentAtBase())),
                    qPrintable(mib(monkey.residentAtEnd())), seconds, 1000.0 * seconds / qMax(1, actions));
        std::fflush(stdout);
        // The limit itself still passes: growth of 2097152 bytes is accepted, one byte more fails.
        // A heap that shrank gives a negative growth and passes too.
        QVERIFY2(growth <= 2 * 1024 * 1024,
                 qPrintable(QStringLiteral("the heap grew by %1 between action %2 and the end (seed %3)")
                                .arg(mib(growth))
                                .arg(monkey.baseAction())
                                .arg(seed)));
    }
};

// Supplies main and the application object. The test class is defined in this source file, so its
// generated meta-object code has to be included after it.
QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
