#pragma once
// Little-endian fields at offsets of fixed-size records, and whole record files.
// Reads outside the bytes answer 0 (and an empty text), so a short record never
// reads past its buffer; readers check record sizes before they trust a field.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

class ByteReader {
public:
    ByteReader() = default;
    ByteReader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    explicit ByteReader(std::span<const std::uint8_t> bytes) : m_data(bytes.data()), m_size(bytes.size()) {}

    std::size_t size() const { return m_size; }
    const std::uint8_t* data() const { return m_data; }
    bool has(std::size_t offset, std::size_t width) const { return offset <= m_size && width <= m_size - offset; }

    // Inline: a turn base reads them by the million.
    std::uint8_t u8(std::size_t offset) const { return has(offset, 1) ? m_data[offset] : 0; }
    std::int8_t i8(std::size_t offset) const { return static_cast<std::int8_t>(u8(offset)); }
    std::uint16_t u16(std::size_t offset) const {
        if (!has(offset, 2)) return 0;
        const std::uint8_t* p = m_data + offset;
        return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
    }
    std::int16_t i16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
    std::uint32_t u32(std::size_t offset) const {
        if (!has(offset, 4)) return 0;
        const std::uint8_t* p = m_data + offset;
        return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
               (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }
    float f32(std::size_t offset) const { return std::bit_cast<float>(u32(offset)); }
    // A NUL-terminated text field of `width` bytes; a field without NUL ends at its width.
    std::string text(std::size_t offset, std::size_t width) const { return std::string(textView(offset, width)); }
    // The same field as a view into the record's bytes.
    std::string_view textView(std::size_t offset, std::size_t width) const {
        if (offset >= m_size) return {};
        if (width > m_size - offset) width = m_size - offset;
        const auto* begin = reinterpret_cast<const char*>(m_data + offset);
        std::size_t length = 0;
        while (length < width && begin[length] != '\0') ++length;
        return {begin, length};
    }
    ByteReader sub(std::size_t offset, std::size_t width) const;

private:
    const std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};

// Writes fields into a buffer that grows to hold them; bytes not written stay 0.
class ByteWriter {
public:
    explicit ByteWriter(Bytes& out, std::size_t base = 0) : m_out(out), m_base(base) {}

    void u8(std::size_t offset, std::uint8_t v);
    void i8(std::size_t offset, std::int8_t v) { u8(offset, static_cast<std::uint8_t>(v)); }
    void u16(std::size_t offset, std::uint16_t v);
    void i16(std::size_t offset, std::int16_t v) { u16(offset, static_cast<std::uint16_t>(v)); }
    void u32(std::size_t offset, std::uint32_t v);
    void i32(std::size_t offset, std::int32_t v) { u32(offset, static_cast<std::uint32_t>(v)); }
    void f32(std::size_t offset, float v);
    // Writes at most width-1 bytes of the text, so the field stays NUL-terminated,
    // and zero-fills the rest of the field.
    void text(std::size_t offset, std::size_t width, std::string_view v);
    // Makes the buffer at least base + size bytes long (zero-filled).
    void reserve(std::size_t size);

private:
    std::uint8_t* at(std::size_t offset, std::size_t width);
    Bytes& m_out;
    std::size_t m_base;
};

// A whole file of fixed-size records: count = length / record size.
struct RecordFile {
    Bytes data;
    std::size_t recordSize = 1;

    std::size_t count() const { return recordSize ? data.size() / recordSize : 0; }
    // Bytes after the last whole record (a record cut short).
    std::size_t trailing() const { return recordSize ? data.size() % recordSize : 0; }
    bool partial() const { return trailing() != 0; }
    // The record at index; a record cut short gives only its bytes, an index past
    // the end an empty reader.
    ByteReader record(std::size_t index) const {
        if (recordSize == 0 || index > data.size() / recordSize) return {};
        return ByteReader(data).sub(index * recordSize, recordSize);
    }
};

enum class FileStatus { Ok, Missing, Error };

// Reads a whole file; Missing when it does not exist, Error when it cannot be read
// or is not a regular file.
FileStatus ReadWholeFile(const std::filesystem::path& path, Bytes& out, std::string* error = nullptr);
FileStatus ReadRecordFile(const std::filesystem::path& path, std::size_t recordSize, RecordFile& out,
                          std::string* error = nullptr);

}  // namespace platform
