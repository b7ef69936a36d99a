/*
 * Moves cell coordinates one step on a map that wraps at all four edges, using the process-wide
 * size, which must be set before a step is taken. The letter functions build on the Move
 * functions: GetDirection tries steps until one lands on the target, and MoveBackDirection steps
 * along the opposite letter. The last two functions round amounts and do not touch the map.
 */
#include "model/map/MapGeometry.h"

#include "model/CRegistry.h"

namespace {

int Width() { return Reg().m_nMapWidth; }
int Height() { return Reg().m_nMapHeight; }
bool OddRow(short y) { return y % 2 != 0; }

// Steps are exact for cells on the map: one wrap at either end is all they need.
short WrapX(int x) {
    // On a map 130 wide, a step east from 129 gives 130 and wraps to 0; a step west from 0 gives
    // -1 and wraps to 129.
    if (x >= Width()) x -= Width();
    if (x < 0) x += Width();
    return static_cast<short>(x);
}

short WrapY(int y) {
    if (y >= Height()) y -= Height();
    if (y < 0) y += Height();
    return static_cast<short>(y);
}

}  // namespace

void MoveN(short* x, short* y) {
    (void)x;
    *y = WrapY(*y - 2);
}

void MoveS(short* x, short* y) {
    (void)x;
    *y = WrapY(*y + 2);
}

void MoveE(short* x) { *x = WrapX(*x + 1); }

void MoveW(short* x) { *x = WrapX(*x - 1); }

// The row's parity is read before y changes: from (5, 3) the step leads to (6, 2), but from (5, 2)
// to (5, 1).
void MoveNE(short* x, short* y) {
    if (OddRow(*y)) MoveE(x);
    *y = WrapY(*y - 1);
}

void MoveSE(short* x, short* y) {
    if (OddRow(*y)) MoveE(x);
    *y = WrapY(*y + 1);
}

void MoveSW(short* x, short* y) {
    if (!OddRow(*y)) MoveW(x);
    *y = WrapY(*y + 1);
}

void MoveNW(short* x, short* y) {
    if (!OddRow(*y)) MoveW(x);
    *y = WrapY(*y - 1);
}

void MoveToDirection(short* x, short* y, char letter) {
    switch (letter) {
        case 'N': MoveN(x, y); break;
        case 'R': MoveNE(x, y); break;
        case 'E': MoveE(x); break;
        case 'T': MoveSE(x, y); break;
        case 'S': MoveS(x, y); break;
        case 'Q': MoveSW(x, y); break;
        case 'W': MoveW(x); break;
        case 'K': MoveNW(x, y); break;
        default: break;
    }
}

void MoveBackDirection(short* x, short* y, char letter) {
    char opposite = GetOppositeDirection(letter);
    if (opposite) MoveToDirection(x, y, opposite);
}

char GetDirection(short x, short y, const POINT* target) {
    // On a very small map two letters can reach the same cell; the earlier one in kDirectionOrder
    // is returned.
    for (const char* letter = kDirectionOrder; *letter; ++letter) {
        short nx = x;
        short ny = y;
        MoveToDirection(&nx, &ny, *letter);
        if (nx == target->x && ny == target->y) return *letter;
    }
    return 0;
}

char GetOppositeDirection(char letter) {
    switch (letter) {
        case 'E': return 'W';
        case 'W': return 'E';
        case 'K': return 'T';
        case 'T': return 'K';
        case 'N': return 'S';
        case 'S': return 'N';
        case 'Q': return 'R';
        case 'R': return 'Q';
        default: return 0;
    }
}

int FloatToInt(float value) {
    int whole = static_cast<int>(value);
    if (value < 0) return whole;
    // The fraction is compared in double precision against the float 0.9, as the
    // original's extended-precision compare did: 0.9f itself stays below it.
    double fraction = static_cast<double>(value) - whole;
    if (fraction > static_cast<double>(0.9f)) ++whole;
    return whole;
}

int TruncateToHundredths(float* value) {
    // 1.2395 becomes about 123.95, is rounded up to 124 and stored as 1.24, while 1.235 becomes
    // about 123.5 and is cut to 1.23. The whole number of hundredths is returned.
    float hundreds = *value * 100.0f;
    int n = FloatToInt(hundreds);
    *value = static_cast<float>(n) * 0.01f;
    return n;
}
