#pragma once
// A mineral deposit lying on a map cell: the resource code and the amount left.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "model/collections/CObjectPool.h"

class CGameResource;

class CGameMineral {
public:
    // One per deposit of the map.
    static void* operator new(std::size_t size) { return CObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { CObjectPool::Free(block, size); }
    CGameMineral(std::string code, std::int16_t quantity)
        : m_strResource(std::move(code)), m_nQuantity(quantity) {}

    // The resource type of the code (with the department fallbacks of the model).
    CGameResource* GetResource() const;
    // Whether a mine can be built on it; false when the code names no resource.
    bool IsMinable() const;

    std::string m_strResource;
    std::int16_t m_nQuantity;
};
