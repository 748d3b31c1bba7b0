#pragma once

// What the in-process benchmarks share: quiet services for windows, a sample
// journal, and figures of repeated timings.

#include "Services.h"

#include <functional>
#include <vector>

namespace hexaloom::record {
struct Reading;
} // namespace hexaloom::record

namespace hexaloom::bench {

// Services that answer at once and keep nothing: a window under measure meets
// no dialog, page, settings file or journal.
class QuietServices {
public:
    // With a journal, windows keep their readings there; without, nowhere.
    explicit QuietServices(ReadingJournal *journal = nullptr);
    ~QuietServices();
    Services &services() { return m_services; }

private:
    struct Parts;
    Parts *m_parts;
    Services m_services;
};

// The i-th of a varied set of readings of all four programs, for a journal of any size.
record::Reading sampleReading(int i);
// Registers the four programs' reading kinds, as the suite does, for a
// benchmark of the journal alone.
void registerProgramKinds();

struct Figures {
    double median = 0;
    double p95 = 0;
    double max = 0;
};

// Median, 95th percentile and maximum of timings in milliseconds.
Figures figures(std::vector<double> ms);
// Milliseconds one call of work takes.
double timed(const std::function<void()> &work);

} // namespace hexaloom::bench
