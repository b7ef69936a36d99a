#pragma once
// The one splitter and number reader of order lines. Every decoder splits the
// text after the code with SplitOrderLine and checks its fields with these.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orders {

inline constexpr std::size_t kMaxIdLength = 8;
inline constexpr std::size_t kMaxNameLength = 25;

// Splits text into count fields at the first count-1 '#'. Refused (false)
// when a separator is missing or is the last character of the text. The last
// field runs to the end of the text, '#' included.
bool SplitOrderLine(std::string_view text, std::size_t count, std::vector<std::string_view>& fields);

// Exactly count fields: refused also when the last field holds a '#'.
bool SplitExactly(std::string_view text, std::size_t count, std::vector<std::string_view>& fields);

// Leading white space, sign and digits as atol reads them; anything else gives 0.
std::int32_t ParseNumber(std::string_view field);
// A number that must not be negative.
bool ParseQuantity(std::string_view field, std::int32_t& value);
// A quantity or route number of an unsigned 16-bit field: 0..65535, never cut.
bool ParseUInt16(std::string_view field, std::uint16_t& value);
// A time stamp: 0..20.
bool ParseTime(std::string_view field, std::int16_t& time);

// A text field: at most maxLength bytes, no '#', CR or LF.
bool IsValidField(std::string_view field, std::size_t maxLength);
inline bool IsValidId(std::string_view field) {
    return IsValidField(field, kMaxIdLength);
}
inline bool IsValidName(std::string_view field) {
    return IsValidField(field, kMaxNameLength);
}

// "code#field#...#field\n": the line of an item whose fields are all written as text.
std::string MakeOrderLine(std::uint32_t code, std::initializer_list<std::string_view> fields);

// A name as the order line writes it ("%.25s"): its first 25 bytes.
inline std::string_view NameField(std::string_view name) {
    return name.substr(0, kMaxNameLength);
}

// The time stamp as the order line writes it: widened with its sign, printed unsigned.
inline std::uint32_t TimeField(std::int16_t time) {
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(time));
}

}  // namespace orders
