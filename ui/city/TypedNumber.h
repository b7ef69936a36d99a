#pragma once
// The edit rule of a number typed into a city page: the upper bound acts on
// each keystroke, the lower one when the entry is finished, so that every
// value in range can be typed. The edits take digits only.

#include <string_view>

struct TypedNumber {
    int value = 0;
    bool rewrite = false;  // the edit is to show value in place of what was typed

    // What was typed so far, held at most at high.
    static TypedNumber UpTo(std::string_view text, int high);
    // The finished entry, held in low..high; rewrite when it was not written so.
    static TypedNumber Finished(std::string_view text, int low, int high);
};
