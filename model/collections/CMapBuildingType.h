#pragma once
// The building types by code, in file order: the game folder's short list of
// codes and names, completed by the figures of the turn.

#include <cstddef>
#include <string>

#include "model/objects/CGameBuildingType.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapBuildingType : public CObjectMap<CGameBuildingType> {
public:
    static constexpr std::size_t kShortRecordSize = 32;
    static constexpr std::size_t kRecordSize = 84;

    // buildtp.dat of the game folder (which must exist), then of the turn.
    bool InitMapBuildingType();
    // Sets every field of the record into the entry of its code, made when missing.
    CGameBuildingType* AddBuildingType(const platform::ByteReader& record);
    // The type of the code; a code not in the collection answers the placeholder
    // "00nct" (non-city letters b g h r t) or "00ct"; null for an empty code.
    CGameBuildingType* GetBuildingType(const std::string& code) const;
    void Clear() { RemoveAll(); }
};
