/*
 * Advances a wrapping 32-bit state and answers its bits 16 to 30; seed 1 gives 41 first.
 */
#include "model/battle/CBattleRandom.h"

int CBattleRandom::Rand() {
    m_nState = m_nState * 214013u + 2531011u;
    return static_cast<int>((m_nState >> 16) & kMax);
}

CBattleRandom& CBattleRandom::Runtime() {
    static CBattleRandom runtime;
    return runtime;
}
