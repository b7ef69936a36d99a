/*
 * Holds the rarely taken paths of CText: making a heap text and changing a text's length. Edits
 * build their result aside and pass it to Assign, which picks the storage.
 */
#include "model/objects/CText.h"

#include <ostream>

void CText::InitLong(std::string_view text) {
    char* heap = new char[text.size() + 1];
    std::memcpy(heap, text.data(), text.size());
    heap[text.size()] = '\0';
    const auto size = static_cast<std::uint32_t>(text.size());
    // The pointer and then the 32-bit size are copied into m_Bytes, and the tag marks them as
    // such. A block already held is not released here.
    std::memcpy(m_Bytes, &heap, sizeof heap);
    std::memcpy(m_Bytes + sizeof heap, &size, sizeof size);
    m_Bytes[kTag] = static_cast<char>(kLong);
}

void CText::Assign(std::string_view text) {
    if (!IsLong() && text.size() <= kShortCapacity) {
        // memmove: the text may be a part of this one.
        if (!text.empty()) std::memmove(m_Bytes, text.data(), text.size());
        SetShortSize(text.size());
        return;
    }
    // The copy is made before the old block is freed, because the text may lie in that block.
    CText copy(text);
    *this = std::move(copy);
}

CText& CText::append(std::string_view text) {
    if (text.empty()) return *this;
    std::string joined = Join(view(), text);
    Assign(joined);
    return *this;
}

void CText::resize(size_type count, char c) {
    std::string resized(view());
    resized.resize(count, c);
    Assign(resized);
}

std::string CText::Join(std::string_view a, std::string_view b) {
    std::string joined;
    joined.reserve(a.size() + b.size());
    joined.append(a).append(b);
    return joined;
}

std::ostream& operator<<(std::ostream& out, const CText& text) {
    return out << text.view();
}
