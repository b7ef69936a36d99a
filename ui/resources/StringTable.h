#pragma once
// The program's string table: list column specifications, captions and other
// texts found by their numeric resource id.

#include <string_view>

// The text of a string resource; empty when the id names none.
std::string_view LoadResourceString(unsigned id);
