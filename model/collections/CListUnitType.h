#pragma once
// The player's unit designs in list order, kept in unittps.dat of the game folder.

#include "model/collections/CDesignList.h"
#include "model/objects/CGameUnitType.h"

class CListUnitType : public CDesignList<CGameUnitType> {
public:
    static constexpr std::size_t kRecordSize = 62;

    // Appends every design of the file; a missing file is an empty list.
    bool InitListUnitType();
    // Rewrites the file from the list; false after the message when it cannot be written.
    bool WriteListUnitType() const;
};
