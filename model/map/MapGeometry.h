#pragma once
// Steps on the wrapping, row-staggered grid of diamond tiles (odd rows lie half
// a tile east), and the two roundings of money and prices.
// Direction letters: N north, R north-east, E east, T south-east, S south,
// Q south-west, W west, K north-west; neighbours are tried in that order.

struct POINT {
    int x = 0;
    int y = 0;
};

inline constexpr char kDirectionOrder[] = "NRETSQWK";

void MoveN(short* x, short* y);
void MoveNE(short* x, short* y);
void MoveE(short* x);
void MoveSE(short* x, short* y);
void MoveS(short* x, short* y);
void MoveSW(short* x, short* y);
void MoveW(short* x);
void MoveNW(short* x, short* y);

// One step along the letter; any other letter leaves the cell unchanged.
void MoveToDirection(short* x, short* y, char letter);
// One step against the letter.
void MoveBackDirection(short* x, short* y, char letter);
// The letter whose step from (x, y) reaches the target; 0 when it is no neighbour.
char GetDirection(short x, short y, const POINT* target);
char GetOppositeDirection(char letter);

int FloatToInt(float value);
int TruncateToHundredths(float* value);
