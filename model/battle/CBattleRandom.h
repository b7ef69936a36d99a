#pragma once
// The chance of a ground battle: the C runtime's rand formula, so a battle comes
// out the same on every machine. Tests derive from it to script the numbers.

#include <cstdint>

class CBattleRandom {
public:
    static constexpr int kMax = 0x7FFF;

    explicit CBattleRandom(std::uint32_t seed = 1) : m_nState(seed) {}
    virtual ~CBattleRandom() = default;

    // The next number, 0 to kMax.
    virtual int Rand();

    // The program's one sequence. It is never seeded, so it starts anew with every
    // program start, and battles run one after another continue it.
    static CBattleRandom& Runtime();

private:
    std::uint32_t m_nState;
};
