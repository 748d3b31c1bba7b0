/*
 * Answers the suite's dialogs without a user: message boxes, file choices and prints draw their
 * outcome from one random engine, and a modal window is handed to a callback. Each answer updates
 * counters and a short text in `last`, which the monkey reads for its trace and then clears. The
 * engine is shared with the suite's random source, so one extra draw shifts every later choice of
 * a seeded run.
 */
#include "MonkeyServices.h"

#include "PagedPrint.h"

#include <QDialog>
#include <QFileInfo>
#include <QPageLayout>

namespace hexaloom::test {

MsgAnswer AnsweringDialogs::message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                                    MsgAnswer defaultAnswer)
{
    Q_UNUSED(icon);
    Q_UNUSED(title);
    Q_UNUSED(defaultAnswer);
    ++boxes;
    last = QStringLiteral("box \"%1\"").arg(text.left(60));
    // Returns before the draw, so a box with only OK leaves the random sequence as it was.
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    return m_random() % 2 ? MsgAnswer::Yes : MsgAnswer::No;
}

std::optional<QString> AnsweringDialogs::openFile(const QString &title, const QString &filter,
                                                  const QString &defaultExtension, int flags)
{
    Q_UNUSED(title);
    Q_UNUSED(filter);
    Q_UNUSED(defaultExtension);
    Q_UNUSED(flags);
    ++fileDialogs;
    // The empty check also keeps the modulo from dividing by zero. With nine files, a draw of 20
    // picks entry 2.
    const QString chosen = files.isEmpty() ? QString() : files.at(static_cast<qsizetype>(m_random() % files.size()));
    last = QStringLiteral("file dialog: %1").arg(chosen.isEmpty() ? QStringLiteral("cancelled") : chosen);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

int AnsweringDialogs::execModal(QDialog &dialog)
{
    ++modals;
    ++open;
    last = QStringLiteral("modal %1").arg(dialog.objectName());
    // Stands as the result if the callback neither shows nor closes the dialog.
    dialog.setResult(QDialog::Rejected);
    if (inModal)
        inModal(dialog);
    // The user leaves it with its close box when nothing in it closed it.
    if (dialog.isVisible())
        dialog.reject();
    --open;
    return dialog.result();
}

std::optional<QString> AnsweringDialogs::saveFile(const QString &title, const QString &filter,
                                                  const QString &defaultExtension, const QString &suggestedName)
{
    Q_UNUSED(title);
    Q_UNUSED(filter);
    ++fileDialogs;
    if (saveFolder.isEmpty() || m_random() % 2) {
        last = QStringLiteral("save dialog: cancelled");
        return std::nullopt;
    }
    const QString name = suggestedName.isEmpty() ? QStringLiteral("export.") + defaultExtension : suggestedName;
    last = QStringLiteral("save dialog: %1").arg(name);
    // Only the last path part is kept: "a/b.txt" becomes "b.txt" directly in the folder.
    saved = saveFolder + QLatin1Char('/') + QFileInfo(name).fileName();
    // A caller comparing this with `boxes` later can tell whether the export showed a message.
    boxesAtSave = boxes;
    return saved;
}

PrintResult AnsweringDialogs::print(const PrintJob &job)
{
    ++boxes;
    // Three parts may still print, four never do.
    if (saveFolder.isEmpty() || job.parts > 3 || m_random() % 2) {
        last = QStringLiteral("print dialog: cancelled");
        return {PrintOutcome::Cancelled, QString()};
    }
    last = QStringLiteral("print dialog: %1 parts to a PDF").arg(job.parts);
    return printToPdf(job, saveFolder + QStringLiteral("/printed.pdf"),
                      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
}

MonkeyServices::MonkeyServices(std::mt19937 &engine)
    : dialogs(engine)
    , random(engine)
    , journal(folder.path() + QStringLiteral("/data/journal.sqlite"), dialogs, &clock)
    , services{dialogs, browser, settings, clock, random, instance, environment, journal}
{
    // Set here because `folder` is declared, and so constructed, after `dialogs`.
    dialogs.saveFolder = folder.path();
}

} // namespace hexaloom::test
