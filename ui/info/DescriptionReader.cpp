/*
 * Scans a file of variable-length records from the start, reading each fixed-size head, comparing
 * its key and then either reading or skipping the text behind it. The format supplies the offsets,
 * so one loop serves both files. The counter `at` follows the stream position and never passes the
 * file size, which keeps the unsigned subtractions from wrapping.
 */
#include "ui/info/DescriptionReader.h"

#include <fstream>
#include <vector>

#include "platform/ByteCodec.h"
#include "platform/Paths.h"

DescriptionResult ReadDescription(const std::filesystem::path& folder, const std::string& name,
                                  const DescriptionFormat& format, const std::string& code,
                                  DescriptionMatch match) {
    DescriptionResult result;
    std::filesystem::path path;
    if (!platform::FindNoCase(folder, name, path)) path = folder / name;
    std::ifstream file(path, std::ios::binary);
    std::error_code error;
    // A directory can open as a stream on some platforms, hence the second test.
    if (!file || !std::filesystem::is_regular_file(path, error)) {
        result.status = DescriptionStatus::CannotOpen;
        return result;
    }
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size < 0) {
        result.status = DescriptionStatus::CannotOpen;
        return result;
    }
    const auto total = static_cast<std::uint64_t>(size);
    std::vector<std::uint8_t> head(format.headSize);
    std::uint64_t at = 0;
    // With a 12-byte head and a 5-byte text, `at` goes from 0 to 12 to 17. A tail shorter than a
    // head ends the search.
    while (total - at >= format.headSize) {
        if (!file.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()))) break;
        at += format.headSize;
        const platform::ByteReader reader(head.data(), head.size());
        const std::uint32_t length = reader.u32(format.lengthOffset);
        const std::uint64_t left = total - at;
        const bool matches = reader.text(0, format.keyWidth) == code;
        if (matches && !(length == 0 && format.skipEmpty)) {
            // Checked before the string is allocated, since a damaged length could ask for
            // gigabytes. In Last mode this also discards a text found earlier.
            if (length > left) {
                result.status = DescriptionStatus::Damaged;
                result.text.clear();
                return result;
            }
            std::string text(length, '\0');
            if (!file.read(text.data(), static_cast<std::streamsize>(length))) {
                result.status = DescriptionStatus::Damaged;
                result.text.clear();
                return result;
            }
            at += length;
            result.status = DescriptionStatus::Found;
            result.text = std::move(text);
            if (match == DescriptionMatch::First) return result;
            continue;
        }
        // A text that runs past the end leaves no further record.
        if (length > left) break;
        at += length;
        file.seekg(static_cast<std::streamoff>(at), std::ios::beg);
    }
    // An earlier match in Last mode survives a later break; otherwise the status is still
    // NotFound.
    return result;
}
