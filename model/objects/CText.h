#pragma once
// The text of a game object's field: an id, a code or a name. A turn base holds
// them by the million, nearly all a few bytes long, so a text of up to 15 bytes
// is kept in place and a longer one on the heap: half the size of a
// std::string. It reads like a std::string and converts to one (and to a
// view) wherever one is asked for.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

class CText {
public:
    using size_type = std::size_t;
    static constexpr size_type npos = std::string_view::npos;

    CText() noexcept { SetShortSize(0); }
    CText(const char* text) : CText(std::string_view(text)) {}
    // Explicit, so that a choice between a CText and a std::string (cond ? a : b) is a std::string.
    explicit CText(std::string_view text) { Init(text); }
    explicit CText(const std::string& text) : CText(std::string_view(text)) {}
    CText(const CText& other) {
        if (other.IsLong())
            Init(other.view());
        else
            std::memcpy(m_Bytes, other.m_Bytes, sizeof m_Bytes);
    }
    CText(CText&& other) noexcept {
        std::memcpy(m_Bytes, other.m_Bytes, sizeof m_Bytes);
        other.SetShortSize(0);
    }
    ~CText() { Release(); }

    CText& operator=(const CText& other) {
        if (this != &other) *this = other.view();
        return *this;
    }
    CText& operator=(CText&& other) noexcept {
        if (this != &other) {
            Release();
            std::memcpy(m_Bytes, other.m_Bytes, sizeof m_Bytes);
            other.SetShortSize(0);
        }
        return *this;
    }
    CText& operator=(std::string_view text) {
        if (!IsLong() && text.size() <= kShortCapacity) {
            // memmove: the text may be a part of this one.
            if (!text.empty()) std::memmove(m_Bytes, text.data(), text.size());
            SetShortSize(text.size());
        } else {
            Assign(text);
        }
        return *this;
    }
    CText& operator=(const std::string& text) { return *this = std::string_view(text); }
    CText& operator=(const char* text) { return *this = std::string_view(text); }
    CText& operator=(char c) { return *this = std::string_view(&c, 1); }

    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return std::string(view()); }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }

    const char* data() const noexcept { return IsLong() ? LongData() : m_Bytes; }
    char* data() noexcept { return IsLong() ? LongData() : m_Bytes; }
    // Always followed by a NUL.
    const char* c_str() const noexcept { return data(); }
    size_type size() const noexcept { return IsLong() ? LongSize() : kShortCapacity - Tag(); }
    size_type length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }

    char operator[](size_type index) const { return data()[index]; }
    char& operator[](size_type index) { return data()[index]; }
    char front() const { return data()[0]; }
    char back() const { return data()[size() - 1]; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    auto rbegin() const noexcept { return view().rbegin(); }
    auto rend() const noexcept { return view().rend(); }

    void clear() {
        Release();
        SetShortSize(0);
    }
    void push_back(char c) { append(std::string_view(&c, 1)); }
    void pop_back() { Assign(view().substr(0, size() - 1)); }
    // Cuts the text or pads it with the character.
    void resize(size_type count, char c = '\0');
    CText& append(std::string_view text);
    CText& operator+=(std::string_view text) { return append(text); }
    CText& operator+=(const std::string& text) { return append(text); }
    CText& operator+=(const char* text) { return append(text); }
    CText& operator+=(const CText& text) { return append(text.view()); }
    CText& operator+=(char c) {
        push_back(c);
        return *this;
    }

    std::string substr(size_type pos = 0, size_type count = npos) const {
        return std::string(view().substr(pos, count));
    }
    size_type find(std::string_view text, size_type pos = 0) const noexcept { return view().find(text, pos); }
    size_type find(char c, size_type pos = 0) const noexcept { return view().find(c, pos); }
    size_type rfind(char c, size_type pos = npos) const noexcept { return view().rfind(c, pos); }
    bool starts_with(std::string_view text) const noexcept { return view().starts_with(text); }
    bool ends_with(std::string_view text) const noexcept { return view().ends_with(text); }
    int compare(std::string_view text) const noexcept { return view().compare(text); }

    // Every comparison is of the bytes, as std::string compares them. The
    // overloads for std::string and const char* keep mixed comparisons exact.
    friend bool operator==(const CText& a, const CText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const CText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const CText& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const CText& a, const char* b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const CText& a, const CText& b) noexcept {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const CText& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend std::strong_ordering operator<=>(const CText& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const CText& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const CText& a, const CText& b) { return Join(a.view(), b.view()); }
    friend std::string operator+(const CText& a, std::string_view b) { return Join(a.view(), b); }
    friend std::string operator+(const CText& a, const std::string& b) { return Join(a.view(), b); }
    friend std::string operator+(const CText& a, const char* b) { return Join(a.view(), b); }
    friend std::string operator+(const CText& a, char b) { return Join(a.view(), std::string_view(&b, 1)); }
    friend std::string operator+(std::string_view a, const CText& b) { return Join(a, b.view()); }
    friend std::string operator+(const std::string& a, const CText& b) { return Join(a, b.view()); }
    friend std::string operator+(std::string&& a, const CText& b) { return std::move(a.append(b.view())); }
    friend std::string operator+(const char* a, const CText& b) { return Join(a, b.view()); }
    friend std::string operator+(char a, const CText& b) { return Join(std::string_view(&a, 1), b.view()); }

    friend std::ostream& operator<<(std::ostream& out, const CText& text);

private:
    static constexpr size_type kShortCapacity = 15;
    // The last byte: kShortCapacity minus the length of a text kept in place
    // (so a text of 15 bytes ends in the NUL it needs), or kLong.
    static constexpr std::size_t kTag = 15;
    static constexpr unsigned char kLong = 0xFF;

    static std::string Join(std::string_view a, std::string_view b);

    unsigned char Tag() const noexcept { return static_cast<unsigned char>(m_Bytes[kTag]); }
    bool IsLong() const noexcept { return Tag() == kLong; }
    char* LongData() const noexcept {
        char* text;
        std::memcpy(&text, m_Bytes, sizeof text);
        return text;
    }
    size_type LongSize() const noexcept {
        std::uint32_t size;
        std::memcpy(&size, m_Bytes + sizeof(char*), sizeof size);
        return size;
    }
    void SetShortSize(size_type size) noexcept {
        m_Bytes[size] = '\0';
        m_Bytes[kTag] = static_cast<char>(kShortCapacity - size);
    }
    void Init(std::string_view text) {
        if (text.size() <= kShortCapacity) {
            if (!text.empty()) std::memcpy(m_Bytes, text.data(), text.size());
            SetShortSize(text.size());
        } else {
            InitLong(text);
        }
    }
    void InitLong(std::string_view text);
    // The text may lie inside this one.
    void Assign(std::string_view text);
    void Release() noexcept {
        if (IsLong()) delete[] LongData();
    }

    char m_Bytes[16];
};

template <>
struct std::hash<CText> {
    std::size_t operator()(const CText& text) const noexcept { return std::hash<std::string_view>{}(text.view()); }
};
