#pragma once
// The one way collections read and write their fixed-record files.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/ByteCodec.h"

// Reads every whole record of the file and hands it to decode(ByteReader).
// A missing file is an empty collection and succeeds. A file that cannot be
// read, or whose last record is cut short, shows the collection's message after
// the whole records were decoded, and returns false.
template <class Decode>
bool ReadRecords(const std::filesystem::path& path, std::size_t recordSize, const std::string& message,
                 Decode&& decode);

// Encodes count records with encode(index, ByteWriter&) into one buffer and
// writes it atomically; false after the collection's message when the write fails.
template <class Encode>
bool WriteRecords(const std::filesystem::path& path, std::size_t recordSize, std::size_t count,
                  const std::string& message, Encode&& encode);

// Empties the destination and stores a deep copy of every object of the
// source under the same key, in the same order.
template <class Map>
void CopyObjects(const Map& source, Map& destination) {
    destination.RemoveAll();
    for (auto it = source.begin(); it != source.end(); ++it) {
        using Object = std::remove_pointer_t<decltype(*it)>;
        destination.Put(it.key(), std::make_unique<Object>(**it));
    }
}

// Shows the message (platform seam); out of line so the templates need no more includes.
void ShowRecordFileMessage(const std::string& message);
bool WriteRecordBytes(const std::filesystem::path& path, const platform::Bytes& bytes);

template <class Decode>
bool ReadRecords(const std::filesystem::path& path, std::size_t recordSize, const std::string& message,
                 Decode&& decode) {
    platform::RecordFile file;
    platform::FileStatus status = platform::ReadRecordFile(path, recordSize, file);
    if (status == platform::FileStatus::Missing) return true;
    if (status == platform::FileStatus::Error) {
        ShowRecordFileMessage(message);
        return false;
    }
    for (std::size_t i = 0; i < file.count(); ++i) decode(file.record(i));
    if (file.partial()) {
        ShowRecordFileMessage(message);
        return false;
    }
    return true;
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
