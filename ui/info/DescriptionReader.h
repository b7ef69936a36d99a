#pragma once
// The description texts of the types. descrpt.dat of the turn holds
// DescriptionRecord entries (an 8-byte key, a 32-bit length n at offset 8,
// then n bytes of text); surface.dat of the game holds SurfaceRecord entries
// (a 64-byte head with the code in its first 4 bytes and n at offset 60, then
// the text). Both are plain sequences of records without a header.

#include <cstddef>
#include <filesystem>
#include <string>

struct DescriptionFormat {
    std::size_t headSize;
    std::size_t keyWidth;
    std::size_t lengthOffset;
    // surface.dat: a matching record without text does not end the search.
    bool skipEmpty;
};

inline constexpr DescriptionFormat kDescriptionRecord{12, 8, 8, false};
inline constexpr DescriptionFormat kSurfaceRecord{64, 4, 60, true};

enum class DescriptionStatus { Found, NotFound, CannotOpen, Damaged };

// First: the first record of the code wins. Last: the file is read to its
// end and the last record of the code wins.
enum class DescriptionMatch { First, Last };

struct DescriptionResult {
    DescriptionStatus status = DescriptionStatus::NotFound;
    std::string text;  // 8-bit text exactly as stored
};

// Looks up the text of code in the file `name` of folder (found without regard
// to letter case). Keys compare exactly within their field; a stated length
// beyond the end of the file, or a short read, of a matching record is Damaged.
DescriptionResult ReadDescription(const std::filesystem::path& folder, const std::string& name,
                                  const DescriptionFormat& format, const std::string& code,
                                  DescriptionMatch match);
