#pragma once
// What a part of the city window paints, computed without widgets: cells of
// pictures and lines of text at pixel points of the window. Texts are 8-bit
// as the model keeps them.

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

class CBitBuffer;

struct CityPoint {
    int x = 0, y = 0;
    bool operator==(const CityPoint&) const = default;
};

// The rectangle (srcX, srcY, w, h) of a picture at (x, y): a system sheet
// "sys1" .. "sys9" or a game picture by its name, or the picture an object
// of the model holds (bitmap, read in the same paint); keyed leaves out the
// picture's transparent colour.
struct CityPicture {
    std::string name;
    int srcX = 0, srcY = 0, w = 0, h = 0;
    int x = 0, y = 0;
    bool keyed = true;
    const CBitBuffer* bitmap = nullptr;
    bool operator==(const CityPicture&) const = default;
};

// A line of text whose top-left is (x, y).
struct CityText {
    int x = 0, y = 0;
    std::string text;
    bool operator==(const CityText&) const = default;
};

// The 2-pixel selection frame from (left, top) to (right, bottom).
struct CityFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const CityFrame&) const = default;
};

struct CityDrawing {
    std::vector<CityPicture> pictures;
    std::vector<CityText> texts;
    std::vector<CityFrame> frames;

    void Picture(const std::string& name, int srcX, int srcY, int w, int h, int x, int y, bool keyed = true) {
        pictures.push_back({name, srcX, srcY, w, h, x, y, keyed});
    }
    // A 14 x 14 icon of "sys1".
    void Icon(int srcX, int x, int y) { Picture("sys1", srcX, 0, 14, 14, x, y); }
    void Text(int x, int y, std::string text) { texts.push_back({x, y, std::move(text)}); }
    const CityText* FindText(int x, int y) const {
        for (const CityText& text : texts)
            if (text.x == x && text.y == y) return &text;
        return nullptr;
    }
};

// printf into a string; the window's formats are short.
inline std::string CityPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string CityPrintf(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}
