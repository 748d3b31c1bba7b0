// The real services where a test can watch them: the browser launch and the settings store.
#include "ClockSeededRandom.h"
#include "QtBrowser.h"
#include "QtDialogs.h"
#include "QtSettingsStore.h"

#include "Casting.h"
#include "TestHelpers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace hexaloom;
using namespace hexaloom::test;

// Stands in for the desktop's handlers, so no test starts a real browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QStringList urls;
public slots:
    void open(const QUrl &url) { urls.append(url.toString(QUrl::FullyEncoded)); }
};

class TestQtServices : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_config;
    UrlRecorder m_recorder;
    static inline QStringList *s_printed = nullptr;
    static void record(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        if (s_printed)
            s_printed->append(message);
    }

private slots:
    void initTestCase()
    {
        // The settings store writes under a folder of this test only.
        QVERIFY(m_config.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), m_config.path());
        for (const char *scheme : {"http", "https", "file", "ftp", "mailto", "javascript", "data"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
    }

    void browserOpensOnlyWebAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("https") << "https://www.tallowinforum.example" << true;
        QTest::newRow("http with query") << "http://refer.example/taf.php?taf1=A%20B&taf2=a%40b.c" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://www.x.example/" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("ftp") << "ftp://x.example/a" << false;
        QTest::newRow("mailto") << "mailto:a@b.example" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no scheme") << "www.x.example" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("not an address") << "http://exa mple.example/%zz" << false;
    }

    void browserOpensOnlyWebAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        m_recorder.urls.clear();
        QtBrowser browser;
        // Refused or handed on, the answer says which.
        QCOMPARE(browser.open(address), opens);
        QCOMPARE(m_recorder.urls.size(), opens ? 1 : 0);
        if (opens && address.startsWith(QLatin1String("http://refer")))
            QCOMPARE(m_recorder.urls.first(), address); // encoded values arrive as they were
    }

    void settingsAreWrittenAtOnce()
    {
        QtSettingsStore store;
        QCOMPARE(store.value(QStringLiteral("TWFreeHexaloom"), QStringLiteral("Settings"), QStringLiteral("Duration")),
                 QString());
        store.setValue(QStringLiteral("TWFreeHexaloom"), QStringLiteral("Settings"), QStringLiteral("Duration"),
                       QStringLiteral("2026-12-16"));

        // On disk already, under the test's own folder.
        QFile file(m_config.filePath(QStringLiteral("TW Hexaloom/TWFreeHexaloom.conf")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("[Settings]") && text.contains("Duration=2026-12-16"), text.constData());

        QtSettingsStore other;
        QCOMPARE(other.value(QStringLiteral("TWFreeHexaloom"), QStringLiteral("Settings"), QStringLiteral("Duration")),
                 QStringLiteral("2026-12-16"));
    }

    void settingsThatAreNoFileAreNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a named pipe") << "fifo";
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a file of 32 MB") << "huge";
    }

    // A pipe in the settings' place would hold start-up for good with no window,
    // and a huge file would be read whole: both read as no settings, and the
    // store writes nothing there.
    void settingsThatAreNoFileAreNotRead()
    {
        QFETCH(QString, kind);
        QTemporaryDir config;
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        QVERIFY(QDir(config.path()).mkpath(QStringLiteral("TW Hexaloom")));
        const QString path = config.filePath(QStringLiteral("TW Hexaloom/TWFreeHexaloom.conf"));
        const QByteArray name = QFile::encodeName(path);
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[Pages]\nHomePage=https://huge.example\n[More]\nvalue=");
            file.write(QByteArray(32 << 20, 'v'));
        }
        PipeWatchdog watchdog(name, kind == QLatin1String("fifo"));
        QElapsedTimer timer;
        timer.start();
        QtSettingsStore store;
        const QString home =
            store.value(QStringLiteral("TWFreeHexaloom"), QStringLiteral("Pages"), QStringLiteral("HomePage"));
        store.setValue(QStringLiteral("TWFreeHexaloom"), QStringLiteral("Settings"), QStringLiteral("Duration"),
                       QStringLiteral("2026-12-16"));
        const qint64 took = timer.elapsed();
        watchdog.stop();
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QVERIFY2(!watchdog.stuck(), "the settings store waited on the pipe");
        QVERIFY2(took < 2000, qPrintable(QStringLiteral("reading and writing took %1 ms").arg(took)));
        QCOMPARE(home, QString());
        QVERIFY(!QFileInfo(path).isFile() || QFileInfo(path).size() > 32 << 20); // left as it was
    }

    // The toolkit names the address in its warnings when no browser starts; a
    // referral's address carries names and e-mail addresses. The failure is
    // reported to the caller, which tells the user.
    void aWebPageThatCannotOpenPrintsNoAddress()
    {
        for (const char *scheme : {"http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QStringList printed;
        s_printed = &printed;
        const QtMessageHandler previous = qInstallMessageHandler(record);
        QtBrowser browser;
        const bool opened =
            browser.open(QStringLiteral("https://refer.example/taf.php?taf1=Ada%20Lovelace&taf2=ada%40mail.example"));
        qInstallMessageHandler(previous);
        s_printed = nullptr;
        for (const char *scheme : {"http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_recorder, "open");
        QVERIFY2(!printed.isEmpty(), "the offscreen platform says it cannot open pages");
        QVERIFY(!opened);
        for (const QString &message : std::as_const(printed)) {
            QVERIFY2(!message.contains(QStringLiteral("Lovelace")) && !message.contains(QStringLiteral("ada")) &&
                         !message.contains(QStringLiteral("refer.example")),
                     qPrintable(message));
        }
    }

    void messageBoxStandsAboveAnOnTopWindow()
    {
        // The farewell window stays on top of the desktop; its boxes must come above it.
        QWidget farewell;
        farewell.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        farewell.show();
        QVERIFY(QTest::qWaitForWindowActive(&farewell));

        bool onTop = false;
        bool transient = false;
        QString title;
        // Looks at the box while it is open, then answers it; the box never waits on a person.
        QTimer::singleShot(0, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
                transient = box->windowHandle() && box->windowHandle()->transientParent() == farewell.windowHandle();
                title = box->windowTitle();
                box->done(QMessageBox::Ok);
            }
        });
        QTimer::singleShot(5000, this, [] {
            if (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.message(QStringLiteral("Email Address Cannot Contain Space"), MsgIcon::Critical,
                                 MsgButtons::Ok, kAppTitle),
                 MsgAnswer::Ok);
        QVERIFY(onTop);
        QVERIFY(transient);
        QCOMPARE(title, QStringLiteral("TW Hexaloom"));
    }

    void messageBoxShowsWhatItIsAsked_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("yesNo");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("press");
        QTest::addColumn<int>("answer");
        QTest::newRow("information, OK") << int(MsgIcon::Information) << false << "TW Hexaloom" << int(QMessageBox::Ok)
                                         << int(MsgAnswer::Ok);
        QTest::newRow("critical, no title given")
            << int(MsgIcon::Critical) << false << "" << int(QMessageBox::Ok) << int(MsgAnswer::Ok);
        QTest::newRow("question answered Yes")
            << int(MsgIcon::Information) << true << "TW Hexaloom" << int(QMessageBox::Yes) << int(MsgAnswer::Yes);
        QTest::newRow("question answered No")
            << int(MsgIcon::Information) << true << "TW Hexaloom" << int(QMessageBox::No) << int(MsgAnswer::No);
        QTest::newRow("no icon") << int(MsgIcon::None) << false << "TW Hexaloom" << int(QMessageBox::Ok)
                                 << int(MsgAnswer::Ok);
        QTest::newRow("question icon") << int(MsgIcon::Question) << true << "TW Hexaloom" << int(QMessageBox::No)
                                       << int(MsgAnswer::No);
    }

    void messageBoxShowsWhatItIsAsked()
    {
        QFETCH(int, icon);
        QFETCH(bool, yesNo);
        QFETCH(QString, title);
        QFETCH(int, press);
        QFETCH(int, answer);

        QString seenTitle, seenText;
        int seenIcon = -1;
        QMessageBox::StandardButtons seenButtons;
        QTimer::singleShot(0, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seenTitle = box->windowTitle();
                seenText = box->text();
                seenIcon = box->icon();
                seenButtons = box->standardButtons();
                box->done(press);
            }
        });
        QTimer::singleShot(5000, this, [] {
            if (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
        QtDialogs dialogs;
        const MsgAnswer got = dialogs.message(QStringLiteral("There maybe an update\rDo you want it?"), MsgIcon(icon),
                                              yesNo ? MsgButtons::YesNo : MsgButtons::Ok, title);
        QCOMPARE(int(got), answer);
        QCOMPARE(seenTitle, QStringLiteral("TW Hexaloom"));
        QCOMPARE(seenText, QStringLiteral("There maybe an update\nDo you want it?")); // the CR breaks the line
        const int expectedIcon = icon == int(MsgIcon::Critical)      ? QMessageBox::Critical
                                 : icon == int(MsgIcon::Information) ? QMessageBox::Information
                                 : icon == int(MsgIcon::Question)    ? QMessageBox::Question
                                                                     : QMessageBox::NoIcon;
        QCOMPARE(seenIcon, expectedIcon);
        QCOMPARE(seenButtons,
                 yesNo ? (QMessageBox::Yes | QMessageBox::No) : QMessageBox::StandardButtons(QMessageBox::Ok));
    }

    void questionBoxKeys_data()
    {
        QTest::addColumn<int>("defaultAnswer");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        // What every question asked so far gets: Yes as its default.
        QTest::newRow("default Yes, Enter") << int(MsgAnswer::Yes) << int(Qt::Key_Return) << int(MsgAnswer::Yes);
        QTest::newRow("default Yes, Escape") << int(MsgAnswer::Yes) << int(Qt::Key_Escape) << int(MsgAnswer::No);
        // A question that could lose something: Enter and Escape both keep it.
        QTest::newRow("default No, Enter") << int(MsgAnswer::No) << int(Qt::Key_Return) << int(MsgAnswer::No);
        QTest::newRow("default No, keypad Enter") << int(MsgAnswer::No) << int(Qt::Key_Enter) << int(MsgAnswer::No);
        QTest::newRow("default No, Escape") << int(MsgAnswer::No) << int(Qt::Key_Escape) << int(MsgAnswer::No);
    }

    // The real box answered with the keyboard, as a user would: the keys go to
    // the box's window, and so to the button that has the focus.
    void questionBoxKeys()
    {
        QFETCH(int, defaultAnswer);
        QFETCH(int, key);
        QFETCH(int, answer);
        int seenIcon = -1;
        QString seenDefault;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            seenIcon = box->icon();
            seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (QTest::qWaitForWindowExposed(box))
                QTest::keyClick(box->windowHandle(), Qt::Key(key));
        });
        // A box the key did not answer is closed, and the answer then is wrong.
        QTimer unanswered;
        unanswered.setSingleShot(true);
        connect(&unanswered, &QTimer::timeout, this, [] {
            if (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
        unanswered.start(5000);
        QtDialogs dialogs;
        const MsgAnswer got = dialogs.message(QStringLiteral("Delete it?"), MsgIcon::Question, MsgButtons::YesNo,
                                              kAppTitle, MsgAnswer(defaultAnswer));
        QCOMPARE(int(got), answer);
        QCOMPARE(seenIcon, int(QMessageBox::Question));
        QCOMPARE(seenDefault, defaultAnswer == int(MsgAnswer::No) ? QStringLiteral("&No") : QStringLiteral("&Yes"));
    }

    void fileDialogsChangeNoFile_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("open dialog") << false;
        QTest::newRow("save dialog") << true;
    }

    // Qt's own file dialog deletes the file selected at the Delete key (after a
    // question that one more key answers), renames it at F2 and offers both in
    // its context menu. The suite's dialogs open or name a file and change none;
    // the save dialog still makes a new folder.
    void fileDialogsChangeNoFile()
    {
        QFETCH(bool, save);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString kept = dir.filePath(QStringLiteral("kept.md"));
        {
            QFile file(kept);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("# kept\n");
        }
        QString failure;
        QStringList offered; // the context menu's entries, as shown
        bool asked = false;  // a question to delete came up
        bool newFolderShown = false;
        bool takesDrops = true; // a file dropped on a folder would be moved there
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            // The list of files as it shows, in the list or in the detail view.
            QAbstractItemView *view = nullptr;
            for (auto *shown : dialog ? dialog->findChildren<QAbstractItemView *>() : QList<QAbstractItemView *>())
                if (shown->isVisible() && !qobject_cast<QHeaderView *>(shown) &&
                    qobject_cast<QFileSystemModel *>(shown->model()))
                    view = shown;
            auto *model = dialog ? dialog->findChild<QFileSystemModel *>() : nullptr;
            if (!view || !model) {
                failure = QStringLiteral("no file dialog with a list of files");
                if (dialog)
                    dialog->reject();
                return;
            }
            takesDrops = false;
            for (const QAbstractItemView *files : dialog->findChildren<QAbstractItemView *>())
                if (qobject_cast<QFileSystemModel *>(files->model()) && !qobject_cast<const QHeaderView *>(files))
                    takesDrops = takesDrops || files->acceptDrops();
            dialog->setDirectory(dir.path());
            QModelIndex file;
            if (!QTest::qWaitFor(
                    [&] {
                        file = model->index(kept);
                        return file.isValid() && !view->visualRect(file).isEmpty();
                    },
                    5000)) {
                failure = QStringLiteral("the file was never listed");
                dialog->reject();
                return;
            }
            QWindow *window = dialog->windowHandle();
            const auto inWindow = [&] { return view->viewport()->mapTo(dialog, view->visualRect(file).center()); };
            QTest::mouseClick(window, Qt::LeftButton, {}, inWindow());
            // Delete, and Yes to any question it asks, as another key would give.
            QTimer::singleShot(0, dialog, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    asked = true;
                    box->button(QMessageBox::Yes)->click();
                }
            });
            QTest::keyClick(window, Qt::Key_Delete);
            QTest::qWait(50);
            // F2, a new name typed and Enter.
            if (model->index(kept).isValid()) {
                file = model->index(kept);
                QTest::mouseClick(window, Qt::LeftButton, {}, inWindow());
                QTest::keyClick(window, Qt::Key_F2);
                // Where no editor came, Enter would choose the file and end the dialog.
                if (qobject_cast<QLineEdit *>(QApplication::focusWidget()) &&
                    view->isAncestorOf(QApplication::focusWidget())) {
                    for (const char letter : std::string_view("renamed.md"))
                        QTest::keyClick(window, letter);
                    QTest::keyClick(window, Qt::Key_Return);
                    QTest::qWait(50);
                }
            }
            // The context menu of the file.
            if (model->index(kept).isValid()) {
                file = model->index(kept);
                QTimer::singleShot(0, dialog, [&] {
                    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                        for (const QAction *action : menu->actions())
                            if (action->isVisible() && !action->isSeparator())
                                offered << action->text();
                        menu->close();
                    }
                });
                QTest::mouseClick(window, Qt::RightButton, {}, inWindow());
                QTest::qWait(50);
            }
            if (save) {
                auto *newFolder = dialog->findChild<QAbstractButton *>(QStringLiteral("newFolderButton"));
                newFolderShown = newFolder && newFolder->isVisible() && newFolder->isEnabled();
                if (newFolderShown) {
                    newFolder->click();
                    QTest::qWait(50);
                }
            }
            dialog->reject();
        });
        QTimer::singleShot(10000, this, [] {
            while (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
        QtDialogs dialogs;
        const std::optional<QString> chosen =
            save ? dialogs.saveFile(QStringLiteral("Export Readings"), QStringLiteral("Markdown (*.md)"),
                                    QStringLiteral("md"), dir.filePath(QStringLiteral("new.md")))
                 : dialogs.openFile(QStringLiteral("Open"), QStringLiteral("Markdown (*.md)"), QStringLiteral("md"),
                                    FileMustExist | HideReadOnly);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QVERIFY(!chosen);
        QVERIFY2(QFileInfo::exists(kept), asked ? "deleted after a question" : "deleted or renamed");
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("renamed.md"))));
        QVERIFY(!takesDrops);
        QVERIFY2(!offered.isEmpty(), "no context menu came up");
        for (const QString &entry : std::as_const(offered)) {
            QVERIFY2(!entry.contains(QStringLiteral("Delete")), qPrintable(offered.join(QLatin1Char(','))));
            QVERIFY2(!entry.contains(QStringLiteral("Rename")), qPrintable(offered.join(QLatin1Char(','))));
        }
        if (save) {
            QVERIFY(newFolderShown);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
        }
    }

    // Qt's print dialog offered its PDF in the folder the suite was started
    // from, and chose another through a file dialog that deletes files.
    void printDialogOffersThePdfInTheJobsFolder()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        PrintJob job;
        job.title = QStringLiteral("TW Hexaloom Journal");
        job.parts = 1;
        job.html = [](int) { return QStringLiteral("<p>A reading</p>"); };
        job.folder = dir.path();
        QString offered;
        QString browserStart;
        bool browserDeletes = true;
        bool printDialog = false;
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            printDialog = true;
            if (auto *fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename")))
                offered = fileName->text();
            QTimer::singleShot(0, dialog, [&] {
                if (auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                    browserStart = files->directory().absolutePath();
                    const auto *remove = files->findChild<QAction *>(QStringLiteral("qt_delete_action"));
                    browserDeletes = !files->testOption(QFileDialog::DontUseNativeDialog) ||
                                     (remove && remove->isVisible() && !files->testOption(QFileDialog::ReadOnly));
                    files->reject();
                }
            });
            if (auto *browse = dialog->findChild<QAbstractButton *>(QStringLiteral("fileBrowser")))
                browse->click();
            dialog->reject();
        });
        QTimer::singleShot(10000, this, [] {
            while (QWidget *open = QApplication::activeModalWidget())
                open->close();
        });
        QtDialogs dialogs;
        QCOMPARE(dialogs.print(job).outcome, PrintOutcome::Cancelled);
        QVERIFY(printDialog);
        QCOMPARE(offered, dir.filePath(QStringLiteral("TW Hexaloom Journal.pdf")));
        QCOMPARE(browserStart, dir.path());
        QVERIFY(!browserDeletes);
    }

    void randomStaysBelowOne()
    {
        ClockSeededRandom random;
        float lowest = 1.0f;
        float highest = 0.0f;
        for (int i = 0; i < 100000; ++i) {
            const float r = random.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
            lowest = qMin(lowest, r);
            highest = qMax(highest, r);
        }
        QVERIFY(lowest < 0.01f && highest > 0.99f);
        // Two re-seeds in quick succession give different sequences.
        ClockSeededRandom a;
        ClockSeededRandom b;
        a.reseed();
        b.reseed();
        b.reseed();
        QVERIFY(a.next() != b.next() || a.next() != b.next());
    }

    void realRandomSpread()
    {
        // The suite's own source, re-seeded from the clock before every toss as the
        // reading window does. Three coins give 6, 7, 8, 9 with chances 1/8, 3/8, 3/8, 1/8;
        // with 80,000 lines a fair source stays within 6 standard deviations of each
        // share but for a chance below one in 10^8.
        hexaloom::ClockSeededRandom random;
        const int n = 80000;
        std::array<int, 4> counts{};
        for (int i = 0; i < n; ++i) {
            random.reseed();
            const hexaloom::core::Toss toss = hexaloom::core::throwCoins([&] {
                const float r = random.next();
                return r;
            });
            QVERIFY(hexaloom::core::isLineValue(toss.value));
            ++counts[static_cast<size_t>(toss.value - 6)];
        }
        const double shares[4] = {1.0 / 8, 3.0 / 8, 3.0 / 8, 1.0 / 8};
        for (int i = 0; i < 4; ++i) {
            const double expected = n * shares[i];
            const double sd = std::sqrt(n * shares[i] * (1 - shares[i]));
            QVERIFY2(std::abs(counts[i] - expected) < 6 * sd,
                     qPrintable(QStringLiteral("value %1: %2 of %3").arg(i + 6).arg(counts[i]).arg(n)));
        }
    }
};

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
