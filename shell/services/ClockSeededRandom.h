#pragma once

#include "Services.h"

#include <random>

namespace hexaloom::inline services {

// Random numbers seeded from the high-resolution clock.
class ClockSeededRandom : public Random {
public:
    ClockSeededRandom();
    void reseed() override;
    float next() override;

private:
    std::mt19937 m_engine;
    unsigned m_reseeds = 0;
};

} // namespace hexaloom::inline services
