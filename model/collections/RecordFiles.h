#pragma once
// The one way collections read, write, copy and replace their objects.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/CRegistry.h"
#include "platform/ByteCodec.h"

// A reader that looks at no record ahead.
struct NothingAhead {
    void operator()(const platform::ByteReader&) const {}
};

// Reads every whole record of the file and hands it to decode(ByteReader). The
// file name is matched without regard to case (files made on Windows). A missing
// file is an empty collection and succeeds. A decoder may return bool: false
// means it dropped a bad record (a cell outside the grid). A file that cannot be
// read, whose last record is cut short or that held a dropped record shows the
// collection's message once, after the whole records were decoded, and returns
// false; what was decoded stays.
template <class Decode>
bool ReadRecords(const std::filesystem::path& path, std::size_t recordSize, const std::string& message,
                 Decode&& decode);
// ReadRecords into a collection, which first makes room for the file's records.
// ahead(ByteReader) is handed each record a few records before decode: it may
// ask for what decoding that record will read (its slot, its map cell), so that
// a large file does not wait for memory one record at a time.
template <class Map, class Decode, class Ahead = NothingAhead>
bool ReadRecordsInto(Map& map, const std::filesystem::path& path, std::size_t recordSize,
                     const std::string& message, Decode&& decode, Ahead&& ahead = {});

// Encodes count records with encode(index, ByteWriter&) into one buffer and
// writes it atomically; false after the collection's message when the write fails.
template <class Encode>
bool WriteRecords(const std::filesystem::path& path, std::size_t recordSize, std::size_t count,
                  const std::string& message, Encode&& encode);

// Reads a type collection in its two layers: the game folder's short records
// (the file must exist), each widened with zeros to a full record, then the
// full records of the turn folder (a missing turn file adds nothing). Both
// hand their records to add(ByteReader); a short record stops with message.
template <class Add>
bool ReadTypeLayers(const std::filesystem::path& gameFile, const std::filesystem::path& turnFile,
                    std::size_t shortSize, std::size_t fullSize, const std::string& cantOpen,
                    const std::string& message, Add&& add);

// Empties the destination and stores a deep copy of every object of the
// source under the same key, in the same order.
template <class Map>
void CopyObjects(const Map& source, Map& destination) {
    destination.AssignCopies(source, [](const auto& object) {
        return std::make_unique<std::remove_cvref_t<decltype(object)>>(object);
    });
}

// CopyObjects for a kind with an id table: the table is rebuilt from the
// copies, so that afterwards it holds exactly the ids of the destination.
template <class Map, class Register>
void CopyRegistered(const Map& source, Map& destination, void (*resetIds)(), Register&& registerId) {
    CopyObjects(source, destination);
    resetIds();
    for (auto* object : destination) registerId(*object);
}

// Stores the object under the key and returns it. An object stored under the
// key before is replaced: unhook(earlier) takes it off what points at it (its
// cell) before it is freed.
template <class Map, class Key, class T, class Unhook>
T* StoreObject(Map& map, const Key& key, std::unique_ptr<T> object, Unhook&& unhook) {
    T* stored = nullptr;
    if (std::unique_ptr<T> earlier = map.Put(key, std::move(object), &stored)) unhook(earlier.get());
    return stored;
}

// Removes the object stored under the key and frees it, after unhook(object)
// took it off what points at it. False, with nothing done, when the key holds
// another object (a copy, or an object of another collection).
template <class Map, class Key, class T, class Unhook>
bool RemoveObject(Map& map, const Key& key, const T* object, Unhook&& unhook) {
    if (!object || map.Lookup(key) != object) return false;
    unhook(object);
    return map.Detach(key) != nullptr;
}

// Steppers over the objects of a collection that satisfy pred (the units of
// one carrier, the ships of one fleet), in collection order; null at the ends
// and for a key the collection does not hold.
template <class Map, class Pred>
auto FindFirstObject(const Map& map, Pred&& pred) -> decltype(map.GetFirst()) {
    for (auto* object : map) {
        if (pred(*object)) return object;
    }
    return nullptr;
}

template <class Map, class Key, class Pred>
auto FindNextObject(const Map& map, const Key& key, Pred&& pred) -> decltype(map.GetFirst()) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    for (++it; it != map.end(); ++it) {
        if (pred(**it)) return *it;
    }
    return nullptr;
}

template <class Map, class Key, class Pred>
auto FindPrevObject(const Map& map, const Key& key, Pred&& pred) -> decltype(map.GetFirst()) {
    auto it = map.find(key);
    if (it == map.end()) return nullptr;
    while (it != map.begin()) {
        --it;
        if (pred(**it)) return *it;
    }
    return nullptr;
}

template <class Map, class Pred>
auto FindAllObjects(const Map& map, Pred&& pred) {
    std::vector<decltype(map.GetFirst())> found;
    for (auto* object : map) {
        if (pred(*object)) found.push_back(object);
    }
    return found;
}

// The speed of a group (army or fleet): the smallest speed of its members,
// taken from 32000 down; -1 for a group without members.
template <class Members>
std::int16_t MinGroupSpeed(const Members& members) {
    if (members.empty()) return -1;
    std::int16_t speed = 32000;
    for (const auto* member : members) speed = std::min<std::int16_t>(speed, member->m_nSpeed);
    return speed;
}

// Shows the message (platform seam); out of line so the templates need no more includes.
void ShowRecordFileMessage(const std::string& message);
bool WriteRecordBytes(const std::filesystem::path& path, const platform::Bytes& bytes);
// The file of that name in its folder, found without regard to case; the path
// itself when there is none (it is then missing).
std::filesystem::path FindRecordFile(const std::filesystem::path& path);

template <class Decode, class Announce, class Ahead = NothingAhead>
bool ReadRecords(const std::filesystem::path& path, std::size_t recordSize, const std::string& message,
                 Decode&& decode, Announce&& announce, Ahead&& ahead = {}) {
    platform::RecordFile file;
    platform::FileStatus status = platform::ReadRecordFile(FindRecordFile(path), recordSize, file);
    if (status == platform::FileStatus::Missing) return true;
    if (status == platform::FileStatus::Error) {
        ShowRecordFileMessage(message);
        return false;
    }
    announce(file.count());
    constexpr std::size_t kAhead = 8;
    bool dropped = false;
    for (std::size_t i = 0; i < file.count(); ++i) {
        if constexpr (!std::is_same_v<std::remove_cvref_t<Ahead>, NothingAhead>) {
            if (i + kAhead < file.count()) ahead(file.record(i + kAhead));
        }
        if constexpr (std::is_same_v<decltype(decode(file.record(i))), bool>) {
            if (!decode(file.record(i))) dropped = true;
        } else {
            decode(file.record(i));
        }
    }
    if (dropped || file.partial()) {
        ShowRecordFileMessage(message);
        return false;
    }
    return true;
}

template <class Decode>
bool ReadRecords(const std::filesystem::path& path, std::size_t recordSize, const std::string& message,
                 Decode&& decode) {
    return ReadRecords(path, recordSize, message, std::forward<Decode>(decode), [](std::size_t) {});
}

template <class Map, class Decode, class Ahead>
bool ReadRecordsInto(Map& map, const std::filesystem::path& path, std::size_t recordSize,
                     const std::string& message, Decode&& decode, Ahead&& ahead) {
    return ReadRecords(
        path, recordSize, message, std::forward<Decode>(decode),
        [&map](std::size_t count) { map.Reserve(map.GetCount() + count); }, std::forward<Ahead>(ahead));
}

template <class Encode>
bool WriteRecords(const std::filesystem::path& path, std::size_t recordSize, std::size_t count,
                  const std::string& message, Encode&& encode) {
    platform::Bytes bytes(recordSize * count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        platform::ByteWriter writer(bytes, i * recordSize);
        encode(i, writer);
    }
    if (!WriteRecordBytes(path, bytes)) {
        ShowRecordFileMessage(message);
        return false;
    }
    return true;
}

template <class Add>
bool ReadTypeLayers(const std::filesystem::path& gameFile, const std::filesystem::path& turnFile,
                    std::size_t shortSize, std::size_t fullSize, const std::string& cantOpen,
                    const std::string& message, Add&& add) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(FindRecordFile(gameFile), error)) {
        ShowRecordFileMessage(cantOpen);
        return false;
    }
    bool whole = ReadRecords(gameFile, shortSize, message, [&](const platform::ByteReader& record) {
        platform::Bytes full(fullSize, 0);
        std::copy(record.data(), record.data() + std::min(record.size(), fullSize), full.begin());
        add(platform::ByteReader(full));
    });
    return whole && ReadRecords(turnFile, fullSize, message, add);
}

// The memory of earlier turns: hands every whole record of the file of that
// name in the previous turn's folder to remember(ByteReader), as ReadRecords
// does. Before turn 2 there is no earlier turn, and the reading succeeds.
template <class Remember>
bool ReadPreviousTurnRecords(const std::string& fileName, std::size_t recordSize, const std::string& message,
                             Remember&& remember) {
    const CRegistry& reg = Reg();
    if (reg.m_nTurnNumber < 2) return true;
    const std::filesystem::path folder = reg.m_strGameDir / ("Turn" + std::to_string(reg.m_nTurnNumber - 1));
    return ReadRecords(folder / fileName, recordSize, message, std::forward<Remember>(remember));
}
