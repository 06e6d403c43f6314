#pragma once
// Seeded random figures for the money property tests: the same seed gives the same documents,
// so a failure repeats. Amounts are written as a clerk types them.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <random>

namespace testsupport {

class RandomAmounts {
public:
    explicit RandomAmounts(std::uint32_t seed) : m_engine(seed) {}

    // A whole number from lo to hi, both included.
    std::int64_t between(std::int64_t lo, std::int64_t hi)
    {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(m_engine);
    }
    bool chance(int percent) { return between(1, 100) <= percent; }
    // A figure of `decimals` places from lo to hi units of that place, as text ("12.34", "0.005").
    QString decimal(std::int64_t lo, std::int64_t hi, int decimals = 2)
    {
        const std::int64_t units = between(lo, hi);
        std::int64_t scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        const std::int64_t whole = units / scale, part = (units < 0 ? -units : units) % scale;
        QString text = (units < 0 && whole == 0 ? QStringLiteral("-") : QString()) + QString::number(whole);
        if (decimals > 0)
            text += QLatin1Char('.') + QStringLiteral("%1").arg(part, decimals, 10, QLatin1Char('0'));
        return text;
    }
    // An amount in paise from lo to hi paise.
    QString paise(std::int64_t lo, std::int64_t hi) { return decimal(lo, hi, 2); }
    template <class T>
    T oneOf(std::initializer_list<T> choices)
    {
        return *(choices.begin() + between(0, std::int64_t(choices.size()) - 1));
    }

private:
    std::mt19937 m_engine;
};

} // namespace testsupport
