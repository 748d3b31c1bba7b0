#pragma once

#include "Services.h"

namespace hexaloom::inline services {

// Web pages opened in the desktop's browser.
class QtBrowser : public Browser {
public:
    bool open(const QString &address) override;
};

} // namespace hexaloom::inline services
