#pragma once

#include <string>
#include <vector>

// Starting a program as a whole process and timing it to its first paint, for
// the start-up benchmarks: the suite and its baselines print the time to their
// first paint and end (HEXALOOM_BENCH_T0 set).
namespace hexaloom::bench {

struct Sample {
    double firstPaintMs = -1;
    long peakKb = -1;
};

std::string folderOf(const std::string &path);

// Runs one process to its end, with its own settings, home, lock and (when
// given) data folders inside scratch, so that neither the user's files nor a
// running copy of the suite is touched; its first-paint time and peak
// resident size. A process that has not painted within 30 s is stopped and
// gives a sample of -1.
Sample runOnce(const std::string &program, const std::string &scratch, const std::string &runtime,
               const char *argument = nullptr, const std::string &dataFolder = std::string());

double median(std::vector<double> values);

} // namespace hexaloom::bench
