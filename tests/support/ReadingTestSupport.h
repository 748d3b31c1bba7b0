#pragma once

#include <QColor>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QLabel;
class QWidget;

namespace hexaloom::inline frame {
class Form;
class Forms;
} // namespace hexaloom::inline frame

namespace hexaloom {
namespace reading {
class FrmIChingSoftwareMain;
}
namespace test {
class FakeRandom;
}
} // namespace hexaloom

namespace hexaloom::test {

// Writes a red heads face and a blue tails face under the names the reading
// window reads (pics/heads.gif, pics/tails.gif) so a test can tell them apart.
void writeTellTaleFaces(const QString &programFolder);

// The colour of a coin picture on its ring, clear of the marks.
QColor coinColour(const QLabel *picture);
// Whether a coin picture shows the built-in coin.
bool showsBuiltInCoin(const QLabel *picture);

// The captions of Label1 .. Label12 of a reading window.
QStringList lineCaptions(const hexaloom::Form *reading);

// Types into a box key by key, as a person would; a line break is the Enter key.
void typeText(QWidget *box, const QString &text);
// Types the entries into the open start window and presses Next: the reading
// window then open, or null (with a warning saying why).
reading::FrmIChingSoftwareMain *enterReading(hexaloom::Forms &forms, const QString &name, const QString &question);
// One press of Toss Coins with the random source scripted to cast the given line.
bool tossLine(FakeRandom &random, reading::FrmIChingSoftwareMain *window, int value);

// Counts the windows that become visible, by object name, while it lives.
class ShowCounter : public QObject {
public:
    ShowCounter();
    ~ShowCounter() override;
    int shows(const QString &name) const { return m_shows.value(name); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<QString, int> m_shows;
};

} // namespace hexaloom::test
