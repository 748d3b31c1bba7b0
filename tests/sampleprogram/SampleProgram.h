#pragma once

#include "ProgramDescriptor.h"
#include "ProgramWindow.h"

class QLineEdit;

namespace hexaloom::sample {

// A fifth program as small as a program can be, written as a program's own
// folder writes one: a descriptor, one window, and its registration.
class frmSampleMain : public ProgramWindow {
    Q_OBJECT
public:
    explicit frmSampleMain(Forms &forms);

    void Form_Load() override;
    void cmdKeep_Click();
    void cmdExit_Click();

private:
    QLineEdit *m_txtWord = nullptr;
};

// Registers the sample program: its window, the program itself and how the
// journal shows its readings.
void registerSampleProgram(Forms &forms);

// The sample program as the suite shows it.
const ProgramDescriptor &sampleProgram();

} // namespace hexaloom::sample
