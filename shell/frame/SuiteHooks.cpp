#include "SuiteHooks.h"

#include "Forms.h"

namespace hexaloom::inline frame {

void SuiteHooks::showChooser()
{
    if (m_showChooser && !m_forms.isEnding())
        m_showChooser();
}

void SuiteHooks::hideChooser()
{
    if (m_hideChooser)
        m_hideChooser();
}

void SuiteHooks::openJournal()
{
    // F9 pressed again while the journal is open opens no second one.
    if (!m_openJournal || m_forms.isEnding() || m_journalOpen)
        return;
    m_journalOpen = true;
    const std::function<void()> open = m_openJournal; // the handler may be replaced while it runs
    open();
    m_journalOpen = false;
}

void SuiteHooks::openFullReading(const record::Reading &reading)
{
    if (!m_openFullReading || m_forms.isEnding() || m_fullReadingOpen)
        return;
    m_fullReadingOpen = true;
    const std::function<void(const record::Reading &)> open = m_openFullReading;
    open(reading);
    m_fullReadingOpen = false;
}

} // namespace hexaloom::inline frame
