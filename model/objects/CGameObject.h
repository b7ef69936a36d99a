#pragma once
// Root of every game object: a kind code, an opaque picture handle owned by the
// picture registry, and the five questions every map, tree and list asks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/collections/CObjectPool.h"
#include "model/objects/CText.h"

class CBitBuffer;  // a picture of the picture registry; the model never draws

enum GameKind : std::uint32_t {
    KIND_ARMY = 0,
    KIND_UNIT = 1,
    KIND_UNIT_TYPE = 2,
    KIND_FLEET = 3,
    KIND_SHIP = 4,
    KIND_SHIP_TYPE = 5,
    KIND_CITY = 6,
    KIND_BUILDING = 7,
    KIND_BUILDING_TYPE = 8,
    KIND_RESOURCE = 9,
    KIND_SCIENCE = 10,
    KIND_SURFACE_TYPE = 11,
    KIND_ORDER = 12,
    KIND_GOVERNMENT = 13,
    KIND_BATTLE = 14,
    KIND_ROUTE = 15,
    KIND_CARGO_ROUTE = 16,
    KIND_TRADE_ROUTE = 17,
    KIND_PATH_MARK = 18,
};

class CGameObject {
public:
    explicit CGameObject(std::uint32_t kind) : m_nKind(kind) {}
    CGameObject(const CGameObject&) = default;
    CGameObject& operator=(const CGameObject&) = default;
    virtual ~CGameObject() = default;

    // A turn base makes and frees its objects by the hundred thousand.
    static void* operator new(std::size_t size) { return CObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { CObjectPool::Free(block, size); }

    virtual std::string GetId() const { return {}; }
    virtual std::string GetOwnerId() const { return {}; }
    virtual std::string GetName() const { return {}; }
    virtual short GetX() const { return 0; }
    virtual short GetY() const { return 0; }

    // The picture first: the kind leaves room behind it for a field of the derived object.
    CBitBuffer* m_pBitBuf = nullptr;
    std::uint32_t m_nKind;
};

// The owner of an id is its first 3 characters (the government id).
inline std::string OwnerOfId(std::string_view id) {
    return std::string(id.substr(0, 3));
}
// The same owner part, without a copy, for checks made per object.
inline std::string_view OwnerViewOfId(std::string_view id) {
    return id.substr(0, 3);
}
