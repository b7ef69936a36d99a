#pragma once
// The sciences of the turn by code, in file order.

#include <cstddef>
#include <string>

#include "model/objects/CGameScience.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapScience : public CObjectMap<CGameScience> {
public:
    static constexpr std::size_t kRecordSize = 84;

    // science.dat of the turn; a missing file is no sciences.
    bool InitMapScience();
    // Sets every field of the record into the entry of its code, made when missing.
    CGameScience* AddScience(const platform::ByteReader& record);

    // The state (0 not yet known, 1 known) of a science, -1 when there is none:
    // by its own code, or of the first science that opens the code.
    int GetScienceState(const std::string& code) const;
    // Resources and ship types both count as resources here.
    int GetResourceScienceState(const std::string& code) const;
    int GetBuildingScienceState(const std::string& code) const;
    int GetShipTypeScienceState(const std::string& code) const;
    void Clear() { RemoveAll(); }
};
