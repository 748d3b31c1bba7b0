#include "JournalService.h"

#include "Forms.h"
#include "Journal.h"

#include <QDir>
#include <QStandardPaths>
#include <QTimer>

namespace hexaloom {

JournalService::JournalService(QString path, Dialogs &dialogs, const Clock *clock)
    : m_path(std::move(path))
    , m_dialogs(dialogs)
    , m_clock(clock)
{}

JournalService::~JournalService() = default;

void JournalService::startCheck()
{
    if (!m_journal || !m_journal->checkDue())
        return;
    if (!m_check) {
        m_check = std::make_unique<QTimer>();
        // Each step waits until the events before it are handled: a window
        // opened meanwhile paints and answers between them.
        m_check->setInterval(0);
        QObject::connect(m_check.get(), &QTimer::timeout, [this] {
            if (!m_journal || !m_journal->checkStep())
                m_check->stop();
        });
    }
    m_check->start();
}

bool JournalService::checking() const
{
    return m_check && m_check->isActive();
}

bool JournalService::ensureOpen()
{
    if (!m_journal) {
        m_journal = std::make_unique<journal::Journal>(m_path);
        if (m_clock)
            m_journal->file().setClock([clock = m_clock] { return clock->now(); });
        m_journal->setProblemHandler([this](const journal::OpenResult &result) {
            tell(result);
            if (m_replaced)
                m_replaced();
        });
    }
    // A journal that was unavailable is tried again: the folder may have been
    // made writable since. Opening a sound journal again costs a check of it.
    if (!m_journal->isAvailable()) {
        tell(m_journal->open());
        startCheck();
    }
    return m_journal->isAvailable();
}

void JournalService::tell(const journal::OpenResult &result)
{
    if (result.message.isEmpty())
        return;
    if (result.status == journal::JournalStatus::Unavailable) {
        if (m_toldUnavailable)
            return;
        m_toldUnavailable = true;
        m_dialogs.message(result.message, MsgIcon::Critical);
        return;
    }
    // A file put aside is told about once; another file put aside later is news.
    if (m_toldSetAside.contains(result.setAsidePath))
        return;
    m_toldSetAside.insert(result.setAsidePath);
    m_dialogs.message(result.message, MsgIcon::Information);
}

std::optional<qint64> JournalService::save(const record::Reading &reading)
{
    if (!ensureOpen())
        return std::nullopt;
    QStringList cut;
    const std::optional<qint64> id = m_journal->save(reading, &cut);
    if (id) {
        // A text longer than the journal keeps is kept in part, and that is said.
        QStringList told;
        for (const QString &word : cut) {
            const qsizetype max = word == QLatin1String("notes")  ? record::kNotesMaxLength
                                  : word == QLatin1String("name") ? record::kNameMaxLength
                                                                  : record::kQuestionMaxLength;
            told << QStringLiteral("The journal keeps a reading's %1 up to %2 characters: the first %2 of this "
                                   "reading's %1 are kept, the rest is left out.")
                        .arg(word, record::groupedNumber(max));
        }
        if (!told.isEmpty())
            m_dialogs.message(told.join(QLatin1Char(' ')), MsgIcon::Information);
    }
    // A journal that went unavailable while saving has been told about already.
    if (!id && m_journal->isAvailable() && !m_toldNotSaved) {
        m_toldNotSaved = true;
        m_dialogs.message(QStringLiteral("This reading could not be kept in the journal \"%1\" (%2). The reading "
                                         "itself is not affected.")
                              .arg(QDir::toNativeSeparators(m_path), m_journal->lastError()),
                          MsgIcon::Critical);
    }
    return id;
}

journal::Journal *JournalService::journal()
{
    return ensureOpen() ? m_journal.get() : nullptr;
}

void JournalService::close()
{
    if (m_check)
        m_check->stop();
    m_journal.reset();
}

QString defaultJournalPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/journal.sqlite");
}

JournalService *journalService(Forms &forms)
{
    return dynamic_cast<JournalService *>(&forms.services().journal);
}

} // namespace hexaloom
