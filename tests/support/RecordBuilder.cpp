/*
 * Builds fixed-size records in one growing byte buffer and moves whole files to and from byte
 * vectors. Record has to come first, since the setters write relative to the start it stores; Cut
 * comes after the last setter, as it shrinks the buffer without moving that start.
 */
#include "RecordBuilder.h"

#include "platform/ByteCodec.h"

#include <fstream>
#include <stdexcept>

RecordBuilder& RecordBuilder::Record() {
    m_nStart = m_Bytes.size();
    m_Bytes.resize(m_nStart + m_nSize, 0);
    return *this;
}

// The low byte goes first whatever the host's order: 0x1234 at width 2 becomes 34 12.
RecordBuilder& RecordBuilder::Put(std::size_t offset, std::uint32_t v, std::size_t width) {
    if (offset + width > m_nSize) throw std::out_of_range("field beyond the record");
    for (std::size_t i = 0; i < width; ++i) m_Bytes[m_nStart + offset + i] = static_cast<std::uint8_t>(v >> (8 * i));
    return *this;
}

// Stores the bit pattern, not a converted number: 1.0f goes in as 00 00 80 3F.
RecordBuilder& RecordBuilder::F32(std::size_t offset, float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return Put(offset, bits, 4);
}

RecordBuilder& RecordBuilder::Text(std::size_t offset, std::string_view text) {
    if (offset + text.size() > m_nSize) throw std::out_of_range("text beyond the record");
    std::memcpy(m_Bytes.data() + m_nStart + offset, text.data(), text.size());
    return *this;
}

// An n beyond the buffer empties it, where the plain subtraction would wrap round.
RecordBuilder& RecordBuilder::Cut(std::size_t n) {
    m_Bytes.resize(n > m_Bytes.size() ? 0 : m_Bytes.size() - n);
    return *this;
}

void RecordBuilder::WriteTo(const std::filesystem::path& path) const { WriteBytes(path, m_Bytes); }

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    platform::Bytes bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
}
