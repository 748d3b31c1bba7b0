#pragma once

#include "Form.h"

#include <QList>
#include <QMap>
#include <QPointer>

class QAction;
class QLabel;
class QMdiArea;
class QPushButton;

namespace hexaloom::inline controls {
class Label;
} // namespace hexaloom::inline controls

namespace hexaloom::inline frame {
class ProgramWindow;
} // namespace hexaloom::inline frame

namespace hexaloom::inline shell {

// The suite's frame window: banner, program buttons, the chooser panel, the
// promotion bar, and the client area in which the program windows open. Its
// buttons, icons and links are those of the programs registered before it loads.
class frmMDI : public Form {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = QStringLiteral("frmMDI");

    explicit frmMDI(Forms &forms, QWidget *parent = nullptr);

    // The chooser's three headings, lblCaption_0 to 2; a program's link follows as
    // lblCaption_<its index + 3>.
    static constexpr int kHeadings = 3;

    // The chooser panel; visible while no program is open.
    QWidget *picMain() const { return m_picMain; }
    QMdiArea *mdiArea() const { return m_mdiArea; }

    void Form_Load() override;                   // MDIForm_Load
    void Form_Unload(CloseCause cause) override; // MDIForm_Unload

    void cmdSelectOption_Click(int index);
    void lblCaption_Click(int index);
    void lblCaption_MouseMove(int index);
    void picMain_MouseMove();
    void Picture6_Click();
    void lblTallowinBanner_Click();
    void Label7_Click();
    void cmdMdiExit_Click();
    void mnuExit_Click();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildBanner(QWidget *client);
    void buildButtonBar(QWidget *client);
    void buildChooser(QWidget *middle);
    void buildCoBrand(QWidget *client);
    void buildMenus();
    // Whether a chooser label opens a program.
    bool isProgramLink(int index) const;
    // Centres the banner, the button bar and the chooser on a width, and keeps
    // Exit 120 twips from its right edge.
    void centreOn(int widthTwips);
    // The menus and access keys of what the user looks at: the open program
    // window's, or the main window's own while the chooser shows.
    void programShown(Form *form);
    void programClosed(ProgramWindow *window);
    void useMenusOf(ProgramWindow *window);
    // Scrolls the client area so that a program window's control with the focus is in view.
    void keepInView(QWidget *control);

    QWidget *m_picture6 = nullptr;
    Label *m_banner = nullptr;
    QWidget *m_buttonContainer = nullptr;
    QMap<int, QPushButton *> m_selectOption; // by program index
    QPushButton *m_firstProgram = nullptr;   // the first by place, where the keyboard starts
    QWidget *m_picMain = nullptr;
    QMap<int, Label *> m_caption; // by label index
    QWidget *m_coBrand = nullptr;
    QPushButton *m_exit = nullptr;
    QMdiArea *m_mdiArea = nullptr;
    QList<QAction *> m_ownMenus;
    QPointer<ProgramWindow> m_menusOf;
    bool m_laidOut = false;
};

} // namespace hexaloom::inline shell
