#pragma once
// The random source: a uniform fraction 0 <= r < 1. Seeded from the clock by default;
// tests inject a fixed sequence or seed.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace rt {

class Random {
public:
    Random();
    // Rnd: the next fraction in [0, 1).
    double Rnd();
    // Randomize: reseed from the clock (tests that injected a sequence keep it).
    void Randomize();
    void seed(uint64_t s);
    // Test seam: the fractions to return, in order, before falling back to the generator.
    void script(std::vector<double> fractions);
    // Int(Rnd * n) + base, the idiom every draw of the original uses.
    int draw(int n, int base = 1);

private:
    std::mt19937_64 gen_;
    std::vector<double> scripted_;
    size_t next_ = 0;
    bool fixed_ = false;
};

}  // namespace rt
