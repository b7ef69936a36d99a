#pragma once
// Builds fixture bytes field by field, little-endian, independent of the
// readers under test. Records are appended one after another.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <vector>

class RecordBuilder {
public:
    explicit RecordBuilder(std::size_t recordSize) : m_nSize(recordSize) {}

    // Starts a new zero-filled record; the field setters write into it.
    RecordBuilder& Record();
    RecordBuilder& U8(std::size_t offset, std::uint8_t v) { return Put(offset, v, 1); }
    RecordBuilder& U16(std::size_t offset, std::uint16_t v) { return Put(offset, v, 2); }
    RecordBuilder& I16(std::size_t offset, std::int16_t v) { return Put(offset, static_cast<std::uint16_t>(v), 2); }
    RecordBuilder& U32(std::size_t offset, std::uint32_t v) { return Put(offset, v, 4); }
    RecordBuilder& I32(std::size_t offset, std::int32_t v) { return Put(offset, static_cast<std::uint32_t>(v), 4); }
    RecordBuilder& F32(std::size_t offset, float v);
    // Copies the text's bytes (no terminator beyond what the zero fill gives).
    RecordBuilder& Text(std::size_t offset, std::string_view text);

    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }
    std::vector<std::uint8_t>& Bytes() { return m_Bytes; }
    // Drops the last n bytes (a record cut short).
    RecordBuilder& Cut(std::size_t n);
    void WriteTo(const std::filesystem::path& path) const;

private:
    RecordBuilder& Put(std::size_t offset, std::uint32_t v, std::size_t width);
    std::size_t m_nSize;
    std::size_t m_nStart = 0;
    std::vector<std::uint8_t> m_Bytes;
};

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
