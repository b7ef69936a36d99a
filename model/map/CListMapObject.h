#pragma once
// A list of game objects that does not own them: the objects standing on one
// map cell, or a list of groups handed to a dialog. The head is the most
// recently added object; searches start there unless said otherwise.
// Battles and path marks stand on cells without counting as occupants.
// What the map's drawing asks of every cell in every frame is kept in a
// summary, made again by each change of the list; a change of an object on
// the list that alters the answers (a city losing its owner) calls
// Resummarize.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/collections/CObjectPool.h"

class CGameBuilding;
class CGameCity;
class CGameObject;
class CGamePathMark;
class CGameRoute;

class CListMapObject {
public:
    // One per occupied cell of the map.
    static void* operator new(std::size_t size) { return CObjectPool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { CObjectPool::Free(block, size); }
    using const_iterator = CGameObject* const*;

    CListMapObject() = default;
    CListMapObject(const CListMapObject& other);
    CListMapObject(CListMapObject&& other) noexcept;
    CListMapObject& operator=(const CListMapObject& other);
    CListMapObject& operator=(CListMapObject&& other) noexcept;
    ~CListMapObject() { FreeHeap(); }

    void AddHead(CGameObject* object);
    void AddTail(CGameObject* object);
    void RemoveAll() {
        m_nCount = 0;
        Resummarize();
    }
    std::size_t GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    CGameObject* GetHead() const { return m_nCount == 0 ? nullptr : *begin(); }
    // Walks from the head.
    const_iterator begin() const { return m_nCapacity > kInline ? m_pHeap : &m_pInline; }
    const_iterator end() const { return begin() + m_nCount; }

    CGameObject* FindObject(const CGameObject* object) const;
    CGameCity* GetOwnedCity() const;
    CGameCity* GetCityWithoutOwner() const;
    CGameBuilding* GetBuilding() const;
    CGameBuilding* GetBuildingByType(const std::string& type) const;
    CGameBuilding* GetBuildingById(const std::string& id) const;
    CGameBuilding* GetBuildingY() const;
    // A finished road or bridge.
    CGameBuilding* GetRoad() const;
    CGameObject* GetCityOrRoad() const;
    CGameRoute* GetRoute() const;
    CGamePathMark* GetPathMark() const;
    CGameObject* GetBattle() const;
    // The first occupant: neither a battle nor a path mark.
    CGameObject* GetFirstObject() const;
    CGameObject* GetFirstNonMark() const;
    int CountObjects() const;
    int CountNonMarks() const;
    bool HasSeveralObjects() const;

    // The answers of GetOwnedCity, GetCityOrRoad, GetFirstObject and HasSeveralObjects as of the last change.
    struct Summary {
        CGameCity* ownedCity = nullptr;
        bool cityOrRoad = false;
        CGameObject* first = nullptr;
        bool several = false;
        bool operator==(const Summary&) const = default;
    };
    const Summary& GetSummary() const { return m_Summary; }
    void Resummarize();

    // Removes one occurrence, searching from the tail (the earliest added goes first).
    void RemoveObject(const CGameObject* object);
    void RemoveAllButBattles();

private:
    // Most cells hold one object: it is kept in place, more on the pool.
    static constexpr std::uint32_t kInline = 1;

    CGameObject** Data() { return m_nCapacity > kInline ? m_pHeap : &m_pInline; }
    // Room for one more object.
    void Grow();
    void FreeHeap() noexcept;
    void CopyObjects(const CListMapObject& other);
    void TakeObjects(CListMapObject& other) noexcept;

    // Head first.
    union {
        CGameObject* m_pInline = nullptr;
        CGameObject** m_pHeap;
    };
    std::uint32_t m_nCount = 0;
    std::uint32_t m_nCapacity = kInline;
    Summary m_Summary;
};
