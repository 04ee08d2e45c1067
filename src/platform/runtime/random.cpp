#include "platform/runtime/random.h"

#include <chrono>

namespace rt {

Random::Random() { Randomize(); }

void Random::Randomize() {
    if (fixed_) return;
    gen_.seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
              static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void Random::seed(uint64_t s) {
    fixed_ = true;
    gen_.seed(s);
}

void Random::script(std::vector<double> fractions) {
    fixed_ = true;
    scripted_ = std::move(fractions);
    next_ = 0;
}

double Random::Rnd() {
    if (next_ < scripted_.size()) return scripted_[next_++];
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen_);
}

int Random::draw(int n, int base) { return static_cast<int>(Rnd() * n) + base; }

}  // namespace rt
