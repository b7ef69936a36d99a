#pragma once
// Numbers read from order lines and settings the way the C runtime's atol reads
// them: leading white space, an optional sign, then digits; anything else ends
// the number, and no digits give 0. Values beyond 32 bits saturate.

#include <cstdint>
#include <string_view>

namespace platform {

std::int32_t AtoL(std::string_view text);

}  // namespace platform
