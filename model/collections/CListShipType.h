#pragma once
// The player's ship designs in list order, kept in shiptps.dat of the game folder.

#include "model/collections/CDesignList.h"
#include "model/objects/CGameShipType.h"

class CListShipType : public CDesignList<CGameShipType> {
public:
    static constexpr std::size_t kRecordSize = 56;

    // Appends every design of the file; a missing file is an empty list.
    bool InitListShipType();
    // Rewrites the file from the list; false after the message when it cannot be written.
    bool WriteListShipType() const;
};
