#include "Programs.h"

#include "Forms.h"
#include "ProgramWindow.h"

#include <algorithm>
#include <utility>

namespace hexaloom::inline frame {

namespace {

// What start-up says of a program that was left out because another holds its place.
QString clashReport(const ProgramDescriptor &program, const ProgramDescriptor &holder, bool sameId)
{
    const QString why =
        sameId ? QStringLiteral("its readings would be kept under the number %1, which \"%2\" already keeps its "
                                "readings under")
                     .arg(program.id())
                     .arg(holder.caption())
               : QStringLiteral("its button would take button %1, which is \"%2\"'s")
                     .arg(program.index)
                     .arg(holder.caption());
    return QStringLiteral("This copy of TW Hexaloom is damaged or has been edited: two of its programs were "
                          "registered in one place.\r\"%1\" was left out, since %2.\rEvery other program works as "
                          "before.")
        .arg(program.caption(), why);
}

} // namespace

bool Programs::add(const ProgramDescriptor &program)
{
    // A second program on a used number or button would take over the first's
    // readings or button: it is left out, and start-up says so.
    for (const ProgramDescriptor &known : m_programs) {
        if (known.id() == program.id() || known.index == program.index) {
            QString report = clashReport(program, known, known.id() == program.id());
            m_forms.hooks().addDataCheck([report = std::move(report)] { return report; });
            return false;
        }
    }

    // Its readings are known to the journal from now on.
    record::registerReadingKind(program.reading);

    const auto at = std::lower_bound(m_programs.begin(), m_programs.end(), program.index,
                                     [](const ProgramDescriptor &p, int index) { return p.index < index; });
    m_programs.insert(at, program);
    return true;
}

QList<ProgramDescriptor> Programs::byPlace() const
{
    QList<ProgramDescriptor> programs = m_programs;
    std::stable_sort(programs.begin(), programs.end(),
                     [](const ProgramDescriptor &a, const ProgramDescriptor &b) { return a.place < b.place; });
    return programs;
}

const ProgramDescriptor *Programs::atIndex(int index) const
{
    for (const ProgramDescriptor &program : m_programs) {
        if (program.index == index)
            return &program;
    }
    return nullptr;
}

const ProgramDescriptor *Programs::withId(int id) const
{
    for (const ProgramDescriptor &program : m_programs) {
        if (program.id() == id)
            return &program;
    }
    return nullptr;
}

QStringList Programs::windowNames() const
{
    QStringList names;
    for (const ProgramDescriptor &program : m_programs)
        names += program.windows;
    return names;
}

void Programs::closeAll(CloseCause cause)
{
    for (const QString &name : windowNames())
        m_forms.unload(name, cause);
}

bool Programs::openProgram(int index)
{
    closeAll(CloseCause::Switch);
    const ProgramDescriptor *program = atIndex(index);
    if (!program || !m_forms.isRegistered(program->firstWindow)) {
        // That program is not part of this build: the chooser stays.
        m_forms.hooks().showChooser();
        return false;
    }
    m_forms.hooks().hideChooser();
    auto *window = m_forms.load<ProgramWindow>(program->firstWindow);
    if (!window)
        return false;
    window->prepareProgram();
    m_forms.show(window);
    window->placeTopCentre();
    // The reading programs start a new reading at once.
    window->startProgram();
    return true;
}

} // namespace hexaloom::inline frame
