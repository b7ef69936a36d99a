/*
 * Cuts order lines into fields, converts the fields with range checks, and builds lines in the
 * same '#' form. The fields are views into the caller's text, which must outlive them.
 */
#include "orders/OrderLine.h"

#include "model/CGameModel.h"
#include "platform/Numbers.h"

namespace orders {

bool SplitOrderLine(std::string_view text, std::size_t count, std::vector<std::string_view>& fields) {
    fields.clear();
    if (count == 0) return false;
    std::size_t start = 0;
    for (std::size_t i = 1; i < count; ++i) {
        std::size_t separator = text.find('#', start);
        // With count 2, "7#" is refused but "#7" gives an empty first field. With count 1 the loop
        // is skipped and even an empty text passes.
        if (separator == std::string_view::npos || separator + 1 >= text.size()) {
            fields.clear();
            return false;
        }
        fields.push_back(text.substr(start, separator - start));
        start = separator + 1;
    }
    fields.push_back(text.substr(start));
    return true;
}

bool SplitExactly(std::string_view text, std::size_t count, std::vector<std::string_view>& fields) {
    // For count 2, "a#b#c" splits into "a" and "b#c", and the '#' left in the last field refuses
    // it.
    if (SplitOrderLine(text, count, fields) && fields.back().find('#') == std::string_view::npos) return true;
    fields.clear();
    return false;
}

std::int32_t ParseNumber(std::string_view field) {
    return platform::AtoL(field);
}

bool ParseQuantity(std::string_view field, std::int32_t& value) {
    // The value is written even when the result is false.
    value = ParseNumber(field);
    return value >= 0;
}

bool ParseUInt16(std::string_view field, std::uint16_t& value) {
    const std::int32_t number = ParseNumber(field);
    // Checked at 32 bits before narrowing, since 65536 would otherwise become 0; on refusal the
    // caller's value is untouched.
    if (number < 0 || number > 0xFFFF) return false;
    value = static_cast<std::uint16_t>(number);
    return true;
}

bool ParseTime(std::string_view field, std::int16_t& time) {
    std::int32_t value = ParseNumber(field);
    if (!CGameModel::IsValidTime(value)) return false;
    time = static_cast<std::int16_t>(value);
    return true;
}

bool IsValidField(std::string_view field, std::size_t maxLength) {
    return field.size() <= maxLength && field.find_first_of("#\r\n") == std::string_view::npos;
}

// Code 12 with "ab" and "3" gives "12#ab#3" and LF. Fields are not checked here, so a '#' inside
// one would read back as a separator.
std::string MakeOrderLine(std::uint32_t code, std::initializer_list<std::string_view> fields) {
    std::string line = std::to_string(code);
    for (std::string_view field : fields) {
        line += '#';
        line += field;
    }
    line += '\n';
    return line;
}

}  // namespace orders
