#pragma once
// A mineral deposit lying on a map cell: the resource code and the amount left.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "model/collections/CObjectPool.h"

class CGameResource;
class CMapResource;

class CGameMineral {
public:
    // One per deposit of the map.
    static void* operator new(std::size_t size) { return CObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { CObjectPool::Free(block, size); }
    CGameMineral(std::string code, std::int16_t quantity)
        : m_nQuantity(quantity), m_strResource(std::move(code)) {}

    const std::string& GetCode() const { return m_strResource; }
    void SetCode(std::string code) {
        m_strResource = std::move(code);
        m_nFoundAt = 0;
    }

    // The resource type of the code (with the department fallbacks of the model).
    CGameResource* GetResource() const;
    // Whether a mine can be built on it; false when the code names no resource.
    bool IsMinable() const;
    // Looks the code up once in the resources, so that the map's drawing of
    // thousands of deposits per frame finds each by its pointer while the
    // resources stay as they are. On the thread that changes the model, while
    // nothing draws; a code of an unknown department is left to GetResource,
    // which says so.
    void FindIn(const CMapResource& resources);

    std::int16_t m_nQuantity;

private:
    std::string m_strResource;
    CGameResource* m_pResource = nullptr;
    std::uint64_t m_nFoundAt = 0;  // the resources' stamp when m_pResource was found; 0: never
};
