#include "ClockSeededRandom.h"

#include <chrono>

namespace hexaloom::inline services {

ClockSeededRandom::ClockSeededRandom()
{
    reseed();
}

void ClockSeededRandom::reseed()
{
    // The counter keeps two re-seeds within one clock tick apart.
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32), ++m_reseeds};
    m_engine.seed(seq);
}

float ClockSeededRandom::next()
{
    // 24 random bits make every float step of [0, 1) equally likely and never 1.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

} // namespace hexaloom::inline services
