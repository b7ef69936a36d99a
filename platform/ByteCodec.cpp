/*
 * Writes record fields into a caller's growing buffer, lowest byte first, and loads whole files
 * for the record readers. The integer and text writers get their place from at(), which enlarges
 * the vector through reserve() before it hands out a pointer; f32 goes through u32 with its bits
 * unchanged. ReadRecordFile only adds the record size to what ReadWholeFile loads, so a cut last
 * record is still Ok.
 */
#include "platform/ByteCodec.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstring>

#include "platform/FileOps.h"

namespace platform {

ByteReader ByteReader::sub(std::size_t offset, std::size_t width) const {
    if (offset >= m_size) return {};
    // Subtracting from m_size instead of adding to offset keeps a huge width from wrapping; in 10
    // bytes, sub(8, 4) yields 2.
    if (width > m_size - offset) width = m_size - offset;
    return ByteReader(m_data + offset, width);
}

std::uint8_t* ByteWriter::at(std::size_t offset, std::size_t width) {
    reserve(offset + width);
    // Taken after reserve, because its resize may move the buffer; the pointer holds only until
    // the next growth.
    return m_out.data() + m_base + offset;
}

void ByteWriter::reserve(std::size_t size) {
    if (m_out.size() < m_base + size) m_out.resize(m_base + size, 0);
}

void ByteWriter::u8(std::size_t offset, std::uint8_t v) { *at(offset, 1) = v; }

void ByteWriter::u16(std::size_t offset, std::uint16_t v) {
    std::uint8_t* p = at(offset, 2);
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void ByteWriter::u32(std::size_t offset, std::uint32_t v) {
    std::uint8_t* p = at(offset, 4);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void ByteWriter::f32(std::size_t offset, float v) { u32(offset, std::bit_cast<std::uint32_t>(v)); }

void ByteWriter::text(std::size_t offset, std::size_t width, std::string_view v) {
    if (width == 0) return;
    std::uint8_t* p = at(offset, width);
    // One byte is kept for the NUL: "ABCD" in a field of width 4 is stored as "ABC".
    std::size_t n = v.size() < width ? v.size() : width - 1;
    std::memcpy(p, v.data(), n);
    std::memset(p + n, 0, width - n);
}

FileStatus ReadWholeFile(const std::filesystem::path& path, Bytes& out, std::string* error) {
    out.clear();
    // Not blocking: a pipe of that name is refused below instead of waited on.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return FileStatus::Missing;
        if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return FileStatus::Error;
    }
    struct stat status {};
    FileStatus result = FileStatus::Ok;
    if (::fstat(fd, &status) != 0) {
        if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
        result = FileStatus::Error;
    } else if (!S_ISREG(status.st_mode)) {
        if (error) *error = "not a file: " + path.string();
        result = FileStatus::Error;
    } else {
        // The size is fixed here: a file that shrinks before the read ends gives Error, not a
        // short buffer.
        out.resize(static_cast<std::size_t>(status.st_size));
        if (!ReadAllAt(fd, out, 0)) {
            out.clear();
            if (error) *error = "cannot read " + path.string();
            result = FileStatus::Error;
        }
    }
    ::close(fd);
    return result;
}

FileStatus ReadRecordFile(const std::filesystem::path& path, std::size_t recordSize, RecordFile& out,
                          std::string* error) {
    out.recordSize = recordSize;
    return ReadWholeFile(path, out.data, error);
}

}  // namespace platform
