#pragma once

class QWidget;

namespace hexaloom {

// For the start-up benchmark: at the first paint of the window, prints
// "first-paint-ms <ms>" (the time since startNs on the monotonic clock, in
// nanoseconds) and ends the process.
void reportFirstPaint(QWidget *window, long long startNs);

} // namespace hexaloom
