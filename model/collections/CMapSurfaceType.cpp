/*
 * Reads surface.dat, whose entries vary in length, into terrain types keyed by code.
 * InitMapSurfaceType walks the file by offset, gives each fixed head to AddSurfaceType and steps
 * over the description behind it. An empty file succeeds with no types. On damage the walk stops
 * with a message and false, but types added before that point stay in the collection.
 */
#include "model/collections/CMapSurfaceType.h"

#include <memory>
#include <string>

#include "model/CRegistry.h"
#include "model/collections/RecordFiles.h"
#include "platform/MessageBox.h"

bool CMapSurfaceType::InitMapSurfaceType() {
    platform::Bytes bytes;
    if (platform::ReadWholeFile(FindRecordFile(Reg().m_strGameDir / "surface.dat"), bytes) !=
        platform::FileStatus::Ok) {
        platform::ShowMessage("CMapSurfaceType::InitMapSurfaceType() - Error. Can't open surface.dat");
        return false;
    }
    const platform::ByteReader file(bytes);
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        // A head cut short, or a description running past the end, leaves no whole next head.
        if (!file.has(offset, kHeadSize)) {
            platform::ShowMessage("Error CMapSurfaceType::InitMapSurfaceType().");
            return false;
        }
        platform::ByteReader head = file.sub(offset, kHeadSize);
        AddSurfaceType(head);
        // The description's length sits in the head at byte 60. With a length of 100, an entry at
        // offset 0 puts the next head at 64 + 100 = 164.
        std::size_t length = head.u32(60);
        offset += kHeadSize;
        // Compared with the bytes left, because offset + length could wrap where size_t has 32
        // bits. The subtraction cannot go below zero, as the head was checked to fit.
        if (length > bytes.size() - offset) {
            platform::ShowMessage("Error CMapSurfaceType::InitMapSurfaceType().");
            return false;
        }
        offset += length;
    }
    return true;
}

CGameSurfaceType* CMapSurfaceType::AddSurfaceType(const platform::ByteReader& head) {
    auto type = std::make_unique<CGameSurfaceType>();
    type->m_strCode = head.text(0, 4);
    type->m_nGroundMoveCost = head.i16(4);
    type->m_nNavyMoveCost = head.i16(6);
    type->m_nDefence = head.i16(8);
    type->m_strName = head.text(10, 26);
    type->m_nFood = head.i16(36);
    type->m_nMoney = head.i16(38);
    type->m_nIndustry = head.i16(40);
    type->m_nScience = head.i16(42);
    type->SetPictureOffset();
    const std::string code = type->m_strCode;
    // Assigning into the known object keeps its address. Put would swap the new object in and hand
    // back the old one, to be freed at once.
    if (CGameSurfaceType* known = Lookup(code)) {
        *known = *type;
        return known;
    }
    CGameSurfaceType* stored = nullptr;
    Put(code, std::move(type), &stored);
    return stored;
}
