#pragma once
// An id-keyed collection that owns its objects and keeps them in the order in
// which they were added (file order): "the first city" and the steppers follow
// that order. The objects sit in one array in that order; a flat hash index
// of positions finds them by key.
//
// A removed object leaves a hole that walks skip; the holes are squeezed out
// once they are the greater part. Walks are by position, so adding while
// walking is safe, as is removing an object other than the current one.
// A copy (AssignCopies) shares the index with its source until either changes.

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace objectmap {

inline std::uint64_t Mix(std::uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// Ids are a few bytes long: eight at a time, then the rest.
inline std::uint64_t HashText(std::string_view key) {
    std::uint64_t h = key.size() * 0x9E3779B97F4A7C15ULL;
    std::size_t i = 0;
    for (; i + 8 <= key.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, key.data() + i, 8);
        h = Mix(h ^ word);
    }
    std::uint64_t tail = 0;
    if (i < key.size()) std::memcpy(&tail, key.data() + i, key.size() - i);
    return Mix(h ^ tail);
}

template <class Key>
std::uint64_t Hash(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>)
        return HashText(key);
    else if constexpr (std::is_integral_v<Key>)
        return Mix(static_cast<std::uint64_t>(key));
    else
        return Mix(std::hash<Key>{}(key));
}

// A text key kept inside its entry when it is short, as every id is; a longer
// one lives on the heap.
class TextKey {
public:
    TextKey() { m_Bytes[kTag] = 0; }
    explicit TextKey(std::string_view text) { Assign(text); }
    TextKey(const TextKey& other) { Assign(other.View()); }
    TextKey(TextKey&& other) noexcept { Take(other); }
    TextKey& operator=(const TextKey& other) {
        if (this != &other) {
            TextKey copy(other);
            Release();
            Take(copy);
        }
        return *this;
    }
    TextKey& operator=(TextKey&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    ~TextKey() { Release(); }

    std::string_view View() const {
        const auto tag = static_cast<unsigned char>(m_Bytes[kTag]);
        return tag == kLong ? std::string_view(*LongText()) : std::string_view(m_Bytes, tag);
    }

private:
    static constexpr std::size_t kTag = 15;  // the length of an inline text, or kLong
    static constexpr unsigned char kLong = 0xFF;

    std::string* LongText() const {
        std::string* text;
        std::memcpy(&text, m_Bytes, sizeof text);
        return text;
    }
    void Assign(std::string_view text) {
        if (text.size() <= kTag) {
            if (!text.empty()) std::memcpy(m_Bytes, text.data(), text.size());
            m_Bytes[kTag] = static_cast<char>(text.size());
        } else {
            auto* heap = new std::string(text);
            std::memcpy(m_Bytes, &heap, sizeof heap);
            m_Bytes[kTag] = static_cast<char>(kLong);
        }
    }
    void Take(TextKey& other) noexcept {
        std::memcpy(m_Bytes, other.m_Bytes, sizeof m_Bytes);
        other.m_Bytes[kTag] = 0;
    }
    void Release() noexcept {
        if (static_cast<unsigned char>(m_Bytes[kTag]) == kLong) delete LongText();
        m_Bytes[kTag] = 0;
    }

    char m_Bytes[16];
};

// How an entry holds its key: text keys in a TextKey, others as they are.
template <class Key>
struct KeyStore {
    using Stored = Key;
    static const Key& Store(const Key& key) { return key; }
    static const Key& Load(const Key& stored) { return stored; }
    static bool Equal(const Key& stored, const Key& key) { return stored == key; }
    static std::uint64_t HashOf(const Key& stored) { return Hash(stored); }
};

template <>
struct KeyStore<std::string> {
    using Stored = TextKey;
    static TextKey Store(const std::string& key) { return TextKey(key); }
    static std::string Load(const TextKey& stored) { return std::string(stored.View()); }
    static bool Equal(const TextKey& stored, const std::string& key) { return stored.View() == key; }
    static std::uint64_t HashOf(const TextKey& stored) { return HashText(stored.View()); }
};

// A number no state of any collection had before: renewed by every change
// of what the collection holds, so a pointer found in it once can be kept as
// long as the stamp it was found under is the collection's. A moved-from
// collection takes a new one.
class ChangeStamp {
public:
    ChangeStamp() : m_nValue(Next()) {}
    ChangeStamp(ChangeStamp&& other) noexcept : m_nValue(other.m_nValue) { other.Renew(); }
    ChangeStamp& operator=(ChangeStamp&& other) noexcept {
        m_nValue = other.m_nValue;
        other.Renew();
        return *this;
    }
    void Renew() { m_nValue = Next(); }
    std::uint64_t Value() const { return m_nValue; }

private:
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }
    std::uint64_t m_nValue;
};

}  // namespace objectmap

template <class T, class Key = std::string>
class CObjectMap {
    using Keys = objectmap::KeyStore<Key>;
    using StoredKey = typename Keys::Stored;
    // A slot of the index: the low bits of the key's hash and the position of its entry.
    struct Slot {
        std::uint32_t hash;
        std::uint32_t position;
    };
    // The keys by position (an empty one at a hole) and the slots that find
    // them. A copy of the collection has the same keys at the same positions,
    // so it shares the index until either of them changes it.
    struct Index {
        std::vector<StoredKey> keys;
        std::vector<Slot> table;
    };
    static constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t kNotFound = std::numeric_limits<std::size_t>::max();

public:
    class iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        iterator() = default;
        iterator(const CObjectMap* map, std::size_t position) : m_pMap(map), m_nPosition(position) {}
        T* operator*() const { return m_pMap->m_Objects[m_nPosition].get(); }
        Key key() const { return Keys::Load(m_pMap->m_pIndex->keys[m_nPosition]); }
        iterator& operator++() {
            m_nPosition = m_pMap->NextFilled(m_nPosition + 1);
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++*this;
            return old;
        }
        iterator& operator--() {
            m_nPosition = m_pMap->PrevFilled(m_nPosition);
            return *this;
        }
        // Every position past the last object is the end, also after objects were added.
        bool operator==(const iterator& other) const {
            const std::size_t size = m_pMap ? m_pMap->m_Objects.size() : 0;
            const bool atEnd = m_nPosition >= size, otherAtEnd = other.m_nPosition >= size;
            return atEnd || otherAtEnd ? atEnd == otherAtEnd : m_nPosition == other.m_nPosition;
        }

    private:
        const CObjectMap* m_pMap = nullptr;
        std::size_t m_nPosition = 0;
    };

    CObjectMap() = default;
    CObjectMap(const CObjectMap&) = delete;
    CObjectMap& operator=(const CObjectMap&) = delete;
    CObjectMap(CObjectMap&& other) noexcept
        : m_Objects(std::move(other.m_Objects)),
          m_pIndex(std::move(other.m_pIndex)),
          m_nCount(std::exchange(other.m_nCount, 0)),
          m_Stamp(std::move(other.m_Stamp)) {
        other.m_Objects.clear();
    }
    CObjectMap& operator=(CObjectMap&& other) noexcept {
        if (this != &other) {
            m_Objects = std::move(other.m_Objects);
            other.m_Objects.clear();
            m_pIndex = std::move(other.m_pIndex);
            m_nCount = std::exchange(other.m_nCount, 0);
            m_Stamp = std::move(other.m_Stamp);
        }
        return *this;
    }
    virtual ~CObjectMap() = default;

    // Asks for the slot where the key is found or would go, ahead of a Put or
    // Lookup of it (a hint only).
    template <class K>
    void Prefetch(const K& key) const {
        if (m_pIndex && !m_pIndex->table.empty())
            __builtin_prefetch(&m_pIndex->table[objectmap::Hash(key) & Mask()]);
    }
    T* Lookup(const Key& key) const {
        const std::size_t position = Find(key);
        return position == kNotFound ? nullptr : m_Objects[position].get();
    }
    bool Contains(const Key& key) const { return Find(key) != kNotFound; }

    // Makes room for count objects in all, so that a read of a whole file grows nothing.
    void Reserve(std::size_t count) {
        m_Objects.reserve(count);
        Index& index = OwnIndex();
        index.keys.reserve(count);
        if (Overfull(count)) Rehash(std::max(count, m_nCount));
    }

    // Adds the object under the key and returns it. An object already stored
    // under the key is handed back to the caller (it keeps its place in the order
    // for the new one); the caller decides what to unhook before it is freed.
    std::unique_ptr<T> Put(const Key& key, std::unique_ptr<T> object, T** stored = nullptr) {
        m_Stamp.Renew();
        if (stored) *stored = object.get();
        const std::uint64_t hash = objectmap::Hash(key);
        const std::size_t slot = FindSlot(key, hash);
        if (slot != kNotFound) {
            std::swap(m_Objects[m_pIndex->table[slot].position], object);
            return object;
        }
        Index& index = OwnIndex();
        if (Overfull(m_nCount + 1)) Rehash(m_nCount + 1);
        const std::size_t position = m_Objects.size();
        index.keys.push_back(Keys::Store(key));
        m_Objects.push_back(std::move(object));
        ++m_nCount;
        InsertSlot(static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(position));
        return nullptr;
    }
    // Takes the object out of the collection and hands it to the caller.
    std::unique_ptr<T> Detach(const Key& key) {
        const std::size_t slot = FindSlot(key, objectmap::Hash(key));
        if (slot == kNotFound) return nullptr;
        m_Stamp.Renew();
        Index& index = OwnIndex();
        const std::uint32_t position = index.table[slot].position;
        std::unique_ptr<T> object = std::move(m_Objects[position]);
        index.keys[position] = StoredKey();
        EraseSlot(slot);
        --m_nCount;
        // Squeezes the holes out only when they are many, so that steady
        // removals cost nothing.
        const std::size_t holes = m_Objects.size() - m_nCount;
        if (holes > 64 && holes * 2 > m_Objects.size()) Compact();
        return object;
    }
    bool Remove(const Key& key) { return Detach(key) != nullptr; }
    void RemoveAll() {
        m_Stamp.Renew();
        m_Objects.clear();
        m_pIndex.reset();
        m_nCount = 0;
    }
    // Changes the key of a stored object in place (same position in the order).
    bool Rekey(const Key& from, const Key& to) {
        const std::size_t slot = FindSlot(from, objectmap::Hash(from));
        if (slot == kNotFound || Contains(to)) return false;
        m_Stamp.Renew();
        Index& index = OwnIndex();
        const std::uint32_t position = index.table[slot].position;
        EraseSlot(slot);
        index.keys[position] = Keys::Store(to);
        InsertSlot(static_cast<std::uint32_t>(objectmap::Hash(to)), position);
        return true;
    }

    // Empties this collection and fills it with clone(object) of every object
    // of the source, under the same keys and in the same order.
    template <class Clone>
    void AssignCopies(const CObjectMap& source, Clone&& clone) {
        if (this == &source) return;
        RemoveAll();
        m_Objects.reserve(source.m_Objects.size());
        for (const std::unique_ptr<T>& object : source.m_Objects)
            m_Objects.push_back(object ? clone(*object) : nullptr);
        // Same keys at the same positions: the index is the source's.
        m_pIndex = source.m_pIndex;
        m_nCount = source.m_nCount;
    }

    // Changes whenever an object comes, goes or changes its key (objects keep their addresses otherwise).
    std::uint64_t Stamp() const { return m_Stamp.Value(); }
    std::size_t GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }
    iterator begin() const { return iterator(this, NextFilled(0)); }
    // The place of the object under the key; end() when there is none.
    iterator find(const Key& key) const {
        const std::size_t position = Find(key);
        return position == kNotFound ? end() : iterator(this, position);
    }
    iterator end() const { return iterator(this, kNotFound); }

    T* GetFirst() const { return ObjectAt(NextFilled(0)); }
    T* GetLast() const { return ObjectAt(PrevFilled(m_Objects.size())); }
    // The object after / before the one under the key, in order; null at the ends.
    T* GetNext(const Key& key) const {
        const std::size_t position = Find(key);
        return position == kNotFound ? nullptr : ObjectAt(NextFilled(position + 1));
    }
    T* GetPrev(const Key& key) const {
        const std::size_t position = Find(key);
        return position == kNotFound ? nullptr : ObjectAt(PrevFilled(position));
    }

private:
    T* ObjectAt(std::size_t position) const {
        return position < m_Objects.size() ? m_Objects[position].get() : nullptr;
    }
    // The first position at or after `from` that holds an object; the size when none.
    std::size_t NextFilled(std::size_t from) const {
        while (from < m_Objects.size() && !m_Objects[from]) ++from;
        return from;
    }
    // The last position before `before` that holds an object; the size when none.
    std::size_t PrevFilled(std::size_t before) const {
        before = std::min(before, m_Objects.size());
        while (before > 0) {
            if (m_Objects[--before]) return before;
        }
        return m_Objects.size();
    }

    // The index for a change: a new one, or this collection's own copy of a shared one.
    Index& OwnIndex() {
        if (!m_pIndex)
            m_pIndex = std::make_shared<Index>();
        else if (m_pIndex.use_count() > 1)
            m_pIndex = std::make_shared<Index>(*m_pIndex);
        return *m_pIndex;
    }
    std::size_t Mask() const { return m_pIndex->table.size() - 1; }
    std::size_t FindSlot(const Key& key, std::uint64_t hash) const {
        if (!m_pIndex || m_pIndex->table.empty()) return kNotFound;
        const Index& index = *m_pIndex;
        const auto low = static_cast<std::uint32_t>(hash);
        for (std::size_t slot = low & Mask();; slot = (slot + 1) & Mask()) {
            const Slot& s = index.table[slot];
            if (s.position == kEmpty) return kNotFound;
            if (s.hash == low && Keys::Equal(index.keys[s.position], key)) return slot;
        }
    }
    std::size_t Find(const Key& key) const {
        const std::size_t slot = FindSlot(key, objectmap::Hash(key));
        return slot == kNotFound ? kNotFound : m_pIndex->table[slot].position;
    }
    // The changes below work on an index of this collection's own.
    void InsertSlot(std::uint32_t hash, std::uint32_t position) {
        std::vector<Slot>& table = m_pIndex->table;
        std::size_t slot = hash & Mask();
        while (table[slot].position != kEmpty) slot = (slot + 1) & Mask();
        table[slot] = Slot{hash, position};
    }
    // Linear probing without markers: the slots after the freed one move up
    // when their home lies at or before it.
    void EraseSlot(std::size_t freed) {
        std::vector<Slot>& table = m_pIndex->table;
        for (std::size_t slot = (freed + 1) & Mask(); table[slot].position != kEmpty;
             slot = (slot + 1) & Mask()) {
            const std::size_t home = table[slot].hash & Mask();
            if (((slot - home) & Mask()) >= ((slot - freed) & Mask())) {
                table[freed] = table[slot];
                freed = slot;
            }
        }
        table[freed].position = kEmpty;
    }
    // The index holds count keys at four fifths load at most: a slot is 8
    // bytes, so the probes of a lookup stay within a line or two.
    bool Overfull(std::size_t count) const {
        return !m_pIndex || count * 5 > m_pIndex->table.size() * 4;
    }
    void Rehash(std::size_t count) {
        std::size_t size = std::bit_ceil(std::max<std::size_t>(16, count * 5 / 4 + 1));
        std::vector<Slot> old = std::move(m_pIndex->table);
        m_pIndex->table.assign(size, Slot{0, kEmpty});
        for (const Slot& s : old) {
            if (s.position != kEmpty) InsertSlot(s.hash, s.position);
        }
    }
    void Compact() {
        Index& index = *m_pIndex;
        std::vector<std::unique_ptr<T>> kept;
        std::vector<StoredKey> keys;
        kept.reserve(m_nCount);
        keys.reserve(m_nCount);
        for (std::size_t position = 0; position < m_Objects.size(); ++position) {
            if (!m_Objects[position]) continue;
            kept.push_back(std::move(m_Objects[position]));
            keys.push_back(std::move(index.keys[position]));
        }
        m_Objects = std::move(kept);
        index.keys = std::move(keys);
        std::fill(index.table.begin(), index.table.end(), Slot{0, kEmpty});
        for (std::size_t position = 0; position < index.keys.size(); ++position)
            InsertSlot(static_cast<std::uint32_t>(Keys::HashOf(index.keys[position])),
                       static_cast<std::uint32_t>(position));
    }

    std::vector<std::unique_ptr<T>> m_Objects;  // null: a hole left by a removal
    std::shared_ptr<Index> m_pIndex;            // null until the first Put and after RemoveAll
    std::size_t m_nCount = 0;
    objectmap::ChangeStamp m_Stamp;
};
