/*
 * Parses typed text, holds the number to its bounds and tells whether the edit must be rewritten.
 */
#include "ui/city/TypedNumber.h"

#include <string>

#include "platform/Numbers.h"

TypedNumber TypedNumber::UpTo(std::string_view text, int high) {
    const int typed = platform::AtoL(text);
    if (typed > high) return {high, true};
    return {typed, false};
}

TypedNumber TypedNumber::Finished(std::string_view text, int low, int high) {
    int value = platform::AtoL(text);
    if (value < low) value = low;
    if (value > high) value = high;
    // The comparison is by text, so "007" gives 7 and still asks for a rewrite.
    return {value, std::to_string(value) != text};
}
