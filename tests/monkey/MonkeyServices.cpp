#include "MonkeyServices.h"

#include <QDialog>

namespace hexaloom::test {

MsgAnswer AnsweringDialogs::message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title)
{
    Q_UNUSED(icon);
    Q_UNUSED(title);
    ++boxes;
    last = QStringLiteral("box \"%1\"").arg(text.left(60));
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
    dialog.setResult(QDialog::Rejected);
    if (inModal)
        inModal(dialog);
    // The user leaves it with its close box when nothing in it closed it.
    if (dialog.isVisible())
        dialog.reject();
    --open;
    return dialog.result();
}

MonkeyServices::MonkeyServices(std::mt19937 &engine)
    : dialogs(engine)
    , random(engine)
    , services{dialogs, browser, settings, clock, random, instance, environment}
{
}

} // namespace hexaloom::test
