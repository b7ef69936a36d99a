#pragma once
// The model's text is 8-bit Windows-1252, as the game's files carry it. These
// convert it to and from UTF-8 for the windows. Every byte maps to one code
// point: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to U+0081, U+008D, ... as Windows maps them, so any byte
// string survives the round trip.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The code point of one byte; all of them lie in the basic multilingual plane.
char32_t CodePointOfCp1252(unsigned char byte);
std::string Utf8FromCp1252(std::string_view text8);
// False (and out empty) when utf8 is not valid UTF-8 or holds a character that
// Windows-1252 cannot encode; callers refuse such typed text.
bool Cp1252FromUtf8(std::string_view utf8, std::string& out);

// The first maxBytes bytes of 8-bit text, for the byte limits of names and
// fields. Every Windows-1252 character is one byte, so a cut never splits one.
std::string TruncateBytes(std::string_view text8, std::size_t maxBytes);

}  // namespace platform
