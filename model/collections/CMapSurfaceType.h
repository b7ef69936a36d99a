#pragma once
// The terrain types of the game by code, in file order.

#include <cstddef>

#include "model/objects/CGameSurfaceType.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapSurfaceType : public CObjectMap<CGameSurfaceType> {
public:
    // Each entry of surface.dat: this head, then the description text whose length it gives.
    static constexpr std::size_t kHeadSize = 64;

    // surface.dat of the game folder, which must exist.
    bool InitMapSurfaceType();
    // Makes the entry of the head with its picture offset. A code read again
    // updates its entry in place, since map cells point at it.
    CGameSurfaceType* AddSurfaceType(const platform::ByteReader& head);
    void Clear() { RemoveAll(); }
};
