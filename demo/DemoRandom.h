#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <random>

namespace demo {

// Mixes two numbers into one well-spread seed (splitmix64 finaliser), so that
// every record of the world has a generator of its own: the same seed and
// record number always give the same record, whatever was generated before.
inline quint64 mix(quint64 a, quint64 b)
{
    quint64 z = a + 0x9E3779B97F4A7C15ull * (b + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline quint64 mixText(quint64 seed, const QString &text)
{
    quint64 h = 1469598103934665603ull; // FNV-1a
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ull;
    }
    return mix(seed, h);
}

// A small generator whose sequences do not depend on the standard library's
// distributions (those differ between implementations).
class Rng
{
public:
    explicit Rng(quint64 seed) : m_engine(seed) {}

    quint64 next() { return m_engine(); }
    // Whole number in [lo, hi].
    int range(int lo, int hi)
    {
        if (hi <= lo)
            return lo;
        return lo + int(next() % quint64(hi - lo + 1));
    }
    double real() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double real(double lo, double hi) { return lo + real() * (hi - lo); }
    bool chance(double p) { return real() < p; }
    template<typename T>
    const T &pick(const QList<T> &list) { return list.at(range(0, int(list.size()) - 1)); }

private:
    std::mt19937_64 m_engine;
};

} // namespace demo
