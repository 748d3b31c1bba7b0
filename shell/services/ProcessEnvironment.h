#pragma once

#include "Services.h"

#include <functional>

namespace hexaloom::inline services {

// The program's folder, the screen's width and the end of the process.
class ProcessEnvironment : public Environment {
public:
    QString programFolder() const override;
    int screenWidthTwips() const override;
    void endProcess(int code) override;
    // Runs as the process ends, before nothing else can (the lock is given up there).
    void setBeforeEnd(std::function<void()> beforeEnd) { m_beforeEnd = std::move(beforeEnd); }

private:
    std::function<void()> m_beforeEnd;
};

} // namespace hexaloom::inline services
