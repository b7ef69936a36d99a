#pragma once
// What the bottom band of the city and group pages shows for the selected
// object: the pictures (a cell of a picture sheet, or a whole picture found
// by its code) and the three short lines of text, with their positions.

#include <string>
#include <vector>

class CGameCity;
class CGameModel;
class CGameObject;

struct BandPicture {
    std::string name;  // "sys9", or the code of a picture
    bool keyed = true;
    bool whole = false;  // a code picture: the whole picture, drawn only when found
    int x = 0, y = 0;
    int srcX = 0, srcY = 0;
    int w = 48, h = 36;
    bool operator==(const BandPicture&) const = default;
};

struct BandLine {
    int x = 0, y = 0;
    std::string text;
    bool operator==(const BandLine&) const = default;
};

struct InfoBand {
    std::vector<BandPicture> pictures;
    std::vector<BandLine> lines;
};

class CInfoBand {
public:
    // The city band, y0 being the page's bottom less 46.
    static InfoBand OfCity(const CGameModel* model, const CGameCity* city, int y0);
    // The group band, y0 being the page's bottom less 48.
    static InfoBand OfGroup(const CGameModel* model, const CGameObject* object, int y0);
};
