#pragma once
// What the name dialog decides: the proposal it opens with, and whether the
// text in its field may become the name when the player presses OK. The
// window limits typing to 25 characters; a longer proposal is shown whole and
// refused here until the player shortens it.

#include <cstddef>
#include <optional>
#include <string>

class CDlgNewNameLogic {
public:
    static constexpr std::size_t kMaxLength = 25;
    static constexpr const char* kCaption = "  New name";

    // In: the current or proposed name; out: the name after OK.
    std::string m_strName;

    // typed: the field's text in Windows-1252, none when it holds a character
    // that Windows-1252 lacks. True, with the name stored, when it may stand;
    // false after a message, and the dialog stays open.
    bool OnOK(const std::optional<std::string>& typed);
};

// A name typed for an order line: at most maxLength bytes, no '#', CR or LF,
// and nothing outside Windows-1252 (typed is none then). False after the
// message, shown under caption.
bool CheckTypedName(const std::optional<std::string>& typed, std::size_t maxLength, const std::string& caption);
