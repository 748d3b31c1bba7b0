#pragma once

// Stand-in program windows for the shell's tests: they record their life in a
// shared log, the way the real program windows would go through it.

#include "Forms.h"
#include "ProgramDescriptor.h"
#include "ProgramWindow.h"
#include "Services.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <stdexcept>

namespace hexaloom::test {

inline QString causeName(CloseCause cause)
{
    switch (cause) {
    case CloseCause::CloseBox: return QStringLiteral("CloseBox");
    case CloseCause::Exit: return QStringLiteral("Exit");
    case CloseCause::Next: return QStringLiteral("Next");
    case CloseCause::StartAgain: return QStringLiteral("StartAgain");
    case CloseCause::Switch: return QStringLiteral("Switch");
    case CloseCause::MainClosing: return QStringLiteral("MainClosing");
    case CloseCause::EndProgram: return QStringLiteral("EndProgram");
    }
    return {};
}

class StandInForm : public ProgramWindow {
    Q_OBJECT
public:
    StandInForm(Forms &forms, const QString &name, QStringList &log, bool reading)
        : ProgramWindow(forms, name)
        , m_log(log)
    {
        setClientSizeTwips(9000, 6000);
        if (reading) {
            // Twelve line labels that hold text from an earlier reading, and Start Again.
            for (int i = 1; i <= 12; ++i) {
                auto *label = new QLabel(QStringLiteral("old"), client());
                label->setObjectName(QStringLiteral("Label%1").arg(i));
            }
            m_startAgain = new QPushButton(QStringLiteral("Start Again"), client());
            m_startAgain->setObjectName(QStringLiteral("cmdStartAgain"));
            connect(m_startAgain, &QPushButton::clicked, this,
                    [this] { m_log.append(QStringLiteral("startAgain:%1:%2").arg(objectName(), labelsState())); });
        }
    }

    void Form_Load() override { m_log.append(QStringLiteral("load:") + objectName()); }
    void Form_Unload(CloseCause cause) override
    {
        m_log.append(QStringLiteral("unload:%1:%2").arg(objectName(), causeName(cause)));
        if (throwOnUnload)
            throw std::runtime_error("unload failed");
    }
    // As the real windows do: the I Ching reading empties its lines before it
    // shows, and both reading windows press Start Again once shown.
    void prepareProgram() override
    {
        if (objectName() != QLatin1String("FrmIChingSoftwareMain"))
            return;
        for (QLabel *label : findChildren<QLabel *>()) {
            if (label->objectName().startsWith(QLatin1String("Label")))
                label->setText(QString());
        }
    }
    void startProgram() override
    {
        if (m_startAgain)
            m_startAgain->click();
    }

    // "empty" when all twelve line labels are empty, else "filled"; "none" without labels.
    QString labelsState() const
    {
        const QList<QLabel *> labels = findChildren<QLabel *>();
        int lines = 0;
        bool empty = true;
        for (QLabel *label : labels) {
            if (!label->objectName().startsWith(QLatin1String("Label")))
                continue;
            ++lines;
            empty = empty && label->text().isEmpty();
        }
        if (lines == 0)
            return QStringLiteral("none");
        return empty ? QStringLiteral("empty") : QStringLiteral("filled");
    }

    bool throwOnUnload = false;

protected:
    void showEvent(QShowEvent *event) override
    {
        m_log.append(QStringLiteral("show:%1:%2").arg(objectName(), labelsState()));
        Form::showEvent(event);
    }

private:
    QStringList &m_log;
    QPushButton *m_startAgain = nullptr;
};

// The four programs as the main window's tests know them: the captions, places,
// link colours and windows the suite gives them, each with the shell's coin for
// its icon.
inline void registerStandInPrograms(Forms &forms)
{
    struct Design {
        int id, index, place;
        const char *caption;
        QRgb colour;
        const char *firstWindow;
        QStringList windows;
    };
    const Design designs[] = {
        {3, 0, 1, "IChing Astrology", 0xFFFF00, "frmIChingAstrologyMain", {"frmIChingAstrologyMain"}},
        {4, 1, 2, "IChing Numerology", 0xFF00FF, "frmIChingNumerologyMain", {"frmIChingNumerologyMain"}},
        {1,
         2,
         0,
         "IChing Software",
         0x00FF00,
         "FrmIChingSoftwareMain",
         {"FrmIChingSoftwareMain", "frmIChingSoftwareStart"}},
        {2,
         3,
         3,
         "IChing Tarot",
         0xFF0000,
         "FrmIChingTarotMain",
         {"frmIChingTarotDisplay", "FrmIChingTarotMain", "frmIChingTarotStart"}},
    };
    for (const Design &design : designs) {
        ProgramDescriptor program;
        program.reading.program = design.id;
        program.index = design.index;
        program.place = design.place;
        program.reading.caption = QString::fromLatin1(design.caption);
        program.linkColour = QColor::fromRgb(design.colour);
        program.icon = QStringLiteral(":/art/coin_32.png");
        program.firstWindow = QString::fromLatin1(design.firstWindow);
        program.windows = design.windows;
        forms.programs().add(program);
    }
}

// The four programs with their seven windows, by name; the two reading windows
// carry lines and Start Again.
inline void registerStandIns(Forms &forms, QStringList &log)
{
    registerStandInPrograms(forms);
    const QStringList names = {
        QStringLiteral("frmIChingAstrologyMain"), QStringLiteral("frmIChingNumerologyMain"),
        QStringLiteral("FrmIChingSoftwareMain"),  QStringLiteral("frmIChingSoftwareStart"),
        QStringLiteral("frmIChingTarotDisplay"),  QStringLiteral("FrmIChingTarotMain"),
        QStringLiteral("frmIChingTarotStart"),
    };
    for (const QString &name : names) {
        const bool reading =
            name == QLatin1String("FrmIChingSoftwareMain") || name == QLatin1String("FrmIChingTarotMain");
        QStringList *target = &log;
        forms.registerForm(name,
                           [name, reading, target](Forms &f) { return new StandInForm(f, name, *target, reading); });
    }
}

} // namespace hexaloom::test
