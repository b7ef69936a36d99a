#pragma once
// What an information dialog shows, computed without widgets: its caption,
// its text controls (each with a key, the label beside it and its text), its
// description and the pictures it puts into its drawing area. Texts are 8-bit
// as the model keeps them.

#include <cstdarg>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct InfoField {
    std::string key;    // the label the control starts with; never changes
    std::string label;  // the label shown beside the value
    std::string value;
};

// A cell of a picture put at a point of the dialog: the rectangle (srcX, srcY,
// w, h) of the registry's picture `name` (a type code or "sys1" .. "sys9") at
// (x, y) in dialog units. An empty name fills the rectangle with the dialog's
// background.
struct InfoPicture {
    std::string name;
    int srcX = 0, srcY = 0, w = 48, h = 36;
    int x = 0, y = 0;
    bool keyed = true;
    bool operator==(const InfoPicture&) const = default;
};

struct InfoSheet {
    std::string caption;
    std::vector<InfoField> fields;
    std::string description;
    std::vector<InfoPicture> pictures;

    // Adds a control whose label is its key.
    void Add(const std::string& key, const std::string& initial) { fields.push_back({key, key, initial}); }
    InfoField* Find(std::string_view key) {
        for (InfoField& field : fields)
            if (field.key == key) return &field;
        return nullptr;
    }
    const InfoField* Find(std::string_view key) const { return const_cast<InfoSheet*>(this)->Find(key); }
    // The text of a control; empty when there is none.
    std::string Value(std::string_view key) const {
        const InfoField* field = Find(key);
        return field ? field->value : std::string();
    }
    std::string Label(std::string_view key) const {
        const InfoField* field = Find(key);
        return field ? field->label : std::string();
    }
    void Set(std::string_view key, const std::string& value) {
        if (InfoField* field = Find(key)) field->value = value;
    }
    void SetLabel(std::string_view key, const std::string& label) {
        if (InfoField* field = Find(key)) field->label = label;
    }
};

// printf into a string; the dialogs' formats are short.
inline std::string Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string Printf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// "%u" of a 16-bit field of the model.
inline unsigned U16(int value) {
    return static_cast<unsigned>(static_cast<unsigned short>(value));
}
