#include "Programs.h"

#include "Forms.h"
#include "ProgramWindow.h"

#include <algorithm>

namespace hexaloom {

void Programs::add(const ProgramDescriptor &program)
{
    // Its readings are known to the journal from now on.
    journal::ReadingKind kind = program.reading;
    kind.program = program.id;
    if (kind.caption.isEmpty())
        kind.caption = program.caption;
    journal::registerReadingKind(kind);

    const auto at = std::lower_bound(m_programs.begin(), m_programs.end(), program.index,
                                     [](const ProgramDescriptor &p, int index) { return p.index < index; });
    if (at != m_programs.end() && at->index == program.index)
        *at = program;
    else
        m_programs.insert(at, program);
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
        if (program.id == id)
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
        m_forms.showChooser();
        return false;
    }
    m_forms.hideChooser();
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

} // namespace hexaloom
