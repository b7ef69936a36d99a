#pragma once
// The resource types by code, in file order: the game folder's short list of
// codes and names, completed by the figures of the turn.

#include <cstddef>
#include <string>

#include "model/collections/CObjectMap.h"
#include "model/objects/CGameResource.h"
#include "platform/ByteCodec.h"

class CMapResource : public CObjectMap<CGameResource> {
public:
    static constexpr std::size_t kShortRecordSize = 32;
    static constexpr std::size_t kRecordSize = 84;

    // resource.dat of the game folder (which must exist), then of the turn.
    bool InitMapResource();
    // Sets every field of the record into the entry of its code, made when missing.
    CGameResource* AddResource(const platform::ByteReader& record);
    // The resource of the code; a code not in the collection answers the
    // placeholder of its department (first letter); null for an empty code and,
    // after a message, for an unknown department.
    CGameResource* GetResource(const std::string& code) const;
    // The same answer without a message: false (and null) for an unknown department.
    bool FindResource(const std::string& code, CGameResource** resource) const;
    void Clear() { RemoveAll(); }
};
