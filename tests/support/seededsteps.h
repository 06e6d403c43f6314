#pragma once
// The run of a property test through the screens: a seeded sequence of steps, each saying what it
// did, the figures checked after every one. The same seed gives the same steps, so a failure
// repeats; TAVRIN_PROPERTY_SEED and TAVRIN_PROPERTY_STEPS choose a longer run, and
// TAVRIN_PROPERTY_TRACE prints each step.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

class SeededSteps {
public:
    // A whole number from lo to hi, both included.
    int draw(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }
    template <class T>
    const T &oneOf(const std::vector<T> &choices)
    {
        return choices[std::size_t(draw(0, int(choices.size()) - 1))];
    }

    // Runs `steps` steps of `seed` (each returns what it did), `check` after each with the step's
    // description, until `failed` says so.
    void run(unsigned seed, int steps, const std::function<std::string()> &step,
             const std::function<void(const std::string &)> &check, const std::function<bool()> &failed)
    {
        m_engine.seed(seed);
        for (int i = 0; i < steps && !failed(); ++i) {
            const std::string what = step();
            if (std::getenv("TAVRIN_PROPERTY_TRACE"))
                std::fprintf(stderr, "step %d: %s\n", i, what.c_str());
            m_taken.push_back(what);
            check("seed " + std::to_string(seed) + " step " + std::to_string(i) + ": " + what);
        }
    }
    // The steps whose description holds `what`.
    int tookPlace(const char *what) const
    {
        return int(std::count_if(m_taken.begin(), m_taken.end(),
                                 [&](const std::string &s) { return s.find(what) != std::string::npos; }));
    }

    static unsigned seedFromEnvironment(unsigned fallback) { return unsigned(number("TAVRIN_PROPERTY_SEED", int(fallback))); }
    static int stepsFromEnvironment(int fallback) { return number("TAVRIN_PROPERTY_STEPS", fallback); }

private:
    static int number(const char *name, int fallback)
    {
        const char *v = std::getenv(name);
        return v && *v ? std::atoi(v) : fallback;
    }

    std::mt19937 m_engine;
    std::vector<std::string> m_taken;
};

} // namespace testsupport
