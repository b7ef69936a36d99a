#pragma once
// Map pictures saved and shown as JPEG files (baseline, libjpeg). Failures come
// back as libjpeg's own message text; nothing ends the process.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// 3 bytes (R, G, B) per pixel, rows from top to bottom, no padding.
struct RgbImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
};

inline constexpr int kJpegQuality = 75;
// Pictures larger than this many pixels are refused when read.
inline constexpr std::size_t kJpegMaxPixels = std::size_t(1) << 26;

// Compresses in memory, then replaces the file atomically, so a failed save
// leaves no partial file. False with the message in *error.
bool WriteJpeg(const std::filesystem::path& path, const RgbImage& image, int quality = kJpegQuality,
               std::string* error = nullptr);
// False with the message, image unchanged, when the file is missing or not a
// JPEG. A file whose data is damaged or cut short is still read: libjpeg fills
// what is missing, the result is true and *error holds its warning text (empty
// for a sound file).
bool ReadJpeg(const std::filesystem::path& path, RgbImage& image, std::string* error = nullptr);

}  // namespace platform
