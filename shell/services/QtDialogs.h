#pragma once

#include "Services.h"

class QMessageBox;

namespace hexaloom::inline services {

// The message boxes and the file and print dialogs, on Qt.
class QtDialogs : public Dialogs {
public:
    // Dresses a message box as message() shows it: text, icon, buttons, title, default answer.
    static void prepare(QMessageBox &box, const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                        MsgAnswer defaultAnswer = MsgAnswer::Yes);
    MsgAnswer message(const QString &text, MsgIcon icon, MsgButtons buttons, const QString &title,
                      MsgAnswer defaultAnswer = MsgAnswer::Yes) override;
    std::optional<QString> openFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    int flags) override;
    int execModal(QDialog &dialog) override;
    std::optional<QString> saveFile(const QString &title, const QString &filter, const QString &defaultExtension,
                                    const QString &suggestedName) override;
    PrintResult print(const PrintJob &job) override;
};

} // namespace hexaloom::inline services
