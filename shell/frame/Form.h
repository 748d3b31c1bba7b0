#pragma once

#include "Services.h"
#include "TextRules.h"

#include <QMainWindow>
#include <QString>

namespace hexaloom::inline services {
struct Services;
} // namespace hexaloom::inline services

namespace hexaloom::inline frame {

class Forms;

// Why a window closes; its Form_Unload decides from this what follows.
enum class CloseCause {
    CloseBox,    // the window's close box
    Exit,        // the window's own Exit command or button
    Next,        // a start window handing over to its reading window
    StartAgain,  // a reading window going back to its start window
    Switch,      // the main window closing program windows to open another program
    MainClosing, // the main window closing with its children
    EndProgram,  // the suite ending
};

// A window of the suite: created and loaded through Forms, unloaded with a cause.
class Form : public QMainWindow {
    Q_OBJECT
public:
    Form(Forms &forms, const QString &name, QWidget *parent = nullptr);

    Forms &forms() const { return m_forms; }
    Services &services() const;
    QString formName() const { return objectName(); }

    // Runs once, right after the window is created.
    virtual void Form_Load() {}
    // Runs as the window unloads, before it goes.
    virtual void Form_Unload(CloseCause cause) { Q_UNUSED(cause); }

    // Whether the main window hosts this one in its client area.
    virtual bool isProgramWindow() const { return false; }
    // The look of a hosted program window: its caption, no maximize button, every
    // colour its own so that nothing of the host's black client area is
    // inherited, and the program windows' font, Verdana 8.25 points.
    void setProgramWindowLook(const QString &caption);

    // Unloads this window; nothing of it may be used afterwards but through a QPointer.
    void unload(CloseCause cause);
    bool isUnloading() const { return m_unloading; }

    // The client area is the space below the menu bar.
    QWidget *client() const;
    void setClientSizeTwips(int width, int height);
    // Sets the size last asked for again, after the window's frame or menu bar changed.
    void reapplySize();
    // Whether a control of this window lies, at least in part, in the window's
    // shown area (hidden or not). A control wholly outside takes no focus until
    // the window grows to show it.
    bool isInShownArea(const QWidget *control) const;
    // For a window whose design puts a control out of sight on purpose, to be
    // reached with Tab alone: its controls keep the focus wherever they lie.
    void setTabReachesUnseen(bool on) { m_tabReachesUnseen = on; }

    // Outer geometry in twips; for a hosted window, relative to the host's client area.
    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);
    // Left = (screen width - window width) / 2, top = 0.
    void placeTopCentre();

    // A name box's key filter: a character the rule refuses is discarded, the
    // message shown with its icon, and the focus returned to the box.
    void filterNameKey(int &keyAscii, core::NameKeyRule rule, QWidget *box, const QString &message, MsgIcon icon);

    template <class T = QWidget>
    T *control(const QString &name) const
    {
        return findChild<T *>(name);
    }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Tab and Shift+Tab pass over the controls the window does not show.
    bool focusNextPrevChild(bool next) override;
    // A screen reader names the window by its caption, hosted or not.
    void changeEvent(QEvent *event) override;
    QWidget *frameWidget() const;
    QSize frameExtra() const;

private:
    friend class Forms;
    // Takes the focus from the controls outside the shown area, and gives it
    // back to those the area shows again.
    void updateFocusReach();
    Forms &m_forms;
    bool m_unloading = false;
    QRect m_asked;          // the outer geometry last set in twips
    QSize m_askedClient;    // the client size last set in twips, while no outer size was set since
    bool m_centred = false; // placed top centre: stays so when the main window hosts it
    bool m_tabReachesUnseen = false;
};

} // namespace hexaloom::inline frame
