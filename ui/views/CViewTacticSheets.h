#pragma once
// The system picture sheets the tactical map cuts its cells from; a missing
// sheet is null and leaves its layer empty.

class CBitBuffer;

struct CViewTacticSheets {
    const CBitBuffer* sys4 = nullptr;  // 48 x 36 banners and marks
    const CBitBuffer* sys5 = nullptr;  // 72 x 36 river and road pieces
    const CBitBuffer* sys6 = nullptr;  // 48 x 24 coast pieces
    const CBitBuffer* sys8 = nullptr;  // 48 x 24 terrain, markers, grid and shade
    const CBitBuffer* sys9 = nullptr;  // 48 x 36 group sprites
};
