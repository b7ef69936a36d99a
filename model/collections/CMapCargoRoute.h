#pragma once
// The cargo routes of the turn by id, in file order (cargorts.dat of the turn folder).

#include <cstddef>

#include "model/objects/CGameCargoRoute.h"
#include "model/collections/CObjectMap.h"
#include "platform/ByteCodec.h"

class CMapCargoRoute : public CObjectMap<CGameCargoRoute> {
public:
    static constexpr std::size_t kRecordSize = 54;

    void Clear() { RemoveAll(); }
    // Reads cargorts.dat of the turn folder; false after the message when the file is damaged.
    bool InitMapCargoRoute();
    // Builds a cargo route from its record, stores it and registers its id; a
    // route of the same id is replaced.
    CGameCargoRoute* AddCargoRoute(const platform::ByteReader& record);
    // Deep copies, with the cargo-route id table rebuilt from them.
    static void Copy(const CMapCargoRoute& source, CMapCargoRoute& destination);
    // Takes the route out and frees it; false when the collection does not hold it.
    bool Remove(const CGameCargoRoute* route);
};
