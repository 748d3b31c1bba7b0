#pragma once

#include <QDialog>

namespace hexaloom::inline frame {
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom::inline shell {

// The About window: title, description, the home business offer and two links.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Its name in the window registry, and its object name.
    static inline const QString kName = QStringLiteral("frmAbout");

    explicit frmAbout(Forms &forms, QWidget *parent = nullptr);

private:
    Forms &m_forms;
};

} // namespace hexaloom::inline shell
